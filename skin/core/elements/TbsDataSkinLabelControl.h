// Skin control element (kind "label"): a label drawn on a skin picture.
#pragma once

#include "skin/core/elements/KeyedElement.h"
#include "skin/core/elements/TbsDataSkinCustomControl.h"

namespace skincore {

class TbsDataSkinLabelControl : public KeyedElement<TbsDataSkinLabelControl, TbsDataSkinCustomControl> {
public:
    using KeyedElement::KeyedElement;

    cl::ustring_view KindWord() const override { return u"label"; }

    cl::ustring FontName = u"Arial";
    cl::TFontStyles FontStyle;
    int FontHeight = 12;
    cl::TColor FontColor = 0;

    static std::span<const SkinKey<TbsDataSkinLabelControl>> Keys();
};

} // namespace skincore
