// A pen description (colour, width, style, mix mode) with its HPEN created on
// demand and owned; any change drops the handle and notifies.
#pragma once

#include "classlib/gui/graphics/TGraphicsObject.h"
#include "classlib/gui/handles/UniqueHandle.h"
#include "classlib/image/Color.h"

#include <windows.h>

namespace cl {

enum class TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
using enum TPenStyle;

// Mix modes: the raster operation used for lines (SetROP2).
enum class TPenMode {
    pmBlack,
    pmWhite,
    pmNop,
    pmNot,
    pmCopy,
    pmNotCopy,
    pmMergePenNot,
    pmMaskPenNot,
    pmMergeNotPen,
    pmMaskNotPen,
    pmMerge,
    pmNotMerge,
    pmMask,
    pmNotMask,
    pmXor,
    pmNotXor
};
using enum TPenMode;

class TPen : public TGraphicsObject {
    CL_CLASS(TPen, TGraphicsObject)

public:
    // clBlack, width 1, psSolid, pmCopy.
    TPen() = default;

    HPEN Handle();

    TColor Color() const noexcept { return color_; }
    void SetColor(TColor color);
    int Width() const noexcept { return width_; }
    // Widths below 1 become 1.
    void SetWidth(int width);
    TPenStyle Style() const noexcept { return style_; }
    void SetStyle(TPenStyle style);
    TPenMode Mode() const noexcept { return mode_; }
    void SetMode(TPenMode mode);
    // The SetROP2 value of Mode.
    int Rop2() const noexcept;

    void Assign(const TPersistent* source) override;
    void Assign(const TPen& source) { Assign(static_cast<const TPersistent*>(&source)); }

private:
    template <class T>
    void Update(T& field, T value);
    void FreeHandle() noexcept override { handle_.Reset(); }

    TColor color_ = clBlack;
    int width_ = 1;
    TPenStyle style_ = psSolid;
    TPenMode mode_ = pmCopy;
    UniquePen handle_;
};

} // namespace cl
