/*
 * Covers the frequency table and the bar chart made from the same list of frequencies. FreqTable
 * turns a list into rows and a row into cell texts, a bar label and a bar value; FreqChartModel
 * takes the list through Fill, splits the bars into pages and moves between them. Each Fill
 * replaces what was there before. The chart keeps pointing at the list's rows, so the list has to
 * outlive the calls to Label.
 */
#include "app/model/freq/FreqChartModel.h"
#include "app/model/freq/FreqTable.h"

#include "classlib/text/Format.h"
#include "classlib/text/FormatSettings.h"

#include <gtest/gtest.h>

using namespace xw;
using namespace zyr;

namespace {

// The text with "." as the decimal separator of the current locale.
cl::ustring FreqDecimal(cl::ustring text) {
    // Expected percents are written with a point while the cells follow the locale, so under a
    // comma locale "33.3" has to become "33,3".
    for (char16_t& c : text)
        if (c == u'.') c = cl::CurrentFormatSettings().DecimalSeparator;
    return text;
}

std::unique_ptr<TXWSPSSFreqList> FreqValues(int count) {
    auto list = std::make_unique<TXWSPSSFreqList>();
    // Value i occurs i times and has no label; "%2d" pads its text to two places, so 1 becomes "
    // 1". The counts of 25 values add up to 25 * 26 / 2 = 325.
    for (int i = 1; i <= count; ++i) list->AddFreq(cl::Format(u"%2d", {i}), i, false, nullptr);
    return list;
}

} // namespace

TEST(FreqTable, RowsReadValueLabelCountAndPercent) {
    const TXWSPSSVal yes(1, u"Yes");
    TXWSPSSFreqList list;
    list.AddFreq(u" 1", 3, false, &yes);
    list.AddFreq(u" 2", 2, false, nullptr);
    list.AddFreq(u" 9", 1, true, nullptr);
    list.AddFreq(u"  ", 0, false, nullptr);
    const struct {
        int records;
        const char16_t* percents[4];
        double bars[4];
    } cases[] = {
        {6, {u"50.0", u"33.3", u"16.7", u"0.0"}, {50.0, 33.3, 16.7, 0.0}},
        {7, {u"42.9", u"28.6", u"14.3", u"0.0"}, {42.9, 28.6, 14.3, 0.0}},
        {0, {u"0.0", u"0.0", u"0.0", u"0.0"}, {0.0, 0.0, 0.0, 0.0}}, // no records: nothing to divide by
    };
    const char16_t* values[] = {u"1: Yes", u"2", u"9: sysmis", u""};
    const char16_t* counts[] = {u"3", u"2", u"1", u"0"};
    // Where a row has no label, the bar shows the value text with its blanks, which the table cell
    // drops. A missing row without a label shows "sysmis" instead.
    const char16_t* labels[] = {u"Yes", u" 2", u"sysmis", u"  "};
    const bool missing[] = {false, false, true, false};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.records);
        const auto rows = FreqTable::Rows(&list);
        ASSERT_EQ(rows.size(), 4u);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(FreqTable::ValueCell(*rows[i]), values[i]);
            EXPECT_EQ(FreqTable::CountCell(*rows[i]), counts[i]);
            EXPECT_EQ(FreqTable::PercentCell(*rows[i], c.records), FreqDecimal(c.percents[i]));
            EXPECT_EQ(FreqTable::IsMissingRow(*rows[i]), missing[i]);
            EXPECT_EQ(FreqTable::BarLabel(*rows[i]), labels[i]);
            // The bar value is rounded to one decimal like the cell: 2 of 6 gives 33.3, not
            // 33.333.
            EXPECT_DOUBLE_EQ(FreqTable::BarValue(rows[i]->FFreqCount, c.records), c.bars[i]);
        }
    }
}

// A string value fills its field with blanks after it: they stay out of the
// row's text, before the label as after a value without one.
TEST(FreqTable, AStringValuesBlanksStayOutOfItsRow) {
    const TXWSPSSVal female(0, u"Female");
    TXWSPSSFreqList list;
    list.AddFreq(u"F       ", 2, false, &female);
    list.AddFreq(u"X       ", 1, false, nullptr);
    const auto rows = FreqTable::Rows(&list);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(FreqTable::ValueCell(*rows[0]), u"F: Female");
    EXPECT_EQ(FreqTable::ValueCell(*rows[1]), u"X");
}

TEST(FreqTable, AnAbsentListGivesAnEmptyTableAndChart) {
    EXPECT_TRUE(FreqTable::Rows(nullptr).empty());
    FreqChartModel chart;
    // Filled first, so that the null list has five bars to clear away.
    chart.Fill(FreqValues(5).get(), 5);
    chart.Fill(nullptr, 5);
    EXPECT_TRUE(chart.Points().empty());
    EXPECT_EQ(chart.PointsPerPage(), 0);
    EXPECT_EQ(chart.CountOnPage(), 0);
    EXPECT_EQ(chart.PageText(ls_EN), u"Page 1 of 1");
}

TEST(FreqChartModel, PagesOfElevenBars) {
    const struct {
        int values;
        int perPage;
        int pages;
        std::vector<int> onPage; // bars on pages 1, 2, ...
        int lines;
    } cases[] = {
        {25, 11, 3, {11, 11, 3}, 2}, {22, 11, 2, {11, 11}, 2}, {11, 11, 1, {11}, 2}, {10, 10, 1, {10}, 2},
        {7, 7, 1, {7}, 3},           {3, 3, 1, {3}, 7},        {1, 1, 1, {1}, 22},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.values);
        FreqChartModel chart;
        // The list is a temporary and gone after this statement, while the model still points at
        // its rows: the checks below ask for numbers and not for a Label.
        chart.Fill(FreqValues(c.values).get(), 100);
        EXPECT_EQ(chart.PointsPerPage(), c.perPage);
        // Rounded up: 25 bars at 11 a page make 3 pages, the last with 3 bars.
        EXPECT_EQ(chart.PageCount(), c.pages);
        EXPECT_EQ(chart.LinesAllowed(), c.lines);
        EXPECT_EQ(chart.Page(), 1);
        std::vector<int> onPage;
        int first = 0;
        // PageDown runs after a page's checks. FirstOnPage counts from 0 over the whole list, so
        // for 25 bars it goes 0, 11, 22.
        for (int page = 1; page <= c.pages; ++page, chart.PageDown()) {
            EXPECT_EQ(chart.Page(), page);
            EXPECT_EQ(chart.FirstOnPage(), first);
            onPage.push_back(chart.CountOnPage());
            first += chart.CountOnPage();
        }
        EXPECT_EQ(onPage, c.onPage);
    }
}

TEST(FreqChartModel, PageUpAndDownStopAtTheEnds) {
    FreqChartModel chart;
    chart.Fill(FreqValues(25).get(), 325);
    // The last value occurs 25 times in 325 records: 7.69 percent, rounded to 7.7.
    EXPECT_EQ(chart.Points()[24], (FreqChartModel::Point{7.7}));
    const struct {
        const char* key;
        int page;
        const char16_t* english;
        const char16_t* polish;
    } steps[] = {
        {"up", 1, u"Page 1 of 3", u"Str. 1 z 3"},   {"down", 2, u"Page 2 of 3", u"Str. 2 z 3"},
        {"down", 3, u"Page 3 of 3", u"Str. 3 z 3"}, {"down", 3, u"Page 3 of 3", u"Str. 3 z 3"},
        {"up", 2, u"Page 2 of 3", u"Str. 2 z 3"},   {"up", 1, u"Page 1 of 3", u"Str. 1 z 3"},
    };
    // The steps share one chart and build on one another; the first "up" on page 1 and the third
    // "down" on page 3 change nothing.
    for (const auto& step : steps) {
        std::string(step.key) == "up" ? chart.PageUp() : chart.PageDown();
        SCOPED_TRACE(testing::Message() << step.key << " to " << step.page);
        EXPECT_EQ(chart.Page(), step.page);
        EXPECT_EQ(chart.PageText(ls_EN), step.english);
        EXPECT_EQ(chart.PageText(ls_PL), step.polish);
    }
    chart.Fill(FreqValues(3).get(), 3);
    EXPECT_EQ(chart.Page(), 1) << "new frequencies start on page 1";
}

// The bars' labels are made when asked for, from the rows the model was
// filled with: a row's label, else its value text, on whatever page.
TEST(FreqChartModel, LabelsAreMadeFromTheRowsWhenAskedFor) {
    const TXWSPSSVal yes(1, u"Yes");
    auto list = FreqValues(25);
    list->AddFreq(u" 1", 4, false, &yes);
    list->AddFreq(u" 9", 1, true, nullptr);
    FreqChartModel chart;
    chart.Fill(list.get(), 325);
    chart.ShowPage(3);
    const struct {
        int index;
        const char16_t* label;
    } cases[] = {{0, u" 1"}, {24, u"25"}, {25, u"Yes"}, {26, u"sysmis"}};
    // The index counts over the whole list and not from the start of page 3: 25 values and two
    // added rows allow 0 to 26.
    for (const auto& c : cases) EXPECT_EQ(chart.Label(c.index), c.label) << c.index;
    EXPECT_EQ(chart.Page(), 3);
    EXPECT_THROW(chart.Label(27), std::out_of_range);
    // The model points at the rows, which live as long as their list.
    const auto two = FreqValues(2);
    chart.Fill(two.get(), 3);
    EXPECT_EQ(chart.Label(1), u" 2") << "a new fill gives the new rows' labels";
}
