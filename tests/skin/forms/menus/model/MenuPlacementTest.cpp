/*
 * Checks where PlaceMenu puts a menu window's top left corner, given the anchor rectangle, the
 * window's size and the work area. One table walks through dropping down, opening upwards,
 * submenus beside their item, scrolling menus and the side edges. A second test moves the work
 * area off the origin, so that a result measured from 0 instead of the area's own edges fails.
 */
#include "skin/forms/menus/model/MenuPlacement.h"

#include <gtest/gtest.h>

using namespace skinforms;
using cl::TPoint;
using cl::TRect;

namespace {

constexpr TRect kWorkArea{0, 0, 800, 600}; // its middle is y = 300

// "Beside" means one unit clear of the anchor, so that the window doesn't cover it: an anchor
// ending at 150 gives x = 151. Whether an anchor counts as high or low is judged against the
// middle of the work area. Example: an anchor from 250 to 270 has no room for 400 below it, as 270
// + 400 = 670, and being high it sends the window to the bottom, at 600 - 400 = 200.
struct PlacementCase {
    const char* what;
    TRect anchor;
    int height;
    bool byItem;
    bool up;
    bool scroll;
    bool scrollByCount;
    TPoint expected;
};

// A window 100 wide whose items start 3 below its top.
const PlacementCase kPlacementCases[] = {
    {"down: fits below", {50, 50, 50, 50}, 200, false, false, false, false, {50, 50}},
    {"down: no room, anchor high: bottom, beside", {50, 250, 150, 270}, 400, false, false, false, false, {151, 200}},
    {"down: no room, anchor low: above", {50, 500, 150, 520}, 200, false, false, false, false, {50, 300}},
    {"down: no room either way: top, beside", {50, 320, 150, 340}, 550, false, false, false, false, {151, 0}},
    {"up: fits above", {50, 500, 150, 520}, 200, false, true, false, false, {50, 300}},
    {"up: anchor high: below", {50, 100, 150, 120}, 200, false, true, false, false, {50, 120}},
    {"up: anchor high, no room below: bottom, beside", {50, 100, 150, 120}, 550, false, true, false, false, {151, 50}},
    {"up: anchor low, no room above: top, beside", {50, 320, 150, 340}, 550, false, true, false, false, {151, 0}},
    {"submenu: first line level with its item", {200, 100, 300, 120}, 200, true, false, false, false, {301, 97}},
    {"submenu: no room, item high: bottom", {200, 100, 300, 120}, 550, true, false, false, false, {301, 50}},
    {"submenu: no room, item low: ends at its item", {200, 450, 300, 470}, 200, true, false, false, false, {301, 273}},
    {"submenu: no room, item low, too tall: top", {200, 320, 300, 340}, 550, true, false, false, false, {301, 0}},
    {"submenu: no room right: left of its item", {700, 100, 780, 120}, 200, true, false, false, false, {599, 97}},
    {"as tall as the work area: top, beside", {50, 50, 50, 50}, 600, false, false, true, false, {51, 0}},
    {"scrolling by count: placed as usual", {50, 50, 50, 50}, 200, false, false, true, true, {50, 50}},
    {"past the right edge: kept inside", {750, 50, 750, 50}, 200, false, false, false, false, {700, 50}},
    {"past the left edge: kept inside", {-30, 50, -30, 50}, 200, false, false, false, false, {0, 50}},
};

TEST(MenuPlacementTest, EveryBranch) {
    for (const PlacementCase& c : kPlacementCases) {
        SCOPED_TRACE(c.what);
        MenuPlacementInput in;
        in.Anchor = c.anchor;
        in.Window = {100, c.height};
        // Only the submenu rows show this offset. The window starts 3 above the item, 100 - 3 =
        // 97, to bring the first line level with it; one that ends at its item starts at 470 + 3 -
        // 200 = 273.
        in.ItemsTop = 3;
        in.WorkArea = kWorkArea;
        in.ByItem = c.byItem;
        in.Up = c.up;
        in.Scroll = c.scroll;
        in.ScrollByCount = c.scrollByCount;
        const TPoint at = PlaceMenu(in);
        EXPECT_EQ(at.X, c.expected.X);
        EXPECT_EQ(at.Y, c.expected.Y);
    }
}

TEST(MenuPlacementTest, StaysOnAWorkAreaAwayFromTheOrigin) {
    MenuPlacementInput in;
    in.WorkArea = {1000, 200, 1800, 800};
    in.Window = {100, 600};
    in.Anchor = {1010, 300, 1010, 300};
    // A scrolling window as tall as the area goes to the area's top, 200, and one unit right of
    // the anchor, 1010 + 1.
    in.Scroll = true;
    const TPoint at = PlaceMenu(in);
    EXPECT_EQ(at.Y, 200);
    EXPECT_EQ(at.X, 1011);
}

} // namespace
