/*
 * Keeps a copy of a skin element's font and colours and uses it to prepare a canvas for label text
 * and to draw disabled text. Lookup fills the copy; ApplyFont and DrawDisabled then choose between
 * skin and system look by whether an element is bound, so a draw calls Lookup first.
 */
#include "skin/controls/labels/SkinLabelFace.h"

#include "classlib/gui/graphics/TCanvas.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/elements/TbsDataSkinStdLabelControl.h"

namespace skincontrols {

void SkinLabelFace::SetSkinData(cl::TComponent& owner, skincore::TbsSkinData* value) {
    binding_.Link(owner, value);
}

void SkinLabelFace::Unlink(cl::TComponent& owner) noexcept {
    binding_.Unlink(owner);
}

void SkinLabelFace::Forget(cl::TComponent* component) noexcept {
    if (component != nullptr && component == SkinData()) binding_.SetSkinData(nullptr);
}

// An element of another kind leaves the values of the last one.
void SkinLabelFace::Lookup() {
    if (!binding_.LookupNamed()) return;
    const auto* e = binding_.ElementAs<skincore::TbsDataSkinStdLabelControl>();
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
    // The canvas colour is not set here; the caller chooses it afterwards.
    canvas.Font().SetName(fontName_);
    canvas.Font().SetStyle(fontStyle_);
    canvas.Font().SetHeight(fontHeight_);
}

cl::ustring SkinLabelFace::TextToDraw(cl::ustring text, UINT& flags, bool showAccelChar) {
    // DrawText would measure no width for such a text; a blank gives it the size of one character.
    if ((flags & DT_CALCRECT) && (text.empty() || (showAccelChar && text == u"&"))) text.assign(1, u' ');
    if (!showAccelChar) flags |= DT_NOPREFIX;
    return text;
}

void SkinLabelFace::DrawDisabled(HDC dc, const RECT& at, const std::function<void(RECT&)>& draw) const {
    const bool skinned = Skinned();
    // The callback may change its rectangle, so each pass gets its own copy. The highlight goes
    // first, at (11, 6) for a text at (10, 5), so that the shadow colour lies on top.
    RECT shifted = at;
    OffsetRect(&shifted, 1, 1);
    SetTextColor(dc, static_cast<COLORREF>(
                         cl::ColorToRGB(skinned ? SkinData()->SkinColors().FcBtnHighLight : cl::clBtnHighlight)));
    draw(shifted);
    RECT place = at;
    SetTextColor(
        dc, static_cast<COLORREF>(cl::ColorToRGB(skinned ? SkinData()->SkinColors().FcBtnShadow : cl::clBtnShadow)));
    draw(place);
}

} // namespace skincontrols
