// A brush of one colour.
#pragma once

#include "gdiplus/brushes/TGPBrush.h"
#include "gdiplus/values/GPColors.h"

namespace gdip {

class TGPSolidBrush : public TGPBrush {
public:
    // An empty wrapper that a pen fills with its own brush.
    TGPSolidBrush() noexcept = default;
    explicit TGPSolidBrush(TGPColor color);
};

} // namespace gdip
