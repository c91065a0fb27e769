#include "controls/edits/ReversedArrowCursor.h"

#include "classlib/gui/forms/TScreen.h"

#include <windows.h>

#include <array>
#include <cstdint>

namespace nx {

namespace {

constexpr int CursorSize = 32;
constexpr int BytesPerRow = CursorSize / 8;

struct Point {
    int x, y;
};

// The arrow's outline with its tip at the origin, pointing up and to the left.
constexpr std::array<Point, 7> ArrowOutline{{{0, 0}, {0, 16}, {4, 12}, {7, 19}, {9, 18}, {6, 11}, {11, 11}}};

bool InsideArrow(double x, double y) {
    bool inside = false;
    for (size_t i = 0, j = ArrowOutline.size() - 1; i < ArrowOutline.size(); j = i++) {
        const Point a = ArrowOutline[i];
        const Point b = ArrowOutline[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / double(b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

// Pixel (x, y) of the arrow, mirrored so that it points up and to the right:
// 0 outside, 1 on the black edge, 2 in the white body.
int ArrowPixel(int x, int y, int tipX) {
    auto covered = [tipX](int px, int py) { return InsideArrow(tipX - px + 0.5, py + 0.5); };
    if (!covered(x, y)) return 0;
    const bool edge = !covered(x - 1, y) || !covered(x + 1, y) || !covered(x, y - 1) || !covered(x, y + 1);
    return edge ? 1 : 2;
}

HCURSOR CreateReversedArrow() {
    constexpr int tipX = 15;
    std::array<std::uint8_t, BytesPerRow * CursorSize> andMask;
    std::array<std::uint8_t, BytesPerRow * CursorSize> xorMask{};
    andMask.fill(0xFF);
    for (int y = 0; y < CursorSize; ++y)
        for (int x = 0; x < CursorSize; ++x) {
            const int pixel = ArrowPixel(x, y, tipX);
            if (pixel == 0) continue;
            const size_t byte = static_cast<size_t>(y * BytesPerRow + x / 8);
            const auto bit = static_cast<std::uint8_t>(0x80 >> (x % 8));
            andMask[byte] &= static_cast<std::uint8_t>(~bit);
            if (pixel == 2) xorMask[byte] |= bit;
        }
    return ::CreateCursor(::GetModuleHandleW(nullptr), tipX, 0, CursorSize, CursorSize, andMask.data(), xorMask.data());
}

} // namespace

void RegisterReversedArrowCursor() {
    static bool registered = false;
    if (registered || !cl::Screen) return;
    if (const HCURSOR cursor = CreateReversedArrow()) {
        cl::Screen->SetCursors(crReversedArrow, cursor);
        registered = true;
    }
}

} // namespace nx
