// One frame of a fade over a main-window-sized form: mask, stretch into the
// new picture's alpha, blend over the old picture. A frame must fit well
// inside the engine's 20 ms tick.
#include "skin/core/transitions/TransitionEngine.h"

#include <benchmark/benchmark.h>

using namespace skincore;

namespace {

class NullTarget : public skincore::TseFrameTarget {
public:
    void DrawFrame(TseBitmap&, int, int) override {}
};

// Starts a transition and keeps it at its first frames: each iteration is one
// tick; the slot is restarted before it would end.
void RunFrames(benchmark::State& state, const char16_t* effect) {
    TseBitmap from;
    TseBitmap to;
    from.SetSize(1024, 738);
    to.SetSize(1024, 738);
    from.Clear(0xFF203040);
    to.Clear(0xFFE0D0C0);
    skincore::TseAnimationRec animation;
    animation.SetEffect(effect);
    animation.SetTime(9000);
    NullTarget target;
    int slot = skincore::StartAnimation(target, 0, 0, &from, &to, animation);
    for (auto _ : state) {
        if (!skincore::IsAnimationActive(slot)) slot = skincore::StartAnimation(target, 0, 0, &from, &to, animation);
        skincore::DoMultiTimer();
    }
    skincore::StopAnimation(slot, false);
}

void BM_FadeStep1024x738(benchmark::State& state) {
    RunFrames(state, u"[ FADE ] - Fade");
}
BENCHMARK(BM_FadeStep1024x738)->Unit(benchmark::kMillisecond);

void BM_PixelStep1024x738(benchmark::State& state) {
    RunFrames(state, u"Pixel");
}
BENCHMARK(BM_PixelStep1024x738)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
