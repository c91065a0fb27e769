// The fifteen colours a tree paints with beyond its own colour and font.
// Owned by its tree; a change repaints the tree when it has a window.
#pragma once

#include "treeview/core/VTreeTypes.h"

#include <array>

enum TVTColorIndex : std::uint8_t {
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
    ciColorCount,
};

class TVTColors {
public:
    explicit TVTColors(TBaseVTree& owner);

    TColor Color(TVTColorIndex index) const { return colors_[index]; }
    void SetColor(TVTColorIndex index, TColor value);
    void Assign(const TVTColors& source);

private:
    TBaseVTree& owner_;
    std::array<TColor, ciColorCount> colors_;
};
