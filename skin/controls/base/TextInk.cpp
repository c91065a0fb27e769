/*
 * Measures how far right a text's pixels really reach when its glyphs overhang the measured width:
 * it draws the text black on white into a scratch bitmap and looks for ink past that width.
 */
#include "skin/controls/base/TextInk.h"

#include "classlib/gui/handles/ObjectSelection.h"
#include "skin/core/bitmaps/TbsBitmap.h"

#include <cstddef>

namespace skincontrols {

int TextInkRight(HFONT font, const std::u16string& text, SIZE measured, UINT flags) {
    if (text.empty() || measured.cx <= 0 || measured.cy <= 0) return measured.cx;
    // Room for the overhang: the drawing is clipped to the probe, not the box.
    const int room = measured.cx + measured.cy * 2 + 8;
    skincore::TbsBitmap probe;
    probe.SetSize(room, measured.cy);
    probe.Clear(0xFFFFFFFFu);
    const HDC dc = probe.Canvas().Handle();
    const cl::ObjectSelection selected(dc, font);
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, RGB(0, 0, 0));
    RECT box{0, 0, measured.cx, measured.cy};
    ::DrawTextW(dc, reinterpret_cast<LPCWSTR>(text.c_str()), static_cast<int>(text.size()), &box,
                (flags & ~UINT{DT_CALCRECT | DT_RIGHT | DT_CENTER}) | DT_NOCLIP);
    ::GdiFlush();
    // GDI may batch its drawing, so the flush has to come before the pixels are read directly.
    const skincore::TbsColor* bits = probe.Bits();
    // The scan runs from the right, so the first non-white pixel ends it. A 40 by 10 text gets 68
    // columns, and ink last seen in column 42 returns 43.
    for (int x = room - 1; x >= measured.cx; --x)
        for (int y = 0; y < measured.cy; ++y)
            if ((bits[static_cast<std::ptrdiff_t>(y) * room + x] & 0xFFFFFFu) != 0xFFFFFFu) return x + 1;
    return measured.cx;
}

} // namespace skincontrols
