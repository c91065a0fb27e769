/*
 * Wraps a GDI+ region handle that is created from a rectangle or a path, then changed in place by
 * Exclude and Union and deleted with the object, with the statuses going through lastResult.
 */
#include "gdiplus/shapes/TGPRegion.h"

#include "gdiplus/core/GPNative.h"
#include "gdiplus/shapes/TGPGraphicsPath.h"

namespace gdip {

TGPRegion::TGPRegion(const TGPRectF& rect) {
    lastResult.Set(gpflat::GdipCreateRegionRect(AsNative(&rect), &nativeRegion));
}

TGPRegion::TGPRegion(const TGPGraphicsPath* path) {
    lastResult.Set(gpflat::GdipCreateRegionPath(path ? path->NativePath() : nullptr, &nativeRegion));
}

TGPRegion::~TGPRegion() {
    gpflat::GdipDeleteRegion(nativeRegion);
}

Status TGPRegion::Exclude(const TGPGraphicsPath* path) {
    // The path is only read: its handle stays with the caller's object, and a null path is passed
    // on as a null handle.
    return Record(
        gpflat::GdipCombineRegionPath(nativeRegion, path ? path->NativePath() : nullptr, gp::CombineModeExclude));
}

Status TGPRegion::Union(const TGPRegion* region) {
    return Record(
        gpflat::GdipCombineRegionRegion(nativeRegion, region ? region->NativeRegion() : nullptr, gp::CombineModeUnion));
}

} // namespace gdip
