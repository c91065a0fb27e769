// The frequency rows of one variable, in collation order of their value texts; owns them.
#pragma once

#include "base/TXWObjectList.h"
#include "base/spss/freq/TXWSPSSFreq.h"

namespace xw {

class TXWSPSSFreqList : public TXWObjectList {
public:
    TXWSPSSFreqList() : TXWObjectList(true) {}
    TXWSPSSFreqList(const TXWSPSSFreqList& source) = default;
    std::unique_ptr<TXWObject> CopySelf() const override { return Copy<TXWSPSSFreqList>(this); }

    TXWSPSSFreq* FreqAt(int index) const { return static_cast<TXWSPSSFreq*>(CheckedAt(index)); }
    TXWSPSSFreq* AddFreq(cl::ustring freqValue, int count, bool isMis, const TXWSPSSVal* val);
};

} // namespace xw
