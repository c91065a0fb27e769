// A PNG picture turned into a skin bitmap, its alpha channel kept, so that
// skin parts drawn as PNG blend like those drawn from the skin's own bitmaps.
#pragma once

namespace cl {
class Png;
}

namespace skincore {

class TbsBitmap;

// target takes the picture's size and pixels, alpha included, then notes
// whether it needs alpha blending. An empty picture changes nothing.
void PngToBitmap(TbsBitmap& target, const cl::Png& picture);

} // namespace skincore
