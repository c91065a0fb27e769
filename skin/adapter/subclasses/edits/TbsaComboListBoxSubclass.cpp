/*
 * Replaces the scroll bar and border of a combo box's drop-down list with skinned ones and drives
 * scrolling and selection by mouse. CalcSize keeps room for both outside the client area, so
 * geometry and hit tests use window coordinates and client points pass through WindowPointOf
 * first. Mouse handlers move three part states between normal, hot and pressed, and PaintScrollBar
 * turns these into pictures. Scrolling is done by sending LB_SETTOPINDEX to the window itself; it
 * comes back through Dispatch to FilterTopIndex, which decides whether to pass it on. After the
 * list has scrolled or redrawn its items, the bar is painted again.
 */
#include "skin/adapter/subclasses/edits/TbsaComboListBoxSubclass.h"

#include "classlib/gui/handles/SavedDC.h"
#include "classlib/gui/handles/UniqueHandle.h"
#include "classlib/gui/handles/WindowDC.h"
#include "classlib/text/Numbers.h"
#include "skin/adapter/hooks/ScrollThumbFace.h"
#include "skin/adapter/hooks/TbsaSkinAdapter.h"
#include "skin/adapter/hooks/TbsaSkinManager.h"
#include "skin/adapter/model/bars/ComboListThumb.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/compose/SkinImage.h"
#include "skin/core/data/SkinElementLookup.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/data/TbsSkinPicture.h"
#include "skin/core/listelements/TbsDataSkinScrollBarControl.h"

#include <windowsx.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

namespace skinadapter {
namespace {

using PartState = TbsaComboListBoxSubclass::PartState;

// A part of the skin's picture, copied 1:1 onto target at (x, y).
void CopyPicturePart(skincore::TbsBitmap& target, const skincore::TbsSkinPicture& picture, const cl::TRect& part, int x,
                     int y) {
    // An empty part draws nothing. ArrowPicture relies on this: its empty result leaves the normal
    // arrow in the strip untouched.
    if (part.IsEmpty()) return;
    skincore::TbsBitmap piece;
    piece.SetSize(part.Width(), part.Height());
    skincore::CreateStretchImage(piece, skincore::ViewOf(picture.Pixels()), part,
                                 cl::Rect(0, 0, part.Width(), part.Height()), true);
    piece.Draw(target, x, y);
}

// The state picture of an arrow: pressed takes the down picture, else the hot
// one; hot takes the hot one; none keeps the strip's normal arrow.
cl::TRect ArrowPicture(PartState state, const cl::TRect& down, const cl::TRect& hot) {
    // A skin without a down picture shows the hot one while pressed, and if that is empty too, the
    // normal arrow stays.
    if (state == PartState::Pressed) return down.IsEmpty() ? hot : down;
    if (state == PartState::Hot) return hot;
    return {};
}

COLORREF Rgb(cl::TColor color) {
    return static_cast<COLORREF>(cl::ColorToRGB(color));
}

} // namespace

// --- geometry

skincore::TbsSkinData* TbsaComboListBoxSubclass::Skin() const {
    // Null while no skin is in force. PaintBorder then uses system colours, and PaintScrollBar
    // draws nothing.
    return Manager() && Manager()->HasSkin() ? Manager()->SkinData() : nullptr;
}

const skincore::TbsDataSkinScrollBarControl* TbsaComboListBoxSubclass::SkinCtrl() const {
    const TbsaSkinAdapter* adapter = Adapter();
    // May be null. The geometry methods then fall back to system metrics, so the rectangles stay
    // defined without a skin element.
    return skincore::SkinControlNamed<skincore::TbsDataSkinScrollBarControl>(
        Skin(), adapter ? adapter->VScrollSkinDataName() : cl::ustring(u"vscrollbar"));
}

bool TbsaComboListBoxSubclass::HasBar() const {
    const HWND window = WindowHandle();
    return window && (::GetWindowLongPtrW(window, GWL_STYLE) & WS_VSCROLL) != 0;
}

cl::TSize TbsaComboListBoxSubclass::WindowSize() const {
    RECT r{};
    if (const HWND window = WindowHandle()) ::GetWindowRect(window, &r);
    return {r.right - r.left, r.bottom - r.top};
}

cl::TRect TbsaComboListBoxSubclass::ScrollBarRect() const {
    if (!HasBar()) return {};
    const cl::TSize size = WindowSize();
    // The zone for hit tests, larger than the painted bar: it takes in the border and one more
    // pixel on the left. With a window 120 wide and a metric of 17 it runs from 102 to 120 over
    // the full height.
    return cl::Rect(size.cx - ::GetSystemMetrics(SM_CYVSCROLL) - 1, 0, size.cx, size.cy);
}

cl::TRect TbsaComboListBoxSubclass::BarRect() const {
    const cl::TSize size = WindowSize();
    cl::TRect r = cl::Rect(1, 1, size.cx - 1, size.cy - 1);
    // The painted bar lies inside the one-pixel border, and a client edge shifts it by one more
    // pixel. In a window 120 wide with a metric of 17 it runs from 102 to 119 without the edge and
    // from 103 to 120 with it.
    if (const_cast<TbsaComboListBoxSubclass*>(this)->HasClientEdge()) r = cl::OffsetRect(r, 1, 1);
    r.Left = r.Right - ::GetSystemMetrics(SM_CYVSCROLL);
    return r;
}

cl::TRect TbsaComboListBoxSubclass::TrackRect() const {
    cl::TRect r = BarRect();
    if (r.Width() <= 0) return {};
    if (const auto* e = SkinCtrl()) {
        // Carries the track over from the skin picture by keeping its distance to both ends. With
        // a picture 100 high, a track from 20 to 80 in it and a bar from 1 to 201, the track runs
        // from 21 to 181.
        r.Top += e->TrackArea.Top;
        r.Bottom += e->TrackArea.Bottom - e->SkinRect.Height();
        r.Right += e->TrackArea.Right - e->SkinRect.Width();
        return r;
    }
    const int arrow = ::GetSystemMetrics(SM_CYVTHUMB);
    return cl::Rect(r.Left, r.Top + arrow, r.Right, r.Bottom - arrow);
}

cl::TRect TbsaComboListBoxSubclass::UpArrowRect() const {
    const cl::TRect r = BarRect();
    if (r.Width() <= 0) return {};
    const auto* e = SkinCtrl();
    // The element's DownButtonRect is the arrow at the top of the bar and its UpButtonRect the one
    // at the bottom. The names run against the positions here, in DownArrowRect and in
    // PaintScrollBar alike.
    return cl::Rect(r.Left, r.Top, r.Right, r.Top + (e ? e->DownButtonRect.Bottom : ::GetSystemMetrics(SM_CYVTHUMB)));
}

cl::TRect TbsaComboListBoxSubclass::DownArrowRect() const {
    const cl::TRect r = BarRect();
    if (r.Width() <= 0) return {};
    const auto* e = SkinCtrl();
    // Measured from the bottom end: an arrow that starts at 80 in a picture 100 high starts at 181
    // in a bar that ends at 201.
    const int top =
        e ? r.Bottom + e->UpButtonRect.Top - e->SkinRect.Height() : r.Bottom - ::GetSystemMetrics(SM_CYVTHUMB);
    return cl::Rect(r.Left, top, r.Right, r.Bottom);
}

// Works the thumb out anew from the list's present contents and stores invisibleCount_ on the way,
// which DragThumb needs; that is why it isn't const. A disabled list gives an empty rectangle and
// leaves the stored count alone.
cl::TRect TbsaComboListBoxSubclass::ThumbRect() {
    const HWND window = WindowHandle();
    if (!window || !::IsWindowEnabled(window)) return {};
    const cl::TRect bar = BarRect();
    const cl::TRect track = TrackRect();
    ComboListView view;
    const int count = static_cast<int>(::SendMessageW(window, LB_GETCOUNT, 0, 0));
    // Each row is asked for its own height, so lists with rows of different heights get a fitting
    // thumb. The cost is one message per item on every call. A count of -1 on failure is treated
    // as an empty list.
    for (int i = 0; i < std::max(0, count); ++i)
        view.ItemHeights.push_back(
            static_cast<int>(::SendMessageW(window, LB_GETITEMHEIGHT, static_cast<WPARAM>(i), 0)));
    view.TopIndex = TopIndex();
    view.WindowHeight = WindowSize().cy;
    int minLength = 0;
    // The skin's minimum size applies when it is positive, otherwise the height of its thumb
    // picture.
    if (const auto* e = SkinCtrl()) minLength = e->ThumbMinSize > 0 ? e->ThumbMinSize : e->ThumbRect.Height();
    const ComboListThumb thumb = CalcComboListThumb(view, track.Top, track.Bottom, minLength);
    invisibleCount_ = thumb.InvisibleCount;
    return cl::Rect(bar.Left, thumb.Top, bar.Right, thumb.Bottom);
}

int TbsaComboListBoxSubclass::TopIndex() const {
    return static_cast<int>(::SendMessageW(WindowHandle(), LB_GETTOPINDEX, 0, 0));
}

// Clamps at the top only; the upper end is checked in FilterTopIndex, where this message arrives.
void TbsaComboListBoxSubclass::SetTopIndex(int index) {
    ::SendMessageW(WindowHandle(), LB_SETTOPINDEX, static_cast<WPARAM>(std::max(0, index)), 0);
}

int TbsaComboListBoxSubclass::Rows() const {
    // The first row stands for all of them. The lower limit of 1 keeps the division valid when the
    // list is empty and the message returns an error. A list 200 high with rows of 16 has 12 whole
    // rows.
    const int row = std::max(1, static_cast<int>(::SendMessageW(WindowHandle(), LB_GETITEMHEIGHT, 0, 0)));
    return ControlHeight() / row;
}

cl::TPoint TbsaComboListBoxSubclass::WindowPointOf(LPARAM clientPoint) const {
    const cl::TPoint offset = GetClientOffset();
    return {GET_X_LPARAM(clientPoint) + offset.X, GET_Y_LPARAM(clientPoint) + offset.Y};
}

// --- painting

void TbsaComboListBoxSubclass::PaintScrollBar(HDC given) {
    // Paints into the DC given or, for null, into a window DC of its own, since the bar lies
    // outside the client area. The layers are built off screen in order: background, strip, arrow
    // states, thumb.
    const HWND window = WindowHandle();
    const cl::TRect bar = BarRect();
    const auto* e = SkinCtrl();
    const skincore::TbsSkinPicture* picture = e ? skincore::SkinActivePicture(Skin(), e->PictureIndex) : nullptr;
    if (!window || !HasBar() || bar.IsEmpty() || !picture || e->SkinRect.IsEmpty()) return;
    // Lives until the end of the method, because dc below is merely a copy of its handle.
    std::optional<cl::WindowDC> own;
    if (!given) own.emplace(cl::WindowDC::TryGet(window));
    const HDC dc = given ? given : own->Handle();
    if (!dc) return;
    skincore::TbsBitmap face;
    face.SetSize(bar.Width(), bar.Height());
    // Shows wherever the strip is narrower than the bar.
    face.Canvas().Brush().SetColor(Skin()->SkinColors().FcBtnFace);
    face.Canvas().FillRect(cl::Rect(0, 0, bar.Width(), bar.Height()));
    // The strip holds the bar's picture with both arrows in their normal look.
    const int stripWidth = e->SkinRect.Width();
    skincore::TbsBitmap strip;
    strip.SetSize(stripWidth, bar.Height());
    // The first two arguments are the heights of the end pieces. With a picture 100 high and
    // LBPoint.Y at 80, the lower piece is 20 high.
    skincore::CreateVSkinImage(e->Cut.LTPoint.Y, e->SkinRect.Height() - e->Cut.LBPoint.Y, strip,
                               skincore::ViewOf(picture->Pixels()), e->SkinRect, stripWidth, bar.Height(),
                               e->Cut.StretchEffect);
    CopyPicturePart(strip, *picture, ArrowPicture(upState_, e->DownDownButtonRect, e->ActiveDownButtonRect),
                    e->DownButtonRect.Left, e->DownButtonRect.Top);
    // The lower arrow keeps its distance to the bottom, so its place in the picture is shifted by
    // the difference between bar height and picture height.
    CopyPicturePart(strip, *picture, ArrowPicture(downState_, e->DownUpButtonRect, e->ActiveUpButtonRect),
                    e->UpButtonRect.Left, e->UpButtonRect.Top + bar.Height() - e->SkinRect.Height());
    const cl::TRect thumb = ThumbRect();
    cl::TRect thumbPicture = e->ThumbRect;
    // A pressed thumb without a down picture falls through to the active one, as the second test
    // accepts every state but normal.
    if (thumbState_ == PartState::Pressed && !e->DownThumbRect.IsEmpty())
        thumbPicture = e->DownThumbRect;
    else if (thumbState_ != PartState::Normal && !e->ActiveThumbRect.IsEmpty())
        thumbPicture = e->ActiveThumbRect;
    if (!thumb.IsEmpty() && !thumbPicture.IsEmpty()) {
        skincore::TbsBitmap slider;
        slider.SetSize(stripWidth, thumb.Height());
        skincore::CreateVSkinImage(e->ThumbOffset1, e->ThumbOffset2, slider, skincore::ViewOf(picture->Pixels()),
                                   thumbPicture, stripWidth, thumb.Height(), e->ThumbStretchEffect);
        FinishScrollThumb(slider, *e, skincore::ViewOf(picture->Pixels()), thumbState_ == PartState::Pressed,
                          thumbState_ == PartState::Hot);
        // Centres the thumb on the track. A track starting at 2 with a width of 13 and a thumb 11
        // wide give 2 + 6 - 5 = 3.
        const int x = std::max(0, e->TrackArea.Left + e->TrackArea.Width() / 2 - e->ThumbRect.Width() / 2);
        // ThumbRect is in window coordinates and the strip begins at the bar's top, hence the
        // subtraction.
        slider.Draw(strip, x, thumb.Top - bar.Top);
    }
    // A narrower strip is set against the right edge: 15 pixels in a bar of 17 start at 2. A wider
    // one starts at 0 and is cut on the right.
    strip.Draw(face, std::max(0, bar.Width() - stripWidth), 0);
    face.Draw(dc, bar.Left, bar.Top);
}

void TbsaComboListBoxSubclass::PaintBorder(HDC dc, const cl::TRect& client) {
    const cl::TSize size = WindowSize();
    skincore::TbsSkinData* skin = Skin();
    const cl::UniqueBrush frame{::CreateSolidBrush(Rgb(skin ? skin->SkinColors().FcBtnShadow : cl::clWindowFrame))};
    const cl::UniqueBrush inside{::CreateSolidBrush(Rgb(skin ? skin->SkinColors().FcWindow : cl::clWindow))};
    // The client area is taken out of the clip, so the fill can cover the whole window without
    // wiping the items. The fill comes before the frame, which would otherwise be painted over,
    // and the bar has to be drawn after this method.
    const cl::SavedDC saved(dc);
    ::ExcludeClipRect(dc, client.Left, client.Top, client.Right, client.Bottom);
    const RECT all{0, 0, size.cx, size.cy};
    ::FillRect(dc, &all, inside.Get());
    ::FrameRect(dc, &all, frame.Get());
}

void TbsaComboListBoxSubclass::PaintNonClient() {
    const HWND window = WindowHandle();
    const cl::TSize size = WindowSize();
    if (!window || size.cx >= 5000 || size.cy >= 5000) return;
    const cl::WindowDC dc = cl::WindowDC::TryGet(window);
    if (!dc) return;
    RECT client{};
    ::GetClientRect(window, &client);
    const cl::TPoint offset = GetClientOffset();
    // The client rectangle is moved into window coordinates, because a window DC counts from the
    // window's corner.
    cl::TRect inner = cl::Rect(offset.X, offset.Y, offset.X + client.right, offset.Y + client.bottom);
    PaintBorder(dc.Handle(), inner);
    PaintScrollBar(dc.Handle());
}

void TbsaComboListBoxSubclass::PrintMessage(cl::TMessage& message) {
    // The platform prints first, and the skinned border and bar then go over its non-client parts.
    // A request without PRF_NONCLIENT ends after the default.
    CallDefaultProc(message);
    Handled = true;
    const auto dc = reinterpret_cast<HDC>(message.WParam);
    if (!dc || (message.LParam & PRF_NONCLIENT) == 0) return;
    const cl::TSize size = WindowSize();
    PaintBorder(dc, cl::Rect(2, 2, size.cx - 2, size.cy - 2));
    PaintScrollBar(dc);
}

// --- sizing

void TbsaComboListBoxSubclass::CalcSize(cl::TMessage& message) {
    const HWND window = WindowHandle();
    const LONG_PTR style = ::GetWindowLongPtrW(window, GWL_STYLE);
    const bool vertical = (style & WS_VSCROLL) != 0;
    // The default turns the window rectangle into its own client rectangle.
    auto* params = message.WParam ? reinterpret_cast<NCCALCSIZE_PARAMS*>(message.LParam) : nullptr;
    // Copied before the default runs, since that overwrites rgrc[0] with its own client rectangle.
    const RECT frame = params ? params->rgrc[0] : RECT{};
    // The style is changed for the length of the default call and then put back, because HasBar
    // reads it from the window. IgnoreStyleChanged is raised around both changes, as each of them
    // sends style messages to this same window.
    if (style & (WS_VSCROLL | WS_HSCROLL)) {
        // Without the bars in the style the platform keeps no room for its own.
        IgnoreStyleChanged = true;
        ::SetWindowLongPtrW(window, GWL_STYLE, style & ~static_cast<LONG_PTR>(WS_VSCROLL | WS_HSCROLL));
        CallDefaultProc(message);
        ::SetWindowLongPtrW(window, GWL_STYLE, style);
        IgnoreStyleChanged = false;
    } else {
        CallDefaultProc(message);
    }
    if (params) {
        const int right = vertical ? BarRect().Width() + 1 : 1;
        // Built from the saved frame, so the default's result is replaced. A frame of 120 by 200
        // with a bar of 17 gives a client area from (1, 1) to (102, 199), which ends where the bar
        // begins.
        params->rgrc[0] = RECT{frame.left + 1, frame.top + 1, frame.right - right, frame.bottom - 1};
        params->rgrc[1] = params->rgrc[0];
    }
    message.Result = 0;
    Handled = true;
}

// --- the mouse

void TbsaComboListBoxSubclass::ButtonDown(cl::TMessage& message, cl::TPoint point) {
    // Takes the point in window coordinates. A press on the bar marks the part under it and is
    // kept from the list; on the bare track it marks nothing. A press on the items clears the part
    // states and goes to the default.
    down_ = true;
    oldY_ = point.Y;
    const bool onBar = ScrollBarRect().Contains(point);
    if (onBar) {
        const cl::TRect thumb = ThumbRect();
        if (thumb.Contains(point)) {
            thumbState_ = PartState::Pressed;
            // The distance from the thumb's top to the pointer, kept so that the thumb doesn't
            // jump to the pointer when a drag begins.
            downSliderPos_ = point.Y - thumb.Top;
        } else if (DownArrowRect().Contains(point)) {
            downState_ = PartState::Pressed;
        } else if (UpArrowRect().Contains(point)) {
            upState_ = PartState::Pressed;
        }
        Handled = true;
    } else {
        thumbState_ = upState_ = downState_ = PartState::Normal;
        CallDefaultProc(message);
        Handled = true;
    }
    PaintScrollBar(nullptr);
}

void TbsaComboListBoxSubclass::NonClientDoubleClick(cl::TMessage& message) {
    // The second of two quick clicks arrives as a double click in place of a press, so ButtonUp
    // would have nothing to release. The arrow therefore scrolls here at once.
    down_ = false;
    POINT screen{GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam)};
    ::ScreenToClient(WindowHandle(), &screen);
    const cl::TPoint point = WindowPointOf(MAKELPARAM(screen.x, screen.y));
    if (ScrollBarRect().Contains(point)) {
        if (UpArrowRect().Contains(point)) SetTopIndex(TopIndex() - 1);
        if (DownArrowRect().Contains(point)) SetTopIndex(TopIndex() + 1);
        PaintScrollBar(nullptr);
    }
    Handled = true;
}

void TbsaComboListBoxSubclass::ButtonUp(cl::TMessage& message) {
    down_ = false;
    const bool pressed =
        thumbState_ == PartState::Pressed || upState_ == PartState::Pressed || downState_ == PartState::Pressed;
    // Without a pressed part the message stays unhandled, so the list deals with a release over
    // its items.
    if (!pressed) return;
    const cl::TPoint point = WindowPointOf(message.LParam);
    // Afterwards Hot marks the part that was pressed and the others are normal, which the arrow
    // tests below depend on.
    const auto release = [](PartState& state) {
        state = state == PartState::Pressed ? PartState::Hot : PartState::Normal;
    };
    release(thumbState_);
    release(upState_);
    release(downState_);
    // An arrow scrolls when it is let go over it, not when pressed.
    if (upState_ == PartState::Hot && UpArrowRect().Contains(point)) SetTopIndex(TopIndex() - 1);
    if (downState_ == PartState::Hot && DownArrowRect().Contains(point)) SetTopIndex(TopIndex() + 1);
    PaintScrollBar(nullptr);
    Handled = true;
}

void TbsaComboListBoxSubclass::DragThumb(int y) {
    const cl::TRect track = TrackRect();
    // This call also refreshes invisibleCount_, so it has to come before the calculation of t.
    const cl::TRect thumb = ThumbRect();
    const int free = track.Height() - thumb.Height();
    if (free <= 0) return;
    const int count = static_cast<int>(::SendMessageW(WindowHandle(), LB_GETCOUNT, 0, 0));
    const int rows = Rows();
    const int top = TopIndex();
    // Turns the thumb's share of its free way into a row. With the track at 21, a free way of 120,
    // a grab offset of 10 and the pointer at 91, the share is 60 / 120; with 30 invisible rows
    // that gives row 15.
    const int t = static_cast<int>(
        cl::RoundHalfEven(static_cast<double>(y - downSliderPos_ - track.Top) / free * invisibleCount_));
    // A list already at its last page accepts only rows before it: with 40 items, 10 rows and a
    // top of 30, a result of 31 is ignored.
    if (t != top && t >= 0 && t < count && (top != count - rows || t < count - rows)) SetTopIndex(t);
}

void TbsaComboListBoxSubclass::ScrollBy(int step, int selection) {
    const HWND window = WindowHandle();
    // The list scrolls first. The selection is then changed with redraw off, so the old and new
    // rows aren't painted one by one, and RedrawItems shows the result once.
    SetTopIndex(TopIndex() + step);
    ::SendMessageW(window, WM_SETREDRAW, FALSE, 0);
    ::SendMessageW(window, LB_SETCURSEL, static_cast<WPARAM>(selection), 0);
    ::SendMessageW(window, WM_SETREDRAW, TRUE, 0);
    RedrawItems();
}

void TbsaComboListBoxSubclass::DragSelect(int y, LPARAM clientPoint) {
    const HWND window = WindowHandle();
    const int height = ControlHeight();
    const int count = static_cast<int>(::SendMessageW(window, LB_GETCOUNT, 0, 0));
    const int rows = Rows();
    const int top = TopIndex();
    // The pixels moved since the last event serve as the number of rows to scroll, so a faster
    // pull outside the list scrolls further.
    const int step = std::abs(oldY_ - y);
    if (y > 0 && y < height) {
        const LRESULT hit = ::SendMessageW(window, LB_ITEMFROMPOINT, 0, clientPoint);
        // A high word other than zero means the point is outside the client area; the selection
        // then stays as it is.
        if (HIWORD(hit) == 0) ::SendMessageW(window, LB_SETCURSEL, LOWORD(hit), 0);
    } else if (y < 0 && y < oldY_ && rows < count && top - step >= 0 && step != 0) {
        ScrollBy(-step, top - step);
    } else if (y > height && y > oldY_ && rows < count && top + rows + step <= count && step != 0) {
        ScrollBy(step, std::min(count - 1, top + rows + step));
    }
    oldY_ = y;
}

void TbsaComboListBoxSubclass::TrackHot(cl::TPoint point) {
    bool changed = false;
    // Switches between normal and hot and leaves a pressed part alone, so moving within the bar
    // doesn't cancel a press.
    const auto follow = [&](PartState& state, const cl::TRect& part) {
        const bool inside = part.Contains(point);
        if (inside && state == PartState::Normal) {
            state = PartState::Hot;
            changed = true;
        } else if (!inside && state == PartState::Hot) {
            state = PartState::Normal;
            changed = true;
        }
    };
    // Off the bar even a pressed arrow is reset, so letting go there scrolls nothing. A thumb drag
    // isn't affected, because MouseMove returns before it calls this method.
    if (!ScrollBarRect().Contains(point)) {
        for (PartState* state : {&thumbState_, &upState_, &downState_})
            if (*state != PartState::Normal) {
                *state = PartState::Normal;
                changed = true;
            }
    } else {
        follow(thumbState_, ThumbRect());
        follow(upState_, UpArrowRect());
        follow(downState_, DownArrowRect());
    }
    if (changed) PaintScrollBar(nullptr);
}

void TbsaComboListBoxSubclass::MouseMove(cl::TMessage& message) {
    const cl::TPoint point = WindowPointOf(message.LParam);
    // A pressed thumb follows the pointer wherever it goes, also off the bar.
    if (thumbState_ == PartState::Pressed) {
        DragThumb(point.Y);
        Handled = true;
        return;
    }
    const bool onBar = ScrollBarRect().Contains(point);
    if (down_ && !onBar) DragSelect(GET_Y_LPARAM(message.LParam), message.LParam);
    TrackHot(point);
    // Plain hovering over the items stays unhandled and is left to the default behaviour.
    if (!down_ && !onBar) return;
    Handled = true;
}

// --- keys and scrolling

void TbsaComboListBoxSubclass::RedrawItems() {
    const HWND window = WindowHandle();
    // The items are only invalidated and get painted with the next WM_PAINT. The bar isn't part of
    // the client area, so it is drawn directly.
    const RECT strip{0, 0, BarRect().Right, ControlHeight()};
    ::RedrawWindow(window, &strip, nullptr, RDW_ERASE | RDW_INVALIDATE);
    PaintScrollBar(nullptr);
}

// With redraw off the default procedure changes the list without drawing the steps in between.
// Turning redraw on again doesn't repaint by itself, hence RedrawItems.
void TbsaComboListBoxSubclass::QuietThenRepaint(cl::TMessage& message) {
    const HWND window = WindowHandle();
    ::SendMessageW(window, WM_SETREDRAW, FALSE, 0);
    CallDefaultProc(message);
    ::SendMessageW(window, WM_SETREDRAW, TRUE, 0);
    RedrawItems();
    Handled = true;
}

void TbsaComboListBoxSubclass::FilterTopIndex(cl::TMessage& message) {
    const int requested = static_cast<int>(message.WParam);
    const int count = static_cast<int>(::SendMessageW(WindowHandle(), LB_GETCOUNT, 0, 0));
    // The top row when the list stands at its end: 40 items with 10 rows give 30. With
    // oldTopIndex_ at 30 a request for 31 is then dropped, while 29 goes through.
    const int last = count - Rows();
    // A list scrolled to its end refuses requests past it, so the wheel at the
    // end moves nothing.
    if (last != oldTopIndex_ || requested < last) {
        // A repeated request or one outside the list doesn't reach the default procedure, though
        // the bar is still repainted.
        if (requested != oldTopIndex_ && requested >= 0 && requested < count) QuietThenRepaint(message);
        PaintScrollBar(nullptr);
    }
    // Holds the row last asked for, also when the request was turned down, and not the row the
    // list really shows.
    oldTopIndex_ = requested;
    Handled = true;
}

void TbsaComboListBoxSubclass::Dispatch(cl::TMessage& message) {
    switch (message.Msg) {
    case WM_NCCALCSIZE:
        CalcSize(message);
        break;
    case WM_NCPAINT:
        PaintNonClient();
        Handled = true;
        break;
    case WM_PAINT:
        // The items come first and the bar after them, so the skinned bar is what remains on the
        // screen.
        CallDefaultProc(message);
        PaintScrollBar(nullptr);
        Handled = true;
        break;
    case WM_PRINT:
        PrintMessage(message);
        break;
    case WM_PRINTCLIENT:
        // This asks for the client area alone, so neither border nor bar is added.
        CallDefaultProc(message);
        Handled = true;
        break;
    case WM_LBUTTONDOWN:
        ButtonDown(message, WindowPointOf(message.LParam));
        break;
    // The bar is outside the client area, so presses on it arrive here. Capturing the mouse makes
    // the moves and the release come as client messages, which MouseMove and ButtonUp handle, even
    // when the pointer leaves the window.
    case WM_NCLBUTTONDOWN: {
        ::SetCapture(WindowHandle());
        // Non-client messages carry screen coordinates. They are turned into client and then
        // window coordinates, the form ButtonDown expects.
        POINT screen{GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam)};
        ::ScreenToClient(WindowHandle(), &screen);
        ButtonDown(message, WindowPointOf(MAKELPARAM(screen.x, screen.y)));
        Handled = true;
        break;
    }
    case WM_NCLBUTTONDBLCLK:
        NonClientDoubleClick(message);
        break;
    case WM_LBUTTONUP:
        ButtonUp(message);
        break;
    case WM_CAPTURECHANGED:
        // Whoever took the capture ends the drag: the button-up may never come.
        down_ = false;
        break;
    case WM_MOUSEMOVE:
        MouseMove(message);
        break;
    case WM_MOUSEWHEEL:
        // One row per message, whatever the size of the wheel's delta. Turning up at row 0 asks
        // for -1, which SetTopIndex raises to 0.
        SetTopIndex(TopIndex() + (GET_WHEEL_DELTA_WPARAM(message.WParam) > 0 ? -1 : 1));
        Handled = true;
        break;
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
        // Keys can move the selection and scroll the list, so they go through the quiet route and
        // the bar is drawn again afterwards.
        QuietThenRepaint(message);
        break;
    case LB_SETTOPINDEX:
        FilterTopIndex(message);
        break;
    default:
        TbsaSubclass::Dispatch(message);
        break;
    }
}

} // namespace skinadapter
