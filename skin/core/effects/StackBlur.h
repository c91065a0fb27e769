// The stack blur of a skin bitmap: a one-pass approximation of a Gaussian blur
// by a triangular kernel kept as running sums, so its cost does not grow with
// the radius.
#pragma once

namespace skincore {

class TbsBitmap;

// Blurs the colour channels in place; every alpha becomes 255. Nothing for a
// radius of 0 or less; a radius beyond the image's size is taken as that size.
void StackBlurBitmap(TbsBitmap& bitmap, int radius);

} // namespace skincore
