// The value records seen as GDI+'s own: same members, same layout, so a
// record or an array of them is passed to the flat interface as it is.
#pragma once

#include "gdiplus/core/GdiplusApi.h"
#include "gdiplus/values/GPColors.h"
#include "gdiplus/values/GPValues.h"

namespace gdip {

static_assert(sizeof(TGPPointF) == sizeof(gp::GpPointF) && sizeof(TGPRectF) == sizeof(gp::GpRectF));
static_assert(sizeof(TGPPoint) == sizeof(gp::GpPoint) && sizeof(TGPRect) == sizeof(gp::GpRect));

inline const gp::GpPointF* AsNative(const TGPPointF* points) {
    return reinterpret_cast<const gp::GpPointF*>(points);
}
inline gp::GpPointF* AsNative(TGPPointF* points) {
    return reinterpret_cast<gp::GpPointF*>(points);
}
inline const gp::GpPoint* AsNative(const TGPPoint* points) {
    return reinterpret_cast<const gp::GpPoint*>(points);
}
inline gp::GpPoint* AsNative(TGPPoint* points) {
    return reinterpret_cast<gp::GpPoint*>(points);
}
inline const gp::GpRectF* AsNative(const TGPRectF* rect) {
    return reinterpret_cast<const gp::GpRectF*>(rect);
}
inline gp::GpRectF* AsNative(TGPRectF* rect) {
    return reinterpret_cast<gp::GpRectF*>(rect);
}
inline const gp::GpRect* AsNative(const TGPRect* rect) {
    return reinterpret_cast<const gp::GpRect*>(rect);
}

// GDI+ spells its colour as DWORD; the bits are the same.
static_assert(sizeof(TGPColor) == sizeof(gp::ARGB));
inline const gp::ARGB* AsNative(const TGPColor* colors) {
    return reinterpret_cast<const gp::ARGB*>(colors);
}
inline gp::ARGB* AsNative(TGPColor* colors) {
    return reinterpret_cast<gp::ARGB*>(colors);
}

} // namespace gdip
