/*
 * Paints a splitter's dots pixel by pixel: the scheme picks three colours, GripDotsOrigin gives
 * the first dot's place, and a loop steps along one axis.
 */
#include "controls/drawing/GripDots.h"

#include "controls/common/ControlGeometry.h"

#include <windows.h>

namespace nx {

TGripDotColors GripDotColors(TColorScheme scheme) noexcept {
    switch (ResolveScheme(scheme)) {
    case csBlue:
    case csBlue2010:
        // The values are in COLORREF order, blue first: 0xCF9365 is red 0x65, green 0x93, blue
        // 0xCF.
        return {0xFBF9F9, 0xCF9365, 0xFFD1AD};
    default:
        return {0xFBF9F9, 0x7C7C7C, 0xCCCCCC};
    }
}

void DrawGripDots(cl::TCanvas& canvas, const cl::TRect& rect, int count, bool vertical, TColorScheme scheme) {
    const TGripDotColors colors = GripDotColors(scheme);
    const cl::TPoint origin = GripDotsOrigin(rect, count, vertical);
    const HDC dc = canvas.Handle();
    auto frame = [dc](int left, int top, cl::TColor color) {
        for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx) ::SetPixelV(dc, left + dx, top + dy, static_cast<COLORREF>(color));
    };
    for (int i = 0; i < count; ++i) {
        const int x = origin.X + (vertical ? 0 : 4 * i);
        const int y = origin.Y + (vertical ? 4 * i : 0);
        frame(x, y, colors.Dot);
        // Overlaps the first square at (x + 1, y + 1), which the centre colour then covers, so the
        // order matters. A dot spans 3 by 3 pixels, leaving a gap of one.
        frame(x + 1, y + 1, colors.Light);
        ::SetPixelV(dc, x + 1, y + 1, static_cast<COLORREF>(colors.Centre));
    }
}

} // namespace nx
