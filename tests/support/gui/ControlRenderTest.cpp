/*
 * Renders a small tree of coloured controls off screen and compares single pixels with the colours
 * expected there. Both tests build the same nest on a form that stays hidden. One renders the
 * windowed parent with its children, the other renders windowless controls alone.
 */
#include "tests/support/gui/ControlRender.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/WinTestSupport.h"

#include <gtest/gtest.h>

using testing_support::kUnpaintedBackdrop;
using testing_support::RenderControl;
using wintest::Rgb;

namespace {

// A form that is never shown, holding a blue panel with a green windowed
// panel and a red windowless box inside it.
struct HiddenNest {
    // Declared first because the members below are initialised with this form as their owner.
    // Despite the helper's name, the form stays hidden until Show is called.
    wintest::FormPtr form{wintest::MakeShownForm(200, 150)};
    wintest::ColorPanel* outer = new wintest::ColorPanel(form.get(), cl::clBlue);
    wintest::ColorPanel* inner = new wintest::ColorPanel(form.get(), cl::clLime);
    wintest::ColorBox* box = new wintest::ColorBox(form.get(), cl::clRed);

    HiddenNest() {
        outer->SetParent(form.get());
        outer->SetBounds(10, 10, 120, 80);
        inner->SetParent(outer);
        inner->SetBounds(60, 30, 40, 30);
        box->SetParent(outer);
        box->SetBounds(5, 5, 20, 10);
    }
};

} // namespace

TEST(ControlRender, PaintsWindowedAndWindowlessChildrenInPlaceWithoutShowingTheForm) {
    HiddenNest nest;
    const auto shot = RenderControl(*nest.outer);
    ASSERT_EQ(shot.Width(), 120);
    ASSERT_EQ(shot.Height(), 80);
    struct Probe {
        int x, y;
        cl::TColor color;
    };
    // Pairs straddle each child's edges: the box at 5,5 sized 20 by 10 ends at pixel 24,14, so
    // 25,15 is blue again; the inner panel spans 60,30 to 99,59.
    const Probe probes[] = {
        {0, 0, cl::clBlue},   {119, 79, cl::clBlue}, {5, 5, cl::clRed},    {24, 14, cl::clRed},   {25, 15, cl::clBlue},
        {60, 30, cl::clLime}, {99, 59, cl::clLime},  {59, 29, cl::clBlue}, {100, 60, cl::clBlue},
    };
    for (const Probe& p : probes) EXPECT_EQ(shot.Pixel(p.x, p.y), Rgb(p.color)) << p.x << "," << p.y;
    // Asked after the render, so a render that had shown either window would fail here.
    EXPECT_FALSE(::IsWindowVisible(nest.form->Handle()));
    EXPECT_FALSE(::IsWindowVisible(nest.outer->Handle()));
    EXPECT_TRUE(shot.SavePng(testing_support::ScreenshotPath("test_support", "render_nested_panels.png")));
}

// A windowless control renders at its own size on the backdrop: an opaque
// one covers it, one that paints nothing leaves it.
TEST(ControlRender, WindowlessControlAloneOnTheBackdrop) {
    HiddenNest nest;
    const auto painted = RenderControl(*nest.box);
    ASSERT_EQ(painted.Width(), 20);
    ASSERT_EQ(painted.Height(), 10);
    EXPECT_EQ(painted.Pixel(0, 0), Rgb(cl::clRed));
    EXPECT_EQ(painted.Pixel(19, 9), Rgb(cl::clRed));

    // It lies on the blue panel, yet the backdrop must show through, since a windowless control is
    // rendered without its parent's picture.
    auto* blank = new cl::TGraphicControl(nest.form.get());
    blank->SetParent(nest.outer);
    blank->SetBounds(0, 40, 8, 6);
    const auto untouched = RenderControl(*blank, 0x123456);
    EXPECT_EQ(untouched.Pixel(3, 3), 0x123456u);
    EXPECT_EQ(RenderControl(*blank).Pixel(3, 3), kUnpaintedBackdrop);
}
