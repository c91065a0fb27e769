/*
 * Round-trips drawn pixels through an in-memory BMP into a new skin picture that the caller owns.
 */
#include "tests/support/gui/skin/SkinPictureOf.h"

#include "classlib/image/Bmp.h"
#include "classlib/io/MemoryStream.h"
#include "skin/core/data/TbsSkinPicture.h"

namespace testing_support {

std::unique_ptr<skincore::TbsSkinPicture> SkinPictureOf(const cl::PixelBuffer& pixels) {
    cl::MemoryStream stream;
    cl::Bmp(pixels).SaveToStream(stream);
    // Saving leaves the stream at its end, so loading needs the rewind.
    stream.SetPosition(0);
    auto picture = std::make_unique<skincore::TbsSkinPicture>();
    picture->LoadFromStream(stream);
    return picture;
}

} // namespace testing_support
