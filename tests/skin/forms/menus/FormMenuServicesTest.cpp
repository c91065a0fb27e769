// The skinned form's menu services under Wine: the user's own system menu
// completed with the form's lines and kept in step with its state (or shown
// as made), the events of menu mode, the menus the form shows for others
// (DoPopupMenu, PopupSkinMenu, PopupSkinMenu1) and the look it hands its
// engine.
#include "skin/forms/form/component/SkinFormMenus.h"
#include "skin/forms/form/component/TbsBusinessSkinForm.h"
#include "skin/forms/menus/TbsSkinPopupWindow.h"

#include "classlib/gui/menus/ShortCut.h"
#include "classlib/gui/menus/TMenuItem.h"
#include "classlib/gui/menus/TPopupMenu.h"
#include "skin/core/data/TbsSkinData.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/OnScreen.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/PolishUiStrings.h"
#include "tests/support/gui/skin/ProgramSkin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace skinforms;

namespace {

std::vector<std::u16string> ItemNames(cl::TMenuItem& items) {
    std::vector<std::u16string> names;
    for (int i = 0; i < items.Count(); ++i) {
        cl::TMenuItem* item = items.Items(i);
        names.push_back(item->IsLine() ? u"-" : item->Name().empty() ? item->Caption() : item->Name());
    }
    return names;
}

cl::TMenuItem* AddItem(cl::TMenuItem& parent, const char16_t* caption) {
    auto* item = new cl::TMenuItem();
    item->SetCaption(caption);
    parent.Add(item);
    return item;
}

cl::TRect ScreenRect(HWND window) {
    RECT r{};
    ::GetWindowRect(window, &r);
    return cl::TRect{r.left, r.top, r.right, r.bottom};
}

// A shown form with a skinning component in a program skin, with the
// system, minimize, maximize and roll-up icons.
struct MenuForm {
    wintest::FormPtr form{wintest::MakeShownForm(320, 200)};
    TbsBusinessSkinForm* component = nullptr;

    MenuForm() {
        form->Show();
        component = new TbsBusinessSkinForm(form.get());
        component->SetSkinData(&testing_support::ProgramSkin(0));
        component->SetBorderIcons({true, true, true, true, false});
        ::SetForegroundWindow(form->Handle());
        wintest::PumpUntil([this] { return ::GetForegroundWindow() == form->Handle(); });
    }
    ~MenuForm() { Menus().Host().CloseMenu(); }

    SkinFormMenus& Menus() { return component->Menus(); }
    TbsSkinMenu& Engine() { return Menus().Host().Engine(); }
    // A real right click on the caption, away from its buttons.
    void RightClickCaption() {
        const cl::TRect frame = ScreenRect(form->Handle());
        const cl::TPoint at{frame.Left + 60, frame.Top + 10};
        testing_support::InjectMouse(at, MOUSEEVENTF_RIGHTDOWN);
        testing_support::InjectMouse(at, MOUSEEVENTF_RIGHTUP);
        wintest::PumpUntil([this] { return Engine().LevelCount() == 1; }, 2000);
    }
    void Key(WORD key) { EXPECT_TRUE(testing_support::KeysTaken({key})); }
};

// The user's menu with two lines of its own.
struct UserMenu {
    cl::TPopupMenu* menu;
    std::vector<std::u16string> clicks;

    explicit UserMenu(cl::TComponent* owner) : menu(new cl::TPopupMenu(owner)) {
        AddItem(menu->Items(), u"&Mine")->OnClick = [this](cl::TObject*) { clicks.push_back(u"mine"); };
        AddItem(menu->Items(), u"&Yours")->OnClick = [this](cl::TObject*) { clicks.push_back(u"yours"); };
    }
};

} // namespace

// The form's lines go round the user's own, follow the form's state at every
// popup and are never doubled; the user's own lines run their own clicks.
TEST(FormMenuServices, TheUsersSystemMenuIsCompletedAndKeptInStep) {
    MenuForm f;
    UserMenu user(f.form.get());
    f.Menus().SetSystemMenu(user.menu);
    f.RightClickCaption();
    ASSERT_EQ(f.Engine().LevelCount(), 1);
    const std::vector<std::u16string> normal{u"BSF_MINITEM", u"BSF_MAXITEM", u"BSF_ROLLUP",
                                             u"&Mine",       u"&Yours",      u"BSF_CLOSE"};
    EXPECT_EQ(ItemNames(user.menu->Items()), normal);
    EXPECT_EQ(cl::ShortCutToText(user.menu->Items().Items(5)->ShortCut()), u"Alt+F4");
    EXPECT_EQ(f.Engine().TopWindow()->Level().Count(), 6);
    // Down three times from Minimize to the user's first line, then Enter.
    for (WORD key : {VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN}) f.Key(key);
    EXPECT_EQ(user.clicks, std::vector<std::u16string>{u"mine"});
    EXPECT_EQ(f.Engine().LevelCount(), 0);

    // Maximized, the menu offers Restore instead of Maximize.
    ::ShowWindow(f.form->Handle(), SW_MAXIMIZE);
    wintest::App().ProcessMessages();
    f.component->PopupSysMenu({60, 60});
    EXPECT_EQ(ItemNames(user.menu->Items()), (std::vector<std::u16string>{u"BSF_MINITEM", u"BSF_RESTORE", u"BSF_ROLLUP",
                                                                          u"&Mine", u"&Yours", u"BSF_CLOSE"}));
    // Down once to Restore, Enter: the form's command runs.
    for (WORD key : {VK_DOWN, VK_RETURN}) f.Key(key);
    EXPECT_TRUE(wintest::PumpUntil([&] { return !::IsZoomed(f.form->Handle()); }, 1000));
    f.component->PopupSysMenu({60, 60});
    EXPECT_EQ(ItemNames(user.menu->Items()), normal);
}

// Without the form's lines the user's menu shows as it was made; a user's
// menu that is freed leaves the built-in one.
TEST(FormMenuServices, TheUsersSystemMenuWithoutTheFormsLinesOrFreed) {
    MenuForm f;
    auto* user = new UserMenu(f.form.get());
    f.Menus().SetSystemMenu(user->menu);
    f.Menus().SetUseDefaultSysMenu(false);
    f.RightClickCaption();
    ASSERT_EQ(f.Engine().LevelCount(), 1);
    EXPECT_EQ(ItemNames(user->menu->Items()), (std::vector<std::u16string>{u"&Mine", u"&Yours"}));
    EXPECT_EQ(f.Engine().TopWindow()->Level().Count(), 2);
    f.Key(VK_ESCAPE);
    EXPECT_EQ(f.Engine().LevelCount(), 0);

    delete user->menu;
    delete user;
    EXPECT_EQ(f.Menus().SystemMenu(), nullptr);
    f.component->PopupSysMenu({60, 60});
    EXPECT_EQ(ItemNames(f.Menus().SysMenu().Items()),
              (std::vector<std::u16string>{u"BSF_MINITEM", u"BSF_MAXITEM", u"BSF_ROLLUP", u"-", u"BSF_CLOSE"}));
}

// The lines the form puts into the user's menu speak the skin's language; a
// picture of each is kept.
TEST(FormMenuServices, TheUsersSystemMenuInEachLanguage) {
    struct Case {
        bool polish;
        const char16_t* first;
        const char16_t* close;
        const char* picture;
    };
    const Case cases[] = {
        {false, u"Mi&nimize", u"&Close", "user_system_menu_english.png"},
        {true, u"Mi&nimalizuj", u"&Zamknij", "user_system_menu_polish.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        std::optional<testing_support::PolishUiStrings> polish;
        if (c.polish) polish.emplace(testing_support::ProgramSkin(0));
        MenuForm f;
        UserMenu user(f.form.get());
        f.Menus().SetSystemMenu(user.menu);
        f.RightClickCaption();
        ASSERT_EQ(f.Engine().LevelCount(), 1);
        EXPECT_EQ(user.menu->Items().Items(0)->Caption(), c.first);
        EXPECT_EQ(user.menu->Items().Items(5)->Caption(), c.close);
        HWND top = f.Engine().TopWindow()->Handle();
        ASSERT_TRUE(wintest::WaitUntilOnScreen(top));
        const auto shot = testing_support::ScreenCapture::FromWindow(top);
        EXPECT_TRUE(shot.SavePng(testing_support::ScreenshotPath("skin_menus", c.picture)));
    }
}

// Menu mode fires its events once per opening and once per end, whichever
// way the menu ends; a new menu over an open one ends the old one first.
TEST(FormMenuServices, OpenAndCloseEventsFollowMenuMode) {
    struct Case {
        const char* how;
        std::function<void(MenuForm&)> end;
        int opens;
        int closes;
    };
    const Case cases[] = {
        {"Esc", [](MenuForm& f) { f.Key(VK_ESCAPE); }, 1, 1},
        {"a command", [](MenuForm& f) { f.Key(VK_RETURN); }, 1, 1},
        {"a click on the form",
         [](MenuForm& f) {
             const cl::TPoint at = f.form->ClientToScreen({150, 150});
             testing_support::InjectMouse(at, MOUSEEVENTF_LEFTDOWN);
             testing_support::InjectMouse(at, MOUSEEVENTF_LEFTUP);
             wintest::PumpUntil([&] { return f.Engine().LevelCount() == 0; }, 2000);
         },
         1, 1},
        {"another menu, then Esc",
         [](MenuForm& f) {
             f.component->PopupSysMenu({80, 80});
             f.Key(VK_ESCAPE);
         },
         2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        MenuForm f;
        // Roll up is the first line: its command leaves the form shown.
        f.component->SetBorderIcons({true, false, false, true, false});
        std::vector<std::u16string> events;
        f.Menus().OnSkinMenuOpen = [&](cl::TObject* sender) {
            EXPECT_EQ(sender, f.component);
            events.push_back(u"open");
        };
        f.Menus().OnSkinMenuClose = [&](cl::TObject*) { events.push_back(u"close"); };
        f.RightClickCaption();
        ASSERT_EQ(f.Engine().LevelCount(), 1);
        EXPECT_TRUE(f.Menus().InMenu());
        c.end(f);
        EXPECT_EQ(f.Engine().LevelCount(), 0);
        EXPECT_FALSE(f.Menus().InMenu());
        EXPECT_FALSE(f.Menus().Host().Mode().Hooked());
        EXPECT_EQ(std::count(events.begin(), events.end(), u"open"), c.opens);
        EXPECT_EQ(std::count(events.begin(), events.end(), u"close"), c.closes);
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.back(), u"close");
    }
}

// DoPopupMenu runs the menu's OnPopup and shows it in the form's own skin;
// PopupSkinMenu in the menus' skin at a point; PopupSkinMenu1 above a
// rectangle when asked.
TEST(FormMenuServices, OtherMenusShownThroughTheFormsEngine) {
    MenuForm f;
    skincore::TbsSkinData& menuSkin = testing_support::ProgramSkin(1);
    f.component->SetMenusSkinData(&menuSkin);
    cl::TPopupMenu menu;
    int popups = 0;
    menu.OnPopup = [&](cl::TObject*) { ++popups; };
    std::vector<std::u16string> clicks;
    AddItem(menu.Items(), u"&First")->OnClick = [&](cl::TObject*) { clicks.push_back(u"first"); };
    AddItem(menu.Items(), u"&Second");

    f.Menus().DoPopupMenu(menu, 100, 120);
    EXPECT_EQ(popups, 1);
    ASSERT_EQ(f.Engine().LevelCount(), 1);
    EXPECT_EQ(f.Engine().SkinData(), f.component->SkinData());
    EXPECT_EQ(ScreenRect(f.Engine().TopWindow()->Handle()).Left, 100);
    EXPECT_EQ(ScreenRect(f.Engine().TopWindow()->Handle()).Top, 120);
    EXPECT_TRUE(f.Menus().InMenu());
    f.Key(VK_RETURN);
    EXPECT_EQ(clicks, std::vector<std::u16string>{u"first"});

    f.Menus().PopupSkinMenu(menu, {90, 110});
    ASSERT_EQ(f.Engine().LevelCount(), 1);
    EXPECT_EQ(f.Engine().SkinData(), &menuSkin);
    EXPECT_EQ(ScreenRect(f.Engine().TopWindow()->Handle()).Top, 110);
    // Opening another while one is open ends the first.
    const cl::TRect anchor{200, 300, 260, 320};
    f.Menus().PopupSkinMenu1(menu, anchor, true);
    ASSERT_EQ(f.Engine().LevelCount(), 1);
    const cl::TRect above = ScreenRect(f.Engine().TopWindow()->Handle());
    EXPECT_EQ(above.Bottom, anchor.Top);
    EXPECT_EQ(above.Left, anchor.Left);
    f.Key(VK_ESCAPE);
    EXPECT_EQ(f.Engine().LevelCount(), 0);
    EXPECT_FALSE(f.Menus().InMenu());
}

// The user's system menu freed while it is open: the open menu ends with it,
// and the pointer and the keys meet no line of the freed menu afterwards.
TEST(FormMenuServices, TheUsersSystemMenuFreedWhileOpenEndsTheMenu) {
    MenuForm f;
    auto* user = new UserMenu(f.form.get());
    f.Menus().SetSystemMenu(user->menu);
    f.RightClickCaption();
    ASSERT_EQ(f.Engine().LevelCount(), 1);
    delete user->menu;
    delete user;
    EXPECT_EQ(f.Engine().LevelCount(), 0);
    EXPECT_FALSE(f.Menus().InMenu());
    testing_support::InjectMouse(f.form->ClientToScreen({40, 40}));
    f.Key(VK_DOWN);
    f.Key(VK_RETURN);
    EXPECT_EQ(f.Engine().LevelCount(), 0);
}
