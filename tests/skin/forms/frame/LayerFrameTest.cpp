/*
 * Checks the geometry of a layered frame: the four strips around a form, their mouse zones and
 * their opacity. SyntheticLayer gives the measures in the frame picture's own pixels, and the
 * functions under test carry them over to a form on the screen. DeriveLayerSizes has to run before
 * LayerHitTest, which takes the derived border and corner sizes as input. The other functions work
 * from the picture data directly.
 */
#include "skin/forms/frame/layer/LayerFrame.h"
#include "tests/skin/forms/frame/SyntheticFrame.h"

#include <gtest/gtest.h>

#include <vector>

using namespace skinframe;

namespace {

// A 200 x 140 layer frame around a form area of 160 x 90 at (20, 30); its
// mouse-sensitive border reaches 10 pixels out at the sides and the bottom
// and 25 above.
LayerFrameData SyntheticLayer() {
    // The margins between the form area and the picture's edges, 20 left, 30 above, 20 right and
    // 20 below, fix most expected numbers in the tests. Changing a value here means working those
    // out again.
    LayerFrameData d;
    d.PictureSize = {200, 140};
    d.Cut.LTPoint = {40, 30};
    d.Cut.RTPoint = {160, 30};
    d.Cut.LBPoint = {40, 120};
    d.Cut.RBPoint = {160, 120};
    d.Cut.ClRect = cl::Rect(20, 30, 180, 120);
    d.BorderRect = cl::Rect(10, 5, 190, 130);
    d.CaptionRect = cl::Rect(20, 5, 180, 30);
    d.HitTestLTPoint = {26, 20};
    d.HitTestRTPoint = {174, 20};
    d.HitTestLBPoint = {26, 124};
    d.HitTestRBPoint = {174, 124};
    d.HitTestSize = 6;
    d.AlphaBlendValue = 200;
    d.InActiveAlphaBlendValue = 150;
    d.RollUpFormHeight = 24;
    return d;
}

} // namespace

TEST(LayerFrame, DerivedSizes) {
    const LayerFrameData data = SyntheticLayer();
    const LayerSizes sizes = DeriveLayerSizes(data, {});
    // Each thickness is the distance from the border rectangle to the form area: 20 - 10 = 10
    // left, 30 - 5 = 25 above, 190 - 180 = 10 right, 130 - 120 = 10 below. Corners run from the
    // border rectangle to the hit-test points, so the top left one is 26 - 10 = 16 wide and 20 - 5
    // = 15 high.
    EXPECT_EQ(sizes.Border, (BorderSizes{10, 25, 10, 10}));
    EXPECT_EQ(sizes.Corners, (CornerExtents{{16, 15}, {16, 15}, {16, 6}, {16, 6}}));

    // Without a border rectangle: no thickness, and the corners stay as they were.
    LayerFrameData noBorder = data;
    noBorder.BorderRect = {};
    // The second argument holds the earlier sizes, the source of the corners that are kept.
    const LayerSizes kept = DeriveLayerSizes(noBorder, sizes);
    EXPECT_EQ(kept.Border, (BorderSizes{}));
    EXPECT_EQ(kept.Corners, sizes.Corners);
}

TEST(LayerFrame, FrameRectangle) {
    const cl::TRect form = cl::Rect(300, 200, 700, 500);
    LayerFrameData shifted = SyntheticLayer();
    shifted.LeftOffset = 2;
    shifted.TopOffset = 3;
    shifted.WidthOffset = -4;
    shifted.HeightOffset = -6;
    struct Case {
        const char* name;
        LayerFrameData data;
        bool collapsed;
        cl::TRect frame;
    };
    // The frame adds the picture's margins to the form: 300 - 20 = 280 and 500 + 20 = 520. Rolled
    // up, its bottom is 200 + 24 + 20 = 244, whatever the form's height. The width and height
    // offsets change the size, not the right and bottom edges: 282 + 440 - 4 = 718.
    const Case cases[] = {
        {"around the form", SyntheticLayer(), false, cl::Rect(280, 170, 720, 520)},
        {"rolled up: the roll-up height", SyntheticLayer(), true, cl::Rect(280, 170, 720, 244)},
        {"with offsets", shifted, false, cl::Rect(282, 173, 718, 517)},
    };
    for (const Case& c : cases) EXPECT_EQ(LayerFrameRect(c.data, form, c.collapsed), c.frame) << c.name;
}

TEST(LayerFrame, StripImages) {
    LayerFrameData stretched = SyntheticLayer();
    stretched.FullStretch = true;
    // The bands meet: the picture has no rows between them.
    LayerFrameData noSideRows = SyntheticLayer();
    noSideRows.Cut.LTPoint.Y = noSideRows.Cut.RTPoint.Y = 60;
    noSideRows.Cut.LBPoint.Y = noSideRows.Cut.RBPoint.Y = 60;
    struct Case {
        const char* name;
        LayerFrameData data;
        cl::TSize frame;
        LayerStrips strips;
    };
    // The sides fill 350 - 30 - 20 = 300 rows. The picture has 90 rows for them, so tiling takes 4
    // pieces, the last one cut, and stretching counts none. In a frame of 40 rows the top band
    // keeps its 30 and the bottom band gets 10, read from picture row 130 so that its outer edge
    // survives. Without side rows in the picture the sides stay empty, although the frame has room
    // for them.
    const Case cases[] = {
        {"tiled sides", SyntheticLayer(), {440, 350}, {{440, 30}, {440, 20}, {20, 300}, {20, 300}, 120, 90, 4}},
        {"stretched sides", stretched, {440, 350}, {{440, 30}, {440, 20}, {20, 300}, {20, 300}, 120, 90, 0}},
        {"shorter than both bands: the bottom band cut, no sides",
         SyntheticLayer(),
         {440, 40},
         {{440, 30}, {440, 10}, {}, {}, 130, 0, 0}},
        {"no rows between the bands in the picture", noSideRows, {440, 350}, {{440, 60}, {440, 80}, {}, {}, 60, 0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(LayerStripSizes(c.data, c.frame), c.strips) << c.name;
}

TEST(LayerFrame, HitZones) {
    const LayerFrameData data = SyntheticLayer();
    const LayerSizes sizes = DeriveLayerSizes(data, {});
    const cl::TRect form = cl::Rect(300, 200, 700, 500); // the frame is (280, 170, 720, 520)
    struct Probe {
        cl::TPoint p;
        LayerHit hit;
    };
    struct Case {
        const char* name;
        LayerWindow window;
        cl::TRect windowRect;
        bool canSize;
        std::vector<Probe> probes;
    };
    using enum LayerHit;
    // Points are in screen coordinates. The border's outer edges lie at 290 and 710 across and at
    // 175 and 510 down, so (285, 172) and (500, 515) are inside the frame picture but hit nothing.
    // The top left corner covers 290 to 306 by 175 to 190; (293, 195) is below it and counts as
    // the left side.
    const Case cases[] = {
        {"top",
         LayerWindow::Top,
         cl::Rect(280, 170, 720, 200),
         true,
         {{{292, 177}, TopLeft},
          {{500, 176}, Top},
          {{705, 180}, TopRight},
          {{500, 185}, None}, // the caption band moves the form
          {{302, 185}, None}, // the top-left corner's part over the caption
          {{293, 195}, Left},
          {{700, 195}, Right},
          {{285, 172}, None}}},
        {"bottom",
         LayerWindow::Bottom,
         cl::Rect(280, 500, 720, 520),
         true,
         {{{295, 507}, BottomLeft},
          {{500, 507}, Bottom},
          {{700, 508}, BottomRight},
          {{295, 502}, Left},
          {{705, 501}, Right},
          {{500, 502}, None},
          {{500, 515}, None}}},
        {"left", LayerWindow::Left, cl::Rect(280, 200, 300, 500), true, {{{290, 300}, Left}, {{285, 300}, None}}},
        {"right", LayerWindow::Right, cl::Rect(700, 200, 720, 500), true, {{{710, 300}, Right}, {{715, 300}, None}}},
        {"a form that cannot be sized",
         LayerWindow::Top,
         cl::Rect(280, 170, 720, 200),
         false,
         {{{292, 177}, None}, {{500, 176}, None}}},
    };
    for (const Case& c : cases) {
        const LayerHitInput input{c.window, c.windowRect, form, c.canSize};
        for (const Probe& probe : c.probes)
            EXPECT_EQ(LayerHitTest(data, sizes, input, probe.p), probe.hit)
                << c.name << " at " << probe.p.X << ", " << probe.p.Y;
    }
}

TEST(LayerFrame, AlphaFollowsTheForm) {
    const LayerFrameData data = SyntheticLayer(); // 200 active, 150 inactive
    const struct {
        int formAlpha;
        LayerAlpha alpha;
    } cases[] = {
        {0, {0, 0}}, {255, {200, 150}}, {17, {13, 10}}, {128, {100, 75}}, {200, {157, 118}},
    };
    // The skin's value is scaled by the form's alpha over 255 and rounded to the nearest: 200 *
    // 200 / 255 = 156.9 gives 157, where cutting off would give 156.
    for (const auto& c : cases) EXPECT_EQ(CheckFormAlpha(data, c.formAlpha), c.alpha) << c.formAlpha;
}
