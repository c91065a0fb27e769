/*
 * Checks how a dragged window sticks to the edges of an area and comes loose again. MagneticSnap
 * keeps state between calls, so the steps of a case run in order on one object, and each case
 * starts with a new one. Position takes the proposed place in x and y and overwrites both with the
 * place to use.
 */
#include "skin/forms/frame/states/MagneticSnap.h"

#include <gtest/gtest.h>

#include <vector>

using namespace skinframe;

TEST(MagneticSnap, MovesInTurn) {
    const cl::TRect area = cl::Rect(0, 0, 1000, 700);
    struct Step {
        cl::TPoint proposed;
        cl::TPoint cursor;
        cl::TPoint placed;
    };
    struct Case {
        const char* name;
        bool withBorder;
        std::vector<Step> steps;
    };
    // In the first case the edge catches the window with the cursor at 104. At 96 the mouse has
    // gone 8 pixels, more than the distance of 5, so the window lands at 0 - 8 = -8, not at the
    // proposed -4. Right and bottom edges count the window's size: 797 + 200 = 997 is 3 short of
    // 1000. With a border, its outer edge snaps, which leaves the window at 10.
    const Case cases[] = {
        {"left edge: snaps, holds, then follows the mouse from where it snapped",
         false,
         {{{4, 200}, {104, 300}, {0, 200}},
          {{2, 200}, {102, 300}, {0, 200}},
          {{-4, 200}, {96, 300}, {-8, 200}},
          {{-20, 200}, {80, 300}, {-24, 200}},
          {{-30, 200}, {70, 300}, {-30, 200}}}},
        {"held past the edge's reach until the mouse moves more than the distance",
         false,
         {{{3, 200}, {103, 300}, {0, 200}}, {{6, 200}, {106, 300}, {0, 200}}, {{7, 200}, {107, 300}, {7, 200}}}},
        {"the mouse leaves the distance while held",
         false,
         {{{3, 200}, {103, 300}, {0, 200}}, {{12, 200}, {112, 300}, {9, 200}}}},
        {"top edge", false, {{{300, -3}, {400, 97}, {300, 0}}, {{300, 2}, {400, 102}, {300, 0}}}},
        {"right and bottom edges", false, {{{797, 598}, {900, 650}, {800, 600}}, {{799, 601}, {902, 653}, {800, 600}}}},
        {"far from every edge", false, {{{300, 200}, {400, 300}, {300, 200}}}},
        {"the layered border meets the edge", true, {{{12, 300}, {112, 400}, {10, 300}}}},
    };
    for (const Case& c : cases) {
        MagneticSnap snap(5);
        const BorderSizes border{10, 10, 10, 10};
        for (size_t i = 0; i < c.steps.size(); ++i) {
            const Step& s = c.steps[i];
            int x = s.proposed.X;
            int y = s.proposed.Y;
            snap.Position(x, y, 200, 100, area, s.cursor, c.withBorder ? &border : nullptr);
            EXPECT_EQ(x, s.placed.X) << c.name << " step " << i;
            EXPECT_EQ(y, s.placed.Y) << c.name << " step " << i;
        }
    }
}

TEST(MagneticSnap, ASizeChangeLetsGo) {
    const cl::TRect area = cl::Rect(0, 0, 1000, 700);
    MagneticSnap snap(5);
    int x = 3;
    int y = 200;
    snap.Position(x, y, 200, 100, area, {103, 300}, nullptr);
    EXPECT_TRUE(snap.LeftHeld());
    snap.Release();
    EXPECT_FALSE(snap.LeftHeld());
    // Position has set x to 0, so a new proposal is needed. In the table the same proposal and
    // cursor give 0, because the edge still holds there.
    x = 6; // beyond the edge's reach and no longer held: taken as proposed
    snap.Position(x, y, 200, 100, area, {106, 300}, nullptr);
    EXPECT_EQ(x, 6);
}
