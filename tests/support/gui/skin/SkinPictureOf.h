// A skin picture made from pixels drawn in a test, loaded through a BMP
// stream as a skin file's picture is.
#pragma once

#include "classlib/image/PixelBuffer.h"

#include <memory>

namespace skincore {
class TbsSkinPicture;
} // namespace skincore

namespace testing_support {

std::unique_ptr<skincore::TbsSkinPicture> SkinPictureOf(const cl::PixelBuffer& pixels);

} // namespace testing_support
