#include "skin/controls/model/ButtonGlyphs.h"

#include <gtest/gtest.h>

using namespace skinmodel;

TEST(ButtonGlyphs, FramePerLookAndStripLength) {
    struct Case {
        bool down;
        bool mouseIn;
        bool enabled;
        int expected[4]; // for strips of 1, 2, 3 and 4 frames
    };
    const Case cases[] = {
        {false, false, true, {1, 1, 1, 1}}, // normal
        {false, true, true, {1, 1, 1, 4}}, // hot
        {true, true, true, {1, 1, 3, 3}}, // pressed
        {true, false, true, {1, 1, 1, 1}}, // down, drawn without the pointer
        {false, false, false, {1, 2, 2, 2}}, // disabled
        {false, true, false, {1, 2, 2, 4}}, // disabled but painted hot
        {true, true, false, {1, 2, 3, 3}}, // disabled but painted pressed
    };
    for (const Case& c : cases) {
        for (int glyphs = 1; glyphs <= 4; ++glyphs) {
            EXPECT_EQ(GetGlyphNum(c.down, c.mouseIn, c.enabled, glyphs), c.expected[glyphs - 1])
                << c.down << c.mouseIn << c.enabled << " of " << glyphs;
        }
    }
}
