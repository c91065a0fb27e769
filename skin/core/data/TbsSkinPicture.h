// One picture of a skin, kept as the pixels of the BMP file it came from so
// that skins load and save the same on every build; the drawing side copies it
// into a skin bitmap (AssignTo) or reads Pixels(). Owns its pixels.
#pragma once

#include "classlib/core/Types.h"
#include "classlib/image/Bmp.h"

namespace cl {
class Stream;
}

namespace skincore {

class TbsBitmap;

class TbsSkinPicture {
public:
    bool Empty() const noexcept { return bmp_.Pixels().Empty(); }
    int Width() const noexcept { return bmp_.Pixels().Width(); }
    int Height() const noexcept { return bmp_.Pixels().Height(); }
    const cl::PixelBuffer& Pixels() const noexcept { return bmp_.Pixels(); }
    void Clear() { bmp_ = cl::Bmp(); }
    // The skin bitmap takes this picture's size and pixels; an empty picture
    // leaves it as it is.
    void AssignTo(TbsBitmap& target) const;

    // One BMP file at the stream's position, exactly as long as its header
    // says; raises EInvalidBitmap or EReadError for a damaged or short file.
    void LoadFromStream(cl::Stream& source);
    void SaveToStream(cl::Stream& target) const;
    void LoadFromFile(const cl::ustring& fileName);
    void SaveToFile(const cl::ustring& fileName) const;

private:
    cl::Bmp bmp_;
};

} // namespace skincore
