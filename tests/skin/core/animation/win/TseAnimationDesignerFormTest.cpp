#include "skin/core/animation/win/TseAnimationDesignerForm.h"

#include "classlib/gui/buttons/TButton.h"
#include "classlib/gui/extctrls/TPaintBox.h"
#include "classlib/gui/stdctrls/TComboBox.h"
#include "classlib/gui/window/services/TTimer.h"
#include "skin/core/animation/win/TseAnimation.h"
#include "tests/skin/core/support/SkinShot.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/WinTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

using namespace skincore;

namespace {

using DesignerPtr = std::unique_ptr<TseAnimationDesignerForm, cl::ComponentDeleter>;

DesignerPtr OpenDesigner(TseAnimation& animation) {
    wintest::App();
    DesignerPtr designer(new TseAnimationDesignerForm(nullptr));
    designer->SetAnimationItem(&animation);
    designer->FillEffectList();
    designer->LoadSettings();
    return designer;
}

void Choose(cl::TComboBox& combo, int index) {
    combo.SetItemIndex(index);
    if (combo.OnChange) combo.OnChange(&combo);
}

} // namespace

TEST(TseAnimationDesignerFormTest, ItOpensModallyAndPlaysItsPreview) {
    wintest::App();
    TseAnimation animation;
    animation.SetEffect(u"[ fade ] - circlefadeout");
    animation.SetTime(300);
    int plays = 0;
    animation.SetOnFinish([&](cl::TObject*) { ++plays; });
    bool sawDialog = false;
    cl::TTimer timer;
    timer.SetInterval(100);
    timer.SetOnTimer([&](cl::TObject*) {
        timer.SetEnabled(false);
        const HWND window = ::FindWindowW(nullptr, L"Animation editor");
        auto* designer = dynamic_cast<TseAnimationDesignerForm*>(cl::FindControl(window));
        if (!designer) return;
        sawDialog = ::IsWindowVisible(window);
        EXPECT_EQ(designer->AniCombo().Items()[designer->AniCombo().ItemIndex()], u"[ FADE ] - CircleFadeOut");
        designer->PreviewButton().Click();
        designer->PreviewButton().Click();
        const auto shot = testing_support::ScreenCapture::FromWindow(window);
        shot.SavePng(testing_support::ScreenshotPath("skin_core/animation_editor.png"));
        designer->SetModalResult(cl::mrOk);
    });
    timer.SetEnabled(true);
    animation.ShowDesigner();
    EXPECT_TRUE(sawDialog);
    EXPECT_EQ(plays, 2);
    EXPECT_EQ(animation.SourceImage(), nullptr);
    EXPECT_EQ(animation.DestImage(), nullptr);
}

TEST(TseAnimationDesignerFormTest, SettingsAreAppliedThroughTheClampingWriters) {
    TseAnimation animation;
    auto designer = OpenDesigner(animation);
    Choose(designer->DirectionCombo(), 2);
    EXPECT_EQ(animation.Rotation(), krRotate180);
    Choose(designer->ResEdit(), 14); // "15"
    EXPECT_EQ(animation.Resolution(), 10);
    Choose(designer->TileEdit(), 19);
    EXPECT_EQ(animation.TileCount(), 20);
    Choose(designer->TimeEdit(), 0);
    EXPECT_EQ(animation.Time(), 150);
    Choose(designer->AniCombo(), 2);
    EXPECT_EQ(animation.Effect(), u"[ FADE ] - SmoothDiagonal");
    EXPECT_EQ(designer->AniCombo().Items().Count(), 61);
}

TEST(TseAnimationDesignerFormTest, AnUnlistedTimeIsKept) {
    TseAnimation animation;
    animation.SetTime(333);
    animation.SetResolution(4);
    auto designer = OpenDesigner(animation);
    EXPECT_EQ(designer->TimeEdit().ItemIndex(), -1);
    EXPECT_EQ(designer->ResEdit().ItemIndex(), 3);
    Choose(designer->DirectionCombo(), 1);
    EXPECT_EQ(animation.Time(), 333);
    EXPECT_EQ(animation.Rotation(), krRotate90);
}
