// A windowed control that stands on the screen rather than in a parent: a
// borderless popup that never takes activation, neither when shown nor when
// clicked, optionally shaped by a region that it keeps and gives again to
// every window it creates. Its window procedure is the control's, so
// exceptions stop there as everywhere else. Owns its region.
#pragma once

#include "classlib/gui/handles/UniqueHandle.h"
#include "classlib/gui/window/TCustomControl.h"

namespace cl {

class TPopupWindow : public TCustomControl {
    CL_CLASS(TPopupWindow, TCustomControl)
public:
    explicit TPopupWindow(TComponent* owner = nullptr);
    ~TPopupWindow() override;

    // The window it stays above (not owned), or nullptr.
    HWND OwnerWindow() const noexcept { return ownerWindow_; }
    void SetOwnerWindow(HWND window);
    // The shape in window coordinates; an empty handle is the whole rectangle.
    HRGN Region() const noexcept { return region_.Get(); }
    void SetRegion(UniqueRegion region);

    void WndProc(TMessage& message) override;

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateHandleDone() override;

private:
    void ApplyRegion();

    HWND ownerWindow_ = nullptr;
    UniqueRegion region_;
};

} // namespace cl
