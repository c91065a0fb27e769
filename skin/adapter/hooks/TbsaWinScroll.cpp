/*
 * Lays a picture over a scroll bar: the scroll subclass object supplies the bar's rectangle and
 * does the drawing, and mouse hits pass through.
 */
#include "skin/adapter/hooks/TbsaWinScroll.h"

#include "classlib/gui/graphics/TCanvas.h"
#include "skin/adapter/hooks/TbsaScrollSubclass.h"

namespace skinadapter {

TbsaWinScroll::TbsaWinScroll(TbsaScrollSubclass* subclass, bool vertical)
    : cl::TCustomControl(nullptr), subclass_(subclass), vertical_(vertical) {}

TbsaWinScroll::~TbsaWinScroll() {
    // Null after Unlink, so a subclass object that went first is not called back.
    if (subclass_) subclass_->OverlayGone(this);
}

void TbsaWinScroll::Paint() {
    if (!subclass_) return;
    // The subclass object draws in the coordinates of this rectangle. With Left at 183, the
    // shifted origin puts x 183 at this window's x 0.
    const cl::TRect bar = vertical_ ? subclass_->GetVScrollRect() : subclass_->GetHScrollRect();
    const HDC dc = Canvas().Handle();
    POINT old{};
    ::SetWindowOrgEx(dc, bar.Left, bar.Top, &old);
    if (vertical_)
        subclass_->PaintVScroll(Canvas());
    else
        subclass_->PaintHScroll(Canvas());
    ::SetWindowOrgEx(dc, old.x, old.y, nullptr);
}

void TbsaWinScroll::WndProc(cl::TMessage& message) {
    switch (message.Msg) {
    case WM_NCHITTEST:
        // The mouse belongs to the control below: the bar is only a picture.
        message.Result = HTTRANSPARENT;
        return;
    case WM_ERASEBKGND:
        message.Result = 1;
        return;
    default:
        cl::TCustomControl::WndProc(message);
    }
}

} // namespace skinadapter
