/*
 * Shows a bar chart on a form, captures what it paints and checks single pixels against the
 * chart's own layout. FrequencyChart sets up the chart and logs which labels a paint asks for, so
 * the tests can tell that only the visible page is worked on. ShowValues fills the series and
 * paints, and Capture then delivers the picture that Near and Dark judge. Other tests turn pages
 * by key, wheel and mouse, and check mark texts, label widths and change notices without a form.
 */
#include "tests/support/gui/WinTestSupport.h"

#include "classlib/gui/chart/TBarChart.h"
#include "classlib/text/FormatSettings.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/OnScreen.h"
#include "tests/support/gui/ScreenCapture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace cl;
using testing_support::ScreenCapture;

namespace {

using FormPtr = ComponentPtr<TForm>;

// Splits at blanks into lines that fit the label width, at most maxLines,
// the way the frequency view asks for its labels.
ustring WrapToWidth(TBarChart& chart, const ustring& text, int maxLines) {
    ustring result;
    ustring line;
    int lines = 0;
    // Moves the current line into the result. Once maxLines lines are stored it returns early, so
    // the words that follow are dropped.
    auto flush = [&] {
        if (line.empty() || lines >= maxLines) return;
        if (!result.empty()) result += TBarChart::LineSeparator;
        result += line;
        ++lines;
        line.clear();
    };
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(u' ', start);
        if (end == ustring::npos) end = text.size();
        const ustring word = text.substr(start, end - start);
        const ustring longer = line.empty() ? word : line + u" " + word;
        // Only a line that already holds a word is broken. A single word wider than the label area
        // therefore stays whole on its own line.
        if (!line.empty() && chart.MultiLineTextWidth(longer) > chart.LeftAxis().LabelsSize()) {
            flush();
            line = word;
        } else {
            line = longer;
        }
        start = end + 1;
    }
    // The loop stores a line only when the next word does not fit, so the last one is still
    // waiting here.
    flush();
    return result;
}

// The label handler keeps a pointer to this object, so the object must stay where it was built for
// as long as the chart can paint.
struct FrequencyChart {
    FormPtr form{wintest::MakeShownForm(420, 372)};
    TBarChart* chart = nullptr;
    // A set, because repeated paints may ask for the same label again.
    std::set<int> asked;

    FrequencyChart() {
        chart = new TBarChart(form.get());
        chart->SetBounds(0, 0, 420, 372);
        chart->SetParent(form.get());
        // Inverted, the axis runs downwards and the first value gets the top row.
        chart->LeftAxis().SetInverted(true);
        chart->LeftAxis().SetLabelsMultiLine(true);
        chart->LeftAxis().SetLabelsSize(70);
        chart->LeftAxis().SetLabelsSeparation(0);
        chart->LeftAxis().SetTickLength(3);
        chart->LeftAxis().SetMinorTicksVisible(false);
        chart->LeftAxis().SetGridVisible(false);
        chart->BottomAxis().SetLabelsVisible(false);
        chart->BottomAxis().SetGridVisible(false);
        // Keeps 15 pixels free to the right of the longest bar for its mark.
        chart->BottomAxis().SetMaximumOffset(15);
        chart->PageTool().SetFormat(u"Str. %d z %d");
        chart->OnGetAxisLabel = [this](TChartAxis* axis, TBarSeries*, int index, ustring& text) {
            asked.insert(index);
            // Fewer rows leave room for more lines: 11 points to a page give 22 / 11 = 2 lines, 3
            // points give 7. ShowValues(0) passes a page size of 0, so the division relies on an
            // empty series asking for no labels.
            if (axis->LabelsMultiLine()) text = WrapToWidth(*chart, text, 22 / chart->MaxPointsPerPage());
        };
    }

    // Values fall by 1.5 from 40, so the bars get shorter downwards and 25 of them still end at 4,
    // above zero. A page holds at most 11, and the view returns to page 1 because an earlier call
    // may have left another.
    void ShowValues(int count) {
        chart->Series1().Clear();
        chart->SetMaxPointsPerPage(std::min(count, 11));
        chart->SetPage(1);
        for (int i = 0; i < count; ++i)
            chart->Series1().Add(40.0 - i * 1.5, u"Odpowiedź numer " + std::u16string(1, u'A' + i) + u" bardzo długa");
        form->Show();
        chart->Repaint();
    }

    ScreenCapture Capture() { return wintest::CaptureAsPainted(*chart); }
};

// Pixels hold red at bit 16, green at bit 8 and blue at bit 0.
int Channel(uint32_t pixel, int shift) {
    return static_cast<int>((pixel >> shift) & 0xFF);
}

// Each channel may be off by the tolerance, which leaves room for rounding in the gradients.
bool Near(uint32_t pixel, TColor color, int tolerance) {
    return std::abs(Channel(pixel, 16) - ColorRed(color)) <= tolerance &&
           std::abs(Channel(pixel, 8) - ColorGreen(color)) <= tolerance &&
           std::abs(Channel(pixel, 0) - ColorBlue(color)) <= tolerance;
}

// All three channels must be below 128, so text counts as dark while the border colour (128, 128,
// 255) does not.
bool Dark(uint32_t pixel) {
    return Channel(pixel, 16) < 128 && Channel(pixel, 8) < 128 && Channel(pixel, 0) < 128;
}

} // namespace

TEST(BarChart, DrawsTwentyFiveValuesOverThreePagesWithWrappedLabels) {
    FrequencyChart f;
    f.ShowValues(25);
    TBarChart& chart = *f.chart;
    EXPECT_EQ(chart.NumPages(), 3);
    EXPECT_EQ(chart.Page(), 1);

    const ScreenCapture shot = f.Capture();
    shot.SavePng(testing_support::ScreenshotPath("bar_chart_page1.png"));
    ASSERT_EQ(shot.Width(), 420);
    ASSERT_EQ(shot.Height(), 372);
    // Only the page's labels are asked for.
    EXPECT_EQ(f.asked, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));

    // The background runs from grey at the top to white at the bottom.
    const uint32_t top = shot.Pixel(410, 2);
    const uint32_t middle = shot.Pixel(410, 186);
    const uint32_t bottom = shot.Pixel(410, 368);
    EXPECT_TRUE(Near(top, MakeColor(228, 228, 228), 2)) << std::hex << top;
    EXPECT_TRUE(Near(bottom, clWhite, 2)) << std::hex << bottom;
    // Top and bottom differ by 27, so a true blend lies about 13 from either. The margin of 5
    // rules out a plain fill in one of the end colours.
    EXPECT_GT(Channel(middle, 8), Channel(top, 8) + 5);
    EXPECT_LT(Channel(middle, 8), Channel(bottom, 8) - 5);
    // The border.
    EXPECT_TRUE(Near(shot.Pixel(0, 186), MakeColor(128, 128, 255), 0)) << std::hex << shot.Pixel(0, 186);
    EXPECT_TRUE(Near(shot.Pixel(419, 100), MakeColor(128, 128, 255), 0));

    // Each bar runs from the series colour at its right end to the light
    // end colour at the axis; the first (longest) bar is at the top.
    const ChartLayout layout = chart.Layout();
    const TRect first = layout.BarRect(0);
    const TRect last = layout.BarRect(10);
    ASSERT_FALSE(first.IsEmpty());
    // The page runs from the value 40 down to 40 - 10 * 1.5 = 25.
    EXPECT_GT(first.Width(), last.Width());
    EXPECT_LT(first.Top, last.Top);
    const int y = (first.Top + first.Bottom) / 2;
    // Right is exclusive, so the last painted column is one to its left.
    EXPECT_TRUE(Near(shot.Pixel(first.Right - 1, y), chart.Series1().SeriesColor(), 3))
        << std::hex << shot.Pixel(first.Right - 1, y);
    EXPECT_TRUE(Near(shot.Pixel(first.Left + 1, y), chart.Series1().GradientEndColor(), 6))
        << std::hex << shot.Pixel(first.Left + 1, y);

    // The longest bar's mark fits inside the border.
    int markRight = 0;
    // Finds the rightmost dark pixel beside the bar. Without a mark the result stays 0 and the
    // next check fails; column 419 is left out because it is the border.
    for (int px = first.Right; px < 419; ++px)
        if (Dark(shot.Pixel(px, y))) markRight = px;
    EXPECT_GT(markRight, first.Right + 3);
    EXPECT_TRUE(Near(shot.Pixel(419, y), MakeColor(128, 128, 255), 0));
    // Column 418 is the last one before the border. Dark pixels there would mean that the mark
    // runs into the edge.
    for (int py = first.Top; py < first.Bottom; ++py) EXPECT_FALSE(Dark(shot.Pixel(418, py))) << py;

    // The first label is wrapped into two lines: its text is taller than one line.
    ASSERT_NE(chart.AxisLabel(0).find(TBarChart::LineSeparator), ustring::npos);
    const TRect labels = layout.LabelRect(0);
    // The limits start crossed over, so the first dark pixel sets both. If there is none, the
    // difference is negative and the check below fails.
    int firstDark = labels.Bottom, lastDark = labels.Top;
    for (int py = labels.Top; py < labels.Bottom; ++py)
        for (int px = labels.Left; px < labels.Right; ++px)
            if (Dark(shot.Pixel(px, py))) {
                firstDark = std::min(firstDark, py);
                lastDark = std::max(lastDark, py);
            }
    EXPECT_GE(lastDark - firstDark, 18);
}

TEST(BarChart, PagesTurnByKeyWheelAndPageText) {
    FrequencyChart f;
    f.ShowValues(25);
    TBarChart& chart = *f.chart;
    int changes = 0;
    chart.OnPageChange = [&](TObject*) { ++changes; };
    const HWND w = chart.Handle();

    ::SendMessageW(w, WM_KEYDOWN, VK_NEXT, 1);
    EXPECT_EQ(chart.Page(), 2);
    // Forgets the labels of page 1, so that the set holds just what painting page 2 asks for.
    f.asked.clear();
    f.Capture();
    EXPECT_EQ(f.asked, (std::set<int>{11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}));

    ::SendMessageW(w, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)), MAKELPARAM(100, 100));
    // A negative wheel delta, turning towards the user, goes on to the next page.
    EXPECT_EQ(chart.Page(), 3);
    ::SendMessageW(w, WM_KEYDOWN, VK_NEXT, 1); // no page after the last
    EXPECT_EQ(chart.Page(), 3);
    EXPECT_EQ(chart.PageTool().Text(chart.Page(), chart.NumPages()), u"Str. 3 z 3");

    // The short last page keeps the bar thickness.
    const ChartLayout layout = chart.Layout();
    // Page 3 begins at value 22 and shows 25 - 22 = 3 bars, but still divides its height into 11
    // rows.
    EXPECT_EQ(layout.VisibleCount(), 3);
    EXPECT_EQ(layout.RowCount(), 11);

    const TRect tool = chart.PageToolRect();
    EXPECT_EQ(tool.Left, 5);
    EXPECT_EQ(tool.Top, 325);
    ::SendMessageW(w, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(tool.Left + 2, tool.Top + 2));
    ::SendMessageW(w, WM_LBUTTONUP, 0, MAKELPARAM(tool.Left + 2, tool.Top + 2));
    EXPECT_EQ(chart.Page(), 1); // after the last page comes the first
    ::SendMessageW(w, WM_KEYDOWN, VK_PRIOR, 1);
    EXPECT_EQ(chart.Page(), 1);
    // The notices are for 1 to 2, 2 to 3 and 3 to 1. The keys pressed at the last and first page
    // changed nothing and are not told.
    EXPECT_EQ(changes, 3);
}

TEST(BarChart, AnEmptySeriesDrawsItsAxesWithoutAskingForLabels) {
    FrequencyChart f;
    f.ShowValues(0);
    const ScreenCapture shot = f.Capture();
    EXPECT_TRUE(f.asked.empty());
    EXPECT_EQ(f.chart->NumPages(), 1);
    const TRect plot = f.chart->Layout().PlotRect();
    EXPECT_TRUE(Dark(shot.Pixel(plot.Left, (plot.Top + plot.Bottom) / 2)));
    // The plot's bottom edge is exclusive, so the axis line lies on the row just below the plot.
    EXPECT_TRUE(Dark(shot.Pixel((plot.Left + plot.Right) / 2, plot.Bottom)));
}

TEST(BarChart, MarksUseTheLocaleSeparatorsAndMultiLineWidthTakesTheWidestLine) {
    TBarChart chart;
    chart.Series1().Add(1234.56, u"a");
    const FormatSettings& fs = CurrentFormatSettings();
    // The value 1234.56 is rounded to one decimal and grouped by thousands. The separators come
    // from the current settings, so the check holds in any locale.
    EXPECT_EQ(chart.Series1().MarkText(0), ustring(u"1") + fs.ThousandSeparator + u"234" + fs.DecimalSeparator + u"6");
    const int wide = chart.MultiLineTextWidth(u"WWWWWW");
    // The carriage return parts the lines, and the widest one alone decides the width.
    EXPECT_EQ(chart.MultiLineTextWidth(u"ii\rWWWWWW\rii"), wide);
    EXPECT_LT(chart.MultiLineTextWidth(u"ii"), wide);
}

TEST(BarChart, PointsAddedInAnUpdateAreToldOnceAtItsOutermostEnd) {
    TBarSeries series;
    int told = 0;
    series.OnChange = [&] { ++told; };
    series.BeginUpdate();
    series.BeginUpdate();
    for (int i = 0; i < 3; ++i) series.Add(i, u"x");
    // Updates nest: the first end only closes the inner one, and the three added points stay
    // untold until the outer one closes.
    series.EndUpdate();
    EXPECT_EQ(told, 0);
    series.EndUpdate();
    EXPECT_EQ(told, 1);
    EXPECT_EQ(series.Count(), 3);
    series.BeginUpdate();
    series.EndUpdate();
    EXPECT_EQ(told, 1); // nothing changed, nothing told
    series.Add(3, u"y");
    // Outside an update, a point is told as soon as it is added.
    EXPECT_EQ(told, 2);
}

// Points added without labels, before or after one with a label, take the
// series' own source, asked for the labels of the page painted only, whichever
// page that is.
TEST(BarChart, LabelsLeftToTheSeriesAreMadeForThePagePaintedOnly) {
    FrequencyChart f;
    TBarChart& chart = *f.chart;
    std::set<int> made;
    chart.Series1().OnGetLabel = [&made](int index) {
        made.insert(index);
        return u"Value " + std::u16string(1, u'A' + index);
    };
    chart.SetMaxPointsPerPage(11);
    // An empty label leaves the text to OnGetLabel. With the two points below there are 27, so
    // page 3 runs from 22 to 26.
    for (int i = 0; i < 25; ++i) chart.Series1().Add(40.0 - i * 1.5, ustring());
    chart.Series1().Add(1.0, u"Given");
    chart.Series1().Add(0.5, ustring());
    // The page is chosen before the form is shown; painting page 1 first would put its labels into
    // both sets.
    chart.SetPage(3);
    f.form->Show();
    const ScreenCapture shot = f.Capture();
    shot.SavePng(testing_support::ScreenshotPath("bar_chart_labels_made_page3.png"));
    // Point 25 has a label of its own, so the series' source is skipped for it, while the axis
    // handler still sees all five.
    EXPECT_EQ(made, (std::set<int>{22, 23, 24, 26}));
    EXPECT_EQ(f.asked, (std::set<int>{22, 23, 24, 25, 26}));
    // Letters count up from A: index 23 gives X, and 26 gives the character after Z, the bracket.
    const struct {
        int index;
        const char16_t* label;
    } cases[] = {{0, u"Value A"}, {23, u"Value X"}, {25, u"Given"}, {26, u"Value ["}};
    for (const auto& c : cases) {
        // Point 0 is on no painted page, so its label is made on demand here. That would add to
        // the set of made labels, so these calls come after the set has been checked.
        EXPECT_EQ(chart.Series1().Label(c.index), c.label) << c.index;
        EXPECT_EQ(chart.AxisLabel(c.index), c.label) << c.index;
    }
    // A label on the page is painted: its band holds dark text.
    const TRect band = chart.Layout().LabelRect(1);
    // Row 1 of page 3 is point 23. The search stops at the first dark pixel, as one is enough to
    // show that text was drawn.
    bool dark = false;
    for (int py = band.Top; py < band.Bottom && !dark; ++py)
        for (int px = band.Left; px < band.Right && !dark; ++px) dark = Dark(shot.Pixel(px, py));
    EXPECT_TRUE(dark);
}
