// The real main window's menus under real input: the drop menu of a tool
// button closes when the user clicks elsewhere on the window, and the keys
// typed after that reach the window again.
#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/forms/THintWindow.h"
#include "classlib/gui/window/TWinControl.h"
#include "skin/controls/buttons/TbsSkinMenuSpeedButton.h"
#include "skin/forms/menus/SkinMenuHost.h"
#include "skin/forms/menus/TbsSkinPopupMenu.h"
#include "tests/app/main/MainWindowSupport.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/MessageLog.h"
#include "tests/support/gui/WinTestSupport.h"

#include <gtest/gtest.h>

#include <windows.h>

using namespace mainwindow;

namespace {

class MainWindowMenusTest : public MainWindowTest {
protected:
    void TearDown() override {
        if (skinforms::SkinMenuHost* host = SaveAsMenu().Host()) host->CloseMenu();
        testing_support::ParkPointer();
        MainWindowTest::TearDown();
    }
    skinforms::TbsSkinPopupMenu& SaveAsMenu() { return Part<skinforms::TbsSkinPopupMenu>(u"ZyrSaveAs_PopupMenu"); }
    bool MenuOpen() {
        skinforms::SkinMenuHost* host = SaveAsMenu().Host();
        return host && host->Engine().Visible();
    }
};

TEST_F(MainWindowMenusTest, TheSaveButtonsDropMenuClosesOnAClickElsewhereAndTheNextKeyReachesTheWindow) {
    Open();
    ::SetForegroundWindow(Form().Handle());
    wintest::App().ProcessMessages();
    auto& save = Part<skincontrols::TbsSkinMenuSpeedButton>(u"ZyrSave_Button");
    {
        testing_support::InputDriver press(save);
        ASSERT_TRUE(press.Click({save.Width() - 5, save.Height() / 2}));
    }
    ASSERT_TRUE(wintest::PumpUntil([&] { return MenuOpen(); }, 2000)) << "the drop menu opened";

    // A click on the tool strip beside the buttons.
    auto& strip = Part<cl::TWinControl>(u"Zyr_Panel");
    testing_support::InputDriver elsewhere(strip);
    ASSERT_TRUE(elsewhere.Click({strip.Width() - 3, strip.Height() / 2}));
    EXPECT_TRUE(wintest::PumpUntil([&] { return !MenuOpen(); }, 2000)) << "the click closed the menu";
    EXPECT_FALSE(save.MenuTracked());

    // A key typed now reaches the window's control with the focus.
    cl::TWinControl* focused = cl::FindControl(::GetFocus());
    ASSERT_NE(focused, nullptr);
    testing_support::MessageLog keys(*focused);
    testing_support::InjectKey(VK_SHIFT);
    EXPECT_TRUE(wintest::PumpUntil([&] { return keys.Count(WM_KEYDOWN) > 0; }, 2000)) << keys.Listing();
}

// The Save button's drop part is a drop button too: its hint goes when the
// menu opens and does not come back over it while the pointer rests there;
// once the menu closed, it shows again.
TEST_F(MainWindowMenusTest, TheSaveButtonsHintStaysAwayWhileItsDropMenuIsOpen) {
    Open();
    ::SetForegroundWindow(Form().Handle());
    wintest::App().ProcessMessages();
    auto& save = Part<skincontrols::TbsSkinMenuSpeedButton>(u"ZyrSave_Button");
    const cl::TPoint dropPart{save.Width() - 5, save.Height() / 2};
    cl::TApplication& app = wintest::App();
    const auto hintShown = [&app] {
        cl::THintWindow* hint = app.HintWindow();
        return hint != nullptr && hint->HandleAllocated() && ::IsWindowVisible(hint->Handle());
    };
    // The pointer resting on the drop part asks for the hint, as a move over it does.
    const auto restOnButton = [&app, &save, dropPart] {
        app.HintMouseMessage(&save, cl::TMessage{WM_MOUSEMOVE, 0, MAKELPARAM(dropPart.X, dropPart.Y)});
        app.ActivateHint(save.ClientToScreen(dropPart));
    };
    {
        testing_support::InputDriver press(save);
        ASSERT_TRUE(press.Click(dropPart));
    }
    ASSERT_TRUE(wintest::PumpUntil([&] { return MenuOpen(); }, 2000)) << "the drop menu opened";
    restOnButton();
    EXPECT_FALSE(hintShown()) << "the hint showed over the open menu";
    SaveAsMenu().Host()->CloseMenu();
    ASSERT_TRUE(wintest::PumpUntil([&] { return !MenuOpen() && !save.MenuTracked(); }, 2000));
    restOnButton();
    EXPECT_TRUE(hintShown()) << "the hint is back once the menu closed";
    app.CancelHint();
}

} // namespace
