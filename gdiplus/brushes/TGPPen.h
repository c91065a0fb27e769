// A GDI+ pen: a colour or a brush with a width in world units, a dash style
// and line caps.
#pragma once

#include "gdiplus/core/GdiplusApi.h"
#include "gdiplus/core/TGPLastStatus.h"
#include "gdiplus/core/TGdiplusBase.h"
#include "gdiplus/values/GPColors.h"

#include <memory>

namespace gdip {

class TGPBrush;

class TGPPen : public TGdiplusBase {
public:
    TGPPen(TGPColor color, float width = 1.0f);
    TGPPen(const TGPBrush* brush, float width = 1.0f);
    ~TGPPen() override;

    Status SetDashStyle(DashStyle dashStyle);
    // DashStyleSolid when GDI+ does not answer.
    DashStyle GetDashStyle();
    Status SetEndCap(LineCap endCap);
    Status SetBrush(const TGPBrush* brush);
    // -1 when GDI+ does not answer.
    int GetPenType();
    // A new brush of the pen's fill kind over a handle of its own; nullptr for
    // a kind without a wrapper.
    std::unique_ptr<TGPBrush> GetBrush();

    Status GetLastStatus() noexcept { return lastResult.Take(); }
    gp::GpPen* NativePen() const noexcept { return nativePen; }

private:
    Status Record(Status status) noexcept { return lastResult.Record(status); }

    gp::GpPen* nativePen = nullptr;
    TGPLastStatus lastResult;
};

} // namespace gdip
