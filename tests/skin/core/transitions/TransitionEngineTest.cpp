#include "skin/core/transitions/TransitionEngine.h"

#include "skin/core/transitions/PatternEffects.h"
#include "tests/skin/core/support/SolidBitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

using namespace skincore;
using skin_core_test::SolidBitmap;

namespace {

// Records the red of the top-left pixel of every frame it receives; a test
// may act inside the drawing of a frame.
class RecordingTarget : public TseFrameTarget {
public:
    bool alive = true;
    std::vector<int> reds;
    std::function<void()> whileDrawing;

    bool Alive() const override { return alive; }
    void DrawFrame(TseBitmap& frame, int, int) override {
        reds.push_back(bsRed(frame.Bits()[0]));
        if (whileDrawing) whileDrawing();
    }
};

// Each pixel of the picture tells where it lies: red its column, green its row.
std::unique_ptr<TseBitmap> CoordinateBitmap(int width, int height) {
    auto bitmap = SolidBitmap(width, height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) bitmap->Bits()[x + y * width] = bsPack(x, y, 0, 255);
    return bitmap;
}

// A screen of the pictures' size on which a transition from one picture to
// the other plays; it keeps both pictures while the transition runs.
struct TransitionScreen {
    TransitionScreen(std::unique_ptr<TseBitmap> fromPicture, std::unique_ptr<TseBitmap> toPicture)
        : from(std::move(fromPicture)), to(std::move(toPicture)) {
        bitmap.SetSize(from->Width(), from->Height());
    }
    int Start(const TseAnimationRec& animation) {
        return StartAnimation(target, 0, 0, from.get(), to.get(), animation);
    }
    TseColor At(int x, int y) const { return bitmap.Bits()[x + y * bitmap.Width()]; }

    std::unique_ptr<TseBitmap> from;
    std::unique_ptr<TseBitmap> to;
    TseBitmap bitmap;
    TseBitmapFrameTarget target{bitmap};
};

// Steps the engine by hand: the tick is whatever the test says it is.
class ManualDriver : public TseEngineDriver {
public:
    bool enabled = false;
    void SetTimerEnabled(bool value) override { enabled = value; }
    void Pump() override { DoMultiTimer(); }
};

class TransitionEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = SetEngineDriver(std::make_unique<ManualDriver>());
        from_ = SolidBitmap(4, 3, bsPack(0, 0, 0, 255));
        to_ = SolidBitmap(4, 3, bsPack(255, 255, 255, 255));
        animation_.SetEffect(u"[ FADE ] - Fade");
    }
    void TearDown() override {
        for (int slot = 0; slot < AnimationSlotCount; ++slot) StopAnimation(slot, false);
        SetEngineDriver(std::move(previous_));
    }

    ManualDriver& Driver() { return static_cast<ManualDriver&>(EngineDriver()); }
    void RunToEnd(int slot) {
        for (int guard = 0; IsAnimationActive(slot) && guard < 1000; ++guard) DoMultiTimer();
    }

    std::unique_ptr<TseEngineDriver> previous_;
    std::unique_ptr<TseBitmap> from_;
    std::unique_ptr<TseBitmap> to_;
    TseAnimationRec animation_;
    RecordingTarget target_;
};

TEST_F(TransitionEngineTest, FramesFollowTheFixedTick) {
    // A white fade over black shows the frame's percent in its red channel.
    struct Case {
        int time;
        std::vector<int> reds;
    };
    const Case cases[] = {
        {50, {101, 203, 255}},
        {100, {50, 101, 152, 203, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        animation_.SetTime(c.time);
        target_.reds.clear();
        const int slot = StartAnimation(target_, 0, 0, from_.get(), to_.get(), animation_);
        ASSERT_GE(slot, 0);
        EXPECT_TRUE(Driver().enabled);
        RunToEnd(slot);
        EXPECT_EQ(target_.reds, c.reds);
        EXPECT_FALSE(Driver().enabled);
    }
}

TEST_F(TransitionEngineTest, FourHundredMillisecondsTakeTwentyFrames) {
    const int slot = StartAnimation(target_, 0, 0, from_.get(), to_.get(), animation_);
    DoMultiTimer();
    EXPECT_FLOAT_EQ(AnimationSlot(slot).Clock, 20.01f);
    RunToEnd(slot);
    EXPECT_EQ(target_.reds.size(), 20u);
    EXPECT_EQ(target_.reds.back(), 255);
}

TEST_F(TransitionEngineTest, ExecuteWaitsUntilTheLastFrame) {
    ExecuteAnimation(target_, 0, 0, from_.get(), to_.get(), animation_);
    EXPECT_EQ(target_.reds.size(), 20u);
    EXPECT_FALSE(AnySlotActive());
}

TEST_F(TransitionEngineTest, AStartFindsNoFreeSlotWhenAllRun) {
    for (int i = 0; i < AnimationSlotCount; ++i)
        ASSERT_EQ(StartAnimation(target_, 0, 0, from_.get(), to_.get(), animation_), i);
    EXPECT_EQ(StartAnimation(target_, 0, 0, from_.get(), to_.get(), animation_), -1);
}

TEST_F(TransitionEngineTest, WhatCannotPlayTakesASlotWithoutStarting) {
    TseBitmap empty;
    TseAnimationRec unknown;
    unknown.SetEffect(u"No such effect");
    struct Case {
        const char* what;
        TseBitmap* from;
        TseBitmap* to;
        const TseAnimationRec* animation;
    };
    const Case cases[] = {
        {"empty to-image", from_.get(), &empty, &animation_},
        {"missing from-image", nullptr, to_.get(), &animation_},
        {"unknown effect", from_.get(), to_.get(), &unknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int slot = StartAnimation(target_, 0, 0, c.from, c.to, *c.animation);
        EXPECT_EQ(slot, 0);
        EXPECT_FALSE(IsAnimationActive(slot));
    }
    ExecuteAnimation(target_, 0, 0, from_.get(), to_.get(), unknown);
    EXPECT_TRUE(target_.reds.empty());
}

TEST_F(TransitionEngineTest, EffectsAreFoundByFullOrBareNameInAnyCase) {
    struct Case {
        const char16_t* name;
        const char16_t* found;
    };
    const Case cases[] = {
        {u"[ fade ] - fade", u"[ FADE ] - Fade"},
        {u"Fade", u"[ FADE ] - Fade"},
        {u"fAdE", u"[ FADE ] - Fade"},
        {u"[ SLIDE ] - interlace", u"[ SLIDE ] - Interlace"},
        {u"pixel FADE", u"[ FADE ] - Pixel fade"},
        {u"blur", u"[ MANUAL ] - Blur"},
    };
    for (const Case& c : cases) {
        const TseProcItem* item = ProcList().FindByName(c.name);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->Name(), cl::ustring(c.found));
    }
    EXPECT_EQ(ProcList().FindByName(u"Sparkle"), nullptr);
}

TEST_F(TransitionEngineTest, TheRandomSelectionPlaysARegisteredEffect) {
    TseAnimationRec random;
    ASSERT_EQ(random.Effect(), RandomEffectName);
    const int slot = StartAnimation(target_, 0, 0, from_.get(), to_.get(), random);
    ASSERT_TRUE(IsAnimationActive(slot));
    const TseProcItem* item = AnimationSlot(slot).Item;
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(ProcList().FindByName(item->Name()), item);
    RunToEnd(slot);
    EXPECT_FALSE(target_.reds.empty());
}

TEST_F(TransitionEngineTest, ATiledEffectComputesOneTileOfCells) {
    auto from = SolidBitmap(300, 200, 0xFF000000);
    auto to = SolidBitmap(300, 200, 0xFFFFFFFF);
    animation_.SetResolution(10);
    animation_.SetTileCount(3);
    const int slot = StartAnimation(target_, 0, 0, from.get(), to.get(), animation_);
    EXPECT_EQ(AnimationSlot(slot).Cols, 11);
    EXPECT_EQ(AnimationSlot(slot).Rows, 7);
    EXPECT_EQ(AnimationSlot(slot).MaskSize, 77);
    RunToEnd(slot);
    EXPECT_EQ(to->Bits()[299 + 199 * 300] >> 24, 255u);
}

TEST_F(TransitionEngineTest, AnExplicitSlotIsCheckedAndFreedBeforeReuse) {
    EXPECT_EQ(StartAnimation(target_, 0, 0, from_.get(), to_.get(), animation_, AnimationSlotCount), -1);
    EXPECT_EQ(StartAnimation(target_, 0, 0, from_.get(), to_.get(), animation_, -2), -1);

    auto from = SolidBitmap(30, 20, 0xFF000000);
    auto to = SolidBitmap(30, 20, 0xFFFFFFFF);
    ASSERT_EQ(StartAnimation(target_, 0, 0, from.get(), to.get(), animation_, 7), 7);
    DoMultiTimer();
    ASSERT_EQ(StartAnimation(target_, 0, 0, from_.get(), to_.get(), animation_, 7), 7);
    const TseAnimationSlot& slot = AnimationSlot(7);
    EXPECT_EQ(slot.Work->Width(), 4);
    EXPECT_EQ(slot.MaskSize, 5 * 4);
    EXPECT_FLOAT_EQ(slot.Clock, 0.01f);
    RunToEnd(7);
    EXPECT_EQ(target_.reds.size(), 21u);
}

TEST_F(TransitionEngineTest, ASlotStopsWhenItsWindowHasGone) {
    const int slot = StartAnimation(target_, 0, 0, from_.get(), to_.get(), animation_);
    DoMultiTimer();
    target_.alive = false;
    DoMultiTimer();
    EXPECT_FALSE(IsAnimationActive(slot));
    EXPECT_EQ(target_.reds.size(), 1u);
    EXPECT_EQ(AnimationSlot(slot).Work, nullptr);
}

TEST_F(TransitionEngineTest, StoppingWithTheFinalDrawingDrawsOnceMore) {
    const int slot = StartAnimation(target_, 0, 0, from_.get(), to_.get(), animation_);
    DoMultiTimer();
    StopAnimation(slot, true);
    ASSERT_EQ(target_.reds.size(), 2u);
    EXPECT_GT(target_.reds[1], target_.reds[0]);
    EXPECT_FALSE(IsAnimationActive(slot));
    StopAnimation(slot, true);
    EXPECT_EQ(target_.reds.size(), 2u);
}

TEST_F(TransitionEngineTest, ABitmapMaskShowsItsLightAreasFirst) {
    TseBitmap mask;
    mask.SetSize(2, 1);
    mask.SetPixel(0, 0, 0xFFFFFFFF);
    mask.SetPixel(1, 0, 0xFF000000);
    animation_.SetBitmap(mask);
    animation_.SetEffect(BitmapEffectName);
    animation_.SetTime(100);
    TransitionScreen screen(SolidBitmap(20, 2, 0xFF000000), SolidBitmap(20, 2, 0xFFFFFFFF));
    const int slot = screen.Start(animation_);
    DoMultiTimer();
    DoMultiTimer(); // 40%: light cells lifted to 204 - 255 + 255, dark ones still hidden
    EXPECT_GT(bsRed(screen.At(0, 0)), 150);
    EXPECT_EQ(bsRed(screen.At(19, 0)), 0);
    RunToEnd(slot);
    EXPECT_EQ(bsRed(screen.At(19, 0)), 255);
}

TEST_F(TransitionEngineTest, ARotatedMaskIsTurnedBack) {
    // SlideDown turned half round reveals from the bottom.
    animation_.SetEffect(u"SlideDown");
    animation_.SetRotation(krRotate180);
    animation_.SetTime(100);
    TransitionScreen screen(SolidBitmap(10, 10, 0xFF000000), SolidBitmap(10, 10, 0xFFFFFFFF));
    screen.Start(animation_);
    DoMultiTimer();
    EXPECT_EQ(bsRed(screen.At(0, 9)), 255);
    EXPECT_EQ(bsRed(screen.At(0, 0)), 0);
}

TEST(TransitionRegistryTest, ARegisteredProcedureIsRefusedTwice) {
    try {
        RegisterEffect(u"Again", &FadeEffect);
        FAIL() << "no error";
    } catch (const EProcItemError& e) {
        EXPECT_EQ(e.Message(), u"Effect procedute Again already exists in list");
    }
}

TEST(TransitionRegistryTest, TheCatalogueIsRegisteredInItsOrder) {
    TseProcList& list = ProcList();
    ASSERT_EQ(list.Count(), 59);
    EXPECT_EQ(list.Items(0).Name(), u"[ FADE ] - SmoothDiagonal");
    EXPECT_EQ(list.Items(30).Name(), u"[ FADE ] - Fade");
    EXPECT_EQ(list.Items(53).Name(), u"[ FADE ] - Plasma");
    EXPECT_EQ(list.Items(54).Name(), u"[ SLIDE ] - Interlace");
    EXPECT_EQ(list.Items(58).Name(), u"[ MANUAL ] - Blur");
    int fades = 0;
    for (int i = 0; i < list.Count(); ++i) fades += list.Items(i).Kind() == pkFade;
    EXPECT_EQ(fades, 54);
}

TEST(TseAnimationRecTest, WritersKeepValuesInRange) {
    struct Case {
        int value, time, resolution, tiles;
    };
    const Case cases[] = {{0, 50, 1, 1}, {51, 51, 10, 20}, {5, 50, 5, 5}, {20000, 9000, 10, 20}, {650, 650, 10, 20}};
    for (const Case& c : cases) {
        TseAnimationRec rec;
        rec.SetTime(c.value);
        rec.SetResolution(c.value);
        rec.SetTileCount(c.value);
        EXPECT_EQ(rec.Time(), c.time) << c.value;
        EXPECT_EQ(rec.Resolution(), c.resolution) << c.value;
        EXPECT_EQ(rec.TileCount(), c.tiles) << c.value;
    }
}

TEST(TseAnimationRecTest, AssignCopiesEverySetting) {
    TseAnimationRec source;
    source.SetEnabled(true);
    source.SetTime(700);
    source.SetResolution(3);
    source.SetTileCount(4);
    source.SetEffect(u"Plasma");
    source.SetRotation(krRotate270);
    TseBitmap picture;
    picture.SetSize(3, 2);
    source.SetBitmap(picture);
    TseAnimationRec copy;
    copy.Assign(&source);
    EXPECT_TRUE(copy.Enabled());
    EXPECT_EQ(copy.Time(), 700);
    EXPECT_EQ(copy.Resolution(), 3);
    EXPECT_EQ(copy.TileCount(), 4);
    EXPECT_EQ(copy.Effect(), u"Plasma");
    EXPECT_EQ(copy.Rotation(), krRotate270);
    EXPECT_EQ(copy.Bitmap().Width(), 3);
}

} // namespace

namespace {

// Turned a quarter turn, the effect's grid is the picture's on its side: a
// diagonal that starts in the effect's top-left corner starts in the bottom-
// left corner of the picture at 90 degrees and in the top-right one at 270.
TEST_F(TransitionEngineTest, QuarterTurnsTurnTheEffectsMask) {
    struct Case {
        TseRotation rotation;
        int x, y; // the corner shown first
    };
    const Case cases[] = {{krNone, 0, 0}, {krRotate90, 0, 9}, {krRotate180, 19, 9}, {krRotate270, 19, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.rotation));
        animation_.SetEffect(u"SlideDiagonal");
        animation_.SetRotation(c.rotation);
        animation_.SetTime(100);
        TransitionScreen screen(SolidBitmap(20, 10, 0xFF000000), SolidBitmap(20, 10, 0xFFFFFFFF));
        const int slot = screen.Start(animation_);
        DoMultiTimer(); // 20%
        for (const auto& [x, y] : {std::pair{0, 0}, std::pair{19, 0}, std::pair{0, 9}, std::pair{19, 9}})
            EXPECT_EQ(bsRed(screen.At(x, y)), x == c.x && y == c.y ? 255 : 0) << x << ", " << y;
        StopAnimation(slot, false);
    }
}

// A slide effect's map is drawn by the engine: Corner brings the to-image's
// bottom-right corner in at the top left, cell by cell from where the map
// says, and leaves every other pixel showing the from-image.
TEST_F(TransitionEngineTest, ASlideMapMovesThePixelsItNames) {
    animation_.SetEffect(u"Corner");
    animation_.SetTime(100);
    TransitionScreen screen(SolidBitmap(20, 10, 0xFF000000), CoordinateBitmap(20, 10));
    screen.Start(animation_);
    DoMultiTimer(); // 20%: the map's 21 x 11 grid takes cells from column 16 and row 8 on
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) {
            const TseColor shown = screen.At(x, y) & kRgbMask;
            if (x <= 3 && y <= 1)
                EXPECT_EQ(shown, bsPack(16 + x, 8 + y, 0, 0) & kRgbMask) << x << ", " << y;
            else
                EXPECT_EQ(shown, 0u) << x << ", " << y;
        }
}

// Pixels of the key colour in the to-image never show: in a fade and in an
// effect that draws its frames itself, the from-image stays under them to the
// last frame.
TEST_F(TransitionEngineTest, KeyColouredPixelsOfTheNewPictureStayClear) {
    const struct {
        const char* what;
        const char16_t* effect;
    } cases[] = {{"fade", u"[ FADE ] - Fade"}, {"drawn by the effect", u"[ MANUAL ] - Slide"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        animation_.SetEffect(c.effect);
        animation_.SetTime(100);
        TransitionScreen screen(SolidBitmap(6, 4, bsPack(0, 0, 200, 255)), SolidBitmap(6, 4, 0xFFFFFFFF));
        screen.to->Bits()[2 + 1 * 6] = TransparentKey | 0xFF000000u;
        const int slot = screen.Start(animation_);
        RunToEnd(slot);
        EXPECT_EQ(screen.At(2, 1) & kRgbMask, bsPack(0, 0, 200, 0) & kRgbMask);
        EXPECT_EQ(screen.At(3, 1) & kRgbMask, 0xFFFFFFu);
    }
}

// A tick that arrives while a frame of the slot is still being drawn (the
// drawing pumps messages) only advances the clock; a drawing that fails
// still lets the next tick draw.
TEST_F(TransitionEngineTest, ATickDuringAFrameOnlyAdvancesTheClock) {
    const int slot = StartAnimation(target_, 0, 0, from_.get(), to_.get(), animation_);
    int nested = 0;
    target_.whileDrawing = [&] {
        if (nested++ == 0) DoMultiTimer();
    };
    DoMultiTimer();
    EXPECT_EQ(target_.reds.size(), 1u);
    EXPECT_FLOAT_EQ(AnimationSlot(slot).Clock, 40.01f);
    EXPECT_FALSE(AnimationSlot(slot).InStep);

    target_.whileDrawing = [] { throw std::runtime_error("drawing failed"); };
    EXPECT_THROW(DoMultiTimer(), std::runtime_error);
    EXPECT_FALSE(AnimationSlot(slot).InStep);
    target_.whileDrawing = nullptr;
    DoMultiTimer();
    EXPECT_EQ(target_.reds.size(), 3u);
    EXPECT_FLOAT_EQ(AnimationSlot(slot).Clock, 80.01f);
}

} // namespace

namespace {

// The bitmap mask turned with the rotation: a 2 x 2 picture of four greys
// (its blue is the mask), two frames in (40%, every cell lowered by 51), seen
// in the screen's corners. At 90 degrees the picture lies mirrored about its
// leading diagonal, at 180 it is upside down, at 270 turned a quarter left.
TEST_F(TransitionEngineTest, QuarterTurnsTurnTheBitmapMask) {
    enum Corner { kTopLeft, kTopRight, kBottomLeft, kBottomRight };
    const int greys[] = {255, 170, 85, 0}; // the picture's corners, in that order
    struct Case {
        TseRotation rotation;
        Corner shown[4]; // the picture's corner that each screen corner shows
    };
    const Case cases[] = {
        {krNone, {kTopLeft, kTopRight, kBottomLeft, kBottomRight}},
        {krRotate90, {kTopLeft, kBottomLeft, kTopRight, kBottomRight}},
        {krRotate180, {kBottomRight, kBottomLeft, kTopRight, kTopLeft}},
        {krRotate270, {kTopRight, kBottomRight, kTopLeft, kBottomLeft}},
    };
    TseBitmap picture;
    picture.SetSize(2, 2);
    for (int k = 0; k < 4; ++k) picture.SetPixel(k % 2, k / 2, bsPack(greys[k], greys[k], greys[k], 255));
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.rotation));
        animation_.SetBitmap(picture);
        animation_.SetEffect(BitmapEffectName);
        animation_.SetRotation(c.rotation);
        animation_.SetTime(100);
        TransitionScreen screen(SolidBitmap(20, 10, 0xFF000000), SolidBitmap(20, 10, 0xFFFFFFFF));
        const int slot = screen.Start(animation_);
        DoMultiTimer();
        DoMultiTimer();
        const std::pair<int, int> corners[] = {{0, 0}, {19, 0}, {0, 9}, {19, 9}};
        for (int k = 0; k < 4; ++k) {
            const auto [x, y] = corners[k];
            EXPECT_NEAR(bsRed(screen.At(x, y)), std::max(0, greys[c.shown[k]] - 51), 2) << x << ", " << y;
        }
        StopAnimation(slot, false);
    }
}

// Corner turned with the rotation: at 20% a 4 x 2 block of the new picture
// has come in at one corner of the screen, taken from the opposite corner of
// the picture, and every other pixel still shows the old one.
TEST_F(TransitionEngineTest, QuarterTurnsTurnASlideMap) {
    struct Case {
        TseRotation rotation;
        int left, top; // the block on the screen
        int dx, dy; // where its pixels come from, relative to it
    };
    const Case cases[] = {
        {krNone, 0, 0, 16, 8},
        {krRotate90, 16, 0, -16, 8},
        {krRotate180, 16, 8, -16, -8},
        {krRotate270, 0, 8, 16, -8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.rotation));
        animation_.SetEffect(u"Corner");
        animation_.SetRotation(c.rotation);
        animation_.SetTime(100);
        TransitionScreen screen(SolidBitmap(20, 10, 0xFF000000), CoordinateBitmap(20, 10));
        const int slot = screen.Start(animation_);
        DoMultiTimer();
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 20; ++x) {
                const TseColor shown = screen.At(x, y) & kRgbMask;
                const bool inBlock = x >= c.left && x < c.left + 4 && y >= c.top && y < c.top + 2;
                const TseColor expected = inBlock ? bsPack(x + c.dx, y + c.dy, 0, 0) & kRgbMask : 0u;
                EXPECT_EQ(shown, expected) << x << ", " << y;
            }
        StopAnimation(slot, false);
    }
}

} // namespace
