// Costs of the skin bitmap layer at button and form sizes: the blend line and
// rectangle blends, the three stretches, merge drawing, the stack blur (which
// must stay nearly flat in the radius) and the effect steps of transitions and
// inactive frames (a form-sized step must stay well under 5 ms).
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/effects/StackBlur.h"
#include "skin/core/effects/TbsEffectBmp.h"
#include "skin/core/pixels/PixelRoutines.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

using namespace skincore;

namespace {

// Fills the bitmap with colours that vary by position under one alpha, held in the top byte. At x
// = 40, y = 60 the lower bytes are 280 & 0xFF = 24, 300 & 0xFF = 44 and 40 ^ 60 = 20.
void Pattern(TbsBitmap& bitmap, std::uint8_t alpha) {
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            *bitmap.PixelPtr(x, y) = (static_cast<TbsColor>(alpha) << 24) | ((x * 7 & 0xFF) << 16) |
                                     ((y * 5 & 0xFF) << 8) | ((x ^ y) & 0xFF);
}

// Since 31 is odd, the bytes run through all 256 values before repeating. Two pictures of one size
// filled with seeds 1 and 2 differ in every byte.
void Pattern(TbsEffectBmp& bitmap, int seed) {
    std::uint8_t* bits = bitmap.Bits();
    for (int i = 0; i < bitmap.Size(); ++i) bits[i] = static_cast<std::uint8_t>(i * 31 + seed);
}

void BlendLine(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::vector<TbsColor> source(static_cast<std::size_t>(count));
    std::vector<TbsColor> target(static_cast<std::size_t>(count), 0xFF336699);
    // The alpha climbs from 0 to 255 and starts over, so 1024 pixels hold each alpha four times,
    // fully clear and fully opaque included.
    for (int i = 0; i < count; ++i)
        source[static_cast<std::size_t>(i)] = (static_cast<TbsColor>(i % 256) << 24) | 0xA0B0C0u;
    for (auto _ : state) {
        PixelRoutines().BlendLine(source.data(), target.data(), count);
        // Makes the compiler treat the target's memory as observed, so the blend's writes can't be
        // dropped as unused.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BlendLine)->Arg(1024);

// The source has the same size as the target rectangle and starts at 0, 0, so the whole of both
// bitmaps takes part. The target is not refilled between rounds; each blend lands on the result of
// the one before.
void BlendRect(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0));
    const int h = static_cast<int>(state.range(1));
    TbsBitmap source, target;
    source.SetSize(w, h);
    target.SetSize(w, h);
    Pattern(source, 0x80);
    Pattern(target, 0xFF);
    for (auto _ : state) PixelRoutines().BitmapBlendRect(target, cl::Rect(0, 0, w, h), source, 0, 0);
    state.SetItemsProcessed(state.iterations() * w * h);
}
BENCHMARK(BlendRect)->Args({75, 25})->Args({1024, 768})->Unit(benchmark::kMicrosecond);

void FillRectBlended(benchmark::State& state) {
    TbsBitmap target;
    target.SetSize(1024, 768);
    Pattern(target, 0xFF);
    // Switched on before the loop so that the fill colour's alpha of 0x80 is meant to mix with the
    // pattern instead of replacing it.
    target.SetAlphaBlend(true);
    for (auto _ : state) target.FillRect(cl::Rect(0, 0, 1024, 768), 0x80FF8040);
}
BENCHMARK(FillRectBlended)->Unit(benchmark::kMicrosecond);

// One body for three routines: op 0 copies, 1 blends and any other value takes the transparent
// stretch. The arguments are source width and height, then target width and height.
template <int op>
void Stretch(benchmark::State& state) {
    const int sw = static_cast<int>(state.range(0));
    const int sh = static_cast<int>(state.range(1));
    const int tw = static_cast<int>(state.range(2));
    const int th = static_cast<int>(state.range(3));
    TbsBitmap source, target;
    source.SetSize(sw, sh);
    target.SetSize(tw, th);
    Pattern(source, 0x80);
    Pattern(target, 0xFF);
    // The routine is picked once, before timing starts, so the loop measures the stretch and not
    // the choice.
    const auto routine = op == 0   ? PixelRoutines().StretchCopy
                         : op == 1 ? PixelRoutines().StretchBlend
                                   : PixelRoutines().StretchTransparent;
    const cl::TRect dst = cl::Rect(0, 0, tw, th);
    // The same rectangle goes in twice, so both rectangle arguments cover the full target and
    // nothing is cut away.
    for (auto _ : state) routine(target, dst, dst, cl::Rect(0, 0, sw, sh), source);
    // Items are target pixels: 786,432 a round when 64 by 64 is enlarged to 1024 by 768, but 1,875
    // when the large picture shrinks to 75 by 25. Compare rates with that in mind.
    state.SetItemsProcessed(state.iterations() * tw * th);
}
BENCHMARK_TEMPLATE(Stretch, 0)
    ->Name("StretchCopy")
    ->Args({64, 64, 1024, 768})
    ->Args({1024, 768, 75, 25})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(Stretch, 1)
    ->Name("StretchBlend")
    ->Args({64, 64, 1024, 768})
    ->Args({1024, 768, 75, 25})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(Stretch, 2)
    ->Name("StretchTransparent")
    ->Args({64, 64, 1024, 768})
    ->Args({1024, 768, 75, 25})
    ->Unit(benchmark::kMicrosecond);

void MergeDraw(benchmark::State& state) {
    TbsBitmap front, back;
    front.SetSize(1024, 768);
    back.SetSize(1024, 768);
    Pattern(front, 0x80);
    Pattern(back, 0xFF);
    for (auto _ : state) {
        // The alpha is set again in every round, inside the timed loop, so the figure covers this
        // call as well as the merge.
        front.SetAlpha(0x80);
        front.MergeDraw(back, 0, 0, cl::Rect(0, 0, 1024, 768));
    }
}
BENCHMARK(MergeDraw)->Unit(benchmark::kMicrosecond);

void StackBlur(benchmark::State& state) {
    TbsBitmap bitmap;
    bitmap.SetSize(1024, 768);
    Pattern(bitmap, 0xFF);
    // The blur works in place and the pattern is not restored, so each round after the first blurs
    // an already blurred picture.
    for (auto _ : state) StackBlurBitmap(bitmap, static_cast<int>(state.range(0)));
}
BENCHMARK(StackBlur)->Arg(1)->Arg(8)->Arg(32)->Unit(benchmark::kMillisecond);

// A glow-sized picture under a radius up to far wider than itself: the
// places past its edges cost nothing more.
void StackBlurWiderThanThePicture(benchmark::State& state) {
    TbsBitmap bitmap;
    bitmap.SetSize(48, 32);
    Pattern(bitmap, 0xFF);
    for (auto _ : state) StackBlurBitmap(bitmap, static_cast<int>(state.range(0)));
}
// Against a width of 48, radius 8 stays inside the picture, 100 is about twice the width and 4000
// more than eighty times it.
BENCHMARK(StackBlurWiderThanThePicture)->Arg(8)->Arg(100)->Arg(4000)->Unit(benchmark::kMicrosecond);

// Builds two pictures of the size given by the arguments and times only the step. The step changes
// own in place and own is never refilled, so rounds build on each other, while other stays as it
// was filled. The step's type is a template parameter, which lets the compiler inline the call.
template <class Step>
void EffectStep(benchmark::State& state, Step step) {
    const int w = static_cast<int>(state.range(0));
    const int h = static_cast<int>(state.range(1));
    TbsEffectBmp own(w, h), other(w, h);
    Pattern(own, 1);
    Pattern(other, 2);
    for (auto _ : state) step(own, other);
    state.SetItemsProcessed(state.iterations() * w * h);
}

// Defines a benchmark function and registers it under the same name. The body may use own and
// other but no other locals, as the lambda captures nothing, and a comma outside parentheses would
// split it into a further macro argument. The last line has no semicolon, so each use supplies it.
#define EFFECT_STEP(name, body)                                                                                        \
    void name(benchmark::State& state) {                                                                               \
        EffectStep(state, [](TbsEffectBmp& own, [[maybe_unused]] const TbsEffectBmp& other) { body; });                \
    }                                                                                                                  \
    BENCHMARK(name)->Args({75, 25})->Args({1024, 738})->Unit(benchmark::kMicrosecond)

EFFECT_STEP(Morph, own.Morph(other, 0.4));
EFFECT_STEP(MorphGrad, own.MorphGrad(other, 0.4));
EFFECT_STEP(MorphLeftGrad, own.MorphLeftGrad(other, 0.4));
EFFECT_STEP(MorphRightGrad, own.MorphRightGrad(other, 0.4));
EFFECT_STEP(MorphLeftSlide, own.MorphLeftSlide(other, 0.4));
EFFECT_STEP(MorphPush, own.MorphPush(other, 0.4));
// From here on the steps work on own alone. The second picture is still made, but before the timed
// loop, so it adds nothing to the figures.
EFFECT_STEP(ChangeBrightness, own.ChangeBrightness(0.5));
EFFECT_STEP(ChangeDarkness, own.ChangeDarkness(0.3));
EFFECT_STEP(GrayScale, own.GrayScale());
EFFECT_STEP(AddMonoNoise, own.AddMonoNoise(50));
EFFECT_STEP(SplitBlur, own.SplitBlur(1));
EFFECT_STEP(Invert, own.Invert());

} // namespace

// Supplies the main function that runs the benchmarks registered above.
BENCHMARK_MAIN();
