// A brush that paints with an image, tiled or clamped by its wrap mode. The
// brush keeps its own copy of the image; the image passed in stays the caller's.
#pragma once

#include "gdiplus/brushes/TGPBrush.h"
#include "gdiplus/values/GPValues.h"

#include <memory>

namespace gdip {

class TGPImage;
class TGPImageAttributes;

class TGPTextureBrush : public TGPBrush {
public:
    TGPTextureBrush() noexcept = default;
    TGPTextureBrush(const TGPImage* image, WrapMode wrapMode);
    // The part dstRect of the image (in its pixels) becomes the texture.
    TGPTextureBrush(const TGPImage* image, WrapMode wrapMode, const TGPRectF& dstRect);
    TGPTextureBrush(const TGPImage* image, WrapMode wrapMode, const TGPRect& dstRect);
    TGPTextureBrush(const TGPImage* image, WrapMode wrapMode, float dstX, float dstY, float dstWidth, float dstHeight);
    TGPTextureBrush(const TGPImage* image, WrapMode wrapMode, int dstX, int dstY, int dstWidth, int dstHeight);
    TGPTextureBrush(const TGPImage* image, const TGPRectF& dstRect, const TGPImageAttributes* imageAttributes);
    TGPTextureBrush(const TGPImage* image, const TGPRect& dstRect, const TGPImageAttributes* imageAttributes);

    Status ResetTransform();
    Status TranslateTransform(float dx, float dy, MatrixOrder order = gp::MatrixOrderPrepend);
    Status ScaleTransform(float sx, float sy, MatrixOrder order = gp::MatrixOrderPrepend);
    Status RotateTransform(float angle, MatrixOrder order = gp::MatrixOrderPrepend);
    Status SetWrapMode(WrapMode wrapMode);
    // WrapModeTile when GDI+ does not answer.
    WrapMode GetWrapMode();
    // A new wrapper over the texture's image; nullptr when there is none.
    std::unique_ptr<TGPImage> GetImage();

private:
    gp::GpTexture* Native() const noexcept { return static_cast<gp::GpTexture*>(nativeBrush); }
    void Take(Status status, gp::GpTexture* texture) noexcept;
};

} // namespace gdip
