// All distinct missing-value lists of one data file; owns them.
#pragma once

#include "base/TXWObjectList.h"
#include "base/spss/TXWSPSSMisList.h"

#include <span>

namespace xw {

class TXWSPSSMisColl : public TXWObjectList {
public:
    TXWSPSSMisColl() : TXWObjectList(true) {}
    TXWSPSSMisColl(const TXWSPSSMisColl& source) = default;
    std::unique_ptr<TXWObject> CopySelf() const override { return Copy<TXWSPSSMisColl>(this); }

    TXWSPSSMisList* MisListAt(int index) const { return static_cast<TXWSPSSMisList*>(CheckedAt(index)); }
    // The first list defined alike, or a new one appended for this definition.
    TXWSPSSMisList* MisListByValFindOrCreate(int misDefKind, std::span<const double> values);
};

} // namespace xw
