// Skin object element: the items of a main menu bar.
#pragma once

#include "skin/core/elements/KeyedElement.h"
#include "skin/core/objects/TbsDataSkinObject.h"

namespace skincore {

// The class hands itself to KeyedElement as a template argument, which lets the base work with
// this class's own key table, while the fields shared by skin objects come from TbsDataSkinObject.
class TbsDataSkinMainMenuItem : public KeyedElement<TbsDataSkinMainMenuItem, TbsDataSkinObject> {
public:
    using KeyedElement::KeyedElement;

    cl::TRect DownRect;
    cl::ustring FontName;
    // Zero is the value after construction; the key table's default is 14.
    int FontHeight = 0;
    cl::TFontStyles FontStyle;
    cl::TColor FontColor = 0;
    cl::TColor ActiveFontColor = 0;
    cl::TColor DownFontColor = 0;
    cl::TColor UnEnabledFontColor = 0;
    cl::TRect TextRct;
    int ItemLO = 0;
    int ItemRO = 0;
    bool StretchEffect = false;
    cl::TRect AnimateSkinRect;
    int FrameCount = 0;
    // Zero after construction as well, against a default of 25 in the key table.
    int AnimateInterval = 0;
    bool InActiveAnimation = false;

    static std::span<const SkinKey<TbsDataSkinMainMenuItem>> Keys();
};

} // namespace skincore
