// Skin control element (kind "richedit"): the font and background colour of a rich edit.
#pragma once

#include "skin/core/elements/KeyedElement.h"
#include "skin/core/elements/TbsDataSkinControl.h"

namespace skincore {

class TbsDataSkinRichEdit : public KeyedElement<TbsDataSkinRichEdit, TbsDataSkinControl> {
public:
    using KeyedElement::KeyedElement;

    cl::ustring_view KindWord() const override { return u"richedit"; }

    cl::ustring FontName = u"Arial";
    cl::TFontStyles FontStyle;
    int FontHeight = 14;
    cl::TColor FontColor = 0;
    cl::TColor BGColor = 16777215;

    static std::span<const SkinKey<TbsDataSkinRichEdit>> Keys();
};

} // namespace skincore
