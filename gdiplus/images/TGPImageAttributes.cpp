/*
 * Holds one GDI+ image-attributes object and edits its colour adjustments, which GDI+ applies when
 * the object is passed to a draw call. Most settings come as a pair: Set and Clear call the same
 * flat function, with the enable flag TRUE or FALSE. The type argument picks the category (bitmap,
 * brush, pen, text or default) whose setting changes, so a Clear must name the same category as
 * its Set. Each status passes through Record into lastResult.
 */
#include "gdiplus/images/TGPImageAttributes.h"

namespace gdip {

TGPImageAttributes::TGPImageAttributes() {
    // A failed creation leaves an object whose status tells of it; nothing is thrown.
    lastResult.Set(gpflat::GdipCreateImageAttributes(&nativeImageAttr));
}

TGPImageAttributes::TGPImageAttributes(gp::GpImageAttributes* native, Status status) noexcept
    : nativeImageAttr(native), lastResult(status) {}

TGPImageAttributes::~TGPImageAttributes() {
    gpflat::GdipDisposeImageAttributes(nativeImageAttr);
}

std::unique_ptr<TGPImageAttributes> TGPImageAttributes::Clone() {
    gp::GpImageAttributes* clone = nullptr;
    if (Record(gpflat::GdipCloneImageAttributes(nativeImageAttr, &clone)) != gp::Ok) return nullptr;
    // The constructor taking a handle is private, out of reach of std::make_unique, hence the
    // plain new. The clone owns its own handle and starts with status Ok.
    return std::unique_ptr<TGPImageAttributes>(new TGPImageAttributes(clone, gp::Ok));
}

Status TGPImageAttributes::SetToIdentity(ColorAdjustType type) {
    return Record(gpflat::GdipSetImageAttributesToIdentity(nativeImageAttr, type));
}

// Drops the adjustments of this one category; those set for other categories stay.
Status TGPImageAttributes::Reset(ColorAdjustType type) {
    return Record(gpflat::GdipResetImageAttributes(nativeImageAttr, type));
}

// GDI+ makes a pixel transparent when each of its components lies between those of the two
// colours. With low 200,200,200 and high 255,255,255 the pixel 210,220,230 vanishes, while
// 190,220,230 stays.
Status TGPImageAttributes::SetColorKey(TGPColor colorLow, TGPColor colorHigh, ColorAdjustType type) {
    return Record(gpflat::GdipSetImageAttributesColorKeys(nativeImageAttr, type, TRUE, colorLow, colorHigh));
}

Status TGPImageAttributes::ClearColorKey(ColorAdjustType type) {
    // With the flag FALSE the two zeros are fillers and not a key on black.
    return Record(gpflat::GdipSetImageAttributesColorKeys(nativeImageAttr, type, FALSE, 0, 0));
}

Status TGPImageAttributes::SetColorMatrix(const ColorMatrix& colorMatrix, ColorMatrixFlags mode, ColorAdjustType type) {
    // No gray matrix is given, so modes that need one belong to SetColorMatrices.
    return Record(gpflat::GdipSetImageAttributesColorMatrix(nativeImageAttr, type, TRUE, &colorMatrix, nullptr, mode));
}

Status TGPImageAttributes::ClearColorMatrix(ColorAdjustType type) {
    return Record(gpflat::GdipSetImageAttributesColorMatrix(nativeImageAttr, type, FALSE, nullptr, nullptr,
                                                            gp::ColorMatrixFlagsDefault));
}

// GDI+ uses grayMatrix only in the mode ColorMatrixFlagsAltGray; under the default mode grays go
// through colorMatrix like other colours.
Status TGPImageAttributes::SetColorMatrices(const ColorMatrix& colorMatrix, const ColorMatrix& grayMatrix,
                                            ColorMatrixFlags mode, ColorAdjustType type) {
    return Record(
        gpflat::GdipSetImageAttributesColorMatrix(nativeImageAttr, type, TRUE, &colorMatrix, &grayMatrix, mode));
}

Status TGPImageAttributes::ClearColorMatrices(ColorAdjustType type) {
    // Both matrices sit in one GDI+ setting per category, so a single call clears them together.
    return ClearColorMatrix(type);
}

// The threshold is a fraction of full intensity: at 0.5 a component of 200 (0.78) becomes 255 and
// one of 100 (0.39) becomes 0.
Status TGPImageAttributes::SetThreshold(float threshold, ColorAdjustType type) {
    return Record(gpflat::GdipSetImageAttributesThreshold(nativeImageAttr, type, TRUE, threshold));
}

Status TGPImageAttributes::ClearThreshold(ColorAdjustType type) {
    return Record(gpflat::GdipSetImageAttributesThreshold(nativeImageAttr, type, FALSE, 0));
}

Status TGPImageAttributes::SetGamma(float gamma, ColorAdjustType type) {
    return Record(gpflat::GdipSetImageAttributesGamma(nativeImageAttr, type, TRUE, gamma));
}

Status TGPImageAttributes::ClearGamma(ColorAdjustType type) {
    return Record(gpflat::GdipSetImageAttributesGamma(nativeImageAttr, type, FALSE, 0));
}

// Switches the category's adjustments off without forgetting them; ClearNoOp brings them back,
// whereas Reset discards them.
Status TGPImageAttributes::SetNoOp(ColorAdjustType type) {
    return Record(gpflat::GdipSetImageAttributesNoOp(nativeImageAttr, type, TRUE));
}

Status TGPImageAttributes::ClearNoOp(ColorAdjustType type) {
    return Record(gpflat::GdipSetImageAttributesNoOp(nativeImageAttr, type, FALSE));
}

Status TGPImageAttributes::SetOutputChannel(ColorChannelFlags channelFlags, ColorAdjustType type) {
    return Record(gpflat::GdipSetImageAttributesOutputChannel(nativeImageAttr, type, TRUE, channelFlags));
}

Status TGPImageAttributes::ClearOutputChannel(ColorAdjustType type) {
    // The channel is a filler, needed because the parameter is an enumeration and has no null.
    return Record(gpflat::GdipSetImageAttributesOutputChannel(nativeImageAttr, type, FALSE, gp::ColorChannelFlagsLast));
}

Status TGPImageAttributes::SetOutputChannelColorProfile(const cl::ustring& colorProfileFilename, ColorAdjustType type) {
    return Record(gpflat::GdipSetImageAttributesOutputChannelColorProfile(
        nativeImageAttr, type, TRUE, reinterpret_cast<const WCHAR*>(colorProfileFilename.c_str())));
}

Status TGPImageAttributes::ClearOutputChannelColorProfile(ColorAdjustType type) {
    return Record(gpflat::GdipSetImageAttributesOutputChannelColorProfile(nativeImageAttr, type, FALSE, nullptr));
}

// mapSize counts entries, not bytes, and map must hold at least that many pairs of old and new
// colour.
Status TGPImageAttributes::SetRemapTable(unsigned mapSize, const ColorMap* map, ColorAdjustType type) {
    return Record(gpflat::GdipSetImageAttributesRemapTable(nativeImageAttr, type, TRUE, mapSize, map));
}

Status TGPImageAttributes::ClearRemapTable(ColorAdjustType type) {
    return Record(gpflat::GdipSetImageAttributesRemapTable(nativeImageAttr, type, FALSE, 0, nullptr));
}

Status TGPImageAttributes::SetBrushRemapTable(unsigned mapSize, const ColorMap* map) {
    return SetRemapTable(mapSize, map, gp::ColorAdjustTypeBrush);
}

Status TGPImageAttributes::ClearBrushRemapTable() {
    return ClearRemapTable(gp::ColorAdjustTypeBrush);
}

// Has no category: wrapping applies to the whole object. The colour shows outside the image only
// with WrapModeClamp.
Status TGPImageAttributes::SetWrapMode(WrapMode wrap, TGPColor color, bool clamp) {
    return Record(gpflat::GdipSetImageAttributesWrapMode(nativeImageAttr, wrap, color, clamp));
}

// Works in place: the caller fills the palette's Count and Entries first, and GDI+ overwrites the
// entries with the adjusted colours.
Status TGPImageAttributes::GetAdjustedPalette(ColorPalette* colorPalette, ColorAdjustType colorAdjustType) {
    return Record(gpflat::GdipGetImageAttributesAdjustedPalette(nativeImageAttr, colorPalette, colorAdjustType));
}

} // namespace gdip
