// A GDI+ region, made from a rectangle or a path; the bands and pictures of
// the fills clip to it.
#pragma once

#include "gdiplus/core/GdiplusApi.h"
#include "gdiplus/core/TGPLastStatus.h"
#include "gdiplus/core/TGdiplusBase.h"
#include "gdiplus/values/GPValues.h"

namespace gdip {

class TGPGraphicsPath;

class TGPRegion : public TGdiplusBase {
public:
    explicit TGPRegion(const TGPRectF& rect);
    explicit TGPRegion(const TGPGraphicsPath* path);
    ~TGPRegion() override;

    Status Exclude(const TGPGraphicsPath* path);
    Status Union(const TGPRegion* region);

    Status GetLastStatus() noexcept { return lastResult.Take(); }
    gp::GpRegion* NativeRegion() const noexcept { return nativeRegion; }

private:
    Status Record(Status status) noexcept { return lastResult.Record(status); }

    gp::GpRegion* nativeRegion = nullptr;
    TGPLastStatus lastResult;
};

} // namespace gdip
