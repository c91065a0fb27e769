// What the frequency chart shows: one bar per frequency row, at most eleven a
// page, the page on display and its page text, and how many lines each axis
// label may take at that page size.
#pragma once

#include "base/XWLang.h"
#include "base/spss/freq/TXWSPSSFreqList.h"

#include <vector>

namespace zyr {

class FreqChartModel {
public:
    static constexpr int kMaxPointsPerPage = 11;

    struct Point {
        double value; // percent of the records, one decimal

        bool operator==(const Point&) const = default;
    };

    // The bars of the rows (none without a list), page 1 shown. The model
    // keeps pointing at the rows, which must outlive it or the next Fill.
    void Fill(const xw::TXWSPSSFreqList* list, int records);
    void Clear();

    const std::vector<Point>& Points() const { return points_; }
    // The label of the bar at index, made when asked: the chart shows a page
    // of bars at a time, and many thousands of labels made at once would
    // cost more than the rest of the chart.
    cl::ustring Label(int index) const;
    int PointsPerPage() const;
    // 1 while there are no bars, so the page text stays readable.
    int PageCount() const;
    int Page() const { return page_; }
    // Index of the first bar on the page shown and the number of bars on it.
    int FirstOnPage() const;
    int CountOnPage() const;

    // Page Down shows the next page, Page Up the previous one; both stop at
    // the ends.
    void PageDown();
    void PageUp();
    // The given page, taken into 1 .. PageCount.
    void ShowPage(int page);

    cl::ustring PageText(xw::TXWLangSet lang) const;
    int LinesAllowed() const;

private:
    std::vector<Point> points_;
    std::vector<const xw::TXWSPSSFreq*> rows_;
    int page_ = 1;
};

} // namespace zyr
