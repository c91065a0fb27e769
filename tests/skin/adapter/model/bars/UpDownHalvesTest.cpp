// The halves of a skinned up-down control: odd sizes leave the extra pixel
// to the second half.
#include "skin/adapter/model/bars/UpDownHalves.h"

#include <gtest/gtest.h>

using skinadapter::SplitUpDown;
using skinadapter::UpDownHalves;

TEST(UpDownHalvesTest, HalvesPerOrientation) {
    struct Case {
        const char* name;
        cl::TSize size;
        bool vertical;
        UpDownHalves expected;
    };
    const Case cases[]{
        {"vertical, odd height", {17, 23}, true, {cl::Rect(0, 0, 17, 11), cl::Rect(0, 11, 17, 23)}},
        {"horizontal, odd width", {31, 16}, false, {cl::Rect(0, 0, 15, 16), cl::Rect(15, 0, 31, 16)}},
    };
    for (const Case& c : cases) EXPECT_EQ(SplitUpDown(c.size, c.vertical), c.expected) << c.name;
}
