// One distinct scale range (smallest and largest code) of the scales in a VAR
// text; owned by the range list that collected it.
#pragma once

#include "base/TXWObject.h"

#include <cstdint>

namespace qs {

class TXWScaleBegEnd : public xw::TXWObject {
public:
    TXWScaleBegEnd(std::int32_t beg, std::int32_t end) : FBeg(beg), FEnd(end) {}
    TXWScaleBegEnd(const TXWScaleBegEnd& source) = default;
    std::unique_ptr<xw::TXWObject> CopySelf() const override { return Copy<TXWScaleBegEnd>(this); }

    std::int32_t FBeg;
    std::int32_t FEnd;
};

} // namespace qs
