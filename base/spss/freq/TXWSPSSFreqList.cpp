/*
 * Hands out rows from blocks made ahead and gives the base list each row's address, while the
 * texts go into chunks of their own. Reserve adds its blocks behind those already there, and
 * AddFreq, through NewRow, fills the earlier ones first.
 */
#include "base/spss/freq/TXWSPSSFreqList.h"

#include "classlib/sys/ParallelParts.h"

#include <algorithm>

namespace xw {

namespace {

constexpr size_t kFirstBlockRows = 16;
constexpr size_t kMostBlockRows = 8192;
// Fewer blocks than this a thread are made faster on the calling thread than
// other threads take to start.
constexpr size_t kLeastBlocksPerPart = 2;

} // namespace

// The base starts empty instead of being copied, since the source's pointers lead into the
// source's own blocks.
TXWSPSSFreqList::TXWSPSSFreqList(const TXWSPSSFreqList& source) : TXWObjectList(false) {
    for (int i = 0; i < source.Count(); ++i) {
        const TXWSPSSFreq* row = source.FreqAt(i);
        AddFreq(row->FFreqValue, row->FFreqCount, row->FFreqIsMis, row->FFreqXWVal);
    }
}

TXWSPSSFreq& TXWSPSSFreqList::NewRow() {
    while (current_ < blocks_.size() && blocks_[current_].used == blocks_[current_].rows.size()) ++current_;
    if (current_ == blocks_.size()) {
        // Sizes run 16, 32, 64 up to 8192; after a Reserve of 100 rows the next block has 200.
        const size_t rows =
            blocks_.empty() ? kFirstBlockRows : std::min(2 * blocks_.back().rows.size(), kMostBlockRows);
        blocks_.emplace_back().rows.resize(rows);
    }
    RowBlock& block = blocks_[current_];
    return block.rows[block.used++];
}

void TXWSPSSFreqList::Reserve(size_t rows) {
    const size_t first = blocks_.size();
    const size_t count = (rows + kMostBlockRows - 1) / kMostBlockRows;
    blocks_.resize(first + count);
    cl::RunInParts(count, cl::PartsFor(count, kLeastBlocksPerPart), [&](size_t, size_t begin, size_t end) {
        // Only the last block may be shorter: 20000 rows make blocks of 8192, 8192 and 3616.
        for (size_t i = begin; i < end; ++i)
            blocks_[first + i].rows.resize(std::min(kMostBlockRows, rows - i * kMostBlockRows));
    });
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
