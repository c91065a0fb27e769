// How GDI+ recolours an image while drawing it: colour keys, matrices,
// thresholds, gamma, output channels, remap tables and wrapping.
#pragma once

#include "classlib/core/Types.h"
#include "gdiplus/core/GdiplusApi.h"
#include "gdiplus/core/TGPLastStatus.h"
#include "gdiplus/core/TGdiplusBase.h"
#include "gdiplus/values/GPColors.h"

#include <memory>

namespace gdip {

// Owns a single GDI+ attributes handle from construction to destruction. Settings accumulate in
// that handle, independent of any image, so one object can serve many draw calls. Setters return
// their status and also record it for GetLastStatus.
class TGPImageAttributes : public TGdiplusBase {
public:
    TGPImageAttributes();
    ~TGPImageAttributes() override;

    // nullptr when GDI+ cannot clone.
    std::unique_ptr<TGPImageAttributes> Clone();
    // ColorAdjustTypeDefault, the default throughout, covers the categories that have no settings
    // of their own; once brushes or pens have their own, changes to the default no longer reach
    // them.
    Status SetToIdentity(ColorAdjustType type = gp::ColorAdjustTypeDefault);
    Status Reset(ColorAdjustType type = gp::ColorAdjustTypeDefault);
    Status SetColorKey(TGPColor colorLow, TGPColor colorHigh, ColorAdjustType type = gp::ColorAdjustTypeDefault);
    Status ClearColorKey(ColorAdjustType type = gp::ColorAdjustTypeDefault);
    // The mode comes before the category, so a caller naming a category has to spell out the mode
    // as well.
    Status SetColorMatrix(const ColorMatrix& colorMatrix, ColorMatrixFlags mode = gp::ColorMatrixFlagsDefault,
                          ColorAdjustType type = gp::ColorAdjustTypeDefault);
    Status ClearColorMatrix(ColorAdjustType type = gp::ColorAdjustTypeDefault);
    Status SetColorMatrices(const ColorMatrix& colorMatrix, const ColorMatrix& grayMatrix,
                            ColorMatrixFlags mode = gp::ColorMatrixFlagsDefault,
                            ColorAdjustType type = gp::ColorAdjustTypeDefault);
    // Has the same effect as ClearColorMatrix; either undoes either setter.
    Status ClearColorMatrices(ColorAdjustType type = gp::ColorAdjustTypeDefault);
    Status SetThreshold(float threshold, ColorAdjustType type = gp::ColorAdjustTypeDefault);
    Status ClearThreshold(ColorAdjustType type = gp::ColorAdjustTypeDefault);
    Status SetGamma(float gamma, ColorAdjustType type = gp::ColorAdjustTypeDefault);
    Status ClearGamma(ColorAdjustType type = gp::ColorAdjustTypeDefault);
    Status SetNoOp(ColorAdjustType type = gp::ColorAdjustTypeDefault);
    Status ClearNoOp(ColorAdjustType type = gp::ColorAdjustTypeDefault);
    Status SetOutputChannel(ColorChannelFlags channelFlags, ColorAdjustType type = gp::ColorAdjustTypeDefault);
    Status ClearOutputChannel(ColorAdjustType type = gp::ColorAdjustTypeDefault);
    Status SetOutputChannelColorProfile(const cl::ustring& colorProfileFilename,
                                        ColorAdjustType type = gp::ColorAdjustTypeDefault);
    Status ClearOutputChannelColorProfile(ColorAdjustType type = gp::ColorAdjustTypeDefault);
    Status SetRemapTable(unsigned mapSize, const ColorMap* map, ColorAdjustType type = gp::ColorAdjustTypeDefault);
    Status ClearRemapTable(ColorAdjustType type = gp::ColorAdjustTypeDefault);
    // Takes no category, since it is SetRemapTable fixed to brushes; a table set for the default
    // category is a separate one.
    Status SetBrushRemapTable(unsigned mapSize, const ColorMap* map);
    Status ClearBrushRemapTable();
    // The default colour is opaque black: alpha 255, then red, green and blue 0.
    Status SetWrapMode(WrapMode wrap, TGPColor color = MakeArgb(255, 0, 0, 0), bool clamp = false);
    // The one method whose category has no default, so the caller must choose whose adjustments
    // the palette receives.
    Status GetAdjustedPalette(ColorPalette* colorPalette, ColorAdjustType colorAdjustType);

    Status GetLastStatus() noexcept { return lastResult.Take(); }
    // Lends the handle for a draw call; it stays owned here, must not be disposed of by the caller
    // and ends with this object.
    gp::GpImageAttributes* NativeImageAttributes() const noexcept { return nativeImageAttr; }

private:
    // Adopts a handle that Clone obtained; the destructor then disposes of it.
    TGPImageAttributes(gp::GpImageAttributes* native, Status status) noexcept;
    Status Record(Status status) noexcept { return lastResult.Record(status); }

    // Stays null when creation fails, and is handed to GDI+ unchecked.
    gp::GpImageAttributes* nativeImageAttr = nullptr;
    TGPLastStatus lastResult;
};

} // namespace gdip
