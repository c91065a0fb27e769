#include "skin/core/pixels/WideRect.h"

namespace skincore {

WideQuotient MulDiv(std::uint64_t a, std::uint64_t b, std::uint64_t d) noexcept {
    std::uint64_t product = 0;
    if (!__builtin_mul_overflow(a, b, &product)) return {product / d, product % d};
    // The product in two halves of 64 bits, from four products of 32-bit halves.
    constexpr std::uint64_t kLow = 0xFFFFFFFFu;
    const std::uint64_t low = (a & kLow) * (b & kLow);
    const std::uint64_t cross1 = (a >> 32) * (b & kLow);
    const std::uint64_t cross2 = (a & kLow) * (b >> 32);
    const std::uint64_t middle = (low >> 32) + (cross1 & kLow) + (cross2 & kLow);
    const std::uint64_t high = (a >> 32) * (b >> 32) + (cross1 >> 32) + (cross2 >> 32) + (middle >> 32);
    const std::uint64_t lowHalf = (middle << 32) | (low & kLow);
    // Long division, one bit at a time; only extents past the int range come here.
    WideQuotient result;
    for (int bit = 127; bit >= 0; --bit) {
        const std::uint64_t next = bit >= 64 ? (high >> (bit - 64)) & 1u : (lowHalf >> bit) & 1u;
        const bool carry = (result.Remainder >> 63) != 0;
        result.Remainder = result.Remainder << 1 | next;
        result.Quotient <<= 1;
        if (carry || result.Remainder >= d) {
            result.Remainder -= d;
            result.Quotient |= 1u;
        }
    }
    return result;
}

} // namespace skincore
