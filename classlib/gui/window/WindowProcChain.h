// The replaceable, chainable WindowProc of one control: hooks installed on top
// of the control's own WndProc, each seeing a message first and passing it on
// (or not) through the "next" callable. A hook is removed by the token its
// installation returned, in any order, without disturbing the others. The
// chain lives in the object, so re-creating the window keeps it.
#pragma once

#include "classlib/core/collections/HookList.h"
#include "classlib/core/components/EventHandler.h"
#include "classlib/gui/window/Messages.h"

#include <cstddef>
#include <functional>

namespace cl {

using TWndMethod = std::function<void(TMessage&)>;
// A hook: the message and the rest of the chain below it.
using WindowProcHook = EventHandler<void(TMessage&, const TWndMethod& next)>;

class WindowProcChain {
public:
    using Token = HookList<WindowProcHook>::Token;

    WindowProcChain() = default;
    WindowProcChain(const WindowProcChain&) = delete;
    WindowProcChain& operator=(const WindowProcChain&) = delete;

    // Installs hook above every earlier one; returns its token (never 0).
    Token Install(WindowProcHook hook) { return hooks_.Add(std::move(hook)); }
    // Removes the hook of token; unknown tokens are ignored.
    void Remove(Token token) noexcept { hooks_.Remove(token); }
    bool Empty() const noexcept { return hooks_.Empty(); }
    int Count() const noexcept { return hooks_.Count(); }

    // Runs message through the hooks, latest first, ending in base. A hook
    // removed while a message passes is not called for it either.
    void Call(TMessage& message, const TWndMethod& base) const;

private:
    using Walk = HookList<WindowProcHook>::Walk;
    struct Frame {
        const Walk& walk;
        const TWndMethod& base;
    };
    static void CallBelow(const Frame& frame, std::size_t position, TMessage& message);

    HookList<WindowProcHook> hooks_;
};

} // namespace cl
