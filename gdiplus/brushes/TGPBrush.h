// The base of the GDI+ brushes: owns one native brush and keeps the last
// failure. A bare brush has no handle (status NotImplemented); the kinds below
// create theirs.
#pragma once

#include "gdiplus/core/GdiplusApi.h"
#include "gdiplus/core/TGPLastStatus.h"
#include "gdiplus/core/TGdiplusBase.h"

namespace gdip {

class TGPBrush : public TGdiplusBase {
public:
    TGPBrush() noexcept;
    // Takes over a handle (owned from now on) with its creation status.
    TGPBrush(gp::GpBrush* nativeBrush, Status status) noexcept;
    ~TGPBrush() override;

    Status GetLastStatus() noexcept { return lastResult.Take(); }
    gp::GpBrush* NativeBrush() const noexcept { return nativeBrush; }

protected:
    // For the kinds that create their handle: frees any held one.
    void SetNativeBrush(gp::GpBrush* brush) noexcept;
    Status Record(Status status) noexcept { return lastResult.Record(status); }

    gp::GpBrush* nativeBrush = nullptr;
    TGPLastStatus lastResult;

    friend class TGPPen;
};

} // namespace gdip
