// Drawing on an effect's opacity mask: points, lines, midpoint circles and
// outlines, every point outside the mask skipped. Borrows the mask; the
// effect that owns the call owns the bytes.
#pragma once

#include <cstdint>

namespace skincore {

class TseMaskCanvas {
public:
    TseMaskCanvas(std::uint8_t* mask, int width, int height) noexcept : mask_(mask), width_(width), height_(height) {}

    int Width() const noexcept { return width_; }
    int Height() const noexcept { return height_; }
    std::uint8_t* Cells() const noexcept { return mask_; }
    int CellCount() const noexcept { return width_ * height_; }

    void Plot(int x, int y, std::uint8_t value) noexcept;
    void Line(int x1, int y1, int x2, int y2, std::uint8_t value) noexcept;
    // Circles of consecutive radii leave no gaps between them.
    void Circle(int cx, int cy, int radius, std::uint8_t value) noexcept;
    // Left edge bottom to top, then the top, right and bottom edges.
    void RectOutline(int left, int top, int right, int bottom, std::uint8_t value) noexcept;
    void Row(int y, std::uint8_t value) noexcept { Line(0, y, width_ - 1, y, value); }

private:
    void CirclePoints(int cx, int cy, int x, int y, std::uint8_t value) noexcept;

    std::uint8_t* mask_;
    int width_;
    int height_;
};

} // namespace skincore
