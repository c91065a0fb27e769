#include "skin/controls/base/text/TextInk.h"

#include "classlib/gui/handles/ObjectSelection.h"
#include "skin/core/bitmaps/TbsBitmap.h"

#include <algorithm>
#include <cstddef>

namespace skincontrols {

namespace {

// Rows of one probe band: a text of thousands of lines is probed a band at a
// time, so the probe's memory stays the same however long the text.
constexpr int kBandRows = 32768;

int LineHeight(HDC dc) {
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc, &metrics);
    return std::max(1, static_cast<int>(metrics.tmHeight));
}

// The ink right of the box in one band of rows, as a distance from the box's
// right edge (0: none). The text is drawn shifted left by the box's width, so
// the probe holds only the strip where an overhang can fall.
int BandOverhang(skincore::TbsBitmap& probe, HFONT font, const std::u16string& text, SIZE measured, UINT flags,
                 int top) {
    probe.Clear(0xFFFFFFFFu);
    const HDC dc = probe.Canvas().Handle();
    const cl::ObjectSelection selected(dc, font);
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, RGB(0, 0, 0));
    RECT box{-measured.cx, -top, 0, measured.cy - top};
    ::DrawTextW(dc, reinterpret_cast<LPCWSTR>(text.c_str()), static_cast<int>(text.size()), &box,
                (flags & ~UINT{DT_CALCRECT | DT_RIGHT | DT_CENTER}) | DT_NOCLIP);
    ::GdiFlush();
    const skincore::TbsColor* bits = probe.Bits();
    const int width = probe.Width();
    for (int x = width - 1; x >= 0; --x)
        for (int y = 0; y < probe.Height(); ++y)
            if ((bits[static_cast<std::ptrdiff_t>(y) * width + x] & 0xFFFFFFu) != 0xFFFFFFu) return x + 1;
    return 0;
}

} // namespace

int TextInkRight(HFONT font, const std::u16string& text, SIZE measured, UINT flags) {
    if (text.empty() || measured.cx <= 0 || measured.cy <= 0) return measured.cx;
    skincore::TbsBitmap probe;
    probe.SetSize(1, 1);
    int lineHeight = 0;
    {
        const cl::ObjectSelection selected(probe.Canvas().Handle(), font);
        lineHeight = LineHeight(probe.Canvas().Handle());
    }
    // Room for the overhang of a line's last letters: it grows with the font,
    // not with the number of lines.
    probe.SetSize(lineHeight * 2 + 8, std::min(static_cast<int>(measured.cy), kBandRows));
    int overhang = 0;
    for (int top = 0; top < measured.cy; top += kBandRows)
        overhang = std::max(overhang, BandOverhang(probe, font, text, measured, flags, top));
    return measured.cx + overhang;
}

} // namespace skincontrols
