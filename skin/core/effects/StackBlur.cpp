#include "skin/core/effects/StackBlur.h"

#include "skin/core/bitmaps/TbsBitmap.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// v div divisor for every sum a window can reach, while the table stays small;
// larger radii divide directly, with the same results.
class Divider {
public:
    explicit Divider(int radius) : divisor_(static_cast<std::uint32_t>(radius + 1) * (radius + 1)) {
        if (divisor_ <= MaxTableDivisor) {
            table_.resize(static_cast<std::size_t>(256) * divisor_);
            for (std::uint32_t v = 0; v < table_.size(); ++v) table_[v] = static_cast<std::uint8_t>(v / divisor_);
        }
    }
    std::uint8_t operator()(std::uint32_t sum) const noexcept {
        return table_.empty() ? static_cast<std::uint8_t>(sum / divisor_) : table_[sum];
    }

private:
    static constexpr std::uint32_t MaxTableDivisor = 256;
    std::uint32_t divisor_;
    std::vector<std::uint8_t> table_;
};

// One pass over a run of n samples (stride apart) of one channel plane into
// another: the triangular window of the given radius, ends repeated.
void BlurRun(const std::uint8_t* in, std::uint8_t* out, int n, std::ptrdiff_t stride, int radius,
             const Divider& divide) {
    const auto at = [&](int i) -> std::uint32_t { return in[std::clamp(i, 0, n - 1) * stride]; };
    std::uint32_t sum = 0;
    std::uint32_t inSum = 0;
    std::uint32_t outSum = 0;
    for (int i = -radius; i <= radius; ++i) sum += static_cast<std::uint32_t>(radius + 1 - std::abs(i)) * at(i);
    for (int j = 1; j <= radius + 1; ++j) inSum += at(j);
    for (int j = -radius; j <= 0; ++j) outSum += at(j);
    for (int x = 0; x < n; ++x) {
        out[x * stride] = divide(sum);
        sum += inSum - outSum;
        outSum += at(x + 1) - at(x - radius);
        inSum += at(x + radius + 2) - at(x + 1);
    }
}

}  // namespace

void StackBlurBitmap(TbsBitmap& bitmap, int radius) {
    if (radius <= 0 || bitmap.Empty()) return;
    const int width = bitmap.Width();
    const int height = bitmap.Height();
    radius = std::min(radius, std::max(width, height));
    const Divider divide(radius);
    const std::size_t count = static_cast<std::size_t>(width) * height;
    TbsColor* bits = bitmap.Bits();
    std::vector<std::uint8_t> planes[3];
    std::vector<std::uint8_t> passed[3];
    for (int c = 0; c < 3; ++c) {
        planes[c].resize(count);
        passed[c].resize(count);
        for (std::size_t i = 0; i < count; ++i) planes[c][i] = static_cast<std::uint8_t>(bits[i] >> (8 * c));
        for (int y = 0; y < height; ++y)
            BlurRun(planes[c].data() + static_cast<std::size_t>(y) * width,
                    passed[c].data() + static_cast<std::size_t>(y) * width, width, 1, radius, divide);
        for (int x = 0; x < width; ++x) BlurRun(passed[c].data() + x, planes[c].data() + x, height, width, radius, divide);
    }
    for (std::size_t i = 0; i < count; ++i)
        bits[i] = 0xFF000000u | (static_cast<TbsColor>(planes[2][i]) << 16) | (static_cast<TbsColor>(planes[1][i]) << 8) |
                  planes[0][i];
}
