// Skin control element (kind "treeview"): the font and background colour of a tree view and the two
// pictures of its node buttons, ExpandImageRect and NoExpandImageRect.
#pragma once

#include "skin/core/elements/KeyedElement.h"
#include "skin/core/elements/TbsDataSkinControl.h"

namespace skincore {

class TbsDataSkinTreeView : public KeyedElement<TbsDataSkinTreeView, TbsDataSkinControl> {
public:
    using KeyedElement::KeyedElement;

    cl::ustring_view KindWord() const override { return u"treeview"; }

    cl::ustring FontName = u"Arial";
    cl::TFontStyles FontStyle;
    int FontHeight = 14;
    cl::TColor FontColor = 0;
    cl::TColor BGColor = 16777215;
    cl::TRect ExpandImageRect;
    cl::TRect NoExpandImageRect;

    static std::span<const SkinKey<TbsDataSkinTreeView>> Keys();
};

} // namespace skincore
