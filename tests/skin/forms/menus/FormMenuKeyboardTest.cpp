// The skinned form's menus from the keyboard under Wine, by real keys: the
// main-menu bar's keyboard menu mode seen by the form (its enter and exit
// events, Esc in and out of a submenu, the arrows moving along the bar), the
// form's shortcuts into its main menu and into an MDI child's menu on the
// bar, and an MDI child's system menu and keys going to the main form's open
// menu.
#include "skin/forms/form/component/SkinFormMenus.h"
#include "skin/forms/form/component/TbsBusinessSkinForm.h"
#include "skin/forms/menubar/TbsSkinMainMenuBar.h"
#include "skin/forms/menubar/TbsSkinMainMenuBarItem.h"
#include "skin/forms/menus/TbsSkinPopupWindow.h"

#include "classlib/gui/menus/ShortCut.h"
#include "classlib/gui/menus/TMainMenu.h"
#include "classlib/gui/menus/TMenuItem.h"
#include "classlib/gui/menus/TPopupMenu.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/MenuItems.h"
#include "tests/support/gui/MessageLog.h"
#include "tests/support/gui/OnScreen.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/PolishUiStrings.h"
#include "tests/support/gui/skin/ProgramSkin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

using namespace skinforms;
using wintest::AddMenuItem;
using wintest::App;
using wintest::FormPtr;
using wintest::PumpUntil;

namespace {

// The form in the foreground, where the keyboard's keys go.
bool InForeground(cl::TCustomForm& form) {
    ::SetForegroundWindow(form.Handle());
    return PumpUntil([&] { return ::GetForegroundWindow() == form.Handle(); });
}

// A skinned form with a main-menu bar of File (Open), Edit (Copy) and Help
// (About), which records the form's menu events.
struct BarForm {
    FormPtr form;
    TbsBusinessSkinForm* component = nullptr;
    TbsSkinMainMenuBar* bar = nullptr;
    cl::TMainMenu* menu = nullptr;
    std::vector<std::u16string> events;
    std::vector<std::u16string> clicks;

    explicit BarForm(cl::TFormStyle style = cl::fsNormal) {
        App();
        form.reset(new cl::TForm(&App()));
        form->SetFormStyle(style);
        form->SetBounds(40, 40, 480, 320);
        component = new TbsBusinessSkinForm(form.get());
        component->SetSkinData(&testing_support::ProgramSkin(0));
        menu = new cl::TMainMenu(form.get());
        cl::TMenuItem* file = AddMenuItem(menu->Items(), u"&File", 0);
        cl::TMenuItem* open = AddMenuItem(*file, u"&Open");
        open->SetShortCut(static_cast<cl::TShortCut>(cl::scCtrl | 'O'));
        open->OnClick = [this](cl::TObject*) { clicks.push_back(u"open"); };
        cl::TMenuItem* edit = AddMenuItem(menu->Items(), u"&Edit", 1);
        AddMenuItem(*edit, u"&Copy");
        cl::TMenuItem* help = AddMenuItem(menu->Items(), u"&Help", 9);
        AddMenuItem(*help, u"&About");
        bar = new TbsSkinMainMenuBar(form.get());
        bar->SetParent(form.get());
        bar->SetSkinForm(component);
        bar->SetMainMenu(menu);
        SkinFormMenus& menus = component->Menus();
        menus.SetMainMenuBar(bar);
        menus.OnMainMenuEnter = [this](cl::TObject*) { events.push_back(u"enter"); };
        menus.OnMainMenuExit = [this](cl::TObject*) { events.push_back(u"exit"); };
        menus.OnSkinMenuOpen = [this](cl::TObject*) { events.push_back(u"open"); };
        menus.OnSkinMenuClose = [this](cl::TObject*) { events.push_back(u"close"); };
        if (style == cl::fsMDIForm) App().SetMainForm(form.get());
        form->Show();
        ::SetForegroundWindow(form->Handle());
        App().ProcessMessages();
        ::UpdateWindow(bar->Handle());
    }
    ~BarForm() {
        component->Menus().Host().CloseMenu();
        if (App().MainForm() == form.get()) App().SetMainForm(nullptr);
    }
    TbsSkinMenu& Engine() { return component->Menus().Host().Engine(); }
    int HotItem() const {
        for (int i = 0; i < bar->ItemCount(); ++i)
            if (bar->Item(i)->Active || bar->Item(i)->FDown) return i;
        return -1;
    }
    void Key(WORD key) { EXPECT_TRUE(testing_support::KeysTaken({key})); }
    int Count(const char16_t* event) const { return static_cast<int>(std::count(events.begin(), events.end(), event)); }
};

} // namespace

// Alt enters the bar's menu mode, Down opens File's menu, Right moves on to
// Edit's, Esc closes the submenu but stays in menu mode, Esc again leaves it;
// the form tells each step.
TEST(FormMenuKeyboard, TheBarsMenuModeSeenByTheForm) {
    BarForm f;
    f.Key(VK_MENU);
    EXPECT_TRUE(f.component->Menus().InMainMenu());
    EXPECT_EQ(f.events, std::vector<std::u16string>{u"enter"});
    f.Key(VK_DOWN);
    ASSERT_TRUE(PumpUntil([&] { return f.Engine().LevelCount() == 1; }, 1000));
    EXPECT_TRUE(f.component->Menus().InMenu());
    EXPECT_EQ(f.Count(u"open"), 1);
    f.Key(VK_RIGHT);
    EXPECT_EQ(f.HotItem(), 1);
    EXPECT_EQ(f.Engine().LevelCount(), 1);
    EXPECT_EQ(f.Engine().TopWindow()->LineItem(0).Caption(), u"&Copy");
    f.Key(VK_ESCAPE);
    EXPECT_EQ(f.Engine().LevelCount(), 0);
    EXPECT_FALSE(f.component->Menus().InMenu());
    EXPECT_TRUE(f.component->Menus().InMainMenu());
    EXPECT_EQ(f.Count(u"open"), f.Count(u"close"));
    EXPECT_EQ(f.Count(u"exit"), 0);
    f.Key(VK_ESCAPE);
    EXPECT_FALSE(f.component->Menus().InMainMenu());
    EXPECT_EQ(f.events.back(), u"exit");
    EXPECT_EQ(f.Count(u"enter"), 1);
}

// A menu opened by the keyboard under a pointer at rest keeps the keyboard's
// first line: the pointer was left on File's third line, and Alt, Down, Enter
// runs Open. Once the pointer moves, its line is taken.
TEST(FormMenuKeyboard, AMenuOpenedByKeysIgnoresAPointerRestingOnItsLines) {
    BarForm f;
    cl::TMenuItem& file = *f.menu->Items().Items(0);
    AddMenuItem(file, u"&Save");
    AddMenuItem(file, u"&Close")->OnClick = [&f](cl::TObject*) { f.clicks.push_back(u"close"); };
    ASSERT_TRUE(InForeground(*f.form));
    // The first menu of the skin is slow to make on a busy machine.
    const auto open = [&f] {
        f.Key(VK_MENU);
        f.Key(VK_DOWN);
        return PumpUntil([&] { return f.Engine().LevelCount() == 1; }, 5000);
    };
    ASSERT_TRUE(open());
    const cl::TRect close = f.Engine().TopWindow()->LineScreenRect(2);
    const cl::TRect save = f.Engine().TopWindow()->LineScreenRect(1);
    f.Key(VK_ESCAPE);
    f.Key(VK_ESCAPE);
    ASSERT_EQ(f.Engine().LevelCount(), 0);
    ::SetCursorPos((close.Left + close.Right) / 2, (close.Top + close.Bottom) / 2);

    ASSERT_TRUE(open());
    skinforms::TbsSkinPopupWindow& window = *f.Engine().TopWindow();
    // A pause the check needs: several ticks of the menu's 50 ms pointer
    // poll, none of which may take the resting pointer's line.
    wintest::PumpFor(300);
    EXPECT_EQ(window.Level().Active(), 0);
    ::SetCursorPos((save.Left + save.Right) / 2, (save.Top + save.Bottom) / 2);
    EXPECT_TRUE(PumpUntil([&] { return window.Level().Active() == 1; }, 2000));
    f.Key(VK_UP);
    f.Key(VK_RETURN);
    EXPECT_TRUE(PumpUntil([&] { return !f.clicks.empty(); }, 2000));
    EXPECT_EQ(f.clicks, std::vector<std::u16string>{u"open"});
}

// F10 is the keyboard's menu command: it puts the form's main-menu bar in its
// menu mode and takes it out again; the command closes a skinned menu open
// then first. The platform never tracks a menu of its own on the skinned
// form. Should its modal menu loop start all the same, a guard ends it, so
// that the test fails instead of hanging.
TEST(FormMenuKeyboard, F10EntersAndLeavesTheBarsMenuMode) {
    BarForm f;
    const UINT_PTR guard = ::SetTimer(nullptr, 0, 5000, [](HWND, UINT, UINT_PTR, DWORD) { ::EndMenu(); });
    testing_support::MessageLog loops(*f.form);
    struct Step {
        const char* what;
        bool sysMenuOpen; // the form's skinned system menu is open, and the command sent
        bool inMainMenu; // afterwards
    };
    const Step steps[] = {
        {"F10 enters", false, true},
        {"F10 again leaves", false, false},
        {"the command with the system menu open", true, true},
        {"F10 leaves once more", false, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.sysMenuOpen) {
            ASSERT_TRUE(f.component->PopupSysMenuAtButton());
            ASSERT_TRUE(PumpUntil([&] { return f.Engine().LevelCount() == 1; }, 2000));
            ::SendMessageW(f.form->Handle(), WM_SYSCOMMAND, SC_KEYMENU, 0);
        } else {
            testing_support::InjectKey(VK_F10);
        }
        EXPECT_TRUE(PumpUntil([&] { return f.component->Menus().InMainMenu() == s.inMainMenu; }, 2000));
        EXPECT_EQ(f.HotItem(), s.inMainMenu ? 0 : -1);
        EXPECT_EQ(f.Engine().LevelCount(), 0);
    }
    ::KillTimer(nullptr, guard);
    EXPECT_EQ(loops.Count(WM_ENTERMENULOOP), 0);
}

// A command chosen from the bar's menu ends menu mode, and LeaveMainMenu
// ends it from outside with its menu open.
TEST(FormMenuKeyboard, ACommandOrLeaveMainMenuEndsTheBarsMenuMode) {
    BarForm f;
    f.Key(VK_MENU);
    f.Key(VK_DOWN);
    ASSERT_EQ(f.Engine().LevelCount(), 1);
    f.Key(VK_RETURN);
    EXPECT_EQ(f.clicks, std::vector<std::u16string>{u"open"});
    EXPECT_FALSE(f.component->Menus().InMainMenu());
    EXPECT_FALSE(f.component->Menus().InMenu());
    EXPECT_EQ(f.events.back(), u"exit");

    f.Key(VK_MENU);
    f.Key(VK_DOWN);
    ASSERT_EQ(f.Engine().LevelCount(), 1);
    f.component->Menus().LeaveMainMenu();
    EXPECT_EQ(f.Engine().LevelCount(), 0);
    EXPECT_FALSE(f.bar->MenuActive());
    EXPECT_FALSE(f.component->Menus().InMainMenu());
    EXPECT_FALSE(f.component->Menus().Host().Mode().Hooked());
    EXPECT_EQ(f.Count(u"exit"), 2);
}

// Ctrl+O reaches the item of the form's main menu without a bar; the main
// form's bar runs the shortcut of the active MDI child's menu it shows.
TEST(FormMenuKeyboard, ShortCutsReachTheMainMenuAndTheChildsMenuOnTheBar) {
    {
        SCOPED_TRACE("the form's main menu without a bar");
        FormPtr form{wintest::MakeShownForm(300, 200)};
        auto* component = new TbsBusinessSkinForm(form.get());
        auto* menu = new cl::TMainMenu(form.get());
        int opened = 0;
        cl::TMenuItem* open = AddMenuItem(*AddMenuItem(menu->Items(), u"&File"), u"&Open");
        open->SetShortCut(static_cast<cl::TShortCut>(cl::scCtrl | 'O'));
        open->OnClick = [&](cl::TObject*) { ++opened; };
        form->Show();
        EXPECT_TRUE(InForeground(*form));
        EXPECT_TRUE(testing_support::KeysTaken({VK_CONTROL, 'O'}));
        EXPECT_EQ(opened, 0) << "a menu the form was not given";
        component->Menus().SetMainMenu(menu);
        EXPECT_TRUE(testing_support::KeysTaken({VK_CONTROL, 'O'}));
        EXPECT_TRUE(PumpUntil([&] { return opened == 1; }, 1000));
        delete menu;
        EXPECT_EQ(component->Menus().MainMenu(), nullptr);
        EXPECT_TRUE(testing_support::KeysTaken({VK_CONTROL, 'O'}));
    }
    {
        SCOPED_TRACE("an MDI child's menu on the bar");
        BarForm f(cl::fsMDIForm);
        FormPtr child(new cl::TForm(&App()));
        child->SetFormStyle(cl::fsMDIChild);
        child->SetBounds(10, 10, 200, 150);
        auto* childMenu = new cl::TMainMenu(child.get());
        int sheets = 0;
        cl::TMenuItem* sheet = AddMenuItem(*AddMenuItem(childMenu->Items(), u"&Sheet", 1), u"&New sheet");
        sheet->SetShortCut(static_cast<cl::TShortCut>(cl::scCtrl | 'K'));
        sheet->OnClick = [&](cl::TObject*) { ++sheets; };
        child->Show();
        f.bar->UpDateItems();
        EXPECT_TRUE(InForeground(*f.form));
        ASSERT_EQ(f.bar->GetChildMainMenu(), childMenu);
        EXPECT_TRUE(testing_support::KeysTaken({VK_CONTROL, 'K'}));
        EXPECT_TRUE(PumpUntil([&] { return sheets == 1; }, 1000));
        EXPECT_TRUE(testing_support::KeysTaken({VK_CONTROL, 'O'}));
        EXPECT_TRUE(PumpUntil([&] { return f.clicks.size() == 1; }, 1000));
    }
}

// An MDI child's system menu opens through the main form's engine with the
// child's lines (Close on Ctrl+F4) in the skin's language, and runs the
// child's commands; a picture of each language is kept.
TEST(FormMenuKeyboard, AnMDIChildsSystemMenuOpensThroughTheMainForm) {
    struct Case {
        bool polish;
        const char16_t* close;
        const char* picture;
    };
    const Case cases[] = {{false, u"&Close", "mdi_child_system_menu_english.png"},
                          {true, u"&Zamknij", "mdi_child_system_menu_polish.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        std::optional<testing_support::PolishUiStrings> polish;
        if (c.polish) polish.emplace(testing_support::ProgramSkin(0));
        BarForm f(cl::fsMDIForm);
        FormPtr child(new cl::TForm(&App()));
        child->SetFormStyle(cl::fsMDIChild);
        child->SetBounds(10, 10, 240, 160);
        auto* childComponent = new TbsBusinessSkinForm(child.get());
        childComponent->SetSkinData(&testing_support::ProgramSkin(0));
        childComponent->SetBorderIcons({true, false, false, true, false});
        child->Show();
        EXPECT_TRUE(wintest::WaitUntilOnScreen(child->Handle()));
        childComponent->PopupSysMenu({120, 120});
        ASSERT_EQ(f.Engine().LevelCount(), 1);
        EXPECT_EQ(childComponent->Menus().Host().Engine().LevelCount(), 0);
        EXPECT_EQ(f.Engine().SkinData(), f.component->MenuSkin());
        cl::TMenuItem& items = childComponent->Menus().SysMenu().Items();
        ASSERT_EQ(items.Count(), 3);
        EXPECT_EQ(items.Items(2)->Caption(), c.close);
        EXPECT_EQ(cl::ShortCutToText(items.Items(2)->ShortCut()), u"Ctrl+F4");
        HWND top = f.Engine().TopWindow()->Handle();
        ASSERT_TRUE(wintest::WaitUntilOnScreen(top));
        EXPECT_TRUE(testing_support::ScreenCapture::FromWindow(top).SavePng(
            testing_support::ScreenshotPath("skin_menus", c.picture)));
        // Up from the first line to Close, the last, and Enter: the child is asked to close.
        bool closing = false;
        child->OnClose = [&](cl::TObject*, cl::TCloseAction& action) {
            closing = true;
            action = cl::caNone;
        };
        f.Key(VK_UP);
        f.Key(VK_RETURN);
        EXPECT_TRUE(PumpUntil([&] { return closing; }, 1000));
        EXPECT_EQ(f.Engine().LevelCount(), 0);
    }
}

// Without a skinned main form an MDI child's system menu opens nowhere.
TEST(FormMenuKeyboard, AnMDIChildWithoutASkinnedMainFormHasNoSystemMenu) {
    FormPtr frame(new cl::TForm(&App()));
    frame->SetFormStyle(cl::fsMDIForm);
    frame->SetBounds(40, 40, 400, 300);
    App().SetMainForm(frame.get());
    frame->Show();
    FormPtr child(new cl::TForm(&App()));
    child->SetFormStyle(cl::fsMDIChild);
    auto* childComponent = new TbsBusinessSkinForm(child.get());
    child->Show();
    EXPECT_TRUE(wintest::WaitUntilOnScreen(child->Handle()));
    childComponent->PopupSysMenu({100, 100});
    EXPECT_EQ(childComponent->Menus().Host().Engine().LevelCount(), 0);
    EXPECT_FALSE(childComponent->Menus().InMenu());
    App().SetMainForm(nullptr);
}

// While the main form's menu is open, the keys an MDI child's menu mode
// takes go to it: the child's hook is newer and is asked first.
TEST(FormMenuKeyboard, AnMDIChildPassesItsKeysToTheMainFormsOpenMenu) {
    BarForm f(cl::fsMDIForm);
    FormPtr child(new cl::TForm(&App()));
    child->SetFormStyle(cl::fsMDIChild);
    child->SetBounds(10, 10, 240, 160);
    auto* childComponent = new TbsBusinessSkinForm(child.get());
    child->Show();
    EXPECT_TRUE(wintest::WaitUntilOnScreen(child->Handle()));
    cl::TPopupMenu mainMenu;
    for (const char16_t* caption : {u"&One", u"&Two", u"T&hree"}) AddMenuItem(mainMenu.Items(), caption);
    cl::TPopupMenu childMenu;
    for (const char16_t* caption : {u"&Four", u"F&ive"}) AddMenuItem(childMenu.Items(), caption);
    f.component->Menus().PopupSkinMenu(mainMenu, {300, 100});
    childComponent->Menus().PopupSkinMenu(childMenu, {300, 300});
    TbsSkinMenu& childEngine = childComponent->Menus().Host().Engine();
    ASSERT_EQ(f.Engine().LevelCount(), 1);
    ASSERT_EQ(childEngine.LevelCount(), 1);
    f.Key(VK_DOWN);
    EXPECT_EQ(f.Engine().TopWindow()->Level().Active(), 1);
    EXPECT_EQ(childEngine.TopWindow()->Level().Active(), 0);
    f.Key(VK_ESCAPE);
    EXPECT_EQ(f.Engine().LevelCount(), 0);
    EXPECT_EQ(childEngine.LevelCount(), 1);
    childComponent->Menus().Host().CloseMenu();
}

// In the bar's menu mode a letter of a bar item wins over a line of the open
// menu with the same letter: the bar moves to the item and opens its menu.
TEST(FormMenuKeyboard, ABarItemsLetterWinsOverTheOpenMenusLine) {
    BarForm f;
    cl::TMenuItem* exportLine = AddMenuItem(*f.menu->Items().Items(0), u"&Export");
    exportLine->OnClick = [&](cl::TObject*) { f.clicks.push_back(u"export"); };
    f.bar->UpDateItems();
    f.Key(VK_MENU);
    f.Key(VK_DOWN);
    ASSERT_EQ(f.Engine().LevelCount(), 1);
    ASSERT_EQ(f.Engine().TopWindow()->LineItem(1).Caption(), u"&Export");
    f.Key('E');
    EXPECT_TRUE(f.clicks.empty());
    EXPECT_EQ(f.HotItem(), 1);
    ASSERT_EQ(f.Engine().LevelCount(), 1);
    EXPECT_EQ(f.Engine().TopWindow()->LineItem(0).Caption(), u"&Copy");
    EXPECT_TRUE(f.component->Menus().InMainMenu());
}

// A bar freed in its menu mode takes the form out of it.
TEST(FormMenuKeyboard, ABarFreedInItsMenuModeLeavesIt) {
    BarForm f;
    f.Key(VK_MENU);
    ASSERT_TRUE(f.component->Menus().InMainMenu());
    delete f.bar;
    f.bar = nullptr;
    EXPECT_EQ(f.component->Menus().MainMenuBar(), nullptr);
    EXPECT_FALSE(f.component->Menus().InMainMenu());
    EXPECT_EQ(f.events.back(), u"exit");
    f.Key('E');
    f.Key(VK_ESCAPE);
    EXPECT_EQ(f.Engine().LevelCount(), 0);
}
