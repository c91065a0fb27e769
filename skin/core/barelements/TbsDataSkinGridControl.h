// Skin control element (kind "grid"): grids.
#pragma once

#include "skin/core/elements/KeyedElement.h"
#include "skin/core/elements/TbsDataSkinControl.h"

namespace skincore {

// Holds the grid's skin values for fixed, ordinary, selected and focused cells. It builds on
// TbsDataSkinControl, so the members here come on top of what that base holds. Initial values and
// table defaults agree, so a new object already equals one given every default.
class TbsDataSkinGridControl : public KeyedElement<TbsDataSkinGridControl, TbsDataSkinControl> {
public:
    using KeyedElement::KeyedElement;

    cl::ustring_view KindWord() const override { return u"grid"; }

    cl::TRect FixedCellRect;
    cl::TRect SelectCellRect;
    cl::TRect FocusCellRect;
    int FixedCellLeftOffset = 0;
    int FixedCellRightOffset = 0;
    cl::TRect FixedCellTextRect;
    int CellLeftOffset = 0;
    int CellRightOffset = 0;
    cl::TRect CellTextRect;
    cl::TColor LinesColor = 0;
    cl::TColor BGColor = 0;
    cl::ustring FontName = u"Arial";
    cl::TFontStyles FontStyle;
    int FontHeight = 14;
    cl::TColor FontColor = 0;
    cl::TColor SelectFontColor = 0;
    cl::TColor FocusFontColor = 0;
    // The fixed cells' font is separate in full; changing the font above leaves it alone.
    cl::ustring FixedFontName = u"Arial";
    cl::TFontStyles FixedFontStyle;
    int FixedFontHeight = 14;
    cl::TColor FixedFontColor = 0;
    bool FixedCellStretchEffect = false;
    bool CellStretchEffect = false;
    bool ShowFocus = false;
    // A negative index can name no picture, so the grid starts without a background picture.
    int BGPictureIndex = -1;

    static std::span<const SkinKey<TbsDataSkinGridControl>> Keys();
};

} // namespace skincore
