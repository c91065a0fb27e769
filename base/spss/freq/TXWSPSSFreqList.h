// The frequency rows of one variable, in collation order of their value texts;
// owns them. The rows and their texts are kept in a few blocks of the list's
// own rather than each in memory of its own: a variable of as many distinct
// values as cases has hundreds of thousands of rows, and as many allocations,
// each on memory fresh from the system the first time, would cost more than
// counting them. The list refers to its rows by pointer, as any list of
// objects does; rows come only through AddFreq.
#pragma once

#include "base/TXWObjectList.h"
#include "base/spss/freq/TXWSPSSFreq.h"
#include "base/spss/freq/TextChunks.h"

#include <memory>
#include <vector>

namespace xw {

class TXWSPSSFreqList : public TXWObjectList {
public:
    TXWSPSSFreqList() : TXWObjectList(false) {}
    // The rows and their texts copied into blocks of the copy's own.
    TXWSPSSFreqList(const TXWSPSSFreqList& source);
    std::unique_ptr<TXWObject> CopySelf() const override { return Copy<TXWSPSSFreqList>(this); }

    TXWSPSSFreq* FreqAt(int index) const { return static_cast<TXWSPSSFreq*>(CheckedAt(index)); }
    // The row keeps a copy of freqValue.
    TXWSPSSFreq* AddFreq(cl::ustring_view freqValue, int count, bool isMis, const TXWSPSSVal* val);

    int Add(TXWObject* item) = delete;
    int Add(std::unique_ptr<TXWObject> item) = delete;
    void Insert(int index, TXWObject* item) = delete;

private:
    TXWSPSSFreq& NewRow();

    // Each block is reserved once and never grows past it, so its rows stay
    // where they are; the blocks double in size up to a limit, so that the
    // few rows of a coded variable take little.
    std::vector<std::vector<TXWSPSSFreq>> blocks_;
    TextChunks<char16_t> texts_;
};

} // namespace xw
