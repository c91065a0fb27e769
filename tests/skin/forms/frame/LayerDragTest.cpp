/*
 * Checks what one mouse movement does to a form with a layered border. LayerDragStep turns a
 * sizing zone, the movement and the cursor into new form bounds, or into no step at all;
 * LayerCaptionMoveTo does the same for the position when the caption is dragged. Both return an
 * optional, and the tests compare whether there is a result before they read it. A step also says
 * whether the frame has to move before the form.
 */
#include "skin/forms/frame/layer/LayerDrag.h"
#include "tests/skin/forms/frame/SyntheticFrame.h"

#include <gtest/gtest.h>

#include <optional>

using namespace skinframe;

TEST(LayerDrag, Steps) {
    using enum LayerHit;
    // A 400 x 300 form at (300, 200) unless said; the border reaches 10 pixels
    // out at the sides and the bottom, 25 above, with 6-pixel zones.
    const cl::TRect form = cl::Rect(300, 200, 700, 500);
    // An empty bounds value means that no step may come back, which is not the same as a step with
    // an empty rectangle.
    struct Case {
        const char* name;
        LayerHit zone;
        cl::TRect form;
        int dx;
        int dy;
        cl::TPoint cursor;
        std::optional<cl::TRect> bounds; // as left, top, width, height
        bool moveFrameFirst;
    };
    // An edge that moves outwards waits for the cursor: the left edge stays with the cursor at 300
    // and moves with it at 285. Width limits cut the size: 995 + 10 becomes 1000 on the right. On
    // the left the same cut would shift the opposite edge, as 205 - 10 = 195 raised to 200 would,
    // so the whole step is dropped, even when the height could still change. The frame goes first
    // in the cases where the top edge moves down.
    const Case cases[] = {
        {"left edge in", Left, form, 10, 0, {300, 300}, cl::Bounds(310, 200, 390, 300), false},
        {"left edge out, cursor still inside the zone's limit", Left, form, -10, 0, {300, 300}, {}, false},
        {"left edge out", Left, form, -10, 0, {285, 300}, cl::Bounds(290, 200, 410, 300), false},
        {"left edge in at the minimum width: the right edge would move",
         Left,
         cl::Rect(300, 200, 505, 500),
         10,
         0,
         {310, 300},
         {},
         false},
        {"no movement", Left, form, 0, 0, {300, 300}, {}, false},
        {"right edge out", Right, form, 10, 0, {715, 300}, cl::Bounds(300, 200, 410, 300), false},
        {"right edge out, cursor still inside the zone's limit", Right, form, 10, 0, {700, 300}, {}, false},
        {"right edge in", Right, form, -10, 0, {690, 300}, cl::Bounds(300, 200, 390, 300), false},
        {"right edge out to the maximum",
         Right,
         cl::Rect(300, 200, 1295, 500),
         10,
         0,
         {1310, 300},
         cl::Bounds(300, 200, 1000, 300),
         false},
        {"top edge up", Top, form, 0, -10, {500, 170}, cl::Bounds(300, 190, 400, 310), false},
        {"top edge down: the frame moves first", Top, form, 0, 10, {500, 210}, cl::Bounds(300, 210, 400, 290), true},
        {"bottom edge down", Bottom, form, 0, 10, {500, 512}, cl::Bounds(300, 200, 400, 310), false},
        {"bottom-right, width at its minimum: only the height changes",
         BottomRight,
         cl::Rect(300, 200, 500, 500),
         -10,
         10,
         {490, 512},
         cl::Bounds(300, 200, 200, 310),
         false},
        {"top-left, width at its minimum: the right edge would move",
         TopLeft,
         cl::Rect(300, 200, 500, 500),
         10,
         -10,
         {310, 170},
         {},
         false},
        {"top-left, one axis still inside its limit: it keeps its size",
         TopLeft,
         form,
         -5,
         -10,
         {300, 170},
         cl::Bounds(300, 190, 400, 310),
         false},
        {"top-right", TopRight, form, 10, 10, {715, 190}, cl::Bounds(300, 210, 410, 290), true},
        {"bottom-left", BottomLeft, form, -10, 10, {285, 512}, cl::Bounds(290, 200, 410, 310), false},
        {"no zone", None, form, 10, 10, {500, 300}, {}, false},
    };
    for (const Case& c : cases) {
        DragInput in;
        in.Zone = c.zone;
        in.Form = c.form;
        in.Dx = c.dx;
        in.Dy = c.dy;
        in.Cursor = c.cursor;
        // Smallest and largest width, then smallest and largest height. The border below is given
        // as left, top, right, bottom.
        in.Limits = {200, 1000, 100, 800};
        in.Border = {10, 25, 10, 10};
        in.HitTestSize = 6;
        const std::optional<DragStep> step = LayerDragStep(in);
        // This has to stop the test on a mismatch, because the expected bounds are dereferenced
        // below whenever a step exists.
        ASSERT_EQ(step.has_value(), c.bounds.has_value()) << c.name;
        if (step) {
            EXPECT_EQ(step->Bounds, *c.bounds) << c.name;
            EXPECT_EQ(step->MoveFrameFirst, c.moveFrameFirst) << c.name;
        }
    }
}

// A drag on a full border's caption band: the form follows the mouse, and a
// magnetic correction is taken only when it points the way the mouse moves.
TEST(LayerDrag, CaptionMoves) {
    struct Case {
        const char* name;
        int dx;
        int dy;
        std::optional<cl::TPoint> snapped;
        std::optional<cl::TPoint> to;
    };
    const cl::TPoint at{100, 80};
    // Without snapping the target is the position plus the movement, (100 + 7, 80 - 3). Each axis
    // is judged alone: with movement (-2, -4) and a snap to (90, 80), x follows the pull to the
    // left while y stays at 80, since that pull points down against the mouse. If neither axis
    // moves, there is no result.
    const Case cases[] = {
        {"no magnetism", 7, -3, {}, cl::TPoint{107, 77}},
        {"snapping changes nothing", 7, -3, cl::TPoint{107, 77}, cl::TPoint{107, 77}},
        {"pulled further right while moving right", 7, 0, cl::TPoint{112, 80}, cl::TPoint{112, 80}},
        {"held back left while moving right", 7, 0, cl::TPoint{100, 80}, {}},
        {"pulled up while moving up", 0, -4, cl::TPoint{100, 70}, cl::TPoint{100, 70}},
        {"pulled down while moving up, left while moving left", -2, -4, cl::TPoint{90, 80}, cl::TPoint{90, 80}},
        {"held back on both axes", 5, 5, cl::TPoint{100, 80}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<cl::TPoint> to = LayerCaptionMoveTo(at, c.dx, c.dy, c.snapped);
        ASSERT_EQ(to.has_value(), c.to.has_value());
        if (to) {
            EXPECT_EQ(to->X, c.to->X);
            EXPECT_EQ(to->Y, c.to->Y);
        }
    }
}

// The cursor is past the right and bottom edges and the size of 400 x 300 is well within the
// limits, so the zone alone has to rule out the step.
TEST(LayerDrag, TheCaptionBandAndItsObjectsSizeNothing) {
    for (const LayerHit zone : {LayerHit::Caption, LayerHit::Object}) {
        DragInput input;
        input.Zone = zone;
        input.Form = cl::Rect(300, 200, 700, 500);
        input.Dx = 10;
        input.Dy = 10;
        input.Cursor = {720, 520};
        input.Limits = {100, 2000, 100, 2000};
        EXPECT_FALSE(LayerDragStep(input).has_value());
    }
}
