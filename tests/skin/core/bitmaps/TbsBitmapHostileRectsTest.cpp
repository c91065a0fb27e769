// A skin bitmap drawn into another with the rectangles a damaged skin may give:
// every drawing ends (a walk over tiles off the target would not), computes
// nothing beyond the int range (the sanitizers stop the test), and puts
// exactly the pixels that the plain per-pixel reference puts on the target.
#include "skin/core/bitmaps/TbsBitmap.h"

#include "skin/core/bitmaps/Tiling.h"

#include "tests/skin/core/support/HostileRects.h"
#include "tests/skin/core/support/HostileSource.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

namespace skin_core_test::bitmap_rects {

using namespace skincore;

namespace {

// The target is kept tiny because each of its pixels is compared after every drawing, for a large
// number of rectangle pairs.
constexpr int kTargetWidth = 7;
constexpr int kTargetHeight = 5;
// What a target holds before a drawing. Where the reference names no source pixel, this value must
// still be there afterwards.
constexpr TbsColor kUndrawn = 0x00ABCDEFu;

std::unique_ptr<TbsBitmap> Target(TbsColor background = kUndrawn) {
    auto target = std::make_unique<TbsBitmap>();
    target->SetSize(kTargetWidth, kTargetHeight);
    target->Clear(background);
    return target;
}

using Reference = std::function<SourceAt(int x, int y)>;

::testing::AssertionResult DrewAsTheReference(const TbsBitmap& target, const Reference& reference,
                                              TbsColor background = kUndrawn) {
    // The reference maps a target pixel to the source position it should show, or to nothing when
    // the drawing must leave it alone. The whole target is compared, so a pixel drawn by mistake
    // fails just as a missing one does. The first difference ends the comparison and is named in
    // the message.
    for (int y = 0; y < kTargetHeight; ++y)
        for (int x = 0; x < kTargetWidth; ++x) {
            const SourceAt from = reference(x, y);
            const TbsColor expected = from ? SourcePixel(from->X, from->Y) : background;
            const TbsColor actual = *target.PixelPtr(x, y);
            if (actual != expected)
                return ::testing::AssertionFailure()
                       << "pixel " << x << "," << y << ": " << std::hex << actual << " instead of " << expected;
        }
    return ::testing::AssertionSuccess();
}

std::string Describe(const cl::TRect& r) {
    return "(" + std::to_string(r.Left) + ", " + std::to_string(r.Top) + ", " + std::to_string(r.Right) + ", " +
           std::to_string(r.Bottom) + ")";
}

// Opaque, alpha and key-colour drawing put the same opaque source pixels.
void SetMode(TbsBitmap& source, int mode) {
    // Both flags are assigned for each mode, so none is left over from the mode before; mode 0
    // turns both off.
    source.SetAlphaBlend(mode == 1);
    source.SetTransparent(mode == 2);
}

} // namespace

TEST(TbsBitmapHostileRects, StretchedDrawingPutsWhatThePlainReferencePuts) {
    const auto source = Source();
    for (int mode = 0; mode < 3; ++mode) {
        SetMode(*source, mode);
        // Each rectangle of the list serves as destination and as source, in all pairs, so a bad
        // destination also meets a good source and the other way round.
        for (const cl::TRect& dst : HostileRects())
            for (const cl::TRect& src : HostileRects()) {
                SCOPED_TRACE("mode " + std::to_string(mode) + " dst " + Describe(dst) + " src " + Describe(src));
                // A new target for each pair keeps the pixels of one drawing out of the next
                // comparison.
                const auto target = Target();
                source->Draw(*target, dst, src);
                EXPECT_TRUE(DrewAsTheReference(
                    *target, [&](int x, int y) { return Stretched(x, y, dst, src, kSourceWidth, kSourceHeight); }));
            }
    }
}

TEST(TbsBitmapHostileRects, UnscaledDrawingAtAnyPlacePutsWhatThePlainReferencePuts) {
    const auto source = Source();
    std::vector<cl::TRect> sources = HostileRects();
    // The whole picture joins the list as the ordinary case, next to the damaged rectangles.
    sources.push_back(cl::Rect(0, 0, kSourceWidth, kSourceHeight));
    for (const int x : HostileCoordinates())
        for (const int y : HostileCoordinates()) {
            SCOPED_TRACE("at " + std::to_string(x) + ", " + std::to_string(y));
            const auto target = Target();
            // Without a source rectangle the drawing must equal one that names the whole picture,
            // which is what the reference is given here.
            source->Draw(*target, x, y);
            EXPECT_TRUE(DrewAsTheReference(*target, [&](int px, int py) {
                return Placed(px, py, x, y, cl::Rect(0, 0, kSourceWidth, kSourceHeight), kSourceWidth, kSourceHeight);
            }));
            for (const cl::TRect& src : sources) {
                SCOPED_TRACE("src " + Describe(src));
                // The target is reused for the source rectangles, so it has to be cleared; pixels
                // of the previous drawing would otherwise be taken for wrong ones.
                target->Clear(kUndrawn);
                source->Draw(*target, x, y, src);
                EXPECT_TRUE(DrewAsTheReference(
                    *target, [&](int px, int py) { return Placed(px, py, x, y, src, kSourceWidth, kSourceHeight); }));
            }
        }
}

// A 1 x 1 tile over a million pixels each way took hours: every tile was
// walked and drawn, on the target or not.
TEST(TbsBitmapHostileRects, TilingPutsWhatThePlainReferencePuts) {
    const auto source = Source();
    // An empty clip stands for no clip: TileClip is then held to the same reference as Tile. The
    // others are a single pixel inside the target, the span from kMin to kMax, a corner far off
    // the target, and a band one row high that crosses it at row 3.
    std::vector<cl::TRect> clips = {cl::TRect{}, cl::Rect(2, 1, 3, 2), cl::Rect(kMin, kMin, kMax, kMax),
                                    cl::Rect(kMax - 2, kMax - 2, kMax, kMax), cl::Rect(-kFar, 3, kFar, 4)};
    for (int mode = 0; mode < 3; ++mode) {
        SetMode(*source, mode);
        for (const cl::TRect& dst : HostileRects())
            for (const cl::TRect& src : HostileRects()) {
                SCOPED_TRACE("mode " + std::to_string(mode) + " dst " + Describe(dst) + " src " + Describe(src));
                const auto target = Target();
                // Tile takes no clip, hence the empty one handed to the reference.
                source->Tile(*target, dst, src);
                EXPECT_TRUE(DrewAsTheReference(*target, [&](int x, int y) {
                    return Tiled(x, y, dst, src, cl::TRect{}, kSourceWidth, kSourceHeight);
                }));
                for (const cl::TRect& clip : clips) {
                    SCOPED_TRACE("clip " + Describe(clip));
                    target->Clear(kUndrawn);
                    // The clip comes before the source rectangle here; both have the same type, so
                    // the compiler would not notice them swapped.
                    source->TileClip(*target, dst, clip, src);
                    EXPECT_TRUE(DrewAsTheReference(*target, [&](int x, int y) {
                        return Tiled(x, y, dst, src, clip, kSourceWidth, kSourceHeight);
                    }));
                }
            }
    }
}

// The walk itself, counted: it stops (by throwing) past the most tiles a
// target of its size can meet, so a walk over the whole destination fails at
// once instead of running for hours.
TEST(TbsBitmapHostileRects, TheTileWalkMeetsOnlyTilesOnTheTarget) {
    // The target's own area, which bounds the walk even when the destination is far larger.
    const cl::TRect visible = cl::Rect(0, 0, kTargetWidth, kTargetHeight);
    for (const cl::TRect& dst : HostileRects())
        for (const cl::TRect& src : HostileRects()) {
            SCOPED_TRACE("dst " + Describe(dst) + " src " + Describe(src));
            int tiles = 0;
            EXPECT_NO_THROW(ForEachTile(dst, src, cl::TRect{}, visible, cl::TSize{kSourceWidth, kSourceHeight},
                                        [&](const cl::TRect& tile, const cl::TRect& piece) {
                                            // The smallest tile is one pixel, so at most 7 x 5 =
                                            // 35 tiles can meet the target. The limit of 8 x 6 =
                                            // 48 leaves some room and still stops a runaway walk
                                            // early.
                                            if (++tiles > (kTargetWidth + 1) * (kTargetHeight + 1))
                                                throw std::runtime_error("tiles off the target");
                                            // The count alone would miss a few stray tiles, so
                                            // each tile must also touch the target.
                                            EXPECT_TRUE(!cl::IntersectRect(tile, visible).IsEmpty());
                                            // Tiling does not scale. A tile cut short at the end
                                            // of the destination has to come with a source piece
                                            // cut by the same amount.
                                            EXPECT_EQ(piece.Width(), tile.Width());
                                            EXPECT_EQ(piece.Height(), tile.Height());
                                        }));
        }
}

TEST(TbsBitmapHostileRects, MergingAtAnyPlacePutsWhatThePlainReferencePuts) {
    const auto source = Source();
    std::vector<cl::TRect> sources = HostileRects();
    sources.push_back(cl::Rect(0, 0, kSourceWidth, kSourceHeight));
    // The rows take just four values, both extremes, one above the target and one inside it, while
    // the columns go through the full list.
    for (const int x : HostileCoordinates())
        for (const int y : {kMin, -1, 2, kMax})
            for (const cl::TRect& src : sources) {
                SCOPED_TRACE("at " + std::to_string(x) + ", " + std::to_string(y) + " src " + Describe(src));
                // Fully transparent, the target takes the source pixel behind it whole.
                const auto target = Target(0);
                // The roles are the reverse of Draw: the object is the target and the argument is
                // the source.
                target->MergeDraw(*source, x, y, src);
                // The target started at 0 here, so that is the value expected where nothing is
                // merged, in place of kUndrawn.
                EXPECT_TRUE(DrewAsTheReference(
                    *target, [&](int px, int py) { return Merged(px, py, x, y, src, kSourceWidth, kSourceHeight); },
                    0));
            }
}

} // namespace skin_core_test::bitmap_rects
