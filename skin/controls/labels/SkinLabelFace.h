// What the standard and link labels share: the skin they follow and the font
// of its "stdlabel" element, looked up at every draw, the font set on the
// canvas, the text a measure needs, and the embossed look of disabled text in
// the skin's colours (the system's without a skin).
#pragma once

#include "classlib/core/components/TComponent.h"
#include "classlib/gui/graphics/TFont.h"
#include "skin/controls/base/control/SkinElementBinding.h"

#include <windows.h>
#include <functional>

namespace cl {
class TCanvas;
}

namespace skincontrols {

class SkinLabelFace {
public:
    skincore::TbsSkinData* SkinData() const noexcept { return binding_.SkinData(); }
    // Not owned; the owner hears of the skin's removal.
    void SetSkinData(cl::TComponent& owner, skincore::TbsSkinData* value);
    void Unlink(cl::TComponent& owner) noexcept;
    // The removed component was the skin.
    void Forget(cl::TComponent* component) noexcept;
    SkinLabelFace() { binding_.SetSkinDataName(u"stdlabel"); }
    const cl::ustring& SkinDataName() const noexcept { return binding_.SkinDataName(); }
    void SetSkinDataName(cl::ustring value) { binding_.SetSkinDataName(std::move(value)); }
    int Index() const noexcept { return binding_.Index(); }
    bool Skinned() const noexcept { return binding_.HasElement(); }

    void Lookup();
    // Before a skin change: no element until the next lookup.
    void ForgetElement() noexcept { binding_.Forget(); }
    // The element's colours; meaningful while Skinned().
    cl::TColor FontColor() const noexcept { return fontColor_; }
    cl::TColor ActiveFontColor() const noexcept { return activeFontColor_; }

    // With the element and useSkinFont its name, style and height; otherwise
    // a copy of the default font (useSkinFont without element) or the
    // label's own.
    void ApplyFont(cl::TCanvas& canvas, bool useSkinFont, const cl::TFont& defaultFont, const cl::TFont& own) const;
    // A measure of an empty text (or a lone accelerator mark) measures one
    // blank; without accelerators the mark is shown as it is.
    static cl::ustring TextToDraw(cl::ustring text, UINT& flags, bool showAccelChar);
    // The text once in the highlight colour one pixel down and right, then in
    // the shadow colour in place.
    void DrawDisabled(HDC dc, const RECT& at, const std::function<void(RECT&)>& draw) const;

private:
    SkinElementBinding binding_;
    cl::ustring fontName_ = u"Arial";
    cl::TFontStyles fontStyle_;
    int fontHeight_ = 12;
    cl::TColor fontColor_ = 0;
    cl::TColor activeFontColor_ = 0;
};

} // namespace skincontrols
