// All distinct value-label lists of one data file, in order of first appearance;
// owns them. Exports name a list by its 1-based position ("List_1").
#pragma once

#include "base/TXWObjectList.h"
#include "base/spss/TXWSPSSValList.h"

namespace xw {

class TXWSPSSValColl : public TXWObjectList {
public:
    TXWSPSSValColl() : TXWObjectList(true) {}
    TXWSPSSValColl(const TXWSPSSValColl& source) = default;
    std::unique_ptr<TXWObject> CopySelf() const override { return Copy<TXWSPSSValColl>(this); }

    TXWSPSSValList* ValListAt(int index) const { return static_cast<TXWSPSSValList*>(CheckedAt(index)); }
    // The index of an equal list already held (the new one is then dropped), or of
    // the new list appended.
    int AddOrReuse(std::unique_ptr<TXWSPSSValList> list);
};

} // namespace xw
