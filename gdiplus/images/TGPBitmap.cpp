/*
 * Creates GDI+ bitmaps from a stream, a size or an existing handle, and reads, writes and converts
 * their pixels. The handle lives in the base class's nativeImage, and each call's status goes into
 * lastResult.
 */
#include "gdiplus/images/TGPBitmap.h"

namespace gdip {

TGPBitmap::TGPBitmap(IStream* stream, bool useEmbeddedColorManagement) {
    // GDI+ fills a GpBitmap pointer, so a local takes it first; it stays null if creation fails.
    gp::GpBitmap* bitmap = nullptr;
    lastResult.Set(useEmbeddedColorManagement ? gpflat::GdipCreateBitmapFromStreamICM(stream, &bitmap)
                                              : gpflat::GdipCreateBitmapFromStream(stream, &bitmap));
    nativeImage = bitmap;
}

TGPBitmap::TGPBitmap(gp::GpBitmap* nativeBitmap) noexcept : TGPImage(nativeBitmap, gp::Ok) {}

TGPBitmap::TGPBitmap(int width, int height, PixelFormat format) {
    gp::GpBitmap* bitmap = nullptr;
    // Stride 0 with no pixel pointer makes GDI+ allocate the pixels itself.
    lastResult.Set(gpflat::GdipCreateBitmapFromScan0(width, height, 0, format, nullptr, &bitmap));
    nativeImage = bitmap;
}

std::unique_ptr<TGPBitmap> TGPBitmap::FromStream(IStream* stream, bool useEmbeddedColorManagement) {
    return std::make_unique<TGPBitmap>(stream, useEmbeddedColorManagement);
}

Status TGPBitmap::GetPixel(int x, int y, TGPColor& color) {
    gp::ARGB argb = 0;
    const Status status = Record(gpflat::GdipBitmapGetPixel(Native(), x, y, &argb));
    // A failed read gives colour 0.
    color = argb;
    return status;
}

Status TGPBitmap::SetPixel(int x, int y, TGPColor color) {
    return Record(gpflat::GdipBitmapSetPixel(Native(), x, y, color));
}

// The caller owns the HBITMAP and frees it with DeleteObject.
Status TGPBitmap::GetHBITMAP(TGPColor colorBackground, HBITMAP& hbmReturn) {
    return Record(gpflat::GdipCreateHBITMAPFromBitmap(Native(), &hbmReturn, colorBackground));
}

} // namespace gdip
