/*
 * Carries the scan's three options from the user's settings and back, and tests numbers against
 * the custom patterns by comparing texts.
 */
#include "app/model/scan/ScanOptions.h"

#include "classlib/text/Format.h"
#include "classlib/text/Numbers.h"

namespace zyr {

ScanOptions ScanOptions::From(const TZyrUser& user) {
    ScanOptions options;
    options.FSkipValList = user.FSkipValList;
    options.FCustomMiss = user.FCustomMiss;
    options.FCustomMissArr = user.FCustomMissArr;
    return options;
}

void ScanOptions::StoreIn(TZyrUser& user) const {
    user.FSkipValList = FSkipValList;
    user.FCustomMiss = FCustomMiss;
    user.FCustomMissArr = FCustomMissArr;
}

bool ScanOptions::MatchesSysmisPattern(const TZyrCustomMiss& row, double value, int width) {
    if (!row.enabled || row.fill.empty() || row.end.empty() || width < 1) return false;
    // Only the first character of the fill is repeated, so width 3 with fill 9 and end 8 gives
    // 998. A width below 1 was refused above, as width - 1 would be negative.
    const cl::ustring pattern = cl::ustring(width - 1, row.fill.front()) + row.end;
    return cl::FloatToStr(value) == pattern;
}

bool ScanOptions::IsCustomSysmis(double value, int width) const {
    if (!FCustomMiss) return false;
    for (const TZyrCustomMiss& row : FCustomMissArr)
        if (MatchesSysmisPattern(row, value, width)) return true;
    return false;
}

cl::ustring ScanOptions::SampleText(const TZyrCustomMiss& row) {
    // The indexed marks reuse the arguments: %0:s is the end, %1:s the fill.
    return cl::Format(u"'%s' '%s%0:s' ... '%1:s%1:s%1:s%1:s%0:s' ...", {row.end, row.fill});
}

} // namespace zyr
