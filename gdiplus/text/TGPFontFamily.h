// A GDI+ font family found by name, among the installed fonts unless a
// collection with a handle is given.
#pragma once

#include "classlib/core/Types.h"
#include "gdiplus/core/GdiplusApi.h"
#include "gdiplus/core/TGPLastStatus.h"
#include "gdiplus/core/TGdiplusBase.h"

namespace gdip {

class TGPFontCollection;

class TGPFontFamily : public TGdiplusBase {
public:
    // FontFamilyNotFound (and no handle) when no family has that name.
    explicit TGPFontFamily(const cl::ustring& name, const TGPFontCollection* fontCollection = nullptr);
    // Takes over a handle (owned from now on).
    TGPFontFamily(gp::GpFontFamily* nativeOrig, Status status) noexcept;
    ~TGPFontFamily() override;

    Status GetLastStatus() noexcept { return lastResult.Take(); }
    gp::GpFontFamily* NativeFamily() const noexcept { return nativeFamily; }

private:
    gp::GpFontFamily* nativeFamily = nullptr;
    TGPLastStatus lastResult;
};

} // namespace gdip
