// The mean question dialog without its window: the range and the forced
// decimals, their limits and defaults from the selected variables, the sample
// of the record's digits, when Accept is allowed, and the preview.
#pragma once

#include "base/spss/TXWSPSSVarList.h"

namespace zyr {

class MeanDialogModel {
public:
    // The narrowest of the selected variables, which the forced decimals must fit.
    static int SmallestSize(const xw::TXWSPSSVarList& selected);
    // The largest value a field of this width and decimals holds below the
    // codes that end in 5 to 9 (8 when only one digit is left), at most the
    // largest 32-bit integer.
    static int DefaultUpper(int size, int decimals);

    explicit MeanDialogModel(int varSize) : FVarSize(varSize) {}

    // The upper bound and whether decimals may be forced, from the first variable.
    void SetDefaults(const xw::TXWSPSSVarList& selected);
    int FractMax() const;
    bool FractEnabled() const { return fractEnabled_; }
    // Lower below upper.
    bool CanAccept() const { return FLower < FUpper; }
    // The width's digits as zeros, the forced decimals behind a comma.
    cl::ustring Sample() const;
    // Rebuilds PreviewQList, one question per selected variable, and returns
    // its VAR text without the header.
    cl::ustring UpdatePreview() const;

    int FVarSize;
    int FLower = 1;
    int FUpper = 9;
    int FFract = 0;

private:
    bool fractEnabled_ = false;
};

} // namespace zyr
