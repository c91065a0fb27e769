/*
 * Blends pixel runs four at a time with SSE2 and leaves the remainder to the scalar BlendLine.
 * VectorBlendAvailable tells the routine table whether the processor can run this version. Builds
 * without SSE2 get a forwarding BlendLineVector and a check that answers false.
 */
#include "skin/core/pixels/PixelLines.h"

#if defined(__SSE2__)
#include <cpuid.h>
#include <emmintrin.h>
#endif

namespace skincore {

namespace pixel_lines {

#if defined(__SSE2__)

namespace {
// Four pixels: (F * A + B * (256 - A)) >> 8 per byte, in 16-bit lanes where
// neither product nor their sum can reach 2^16; alpha 0 keeps B, 255 takes F.
__m128i Blend4(__m128i front, __m128i back) noexcept {
    const __m128i zero = _mm_setzero_si128();
    const __m128i alpha32 = _mm_srli_epi32(front, 24);
    // Copies each alpha into both 16-bit halves of its pixel, and the unpacking below doubles that
    // to four lanes, one for each colour byte: 0x00000080 becomes 0x00800080, then four words of
    // 0x0080.
    const __m128i alpha16 = _mm_or_si128(alpha32, _mm_slli_epi32(alpha32, 16));
    const __m128i alphaLo = _mm_unpacklo_epi32(alpha16, alpha16);
    const __m128i alphaHi = _mm_unpackhi_epi32(alpha16, alpha16);
    const __m128i full = _mm_set1_epi16(256);
    const auto half = [&](__m128i f, __m128i b, __m128i a) {
        // The largest sum is 255 * 256 = 65280, so the low 16 bits that mullo keeps are the whole
        // value; the shift must be the logical one because the top bit may be set.
        const __m128i mixed = _mm_add_epi16(_mm_mullo_epi16(f, a), _mm_mullo_epi16(b, _mm_sub_epi16(full, a)));
        return _mm_srli_epi16(mixed, 8);
    };
    const __m128i lo = half(_mm_unpacklo_epi8(front, zero), _mm_unpacklo_epi8(back, zero), alphaLo);
    const __m128i hi = half(_mm_unpackhi_epi8(front, zero), _mm_unpackhi_epi8(back, zero), alphaHi);
    // The lanes hold at most 255 after the shift, so the saturating pack changes no value.
    __m128i result = _mm_packus_epi16(lo, hi);
    // Full alpha needs its own mask because the formula would still give the back a weight of 1,
    // unlike the scalar code.
    const __m128i opaque = _mm_cmpeq_epi32(alpha32, _mm_set1_epi32(255));
    const __m128i clear = _mm_cmpeq_epi32(alpha32, zero);
    result = _mm_or_si128(_mm_and_si128(opaque, front), _mm_andnot_si128(opaque, result));
    return _mm_or_si128(_mm_and_si128(clear, back), _mm_andnot_si128(clear, result));
}
} // namespace

void BlendLineVector(const TbsColor* source, TbsColor* target, int count) noexcept {
    int i = 0;
    // With a count of 10 this handles pixels 0 to 7 and leaves 2 for BlendLine.
    for (; i + 4 <= count; i += 4) {
        // Unaligned loads and stores are needed, as a run may start at any pixel.
        const __m128i front = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
        const __m128i back = _mm_loadu_si128(reinterpret_cast<const __m128i*>(target + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(target + i), Blend4(front, back));
    }
    BlendLine(source + i, target + i, count - i);
}

bool VectorBlendAvailable() noexcept {
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    // Bit 26 of EDX in CPUID leaf 1 reports SSE2; __get_cpuid returns 0 if the processor lacks
    // that leaf.
    return __get_cpuid(1, &eax, &ebx, &ecx, &edx) && (edx & (1u << 26)) != 0;
}

#else

void BlendLineVector(const TbsColor* source, TbsColor* target, int count) noexcept {
    BlendLine(source, target, count);
}

// Makes the routine table choose BlendLine directly.
bool VectorBlendAvailable() noexcept {
    return false;
}

#endif

} // namespace pixel_lines

} // namespace skincore
