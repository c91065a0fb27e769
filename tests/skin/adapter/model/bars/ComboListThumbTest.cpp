// The thumb of the skinned drop-down list's own bar: a list that fits, a
// middle page, the last page pushed to the track's end, and a skin's minimum
// thumb length.
#include "skin/adapter/model/bars/ComboListThumb.h"

#include <gtest/gtest.h>

#include <vector>

using skinadapter::CalcComboListThumb;
using skinadapter::ComboListThumb;
using skinadapter::ComboListView;

namespace {

// A drop-down list of equal 16-pixel rows in an 82-pixel window (80 inside
// its one-pixel border).
ComboListView ComboRows(int count, int topIndex) {
    return {std::vector<int>(static_cast<std::size_t>(count), 16), topIndex, 82};
}

} // namespace

TEST(ComboListThumbTest, ThumbPerListState) {
    struct Case {
        const char* name;
        ComboListView view;
        int trackTop, trackBottom, minLength;
        ComboListThumb expected;
    };
    const Case cases[]{
        {"all items fit: the whole track", ComboRows(5, 0), 17, 57, 0, {17, 57, 0, 40}},
        {"no items: the whole track", ComboRows(0, 0), 17, 57, 0, {17, 57, 0, 0}},
        {"a middle page", ComboRows(10, 2), 17, 117, 0, {37, 87, 5, 50}},
        {"last item filling: thumb at the bottom", ComboRows(10, 5), 17, 114, 0, {66, 114, 5, 48}},
        {"minimum thumb", ComboRows(100, 0), 17, 117, 20, {17, 37, 95, 4}},
        {"a thumb longer than the minimum is kept", ComboRows(10, 2), 17, 117, 20, {37, 87, 5, 50}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CalcComboListThumb(c.view, c.trackTop, c.trackBottom, c.minLength), c.expected) << c.name;
}

TEST(ComboListThumbTest, UnevenRowsCountTheRowsBelowTheFirstThatDoesNotFit) {
    // Rows of 30, 30, 30, 10: the running height (from 1) passes 82 at the
    // third row, so the last two rows are what a drag scrolls through.
    const ComboListView view{{30, 30, 30, 10}, 0, 82};
    EXPECT_EQ(CalcComboListThumb(view, 0, 101, 0).InvisibleCount, 2);
}
