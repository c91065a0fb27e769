/*
 * Creates and owns a native pen, from a colour or from a brush, and forwards its settings to GDI+
 * while recording each status. GetBrush goes the other way: it asks for the pen's fill type, picks
 * the matching wrapper and moves the native brush into it.
 */
#include "gdiplus/brushes/TGPPen.h"

#include "gdiplus/brushes/TGPHatchBrush.h"
#include "gdiplus/brushes/TGPLinearGradientBrush.h"
#include "gdiplus/brushes/TGPSolidBrush.h"
#include "gdiplus/brushes/TGPTextureBrush.h"

namespace gdip {

TGPPen::TGPPen(TGPColor color, float width) {
    lastResult.Set(gpflat::GdipCreatePen1(color, width, gp::UnitWorld, &nativePen));
}

TGPPen::TGPPen(const TGPBrush* brush, float width) {
    // A null brush is passed on as a null handle, leaving GDI+ to report the error in the status.
    lastResult.Set(gpflat::GdipCreatePen2(brush ? brush->NativeBrush() : nullptr, width, gp::UnitWorld, &nativePen));
}

TGPPen::~TGPPen() {
    gpflat::GdipDeletePen(nativePen);
}

Status TGPPen::SetDashStyle(DashStyle dashStyle) {
    return Record(gpflat::GdipSetPenDashStyle(nativePen, dashStyle));
}

DashStyle TGPPen::GetDashStyle() {
    gp::GpDashStyle style = gp::DashStyleSolid;
    Record(gpflat::GdipGetPenDashStyle(nativePen, &style));
    return style;
}

Status TGPPen::SetEndCap(LineCap endCap) {
    return Record(gpflat::GdipSetPenEndCap(nativePen, endCap));
}

Status TGPPen::SetBrush(const TGPBrush* brush) {
    return Record(gpflat::GdipSetPenBrushFill(nativePen, brush ? brush->NativeBrush() : nullptr));
}

int TGPPen::GetPenType() {
    gp::GpPenType type{};
    if (Record(gpflat::GdipGetPenFillType(nativePen, &type)) != gp::Ok) return -1;
    return static_cast<int>(type);
}

std::unique_ptr<TGPBrush> TGPPen::GetBrush() {
    std::unique_ptr<TGPBrush> brush;
    // A failed query gives -1, which matches no case and so returns nullptr.
    switch (GetPenType()) {
    case gp::PenTypeSolidColor:
        brush = std::make_unique<TGPSolidBrush>();
        break;
    case gp::PenTypeHatchFill:
        brush = std::make_unique<TGPHatchBrush>();
        break;
    case gp::PenTypeTextureFill:
        brush = std::make_unique<TGPTextureBrush>();
        break;
    case gp::PenTypePathGradient:
        // The path gradient class has no default constructor, so the plain base carries this
        // handle.
        brush = std::make_unique<TGPBrush>();
        break;
    case gp::PenTypeLinearGradient:
        brush = std::make_unique<TGPLinearGradientBrush>();
        break;
    default:
        return nullptr;
    }
    gp::GpBrush* native = nullptr;
    // The status goes to both pen and new brush, replacing the NotImplemented the empty wrapper
    // starts with.
    brush->lastResult.Set(Record(gpflat::GdipGetPenBrushFill(nativePen, &native)));
    // From here the wrapper owns the handle and deletes it when destroyed.
    brush->SetNativeBrush(native);
    return brush;
}

} // namespace gdip
