// The missing-value definition of a variable: one to three values, a range, or a
// range and one value. Owns its entries; shared by every variable defined alike.
#pragma once

#include "base/TXWObjectList.h"
#include "base/spss/TXWSPSSMis.h"

#include <span>

namespace xw {

class TXWSPSSMisList : public TXWObjectList {
public:
    TXWSPSSMisList() : TXWObjectList(true) {}
    TXWSPSSMisList(const TXWSPSSMisList& source) = default;
    std::unique_ptr<TXWObject> CopySelf() const override { return Copy<TXWSPSSMisList>(this); }

    TXWSPSSMis* MisAt(int index) const { return static_cast<TXWSPSSMis*>(CheckedAt(index)); }
    bool IsMis(double value) const;
    // A string variable's value, as a field of width bytes holds it.
    bool IsMisBytes(cl::astring_view field, int width) const;
    // Whether this list holds exactly the definition of the given kind (the count
    // field of a variable record: 1 to 3 values, -2 a range, -3 a range and a value).
    bool IsSameMis(int misDefKind, std::span<const double> values) const;
};

} // namespace xw
