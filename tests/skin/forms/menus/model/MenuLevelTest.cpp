/*
 * Exercises MenuLevel, which holds a menu's lines, the active line and the run of lines now
 * visible. Most tests set an active line, step with NextItem or PriorItem, then check both the
 * line returned and where the run starts, since a step may move both. The level remembers its
 * state between calls, so the order of the expectations within a test matters. The last test
 * covers the caption parser that supplies the accelerators.
 */
#include "skin/forms/menus/model/MenuLevel.h"

#include <gtest/gtest.h>

#include <vector>

using namespace skinforms;
using cl::TRect;

namespace {

std::vector<MenuLine> Lines(int count) {
    return std::vector<MenuLine>(static_cast<std::size_t>(count), MenuLine{20});
}

// Ten lines of 20 in an items area 100 high between the scroll areas of 10:
// four lines show at a time.
MenuLevel ScrollingLevel(std::vector<MenuLine> lines, int itemsTop = 2) {
    return MenuLevel(std::move(lines), TRect{2, itemsTop, 102, itemsTop + 100}, true);
}

TEST(MenuLevelTest, ArrangesLinesBetweenTheScrollAreas) {
    const MenuLevel level = ScrollingLevel(Lines(10));
    EXPECT_EQ(level.VisibleStart(), 0);
    EXPECT_EQ(level.VisibleCount(), 4);
    EXPECT_EQ(level.LineRect(0), (TRect{2, 12, 102, 32}));
    EXPECT_EQ(level.LineRect(3), (TRect{2, 72, 102, 92}));
    EXPECT_EQ(level.LineAt({50, 40}), 1);
    EXPECT_EQ(level.LineAt({50, 5}), -1); // the upper scroll area
    EXPECT_FALSE(level.CanScrollUp());
    EXPECT_TRUE(level.CanScrollDown());
}

TEST(MenuLevelTest, UpOnTheFirstLineShowsTheLastWhereverTheItemsAreaStarts) {
    for (int itemsTop : {2, 30, 55}) {
        SCOPED_TRACE(itemsTop);
        MenuLevel level = ScrollingLevel(Lines(10), itemsTop);
        level.SetActive(0);
        EXPECT_EQ(level.PriorItem(), 9);
        // With four of ten lines visible the last run starts at 10 - 4 = 6, whatever the area's
        // top is.
        EXPECT_EQ(level.VisibleStart(), 6);
        EXPECT_TRUE(level.IsVisible(9));
    }
}

TEST(MenuLevelTest, DownPastTheLastVisibleLineScrollsAndWrapsToTheTop) {
    MenuLevel level = ScrollingLevel(Lines(10));
    level.SetActive(3);
    EXPECT_EQ(level.NextItem(), 4);
    EXPECT_EQ(level.VisibleStart(), 1);
    level.SetActive(9);
    while (level.VisibleStart() != 6) level.ScrollDown(false);
    EXPECT_EQ(level.NextItem(), 0);
    EXPECT_EQ(level.VisibleStart(), 0);
}

TEST(MenuLevelTest, SkippedLinesScrollTheRunAlong) {
    std::vector<MenuLine> lines = Lines(10);
    lines[4].Separator = true;
    lines[5].Enabled = false;
    MenuLevel level = ScrollingLevel(lines);
    level.SetActive(3);
    EXPECT_EQ(level.NextItem(), 6);
    EXPECT_TRUE(level.IsVisible(6));
    EXPECT_EQ(level.VisibleStart(), 3);
    EXPECT_EQ(level.PriorItem(), 3);
    EXPECT_TRUE(level.IsVisible(3));
}

TEST(MenuLevelTest, WhileThePointerScrollsTheRunStays) {
    MenuLevel level = ScrollingLevel(Lines(10));
    level.SetActive(3);
    EXPECT_EQ(level.NextItem(true), 4);
    EXPECT_EQ(level.VisibleStart(), 0);
}

TEST(MenuLevelTest, WithoutScrollingTheSearchStopsAtTheEnds) {
    std::vector<MenuLine> lines = Lines(4);
    lines[0].Enabled = false;
    lines[3].Separator = true;
    MenuLevel level(lines, TRect{2, 2, 102, 200}, false);
    EXPECT_EQ(level.NextItem(), 1); // no active line: from the top
    level.SetActive(2);
    EXPECT_EQ(level.NextItem(), 2); // nothing below: stays
    EXPECT_EQ(level.PriorItem(), 1);
    EXPECT_EQ(level.PriorItem(), 1); // nothing above: stays
    level.SetActive(-1);
    EXPECT_EQ(level.PriorItem(), 2); // no active line: from the bottom
}

TEST(MenuLevelTest, AcceleratorsPickTheFirstMatchEvenWhenDisabled) {
    std::vector<MenuLine> lines = Lines(3);
    lines[0].Accel = MenuAccelChar(u"&Open");
    lines[1].Accel = MenuAccelChar(u"E&xit");
    lines[1].Enabled = false;
    lines[2].Accel = MenuAccelChar(u"&Other");
    MenuLevel level(lines, TRect{0, 0, 100, 100}, false);
    EXPECT_EQ(level.Accelerate(u'x'), 1);
    EXPECT_EQ(level.Active(), 1);
    EXPECT_FALSE(level.Selectable(1));
    EXPECT_EQ(level.Accelerate(u'O'), 0);
    EXPECT_EQ(level.Accelerate(u'q'), -1);
    // A key without a match leaves the active line as it was.
    EXPECT_EQ(level.Active(), 0);
}

TEST(MenuLevelTest, AcceleratorCharacterOfACaption) {
    struct AccelCase {
        const char16_t* caption;
        char16_t accel;
    };
    // A doubled ampersand is a literal one and marks nothing, so the search goes on past it to the
    // C of Chips. The result is in upper case, and 0 stands for no accelerator, also when the
    // ampersand ends the caption.
    const AccelCase cases[] = {
        {u"&Open", u'O'}, {u"Save &as", u'A'}, {u"Fish && &Chips", u'C'}, {u"A&&B", 0}, {u"Trail&", 0}, {u"None", 0},
    };
    for (const AccelCase& c : cases) EXPECT_EQ(MenuAccelChar(c.caption), c.accel) << static_cast<int>(c.accel);
}

} // namespace
