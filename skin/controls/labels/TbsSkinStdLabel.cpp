#include "skin/controls/labels/TbsSkinStdLabel.h"

#include "classlib/gui/graphics/TCanvas.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/elements/TbsDataSkinStdLabelControl.h"

#include <windows.h>

namespace skincontrols {

TbsSkinStdLabel::TbsSkinStdLabel(cl::TComponent* owner)
    : TCustomLabel(owner), defaultFont_(std::make_unique<cl::TFont>()) {
    SetTransparent(true);
}

TbsSkinStdLabel::~TbsSkinStdLabel() {
    if (skin_ != nullptr) skin_->RemoveFreeNotification(this);
}

void TbsSkinStdLabel::SetSkinData(skincore::TbsSkinData* value) {
    if (skin_ != nullptr) skin_->RemoveFreeNotification(this);
    skin_ = value;
    if (skin_ == nullptr) return;
    skin_->FreeNotification(this);
    ChangeSkinData();
}

void TbsSkinStdLabel::Notification(cl::TComponent* component, cl::TOperation operation) {
    TCustomLabel::Notification(component, operation);
    if (operation == cl::opRemove && component == skin_) skin_ = nullptr;
}

void TbsSkinStdLabel::SetEllipsType(TbsEllipsType value) {
    if (ellipsType_ == value) return;
    ellipsType_ = value;
    Invalidate();
}

void TbsSkinStdLabel::ChangeSkinData() {
    GetSkinData();
    if (AutoSize()) AdjustBounds();
    Repaint();
}

void TbsSkinStdLabel::GetSkinData() {
    index_ = skin_ == nullptr || skin_->Empty ? -1 : skin_->GetControlIndex(skinDataName_);
    if (index_ == -1) return;
    const auto* e = dynamic_cast<const skincore::TbsDataSkinStdLabelControl*>(skin_->CtrlList[index_]);
    if (e == nullptr) return;
    fontName_ = e->FontName;
    fontColor_ = e->FontColor;
    fontStyle_ = e->FontStyle;
    fontHeight_ = e->FontHeight;
}

void TbsSkinStdLabel::SetTextFont(cl::TCanvas& canvas) {
    if (index_ == -1) {
        canvas.SetFont(useSkinFont_ ? *defaultFont_ : Font());
        return;
    }
    if (useSkinFont_) {
        canvas.Font().SetName(fontName_);
        canvas.Font().SetStyle(fontStyle_);
        canvas.Font().SetHeight(fontHeight_);
    } else {
        canvas.SetFont(Font());
    }
    canvas.Font().SetColor(useSkinColor_ ? fontColor_ : Font().Color());
}

// Looks the element up at every draw and measure, so a label follows its
// skin without being told.
void TbsSkinStdLabel::DoDrawText(cl::TRect& rect, UINT flags) {
    GetSkinData();
    cl::ustring text = LabelText();
    if ((flags & DT_CALCRECT) && (text.empty() || (ShowAccelChar() && text == u"&"))) text = u" ";
    if (!ShowAccelChar()) flags |= DT_NOPREFIX;
    if (ellipsType_ == TbsEllipsType::bsetEndEllips) flags |= DT_END_ELLIPSIS;
    if (ellipsType_ == TbsEllipsType::bsetPathEllips) flags |= DT_PATH_ELLIPSIS;
    cl::TCanvas& canvas = Canvas();
    SetTextFont(canvas);
    const HDC dc = canvas.Handle();
    SetBkMode(dc, TRANSPARENT);
    RECT r{rect.Left, rect.Top, rect.Right, rect.Bottom};
    auto draw = [&](RECT& at) {
        if (ellipsType_ != TbsEllipsType::bsetNone)
            DrawTextExW(dc, reinterpret_cast<LPWSTR>(text.data()), static_cast<int>(text.size()), &at, flags, nullptr);
        else
            DrawTextW(dc, reinterpret_cast<LPCWSTR>(text.c_str()), static_cast<int>(text.size()), &at, flags);
    };
    if (!Enabled() && !(flags & DT_CALCRECT)) {
        const bool skinned = index_ != -1;
        RECT shifted = r;
        OffsetRect(&shifted, 1, 1);
        SetTextColor(dc, static_cast<COLORREF>(
                             cl::ColorToRGB(skinned ? skin_->SkinColors().FcBtnHighLight : cl::clBtnHighlight)));
        draw(shifted);
        SetTextColor(
            dc, static_cast<COLORREF>(cl::ColorToRGB(skinned ? skin_->SkinColors().FcBtnShadow : cl::clBtnShadow)));
    } else {
        SetTextColor(dc, static_cast<COLORREF>(cl::ColorToRGB(canvas.Font().Color())));
    }
    draw(r);
    rect = cl::Rect(r.left, r.top, r.right, r.bottom);
}

} // namespace skincontrols
