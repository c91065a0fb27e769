#include "app/model/PanelLayout.h"

#include <gtest/gtest.h>

using namespace zyr;

TEST(PanelLayout, ProjectGroupTakesHalfTheTopPanelLessAMargin) {
    const struct {
        int topPanel;
        int group;
    } cases[] = {
        {1016, 382}, {1017, 382}, {1018, 383}, {1024, 386}, {252, 0}, {13, -120}, {11, -120}, {5, -123}, {0, -126},
    };
    for (const auto& c : cases) EXPECT_EQ(PanelLayout::ProjectGroupWidth(c.topPanel), c.group) << c.topPanel;
}

// The share is taken when the splitter moves and only applied on resizes, so
// returning to a width gives back the same side width however the window was
// resized in between.
TEST(PanelLayout, VarsSideKeepsItsShareAcrossResizes) {
    const struct {
        int view; // the view's width when the splitter was last moved
        int side;
        std::vector<std::pair<int, int>> resizes; // view width, side width
    } cases[] = {
        {1016, 737, {{1400, 1016}, {1017, 738}, {800, 580}, {1016, 737}, {1, 1}, {1016, 737}}},
        {1200, 500, {{1016, 423}, {1201, 500}, {3, 1}, {1200, 500}}},
        {1016, 0, {{2000, 0}, {1016, 0}}},
        {1000, 1000, {{640, 640}, {1000, 1000}}},
        {7, 3, {{14, 6}, {21, 9}, {7, 3}}}, // a share that no binary fraction holds exactly
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.side << " of " << c.view);
        const double share = PanelLayout::VarsSideProportion(c.side, c.view, -1);
        for (const auto& [view, side] : c.resizes) EXPECT_EQ(PanelLayout::VarsSideWidth(view, share), side) << view;
    }
}

TEST(PanelLayout, AViewWithoutWidthKeepsTheShare) {
    EXPECT_DOUBLE_EQ(PanelLayout::VarsSideProportion(0, 0, 0.75), 0.75);
    EXPECT_DOUBLE_EQ(PanelLayout::VarsSideProportion(5, -3, 0.25), 0.25);
    EXPECT_DOUBLE_EQ(PanelLayout::VarsSideProportion(737, 1016, 0.25), 737.0 / 1016.0);
}

TEST(PanelLayout, HalvesRoundAwayFromZero) {
    EXPECT_EQ(PanelLayout::VarsSideWidth(3, 0.5), 2);
    EXPECT_EQ(PanelLayout::VarsSideWidth(5, 0.5), 3);
    EXPECT_EQ(PanelLayout::VarsSideWidth(0, 0.5), 0);
}
