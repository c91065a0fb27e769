/*
 * Computes whole window frames from a size, a border style and an optional skin, and compares
 * client area, caption, buttons, bands and region with values worked out by hand. ComputeFrame is
 * the entry to it all; MapSkinRect then uses its result to carry a rectangle from the skin's
 * picture to the window. The synthetic skin is 160 by 80, so most expected numbers are a picture
 * coordinate plus dx = width - 160 or dy = height - 80. Parts tied to the right or bottom move by
 * these, the others stay.
 */
#include "skin/forms/frame/geometry/FrameGeometry.h"
#include "tests/skin/forms/frame/SyntheticFrame.h"

#include <gtest/gtest.h>

using namespace skinframe;
using skinframe_test::SyntheticFrame;

TEST(FrameGeometry, SkinnedFrameAtThreeSizes) {
    const FormSkinFrame skin = SyntheticFrame();
    struct Case {
        const char* name;
        cl::TSize window;
        cl::TRect client;
        cl::TRect caption;
        cl::TRect buttons;
        FrameBands bands;
        cl::TRect mask;
        cl::TPoint hitRB;
    };
    // At 400 by 300, dx is 240 and dy is 220: the caption's right end goes from 104 to 344, the
    // buttons from 108 to 348 and the client's bottom from 76 to 296. At 100 by 50 both are
    // negative and the same sums hold. At 10 by 10 the client's bottom would be 76 - 70 = 6, above
    // its top of 24, so it is raised to 24. The caption is not corrected that way and ends at 104
    // - 150 = -46, so its width can be negative.
    const Case cases[] = {
        {"stored size",
         {160, 80},
         cl::Rect(4, 24, 156, 76),
         cl::Rect(24, 4, 104, 20),
         cl::Rect(108, 4, 152, 20),
         {cl::Rect(0, 0, 160, 24), cl::Rect(0, 24, 4, 76), cl::Rect(156, 24, 160, 76), cl::Rect(0, 76, 160, 80)},
         cl::Rect(4, 4, 156, 76),
         {152, 72}},
        {"wider and taller",
         {400, 300},
         cl::Rect(4, 24, 396, 296),
         cl::Rect(24, 4, 344, 20),
         cl::Rect(348, 4, 392, 20),
         {cl::Rect(0, 0, 400, 24), cl::Rect(0, 24, 4, 296), cl::Rect(396, 24, 400, 296), cl::Rect(0, 296, 400, 300)},
         cl::Rect(4, 4, 396, 296),
         {392, 292}},
        {"smaller than the picture",
         {100, 50},
         cl::Rect(4, 24, 96, 46),
         cl::Rect(24, 4, 44, 20),
         cl::Rect(48, 4, 92, 20),
         {cl::Rect(0, 0, 100, 24), cl::Rect(0, 24, 4, 46), cl::Rect(96, 24, 100, 46), cl::Rect(0, 46, 100, 50)},
         cl::Rect(4, 4, 96, 46),
         {92, 42}},
        // The client turns inside out; the window still gets an empty one, and
        // the sides have no rows left between the bands.
        {"below the bands",
         {10, 10},
         cl::Rect(4, 24, 6, 24),
         cl::Rect(24, 4, -46, 20),
         cl::Rect(-42, 4, 2, 20),
         {cl::Rect(0, 0, 10, 24), {}, {}, cl::Rect(0, 6, 10, 10)},
         cl::Rect(4, 4, 6, 6),
         {2, 2}},
    };
    for (const Case& c : cases) {
        FrameInput in;
        in.Window = c.window;
        // The input holds a pointer to the skin, so the skin must outlive the ComputeFrame call.
        in.Skin = &skin;
        const FrameGeometry g = ComputeFrame(in);
        EXPECT_EQ(g.Look, FrameLook::Skinned) << c.name;
        EXPECT_EQ(g.Client, c.client) << c.name;
        EXPECT_EQ(g.CaptionRect, c.caption) << c.name;
        EXPECT_EQ(g.ButtonsRect, c.buttons) << c.name;
        EXPECT_EQ(g.Bands, c.bands) << c.name;
        EXPECT_EQ(g.Region, RegionKind::Mask) << c.name;
        EXPECT_EQ(g.RegionRect, c.mask) << c.name;
        // The bottom and right strips of the mask begin where its inner rectangle ends, so these
        // points have to move together with it. The 4 is the inner rectangle's top.
        EXPECT_EQ(g.MaskBottomAt, (cl::TPoint{0, c.mask.Bottom})) << c.name;
        EXPECT_EQ(g.MaskRightAt, (cl::TPoint{c.mask.Right, 4})) << c.name;
        EXPECT_EQ(g.HitTestRBPoint, c.hitRB) << c.name;
        // Tied to the top left corner, so it is the same at each size, while its opposite point
        // moves with dx and dy.
        EXPECT_EQ(g.HitTestLTPoint, (cl::TPoint{8, 8})) << c.name;
    }
}

// The buttons row keeps its place or follows the right edge by where it lies
// in the picture (160 wide, top-right corner piece from x = 144 here).
TEST(FrameGeometry, ButtonsRowFollowsTheRightEdgeWhenAnchoredThere) {
    struct Case {
        const char* name;
        int rtX; // the top-right corner point's x
        cl::TRect skinRow;
        cl::TRect at400; // in a 400-wide window: dx = 240
    };
    // The row's left edge decides, not its centre: 62 to 154 has its centre at 108, right of the
    // middle at 80, and still stays when the corner piece starts at 144. With the corner piece
    // starting at 60 the same row lies inside it and moves to 62 + 240 = 302. A row starting at
    // 108 moves although it begins before the corner piece.
    const Case cases[] = {
        {"left of the middle", 144, cl::Rect(6, 4, 50, 20), cl::Rect(6, 4, 50, 20)},
        {"right of the middle", 144, cl::Rect(108, 4, 152, 20), cl::Rect(348, 4, 392, 20)},
        // A long row that starts left of the middle but wholly inside the
        // top-right corner piece, as a skin with five buttons has it.
        {"long row in the corner piece", 60, cl::Rect(62, 4, 154, 20), cl::Rect(302, 4, 394, 20)},
        {"long row across the top band", 144, cl::Rect(62, 4, 154, 20), cl::Rect(62, 4, 154, 20)},
    };
    for (const Case& c : cases) {
        FormSkinFrame skin = SyntheticFrame();
        skin.Cut.RTPoint.X = c.rtX;
        skin.ButtonsRect = c.skinRow;
        FrameInput in;
        in.Window = {400, 300};
        in.Skin = &skin;
        EXPECT_EQ(ComputeFrame(in).ButtonsRect, c.at400) << c.name;
        // Here dx is 0, so a row that follows the edge and one that stays must both land on the
        // skin's own rectangle.
        in.Window = {160, 80};
        EXPECT_EQ(ComputeFrame(in).ButtonsRect, c.skinRow) << c.name << " at the picture's size";
    }
}

TEST(FrameGeometry, LooksByFormShape) {
    const FormSkinFrame skin = SyntheticFrame();
    struct Case {
        const char* name;
        FormBorder border;
        bool maximizedChild;
        bool skinned;
        bool layeredFull;
        std::optional<int> collapsedHeight;
        FrameLook look;
        cl::TRect client;
        cl::TRect caption;
        RegionKind region;
        cl::TRect regionRect;
    };
    const cl::TRect whole = cl::Rect(0, 0, 300, 200);
    // The default look has a border of 3 and leaves 3 between caption and client: 19 + 3 = 22, or
    // 15 + 3 = 18 for the tool windows. With a skin the caption ends at 104 + 140 = 244, and it is
    // computed even where no frame is drawn. A borderless form or a maximized child gets no frame
    // despite its skin, and its client is the whole window. Rolled up, the layered form keeps its
    // full client and only the region shrinks to the collapsed height.
    const Case cases[] = {
        {"default, sizeable",
         FormBorder::Sizeable,
         false,
         false,
         false,
         {},
         FrameLook::Default,
         cl::Rect(3, 22, 297, 197),
         cl::Rect(3, 3, 297, 19),
         RegionKind::Rectangle,
         whole},
        {"default, dialog",
         FormBorder::Dialog,
         false,
         false,
         false,
         {},
         FrameLook::Default,
         cl::Rect(3, 22, 297, 197),
         cl::Rect(3, 3, 297, 19),
         RegionKind::Rectangle,
         whole},
        {"default, tool window",
         FormBorder::ToolWindow,
         false,
         false,
         false,
         {},
         FrameLook::Default,
         cl::Rect(3, 18, 297, 197),
         cl::Rect(3, 3, 297, 15),
         RegionKind::Rectangle,
         whole},
        {"default, sizeable tool window",
         FormBorder::SizeToolWin,
         false,
         false,
         false,
         {},
         FrameLook::Default,
         cl::Rect(3, 18, 297, 197),
         cl::Rect(3, 3, 297, 15),
         RegionKind::Rectangle,
         whole},
        {"borderless", FormBorder::None, false, false, false, {}, FrameLook::None, whole, {}, RegionKind::Remove, {}},
        {"borderless, skinned",
         FormBorder::None,
         false,
         true,
         false,
         {},
         FrameLook::None,
         whole,
         cl::Rect(24, 4, 244, 20),
         RegionKind::Remove,
         {}},
        {"maximized child",
         FormBorder::Sizeable,
         true,
         true,
         false,
         {},
         FrameLook::None,
         whole,
         cl::Rect(24, 4, 244, 20),
         RegionKind::Rectangle,
         whole},
        {"layered full border",
         FormBorder::Sizeable,
         false,
         true,
         true,
         {},
         FrameLook::LayeredFull,
         whole,
         cl::Rect(24, 4, 244, 20),
         RegionKind::Rectangle,
         whole},
        {"layered full border, rolled up", FormBorder::Sizeable, false, true, true, 30, FrameLook::LayeredFull, whole,
         cl::Rect(24, 4, 244, 20), RegionKind::Rectangle, cl::Rect(0, 0, 300, 30)},
        {"skinned, not layered",
         FormBorder::Single,
         false,
         true,
         false,
         {},
         FrameLook::Skinned,
         cl::Rect(4, 24, 296, 196),
         cl::Rect(24, 4, 244, 20),
         RegionKind::Mask,
         cl::Rect(4, 4, 296, 196)},
    };
    for (const Case& c : cases) {
        FrameInput in;
        in.Window = {300, 200};
        in.Border = c.border;
        in.MaximizedChild = c.maximizedChild;
        // A null skin is what selects the default look.
        in.Skin = c.skinned ? &skin : nullptr;
        in.LayeredFullBorder = c.layeredFull;
        in.CollapsedHeight = c.collapsedHeight;
        const FrameGeometry g = ComputeFrame(in);
        EXPECT_EQ(g.Look, c.look) << c.name;
        EXPECT_EQ(g.Client, c.client) << c.name;
        EXPECT_EQ(g.CaptionRect, c.caption) << c.name;
        EXPECT_EQ(g.Region, c.region) << c.name;
        // When the region is to be removed there is no rectangle to compare, so the empty one in
        // those cases is not checked.
        if (c.region != RegionKind::Remove) {
            EXPECT_EQ(g.RegionRect, c.regionRect) << c.name;
        }
    }
}

TEST(FrameGeometry, DefaultBandsSurroundTheClient) {
    FrameInput in;
    in.Window = {300, 200};
    const FrameGeometry g = ComputeFrame(in);
    // The top and bottom bands take the full width, corners included, and the side bands fill only
    // the rows between them, 22 to 197. So the four meet without overlapping and leave exactly the
    // client free.
    EXPECT_EQ(g.Bands, (FrameBands{cl::Rect(0, 0, 300, 22), cl::Rect(0, 22, 3, 197), cl::Rect(297, 22, 300, 197),
                                   cl::Rect(0, 197, 300, 200)}));
    EXPECT_EQ(g.ButtonSize, 17);
}

TEST(FrameGeometry, SkinRectsFollowTheirCornerPieces) {
    const FormSkinFrame skin = SyntheticFrame();
    FrameInput in;
    in.Window = {400, 300}; // dx 240, dy 220
    in.Skin = &skin;
    const FrameGeometry g = ComputeFrame(in);
    struct Case {
        const char* name;
        cl::TRect skinRect;
        cl::TRect expected;
    };
    // The two ends of a rectangle are mapped by the corner pieces they lie in. Both in one corner
    // means a plain move, such as 146 + 240 = 386 at the top right or 66 + 220 = 286 at the bottom
    // left. In different corners each end takes its own shift and the rectangle grows: 2 to 150
    // becomes 2 to 390. A rectangle that lies in no corner is returned unchanged.
    const Case cases[] = {
        {"in the top-left corner", cl::Rect(2, 2, 10, 10), cl::Rect(2, 2, 10, 10)},
        {"in the top-right corner", cl::Rect(146, 2, 154, 10), cl::Rect(386, 2, 394, 10)},
        {"in the bottom-left corner", cl::Rect(2, 66, 10, 74), cl::Rect(2, 286, 10, 294)},
        {"in the bottom-right corner", cl::Rect(146, 66, 154, 74), cl::Rect(386, 286, 394, 294)},
        {"top-left to bottom-right grows both ways", cl::Rect(2, 2, 150, 70), cl::Rect(2, 2, 390, 290)},
        {"top-left to top-right grows across", cl::Rect(2, 2, 150, 20), cl::Rect(2, 2, 390, 20)},
        {"bottom-left to bottom-right grows across and moves down", cl::Rect(2, 66, 150, 74),
         cl::Rect(2, 286, 390, 294)},
        {"top-left to bottom-left grows down", cl::Rect(2, 2, 10, 70), cl::Rect(2, 2, 10, 290)},
        {"top-right to bottom-right moves right and grows down", cl::Rect(146, 2, 154, 70), cl::Rect(386, 2, 394, 290)},
        {"ending on a corner's edge is not inside it", cl::Rect(2, 2, 16, 10), cl::Rect(2, 2, 16, 10)},
        {"in the middle stays", cl::Rect(40, 40, 50, 50), cl::Rect(40, 40, 50, 50)},
    };
    // The geometry must come from the same skin, since the shift is the difference between its
    // window and the skin's picture.
    for (const Case& c : cases) EXPECT_EQ(MapSkinRect(skin, g, c.skinRect), c.expected) << c.name;
}
