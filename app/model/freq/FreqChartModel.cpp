/*
 * Turns frequency rows into chart bars and keeps track of the page shown. Fill builds two parallel
 * vectors, bar values and the rows behind them, so one index serves both Points and Label. Only
 * the page number is stored; the other page figures are worked out from the number of bars on each
 * call.
 */
#include "app/model/freq/FreqChartModel.h"

#include "app/model/freq/AxisLabelWrapper.h"
#include "app/model/freq/FreqTable.h"
#include "classlib/text/Format.h"

#include <algorithm>

using xw::ls_PL;
using xw::TXWLangSet;
using xw::TXWSPSSFreq;
using xw::TXWSPSSFreqList;

namespace zyr {

void FreqChartModel::Fill(const TXWSPSSFreqList* list, int records) {
    // Clearing first means a null list leaves no bars and page 1.
    Clear();
    if (list == nullptr) return;
    rows_ = FreqTable::Rows(list);
    points_.reserve(rows_.size());
    for (const TXWSPSSFreq* row : rows_) points_.push_back({FreqTable::BarValue(row->FFreqCount, records)});
}

cl::ustring FreqChartModel::Label(int index) const {
    return FreqTable::BarLabel(*rows_.at(static_cast<size_t>(index)));
}

void FreqChartModel::Clear() {
    points_.clear();
    rows_.clear();
    page_ = 1;
}

int FreqChartModel::PointsPerPage() const {
    return std::min(static_cast<int>(points_.size()), kMaxPointsPerPage);
}

int FreqChartModel::PageCount() const {
    const int perPage = PointsPerPage();
    if (perPage == 0) return 1;
    // Rounds up: 25 bars at 11 a page give (25 + 10) / 11 = 3 pages.
    return (static_cast<int>(points_.size()) + perPage - 1) / perPage;
}

int FreqChartModel::FirstOnPage() const {
    return (page_ - 1) * PointsPerPage();
}

int FreqChartModel::CountOnPage() const {
    // The last page may be short: with 25 bars, page 3 starts at index 22 and holds 3.
    return std::min(PointsPerPage(), static_cast<int>(points_.size()) - FirstOnPage());
}

void FreqChartModel::PageDown() {
    page_ = std::min(page_ + 1, PageCount());
}

void FreqChartModel::PageUp() {
    page_ = std::max(page_ - 1, 1);
}

void FreqChartModel::ShowPage(int page) {
    page_ = std::clamp(page, 1, PageCount());
}

cl::ustring FreqChartModel::PageText(TXWLangSet lang) const {
    return cl::Format(lang == ls_PL ? u"Str. %d z %d" : u"Page %d of %d", {page_, PageCount()});
}

int FreqChartModel::LinesAllowed() const {
    return AxisLabelWrapper::LinesAllowed(PointsPerPage());
}

} // namespace zyr
