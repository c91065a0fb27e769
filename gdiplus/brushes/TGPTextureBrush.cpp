/*
 * Builds texture brushes from a whole image, part of one, or part of one with image attributes,
 * and stores the result through Take. The transform and wrap-mode methods then change the native
 * texture and record each status. GetImage leads back from the brush to an image wrapper and has
 * to settle who frees the native image on every way out.
 */
#include "gdiplus/brushes/TGPTextureBrush.h"

#include "gdiplus/images/TGPImage.h"
#include "gdiplus/images/TGPImageAttributes.h"

#include <new>

namespace gdip {

namespace {

// Lets the constructors accept a null image: GDI+ gets a null handle and its answer becomes the
// brush's status.
gp::GpImage* ImageOf(const TGPImage* image) {
    return image ? image->NativeImage() : nullptr;
}
// Null attributes are passed through as null, meaning that no adjustments are given.
gp::GpImageAttributes* AttributesOf(const TGPImageAttributes* attributes) {
    return attributes ? attributes->NativeImageAttributes() : nullptr;
}

} // namespace

// For constructors only: it overwrites nativeBrush without freeing it.
void TGPTextureBrush::Take(Status status, gp::GpTexture* texture) noexcept {
    lastResult.Set(status);
    nativeBrush = texture;
}

TGPTextureBrush::TGPTextureBrush(const TGPImage* image, WrapMode wrapMode) {
    gp::GpTexture* texture = nullptr;
    const Status status = gpflat::GdipCreateTexture(ImageOf(image), wrapMode, &texture);
    Take(status, texture);
}

TGPTextureBrush::TGPTextureBrush(const TGPImage* image, WrapMode wrapMode, const TGPRectF& r)
    : TGPTextureBrush(image, wrapMode, r.X, r.Y, r.Width, r.Height) {}

// The int casts select the integer overload, and with it GdipCreateTexture2I, over the float one.
TGPTextureBrush::TGPTextureBrush(const TGPImage* image, WrapMode wrapMode, const TGPRect& r)
    : TGPTextureBrush(image, wrapMode, int(r.X), int(r.Y), int(r.Width), int(r.Height)) {}

TGPTextureBrush::TGPTextureBrush(const TGPImage* image, WrapMode wrapMode, float x, float y, float w, float h) {
    gp::GpTexture* texture = nullptr;
    const Status status = gpflat::GdipCreateTexture2(ImageOf(image), wrapMode, x, y, w, h, &texture);
    Take(status, texture);
}

TGPTextureBrush::TGPTextureBrush(const TGPImage* image, WrapMode wrapMode, int x, int y, int w, int h) {
    gp::GpTexture* texture = nullptr;
    const Status status = gpflat::GdipCreateTexture2I(ImageOf(image), wrapMode, x, y, w, h, &texture);
    Take(status, texture);
}

// Takes no wrap mode, as the GDI+ call behind it has no parameter for one; SetWrapMode can change
// it afterwards.
TGPTextureBrush::TGPTextureBrush(const TGPImage* image, const TGPRectF& r, const TGPImageAttributes* attributes) {
    gp::GpTexture* texture = nullptr;
    const Status status =
        gpflat::GdipCreateTextureIA(ImageOf(image), AttributesOf(attributes), r.X, r.Y, r.Width, r.Height, &texture);
    Take(status, texture);
}

TGPTextureBrush::TGPTextureBrush(const TGPImage* image, const TGPRect& r, const TGPImageAttributes* attributes) {
    gp::GpTexture* texture = nullptr;
    const Status status =
        gpflat::GdipCreateTextureIAI(ImageOf(image), AttributesOf(attributes), r.X, r.Y, r.Width, r.Height, &texture);
    Take(status, texture);
}

Status TGPTextureBrush::ResetTransform() {
    return Record(gpflat::GdipResetTextureTransform(Native()));
}

// The order decides whether the new step applies before (prepend) or after (append) the transform
// already there. After a scale by 2, a prepended move of 10 shifts the texture by 20, an appended
// one by 10.
Status TGPTextureBrush::TranslateTransform(float dx, float dy, MatrixOrder order) {
    return Record(gpflat::GdipTranslateTextureTransform(Native(), dx, dy, order));
}

Status TGPTextureBrush::ScaleTransform(float sx, float sy, MatrixOrder order) {
    return Record(gpflat::GdipScaleTextureTransform(Native(), sx, sy, order));
}

Status TGPTextureBrush::RotateTransform(float angle, MatrixOrder order) {
    return Record(gpflat::GdipRotateTextureTransform(Native(), angle, order));
}

Status TGPTextureBrush::SetWrapMode(WrapMode wrapMode) {
    return Record(gpflat::GdipSetTextureWrapMode(Native(), wrapMode));
}

WrapMode TGPTextureBrush::GetWrapMode() {
    // Preset so that a failed query returns tiling; the failure itself is seen only in the
    // recorded status.
    gp::GpWrapMode mode = gp::WrapModeTile;
    Record(gpflat::GdipGetTextureWrapMode(Native(), &mode));
    return mode;
}

std::unique_ptr<TGPImage> TGPTextureBrush::GetImage() {
    gp::GpImage* image = nullptr;
    const Status status = Record(gpflat::GdipGetTextureImage(Native(), &image));
    if (status != gp::Ok || !image) {
        // Frees an image that came along with a failing status, since no wrapper will take it.
        if (image) gpflat::GdipDisposeImage(image);
        return nullptr;
    }
    // Until the wrapper exists nothing else owns the native image, so a failed allocation has to
    // dispose of it here; the caller gets nullptr instead of an exception.
    try {
        return std::make_unique<TGPImage>(image, status);
    } catch (const std::bad_alloc&) {
        gpflat::GdipDisposeImage(image);
        return nullptr;
    }
}

} // namespace gdip
