// Skin control element (kind "appmenu"): the application menu.
#pragma once

#include "skin/core/elements/KeyedElement.h"
#include "skin/core/elements/TbsDataSkinCustomControl.h"

namespace skincore {

// Holds the application menu's skin values as plain public members, which the table from Keys
// names one by one. Items and page items have rectangles, offsets and font heights of their own
// but share one font name and style.
class TbsDataSkinAppMenu : public KeyedElement<TbsDataSkinAppMenu, TbsDataSkinCustomControl> {
public:
    using KeyedElement::KeyedElement;

    cl::ustring_view KindWord() const override { return u"appmenu"; }

    int BGPictureIndex = -1;
    bool BGStretchEffect = false;
    cl::TRect ItemRect;
    cl::TRect PageItemRect;
    cl::TRect PageItemActiveRect;
    // This offset and the next three start at 0, while the table's defaults are 3, 3, 10 and 10.
    int ItemOffset1 = 0;
    int ItemOffset2 = 0;
    int PageItemOffset1 = 0;
    int PageItemOffset2 = 0;
    int PageOffset = 0;
    // Starts empty; the table's default is Arial, with heights of 14 and 16 for the two below.
    cl::ustring FontName;
    cl::TFontStyles FontStyle;
    int FontHeight = 0;
    int FontPageHeight = 0;
    cl::TColor FontColor = 0;
    cl::TColor DisabledFontColor = 0;
    cl::TColor FontPageColor = 0;
    cl::TColor ActiveFontColor = 0;
    cl::TColor ActiveFontPageColor = 0;
    cl::TRect GripperRect;
    cl::TColor GripperTransparentColor = 0;
    cl::TRect TopLineRect;
    int TopLineOffset1 = 0;
    int TopLineOffset2 = 0;

    static std::span<const SkinKey<TbsDataSkinAppMenu>> Keys();
};

} // namespace skincore
