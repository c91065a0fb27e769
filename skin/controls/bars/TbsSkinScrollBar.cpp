/*
 * A scroll bar drawn from a skin element or, without one, in plain colours, with its own handling
 * of presses, drags and auto-repeat. The range object holds the numbers, PartsNow turns them into
 * rectangles, and UpdatePartRects stores these for painting and hit tests. A press records the
 * held part in captureButton_ and steps once; then a single timer, read through timerMode_ and
 * waitMode_, repeats the step until the release, LetGo or the thumb reaching the pointer. Handlers
 * called on the way may destroy the bar or take the mouse from it, so MoveTo and Step report
 * whether it still exists, and held_ tells whether the press is still on.
 */
#include "skin/controls/bars/TbsSkinScrollBar.h"

#include "classlib/core/components/CallOut.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/image/Color.h"
#include "skin/controls/base/presses/MouseHoldLost.h"
#include "skin/controls/base/presses/PressFocus.h"
#include "skin/core/bitmaps/BsColor.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/compose/PixelCopy.h"
#include "skin/core/compose/SkinImage.h"
#include "skin/core/data/TbsSkinPicture.h"
#include "skin/core/drawing/win/SkinDrawing.h"
#include "skin/core/listelements/TbsDataSkinScrollBarControl.h"

#include <windows.h>

namespace skincontrols {

namespace {

// All repeats share this one id, so setting the timer again replaces the running interval instead
// of adding a second timer.
constexpr UINT_PTR kScrollRepeatTimer = 1;
constexpr cl::TColor kScrollNavy = 0x800000;
constexpr cl::TColor kScrollPressedFill = 0xB59385;
constexpr cl::TColor kScrollHotFill = 0xD2BDB6;

cl::TRect ScrollOrElse(const cl::TRect& r, const cl::TRect& fallback) {
    return r.IsEmpty() ? fallback : r;
}

// The frame is what remains of the first fill: the second one leaves out a border one pixel wide,
// so a part of 19 by 19 gets an inner area of 17 by 17.
void ScrollFrameAndFill(cl::TCanvas& canvas, const cl::TRect& r, cl::TColor frame, cl::TColor fill) {
    canvas.Brush().SetColor(frame);
    canvas.FillRect(r);
    canvas.Brush().SetColor(fill);
    canvas.FillRect(cl::Rect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1));
}

skincore::TbsColor ScrollKeyColor(cl::TColor c) {
    return skincore::bsPack(cl::ColorRed(c), cl::ColorGreen(c), cl::ColorBlue(c), 255);
}

// Copies source whole onto target at (x, y); with a key colour, the source's
// pixels near that colour are left out.
void CopyScrollPiece(skincore::TbsBitmap& target, int x, int y, skincore::TbsBitmap& source, bool keyed,
                     cl::TColor key) {
    if (!keyed) {
        skincore::CopyPixels(skincore::ViewOf(target), cl::Bounds(x, y, source.Width(), source.Height()),
                             skincore::ViewOf(std::as_const(source)), cl::Rect(0, 0, source.Width(), source.Height()));
        return;
    }
    // This marks the matching pixels in source itself, so source must be a scratch bitmap; both
    // callers pass one they have just built.
    source.CheckingTransparent(ScrollKeyColor(key));
    for (int sy = 0; sy < source.Height(); ++sy)
        for (int sx = 0; sx < source.Width(); ++sx) {
            const int tx = x + sx;
            const int ty = y + sy;
            // Pixels outside the target are skipped. A grip may be taller than a horizontal thumb,
            // since only its length is compared: 17 on 15 starts at 7 - 8 = -1.
            if (tx < 0 || ty < 0 || tx >= target.Width() || ty >= target.Height()) continue;
            const skincore::TbsColor c = *source.PixelPtr(sx, sy);
            if (!skincore::IsTransparentKey(c)) *target.PixelPtr(tx, ty) = c;
        }
}

} // namespace

TbsSkinScrollBar::TbsSkinScrollBar(cl::TComponent* owner) : TbsSkinCustomControl(owner) {
    SetSkinDataName(u"hscrollbar");
    SetDefaultHeight(19);
    SetBounds(0, 0, 200, 19);
    SetTabStop(false);
    // Clicks, drags and repeats are the bar's own.
    ExcludeControlStyle(cl::csClickEvents);
    // The range calls back through this lambda, which holds a bare pointer to the bar; the
    // destructor takes it out again.
    range_.OnChange = [this] { cl::CallOutLast(OnChange, this); };
}

TbsSkinScrollBar::~TbsSkinScrollBar() {
    BeforeDestruction();
    range_.OnChange = nullptr;
}

// --- properties

void TbsSkinScrollBar::SetKind(skinmodel::ScrollBarKind value) {
    if (value == kind_) return;
    kind_ = value;
    Repaint();
}

void TbsSkinScrollBar::SetPosition(int value) {
    (void)MoveTo(value);
}

void TbsSkinScrollBar::StepBy(long long delta) {
    (void)Step(delta);
}

// Returns false when an OnChange handler destroyed the bar. The caller must then return without
// touching a member, as MouseMove does.
bool TbsSkinScrollBar::MoveTo(int value) {
    const cl::Survival alive{this};
    range_.SetPosition(value);
    if (!alive) return false;
    Repaint();
    return true;
}

// Keeps the same promise as MoveTo. The delta is 64 bits wide so that a negated change amount
// cannot overflow, not even for the lowest int.
bool TbsSkinScrollBar::Step(long long delta) {
    const cl::Survival alive{this};
    range_.StepBy(delta);
    if (!alive) return false;
    Repaint();
    return true;
}

void TbsSkinScrollBar::SimplySetPosition(int value) {
    range_.SimplySetPosition(value);
    Repaint();
}

void TbsSkinScrollBar::SetRange(int min, int max, int position, int pageSize) {
    range_.SetRange(min, max, position, pageSize);
    Repaint();
}

void TbsSkinScrollBar::SetRangeDeferred(int min, int max, int position, int pageSize, int largeChange) {
    // Clamp works with the present range, so its answer counts only because Min and Max have
    // already been found equal. A position beyond the end that clamps to the present one is thus
    // no change.
    if (min == Min() && max == Max() && range_.Clamp(position) == Position() && pageSize == PageSize() &&
        largeChange == LargeChange())
        return;
    const skinmodel::ScrollBarParts before = PartsNow();
    // DrawSkinThumb builds the thumb differently with and without a page size, so switching
    // between the two needs a repaint even if no rectangle moves.
    const bool paged = PageSize() != 0;
    range_.SetRange(min, max, position, pageSize);
    range_.SetLargeChange(largeChange);
    // A long list's thumb often stays on the same pixels for many lines.
    if (PartsNow() != before || paged != (PageSize() != 0)) Invalidate();
}

void TbsSkinScrollBar::SetMin(int value) {
    range_.SetMin(value);
    Repaint();
}

void TbsSkinScrollBar::SetMax(int value) {
    range_.SetMax(value);
    Repaint();
}

void TbsSkinScrollBar::SetPageSize(int value) {
    range_.SetPageSize(value);
    Repaint();
}

void TbsSkinScrollBar::SetSmallChange(int value) {
    range_.SetSmallChange(value);
    Repaint();
}

void TbsSkinScrollBar::SetLargeChange(int value) {
    range_.SetLargeChange(value);
    Repaint();
}

void TbsSkinScrollBar::SetBoth(bool value) {
    if (value == both_) return;
    both_ = value;
    if (value) {
        // The normal name must be saved before it is replaced, as it is the only way back when the
        // value is turned off again.
        normalSkinDataName_ = SkinDataName();
        SetSkinDataName(bothSkinDataName_);
    } else if (!normalSkinDataName_.empty()) {
        SetSkinDataName(normalSkinDataName_);
    }
    // An index of -1 means that no skin element is in use, and a repaint is enough. Otherwise the
    // new name may lead to another element, whose data must be loaded.
    if (FIndex() == -1)
        Repaint();
    else
        ChangeSkinData();
}

void TbsSkinScrollBar::SetBothMarkerWidth(int value) {
    if (value < 0) return;
    bothMarkerWidth_ = value;
    if (FIndex() == -1) Repaint();
}

void TbsSkinScrollBar::SetCanFocused(bool value) {
    canFocused_ = value;
    SetTabStop(value);
}

// --- geometry

skinmodel::ScrollBarState TbsSkinScrollBar::State() const noexcept {
    skinmodel::ScrollBarState s;
    s.Size = {Width(), Height()};
    s.Kind = kind_;
    s.Both = both_;
    s.BothMarkerWidth = bothMarkerWidth_;
    s.Min = range_.Min();
    s.Max = range_.Max();
    s.Position = range_.Position();
    s.PageSize = range_.PageSize();
    return s;
}

// Computes without storing, so SetRangeDeferred can compare the layout before and after a change.
// Without skin geometry the calculation gets an empty optional in its place.
skinmodel::ScrollBarParts TbsSkinScrollBar::PartsNow() const noexcept {
    std::optional<skinmodel::ScrollBarSkinParts> geometry;
    if (skin_ && FIndex() != -1) geometry = skin_->Geometry;
    return skinmodel::CalcScrollBarParts(State(), geometry);
}

// PartAt tests against these stored rectangles, so after a change of size or range they must be
// renewed before a hit test can be right.
void TbsSkinScrollBar::UpdatePartRects() {
    parts_ = PartsNow();
    buttons_[ptThumb].PartRect = parts_.Thumb;
    buttons_[ptUp].PartRect = parts_.Up;
    buttons_[ptDown].PartRect = parts_.Down;
}

skinmodel::ScrollBarParts TbsSkinScrollBar::Parts() {
    GetSkinData();
    UpdatePartRects();
    return parts_;
}

TbsSkinScrollBar::Part TbsSkinScrollBar::PartAt(int x, int y) const noexcept {
    // The thumb is tested first and wins where rectangles overlap. The enum values double as
    // indexes into buttons_.
    for (int i = ptThumb; i <= ptDown; ++i)
        if (buttons_[i].PartRect.Contains({x, y})) return static_cast<Part>(i);
    return ptNone;
}

// The pointer's place does not matter here: a held thumb keeps its pressed face while the mouse
// strays off the bar, and a focusable bar shows the focus the same way.
bool TbsSkinScrollBar::ThumbShownPressed() const {
    return buttons_[ptThumb].Pressed || (canFocused_ && Focused());
}

// --- skin

void TbsSkinScrollBar::GetSkinData() {
    TbsSkinCustomControl::GetSkinData();
    const auto* e = Binding().ElementAs<skincore::TbsDataSkinScrollBarControl>();
    if (e == nullptr) {
        // An empty skin_ is the sign for layout and painting to do without the element; old
        // rectangles must not outlive it.
        skin_.reset();
        return;
    }
    SkinRects r;
    const skinmodel::ElementCut& cut = Binding().Sizing().Cut();
    r.Geometry = {e->SkinRect,       cut.Points.RT, cut.Points.LB,   e->TrackArea,       e->UpButtonRect,
                  e->DownButtonRect, e->ThumbRect,  e->ThumbMinSize, e->ThumbMinPageSize};
    r.ActiveUp = e->ActiveUpButtonRect;
    r.DownUp = ScrollOrElse(e->DownUpButtonRect, e->ActiveUpButtonRect);
    r.ActiveDown = e->ActiveDownButtonRect;
    r.DownDown = ScrollOrElse(e->DownDownButtonRect, e->ActiveDownButtonRect);
    r.ActiveThumb = ScrollOrElse(e->ActiveThumbRect, e->ThumbRect);
    // The fallbacks form a chain, so the active rectangle must be settled before the pressed one.
    // A skin that gives only ThumbRect uses it for all three states, and the grip below follows
    // the same pattern.
    r.DownThumb = ScrollOrElse(e->DownThumbRect, r.ActiveThumb);
    r.Glyph = e->GlyphRect;
    r.ActiveGlyph = ScrollOrElse(e->ActiveGlyphRect, e->GlyphRect);
    r.DownGlyph = ScrollOrElse(e->DownGlyphRect, r.ActiveGlyph);
    r.ThumbOffset1 = e->ThumbOffset1;
    r.ThumbOffset2 = e->ThumbOffset2;
    r.ThumbStretch = e->ThumbStretchEffect;
    r.ThumbTransparent = e->ThumbTransparent;
    r.ThumbTransparentColor = e->ThumbTransparentColor;
    r.GlyphTransparent = e->GlyphTransparent;
    r.GlyphTransparentColor = e->GlyphTransparentColor;
    skin_ = r;
}

// --- painting

void TbsSkinScrollBar::DrawDefaultImage(skincore::TbsBitmap& target) {
    UpdatePartRects();
    cl::TCanvas& canvas = target.Canvas();
    canvas.Brush().SetColor(cl::clBtnFace);
    canvas.FillRect(cl::Rect(0, 0, target.Width(), target.Height()));
    // A disabled bar shows its arrows and no thumb.
    if (Enabled()) DrawDefaultPart(canvas, ptThumb);
    DrawDefaultPart(canvas, ptUp);
    DrawDefaultPart(canvas, ptDown);
}

void TbsSkinScrollBar::DrawDefaultPart(cl::TCanvas& canvas, Part part) {
    const PartState& p = buttons_[part];
    // An arrow looks pressed only while the pointer is over it; the thumb has no such condition.
    const bool pressed = (p.Pressed && p.Hot) || (part == ptThumb && ThumbShownPressed());
    if (pressed)
        ScrollFrameAndFill(canvas, p.PartRect, kScrollNavy, kScrollPressedFill);
    else if (p.Hot)
        ScrollFrameAndFill(canvas, p.PartRect, kScrollNavy, kScrollHotFill);
    else
        ScrollFrameAndFill(canvas, p.PartRect, cl::clBtnShadow, cl::clBtnFace);
    if (part == ptThumb) return;
    const bool horizontal = kind_ == skinmodel::ScrollBarKind::Horizontal;
    using skincore::ArrowDirection;
    // The names follow the value, not the screen: ptUp raises the position and so points right or
    // down, ptDown lowers it and points left or up.
    ArrowDirection direction = horizontal ? ArrowDirection::Left : ArrowDirection::Up;
    if (part == ptUp) direction = horizontal ? ArrowDirection::Right : ArrowDirection::Down;
    skincore::DrawArrow(canvas, p.PartRect, cl::clBlack, direction);
}

void TbsSkinScrollBar::DrawSkinImage(skincore::TbsBitmap& target) {
    // The base image comes first because DrawSkinButton draws nothing for an arrow at rest; what
    // the base drew there stays visible.
    TbsSkinCustomControl::DrawSkinImage(target);
    UpdatePartRects();
    if (!skin_) return;
    DrawSkinButton(target, ptUp, skin_->ActiveUp, skin_->DownUp);
    DrawSkinButton(target, ptDown, skin_->ActiveDown, skin_->DownDown);
    if (Enabled()) DrawSkinThumb(target);
}

void TbsSkinScrollBar::DrawSkinButton(skincore::TbsBitmap& target, Part part, const cl::TRect& active,
                                      const cl::TRect& down) {
    const PartState& p = buttons_[part];
    cl::TRect source;
    if (p.Pressed && p.Hot)
        source = down;
    else if (p.Hot)
        source = active;
    const skincore::TbsSkinPicture* picture = Binding().Picture();
    if (source.IsEmpty() || picture == nullptr) return;
    skincore::CopyPixels(skincore::ViewOf(target), p.PartRect, skincore::ViewOf(picture->Pixels()), source);
}

void TbsSkinScrollBar::DrawSkinThumb(skincore::TbsBitmap& target) {
    const skincore::TbsSkinPicture* picture = Binding().Picture();
    const cl::TRect thumb = parts_.Thumb;
    if (picture == nullptr || thumb.IsEmpty()) return;
    const bool hot = buttons_[ptThumb].Hot;
    const bool down = ThumbShownPressed();
    const cl::TRect source = down ? skin_->DownThumb : hot ? skin_->ActiveThumb : skin_->Geometry.ThumbRect;
    if (source.IsEmpty()) return;
    const skincore::ConstSkinPixels pixels = skincore::ViewOf(picture->Pixels());
    skincore::TbsBitmap face;
    // With a page size, or a minimum thumb size for paging, the thumb's length can vary, so it is
    // composed from two kept ends and a middle. Otherwise the picture is copied as it is.
    const bool composed = range_.PageSize() != 0 || skin_->Geometry.ThumbMinPageSize != 0;
    if (composed && kind_ == skinmodel::ScrollBarKind::Horizontal)
        skincore::CreateHSkinImage(skin_->ThumbOffset1, skin_->ThumbOffset2, face, pixels, source, thumb.Width(),
                                   thumb.Height(), skin_->ThumbStretch);
    else if (composed)
        skincore::CreateVSkinImage(skin_->ThumbOffset1, skin_->ThumbOffset2, face, pixels, source, thumb.Width(),
                                   thumb.Height(), skin_->ThumbStretch);
    else {
        face.SetSize(thumb.Width(), thumb.Height());
        skincore::CopyPixels(skincore::ViewOf(face), cl::Rect(0, 0, thumb.Width(), thumb.Height()), pixels, source);
    }
    // The grip sits centred on the thumb when it is shorter than the thumb.
    const cl::TRect grip = down ? skin_->DownGlyph : hot ? skin_->ActiveGlyph : skin_->Glyph;
    const bool horizontal = kind_ == skinmodel::ScrollBarKind::Horizontal;
    // Only the direction of the bar is compared: a grip as long as the thumb, or longer, is left
    // out.
    const bool fits = horizontal ? grip.Width() < thumb.Width() : grip.Height() < thumb.Height();
    if (!grip.IsEmpty() && fits) {
        skincore::TbsBitmap gripFace;
        gripFace.SetSize(grip.Width(), grip.Height());
        skincore::CopyPixels(skincore::ViewOf(gripFace), cl::Rect(0, 0, grip.Width(), grip.Height()), pixels, grip);
        // Halves are rounded down one by one: a thumb of 50 by 15 with a grip of 8 by 7 puts the
        // grip at 25 - 4 = 21 and 7 - 3 = 4.
        CopyScrollPiece(face, thumb.Width() / 2 - grip.Width() / 2, thumb.Height() / 2 - grip.Height() / 2, gripFace,
                        skin_->GlyphTransparent, skin_->GlyphTransparentColor);
    }
    // The grip is already part of the face here, so the thumb's key colour cuts holes in the grip
    // as well.
    CopyScrollPiece(target, thumb.Left, thumb.Top, face, skin_->ThumbTransparent, skin_->ThumbTransparentColor);
}

// --- mouse

void TbsSkinScrollBar::MouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y) {
    const cl::Survival alive{this};
    TbsSkinCustomControl::MouseDown(button, shift, x, y);
    // The base call can run handlers that destroy the bar, so alive is tested before any member is
    // used.
    if (!alive || button != cl::mbLeft) return;
    reach_.Pressed();
    GetSkinData();
    UpdatePartRects();
    timerMode_ = 0;
    // Set before the press is handled, so that the first timer tick only changes the rate; see
    // RepeatTick.
    waitMode_ = true;
    held_ = true;
    const Part part = PartAt(x, y);
    if (part != ptNone)
        PressPart(part, x, y);
    else if (parts_.Track.Contains({x, y}))
        PageClick(x, y);
}

void TbsSkinScrollBar::PressPart(Part part, int x, int y) {
    captureButton_ = part;
    buttons_[part].Pressed = true;
    Repaint();
    if (part == ptThumb) {
        // The drag is measured from the press and not from the last move, so rounding does not add
        // up. Pressed at 60 with the thumb's offset at 40, a pointer at 75 gives a distance of 15,
        // always taken together with that 40.
        pressedAt_ = kind_ == skinmodel::ScrollBarKind::Horizontal ? x : y;
        oldBOffset_ = parts_.BOffset;
        dragging_ = true;
        return;
    }
    if (!StepArrow(part)) return;
    // The step's OnChange may have shown a modal form, which took the mouse:
    // the bar let go then, and nothing is left to repeat.
    if (!held_) return;
    // The modes are 1 and 2 for the arrows that lower and raise the position, 3 and 4 for paging
    // down and up in value, and 0 for none.
    timerMode_ = part == ptUp ? 2 : 1;
    StartTimer(kFirstRepeatMs);
}

// A click handler takes the place of the step: with one assigned, the bar does not move by itself.
// The result is false when the bar was destroyed on the way.
bool TbsSkinScrollBar::StepArrow(Part part) {
    const cl::TNotifyEvent& event = part == ptUp ? OnUpButtonClick : OnDownButtonClick;
    if (event) return cl::CallOut(cl::Survival{this}, event, this);
    return Step(part == ptUp ? SmallChange() : -static_cast<long long>(SmallChange()));
}

void TbsSkinScrollBar::PageClick(int x, int y) {
    const bool before = kind_ == skinmodel::ScrollBarKind::Horizontal ? x < parts_.Thumb.Left : y < parts_.Thumb.Top;
    if (!Step(before ? -static_cast<long long>(LargeChange()) : LargeChange())) return;
    if (!held_) return;
    timerMode_ = before ? 3 : 4;
    StartTimer(kFirstRepeatMs);
    // The event comes last, after the timer is set, because its handler may destroy the bar.
    cl::CallOutLast(before ? OnPageUp : OnPageDown, this);
}

void TbsSkinScrollBar::MouseMove(cl::TShiftState shift, int x, int y) {
    RefreshHover(x, y);
    // A thumb dragged while a handler hid or disabled the bar (its container
    // or form included) or took the focus away moves no more.
    if (dragging_ && !reach_.Reachable(*this)) LetGo();
    if (dragging_) {
        const int along = kind_ == skinmodel::ScrollBarKind::Horizontal ? x : y;
        // The range or size may have changed since the press, so the conversion needs fresh
        // parts_; only the starting offset stays from the press.
        UpdatePartRects();
        if (!MoveTo(skinmodel::ScrollBarOffsetToPosition(State(), parts_, along - pressedAt_, oldBOffset_))) return;
    }
    TbsSkinCustomControl::MouseMove(shift, x, y);
}

void TbsSkinScrollBar::RefreshHover(int x, int y) {
    // The place is kept for RepeatTick, which has no mouse message of its own to read it from.
    mx_ = x;
    my_ = y;
    Part part = PartAt(x, y);
    // While a part is held, no other part lights up.
    if (captureButton_ != ptNone && part != captureButton_) part = ptNone;
    if (part != activeButton_) ChangeActivePart(part);
}

// A held arrow pauses while the pointer is off it and resumes at the fast
// rate when it comes back.
void TbsSkinScrollBar::ChangeActivePart(Part part) {
    const Part old = activeButton_;
    activeButton_ = part;
    if (old != ptNone) {
        buttons_[old].Hot = false;
        // Only the timer stops. timerMode_ stays, so the repeat knows its direction when the
        // pointer returns; StopTimer would clear it.
        if (old != ptThumb && buttons_[old].Pressed) KillTimer(Handle(), kScrollRepeatTimer);
        Repaint();
    }
    if (part != ptNone) {
        buttons_[part].Hot = true;
        if (part != ptThumb && buttons_[part].Pressed) {
            // No waiting tick this time: the next one steps at once.
            waitMode_ = false;
            StartTimer(kRepeatMs);
        }
        Repaint();
    }
}

void TbsSkinScrollBar::MouseUp(cl::TMouseButton button, cl::TShiftState shift, int x, int y) {
    const cl::Survival alive{this};
    TbsSkinCustomControl::MouseUp(button, shift, x, y);
    if (!alive) return;
    if (button == cl::mbLeft) held_ = false;
    // A press on the track captures no part, so ReleaseCaptured would return early and leave the
    // paging timer running.
    if (timerMode_ == 3 || timerMode_ == 4) StopTimer();
    ReleaseCaptured(button);
}

void TbsSkinScrollBar::ReleaseCaptured(cl::TMouseButton button) {
    const Part part = captureButton_;
    captureButton_ = ptNone;
    if (part == ptNone) return;
    buttons_[part].Pressed = false;
    buttons_[part].Hot = part == activeButton_;
    Repaint();
    if (part == ptThumb) {
        dragging_ = false;
        // A drag reports OnChange as it goes and OnLastChange once at its end. It is called after
        // the press state is cleared, so the handler finds the bar at rest.
        if (button == cl::mbLeft) cl::CallOutLast(OnLastChange, this);
    } else {
        StopTimer();
    }
}

void TbsSkinScrollBar::MouseLeave() {
    TbsSkinCustomControl::MouseLeave();
    // A held part is left alone, as its state is settled by the release or by LetGo.
    if (activeButton_ != ptNone && activeButton_ != captureButton_ && !dragging_) {
        buttons_[activeButton_].Hot = false;
        activeButton_ = ptNone;
        Repaint();
    }
    if (timerMode_ == 4 && (GetKeyState(VK_LBUTTON) & 0x8000) != 0) StopTimer();
}

// --- repeat

void TbsSkinScrollBar::StartTimer(unsigned ms) {
    if (!HandleAllocated()) return;
    SetTimer(Handle(), kScrollRepeatTimer, ms, nullptr);
}

void TbsSkinScrollBar::StopTimer() {
    if (HandleAllocated()) KillTimer(Handle(), kScrollRepeatTimer);
    timerMode_ = 0;
}

// A bar hidden, disabled or left by the focus while held (its own container
// or form included) steps no more.
void TbsSkinScrollBar::RepeatTick() {
    if (!reach_.Reachable(*this)) {
        LetGo();
        return;
    }
    // The first tick does no step but switches to the short interval. After the step made by the
    // press itself, the next one thus comes after kFirstRepeatMs plus kRepeatMs.
    if (waitMode_) {
        waitMode_ = false;
        StartTimer(kRepeatMs);
        return;
    }
    const bool horizontal = kind_ == skinmodel::ScrollBarKind::Horizontal;
    switch (timerMode_) {
    case 1:
        (void)StepArrow(ptDown);
        return;
    case 2:
        (void)StepArrow(ptUp);
        return;
    case 3:
        RefreshHover(mx_, my_);
        UpdatePartRects();
        // Paging ends when the thumb reaches the pointer. With the pointer at 30 and the thumb's
        // left edge going 80, 55, 30, the last test is 30 < 30 and the timer stops.
        if (horizontal ? mx_ < parts_.Thumb.Left : my_ < parts_.Thumb.Top) {
            if (Step(-static_cast<long long>(LargeChange()))) cl::CallOutLast(OnPageUp, this);
        } else {
            StopTimer();
        }
        return;
    case 4:
        RefreshHover(mx_, my_);
        UpdatePartRects();
        // The mirror of the case above, measured from the thumb's far edge.
        if (horizontal ? mx_ > parts_.Thumb.Right : my_ > parts_.Thumb.Bottom) {
            if (Step(LargeChange())) cl::CallOutLast(OnPageDown, this);
        } else {
            StopTimer();
        }
        return;
    default:
        StopTimer();
    }
}

// --- keys, wheel and focus

void TbsSkinScrollBar::KeyDown(WORD& key, cl::TShiftState shift) {
    const cl::Survival alive{this};
    TbsSkinCustomControl::KeyDown(key, shift);
    // Keys move the bar only when it may take the focus; the base has seen the key by then in
    // either case.
    if (!alive || !canFocused_) return;
    if (key == VK_LEFT || key == VK_UP)
        StepBy(-static_cast<long long>(SmallChange()));
    else if (key == VK_RIGHT || key == VK_DOWN)
        StepBy(SmallChange());
}

void TbsSkinScrollBar::HandleWheel(cl::TMessage& m) {
    m.Result = 0;
    if (!canFocused_ || !Focused()) return;
    // The high word is signed, so 0xFF88 is -120. Only the sign counts: a message steps once by
    // SmallChange, whatever the size of the delta.
    const auto delta = static_cast<short>(HIWORD(m.WParam));
    StepBy(delta > 0 ? -static_cast<long long>(SmallChange()) : SmallChange());
}

void TbsSkinScrollBar::FocusChanged(bool) {
    // ThumbShownPressed depends on the focus, so the thumb's face changes with it.
    if (canFocused_) Repaint();
}

void TbsSkinScrollBar::EnabledChanged() {
    if (!Enabled()) LetGo();
    Repaint();
}

void TbsSkinScrollBar::VisibleChanging() {
    TbsSkinCustomControl::VisibleChanging();
    // Visible still gives the old value at this point, so true means that the bar is about to be
    // hidden.
    if (Visible()) LetGo();
}

// Disabled, hidden or robbed of the mouse (a modal form, cancel mode, other
// code taking or releasing it), the bar may never hear of the release of the
// button: a held arrow or page stops repeating and a drag ends, without
// OnLastChange.
void TbsSkinScrollBar::LetGo() {
    // PressPart and PageClick look at this flag after their first step, and start no timer once it
    // is cleared.
    held_ = false;
    StopTimer();
    const Part part = captureButton_;
    captureButton_ = ptNone;
    dragging_ = false;
    if (part == ptNone) return;
    buttons_[part].Pressed = false;
    Repaint();
}

// A click on an unfocused focusable bar takes the focus first.
bool TbsSkinScrollBar::HandleFocusClick(cl::TMessage& m) {
    if (!canFocused_) return false;
    // While the focus moves, WndProc drops CN_COMMAND, so the change of focus cannot pass for a
    // click. A true result makes WndProc drop the press too.
    clicksDisabled_ = true;
    const bool refused = PressFocusRefused(*this, m.Msg);
    clicksDisabled_ = false;
    return refused;
}

void TbsSkinScrollBar::WndProc(cl::TMessage& m) {
    switch (m.Msg) {
    case WM_TIMER:
        TbsSkinCustomControl::WndProc(m);
        // RepeatTick comes last, because a step it makes may destroy the bar.
        if (m.WParam == kScrollRepeatTimer) RepeatTick();
        return;
    case WM_MOUSEWHEEL:
        HandleWheel(m);
        return;
    // The bar's own release clears the press after it released the mouse;
    // any other loss of the hold lets the held part go.
    case WM_CAPTURECHANGED:
    case WM_CANCELMODE:
        TbsSkinCustomControl::WndProc(m);
        if (held_ && MouseHoldLost(*this, m.Msg)) LetGo();
        return;
    case cl::CM_WANTSPECIALKEY:
        if (canFocused_ && (m.WParam == VK_LEFT || m.WParam == VK_RIGHT || m.WParam == VK_UP || m.WParam == VK_DOWN)) {
            // Claiming the arrow keys keeps dialog navigation from taking them, so that they
            // arrive in KeyDown.
            m.Result = 1;
            return;
        }
        break;
    case cl::CN_COMMAND:
        if (clicksDisabled_) return;
        break;
    case WM_LBUTTONDOWN:
    // The second press of a quick pair arrives as a double click and needs the same focus check as
    // the first.
    case WM_LBUTTONDBLCLK:
        if (HandleFocusClick(m)) return;
        break;
    default:
        break;
    }
    TbsSkinCustomControl::WndProc(m);
}

} // namespace skincontrols
