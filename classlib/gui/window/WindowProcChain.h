// The replaceable, chainable WindowProc of one control: hooks installed on top
// of the control's own WndProc, each seeing a message first and passing it on
// (or not) through the "next" callable. A hook is removed by the token its
// installation returned, in any order, without disturbing the others. The
// chain lives in the object, so re-creating the window keeps it.
#pragma once

#include "classlib/gui/window/Messages.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace cl {

using TWndMethod = std::function<void(TMessage&)>;
// A hook: the message and the rest of the chain below it.
using WindowProcHook = std::function<void(TMessage&, const TWndMethod& next)>;

class WindowProcChain {
public:
    using Token = std::uint64_t;

    WindowProcChain() = default;
    WindowProcChain(const WindowProcChain&) = delete;
    WindowProcChain& operator=(const WindowProcChain&) = delete;

    // Installs hook above every earlier one; returns its token (never 0).
    Token Install(WindowProcHook hook);
    // Removes the hook of token; unknown tokens are ignored.
    void Remove(Token token) noexcept;
    bool Empty() const noexcept { return hooks_.empty(); }
    int Count() const noexcept { return static_cast<int>(hooks_.size()); }

    // Runs message through the hooks, latest first, ending in base. A hook
    // removed while a message passes is skipped for later messages only.
    void Call(TMessage& message, const TWndMethod& base) const;

private:
    struct Entry {
        Token token;
        std::shared_ptr<WindowProcHook> hook;
    };
    static void CallFrom(const std::vector<Entry>& hooks, size_t index, TMessage& message, const TWndMethod& base);

    std::vector<Entry> hooks_; // oldest first
    Token nextToken_ = 1;
};

} // namespace cl
