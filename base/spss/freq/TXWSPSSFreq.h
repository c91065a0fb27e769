// One frequency row of a variable: a value text from the fixed-ASCII copy, how
// many cases hold it, whether it is a declared missing value, and its value label
// (a reference into a value-label list, not owned).
#pragma once

#include "base/TXWObject.h"
#include "base/spss/TXWSPSSVal.h"

#include <memory>

namespace xw {

class TXWSPSSFreq : public TXWObject {
public:
    TXWSPSSFreq() = default;
    // The copy owns its text, so that it outlives the list the row came from.
    TXWSPSSFreq(const TXWSPSSFreq& source);
    std::unique_ptr<TXWObject> CopySelf() const override { return Copy<TXWSPSSFreq>(this); }

    // "sysmis" for a missing row, else the label's text, else ''.
    cl::ustring FreqLabel() const;

    // A row of a list reads its text in the list's blocks (see TXWSPSSFreqList),
    // as long as the list lives; a copy reads it in a block of its own.
    cl::ustring_view FFreqValue;
    int FFreqCount = 0;
    bool FFreqIsMis = false;
    const TXWSPSSVal* FFreqXWVal = nullptr;

private:
    // A copy's text; none for a list's own rows, which are many.
    std::unique_ptr<char16_t[]> ownText_;
};

} // namespace xw
