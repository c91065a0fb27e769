// The menu buttons under Wine with a popup double: the track part opens the
// menu without a click while the rest clicks, the menu closing puts the
// button back up, and the windowless one is not hot afterwards though the
// pointer is over it.
#include "skin/controls/buttons/TbsSkinMenuButton.h"

#include "skin/controls/buttons/TbsSkinMenuSpeedButton.h"
#include "skin/core/data/TbsSkinData.h"
#include "tests/skin/controls/buttons/RecordingMenuPopup.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/ControlRender.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/SyntheticSkin.h"

#include <gtest/gtest.h>

#include <memory>

using namespace skincore;

using skincontrols::TbsSkinMenuButton;
using skincontrols::TbsSkinMenuSpeedButton;
using testing_support::SkinPiece;
using testing_support::SkinState;

namespace {

class MenuButtonTest : public ::testing::Test {
protected:
    void SetUp() override { form->Show(); }

    wintest::FormPtr form{wintest::MakeShownForm(400, 200)};
    std::unique_ptr<TbsSkinData> skin = testing_support::MakeSyntheticSkin();
    skintest::RecordingMenuPopup popup;
    int clicks = 0;
};

TEST_F(MenuButtonTest, TheTrackPartOpensTheMenuWithoutAClickAndTheLeftPartClicks) {
    const struct {
        const char* what;
        const char16_t* element;
    } cases[] = {
        {"its own track part", u"resizetoolbutton"},
        {"the element's track part", u"menubutton"},
        {"the default look", u"nosuchelement"},
    };
    for (const auto& [what, element] : cases) {
        SCOPED_TRACE(what);
        auto* button = new TbsSkinMenuButton(form.get());
        button->SetParent(form.get());
        button->SetSkinDataName(element);
        button->SetBounds(10, 10, 100, 25);
        button->SetSkinData(skin.get());
        button->SetTrackButtonMode(true);
        button->SetSkinPopupMenu(&popup);
        button->OnClick = [this](cl::TObject*) { ++clicks; };
        clicks = 0;
        popup.openings = 0;
        const HWND h = button->Handle();
        const cl::TRect track = button->TrackRect();

        SendMessageW(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 12));
        SendMessageW(h, WM_LBUTTONUP, 0, MAKELPARAM(10, 12));
        EXPECT_EQ(clicks, 1) << "the left part";
        EXPECT_EQ(popup.openings, 0);

        const int tx = (track.Left + track.Right) / 2;
        SendMessageW(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(tx, 12));
        EXPECT_EQ(popup.openings, 1) << "the track part opens the menu";
        EXPECT_EQ(popup.openedFor, button);
        EXPECT_TRUE(button->MenuTracked());
        EXPECT_TRUE(button->Down());
        SendMessageW(h, WM_LBUTTONUP, 0, MAKELPARAM(tx, 12));
        EXPECT_EQ(clicks, 1) << "opening the menu is no click";

        popup.Close();
        EXPECT_FALSE(button->MenuTracked());
        EXPECT_FALSE(button->Down());
        ReleaseCapture();
        delete button;
    }
}

TEST_F(MenuButtonTest, SpaceOpensTheMenuOfAButtonWithOneAndClicksOneWithout) {
    for (const bool withMenu : {true, false}) {
        SCOPED_TRACE(withMenu ? "with a menu" : "without");
        clicks = 0;
        popup.openings = 0;
        auto* button = new TbsSkinMenuButton(form.get());
        button->SetParent(form.get());
        button->SetBounds(10, 10, 100, 25);
        button->SetSkinData(skin.get());
        button->SetSkinPopupMenu(withMenu ? &popup : nullptr);
        button->OnClick = [this](cl::TObject*) { ++clicks; };
        button->SetFocus();
        ASSERT_TRUE(button->Focused());
        wintest::RouteKey(button->Handle(), VK_SPACE);
        EXPECT_EQ(popup.openings, withMenu ? 1 : 0);
        EXPECT_EQ(button->MenuTracked(), withMenu);
        wintest::RouteKey(button->Handle(), VK_SPACE, false);
        EXPECT_EQ(clicks, withMenu ? 0 : 1) << "the menu's release is no click";
        popup.Close();
        delete button;
    }
}

TEST_F(MenuButtonTest, WhileItsMenuIsOpenTheFaceIsHotAndTheTrackPartPressed) {
    auto* button = new TbsSkinMenuButton(form.get());
    button->SetParent(form.get());
    button->SetSkinDataName(u"resizetoolbutton");
    button->SetBounds(10, 10, 100, 25);
    button->SetSkinData(skin.get());
    button->SetTrackButtonMode(true);
    button->SetSkinPopupMenu(&popup);
    button->DropDown();
    const testing_support::ScreenCapture shot = testing_support::RenderControl(*button);
    EXPECT_EQ(shot.Pixel(1, 1), SyntheticColor(SkinState::Hot, SkinPiece::TopLeft));
    EXPECT_EQ(shot.Pixel(98, 1), SyntheticColor(SkinState::Down, SkinPiece::TopRight));
    popup.Close();
}

TEST_F(MenuButtonTest, AfterItsMenuClosesAMenuSpeedButtonIsNotHotThoughThePointerIsOverIt) {
    auto* button = new TbsSkinMenuSpeedButton(form.get());
    button->SetParent(form.get());
    button->SetSkinDataName(u"resizetoolbutton");
    button->SetBounds(20, 20, 100, 30);
    button->SetSkinData(skin.get());
    button->SetFlat(true);
    button->SetTrackButtonMode(true);
    button->SetSkinPopupMenu(&popup);
    button->OnClick = [this](cl::TObject*) { ++clicks; };

    testing_support::InputDriver input(*button);
    const cl::TPoint track{92, 15};
    ASSERT_TRUE(input.Hover(track));
    EXPECT_TRUE(button->MouseIn());
    ASSERT_TRUE(input.PressAndHold(track));
    EXPECT_EQ(popup.openings, 1);
    EXPECT_EQ(popup.openedFor, button);
    ASSERT_TRUE(input.Release());
    EXPECT_EQ(clicks, 0);

    popup.Close();
    EXPECT_FALSE(button->MouseIn()) << "not hot until the pointer next enters";
    EXPECT_FALSE(button->Down());
    EXPECT_TRUE(button->Transparent()) << "a flat button is idle again";

    ASSERT_TRUE(input.Click({10, 15}));
    EXPECT_EQ(clicks, 1) << "the left part clicks";
}

// The new style on the resize tool button: the track strip at the bottom
// opens the menu; under the pointer the face and the strip each show hot,
// the strip (from the face's element, the skin having no strip element of
// its own) pressed while the menu is open.
TEST_F(MenuButtonTest, TheNewStyleTracksItsMenuFromTheBottomStrip) {
    auto* button = new TbsSkinMenuSpeedButton(form.get());
    button->SetParent(form.get());
    button->SetBounds(20, 20, 60, 50);
    button->SetNewStyle(true);
    EXPECT_EQ(button->SkinDataName(), u"resizetoolbutton");
    button->SetTrackPosition(TbsSkinMenuSpeedButton::TrackPosition::Bottom);
    button->SetSkinData(skin.get());
    button->SetTrackButtonMode(true);
    button->SetSkinPopupMenu(&popup);
    EXPECT_TRUE(button->CanMenuTrack(30, 45));
    EXPECT_FALSE(button->CanMenuTrack(55, 10)) << "the right side is the face";
    button->Perform(cl::CM_MOUSEENTER, 0, 0);
    testing_support::ScreenCapture shot = testing_support::RenderControl(*button);
    shot.SavePng(testing_support::ScreenshotPath("skin_controls", "menu_speed_new_style_hot.png"));
    EXPECT_EQ(shot.Pixel(1, 1), SyntheticColor(SkinState::Hot, SkinPiece::TopLeft));
    EXPECT_EQ(shot.Pixel(1, 50 - 15 + 1), SyntheticColor(SkinState::Hot, SkinPiece::TopLeft)) << "the strip's own part";
    button->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(30, 45));
    EXPECT_EQ(popup.openings, 1);
    shot = testing_support::RenderControl(*button);
    EXPECT_EQ(shot.Pixel(1, 50 - 15 + 1), SyntheticColor(SkinState::Down, SkinPiece::TopLeft));
    EXPECT_EQ(shot.Pixel(1, 1), SyntheticColor(SkinState::Hot, SkinPiece::TopLeft)) << "the face stays hot";
    popup.Close();
}

// The new style without a skin: the strip at the bottom is a part of its own
// only under the pointer (idle the face is one part), hot with the face; while
// the menu shows the strip is pressed and the face hot.
TEST_F(MenuButtonTest, TheNewStyleDefaultLookSplitsOffTheBottomStripOnlyUnderThePointer) {
    auto* button = new TbsSkinMenuSpeedButton(form.get());
    button->SetParent(form.get());
    button->SetBounds(20, 20, 60, 50);
    button->SetNewStyle(true);
    button->SetTrackPosition(TbsSkinMenuSpeedButton::TrackPosition::Bottom);
    button->SetTrackButtonMode(true);
    button->SetSkinPopupMenu(&popup);
    const uint32_t face = wintest::Rgb(static_cast<cl::TColor>(GetSysColor(COLOR_BTNFACE)));
    const uint32_t navy = 0x000080, hotFill = 0xB6BDD2, pressedFill = 0x8593B5;
    const int stripTop = 50 - 15;
    testing_support::ScreenCapture shot = testing_support::RenderControl(*button);
    EXPECT_EQ(shot.Pixel(30, stripTop), face) << "idle: one face, no line above the strip";

    button->Perform(cl::CM_MOUSEENTER, 0, 0);
    shot = testing_support::RenderControl(*button);
    shot.SavePng(testing_support::ScreenshotPath("controls", "menu_speed_new_style_default_hot.png"));
    EXPECT_EQ(shot.Pixel(30, stripTop), navy) << "the strip's own frame";
    EXPECT_EQ(shot.Pixel(30, stripTop + 5), hotFill);
    EXPECT_EQ(shot.Pixel(30, 10), hotFill);

    button->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(30, 45));
    ASSERT_EQ(popup.openings, 1);
    shot = testing_support::RenderControl(*button);
    EXPECT_EQ(shot.Pixel(30, stripTop + 5), pressedFill) << "the strip pressed while the menu shows";
    EXPECT_EQ(shot.Pixel(30, 10), hotFill) << "the face stays hot";
    popup.Close();
}

} // namespace
