#include "skin/controls/labels/TbsSkinShadowLabel.h"

#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/window/Messages.h"
#include "skin/controls/model/labels/ShadowLabelMetrics.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/drawing/SkinGeometry.h"
#include "skin/core/texteffects/win/TextEffects.h"

#include <windows.h>

namespace skincontrols {

using skinmodel::ShadowLabelMetrics;

TbsSkinShadowLabel::TbsSkinShadowLabel(cl::TComponent* owner) : TbsGraphicSkinControl(owner) {
    ExcludeControlStyle(cl::csOpaque);
    SetBounds(Left(), Top(), 65, 17);
    TbsGraphicSkinControl::SetAutoSize(true);
}

void TbsSkinShadowLabel::SetShadowSize(int value) {
    if (!ShadowLabelMetrics::AcceptsShadowSize(value) || value == shadowSize_) return;
    shadowSize_ = value;
    AdjustBounds();
    Repaint();
}

void TbsSkinShadowLabel::SetShadowOffset(int value) {
    if (!ShadowLabelMetrics::AcceptsShadowOffset(value) || value == shadowOffset_) return;
    shadowOffset_ = value;
    AdjustBounds();
    Repaint();
}

void TbsSkinShadowLabel::SetShadowColor(cl::TColor value) {
    if (shadowColor_ == value) return;
    shadowColor_ = value;
    Repaint();
}

void TbsSkinShadowLabel::SetAlignment(cl::TAlignment value) {
    if (alignment_ == value) return;
    alignment_ = value;
    Repaint();
}

void TbsSkinShadowLabel::SetWordWrap(bool value) {
    wordWrap_ = value;
    AdjustBounds();
    Repaint();
}

void TbsSkinShadowLabel::SetShowAccelChar(bool value) {
    if (showAccelChar_ == value) return;
    showAccelChar_ = value;
    Repaint();
}

void TbsSkinShadowLabel::SetAutoSize(bool value) {
    TbsGraphicSkinControl::SetAutoSize(value);
    AdjustBounds();
}

unsigned TbsSkinShadowLabel::TextFlags() const {
    unsigned flags = DT_EXPANDTABS;
    if (wordWrap_) flags |= DT_WORDBREAK;
    if (alignment_ == cl::taRightJustify) flags |= DT_RIGHT;
    if (alignment_ == cl::taCenter) flags |= DT_CENTER;
    if (!showAccelChar_) flags |= DT_NOPREFIX;
    return DrawTextBiDiModeFlags(flags);
}

void TbsSkinShadowLabel::AdjustBounds() {
    if (!AutoSize() || IsLoading()) return;
    cl::ustring text = GetLabelText();
    if (text.empty()) text = u" ";
    const HDC screen = GetDC(nullptr);
    const HGDIOBJ old = SelectObject(screen, Font().Handle());
    RECT r{0, 0, wordWrap_ ? Width() : 32767, 0};
    DrawTextW(screen, reinterpret_cast<LPCWSTR>(text.c_str()), static_cast<int>(text.size()), &r,
              DT_EXPANDTABS | DT_CALCRECT | (wordWrap_ ? DT_WORDBREAK : 0));
    SelectObject(screen, old);
    ReleaseDC(nullptr, screen);
    const cl::TSize size = ShadowLabelMetrics::AutoSize({r.right, r.bottom}, shadowSize_, shadowOffset_);
    int x = Left();
    if (alignment_ == cl::taRightJustify) x += Width() - size.cx;
    SetBounds(x, Top(), size.cx, size.cy);
}

void TbsSkinShadowLabel::Paint() {
    cl::TCanvas& canvas = Canvas();
    canvas.SetFont(Font());
    const cl::TRect r = ShadowLabelMetrics::TextRect({Width(), Height()}, shadowSize_, shadowOffset_);
    skincore::DrawEffectText(canvas, r, GetLabelText(), TextFlags(), shadowOffset_, shadowColor_, shadowSize_);
}

void TbsSkinShadowLabel::ChangeSkinData() {
    TbsGraphicSkinControl::ChangeSkinData();
    if (SkinData() == nullptr || SkinData()->Empty) return;
    Font().SetColor(SkinData()->SkinColors().FcBtnText);
    shadowColor_ = skincore::DarkerColor(SkinData()->SkinColors().FcBtnFace, 80);
    Repaint();
}

void TbsSkinShadowLabel::WndProc(cl::TMessage& m) {
    TbsGraphicSkinControl::WndProc(m);
    if (m.Msg == cl::CM_TEXTCHANGED || m.Msg == cl::CM_FONTCHANGED) {
        AdjustBounds();
        Repaint();
    }
}

} // namespace skincontrols
