/*
 * Scrolls by really moving the child controls; offset_ holds how far they have been moved, so a
 * child's Left plus offset_.X is its place in the unscrolled content. Bar messages, the wheel and
 * ScrollInView each work out a wanted position and pass it to ScrollTo, which limits it, shifts
 * the children and sets the thumbs. Each alignment ends in UpdateScrollBars, which fits the bars
 * to the content.
 */
#include "classlib/gui/extctrls/TScrollBox.h"

#include <algorithm>

namespace cl {

TScrollBox::TScrollBox(TComponent* owner) : TCustomControl(owner) {
    SetBounds(0, 0, 185, 41);
    IncludeControlStyle(csAcceptsControls);
}

TScrollBox::~TScrollBox() = default;

void TScrollBox::CreateParams(TCreateParams& params) {
    TCustomControl::CreateParams(params);
    params.Style |= WS_HSCROLL | WS_VSCROLL;
    if (borderStyle_ == TBorderStyle::bsSingle) params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TScrollBox::SetBorderStyle(TBorderStyle value) {
    if (value == borderStyle_) return;
    borderStyle_ = value;
    RecreateWnd();
}

void TScrollBox::Paint() {
    Canvas().Brush().SetColor(Color());
    Canvas().FillRect(ClientRect());
}

TSize TScrollBox::ContentSize() {
    TSize size{0, 0};
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* c = Controls(i);
        if (!c->Visible()) continue;
        // Adding the offset undoes the scrolling: a child placed at 300 and scrolled by 100 has
        // Left 200 and still counts from 300. Hidden children do not extend the content.
        size.cx = std::max(size.cx, c->Left() + c->Width() + offset_.X);
        size.cy = std::max(size.cy, c->Top() + c->Height() + offset_.Y);
    }
    return size;
}

void TScrollBox::AlignControls(TControl* control, TRect& rect) {
    TCustomControl::AlignControls(control, rect);
    UpdateScrollBars();
}

void TScrollBox::UpdateScrollBars() {
    // Scrolling realigns, and bars that appear or vanish change the client size, so this can be
    // reached again from within; the flag stops that.
    if (!HandleAllocated() || updatingBars_) return;
    updatingBars_ = true;
    const TSize content = ContentSize();
    const TRect client = ClientRect();
    // A shorter content brings scrolled children back.
    const int maxX = std::max<int>(content.cx - client.Width(), 0);
    const int maxY = std::max<int>(content.cy - client.Height(), 0);
    // With content 400 wide and a client width of 300, an offset of 150 is brought back to 100.
    if (offset_.X > maxX || offset_.Y > maxY) ScrollTo(std::min(offset_.X, maxX), std::min(offset_.Y, maxY));
    auto set = [&](int bar, int extent, int page, int pos) {
        SCROLLINFO info{};
        info.cbSize = sizeof(info);
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        info.nMin = 0;
        // The range includes nMax, and the thumb stops at nMax - nPage + 1. An extent of 500 with
        // a page of 200 gives 499 and a last position of 300, the same limit ScrollTo uses. If the
        // content fits, the zero range hides the bar.
        info.nMax = extent > page ? extent - 1 : 0;
        info.nPage = extent > page ? static_cast<UINT>(page) : 0;
        info.nPos = pos;
        ::SetScrollInfo(Handle(), bar, &info, TRUE);
    };
    set(SB_HORZ, content.cx, client.Width(), offset_.X);
    set(SB_VERT, content.cy, client.Height(), offset_.Y);
    updatingBars_ = false;
}

void TScrollBox::ScrollTo(int x, int y) {
    const TSize content = ContentSize();
    const TRect client = ClientRect();
    // Callers may ask for a position outside the content; it is limited here. Content smaller than
    // the client leaves 0 as the one position.
    x = std::clamp(x, 0, std::max<int>(content.cx - client.Width(), 0));
    y = std::clamp(y, 0, std::max<int>(content.cy - client.Height(), 0));
    // Old minus new, as children move against the scrolling: going from 0 to 40 shifts them by
    // -40.
    const int dx = offset_.X - x;
    const int dy = offset_.Y - y;
    if (dx == 0 && dy == 0) return;
    offset_ = {x, y};
    // Alignment waits until the last child has moved; otherwise it could measure content with some
    // children shifted and others not.
    DisableAlign();
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* c = Controls(i);
        c->SetBounds(c->Left() + dx, c->Top() + dy, c->Width(), c->Height());
    }
    EnableAlign();
    if (HandleAllocated()) {
        ::SetScrollPos(Handle(), SB_HORZ, offset_.X, TRUE);
        ::SetScrollPos(Handle(), SB_VERT, offset_.Y, TRUE);
        Invalidate();
    }
}

void TScrollBox::ScrollInView(TControl* control) {
    if (!control || control->Parent() != this) return;
    const TRect client = ClientRect();
    int x = offset_.X;
    int y = offset_.Y;
    // Moves no further than needed. A control ending at 350 in a client 300 wide adds 50; one
    // starting at -20 takes off 20. If both edges stick out, the left or top one wins.
    if (control->Left() < 0)
        x += control->Left();
    else if (control->Left() + control->Width() > client.Right)
        x += control->Left() + control->Width() - client.Right;
    if (control->Top() < 0)
        y += control->Top();
    else if (control->Top() + control->Height() > client.Bottom)
        y += control->Top() + control->Height() - client.Bottom;
    ScrollTo(x, y);
}

void TScrollBox::HandleScroll(int bar, int code) {
    const bool horizontal = bar == SB_HORZ;
    const int page = horizontal ? ClientWidth() : ClientHeight();
    int pos = horizontal ? offset_.X : offset_.Y;
    switch (code) {
    // The left and right codes of a horizontal bar have the same values as up and down, so one
    // switch serves both bars.
    case SB_LINEUP:
        pos -= lineSize_;
        break;
    case SB_LINEDOWN:
        pos += lineSize_;
        break;
    case SB_PAGEUP:
        pos -= page;
        break;
    case SB_PAGEDOWN:
        pos += page;
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
        SCROLLINFO info{};
        info.cbSize = sizeof(info);
        // The thumb position in the message has 16 bits; nTrackPos gives all 32, so long content
        // can be dragged to its end.
        info.fMask = SIF_TRACKPOS;
        ::GetScrollInfo(Handle(), bar, &info);
        pos = info.nTrackPos;
        break;
    }
    case SB_TOP:
        pos = 0;
        break;
    case SB_BOTTOM:
        // This lies past the last position by one page; ScrollTo cuts it back.
        pos = horizontal ? ContentSize().cx : ContentSize().cy;
        break;
    default:
        return;
    }
    if (horizontal)
        ScrollTo(pos, offset_.Y);
    else
        ScrollTo(offset_.X, pos);
}

void TScrollBox::WndProc(TMessage& m) {
    switch (m.Msg) {
    case WM_HSCROLL:
    case WM_VSCROLL:
        // The window's own bars report with no control in lParam; a scroll
        // bar child's reports go to that child.
        if (m.LParam == 0) {
            HandleScroll(m.Msg == WM_HSCROLL ? SB_HORZ : SB_VERT, TWMScroll{m}.ScrollCode());
            m.Result = 0;
            return;
        }
        break;
    case CM_MOUSEWHEEL: {
        // The high word is signed: turning the wheel away from the user gives +120, one
        // WHEEL_DELTA, and scrolls up three lines.
        const int delta = static_cast<short>(HIWORD(m.WParam));
        ScrollTo(offset_.X, offset_.Y - delta / WHEEL_DELTA * 3 * lineSize_);
        m.Result = 1;
        return;
    }
    default:
        break;
    }
    TCustomControl::WndProc(m);
}

} // namespace cl
