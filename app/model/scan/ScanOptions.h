// The options of the variable scan: whether value labels are skipped, and the
// three custom missing-value patterns used for variables that declare no
// missing values; which of the dialog's controls they enable, and the samples
// that show what each pattern matches.
#pragma once

#include "app/settings/TZyrUser.h"

#include <array>

namespace zyr {

class ScanOptions {
public:
    static ScanOptions From(const TZyrUser& user);
    void StoreIn(TZyrUser& user) const;

    // Whether the value read from a field of this width is the row's fill
    // repeated to the width and ended by its end text. A disabled row, or one
    // without a fill or an end, matches nothing.
    static bool MatchesSysmisPattern(const TZyrCustomMiss& row, double value, int width);
    // The custom patterns are on and one row matches.
    bool IsCustomSysmis(double value, int width) const;

    // What the row matches for widths 1, 2 and 5, e.g. "'9' '99' ... '99999' ...".
    static cl::ustring SampleText(const TZyrCustomMiss& row);
    bool RowCheckEnabled() const { return FCustomMiss; }
    // The row's combos and sample.
    bool RowControlsEnabled(int row) const { return FCustomMiss && FCustomMissArr[row].enabled; }
    bool HeadingsEnabled() const { return FCustomMiss; }

    bool FSkipValList = false;
    bool FCustomMiss = true;
    std::array<TZyrCustomMiss, 3> FCustomMissArr;
};

} // namespace zyr
