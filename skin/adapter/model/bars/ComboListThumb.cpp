#include "skin/adapter/model/bars/ComboListThumb.h"

#include "classlib/text/Numbers.h"

#include <cstddef>

namespace skinadapter {
namespace {

int RoundComboThumb(double value) {
    return static_cast<int>(cl::RoundHalfEven(value));
}

int ComboInvisibleCount(const ComboListView& view, int& total) {
    const int n = static_cast<int>(view.ItemHeights.size());
    int invisible = 0;
    total = 1;
    for (int i = 0; i < n; ++i) {
        total += view.ItemHeights[static_cast<std::size_t>(i)];
        if (invisible == 0 && total > view.WindowHeight) invisible = n - i;
    }
    return invisible;
}

// The height of the items shown from the top index on; lastShown tells
// whether the sum reached the list's last item.
int ComboVisibleHeight(const ComboListView& view, bool& lastShown) {
    const int n = static_cast<int>(view.ItemHeights.size());
    int visible = 0;
    int i = view.TopIndex;
    for (; i < n; ++i) {
        visible += view.ItemHeights[static_cast<std::size_t>(i)];
        if (visible >= view.WindowHeight - 2) break;
    }
    lastShown = i >= n - 1;
    return visible;
}

ComboListThumb ComboThumbOnTrack(const ComboListView& view, int trackTop, int length) {
    const int n = static_cast<int>(view.ItemHeights.size());
    ComboListThumb thumb{trackTop, trackTop + length, 0, 0};
    if (n * length == 0) return thumb;
    thumb.Top += RoundComboThumb(static_cast<double>(view.TopIndex) / n * length);
    int total = 0;
    thumb.InvisibleCount = ComboInvisibleCount(view, total);
    bool lastShown = false;
    const int visible = ComboVisibleHeight(view, lastShown);
    thumb.SliderSize = RoundComboThumb(static_cast<double>(visible) / total * length);
    thumb.Bottom = thumb.Top + thumb.SliderSize;
    const int trackBottom = trackTop + length;
    if (lastShown && thumb.Bottom != trackBottom) {
        thumb.Top += trackBottom - thumb.Bottom;
        thumb.Bottom = trackBottom;
    }
    return thumb;
}

} // namespace

ComboListThumb CalcComboListThumb(const ComboListView& view, int trackTop, int trackBottom, int minLength) {
    ComboListThumb thumb = ComboThumbOnTrack(view, trackTop, trackBottom - trackTop);
    const int shown = thumb.Bottom - thumb.Top;
    if (minLength <= 0 || shown >= minLength) return thumb;
    // A short thumb is placed on a track shortened by what it grows, so that
    // the longer thumb still ends inside the track.
    thumb = ComboThumbOnTrack(view, trackTop, shown + (trackBottom - minLength + 1) - trackTop);
    thumb.Bottom = thumb.Top + minLength;
    return thumb;
}

} // namespace skinadapter
