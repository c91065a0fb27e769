/*
 * Builds a resized skin element from pieces of its picture: the full nine-piece image, a form
 * without its right border, a fully stretched one, and three-piece strips along either axis. The
 * nine-piece functions hold the stored division to the element, draw the sides, then the corners,
 * then the client, with later pieces covering earlier ones. PieceWriter turns element coordinates
 * into picture coordinates and passes the work to CopyPixels or the tile walks, which clip to the
 * target. Empty or inverted pieces copy nothing, so the functions list their pieces without
 * testing each one.
 */
#include "skin/core/compose/SkinComposition.h"

#include "skin/core/compose/PixelCopy.h"

#include <algorithm>
#include <cstdint>

namespace skincore {

namespace {

// Pieces are given in element coordinates; the element lies at skinRect of
// the picture.
class PieceWriter {
public:
    PieceWriter(const SkinPixels& target, const ConstSkinPixels& picture, const cl::TRect& skinRect)
        : target_(target), picture_(picture), dx_(skinRect.Left), dy_(skinRect.Top) {}

    // Only the source is moved by the element's corner; dst and clip are already in target
    // coordinates.
    void Copy(const WideRect& dst, const WideRect& src, const WideRect& clip) const {
        CopyPixels(target_, dst, picture_, Offset(src, dx_, dy_), clip);
    }
    void Copy(const WideRect& dst, const WideRect& src) const { Copy(dst, src, target_.Bounds()); }
    // Stretched into dst, or tiled along X over dst's columns.
    void SideX(bool stretch, const WideRect& dst, const WideRect& src) const {
        if (stretch) {
            Copy(dst, src);
        } else {
            TilePixelsX(target_, dst.Left, dst.Right, dst.Top, dst.Bottom, picture_, Offset(src, dx_, dy_));
        }
    }
    void SideY(bool stretch, const WideRect& dst, const WideRect& src) const {
        if (stretch) {
            Copy(dst, src);
        } else {
            TilePixelsY(target_, dst.Top, dst.Bottom, dst.Left, dst.Right, picture_, Offset(src, dx_, dy_));
        }
    }
    const SkinPixels& Target() const noexcept { return target_; }

private:
    SkinPixels target_;
    ConstSkinPixels picture_;
    int dx_;
    int dy_;
};

// The first tile of size `size`, laid from `from`, that reaches past `at`:
// a skin may lay a piece one pixel wide over a client of millions, and only
// the tiles over the target are worth walking.
std::int64_t FirstTileReaching(std::int64_t from, std::int64_t size, std::int64_t at) noexcept {
    // size must be positive, which callers ensure by returning on an empty client. With from =
    // -1000, size = 30 and at = 0 it skips 33 tiles and returns -10, whose tile covers -10..20.
    return at <= from ? from : from + (at - from) / size * size;
}

void TileClient(const PieceWriter& out, const cl::TRect& client, const cl::TRect& fresh) {
    const int w = client.Width();
    const int h = client.Height();
    if (w <= 0 || h <= 0 || fresh.IsEmpty()) return;
    // Limits the walk to tiles that touch the target; the tile positions still count from fresh's
    // corner.
    const WideRect visible = Intersect(fresh, out.Target().Bounds());
    if (visible.IsEmpty()) return;
    for (std::int64_t x = FirstTileReaching(fresh.Left, w, visible.Left); x < visible.Right; x += w) {
        for (std::int64_t y = FirstTileReaching(fresh.Top, h, visible.Top); y < visible.Bottom; y += h) {
            // The last tile is cut on both sides of the copy, so it is not squeezed. A 40-wide
            // client over columns 10..100 gives tiles at 10, 50 and 90; for the last, cutX = 90 +
            // 40 - 100 = 30, leaving 10 columns.
            const std::int64_t cutX = std::max<std::int64_t>(0, x + w - fresh.Right);
            const std::int64_t cutY = std::max<std::int64_t>(0, y + h - fresh.Bottom);
            out.Copy({x, y, x + w - cutX, y + h - cutY},
                     {client.Left, client.Top, client.Right - cutX, client.Bottom - cutY});
        }
    }
}

// The stretched client: whole, or as bands of the stored width (height) laid
// side by side and clipped to the new client.
void StretchClient(const PieceWriter& out, const cl::TRect& client, const cl::TRect& fresh, TbsStretchType type) {
    if (fresh.IsEmpty() || client.IsEmpty()) return;
    const WideRect visible = Intersect(fresh, out.Target().Bounds());
    if (visible.IsEmpty()) return;
    switch (type) {
    case bsstFull:
        out.Copy(fresh, client);
        break;
    case bsstHorz:
        // Each band keeps the client's stored width and has its height scaled to fresh. The last
        // band may reach past the client, and the clip argument cuts it there without changing its
        // scale.
        for (std::int64_t x = FirstTileReaching(fresh.Left, client.Width(), visible.Left); x < visible.Right;
             x += client.Width())
            out.Copy({x, fresh.Top, x + client.Width(), fresh.Bottom}, client, fresh);
        break;
    case bsstVert:
        // The same with the axes swapped: the stored height is kept and the width is scaled.
        for (std::int64_t y = FirstTileReaching(fresh.Top, client.Height(), visible.Top); y < visible.Bottom;
             y += client.Height())
            out.Copy({fresh.Left, y, fresh.Right, y + client.Height()}, client, fresh);
        break;
    }
}

void DrawClient(const PieceWriter& out, const cl::TRect& client, const cl::TRect& fresh, const TbsNinePieceCut& cut,
                bool drawClient) {
    if (!drawClient) return;
    // StretchType counts only when StretchEffect is set; otherwise the client is tiled at its
    // stored size along both axes.
    if (cut.StretchEffect) {
        StretchClient(out, client, fresh, cut.StretchType);
    } else {
        TileClient(out, client, fresh);
    }
}

// Tests for equal coordinates only, which means no middle between the two corner points. Callers
// then leave the whole target untouched, borders included.
bool Undrawable(const ConstSkinPixels& picture, const TbsNinePieceCut& cut) noexcept {
    return cut.RBPoint.X == cut.LTPoint.X || cut.RBPoint.Y == cut.LTPoint.Y || picture.Empty();
}

} // namespace

// Lays the pieces out from two divisions of the same shape: the stored one says where a piece lies
// in the element, the fresh one where it goes. Borders reach the target's edges through aw and ah,
// so fresh must have been worked out for the target's size.
void ComposeSkinImage(const SkinPixels& target, const ConstSkinPixels& picture, const cl::TRect& skinRect,
                      const TbsNinePieceCut& cut, const TbsSkinDivision& fresh, bool drawClient) {
    if (Undrawable(picture, cut) || target.Empty()) return;
    const PieceWriter out(target, picture, skinRect);
    const int w0 = HeldExtent(skinRect.Left, skinRect.Right);
    const int h0 = HeldExtent(skinRect.Top, skinRect.Bottom);
    const int aw = target.Width;
    const int ah = target.Height;
    const auto [lt, rt, lb, rb, c] = HeldDivision(cut.Division(), w0, h0);
    const auto [nlt, nrt, nlb, nrb, n] = HeldFar(fresh);

    out.SideX(cut.TopStretch, {nlt.X, 0, nrt.X, n.Top}, {lt.X, 0, rt.X, c.Top});
    out.SideX(cut.BottomStretch, {nlb.X, n.Bottom, nrb.X, ah}, {lb.X, c.Bottom, rb.X, h0});
    // A tiled left side takes the new band's width of the source, a stretched
    // one the stored band scaled.
    out.SideY(cut.LeftStretch, {0, nlt.Y, n.Left, nlb.Y}, {0, lt.Y, cut.LeftStretch ? c.Left : n.Left, lb.Y});
    // Source columns are the stored band c.Right..w0 whether tiled or stretched, so tiles are
    // scaled across when the new band has another width.
    out.SideY(cut.RightStretch, {n.Right, nrt.Y, aw, nrb.Y}, {c.Right, rt.Y, w0, rb.Y});

    // Corners after the sides, in this order: where they overlap on a small
    // target the later one wins.
    out.Copy({0, 0, nlt.X, n.Top}, {0, 0, lt.X, c.Top});
    // A corner is L-shaped and takes two copies. With the new client at (4, 20) and the corner
    // point at (30, 40), the first covers columns 0..30 of rows 0..20 and this one columns 0..4 of
    // rows 20..40; the rest of the corner's box belongs to the client.
    out.Copy({0, n.Top, n.Left, nlt.Y}, {0, c.Top, c.Left, lt.Y});
    out.Copy({nrt.X, 0, aw, n.Top}, {rt.X, 0, w0, c.Top});
    out.Copy({n.Right, n.Top, aw, nrt.Y}, {c.Right, c.Top, w0, rt.Y});
    out.Copy({0, nlb.Y, n.Left, ah}, {0, lb.Y, c.Left, h0});
    out.Copy({n.Left, n.Bottom, nlb.X, ah}, {c.Left, c.Bottom, lb.X, h0});
    out.Copy({nrb.X, n.Bottom, aw, ah}, {rb.X, c.Bottom, w0, h0});
    out.Copy({n.Right, nrb.Y, aw, n.Bottom}, {c.Right, rb.Y, w0, c.Bottom});

    // Last, so the client covers whatever borders ran into it.
    DrawClient(out, c, n, cut, drawClient);
}

// The top and bottom sides and the client run on to the target's right edge, so the fresh
// division's right-hand points are not used. The sources are still the stored middle pieces, so
// the element's right border does not appear.
void ComposeSkinImageNoRight(const SkinPixels& target, const ConstSkinPixels& picture, const cl::TRect& skinRect,
                             const TbsNinePieceCut& cut, const TbsSkinDivision& fresh, bool drawClient) {
    if (Undrawable(picture, cut) || target.Empty()) return;
    const PieceWriter out(target, picture, skinRect);
    const int w0 = HeldExtent(skinRect.Left, skinRect.Right);
    const int h0 = HeldExtent(skinRect.Top, skinRect.Bottom);
    const int aw = target.Width;
    const int ah = target.Height;
    const auto [lt, rt, lb, rb, c] = HeldDivision(cut.Division(), w0, h0);
    const auto [nlt, nrt, nlb, nrb, n] = HeldFar(fresh);

    out.SideX(cut.TopStretch, {nlt.X, 0, aw, n.Top}, {lt.X, 0, rt.X, c.Top});
    out.SideX(cut.BottomStretch, {nlb.X, n.Bottom, aw, ah}, {lb.X, c.Bottom, rb.X, h0});
    out.SideY(cut.LeftStretch, {0, nlt.Y, n.Left, nlb.Y}, {0, lt.Y, cut.LeftStretch ? c.Left : n.Left, lb.Y});

    out.Copy({0, 0, nlt.X, n.Top}, {0, 0, lt.X, c.Top});
    out.Copy({0, n.Top, n.Left, nlt.Y}, {0, c.Top, c.Left, lt.Y});
    out.Copy({0, nlb.Y, n.Left, ah}, {0, lb.Y, c.Left, h0});
    out.Copy({n.Left, n.Bottom, nlb.X, ah}, {c.Left, c.Bottom, lb.X, h0});

    DrawClient(out, c, {n.Left, n.Top, aw, n.Bottom}, cut, drawClient);
}

void ComposeStretchImage(const SkinPixels& target, const ConstSkinPixels& picture, const cl::TRect& skinRect,
                         const cl::TRect& storedClRect, bool drawClient) {
    const int w0 = HeldExtent(skinRect.Left, skinRect.Right);
    const int h0 = HeldExtent(skinRect.Top, skinRect.Bottom);
    // Only the client rectangle matters here; the four points are left at their defaults and taken
    // from the held client just below.
    const cl::TRect clRect = HeldDivision({{}, {}, {}, {}, storedClRect}, w0, h0).ClRect;
    // With the division points on the client's corners, each corner becomes a plain rectangle: the
    // second copy of its L shape is empty.
    TbsNinePieceCut cut = TbsNinePieceCut::Of({{clRect.Left, clRect.Top},
                                               {clRect.Right, clRect.Top},
                                               {clRect.Left, clRect.Bottom},
                                               {clRect.Right, clRect.Bottom},
                                               clRect});
    cut.LeftStretch = cut.TopStretch = cut.RightStretch = cut.BottomStretch = true;
    cut.StretchEffect = true;
    cut.StretchType = bsstFull;
    // Borders keep their stored thickness and the client takes up the difference: with w0 = 100, a
    // client right of 90 and a target 250 wide, n.Right is 250 - 10 = 240.
    const cl::TRect n{clRect.Left, clRect.Top, target.Width - (w0 - clRect.Right),
                      target.Height - (h0 - clRect.Bottom)};
    const TbsSkinDivision fresh{{n.Left, n.Top}, {n.Right, n.Top}, {n.Left, n.Bottom}, {n.Right, n.Bottom}, n};
    ComposeSkinImage(target, picture, skinRect, cut, fresh, drawClient);
}

// Pieces keep the element's height h, so target rows below h are left as they were. storedRo is a
// width counted from the right edge, not a column.
void ComposeHStrip(const SkinPixels& target, const ConstSkinPixels& picture, const cl::TRect& skinRect, int storedLo,
                   int storedRo, bool stretch, StripPart part) {
    if (picture.Empty() || target.Empty()) return;
    const PieceWriter out(target, picture, skinRect);
    const int w0 = HeldExtent(skinRect.Left, skinRect.Right);
    const int h = HeldExtent(skinRect.Top, skinRect.Bottom);
    // Each end is clamped by itself, so together they may exceed the element; middle is then
    // inverted and draws nothing.
    const int lo = std::clamp(storedLo, 0, w0);
    const int ro = std::clamp(storedRo, 0, w0);
    const int aw = target.Width;
    const cl::TRect middle{lo, 0, w0 - ro, h};
    switch (part) {
    case StripPart::Whole:
        out.Copy({0, 0, lo, h}, {0, 0, lo, h});
        // With w0 = 60, lo = 10, ro = 15 and aw = 100, source columns 45..60 land on 85..100 and
        // the middle 10..45 fills 10..85. On a target narrower than both ends this copy covers
        // part of the left one.
        out.Copy({aw - ro, 0, aw, h}, {w0 - ro, 0, w0, h});
        // Computed in 64 bits because two large ends could take the difference below the int
        // range.
        if (std::int64_t{aw} - lo - ro > 0) out.SideX(stretch, {lo, 0, aw - ro, h}, middle);
        break;
    case StripPart::LeftAndMiddle:
        out.Copy({0, 0, lo, h}, {0, 0, lo, h});
        // The middle runs to the target's edge; ro still keeps the right end out of the source.
        out.SideX(stretch, {lo, 0, aw, h}, middle);
        break;
    case StripPart::MiddleOnly:
        out.SideX(stretch, {0, 0, aw, h}, middle);
        break;
    }
}

// The whole-strip case of ComposeHStrip turned to the Y axis: the ends keep their heights, the
// width is the element's, and the middle fills what is left.
void ComposeVStrip(const SkinPixels& target, const ConstSkinPixels& picture, const cl::TRect& skinRect, int storedTo,
                   int storedBo, bool stretch) {
    if (picture.Empty() || target.Empty()) return;
    const PieceWriter out(target, picture, skinRect);
    const int w = HeldExtent(skinRect.Left, skinRect.Right);
    const int h0 = HeldExtent(skinRect.Top, skinRect.Bottom);
    const int to = std::clamp(storedTo, 0, h0);
    const int bo = std::clamp(storedBo, 0, h0);
    const int ah = target.Height;
    out.Copy({0, 0, w, to}, {0, 0, w, to});
    out.Copy({0, ah - bo, w, ah}, {0, h0 - bo, w, h0});
    // Skipped when the two ends already fill the height; the sum is 64-bit for the same reason as
    // in ComposeHStrip.
    if (std::int64_t{ah} - to - bo > 0) out.SideY(stretch, {0, to, w, ah - bo}, {0, to, w, h0 - bo});
}

} // namespace skincore
