/*
 * Reads and writes a skin picture as BMP data and copies its pixels row by row into a skin bitmap.
 * The file methods pass through a memory stream to the stream methods, so both routes share one
 * reader and one writer.
 */
#include "skin/core/data/TbsSkinPicture.h"

#include "classlib/io/MemoryStream.h"
#include "skin/core/bitmaps/TbsBitmap.h"

#include <algorithm>

namespace skincore {

void TbsSkinPicture::LoadFromStream(cl::Stream& source) {
    bmp_ = cl::Bmp::LoadFromStream(source);
}

void TbsSkinPicture::SaveToStream(cl::Stream& target) const {
    bmp_.SaveToStream(target);
}

void TbsSkinPicture::LoadFromFile(const cl::ustring& fileName) {
    cl::MemoryStream file;
    file.LoadFromFile(fileName);
    LoadFromStream(file);
}

void TbsSkinPicture::SaveToFile(const cl::ustring& fileName) const {
    // Encoded in memory first, so an encoding that throws leaves the file on disk untouched.
    cl::MemoryStream file;
    SaveToStream(file);
    file.SaveToFile(fileName);
}

void TbsSkinPicture::AssignTo(TbsBitmap& target) const {
    if (Empty()) return;
    target.SetSize(Width(), Height());
    target.Bits();
    const cl::PixelBuffer& pixels = bmp_.Pixels();
    // Both keep 0xAARRGGBB pixels top row first.
    for (int y = 0; y < Height(); ++y) std::copy_n(pixels.ScanLine(y), Width(), target.ScanLine(y));
}

} // namespace skincore
