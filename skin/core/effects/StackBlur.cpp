#include "skin/core/effects/StackBlur.h"

#include "skin/core/bitmaps/TbsBitmap.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace skincore {

namespace {

// v div divisor for every sum a window can reach: a table while it stays
// small, else a multiply by the rounded-up reciprocal 2^40 / divisor, which is
// exact for sums below 256 * divisor when divisor < 2^16 (the error term stays
// below one part in the divisor), else a plain division. All three agree.
class Divider {
public:
    explicit Divider(int radius) : divisor_(static_cast<std::uint32_t>(radius + 1) * (radius + 1)) {
        if (divisor_ <= kMaxTableDivisor) {
            table_.resize(static_cast<std::size_t>(256) * divisor_);
            for (std::uint32_t v = 0; v < table_.size(); ++v) table_[v] = static_cast<std::uint8_t>(v / divisor_);
        } else if (divisor_ < (1u << 16)) {
            reciprocal_ = ((std::uint64_t{1} << 40) + divisor_ - 1) / divisor_;
        }
    }
    std::uint8_t operator()(std::uint32_t sum) const noexcept {
        if (!table_.empty()) return table_[sum];
        if (reciprocal_) return static_cast<std::uint8_t>((sum * reciprocal_) >> 40);
        return static_cast<std::uint8_t>(sum / divisor_);
    }

private:
    static constexpr std::uint32_t kMaxTableDivisor = 256;
    std::uint32_t divisor_;
    std::uint64_t reciprocal_ = 0;
    std::vector<std::uint8_t> table_;
};

// One sample of a line and the weight it takes in a window sum.
struct Tap {
    int index;
    std::uint32_t weight;
};

// The starting sums of the triangular window of the given radius at the first
// sample of a line of n samples, ends repeated: sum is the weighted window,
// inSum the part that enters (1 .. radius + 1) and outSum the part that
// leaves (-radius .. 0) when the window moves one step. Every place past an
// end reads that end's sample, so the places beyond it are gathered into one
// tap of their summed weights: a radius wider than the line costs no more
// than the line.
struct WindowTaps {
    std::vector<Tap> sum;
    std::vector<Tap> in;
    std::vector<Tap> out;

    WindowTaps(int n, int radius) {
        const auto r = static_cast<std::uint32_t>(radius);
        const auto triangle = [](std::uint32_t m) { return m * (m + 1) / 2; };
        // Offsets -radius .. 0 all read the first sample.
        sum.push_back({0, triangle(r + 1)});
        out.push_back({0, r + 1});
        // Offsets 1 .. radius: their own samples short of the last one.
        const int inside = std::min(radius, n - 2);
        for (int i = 1; i <= inside; ++i) sum.push_back({i, r + 1 - static_cast<std::uint32_t>(i)});
        const int last = std::max(1, n - 1);
        if (last <= radius) sum.push_back({n - 1, triangle(r + 1 - static_cast<std::uint32_t>(last))});
        // Offsets 1 .. radius + 1 entering.
        const int entering = std::min(radius + 1, n - 2);
        for (int j = 1; j <= entering; ++j) in.push_back({j, 1});
        const int rest = radius + 1 - std::max(0, entering);
        if (rest > 0) in.push_back({n - 1, static_cast<std::uint32_t>(rest)});
    }
};

// The window sliding along one row from its starting sums; p(i) reads the
// row's sample i, past the ends the end samples.
template <class Sample>
void SlideRow(std::uint8_t* target, int width, int radius, std::uint32_t sum, std::uint32_t inSum, std::uint32_t outSum,
              const Divider& divide, const Sample& p) {
    for (int x = 0; x < width; ++x) {
        target[x] = divide(sum);
        sum += inSum - outSum;
        outSum += p(x + 1) - p(x - radius);
        inSum += p(x + radius + 2) - p(x + 1);
    }
}

// Horizontal pass, row by row. A window no wider than about three rows reads
// a copy of the row padded with its end samples; a wider one clamps every
// place instead, so that the padding never outgrows the picture.
void BlurRows(const std::uint8_t* in, std::uint8_t* out, int width, int height, int radius, const Divider& divide) {
    const WindowTaps taps(width, radius);
    const bool padding = radius <= width;
    const int pad = radius + 2;
    std::vector<std::uint32_t> padded(padding ? static_cast<std::size_t>(width) + 2 * pad : 0);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = in + static_cast<std::size_t>(y) * width;
        std::uint32_t sum = 0, inSum = 0, outSum = 0;
        for (const Tap& tap : taps.sum) sum += tap.weight * row[tap.index];
        for (const Tap& tap : taps.in) inSum += tap.weight * row[tap.index];
        for (const Tap& tap : taps.out) outSum += tap.weight * row[tap.index];
        std::uint8_t* target = out + static_cast<std::size_t>(y) * width;
        if (padding) {
            for (int i = -pad; i < width + pad; ++i)
                padded[static_cast<std::size_t>(i + pad)] = row[std::clamp(i, 0, width - 1)];
            const std::uint32_t* p = padded.data() + pad;
            SlideRow(target, width, radius, sum, inSum, outSum, divide, [p](int i) { return p[i]; });
        } else {
            SlideRow(target, width, radius, sum, inSum, outSum, divide,
                     [row, width](int i) -> std::uint32_t { return row[std::clamp(i, 0, width - 1)]; });
        }
    }
}

// Vertical pass: the same sums for every column at once, a row at a time, so
// the plane is read in memory order.
void BlurColumns(const std::uint8_t* in, std::uint8_t* out, int width, int height, int radius, const Divider& divide) {
    const auto row = [&](int y) { return in + static_cast<std::size_t>(std::clamp(y, 0, height - 1)) * width; };
    const WindowTaps taps(height, radius);
    std::vector<std::uint32_t> sum(static_cast<std::size_t>(width)), inSum(sum.size()), outSum(sum.size());
    const auto gather = [&](const std::vector<Tap>& list, std::vector<std::uint32_t>& sums) {
        for (const Tap& tap : list) {
            const std::uint8_t* r = row(tap.index);
            for (int x = 0; x < width; ++x) sums[static_cast<std::size_t>(x)] += tap.weight * r[x];
        }
    };
    gather(taps.sum, sum);
    gather(taps.in, inSum);
    gather(taps.out, outSum);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* target = out + static_cast<std::size_t>(y) * width;
        const std::uint8_t* next = row(y + 1);
        const std::uint8_t* leaving = row(y - radius);
        const std::uint8_t* entering = row(y + radius + 2);
        for (int x = 0; x < width; ++x) {
            const auto i = static_cast<std::size_t>(x);
            target[x] = divide(sum[i]);
            sum[i] += inSum[i] - outSum[i];
            outSum[i] += next[x] - leaving[x];
            inSum[i] += entering[x] - next[x];
        }
    }
}

constexpr int kMaxRadius = 4000;

} // namespace

void StackBlurBitmap(TbsBitmap& bitmap, int radius) {
    if (radius <= 0 || bitmap.Empty()) return;
    const int width = bitmap.Width();
    const int height = bitmap.Height();
    // A window wider than the picture reads its edge samples again and again,
    // still at the window's own weights and divisor: so the radius stays what
    // was asked, and only the cap that keeps 255 * (radius + 1)^2 within the
    // 32-bit sums bounds it.
    radius = std::min(radius, kMaxRadius);
    const Divider divide(radius);
    const std::size_t count = static_cast<std::size_t>(width) * height;
    TbsColor* bits = bitmap.Bits();
    std::vector<std::uint8_t> planes[3];
    std::vector<std::uint8_t> passed[3];
    for (int c = 0; c < 3; ++c) {
        planes[c].resize(count);
        passed[c].resize(count);
        for (std::size_t i = 0; i < count; ++i) planes[c][i] = static_cast<std::uint8_t>(bits[i] >> (8 * c));
        BlurRows(planes[c].data(), passed[c].data(), width, height, radius, divide);
        BlurColumns(passed[c].data(), planes[c].data(), width, height, radius, divide);
    }
    for (std::size_t i = 0; i < count; ++i)
        bits[i] = 0xFF000000u | (static_cast<TbsColor>(planes[2][i]) << 16) |
                  (static_cast<TbsColor>(planes[1][i]) << 8) | planes[0][i];
}

} // namespace skincore
