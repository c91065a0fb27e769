/*
 * Works out a hint window from its text to its place on screen. HintFrameFor adds up the measured
 * content, adds the skin picture's borders and then shifts the picture's right and bottom points
 * by the growth; PlaceHint puts a window of a given size near a point. CursorHeightMargin
 * separately scans a cursor's mask for its lowest visible row. Sums run in 64 bits and are bounded
 * only when stored as int.
 */
#include "skin/controls/model/hints/HintLayout.h"

#include "skin/controls/model/BoundedInt.h"

#include <algorithm>

namespace skinmodel {

namespace {

constexpr int kHintTitleGap = 10;
constexpr int kHintImageGap = 10;
constexpr int kHintImageBelowTitle = 5;
constexpr int kHintDefaultMargin = 4;
constexpr int kHintSkinnedPlainSlack = 5;
constexpr int kHintSkinnedExtendedSlack = 10;
constexpr int kHintFlipGap = 2;

// The sizes in 64 bits: a picture's corner points and client rectangle come
// from the skin's file and may lie anywhere, and what the window takes stops
// at the ends of the integers.
struct HintExtent {
    long long cx = 0;
    long long cy = 0;
};

HintExtent HintContentSize(const HintContent& c) noexcept {
    HintExtent s{c.Text.cx, c.Text.cy};
    if (!c.Extended) return s;
    if (c.Title.cy > 0 || c.Title.cx > 0) {
        s.cy += static_cast<long long>(c.Title.cy) + kHintTitleGap;
        s.cx = std::max<long long>(s.cx, c.Title.cx);
    }
    if (c.Image.cx > 0 || c.Image.cy > 0) {
        s.cx += static_cast<long long>(c.Image.cx) + kHintImageGap;
        // The image stands beside the text but below the title, so the title's height counts here
        // too: a 32 high image under a 16 high title needs 32 + 16 + 5 = 53.
        s.cy = std::max<long long>(s.cy, static_cast<long long>(c.Image.cy) + c.Title.cy + kHintImageBelowTitle);
    }
    return s;
}

// Grows value until the stretched far corner does not pass the near one.
void HintKeepCornersApart(long long& value, int picture, int farCorner, int nearCorner) noexcept {
    // For a picture 100 wide with corners at 10 and 90, a value of 15 would put the far corner at
    // 5; the shortfall of 5 raises the value to 20, and the corners meet at 10.
    const long long shortfall = nearCorner - (farCorner + value - picture);
    if (shortfall > 0) value += shortfall;
}

} // namespace

std::u16string HintLines(const std::u16string& text, const std::u16string& separator) {
    // An empty separator would match at the same place forever and the loop would never end.
    if (separator.empty()) return text;
    std::u16string out;
    out.reserve(text.size());
    size_t from = 0;
    for (size_t at = text.find(separator); at != std::u16string::npos; at = text.find(separator, from)) {
        out.append(text, from, at - from);
        out += u"\r\n";
        // The search resumes behind the separator, so matches never overlap: "|||" split at "||"
        // gives one break and a "|".
        from = at + separator.size();
    }
    out.append(text, from, std::u16string::npos);
    return out;
}

HintFrame HintFrameFor(const HintContent& content, const HintPicture* picture) noexcept {
    HintExtent s = HintContentSize(content);
    HintFrame f;
    if (!picture) {
        f.Size = {BoundedInt(s.cx + kHintDefaultMargin), BoundedInt(s.cy + kHintDefaultMargin)};
        f.NewClRect = cl::Rect(0, 0, f.Size.cx, f.Size.cy);
        return f;
    }
    const HintPicture& p = *picture;
    s.cx += content.Extended ? kHintSkinnedExtendedSlack : kHintSkinnedPlainSlack;
    // Adds the picture's borders outside its client rectangle: a width of 100 with a client from 5
    // to 90 adds 5 + 10 = 15.
    s.cx += static_cast<long long>(p.ClRect.Left) + p.Size.cx - p.ClRect.Right;
    s.cy += static_cast<long long>(p.ClRect.Top) + p.Size.cy - p.ClRect.Bottom;
    // Each call can only grow the size, so a later pair of corners cannot undo what an earlier
    // pair needed.
    HintKeepCornersApart(s.cx, p.Size.cx, p.RT.X, p.LT.X);
    HintKeepCornersApart(s.cx, p.Size.cx, p.RB.X, p.LB.X);
    HintKeepCornersApart(s.cy, p.Size.cy, p.LB.Y, p.LT.Y);
    HintKeepCornersApart(s.cy, p.Size.cy, p.RB.Y, p.RT.Y);
    f.Size = {BoundedInt(s.cx), BoundedInt(s.cy)};
    // The picture stretches to the size the window takes.
    const long long dW = static_cast<long long>(f.Size.cx) - p.Size.cx;
    // Negative when the window is smaller than the picture; the right and bottom points then move
    // inwards.
    const long long dH = static_cast<long long>(f.Size.cy) - p.Size.cy;
    f.NewClRect =
        cl::Rect(p.ClRect.Left, p.ClRect.Top, BoundedInt(p.ClRect.Right + dW), BoundedInt(p.ClRect.Bottom + dH));
    f.NewLT = p.LT;
    f.NewRT = {BoundedInt(p.RT.X + dW), p.RT.Y};
    f.NewLB = {p.LB.X, BoundedInt(p.LB.Y + dH)};
    f.NewRB = {BoundedInt(p.RB.X + dW), BoundedInt(p.RB.Y + dH)};
    return f;
}

cl::TRect PlaceHint(cl::TPoint at, cl::TSize size, const cl::TRect& area) noexcept {
    long long left = at.X;
    long long top = at.Y;
    // With the area's right edge at 1920, a hint 100 wide at 1900 moves to 1798 and ends at 1898,
    // 2 short of the point. One that ends exactly on the edge stays.
    if (area.Right < left + size.cx) left -= static_cast<long long>(size.cx) + kHintFlipGap;
    if (area.Bottom < top + size.cy) top -= static_cast<long long>(size.cy) + kHintFlipGap;
    return cl::Rect(BoundedInt(left), BoundedInt(top), BoundedInt(left + size.cx), BoundedInt(top + size.cy));
}

namespace {

// Whether any pixel of the row within the width has the bit value ink.
bool CursorRowInked(const CursorMask& mask, int row, bool ink) noexcept {
    const std::uint8_t* bits = mask.Bits.data() + static_cast<std::size_t>(row) * mask.RowBytes;
    // The highest bit of a byte is its leftmost pixel: x = 10 reads bit 5 of byte 1.
    for (int x = 0; x < mask.Width; ++x)
        if (((bits[x / 8] >> (7 - x % 8)) & 1) == (ink ? 1 : 0)) return true;
    return false;
}

// The rows from the first to the last inked one of count rows from first.
int CursorInkedRows(const CursorMask& mask, int first, int count, bool ink) noexcept {
    // Scanning from the bottom up lets the first hit settle the count, and blank rows inside the
    // shape still count.
    for (int row = first + count - 1; row >= first; --row)
        if (CursorRowInked(mask, row, ink)) return row - first + 1;
    return 0;
}

} // namespace

int CursorHeightMargin(const CursorMask& mask, int hotSpotY) noexcept {
    // The order matters: once the width is known to be positive, the row test proves RowBytes
    // positive too, before both are cast to unsigned for the size test.
    const bool whole = mask.Width > 0 && mask.Height > 0 && mask.RowBytes * 8 >= mask.Width &&
                       mask.Bits.size() >= static_cast<std::size_t>(mask.RowBytes) * mask.Height;
    if (!whole) return -hotSpotY;
    // A mask 32 wide and 64 high is split into 32 rows for each half.
    const bool twoMasks = mask.Height >= 2 * mask.Width;
    const int andRows = twoMasks ? mask.Height / 2 : mask.Height;
    int rows = CursorInkedRows(mask, 0, andRows, false);
    // These rows are counted from the top of the lower half, so the result is still measured from
    // the cursor's own top.
    if (rows == 0 && twoMasks) rows = CursorInkedRows(mask, andRows, mask.Height - andRows, true);
    return rows - hotSpotY;
}

} // namespace skinmodel
