// A GDI+ bitmap: an image whose pixels can be read and written.
#pragma once

#include "gdiplus/images/TGPImage.h"
#include "gdiplus/values/GPColors.h"

#include <memory>

namespace gdip {

class TGPBitmap : public TGPImage {
public:
    TGPBitmap(IStream* stream, bool useEmbeddedColorManagement = false);
    // Takes over a handle (owned from now on), status Ok.
    explicit TGPBitmap(gp::GpBitmap* nativeBitmap) noexcept;
    // Pixels of the format, all zero.
    TGPBitmap(int width, int height, PixelFormat format = PixelFormat32bppARGB);

    static std::unique_ptr<TGPBitmap> FromStream(IStream* stream, bool useEmbeddedColorManagement = false);

    Status GetPixel(int x, int y, TGPColor& color);
    Status SetPixel(int x, int y, TGPColor color);
    Status GetHBITMAP(TGPColor colorBackground, HBITMAP& hbmReturn);

private:
    gp::GpBitmap* Native() const noexcept { return static_cast<gp::GpBitmap*>(nativeImage); }
};

} // namespace gdip
