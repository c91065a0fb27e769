/*
 * Wraps one native GDI+ graphics handle and forwards typed drawing, clipping, state and text calls
 * to the flat API. The constructors obtain the handle and keep the outcome in lastResult; later
 * calls mostly pass their status through Record and also return it. Wrapper objects are turned
 * into native handles on the way, and convenience overloads funnel into the one that makes the
 * native call. The text helpers build a temporary GDI+ font from a cl::TFont, measure with it, and
 * in DrawText lay the box out first, then paint background and text. GetHDC and ReleaseHDC must be
 * used as a pair around plain GDI drawing.
 */
#include "gdiplus/graphics/TGPGraphics.h"

#include "gdiplus/brushes/TGPBrush.h"
#include "gdiplus/brushes/TGPPen.h"
#include "gdiplus/brushes/TGPSolidBrush.h"
#include "gdiplus/core/GPNative.h"
#include "gdiplus/images/TGPImage.h"
#include "gdiplus/images/TGPImageAttributes.h"
#include "gdiplus/shapes/TGPGraphicsPath.h"
#include "gdiplus/shapes/TGPMatrix.h"
#include "gdiplus/shapes/TGPRegion.h"
#include "gdiplus/text/TGPFont.h"
#include "gdiplus/text/TGPFontFamily.h"
#include "gdiplus/text/TGPStringFormat.h"
#include "gdiplus/values/GPTextBox.h"

#include <cmath>

namespace gdip {

namespace {

// The NativeOf overloads turn a null wrapper into a null handle instead of dereferencing it. A
// missing brush is then reported by GDI+ as a status and does not crash here.
gp::GpBrush* NativeOf(const TGPBrush* brush) {
    return brush ? brush->NativeBrush() : nullptr;
}
gp::GpPen* NativeOf(const TGPPen* pen) {
    return pen ? pen->NativePen() : nullptr;
}
gp::GpPath* NativeOf(const TGPGraphicsPath* path) {
    return path ? path->NativePath() : nullptr;
}
gp::GpImage* NativeOf(const TGPImage* image) {
    return image ? image->NativeImage() : nullptr;
}
gp::GpRegion* NativeOf(const TGPRegion* region) {
    return region ? region->NativeRegion() : nullptr;
}
gp::GpFont* NativeOf(const TGPFont* font) {
    return font ? font->NativeFont() : nullptr;
}
// Null is a useful value here: GDI+ then lays text out with its default format, which the shorter
// MeasureString and DrawString overloads depend on.
gp::GpStringFormat* NativeOf(const TGPStringFormat* format) {
    return format ? format->NativeFormat() : nullptr;
}

// The cast relies on WCHAR being 16 bits wide on Windows, like the units of the string. The
// pointer is borrowed from text, so the string must stay alive and unchanged until the native call
// returns.
const WCHAR* Wide(const cl::ustring& text) {
    return reinterpret_cast<const WCHAR*>(text.c_str());
}

// GDI+ keeps no pointer into the text, but is handed its own zero-terminated
// copy of exactly the characters asked for.
cl::ustring TextCopy(const cl::ustring& text, int length) {
    // A negative or too large length means the whole text. For "Hello", 3 gives "Hel", while -1
    // and 9 both give "Hello". The sign is tested first because a negative int cast to size_t
    // becomes a huge number.
    if (length < 0 || static_cast<std::size_t>(length) > text.size()) return text;
    return text.substr(0, static_cast<std::size_t>(length));
}

int RoundEven(float value) {
    return static_cast<int>(std::nearbyint(value));
}

} // namespace

// A constructor cannot return a status, so a failure shows only in lastResult.
TGPGraphics::TGPGraphics(HDC hdc) {
    lastResult.Set(gpflat::GdipCreateFromHDC(hdc, &nativeGraphics));
}

TGPGraphics::TGPGraphics(TGPImage* image) {
    // A null image is recorded as InvalidParameter without being touched. Otherwise the graphics
    // draws into the image itself, so the image must outlive it.
    lastResult.Set(image ? gpflat::GdipGetImageGraphicsContext(image->NativeImage(), &nativeGraphics)
                         : gp::InvalidParameter);
}

TGPGraphics::~TGPGraphics() {
    // Frees only the GDI+ object. A device context passed to the constructor still belongs to the
    // caller.
    gpflat::GdipDeleteGraphics(nativeGraphics);
}

std::unique_ptr<TGPGraphics> TGPGraphics::FromImage(TGPImage* image) {
    // The pointer is non-null even when the image is null or GDI+ refuses it, so callers must
    // check the object's status, not the pointer.
    return std::make_unique<TGPGraphics>(image);
}

Status TGPGraphics::Flush(FlushIntention intention) {
    // This status is returned without going through Record, unlike that of the drawing calls
    // below.
    return gpflat::GdipFlush(nativeGraphics, intention);
}

Status TGPGraphics::Clear(TGPColor color) {
    return Record(gpflat::GdipGraphicsClear(nativeGraphics, color));
}

Status TGPGraphics::SetTransform(const TGPMatrix* matrix) {
    // Replaces the current transform and does not multiply into it. A null matrix is passed on as
    // null, not taken as a reset; ResetTransform is the way back to identity.
    return Record(gpflat::GdipSetWorldTransform(nativeGraphics, matrix ? matrix->NativeMatrix() : nullptr));
}

Status TGPGraphics::ResetTransform() {
    return Record(gpflat::GdipResetWorldTransform(nativeGraphics));
}

// Until ReleaseHDC is called with the returned handle, GDI+ answers ObjectBusy to other calls on
// this graphics. On failure dc keeps its null start value, so test it before drawing.
HDC TGPGraphics::GetHDC() {
    HDC dc = nullptr;
    Record(gpflat::GdipGetDC(nativeGraphics, &dc));
    return dc;
}

Status TGPGraphics::ReleaseHDC(HDC hdc) {
    return Record(gpflat::GdipReleaseDC(nativeGraphics, hdc));
}

Status TGPGraphics::SetCompositingQuality(CompositingQuality quality) {
    return Record(gpflat::GdipSetCompositingQuality(nativeGraphics, quality));
}

CompositingQuality TGPGraphics::GetCompositingQuality() {
    // The start value is what the caller gets if the query fails, so a failure looks like the
    // default quality unless the status is checked.
    gp::GpCompositingQuality quality = gp::CompositingQualityDefault;
    Record(gpflat::GdipGetCompositingQuality(nativeGraphics, &quality));
    return quality;
}

Status TGPGraphics::SetTextRenderingHint(TextRenderingHint newMode) {
    return Record(gpflat::GdipSetTextRenderingHint(nativeGraphics, newMode));
}

TextRenderingHint TGPGraphics::GetTextRenderingHint() {
    gp::GpTextRenderingHint hint = gp::TextRenderingHintSystemDefault;
    Record(gpflat::GdipGetTextRenderingHint(nativeGraphics, &hint));
    return hint;
}

Status TGPGraphics::SetSmoothingMode(int mode) {
    return Record(gpflat::GdipSetSmoothingMode(nativeGraphics, static_cast<gp::GpSmoothingMode>(mode)));
}

int TGPGraphics::GetSmoothingMode() {
    gp::GpSmoothingMode mode{};
    // Failure is told apart from every real mode by -1. Code that saves the mode to restore it
    // later should check for -1 before handing it to SetSmoothingMode.
    if (Record(gpflat::GdipGetSmoothingMode(nativeGraphics, &mode)) != gp::Ok) return -1;
    return static_cast<int>(mode);
}

Status TGPGraphics::DrawPath(const TGPPen* pen, const TGPGraphicsPath* path) {
    return Record(gpflat::GdipDrawPath(nativeGraphics, NativeOf(pen), NativeOf(path)));
}

Status TGPGraphics::FillRectangle(const TGPBrush* brush, const TGPRectF& r) {
    return FillRectangle(brush, r.X, r.Y, r.Width, r.Height);
}

Status TGPGraphics::FillRectangle(const TGPBrush* brush, float x, float y, float width, float height) {
    return Record(gpflat::GdipFillRectangle(nativeGraphics, NativeOf(brush), x, y, width, height));
}

Status TGPGraphics::FillPath(const TGPBrush* brush, const TGPGraphicsPath* path) {
    return Record(gpflat::GdipFillPath(nativeGraphics, NativeOf(brush), NativeOf(path)));
}

Status TGPGraphics::FillPolygon(const TGPBrush* brush, const TGPPointF* points, int count, FillMode fillMode) {
    // GDI+ reads count points from the array, so count must not exceed its size. The figure is
    // closed automatically; the first point need not be repeated at the end.
    return Record(gpflat::GdipFillPolygon(nativeGraphics, NativeOf(brush), AsNative(points), count, fillMode));
}

Status TGPGraphics::FillPolygon(const TGPBrush* brush, const TGPPoint* points, int count, FillMode fillMode) {
    return Record(gpflat::GdipFillPolygonI(nativeGraphics, NativeOf(brush), AsNative(points), count, fillMode));
}

Status TGPGraphics::FillEllipse(const TGPBrush* brush, const TGPRectF& r) {
    return FillEllipse(brush, r.X, r.Y, r.Width, r.Height);
}

Status TGPGraphics::FillEllipse(const TGPBrush* brush, float x, float y, float width, float height) {
    return Record(gpflat::GdipFillEllipse(nativeGraphics, NativeOf(brush), x, y, width, height));
}

Status TGPGraphics::FillEllipse(const TGPBrush* brush, const TGPRect& r) {
    // The casts pick the int overload and so the integer native call. Fields of another integer
    // type would otherwise be ambiguous between the int and float versions.
    return FillEllipse(brush, int(r.X), int(r.Y), int(r.Width), int(r.Height));
}

Status TGPGraphics::FillEllipse(const TGPBrush* brush, int x, int y, int width, int height) {
    return Record(gpflat::GdipFillEllipseI(nativeGraphics, NativeOf(brush), x, y, width, height));
}

Status TGPGraphics::DrawEllipse(const TGPPen* pen, const TGPRectF& r) {
    return DrawEllipse(pen, r.X, r.Y, r.Width, r.Height);
}

Status TGPGraphics::DrawEllipse(const TGPPen* pen, float x, float y, float width, float height) {
    return Record(gpflat::GdipDrawEllipse(nativeGraphics, NativeOf(pen), x, y, width, height));
}

Status TGPGraphics::DrawEllipse(const TGPPen* pen, const TGPRect& r) {
    return DrawEllipse(pen, int(r.X), int(r.Y), int(r.Width), int(r.Height));
}

Status TGPGraphics::DrawEllipse(const TGPPen* pen, int x, int y, int width, int height) {
    return Record(gpflat::GdipDrawEllipseI(nativeGraphics, NativeOf(pen), x, y, width, height));
}

Status TGPGraphics::DrawArc(const TGPPen* pen, float x, float y, float width, float height, float startAngle,
                            float sweepAngle) {
    // Angles are in degrees, clockwise from the x axis: start 0 with sweep 90 draws the lower
    // right quarter of the ellipse.
    return Record(gpflat::GdipDrawArc(nativeGraphics, NativeOf(pen), x, y, width, height, startAngle, sweepAngle));
}

Status TGPGraphics::DrawArc(const TGPPen* pen, const TGPRectF& r, float startAngle, float sweepAngle) {
    return DrawArc(pen, r.X, r.Y, r.Width, r.Height, startAngle, sweepAngle);
}

Status TGPGraphics::DrawRectangle(const TGPPen* pen, const TGPRectF& r) {
    return DrawRectangle(pen, r.X, r.Y, r.Width, r.Height);
}

Status TGPGraphics::DrawRectangle(const TGPPen* pen, float x, float y, float width, float height) {
    return Record(gpflat::GdipDrawRectangle(nativeGraphics, NativeOf(pen), x, y, width, height));
}

Status TGPGraphics::DrawLine(const TGPPen* pen, float x1, float y1, float x2, float y2) {
    return Record(gpflat::GdipDrawLine(nativeGraphics, NativeOf(pen), x1, y1, x2, y2));
}

Status TGPGraphics::DrawImage(const TGPImage* image, float x, float y, float width, float height) {
    return Record(gpflat::GdipDrawImageRect(nativeGraphics, NativeOf(image), x, y, width, height));
}

Status TGPGraphics::DrawImage(const TGPImage* image, const TGPRectF& r) {
    return DrawImage(image, r.X, r.Y, r.Width, r.Height);
}

Status TGPGraphics::DrawImage(const TGPImage* image, int x, int y) {
    // With no size given, GDI+ draws at the image's physical size. An image 100 pixels wide at 96
    // dpi covers 200 pixels on a 192 dpi surface; pass a width and height to fix the extent.
    return Record(gpflat::GdipDrawImageI(nativeGraphics, NativeOf(image), x, y));
}

Status TGPGraphics::DrawImage(const TGPImage* image, const TGPRectF& d, float srcx, float srcy, float srcwidth,
                              float srcheight, Unit_ srcUnit, const TGPImageAttributes* imageAttributes,
                              gp::DrawImageAbort callback, void* callbackData) {
    // The source rectangle is measured in srcUnit and scaled to fit d. Null attributes mean the
    // colours are drawn unadjusted.
    return Record(gpflat::GdipDrawImageRectRect(
        nativeGraphics, NativeOf(image), d.X, d.Y, d.Width, d.Height, srcx, srcy, srcwidth, srcheight, srcUnit,
        imageAttributes ? imageAttributes->NativeImageAttributes() : nullptr, callback, callbackData));
}

Status TGPGraphics::DrawImageRect(const TGPImage* image, int x, int y, int w, int h) {
    return DrawImage(image, float(x), float(y), float(w), float(h));
}

Status TGPGraphics::DrawImageRect(const TGPImage* image, const cl::TRect& rect) {
    // Converts edges to a size: Left 10, Top 20, Right 110, Bottom 70 becomes 100 by 50 at (10,
    // 20).
    return DrawImageRect(image, rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top);
}

Status TGPGraphics::ExcludeClip(const TGPRectF& r) {
    // Takes r out of the current clip, so successive calls add up until the clip is replaced or
    // reset.
    return Record(gpflat::GdipSetClipRect(nativeGraphics, r.X, r.Y, r.Width, r.Height, gp::CombineModeExclude));
}

Status TGPGraphics::ExcludeClip(const TGPRegion* region) {
    return Record(gpflat::GdipSetClipRegion(nativeGraphics, NativeOf(region), gp::CombineModeExclude));
}

Status TGPGraphics::SetClip(const TGPRegion* region, CombineMode combineMode) {
    return Record(gpflat::GdipSetClipRegion(nativeGraphics, NativeOf(region), combineMode));
}

Status TGPGraphics::SetClip(const TGPGraphicsPath* path, CombineMode combineMode) {
    return Record(gpflat::GdipSetClipPath(nativeGraphics, NativeOf(path), combineMode));
}

Status TGPGraphics::ResetClip() {
    // Removes the whole clip, including any part set before this code ran; nothing here saves the
    // earlier one.
    return Record(gpflat::GdipResetClip(nativeGraphics));
}

Status TGPGraphics::MeasureString(const cl::ustring& string_, int length, const TGPFont* font,
                                  const TGPRectF& layoutRect, const TGPStringFormat* stringFormat,
                                  TGPRectF& boundingBox, int* codepointsFitted, int* linesFilled) {
    // Held in a named local because Wide returns a pointer into it that must last through the
    // native call.
    const cl::ustring text = TextCopy(string_, length);
    // Both start at 0, so the optional outputs below get a defined value even if GDI+ fails before
    // writing them.
    INT fitted = 0, lines = 0;
    const Status status = Record(gpflat::GdipMeasureString(
        nativeGraphics, Wide(text), static_cast<INT>(text.size()), NativeOf(font), AsNative(&layoutRect),
        NativeOf(stringFormat), AsNative(&boundingBox), &fitted, &lines));
    if (codepointsFitted) *codepointsFitted = fitted;
    if (linesFilled) *linesFilled = lines;
    return status;
}

Status TGPGraphics::MeasureString(const cl::ustring& string_, int length, const TGPFont* font, const TGPPointF& origin,
                                  const TGPStringFormat* stringFormat, TGPRectF& boundingBox) {
    // A layout of zero width and height sets no limit, so the text is measured from origin without
    // wrapping.
    return MeasureString(string_, length, font, MakeRect(origin.X, origin.Y, 0, 0), stringFormat, boundingBox);
}

Status TGPGraphics::MeasureString(const cl::ustring& string_, int length, const TGPFont* font,
                                  const TGPRectF& layoutRect, TGPRectF& boundingBox) {
    return MeasureString(string_, length, font, layoutRect, nullptr, boundingBox);
}

Status TGPGraphics::DrawString(const cl::ustring& string_, int length, const TGPFont* font, const TGPRectF& layoutRect,
                               const TGPStringFormat* stringFormat, const TGPBrush* brush) {
    const cl::ustring text = TextCopy(string_, length);
    return Record(gpflat::GdipDrawString(nativeGraphics, Wide(text), static_cast<INT>(text.size()), NativeOf(font),
                                         AsNative(&layoutRect), NativeOf(stringFormat), NativeOf(brush)));
}

Status TGPGraphics::DrawString(const cl::ustring& string_, int length, const TGPFont* font, const TGPPointF& origin,
                               const TGPBrush* brush) {
    return DrawString(string_, length, font, MakeRect(origin.X, origin.Y, 0, 0), nullptr, brush);
}

Status TGPGraphics::DrawString(const cl::ustring& string_, int length, const TGPFont* font, const TGPPointF& origin,
                               const TGPStringFormat* stringFormat, const TGPBrush* brush) {
    return DrawString(string_, length, font, MakeRect(origin.X, origin.Y, 0, 0), stringFormat, brush);
}

std::unique_ptr<TGPFont> TGPGraphics::MakeFont(const cl::TFont& font) {
    auto family = std::make_unique<TGPFontFamily>(font.Name());
    const Status found = family->GetLastStatus();
    // Only these two results lead to Arial. After any other failure the first family is kept, and
    // the trouble shows up when the font is made or used.
    if (found == gp::FontFamilyNotFound || found == gp::FontStyleNotFound)
        family = std::make_unique<TGPFontFamily>(u"Arial");
    // The size is in points, so its pixel height follows the resolution: 12 points are 16 pixels
    // at 96 dpi.
    return std::make_unique<TGPFont>(family.get(), static_cast<float>(font.Size()), FontStyleOf(font.Style()),
                                     gp::UnitPoint);
}

TGPRectF TGPGraphics::MeasureWhole(const cl::ustring& string_, const cl::TFont& font) {
    const auto gpFont = MakeFont(font);
    TGPRectF bounds;
    // The 10000 by 10000 layout is meant to be too large for ordinary text to wrap, though line
    // breaks in the text still count. The default format adds a little space at the sides, so the
    // width exceeds that of the glyphs.
    MeasureString(string_, -1, gpFont.get(), MakeRect(0, 0, 10000, 10000), bounds);
    return bounds;
}

int TGPGraphics::TextWidth(const cl::ustring& string_, const cl::TFont& font) {
    // Rounding can go down: a measured 40.4 gives 40, slightly less than the text was measured to
    // need.
    return RoundEven(MeasureWhole(string_, font).Width);
}

int TGPGraphics::TextHeight(const cl::ustring& string_, const cl::TFont& font) {
    return RoundEven(MeasureWhole(string_, font).Height);
}

int TGPGraphics::DrawText(const cl::ustring& string_, int len, cl::TRect& rect, const cl::TFont& font, unsigned style,
                          cl::TColor bkColor) {
    const auto gpFont = MakeFont(font);
    // The lambda captures gpFont and this, so it is usable only while this call runs. It lets the
    // layout measure with the same font that later draws.
    const TGPTextMeasure measure = [&](const cl::ustring& text, const TGPRectF& layout) {
        TGPRectF bounds;
        MeasureString(text, -1, gpFont.get(), layout, bounds);
        return bounds;
    };
    const TGPTextBox box = LayoutTextBox(string_, rect, font.Size(), style, bkColor != cl::clNone, measure);
    // rect is also an output: the caller's rectangle is overwritten with the laid-out one. This
    // must come before the drawing below, which takes its start point from rect.
    rect = box.rect;
    // The background goes first, or it would cover the text.
    if (box.fillBackground) {
        const TGPSolidBrush background(OpaqueArgbFromColor(bkColor));
        FillRectangle(&background, box.background);
    }
    if (box.drawText) {
        const TGPSolidBrush ink(OpaqueArgbFromColor(font.Color()));
        // Drawing starts from a point, not a box, so GDI+ neither wraps nor cuts the text at the
        // right edge of rect.
        DrawString(string_, len, gpFont.get(), MakePoint(float(rect.Left), float(rect.Top)), &ink);
    }
    // The height is returned even when drawText is false, so a call that paints no text still
    // yields the measurement.
    return box.height;
}

} // namespace gdip
