/*
 * Splits the menu bar among system buttons, items and the scroll marker, and finds the next item
 * for the keyboard. LayOutMenuBar works on a copy of the items area that PlaceSystemButtons
 * narrows first, since the items and the marker are measured from what is left. Items and Fits
 * share the indexes of itemWidths.
 */
#include "skin/forms/frame/bars/MenuBarLayout.h"

namespace skinframe {

namespace {

cl::TRect CentredButton(cl::TSize size, const cl::TRect& area, int left) {
    if (size.cx <= 0 || size.cy <= 0) size = {area.Height(), area.Height()};
    const int top = area.Top + (area.Height() - size.cy) / 2;
    return cl::Bounds(left, top, size.cx, size.cy);
}

// The system-menu button goes to the left end, the others one after the
// other from the right end; the items area shrinks by each and a gap of 2.
void PlaceSystemButtons(const MenuBarLayoutParams& params, cl::TRect& area, MenuBarLayout& layout) {
    // A count other than four places no buttons and leaves the area whole.
    if (params.SystemButtons.size() != 4) return;
    const cl::TRect full = area;
    const cl::TRect menu = CentredButton(params.SystemButtons[0], full, area.Left);
    layout.Buttons.push_back(menu);
    area.Left += menu.Width() + 2;
    for (std::size_t i = 1; i < 4; ++i) {
        cl::TRect button = CentredButton(params.SystemButtons[i], full, 0);
        button = cl::OffsetRect(button, area.Right - button.Width(), 0);
        layout.Buttons.push_back(button);
        area.Right -= button.Width() + 2;
    }
}

} // namespace

int MenuBarItemWidth(int textWidth, int glyphWidth, const MenuBarItemSkin* skin) noexcept {
    if (!skin) return glyphWidth > 0 ? textWidth + glyphWidth + 17 : textWidth + 12;
    const int width = skin->PictureWidth - skin->TextRectWidth + textWidth + 2;
    return glyphWidth > 0 ? width + glyphWidth + 5 : width;
}

MenuBarLayout LayOutMenuBar(const std::vector<int>& itemWidths, const MenuBarLayoutParams& params) {
    MenuBarLayout layout;
    cl::TRect area = params.ItemsArea;
    PlaceSystemButtons(params, area, layout);
    // Room for the marker is kept even when no item is hidden, so an item ending in the last 5
    // pixels counts as not fitting.
    const int limit = params.ScrollMenu ? area.Right - cMenuBarMarkerWidth : area.Right;
    int left = area.Left;
    for (const int width : itemWidths) {
        const cl::TRect item = cl::Rect(left, area.Top, left + width, area.Bottom);
        const bool fits = item.Right <= limit;
        layout.Items.push_back(item);
        layout.Fits.push_back(fits);
        // As long as widths are not negative, the items after the first miss do not fit either, so
        // this count is also the index of the first hidden item.
        if (fits)
            ++layout.FirstHidden;
        else
            layout.Scroll = true;
        left = item.Right;
    }
    layout.Marker = cl::Rect(area.Right - cMenuBarMarkerWidth, area.Top, area.Right, area.Bottom);
    return layout;
}

int NextMenuBarItem(const std::vector<bool>& selectable, int current, bool forward) noexcept {
    const int n = static_cast<int>(selectable.size());
    // Nothing hot: the first selectable item, whichever the direction.
    const bool fromNone = current < 0 || current >= n;
    // Going back is a step of n - 1 modulo n, which keeps the index from turning negative: with
    // five items, from 0 it gives (0 + 4) % 5 = 4.
    const int step = forward || fromNone ? 1 : n - 1;
    int i = fromNone ? 0 : (current + step) % n;
    for (int k = 0; k < n; ++k, i = (i + step) % n)
        if (selectable[static_cast<std::size_t>(i)]) return i;
    return -1;
}

} // namespace skinframe
