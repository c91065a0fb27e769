// A brush description (colour, style, optional pattern bitmap) with its HBRUSH
// created on demand and owned; any change drops the handle and notifies.
#pragma once

#include "classlib/gui/graphics/TGraphicsObject.h"
#include "classlib/gui/handles/UniqueHandle.h"
#include "classlib/image/Color.h"

#include <windows.h>

#include <memory>

namespace cl {

class TBitmap;

enum class TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };
using enum TBrushStyle;

class TBrush : public TGraphicsObject {
    CL_CLASS(TBrush, TGraphicsObject)

public:
    // clWhite, bsSolid.
    TBrush();
    ~TBrush() override;

    // A null brush for bsClear.
    HBRUSH Handle();

    TColor Color() const noexcept { return color_; }
    // Setting a colour while the style is bsClear makes it bsSolid.
    void SetColor(TColor color);
    TBrushStyle Style() const noexcept { return style_; }
    void SetStyle(TBrushStyle style);
    // A pattern brush from a copy of the bitmap; nullptr goes back to colour.
    const TBitmap* Bitmap() const noexcept { return bitmap_.get(); }
    void SetBitmap(const TBitmap* bitmap);

    void Assign(const TPersistent* source) override;
    void Assign(const TBrush& source) { Assign(static_cast<const TPersistent*>(&source)); }

private:
    void FreeHandle() noexcept override { handle_.Reset(); }

    TColor color_ = clWhite;
    TBrushStyle style_ = bsSolid;
    std::unique_ptr<TBitmap> bitmap_;
    UniqueBrush handle_;
};

} // namespace cl
