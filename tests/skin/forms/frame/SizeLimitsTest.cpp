/*
 * The smallest and largest size of a form are worked out from its skin, its border style, its own
 * limits and its state, all set as plain fields of SizeLimits before the getters are asked. The
 * skin is held by pointer, so the frame has to outlive the limits that use it. A separate function
 * tells which borders let the user resize the form.
 */
#include "skin/forms/frame/geometry/SizeLimits.h"
#include "tests/skin/forms/frame/SyntheticFrame.h"

#include <gtest/gtest.h>

using namespace skinframe;
using skinframe_test::SyntheticFrame;

TEST(SizeLimits, MinimumSizes) {
    const FormSkinFrame synthetic = SyntheticFrame(); // 160 x 80, client 52 high: bands of 28
    FormSkinFrame formMin = synthetic;
    formMin.FormMinWidth = 200;
    formMin.FormMinHeight = 40;
    // Copied after the minimums are set, so this frame differs from formMin only in its picture
    // width.
    FormSkinFrame wide = formMin;
    wide.PictureSize.cx = 500;
    struct Case {
        const char* name;
        const FormSkinFrame* skin;
        FormBorder border;
        int minWidth;
        int minHeight;
        bool minimized;
        bool rolledUp;
        bool layered;
        int width;
        int height;
    };
    // Without a skin the floor is 120 x 25, or 21 high for both tool windows. A skin's own minimum
    // replaces the picture's width and the bands' height, so the 500-pixel picture does not push
    // the width over 400. Minimizing drops the form's own limits under a skin, but without one
    // only the height: 300 x 25. Rolling up drops only the own height. A layered full border
    // lowers the bands' 28 to 10, while an own height of 100 still wins.
    const Case cases[] = {
        {"no skin", nullptr, FormBorder::Sizeable, 0, 0, false, false, false, 120, 25},
        {"no skin, tool window", nullptr, FormBorder::ToolWindow, 0, 0, false, false, false, 120, 21},
        {"no skin, sizeable tool window", nullptr, FormBorder::SizeToolWin, 0, 0, false, false, false, 120, 21},
        {"no skin, own limits", nullptr, FormBorder::Sizeable, 300, 40, false, false, false, 300, 40},
        {"no skin, own limits, minimized", nullptr, FormBorder::Sizeable, 300, 40, true, false, false, 300, 25},
        {"skin: the picture's width and the bands' height", &synthetic, FormBorder::Sizeable, 0, 0, false, false, false,
         160, 28},
        {"skin's minimum", &formMin, FormBorder::Sizeable, 0, 0, false, false, false, 200, 40},
        {"own minimum over the skin's", &formMin, FormBorder::Dialog, 400, 100, false, false, false, 400, 100},
        {"own minimum over the skin's, wide picture", &wide, FormBorder::Dialog, 400, 100, false, false, false, 400,
         100},
        {"minimized: the skin's minimum", &formMin, FormBorder::Dialog, 400, 100, true, false, false, 200, 40},
        {"rolled up: the skin's height", &formMin, FormBorder::Dialog, 400, 100, false, true, false, 400, 40},
        {"own height over the bands", &synthetic, FormBorder::Sizeable, 0, 100, false, false, false, 160, 100},
        {"rolled up: the bands", &synthetic, FormBorder::Sizeable, 0, 100, false, true, false, 160, 28},
        {"layered full border", &synthetic, FormBorder::Sizeable, 0, 0, false, false, true, 160, 10},
        {"layered full border, own height", &synthetic, FormBorder::Sizeable, 0, 100, false, false, true, 160, 100},
        {"layered full border, rolled up", &synthetic, FormBorder::Sizeable, 0, 100, false, true, true, 160, 10},
    };
    for (const Case& c : cases) {
        // Fresh limits for each case, so no field carries over from the one before.
        SizeLimits limits;
        limits.Skin = c.skin;
        limits.Border = c.border;
        limits.MinWidth = c.minWidth;
        limits.MinHeight = c.minHeight;
        limits.Minimized = c.minimized;
        limits.RolledUp = c.rolledUp;
        limits.LayeredFullBorder = c.layered;
        EXPECT_EQ(limits.GetMinWidth(), c.width) << c.name;
        EXPECT_EQ(limits.GetMinHeight(), c.height) << c.name;
    }
}

TEST(SizeLimits, MaximumSizesFallBackOnTheMonitorArea) {
    SizeLimits limits;
    // This is what the getters give until a maximum is set; each maximum then replaces its side,
    // even though it is smaller than the monitor area.
    limits.MonitorArea = {1280, 984};
    EXPECT_EQ(limits.GetMaxWidth(), 1280);
    EXPECT_EQ(limits.GetMaxHeight(), 984);
    limits.MaxWidth = 800;
    limits.MaxHeight = 600;
    EXPECT_EQ(limits.GetMaxWidth(), 800);
    EXPECT_EQ(limits.GetMaxHeight(), 600);
}

TEST(SizeLimits, SizeableBorders) {
    using enum FormBorder;
    // Only the two sizeable styles resize by themselves. The flag makes a plain tool window
    // sizeable too, which shows that it overrides the border style.
    const struct {
        FormBorder border;
        bool alwaysResize;
        bool sizeable;
    } cases[] = {{Sizeable, false, true}, {SizeToolWin, false, true}, {Single, false, false},
                 {Dialog, false, false},  {ToolWindow, false, false}, {None, false, false},
                 {ToolWindow, true, true}};
    for (const auto& c : cases)
        EXPECT_EQ(IsSizeable(c.border, c.alwaysResize), c.sizeable)
            << static_cast<int>(c.border) << " always " << c.alwaysResize;
}
