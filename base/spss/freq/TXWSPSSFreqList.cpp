#include "base/spss/freq/TXWSPSSFreqList.h"

#include <algorithm>

namespace xw {

namespace {

constexpr size_t kFirstBlockRows = 16;
constexpr size_t kMostBlockRows = 8192;

} // namespace

TXWSPSSFreqList::TXWSPSSFreqList(const TXWSPSSFreqList& source) : TXWObjectList(false) {
    for (int i = 0; i < source.Count(); ++i) {
        const TXWSPSSFreq* row = source.FreqAt(i);
        AddFreq(row->FFreqValue, row->FFreqCount, row->FFreqIsMis, row->FFreqXWVal);
    }
}

TXWSPSSFreq& TXWSPSSFreqList::NewRow() {
    if (blocks_.empty() || blocks_.back().size() == blocks_.back().capacity()) {
        const size_t rows = blocks_.empty() ? kFirstBlockRows : std::min(2 * blocks_.back().capacity(), kMostBlockRows);
        blocks_.emplace_back().reserve(rows);
    }
    return blocks_.back().emplace_back();
}

TXWSPSSFreq* TXWSPSSFreqList::AddFreq(cl::ustring_view freqValue, int count, bool isMis, const TXWSPSSVal* val) {
    TXWSPSSFreq& row = NewRow();
    row.FFreqValue = texts_.Add(freqValue);
    row.FFreqCount = count;
    row.FFreqIsMis = isMis;
    row.FFreqXWVal = val;
    TXWObjectList::Add(&row);
    return &row;
}

} // namespace xw
