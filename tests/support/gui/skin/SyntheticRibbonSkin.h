// The ribbon's elements for the synthetic skin, in a picture of their own:
// "officetab" (the tab row and the page frame) and "appmenu" (the
// application menu), so a pixel probe tells which part of the picture the
// ribbon drew where.
#pragma once

#include "classlib/geometry/Geometry.h"
#include "tests/support/gui/skin/SyntheticSkin.h"

#include <cstdint>

namespace skincore {
class TbsSkinData;
}

namespace testing_support {

// The frame of both elements: a kCellWidth x kCellHeight cell cut kCorner in
// from each edge, its nine pieces in the colours of the Focused state picture
// (SyntheticColor(SkinState::Focused, piece)), every side tiled.
// The tab row's background is one flat kRibbonBandColor; tabs show their
// text alone, kRibbonTabHeight high. The divider between squeezed tabs is
// kRibbonDividerWidth x kRibbonDividerHeight: its left half the transparent
// colour kRibbonTransparent, its right half kRibbonDividerColor.
constexpr std::uint32_t kRibbonBandColor = 0x3C6E91;
constexpr std::uint32_t kRibbonDividerColor = 0x1E8C3C;
constexpr std::uint32_t kRibbonTransparent = 0xFF00FF;
constexpr int kRibbonTabHeight = 21;
constexpr int kRibbonDividerWidth = 4;
constexpr int kRibbonDividerHeight = 10;
// The application menu's top line: kRibbonTopLineHeight rows of
// kRibbonTopLineColor across the menu.
constexpr std::uint32_t kRibbonTopLineColor = 0xB4325A;
constexpr int kRibbonTopLineHeight = 3;

// Adds both elements to a synthetic skin (MakeSyntheticSkin), whose
// "resizetoolbutton" the pages' scroll buttons then take.
void AddSyntheticRibbon(skincore::TbsSkinData& skin);

} // namespace testing_support
