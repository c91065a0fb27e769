/*
 * Asks for the hit code of single points on frames of both looks and compares it with the expected
 * one. Each test computes the frame first, then fills a HitContext with the form's state, the
 * caption's object rectangles and, for a skin, the border width and mask. HitTestDefault and
 * HitTestSkin take points relative to the window; FrameHitTest takes screen points and the
 * window's rectangle. The expected codes show an order of precedence: a sizing edge comes before
 * the caption, unless the form's state rules sizing out.
 */
#include "skin/forms/frame/geometry/HitTest.h"
#include "skin/forms/frame/caption/CaptionObjects.h"
#include "tests/skin/forms/frame/SyntheticFrame.h"

#include <gtest/gtest.h>

using namespace skinframe;
using skinframe_test::SyntheticFrame;

namespace {

enum class Shape { Sizeable, ToolWindow, Maximized, RolledUp };

// Maximized and rolled-up forms stay sizeable here on purpose of the probes: their edges must give
// no sizing code although the border style would allow it.
HitState StateOf(Shape shape) {
    HitState s;
    s.Sizeable = shape != Shape::ToolWindow;
    s.Maximized = shape == Shape::Maximized;
    s.RolledUp = shape == Shape::RolledUp;
    return s;
}

// A black strip whose outer corner pixels (the rounded corners of the mask)
// are cut away.
MaskStrip Strip(int width, int height, bool cutLeftCorner, bool cutRightCorner, bool cutTopRows) {
    MaskStrip strip{width, height, std::vector<std::uint8_t>(static_cast<size_t>(width * height), 1)};
    // Clears a small triangle in each chosen corner: two pixels in the outermost row and one in
    // the next. For a bottom strip the rows are counted from its lower end, so the triangle points
    // outwards there too.
    for (int y = 0; y < 2; ++y) {
        const int row = cutTopRows ? y : height - 1 - y;
        for (int x = 0; x < 2 - y; ++x) {
            if (cutLeftCorner) strip.Black[static_cast<size_t>(row * width + x)] = 0;
            if (cutRightCorner) strip.Black[static_cast<size_t>(row * width + width - 1 - x)] = 0;
        }
    }
    return strip;
}

struct Probe {
    cl::TPoint p;
    HitCode code;
};

} // namespace

TEST(HitTest, DefaultLook) {
    using enum HitCode;
    struct Case {
        const char* name;
        Shape shape;
        FormBorder border;
        cl::TSize size;
        std::vector<Probe> probes;
    };
    // The client covers rows 22 to 196. Row 197 already belongs to the bottom band but not yet to
    // the sizing edge, so it is Object, and 198 is Bottom. Row 20 lies between the caption's end
    // at 19 and the client and is Object as well. The points at x = 10 and x = 260 are in the
    // caption's rows but fall on the icon and the buttons.
    const Case cases[] = {
        {"sizeable",
         Shape::Sizeable,
         FormBorder::Sizeable,
         {300, 200},
         {{{0, 0}, TopLeft},
          {{299, 0}, TopRight},
          {{0, 199}, BottomLeft},
          {{299, 199}, BottomRight},
          {{2, 100}, Left},
          {{150, 2}, Top},
          {{298, 100}, Right},
          {{150, 198}, Bottom},
          {{150, 197}, Object},
          {{3, 100}, Client},
          {{150, 100}, Client},
          {{100, 10}, Caption},
          {{10, 10}, Object},
          {{260, 10}, Object},
          {{150, 20}, Object}}},
        {"tool window",
         Shape::ToolWindow,
         FormBorder::ToolWindow,
         {200, 100},
         {{{0, 0}, Object}, {{1, 50}, Object}, {{100, 8}, Caption}, {{190, 8}, Object}, {{100, 50}, Client}}},
        {"maximized",
         Shape::Maximized,
         FormBorder::Sizeable,
         {300, 200},
         {{{0, 0}, Object}, {{1, 100}, Object}, {{100, 10}, Caption}, {{150, 100}, Client}}},
    };
    for (const Case& c : cases) {
        FrameInput in;
        in.Window = c.size;
        in.Border = c.border;
        const FrameGeometry frame = ComputeFrame(in);
        std::vector<CaptionObject> objects = DefaultCaptionObjects();
        ButtonStateRules rules;
        // The icons set the button states first, and LayoutDefaultObjects then turns the objects
        // into the rectangles that the hit test compares with the point.
        rules.Icons = {.SystemMenu = true, .Minimize = true, .Maximize = true};
        UpdateButtonStates(ListOf(objects), rules);
        HitContext context;
        context.State = StateOf(c.shape);
        context.DefaultCaption = LayoutDefaultObjects(ListOf(objects), frame, {});
        for (const Probe& probe : c.probes)
            EXPECT_EQ(HitTestDefault(frame, context, probe.p), probe.code)
                << c.name << " at " << probe.p.X << ", " << probe.p.Y;
    }
}

TEST(HitTest, SkinnedFrame) {
    using enum HitCode;
    const FormSkinFrame skin = SyntheticFrame();
    FrameInput in;
    in.Window = {400, 300};
    in.Skin = &skin;
    const FrameGeometry frame = ComputeFrame(in);
    // The mask's strips at this size: rounded outer corners, black elsewhere.
    MaskStrips mask;
    // The strips fit around the inner part of the 400 by 300 window: 24 rows above, 4 below, and
    // 300 - 24 - 4 = 272 rows for the sides. The side strips have no cut corners, so their last
    // argument has no effect.
    mask.Top = Strip(400, 24, true, true, true);
    mask.Bottom = Strip(400, 4, true, true, false);
    mask.Left = Strip(4, 272, false, false, true);
    mask.Right = Strip(4, 272, false, false, true);
    struct Case {
        const char* name;
        Shape shape;
        bool withMask;
        bool objectActive;
        bool sizeMove;
        std::vector<Probe> probes;
    };
    // Without a mask the border width of 4 decides: x = 3 is Left and x = 4 is Client, and on the
    // other side 400 - 4 = 396 is the first Right. Where sizing is ruled out, the same edge points
    // become Object. Rolled up, even the middle of the window is Object, as no client is showing.
    const Case cases[] = {
        {"sizeable",
         Shape::Sizeable,
         true,
         false,
         false,
         {{{0, 0}, TopLeft},
          {{1, 1}, TopLeft},
          {{399, 2}, TopRight},
          {{200, 1}, Top},
          // Its probes land beyond the side strips' width and height.
          {{1, 150}, Left},
          {{398, 150}, Right},
          {{200, 298}, Bottom},
          {{2, 298}, BottomLeft},
          {{399, 299}, BottomRight},
          // Inside the mask's inner part no probe counts.
          {{6, 150}, Client},
          {{200, 10}, Caption},
          {{20, 10}, Object},
          {{200, 150}, Client}}},
        {"sizeable, no mask: the border width decides",
         Shape::Sizeable,
         false,
         false,
         false,
         {{{3, 150}, Left}, {{4, 150}, Client}, {{200, 3}, Top}, {{200, 10}, Caption}, {{396, 150}, Right}}},
        {"tool window",
         Shape::ToolWindow,
         true,
         false,
         false,
         {{{1, 1}, Object}, {{1, 150}, Object}, {{200, 10}, Caption}, {{200, 150}, Client}}},
        {"maximized",
         Shape::Maximized,
         true,
         false,
         false,
         {{{1, 1}, Object}, {{398, 150}, Object}, {{200, 10}, Caption}, {{200, 150}, Client}}},
        {"rolled up: caption or object",
         Shape::RolledUp,
         true,
         false,
         false,
         {{{1, 150}, Object}, {{200, 150}, Object}, {{200, 10}, Caption}}},
        {"a caption object under the mouse",
         Shape::Sizeable,
         true,
         true,
         false,
         {{{20, 10}, Object}, {{1, 150}, Object}, {{200, 10}, Caption}, {{200, 150}, Client}}},
        {"a caption object under the mouse while sizing", Shape::Sizeable, true, true, true, {{{1, 150}, Left}}},
    };
    for (const Case& c : cases) {
        HitContext context;
        context.State = StateOf(c.shape);
        context.State.ObjectActive = c.objectActive;
        // An active caption object suppresses the sizing codes, so that (1, 150) turns from Left
        // into Object. While the form is being sized the edge must keep its answer, and this flag
        // brings it back.
        context.State.SizeMove = c.sizeMove;
        context.CaptionObjectRect = cl::Rect(40, 4, 390, 20);
        context.ObjectRects = {cl::Rect(8, 4, 36, 20)}; // a system-menu button left of the title
        context.BorderW = skin.BorderW;
        // Null means no mask, which makes the hit test fall back to BorderW.
        context.Mask = c.withMask ? &mask : nullptr;
        for (const Probe& probe : c.probes)
            EXPECT_EQ(HitTestSkin(frame, context, probe.p), probe.code)
                << c.name << " at " << probe.p.X << ", " << probe.p.Y;
    }
}

TEST(HitTest, QuickButtonsTakeTheCaptionsLeftPart) {
    using enum HitCode;
    const FormSkinFrame skin = SyntheticFrame();
    FrameInput in;
    in.Window = {400, 300};
    in.Skin = &skin;
    const FrameGeometry frame = ComputeFrame(in);
    HitContext context;
    context.State = StateOf(Shape::Sizeable);
    context.CaptionObjectRect = cl::Rect(40, 4, 390, 20);
    context.QuickButtonsWidth = 48;
    context.BorderW = skin.BorderW;
    // The quick buttons take 48 pixels from the title's left edge at 40, so 87 is their last
    // column and 88 the first of the caption.
    EXPECT_EQ(HitTestSkin(frame, context, {87, 10}), Object);
    EXPECT_EQ(HitTestSkin(frame, context, {88, 10}), Caption);
}

// The title object can end far from the buttons (a dialog with only a close
// button): the caption band between them still moves the form, while every
// visible object and the quick buttons keep their own answer.
TEST(HitTest, ACaptionPointOnNoObjectIsCaption) {
    using enum HitCode;
    const FormSkinFrame skin = SyntheticFrame();
    FrameInput in;
    in.Window = {400, 300};
    in.Skin = &skin;
    const FrameGeometry frame = ComputeFrame(in);
    const cl::TRect close = cl::Rect(376, 4, 392, 20);
    struct Case {
        const char* name;
        Shape shape;
        int quickButtonsWidth;
        std::vector<Probe> probes;
    };
    // Right edges are exclusive: 226 is just past the title and 375 just before the close button,
    // and both are Caption. The band starts at x = 4 and covers rows 4 to 19, so x = 3 and rows 2
    // and 22 are Object on a form that cannot be sized. On a sizeable one row 1 is Top, inside the
    // border width of 4. Quick buttons 30 wide reach from 40 to 69, so 50 is Object and 70 is
    // Caption.
    const Case cases[] = {
        {"tool dialog: title ends at 226, close button at the right",
         Shape::ToolWindow,
         0,
         {{{100, 10}, Caption},
          {{226, 10}, Caption},
          {{300, 10}, Caption},
          {{375, 10}, Caption},
          {{380, 10}, Object},
          {{4, 10}, Caption},
          {{3, 10}, Object},
          {{300, 2}, Object},
          {{300, 22}, Object}}},
        {"sizeable: the sizing edge comes first",
         Shape::Sizeable,
         0,
         {{{300, 10}, Caption}, {{300, 1}, Top}, {{380, 10}, Object}}},
        {"maximized", Shape::Maximized, 0, {{{300, 10}, Caption}, {{380, 10}, Object}}},
        {"rolled up", Shape::RolledUp, 0, {{{300, 10}, Caption}, {{380, 10}, Object}}},
        {"quick buttons at the title's left", Shape::ToolWindow, 30, {{{50, 10}, Object}, {{70, 10}, Caption}}},
    };
    for (const Case& c : cases) {
        HitContext context;
        context.State = StateOf(c.shape);
        context.CaptionObjectRect = cl::Rect(40, 4, 226, 20);
        // The close button is the only object besides the title, so the band between 226 and 376
        // has nothing else to claim it.
        context.ObjectRects = {close};
        context.QuickButtonsWidth = c.quickButtonsWidth;
        context.BorderW = skin.BorderW;
        for (const Probe& probe : c.probes)
            EXPECT_EQ(HitTestSkin(frame, context, probe.p), probe.code)
                << c.name << " at " << probe.p.X << ", " << probe.p.Y;
    }
}

TEST(HitTest, FormsWithoutAFrameOfTheirOwnAreAllClient) {
    using enum HitCode;
    const FormSkinFrame skin = SyntheticFrame();
    // A child window at (500, 300) on the screen, whose position in its parent is (0, 0).
    const cl::TRect window = cl::Bounds(500, 300, 400, 300);
    struct Case {
        const char* name;
        FormBorder border;
        bool skinned;
        bool maximizedChild;
        bool layeredFull;
        cl::TPoint screen;
        HitCode code;
    };
    // Taking off the window's origin, (501, 301) is (1, 1) and (700, 310) is (200, 10). On a
    // framed form these would be the sizing corner and the caption, so Client shows that the
    // missing frame decides before any point is looked up. The last two cases have a frame and get
    // the usual codes, which proves that the offset is taken from the window's rectangle.
    const Case cases[] = {
        {"borderless child, default look", FormBorder::None, false, false, false, {501, 301}, Client},
        {"borderless child, skinned, on what would be its caption",
         FormBorder::None,
         true,
         false,
         false,
         {700, 310},
         Client},
        {"maximized child", FormBorder::Sizeable, true, true, false, {501, 301}, Client},
        {"layered full border", FormBorder::Sizeable, true, false, true, {501, 301}, Client},
        {"framed child: its own rectangle places the point",
         FormBorder::Sizeable,
         true,
         false,
         false,
         {700, 310},
         Caption},
        {"framed child, default look", FormBorder::Sizeable, false, false, false, {500, 300}, TopLeft},
    };
    for (const Case& c : cases) {
        FrameInput in;
        in.Window = {400, 300};
        in.Border = c.border;
        in.Skin = c.skinned ? &skin : nullptr;
        in.MaximizedChild = c.maximizedChild;
        in.LayeredFullBorder = c.layeredFull;
        const FrameGeometry frame = ComputeFrame(in);
        HitContext context;
        // Sizeable for all cases, so a frameless form that wrongly looked at its edges would
        // answer with a sizing code.
        context.State = StateOf(Shape::Sizeable);
        context.CaptionObjectRect = cl::Rect(40, 4, 390, 20);
        context.BorderW = skin.BorderW;
        EXPECT_EQ(FrameHitTest(frame, context, c.screen, window), c.code) << c.name;
    }
}
