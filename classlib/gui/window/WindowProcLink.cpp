/*
 * Keeps one hook in a control's chain for as long as the control, the owner and the link all last.
 * The link owns a watcher component that asks both sides for free notification; when either goes,
 * the watcher takes the hook off and forgets both, and the link then reports no target.
 */
#include "classlib/gui/window/WindowProcLink.h"

#include "classlib/gui/window/TControl.h"

namespace cl {

// Hears both sides go: a component of its own, so neither side has to pass
// its notifications on to the link.
class WindowProcLink::Watcher : public TComponent {
public:
    Watcher(TComponent* owner, TControl* target, WindowProcHook hook) : owner_(owner), target_(target) {
        target_->FreeNotification(this);
        if (owner_) owner_->FreeNotification(this);
        token_ = target_->InstallWindowProcHook(std::move(hook));
    }
    ~Watcher() override { BeforeDestruction(); }

    TControl* Target() const noexcept { return target_; }

    // May run twice, from a notification and later from the deleter: the cleared pointers make the
    // second run do nothing.
    void Unhook() noexcept {
        if (target_) {
            target_->RemoveWindowProcHook(token_);
            target_->RemoveFreeNotification(this);
        }
        if (owner_) owner_->RemoveFreeNotification(this);
        target_ = nullptr;
        owner_ = nullptr;
        token_ = 0;
    }

protected:
    void Notification(TComponent* component, TOperation operation) override {
        TComponent::Notification(component, operation);
        if (operation == opRemove && component && (component == target_ || component == owner_)) Unhook();
    }

private:
    TComponent* owner_; // not owned
    TControl* target_; // not owned
    WindowProcChain::Token token_ = 0;
};

void WindowProcLink::WatcherDeleter::operator()(Watcher* watcher) const noexcept {
    // Unhooking comes first, so neither side keeps a hook or a notification entry for a watcher
    // that is gone.
    watcher->Unhook();
    FreeComponent(watcher);
}

WindowProcLink::WindowProcLink() noexcept = default;

WindowProcLink::WindowProcLink(TComponent* owner, TControl* target, WindowProcHook hook) {
    // Without a target the link stays empty and the hook is discarded.
    if (target) watcher_.reset(new Watcher(owner, target, std::move(hook)));
}

WindowProcLink::WindowProcLink(WindowProcLink&& other) noexcept = default;

WindowProcLink& WindowProcLink::operator=(WindowProcLink&& other) noexcept = default;

WindowProcLink::~WindowProcLink() = default;

TControl* WindowProcLink::Target() const noexcept {
    return watcher_ ? watcher_->Target() : nullptr;
}

void WindowProcLink::Reset() noexcept {
    watcher_.reset();
}

} // namespace cl
