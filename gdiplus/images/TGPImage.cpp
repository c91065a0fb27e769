/*
 * Wraps one GDI+ image handle: a constructor loads it or adopts it, the other methods hand it to
 * the flat API, and the destructor disposes of it. A failed load does not throw; its status goes
 * into lastResult, and later calls still run and pass their own status through Record. Queries
 * turn a failure into 0, ifUndefined or nullptr, so the status is what tells a failure from a real
 * answer.
 */
#include "gdiplus/images/TGPImage.h"

#include <new>

namespace gdip {

namespace {

// Reinterprets the text without converting it, which holds only while cl::ustring stores 16-bit
// units like WCHAR. The pointer belongs to text, so it is used within the one call.
const WCHAR* Wide(const cl::ustring& text) {
    return reinterpret_cast<const WCHAR*>(text.c_str());
}

// GDI+'s published raw-format identifiers, which differ only in their first number.
GUID FormatGuid(unsigned long first) {
    return GUID{first, 0x0728, 0x11D3, {0x9D, 0x7B, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
}

} // namespace

// GDI+ keeps the file open until the image is disposed of, so saving over the same file fails
// while this object lives.
TGPImage::TGPImage(const cl::ustring& filename, bool useEmbeddedColorManagement) {
    lastResult.Set(useEmbeddedColorManagement ? gpflat::GdipLoadImageFromFileICM(Wide(filename), &nativeImage)
                                              : gpflat::GdipLoadImageFromFile(Wide(filename), &nativeImage));
}

TGPImage::TGPImage(IStream* stream, bool useEmbeddedColorManagement) {
    lastResult.Set(useEmbeddedColorManagement ? gpflat::GdipLoadImageFromStreamICM(stream, &nativeImage)
                                              : gpflat::GdipLoadImageFromStream(stream, &nativeImage));
}

// Being noexcept matters to GetThumbnailImage: an exception there can only mean that no object
// took the handle.
TGPImage::TGPImage(gp::GpImage* native, Status status) noexcept : nativeImage(native), lastResult(status) {}

TGPImage::~TGPImage() {
    gpflat::GdipDisposeImage(nativeImage);
}

unsigned TGPImage::GetWidth() {
    UINT width = 0;
    if (Record(gpflat::GdipGetImageWidth(nativeImage, &width)) != gp::Ok) return 0;
    return width;
}

unsigned TGPImage::GetHeight() {
    UINT height = 0;
    if (Record(gpflat::GdipGetImageHeight(nativeImage, &height)) != gp::Ok) return 0;
    return height;
}

PixelFormat TGPImage::GetPixelFormat() {
    PixelFormat format = 0;
    // The status is recorded but not tested: format starts at 0, which the three queries below
    // read as depth 0, no alpha and no palette.
    Record(gpflat::GdipGetImagePixelFormat(nativeImage, &format));
    return format;
}

int TGPImage::GetPixelDepth() {
    // Bits 8 to 15 of a GDI+ pixel format hold the bits per pixel: 0x26200A (32bppARGB) shifted by
    // 8 is 0x2620, and the mask leaves 0x20, that is 32.
    return static_cast<int>((GetPixelFormat() >> 8) & 0xFF);
}
bool TGPImage::HasAlphaChannel() {
    return (GetPixelFormat() & PixelFormatAlpha) != 0;
}
bool TGPImage::HasPalette() {
    return (GetPixelFormat() & PixelFormatIndexed) != 0;
}

TGPImageFormat TGPImage::GetFormat() {
    GUID format{};
    if (Record(gpflat::GdipGetImageRawFormat(nativeImage, &format)) != gp::Ok) return ifUndefined;
    static const struct {
        unsigned long first;
        TGPImageFormat format;
    } known[] = {{0xB96B3CB5, ifIcon}, {0xB96B3CB2, ifEXIF},     {0xB96B3CB1, ifTIFF}, {0xB96B3CAF, ifPNG},
                 {0xB96B3CB0, ifGIF},  {0xB96B3CAE, ifJPEG},     {0xB96B3CAD, ifWMF},  {0xB96B3CAC, ifEMF},
                 {0xB96B3CAB, ifBMP},  {0xB96B3CAA, ifMemoryBMP}};
    for (const auto& entry : known)
        if (IsEqualGUID(format, FormatGuid(entry.first))) return entry.format;
    // An identifier outside the table gives the same answer as a failed call.
    return ifUndefined;
}

std::unique_ptr<TGPImage> TGPImage::GetThumbnailImage(unsigned thumbWidth, unsigned thumbHeight,
                                                      gp::GetThumbnailImageAbort callback, void* callbackData) {
    gp::GpImage* thumbnail = nullptr;
    const Status status =
        Record(gpflat::GdipGetImageThumbnail(nativeImage, thumbWidth, thumbHeight, &thumbnail, callback, callbackData));
    if (status != gp::Ok || !thumbnail) {
        // A handle delivered together with a failing status has no owner yet, so it is released
        // here.
        if (thumbnail) gpflat::GdipDisposeImage(thumbnail);
        return nullptr;
    }
    try {
        return std::make_unique<TGPImage>(thumbnail, status);
    } catch (const std::bad_alloc&) {
        // The allocation failed before any object owned the handle. The recorded status is still
        // Ok then, so callers must test the pointer.
        gpflat::GdipDisposeImage(thumbnail);
        return nullptr;
    }
}

Status TGPImage::Save(const cl::ustring& filename, const CLSID& clsidEncoder, const EncoderParameters* encoderParams) {
    return Record(gpflat::GdipSaveImageToFile(nativeImage, Wide(filename), &clsidEncoder, encoderParams));
}

Status TGPImage::Save(IStream* stream, const CLSID& clsidEncoder, const EncoderParameters* encoderParams) {
    return Record(gpflat::GdipSaveImageToStream(nativeImage, stream, &clsidEncoder, encoderParams));
}

Status TGPImage::SaveAdd(const TGPImage* newImage, const EncoderParameters* encoderParams) {
    // A null newImage goes on as a null handle, leaving GDI+ to answer with a status.
    return Record(gpflat::GdipSaveAddImage(nativeImage, newImage ? newImage->NativeImage() : nullptr, encoderParams));
}

Status TGPImage::RotateFlip(RotateFlipType rotateFlipType) {
    // Changes the image in place; after a quarter turn GetWidth and GetHeight swap their values.
    return Record(gpflat::GdipImageRotateFlip(nativeImage, rotateFlipType));
}

} // namespace gdip
