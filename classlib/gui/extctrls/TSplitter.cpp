/*
 * Turns a mouse drag on the bar into a new size for its neighbour. A left press picks the control
 * through FindControl and fixes the limits, MouseMove clamps the wanted size and offers it to
 * CanResize, and MouseUp applies the last accepted size. A non-null control_ marks a running drag.
 * The drag line is drawn by inversion, so a second DrawLine at the same split_ removes it. With
 * rsUpdate the control is resized during the drag instead.
 */
#include "classlib/gui/extctrls/TSplitter.h"

#include "classlib/core/components/CallOut.h"
#include "classlib/gui/handles/ClientDC.h"
#include "classlib/gui/handles/ObjectSelection.h"
#include "classlib/gui/window/TWinControl.h"

#include <algorithm>

namespace cl {

TSplitter::TSplitter(TComponent* owner) : TGraphicControl(owner) {
    SetAlign(alLeft);
    SetBounds(0, 0, 3, 100);
    SetCursor(crHSplit);
    SetParentColor(true);
}

TSplitter::~TSplitter() = default;

bool TSplitter::Horizontal() const noexcept {
    return Align() == alTop || Align() == alBottom;
}

int TSplitter::SizeOf(const TControl* c) const noexcept {
    return Horizontal() ? c->Height() : c->Width();
}

void TSplitter::SetBeveled(bool value) {
    beveled_ = value;
    Invalidate();
}

TControl* TSplitter::FindControl() {
    TWinControl* parent = Parent();
    if (!parent || Align() == alNone || Align() == alClient || Align() == alCustom) return nullptr;
    // The point just outside the splitter on the side of its control.
    TPoint p{Left(), Top()};
    switch (Align()) {
    case alLeft:
        p.X -= 1;
        break;
    case alRight:
        p.X += Width();
        break;
    case alTop:
        p.Y -= 1;
        break;
    case alBottom:
        p.Y += Height();
        break;
    default:
        break;
    }
    // A control that contains the point wins at once. One of size 0 is only the fallback, and of
    // several the last in the parent's list is kept.
    TControl* shut = nullptr;
    for (int i = 0; i < parent->ControlCount(); ++i) {
        TControl* c = parent->Controls(i);
        if (c == this || !c->Visible() || c->Align() != Align()) continue;
        const TRect r = c->BoundsRect();
        // Only the coordinate across the bar counts. A left-aligned splitter at Left 100 probes X
        // 99, which lies inside a control spanning 0 to 100.
        if (Horizontal() ? (p.Y >= r.Top && p.Y < r.Bottom) : (p.X >= r.Left && p.X < r.Right)) return c;
        // A control snapped shut has no pixel to hit, and alignment may have
        // put it on either side of the splitter.
        if (SizeOf(c) == 0 && TouchesSplitter(r)) shut = c;
    }
    return shut;
}

bool TSplitter::TouchesSplitter(const TRect& r) const noexcept {
    const TRect own = BoundsRect();
    if (Horizontal()) return r.Bottom == own.Top || r.Top == own.Bottom;
    return r.Right == own.Left || r.Left == own.Right;
}

void TSplitter::Paint() {
    Canvas().Brush().SetColor(Color());
    Canvas().FillRect(ClientRect());
    cl::CallOutLast(OnPaint, this);
}

bool TSplitter::CanResize(int& newSize) {
    bool accept = true;
    cl::CallOutLast(OnCanResize, this, newSize, accept);
    return accept;
}

void TSplitter::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    TGraphicControl::MouseDown(button, shift, x, y);
    if (button != mbLeft) return;
    control_ = FindControl();
    if (!control_) return;
    downPos_ = {x, y};
    // The room of the parent's client area not taken by controls aligned to
    // the same two edges, less MinSize left for the rest.
    TWinControl* parent = Parent();
    // The splitter is aligned like its control, so the loop takes off its own thickness too: with
    // a client width of 800, another left-aligned control of 200, a 3 pixel splitter and minSize_
    // 30, room is 597 and maxSize_ 567.
    int room = Horizontal() ? parent->ClientHeight() : parent->ClientWidth();
    for (int i = 0; i < parent->ControlCount(); ++i) {
        TControl* c = parent->Controls(i);
        if (!c->Visible() || c == control_) continue;
        const bool sameAxis = Horizontal() ? (c->Align() == alTop || c->Align() == alBottom)
                                           : (c->Align() == alLeft || c->Align() == alRight);
        if (sameAxis) room -= SizeOf(c);
    }
    maxSize_ = room - minSize_;
    oldSize_ = SizeOf(control_);
    newSize_ = oldSize_;
    split_ = 0;
    if (resizeStyle_ == rsLine || resizeStyle_ == rsPattern) DrawLine();
}

// For right and bottom alignment the sign is turned, since moving the bar towards that edge
// shrinks the control, and turned back at the end. From oldSize_ 200, a move of +50 on an alRight
// splitter gives size 150 and split +50.
void TSplitter::CalcSplitSize(int x, int y, int& newSize, int& split) {
    split = Horizontal() ? y - downPos_.Y : x - downPos_.X;
    if (Align() == alRight || Align() == alBottom) split = -split;
    int size = oldSize_ + split;
    // With minSize_ 30 and autoSnap_ on, a wanted size of 14 closes the control, while 15 to 29
    // gives 30.
    if (size < minSize_) size = autoSnap_ && size < minSize_ / 2 ? 0 : minSize_;
    if (size > maxSize_) size = maxSize_;
    newSize = std::max(size, 0);
    // Taken again from the clamped size, so the line stops where the control's edge may go.
    split = newSize - oldSize_;
    if (Align() == alRight || Align() == alBottom) split = -split;
}

void TSplitter::MouseMove(TShiftState shift, int x, int y) {
    TGraphicControl::MouseMove(shift, x, y);
    if (!control_) {
        SetCursor(Horizontal() ? crVSplit : crHSplit);
        return;
    }
    int newSize = 0;
    int split = 0;
    CalcSplitSize(x, y, newSize, split);
    // A refusal keeps newSize_, split_ and the drawn line as they were last accepted.
    if (!CanResize(newSize)) return;
    // Erases the line at the old split_, so it must run before split_ changes.
    if (resizeStyle_ == rsLine || resizeStyle_ == rsPattern) DrawLine();
    newSize_ = newSize;
    split_ = split;
    if (resizeStyle_ == rsUpdate)
        UpdateControlSize();
    else if (resizeStyle_ == rsLine || resizeStyle_ == rsPattern)
        DrawLine();
}

void TSplitter::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    TGraphicControl::MouseUp(button, shift, x, y);
    if (!control_) return;
    if (lineVisible_) DrawLine();
    UpdateControlSize();
    StopSizing();
}

void TSplitter::UpdateControlSize() {
    // An unchanged size, as after a click without a drag, neither realigns the parent nor calls
    // OnMoved.
    if (!control_ || newSize_ == SizeOf(control_)) return;
    // The control goes right before the splitter, so that aligning keeps
    // the two in that order even at size 0.
    const TRect c = control_->BoundsRect();
    switch (Align()) {
    case alLeft:
        control_->SetBounds(Left() - newSize_, c.Top, newSize_, c.Height());
        break;
    case alTop:
        control_->SetBounds(c.Left, Top() - newSize_, c.Width(), newSize_);
        break;
    case alRight:
        control_->SetBounds(Left() + Width(), c.Top, newSize_, c.Height());
        break;
    case alBottom:
        control_->SetBounds(c.Left, Top() + Height(), c.Width(), newSize_);
        break;
    default:
        break;
    }
    Parent()->Realign();
    // The splitter has moved with the control, and the mouse positions it
    // reports with it: the drag goes on from the new size.
    if (resizeStyle_ == rsUpdate) {
        oldSize_ = newSize_;
        split_ = 0;
    }
    cl::CallOutLast(OnMoved, this);
}

void TSplitter::StopSizing() {
    control_ = nullptr;
    oldSize_ = -1;
}

void TSplitter::DrawLine() {
    TWinControl* parent = Parent();
    if (!parent || !parent->HandleAllocated()) return;
    lineVisible_ = !lineVisible_;
    // DCX_CLIPCHILDREN is left out so that the line also crosses the parent's child windows.
    const ClientDC dc = ClientDC::TryGet(parent->Handle(), DCX_CACHE | DCX_CLIPSIBLINGS | DCX_LOCKWINDOWUPDATE);
    if (!dc) return;
    const ObjectSelection brush(dc.Handle(), ::GetStockObject(GRAY_BRUSH));
    if (Horizontal())
        ::PatBlt(dc.Handle(), Left(), Top() + split_, Width(), Height(), PATINVERT);
    else
        ::PatBlt(dc.Handle(), Left() + split_, Top(), Width(), Height(), PATINVERT);
}

} // namespace cl
