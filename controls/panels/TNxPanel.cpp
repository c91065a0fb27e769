/*
 * Paints a container panel in layers and keeps its children inside the inner margins. Paint first
 * takes the border widths off the client area, then lays the background, the caption and finally
 * the borders. Appearance setters store the value and invalidate; a margin change also realigns
 * the children, because AdjustClientRect feeds the margins into their layout. Switching
 * transparency goes further and re-creates the window, since that is an extended window style.
 */
#include "controls/panels/TNxPanel.h"

#include "classlib/gui/window/ParentBackground.h"
#include "classlib/gui/window/TThemeServices.h"
#include "controls/drawing/NxGradients.h"
#include "controls/drawing/NxText.h"
#include "controls/theme/NxThemesSupport.h"

#include <algorithm>

namespace nx {

TNxPanel::TNxPanel(cl::TComponent* owner)
    : TCustomControl(owner), borderPen_(std::make_unique<cl::TPen>()), innerMargins_(std::make_unique<TNxMargins>()) {
    SetControlStyle({cl::csAcceptsControls, cl::csCaptureMouse, cl::csClickEvents, cl::csDoubleClicks, cl::csSetCaption,
                     cl::csReplicatable});
    SetBounds(0, 0, 185, 41);
    borderPen_->OnChange = [this] { Invalidate(); };
    innerMargins_->SetRect(0, 0, 0, 0);
    innerMargins_->OnChange = [this](cl::TObject*) {
        Invalidate();
        Realign();
    };
    RegisterSchemeControl(this);
}

TNxPanel::~TNxPanel() {
    BeforeDestruction();
    // The pen is a member and is destroyed after this body, so its handler must not reach the
    // panel any more.
    borderPen_->OnChange = nullptr;
    // Pairs with the registration in the constructor, which must not outlast the panel.
    UnregisterSchemeControl(this);
}

void TNxPanel::SetAdaptiveColors(bool value) {
    adaptiveColors_ = value;
    Invalidate();
}

void TNxPanel::SetBackgroundStyle(TNxPanelBackgroundStyle value) {
    // Compared before the field is overwritten. Going from pbSolid to pbTransparent gives true and
    // a new window; going from pbSolid to pbVertGradient gives false and just a repaint.
    const bool transparencyChanged = (value == pbTransparent) != (backgroundStyle_ == pbTransparent);
    backgroundStyle_ = value;
    if (transparencyChanged) RecreateWnd();
    Invalidate();
}

void TNxPanel::SetColorScheme(TColorScheme value) {
    colorScheme_ = value;
    Invalidate();
}

void TNxPanel::SetPanelBorders(TPanelBorders value) {
    panelBorders_ = value;
    Invalidate();
}

cl::TColor TNxPanel::BaseColor() const {
    return adaptiveColors_ ? SchemeColor(RolePanelBase, colorScheme_) : Color();
}

void TNxPanel::AdjustClientRect(cl::TRect& rect) {
    TCustomControl::AdjustClientRect(rect);
    rect.Left += innerMargins_->Left();
    rect.Top += innerMargins_->Top();
    rect.Right -= innerMargins_->Right();
    rect.Bottom -= innerMargins_->Bottom();
}

bool TNxPanel::CanAutoSize(int& newWidth, int& newHeight) {
    // Measuring needs the canvas of a real window, so without a handle no size is offered.
    if (!HandleAllocated()) return false;
    Canvas().SetFont(Font());
    cl::TSize caption;
    MeasureTextExtent(Canvas(), Caption(), caption);
    Canvas().FreeHandle();
    // The proposed size is a lower limit, so the panel is never made smaller here. A caption 60
    // wide with side margins of 5 needs 60 + 5 + 5 + 2 = 72: a proposed 50 becomes 72, while 185
    // stays.
    newWidth = std::max(newWidth, caption.cx + innerMargins_->Right() + innerMargins_->Left() + 2);
    newHeight = std::max(newHeight, caption.cy + innerMargins_->Top() + innerMargins_->Bottom());
    return true;
}

void TNxPanel::CreateParams(cl::TCreateParams& params) {
    TCustomControl::CreateParams(params);
    if (backgroundStyle_ == pbTransparent) params.ExStyle |= WS_EX_TRANSPARENT;
}

void TNxPanel::WndProc(cl::TMessage& m) {
    switch (m.Msg) {
    case WM_ERASEBKGND:
        // Unless a full repaint is asked for, the erase is reported as done without doing it.
        // Paint lays its own background, and erasing first would make the panel flicker.
        if (!fullRepaint_) {
            m.Result = 1;
            return;
        }
        break;
    case WM_WINDOWPOSCHANGED:
        // See-through: what shows through changes with the place.
        if (backgroundStyle_ == pbTransparent) Invalidate();
        break;
    case cl::CM_TEXTCHANGED:
        Invalidate();
        break;
    default:
        break;
    }
    TCustomControl::WndProc(m);
}

void TNxPanel::Paint() {
    TCustomControl::Paint();
    cl::TRect r = ClientRect();
    // Only a solid pen takes its width off the background. With another style the background runs
    // on under the lines and shows in their gaps.
    if (borderPen_->Style() == cl::psSolid) {
        const int width = borderPen_->Width();
        if (panelBorders_.Contains(boLeft)) r.Left += width;
        if (panelBorders_.Contains(boTop)) r.Top += width;
        if (panelBorders_.Contains(boRight)) r.Right -= width;
        if (panelBorders_.Contains(boBottom)) r.Bottom -= width;
    }
    Canvas().SetFont(Font());
    PaintBackground(r);
    // The caption is centred in the area within the borders; the inner margins do not shift it.
    DrawTextAligned(Canvas(), r, cl::taCenter, Caption(), true);
    PaintBorders();
}

void TNxPanel::PaintBackground(const cl::TRect& r) {
    const cl::TColor base = BaseColor();
    auto fill = [&] {
        Canvas().Brush().SetColor(base);
        Canvas().FillRect(r);
    };
    switch (backgroundStyle_) {
    case pbControl:
        // Without themes there is no edit part to draw, so the base colour stands in.
        if (cl::ThemeServices().ThemesEnabled())
            cl::ThemeServices().DrawWindowPart(Handle(), L"edit", Canvas().Handle(), EP_EDITTEXT, 0, r, &r);
        else
            fill();
        break;
    case pbHorzGradient:
        // The system colour is resolved to plain RGB first, because a gradient is mixed from
        // colour components.
        FillHorzGradient(Canvas(), r, cl::ColorToRGB(cl::clWindow), base);
        break;
    case pbSolid:
        fill();
        break;
    case pbTransparent:
        cl::PaintParentBackground(*this, Canvas());
        break;
    case pbVertGradient:
        FillVertGradient(Canvas(), r, cl::ColorToRGB(cl::clWindow), base);
        break;
    }
}

void TNxPanel::PaintBorders() {
    if (panelBorders_.Empty()) return;
    Canvas().SetPen(*borderPen_);
    const cl::TRect client = ClientRect();
    const int cw = client.Width();
    const int ch = client.Height();
    const int pw = borderPen_->Width();
    const int a = pw / 2;
    // A wide pen is centred on its path, so the lines are moved inwards to stay within the panel.
    // For a width of 3, a is 1 and covers pixels 0 to 2, while b is 2 and covers the last three;
    // for a width of 1 they are 0 and 1.
    const int b = (pw + 1) / 2;
    auto line = [&](int x1, int y1, int x2, int y2) {
        Canvas().MoveTo(x1, y1);
        Canvas().LineTo(x2, y2);
    };
    if (panelBorders_.Contains(boLeft)) line(a, 0, a, ch);
    if (panelBorders_.Contains(boTop)) line(0, a, cw, a);
    if (panelBorders_.Contains(boBottom)) line(0, ch - b, cw, ch - b);
    if (panelBorders_.Contains(boRight)) line(cw - b, 0, cw - b, ch - 1);
}

void TNxPanel::NameChanged(const cl::ustring& oldName) {
    TakeNameAsCaption(oldName);
}

} // namespace nx
