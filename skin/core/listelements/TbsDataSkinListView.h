// Skin control element (kind "listview"): the font and background colour of a list view.
#pragma once

#include "skin/core/elements/KeyedElement.h"
#include "skin/core/elements/TbsDataSkinControl.h"

namespace skincore {

class TbsDataSkinListView : public KeyedElement<TbsDataSkinListView, TbsDataSkinControl> {
public:
    using KeyedElement::KeyedElement;

    cl::ustring_view KindWord() const override { return u"listview"; }

    cl::ustring FontName = u"Arial";
    cl::TFontStyles FontStyle;
    int FontHeight = 14;
    cl::TColor FontColor = 0;
    cl::TColor BGColor = 16777215;

    static std::span<const SkinKey<TbsDataSkinListView>> Keys();
};

} // namespace skincore
