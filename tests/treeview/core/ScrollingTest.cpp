// Scroll offsets: clamping to the content, changes that are no changes, the
// scroll bars the windowless base keeps, and scaling of the row height.
#include "TreeInvariants.h"

#include <gtest/gtest.h>

#include <string>

using namespace tv;

namespace {

TEST(ScrollingTest, OffsetsAreClampedToTheContent) {
    ProbeTree tree;
    tree.SetBounds(0, 0, 200, 100);
    tree.SetRootNodeCount(100);
    const int lowest = tree.ClientHeight() - static_cast<int>(tree.RangeY());
    struct Case {
        int written;
        int stored;
    };
    for (const Case c : {Case{5, 0}, Case{-50, -50}, Case{lowest, lowest}, Case{lowest - 1, lowest},
                         Case{-1000000, lowest}, Case{0, 0}}) {
        tree.SetOffsetY(c.written);
        EXPECT_EQ(tree.OffsetY(), c.stored) << "wrote " << c.written;
    }
    // Content smaller than the window: every offset becomes 0.
    tree.SetOffsetY(-50);
    tree.SetRootNodeCount(3);
    tree.SetOffsetY(-30);
    EXPECT_EQ(tree.OffsetY(), 0);
}

TEST(ScrollingTest, WritingTheSameOffsetScrollsNothing) {
    ProbeTree tree;
    tree.SetRootNodeCount(100);
    int scrolls = 0;
    tree.OnScroll = [&](TBaseVTree&, int, int dy) {
        ++scrolls;
        EXPECT_EQ(dy, -40);
    };
    EXPECT_TRUE(tree.ApplyScrollOffset({0, -40}, DefaultScrollUpdateFlags));
    EXPECT_FALSE(tree.ApplyScrollOffset({0, -40}, DefaultScrollUpdateFlags));
    EXPECT_FALSE(tree.ApplyScrollOffset({0, -40}, DefaultScrollUpdateFlags));
    EXPECT_EQ(scrolls, 1);
    tree.ForgetHandlers();
}

TEST(ScrollingTest, TopAndBottomNodeFollowTheOffset) {
    ProbeTree tree;
    tree.SetBounds(0, 0, 200, 90);
    tree.SetRootNodeCount(100);
    PVNode tenth = tree.GetFirst();
    for (int i = 0; i < 10; ++i) tenth = tenth->NextSibling;
    tree.SetTopNode(tenth);
    EXPECT_EQ(tree.TopNode(), tenth);
    EXPECT_EQ(tree.OffsetY(), -10 * 18);
    tree.SetBottomNode(tenth);
    EXPECT_EQ(tree.BottomNode(), tenth);
    EXPECT_EQ(tree.GetDisplayRect(tenth, NoColumn, false).Bottom, tree.ClientHeight());
}

TEST(ScrollingTest, ScalingChangesTheRowHeightOnlyWhenAsked) {
    ProbeTree tree;
    tree.ChangeScale(3, 2);
    EXPECT_EQ(tree.DefaultNodeHeight(), 18u);
    tree.TreeOptions().SetAutoOptions(tree.TreeOptions().AutoOptions() + TVTAutoOptions{toAutoChangeScale});
    tree.ChangeScale(3, 2);
    EXPECT_EQ(tree.DefaultNodeHeight(), 27u);
    tree.ChangeScale(2, 2);
    EXPECT_EQ(tree.DefaultNodeHeight(), 27u);
}

// The windowless base holds a track position a test can set; a window's is
// the platform's, during a real drag only.
#ifndef _WIN32

// A tree whose scroll-bar messages a test sends itself.
class ThumbTree : public ProbeTree {
public:
    using TBaseVTree::TreeScrolled;
};

// A thumb dragged or let go moves the content to the bar's track position
// and holds the thumb-tracking state until the end of the scroll; meanwhile
// the tree leaves the vertical bar to the drag, and sets it at the end.
TEST(ScrollingTest, ThumbMessagesFollowTheTrackPositionUntilTheScrollEnds) {
    struct Case {
        TVTScrollBar bar;
        TVTScrollCode code;
    };
    const Case cases[] = {{TVTScrollBar::sbVertical, TVTScrollCode::scThumbTrack},
                          {TVTScrollBar::sbVertical, TVTScrollCode::scThumbPosition},
                          {TVTScrollBar::sbHorizontal, TVTScrollCode::scThumbTrack},
                          {TVTScrollBar::sbHorizontal, TVTScrollCode::scThumbPosition}};
    for (const Case c : cases) {
        const bool vertical = c.bar == TVTScrollBar::sbVertical;
        SCOPED_TRACE(std::string(vertical ? "vertical " : "horizontal ") +
                     (c.code == TVTScrollCode::scThumbTrack ? "track" : "position"));
        ThumbTree tree;
        tree.SetBounds(0, 0, 200, 100);
        tree.HandleNeeded();
        for (int i = 0; i < 2; ++i) tree.Header().Columns().Add().SetWidth(300);
        tree.SetRootNodeCount(100);
        tree.UpdateScrollBars(true);
        const auto offset = [&] { return vertical ? tree.OffsetY() : tree.OffsetX(); };
        tree.SetTrackPosition(c.bar, 120);
        tree.TreeScrolled(c.bar, static_cast<int>(c.code));
        EXPECT_EQ(offset(), -120);
        EXPECT_TRUE(tree.TreeStates().Contains(tsThumbTracking));
        if (vertical) {
            EXPECT_EQ(tree.TreeScrollBarInfo(c.bar).Pos, 0) << "the bar is the drag's";
        }
        tree.SetTrackPosition(c.bar, 150);
        tree.TreeScrolled(c.bar, static_cast<int>(c.code));
        EXPECT_EQ(offset(), -150);
        tree.TreeScrolled(c.bar, static_cast<int>(TVTScrollCode::scEndScroll));
        EXPECT_FALSE(tree.TreeStates().Contains(tsThumbTracking));
        EXPECT_EQ(offset(), -150);
        EXPECT_EQ(tree.TreeScrollBarInfo(c.bar).Pos, 150);
    }
}

#endif

} // namespace
