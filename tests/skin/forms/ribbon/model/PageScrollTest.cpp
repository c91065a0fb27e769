#include "skin/forms/ribbon/model/PageScroll.h"

#include <gtest/gtest.h>

using namespace skinforms;

namespace {

using Direction = PageScroll::Direction;

// A page 300 wide whose content ends at 500: with the buttons shown its
// client is 276 wide.
PageScroll ScrolledToTheEnd() {
    PageScroll s;
    s.Calc(500, 276);
    s.Step(Direction::End, 0, 276);
    return s;
}

TEST(PageScrollTest, ContentThatDoesNotFitShowsTheButtonsAndSetsTheRange) {
    PageScroll s;
    const PageScroll::Change c = s.Calc(500, 276);
    EXPECT_TRUE(c.ShowButtons);
    EXPECT_EQ(c.ContentDelta, 0);
    EXPECT_EQ(s.Max(), 499);
    EXPECT_EQ(s.Page(), 276);
    EXPECT_EQ(s.Position(), 0);
}

TEST(PageScrollTest, AStepGoesOneClientWidthClampedToTheEnd) {
    PageScroll s;
    s.Calc(1000, 276);
    EXPECT_EQ(s.Step(Direction::End, 0, 276), 276);
    EXPECT_EQ(s.Position(), 276);
    EXPECT_EQ(s.Step(Direction::End, 0, 276), 276);
    EXPECT_EQ(s.Step(Direction::End, 0, 276), 172); // Max - Page + 1 = 724
    EXPECT_EQ(s.Step(Direction::End, 0, 276), 0); // the end is reached
    EXPECT_EQ(s.Step(Direction::Start, 100, 276), -100);
    EXPECT_EQ(s.Step(Direction::Start, 1000, 276), -624);
    EXPECT_EQ(s.Position(), 0);
    EXPECT_EQ(s.Step(Direction::Start, 0, 276), 0);
}

TEST(PageScrollTest, TheFirstStepOfA300PixelPageWithContentTo500) {
    const PageScroll s = ScrolledToTheEnd();
    EXPECT_EQ(s.Position(), 224);
    EXPECT_EQ(s.OldPosition(), 224);
}

TEST(PageScrollTest, APageThatGrowsWhileScrolledBringsTheContentBackByTheGrowth) {
    PageScroll s = ScrolledToTheEnd();
    // The content (now from -224 to 276) after the page grew by 50.
    s.Resized(300, 350);
    const PageScroll::Change c = s.Calc(276, 326);
    EXPECT_EQ(c.ContentDelta, -50);
    EXPECT_EQ(s.Position(), 174);
    EXPECT_EQ(s.SizeOffset(), 0);
}

TEST(PageScrollTest, GrowthNeverScrollsPastTheOrigin) {
    PageScroll s;
    s.Calc(300, 276);
    s.Step(Direction::End, 10, 276); // position 10, content now ends at 290
    s.Resized(300, 400);
    // Grown by 100 but scrolled by 10 only: the content comes back by 10.
    const PageScroll::Change c = s.Calc(290, 296);
    EXPECT_EQ(c.ContentDelta, -10);
    EXPECT_EQ(s.Position(), 0);
    EXPECT_TRUE(c.ShowButtons);
}

TEST(PageScrollTest, ContentThatShrinksWhileScrolledEndsAtThePagesEdge) {
    PageScroll s = ScrolledToTheEnd();
    // A child went: the content now ends at 200 of the 276 client.
    const PageScroll::Change c = s.Calc(200, 276);
    EXPECT_EQ(c.ContentDelta, -76);
    EXPECT_EQ(s.Position(), 148);
    EXPECT_TRUE(c.ShowButtons);
}

TEST(PageScrollTest, ContentThatFitsGoesBackToTheOriginAndHidesTheButtons) {
    PageScroll s = ScrolledToTheEnd();
    const PageScroll::Change c = s.Calc(10, 300);
    EXPECT_EQ(c.ContentDelta, -224);
    EXPECT_FALSE(c.ShowButtons);
    EXPECT_EQ(s.Max(), 0);
    EXPECT_EQ(s.Page(), 0);
    EXPECT_EQ(s.Position(), 0);
    EXPECT_EQ(s.OldPosition(), 224); // the horizontal page keeps it
    PageScroll v = ScrolledToTheEnd();
    v.SetResetOldPositionOnFit(true);
    v.Calc(10, 300);
    EXPECT_EQ(v.OldPosition(), 0);
}

TEST(PageScrollTest, ANewSizeCountsAsGrowthOnlyFromANonZeroSize) {
    PageScroll s;
    s.Resized(0, 300);
    EXPECT_EQ(s.SizeOffset(), 0);
    s.Resized(300, 250);
    EXPECT_EQ(s.SizeOffset(), 0);
    s.Resized(250, 300);
    EXPECT_EQ(s.SizeOffset(), 50);
}

} // namespace
