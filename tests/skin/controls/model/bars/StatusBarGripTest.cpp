/*
 * Checks where a status bar's size grip lies, how much room it leaves to the panels, which
 * diagonal lines it draws and which points hit it. PlaceStatusBarGrip works from the panel area
 * and the skin's gripper picture; an empty picture rectangle selects the default grip.
 */
#include "skin/controls/model/bars/StatusBarGrip.h"

#include <gtest/gtest.h>

using namespace skinmodel;

TEST(StatusBarGrip, PlaceAndLines) {
    struct Case {
        const char* name;
        cl::TRect panelClient;
        cl::TRect gripperRect;
        cl::TRect client;
        cl::TRect grip;
        int pairs;
    };
    // The default grip takes its size from the height: 21 pixels cut the client to 200 - 21 = 179,
    // and the grip itself is two pixels smaller, 181..200 by 0..19. A skin picture keeps its own
    // size and sits in the bottom right corner.
    const Case cases[] = {
        {"default, height 21", cl::Rect(0, 0, 200, 21), {}, cl::Rect(0, 0, 179, 21), cl::Rect(181, 0, 200, 19), 5},
        {"default, inside a border",
         cl::Rect(1, 1, 199, 20),
         {},
         cl::Rect(1, 1, 180, 20),
         cl::Rect(182, 1, 199, 18),
         5},
        {"skin picture 12 x 10", cl::Rect(0, 0, 200, 21), cl::Bounds(50, 60, 12, 10), cl::Rect(0, 0, 188, 21),
         cl::Rect(188, 11, 200, 21), 3},
        {"too narrow for a line", cl::Rect(0, 0, 200, 21), cl::Bounds(0, 0, 4, 4), cl::Rect(0, 0, 196, 21),
         cl::Rect(196, 17, 200, 21), 0},
    };
    for (const Case& c : cases) {
        const StatusBarGrip grip = PlaceStatusBarGrip(c.panelClient, c.gripperRect);
        EXPECT_EQ(grip.Client, c.client) << c.name;
        EXPECT_EQ(grip.Grip, c.grip) << c.name;
        EXPECT_EQ(grip.Lines().size(), static_cast<std::size_t>(2 * c.pairs)) << c.name;
    }
}

TEST(StatusBarGrip, LinePairsAndHits) {
    const StatusBarGrip grip = PlaceStatusBarGrip(cl::Rect(0, 0, 200, 21), {});
    // Pairs start three pixels inside the grip, at 181 + 3 = 184, and repeat every three pixels,
    // with the second line one pixel to the right. Both ends of a line are equally far from the
    // bottom right corner, so the lines run at 45 degrees.
    const std::vector<GripLine> expected = {
        {{184, 19}, {200, 3}, false},  {{185, 19}, {200, 4}, true},  {{187, 19}, {200, 6}, false},
        {{188, 19}, {200, 7}, true},   {{190, 19}, {200, 9}, false}, {{191, 19}, {200, 10}, true},
        {{193, 19}, {200, 12}, false}, {{194, 19}, {200, 13}, true}, {{196, 19}, {200, 15}, false},
        {{197, 19}, {200, 16}, true},
    };
    EXPECT_EQ(grip.Lines(), expected);
    EXPECT_TRUE(grip.Hit({181, 0}));
    // The right and bottom edges count as inside, unlike the usual half-open rectangle test.
    EXPECT_TRUE(grip.Hit({200, 19}));
    EXPECT_FALSE(grip.Hit({180, 10}));
    EXPECT_FALSE(grip.Hit({190, 20}));
}
