// A hook one component keeps in another control's window-procedure chain.
// The link installs the hook, hears both sides go (free notification both
// ways) and takes the hook off when the hooked control or the owner is freed,
// or when the link itself is reset, reassigned or destroyed. Move-only: one
// link is one hook, wherever it is moved.
#pragma once

#include "classlib/core/components/TComponent.h"
#include "classlib/gui/window/WindowProcChain.h"

#include <memory>

namespace cl {

class TControl;

class WindowProcLink {
public:
    WindowProcLink() noexcept;
    // Hooks target on behalf of owner (either not owned; owner may be nullptr).
    WindowProcLink(TComponent* owner, TControl* target, WindowProcHook hook);
    WindowProcLink(WindowProcLink&& other) noexcept;
    WindowProcLink& operator=(WindowProcLink&& other) noexcept;
    ~WindowProcLink();

    // The hooked control, or nullptr once either side went or after Reset.
    TControl* Target() const noexcept;
    bool Linked() const noexcept { return Target() != nullptr; }
    // Takes the hook off now.
    void Reset() noexcept;

private:
    class Watcher;
    struct WatcherDeleter {
        void operator()(Watcher* watcher) const noexcept;
    };
    std::unique_ptr<Watcher, WatcherDeleter> watcher_;
};

} // namespace cl
