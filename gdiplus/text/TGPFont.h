// A GDI+ font: a family, an em size in a unit and a style (1 bold, 2 italic,
// 4 underline, 8 strike-out). The class library's fonts become GDI+ fonts
// through FontStyleOf and TGPGraphics::MakeFont.
#pragma once

#include "classlib/gui/graphics/TFont.h"
#include "gdiplus/core/GdiplusApi.h"
#include "gdiplus/core/TGPLastStatus.h"
#include "gdiplus/core/TGdiplusBase.h"

namespace gdip {

class TGPFontFamily;

class TGPFont : public TGdiplusBase {
public:
    TGPFont(const TGPFontFamily* family, float emSize, int style = gp::FontStyleRegular, Unit_ unit = gp::UnitPoint);
    // Takes over a handle (owned from now on).
    TGPFont(gp::GpFont* font, Status status) noexcept;
    ~TGPFont() override;

    // 0 when GDI+ does not answer.
    float GetSize();
    // -1 when GDI+ does not answer.
    int GetStyle();

    Status GetLastStatus() noexcept { return lastResult.Take(); }
    gp::GpFont* NativeFont() const noexcept { return nativeFont; }

private:
    Status Record(Status status) noexcept { return lastResult.Record(status); }

    gp::GpFont* nativeFont = nullptr;
    TGPLastStatus lastResult;
};

// Bold 1, italic 2, underline 4; strike-out is not carried over.
int FontStyleOf(const cl::TFontStyles& styles);

} // namespace gdip
