/*
 * Copies a row with its text duplicated but its value label shared, and chooses the label text a
 * row shows.
 */
#include "base/spss/freq/TXWSPSSFreq.h"

#include <algorithm>

namespace xw {

TXWSPSSFreq::TXWSPSSFreq(const TXWSPSSFreq& source)
    : TXWObject(source), FFreqCount(source.FFreqCount), FFreqIsMis(source.FFreqIsMis), FFreqXWVal(source.FFreqXWVal) {
    // An empty text needs no block, as FFreqValue is already an empty view by default.
    const cl::ustring_view text = source.FFreqValue;
    if (text.empty()) return;
    ownText_ = std::make_unique_for_overwrite<char16_t[]>(text.size());
    std::copy(text.begin(), text.end(), ownText_.get());
    FFreqValue = cl::ustring_view(ownText_.get(), text.size());
}

cl::ustring TXWSPSSFreq::FreqLabel() const {
    if (FFreqIsMis) return u"sysmis";
    return FFreqXWVal != nullptr ? FFreqXWVal->FLabel : cl::ustring();
}

} // namespace xw
