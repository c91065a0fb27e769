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
    // Makes room for as many rows ahead, the blocks made on several threads
    // at once: the first touch of fresh memory costs a page fault for each
    // page, which AddFreq would take one by one for hundreds of thousands of
    // rows.
    void Reserve(size_t rows);

    int Add(TXWObject* item) = delete;
    int Add(std::unique_ptr<TXWObject> item) = delete;
    void Insert(int index, TXWObject* item) = delete;

private:
    // The next row made ahead, the next block made when there is none.
    TXWSPSSFreq& NewRow();

    // Each block's rows are made with it and it never grows, so they stay
    // where they are; AddFreq takes them in order. The blocks double in size
    // up to a limit, so that the few rows of a coded variable take little.
    struct RowBlock {
        std::vector<TXWSPSSFreq> rows;
        size_t used = 0;
    };
    std::vector<RowBlock> blocks_;
    // The first block that may have rows left.
    size_t current_ = 0;
    TextChunks<char16_t> texts_;
};

} // namespace xw
