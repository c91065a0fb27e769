// The size arithmetic of a control drawn from a stretchable skin element: the
// ways it may be resized, its cut at the current size, where rectangles given
// in element coordinates land at that size, and the size SetBounds lets it take.
// Holds copies of the element's values; they outlive a lost element.
#pragma once

#include "classlib/geometry/Geometry.h"
#include "skin/controls/model/ElementCut.h"

namespace skinmodel {

// What the windowed or windowless base does with a SetBounds call.
struct BoundsChange {
    cl::TSize Size; // the size the control takes
    bool Resized = false; // the region is rebuilt and the control repainted
    bool NotifyChildren = false; // the children hear that the background behind them changed
};

class ElementSizing {
public:
    // The control found its stretchable element; the mode follows from the cut.
    void TakeElement(const ElementCut& cut) noexcept;
    // No element (none of that name, no skin, or one that does not stretch,
    // which shows the default look): the cut keeps its last values.
    void DropElement() noexcept;
    // Off: the control keeps any size, unless the element stretches both ways.
    void SetUseSkinSize(bool value) noexcept { useSkinSize_ = value; }

    bool HasElement() const noexcept { return hasElement_; }
    ResizeMode Mode() const noexcept { return mode_; }
    const ElementCut& Cut() const noexcept { return cut_; }
    // NewLTPoint .. NewRBPoint and NewClRect (RealClientRect).
    const SizedCut& Sized() const noexcept { return sized_; }

    // Adjusts a proposed size to the element and sets the cut at that size.
    cl::TSize CalcSize(cl::TSize proposed) noexcept;
    // A rectangle of the element (a caption area, a button part) at the
    // control's size: moved or grown with the piece of the cut it lies in.
    cl::TRect CalcObjectRect(const cl::TRect& r, cl::TSize controlSize) const noexcept;
    BoundsChange SetBounds(cl::TSize current, cl::TSize proposed) noexcept;

private:
    ElementCut cut_;
    SizedCut sized_;
    ResizeMode mode_ = ResizeMode::Fixed;
    bool hasElement_ = false;
    bool useSkinSize_ = true;
};

} // namespace skinmodel
