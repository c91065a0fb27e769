// Where the skinned drop-down list of a combo box puts the thumb of its own
// vertical bar: from the items' heights, the top index and the window height,
// on a track between two y positions, with a minimum thumb length from the
// skin. Rounding is to the nearest integer, halves to the even neighbour.
#pragma once

#include <vector>

namespace skinadapter {

struct ComboListView {
    std::vector<int> ItemHeights;
    int TopIndex = 0;
    int WindowHeight = 0;
};

struct ComboListThumb {
    int Top = 0;
    int Bottom = 0;
    // Items from the first one that does not fit to the end of the list: the
    // range a thumb drag maps onto.
    int InvisibleCount = 0;
    // The thumb length before the minimum-length rule.
    int SliderSize = 0;

    bool operator==(const ComboListThumb&) const = default;
};

// minLength 0 keeps the computed length.
ComboListThumb CalcComboListThumb(const ComboListView& view, int trackTop, int trackBottom, int minLength);

} // namespace skinadapter
