/*
 * Turns presses on two arrow buttons into steps of an integer position and paints the buttons from
 * a skin element, a resized skin button or the default look. GetSkinData copies the element's
 * rectangles and CalcButtonRects picks between them and a split of the control's size; painting
 * and hit testing both read the result. Mouse handlers give held_ a button index, held_ calls back
 * into ButtonClicked or RepeatStep, and both end in position_, whose change raises OnChange. That
 * handler may free the control, so code that runs on afterwards checks a Survival first.
 */
#include "skin/controls/edits/TbsSkinUpDown.h"

#include "skin/controls/base/faces/ResizedButtonFace.h"

#include "classlib/core/components/CallOut.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/compose/PixelCopy.h"
#include "skin/core/compose/SkinImage.h"
#include "skin/core/data/TbsSkinPicture.h"
#include "skin/core/drawing/win/SkinDrawing.h"
#include "skin/core/listelements/TbsDataSkinUpDownControl.h"

#include <windows.h>

namespace skincontrols {

namespace {

constexpr UINT_PTR kUpDownRepeatTimer = 1;
constexpr cl::TColor kUpDownDisabledArrow = 0x808080;

// Lets a skin leave out a pressed picture: an empty DownUpButtonRect gives way to
// ActiveUpButtonRect, so the held button looks like the hovered one.
cl::TRect UpDownOrElse(const cl::TRect& r, const cl::TRect& fallback) {
    return r.IsEmpty() ? fallback : r;
}

} // namespace

TbsSkinUpDown::TbsSkinUpDown(cl::TComponent* owner) : TbsSkinCustomControl(owner), held_(*this, kUpDownRepeatTimer) {
    SetSkinDataName(u"hupdown");
    held_.OnClick = [this](int button) { ButtonClicked(button); };
    held_.OnRepeat = [this](int button) { RepeatStep(button); };
    held_.OnChange = [this] { Repaint(); };
    resizeButton_.SetSkinDataName(u"resizebutton");
    SetBounds(0, 0, 50, 25);
    ExcludeControlStyle(cl::csClickEvents);
    // The repaint comes first because the OnChange handler may free the control; nothing may be
    // touched after the call out.
    position_.OnChange = [this] {
        Repaint();
        cl::CallOutLast(OnChange, this);
    };
}

TbsSkinUpDown::~TbsSkinUpDown() {
    BeforeDestruction();
    // The callback captures this control, so it is cut before the members are torn down.
    position_.OnChange = nullptr;
}

// Painting recalculates the rectangles, so a repaint is enough here. The skin element's name stays
// as it was: a vertical picture needs its own name set with SetSkinDataName.
void TbsSkinUpDown::SetOrientation(skinmodel::UpDownOrientation value) {
    orientation_ = value;
    Repaint();
}

void TbsSkinUpDown::SetUseSkinSize(bool value) {
    useSkinSize_ = value;
    Binding().Sizing().SetUseSkinSize(value);
    if (HandleAllocated()) ChangeSkinData();
}

// Looks the skin up again first, so the answer fits the current size and skin even before the
// first paint.
const skinmodel::UpDownButtons& TbsSkinUpDown::Buttons() noexcept {
    GetSkinData();
    return rects_;
}

// --- skin

void TbsSkinUpDown::GetSkinData() {
    TbsSkinCustomControl::GetSkinData();
    resizeButton_.SetSkinData(SkinData());
    resizeButton_.Lookup();
    const auto* e = Binding().ElementAs<skincore::TbsDataSkinUpDownControl>();
    // When the element is gone skinRects_ keeps its old values, so hasSkinRects_ must be tested
    // before they are used.
    hasSkinRects_ = e != nullptr;
    if (e != nullptr) {
        skinRects_[0] = {e->UpButtonRect, e->ActiveUpButtonRect,
                         UpDownOrElse(e->DownUpButtonRect, e->ActiveUpButtonRect)};
        skinRects_[1] = {e->DownButtonRect, e->ActiveDownButtonRect,
                         UpDownOrElse(e->DownDownButtonRect, e->ActiveDownButtonRect)};
    }
    CalcButtonRects();
}

// The element's rectangles hold just at the element's own size. With the skin size off, or no
// element found, the current width and height are split by orientation instead.
void TbsSkinUpDown::CalcButtonRects() {
    if (hasSkinRects_ && useSkinSize_ && FIndex() != -1)
        rects_ = {skinRects_[0].Normal, skinRects_[1].Normal};
    else
        rects_ = skinmodel::SplitUpDownButtons({Width(), Height()}, orientation_);
}

// --- painting

void TbsSkinUpDown::DrawDefaultImage(skincore::TbsBitmap& target) {
    CalcButtonRects();
    DrawDefaultButton(target, 0);
    DrawDefaultButton(target, 1);
}

void TbsSkinUpDown::DrawDefaultButton(skincore::TbsBitmap& target, int index) {
    DrawDefaultHeldButton(target.Canvas(), ButtonRect(index), held_[index], cl::clBtnShadow);
    DrawArrowOf(target, index, Enabled() ? cl::clBlack : kUpDownDisabledArrow);
}

void TbsSkinUpDown::DrawArrowOf(skincore::TbsBitmap& target, int index, cl::TColor color) {
    using skincore::ArrowDirection;
    const bool vertical = orientation_ == skinmodel::UpDownOrientation::Vertical;
    ArrowDirection direction = vertical ? ArrowDirection::Up : ArrowDirection::Right;
    // Button 0 points up or right and button 1 down or left, so a horizontal control has its
    // increasing arrow on the right.
    if (index == 1) direction = vertical ? ArrowDirection::Down : ArrowDirection::Left;
    skincore::DrawArrow(target.Canvas(), ButtonRect(index), color, direction);
}

void TbsSkinUpDown::DrawSkinImage(skincore::TbsBitmap& target) {
    CalcButtonRects();
    if (!useSkinSize_) {
        // Without a "resizebutton" element the buttons keep the default look.
        for (int i = 0; i < 2; ++i)
            if (!DrawResizedButton(target, i)) DrawDefaultButton(target, i);
        return;
    }
    // The base call draws the whole element; below, a button is copied over it just when the mouse
    // is in it. A button held with the mouse dragged off has Down without MouseIn, so its source
    // stays empty and the normal look remains.
    TbsSkinCustomControl::DrawSkinImage(target);
    const skincore::TbsSkinPicture* picture = Binding().Picture();
    if (picture == nullptr || !hasSkinRects_) return;
    for (int i = 0; i < 2; ++i) {
        const HeldButtonPair::Button& b = held_[i];
        cl::TRect source;
        if (b.MouseIn && b.Down)
            source = skinRects_[i].Pressed;
        else if (b.MouseIn)
            source = skinRects_[i].Active;
        if (!source.IsEmpty())
            skincore::CopyPixels(skincore::ViewOf(target), ButtonRect(i), skincore::ViewOf(picture->Pixels()), source);
    }
}

// False means no face was drawn, and the caller falls back to the default button. The arrow goes
// on after the face, which would otherwise cover it.
bool TbsSkinUpDown::DrawResizedButton(skincore::TbsBitmap& target, int index) {
    const HeldButtonPair::Button& b = held_[index];
    cl::TColor color = cl::clBlack;
    if (!DrawResizedButtonFace(resizeButton_, target, ButtonRect(index), {b.MouseIn, b.Down, Enabled()}, color))
        return false;
    DrawArrowOf(target, index, color);
    return true;
}

// --- mouse

void TbsSkinUpDown::MouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y) {
    GetSkinData();
    // With an increment of 0 a repeat would change nothing, so holding is treated as a single
    // click.
    held_.Repeats = increment_ != 0;
    const int part = skinmodel::UpDownButtonAt(rects_, {x, y});
    // Noted before held_ sees the press, since ButtonClicked and RepeatStep ask reach_ whether the
    // control can still be stepped.
    reach_.Pressed();
    held_.MouseDown(button, part);
    TbsSkinCustomControl::MouseDown(button, shift, x, y);
}

void TbsSkinUpDown::MouseMove(cl::TShiftState shift, int x, int y) {
    held_.Hover(skinmodel::UpDownButtonAt(rects_, {x, y}));
    TbsSkinCustomControl::MouseMove(shift, x, y);
}

void TbsSkinUpDown::MouseUp(cl::TMouseButton button, cl::TShiftState shift, int x, int y) {
    // Releasing may run ButtonClicked and with it a handler that frees the control; the base is
    // called only if it survived.
    const cl::Survival alive{this};
    held_.Release();
    if (alive) TbsSkinCustomControl::MouseUp(button, shift, x, y);
}

void TbsSkinUpDown::MouseEnter() {
    // -1 stands for no button; the next mouse move finds the one under the pointer.
    held_.Hover(-1);
}

void TbsSkinUpDown::MouseLeave() {
    held_.Leave();
}

// Disabled or hidden, the control may never hear of the release of a held
// button: it lets go of it now.
void TbsSkinUpDown::EnabledChanged() {
    TbsSkinCustomControl::EnabledChanged();
    if (!Enabled()) held_.LetGo();
    Repaint();
}

void TbsSkinUpDown::VisibleChanging() {
    TbsSkinCustomControl::VisibleChanging();
    // This runs before the flag flips: Visible() still true means the control is about to be
    // hidden.
    if (Visible()) held_.LetGo();
}

// A click steps and fires its button's event; a repeat only steps. Neither
// comes once the control was hidden, disabled or left by the focus while held.
void TbsSkinUpDown::ButtonClicked(int button) {
    if (!reach_.Reachable(*this)) return;
    // Taken before the step, because OnChange comes first and may free the control. The button's
    // event follows even when the step left the position unchanged.
    const cl::Survival alive{this};
    StepBy(button);
    if (alive) cl::CallOutLast(button == 0 ? OnUpButtonClick : OnDownButtonClick, this);
}

void TbsSkinUpDown::RepeatStep(int button) {
    if (reach_.Reachable(*this))
        StepBy(button);
    else
        held_.LetGo();
}

void TbsSkinUpDown::StepBy(int button) {
    if (button == 0)
        position_.StepUp();
    else
        position_.StepDown();
}

void TbsSkinUpDown::WndProc(cl::TMessage& m) {
    const cl::Survival alive{this};
    TbsSkinCustomControl::WndProc(m);
    if (!alive) return;
    held_.Follow(m);
    // Hit testing on a mouse move uses the stored rectangles, so they must follow a new size
    // without waiting for a paint.
    if (m.Msg == WM_SIZE) CalcButtonRects();
}

} // namespace skincontrols
