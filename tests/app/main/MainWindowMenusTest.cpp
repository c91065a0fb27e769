// The real main window's menus under real input: the drop menu of a tool
// button closes when the user clicks elsewhere on the window, and the keys
// typed after that reach the window again.
#include "app/main/SkinnedDialogHost.h"
#include "base/project/DialogHost.h"
#include "classlib/core/dialogs/DialogAnswerQueue.h"
#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/forms/THintWindow.h"
#include "classlib/gui/window/TWinControl.h"
#include "questions/TZyrProject.h"
#include "skin/adapter/filedialogs/TbsOpenDlgForm.h"
#include "skin/adapter/filedialogs/TbsSkinOpenDialog.h"
#include "skin/adapter/shell/ShellFoldersSession.h"
#include "skin/controls/buttons/TbsSkinMenuSpeedButton.h"
#include "skin/forms/menus/SkinMenuHost.h"
#include "skin/forms/menus/TbsSkinPopupMenu.h"
#include "tests/app/main/MainWindowSupport.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/MessageLog.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/WinTestSupport.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <memory>

using namespace mainwindow;

namespace {

cl::TPoint gPointerAway;
cl::ustring gMenuTypedName;
skinadapter::TbsOpenDlgForm* gSaveDialog = nullptr;

// Inside the save dialog's loop: the pointer goes away from the button and
// out of the window, then a name is typed and Enter saves.
void CALLBACK LeaveAndSave(HWND, UINT, UINT_PTR id, DWORD) {
    ::KillTimer(nullptr, id);
    testing_support::InjectMouse(gPointerAway);
    testing_support::InjectText(gMenuTypedName);
    testing_support::InjectKey(VK_RETURN);
}

// Gives up on a dialog left open, so a failing run ends.
void CALLBACK GiveUpOnTheDialog(HWND, UINT, UINT_PTR id, DWORD) {
    ::KillTimer(nullptr, id);
    if (gSaveDialog && gSaveDialog->ModalResult() == cl::mrNone) gSaveDialog->SetModalResult(cl::mrCancel);
}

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

// The Save button is wider than the element of a menu tool button's picture:
// it takes the element that keeps its drop part at its right edge, so each of
// the drop part's pixels opens the "Save as" menu and none the save dialog.
TEST_F(MainWindowMenusTest, TheSaveButtonsWholeDropPartOpensTheMenu) {
    Open();
    auto& save = Part<skincontrols::TbsSkinMenuSpeedButton>(u"ZyrSave_Button");
    EXPECT_EQ(save.SkinDataName(), u"resizetoolbutton");
    for (int x = 0; x < save.Width(); ++x)
        EXPECT_EQ(save.CanMenuTrack(x, save.Height() / 2), x >= save.Width() - 15) << x;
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

// The main part of the Save button, hot under the pointer, runs the
// program's skinned save dialog from its click; the pointer leaves the
// window while the dialog is up, and a name typed with Enter saves. The
// button is then idle and drawn as before the pointer came to it.
TEST_F(MainWindowMenusTest, TheSaveButtonIsIdleOnceItsDialogClosedWithThePointerElsewhere) {
    skinadapter::ShellFoldersSession shellFolders;
    Open();
    ::SetForegroundWindow(Form().Handle());
    testing_support::ParkPointer();
    wintest::App().ProcessMessages();
    auto& save = Part<skincontrols::TbsSkinMenuSpeedButton>(u"ZyrSave_Button");
    const cl::TPoint origin = save.ClientToScreen({0, 0});
    const RECT area{origin.X, origin.Y, origin.X + save.Width(), origin.Y + save.Height()};
    const auto idle = testing_support::ScreenCapture::FromScreen(area);
    const auto drawnIdle = [&] {
        const auto now = testing_support::ScreenCapture::FromScreen(area);
        for (int y = 0; y < now.Height(); ++y)
            for (int x = 0; x < now.Width(); ++x)
                if (now.Pixel(x, y) != idle.Pixel(x, y)) return false;
        return true;
    };
    gPointerAway = {::GetSystemMetrics(SM_CXSCREEN) - 2, ::GetSystemMetrics(SM_CYSCREEN) - 2};
    gMenuTypedName = Wide(folder_ + "\\saved.zyr");
    cl::DialogAnswerQueue::Enable(false);
    auto previous = xw::InstallDialogHost(std::make_unique<zyr::SkinnedDialogHost>(xw::CreatePlatformDialogHost()));
    bool shown = false;
    UINT_PTR giveUp = 0;
    skinadapter::TbsSkinOpenDialog::OnBeforeShowModal = [&](skinadapter::TbsOpenDlgForm& form) {
        shown = true;
        gSaveDialog = &form;
        ::SetForegroundWindow(form.Handle());
        ::SetTimer(nullptr, 0, 0, LeaveAndSave);
        giveUp = ::SetTimer(nullptr, 0, 10000, GiveUpOnTheDialog);
    };
    {
        testing_support::InputDriver press(save);
        const cl::TPoint mainPart{(save.Width() - 14) / 2, save.Height() / 2};
        ASSERT_TRUE(press.Hover(mainPart));
        EXPECT_TRUE(wintest::PumpUntil([&] { return !drawnIdle(); }, 2000)) << "drawn hot under the pointer";
        EXPECT_TRUE(press.Click(mainPart));
        // Looked at before the driver parks the pointer, which would move it again.
        EXPECT_TRUE(wintest::PumpUntil([&] { return !save.MouseIn() && !save.PaintState().Pressed; }, 2000))
            << "hot " << save.MouseIn() << ", pressed " << save.PaintState().Pressed;
        EXPECT_TRUE(wintest::PumpUntil(drawnIdle, 2000));
    }
    if (giveUp != 0) ::KillTimer(nullptr, giveUp);
    skinadapter::TbsSkinOpenDialog::OnBeforeShowModal = {};
    gSaveDialog = nullptr;
    xw::InstallDialogHost(std::move(previous));
    cl::DialogAnswerQueue::Enable(true);
    EXPECT_TRUE(shown) << "the save dialog ran";
    EXPECT_EQ(Project().FProjFileName, gMenuTypedName);
}

} // namespace
