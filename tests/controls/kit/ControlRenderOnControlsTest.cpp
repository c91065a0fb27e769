/*
 * Renders a small panel scene to bitmaps and compares the pixels with expected colours and with a
 * capture of the screen. Both tests build the scene afresh under the classic look. The first
 * renders each control alone while the form stays invisible; the second renders the whole panel
 * before and after showing the form, so the hidden render has to come before the call to Show.
 */
#include "tests/support/TestSupport.h"
#include "tests/support/gui/ControlRender.h"
#include "tests/support/gui/StdControlTestSupport.h"

#include "classlib/gui/stdctrls/TEdit.h"
#include "classlib/gui/window/services/TScopedClassicLook.h"
#include "controls/buttons/TNxButton.h"
#include "controls/panels/TNxLabel.h"
#include "controls/panels/TNxPanel.h"

#include <gtest/gtest.h>

using testing_support::RenderControl;
using wintest::Rgb;

namespace {

// A silver panel holding an opaque yellow label and a button with no caption.
struct PanelWithLabelAndButton {
    // Declared first because the initialisers below run in declaration order and pass form.get()
    // to each control.
    wintest::FormPtr form{wintest::MakeShownForm(240, 160)};
    nx::TNxPanel* panel = new nx::TNxPanel(form.get());
    nx::TNxLabel* label = new nx::TNxLabel(form.get());
    nx::TNxButton* button = new nx::TNxButton(form.get());

    PanelWithLabelAndButton() {
        panel->SetParent(form.get());
        panel->SetBounds(10, 10, 200, 100);
        panel->SetPanelBorders({});
        panel->SetBackgroundStyle(nx::TNxPanelBackgroundStyle::pbSolid);
        panel->SetAdaptiveColors(false);
        panel->SetColor(cl::clSilver);
        label->SetParent(panel);
        label->SetAutoSize(false);
        label->SetTransparent(false);
        label->SetColor(cl::clYellow);
        label->SetBounds(8, 8, 60, 20);
        button->SetParent(panel);
        button->SetBounds(100, 50, 80, 30);
    }
};

// Counts exact matches only, so a shade one step away from rgb is not counted.
int CountOf(const testing_support::ScreenCapture& shot, uint32_t rgb) {
    int count = 0;
    for (int y = 0; y < shot.Height(); ++y)
        for (int x = 0; x < shot.Width(); ++x) count += shot.Pixel(x, y) == rgb ? 1 : 0;
    return count;
}

} // namespace

// On a form never shown, each control renders at its size and covers every
// pixel of it.
TEST(ControlRenderOnControls, HiddenPanelLabelAndButtonPaintTheirOwnColours) {
    // Declared before the scene, so it outlives it: creation, painting and destruction all happen
    // in the classic look.
    cl::TScopedClassicLook classic;
    PanelWithLabelAndButton set;
    struct Case {
        const char* name;
        cl::TControl* control;
        int x, y;
        uint32_t rgb;
    };
    // The panel's point (2, 90) is clear of both children: the label ends at y 28 and the button
    // starts at x 100. The label's point (59, 19) is the last pixel of its 60 by 20.
    const Case cases[] = {
        {"panel", set.panel, 2, 90, Rgb(cl::clSilver)},
        {"label", set.label, 59, 19, Rgb(cl::clYellow)},
        {"button", set.button, 40, 15, stdtest::SysRgb(COLOR_BTNFACE)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto shot = RenderControl(*c.control);
        EXPECT_EQ(shot.Width(), c.control->Width());
        EXPECT_EQ(shot.Height(), c.control->Height());
        EXPECT_EQ(shot.Pixel(c.x, c.y), c.rgb);
        EXPECT_EQ(CountOf(shot, testing_support::kUnpaintedBackdrop), 0);
    }
    EXPECT_FALSE(::IsWindowVisible(set.form->Handle()));
}

// The render of a panel with its children is what the screen shows of it once
// its form is shown.
TEST(ControlRenderOnControls, RenderMatchesTheScreen) {
    cl::TScopedClassicLook classic;
    PanelWithLabelAndButton set;
    // Takes the focus once the form is shown, which keeps it off the panel's button. It starts at
    // y 120, below the panel's end at 110.
    auto* elsewhere = new cl::TEdit(set.form.get());
    elsewhere->SetParent(set.form.get());
    elsewhere->SetBounds(10, 120, 80, 24);
    const auto hidden = RenderControl(*set.panel);
    EXPECT_TRUE(hidden.SavePng(testing_support::ScreenshotPath("controls", "render_panel_label_button.png")));

    set.form->Show();
    elsewhere->SetFocus();
    const auto screen = stdtest::CaptureClient(*set.panel);
    const auto shown = RenderControl(*set.panel);
    // Sizes are asserted first, since the loops read the hidden render at the screen's
    // coordinates.
    ASSERT_EQ(screen.Width(), hidden.Width());
    ASSERT_EQ(screen.Height(), hidden.Height());
    int differing = 0;
    for (int y = 0; y < screen.Height(); ++y)
        for (int x = 0; x < screen.Width(); ++x) {
            differing += screen.Pixel(x, y) != hidden.Pixel(x, y) ? 1 : 0;
            differing += screen.Pixel(x, y) != shown.Pixel(x, y) ? 1 : 0;
        }
    EXPECT_EQ(differing, 0);
}
