/*
 * Wraps one native GDI+ path, which the object owns from construction to destruction. The drawing
 * methods append to it through the flat API and pass the status through Record, so failures come
 * back as a status. Overloads for points and rectangles either unpack into the float version or go
 * to a matching native call.
 */
#include "gdiplus/shapes/TGPGraphicsPath.h"

#include "gdiplus/core/GPNative.h"
#include "gdiplus/text/TGPFontFamily.h"
#include "gdiplus/text/TGPStringFormat.h"

namespace gdip {

TGPGraphicsPath::TGPGraphicsPath(FillMode fillMode) {
    // A constructor cannot return a status, so a failed creation is kept in lastResult.
    lastResult.Set(gpflat::GdipCreatePath(fillMode, &nativePath));
}

// Takes over the path: the destructor deletes it, so the caller must not.
TGPGraphicsPath::TGPGraphicsPath(gp::GpPath* path) noexcept : nativePath(path) {}

TGPGraphicsPath::~TGPGraphicsPath() {
    gpflat::GdipDeletePath(nativePath);
}

// GDI+ also sets the fill mode back to alternate, so a path created with winding mode loses it
// here.
Status TGPGraphicsPath::Reset() {
    return Record(gpflat::GdipResetPath(nativePath));
}
// Joins the last point to the figure's first one; the next segment then starts a new figure.
Status TGPGraphicsPath::CloseFigure() {
    return Record(gpflat::GdipClosePathFigure(nativePath));
}

// If a figure is open, GDI+ first connects its last point to the start of this line.
Status TGPGraphicsPath::AddLine(float x1, float y1, float x2, float y2) {
    return Record(gpflat::GdipAddPathLine(nativePath, x1, y1, x2, y2));
}

Status TGPGraphicsPath::AddLine(const TGPPointF& pt1, const TGPPointF& pt2) {
    return AddLine(pt1.X, pt1.Y, pt2.X, pt2.Y);
}

// The points form one connected run: 3 points give 2 lines. The array must hold at least count
// points.
Status TGPGraphicsPath::AddLines(const TGPPoint* points, int count) {
    return Record(gpflat::GdipAddPathLine2I(nativePath, AsNative(points), count));
}

// The rectangle bounds the whole ellipse, and angles are degrees, clockwise from the x axis. A 10
// by 10 box at the origin with start 180 and sweep 90 gives the upper left corner, from (0, 5) to
// (5, 0).
Status TGPGraphicsPath::AddArc(float x, float y, float width, float height, float startAngle, float sweepAngle) {
    return Record(gpflat::GdipAddPathArc(nativePath, x, y, width, height, startAngle, sweepAngle));
}

Status TGPGraphicsPath::AddArc(const TGPRectF& r, float startAngle, float sweepAngle) {
    return AddArc(r.X, r.Y, r.Width, r.Height, startAngle, sweepAngle);
}

Status TGPGraphicsPath::AddEllipse(float x, float y, float width, float height) {
    return Record(gpflat::GdipAddPathEllipse(nativePath, x, y, width, height));
}

Status TGPGraphicsPath::AddEllipse(const TGPRectF& r) {
    return AddEllipse(r.X, r.Y, r.Width, r.Height);
}

Status TGPGraphicsPath::AddRectangle(const TGPRectF& rect) {
    return Record(gpflat::GdipAddPathRectangle(nativePath, rect.X, rect.Y, rect.Width, rect.Height));
}

Status TGPGraphicsPath::AddRectangle(const TGPRect& rect) {
    return Record(gpflat::GdipAddPathRectangleI(nativePath, rect.X, rect.Y, rect.Width, rect.Height));
}

// Unlike an arc, a pie is closed by two lines to the centre.
Status TGPGraphicsPath::AddPie(float x, float y, float width, float height, float startAngle, float sweepAngle) {
    return Record(gpflat::GdipAddPathPie(nativePath, x, y, width, height, startAngle, sweepAngle));
}

Status TGPGraphicsPath::AddPie(const TGPRectF& r, float startAngle, float sweepAngle) {
    return AddPie(r.X, r.Y, r.Width, r.Height, startAngle, sweepAngle);
}

// GDI+ closes the polygon itself, so the first point need not be repeated.
Status TGPGraphicsPath::AddPolygon(const TGPPointF* points, int count) {
    return Record(gpflat::GdipAddPathPolygon(nativePath, AsNative(points), count));
}

Status TGPGraphicsPath::AddPolygon(const TGPPoint* points, int count) {
    return Record(gpflat::GdipAddPathPolygonI(nativePath, AsNative(points), count));
}

Status TGPGraphicsPath::AddCurve(const TGPPointF* points, int count) {
    return Record(gpflat::GdipAddPathCurve(nativePath, AsNative(points), count));
}

Status TGPGraphicsPath::AddCurve(const TGPPoint* points, int count) {
    return Record(gpflat::GdipAddPathCurveI(nativePath, AsNative(points), count));
}

// The spline passes through the points; tension 0 makes it straight lines.
Status TGPGraphicsPath::AddCurve(const TGPPoint* points, int count, float tension) {
    return Record(gpflat::GdipAddPathCurve2I(nativePath, AsNative(points), count, tension));
}

Status TGPGraphicsPath::AddBezier(const TGPPointF& pt1, const TGPPointF& pt2, const TGPPointF& pt3,
                                  const TGPPointF& pt4) {
    return AddBezier(pt1.X, pt1.Y, pt2.X, pt2.Y, pt3.X, pt3.Y, pt4.X, pt4.Y);
}

Status TGPGraphicsPath::AddBezier(const TGPPoint& pt1, const TGPPoint& pt2, const TGPPoint& pt3, const TGPPoint& pt4) {
    return AddBezier(float(pt1.X), float(pt1.Y), float(pt2.X), float(pt2.Y), float(pt3.X), float(pt3.Y), float(pt4.X),
                     float(pt4.Y));
}

// The curve runs from the first point to the fourth; the middle two only pull it.
Status TGPGraphicsPath::AddBezier(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4) {
    return Record(gpflat::GdipAddPathBezier(nativePath, x1, y1, x2, y2, x3, y3, x4, y4));
}

Status TGPGraphicsPath::AddString(const cl::ustring& string_, int length, const TGPFontFamily* family, int style,
                                  float emSize, const TGPRectF& layoutRect, const TGPStringFormat* format) {
    // The text becomes outlines, with emSize in the path's own units, not points. Length counts
    // UTF-16 units, and -1 means up to the terminating null.
    return Record(gpflat::GdipAddPathString(nativePath, reinterpret_cast<const WCHAR*>(string_.c_str()), length,
                                            family ? family->NativeFamily() : nullptr, style, emSize,
                                            AsNative(&layoutRect), format ? format->NativeFormat() : nullptr));
}

int TGPGraphicsPath::GetPointCount() {
    INT count = 0;
    // A failure gives 0 just like an empty path; only the recorded status tells them apart.
    if (Record(gpflat::GdipGetPointCount(nativePath, &count)) != gp::Ok) return 0;
    return count;
}

} // namespace gdip
