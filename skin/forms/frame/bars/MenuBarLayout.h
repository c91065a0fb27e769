// The skinned main-menu bar's geometry: each top-level item's width from its
// caption and glyph, the items one after the other in the items area, the
// ones that do not fit left out (reachable through the scroll marker at the
// right end), the maximized MDI child's system buttons at the ends, and the
// keyboard's moves from item to item.
#pragma once

#include "classlib/geometry/Geometry.h"

#include <vector>

namespace skinframe {

inline constexpr int cMenuBarMarkerWidth = 5;

// The item element's picture width and its text rectangle's width; both 0
// for the default look.
struct MenuBarItemSkin {
    int PictureWidth = 0;
    int TextRectWidth = 0;
};

// The width of an item with a caption tw pixels wide and a glyph g pixels
// wide (0: none), in the skin's look when skin is given.
int MenuBarItemWidth(int textWidth, int glyphWidth, const MenuBarItemSkin* skin) noexcept;

struct MenuBarLayoutParams {
    cl::TRect ItemsArea;
    bool ScrollMenu = true;
    // The system buttons of a maximized MDI child, in the bar's order: system
    // menu, close, maximize, minimize. A size of 0 x 0 makes a square of the
    // items area's height. Empty: no child is maximized.
    std::vector<cl::TSize> SystemButtons{};
};

struct MenuBarLayout {
    std::vector<cl::TRect> Buttons; // as in the params
    std::vector<cl::TRect> Items;
    std::vector<bool> Fits;
    bool Scroll = false; // some item does not fit
    cl::TRect Marker; // the scroll marker, at the items area's right end
    int FirstHidden = 0; // the hidden-items popup lists the items from here on
};

MenuBarLayout LayOutMenuBar(const std::vector<int>& itemWidths, const MenuBarLayoutParams& params);

// The item the keyboard moves to from current (-1: none) among the
// selectable ones (enabled and fitting), wrapping at either end; -1 when
// none is selectable.
int NextMenuBarItem(const std::vector<bool>& selectable, int current, bool forward) noexcept;

} // namespace skinframe
