// A GDI+ path: figures of lines, arcs, curves, shapes and text that can be
// filled, drawn, used as a clip or as the outline of a path gradient.
#pragma once

#include "classlib/core/Types.h"
#include "gdiplus/core/GdiplusApi.h"
#include "gdiplus/core/TGPLastStatus.h"
#include "gdiplus/core/TGdiplusBase.h"
#include "gdiplus/values/GPValues.h"

namespace gdip {

class TGPFontFamily;
class TGPStringFormat;

class TGPGraphicsPath : public TGdiplusBase {
public:
    explicit TGPGraphicsPath(FillMode fillMode = gp::FillModeAlternate);
    // Takes over a handle (owned from now on).
    explicit TGPGraphicsPath(gp::GpPath* nativePath) noexcept;
    ~TGPGraphicsPath() override;

    Status Reset();
    Status CloseFigure();
    Status AddLine(float x1, float y1, float x2, float y2);
    Status AddLine(const TGPPointF& pt1, const TGPPointF& pt2);
    Status AddLines(const TGPPoint* points, int count);
    Status AddArc(float x, float y, float width, float height, float startAngle, float sweepAngle);
    Status AddArc(const TGPRectF& rect, float startAngle, float sweepAngle);
    Status AddEllipse(float x, float y, float width, float height);
    Status AddEllipse(const TGPRectF& rect);
    Status AddRectangle(const TGPRectF& rect);
    Status AddRectangle(const TGPRect& rect);
    Status AddPie(float x, float y, float width, float height, float startAngle, float sweepAngle);
    Status AddPie(const TGPRectF& rect, float startAngle, float sweepAngle);
    Status AddPolygon(const TGPPointF* points, int count);
    Status AddPolygon(const TGPPoint* points, int count);
    Status AddCurve(const TGPPointF* points, int count);
    Status AddCurve(const TGPPoint* points, int count);
    Status AddCurve(const TGPPoint* points, int count, float tension);
    Status AddBezier(const TGPPointF& pt1, const TGPPointF& pt2, const TGPPointF& pt3, const TGPPointF& pt4);
    Status AddBezier(const TGPPoint& pt1, const TGPPoint& pt2, const TGPPoint& pt3, const TGPPoint& pt4);
    Status AddBezier(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4);
    // length -1: up to the terminating zero.
    Status AddString(const cl::ustring& string_, int length, const TGPFontFamily* family, int style, float emSize,
                     const TGPRectF& layoutRect, const TGPStringFormat* format);

    // The points of every figure; 0 when GDI+ does not answer.
    int GetPointCount();

    Status GetLastStatus() noexcept { return lastResult.Take(); }
    gp::GpPath* NativePath() const noexcept { return nativePath; }

private:
    Status Record(Status status) noexcept { return lastResult.Record(status); }

    gp::GpPath* nativePath = nullptr;
    TGPLastStatus lastResult;
};

} // namespace gdip
