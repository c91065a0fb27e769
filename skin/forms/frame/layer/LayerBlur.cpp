/*
 * Builds the rectangle lists that make up the blur region of each strip of a layered border.
 * Straight stretches become one band rectangle each, and the corners of the top and bottom strips
 * are scanned by BlackRuns, which gives one rectangle per run of black pixels in a row.
 * Coordinates are moved from the frame picture to the strip, with the right corners shifted by
 * growth.
 */
#include "skin/forms/frame/layer/LayerBlur.h"

#include "classlib/image/PixelBuffer.h"

#include <algorithm>

namespace skinframe {

namespace {

// Only the low 24 bits count, whatever the top byte holds.
bool IsBlackMaskPixel(std::uint32_t pixel) noexcept {
    return (pixel & 0xFFFFFFu) == 0;
}

void AddLayerBlurBand(std::vector<cl::TRect>& rects, const cl::TRect& band) {
    if (!band.IsEmpty()) rects.push_back(band);
}

void AddLayerBlurRuns(std::vector<cl::TRect>& rects, const std::vector<cl::TRect>& runs) {
    rects.insert(rects.end(), runs.begin(), runs.end());
}

} // namespace

std::vector<cl::TRect> BlackRuns(const cl::PixelBuffer& mask, const cl::TRect& piece, int x, int y) {
    std::vector<cl::TRect> runs;
    const int left = std::max(0, piece.Left);
    const int top = std::max(0, piece.Top);
    const int right = std::min(mask.Width(), piece.Right);
    const int bottom = std::min(mask.Height(), piece.Bottom);
    for (int row = top; row < bottom; ++row) {
        int col = left;
        while (col < right) {
            while (col < right && !IsBlackMaskPixel(mask.Pixel(col, row))) ++col;
            // Trailing pixels that are not black end the row here, before an empty run could be
            // stored.
            if (col == right) break;
            const int start = col;
            while (col < right && IsBlackMaskPixel(mask.Pixel(col, row))) ++col;
            // Offsets are taken from the unclamped piece, so clipping to the mask shifts nothing.
            // With piece.Left 10 and x 0, black columns 12 to 14 become the span 2 to 5, right end
            // exclusive.
            runs.push_back(
                cl::Rect(x + start - piece.Left, y + row - piece.Top, x + col - piece.Left, y + row - piece.Top + 1));
        }
    }
    return runs;
}

LayerBlurRegions LayerBlurRegionRects(const LayerFrameData& d, const cl::PixelBuffer& mask, int growth, int leftHeight,
                                      int rightHeight) {
    LayerBlurRegions r;
    const int mw = mask.Width();
    const int mh = mask.Height();
    const cl::TRect& in = d.IntersectBlurMaskRect;
    const cl::TRect& out = d.ExcludeBlurMaskRect;
    AddLayerBlurBand(r.Top, cl::Rect(d.Cut.LTPoint.X, in.Top, growth + d.Cut.RTPoint.X, out.Top));
    AddLayerBlurRuns(r.Top, BlackRuns(mask, cl::Rect(0, 0, d.Cut.LTPoint.X, d.Cut.LTPoint.Y), 0, 0));
    AddLayerBlurRuns(r.Top,
                     BlackRuns(mask, cl::Rect(d.Cut.RTPoint.X, 0, mw, d.Cut.RTPoint.Y), d.Cut.RTPoint.X + growth, 0));
    // Subtracting LBPoint.Y turns picture rows into strip rows: with LBPoint.Y 90, limits 92 and
    // 98 become 2 and 8.
    AddLayerBlurBand(r.Bottom, cl::Rect(d.Cut.LBPoint.X, out.Bottom - d.Cut.LBPoint.Y, growth + d.Cut.RBPoint.X,
                                        in.Bottom - d.Cut.LBPoint.Y));
    AddLayerBlurRuns(r.Bottom, BlackRuns(mask, cl::Rect(0, d.Cut.LBPoint.Y, d.Cut.LBPoint.X, mh), 0, 0));
    AddLayerBlurRuns(r.Bottom,
                     BlackRuns(mask, cl::Rect(d.Cut.RBPoint.X, d.Cut.RBPoint.Y, mw, mh), d.Cut.RBPoint.X + growth, 0));
    if (leftHeight > 0) AddLayerBlurBand(r.Left, cl::Rect(in.Left, 0, out.Left, leftHeight));
    if (rightHeight > 0)
        AddLayerBlurBand(r.Right,
                         cl::Rect(out.Right - d.Cut.ClRect.Right, 0, in.Right - d.Cut.ClRect.Right, rightHeight));
    return r;
}

} // namespace skinframe
