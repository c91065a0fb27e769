#include "skin/controls/model/bars/ToolBarScroll.h"

#include <gtest/gtest.h>

#include <vector>

using namespace skinmodel;

namespace {

// A bar whose children span contentWidth pixels: it keeps their right edge as
// the control does, moving it by every distance the model answers, and runs
// the range update after each step.
struct ScrolledBar {
    ToolBarScroll scroll;
    int contentRight;
    int clientWidth;
    bool arrows = false;

    ScrolledBar(int contentWidth, int clientWidth_) : contentRight(contentWidth), clientWidth(clientWidth_) {
        Update();
    }
    void Update() {
        const ToolBarRangeResult r = scroll.UpdateRange(contentRight, clientWidth, arrows);
        arrows = r.ArrowsShown;
        contentRight += r.ChildrenDx;
    }
    bool Step(bool right) {
        const ToolBarScrollResult r = right ? scroll.ScrollRight(clientWidth) : scroll.ScrollLeft(clientWidth);
        if (r.StopTimer) return false;
        contentRight += r.ChildrenDx;
        Update();
        return true;
    }
};

} // namespace

TEST(ToolBarScroll, StepsAndRange) {
    struct Case {
        const char* name;
        int contentWidth;
        int clientWidth;
        int scrollOffset;
        std::vector<bool> steps; // true: right
        std::vector<int> positions; // after each step
        std::vector<bool> moved;
        bool arrows;
    };
    const Case cases[] = {
        {"content that fits shows no arrows", 150, 176, 0, {}, {}, {}, false},
        {"a client width a step, never past the last button",
         500,
         176,
         0,
         {true, true, true, false, false, false},
         {176, 324, 324, 148, 0, 0},
         {true, true, false, true, true, false},
         true},
        {"a fixed step", 500, 176, 100, {true, true, true, true}, {100, 200, 300, 324}, {true, true, true, true}, true},
    };
    for (const Case& c : cases) {
        ScrolledBar bar(c.contentWidth, c.clientWidth);
        bar.scroll.SetScrollOffset(c.scrollOffset);
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            EXPECT_EQ(bar.Step(c.steps[i]), c.moved[i]) << c.name << " step " << i;
            EXPECT_EQ(bar.scroll.SPosition(), c.positions[i]) << c.name << " step " << i;
            EXPECT_EQ(bar.contentRight, c.contentWidth - c.positions[i]) << c.name << " step " << i;
        }
        EXPECT_EQ(bar.arrows, c.arrows) << c.name;
    }
}

TEST(ToolBarScroll, RangeFollowsTheBar) {
    // Scrolled to the end, then widened by 100: the content on the left comes
    // back into view by the width gained.
    ScrolledBar bar(500, 176);
    bar.Step(true);
    bar.Step(true);
    ASSERT_EQ(bar.scroll.SPosition(), 324);
    bar.scroll.WidthChanged(200, 300);
    bar.clientWidth = 276;
    bar.Update();
    EXPECT_EQ(bar.scroll.SPosition(), 224);
    EXPECT_EQ(bar.contentRight, 276);
    EXPECT_EQ(bar.scroll.SPage(), 276);
    EXPECT_TRUE(bar.arrows);

    // Wide enough for everything: the content moves back and the arrows go.
    bar.scroll.WidthChanged(300, 600);
    bar.clientWidth = 600;
    bar.Update();
    EXPECT_EQ(bar.scroll.SPosition(), 0);
    EXPECT_EQ(bar.scroll.SMax(), 0);
    EXPECT_EQ(bar.contentRight, 500);
    EXPECT_FALSE(bar.arrows);

    // No children at all: no arrows.
    ToolBarScroll empty;
    EXPECT_FALSE(empty.UpdateRange(0, 176, true).ArrowsShown);

    // Negative scroll offsets are ignored.
    ToolBarScroll offset;
    offset.SetScrollOffset(40);
    offset.SetScrollOffset(-1);
    offset.UpdateRange(500, 176, false);
    EXPECT_EQ(offset.ScrollRight(176).ChildrenDx, -40);
}
