#include "skin/core/transitions/MotionEffects.h"
#include "skin/core/transitions/PatternEffects.h"
#include "skin/core/transitions/ShapeEffects.h"
#include "skin/core/transitions/TseAnimationRec.h"
#include "skin/core/transitions/TseProcList.h"
#include "tests/skin/core/support/SolidBitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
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
