/*
 * Answers system colour queries from a fixed table, with no call to the platform. The caller's
 * index picks an entry directly, so the order of the table is its meaning: moving one entry
 * changes the colour of each index after it.
 */
#include "classlib/image/Color.h"

#include <array>

namespace cl {

// No display to ask: the classic grey scheme, so native code sees the values a
// default desktop gives.
TColor PlatformSystemColor(int index) {
    // Four colours to a row, so index 5 is the second of the second row, white.
    static constexpr std::array<TColor, SystemColorCount> scheme{
        MakeColor(212, 208, 200), MakeColor(58, 110, 165),  MakeColor(10, 36, 106),   MakeColor(128, 128, 128),
        MakeColor(212, 208, 200), MakeColor(255, 255, 255), MakeColor(0, 0, 0),       MakeColor(0, 0, 0),
        MakeColor(0, 0, 0),       MakeColor(255, 255, 255), MakeColor(212, 208, 200), MakeColor(212, 208, 200),
        MakeColor(128, 128, 128), MakeColor(10, 36, 106),   MakeColor(255, 255, 255), MakeColor(212, 208, 200),
        MakeColor(128, 128, 128), MakeColor(128, 128, 128), MakeColor(0, 0, 0),       MakeColor(212, 208, 200),
        MakeColor(255, 255, 255), MakeColor(64, 64, 64),    MakeColor(212, 208, 200), MakeColor(0, 0, 0),
        MakeColor(255, 255, 225), MakeColor(0, 0, 0),       MakeColor(0, 0, 128),     MakeColor(166, 202, 240),
        MakeColor(192, 192, 192), MakeColor(49, 106, 197),  MakeColor(212, 208, 200)};
    // A negative index or one past the table gives black instead of reading outside the array.
    return index >= 0 && index < SystemColorCount ? scheme[static_cast<std::size_t>(index)] : clBlack;
}

} // namespace cl
