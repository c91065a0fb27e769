/*
 * Formats frequency rows for the table and the chart. Both take their figures from Percent, but
 * the chart gets a rounded number and the table a formatted text. The functions keep no state, and
 * the row pointers handed out by Rows still belong to the list.
 */
#include "app/model/freq/FreqTable.h"

#include "classlib/text/Format.h"
#include "classlib/text/StrUtils.h"

#include <cmath>

using xw::TXWSPSSFreq;
using xw::TXWSPSSFreqList;

namespace zyr {

std::vector<const TXWSPSSFreq*> FreqTable::Rows(const TXWSPSSFreqList* list) {
    std::vector<const TXWSPSSFreq*> rows;
    if (list == nullptr) return rows;
    rows.reserve(static_cast<size_t>(list->Count()));
    for (int i = 0; i < list->Count(); ++i) rows.push_back(list->FreqAt(i));
    return rows;
}

double FreqTable::Percent(int count, int records) {
    if (records <= 0) return 0;
    // The cast comes before the division, as an integer division would give 0 for a count below
    // records.
    return static_cast<double>(count) / records * 100;
}

double FreqTable::BarValue(int count, int records) {
    // Rounds at ten times the scale: 1 of 3 records is 33.33 percent, 333.3 rounds to 333, and the
    // bar is 33.3.
    return std::round(Percent(count, records) * 10) / 10;
}

cl::ustring FreqTable::BarLabel(const TXWSPSSFreq& row) {
    cl::ustring label = row.FreqLabel();
    // The value is taken with its blanks here, unlike in ValueCell.
    return label.empty() ? cl::ustring(row.FFreqValue) : label;
}

cl::ustring FreqTable::ValueCell(const TXWSPSSFreq& row) {
    const cl::ustring label = row.FreqLabel();
    // A string value keeps the blanks that fill its field: they stay out of
    // the row's text, as a number's leading ones do.
    if (label.empty()) return cl::Trim(row.FFreqValue);
    return cl::Trim(cl::Format(u"%s: %s", {cl::Trim(row.FFreqValue), label}));
}

cl::ustring FreqTable::CountCell(const TXWSPSSFreq& row) {
    return cl::Format(u"%d", {row.FFreqCount});
}

cl::ustring FreqTable::PercentCell(const TXWSPSSFreq& row, int records) {
    return cl::Format(u"%.1f", {Percent(row.FFreqCount, records)});
}

bool FreqTable::IsMissingRow(const TXWSPSSFreq& row) {
    // Looks at the end of the finished cell text, so the match may come from the label or, without
    // one, from the value.
    return ValueCell(row).ends_with(u"sysmis");
}

cl::ustring FreqTable::CountingText(xw::TXWLangSet lang) {
    return lang == xw::ls_PL ? u"Liczenie..." : u"Counting...";
}

cl::ustring FreqTable::CountingHint(cl::ustring_view id, xw::TXWLangSet lang) {
    return cl::Format(lang == xw::ls_PL ? u"Liczenie częstości %s..." : u"Counting frequencies of %s...",
                      {cl::ustring(id)});
}

} // namespace zyr
