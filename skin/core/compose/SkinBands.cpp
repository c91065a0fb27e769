/*
 * Works out the size of each border band of a resized skin element and draws the band into a view
 * of that size. The size functions come first: the compose functions take the new width or height
 * from the target view, so that view must have been sized by the matching function. Stored
 * divisions are held to the element or mask and give the source pieces, while fresh divisions give
 * the places in the target. In most bands the middle is laid first and the end pieces go over it,
 * so the drawing order matters.
 */
#include "skin/core/compose/SkinBands.h"

#include "skin/core/compose/PixelCopy.h"
#include "skin/core/compose/SkinDivision.h"

#include <algorithm>

namespace skincore {

namespace {

// Heights of the top and bottom border bands at the new size.
int TopHeight(const TbsSkinDivision& fresh) noexcept {
    return std::max(0, fresh.ClRect.Top);
}
// The client's bottom is measured from the element's top, so the band is what remains of ah below
// it.
int BottomHeight(const TbsSkinDivision& fresh, int ah) noexcept {
    return std::max(0, ah - fresh.ClRect.Bottom);
}
// May be zero or negative when the two borders fill the height; BorderBandSize then refuses the
// side bands. With ah = 200 and a client from 30 to 190 it is 200 - 10 - 30 = 160.
int SideHeight(const TbsSkinDivision& fresh, int ah) noexcept {
    return ah - BottomHeight(fresh, ah) - TopHeight(fresh);
}

cl::TSize SizeIf(bool produced, int width, int height) noexcept {
    return produced ? cl::TSize{width, height} : cl::TSize{};
}

// A side band (left or right) of height m: the middle rows from..to of the
// source columns stretched between the end pieces or tiled from the top, then
// the pieces between the client's top (bottom) and the division point.
// Source rectangles are in element coordinates, (dx, dy) the element's corner.
void ComposeSideBand(const SkinPixels& target, const ConstSkinPixels& picture, int dx, int dy, int srcLeft,
                     int srcRight, int from, int to, int ct, int cb, bool stretch) {
    // With ct = 20, from = 30, to = 70, cb = 75 and m = 100, head is 10 and tail is 5. Stretching
    // puts source rows 30..70 into rows 10..95. Tiling lays 40-row tiles from row 0, not from
    // head, and the end pieces then cover rows 0..10 and 95..100.
    const int m = target.Height;
    const int w = target.Width;
    const int head = from - ct;
    const int tail = cb - to;
    const auto at = [&](const cl::TRect& r) { return cl::OffsetRect(r, dx, dy); };
    const cl::TRect middle = at({srcLeft, from, srcRight, to});
    if (stretch) {
        CopyPixels(target, {0, head, w, m - tail}, picture, middle);
    } else {
        TilePixelsY(target, 0, m, 0, w, picture, middle);
    }
    // Must follow the middle, since tiles run over the whole height. A division point at or
    // outside the client's edge gives no end piece.
    if (head > 0) CopyPixels(target, {0, 0, w, head}, picture, at({srcLeft, ct, srcRight, from}));
    if (tail > 0) CopyPixels(target, {0, m - tail, w, m}, picture, at({srcLeft, to, srcRight, cb}));
}

} // namespace

// The stored points are only compared, and the new division held far in, so a
// hostile skin overflows nothing here.
cl::TSize BorderBandSize(SkinBand band, const TbsSkinDivision& stored, const TbsSkinDivision& freshAsGiven, int aw,
                         int ah) noexcept {
    // Held before any subtraction, so the differences below stay within int.
    const TbsSkinDivision fresh = HeldFar(freshAsGiven);
    const int m = SideHeight(fresh, ah);
    switch (band) {
    case SkinBand::Top:
        // A band also needs a middle piece in the stored skin: without columns between the two top
        // points nothing could be stretched or tiled.
        return SizeIf(aw > 0 && fresh.ClRect.Top > 0 && stored.RTPt.X > stored.LTPt.X, aw, fresh.ClRect.Top);
    case SkinBand::Bottom:
        return SizeIf(aw > 0 && BottomHeight(fresh, ah) > 0 && stored.RBPt.X > stored.LBPt.X, aw,
                      BottomHeight(fresh, ah));
    case SkinBand::Left:
        return SizeIf(fresh.ClRect.Left > 0 && m > 0 && stored.LBPt.Y > stored.LTPt.Y, fresh.ClRect.Left, m);
    case SkinBand::Right:
        return SizeIf(aw - fresh.ClRect.Right >= 1 && m >= 1 && stored.RBPt.Y > stored.RTPt.Y, aw - fresh.ClRect.Right,
                      m);
    }
    return {};
}

// As the nine-piece image: the stored division is held to the element before
// any offset is taken from it.
void ComposeBorderBand(SkinBand band, const SkinPixels& target, const ConstSkinPixels& picture,
                       const cl::TRect& skinRect, const TbsNinePieceCut& cut, const TbsSkinDivision& fresh) {
    if (target.Empty() || picture.Empty()) return;
    const int dx = skinRect.Left;
    const int dy = skinRect.Top;
    const auto at = [&](const cl::TRect& r) { return cl::OffsetRect(r, dx, dy); };
    const int w0 = HeldExtent(skinRect.Left, skinRect.Right);
    const int h0 = HeldExtent(skinRect.Top, skinRect.Bottom);
    // Stored points (lt, rt, lb, rb and client c) address the picture; the names starting with n
    // are their places at the new size.
    const auto [lt, rt, lb, rb, c] = HeldDivision(cut.Division(), w0, h0);
    const auto [nlt, nrt, nlb, nrb, n] = HeldFar(fresh);
    const int aw = target.Width;
    const int bh = target.Height;
    const auto copy = [&](const cl::TRect& dst, const cl::TRect& src) { CopyPixels(target, dst, picture, at(src)); };
    switch (band) {
    case SkinBand::Top:
        if (cut.TopStretch) {
            // Takes the first bh source rows, the new band's height and not the stored one, so the
            // rows are not scaled.
            copy({nlt.X, 0, nrt.X, bh}, {lt.X, 0, rt.X, bh});
        } else {
            // Tiles start at column 0 and run under both corners, which are copied over them next;
            // the corner copies must stay after this.
            TilePixelsX(target, 0, aw, 0, bh, picture, at({lt.X, 0, rt.X, bh}));
        }
        copy({0, 0, nlt.X, bh}, {0, 0, lt.X, bh});
        copy({nrt.X, 0, aw, bh}, {rt.X, 0, w0, bh});
        break;
    case SkinBand::Bottom:
        if (cut.BottomStretch) {
            // Source rows are counted from the element's bottom edge: with h0 = 50 and bh = 10
            // they are 40..50.
            copy({nlb.X, 0, nrb.X, bh}, {lb.X, h0 - bh, rb.X, h0});
        } else {
            TilePixelsX(target, 0, aw, 0, bh, picture, at({lb.X, h0 - bh, rb.X, h0}));
        }
        copy({0, 0, nlb.X, bh}, {0, h0 - bh, lb.X, h0});
        copy({nrb.X, 0, aw, bh}, {rb.X, h0 - bh, w0, h0});
        break;
    case SkinBand::Left:
        // The left band reads as many source columns as the new band is wide, up to the element's
        // width. The right band reads the stored band c.Right..w0, which is scaled if the target's
        // width differs.
        ComposeSideBand(target, picture, dx, dy, 0, std::clamp(n.Left, 0, w0), lt.Y, lb.Y, c.Top, c.Bottom,
                        cut.LeftStretch);
        break;
    case SkinBand::Right:
        ComposeSideBand(target, picture, dx, dy, c.Right, w0, rt.Y, rb.Y, c.Top, c.Bottom, cut.RightStretch);
        break;
    }
}

// Thickness comes from the stored division, unlike the border bands, which use the fresh one. The
// length comes from the fresh client's height for the sides, and from aw for top and bottom.
cl::TSize MaskBandSize(SkinBand band, const TbsSkinDivision& stored, const TbsSkinDivision& fresh, int maskWidth,
                       int maskHeight, int aw) noexcept {
    const TbsSkinDivision held = HeldFar(fresh);
    const int h = held.ClRect.Bottom - held.ClRect.Top;
    const TbsSkinDivision s = HeldDivision(stored, maskWidth, maskHeight);
    switch (band) {
    case SkinBand::Left:
        return SizeIf(s.ClRect.Left > 0 && h > 0, s.ClRect.Left, h);
    case SkinBand::Right:
        return SizeIf(maskWidth - s.ClRect.Right > 0 && h > 0, maskWidth - s.ClRect.Right, h);
    case SkinBand::Top:
        return SizeIf(aw > 0 && s.ClRect.Top > 0, aw, s.ClRect.Top);
    case SkinBand::Bottom:
        return SizeIf(aw >= 1 && maskHeight - s.ClRect.Bottom >= 1, aw, maskHeight - s.ClRect.Bottom);
    }
    return {};
}

// The fill writes Width * Height consecutive pixels from Bits, so the target must be a packed view
// whose rows follow each other without gaps.
void ComposeMaskBand(SkinBand band, const SkinPixels& target, const ConstSkinPixels& mask,
                     const TbsSkinDivision& stored, const TbsSkinDivision& fresh) {
    if (target.Empty() || mask.Empty()) return;
    // A pixel no piece reaches stays outside the window.
    std::fill(target.Bits, target.Bits + static_cast<std::ptrdiff_t>(target.Width) * target.Height, 0x00FFFFFFu);
    const int mw = mask.Width;
    const int mh = mask.Height;
    const auto [lt, rt, lb, rb, c] = HeldDivision(stored, mw, mh);
    const auto [nlt, nrt, nlb, nrb, n] = HeldFar(fresh);
    const int aw = target.Width;
    const int th = target.Height;
    switch (band) {
    case SkinBand::Left:
        // Tiles the full height from row 0; the end pieces then overwrite both ends at their
        // stored heights. Equal division points mean there is no middle to repeat.
        if (lb.Y != lt.Y) TilePixelsY(target, 0, th, 0, c.Left, mask, {0, lt.Y, c.Left, lb.Y});
        if (lt.Y - c.Top > 0) CopyPixels(target, {0, 0, c.Left, lt.Y - c.Top}, mask, {0, c.Top, c.Left, lt.Y});
        if (c.Bottom - lb.Y > 0) {
            CopyPixels(target, {0, th - (c.Bottom - lb.Y), c.Left, th}, mask, {0, lb.Y, c.Left, c.Bottom});
        }
        break;
    case SkinBand::Right: {
        const int rw = target.Width;
        if (rb.Y != rt.Y) TilePixelsY(target, 0, th, 0, rw, mask, {c.Right, rt.Y, mw, rb.Y});
        if (rt.Y - c.Top > 0) CopyPixels(target, {0, 0, rw, rt.Y - c.Top}, mask, {c.Right, c.Top, mw, rt.Y});
        if (c.Bottom - rb.Y > 0) {
            // The lower piece is anchored to the target's last row: with rb.Y = 70, c.Bottom = 80
            // and th = 60, mask rows 70..80 land on rows 50..60.
            CopyPixels(target, {0, th - (c.Bottom - rb.Y), rw, th}, mask, {c.Right, rb.Y, mw, c.Bottom});
        }
        break;
    }
    case SkinBand::Top:
        // Here the tiles start at the fresh division point instead of column 0, so the pattern
        // begins right at nlt.X. The right corner fills from nrt.X to the target's edge.
        if (rt.X != lt.X) TilePixelsX(target, nlt.X, nrt.X, 0, th, mask, {lt.X, 0, rt.X, c.Top});
        CopyPixels(target, {0, 0, lt.X, th}, mask, {0, 0, lt.X, c.Top});
        CopyPixels(target, {nrt.X, 0, aw, th}, mask, {rt.X, 0, mw, c.Top});
        break;
    case SkinBand::Bottom:
        if (rb.X != lb.X) TilePixelsX(target, nlb.X, nrb.X, 0, th, mask, {lb.X, c.Bottom, rb.X, mh});
        CopyPixels(target, {0, 0, lb.X, th}, mask, {0, c.Bottom, lb.X, mh});
        CopyPixels(target, {nrb.X, 0, aw, th}, mask, {rb.X, c.Bottom, mw, mh});
        break;
    }
}

} // namespace skincore
