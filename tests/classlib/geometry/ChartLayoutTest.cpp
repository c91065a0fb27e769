/*
 * Splits chart values into pages and turns the visible ones into rectangles for rows, bars and
 * labels. The helpers build the parameters of a 400 by 337 chart and a rising series; each layout
 * test builds a ChartLayout from such input and reads the results. The last test covers the colour
 * blend on its own.
 */
#include "classlib/geometry/ChartLayout.h"

#include <gtest/gtest.h>

#include <vector>

using namespace cl;

namespace {

ChartLayoutParams FrequencyChart(int page, int perPage = 11) {
    ChartLayoutParams p;
    p.Width = 400;
    p.Height = 337;
    p.PointsPerPage = perPage;
    p.Page = page;
    return p;
}

std::vector<double> Values(int count) {
    std::vector<double> v;
    for (int i = 0; i < count; ++i) v.push_back(1.0 + i);
    return v;
}

} // namespace

TEST(ChartLayout, PagesOfElevenKeepTheirRowsOnTheShortLastPage) {
    const std::vector<double> values = Values(25);
    struct Case {
        // With 25 values and 11 to a page, page 3 starts at 22 and holds 25 - 22 = 3. Asking for
        // page 9 or 0 is clamped to 3 or 1.
        int askedPage, page, first, visible;
    } cases[] = {{1, 1, 0, 11}, {2, 2, 11, 11}, {3, 3, 22, 3}, {9, 3, 22, 3}, {0, 1, 0, 11}};
    for (const Case& c : cases) {
        const ChartLayout layout(FrequencyChart(c.askedPage), values);
        EXPECT_EQ(layout.NumPages(), 3);
        EXPECT_EQ(layout.Page(), c.page) << c.askedPage;
        EXPECT_EQ(layout.FirstIndex(), c.first) << c.askedPage;
        EXPECT_EQ(layout.VisibleCount(), c.visible) << c.askedPage;
        EXPECT_EQ(layout.RowCount(), 11);
    }
    const ChartLayout full(FrequencyChart(1), values);
    const ChartLayout last(FrequencyChart(3), values);
    EXPECT_EQ(last.BarRect(0).Height(), full.BarRect(0).Height());
    // Row 3 of the last page would be value 22 + 3 = 25, one past the end, so it has a row but no
    // bar.
    EXPECT_TRUE(last.BarRect(3).IsEmpty());
}

TEST(ChartLayout, PageCounts) {
    EXPECT_EQ(ChartLayout::PageCount(0, 11), 1);
    EXPECT_EQ(ChartLayout::PageCount(11, 11), 1);
    EXPECT_EQ(ChartLayout::PageCount(12, 11), 2);
    // A page size of 0 means no paging, so all 25 values share one page.
    EXPECT_EQ(ChartLayout::PageCount(25, 0), 1);
    EXPECT_EQ(ChartLayout::PageCount(3, 3), 1);
}

TEST(ChartLayout, PlotSitsInsideMarginsAndLabelAreaAndBarsScaleToThePage) {
    const ChartLayout layout(FrequencyChart(1, 3), std::vector<double>{10.0, 40.0, 0.0, 5.0});
    EXPECT_EQ(layout.PlotRect(), Rect(5 + 70 + 3, 5, 400 - 7, 337 - 7));
    EXPECT_EQ(layout.ScaleMaximum(), 40.0);
    const TRect longest = layout.BarRect(1);
    EXPECT_EQ(longest.Left, layout.AxisX());
    EXPECT_EQ(longest.Width(), layout.PlotRect().Width() - 15); // room for the mark
    // The plot is 393 - 78 = 315 wide, less 15 gives 300 for the value 40. The value 10 gets a
    // quarter, 75; the + 2 makes the division round to nearest.
    EXPECT_EQ(layout.BarRect(0).Width(), (longest.Width() + 2) / 4);
    EXPECT_TRUE(layout.BarRect(2).IsEmpty());
    // Rows run from the top down and split the plot height.
    EXPECT_EQ(layout.RowRect(0).Top, 5);
    // The plot height of 325 does not divide by three, yet the last row must still end exactly on
    // the plot's bottom.
    EXPECT_EQ(layout.RowRect(2).Bottom, 330);
    EXPECT_LT(layout.RowCentre(0), layout.RowCentre(1));
    // Bars fill 70 % of their row, centred.
    const TRect row = layout.RowRect(1);
    EXPECT_NEAR(longest.Height(), row.Height() * 0.7, 1.0);
    EXPECT_NEAR(longest.Top - row.Top, row.Bottom - longest.Bottom, 1.0);
    EXPECT_EQ(layout.LabelRect(1), Rect(5, row.Top, 75, row.Bottom));
}

TEST(ChartLayout, AnEmptyChartHasOnePageAndNoBars) {
    const ChartLayout layout(FrequencyChart(1), std::vector<double>{});
    EXPECT_EQ(layout.NumPages(), 1);
    EXPECT_EQ(layout.VisibleCount(), 0);
    EXPECT_EQ(layout.ScaleMaximum(), 0.0);
    EXPECT_TRUE(layout.BarRect(0).IsEmpty());
}

TEST(ChartLayout, BlendColorRunsFromOneColourToTheOther) {
    const TColor top = MakeColor(228, 228, 228);
    EXPECT_EQ(BlendColor(top, clWhite, 0, 100), top);
    EXPECT_EQ(BlendColor(top, clWhite, 100, 100), clWhite);
    // Halfway from 228 to 255 is 241.5, and the fraction is dropped.
    EXPECT_EQ(BlendColor(top, clWhite, 50, 100), MakeColor(241, 241, 241));
    // With a total of 0 there is no ratio to take, so the first colour comes back.
    EXPECT_EQ(BlendColor(top, clWhite, 7, 0), top);
}
