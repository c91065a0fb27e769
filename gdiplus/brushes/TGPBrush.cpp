/*
 * Holds the native handle that the brush kinds create or receive, and deletes it on destruction or
 * replacement.
 */
#include "gdiplus/brushes/TGPBrush.h"

namespace gdip {

TGPBrush::TGPBrush() noexcept : lastResult(gp::NotImplemented) {}

TGPBrush::TGPBrush(gp::GpBrush* native, Status status) noexcept : nativeBrush(native), lastResult(status) {}

TGPBrush::~TGPBrush() {
    gpflat::GdipDeleteBrush(nativeBrush);
}

void TGPBrush::SetNativeBrush(gp::GpBrush* brush) noexcept {
    // Passing the handle already held must not delete it.
    if (nativeBrush && nativeBrush != brush) gpflat::GdipDeleteBrush(nativeBrush);
    nativeBrush = brush;
}

} // namespace gdip
