// The expandable panel in windows: rolling to its caption bar and back with
// its constraints, the rolled height it keeps, a release off its button, and
// the roll button taking the end of the bar when the close button is hidden.
#include "skin/controls/panels/TbsSkinExPanel.h"

#include "tests/support/TestSupport.h"
#include "tests/support/gui/ControlRender.h"
#include "tests/support/gui/WinTestSupport.h"

#include <gtest/gtest.h>

#include <windows.h>

using skincontrols::TbsSkinExPanel;

namespace {

class SkinExPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        form->Show();
        panel = new TbsSkinExPanel(form.get());
        panel->SetParent(form.get());
        panel->SetBounds(10, 10, 150, 100);
        panel->HandleNeeded();
    }
    void Press(int x, int y) { panel->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y)); }
    void Release(int x, int y) { panel->Perform(WM_LBUTTONUP, 0, MAKELPARAM(x, y)); }
    static cl::TPoint Centre(const cl::TRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }

    wintest::FormPtr form{wintest::MakeShownForm(400, 300)};
    TbsSkinExPanel* panel = nullptr;
};

TEST_F(SkinExPanelTest, RollsToItsCaptionAndBackWithItsConstraints) {
    panel->Constraints().SetMinHeight(80);
    panel->Constraints().SetMaxHeight(200);
    auto* child = new wintest::ColorPanel(form.get());
    child->SetParent(panel);
    child->SetBounds(5, 30, 20, 20);
    int changes = 0;
    panel->OnChangeRollState = [&] { ++changes; };
    const cl::TPoint roll = Centre(panel->ButtonRect(TbsSkinExPanel::kRollButton));
    Press(roll.X, roll.Y);
    Release(roll.X, roll.Y);
    EXPECT_TRUE(panel->RollState());
    EXPECT_EQ(panel->Height(), 21);
    EXPECT_EQ(panel->Width(), 150);
    EXPECT_EQ(panel->Constraints().MinHeight(), 0);
    EXPECT_FALSE(child->Visible());
    testing_support::RenderControl(*panel).SavePng(
        testing_support::ScreenshotPath("skin_controls", "expanel_rolled_default.png"));

    panel->SetBounds(10, 10, 180, 60);
    EXPECT_EQ(panel->Height(), 21) << "a rolled panel refuses other heights";
    EXPECT_EQ(panel->Width(), 180) << "but takes any width";

    panel->SetRollState(false);
    EXPECT_EQ(panel->Height(), 100);
    EXPECT_EQ(panel->Constraints().MinHeight(), 80);
    EXPECT_EQ(panel->Constraints().MaxHeight(), 200);
    EXPECT_TRUE(child->Visible());
    EXPECT_EQ(changes, 2);
}

TEST_F(SkinExPanelTest, AReleaseOffTheButtonDoesNothing) {
    const cl::TPoint roll = Centre(panel->ButtonRect(TbsSkinExPanel::kRollButton));
    Press(roll.X, roll.Y);
    panel->Perform(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(20, 60));
    Release(20, 60);
    EXPECT_FALSE(panel->RollState());
    EXPECT_EQ(panel->Height(), 100);

    int closed = 0;
    panel->OnClose = [&] { ++closed; };
    const cl::TPoint close = Centre(panel->ButtonRect(TbsSkinExPanel::kCloseButton));
    Press(close.X, close.Y);
    Release(close.X, close.Y);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(panel->Visible());
}

TEST_F(SkinExPanelTest, AHiddenCloseButtonLeavesTheEndToTheRollButton) {
    const cl::TRect withClose = panel->ButtonRect(TbsSkinExPanel::kRollButton);
    panel->SetShowCloseButton(false);
    EXPECT_TRUE(panel->ButtonRect(TbsSkinExPanel::kCloseButton).IsEmpty());
    const cl::TRect alone = panel->ButtonRect(TbsSkinExPanel::kRollButton);
    EXPECT_EQ(alone.Right, panel->Width() - 2);
    EXPECT_GT(alone.Left, withClose.Left);
    testing_support::RenderControl(*panel).SavePng(
        testing_support::ScreenshotPath("skin_controls", "expanel_unrolled_default.png"));
}

} // namespace
