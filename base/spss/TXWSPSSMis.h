// One missing-value definition: a discrete value or a range. Owned by its missing list.
#pragma once

#include "base/TXWObject.h"

namespace xw {

class TXWSPSSMis : public TXWObject {
public:
    TXWSPSSMis() = default;
    TXWSPSSMis(const TXWSPSSMis& source) = default;
    std::unique_ptr<TXWObject> CopySelf() const override { return Copy<TXWSPSSMis>(this); }

    virtual bool IsMis(double) const { return false; }
    // A string variable's value, as a field of width bytes holds it.
    virtual bool IsMisBytes(cl::astring_view /*field*/, int /*width*/) const { return false; }
};

} // namespace xw
