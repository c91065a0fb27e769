// The skinned form's menus under Wine: Alt+Space opens the system menu below
// its caption button, a right click on the caption opens it at the pointer,
// its lines follow the form's state, choosing one runs the form's command,
// and a click on the form closes an open menu and menu mode.
#include "skin/forms/form/component/SkinFormMenus.h"
#include "skin/forms/form/component/TbsBusinessSkinForm.h"
#include "skin/forms/menus/TbsSkinPopupWindow.h"

#include "classlib/gui/menus/ShortCut.h"
#include "classlib/gui/menus/TMenuItem.h"
#include "classlib/gui/menus/TPopupMenu.h"
#include "tests/support/gui/OnScreen.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/ProgramSkin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace skinforms;

namespace {

class SkinFormMenusTest : public ::testing::Test {
protected:
    void SetUp() override {
        form->Show();
        component = new TbsBusinessSkinForm(form.get());
        component->SetSkinData(&testing_support::ProgramSkin(0));
        component->SetBorderIcons({true, true, true, false, false}); // system, minimize, maximize
        EXPECT_TRUE(wintest::WaitUntilOnScreen(form->Handle()));
    }
    void TearDown() override { Menus().Host().CloseMenu(); }

    SkinFormMenus& Menus() { return component->Menus(); }
    TbsSkinMenu& Engine() { return Menus().Host().Engine(); }
    std::vector<std::u16string> SystemMenuNames() {
        std::vector<std::u16string> names;
        cl::TMenuItem& items = Menus().SysMenu().Items();
        for (int i = 0; i < items.Count(); ++i)
            names.push_back(items.Items(i)->IsLine() ? u"-" : items.Items(i)->Name());
        return names;
    }
    cl::TRect WindowRect(HWND window) {
        RECT r{};
        ::GetWindowRect(window, &r);
        return cl::TRect{r.left, r.top, r.right, r.bottom};
    }

    wintest::FormPtr form{wintest::MakeShownForm(300, 200)};
    TbsBusinessSkinForm* component = nullptr;
};

TEST_F(SkinFormMenusTest, AltSpaceOpensTheSystemMenuBelowItsButton) {
    const skinframe::CaptionObject* button = nullptr;
    for (const skinframe::CaptionObject& object : component->Buttons().Objects()) {
        if (object.Command == skinframe::StdCommand::SysMenu && object.Visible) button = &object;
    }
    ASSERT_NE(button, nullptr);
    ::PostMessageW(form->Handle(), WM_SYSKEYDOWN, VK_SPACE, 1 << 29);
    ASSERT_TRUE(wintest::PumpUntil([this] { return Engine().LevelCount() == 1; }, 1000));
    const cl::TRect frame = WindowRect(form->Handle());
    const cl::TRect menu = WindowRect(Engine().TopWindow()->Handle());
    EXPECT_EQ(menu.Left, frame.Left + button->ObjectRect.Left);
    EXPECT_EQ(menu.Top, frame.Top + button->ObjectRect.Bottom);
    EXPECT_EQ(SystemMenuNames(), (std::vector<std::u16string>{u"BSF_MINITEM", u"BSF_MAXITEM", u"-", u"BSF_CLOSE"}));
    cl::TMenuItem& close = *Menus().SysMenu().Items().Items(3);
    EXPECT_EQ(cl::ShortCutToText(close.ShortCut()), u"Alt+F4");
}

TEST_F(SkinFormMenusTest, ARightClickOnTheCaptionOpensTheSystemMenuAtThePointer) {
    const cl::TRect frame = WindowRect(form->Handle());
    const cl::TPoint at{frame.Left + 40, frame.Top + 8};
    ::SendMessageW(form->Handle(), WM_NCRBUTTONDOWN, HTCAPTION, MAKELPARAM(at.X, at.Y));
    ::SendMessageW(form->Handle(), WM_NCRBUTTONUP, HTCAPTION, MAKELPARAM(at.X, at.Y));
    ASSERT_EQ(Engine().LevelCount(), 1);
    const cl::TRect menu = WindowRect(Engine().TopWindow()->Handle());
    EXPECT_EQ(menu.Left, at.X);
    EXPECT_EQ(menu.Top, at.Y);
    EXPECT_TRUE(Menus().Host().Mode().Hooked());
}

TEST_F(SkinFormMenusTest, TheMaximizedFormsMenuRestoresIt) {
    ::ShowWindow(form->Handle(), SW_MAXIMIZE);
    wintest::App().ProcessMessages();
    component->PopupSysMenu({50, 50});
    ASSERT_EQ(SystemMenuNames(), (std::vector<std::u16string>{u"BSF_MINITEM", u"BSF_RESTORE", u"-", u"BSF_CLOSE"}));
    // Down from Minimize to Restore, then Enter.
    for (WORD key : {VK_DOWN, VK_RETURN}) {
        ::PostMessageW(form->Handle(), WM_KEYDOWN, key, 1);
        wintest::App().ProcessMessages();
    }
    EXPECT_TRUE(wintest::PumpUntil([this] { return !::IsZoomed(form->Handle()); }, 1000));
    EXPECT_EQ(Engine().LevelCount(), 0);
}

// A minimized window has no focus: the system sends its keys as system keys,
// without the Alt bit, to the active window. (Enter alone would restore it
// through the system's own handling: the test takes the line's letter.)
TEST_F(SkinFormMenusTest, TheMinimizedFormsMenuTakesItsKeysAsSystemKeys) {
    ::ShowWindow(form->Handle(), SW_MINIMIZE);
    wintest::App().ProcessMessages();
    component->PopupSysMenu({50, 50});
    ASSERT_EQ(SystemMenuNames(), (std::vector<std::u16string>{u"BSF_MAXITEM", u"BSF_RESTORE", u"-", u"BSF_CLOSE"}));
    ::PostMessageW(form->Handle(), WM_SYSKEYDOWN, 'R', 1); // &Restore
    EXPECT_TRUE(wintest::PumpUntil([this] { return !::IsIconic(form->Handle()); }, 1000));
    EXPECT_EQ(Engine().LevelCount(), 0);
}

TEST_F(SkinFormMenusTest, AClickOnTheFormClosesTheMenuAndMenuMode) {
    component->PopupSysMenu({50, 50});
    ASSERT_EQ(Engine().LevelCount(), 1);
    ::SendMessageW(form->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    ::SendMessageW(form->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
    EXPECT_EQ(Engine().LevelCount(), 0);
    EXPECT_FALSE(Menus().Host().Mode().Hooked());
}

} // namespace
