// A GDI+ image decoded from a file or a COM stream, with its size, pixel
// format and file format; bitmaps derive from it.
#pragma once

#include "classlib/core/Types.h"
#include "gdiplus/core/GdiplusApi.h"
#include "gdiplus/core/TGPLastStatus.h"
#include "gdiplus/core/TGdiplusBase.h"

#include <memory>

namespace gdip {

enum class TGPImageFormat : int {
    ifUndefined,
    ifMemoryBMP,
    ifBMP,
    ifEMF,
    ifWMF,
    ifJPEG,
    ifPNG,
    ifGIF,
    ifTIFF,
    ifEXIF,
    ifIcon
};
using enum TGPImageFormat;

class TGPImage : public TGdiplusBase {
public:
    TGPImage(const cl::ustring& filename, bool useEmbeddedColorManagement = false);
    TGPImage(IStream* stream, bool useEmbeddedColorManagement = false);
    // Takes over a handle (owned from now on).
    TGPImage(gp::GpImage* nativeImage, Status status) noexcept;
    ~TGPImage() override;

    // 0 when GDI+ does not answer.
    unsigned GetWidth();
    unsigned GetHeight();
    PixelFormat GetPixelFormat();
    int GetPixelDepth();
    bool HasAlphaChannel();
    bool HasPalette();
    TGPImageFormat GetFormat();
    // A new image of that size; nullptr when GDI+ makes none.
    std::unique_ptr<TGPImage> GetThumbnailImage(unsigned thumbWidth, unsigned thumbHeight,
                                                gp::GetThumbnailImageAbort callback = nullptr,
                                                void* callbackData = nullptr);
    Status Save(const cl::ustring& filename, const CLSID& clsidEncoder,
                const EncoderParameters* encoderParams = nullptr);
    Status Save(IStream* stream, const CLSID& clsidEncoder, const EncoderParameters* encoderParams = nullptr);
    Status SaveAdd(const TGPImage* newImage, const EncoderParameters* encoderParams);
    Status RotateFlip(RotateFlipType rotateFlipType);

    Status GetLastStatus() noexcept { return lastResult.Take(); }
    gp::GpImage* NativeImage() const noexcept { return nativeImage; }

protected:
    TGPImage() noexcept = default;
    Status Record(Status status) noexcept { return lastResult.Record(status); }

    gp::GpImage* nativeImage = nullptr;
    TGPLastStatus lastResult;
    // Kept for the image's loaders; nothing here sets it.
    Status loadStatus = gp::Ok;
};

} // namespace gdip
