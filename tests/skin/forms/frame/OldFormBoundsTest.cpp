/*
 * A form's bounds are saved together with the border it had, then restored for the border it has
 * now, so that the outer edge stays put. Save has to come before Restore, which otherwise gives no
 * rectangle.
 */
#include "skin/forms/frame/layer/OldFormBounds.h"

#include <gtest/gtest.h>

#include <optional>

using namespace skinframe;

// A form at (100, 50)-(400, 250); the full border is 8 thick at the sides,
// 30 at the top (it carries the caption) and 10 at the bottom.
TEST(OldFormBounds, TheFormAndItsBorderKeepTheirPlaceAcrossAChange) {
    const cl::TRect form = cl::Rect(100, 50, 400, 250);
    const BorderSizes border{8, 30, 8, 10};
    const BorderSizes otherBorder{4, 20, 4, 4};
    struct Case {
        const char* name;
        bool savedWithBorder;
        bool borderNow;
        BorderSizes sizesNow;
        bool rolledUp;
        std::optional<cl::TRect> restored;
    };
    // The saved outer place is the form plus its border, (92, 20)-(408, 260), or the form alone
    // without one. The new border is taken off inside it: with 4, 20, 4, 4 that leaves (96,
    // 40)-(404, 256). Rolled up, the bottom is 20 + 24 = 44.
    const Case cases[] = {
        {"no border before or after: left as it is", false, false, {}, false, std::nullopt},
        {"the border comes: the form shrinks inside the old place", false, true, border, false,
         cl::Rect(108, 80, 392, 240)},
        {"the border goes: the form takes the outer place", true, false, {}, false, cl::Rect(92, 20, 408, 260)},
        {"the border goes while rolled up: the caption's height", true, false, {}, true, cl::Rect(92, 20, 408, 44)},
        {"another border: the outer place kept", true, true, otherBorder, false, cl::Rect(96, 40, 404, 256)},
    };
    for (const Case& c : cases) {
        OldFormBounds saved;
        EXPECT_EQ(saved.Restore(c.borderNow, c.sizesNow, c.rolledUp, 24), std::nullopt) << "nothing saved yet";
        saved.Save(form, c.savedWithBorder, border);
        EXPECT_EQ(saved.FullBorder(), c.savedWithBorder ? 1 : 0) << c.name;
        EXPECT_EQ(saved.Restore(c.borderNow, c.sizesNow, c.rolledUp, 24), c.restored) << c.name;
    }
}
