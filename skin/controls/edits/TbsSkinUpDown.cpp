#include "skin/controls/edits/TbsSkinUpDown.h"

#include "skin/controls/base/ResizedButtonFace.h"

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
constexpr cl::TColor kUpDownNavy = 0x800000;
constexpr cl::TColor kUpDownPressedFill = 0xB59385;
constexpr cl::TColor kUpDownHotFill = 0xD2BDB6;
constexpr cl::TColor kUpDownDisabledArrow = 0x808080;

cl::TRect UpDownOrElse(const cl::TRect& r, const cl::TRect& fallback) {
    return r.IsEmpty() ? fallback : r;
}

} // namespace

TbsSkinUpDown::TbsSkinUpDown(cl::TComponent* owner) : TbsSkinCustomControl(owner) {
    SetSkinDataName(u"hupdown");
    resizeButton_.SetSkinDataName(u"resizebutton");
    SetBounds(0, 0, 50, 25);
    ExcludeControlStyle(cl::csClickEvents);
    position_.OnChange = [this] {
        Repaint();
        if (OnChange) OnChange(this);
    };
}

TbsSkinUpDown::~TbsSkinUpDown() {
    BeforeDestruction();
    position_.OnChange = nullptr;
}

void TbsSkinUpDown::SetOrientation(skinmodel::UpDownOrientation value) {
    orientation_ = value;
    Repaint();
}

void TbsSkinUpDown::SetUseSkinSize(bool value) {
    useSkinSize_ = value;
    Binding().Sizing().SetUseSkinSize(value);
    if (HandleAllocated()) ChangeSkinData();
}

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
    hasSkinRects_ = e != nullptr;
    if (e != nullptr) {
        skinRects_[0] = {e->UpButtonRect, e->ActiveUpButtonRect,
                         UpDownOrElse(e->DownUpButtonRect, e->ActiveUpButtonRect)};
        skinRects_[1] = {e->DownButtonRect, e->ActiveDownButtonRect,
                         UpDownOrElse(e->DownDownButtonRect, e->ActiveDownButtonRect)};
    }
    CalcButtonRects();
}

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
    cl::TCanvas& canvas = target.Canvas();
    const ButtonState& b = buttons_[index];
    const cl::TRect r = ButtonRect(index);
    const cl::TColor frame = b.MouseIn ? kUpDownNavy : cl::clBtnShadow;
    const cl::TColor fill = b.MouseIn && b.Down ? kUpDownPressedFill : b.MouseIn ? kUpDownHotFill : cl::clBtnFace;
    canvas.Brush().SetColor(frame);
    canvas.FillRect(r);
    canvas.Brush().SetColor(fill);
    canvas.FillRect(cl::Rect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1));
    DrawArrowOf(target, index, Enabled() ? cl::clBlack : kUpDownDisabledArrow);
}

void TbsSkinUpDown::DrawArrowOf(skincore::TbsBitmap& target, int index, cl::TColor color) {
    using skincore::ArrowDirection;
    const bool vertical = orientation_ == skinmodel::UpDownOrientation::Vertical;
    ArrowDirection direction = vertical ? ArrowDirection::Up : ArrowDirection::Right;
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
    TbsSkinCustomControl::DrawSkinImage(target);
    const skincore::TbsSkinPicture* picture = Binding().Picture();
    if (picture == nullptr || !hasSkinRects_) return;
    for (int i = 0; i < 2; ++i) {
        const ButtonState& b = buttons_[i];
        cl::TRect source;
        if (b.MouseIn && b.Down)
            source = skinRects_[i].Pressed;
        else if (b.MouseIn)
            source = skinRects_[i].Active;
        if (!source.IsEmpty())
            skincore::CopyPixels(skincore::ViewOf(target), ButtonRect(i), skincore::ViewOf(picture->Pixels()), source);
    }
}

bool TbsSkinUpDown::DrawResizedButton(skincore::TbsBitmap& target, int index) {
    const ButtonState& b = buttons_[index];
    cl::TColor color = cl::clBlack;
    if (!DrawResizedButtonFace(resizeButton_, target, ButtonRect(index), {b.MouseIn, b.Down, Enabled()}, color))
        return false;
    DrawArrowOf(target, index, color);
    return true;
}

// --- mouse

void TbsSkinUpDown::TestActive(int x, int y) {
    int part = skinmodel::UpDownButtonAt(rects_, {x, y});
    if (captureButton_ != -1 && part != captureButton_) part = -1;
    if (part == activeButton_) return;
    const int old = activeButton_;
    activeButton_ = part;
    if (old != -1) {
        buttons_[old].MouseIn = false;
        if (increment_ != 0 && buttons_[old].Down) KillTimer(Handle(), kUpDownRepeatTimer);
        Repaint();
    }
    if (part != -1) {
        buttons_[1 - part].MouseIn = false;
        buttons_[part].MouseIn = true;
        // Coming back onto the held button resumes at once.
        if (increment_ != 0 && buttons_[part].Down) {
            waitMode_ = false;
            StartTimer(kReentryRepeatMs);
        }
        Repaint();
    }
}

void TbsSkinUpDown::MouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y) {
    GetSkinData();
    TestActive(x, y);
    if (button == cl::mbLeft && activeButton_ != -1) {
        buttons_[1 - activeButton_].MouseIn = false;
        captureButton_ = activeButton_;
        buttons_[captureButton_].MouseIn = true;
        buttons_[captureButton_].Down = true;
        Repaint();
        if (increment_ != 0) {
            timerMode_ = captureButton_ == 0 ? 2 : 1;
            waitMode_ = true;
            StartTimer(kFirstRepeatMs);
        }
    }
    TbsSkinCustomControl::MouseDown(button, shift, x, y);
}

void TbsSkinUpDown::MouseMove(cl::TShiftState shift, int x, int y) {
    TestActive(x, y);
    TbsSkinCustomControl::MouseMove(shift, x, y);
}

void TbsSkinUpDown::MouseUp(cl::TMouseButton button, cl::TShiftState shift, int x, int y) {
    const int captured = captureButton_;
    captureButton_ = -1;
    if (captured != -1) {
        if (increment_ != 0) StopTimer();
        buttons_[captured].Down = false;
        buttons_[captured].MouseIn = captured == activeButton_;
        Repaint();
        // A press dragged off and let go elsewhere steps nothing.
        if (buttons_[captured].MouseIn) {
            if (captured == 0) {
                position_.StepUp();
                if (OnUpButtonClick) OnUpButtonClick(this);
            } else {
                position_.StepDown();
                if (OnDownButtonClick) OnDownButtonClick(this);
            }
        }
    }
    TbsSkinCustomControl::MouseUp(button, shift, x, y);
}

void TbsSkinUpDown::MouseEnter() {
    activeButton_ = -1;
}

void TbsSkinUpDown::MouseLeave() {
    activeButton_ = -1;
    for (ButtonState& b : buttons_)
        if (b.MouseIn) {
            b.MouseIn = false;
            Repaint();
        }
}

// --- repeat

void TbsSkinUpDown::StartTimer(unsigned ms) {
    if (HandleAllocated()) SetTimer(Handle(), kUpDownRepeatTimer, ms, nullptr);
}

void TbsSkinUpDown::StopTimer() {
    if (HandleAllocated()) KillTimer(Handle(), kUpDownRepeatTimer);
    timerMode_ = 0;
}

void TbsSkinUpDown::RepeatTick() {
    if (waitMode_) {
        waitMode_ = false;
        StartTimer(kRepeatMs);
        return;
    }
    if (timerMode_ == 1) position_.StepDown();
    if (timerMode_ == 2) position_.StepUp();
}

void TbsSkinUpDown::WndProc(cl::TMessage& m) {
    switch (m.Msg) {
    case WM_TIMER:
        TbsSkinCustomControl::WndProc(m);
        if (m.WParam == kUpDownRepeatTimer) RepeatTick();
        return;
    case WM_SIZE:
        TbsSkinCustomControl::WndProc(m);
        CalcButtonRects();
        return;
    default:
        break;
    }
    TbsSkinCustomControl::WndProc(m);
}

} // namespace skincontrols
