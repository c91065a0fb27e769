// The pixel size of an image read from the first bytes of its file, without
// decoding it: JPEG, PNG, BMP, little-endian TIFF and GIF, chosen by the file
// name's extension. Every reader stops at the end of the bytes it is given and
// answers 0 x 0 for data it cannot follow.
#pragma once

#include "classlib/core/Types.h"

namespace gdip {

struct TImageHeaderSize {
    int Width = 0;
    int Height = 0;

    bool operator==(const TImageHeaderSize&) const = default;
};

// By extension: .jpg/.jpeg, .png, .bmp, .tiff, .gif (any letter case); any
// other extension gives 0 x 0.
TImageHeaderSize ImageSizeFromHeader(cl::astring_view bytes, const cl::ustring& fileName);

TImageHeaderSize JpegHeaderSize(cl::astring_view bytes);
TImageHeaderSize PngHeaderSize(cl::astring_view bytes);
TImageHeaderSize BmpHeaderSize(cl::astring_view bytes);
TImageHeaderSize TiffHeaderSize(cl::astring_view bytes);
TImageHeaderSize GifHeaderSize(cl::astring_view bytes);

} // namespace gdip
