#include "skin/controls/labels/TbsSkinLinkLabel.h"

#include "classlib/gui/forms/LinkLauncher.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/elements/TbsDataSkinStdLabelControl.h"
#include "skin/core/texteffects/win/TextEffects.h"

#include <windows.h>

namespace skincontrols {

TbsSkinLinkLabel::TbsSkinLinkLabel(cl::TComponent* owner)
    : TCustomLabel(owner), defaultFont_(std::make_unique<cl::TFont>()) {
    defaultFont_->SetName(u"Arial");
    defaultFont_->SetHeight(14);
    defaultFont_->SetStyle(cl::TFontStyles{cl::fsUnderline});
    SetTransparent(true);
    SetCursor(cl::crHandPoint);
    Font().Assign(defaultFont_.get());
}

TbsSkinLinkLabel::~TbsSkinLinkLabel() {
    if (skin_ != nullptr) skin_->RemoveFreeNotification(this);
}

void TbsSkinLinkLabel::SetSkinData(skincore::TbsSkinData* value) {
    if (skin_ != nullptr) skin_->RemoveFreeNotification(this);
    skin_ = value;
    if (skin_ == nullptr) return;
    skin_->FreeNotification(this);
    ChangeSkinData();
}

void TbsSkinLinkLabel::Notification(cl::TComponent* component, cl::TOperation operation) {
    TCustomLabel::Notification(component, operation);
    if (operation == cl::opRemove && component == skin_) skin_ = nullptr;
}

void TbsSkinLinkLabel::SetUseUnderLine(bool value) {
    if (useUnderLine_ == value) return;
    useUnderLine_ = value;
    Repaint();
}

void TbsSkinLinkLabel::GetSkinData() {
    index_ = skin_ == nullptr || skin_->Empty ? -1 : skin_->GetControlIndex(skinDataName_);
    if (index_ == -1) return;
    const auto* e = dynamic_cast<const skincore::TbsDataSkinStdLabelControl*>(skin_->CtrlList[index_]);
    if (e == nullptr) return;
    fontName_ = e->FontName;
    fontStyle_ = e->FontStyle;
    fontHeight_ = e->FontHeight;
    fontColor_ = e->FontColor;
    activeFontColor_ = e->ActiveFontColor;
}

void TbsSkinLinkLabel::ChangeSkinData() {
    GetSkinData();
    Repaint();
}

// A label with an address opens it; one without is an ordinary clickable
// label for its OnClick.
void TbsSkinLinkLabel::Click() {
    if (url_.empty())
        TCustomLabel::Click();
    else
        cl::LinkLauncher::Open(url_);
}

void TbsSkinLinkLabel::MouseEnter() {
    if (ComponentState().Contains(cl::csDesigning)) return;
    mouseIn_ = true;
    Repaint();
}

void TbsSkinLinkLabel::MouseLeave() {
    if (ComponentState().Contains(cl::csDesigning)) return;
    mouseIn_ = false;
    Repaint();
}

void TbsSkinLinkLabel::SetLinkFont(cl::TCanvas& canvas) {
    if (index_ == -1) {
        canvas.SetFont(useSkinFont_ ? *defaultFont_ : Font());
        if (mouseIn_) canvas.Font().SetColor(defaultActiveFontColor_);
    } else {
        if (useSkinFont_) {
            canvas.Font().SetName(fontName_);
            canvas.Font().SetStyle(fontStyle_);
            canvas.Font().SetHeight(fontHeight_);
        } else {
            canvas.SetFont(Font());
        }
        canvas.Font().SetColor(!mouseIn_ || glowEffect_ ? fontColor_ : activeFontColor_);
    }
    cl::TFontStyles style = canvas.Font().Style();
    if (useUnderLine_)
        style.Include(cl::fsUnderline);
    else
        style.Exclude(cl::fsUnderline);
    canvas.Font().SetStyle(style);
}

// The rectangle passed in is never changed, also not when measuring: the
// label keeps the size it is given.
void TbsSkinLinkLabel::DoDrawText(cl::TRect& rect, UINT flags) {
    GetSkinData();
    cl::ustring text = LabelText();
    if ((flags & DT_CALCRECT) && (text.empty() || (ShowAccelChar() && text == u"&"))) text = u" ";
    if (!ShowAccelChar()) flags |= DT_NOPREFIX;
    cl::TRect r = rect;
    if (glowEffect_) r = cl::OffsetRect(r, 0, glowSize_);
    cl::TCanvas& canvas = Canvas();
    SetLinkFont(canvas);
    const HDC dc = canvas.Handle();
    SetBkMode(dc, TRANSPARENT);
    RECT at{r.Left, r.Top, r.Right, r.Bottom};
    if (Enabled()) {
        if (mouseIn_ && glowEffect_) {
            const cl::TColor glow = index_ == -1 ? defaultActiveFontColor_ : activeFontColor_;
            skincore::DrawEffectText2(canvas, r, text, flags, 0, glow, glowSize_);
            return;
        }
        SetTextColor(dc, static_cast<COLORREF>(cl::ColorToRGB(canvas.Font().Color())));
        DrawTextW(dc, reinterpret_cast<LPCWSTR>(text.c_str()), static_cast<int>(text.size()), &at, flags);
        return;
    }
    const bool skinned = index_ != -1;
    RECT shifted = at;
    OffsetRect(&shifted, 1, 1);
    SetTextColor(
        dc, static_cast<COLORREF>(cl::ColorToRGB(skinned ? skin_->SkinColors().FcBtnHighLight : cl::clBtnHighlight)));
    DrawTextW(dc, reinterpret_cast<LPCWSTR>(text.c_str()), static_cast<int>(text.size()), &shifted, flags);
    SetTextColor(dc,
                 static_cast<COLORREF>(cl::ColorToRGB(skinned ? skin_->SkinColors().FcBtnShadow : cl::clBtnShadow)));
    DrawTextW(dc, reinterpret_cast<LPCWSTR>(text.c_str()), static_cast<int>(text.size()), &at, flags);
}

} // namespace skincontrols
