// The skinned status bar under Wine: without a skin and 21 high its size grip
// takes 21 pixels at the right, draws five pairs of lines in the 19-pixel
// grip and answers the bottom-right sizing hit inside it.
#include "skin/controls/bars/TbsSkinStatusBar.h"

#include "skin/controls/buttons/TbsSkinButton.h"
#include "skin/controls/buttons/TbsSkinSpeedButton.h"
#include "skin/core/data/TbsSkinData.h"
#include "tests/support/gui/ControlRender.h"
#include "tests/support/gui/StdControlTestSupport.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/SyntheticSkin.h"

#include <gtest/gtest.h>

#include <windows.h>

using skincontrols::TbsSkinStatusBar;

namespace {

TEST(SkinStatusBar, TheGripNarrowsTheClientAreaAndSizesTheWindow) {
    wintest::FormPtr form{wintest::MakeShownForm(300, 200)};
    auto* bar = new TbsSkinStatusBar(form.get());
    bar->SetParent(form.get());
    bar->HandleNeeded();
    ASSERT_EQ(bar->Height(), 21);
    ASSERT_EQ(bar->Top() + bar->Height(), form->ClientRect().Height());
    const int fullWidth = bar->GetSkinClientRect().Width();
    bar->SetSizeGrip(true);
    EXPECT_EQ(bar->GetSkinClientRect().Width(), fullWidth - 21);
    const skinmodel::StatusBarGrip grip = bar->Grip();
    EXPECT_EQ(grip.Grip.Width(), 19);
    EXPECT_EQ(grip.Lines().size(), 10u);
    // The first dark line starts 3 pixels into the grip's bottom edge.
    const testing_support::ScreenCapture shot = testing_support::RenderControl(*bar);
    EXPECT_EQ(shot.Pixel(grip.Grip.Right - 1, grip.Grip.Top + 3 + 1), stdtest::SysRgb(COLOR_BTNSHADOW));
    POINT inside{grip.Grip.Right - 2, grip.Grip.Bottom - 2};
    MapWindowPoints(bar->Handle(), nullptr, &inside, 1);
    EXPECT_EQ(SendMessageW(bar->Handle(), WM_NCHITTEST, 0, MAKELPARAM(inside.x, inside.y)), HTBOTTOMRIGHT);
    POINT outside{5, 5};
    MapWindowPoints(bar->Handle(), nullptr, &outside, 1);
    EXPECT_EQ(SendMessageW(bar->Handle(), WM_NCHITTEST, 0, MAKELPARAM(outside.x, outside.y)), HTCLIENT);
}

// The bar's windowed skinned children take its skin; a windowless one does not.
TEST(SkinStatusBar, TheBarHandsItsSkinToItsWindowedChildren) {
    wintest::FormPtr form{wintest::MakeShownForm(300, 200)};
    std::unique_ptr<skincore::TbsSkinData> skin = testing_support::MakeSyntheticSkin();
    auto* bar = new TbsSkinStatusBar(form.get());
    bar->SetParent(form.get());
    auto* button = new skincontrols::TbsSkinButton(form.get());
    button->SetParent(bar);
    auto* speed = new skincontrols::TbsSkinSpeedButton(form.get());
    speed->SetParent(bar);
    bar->SetSkinData(skin.get());
    EXPECT_EQ(button->SkinData(), skin.get());
    EXPECT_EQ(speed->SkinData(), nullptr);
    bar->SetSkinData(nullptr);
    EXPECT_EQ(button->SkinData(), nullptr);
}

} // namespace
