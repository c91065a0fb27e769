// The skinned form's tray menu under Wine: a tray icon given to the form
// takes the form's menu (Restore, a line, Close in the skin's language) and
// its double click restores the form; a right click on the icon (the icon's
// callback message, sent here as the shell would) shows the menu skinned.
// The notification area is a recorder: the test desktop has no tray.
#include "skin/forms/form/component/SkinFormMenus.h"
#include "skin/forms/form/component/TbsBusinessSkinForm.h"
#include "skin/forms/form/tray/TbsTrayIcon.h"
#include "skin/forms/menus/TbsSkinPopupMenu.h"
#include "skin/forms/menus/TbsSkinPopupWindow.h"

#include "classlib/gui/menus/ShortCut.h"
#include "classlib/gui/menus/TMenuItem.h"
#include "skin/core/data/TbsSkinData.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/OnScreen.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/PolishUiStrings.h"
#include "tests/support/gui/skin/ProgramSkin.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace skinforms;

namespace {

class SilentArea : public NotificationArea {
public:
    bool Notify(DWORD, const NOTIFYICONDATAW&) override { return true; }
};

void SendIconMessage(const TbsTrayIcon& tray, UINT mouseMessage) {
    ::SendMessageW(tray.Handle(), kTrayCallbackMessage, 1, mouseMessage);
}

// The application's main form, skinned, with a tray icon; the old main form
// comes back at the end.
struct TrayForm {
    SilentArea area;
    wintest::FormPtr form{wintest::MakeShownForm(260, 160)};
    TbsBusinessSkinForm* component = nullptr;
    TbsTrayIcon* tray = nullptr;
    cl::TCustomForm* oldMain = nullptr;

    explicit TrayForm(bool mainForm = true) {
        form->Show();
        component = new TbsBusinessSkinForm(form.get());
        component->SetSkinData(&testing_support::ProgramSkin(0));
        oldMain = wintest::App().MainForm();
        if (mainForm) wintest::App().SetMainForm(form.get());
        tray = new TbsTrayIcon(form.get(), &area);
        wintest::App().ProcessMessages();
    }
    ~TrayForm() {
        component->Menus().Host().CloseMenu();
        component->Tray().SetTrayIcon(nullptr);
        wintest::App().SetMainForm(oldMain);
    }
    TbsSkinMenu& Engine() { return component->Menus().Host().Engine(); }
    std::vector<std::u16string> Captions() {
        std::vector<std::u16string> captions;
        cl::TMenuItem& items = component->Menus().TrayMenu().Items();
        for (int i = 0; i < items.Count(); ++i) captions.push_back(items.Items(i)->Caption());
        return captions;
    }
    void Key(WORD key) {
        ::PostMessageW(tray->Handle(), WM_KEYDOWN, key, 1);
        wintest::App().ProcessMessages();
    }
};

} // namespace

// The right click shows the form's tray menu skinned, in the language of the
// form's skin; a picture of each is kept.
TEST(TrayMenu, ARightClickOnTheIconShowsTheSkinnedTrayMenuInEachLanguage) {
    struct Case {
        bool polish;
        std::vector<std::u16string> captions;
        const char* picture;
    };
    const Case cases[] = {
        {false, {u"&Restore", u"-", u"&Close"}, "tray_menu_english.png"},
        {true, {u"&Przywróć", u"-", u"&Zamknij"}, "tray_menu_polish.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        std::optional<testing_support::PolishUiStrings> polish;
        if (c.polish) polish.emplace(testing_support::ProgramSkin(0));
        TrayForm f;
        f.component->Tray().SetTrayIcon(f.tray);
        EXPECT_EQ(f.tray->PopupMenu(), &f.component->Menus().TrayMenu());
        SendIconMessage(*f.tray, WM_RBUTTONDOWN);
        ASSERT_TRUE(wintest::PumpUntil([&] { return f.Engine().LevelCount() == 1; }, 2000));
        EXPECT_EQ(f.Captions(), c.captions);
        EXPECT_EQ(cl::ShortCutToText(f.component->Menus().TrayMenu().Items().Items(2)->ShortCut()), u"Alt+F4");
        EXPECT_EQ(f.Engine().SkinData(), f.component->SkinData());
        HWND top = f.Engine().TopWindow()->Handle();
        ASSERT_TRUE(wintest::WaitUntilOnScreen(top));
        const auto shot = testing_support::ScreenCapture::FromWindow(top);
        EXPECT_TRUE(shot.SavePng(testing_support::ScreenshotPath("skin_menus", c.picture)));
        f.Key(VK_ESCAPE);
        EXPECT_EQ(f.Engine().LevelCount(), 0);
    }
}

// Restore from the tray menu and the double click both bring the form back
// from the tray; the icon goes.
TEST(TrayMenu, RestoreFromTheMenuOrADoubleClickBringsTheFormBack) {
    struct Case {
        const char* how;
        void (*restore)(TrayForm&);
    };
    const Case cases[] = {
        {"the menu's Restore",
         [](TrayForm& f) {
             SendIconMessage(*f.tray, WM_RBUTTONDOWN);
             wintest::PumpUntil([&] { return f.Engine().LevelCount() == 1; }, 2000);
             f.Key(VK_RETURN); // Restore is the line chosen first
         }},
        {"a double click", [](TrayForm& f) { SendIconMessage(*f.tray, WM_LBUTTONDBLCLK); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        TrayForm f;
        int restored = 0;
        f.component->Tray().OnRestoreFromTray = [&](cl::TObject*) { ++restored; };
        f.component->Tray().SetTrayIcon(f.tray);
        f.component->Tray().MinimizeToTray();
        ASSERT_FALSE(::IsWindowVisible(f.form->Handle()));
        ASSERT_TRUE(f.tray->IconVisible());
        c.restore(f);
        EXPECT_TRUE(wintest::PumpUntil([&] { return ::IsWindowVisible(f.form->Handle()) != FALSE; }, 2000));
        EXPECT_EQ(restored, 1);
        EXPECT_FALSE(f.tray->IconVisible());
        EXPECT_EQ(f.Engine().LevelCount(), 0);
    }
}

// An icon with a menu and a double click of its own keeps them.
TEST(TrayMenu, AnIconsOwnMenuAndDoubleClickStay) {
    TrayForm f;
    auto* own = new TbsSkinPopupMenu(f.form.get());
    f.tray->SetPopupMenu(own);
    int doubleClicks = 0;
    f.tray->OnDblClick = [&](cl::TObject*) { ++doubleClicks; };
    f.component->Tray().SetTrayIcon(f.tray);
    EXPECT_EQ(f.tray->PopupMenu(), own);
    f.component->Tray().MinimizeToTray();
    SendIconMessage(*f.tray, WM_LBUTTONDBLCLK);
    EXPECT_EQ(doubleClicks, 1);
    EXPECT_FALSE(::IsWindowVisible(f.form->Handle()));
    f.component->Tray().RestoreFromTray();
}

// Close on the tray menu closes the form.
TEST(TrayMenu, CloseOnTheTrayMenuClosesTheForm) {
    TrayForm f(false);
    bool closed = false;
    f.form->OnClose = [&](cl::TObject*, cl::TCloseAction&) { closed = true; };
    f.component->Tray().SetTrayIcon(f.tray);
    SendIconMessage(*f.tray, WM_RBUTTONDOWN);
    ASSERT_TRUE(wintest::PumpUntil([&] { return f.Engine().LevelCount() == 1; }, 2000));
    f.Key(VK_UP); // from Restore up to Close, the last line
    f.Key(VK_RETURN);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(::IsWindowVisible(f.form->Handle()));
}

// The form and its icon may go in any order: a freed icon is forgotten, and
// a form's component that goes, or that takes another icon, takes its menu
// and double click back from the icon it had.
TEST(TrayMenu, TheFormAndItsIconLetGoOfEachOther) {
    {
        SCOPED_TRACE("the icon goes first");
        TrayForm f;
        f.component->Tray().SetTrayIcon(f.tray);
        delete f.tray;
        EXPECT_EQ(f.component->Tray().TrayIcon(), nullptr);
        f.component->Tray().MinimizeToTray();
        EXPECT_TRUE(::IsWindowVisible(f.form->Handle())) << "no icon, no tray";
    }
    {
        SCOPED_TRACE("the component goes first");
        TrayForm f;
        f.component->Tray().SetTrayIcon(f.tray);
        ASSERT_TRUE(static_cast<bool>(f.tray->OnDblClick));
        delete f.component;
        f.component = new TbsBusinessSkinForm(f.form.get());
        EXPECT_EQ(f.tray->PopupMenu(), nullptr);
        EXPECT_FALSE(static_cast<bool>(f.tray->OnDblClick));
        SendIconMessage(*f.tray, WM_LBUTTONDBLCLK);
        SendIconMessage(*f.tray, WM_RBUTTONDOWN);
        EXPECT_EQ(f.Engine().LevelCount(), 0);
    }
    {
        SCOPED_TRACE("another icon");
        TrayForm f;
        auto* second = new TbsTrayIcon(f.form.get(), &f.area);
        f.component->Tray().SetTrayIcon(f.tray);
        f.component->Tray().SetTrayIcon(second);
        EXPECT_EQ(f.tray->PopupMenu(), nullptr);
        EXPECT_FALSE(static_cast<bool>(f.tray->OnDblClick));
        EXPECT_EQ(second->PopupMenu(), &f.component->Menus().TrayMenu());
    }
}
