#include "skin/controls/edits/TbsSkinSpinEdit.h"

#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/text/FormatSettings.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/drawing/win/SkinDrawing.h"

#include <windows.h>

#include <algorithm>

namespace skincontrols {

namespace {

constexpr UINT_PTR kSpinRepeatTimer = 1;
constexpr cl::TColor kSpinNavy = 0x800000;
constexpr cl::TColor kSpinPressedFill = 0xB59385;
constexpr cl::TColor kSpinHotFill = 0xD2BDB6;

} // namespace

TbsSkinSpinEdit::TbsSkinSpinEdit(cl::TComponent* owner) : TbsSkinCustomControl(owner) {
    SetSkinDataName(u"spinedit");
    ExcludeControlStyle(cl::csClickEvents);
    value_.SetSeparator(cl::CurrentFormatSettings().DecimalSeparator);
    value_.OnChange = [this] {
        if (OnChange) OnChange(this);
    };
    edit_ = new TbsSkinNumEdit(this);
    edit_->SetParent(this);
    edit_->OnChange = [this](cl::TObject*) { EditChanged(); };
    edit_->OnUpClick = [this](cl::TObject*) { Step(0); };
    edit_->OnDownClick = [this](cl::TObject*) { Step(1); };
    edit_->OnExit = [this](cl::TObject*) {
        value_.EditExit();
        ShowText();
    };
    SetBounds(0, 0, 120, 20);
    ShowText();
}

TbsSkinSpinEdit::~TbsSkinSpinEdit() {
    BeforeDestruction();
    value_.OnChange = nullptr;
}

void TbsSkinSpinEdit::ShowText() {
    if (edit_->Text() == value_.Text()) return;
    showing_ = true;
    edit_->SetText(value_.Text());
    showing_ = false;
}

void TbsSkinSpinEdit::EditChanged() {
    if (showing_) return;
    value_.TextTyped(edit_->Text());
    ShowText();
}

void TbsSkinSpinEdit::SetValue(double value) {
    value_.SetValue(value);
    ShowText();
}

void TbsSkinSpinEdit::SetMinValue(double value) {
    value_.SetMinValue(value);
    ShowText();
}

void TbsSkinSpinEdit::SetMaxValue(double value) {
    value_.SetMaxValue(value);
    ShowText();
}

void TbsSkinSpinEdit::SetValueKind(skinmodel::ValueKind kind) {
    value_.SetValueKind(kind);
    edit_->Float = kind == skinmodel::ValueKind::Float;
}

void TbsSkinSpinEdit::Step(int button) {
    if (button == 0)
        value_.StepUp();
    else
        value_.StepDown();
    ShowText();
}

void TbsSkinSpinEdit::CalcRects() {
    const int w = Width(), h = Height();
    rects_[0] = cl::Rect(w - 17, 2, w - 2, h / 2);
    rects_[1] = cl::Rect(w - 17, h / 2, w - 2, h - 2);
    const int editHeight = std::min(h - 4, 16);
    edit_->SetBounds(2, h / 2 - editHeight / 2, w - 19, editHeight);
}

void TbsSkinSpinEdit::DrawDefaultImage(skincore::TbsBitmap& target) {
    cl::TCanvas& canvas = target.Canvas();
    canvas.Brush().SetColor(cl::clBtnShadow);
    canvas.FillRect(cl::Rect(0, 0, Width(), Height()));
    canvas.Brush().SetColor(cl::clBtnFace);
    canvas.FillRect(cl::Rect(1, 1, Width() - 1, Height() - 1));
    for (int i = 0; i < 2; ++i) {
        const ButtonState& b = buttons_[i];
        const cl::TRect r = rects_[i];
        const bool framed = b.MouseIn;
        canvas.Brush().SetColor(framed ? kSpinNavy : cl::clBtnFace);
        canvas.FillRect(r);
        canvas.Brush().SetColor(b.MouseIn && b.Down ? kSpinPressedFill : b.MouseIn ? kSpinHotFill : cl::clBtnFace);
        canvas.FillRect(framed ? cl::Rect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1) : r);
        skincore::DrawArrow(canvas, r, cl::clBlack,
                            i == 0 ? skincore::ArrowDirection::Up : skincore::ArrowDirection::Down);
    }
}

void TbsSkinSpinEdit::TestActive(int x, int y) {
    int part = -1;
    for (int i = 0; i < 2; ++i)
        if (part == -1 && rects_[i].Contains({x, y})) part = i;
    if (captureButton_ != -1 && part != captureButton_) part = -1;
    if (part == activeButton_) return;
    const int old = activeButton_;
    activeButton_ = part;
    if (old != -1) {
        buttons_[old].MouseIn = false;
        if (buttons_[old].Down) KillTimer(Handle(), kSpinRepeatTimer);
    }
    if (part != -1) {
        buttons_[part].MouseIn = true;
        // Coming back onto the held button resumes at once, faster.
        if (buttons_[part].Down) {
            waitMode_ = false;
            StartTimer(kReentryRepeatMs);
        }
    }
    Repaint();
}

void TbsSkinSpinEdit::MouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y) {
    TestActive(x, y);
    if (button == cl::mbLeft && activeButton_ != -1) {
        captureButton_ = activeButton_;
        buttons_[captureButton_].MouseIn = true;
        buttons_[captureButton_].Down = true;
        Repaint();
        timerMode_ = captureButton_ == 0 ? 2 : 1;
        waitMode_ = true;
        StartTimer(kFirstRepeatMs);
    }
    TbsSkinCustomControl::MouseDown(button, shift, x, y);
}

void TbsSkinSpinEdit::MouseMove(cl::TShiftState shift, int x, int y) {
    TbsSkinCustomControl::MouseMove(shift, x, y);
    TestActive(x, y);
}

void TbsSkinSpinEdit::MouseUp(cl::TMouseButton button, cl::TShiftState shift, int x, int y) {
    const int captured = captureButton_;
    captureButton_ = -1;
    if (captured != -1) {
        StopTimer();
        buttons_[captured].Down = false;
        buttons_[captured].MouseIn = captured == activeButton_;
        Repaint();
        // A press dragged off and let go elsewhere steps nothing.
        if (buttons_[captured].MouseIn) Step(captured);
    }
    TbsSkinCustomControl::MouseUp(button, shift, x, y);
}

void TbsSkinSpinEdit::MouseLeave() {
    activeButton_ = -1;
    for (ButtonState& b : buttons_) b.MouseIn = false;
    Repaint();
}

void TbsSkinSpinEdit::StartTimer(unsigned ms) {
    if (HandleAllocated()) SetTimer(Handle(), kSpinRepeatTimer, ms, nullptr);
}

void TbsSkinSpinEdit::StopTimer() {
    if (HandleAllocated()) KillTimer(Handle(), kSpinRepeatTimer);
    timerMode_ = 0;
}

void TbsSkinSpinEdit::RepeatTick() {
    if (waitMode_) {
        waitMode_ = false;
        StartTimer(kRepeatMs);
        return;
    }
    if (timerMode_ == 1) Step(1);
    if (timerMode_ == 2) Step(0);
}

void TbsSkinSpinEdit::WndProc(cl::TMessage& m) {
    switch (m.Msg) {
    case WM_TIMER:
        TbsSkinCustomControl::WndProc(m);
        if (m.WParam == kSpinRepeatTimer) RepeatTick();
        return;
    case WM_SIZE:
        TbsSkinCustomControl::WndProc(m);
        CalcRects();
        return;
    default:
        break;
    }
    TbsSkinCustomControl::WndProc(m);
}

} // namespace skincontrols
