/*
 * Checks how a control's size and the inner geometry of its skin element follow from each other.
 * The corner points of an ElementCut decide the resize mode, and the mode decides which dimensions
 * of a proposed size are accepted and which are forced back to the element's. An ElementSizing is
 * given a cut first; CalcSize then returns the accepted size and leaves the moved points and
 * client rectangle in Sized, while SetBounds reports what a size change has to trigger.
 * CalcObjectRect carries a rectangle of the element over to the resized control.
 */
#include "skin/controls/model/ElementSizing.h"

#include <gtest/gtest.h>

#include <climits>

using namespace skinmodel;

namespace {

// A 40 x 30 element at (10, 20) of its picture. Both ways: 5-pixel left and
// right bands, 6-pixel top and bottom bands, the client part between them.
ElementCut BothWaysCut() {
    ElementCut cut;
    cut.SkinRect = cl::Bounds(10, 20, 40, 30);
    cut.Points = {{5, 6}, {35, 6}, {5, 24}, {35, 24}};
    cut.ClRect = cl::Rect(5, 6, 35, 24);
    return cut;
}

// Stretching across only: the left end 5 wide, the right end from x 35.
ElementCut HorizontalCut() {
    ElementCut cut;
    cut.SkinRect = cl::Bounds(10, 20, 40, 30);
    cut.Points = {{5, 0}, {35, 0}, {0, 0}, {0, 0}};
    cut.ClRect = cl::Rect(5, 0, 35, 30);
    return cut;
}

// Stretching down only: the top end 6 high, the bottom end from y 24.
ElementCut VerticalCut() {
    ElementCut cut;
    cut.SkinRect = cl::Bounds(10, 20, 40, 30);
    cut.Points = {{0, 6}, {0, 0}, {0, 24}, {0, 0}};
    cut.ClRect = cl::Rect(0, 6, 40, 24);
    return cut;
}

// Corner points and a client rectangle a hostile skin put at the ends of the
// integer range, on an element larger (least) or smaller (greatest) than the
// 100 x 50 the tests propose.
ElementCut FarOutCut(bool least) {
    // Both variants make the size difference push the coordinate out of range. Least: 100 - 200 =
    // -100 across and 50 - 80 = -30 down, added to INT_MIN. Greatest: +60 and +20, added to
    // INT_MAX. Plain signed addition would overflow, which is undefined behaviour, so the expected
    // results stay at the limit.
    const int far = least ? INT_MIN : INT_MAX;
    ElementCut cut;
    cut.SkinRect = least ? cl::Bounds(0, 0, 200, 80) : cl::Bounds(10, 20, 40, 30);
    cut.Points = {{5, 6}, {far, 6}, {5, far}, {far, far}};
    cut.ClRect = cl::Rect(5, 6, far, far);
    return cut;
}

// Leaves Points at their defaults, which is what makes the element fixed. The client part has a
// 4-pixel margin on every side, so a client rectangle that grows with the control is easy to tell
// from one that stays.
ElementCut FixedCut() {
    ElementCut cut;
    cut.SkinRect = cl::Bounds(10, 20, 40, 30);
    cut.ClRect = cl::Rect(4, 4, 36, 26);
    return cut;
}

} // namespace

// The order of the checks matters. An empty or inverted skin rectangle wins over any points. Then
// the bottom-right point counts only if both its x and y are set; then either coordinate of the
// top-right point gives Horizontal; then the bottom-left point gives Vertical. What remains is
// Fixed, even with a lone bottom-right y.
TEST(ElementSizing, ResizeModeFromTheCornerPoints) {
    struct Case {
        const char* name;
        cl::TRect skinRect;
        CornerPoints points;
        ResizeMode expected;
    };
    const cl::TRect skin = cl::Bounds(10, 20, 40, 30);
    const Case cases[] = {
        {"all four corners", skin, {{5, 6}, {35, 6}, {5, 24}, {35, 24}}, ResizeMode::BothWays},
        {"bottom-right alone decides", skin, {{0, 0}, {0, 0}, {0, 0}, {35, 24}}, ResizeMode::BothWays},
        {"bottom-right x only, top-right set", skin, {{5, 0}, {35, 0}, {0, 0}, {35, 0}}, ResizeMode::Horizontal},
        {"bottom-right y only, bottom-left set", skin, {{0, 6}, {0, 0}, {0, 24}, {0, 24}}, ResizeMode::Vertical},
        {"bottom-right y only, nothing else", skin, {{0, 0}, {0, 0}, {0, 0}, {0, 24}}, ResizeMode::Fixed},
        {"top-right y only", skin, {{0, 0}, {0, 6}, {0, 0}, {0, 0}}, ResizeMode::Horizontal},
        {"top-right before bottom-left", skin, {{0, 0}, {35, 0}, {0, 24}, {0, 0}}, ResizeMode::Horizontal},
        {"no points", skin, {}, ResizeMode::Fixed},
        {"zero-width skin rectangle",
         cl::Rect(10, 20, 10, 50),
         {{5, 6}, {35, 6}, {5, 24}, {35, 24}},
         ResizeMode::NoPicture},
        {"inverted skin rectangle", cl::Rect(50, 20, 10, 50), {}, ResizeMode::NoPicture},
    };
    for (const Case& c : cases) {
        ElementCut cut;
        cut.SkinRect = c.skinRect;
        cut.Points = c.points;
        EXPECT_EQ(GetResizeMode(cut), c.expected) << c.name;
    }
}

// Points and client edges on the far side move by the size difference: right 35 + 60 = 95, bottom
// 24 + 20 = 44. In a one-way mode the other dimension is forced back first, so its difference is 0
// and the client part keeps its extent there. With the skin size switched off, fixed and one-way
// elements take the proposed size whole, and only the client rectangle grows: for the fixed cut,
// 36 + 60 = 96 and 26 + 20 = 46, with the points left at zero.
TEST(ElementSizing, CalcSizePerMode) {
    // A proposed 100 x 50 is 60 wider and 20 higher than the element.
    struct Case {
        const char* name;
        ElementCut cut;
        bool hasElement;
        bool useSkinSize;
        cl::TSize size;
        SizedCut sized;
    };
    const Case cases[] = {
        {"both ways",
         BothWaysCut(),
         true,
         true,
         {100, 50},
         {{{5, 6}, {95, 6}, {5, 44}, {95, 44}}, cl::Rect(5, 6, 95, 44)}},
        {"horizontal keeps the height",
         HorizontalCut(),
         true,
         true,
         {100, 30},
         {{{5, 0}, {95, 0}, {0, 0}, {0, 0}}, cl::Rect(5, 0, 95, 30)}},
        {"vertical keeps the width",
         VerticalCut(),
         true,
         true,
         {40, 50},
         {{{0, 6}, {0, 0}, {0, 44}, {0, 0}}, cl::Rect(0, 6, 40, 44)}},
        {"fixed takes the skin size", FixedCut(), true, true, {40, 30}, {{}, cl::Rect(4, 4, 36, 26)}},
        {"fixed without element changes nothing", FixedCut(), false, true, {100, 50}, {}},
        {"free size, fixed element", FixedCut(), true, false, {100, 50}, {{}, cl::Rect(4, 4, 96, 46)}},
        {"free size, horizontal element", HorizontalCut(), true, false, {100, 50}, {{}, cl::Rect(5, 0, 95, 50)}},
        {"corner points at the least integer stay there",
         FarOutCut(true),
         true,
         true,
         {100, 50},
         {{{5, 6}, {INT_MIN, 6}, {5, INT_MIN}, {INT_MIN, INT_MIN}}, cl::Rect(5, 6, INT_MIN, INT_MIN)}},
        {"corner points at the greatest integer stay there",
         FarOutCut(false),
         true,
         true,
         {100, 50},
         {{{5, 6}, {INT_MAX, 6}, {5, INT_MAX}, {INT_MAX, INT_MAX}}, cl::Rect(5, 6, INT_MAX, INT_MAX)}},
        {"free size does not free a both-ways element's rules",
         BothWaysCut(),
         true,
         false,
         {100, 50},
         {{{5, 6}, {95, 6}, {5, 44}, {95, 44}}, cl::Rect(5, 6, 95, 44)}},
    };
    for (const Case& c : cases) {
        // A new object for each case, since Sized can keep points from an earlier element.
        ElementSizing sizing;
        sizing.SetUseSkinSize(c.useSkinSize);
        sizing.TakeElement(c.cut);
        // Dropping after taking gives the state of a control that had an element and lost it:
        // CalcSize then hands back the proposal and Sized stays empty.
        if (!c.hasElement) sizing.DropElement();
        // This call has to come before the check of Sized below, which reads what CalcSize stored.
        EXPECT_EQ(sizing.CalcSize({100, 50}), c.size) << c.name;
        EXPECT_EQ(sizing.Sized(), c.sized) << c.name;
    }
}

// A horizontal element writes only the two top points. The bottom ones, (5, 44) and (95, 44), are
// still those of the both-ways element at 100 x 50, so the result mixes two elements. The new
// right edge is 35 + (70 - 40) = 65, and the proposed height of 90 is forced back to 30.
TEST(ElementSizing, OneWayModesKeepTheOtherPointsFromBefore) {
    ElementSizing sizing;
    sizing.TakeElement(BothWaysCut());
    sizing.CalcSize({100, 50});
    sizing.TakeElement(HorizontalCut());
    sizing.CalcSize({70, 90});
    const SizedCut expected{{{5, 0}, {65, 0}, {5, 44}, {95, 44}}, cl::Rect(5, 0, 65, 30)};
    EXPECT_EQ(sizing.Sized(), expected);
}

// Resized depends on the proposed size, not on the one returned. In the fixed case the control is
// 40 x 30 and comes back as 40 x 30, yet Resized is true because 120 x 7 was proposed.
// NotifyChildren follows the element's StretchEffect and is set even when the size stays the same.
// Without an element neither flag is set.
TEST(ElementSizing, SetBoundsForcesPerMode) {
    struct Case {
        const char* name;
        ElementCut cut;
        bool hasElement;
        cl::TSize current;
        cl::TSize proposed;
        BoundsChange expected;
    };
    // BothWaysCut leaves StretchEffect at its default, and the plain both-ways case expects no
    // notice to children, so the flag is switched on in a copy.
    ElementCut stretching = BothWaysCut();
    stretching.StretchEffect = true;
    const Case cases[] = {
        {"fixed: exactly the skin size", FixedCut(), true, {40, 30}, {120, 7}, {{40, 30}, true, false}},
        {"horizontal: the height only", HorizontalCut(), true, {40, 30}, {120, 7}, {{120, 30}, true, false}},
        {"vertical: the width only", VerticalCut(), true, {40, 30}, {120, 7}, {{40, 7}, true, false}},
        {"both ways: any size", BothWaysCut(), true, {40, 30}, {120, 7}, {{120, 7}, true, false}},
        {"stretching element tells its children", stretching, true, {40, 30}, {120, 70}, {{120, 70}, true, true}},
        {"unchanged size: no rebuild, children told", stretching, true, {120, 70}, {120, 70}, {{120, 70}, false, true}},
        {"no element: any size, nothing else", stretching, false, {40, 30}, {120, 7}, {{120, 7}, false, false}},
    };
    for (const Case& c : cases) {
        ElementSizing sizing;
        sizing.TakeElement(c.cut);
        if (!c.hasElement) sizing.DropElement();
        const BoundsChange change = sizing.SetBounds(c.current, c.proposed);
        EXPECT_EQ(change.Size, c.expected.Size) << c.name;
        EXPECT_EQ(change.Resized, c.expected.Resized) << c.name;
        EXPECT_EQ(change.NotifyChildren, c.expected.NotifyChildren) << c.name;
    }
}

// SetBounds accepts the free size but leaves the client rectangle at (4, 4)-(36, 26). CalcSize
// with the same element and size would move its far corner to (96, 46).
TEST(ElementSizing, FreeSizedFixedElementKeepsItsClientPlaceOnSetBounds) {
    ElementSizing sizing;
    sizing.SetUseSkinSize(false);
    sizing.TakeElement(FixedCut());
    EXPECT_EQ(sizing.SetBounds({40, 30}, {100, 50}).Size, (cl::TSize{100, 50}));
    EXPECT_EQ(sizing.Sized().ClRect, FixedCut().ClRect);
}

// Each end of the rectangle follows the corner area it lies in: in a right-hand area x moves by
// 60, in a bottom area y moves by 20. So (2, 2)-(37, 27) becomes (2, 2)-(97, 47), while a
// rectangle within one corner area moves without growing. One that touches no corner area stays
// put. One-way elements shift along their own direction only, although the control differs in
// both.
TEST(ElementSizing, CalcObjectRectCases) {
    // The control is 100 x 50: 60 wider and 20 higher than the element.
    // Corner areas of the both-ways cut: LT (0,0)-(5,6), RT (35,0)-(40,6),
    // LB (0,24)-(5,30), RB (35,24)-(40,30).
    struct Case {
        const char* name;
        ElementCut cut;
        cl::TRect r;
        cl::TRect expected;
    };
    const Case cases[] = {
        {"inside top-left", BothWaysCut(), cl::Rect(1, 1, 3, 3), cl::Rect(1, 1, 3, 3)},
        {"inside top-right", BothWaysCut(), cl::Rect(36, 1, 38, 4), cl::Rect(96, 1, 98, 4)},
        {"inside bottom-left", BothWaysCut(), cl::Rect(1, 25, 4, 28), cl::Rect(1, 45, 4, 48)},
        {"inside bottom-right", BothWaysCut(), cl::Rect(36, 25, 39, 29), cl::Rect(96, 45, 99, 49)},
        {"top-left to bottom-right grows", BothWaysCut(), cl::Rect(2, 2, 37, 27), cl::Rect(2, 2, 97, 47)},
        {"top-left to top-right widens", BothWaysCut(), cl::Rect(2, 2, 37, 5), cl::Rect(2, 2, 97, 5)},
        {"bottom-left to bottom-right widens and moves down", BothWaysCut(), cl::Rect(2, 25, 37, 28),
         cl::Rect(2, 45, 97, 48)},
        {"top-left to bottom-left heightens", BothWaysCut(), cl::Rect(2, 2, 4, 27), cl::Rect(2, 2, 4, 47)},
        {"top-right to bottom-right moves and heightens", BothWaysCut(), cl::Rect(36, 2, 39, 27),
         cl::Rect(96, 2, 99, 47)},
        {"the whole top-left area is not inside it", BothWaysCut(), cl::Rect(0, 0, 5, 6), cl::Rect(0, 0, 5, 6)},
        {"in the middle", BothWaysCut(), cl::Rect(10, 10, 20, 20), cl::Rect(10, 10, 20, 20)},
        {"horizontal: across both ends widens", HorizontalCut(), cl::Rect(2, 5, 37, 10), cl::Rect(2, 5, 97, 10)},
        {"horizontal: in the right end moves", HorizontalCut(), cl::Rect(36, 5, 38, 10), cl::Rect(96, 5, 98, 10)},
        {"horizontal: in the middle", HorizontalCut(), cl::Rect(10, 5, 20, 10), cl::Rect(10, 5, 20, 10)},
        {"vertical: across both ends heightens", VerticalCut(), cl::Rect(5, 2, 10, 27), cl::Rect(5, 2, 10, 47)},
        {"vertical: in the bottom end moves", VerticalCut(), cl::Rect(5, 25, 10, 28), cl::Rect(5, 45, 10, 48)},
        {"vertical: in the middle", VerticalCut(), cl::Rect(5, 10, 10, 20), cl::Rect(5, 10, 10, 20)},
        {"fixed: unchanged", FixedCut(), cl::Rect(36, 25, 39, 29), cl::Rect(36, 25, 39, 29)},
    };
    for (const Case& c : cases) {
        ElementSizing sizing;
        // Taking the element is enough here: the size is passed to CalcObjectRect, so no CalcSize
        // has to run first.
        sizing.TakeElement(c.cut);
        EXPECT_EQ(sizing.CalcObjectRect(c.r, {100, 50}), c.expected) << c.name;
    }
}
