// Skin control element (kind "stdlabel"): only the font of a plain label.
#pragma once

#include "skin/core/elements/KeyedElement.h"
#include "skin/core/elements/TbsDataSkinControl.h"

namespace skincore {

class TbsDataSkinStdLabelControl : public KeyedElement<TbsDataSkinStdLabelControl, TbsDataSkinControl> {
public:
    using KeyedElement::KeyedElement;

    cl::ustring_view KindWord() const override { return u"stdlabel"; }

    cl::ustring FontName = u"Arial";
    cl::TFontStyles FontStyle;
    int FontHeight = 12;
    cl::TColor FontColor = 0;
    cl::TColor ActiveFontColor = 16711680;

    static std::span<const SkinKey<TbsDataSkinStdLabelControl>> Keys();
};

} // namespace skincore
