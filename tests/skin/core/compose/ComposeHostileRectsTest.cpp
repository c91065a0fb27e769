// The pixel copies, strips and nine-piece clients that compose skin pictures,
// given the rectangles and offsets a damaged skin may hold: each ends at once, computes nothing
// beyond the int range (the sanitizers stop the test), and puts exactly the
// pixels that the plain per-pixel reference puts.
#include "skin/core/compose/PixelCopy.h"

#include "classlib/image/PixelBuffer.h"
#include "skin/core/compose/SkinComposition.h"
#include "skin/core/compose/SkinImage.h"

#include "tests/skin/core/support/HostileRects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace skin_core_test::copy_rects {

using namespace skincore;

namespace {

constexpr int kDstWidth = 7;
constexpr int kDstHeight = 5;
constexpr int kSrcWidth = 4;
constexpr int kSrcHeight = 3;
constexpr std::uint32_t kBlank = 0x00ABCDEFu;

std::uint32_t SrcPixel(int x, int y) {
    return 0xFF100000u | static_cast<std::uint32_t>(y << 8 | x);
}

cl::PixelBuffer Pixels(int width, int height) {
    cl::PixelBuffer pixels(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels.SetPixel(x, y, SrcPixel(x, y));
    return pixels;
}

// The source index under the centre of target index t when target [t0, t0 + tn)
// shows source [s0, s0 + sn); the product needs more than 64 bits.
std::int64_t Centred(std::int64_t t, std::int64_t t0, std::int64_t tn, std::int64_t s0, std::int64_t sn) {
    return s0 +
           static_cast<std::int64_t>((static_cast<__int128>(2) * (t - t0) + 1) * sn / (static_cast<__int128>(2) * tn));
}

// Where CopyPixels takes target pixel (x, y) from.
SourceAt Copied(std::int64_t x, std::int64_t y, const Span& dst, const Span& src, const Span& clip, int srcWidth,
                int srcHeight) {
    if (!dst.Holds(x, y) || !clip.Holds(x, y) || src.Empty()) return std::nullopt;
    const std::int64_t sx = Centred(x, dst.Left, dst.Right - dst.Left, src.Left, src.Right - src.Left);
    const std::int64_t sy = Centred(y, dst.Top, dst.Bottom - dst.Top, src.Top, src.Bottom - src.Top);
    if (sx < 0 || sy < 0 || sx >= srcWidth || sy >= srcHeight) return std::nullopt;
    return cl::TPoint{static_cast<int>(sx), static_cast<int>(sy)};
}

// Where TilePixelsX takes (x, y) from: the tile under x, cut at d1, copied.
SourceAt TiledAlongX(std::int64_t x, std::int64_t y, std::int64_t d0, std::int64_t d1, std::int64_t top,
                     std::int64_t bottom, const Span& src) {
    const std::int64_t s = src.Right - src.Left;
    if (s <= 0 || x < d0 || x >= d1) return std::nullopt;
    const std::int64_t start = d0 + (x - d0) / s * s;
    const std::int64_t width = std::min(s, d1 - start);
    return Copied(x, y, Span(start, top, start + width, bottom), Span(src.Left, src.Top, src.Left + width, src.Bottom),
                  Span(0, 0, kDstWidth, kDstHeight), kSrcWidth, kSrcHeight);
}

SourceAt Transposed(SourceAt at) {
    if (at) std::swap(at->X, at->Y);
    return at;
}

::testing::AssertionResult PutAsTheReference(const cl::PixelBuffer& target,
                                             const std::function<SourceAt(int, int)>& reference,
                                             const cl::PixelBuffer& source) {
    for (int y = 0; y < target.Height(); ++y)
        for (int x = 0; x < target.Width(); ++x) {
            const SourceAt from = reference(x, y);
            const std::uint32_t expected = from ? source.Pixel(from->X, from->Y) : kBlank;
            if (target.Pixel(x, y) != expected)
                return ::testing::AssertionFailure() << "pixel " << x << "," << y << ": " << std::hex
                                                     << target.Pixel(x, y) << " instead of " << expected;
        }
    return ::testing::AssertionSuccess();
}

std::string Describe(const cl::TRect& r) {
    return "(" + std::to_string(r.Left) + ", " + std::to_string(r.Top) + ", " + std::to_string(r.Right) + ", " +
           std::to_string(r.Bottom) + ")";
}

} // namespace

TEST(PixelCopyHostileRects, CopiesPutWhatThePlainReferencePuts) {
    const cl::PixelBuffer source = Pixels(kSrcWidth, kSrcHeight);
    const cl::TRect clips[] = {cl::Rect(0, 0, kDstWidth, kDstHeight), cl::Rect(2, 1, 5, 4),
                               cl::Rect(kMin, kMin, kMax, kMax), cl::Rect(kMax - 2, 0, kMax, kMax), cl::TRect{}};
    for (const cl::TRect& dst : HostileRects())
        for (const cl::TRect& src : HostileRects())
            for (const cl::TRect& clip : clips) {
                SCOPED_TRACE("dst " + Describe(dst) + " src " + Describe(src) + " clip " + Describe(clip));
                cl::PixelBuffer target(kDstWidth, kDstHeight, kBlank);
                CopyPixels(ViewOf(target), dst, ViewOf(source), src, clip);
                EXPECT_TRUE(PutAsTheReference(
                    target, [&](int x, int y) { return Copied(x, y, dst, src, clip, kSrcWidth, kSrcHeight); }, source));
            }
}

// A 1 x 1 piece over the whole int range took minutes: every tile was copied,
// on the target or not.
TEST(PixelCopyHostileRects, TilesAlongEitherAxisPutWhatThePlainReferencePuts) {
    const cl::PixelBuffer source = Pixels(kSrcWidth, kSrcHeight);
    const cl::PixelBuffer transposed = Pixels(kSrcHeight, kSrcWidth);
    for (const cl::TRect& span : HostileRects())
        for (const cl::TRect& src : HostileRects()) {
            SCOPED_TRACE("span " + Describe(span) + " src " + Describe(src));
            cl::PixelBuffer target(kDstWidth, kDstHeight, kBlank);
            TilePixelsX(ViewOf(target), span.Left, span.Right, span.Top, span.Bottom, ViewOf(source), src);
            EXPECT_TRUE(PutAsTheReference(
                target,
                [&](int x, int y) { return TiledAlongX(x, y, span.Left, span.Right, span.Top, span.Bottom, src); },
                source));
            // Along Y over a target of the transposed size from the transposed
            // source: the transposed picture of the same tiling.
            cl::PixelBuffer tall(kDstHeight, kDstWidth, kBlank);
            TilePixelsY(ViewOf(tall), span.Left, span.Right, span.Top, span.Bottom, ViewOf(transposed),
                        cl::Rect(src.Top, src.Left, src.Bottom, src.Right));
            EXPECT_TRUE(PutAsTheReference(
                tall,
                [&](int x, int y) {
                    return Transposed(TiledAlongX(y, x, span.Left, span.Right, span.Top, span.Bottom, src));
                },
                transposed));
        }
}

namespace {

// A picture of 8 x 6 whose pixels name their place; strips are cut from it.
constexpr int kPictureWidth = 8;
constexpr int kPictureHeight = 6;

struct Strip {
    cl::TRect skinRect;
    int lo, ro; // ends (top and bottom for a vertical strip)
    int size; // the new width (height)
    bool stretch;
};

std::int64_t HeldTo(std::int64_t v, std::int64_t high) {
    return std::clamp<std::int64_t>(v, 0, high);
}

// The element coordinate that strip index t of a strip of length n shows, on
// the axis where the element is w0 long, or -1: the ends [0, lo) and
// [n - ro, n) are copied, the rest taken from the middle, stretched or tiled.
// Of the pieces, drawn left end, right end, middle, the last one whose source
// pixel lies in the picture (shows) wins.
std::int64_t StripIndex(std::int64_t t, std::int64_t n, std::int64_t w0, int storedLo, int storedRo, bool stretch,
                        StripPart part, const std::function<bool(std::int64_t)>& shows) {
    const std::int64_t lo = HeldTo(storedLo, w0);
    const std::int64_t ro = HeldTo(storedRo, w0);
    const std::int64_t m0 = part == StripPart::MiddleOnly ? 0 : lo;
    const std::int64_t m1 = part == StripPart::Whole ? n - ro : n;
    const std::int64_t mw = w0 - ro - lo;
    if (t >= m0 && t < m1 && mw > 0) {
        const std::int64_t ex = stretch ? Centred(t, m0, m1 - m0, lo, mw) : lo + (t - m0) % mw;
        if (shows(ex)) return ex;
    }
    if (part == StripPart::Whole && t >= n - ro && shows(w0 - n + t)) return w0 - n + t;
    if (part != StripPart::MiddleOnly && t < lo && shows(t)) return t;
    return -1;
}

cl::PixelBuffer ComposedAlongX(const Strip& s, StripPart part, const cl::PixelBuffer& picture) {
    const std::int64_t h = HeldTo(std::int64_t{s.skinRect.Bottom} - s.skinRect.Top, kMax);
    // As tall as the element's rows within the picture.
    const int stripHeight = std::max(0, std::clamp(s.skinRect.Bottom, 0, picture.Height()) -
                                            std::clamp(s.skinRect.Top, 0, picture.Height()));
    cl::PixelBuffer strip(s.size, std::max(stripHeight, 1), kBlank);
    const std::int64_t w0 = HeldTo(std::int64_t{s.skinRect.Right} - s.skinRect.Left, kMax);
    for (int y = 0; y < stripHeight && y < h; ++y) {
        const std::int64_t py = std::int64_t{s.skinRect.Top} + y;
        const auto shows = [&](std::int64_t ex) {
            const std::int64_t px = s.skinRect.Left + ex;
            return px >= 0 && py >= 0 && px < picture.Width() && py < picture.Height();
        };
        for (int x = 0; x < s.size; ++x) {
            const std::int64_t ex = StripIndex(x, s.size, w0, s.lo, s.ro, s.stretch, part, shows);
            if (ex >= 0)
                strip.SetPixel(x, y, picture.Pixel(static_cast<int>(s.skinRect.Left + ex), static_cast<int>(py)));
        }
    }
    return strip;
}

std::vector<Strip> HostileStrips() {
    std::vector<Strip> strips;
    std::vector<cl::TRect> rects = HostileRects();
    rects.push_back(cl::Rect(1, 1, 7, 5));
    rects.push_back(cl::Rect(-3, -2, 5, 9));
    const int ends[] = {0, 2, 5, kMax, kMin, -1};
    for (const cl::TRect& r : rects)
        for (const int lo : ends)
            for (const int ro : {0, 1, kMax, kMin})
                for (const int size : {1, 5, 13})
                    for (const bool stretch : {false, true}) strips.push_back({r, lo, ro, size, stretch});
    return strips;
}

TbsBitmap& Blank(TbsBitmap& bitmap, int width, int height) {
    bitmap.SetSize(width, height);
    bitmap.Clear(kBlank);
    return bitmap;
}

::testing::AssertionResult Holds(const TbsBitmap& strip, const cl::PixelBuffer& expected) {
    if (strip.Width() != expected.Width() || strip.Height() != expected.Height())
        return ::testing::AssertionFailure() << "size " << strip.Width() << " x " << strip.Height() << " instead of "
                                             << expected.Width() << " x " << expected.Height();
    for (int y = 0; y < expected.Height(); ++y)
        for (int x = 0; x < expected.Width(); ++x)
            if (*strip.PixelPtr(x, y) != expected.Pixel(x, y))
                return ::testing::AssertionFailure() << "pixel " << x << "," << y << ": " << std::hex
                                                     << *strip.PixelPtr(x, y) << " instead of " << expected.Pixel(x, y);
    return ::testing::AssertionSuccess();
}

} // namespace

TEST(SkinImageHostileRects, StripsPutWhatThePlainReferencePuts) {
    const cl::PixelBuffer picture = Pixels(kPictureWidth, kPictureHeight);
    cl::PixelBuffer transposed(kPictureHeight, kPictureWidth);
    for (int y = 0; y < kPictureHeight; ++y)
        for (int x = 0; x < kPictureWidth; ++x) transposed.SetPixel(y, x, picture.Pixel(x, y));
    const struct {
        StripPart part;
        void (*create)(int, int, TbsBitmap&, const ConstSkinPixels&, const cl::TRect&, int, int, bool);
    } kinds[] = {{StripPart::Whole, CreateHSkinImage},
                 {StripPart::LeftAndMiddle, CreateHSkinImageLeft},
                 {StripPart::MiddleOnly, CreateHSkinImageMiddle}};
    for (const Strip& s : HostileStrips()) {
        SCOPED_TRACE("skin rect " + Describe(s.skinRect) + " ends " + std::to_string(s.lo) + ", " +
                     std::to_string(s.ro) + " size " + std::to_string(s.size) + (s.stretch ? " stretched" : " tiled"));
        for (const auto& kind : kinds) {
            const cl::PixelBuffer expected = ComposedAlongX(s, kind.part, picture);
            TbsBitmap strip;
            Blank(strip, expected.Width(), expected.Height());
            kind.create(s.lo, s.ro, strip, ViewOf(picture), s.skinRect, s.size, 99, s.stretch);
            EXPECT_TRUE(Holds(strip, expected)) << static_cast<int>(kind.part);
        }
        // The vertical strip is the horizontal one of the transposed picture.
        const cl::PixelBuffer along =
            ComposedAlongX({cl::Rect(s.skinRect.Top, s.skinRect.Left, s.skinRect.Bottom, s.skinRect.Right), s.lo, s.ro,
                            s.size, s.stretch},
                           StripPart::Whole, transposed);
        cl::PixelBuffer expected(along.Height(), along.Width());
        for (int y = 0; y < along.Height(); ++y)
            for (int x = 0; x < along.Width(); ++x) expected.SetPixel(y, x, along.Pixel(x, y));
        TbsBitmap strip;
        Blank(strip, expected.Width(), expected.Height());
        CreateVSkinImage(s.lo, s.ro, strip, ViewOf(picture), s.skinRect, 99, s.size, s.stretch);
        EXPECT_TRUE(Holds(strip, expected)) << "vertical";
    }
}

// A damaged skin's client rectangle reaching to the ends of the integers is
// held to its element as one pixel and, at the new size, 2^24 pixels each way
// from the target: each of its 2^50 tiles was walked. Only the client lies on
// the target here, and it shows the one client pixel everywhere, tiled or
// stretched every way.
TEST(SkinCompositionHostileRects, AOnePixelClientOverAFarClientDrawsOnlyOnTheTarget) {
    constexpr int kFarClient = 1 << 24;
    const cl::PixelBuffer picture = Pixels(kPictureWidth, kPictureHeight);
    const cl::TRect skinRect = cl::Rect(1, 1, 7, 5);
    const TbsSkinDivision stored{{1, 1}, {5, 1}, {1, 3}, {5, 3}, {2, 1, 3, 2}};
    const TbsSkinDivision fresh{{-kFarClient, -kFarClient},
                                {kFarClient, -kFarClient},
                                {-kFarClient, kFarClient},
                                {kFarClient, kFarClient},
                                {-kFarClient, -kFarClient, kFarClient, kFarClient}};
    const struct {
        bool stretch;
        TbsStretchType type;
    } styles[] = {{false, bsstFull}, {true, bsstFull}, {true, bsstHorz}, {true, bsstVert}};
    for (const auto& style : styles) {
        SCOPED_TRACE(std::to_string(style.stretch) + " " + std::to_string(static_cast<int>(style.type)));
        TbsNinePieceCut cut = TbsNinePieceCut::Of(stored);
        cut.StretchEffect = style.stretch;
        cut.StretchType = style.type;
        cl::PixelBuffer target(kDstWidth, kDstHeight, kBlank);
        ComposeSkinImage(ViewOf(target), ViewOf(picture), skinRect, cut, fresh);
        EXPECT_EQ(target, cl::PixelBuffer(kDstWidth, kDstHeight, picture.Pixel(3, 2)));
    }
}

} // namespace skin_core_test::copy_rects
