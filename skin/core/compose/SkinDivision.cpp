#include "skin/core/compose/SkinDivision.h"

namespace skincore {

TbsSkinDivision ResizedDivision(const TbsSkinDivision& stored, int w0, int h0, int aw, int ah) noexcept {
    const int dx = aw - w0;
    const int dy = ah - h0;
    TbsSkinDivision fresh = stored;
    fresh.RTPt.X += dx;
    fresh.LBPt.Y += dy;
    fresh.RBPt.X += dx;
    fresh.RBPt.Y += dy;
    fresh.ClRect.Right += dx;
    fresh.ClRect.Bottom += dy;
    return fresh;
}

} // namespace skincore
