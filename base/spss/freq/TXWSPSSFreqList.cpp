#include "base/spss/freq/TXWSPSSFreqList.h"

namespace xw {

TXWSPSSFreq* TXWSPSSFreqList::AddFreq(cl::ustring freqValue, int count, bool isMis, const TXWSPSSVal* val) {
    auto row = std::make_unique<TXWSPSSFreq>();
    row->FFreqValue = std::move(freqValue);
    row->FFreqCount = count;
    row->FFreqIsMis = isMis;
    row->FFreqXWVal = val;
    auto* result = row.get();
    Add(std::move(row));
    return result;
}

} // namespace xw
