/*
 * Holds the hooks in use in one list and those taken off in another. Removal goes through Retire,
 * which unhooks at once but frees a raw window's hook only when the posted message reaches
 * HandleMessage, outside the hook's own call.
 */
#include "skin/adapter/hooks/TbsaHookCollection.h"

#include "classlib/gui/window/TWinControl.h"

#include <algorithm>

namespace skinadapter {

namespace {

// Posted to the collection's window: free the hooks taken off.
constexpr UINT WM_FREECONTROLHOOK = 0xB0DF;

} // namespace

TbsaHookCollection::TbsaHookCollection()
    : window_(std::make_unique<cl::UtilityWindow>([this](cl::TMessage& m) { HandleMessage(m); })) {}

// Clear moves raw-window hooks into retired_, so that list is emptied second. No message is
// awaited here: the hooks left, parked ones included, are destroyed now.
TbsaHookCollection::~TbsaHookCollection() {
    Clear();
    retired_.clear();
}

bool TbsaHookCollection::AddControl(cl::TControl* control, HookHandler handler) {
    if (!control || HasControl(control)) return false;
    hooks_.push_back(std::make_unique<TbsaHook>(control, std::move(handler)));
    return true;
}

bool TbsaHookCollection::AddWindow(HWND window, HookHandler handler, UnhookHandler onUnhook) {
    if (!window || HasWindow(window)) return false;
    hooks_.push_back(std::make_unique<TbsaHook>(window, std::move(handler), std::move(onUnhook)));
    return true;
}

bool TbsaHookCollection::RemoveControl(const cl::TControl* control) {
    const auto it = std::find_if(hooks_.begin(), hooks_.end(), [&](const auto& h) { return h->Control() == control; });
    // The null test matters: a raw window's hook has a null control, so a search for null could
    // find one.
    if (!control || it == hooks_.end()) return false;
    Retire(it);
    return true;
}

bool TbsaHookCollection::RemoveWindow(HWND window) {
    const auto it = std::find_if(hooks_.begin(), hooks_.end(), [&](const auto& h) { return h->Window() == window; });
    // Control hooks have a null window, so null is refused here for the same reason.
    if (!window || it == hooks_.end()) return false;
    Retire(it);
    return true;
}

bool TbsaHookCollection::HasControl(const cl::TControl* control) const {
    return std::any_of(hooks_.begin(), hooks_.end(), [&](const auto& h) { return h->Control() == control; });
}

bool TbsaHookCollection::HasWindow(HWND window) const {
    return std::any_of(hooks_.begin(), hooks_.end(), [&](const auto& h) { return h->Window() == window; });
}

void TbsaHookCollection::Clear() {
    while (!hooks_.empty()) Retire(std::prev(hooks_.end()));
}

// The hook leaves hooks_ before it is unhooked, so HasControl and HasWindow no longer report it.
// The iterator is invalid afterwards.
void TbsaHookCollection::Retire(std::vector<std::unique_ptr<TbsaHook>>::iterator it) {
    std::unique_ptr<TbsaHook> hook = std::move(*it);
    hooks_.erase(it);
    hook->Unhook();
    // A control's hook may go at once: the chain keeps a running hook alive.
    if (!hook->Window()) return;
    retired_.push_back(std::move(hook));
    // One message serves all hooks retired before it arrives. If posting fails the flag stays
    // false and the next retirement tries again.
    if (!freePosted_ && window_ && ::PostMessageW(window_->Handle(), WM_FREECONTROLHOOK, 0, 0)) freePosted_ = true;
}

void TbsaHookCollection::FreeRetired() {
    // A parked hook stays while the platform still calls it.
    std::erase_if(retired_, [](const auto& h) { return !h->Parked(); });
}

void TbsaHookCollection::HandleMessage(cl::TMessage& message) {
    if (message.Msg != WM_FREECONTROLHOOK) {
        window_->Default(message);
        return;
    }
    // Cleared first, so a later retirement can post anew. A hook still parked now waits for that
    // next message or the destructor.
    freePosted_ = false;
    FreeRetired();
}

} // namespace skinadapter
