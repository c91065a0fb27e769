// A GDI+ drawing surface over a device context or an image, with the drawing,
// filling, clipping, text and state operations of GDI+ taking the other
// wrappers. Three text conveniences work from a class-library font.
#pragma once

#include "classlib/core/Types.h"
#include "classlib/geometry/Geometry.h"
#include "classlib/gui/graphics/TFont.h"
#include "gdiplus/core/GdiplusApi.h"
#include "gdiplus/core/TGPLastStatus.h"
#include "gdiplus/core/TGdiplusBase.h"
#include "gdiplus/values/GPColors.h"
#include "gdiplus/values/GPValues.h"

#include <memory>

namespace gdip {

class TGPBrush;
class TGPFont;
class TGPGraphicsPath;
class TGPImage;
class TGPImageAttributes;
class TGPMatrix;
class TGPPen;
class TGPRegion;
class TGPStringFormat;

class TGPGraphics : public TGdiplusBase {
public:
    explicit TGPGraphics(HDC hdc);
    // Over the image's pixels; InvalidParameter and no handle without an image.
    explicit TGPGraphics(TGPImage* image);
    ~TGPGraphics() override;

    static std::unique_ptr<TGPGraphics> FromImage(TGPImage* image);

    // The status is not kept.
    Status Flush(FlushIntention intention = gp::FlushIntentionFlush);
    Status Clear(TGPColor color);
    Status SetTransform(const TGPMatrix* matrix);
    Status ResetTransform();
    // nullptr when GDI+ gives no device context.
    HDC GetHDC();
    Status ReleaseHDC(HDC hdc);
    Status SetCompositingQuality(CompositingQuality quality);
    CompositingQuality GetCompositingQuality();
    Status SetTextRenderingHint(TextRenderingHint newMode);
    TextRenderingHint GetTextRenderingHint();
    // Smoothing modes as GDI+ numbers them (4 = anti-alias); -1 when GDI+
    // does not answer.
    Status SetSmoothingMode(int mode);
    int GetSmoothingMode();

    Status DrawPath(const TGPPen* pen, const TGPGraphicsPath* path);
    Status FillRectangle(const TGPBrush* brush, const TGPRectF& rect);
    Status FillRectangle(const TGPBrush* brush, float x, float y, float width, float height);
    Status FillPath(const TGPBrush* brush, const TGPGraphicsPath* path);
    Status FillPolygon(const TGPBrush* brush, const TGPPointF* points, int count,
                       FillMode fillMode = gp::FillModeAlternate);
    Status FillPolygon(const TGPBrush* brush, const TGPPoint* points, int count,
                       FillMode fillMode = gp::FillModeAlternate);
    Status FillEllipse(const TGPBrush* brush, const TGPRectF& rect);
    Status FillEllipse(const TGPBrush* brush, float x, float y, float width, float height);
    Status FillEllipse(const TGPBrush* brush, const TGPRect& rect);
    Status FillEllipse(const TGPBrush* brush, int x, int y, int width, int height);
    Status DrawEllipse(const TGPPen* pen, const TGPRectF& rect);
    Status DrawEllipse(const TGPPen* pen, float x, float y, float width, float height);
    Status DrawEllipse(const TGPPen* pen, const TGPRect& rect);
    Status DrawEllipse(const TGPPen* pen, int x, int y, int width, int height);
    Status DrawArc(const TGPPen* pen, float x, float y, float width, float height, float startAngle, float sweepAngle);
    Status DrawArc(const TGPPen* pen, const TGPRectF& rect, float startAngle, float sweepAngle);
    Status DrawRectangle(const TGPPen* pen, const TGPRectF& rect);
    Status DrawRectangle(const TGPPen* pen, float x, float y, float width, float height);
    Status DrawLine(const TGPPen* pen, float x1, float y1, float x2, float y2);

    Status DrawImage(const TGPImage* image, float x, float y, float width, float height);
    Status DrawImage(const TGPImage* image, const TGPRectF& rect);
    Status DrawImage(const TGPImage* image, int x, int y);
    Status DrawImage(const TGPImage* image, const TGPRectF& destRect, float srcx, float srcy, float srcwidth,
                     float srcheight, Unit_ srcUnit, const TGPImageAttributes* imageAttributes = nullptr,
                     gp::DrawImageAbort callback = nullptr, void* callbackData = nullptr);
    Status DrawImageRect(const TGPImage* image, int x, int y, int w, int h);
    Status DrawImageRect(const TGPImage* image, const cl::TRect& rect);

    Status ExcludeClip(const TGPRectF& rect);
    Status ExcludeClip(const TGPRegion* region);
    Status SetClip(const TGPRegion* region, CombineMode combineMode = gp::CombineModeReplace);
    Status SetClip(const TGPGraphicsPath* path, CombineMode combineMode = gp::CombineModeReplace);
    Status ResetClip();

    // length -1: the whole text.
    Status MeasureString(const cl::ustring& string_, int length, const TGPFont* font, const TGPRectF& layoutRect,
                         const TGPStringFormat* stringFormat, TGPRectF& boundingBox, int* codepointsFitted = nullptr,
                         int* linesFilled = nullptr);
    // Without a width limit: the layout rectangle is (origin, 0, 0).
    Status MeasureString(const cl::ustring& string_, int length, const TGPFont* font, const TGPPointF& origin,
                         const TGPStringFormat* stringFormat, TGPRectF& boundingBox);
    Status MeasureString(const cl::ustring& string_, int length, const TGPFont* font, const TGPRectF& layoutRect,
                         TGPRectF& boundingBox);
    Status DrawString(const cl::ustring& string_, int length, const TGPFont* font, const TGPRectF& layoutRect,
                      const TGPStringFormat* stringFormat, const TGPBrush* brush);
    Status DrawString(const cl::ustring& string_, int length, const TGPFont* font, const TGPPointF& origin,
                      const TGPBrush* brush);
    Status DrawString(const cl::ustring& string_, int length, const TGPFont* font, const TGPPointF& origin,
                      const TGPStringFormat* stringFormat, const TGPBrush* brush);

    // A GDI+ font like the class-library font (Arial when its family is not
    // installed); the caller owns it.
    static std::unique_ptr<TGPFont> MakeFont(const cl::TFont& font);
    int TextWidth(const cl::ustring& string_, const cl::TFont& font);
    int TextHeight(const cl::ustring& string_, const cl::TFont& font);
    // Draws the text at rect's top left in the font's colour; with the
    // TextStyleCalculateOnly bit or a background colour other than clNone,
    // rect is fitted to the text first. Answers rect's height.
    int DrawText(const cl::ustring& string_, int len, cl::TRect& rect, const cl::TFont& font, unsigned style,
                 cl::TColor bkColor);

    Status GetLastStatus() noexcept { return lastResult.Take(); }
    gp::GpGraphics* NativeGraphics() const noexcept { return nativeGraphics; }

private:
    Status Record(Status status) noexcept { return lastResult.Record(status); }
    TGPRectF MeasureWhole(const cl::ustring& string_, const cl::TFont& font);

    gp::GpGraphics* nativeGraphics = nullptr;
    TGPLastStatus lastResult;
};

} // namespace gdip
