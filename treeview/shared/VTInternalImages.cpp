// The tree's artwork. Every tile is drawn on the transparent key colour from
// a few shapes (box, ring, marks, glyphs) so that the kinds share one look
// and differ only in frame, face and mark.
#include "treeview/shared/VTInternalImages.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>

namespace tv {

namespace {

// Background of every tile and mask colour of the finished list: a pixel left in Key shows as
// transparent.
constexpr std::uint32_t Key = 0xFF00FF;
constexpr std::uint32_t White = 0xFFFFFF;
constexpr std::uint32_t Silver = 0xC0C0C0;
constexpr std::uint32_t Grey = 0x808080;
constexpr std::uint32_t Black = 0x000000;
// The hot frame of the mapped kinds: not a system colour, so it stays.
constexpr std::uint32_t Accent = 0x2F7FD8;
constexpr int TileSize = 16;
constexpr int CheckTileCount = 25;
constexpr int UtilityTileCount = 9;

enum class TCheckTileState { stNormal, stHot, stPressed, stDisabled };
using enum TCheckTileState;
enum class FrameStyle { Single, Sunken, Flat, XP };
enum class MarkStyle { Check, Tick };

struct StripStyle {
    FrameStyle Frame;
    MarkStyle Mark;
};

// A 16 x 16 window onto one tile of a strip, with coordinates counted from the tile's own corner.
// It keeps a reference, so the strip must outlive it, and Pixels must already have its full size.
class Tile {
public:
    Tile(TInternalImageStrip& strip, int index) : strip_(strip), left_(index * TileSize) {}
    void Set(int x, int y, std::uint32_t color) {
        // Clipping here keeps a shape from spilling into the neighbouring tile, which sits in the
        // same pixel rows.
        if (x < 0 || y < 0 || x >= TileSize || y >= TileSize) return;
        strip_.Pixels[static_cast<std::size_t>(y) * strip_.Width + left_ + x] = color;
    }
    void Fill(int left, int top, int right, int bottom, std::uint32_t color) {
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x) Set(x, y, color);
    }
    // All four edges are inclusive. The right edge is written after the left, so the top-right
    // corner ends in bottomRight and the bottom-left one in topLeft; a raised or sunken look comes
    // from swapping the two colours.
    void Frame(int left, int top, int right, int bottom, std::uint32_t topLeft, std::uint32_t bottomRight) {
        for (int x = left; x <= right; ++x) {
            Set(x, top, topLeft);
            Set(x, bottom, bottomRight);
        }
        for (int y = top; y <= bottom; ++y) {
            Set(left, y, topLeft);
            Set(right, y, bottomRight);
        }
        Set(right, top, bottomRight);
        Set(left, bottom, topLeft);
    }

private:
    TInternalImageStrip& strip_;
    int left_;
};

TInternalImageStrip BlankStrip(int tiles) {
    TInternalImageStrip strip;
    strip.Width = tiles * TileSize;
    strip.Height = TileSize;
    // Starting from Key matters twice: untouched pixels stay transparent, and the strip's first
    // pixel, which the loader reads as the mask colour, is Key because no painter touches the
    // top-left corner of tile 0.
    strip.Pixels.assign(static_cast<std::size_t>(strip.Width) * strip.Height, Key);
    return strip;
}

// Blends each 8-bit channel separately in integers: weight 0 gives a, weight equal to total gives
// b, and total must not be 0. Halfway (10 of 20) from 0xDCDCD7 to 0xFFFFFF, DC becomes 220 + 35 *
// 10 / 20 = 237 and D7 becomes 215 + 40 * 10 / 20 = 235, so the result is 0xEDEDEB.
std::uint32_t Mix(std::uint32_t a, std::uint32_t b, int weight, int total) {
    std::uint32_t result = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int ca = static_cast<int>((a >> shift) & 0xFF);
        const int cb = static_cast<int>((b >> shift) & 0xFF);
        result |= static_cast<std::uint32_t>(ca + (cb - ca) * weight / total) << shift;
    }
    return result;
}

// --- check boxes and radio buttons

struct Look {
    std::uint32_t FaceTop, FaceBottom, Mark;
};

// Chooses face gradient and mark colour for check boxes and radio buttons alike. Hot falls into
// the default branches, since the painters show it through the frame or ring and not through the
// face.
Look BoxLook(FrameStyle frame, TCheckTileState state) {
    if (frame == FrameStyle::XP) {
        switch (state) {
        case stPressed:
            return {0xB0B0A7, 0xE3E1D6, 0x21A121};
        case stDisabled:
            return {0xFFFFFF, 0xFFFFFF, 0xCAC8BB};
        default:
            return {0xDCDCD7, 0xFFFFFF, 0x21A121};
        }
    }
    // Outside the XP style both face ends are equal, so Mix returns exactly White or Silver. That
    // is required for the later mapping to system colours, which recognises exact values only.
    switch (state) {
    case stPressed:
        return {Silver, Silver, Black};
    case stDisabled:
        return {Silver, Silver, Grey};
    default:
        return {White, White, Black};
    }
}

// The gradient runs diagonally: the weight is the distance from the top-left corner in steps right
// plus steps down. For a face of 2..12 the total is 20, and the centre pixel (7, 7) gets weight
// 10.
void PaintFace(Tile& tile, int left, int top, int right, int bottom, const Look& look) {
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            tile.Set(x, y, Mix(look.FaceTop, look.FaceBottom, (y - top) + (x - left), (bottom - top) + (right - left)));
}

// Paints the box frame and face; answers nothing, the face spans 2..12 or 3..11.
void PaintBox(Tile& tile, FrameStyle frame, TCheckTileState state) {
    const Look look = BoxLook(frame, state);
    const bool hot = state == stHot;
    switch (frame) {
    case FrameStyle::Single:
        tile.Frame(1, 1, 13, 13, hot ? Accent : Grey, hot ? Accent : Grey);
        PaintFace(tile, 2, 2, 12, 12, look);
        break;
    case FrameStyle::Flat:
        tile.Frame(1, 1, 13, 13, hot ? Accent : (state == stDisabled ? Grey : Black),
                   hot ? Accent : (state == stDisabled ? Grey : Black));
        PaintFace(tile, 2, 2, 12, 12, look);
        break;
    case FrameStyle::Sunken:
        // A closed outline, so the box reads on any background, and a dark
        // inner edge for depth.
        tile.Frame(1, 1, 13, 13, Grey, Grey);
        // The inner edge takes one more pixel on each side, hence the smaller face of 3..11 below.
        tile.Frame(2, 2, 12, 12, hot ? Accent : Black, hot ? Accent : Silver);
        PaintFace(tile, 3, 3, 11, 11, look);
        break;
    case FrameStyle::XP: {
        const std::uint32_t edge = state == stDisabled ? 0xCAC8BB : 0x1C5180;
        tile.Frame(1, 1, 13, 13, edge, edge);
        PaintFace(tile, 2, 2, 12, 12, look);
        // The two glow rings are painted over the finished face and must follow it; they leave
        // 4..10 of the gradient visible.
        if (hot) {
            tile.Frame(2, 2, 12, 12, 0xFFF0CF, 0xF8B330);
            tile.Frame(3, 3, 11, 11, 0xFCE7B1, 0xF5C25E);
        }
        break;
    }
    }
}

void PaintCheckMark(Tile& tile, MarkStyle mark, std::uint32_t color) {
    if (mark == MarkStyle::Check) {
        // A bold mark, three pixels thick.
        static constexpr std::array<int, 7> tops = {2, 3, 4, 3, 2, 1, 0};
        for (int i = 0; i < 7; ++i) tile.Fill(4 + i, 4 + tops[i], 4 + i, 6 + tops[i], color);
    } else {
        // A slender tick, two pixels thick and reaching further up.
        static constexpr std::array<int, 9> tops = {4, 5, 6, 5, 4, 3, 2, 1, 0};
        for (int i = 0; i < 9; ++i) tile.Fill(3 + i, 3 + tops[i], 3 + i, 4 + tops[i], color);
    }
}

void PaintMixedMark(Tile& tile, std::uint32_t color) {
    tile.Fill(5, 5, 9, 9, color);
}

// Classifies every pixel by its distance from the centre (7, 7): outside, outer ring, optional
// inner ring, then face. The dot is laid over the face last.
void PaintRadio(Tile& tile, FrameStyle frame, TCheckTileState state, bool checked) {
    const Look look = BoxLook(frame, state);
    const bool hot = state == stHot;
    const bool sunken = frame == FrameStyle::Sunken;
    for (int y = 0; y < TileSize; ++y) {
        for (int x = 0; x < TileSize; ++x) {
            const double dx = x - 7.0;
            const double dy = y - 7.0;
            const double d = std::sqrt(dx * dx + dy * dy);
            const bool upperLeft = dx + dy < 0;
            // Pixels beyond the ring are skipped and so keep the transparent key.
            if (d > 6.6) continue;
            if (d > 5.6) {
                std::uint32_t ring = Grey;
                if (frame == FrameStyle::Flat) ring = state == stDisabled ? Grey : Black;
                if (frame == FrameStyle::XP) ring = state == stDisabled ? 0xCAC8BB : 0x1C5180;
                // A sunken radio button shows hot in its inner ring and the XP one in its glow
                // below, so only the remaining styles take the accent on the outer ring.
                if (hot && !sunken) ring = frame == FrameStyle::XP ? 0x1C5180 : Accent;
                tile.Set(x, y, ring);
            } else if (sunken && d > 4.6) {
                tile.Set(x, y, hot ? Accent : (upperLeft ? Black : Silver));
            } else if (hot && frame == FrameStyle::XP && d > 4.6) {
                tile.Set(x, y, upperLeft ? 0xFCE7B1 : 0xF8B330);
            } else {
                // Adding 12 keeps the weight positive: within the face dx + dy runs from -7 to 7
                // at most, giving weights between 5 and 19 out of 24.
                tile.Set(x, y, Mix(look.FaceTop, look.FaceBottom, static_cast<int>(dx + dy + 12), 24));
            }
            // The radius of 2.3 takes in (2, 1) at about 2.24 but not (2, 2) at about 2.83, so the
            // dot is a 5 x 5 square without its four corners.
            if (checked && d <= 2.3) tile.Set(x, y, look.Mark);
        }
    }
}

// --- push buttons

void PaintButton(Tile& tile, FrameStyle frame, TCheckTileState state) {
    const bool hot = state == stHot;
    if (frame == FrameStyle::XP) {
        const std::uint32_t edge = state == stDisabled ? 0xC9C7BA : 0x003C74;
        tile.Frame(1, 1, 13, 13, edge, edge);
        // Putting the corners back to Key rounds the button, so this has to come after the frame.
        for (const auto& corner : {std::array<int, 2>{1, 1}, {13, 1}, {1, 13}, {13, 13}})
            tile.Set(corner[0], corner[1], Key);
        const Look look = state == stPressed    ? Look{0xCDCAC3, 0xE3E2DA, 0}
                          : state == stDisabled ? Look{0xF5F4EA, 0xF5F4EA, 0}
                                                : Look{0xFFFFFF, 0xE5E4DD, 0};
        // Vertical gradient: row 2 has weight 0 and row 12 weight 10. On a normal button row 7 is
        // halfway between 0xFFFFFF and 0xE5E4DD, which gives 0xF2F2EE.
        for (int y = 2; y <= 12; ++y) tile.Fill(2, y, 12, y, Mix(look.FaceTop, look.FaceBottom, y - 2, 10));
        if (hot) {
            tile.Frame(2, 2, 12, 12, 0xFFF0CF, 0xF8B330);
            tile.Frame(3, 3, 11, 11, 0xFCE7B1, 0xF5C25E);
        }
        return;
    }
    if (frame == FrameStyle::Flat) {
        const std::uint32_t edge = hot ? Accent : (state == stDisabled ? Grey : Black);
        tile.Frame(1, 1, 13, 13, edge, edge);
        tile.Fill(2, 2, 12, 12, state == stPressed ? White : Silver);
        return;
    }
    // A closed outline (dark for the sunken kinds) around a raised face;
    // pressed, the face sinks.
    const std::uint32_t outline =
        hot ? Accent : (state == stDisabled ? Grey : (frame == FrameStyle::Sunken ? Black : Grey));
    // The fill also covers the ring at 2..12, so the bevel below must be drawn after it. Disabled
    // buttons get no bevel and stay flat.
    tile.Fill(2, 2, 12, 12, Silver);
    tile.Frame(1, 1, 13, 13, outline, outline);
    if (state == stPressed)
        tile.Frame(2, 2, 12, 12, Grey, White);
    else if (state != stDisabled)
        tile.Frame(2, 2, 12, 12, White, Grey);
}

// Builds one complete check strip. A tile's index is the first index of its kind plus the state's
// enum value, so a hot checked box is 13 + 1 = 14. Tile 0 is never painted and serves as the empty
// image; six kinds of four states follow it and fill 1..24.
TInternalImageStrip CheckStrip(StripStyle style) {
    TInternalImageStrip strip = BlankStrip(CheckTileCount);
    for (const TCheckTileState state : {stNormal, stHot, stPressed, stDisabled}) {
        // The strip holds each kind's four states side by side, in this order.
        const int offset = static_cast<int>(state);
        Tile radio(strip, 1 + offset);
        PaintRadio(radio, style.Frame, state, false);
        Tile radioChecked(strip, 5 + offset);
        PaintRadio(radioChecked, style.Frame, state, true);
        Tile box(strip, 9 + offset);
        PaintBox(box, style.Frame, state);
        Tile boxChecked(strip, 13 + offset);
        PaintBox(boxChecked, style.Frame, state);
        PaintCheckMark(boxChecked, style.Mark, BoxLook(style.Frame, state).Mark);
        Tile boxMixed(strip, 17 + offset);
        PaintBox(boxMixed, style.Frame, state);
        PaintMixedMark(boxMixed, BoxLook(style.Frame, state).Mark);
        Tile button(strip, 21 + offset);
        PaintButton(button, style.Frame, state);
    }
    return strip;
}

// --- utility glyphs

void PaintDropMark(Tile& tile, bool leftEdge) {
    for (int y = 2; y <= 13; ++y) tile.Set(leftEdge ? 0 : 15, y, Black);
    for (int i = 0; i <= 4; ++i) {
        const int x = leftEdge ? 1 + i : 14 - i;
        tile.Fill(x, 3 + i, x, 12 - i, Black);
    }
}

void PaintClassicSortGlyph(Tile& tile, bool ascending) {
    // A shadowed triangle lit along its right edge.
    for (int i = 0; i < 4; ++i) {
        // Row i = 0 is the widest. Ascending puts it at the bottom (row 9) and narrows upwards,
        // descending puts it at row 6 and narrows downwards.
        const int y = ascending ? 9 - i : 6 + i;
        tile.Fill(4 + i, y, 11 - i, y, Grey);
        // The condition leaves the two-pixel tip of the descending triangle entirely grey.
        if (i < 3 || ascending) tile.Set(11 - i, y, White);
    }
}

void PaintThemedSortGlyph(Tile& tile, bool ascending) {
    for (int i = 0; i < 4; ++i) {
        const int y = ascending ? 9 - i : 6 + i;
        // The row narrows from seven pixels to one, so unlike the classic glyph this one has a
        // single-pixel tip at x = 7.
        tile.Fill(4 + i, y, 10 - i, y, Grey);
    }
}

// Paints one third of a three-row bar at the tile's bottom. Pieces 0 and 2 are the ends, inset by
// two pixels in the top row and one below; piece 1 spans the full width, so copies of it join
// without a gap.
void PaintHotStrip(Tile& tile, int piece) {
    static constexpr std::array<std::uint32_t, 3> rows = {0xFFC83C, 0xF8A900, 0xE59700};
    for (int r = 0; r < 3; ++r) {
        int left = 0;
        int right = TileSize - 1;
        if (piece == 0) left = r == 0 ? 2 : 1;
        if (piece == 2) right = r == 0 ? 13 : 14;
        tile.Fill(left, 13 + r, right, 13 + r, rows[static_cast<std::size_t>(r)]);
    }
}

TInternalImageStrip UtilityStrip() {
    TInternalImageStrip strip = BlankStrip(UtilityTileCount);
    Tile left(strip, 0), right(strip, 1), classicDown(strip, 2), classicUp(strip, 3), themedDown(strip, 4),
        themedUp(strip, 5);
    PaintDropMark(left, true);
    PaintDropMark(right, false);
    PaintClassicSortGlyph(classicDown, false);
    PaintClassicSortGlyph(classicUp, true);
    PaintThemedSortGlyph(themedDown, false);
    PaintThemedSortGlyph(themedUp, true);
    for (int piece = 0; piece < 3; ++piece) {
        Tile strip6(strip, 6 + piece);
        PaintHotStrip(strip6, piece);
    }
    return strip;
}

// --- cursors: a black shape with a white outline on a 32 x 32 grid

using Shape = std::array<std::array<bool, 32>, 32>;

// The figure is symmetric about the middle of the grid: each column x has its partner at 31 - x,
// for example bar 13 and bar 18, or the arrow tips at 3 and 28.
Shape SplitShape() {
    Shape shape{};
    auto set = [&](int x, int y) { shape[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = true; };
    for (int y = 6; y <= 25; ++y) {
        set(13, y);
        set(14, y);
        set(17, y);
        set(18, y);
    }
    for (int x = 7; x <= 12; ++x) {
        set(x, 15);
        set(x, 16);
    }
    for (int x = 19; x <= 24; ++x) {
        set(x, 15);
        set(x, 16);
    }
    for (int i = 0; i <= 4; ++i) {
        // Each arrowhead starts as a two-pixel tip in rows 15..16 and gains one pixel above and
        // below per column, reaching rows 11..20 at i = 4.
        for (int y = 15 - i; y <= 16 + i; ++y) {
            set(3 + i, y);
            set(28 - i, y);
        }
    }
    return shape;
}

// Builds the two monochrome masks of a Windows cursor. Transposing swaps x and y on reading, so
// one shape serves both directions. The handle comes from CreateCursor and has to be destroyed by
// its owner.
HCURSOR MakeCursor(const Shape& shape, bool transpose, int hotX, int hotY) {
    auto at = [&](int x, int y) {
        // The outline search looks one pixel past each border, so out-of-range positions must read
        // as empty.
        if (x < 0 || y < 0 || x >= 32 || y >= 32) return false;
        return transpose ? shape[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]
                         : shape[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
    };
    std::array<std::uint8_t, 128> andMask;
    std::array<std::uint8_t, 128> xorMask{};
    // AND 1 with XOR 0 leaves the screen as it is, so the cursor begins fully transparent.
    andMask.fill(0xFF);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            bool outline = false;
            // A pixel belongs to the cursor if it or one of its eight neighbours is in the shape.
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) outline = outline || at(x + dx, y + dy);
            if (!outline) continue;
            // One bit per pixel, four bytes per row, leftmost pixel in the highest bit. Pixel (13,
            // 6) lands in byte 6 * 4 + 1 = 25 with bit 0x04.
            const std::size_t byte = static_cast<std::size_t>(y) * 4 + static_cast<std::size_t>(x / 8);
            const std::uint8_t bit = static_cast<std::uint8_t>(0x80 >> (x % 8));
            andMask[byte] = static_cast<std::uint8_t>(andMask[byte] & ~bit);
            // With the AND bit cleared, XOR 0 gives black for the shape itself and XOR 1 gives
            // white for its outline.
            if (!at(x, y)) xorMask[byte] = static_cast<std::uint8_t>(xorMask[byte] | bit);
        }
    }
    return ::CreateCursor(::GetModuleHandleW(nullptr), hotX, hotY, 32, 32, andMask.data(), xorMask.data());
}

} // namespace

TInternalImageStrip InternalImageStrip(const cl::ustring& name) {
    // Built once, on the first call. The keys are views of string literals, which live as long as
    // the program.
    static const std::map<cl::ustring_view, StripStyle, std::less<>> checkStrips = {
        {u"VT_CHECK_LIGHT", {FrameStyle::Single, MarkStyle::Check}},
        {u"VT_CHECK_DARK", {FrameStyle::Sunken, MarkStyle::Check}},
        {u"VT_TICK_LIGHT", {FrameStyle::Single, MarkStyle::Tick}},
        {u"VT_TICK_DARK", {FrameStyle::Sunken, MarkStyle::Tick}},
        {u"VT_FLAT", {FrameStyle::Flat, MarkStyle::Check}},
        {u"VT_XP", {FrameStyle::XP, MarkStyle::Check}},
    };
    if (name == u"VT_UTILITIES") return UtilityStrip();
    const auto found = checkStrips.find(name);
    // The empty strip has Height 0, which is what LoadInternalImageStrip tests for.
    if (found == checkStrips.end()) return {};
    return CheckStrip(found->second);
}

HCURSOR CreateHeaderSplitCursor() {
    return MakeCursor(SplitShape(), false, 15, 15);
}

HCURSOR CreateVerticalSplitCursor() {
    return MakeCursor(SplitShape(), true, 15, 15);
}

} // namespace tv
