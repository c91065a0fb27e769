/*
 * Looks variables up by one of three names through a shared search that remembers where it last
 * hit, and removes nameless entries.
 */
#include "base/spss/TXWSPSSVarList.h"

#include "classlib/text/StrUtils.h"

namespace xw {

// With 5 variables and the index at 3, the probes run 3, 4, 0, 1, 2. A hit leaves the index on the
// variable found, so repeating the same name costs one probe.
template <class Match>
TXWSPSSVar* TXWSPSSVarList::Search(Match matches) {
    const int start = FByIDLastIndex;
    for (int probe = 0; probe < Count(); ++probe) {
        // Also brings back an index left beyond the end after entries were deleted.
        if (FByIDLastIndex >= Count()) FByIDLastIndex = 0;
        TXWSPSSVar* var = VarAt(FByIDLastIndex);
        if (matches(*var)) return var;
        ++FByIDLastIndex;
    }
    FByIDLastIndex = start;
    return nullptr;
}

TXWSPSSVar* TXWSPSSVarList::VarByID(cl::ustring_view id) {
    return Search([&](const TXWSPSSVar& var) { return cl::AnsiSameText(var.ID(), id); });
}

TXWSPSSVar* TXWSPSSVarList::VarByFormerID(cl::ustring_view id) {
    return Search([&](const TXWSPSSVar& var) { return cl::AnsiSameText(var.FormerID(), id); });
}

TXWSPSSVar* TXWSPSSVarList::VarByShortID(cl::ustring_view shortID) {
    return Search([&](const TXWSPSSVar& var) { return cl::SameText(var.ShortID(), shortID); });
}

void TXWSPSSVarList::DeleteContinuations() {
    // Backwards, so that a deletion does not shift entries still to be visited.
    for (int i = Count() - 1; i >= 0; --i)
        if (VarAt(i)->ID().empty()) Delete(i);
}

} // namespace xw
