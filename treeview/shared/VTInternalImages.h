// The tree's own artwork, drawn in code: the check-image strips (25 tiles of
// 16 x 16: empty, radio, check box, mixed check box, push button, each in
// the states normal, hot, pressed, disabled), the utility glyphs (9 tiles)
// and the two header cursors.
#pragma once

#include "classlib/core/Types.h"

#include <windows.h>

#include <cstdint>
#include <vector>

namespace tv {

// Pixels 0x00RRGGBB, rows from the top. Mapped strips keep to white, silver,
// grey and black for what follows the system colours; the top-left pixel is
// the transparent colour.
struct TInternalImageStrip {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;
};

// The strip of that name ("VT_CHECK_LIGHT", "VT_CHECK_DARK", "VT_TICK_LIGHT",
// "VT_TICK_DARK", "VT_FLAT", "VT_XP", "VT_UTILITIES"); empty for any other.
TInternalImageStrip InternalImageStrip(const cl::ustring& name);

// The column-resize cursor (vertical bars with arrows left and right) and the
// header-height cursor (horizontal bars with arrows up and down). Owned by
// the caller.
HCURSOR CreateHeaderSplitCursor();
HCURSOR CreateVerticalSplitCursor();

} // namespace tv
