// The synthetic skin's menus: a menu-line element whose normal, active,
// divider and header pictures are each one flat colour, a "menuheader" label
// element, and a popup-window frame picture whose border and items area have
// colours of their own, with scroll-marker colours apart from all of them.
// A pixel probe then tells which piece a menu window shows.
#pragma once

#include "classlib/geometry/Geometry.h"
#include "classlib/image/Color.h"

#include <cstdint>

namespace skincore {
class TbsSkinData;
} // namespace skincore

namespace testing_support {

// The line pictures, kMenuLineWidth wide; the element's text area leaves
// kMenuLineMargin at both ends.
constexpr int kMenuLineWidth = 40;
constexpr int kMenuLineHeight = 20;
constexpr int kMenuDividerHeight = 4;
constexpr int kMenuHeaderHeight = 16;
constexpr int kMenuLineMargin = 4;
constexpr std::uint32_t kMenuLineColor = 0xC03020;
constexpr std::uint32_t kMenuActiveLineColor = 0x20A040;
constexpr std::uint32_t kMenuDividerColor = 0x6040C0;
constexpr std::uint32_t kMenuHeaderColor = 0x40C0C0;
// The window frame: a kMenuFramePicture square, kMenuFrameBorder wide all round.
constexpr int kMenuFramePicture = 30;
constexpr int kMenuFrameBorder = 5;
constexpr std::uint32_t kMenuFrameColor = 0x3050A0;
constexpr std::uint32_t kMenuItemsColor = 0xF0E0D0;
// Colours whose red and blue are equal read the same as TColor and as 0xRRGGBB.
constexpr std::uint32_t kMenuScrollMarkerColor = 0x900090;
constexpr std::uint32_t kMenuScrollMarkerActiveColor = 0x00C000;
constexpr std::uint32_t kMenuHeaderFontColor = 0xFF00FF;
constexpr std::uint32_t kMenuFontColor = 0x000000;
constexpr std::uint32_t kMenuActiveFontColor = 0xFFFFFF;
// Two hover frames, stacked below the other line pictures, each one flat
// colour; the element plays them once a test gives it MenuAnimateStrip() and
// a frame count of 2.
constexpr std::uint32_t kMenuFirstFrameColor = 0xA0A000;
constexpr std::uint32_t kMenuSecondFrameColor = 0x00A0A0;
cl::TRect MenuAnimateStrip();
// The menu line's font: the menus' default one, so that the lines measure
// alike with and without the skin's font.
inline constexpr const char16_t* kMenuFontName = u"Arial";
constexpr int kMenuFontHeight = 14;

struct SyntheticMenuParts {
    bool Frame = true; // the popup-window section
    bool Header = true; // the "menuheader" element
};

// Adds the menu elements to skin (its other elements are kept).
void AddSyntheticMenus(skincore::TbsSkinData& skin, SyntheticMenuParts parts = {});

} // namespace testing_support
