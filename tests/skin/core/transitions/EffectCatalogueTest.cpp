#include "skin/core/transitions/MotionEffects.h"
#include "skin/core/transitions/PatternEffects.h"
#include "skin/core/transitions/ShapeEffects.h"
#include "skin/core/transitions/TseAnimationRec.h"
#include "skin/core/transitions/TseProcList.h"
#include "tests/skin/core/support/SolidBitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

using namespace skincore;
using skin_core_test::SolidBitmap;

namespace {

std::vector<std::uint8_t> Mask(TseFadeProc proc, int w, int h, int p) {
    std::vector<std::uint8_t> mask(static_cast<std::size_t>(w * h), 0);
    proc(mask.data(), w, h, static_cast<std::uint8_t>(p));
    return mask;
}

std::string Utf8(const cl::ustring& text) {
    return std::string(text.begin(), text.end());
}

} // namespace

TEST(EffectCatalogueTest, EveryFadeEffectIsOpaqueAtTheEnd) {
    std::vector<std::string> partial;
    for (int i = 0; i < ProcList().Count(); ++i) {
        const TseProcItem& item = ProcList().Items(i);
        if (item.Kind() != pkFade) continue;
        for (const auto& [w, h] : {std::pair{40, 30}, std::pair{30, 40}}) {
            const auto mask = Mask(item.Proc().Fade, w, h, 100);
            if (!std::all_of(mask.begin(), mask.end(), [](std::uint8_t v) { return v == 255; }))
                partial.push_back(Utf8(item.Name()) + " " + std::to_string(w) + "x" + std::to_string(h));
        }
    }
    EXPECT_TRUE(partial.empty()) << ::testing::PrintToString(partial);
}

TEST(EffectCatalogueTest, EveryEffectDrawsNothingAtZero) {
    for (int i = 0; i < ProcList().Count(); ++i) {
        const TseProcItem& item = ProcList().Items(i);
        if (item.Kind() != pkFade) continue;
        const auto mask = Mask(item.Proc().Fade, 12, 9, 0);
        EXPECT_TRUE(std::all_of(mask.begin(), mask.end(), [](std::uint8_t v) { return v == 0; })) << Utf8(item.Name());
    }
}

TEST(EffectCatalogueTest, FadeAtHalfIsHalfOpaqueEverywhere) {
    const auto mask = Mask(&FadeEffect, 7, 5, 50);
    EXPECT_TRUE(std::all_of(mask.begin(), mask.end(), [](std::uint8_t v) { return v == 128; }));
}

TEST(EffectCatalogueTest, PixelIsStablePerSeedAndItsFramesNest) {
    const auto half = Mask(&PixelEffect, 10, 10, 50);
    EXPECT_EQ(std::count(half.begin(), half.end(), 255), 50);
    EXPECT_EQ(Mask(&PixelEffect, 10, 10, 50), half);
    const auto third = Mask(&PixelEffect, 10, 10, 30);
    for (std::size_t i = 0; i < half.size(); ++i) {
        if (third[i]) {
            EXPECT_EQ(half[i], 255) << i;
        }
    }
    const auto fade = Mask(&PixelFadeEffect, 10, 10, 50);
    EXPECT_EQ(std::count(fade.begin(), fade.end(), 128), 50);
}

TEST(EffectCatalogueTest, PixelOnALargeFormDrawsEachCellOnce) {
    // 1024 x 738 at resolution 1: the cells are taken in order, never retried.
    const auto mask = Mask(&PixelEffect, 1025, 739, 99);
    EXPECT_EQ(std::count(mask.begin(), mask.end(), 255), RoundHalfEven(1025.0 * 739 * 0.99));
}

TEST(EffectCatalogueTest, SmoothShapesDrawOneFaintShapeAtOnePercent) {
    struct Case {
        const char* name;
        TseFadeProc proc;
    };
    const Case cases[] = {{"CircleSmooth", &CircleCornerEffect<TseShading::Smooth>},
                          {"RotateSmooth", &RotateEffect<TseShading::Smooth>}};
    for (const Case& c : cases) {
        const auto mask = Mask(c.proc, 3, 3, 1);
        EXPECT_EQ(*std::max_element(mask.begin(), mask.end()), 5) << c.name;
        EXPECT_EQ(mask[2 * 3], 5) << c.name; // the bottom-left corner
    }
}

TEST(EffectCatalogueTest, SmoothEdgesFallTowardsTheLastShape) {
    const auto mask = Mask(&DownEffect<TseShading::Smooth>, 4, 20, 50);
    EXPECT_EQ(mask[0], 255);
    for (int y = 1; y < 20; ++y) EXPECT_LE(mask[y * 4], mask[(y - 1) * 4]) << y;
    EXPECT_LT(mask[19 * 4], 255);
}

TEST(EffectCatalogueTest, SlideMapsEndOnTheIdentity) {
    struct Case {
        const char* name;
        TseSlideProc proc;
    };
    for (const Case& c : {Case{"Corner", &CornerEffect}, Case{"Interlace", &InterlaceEffect}}) {
        std::vector<TseSlideCell> map(6 * 4, TseSlideCell{});
        c.proc(map.data(), 6, 4, 100);
        for (int j = 0; j < 4; ++j)
            for (int i = 0; i < 6; ++i) {
                const TseSlideCell& cell = map[static_cast<std::size_t>(i + j * 6)];
                EXPECT_EQ(cell.Flag, 255) << c.name;
                EXPECT_EQ(cell.Col, i) << c.name;
                EXPECT_EQ(cell.Row, j) << c.name;
            }
    }
    std::vector<TseSlideCell> corner(6 * 4, TseSlideCell{});
    CornerEffect(corner.data(), 6, 4, 40);
    EXPECT_EQ(corner[5].Flag, 0);
    EXPECT_EQ(corner[0].Col, 3);
}

TEST(EffectCatalogueTest, ManualEffectsShowTheNewPictureWhole) {
    struct Case {
        const char* name;
        TseManualProc proc;
        int percent;
    };
    const Case cases[] = {{"Slide", &SlideEffect, 100},
                          {"Push", &PushEffect, 100},
                          {"Blur", &BlurEffect, 100},
                          {"Blur at radius 0", &BlurEffect, 95}};
    for (const Case& c : cases) {
        for (const TseRotation rotation : {krNone, krRotate90, krRotate180, krRotate270}) {
            TseAnimationRec animation;
            animation.SetRotation(rotation);
            auto work = SolidBitmap(8, 6, 0xFF000000);
            auto to = SolidBitmap(8, 6, 0xFF204060);
            to->SetPixel(3, 2, 0xFFFFFFFF);
            c.proc(*work, *to, animation, static_cast<std::uint8_t>(c.percent));
            EXPECT_TRUE(std::equal(work->Bits(), work->Bits() + 48, to->Bits())) << c.name;
        }
    }
}

TEST(EffectCatalogueTest, HalfASlideCoversHalfTheFrame) {
    TseAnimationRec animation;
    auto work = SolidBitmap(10, 2, 0xFF000000);
    auto to = SolidBitmap(10, 2, 0xFFFFFFFF);
    SlideEffect(*work, *to, animation, 50);
    EXPECT_EQ(work->Bits()[4], 0xFFFFFFFFu);
    EXPECT_EQ(work->Bits()[5], 0xFF000000u);
}

namespace {

// A cell of a mask and the value a shape gives it; kShaded stands for the
// shading's value (255 sliding, MulDiv(50, 255, 100) = 128 fading).
struct Probe {
    int x, y, value;
};
constexpr int kShaded = -1;

struct ShapeAtHalf {
    const char16_t* slide; // nullptr: the shape has one shading only
    const char16_t* fade;
    std::vector<Probe> probes;
};

} // namespace

// Every fade shape halfway, on a mask 20 cells wide and 10 high (centre
// (10, 5), D = 22, E = 20, aspect steps 1 and 0.5): cells the shape has
// reached carry its value, cells it has not stay 0.
TEST(EffectCatalogueTest, EveryShapeHalfwayReachesWhatItsRuleSays) {
    const ShapeAtHalf shapes[] = {
        // rows 0 .. MulDiv(50, 9, 100) = 5
        {u"SlideDown", u"FadeDown", {{3, 5, kShaded}, {3, 6, 0}}},
        // rows 9 down to 6 and 0 .. 3 (i = 3)
        {u"SlideIn", u"FadeIn", {{0, 3, kShaded}, {0, 6, kShaded}, {0, 4, 0}, {0, 5, 0}}},
        // rows 5 - 3 .. 5 + 3
        {u"SlideOut", u"FadeOut", {{0, 2, kShaded}, {0, 8, kShaded}, {0, 1, 0}, {0, 9, 0}}},
        // a = 10, b = 5: from the top-left corner
        {u"SlideDiagonal", u"FadeDiagonal", {{0, 0, kShaded}, {10, 0, kShaded}, {19, 9, 0}}},
        // from the bottom-left and top-right corners
        {u"SlideDiagonalIn", u"FadeDiagonalIn", {{0, 9, kShaded}, {19, 0, kShaded}, {0, 0, 0}, {19, 9, 0}}},
        // from the top-left to bottom-right diagonal
        {u"SlideDiagonalOut", u"FadeDiagonalOut", {{0, 0, kShaded}, {19, 9, kShaded}, {0, 9, 0}, {19, 0, 0}}},
        // columns 5 .. 15 and rows 3 .. 7
        {u"SlideCrossOut", u"FadeCrossOut", {{10, 0, kShaded}, {0, 5, kShaded}, {0, 0, 0}, {4, 0, 0}, {16, 9, 0}}},
        {u"SlideCrossIn", u"FadeCrossIn", {{0, 0, kShaded}, {19, 9, kShaded}, {10, 0, 0}, {0, 5, 0}}},
        // outlines k = 0 .. 5, the last from (5, 3) to (15, 7)
        {u"SlideRectOut", u"FadeRectOut", {{5, 3, kShaded}, {10, 5, kShaded}, {4, 5, 0}, {10, 2, 0}, {16, 5, 0}}},
        {u"SlideRectIn", u"FadeRectIn", {{0, 0, kShaded}, {4, 5, kShaded}, {5, 3, 0}, {10, 5, 0}}},
        // radii 0 .. 5 about the centre
        {u"CircleSlideOut", u"CircleFadeOut", {{10, 5, kShaded}, {10, 0, kShaded}, {0, 0, 0}, {19, 9, 0}}},
        // radii 6 .. 11 about the centre
        {u"CircleSlideIn", u"CircleFadeIn", {{2, 5, kShaded}, {18, 5, kShaded}, {10, 5, 0}, {7, 5, 0}}},
        // radii 0 .. 11 about the bottom-left corner
        {u"CircleSlide", u"CircleFade", {{0, 9, kShaded}, {11, 9, kShaded}, {14, 9, 0}, {19, 0, 0}}},
        // rhombi k = 0 .. 10, the last through (0, 5) and (10, 0)
        {u"DiamondSlideOut", u"DiamondFadeOut", {{10, 5, kShaded}, {0, 5, kShaded}, {0, 0, 0}, {19, 9, 0}}},
        {u"DiamondSlideIn", u"DiamondFadeIn", {{0, 0, kShaded}, {19, 9, kShaded}, {10, 5, 0}}},
        // beams k = 0 .. 15 about the bottom-left corner: along the bottom
        // edge first, never yet up to the top-left corner
        {u"RotateSlide", u"RotateFade", {{19, 9, kShaded}, {10, 9, kShaded}, {0, 0, 0}, {2, 0, 0}}},
        {nullptr, u"Fade", {{0, 0, 128}, {19, 9, 128}}},
        // rows 0 .. 8, falling from 255 by 12.5 percent a row
        {nullptr, u"SmoothDown", {{0, 0, 255}, {0, 4, 128}, {0, 8, 0}, {0, 9, 0}}},
        // rows k and 9 - k for k = 0 .. 4, falling by 25 percent
        {nullptr, u"SmoothIn", {{0, 0, 255}, {0, 9, 255}, {0, 2, 128}, {0, 7, 128}, {0, 5, 0}}},
        // rows 5 - k and 5 + k for k = 0 .. 4
        {nullptr, u"SmoothOut", {{0, 5, 255}, {0, 3, 128}, {0, 7, 128}, {0, 0, 0}}},
        // lines k = 0 .. 28, none as far as x + 2y = 37
        {nullptr, u"SmoothDiagonal", {{19, 9, 0}}},
        // outlines k = 0 .. 8, the last from (2, 1) to (18, 9); inverted for In
        {nullptr, u"SmoothRectOut", {{0, 0, 0}}},
        {nullptr, u"SmoothRectIn", {{0, 0, 255}}},
        // plus signs k = 0 .. 12
        {nullptr, u"SmoothCrossOut", {{0, 0, 0}}},
        {nullptr, u"SmoothCrossIn", {{0, 0, 255}}},
        // circles k = 0 .. 10 about the centre, the fifth at 128
        {nullptr, u"CircleSmoothOut", {{10, 5, 255}, {15, 5, 128}}},
        {nullptr, u"CircleSmoothIn", {{10, 5, 0}, {15, 5, 127}}},
        // circles k = 0 .. 17 about the bottom-left corner
        {nullptr, u"CircleSmooth", {{0, 9, 255}, {19, 0, 0}}},
        // rhombi k = 0 .. 12, none through the corner
        {nullptr, u"DiamondSmoothOut", {{0, 0, 0}}},
        {nullptr, u"DiamondSmoothIn", {{0, 0, 255}}},
        // beams k = 0 .. 30: the last but one, to (1, 0), at MulDiv(3, 255, 100)
        {nullptr, u"RotateSmooth", {{1, 0, 8}, {0, 0, 0}}},
    };
    for (const ShapeAtHalf& shape : shapes) {
        for (const char16_t* name : {shape.slide, shape.fade}) {
            if (name == nullptr) continue;
            SCOPED_TRACE(Utf8(name));
            const TseProcItem* item = ProcList().FindByName(name);
            ASSERT_NE(item, nullptr);
            ASSERT_EQ(item->Kind(), pkFade);
            const auto mask = Mask(item->Proc().Fade, 20, 10, 50);
            const int shaded = name == shape.slide ? 255 : 128;
            for (const Probe& probe : shape.probes) {
                const int expected = probe.value == kShaded ? shaded : probe.value;
                EXPECT_EQ(mask[static_cast<std::size_t>(probe.x + probe.y * 20)], expected)
                    << probe.x << ", " << probe.y;
            }
        }
    }
}

// Halfway, Interlace takes even rows from half a width to the right and odd
// rows from half a width to the left; Corner takes the cells up to (3, 2)
// from the far corner and leaves the rest undrawn.
TEST(EffectCatalogueTest, SlideMapsHalfwayTakeTheirCellsFromWhereTheRuleSays) {
    std::vector<TseSlideCell> interlace(6 * 4, TseSlideCell{});
    InterlaceEffect(interlace.data(), 6, 4, 50);
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 6; ++i) {
            const TseSlideCell& cell = interlace[static_cast<std::size_t>(i + j * 6)];
            EXPECT_EQ(cell.Flag, 255);
            EXPECT_EQ(cell.Col, j % 2 == 0 ? i + 3 : i - 3) << i << ", " << j;
            EXPECT_EQ(cell.Row, j);
        }
    std::vector<TseSlideCell> corner(6 * 4, TseSlideCell{});
    CornerEffect(corner.data(), 6, 4, 50); // a = 3, b = 2
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 6; ++i) {
            const TseSlideCell& cell = corner[static_cast<std::size_t>(i + j * 6)];
            if (i <= 3 && j <= 2) {
                EXPECT_EQ(cell.Flag, 255) << i << ", " << j;
                EXPECT_EQ(cell.Col, 2 + i);
                EXPECT_EQ(cell.Row, 1 + j);
            } else {
                EXPECT_EQ(cell.Flag, 0) << i << ", " << j;
            }
        }
}

// Halfway, Push has moved the old frame half a width right and drawn the new
// picture's right half in front of it; Blur shows the new picture blurred.
TEST(EffectCatalogueTest, DrawnEffectsHalfwayMoveOrBlurThePictures) {
    TseAnimationRec animation;
    auto work = SolidBitmap(10, 2, 0xFF000000);
    for (int x = 0; x < 10; ++x) work->Bits()[x] = work->Bits()[x + 10] = bsPack(x, 0, 0, 255);
    auto to = SolidBitmap(10, 2, 0xFFFFFFFF);
    PushEffect(*work, *to, animation, 50);
    for (int x = 0; x < 10; ++x) EXPECT_EQ(work->Bits()[x] & kRgbMask, x < 5 ? 0xFFFFFFu : bsPack(x - 5, 0, 0, 0)) << x;

    auto blurred = SolidBitmap(9, 9, 0xFF000000);
    auto spot = SolidBitmap(9, 9, 0xFF000000);
    spot->SetPixel(4, 4, 0xFFFFFFFF);
    BlurEffect(*blurred, *spot, animation, 50); // radius 5
    EXPECT_GT(bsRed(blurred->Bits()[3 + 4 * 9]), 0);
    EXPECT_LT(bsRed(blurred->Bits()[4 + 4 * 9]), 255);
}

namespace {

// An effect's masks at every percent from 0 to 100 on a 20 x 10 mask.
std::vector<std::vector<std::uint8_t>> Frames(TseFadeProc proc) {
    std::vector<std::vector<std::uint8_t>> frames;
    for (int p = 0; p <= 100; ++p) frames.push_back(Mask(proc, 20, 10, p));
    return frames;
}

TseFadeProc FadeNamed(const char16_t* name) {
    const TseProcItem* item = ProcList().FindByName(name);
    return item != nullptr && item->Kind() == pkFade ? item->Proc().Fade : nullptr;
}

} // namespace

// Between their ends these effects show the new picture in part: halfway some
// cells are mostly new and some mostly old. The patterns never fall back towards
// the old picture from one frame to the next (a smooth diagonal may: its
// newest line starts at nothing and crosses cells of the lines before it),
// and the randomly drawn ones bring the same frames on every play of the same
// mask size.
TEST(EffectCatalogueTest, PatternsBetweenTheirEndsOnlyGainFromFrameToFrame) {
    struct Case {
        const char16_t* name;
        bool onlyGains;
        bool drawn; // by the generator seeded with the mask's size
    };
    const Case cases[] = {{u"Pixel line", true, true},
                          {u"Stream", true, true},
                          {u"Plasma", true, false},
                          {u"SmoothDiagonalIn", false, false},
                          {u"SmoothDiagonalOut", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf8(c.name));
        const TseFadeProc proc = FadeNamed(c.name);
        ASSERT_NE(proc, nullptr);
        const auto frames = Frames(proc);
        const auto& half = frames[50];
        EXPECT_GT(std::count_if(half.begin(), half.end(), [](std::uint8_t v) { return v > 128; }), 0);
        EXPECT_GT(std::count_if(half.begin(), half.end(), [](std::uint8_t v) { return v < 128; }), 0);
        if (c.onlyGains) {
            std::vector<std::string> losses;
            for (int p = 1; p <= 100; ++p)
                for (std::size_t i = 0; i < half.size(); ++i)
                    if (frames[p][i] < frames[p - 1][i])
                        losses.push_back(std::to_string(p) + "% cell " + std::to_string(i));
            EXPECT_TRUE(losses.empty()) << ::testing::PrintToString(losses);
        }
        if (c.drawn) {
            EXPECT_EQ(Frames(proc), frames);
        }
    }
}

// Pixel line brings in the cells that Pixel chooses at the same percent,
// swept from the left edge: beyond the sweep's front, at p / 100 of twice the
// width, nothing is new yet, and behind it the cells grow fainter towards it.
TEST(EffectCatalogueTest, PixelLineSweepsPixelsCellsInFromTheLeft) {
    for (const int p : {10, 30, 50}) {
        SCOPED_TRACE(p);
        const auto line = Mask(&PixelLineEffect, 20, 10, p);
        const auto pixel = Mask(&PixelEffect, 20, 10, p);
        const int front = RoundHalfEven(p / 100.0 * 39);
        for (int y = 0; y < 10; ++y) {
            int previous = 255;
            for (int x = 0; x < 20; ++x) {
                const std::size_t i = static_cast<std::size_t>(x + y * 20);
                const bool chosen = pixel[i] == 255 && x <= front;
                EXPECT_EQ(line[i] != 0, chosen) << x << ", " << y;
                if (!chosen) continue;
                EXPECT_LE(line[i], previous) << x << ", " << y;
                previous = line[i];
            }
        }
    }
}

// Stream fills every column from the top, each after a delay of its own:
// a column's new cells are rows 0 to some row with no gap, wholly new, and
// halfway the columns have not all come equally far.
TEST(EffectCatalogueTest, StreamFillsEachColumnFromTheTopAfterItsDelay) {
    for (const int p : {10, 50, 90}) {
        SCOPED_TRACE(p);
        const auto mask = Mask(&StreamEffect, 20, 10, p);
        std::vector<int> depths;
        for (int x = 0; x < 20; ++x) {
            int depth = 0;
            while (depth < 10 && mask[static_cast<std::size_t>(x + depth * 20)] == 255) ++depth;
            for (int y = depth; y < 10; ++y) EXPECT_EQ(mask[static_cast<std::size_t>(x + y * 20)], 0) << x << ", " << y;
            depths.push_back(depth);
        }
        if (p == 50) {
            EXPECT_NE(*std::min_element(depths.begin(), depths.end()), *std::max_element(depths.begin(), depths.end()));
        }
    }
}

// Plasma lifts one fixed pattern: of two cells, the one further on at any
// frame is never behind at a later frame.
TEST(EffectCatalogueTest, PlasmaLiftsOneFixedPattern) {
    const auto frames = Frames(&PlasmaEffect);
    for (int p = 1; p < 100; ++p)
        for (std::size_t a = 0; a < 200; a += 7)
            for (std::size_t b = 0; b < 200; ++b)
                if (frames[p][a] > frames[p][b]) {
                    ASSERT_GE(frames[p + 1][a], frames[p + 1][b]) << p << "%: cells " << a << ", " << b;
                }
}

// Halfway, SmoothDiagonalIn has closed in from the bottom-left and top-right
// corners and is still faint on the diagonal between the other two corners;
// SmoothDiagonalOut has opened along that diagonal and is still faint in the
// top-left and bottom-right corners. (The first line is opaque from halfway
// on, but the next, only slightly fainter, already crosses its end cells.)
TEST(EffectCatalogueTest, SmoothDiagonalsHalfwayAreBrightWhereTheyBegin) {
    struct Case {
        const char16_t* name;
        std::vector<std::pair<int, int>> bright;
        std::vector<std::pair<int, int>> faint;
    };
    const Case cases[] = {
        {u"SmoothDiagonalIn", {{0, 9}, {19, 0}}, {{10, 5}, {0, 0}, {19, 9}}},
        {u"SmoothDiagonalOut", {{0, 9}, {19, 0}, {10, 5}}, {{0, 0}, {19, 9}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf8(c.name));
        const auto mask = Mask(FadeNamed(c.name), 20, 10, 50);
        for (const auto& [x, y] : c.bright)
            EXPECT_GT(mask[static_cast<std::size_t>(x + y * 20)], 200) << x << ", " << y;
        for (const auto& [x, y] : c.faint) EXPECT_LT(mask[static_cast<std::size_t>(x + y * 20)], 128) << x << ", " << y;
    }
}
