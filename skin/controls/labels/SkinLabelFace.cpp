#include "skin/controls/labels/SkinLabelFace.h"

#include "classlib/gui/graphics/TCanvas.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/elements/TbsDataSkinStdLabelControl.h"

namespace skincontrols {

void SkinLabelFace::SetSkinData(cl::TComponent& owner, skincore::TbsSkinData* value) {
    Unlink(owner);
    skin_ = value;
    if (skin_ != nullptr) skin_->FreeNotification(&owner);
}

void SkinLabelFace::Unlink(cl::TComponent& owner) noexcept {
    if (skin_ != nullptr) skin_->RemoveFreeNotification(&owner);
}

void SkinLabelFace::Forget(cl::TComponent* component) noexcept {
    if (component == skin_) skin_ = nullptr;
}

// An element of another kind leaves the values of the last one.
void SkinLabelFace::Lookup() {
    index_ = skin_ == nullptr || skin_->Empty ? -1 : skin_->GetControlIndex(name_);
    if (index_ == -1) return;
    const auto* e = dynamic_cast<const skincore::TbsDataSkinStdLabelControl*>(skin_->CtrlList[index_]);
    if (e == nullptr) return;
    fontName_ = e->FontName;
    fontStyle_ = e->FontStyle;
    fontHeight_ = e->FontHeight;
    fontColor_ = e->FontColor;
    activeFontColor_ = e->ActiveFontColor;
}

void SkinLabelFace::ApplyFont(cl::TCanvas& canvas, bool useSkinFont, const cl::TFont& defaultFont,
                              const cl::TFont& own) const {
    if (!Skinned()) {
        canvas.SetFont(useSkinFont ? defaultFont : own);
        return;
    }
    if (!useSkinFont) {
        canvas.SetFont(own);
        return;
    }
    canvas.Font().SetName(fontName_);
    canvas.Font().SetStyle(fontStyle_);
    canvas.Font().SetHeight(fontHeight_);
}

cl::ustring SkinLabelFace::TextToDraw(cl::ustring text, UINT& flags, bool showAccelChar) {
    if ((flags & DT_CALCRECT) && (text.empty() || (showAccelChar && text == u"&"))) text = u" ";
    if (!showAccelChar) flags |= DT_NOPREFIX;
    return text;
}

void SkinLabelFace::DrawDisabled(HDC dc, const RECT& at, const std::function<void(RECT&)>& draw) const {
    const bool skinned = Skinned();
    RECT shifted = at;
    OffsetRect(&shifted, 1, 1);
    SetTextColor(
        dc, static_cast<COLORREF>(cl::ColorToRGB(skinned ? skin_->SkinColors().FcBtnHighLight : cl::clBtnHighlight)));
    draw(shifted);
    RECT place = at;
    SetTextColor(dc,
                 static_cast<COLORREF>(cl::ColorToRGB(skinned ? skin_->SkinColors().FcBtnShadow : cl::clBtnShadow)));
    draw(place);
}

} // namespace skincontrols
