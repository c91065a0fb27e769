/*
 * Checks the ribbon's tab row: tab widths and hit testing, which tab becomes selected, where keys
 * and the wheel lead, and how new page names are numbered. The functions work on plain values,
 * mostly a vector of visible flags and a current index, and return the outcome for the caller to
 * apply. Indexes count hidden tabs as well, and -1 stands for no tab or no move.
 */
#include "skin/forms/ribbon/model/RibbonTabs.h"

#include <gtest/gtest.h>

#include <set>

using namespace skinforms;

namespace {

RibbonTabRowInput PlainRow(int width, std::vector<int> captions) {
    RibbonTabRowInput in;
    in.Width = width;
    in.LeftOffset = 60;
    in.RightOffset = 5;
    // Must come before the move below, which leaves the size of captions unspecified.
    in.Visible.assign(captions.size(), true);
    in.CaptionWidths = std::move(captions);
    return in;
}

TEST(RibbonTabsTest, FourWideCaptionsAreSqueezedWithTheDividerOn) {
    const RibbonTabRow row = LayOutRibbonTabs(PlainRow(400, {90, 90, 90, 90}));
    EXPECT_TRUE(row.ShowDivider);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // The room is 400 - 60 - 5 = 335, and a quarter of it, 83.75, is cut to 83.
        EXPECT_EQ(row.Widths[static_cast<std::size_t>(i)], 83);
        EXPECT_EQ(row.Rects[static_cast<std::size_t>(i)], cl::Rect(60 + 83 * i, 1, 60 + 83 * (i + 1), 24));
    }
}

TEST(RibbonTabsTest, TabsThatFitKeepTheirWidthsAndHiddenOnesTakeNoRoom) {
    RibbonTabRowInput in = PlainRow(600, {40, 50, 60});
    in.Visible[1] = false;
    in.TabHeight = 20;
    const RibbonTabRow row = LayOutRibbonTabs(in);
    EXPECT_FALSE(row.ShowDivider);
    // A tab is its caption plus 30, so 40 gives 70 and the tab runs from 60 to 130. The third tab
    // starts right there, since the hidden one takes no width.
    EXPECT_EQ(row.Rects[0], cl::Rect(60, 1, 130, 21));
    EXPECT_TRUE(row.Rects[1].IsEmpty());
    EXPECT_EQ(row.Rects[2], cl::Rect(130, 1, 220, 21));
    // The hit gives the index in the full list, 2, not the place among the visible tabs.
    EXPECT_EQ(RibbonTabAt(row, in.Visible, {135, 5}), 2);
    EXPECT_EQ(RibbonTabAt(row, in.Visible, {30, 5}), -1);
}

TEST(RibbonTabsTest, VeryLongCaptionsInANarrowRibbonKeepFifteenPixels) {
    const RibbonTabRow row = LayOutRibbonTabs(PlainRow(100, {900, 40, 700}));
    // The widths below hold only for a squeezed row, so the test stops here if nothing was
    // squeezed.
    ASSERT_TRUE(row.ShowDivider);
    // Room 35 of a sum 1730: the small caption's share would be 0.
    EXPECT_EQ(row.Widths[0], 18);
    EXPECT_EQ(row.Widths[1], 15);
    EXPECT_EQ(row.Widths[2], 15);
    EXPECT_EQ(row.Rects[2].Left, 60 + 18 + 15);
}

struct SelectCase {
    const char* what;
    std::vector<bool> visible;
    int current;
    int value;
    bool stopCheck;
    int tabIndex;
    bool makeVisible;
    // True when the resulting index differs from current, so falling from 0 to -1 counts as a
    // change, while an ignored value does not.
    bool changed;
};

TEST(RibbonTabsTest, SelectingATab) {
    const SelectCase cases[] = {
        {"a different visible tab", {true, true, true}, 0, 2, false, 2, false, true},
        {"the same tab", {true, true, true}, 1, 1, false, 1, false, false},
        {"out of range is ignored", {true, true}, 1, 5, false, 1, false, false},
        {"minus one is ignored", {true, true}, 1, -1, false, 1, false, false},
        {"a hidden tab shows again", {true, false}, 0, 1, false, 1, true, true},
        {"every tab hidden gives none", {false, false}, 0, 1, false, -1, false, true},
        {"no tab at all gives none", {}, -1, 0, false, -1, false, false},
        {"a new tab while all are hidden, forced", {false, false, true}, -1, 2, true, 2, false, true},
    };
    for (const SelectCase& c : cases) {
        SCOPED_TRACE(c.what);
        const RibbonTabSelection s = SelectRibbonTab(c.visible, c.current, c.value, c.stopCheck);
        EXPECT_EQ(s.TabIndex, c.tabIndex);
        EXPECT_EQ(s.MakeVisible, c.makeVisible);
        EXPECT_EQ(s.Changed, c.changed);
    }
}

struct HideCase {
    const char* what;
    std::vector<bool> visible; // after hiding
    int hidden;
    int next;
};

TEST(RibbonTabsTest, HidingTheSelectedTabMovesTheSelection) {
    const HideCase cases[] = {
        {"the next visible tab", {true, false, false, true}, 1, 3},
        {"else the nearest before", {true, true, false, false}, 2, 1},
        {"else the selection stays", {false, false, false}, 1, 1},
    };
    for (const HideCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The search goes forward first, even when a tab before is nearer: hiding 1 with 0 and 3
        // visible selects 3. With none left the hidden index itself comes back.
        EXPECT_EQ(TabAfterHiding(c.visible, c.hidden), c.next);
    }
}

struct KeyCase {
    const char* what;
    RibbonKey key;
    int tabIndex;
    int target;
};

TEST(RibbonTabsTest, KeysMoveBetweenVisibleTabsAndLeftOnTheFirstFocusesTheButton) {
    // Tabs 0, 2 and 3 are visible. Page down therefore ends on 3 rather than the last index 4, and
    // right from 0 lands on 2.
    const std::vector<bool> visible{true, false, true, true, false};
    const KeyCase cases[] = {
        {"page down skips hidden trailing tabs", RibbonKey::PageDown, 0, 3},
        {"page up", RibbonKey::PageUp, 3, 0},
        {"left on the first tab", RibbonKey::Left, 0, kFocusAppButton},
        {"up on the first tab", RibbonKey::Up, 0, kFocusAppButton},
        {"left skips a hidden tab", RibbonKey::Left, 2, 0},
        {"right skips a hidden tab", RibbonKey::Right, 0, 2},
        {"down past the last visible", RibbonKey::Down, 3, -1},
        {"right on the last index", RibbonKey::Right, 4, -1},
        {"left without a selection", RibbonKey::Left, -1, -1},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(RibbonKeyTarget(c.key, visible, c.tabIndex), c.target);
    }
}

TEST(RibbonTabsTest, TheWheelMovesBetweenTabsButNeverToTheButton) {
    const std::vector<bool> visible{true, false, true};
    // A negative delta moves forward and a positive one back.
    EXPECT_EQ(RibbonWheelTarget(-120, visible, 0), 2);
    EXPECT_EQ(RibbonWheelTarget(120, visible, 2), 0);
    // The left key on this same tab would give kFocusAppButton; the wheel gives -1 instead.
    EXPECT_EQ(RibbonWheelTarget(120, visible, 0), -1);
    EXPECT_EQ(RibbonWheelTarget(-120, visible, 2), -1);
}

TEST(RibbonTabsTest, PageNamesTakeTheFirstFreeNumber) {
    const std::set<std::u16string> taken{u"bsRibbonPage1", u"bsRibbonPage3"};
    auto isTaken = [&](const std::u16string& name) { return taken.contains(name); };
    // Numbers are tried upwards from 1, so the gap at 2 is filled although 3 is taken.
    EXPECT_EQ(FirstFreeName(u"bsRibbonPage", isTaken), u"bsRibbonPage2");
    EXPECT_EQ(FirstFreeName(u"bsAppMenuPage", isTaken), u"bsAppMenuPage1");
}

} // namespace
