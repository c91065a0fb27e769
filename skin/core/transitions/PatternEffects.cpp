/*
 * Writes byte masks, one value per pixel in rows of w, that decide how far the new picture shows
 * at percentage p. Each effect recomputes its frame from p and the mask's size alone; what is kept
 * between calls is only lookup data, namely the cell order and the plasma tables. The scattered
 * effects share ScatterCells, which takes its cells from CellOrder. At p 0 the mask is left as it
 * was.
 */
#include "skin/core/transitions/PatternEffects.h"

#include "classlib/text/Numbers.h"
#include "skin/core/bitmaps/BsColor.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace skincore {
namespace {

using cl::MulDiv;

// A small linear congruential generator: the same seed gives the same
// sequence on every build.
class SeededRandom {
public:
    explicit SeededRandom(std::uint32_t seed) noexcept : seed_(seed) {}
    // Scales the 32-bit state to 0..limit-1 by taking the high half of a 64-bit product: state
    // 0x80000000 with limit 10 gives 5. The state wraps modulo 2^32, which unsigned arithmetic
    // defines.
    int Below(int limit) noexcept {
        seed_ = seed_ * 0x08088405u + 1u;
        return static_cast<int>((static_cast<std::uint64_t>(seed_) * static_cast<std::uint32_t>(limit)) >> 32);
    }

private:
    std::uint32_t seed_;
};

// A seeded shuffle of the cell indices, kept for the last size asked: each
// frame takes a longer prefix of the same order, so drawing stays linear in
// the cells drawn instead of retrying taken cells.
const std::vector<int>& CellOrder(int cells) {
    // Callers get a reference to this one buffer, so a call with another cell count rewrites what
    // they hold.
    static std::vector<int> order;
    if (static_cast<int>(order.size()) != cells) {
        order.resize(static_cast<std::size_t>(cells));
        // The shuffle must start from the identity; starting from the previous contents would make
        // the result depend on the sizes asked before.
        for (int i = 0; i < cells; ++i) order[static_cast<std::size_t>(i)] = i;
        SeededRandom random(static_cast<std::uint32_t>(cells));
        // A Fisher-Yates shuffle: position i swaps with one of 0..i, itself included, so the order
        // stays a permutation and no cell is lost or repeated.
        for (int i = cells - 1; i > 0; --i)
            std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(random.Below(i + 1))]);
    }
    return order;
}

void ScatterCells(std::uint8_t* mask, int w, int h, int p, std::uint8_t value) {
    const int cells = w * h;
    // 200 cells at p 25 give the first 50 of the order. The min keeps the prefix inside the order.
    const int count = std::min(cells, RoundHalfEven(double(cells) * p / 100.0));
    const std::vector<int>& order = CellOrder(cells);
    for (int i = 0; i < count; ++i) mask[order[static_cast<std::size_t>(i)]] = value;
}

std::uint8_t EvenValue(int p) noexcept {
    // p 50 gives 127.5, which rounds to the even 128; p 100 gives 255.
    return static_cast<std::uint8_t>(RoundHalfEven(p / 100.0 * 255));
}

std::array<int, 512> WaveTable(double (*wave)(double)) {
    std::array<int, 512> table{};
    // The wave's -256..256 is moved to 0..512 and masked to nine bits, so results can index a
    // 512-entry table. The peak itself wraps: a sine of 1 gives 512, stored as 0.
    for (int k = 0; k < 512; ++k)
        table[static_cast<std::size_t>(k)] =
            (static_cast<int>(std::trunc(wave(2 * std::numbers::pi * k / 512) * 256)) + 256) & 511;
    return table;
}

std::array<int, 512> PlasmaRamp() {
    constexpr int levels[13] = {255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255};
    // Spreads the 12 intervals over 511 steps in 16.16 fixed point; step is 1539. The last i, 510,
    // gives index 11, so index + 1 stays within the 13 levels.
    constexpr int step = 12 * 65536 / 511;
    std::array<int, 512> ramp{};
    for (int i = 0; i < 511; ++i) {
        const int position = i * step;
        const int index = position >> 16;
        const int fraction = position & 0xFFFF;
        int value;
        // Positions within half a step of a level take it exactly, the others interpolate. For i =
        // 64 the position is 98496, index 1 and fraction 32960, which gives 255 - 128 = 127.
        if (fraction < step / 2)
            value = levels[index];
        else if (65536 - fraction < step / 2)
            value = levels[index + 1];
        else
            value = levels[index] + (levels[index + 1] - levels[index]) * fraction / 65536;
        ramp[static_cast<std::size_t>(i)] = value;
    }
    ramp[511] = levels[12];
    return ramp;
}

} // namespace

void FadeEffect(std::uint8_t* mask, int w, int h, std::uint8_t p) {
    if (p == 0) return;
    std::fill(mask, mask + w * h, EvenValue(p));
}

void PixelEffect(std::uint8_t* mask, int w, int h, std::uint8_t p) {
    if (p == 0) return;
    ScatterCells(mask, w, h, p, 255);
}

void PixelFadeEffect(std::uint8_t* mask, int w, int h, std::uint8_t p) {
    if (p == 0) return;
    ScatterCells(mask, w, h, p, EvenValue(p));
}

void PixelLineEffect(std::uint8_t* mask, int w, int h, std::uint8_t p) {
    // This return also protects the division by p below.
    if (p == 0) return;
    std::vector<std::uint8_t> scratch(static_cast<std::size_t>(w) * h, 0);
    ScatterCells(scratch.data(), w, h, p, 255);
    // The lit columns spread from the left while their value falls to the right. For w 100 and p
    // 10, last is 20 and the level drops by 1 per column, from 20 (value 51) at column 0 to 0 at
    // column 20.
    const int last = std::min(w - 1, RoundHalfEven(p / 100.0 * (2 * w - 1)));
    for (int i = 0; i <= last; ++i) {
        const int level = std::max(0, RoundHalfEven(2.0 * p - i * (0.1 * w / p)));
        const auto value = static_cast<std::uint8_t>(std::min(255, RoundHalfEven(level / 100.0 * 255)));
        for (int j = 0; j < h; ++j)
            if (scratch[static_cast<std::size_t>(i + j * w)]) mask[i + j * w] = value;
    }
}

void StreamEffect(std::uint8_t* mask, int w, int h, std::uint8_t p) {
    if (p == 0) return;
    // The whole fall is replayed from the first round in each frame; the fixed seed makes a later
    // frame continue an earlier one.
    SeededRandom random(static_cast<std::uint32_t>(w * h));
    std::vector<int> start(static_cast<std::size_t>(w));
    std::vector<int> level(static_cast<std::size_t>(w), h - 1);
    for (auto& s : start) s = -random.Below(80);
    // Eight passes even out the delays of neighbouring columns. The range narrows with j, which
    // also keeps x - 1 and x + 1 inside the vector.
    for (int j = 1; j <= 8; ++j)
        for (int x = j; x <= w - 1 - j; ++x) start[x] = (start[x - 1] + 2 * start[x] + start[x + 1]) / 4;
    // A delay is at most 79 rounds, so at p 100 there are enough rounds for the slowest column to
    // reach row h - 1. With h 121 and p 50 there are 101 rounds: a column starting at 0 has filled
    // rows 0..100, one starting at -79 only rows 0..21.
    const int rounds = MulDiv(h + 79, p, 100) + 1;
    for (int round = 0; round < rounds; ++round)
        for (int x = 0; x < w; ++x) {
            // A column past its level starts again at the top; by then its rows are set, so this
            // rewrites the same 255.
            if (level[x] < start[x]) {
                start[x] = 0;
                level[x] -= 1;
            } else if (start[x] >= 0) {
                if (start[x] < h) mask[x + start[x] * w] = 255;
                start[x] += 1;
            } else {
                start[x] += 1;
            }
        }
}

void PlasmaEffect(std::uint8_t* mask, int w, int h, std::uint8_t p) {
    if (p == 0) return;
    static const std::array<int, 512> sinT = WaveTable([](double a) { return std::sin(a); });
    static const std::array<int, 512> cosT = WaveTable([](double a) { return std::cos(a); });
    static const std::array<int, 512> ramp = PlasmaRamp();
    // The lift runs to 510, twice the mask's range. Cells with ramp 0 are opaque from p 50 on,
    // while those with ramp 255 only begin to show there and are full at p 100.
    const int lift = MulDiv(2 * p, 255, 100);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int inner = sinT[static_cast<std::size_t>((sinT[static_cast<std::size_t>(y & 511)] + x) & 511)];
            const int index = (inner + cosT[static_cast<std::size_t>(y & 511)]) & 511;
            mask[x + y * w] =
                static_cast<std::uint8_t>(std::clamp(lift - ramp[static_cast<std::size_t>(index)], 0, 255));
        }
}

} // namespace skincore
