// The fifteen colours a tree paints with beyond its own colour and font.
// Owned by its tree; a change repaints the tree when it has a window.
#pragma once

#include "treeview/core/VTreeTypes.h"

#include <array>
#include <cstddef>

namespace tv {

// The order is part of the contract: each value is a slot in the colour table, and the TVTColors
// constructor lists its defaults in this same order. Inserting or moving an entry means changing
// that list to match.
enum class TVTColorIndex : std::uint8_t {
    ciDisabledColor,
    ciDropMarkColor,
    ciDropTargetColor,
    ciFocusedSelectionColor,
    ciGridLineColor,
    ciTreeLineColor,
    ciUnfocusedSelectionColor,
    ciBorderColor,
    ciHotColor,
    ciFocusedSelectionBorderColor,
    ciUnfocusedSelectionBorderColor,
    ciDropTargetBorderColor,
    ciSelectionRectangleBlendColor,
    ciSelectionRectangleBorderColor,
    ciHeaderHotColor,
    // Not a colour but the number of them. Counting starts at 0 and ciHeaderHotColor is 14, so
    // this is 15 and sizes the table; new colours must go before it.
    ciColorCount,
};
using enum TVTColorIndex;

// Where a colour sits in a tree's table of colours.
constexpr std::size_t ColorSlot(TVTColorIndex index) {
    // A scoped enum does not convert to an integer by itself, so the cast is gathered here. Being
    // constexpr, it can also give the array its size.
    return static_cast<std::size_t>(index);
}

// Access by index and access by name share one table, so a colour written one way is seen the
// other way at once. Reading never involves the tree; writing may notify it.
class TVTColors {
public:
    explicit TVTColors(TBaseVTree& owner);

    // The index must be below ciColorCount, as the array's operator[] does no range check.
    TColor Color(TVTColorIndex index) const { return colors_[ColorSlot(index)]; }
    // Writing the value already stored does nothing, so repeated writes cause no extra calls to
    // the tree.
    void SetColor(TVTColorIndex index, TColor value);
    // Takes over the colours only; owner_ stays, so this object goes on notifying its own tree.
    // Unlike SetColor it does not compare first, so equal tables still lead to a notification.
    void Assign(const TVTColors& source);

    // The colours by name; each reads and writes its own index.
    TColor DisabledColor() const { return colors_[ColorSlot(ciDisabledColor)]; }
    // Like the other named setters, this goes through SetColor and so gets its equality check and
    // its silence during loading.
    void SetDisabledColor(TColor value) { SetColor(ciDisabledColor, value); }
    TColor DropMarkColor() const { return colors_[ColorSlot(ciDropMarkColor)]; }
    void SetDropMarkColor(TColor value) { SetColor(ciDropMarkColor, value); }
    TColor DropTargetColor() const { return colors_[ColorSlot(ciDropTargetColor)]; }
    void SetDropTargetColor(TColor value) { SetColor(ciDropTargetColor, value); }
    TColor FocusedSelectionColor() const { return colors_[ColorSlot(ciFocusedSelectionColor)]; }
    void SetFocusedSelectionColor(TColor value) { SetColor(ciFocusedSelectionColor, value); }
    TColor GridLineColor() const { return colors_[ColorSlot(ciGridLineColor)]; }
    void SetGridLineColor(TColor value) { SetColor(ciGridLineColor, value); }
    TColor TreeLineColor() const { return colors_[ColorSlot(ciTreeLineColor)]; }
    void SetTreeLineColor(TColor value) { SetColor(ciTreeLineColor, value); }
    TColor UnfocusedSelectionColor() const { return colors_[ColorSlot(ciUnfocusedSelectionColor)]; }
    void SetUnfocusedSelectionColor(TColor value) { SetColor(ciUnfocusedSelectionColor, value); }
    TColor BorderColor() const { return colors_[ColorSlot(ciBorderColor)]; }
    void SetBorderColor(TColor value) { SetColor(ciBorderColor, value); }
    TColor HotColor() const { return colors_[ColorSlot(ciHotColor)]; }
    void SetHotColor(TColor value) { SetColor(ciHotColor, value); }
    TColor FocusedSelectionBorderColor() const { return colors_[ColorSlot(ciFocusedSelectionBorderColor)]; }
    void SetFocusedSelectionBorderColor(TColor value) { SetColor(ciFocusedSelectionBorderColor, value); }
    TColor UnfocusedSelectionBorderColor() const { return colors_[ColorSlot(ciUnfocusedSelectionBorderColor)]; }
    void SetUnfocusedSelectionBorderColor(TColor value) { SetColor(ciUnfocusedSelectionBorderColor, value); }
    TColor DropTargetBorderColor() const { return colors_[ColorSlot(ciDropTargetBorderColor)]; }
    void SetDropTargetBorderColor(TColor value) { SetColor(ciDropTargetBorderColor, value); }
    TColor SelectionRectangleBlendColor() const { return colors_[ColorSlot(ciSelectionRectangleBlendColor)]; }
    void SetSelectionRectangleBlendColor(TColor value) { SetColor(ciSelectionRectangleBlendColor, value); }
    TColor SelectionRectangleBorderColor() const { return colors_[ColorSlot(ciSelectionRectangleBorderColor)]; }
    void SetSelectionRectangleBorderColor(TColor value) { SetColor(ciSelectionRectangleBorderColor, value); }
    TColor HeaderHotColor() const { return colors_[ColorSlot(ciHeaderHotColor)]; }
    void SetHeaderHotColor(TColor value) { SetColor(ciHeaderHotColor, value); }

private:
    // The reference member rules out the built-in copy assignment, which is why Assign exists.
    TBaseVTree& owner_;
    // Filled completely by the constructor, so each slot has a defined colour from the start.
    std::array<TColor, ColorSlot(ciColorCount)> colors_;
};

} // namespace tv
