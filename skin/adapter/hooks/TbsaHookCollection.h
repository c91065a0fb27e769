// The hooks of one skin manager, one per hooked control or raw window. A
// hook taken off while its window may still be running it is kept until a
// message posted to the collection's own window frees it, since a raw
// window's entry must not be freed under its own call. Owns its hooks.
#pragma once

#include "classlib/gui/window/UtilityWindow.h"
#include "skin/adapter/hooks/TbsaHook.h"

#include <memory>
#include <vector>

namespace skinadapter {

class TbsaHookCollection {
public:
    TbsaHookCollection();
    TbsaHookCollection(const TbsaHookCollection&) = delete;
    TbsaHookCollection& operator=(const TbsaHookCollection&) = delete;
    ~TbsaHookCollection();

    // Hooks the control or window unless a hook of the collection has it;
    // true when a new hook was made. The window's next message runs through
    // the handler.
    bool AddControl(cl::TControl* control, HookHandler handler);
    bool AddWindow(HWND window, HookHandler handler, UnhookHandler onUnhook);
    // Takes the hook of the control or window off; false when there is none.
    bool RemoveControl(const cl::TControl* control);
    bool RemoveWindow(HWND window);
    bool HasControl(const cl::TControl* control) const;
    bool HasWindow(HWND window) const;
    int Count() const noexcept { return static_cast<int>(hooks_.size()); }
    // Takes every hook off, newest first.
    void Clear();

private:
    void Retire(std::vector<std::unique_ptr<TbsaHook>>::iterator it);
    void FreeRetired();
    void HandleMessage(cl::TMessage& message);

    std::vector<std::unique_ptr<TbsaHook>> hooks_;
    std::vector<std::unique_ptr<TbsaHook>> retired_;
    bool freePosted_ = false;
    std::unique_ptr<cl::UtilityWindow> window_;
};

} // namespace skinadapter
