/*
 * Holds stateless helpers for rectangles, text and picture masks. Text is parsed by cutting tokens
 * off the front of a string until four integers are read. A picture becomes a list of one-row
 * rectangles by comparing each pixel with a colour key, which a caller can then join into a
 * region.
 */
#include "skin/core/animutil/AnimationUtils.h"

#include "classlib/text/Numbers.h"
#include "skin/core/effects/StreamString.h"

#include <algorithm>

namespace skincore {

namespace {

constexpr std::size_t kTokenScanLimit = 255;

bool IsSeparator(char16_t c) noexcept {
    return c == u' ' || c == u'(' || c == u')' || c == u',' || c == u':' || c == u';' || c == u'=';
}

// Everything up to the space character counts as blank, control characters included. For text of
// blanks alone, first reaches the end and last the beginning, so the comparison fails and the
// result is empty.
cl::ustring Trimmed(const cl::ustring& text) {
    const auto blank = [](char16_t c) { return c <= u' '; };
    const auto first = std::find_if_not(text.begin(), text.end(), blank);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), blank).base();
    return first < last ? cl::ustring(first, last) : cl::ustring();
}

} // namespace

// A 10 wide r in bounds from 0 to 25 gets left (25 - 10) / 2 = 7. An r wider than its bounds hangs
// over both sides: 15 in 10 gives -5 / 2 = -2.
cl::TRect CenterRect(cl::TRect& r, const cl::TRect& bounds) noexcept {
    const int left = bounds.Left + (RectWidth(bounds) - RectWidth(r)) / 2;
    const int top = bounds.Top + (RectHeight(bounds) - RectHeight(r)) / 2;
    r = cl::Bounds(left, top, RectWidth(r), RectHeight(r));
    return r;
}

// Only one separator is used up per call. "1 , 2" gives "1" at the space and leaves ", 2", so the
// next call returns an empty token. A token longer than the limit is split, its rest staying in
// the text.
cl::ustring NextToken(cl::ustring& text) {
    cl::ustring token;
    std::size_t used = 0;
    while (used < text.size() && used < kTokenScanLimit) {
        const char16_t c = text[used++];
        if (IsSeparator(c)) break;
        token += c;
    }
    text = Trimmed(text.substr(used));
    return Trimmed(token);
}

cl::TRect StrToRect(const cl::ustring& text) {
    cl::ustring rest = text;
    int values[4] = {};
    for (int& value : values) {
        // One bad or absent number discards those already read, so "1,2,3" gives the zero
        // rectangle. Text after the fourth token is ignored.
        if (!cl::TryStrToInt(NextToken(rest), value)) return {};
    }
    return {values[0], values[1], values[2], values[3]};
}

cl::ustring ReadString(cl::Stream& stream) {
    cl::ustring text;
    ReadStreamString(stream, text);
    return text;
}

void WriteString(cl::Stream& stream, cl::ustring_view text) {
    WriteStreamString(stream, text);
}

std::vector<cl::TRect> PictureMaskRuns(const ConstSkinPixels& picture, int w, int h, cl::TColor maskColor,
                                       TseMaskMode mode) {
    std::vector<cl::TRect> runs;
    if (picture.Empty() || w <= 0 || h <= 0) return runs;
    // A TColor keeps red in its low byte and the pixels keep blue there, so the outer bytes are
    // swapped: 0x0000FF becomes the key 0xFF0000.
    const auto rgb = static_cast<std::uint32_t>(cl::ColorToRGB(maskColor));
    // The same colour as a pixel of the bitmap (red in bits 16 to 23).
    const std::uint32_t key = (rgb & 0xFF) << 16 | (rgb & 0xFF00) | (rgb >> 16 & 0xFF);
    const auto inside = [&](int x, int y) {
        // Beyond the picture the bitmap stays black.
        const std::uint32_t pixel = x < picture.Width && y < picture.Height ? picture.Row(y)[x] & 0xFFFFFF : 0;
        // Comparing the two truths serves both modes: include keeps the matching pixels, exclude
        // the others. With a black mask colour the area beyond the picture counts as matching.
        return (pixel == key) == (mode == mmInclude);
    };
    for (int y = 0; y < h; ++y) {
        int x = 0;
        while (x < w) {
            while (x < w && !inside(x, y)) ++x;
            if (x == w) break;
            const int start = x;
            while (x < w && inside(x, y)) ++x;
            // Right and bottom are exclusive: pixels 2 to 4 of row 7 give (2, 7, 5, 8).
            runs.push_back({start, y, x, y + 1});
        }
    }
    return runs;
}

} // namespace skincore
