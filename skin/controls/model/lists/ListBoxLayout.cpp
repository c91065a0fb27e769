/*
 * Computes list box geometry from plain values, with one set of rules for a skin element and
 * another for the default look. LayoutListBox chooses between them by whether the frame has an
 * Element, and ListBoxCalcHeight makes the same choice when it goes the other way, from rows to
 * panel height. The two must agree on the margins, or a panel sized for its rows would not fit
 * them. Nothing is kept between calls.
 */
#include "skin/controls/model/lists/ListBoxLayout.h"

#include "skin/controls/model/BoundedInt.h"

#include <algorithm>

namespace skinmodel {

namespace {

// Widened before subtracting, so extreme coordinates cannot overflow an int.
long long ListBoxSpan(const cl::TRect& r, bool vertical) noexcept {
    return vertical ? static_cast<long long>(r.Bottom) - r.Top : static_cast<long long>(r.Right) - r.Left;
}

} // namespace

// Any row count a caller sets, up to the greatest integer, gives a height at
// most that great.
int ListBoxCalcHeight(const ListBoxFrame& frame, int rows, int itemHeight, int horizontalBarHeight) noexcept {
    long long height = static_cast<long long>(rows) * itemHeight;
    if (frame.Element) {
        height += ListBoxSpan(frame.Element->SkinRect, true) - ListBoxSpan(frame.Element->ClRect, true);
    } else {
        // Two pixels above and two below the list: 10 rows of 16 give 164, and
        // LayoutDefaultListBox then places the list from 2 to 162.
        height += 4;
        if (frame.CaptionMode) height += frame.DefaultCaptionHeight;
    }
    return BoundedInt(height + horizontalBarHeight);
}

namespace {

ListBoxPlacement LayoutDefaultListBox(const ListBoxFrame& frame, const ListBoxBars& bars) noexcept {
    ListBoxPlacement placement;
    const int w = frame.Size.cx;
    const int h = frame.Size.cy;
    // Top of the area under the caption; without a caption just the one-pixel border.
    const int c = frame.CaptionMode ? frame.DefaultCaptionHeight : 1;
    int hb = 0;
    if (!bars.ColumnMode && bars.Horizontal) {
        placement.HorizontalBar = cl::Bounds(1, h - 20, w - 2, 19);
        // One less than the bar's 19, so the two bars share a pixel row. With height 150 the
        // horizontal bar starts at 130 and the vertical one ends at 131.
        hb = 19 - 1;
    }
    // In column mode the vertical bar takes the bottom strip, which is why the horizontal bar was
    // left out above.
    if (bars.Vertical && bars.ColumnMode) {
        placement.VerticalBar = cl::Bounds(1, h - 20, w - 2, 19);
        placement.List = cl::Rect(2, c + 1, w - 2, placement.VerticalBar->Top);
    } else if (bars.Vertical) {
        placement.VerticalBar = cl::Bounds(w - 20, c, 19, h - 1 - c - hb);
        placement.List = cl::Rect(2, c + 1, placement.VerticalBar->Left, h - 2 - hb);
    } else {
        placement.List = cl::Rect(2, c + 1, w - 2, h - 2 - hb);
    }
    return placement;
}

ListBoxPlacement LayoutSkinnedListBox(const ListBoxFrame& frame, const ListBoxElement& element,
                                      const ListBoxBars& bars) noexcept {
    ListBoxPlacement placement;
    cl::TRect area = element.ClRect;
    // Keeps the element's right margin at the new width: a skin 100 wide with its client ending at
    // 90, in a 250 wide frame, ends at 240.
    area.Right = BoundedInt(static_cast<long long>(area.Right) + frame.Size.cx - ListBoxSpan(element.SkinRect, false));
    area.Bottom = BoundedInt(static_cast<long long>(area.Bottom) + frame.Size.cy - ListBoxSpan(element.SkinRect, true));
    int hb = 0;
    if (!bars.ColumnMode && bars.Horizontal) {
        placement.HorizontalBar = cl::Bounds(area.Left, area.Bottom - bars.BarHeight, area.Width(), bars.BarHeight);
        hb = bars.BarHeight;
    }
    placement.List = area;
    if (bars.Vertical && bars.ColumnMode) {
        placement.VerticalBar = cl::Bounds(area.Left, area.Bottom - bars.BarHeight, area.Width(), bars.BarHeight);
        placement.List.Bottom -= bars.BarHeight;
    } else if (bars.Vertical) {
        // Shortened by hb so that it stops where the horizontal bar begins.
        placement.VerticalBar =
            cl::Bounds(area.Right - bars.VerticalWidth, area.Top, bars.VerticalWidth, area.Height() - hb);
        placement.List.Right -= bars.VerticalWidth;
        placement.List.Bottom -= hb;
    } else {
        placement.List.Bottom -= hb;
    }
    return placement;
}

} // namespace

ListBoxPlacement LayoutListBox(const ListBoxFrame& frame, const ListBoxBars& bars) noexcept {
    if (frame.Element) return LayoutSkinnedListBox(frame, *frame.Element, bars);
    return LayoutDefaultListBox(frame, bars);
}

std::optional<int> ListBoxVerticalPage(int min, int max, int position, int listHeight, int itemHeight, int itemCount,
                                       int rowCount) noexcept {
    if (rowCount > 0 && rowCount == itemCount) return std::nullopt;
    if (itemHeight <= 0) return std::nullopt;
    // Counts whole rows only: 100 pixels at 16 each give 6, so a seventh item brings the bar while
    // six do without it.
    const int page = listHeight / itemHeight;
    if (max > min && position <= max && page < itemCount) return page;
    return std::nullopt;
}

CaptionButtons DefaultCaptionButtons(int width, int captionHeight, bool showButtons) noexcept {
    CaptionButtons buttons;
    if (!showButtons) {
        buttons.Caption = cl::Rect(3, 2, width - 2, captionHeight - 2);
        return buttons;
    }
    // At most 17 wide, less in a low caption. Width 200 and caption height 20 put Up at 181 to
    // 198, Down at 164, Check at 147, and end the text room at 146.
    const int a = std::min(captionHeight - 3, 17);
    buttons.Up = cl::Rect(width - a - 2, 2, width - 2, a + 1);
    buttons.Down = cl::OffsetRect(buttons.Up, -a, 0);
    buttons.Check = cl::OffsetRect(buttons.Down, -a, 0);
    buttons.Caption = cl::Rect(3, 2, width - 3 * a - 3, captionHeight - 2);
    return buttons;
}

} // namespace skinmodel
