// The scalar pixel kernels behind the routine table's line slots. One blend
// implementation serves every processor, so results are the same everywhere.
#pragma once

#include "skin/core/pixels/PixelRoutines.h"

namespace skincore {

namespace pixel_lines {
TbsColor BlendPixel(TbsColor front, TbsColor back) noexcept;
void BlendLine(const TbsColor* source, TbsColor* target, int count) noexcept;
// The same blend four pixels at a time in 16-bit vector lanes, byte for byte
// equal to BlendLine; BlendLine itself where the build has no vector unit.
void BlendLineVector(const TbsColor* source, TbsColor* target, int count) noexcept;
// The processor has the vector unit BlendLineVector was built for.
bool VectorBlendAvailable() noexcept;
void TransparentLine(const TbsColor* source, TbsColor* target, int count) noexcept;
void MoveLongword(const TbsColor* source, TbsColor* target, int count) noexcept;
void FillLongword(TbsColor* target, int count, TbsColor value) noexcept;
void FillRectLongword(TbsColor* pixels, int width, int height, TbsColor value, const TbsInclusiveRect& rect) noexcept;
void SetAlphaLine(TbsColor* target, int count, std::uint8_t alpha) noexcept;
void SetAlphaRect(TbsColor* pixels, int width, int height, std::uint8_t alpha, const TbsInclusiveRect& rect) noexcept;
void ClearKeyAlpha(TbsColor* target, int count, TbsColor color) noexcept;
} // namespace pixel_lines

} // namespace skincore
