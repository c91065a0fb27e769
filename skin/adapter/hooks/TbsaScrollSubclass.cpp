/*
 * Draws a skin's frame and scroll bars over a control whose window keeps its platform bars. Two
 * overlay windows, siblings of the control, are laid over the bars, and the geometry is read from
 * the platform each time instead of being stored. Dispatch routes the messages: size and position
 * changes move the overlays, scrolling invalidates them, and mouse messages change the button and
 * thumb states that the painting code reads. A thumb drag runs from NCButtonDown through MouseMove
 * and DragStep to ButtonUp or CaptureLost, with curPos_ and oldPos_ carried from step to step.
 */
#include "skin/adapter/hooks/TbsaScrollSubclass.h"

#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/handles/SavedDC.h"
#include "classlib/gui/handles/WindowDC.h"
#include "classlib/gui/window/Messages.h"
#include "classlib/gui/window/TControl.h"
#include "classlib/gui/window/TWinControl.h"
#include "skin/adapter/hooks/LentCanvas.h"
#include "skin/adapter/hooks/ScrollThumbFace.h"
#include "skin/adapter/hooks/TbsaSkinAdapter.h"
#include "skin/adapter/hooks/TbsaSkinManager.h"
#include "skin/adapter/hooks/TbsaWinScroll.h"
#include "skin/adapter/model/bars/ScrollOverlayGeometry.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/capture/CaptureMessages.h"
#include "skin/core/compose/PixelCopy.h"
#include "skin/core/compose/SkinDivision.h"
#include "skin/core/compose/SkinImage.h"
#include "skin/core/data/SkinElementLookup.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/data/TbsSkinPicture.h"
#include "skin/core/drawing/win/SkinDrawing.h"
#include "skin/core/listelements/TbsDataSkinMemoControl.h"
#include "skin/core/listelements/TbsDataSkinScrollBarControl.h"

#include <windowsx.h>

#include <cmath>
#include <optional>

namespace skinadapter {

namespace {

// These are class-library colours with blue in the high byte: 0x800000 is red 0, green 0, blue
// 128.
constexpr cl::TColor kOverlayNavy = 0x800000;
constexpr cl::TColor kOverlayPressedFill = 0xB59385;
constexpr cl::TColor kOverlayHotFill = 0xD2BDB6;
// Sent by some grids when they scroll.
constexpr UINT kGridScrolled = 0x8020;

// Lets a skin leave out a pressed picture: the pressed button then borrows the one given as
// fallback.
cl::TRect OverlayNonEmpty(const cl::TRect& r, const cl::TRect& fallback) {
    return r.IsEmpty() ? fallback : r;
}

// The frame is one pixel wide: the whole rectangle is filled with the frame colour and the inside
// is then painted over.
void OverlayFrameAndFill(cl::TCanvas& canvas, const cl::TRect& r, cl::TColor frame, cl::TColor fill) {
    if (r.IsEmpty()) return;
    canvas.Brush().SetColor(frame);
    canvas.FillRect(r);
    canvas.Brush().SetColor(fill);
    canvas.FillRect(cl::InflateRect(r, -1, -1));
}

// The piece is drawn at its own size from the target's top left corner. The target's width and
// height matter only in that an empty target draws nothing.
void DrawOverlayPiece(cl::TCanvas& canvas, const cl::TRect& target, const skincore::TbsSkinPicture& picture,
                      const cl::TRect& source) {
    if (source.IsEmpty() || target.IsEmpty()) return;
    skincore::TbsBitmap piece;
    piece.SetSize(source.Width(), source.Height());
    skincore::CopyPixels(skincore::ViewOf(piece), cl::Rect(0, 0, source.Width(), source.Height()),
                         skincore::ViewOf(picture.Pixels()), source);
    piece.Draw(canvas, target.Left, target.Top);
}

} // namespace

// The rectangles are in window coordinates, counted from the window's top left corner with its
// frame, not from the client area. Thumb stays empty for a disabled bar, which the painting and
// mouse code take as "no thumb".
struct TbsaScrollSubclass::BarParts {
    cl::TRect Bar;
    cl::TRect Near; // top or left button
    cl::TRect Far; // bottom or right button
    cl::TRect Track;
    cl::TRect Thumb;
    bool Disabled = false;
};

TbsaScrollSubclass::~TbsaScrollSubclass() {
    FreeOverlays();
}

void TbsaScrollSubclass::FreeOverlays() noexcept {
    // Only overlays still alive: a closing form may have freed them with the
    // control's parent already.
    for (TbsaWinScroll** overlay : {&vScroll_, &hScroll_}) {
        if (!*overlay) continue;
        // The member is cleared before the overlay is freed, so an OverlayGone call on the way
        // finds nothing left to clear.
        TbsaWinScroll* alive = *overlay;
        *overlay = nullptr;
        alive->Unlink();
        cl::FreeComponent(alive);
    }
}

// Called with an overlay that goes on its own; forgetting it here keeps FreeOverlays from freeing
// it a second time.
void TbsaScrollSubclass::OverlayGone(const TbsaWinScroll* overlay) noexcept {
    if (overlay == vScroll_) vScroll_ = nullptr;
    if (overlay == hScroll_) hScroll_ = nullptr;
}

// Attaching again starts afresh: the overlays of the former control go first. A null control, or
// one without a parent, is left without overlays, which is why the rest of the class tests both
// pointers before use.
void TbsaScrollSubclass::AttachControl(cl::TControl* control) {
    TbsaSubclass::AttachControl(control);
    FreeOverlays();
    cl::TWinControl* parent = control ? control->Parent() : nullptr;
    if (!parent) return;
    vScroll_ = new TbsaWinScroll(this, true);
    hScroll_ = new TbsaWinScroll(this, false);
    for (TbsaWinScroll* overlay : {vScroll_, hScroll_}) {
        // The overlay becomes a child of the control's parent, not of the control, so it can lie
        // over the control's non-client area.
        overlay->SetParent(parent);
        overlay->SetVisible(control->Visible());
    }
    UpdateScrollWindows();
}

// --- geometry

cl::TRect TbsaScrollSubclass::BarRect(bool vertical, bool needSkin) const {
    // With needSkin set, a manager without a skin yields an empty rectangle, which is how the
    // overlays shrink to nothing when the skin goes. PartsOf asks without it and gets the
    // platform's geometry either way.
    if (needSkin && Manager() && !Manager()->HasSkin()) return {};
    const HWND window = WindowHandle();
    if (!window) return {};
    SCROLLBARINFO info{};
    info.cbSize = sizeof(info);
    if (!::GetScrollBarInfo(window, vertical ? OBJID_VSCROLL : OBJID_HSCROLL, &info)) return {};
    // Element 0 is the state of the bar as a whole; the later ones belong to its buttons, track
    // and thumb.
    if (info.rgstate[0] & STATE_SYSTEM_INVISIBLE) return {};
    RECT frame{};
    ::GetWindowRect(window, &frame);
    // The platform reports screen coordinates. A bar from 383 to 400 in a window whose left edge
    // is at 100 becomes 283 to 300.
    return cl::Rect(info.rcScrollBar.left - frame.left, info.rcScrollBar.top - frame.top,
                    info.rcScrollBar.right - frame.left, info.rcScrollBar.bottom - frame.top);
}

cl::TRect TbsaScrollSubclass::GetVScrollRect() const {
    return BarRect(true, true);
}

cl::TRect TbsaScrollSubclass::GetHScrollRect() const {
    return BarRect(false, true);
}

// Splits the bar into its parts, with square end buttons as long as the bar is thick. A vertical
// bar 17 wide and 200 high gives Near 0 to 17, Track 17 to 183 and Far 183 to 200, counted from
// the bar's top.
TbsaScrollSubclass::BarParts TbsaScrollSubclass::PartsOf(bool vertical) const {
    BarParts parts;
    parts.Bar = BarRect(vertical, false);
    if (parts.Bar.IsEmpty()) return parts;
    const cl::TRect& b = parts.Bar;
    const int side = vertical ? b.Width() : b.Height();
    if (vertical) {
        parts.Near = cl::Rect(b.Left, b.Top, b.Right, b.Top + side);
        parts.Far = cl::Rect(b.Left, b.Bottom - side, b.Right, b.Bottom);
        parts.Track = cl::Rect(b.Left, b.Top + side, b.Right, b.Bottom - side);
    } else {
        parts.Near = cl::Rect(b.Left, b.Top, b.Left + side, b.Bottom);
        parts.Far = cl::Rect(b.Right - side, b.Top, b.Right, b.Bottom);
        parts.Track = cl::Rect(b.Left + side, b.Top, b.Right - side, b.Bottom);
    }
    SCROLLBARINFO info{};
    info.cbSize = sizeof(info);
    ::GetScrollBarInfo(WindowHandle(), vertical ? OBJID_VSCROLL : OBJID_HSCROLL, &info);
    parts.Disabled = (info.rgstate[0] & STATE_SYSTEM_UNAVAILABLE) != 0;
    // With the bar's top at 0, a platform thumb from 18 to 48 is stored as 17 to 47. DrawPlainBar
    // adds the pixel back when it draws.
    if (!parts.Disabled && info.xyThumbBottom > info.xyThumbTop) {
        // The platform counts the thumb from the bar's edge, one pixel further on.
        parts.Thumb = vertical
                          ? cl::Rect(b.Left, b.Top + info.xyThumbTop - 1, b.Right, b.Top + info.xyThumbBottom - 1)
                          : cl::Rect(b.Left + info.xyThumbTop - 1, b.Top, b.Left + info.xyThumbBottom - 1, b.Bottom);
    }
    return parts;
}

cl::TRect TbsaScrollSubclass::GetVThumbRect() const {
    return PartsOf(true).Thumb;
}

cl::TRect TbsaScrollSubclass::GetHThumbRect() const {
    return PartsOf(false).Thumb;
}

cl::TRect TbsaScrollSubclass::GetVTrackRect() const {
    return PartsOf(true).Track;
}

cl::TRect TbsaScrollSubclass::GetHTrackRect() const {
    return PartsOf(false).Track;
}

// --- overlays

void TbsaScrollSubclass::FollowControl() {
    cl::TControl* control = Control();
    if (!control) return;
    // A handler may move the control to another parent (its window goes
    // along): the overlays stand beside it there, not over the old one.
    for (TbsaWinScroll* overlay : {vScroll_, hScroll_}) {
        // Overlays already beside the control are left alone, so calling this on each update costs
        // little.
        if (!overlay || overlay->Parent() == control->Parent()) continue;
        overlay->SetParent(control->Parent());
        overlay->SetVisible(control->Visible());
    }
}

// Lays the overlays over the bars again. It must run after the window has its new size or
// position, since the bars are read from the platform as they stand now.
void TbsaScrollSubclass::UpdateScrollWindows() {
    cl::TControl* control = Control();
    if (!control) return;
    FollowControl();
    for (TbsaWinScroll* overlay : {vScroll_, hScroll_}) {
        if (!overlay) continue;
        const cl::TRect bar = overlay->Vertical() ? GetVScrollRect() : GetHScrollRect();
        // The bar's window coordinates are added to the control's place in its parent: a control
        // at 10 with a bar at 283 puts the overlay at 293. An absent bar gives an overlay of zero
        // size, which hides it without touching its visibility.
        overlay->SetBounds(control->Left() + bar.Left, control->Top() + bar.Top, bar.Width(), bar.Height());
        // Raises the overlay above its siblings, the control among them, without moving, sizing or
        // activating it. One that has no window yet is skipped.
        if (overlay->HandleAllocated())
            ::SetWindowPos(overlay->Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    InvalidateScrollWindows();
}

void TbsaScrollSubclass::InvalidateScrollWindows() {
    for (TbsaWinScroll* overlay : {vScroll_, hScroll_})
        if (overlay) overlay->Invalidate();
}

void TbsaScrollSubclass::Unskin() {
    // Once the manager has no skin, both bar rectangles are empty and this shrinks the overlays,
    // uncovering the platform's bars.
    UpdateScrollWindows();
}

void TbsaScrollSubclass::SkinChange() {
    TbsaSubclass::SkinChange();
    UpdateScrollWindows();
    RefreshControl();
    // The frame is not part of the client area, so it is asked for separately; the message comes
    // back through Dispatch to PaintNCArea.
    if (const HWND window = WindowHandle()) ::SendMessageW(window, WM_NCPAINT, 0, 0);
}

// --- painting

void TbsaScrollSubclass::PaintVScroll(cl::TCanvas& canvas) {
    PaintBar(canvas, true);
}

void TbsaScrollSubclass::PaintHScroll(cl::TCanvas& canvas) {
    PaintBar(canvas, false);
}

// The canvas must have its origin at the window's corner, as the parts do. Without a manager, a
// loaded skin or a window nothing is drawn.
void TbsaScrollSubclass::PaintBar(cl::TCanvas& canvas, bool vertical) {
    skincore::TbsSkinData* skin = Manager() ? Manager()->SkinData() : nullptr;
    if (!skin || skin->Empty || !WindowHandle()) return;
    const BarParts parts = PartsOf(vertical);
    if (parts.Bar.IsEmpty()) return;
    // The whole bar is filled first, so places that the skin's pictures leave uncovered show the
    // button face colour instead of old pixels.
    canvas.Brush().SetStyle(cl::bsSolid);
    canvas.Brush().SetColor(skin->SkinColors().FcBtnFace);
    canvas.FillRect(parts.Bar);
    const TbsaSkinAdapter* adapter = Manager()->Adapter();
    const cl::ustring name = vertical ? adapter->VScrollSkinDataName() : adapter->HScrollSkinDataName();
    if (const auto* e = skincore::SkinControlNamed<skincore::TbsDataSkinScrollBarControl>(skin, name))
        DrawSkinBar(canvas, parts, vertical, *e);
    else
        DrawPlainBar(canvas, parts, vertical);
}

// Draws the bar without pictures, also when the skin's element has no usable picture. In this
// class vUp_ and hUp_ hold the state of the far button, at the bottom or right, and vDown_ and
// hDown_ that of the near one.
void TbsaScrollSubclass::DrawPlainBar(cl::TCanvas& canvas, const BarParts& parts, bool vertical) {
    const bool inside = IsMouseInControl();
    // A pressed or hot part looks normal while the pointer is outside the control, though its
    // state is kept.
    const auto look = [&](const cl::TRect& r, ScrollButtonState state) {
        if (state == ScrollButtonState::Pressed && inside)
            OverlayFrameAndFill(canvas, r, kOverlayNavy, kOverlayPressedFill);
        else if (state == ScrollButtonState::Hot && inside)
            OverlayFrameAndFill(canvas, r, kOverlayNavy, kOverlayHotFill);
        else
            OverlayFrameAndFill(canvas, r, cl::clBtnShadow, cl::clBtnFace);
    };
    using skincore::ArrowDirection;
    look(parts.Far, vertical ? vUp_ : hUp_);
    skincore::DrawArrow(canvas, parts.Far, cl::clBlack, vertical ? ArrowDirection::Down : ArrowDirection::Right);
    look(parts.Near, vertical ? vDown_ : hDown_);
    skincore::DrawArrow(canvas, parts.Near, cl::clBlack, vertical ? ArrowDirection::Up : ArrowDirection::Left);
    // Moved one pixel along the bar, which undoes the pixel PartsOf took off.
    if (!parts.Thumb.IsEmpty())
        look(vertical ? cl::OffsetRect(parts.Thumb, 0, 1) : cl::OffsetRect(parts.Thumb, 1, 0),
             vertical ? vSlider_ : hSlider_);
}

// Builds the bar from the skin in layers: background, far button, near button, then the thumb.
// Each layer covers the one before, so the order matters.
void TbsaScrollSubclass::DrawSkinBar(cl::TCanvas& canvas, const BarParts& parts, bool vertical,
                                     const skincore::TbsDataSkinScrollBarControl& element) {
    skincore::TbsSkinData* skin = Manager()->SkinData();
    const skincore::TbsDataSkinScrollBarControl* e = &element;
    const skincore::TbsSkinPicture* picture = skincore::SkinActivePicture(skin, e->PictureIndex);
    if (!picture) {
        DrawPlainBar(canvas, parts, vertical);
        return;
    }
    const cl::TRect& bar = parts.Bar;
    const skincore::ConstSkinPixels pixels = skincore::ViewOf(picture->Pixels());
    const skincore::TbsNinePieceCut& cut = e->Cut;
    const cl::TRect& skinRect = e->SkinRect;
    // The bar's background, composed as the element's points ask.
    skincore::TbsBitmap back;
    if (!skinRect.IsEmpty()) {
        // The points that are set choose the way of composing: a bottom right point means nine
        // pieces, else a top right point means a row with fixed ends, else a bottom left point
        // means a column with fixed ends. With none of them the picture is stretched as a whole.
        if (cut.RBPoint.X != 0 && cut.RBPoint.Y != 0) {
            const skincore::TbsSkinDivision stored{cut.LTPoint, cut.RTPoint, cut.LBPoint, cut.RBPoint, cut.ClRect};
            skincore::CreateSkinImage(
                cut, skincore::ResizedDivision(stored, skinRect.Width(), skinRect.Height(), bar.Width(), bar.Height()),
                back, pixels, skinRect, bar.Width(), bar.Height());
        } else if (cut.RTPoint != cl::TPoint{}) {
            // The end widths come from the cut points: a picture 100 wide with its right point at
            // 80 keeps 20 pixels at the right end.
            skincore::CreateHSkinImage(cut.LTPoint.X, skinRect.Width() - cut.RTPoint.X, back, pixels, skinRect,
                                       bar.Width(), bar.Height(), cut.StretchEffect);
        } else if (cut.LBPoint != cl::TPoint{}) {
            skincore::CreateVSkinImage(cut.LTPoint.Y, skinRect.Height() - cut.LBPoint.Y, back, pixels, skinRect,
                                       bar.Width(), bar.Height(), cut.StretchEffect);
        } else {
            back.SetSize(bar.Width(), bar.Height());
            skincore::CreateStretchImage(back, pixels, skinRect, cut.ClRect, true);
        }
        back.Draw(canvas, bar.Left, bar.Top);
    }
    const bool inside = IsMouseInControl();
    const ScrollButtonState farState = vertical ? vUp_ : hUp_;
    const ScrollButtonState nearState = vertical ? vDown_ : hDown_;
    // The buttons keep their distance from the bar's ends as in the picture.
    cl::TRect farSource = cl::OffsetRect(e->UpButtonRect, skinRect.Left, skinRect.Top);
    // The normal button rectangle is relative to SkinRect and was offset above; the active and
    // pressed ones are used as picture coordinates unchanged. If a pressed button has neither
    // picture, the source is empty and the background shows through.
    if (farState == ScrollButtonState::Pressed && inside)
        farSource = OverlayNonEmpty(e->DownUpButtonRect, e->ActiveUpButtonRect);
    else if (farState == ScrollButtonState::Hot && inside && !e->ActiveUpButtonRect.IsEmpty())
        farSource = e->ActiveUpButtonRect;
    // Measured from the far end: in a picture 100 high with the button at 84, the button starts 16
    // above the end, so in a bar ending at 200 it lands at 184.
    const cl::TRect farTarget =
        vertical ? cl::Bounds(bar.Left + e->UpButtonRect.Left, bar.Bottom - (skinRect.Height() - e->UpButtonRect.Top),
                              e->UpButtonRect.Width(), e->UpButtonRect.Height())
                 : cl::Bounds(bar.Right - (skinRect.Width() - e->UpButtonRect.Left), bar.Top + e->UpButtonRect.Top,
                              e->UpButtonRect.Width(), e->UpButtonRect.Height());
    DrawOverlayPiece(canvas, farTarget, *picture, farSource);
    cl::TRect nearSource = cl::OffsetRect(e->DownButtonRect, skinRect.Left, skinRect.Top);
    if (nearState == ScrollButtonState::Pressed && inside)
        nearSource = OverlayNonEmpty(e->DownDownButtonRect, e->ActiveDownButtonRect);
    else if (nearState == ScrollButtonState::Hot && inside && !e->ActiveDownButtonRect.IsEmpty())
        nearSource = e->ActiveDownButtonRect;
    // The near button needs no such sum, as its distance from the bar's start is the same at any
    // length.
    DrawOverlayPiece(canvas,
                     cl::Bounds(bar.Left + e->DownButtonRect.Left, bar.Top + e->DownButtonRect.Top,
                                e->DownButtonRect.Width(), e->DownButtonRect.Height()),
                     *picture, nearSource);
    // A disabled bar ends here, with its background and buttons but no thumb.
    if (parts.Thumb.IsEmpty() || parts.Track.IsEmpty()) return;
    // The thumb: the platform's thumb mapped onto the skin's track.
    const ScrollButtonState slider = vertical ? vSlider_ : hSlider_;
    cl::TRect source = e->ThumbRect;
    // The pressed picture does not ask for the pointer to be inside, since a drag may wander off
    // the control; the hot one does.
    if (slider == ScrollButtonState::Pressed && !e->DownThumbRect.IsEmpty())
        source = e->DownThumbRect;
    else if (slider == ScrollButtonState::Hot && inside && !e->ActiveThumbRect.IsEmpty())
        source = e->ActiveThumbRect;
    if (source.IsEmpty()) return;
    // Only the track takes up the difference in length. For a bar of 200 and a picture of 100, a
    // track from 16 to 84 becomes 16 to 184. The value is negative for a bar shorter than the
    // picture.
    const int stretchBy = vertical ? bar.Height() - skinRect.Height() : bar.Width() - skinRect.Width();
    const cl::TRect skinTrack = vertical ? cl::OffsetRect(cl::Rect(e->TrackArea.Left, e->TrackArea.Top,
                                                                   e->TrackArea.Right, e->TrackArea.Bottom + stretchBy),
                                                          bar.Left, bar.Top)
                                         : cl::OffsetRect(cl::Rect(e->TrackArea.Left, e->TrackArea.Top,
                                                                   e->TrackArea.Right + stretchBy, e->TrackArea.Bottom),
                                                          bar.Left, bar.Top);
    // When the skin gives no minimum, the length of the normal thumb picture serves, also while a
    // pressed or hot picture is drawn.
    const int minLength =
        e->ThumbMinSize > 0 ? e->ThumbMinSize : (vertical ? e->ThumbRect.Height() : e->ThumbRect.Width());
    cl::TRect thumb = parts.Thumb;
    if (vertical) {
        // The two edges are mapped separately, since the platform's track and the skin's may
        // differ in start and length. The result is then placed with the minimum length between
        // the skin track's ends.
        const ThumbSpan mapped{
            MapThumbEdge(thumb.Top, parts.Track.Top, parts.Track.Height(), skinTrack.Top, skinTrack.Height()),
            MapThumbEdge(thumb.Bottom, parts.Track.Top, parts.Track.Height(), skinTrack.Top, skinTrack.Height())};
        const ThumbSpan placed = PlaceThumb(mapped, minLength, skinTrack.Top, skinTrack.Bottom);
        // Centres the thumb across the track: a track 17 wide and a thumb 13 wide give a shift of
        // 2. The width then comes from the picture, not from the platform's bar.
        thumb.Left += (e->TrackArea.Width() - e->ThumbRect.Width()) / 2 + e->TrackArea.Left;
        thumb = cl::Rect(thumb.Left, placed.Near, thumb.Left + source.Width(), placed.Far);
    } else {
        const ThumbSpan mapped{
            MapThumbEdge(thumb.Left, parts.Track.Left, parts.Track.Width(), skinTrack.Left, skinTrack.Width()),
            MapThumbEdge(thumb.Right, parts.Track.Left, parts.Track.Width(), skinTrack.Left, skinTrack.Width())};
        const ThumbSpan placed = PlaceThumb(mapped, minLength, skinTrack.Left, skinTrack.Right);
        // The same centring for a horizontal bar, with heights in place of widths.
        thumb.Top += (e->TrackArea.Height() - e->ThumbRect.Height()) / 2 + e->TrackArea.Top;
        thumb = cl::Rect(placed.Near, thumb.Top, placed.Far, thumb.Top + source.Height());
    }
    if (thumb.IsEmpty()) return;
    skincore::TbsBitmap face;
    if (vertical)
        skincore::CreateVSkinImage(e->ThumbOffset1, e->ThumbOffset2, face, pixels, source, thumb.Width(),
                                   thumb.Height(), e->ThumbStretchEffect);
    else
        skincore::CreateHSkinImage(e->ThumbOffset1, e->ThumbOffset2, face, pixels, source, thumb.Width(),
                                   thumb.Height(), e->ThumbStretchEffect);
    // Unlike the thumb picture, the glyph loses its pressed look as soon as the pointer leaves the
    // control.
    FinishScrollThumb(face, *e, pixels, slider == ScrollButtonState::Pressed && inside,
                      slider == ScrollButtonState::Hot && inside);
    face.Draw(canvas, thumb.Left, thumb.Top);
}

// Paints the frame into the given context, or into the window's own when none is given. A context
// taken here is released when own goes; a given one stays the caller's.
void TbsaScrollSubclass::PaintNCArea(HDC given) {
    const HWND window = WindowHandle();
    if (!window) return;
    std::optional<cl::WindowDC> own;
    if (!given) own.emplace(cl::WindowDC::TryGet(window));
    const HDC dc = given ? given : own->Handle();
    if (!dc) return;
    RECT frame{};
    ::GetWindowRect(window, &frame);
    RECT client{};
    ::GetClientRect(window, &client);
    const cl::TPoint offset = GetClientOffset();
    // Restores the context on leaving, so the clipping set next does not outlast this call;
    // PaintSkinToDC goes on drawing in the same context. It is declared before the canvas, so the
    // canvas lets go of the context first.
    const cl::SavedDC saved(dc);
    ::ExcludeClipRect(dc, offset.X, offset.Y, offset.X + client.right, offset.Y + client.bottom);
    LentCanvas canvas(dc);
    PaintFrame(canvas, frame.right - frame.left, frame.bottom - frame.top);
}

void TbsaScrollSubclass::PaintFrame(cl::TCanvas& canvas, int width, int height) {
    skincore::TbsSkinData* skin = Manager() ? Manager()->SkinData() : nullptr;
    if (!skin || skin->Empty) return;
    const auto* panel = skincore::SkinControlNamed<skincore::TbsDataSkinControl>(skin, u"panel");
    canvas.Brush().SetStyle(cl::bsSolid);
    if (!panel) {
        canvas.Brush().SetColor(cl::clBtnFace);
        // The 30 pixel square may reach beyond the corner between the bars, but PaintNCArea has
        // cut the client area out of the clipping, so the content is not painted over.
        canvas.FillRect(cl::Rect(width - 30, height - 30, width, height));
        canvas.Brush().SetColor(cl::clBtnShadow);
        canvas.FrameRect(cl::Rect(0, 0, width, height));
        return;
    }
    if (!GetVScrollRect().IsEmpty() && !GetHScrollRect().IsEmpty()) {
        // The corner between the two bars takes the panel's client colour.
        cl::TColor corner = skin->SkinColors().FcBtnFace;
        if (const skincore::TbsSkinPicture* picture = skincore::SkinActivePicture(skin, panel->PictureIndex)) {
            const auto* custom = dynamic_cast<const skincore::TbsDataSkinCustomControl*>(panel);
            // Samples one pixel inside the panel's client area: SkinRect.Left 10 and ClRect.Left 4
            // give column 15. A panel element without a cut is sampled one pixel inside its own
            // corner.
            const cl::TPoint at{panel->SkinRect.Left + (custom ? custom->Cut.ClRect.Left : 0) + 1,
                                panel->SkinRect.Top + (custom ? custom->Cut.ClRect.Top : 0) + 1};
            // Guards the pixel read below; a point beyond the picture leaves the button face
            // colour in place.
            if (at.X < picture->Width() && at.Y < picture->Height()) {
                const std::uint32_t argb = skincore::ViewOf(picture->Pixels()).Row(at.Y)[at.X];
                // Drops the alpha and swaps red and blue: 0xFF204060 becomes 0x604020.
                corner = static_cast<cl::TColor>(((argb >> 16) & 0xFF) | (argb & 0xFF00) | ((argb & 0xFF) << 16));
            }
        }
        canvas.Brush().SetColor(corner);
        canvas.FillRect(cl::Rect(width - 30, height - 30, width, height));
    }
    const auto* memo = skincore::SkinControlNamed<skincore::TbsDataSkinMemoControl>(skin, u"memo");
    const skincore::TbsSkinPicture* picture = memo ? skincore::SkinActivePicture(skin, memo->PictureIndex) : nullptr;
    // Without a usable memo element, the border painted by the control's own procedure stays as it
    // is.
    if (!memo || !picture || memo->SkinRect.IsEmpty()) return;
    const skincore::TbsNinePieceCut& cut = memo->Cut;
    const skincore::TbsSkinDivision stored{cut.LTPoint, cut.RTPoint, cut.LBPoint, cut.RBPoint, cut.ClRect};
    // Only the four border strips: a tree's header lies inside the frame too.
    skincore::TbsBitmap left;
    skincore::TbsBitmap top;
    skincore::TbsBitmap right;
    skincore::TbsBitmap bottom;
    skincore::CreateSkinBorderImages(
        cut, skincore::ResizedDivision(stored, memo->SkinRect.Width(), memo->SkinRect.Height(), width, height), left,
        top, right, bottom, skincore::ViewOf(picture->Pixels()), memo->SkinRect, width, height);
    top.Draw(canvas, 0, 0);
    // The side strips start below the top one, so they do not cover its ends.
    left.Draw(canvas, 0, top.Height());
    right.Draw(canvas, width - right.Width(), top.Height());
    bottom.Draw(canvas, 0, height - bottom.Height());
}

// --- messages

void TbsaScrollSubclass::PassOn(cl::TMessage& message) {
    // Runs the window's own procedure now and marks the message handled, so that it is not handed
    // on a second time. Used where work must follow the control's own response.
    CallDefaultProc(message);
    Handled = true;
}

void TbsaScrollSubclass::Dispatch(cl::TMessage& message) {
    switch (message.Msg) {
    case WM_SIZE:
        // The control answers first, so the bars read afterwards are those of the new size.
        PassOn(message);
        UpdateScrollWindows();
        break;
    case WM_NCPAINT:
        // The control's own non-client painting comes first; in the other order it would cover the
        // skin's frame.
        PassOn(message);
        PaintNCArea(nullptr);
        break;
    case EM_LINEINDEX:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_MOUSEWHEEL:
    case kGridScrolled:
    case WM_LBUTTONDOWN:
        // The control scrolls first, so the overlays are invalidated when the bar already holds
        // its new position.
        PassOn(message);
        InvalidateScrollWindows();
        break;
    case WM_KEYDOWN:
        // The key is not marked handled, so it still goes on to the window after this.
        InvalidateScrollWindows();
        break;
    case WM_ERASEBKGND:
        // The rich-view controls erase under the overlays too; they erase on
        // their own all the same.
        if (Control() && (Control()->ClassName() == u"TRichView" || Control()->ClassName() == u"TRichViewEdit"))
            InvalidateScrollWindows();
        TbsaSubclass::Dispatch(message);
        break;
    case WM_WINDOWPOSCHANGED:
        PassOn(message);
        UpdateScrollWindows();
        break;
    case WM_NCMOUSEMOVE:
        NCMouseMove(message);
        break;
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
        NCButtonDown(message);
        break;
    case WM_NCLBUTTONUP:
        NCButtonUp(message);
        break;
    case WM_MOUSEMOVE:
        MouseMove(message);
        break;
    case WM_LBUTTONUP:
        ButtonUp(message);
        break;
    case WM_CAPTURECHANGED:
        CaptureLost(message);
        break;
    case cl::CM_VISIBLECHANGED:
        for (TbsaWinScroll* overlay : {vScroll_, hScroll_})
            if (overlay && Control()) overlay->SetVisible(Control()->Visible());
        break;
    case cl::CM_MOUSELEAVE:
        PassOn(message);
        Props().WriteBool(u"mouseincontrol", false);
        InvalidateScrollWindows();
        break;
    case skincore::WM_PAINTSKINTODC:
        PaintSkinToDC(message);
        break;
    case skincore::WM_PAINTSKINTODC2:
        PaintFrameToDC(message);
        break;
    default:
        TbsaSubclass::Dispatch(message);
    }
}

// The frame-only capture: answered only when it carries its tag; another
// sender's message of the same number goes on to the window.
void TbsaScrollSubclass::PaintFrameToDC(cl::TMessage& message) {
    if (message.LParam != skincore::PaintSkinToDC2Tag) return;
    message.Result = skincore::PaintSkinToDC2Tag;
    Handled = true;
    if (const HDC dc = reinterpret_cast<HDC>(message.WParam)) PaintNCArea(dc);
}

void TbsaScrollSubclass::PaintSkinToDC(cl::TMessage& message) {
    // The reply is set even when there is nothing to draw into, so the sender learns that the
    // window knows the message.
    message.Result = skincore::PaintedSkinToDCReply;
    Handled = true;
    const HDC dc = reinterpret_cast<HDC>(message.WParam);
    if (!dc || !Control()) return;
    PaintNCArea(dc);
    // The bars draw in the control's window coordinates, where the overlays stand.
    LentCanvas canvas(dc);
    PaintHScroll(canvas);
    PaintVScroll(canvas);
}

cl::TPoint TbsaScrollSubclass::WindowPointOf(LPARAM screenPoint) const {
    RECT frame{};
    ::GetWindowRect(WindowHandle(), &frame);
    // The coordinates are signed, as a monitor left of the main one has negative ones: a point at
    // -1900 in a window at -1920 gives 20.
    return {GET_X_LPARAM(screenPoint) - frame.left, GET_Y_LPARAM(screenPoint) - frame.top};
}

// A press on a thumb starts a drag run by this class; any other press goes to the platform, with
// the button under it marked pressed.
void TbsaScrollSubclass::NCButtonDown(cl::TMessage& message) {
    const cl::TPoint at = WindowPointOf(message.LParam);
    const HWND window = WindowHandle();
    for (const bool vertical : {true, false}) {
        const BarParts parts = PartsOf(vertical);
        // PartsOf works without a skin, these rectangles do not: with no skin both are empty, and
        // the thumb is left to the platform.
        if (GetVScrollRect().IsEmpty() && GetHScrollRect().IsEmpty()) break;
        if (parts.Thumb.IsEmpty() || !parts.Thumb.Contains(at)) continue;
        Props().WriteBool(u"lbtndown", true);
        SCROLLINFO info{};
        info.cbSize = sizeof(info);
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS;
        ::GetScrollInfo(window, vertical ? SB_VERT : SB_HORZ, &info);
        // The drag's two starting values: the scroll position and the pointer's screen coordinate
        // along the bar. DragStep moves both on from here.
        curPos_ = info.nPos;
        oldPos_ = vertical ? GET_Y_LPARAM(message.LParam) : GET_X_LPARAM(message.LParam);
        ThumbDragStarted(vertical, curPos_);
        (vertical ? vSlider_ : hSlider_) = ScrollButtonState::Pressed;
        // Not passed on, as the default procedure would start tracking the thumb itself. The
        // capture taken below brings the moves and the release to this window wherever the pointer
        // goes, as client messages for MouseMove and ButtonUp.
        Handled = true;
        InvalidateScrollWindows();
        ::SetCapture(window);
        return;
    }
    const BarParts v = PartsOf(true);
    const BarParts h = PartsOf(false);
    // Marked before the message is passed on, because the default procedure may track the button
    // until its release and return only then. The marks are cleared by NCButtonUp, ButtonUp or
    // CaptureLost.
    if (v.Far.Contains(at)) vUp_ = ScrollButtonState::Pressed;
    if (v.Near.Contains(at)) vDown_ = ScrollButtonState::Pressed;
    if (h.Far.Contains(at)) hUp_ = ScrollButtonState::Pressed;
    if (h.Near.Contains(at)) hDown_ = ScrollButtonState::Pressed;
    PassOn(message);
    InvalidateScrollWindows();
}

void TbsaScrollSubclass::NCButtonUp(cl::TMessage& message) {
    // A thumb's release is kept from the default procedure, which did not see the press either. A
    // button's release is passed on.
    if (vSlider_ == ScrollButtonState::Pressed || hSlider_ == ScrollButtonState::Pressed) {
        Props().WriteBool(u"lbtndown", false);
        (vSlider_ == ScrollButtonState::Pressed ? vSlider_ : hSlider_) = ScrollButtonState::Normal;
        Handled = true;
    } else {
        for (ScrollButtonState* s : {&vUp_, &vDown_, &hUp_, &hDown_})
            if (*s == ScrollButtonState::Pressed) *s = ScrollButtonState::Normal;
        PassOn(message);
    }
    InvalidateScrollWindows();
}

void TbsaScrollSubclass::NCMouseMove(cl::TMessage& message) {
    const cl::TPoint at = WindowPointOf(message.LParam);
    const BarParts v = PartsOf(true);
    const BarParts h = PartsOf(false);
    // A pressed part stays pressed wherever the pointer moves; only a release or the loss of the
    // capture ends that. The others turn hot or normal by the pointer's place.
    const auto track = [&](ScrollButtonState& state, const cl::TRect& r) {
        if (state != ScrollButtonState::Pressed)
            state = r.Contains(at) ? ScrollButtonState::Hot : ScrollButtonState::Normal;
    };
    track(vSlider_, v.Thumb);
    track(hSlider_, h.Thumb);
    track(vUp_, v.Far);
    track(hUp_, h.Far);
    track(vDown_, v.Near);
    track(hDown_, h.Near);
    // During a drag the move is not passed to the default procedure. The message already carries
    // screen coordinates, which is what DragStep takes.
    if (vSlider_ == ScrollButtonState::Pressed)
        DragStep(true, GET_Y_LPARAM(message.LParam));
    else if (hSlider_ == ScrollButtonState::Pressed)
        DragStep(false, GET_X_LPARAM(message.LParam));
    else
        CallDefaultProc(message);
    Handled = true;
    InvalidateScrollWindows();
}

void TbsaScrollSubclass::MouseMove(cl::TMessage& message) {
    // This message has client coordinates, while oldPos_ is on the screen's scale, so the point is
    // converted before it is used.
    POINT screen{GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam)};
    ::ClientToScreen(WindowHandle(), &screen);
    if (vSlider_ == ScrollButtonState::Pressed) {
        DragStep(true, screen.y);
    } else if (hSlider_ == ScrollButtonState::Pressed) {
        DragStep(false, screen.x);
    } else {
        // The pointer is over the client area now, so no part of a bar can still be hot.
        for (ScrollButtonState* s : {&vSlider_, &hSlider_, &vUp_, &hUp_, &vDown_, &hDown_})
            if (*s == ScrollButtonState::Hot) *s = ScrollButtonState::Normal;
        PassOn(message);
    }
    Handled = true;
    InvalidateScrollWindows();
}

// Moves the position by the distance since the last step. The range is read again each time, so a
// control that changes it during the drag is followed.
void TbsaScrollSubclass::DragStep(bool vertical, int screenCoordinate) {
    const HWND window = WindowHandle();
    const int bar = vertical ? SB_VERT : SB_HORZ;
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS;
    ::GetScrollInfo(window, bar, &info);
    const cl::TRect track = vertical ? GetVTrackRect() : GetHTrackRect();
    const double previous = curPos_;
    // The position is handed on unrounded and rounded only for the platform, so small moves on a
    // long range do not lose their fractions.
    curPos_ = DraggedPosition(curPos_, screenCoordinate - oldPos_, vertical ? track.Height() : track.Width(), info.nMin,
                              info.nMax);
    // The next step measures from here: a pointer going from 300 to 304 and then 310 gives steps
    // of 4 and 6.
    oldPos_ = screenCoordinate;
    TellDraggedPosition(vertical, previous, curPos_);
}

void TbsaScrollSubclass::TellDraggedPosition(bool vertical, double, double position) {
    const HWND window = WindowHandle();
    // Rounds to the nearest whole position, so 41.6 is sent as 42. In the message a position of
    // 70000 would arrive as 4464, which is why the bar is set first. The message is posted, so the
    // control scrolls after the current mouse message is done.
    const int at = static_cast<int>(std::lround(position));
    // The message's word holds 16 bits: the control reads the whole position from the bar.
    ::SetScrollPos(window, vertical ? SB_VERT : SB_HORZ, at, FALSE);
    ::PostMessageW(window, vertical ? WM_VSCROLL : WM_HSCROLL,
                   MAKEWPARAM(SB_THUMBPOSITION, static_cast<WORD>(at & 0xFFFF)), 0);
}

void TbsaScrollSubclass::ButtonUp(cl::TMessage& message) {
    const HWND window = WindowHandle();
    for (const bool vertical : {true, false}) {
        ScrollButtonState& slider = vertical ? vSlider_ : hSlider_;
        if (slider != ScrollButtonState::Pressed) continue;
        // The state is settled before the capture is released, since ReleaseCapture sends
        // WM_CAPTURECHANGED at once and CaptureLost runs inside that call.
        slider = ScrollButtonState::Normal;
        Props().WriteBool(u"lbtndown", false);
        Handled = true;
        ::ReleaseCapture();
        InvalidateScrollWindows();
        ::SendMessageW(window, vertical ? WM_VSCROLL : WM_HSCROLL, SB_ENDSCROLL, 0);
        return;
    }
    // No drag was running: a button pressed on the frame may be released over the client area, so
    // its mark is cleared here too.
    for (ScrollButtonState* s : {&vUp_, &vDown_, &hUp_, &hDown_})
        if (*s == ScrollButtonState::Pressed) *s = ScrollButtonState::Normal;
    PassOn(message);
    Props().WriteBool(u"lbtndown", false);
    InvalidateScrollWindows();
}

// Runs both when ButtonUp releases the capture and when another window takes it in the middle of a
// drag. Hot states are left to the next mouse move.
void TbsaScrollSubclass::CaptureLost(cl::TMessage& message) {
    // Everything a press set goes, the thumb's drag included: later moves must
    // not keep dragging.
    for (ScrollButtonState* s : {&vUp_, &vDown_, &hUp_, &hDown_, &vSlider_, &hSlider_})
        if (*s == ScrollButtonState::Pressed) *s = ScrollButtonState::Normal;
    Props().WriteBool(u"lbtndown", false);
    InvalidateScrollWindows();
    PassOn(message);
}

} // namespace skinadapter
