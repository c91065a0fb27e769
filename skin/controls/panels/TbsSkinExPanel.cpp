#include "skin/controls/panels/TbsSkinExPanel.h"

#include "classlib/gui/graphics/TCanvas.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/drawing/win/SkinDrawing.h"
#include "skin/core/texteffects/win/TextEffects.h"

#include <windows.h>

namespace skincontrols {

namespace {

constexpr cl::TColor kExPanelNavy = 0x800000;
constexpr cl::TColor kExPanelPressedFill = 0xB59385;
constexpr cl::TColor kExPanelHotFill = 0xD2BDB6;

} // namespace

TbsSkinExPanel::TbsSkinExPanel(cl::TComponent* owner) : TbsSkinCustomControl(owner) {
    IncludeControlStyle(cl::csAcceptsControls);
    SetForcebackGround(true);
    SetSkinDataName(u"expanel");
    SetBounds(Left(), Top(), 150, 100);
}

// --- roll state

int TbsSkinExPanel::RollExtent() const {
    return defaultCaptionHeight_;
}

bool TbsSkinExPanel::StripLayout() const {
    return roll_.Rolled() && roll_.Kind() == skinmodel::RollKind::Horizontal;
}

void TbsSkinExPanel::ShowChildren(bool show) {
    for (int i = 0; i < ControlCount(); ++i) Controls(i)->SetVisible(show);
}

void TbsSkinExPanel::SetRollState(bool value) {
    if (roll_.Rolled() == value) return;
    stopCheckSize_ = true;
    cl::TSizeConstraints& c = Constraints();
    skinmodel::SizeConstraints limits{c.MinWidth(), c.MaxWidth(), c.MinHeight(), c.MaxHeight()};
    cl::TSize size{Width(), Height()};
    if (value) {
        SetForcebackGround(false);
        size = roll_.RollUp(size, RollExtent(), limits);
        c.SetMinWidth(0);
        c.SetMaxWidth(0);
        c.SetMinHeight(0);
        c.SetMaxHeight(0);
        DisableAlign();
        ShowChildren(false);
        SetBounds(Left(), Top(), size.cx, size.cy);
    } else {
        SetForcebackGround(true);
        size = roll_.Unroll(size, limits);
        c.SetMinWidth(limits.MinWidth);
        c.SetMaxWidth(limits.MaxWidth);
        c.SetMinHeight(limits.MinHeight);
        c.SetMaxHeight(limits.MaxHeight);
        SetBounds(Left(), Top(), size.cx, size.cy);
        ShowChildren(true);
        EnableAlign();
    }
    stopCheckSize_ = false;
    Repaint();
    if (!ComponentState().Contains(cl::csDesigning) && OnChangeRollState) OnChangeRollState();
}

void TbsSkinExPanel::SetBounds(int left, int top, int width, int height) {
    if (roll_.Rolled() && !stopCheckSize_) {
        const cl::TSize kept = roll_.Constrain({width, height}, RollExtent());
        width = kept.cx;
        height = kept.cy;
    }
    TbsSkinCustomControl::SetBounds(left, top, width, height);
}

void TbsSkinExPanel::ChangeSkinData() {
    TbsSkinCustomControl::ChangeSkinData();
    if (!roll_.Rolled())
        Realign();
    else
        SetBounds(Left(), Top(), Width(), Height());
}

// --- properties

void TbsSkinExPanel::SetRollKind(skinmodel::RollKind value) {
    roll_.SetKind(value);
    Repaint();
}

void TbsSkinExPanel::SetDefaultCaptionHeight(int value) {
    defaultCaptionHeight_ = value;
    if (FIndex() == -1 || !useSkinSize_) {
        Repaint();
        Realign();
    }
}

void TbsSkinExPanel::SetShowRollButton(bool value) {
    showRollButton_ = value;
    Repaint();
}

void TbsSkinExPanel::SetShowCloseButton(bool value) {
    showCloseButton_ = value;
    Repaint();
}

void TbsSkinExPanel::Close() {
    SetVisible(false);
    if (!ComponentState().Contains(cl::csDesigning) && OnClose) OnClose();
}

// --- layout

void TbsSkinExPanel::AdjustClientRect(cl::TRect& rect) {
    TbsSkinCustomControl::AdjustClientRect(rect);
    if (FIndex() != -1 && !ComponentState().Contains(cl::csDesigning)) {
        const cl::TRect inherited = rect;
        rect = RealClientRect();
        if (!useSkinSize_) rect.Top = inherited.Top + defaultCaptionHeight_;
        return;
    }
    rect.Top += defaultCaptionHeight_;
    rect.Left += 1;
    rect.Right -= 1;
    rect.Bottom -= 1;
}

// The close button comes first at the bar's end, the roll button next to it;
// a hidden close button leaves an empty rectangle there.
void TbsSkinExPanel::LayoutDefaultButtons() {
    const int h = defaultCaptionHeight_;
    cl::TRect close, rollButton;
    if (!StripLayout()) {
        close = cl::Rect(Width() - h + 4, 3, Width() - 2, h - 3);
        if (!showCloseButton_) close = cl::Rect(Width() - 2, 3, Width() - 2, h - 3);
        rollButton = cl::Rect(close.Left - h + 6, 3, close.Left, h - 3);
    } else {
        close = cl::Rect(3, 3, h - 3, h - 3);
        if (!showCloseButton_) close = cl::Rect(3, 3, h - 3, 3);
        rollButton = cl::Rect(3, close.Bottom, h - 3, close.Bottom + h - 6);
    }
    buttons_[kCloseButton].Rect = showCloseButton_ ? close : cl::TRect{};
    buttons_[kRollButton].Rect = showRollButton_ ? rollButton : cl::TRect{};
}

cl::TRect TbsSkinExPanel::ButtonRect(int index) {
    LayoutDefaultButtons();
    return buttons_[index].Rect;
}

// --- painting

void TbsSkinExPanel::DrawDefaultImage(skincore::TbsBitmap& target) {
    cl::TCanvas& canvas = target.Canvas();
    const int h = defaultCaptionHeight_;
    canvas.Brush().SetStyle(cl::bsSolid);
    canvas.Brush().SetColor(cl::clBtnFace);
    canvas.FillRect(cl::Rect(0, 0, Width(), Height()));
    LayoutDefaultButtons();
    cl::TRect area;
    if (!StripLayout()) {
        skincore::DrawFrame3D(canvas, cl::Rect(0, 0, Width(), Height()), cl::clBtnShadow, cl::clBtnShadow);
        const cl::TRect band = cl::Rect(0, 0, Width(), h);
        skincore::DrawFrame3D(canvas, band, cl::clBtnShadow, cl::clBtnShadow);
        skincore::DrawFrame3D(canvas, cl::InflateRect(band, -1, -1), cl::clBtnHighlight, cl::clBtnFace);
        const int used = buttons_[kCloseButton].Rect.Width() + buttons_[kRollButton].Rect.Width();
        area = cl::Rect(2, 0, Width() - used - 2, h);
        canvas.Font().Assign(&DefaultFont());
        canvas.Brush().SetStyle(cl::bsClear);
        skincore::DrawVCenteredText(canvas, Caption(), cl::Rect(area.Left + 2, area.Top, area.Right, area.Bottom));
    } else {
        skincore::DrawFrame3D(canvas, cl::Rect(0, 0, Width(), Height()), cl::clBtnShadow, cl::clBtnShadow);
        skincore::DrawFrame3D(canvas, cl::Rect(1, 1, Width() - 1, Height() - 1), cl::clBtnHighlight, cl::clBtnFace);
    }
    DrawButton(canvas, kCloseButton);
    DrawButton(canvas, kRollButton);
}

void TbsSkinExPanel::DrawSkinImage(skincore::TbsBitmap& target) {
    TbsSkinCustomControl::DrawSkinImage(target);
    LayoutDefaultButtons();
    DrawButton(target.Canvas(), kCloseButton);
    DrawButton(target.Canvas(), kRollButton);
}

void TbsSkinExPanel::DrawButton(cl::TCanvas& canvas, int index) {
    const CaptionButton& b = buttons_[index];
    if (b.Rect.IsEmpty()) return;
    cl::TRect r = b.Rect;
    const bool pressed = b.Pressed && b.Hot;
    canvas.Brush().SetStyle(cl::bsSolid);
    canvas.Brush().SetColor(cl::clBtnFace);
    canvas.FillRect(r);
    if (pressed || b.Hot) {
        skincore::DrawFrame3D(canvas, r, kExPanelNavy, kExPanelNavy);
        canvas.Brush().SetColor(pressed ? kExPanelPressedFill : kExPanelHotFill);
        canvas.FillRect(cl::InflateRect(r, -1, -1));
    }
    if (pressed) r = cl::OffsetRect(r, 2, 2);
    if (index == kCloseButton) {
        skincore::DrawCloseGlyphCentered(canvas, r, 0);
        return;
    }
    const bool horizontal = roll_.Kind() == skinmodel::RollKind::Horizontal;
    const bool rolled = roll_.Rolled();
    const skincore::ArrowDirection d = horizontal
                                           ? (rolled ? skincore::ArrowDirection::Right : skincore::ArrowDirection::Left)
                                           : (rolled ? skincore::ArrowDirection::Down : skincore::ArrowDirection::Up);
    skincore::DrawArrow(canvas, r, 0, d);
}

// --- mouse

int TbsSkinExPanel::ButtonAt(int x, int y) const {
    for (int i = 0; i < 2; ++i)
        if (buttons_[i].Rect.Contains({x, y})) return i;
    return -1;
}

void TbsSkinExPanel::HoverTest(int x, int y) {
    LayoutDefaultButtons();
    const int over = ButtonAt(x, y);
    if (captureButton_ != -1 && over != captureButton_) {
        buttons_[captureButton_].Hot = false;
        activeButton_ = -1;
        return;
    }
    activeButton_ = over;
    for (int i = 0; i < 2; ++i) buttons_[i].Hot = i == over;
}

void TbsSkinExPanel::MouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y) {
    HoverTest(x, y);
    if (button == cl::mbLeft && activeButton_ != -1) {
        captureButton_ = activeButton_;
        buttons_[captureButton_].Hot = true;
        buttons_[captureButton_].Pressed = true;
        Repaint();
    }
    TbsSkinCustomControl::MouseDown(button, shift, x, y);
}

void TbsSkinExPanel::MouseMove(cl::TShiftState shift, int x, int y) {
    TbsSkinCustomControl::MouseMove(shift, x, y);
    HoverTest(x, y);
}

// A captured button acts only when released over it.
void TbsSkinExPanel::MouseUp(cl::TMouseButton button, cl::TShiftState shift, int x, int y) {
    TbsSkinCustomControl::MouseUp(button, shift, x, y);
    if (captureButton_ == -1) return;
    const int released = captureButton_;
    captureButton_ = -1;
    buttons_[released].Pressed = false;
    HoverTest(x, y);
    const bool over = buttons_[released].Hot;
    if (over && released == kCloseButton) Close();
    if (over && released == kRollButton) SetRollState(!roll_.Rolled());
    HoverTest(x, y);
    Repaint();
}

void TbsSkinExPanel::MouseLeave() {
    for (CaptionButton& b : buttons_) b.Hot = false;
    Repaint();
}

} // namespace skincontrols
