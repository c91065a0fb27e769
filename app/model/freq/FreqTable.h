// The cells of the frequency table and the values of its chart bars, made from
// a variable's frequency rows and the data file's number of records.
#pragma once

#include "base/XWLang.h"
#include "base/spss/freq/TXWSPSSFreqList.h"

#include <vector>

namespace zyr {

class FreqTable {
public:
    // The rows in list order; none when the variable has no list (its
    // counting found no copy to read).
    static std::vector<const xw::TXWSPSSFreq*> Rows(const xw::TXWSPSSFreqList* list);

    // count / records in percent; 0 when there are no records to divide by.
    static double Percent(int count, int records);
    // The bar's length: the percentage rounded to one decimal.
    static double BarValue(int count, int records);
    // The row's label when it has one, else its value text.
    static cl::ustring BarLabel(const xw::TXWSPSSFreq& row);

    // "value: label" or the value alone, blanks around removed.
    static cl::ustring ValueCell(const xw::TXWSPSSFreq& row);
    static cl::ustring CountCell(const xw::TXWSPSSFreq& row);
    // The percentage with one decimal.
    static cl::ustring PercentCell(const xw::TXWSPSSFreq& row, int records);
    // A declared missing value's row, painted maroon.
    static bool IsMissingRow(const xw::TXWSPSSFreq& row);
    // Said in place of the variable's name while its values are counted: the
    // label, narrow, says it short; its hint names the variable.
    static cl::ustring CountingText(xw::TXWLangSet lang);
    static cl::ustring CountingHint(cl::ustring_view id, xw::TXWLangSet lang);
};

} // namespace zyr
