// One frequency row of a variable: a value text from the fixed-ASCII copy, how
// many cases hold it, whether it is a declared missing value, and its value label
// (a reference into a value-label list, not owned).
#pragma once

#include "base/TXWObject.h"
#include "base/spss/TXWSPSSVal.h"

namespace xw {

class TXWSPSSFreq : public TXWObject {
public:
    TXWSPSSFreq() = default;
    TXWSPSSFreq(const TXWSPSSFreq& source) = default;
    std::unique_ptr<TXWObject> CopySelf() const override { return Copy<TXWSPSSFreq>(this); }

    // "sysmis" for a missing row, else the label's text, else ''.
    cl::ustring FreqLabel() const;

    // The text lives in the list that made the row (see TXWSPSSFreqList), as
    // long as the list does: a copy of the row reads it there too.
    cl::ustring_view FFreqValue;
    int FFreqCount = 0;
    bool FFreqIsMis = false;
    const TXWSPSSVal* FFreqXWVal = nullptr;
};

} // namespace xw
