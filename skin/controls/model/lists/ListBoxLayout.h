// Where the parts of a skinned list box lie: the height that shows a number of
// rows, the inner list and its two scroll bars, and the caption strip with its
// three buttons in the default look. Plain geometry in control coordinates.
#pragma once

#include "classlib/geometry/Geometry.h"

#include <optional>

namespace skinmodel {

// The element's frame (SkinRect and ClRect, ClRect relative to the element);
// none: the default look.
struct ListBoxElement {
    cl::TRect SkinRect;
    cl::TRect ClRect;
};

struct ListBoxFrame {
    cl::TSize Size;
    std::optional<ListBoxElement> Element;
    bool CaptionMode = false; // the default look's caption strip
    int DefaultCaptionHeight = 20;
};

struct ListBoxBars {
    bool Vertical = false;
    bool Horizontal = false;
    bool ColumnMode = false; // the "vertical" bar lies flat and scrolls columns
    // Each bar's own size, read from its skin; used with an element only.
    int VerticalWidth = 19;
    int BarHeight = 19;
};

struct ListBoxPlacement {
    cl::TRect List;
    std::optional<cl::TRect> VerticalBar;
    std::optional<cl::TRect> HorizontalBar;

    bool operator==(const ListBoxPlacement&) const = default;
};

// The panel height that shows rows items; horizontalBarHeight is 0 without
// that bar.
int ListBoxCalcHeight(const ListBoxFrame& frame, int rows, int itemHeight, int horizontalBarHeight) noexcept;

ListBoxPlacement LayoutListBox(const ListBoxFrame& frame, const ListBoxBars& bars) noexcept;

// The page a vertical bar shows, or none when the list needs no bar: min, max
// and position are the platform list's own vertical range; a panel sized for
// exactly its rows (rowCount equal to the item count) never shows one.
std::optional<int> ListBoxVerticalPage(int min, int max, int position, int listHeight, int itemHeight, int itemCount,
                                       int rowCount) noexcept;

struct CaptionButtons {
    cl::TRect Up;
    cl::TRect Down;
    cl::TRect Check;
    cl::TRect Caption; // the caption text's room

    bool operator==(const CaptionButtons&) const = default;
};

// The default look's caption: three square-ish buttons at the right end, the
// up button ending 2 pixels from the edge; without buttons only the text room.
CaptionButtons DefaultCaptionButtons(int width, int captionHeight, bool showButtons) noexcept;

} // namespace skinmodel
