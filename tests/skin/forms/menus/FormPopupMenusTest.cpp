// Popup menus of a skinned form without a host of their own: they open
// through the form's skinning, found from their owner or their owner's owner,
// take the form's menu skin when they have none, and close on the form's
// closing messages like the form's own menus: a real click elsewhere on the
// form, after which a real key reaches the form again, a move or resize, the form's
// deactivation and Esc.
#include "skin/forms/form/component/SkinFormMenus.h"
#include "skin/forms/form/component/TbsBusinessSkinForm.h"
#include "skin/forms/menus/SkinMenuHost.h"
#include "skin/forms/menus/TbsSkinPopupMenu.h"

#include "classlib/gui/extctrls/TPanel.h"
#include "classlib/gui/menus/TMenuItem.h"
#include "classlib/gui/stdctrls/TEdit.h"
#include "skin/controls/buttons/TbsSkinMenuSpeedButton.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/MessageLog.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/ProgramSkin.h"
#include "tests/support/gui/skin/SyntheticSkin.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace skinforms;

namespace {

TbsSkinPopupMenu* MakeMenu(cl::TComponent* owner) {
    auto* menu = new TbsSkinPopupMenu(owner);
    for (const char16_t* caption : {u"&Copy", u"&Paste"}) {
        auto* item = new cl::TMenuItem();
        item->SetCaption(caption);
        menu->Items().Add(item);
    }
    return menu;
}

class FormPopupMenusTest : public ::testing::Test {
protected:
    void SetUp() override {
        form->Show();
        component = new TbsBusinessSkinForm(form.get());
        component->SetSkinData(&testing_support::ProgramSkin(0));
        edit = new cl::TEdit(form.get());
        edit->SetParent(form.get());
        edit->SetBounds(20, 120, 200, 24);
        ::SetForegroundWindow(form->Handle());
        wintest::PumpUntil([this] { return ::GetForegroundWindow() == form->Handle(); });
    }
    void TearDown() override {
        Host().CloseMenu();
        testing_support::ParkPointer();
    }

    SkinMenuHost& Host() { return component->Menus().Host(); }
    bool MenuOpen() { return Host().Engine().LevelCount() > 0; }

    wintest::FormPtr form{wintest::MakeShownForm(400, 200)};
    TbsBusinessSkinForm* component = nullptr;
    cl::TEdit* edit = nullptr;
};

TEST_F(FormPopupMenusTest, AMenuOfTheFormOrOfItsComponentsOpensThroughTheFormsSkinning) {
    auto* panel = new cl::TPanel(form.get());
    auto* deeper = new cl::TPanel(panel);
    struct Case {
        const char* name;
        cl::TComponent* owner;
        bool opens;
    };
    for (const Case& c :
         {Case{"owned by the form", form.get(), true}, Case{"owned by a component of the form", panel, true},
          Case{"owned two steps below the form", deeper, false}}) {
        TbsSkinPopupMenu* menu = MakeMenu(c.owner);
        bool popped = false;
        menu->OnPopup = [&](cl::TObject*) { popped = true; };
        EXPECT_EQ(menu->Host(), c.opens ? &Host() : nullptr) << c.name;
        menu->Popup(60, 60);
        EXPECT_TRUE(popped) << c.name;
        EXPECT_EQ(MenuOpen(), c.opens) << c.name;
        Host().CloseMenu();
    }
}

TEST_F(FormPopupMenusTest, AMenuWithoutSkinTakesTheFormsMenuSkinAndKeepsIt) {
    std::unique_ptr<skincore::TbsSkinData> menus = testing_support::MakeSyntheticSkin();
    TbsSkinPopupMenu* plain = MakeMenu(form.get());
    plain->Popup(60, 60);
    EXPECT_EQ(plain->SkinData(), &testing_support::ProgramSkin(0)) << "the form's skin without a menu skin";
    EXPECT_EQ(Host().Engine().SkinData(), &testing_support::ProgramSkin(0));

    component->SetMenusSkinData(menus.get());
    TbsSkinPopupMenu* later = MakeMenu(form.get());
    later->Popup(60, 60);
    EXPECT_EQ(later->SkinData(), menus.get()) << "the menu skin before the form's";
    plain->Popup(60, 60);
    EXPECT_EQ(plain->SkinData(), &testing_support::ProgramSkin(0)) << "kept from its first popup";
    Host().CloseMenu();
    component->SetMenusSkinData(nullptr);
}

// A skin of its own that is freed is forgotten: the next popup draws with
// the form's and does not touch the freed one.
TEST_F(FormPopupMenusTest, AMenusOwnSkinFreedIsForgotten) {
    std::unique_ptr<skincore::TbsSkinData> own = testing_support::MakeSyntheticSkin();
    TbsSkinPopupMenu* menu = MakeMenu(form.get());
    menu->SetSkinData(own.get());
    own.reset();
    EXPECT_EQ(menu->SkinData(), nullptr);
    menu->Popup(60, 60);
    EXPECT_TRUE(MenuOpen());
    EXPECT_EQ(menu->SkinData(), &testing_support::ProgramSkin(0));
    EXPECT_EQ(Host().Engine().SkinData(), &testing_support::ProgramSkin(0));
    Host().CloseMenu();
}

// With no skin on the menu or its form, a menu at a point shows in the plain
// look, but a control's own menu (Popup2) stays shut; both ran OnPopup.
TEST_F(FormPopupMenusTest, WithoutAnySkinOnlyAControlsOwnMenuStaysShut) {
    component->SetSkinData(nullptr);
    struct Case {
        const char* name;
        std::function<void(TbsSkinPopupMenu&)> open;
        bool opens;
    };
    const Case cases[] = {
        {"at a point", [](TbsSkinPopupMenu& menu) { menu.Popup(60, 60); }, true},
        {"beside a rectangle",
         [](TbsSkinPopupMenu& menu) {
             menu.PopupFromRect(cl::TRect{60, 60, 90, 80}, false);
         },
         true},
        {"for a control", [this](TbsSkinPopupMenu& menu) { menu.Popup2(*edit, 60, 60); }, false},
    };
    for (const Case& c : cases) {
        TbsSkinPopupMenu* menu = MakeMenu(form.get());
        bool popped = false;
        menu->OnPopup = [&](cl::TObject*) { popped = true; };
        c.open(*menu);
        EXPECT_TRUE(popped) << c.name;
        EXPECT_EQ(menu->SkinData(), nullptr) << c.name;
        EXPECT_EQ(MenuOpen(), c.opens) << c.name;
        EXPECT_EQ(Host().Mode().Hooked(), c.opens) << c.name;
        Host().CloseMenu();
    }
}

// The drop menu of a real button press, then a real click on the edit: the
// menu and menu mode end, and a key typed then reaches the edit.
TEST_F(FormPopupMenusTest, ARealClickElsewhereOnTheFormClosesTheDropMenuAndKeysReachTheFormAgain) {
    TbsSkinPopupMenu* menu = MakeMenu(form.get());
    auto* button = new skincontrols::TbsSkinMenuSpeedButton(form.get());
    button->SetParent(form.get());
    button->SetBounds(20, 20, 100, 30);
    button->SetTrackButtonMode(true);
    button->SetSkinPopupMenu(menu);
    wintest::App().ProcessMessages();

    {
        testing_support::InputDriver press(*button);
        ASSERT_TRUE(press.Click({94, 15}));
    }
    ASSERT_TRUE(wintest::PumpUntil([&] { return MenuOpen(); }, 1000));
    ASSERT_TRUE(Host().Mode().Hooked());

    testing_support::InputDriver elsewhere(*edit);
    ASSERT_TRUE(elsewhere.Click({100, 12}));
    EXPECT_FALSE(MenuOpen());
    EXPECT_FALSE(Host().Mode().Hooked());
    EXPECT_FALSE(button->MenuTracked()) << "the button heard that its menu closed";

    testing_support::MessageLog keys(*edit);
    testing_support::InjectKey('K');
    EXPECT_TRUE(wintest::PumpUntil([&] { return keys.Count(WM_KEYDOWN) > 0; }, 2000)) << keys.Listing();
}

TEST_F(FormPopupMenusTest, AMoveResizeDeactivationOrEscClosesAMenuOfTheForm) {
    wintest::FormPtr other{wintest::MakeShownForm(200, 100)};
    struct Case {
        const char* name;
        std::function<void()> close;
    };
    const Case cases[] = {
        {"the form moves",
         [&] { form->SetBounds(form->Left() + 30, form->Top() + 10, form->Width(), form->Height()); }},
        {"the form is resized",
         [&] { form->SetBounds(form->Left(), form->Top(), form->Width() + 40, form->Height() + 20); }},
        {"another form becomes active",
         [&] {
             other->Show();
             ::SetForegroundWindow(other->Handle());
             ::SetActiveWindow(other->Handle());
         }},
        {"Esc", [] { testing_support::InjectKey(VK_ESCAPE); }},
    };
    for (const Case& c : cases) {
        ::SetForegroundWindow(form->Handle());
        wintest::PumpUntil([this] { return ::GetForegroundWindow() == form->Handle(); });
        TbsSkinPopupMenu* menu = MakeMenu(form.get());
        menu->Popup(form->Left() + 60, form->Top() + 60);
        ASSERT_TRUE(MenuOpen()) << c.name;
        c.close();
        EXPECT_TRUE(wintest::PumpUntil([&] { return !MenuOpen(); }, 2000)) << c.name;
        EXPECT_TRUE(wintest::PumpUntil([&] { return !Host().Mode().Hooked(); }, 2000)) << c.name;
    }
}

} // namespace
