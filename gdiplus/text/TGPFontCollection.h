// A font collection with no handle: handed to a family it stands for the
// fonts installed on the system. It releases nothing.
#pragma once

#include "gdiplus/core/GdiplusApi.h"
#include "gdiplus/core/TGPLastStatus.h"
#include "gdiplus/core/TGdiplusBase.h"

namespace gdip {

class TGPFontCollection : public TGdiplusBase {
public:
    TGPFontCollection() noexcept = default;

    Status GetLastStatus() noexcept { return lastResult.Take(); }
    gp::GpFontCollection* NativeFontCollection() const noexcept { return nativeFontCollection; }

private:
    gp::GpFontCollection* nativeFontCollection = nullptr;
    TGPLastStatus lastResult;
};

} // namespace gdip
