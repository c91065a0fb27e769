/*
 * Runs a fade between two painted pictures and checks that it progresses. A driver that steps the
 * engine from its pump replaces the installed one, and a target copies three of the drawn frames
 * into one strip. The strip is then captured, and one pixel per copied frame is compared from left
 * to right.
 */
#include "skin/core/transitions/TransitionEngine.h"

#include "tests/skin/core/support/SkinShot.h"

#include <gtest/gtest.h>

using namespace skincore;

namespace {

// Keeps chosen frames side by side in one strip, with a gap between them.
class StripTarget : public TseFrameTarget {
public:
    StripTarget(TseBitmap& strip, std::vector<int> frames) : strip_(strip), frames_(std::move(frames)) {}
    void DrawFrame(TseBitmap& frame, int, int) override {
        // Counts before comparing, so the first drawn frame is number 1.
        ++count_;
        for (std::size_t i = 0; i < frames_.size(); ++i)
            if (frames_[i] == count_) frame.Draw(strip_, static_cast<int>(i) * (frame.Width() + 8), 0);
    }

private:
    TseBitmap& strip_;
    std::vector<int> frames_;
    int count_ = 0;
};

class StepDriver : public TseEngineDriver {
public:
    // No real timer is started; each Pump makes one step itself.
    void SetTimerEnabled(bool) override {}
    void Pump() override { DoMultiTimer(); }
};

// A sky-blue picture with a dark band, and a warm one with a light disc.
void Paint(TseBitmap& from, TseBitmap& to) {
    const int w = from.Width();
    const int h = from.Height();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool band = y > h / 3 && y < h / 2;
            from.SetPixel(x, y, band ? bsPack(20, 40, 90, 255) : bsPack(90, 150 + y / 3, 230, 255));
            const int dx = x - w / 2;
            const int dy = y - h / 2;
            // At 160 x 120 the radius is 40 around (80, 60).
            const bool disc = dx * dx + dy * dy < (h / 3) * (h / 3);
            to.SetPixel(x, y, disc ? bsPack(255, 240, 200, 255) : bsPack(220, 110 + x / 4, 40, 255));
        }
}

} // namespace

TEST(FadeFramesTest, FramesFiveTenAndFifteenBlendTheTwoPictures) {
    auto previous = SetEngineDriver(std::make_unique<StepDriver>());
    TseBitmap from;
    TseBitmap to;
    from.SetSize(160, 120);
    to.SetSize(160, 120);
    Paint(from, to);
    TseBitmap strip;
    // 496 wide: three pictures and the two gaps DrawFrame leaves.
    strip.SetSize(3 * 160 + 2 * 8, 120);
    strip.Clear(0xFFFFFFFF);
    StripTarget target(strip, {5, 10, 15});
    TseAnimationRec animation;
    animation.SetEffect(u"[ FADE ] - Fade");
    ExecuteAnimation(target, 0, 0, &from, &to, animation);
    // Gives the engine its earlier driver back, so later tests don't run on StepDriver.
    SetEngineDriver(std::move(previous));

    const auto shot = skinshot::Shoot(strip, "transition_fade_frames");
    // The band's red rises towards the disc's as the fade goes on.
    const int y = 120 / 2 - 15;
    // Below any channel value, so the first frame always passes.
    int last = -1;
    for (int frame = 0; frame < 3; ++frame) {
        // Frames start 168 apart (160 + 8). At (80, 45) the first picture has the band, red 20,
        // and the second the disc, red 255.
        const int red = static_cast<int>((shot.Pixel(frame * 168 + 80, y) >> 16) & 0xFF);
        EXPECT_GT(red, last) << frame;
        last = red;
    }
}
