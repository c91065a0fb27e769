// Handlers of an images menu that free or change what raised them, with freed
// memory refilled: every event the menu raises (its popup, a fade step, its
// close, an item's click, the menu's click and change on a choice by keys, a
// timer while it is open) against every change a handler may make (delete
// the menu, its images, its form or the form's skinning component; Release
// the form; change the skin; delete, hide or disable the menu button that
// opened the menu, its panel or its form). The program goes on: no popup
// stays open or holds the mouse, the keys are the form's, nothing runs twice,
// a menu still there opens again and closes, and a button that stopped acting
// has no popup and no choice made in one.
#include "skin/forms/imagesmenu/TbsImagesMenuItem.h"
#include "skin/forms/imagesmenu/TbsImagesMenuItems.h"
#include "skin/forms/imagesmenu/TbsSkinImagesMenu.h"
#include "skin/forms/imagesmenu/TbsSkinImagesMenuPopupWindow.h"

#include "skin/controls/buttons/TbsSkinMenuButton.h"

#include "classlib/gui/extctrls/TPanel.h"
#include "classlib/gui/graphics/TCustomImageList.h"
#include "tests/skin/forms/MenuHandlerTable.h"

#include <gtest/gtest.h>

#include <vector>

using skinforms::TbsSkinImagesMenu;

namespace {

// A skinned form owning an images menu of two columns over four images,
// which a menu button on a panel opens.
struct ImagesWorld : skintest::MenuWorldBase {
    std::unique_ptr<skincore::TbsSkinData> skin = testing_support::MakeSyntheticSkin();
    wintest::FormPtr form{wintest::MakeShownForm(300, 200)};
    cl::TCustomImageList* images = nullptr;
    TbsSkinImagesMenu* menu = nullptr;
    cl::TPanel* panel = nullptr;
    skincontrols::TbsSkinMenuButton* button = nullptr;
    cl::Survival menuAlive;
    cl::Survival buttonAlive; // the panel's too: it frees the button
    int closes = 0;

    ImagesWorld() {
        SkinForm(*form, skin.get());
        images = BlankImages(4);
        menu = new TbsSkinImagesMenu(form.get());
        menu->SetImages(images);
        menu->SetSkinData(skin.get());
        menu->SetColumnsCount(2);
        for (int i = 0; i < 4; ++i) menu->ImagesItems().AddItem()->SetImageIndex(i);
        menu->OnMenuClose = [this](cl::TObject*) { ++closes; };
        panel = new cl::TPanel(form.get());
        panel->SetParent(form.get());
        panel->SetBounds(10, 10, 200, 50);
        button = new skincontrols::TbsSkinMenuButton(form.get());
        button->SetParent(panel);
        button->SetBounds(10, 10, 100, 25);
        button->SetSkinData(skin.get());
        button->SetSkinImagesMenu(menu);
        buttonAlive = cl::Survival{button};
        menuAlive = cl::Survival{menu};
        Activate();
    }
    ~ImagesWorld() {
        if (menuAlive) menu->Hide();
        Close(form);
    }

    wintest::FormPtr& Form() { return form; }
    bool Open() const { return menuAlive && menu->PopupWindow() != nullptr; }
    // The button, its panel and the form are there, shown and enabled.
    bool OpenerActs() const {
        return buttonAlive && button->Visible() && button->Enabled() && panel->Visible() && panel->Enabled() &&
               shown->Visible() && shown->Enabled();
    }
    // The button drops the popup below itself, the mouse away from it; with
    // the button gone the popup opens below the form's corner.
    void Popup() {
        ::SetCursorPos(5, 5);
        if (buttonAlive) {
            button->DropDown();
        } else {
            const cl::TPoint corner = shown->ClientToScreen({10, 10});
            menu->Popup(corner.X, corner.Y);
        }
        opened = Open();
    }
    // Keys as the keyboard gives them to the open popup, all waiting before
    // the popup takes the first.
    void PopupKeys(const std::vector<WORD>& keys) {
        if (!Open()) return;
        for (const WORD key : keys) ::PostMessageW(menu->PopupWindow()->Handle(), WM_KEYDOWN, key, 0);
        wintest::App().ProcessMessages();
    }
    void PopupKey(WORD key) { PopupKeys({key}); }
    // Once its button stopped acting, the popup closes by itself.
    void ExpectClosedForStoppedOpener() {
        if (!stops || OpenerActs()) return;
        EXPECT_TRUE(wintest::PumpUntil([&] { return !Open(); }))
            << "the popup of a hidden, disabled or freed button stays open";
    }
    void Scrub() {
        ScrubFreed({sizeof(TbsSkinImagesMenu), sizeof(skinforms::TbsSkinImagesMenuPopupWindow),
                    sizeof(cl::TCustomImageList), sizeof(skincontrols::TbsSkinMenuButton), sizeof(cl::TPanel)});
    }
};

using Table = skintest::MenuTable<ImagesWorld>;

std::vector<Table::Change> ImagesChanges() {
    return {
        Table::DeleteRaiser(),
        Table::Delete("delete the menu's images", [](ImagesWorld& w) { return w.images; }),
        Table::DeleteForm(),
        Table::ReleaseForm(),
        Table::DeleteSkinComponent(),
        // Each frees, hides or disables what opened the menu.
        {"delete the button that opened the menu",
         [](ImagesWorld& w, cl::TComponent*) {
             cl::FreeComponent(w.button);
             w.Scrub();
         },
         true, false, true},
        {"delete the button's panel",
         [](ImagesWorld& w, cl::TComponent*) {
             cl::FreeComponent(w.panel);
             w.Scrub();
         },
         true, false, true},
        Table::Stop("hide the button", [](ImagesWorld& w) { w.button->Hide(); }),
        Table::Stop("disable the button", [](ImagesWorld& w) { w.button->SetEnabled(false); }),
        Table::Stop("hide the button's panel", [](ImagesWorld& w) { w.panel->Hide(); }),
        Table::Stop("disable the button's panel", [](ImagesWorld& w) { w.panel->SetEnabled(false); }),
        Table::Stop("hide the form", [](ImagesWorld& w) { w.shown->Hide(); }),
        Table::Stop("disable the form", [](ImagesWorld& w) { w.shown->SetEnabled(false); }),
        Table::ChangeSkin([](ImagesWorld& w) { w.menu->SetSkinData(w.otherSkin.get()); }),
        Table::ChangeLanguage(),
        Table::OpenModalForm(),
    };
}

// The handler on one of the menu's notify events.
Table::Attach HookMenu(cl::TNotifyEvent TbsSkinImagesMenu::*event) {
    return [event](ImagesWorld& w, Table::Handler handler) -> cl::TComponent* {
        w.menu->*event = [handler](cl::TObject*) { handler(); };
        return w.menu;
    };
}

// The handler counts as the menu's command.
Table::Attach CountedHookMenu(cl::TNotifyEvent TbsSkinImagesMenu::*event) {
    return [event](ImagesWorld& w, Table::Handler handler) -> cl::TComponent* {
        w.menu->*event = [&w, handler](cl::TObject*) {
            ++w.runs;
            handler();
        };
        return w.menu;
    };
}

// Opens the popup, then gives it keys.
std::function<void(ImagesWorld& w)> PopupThen(std::vector<WORD> keys) {
    return [keys = std::move(keys)](ImagesWorld& w) {
        w.Popup();
        w.PopupKeys(keys);
        w.ExpectClosedForStoppedOpener();
        w.PopupKey(VK_ESCAPE);
    };
}

std::vector<Table::Event> ImagesEvents() {
    return {
        {"the menu's popup", HookMenu(&TbsSkinImagesMenu::OnMenuPopup), PopupThen({}), 0, true},
        // An item is picked at once after the fade: with the button stopped
        // meanwhile, the pick is no choice.
        {"a fade step",
         [](ImagesWorld& w, Table::Handler handler) -> cl::TComponent* {
             w.menu->AlphaBlend = true;
             w.menu->AlphaBlendAnimation = true;
             w.menu->OnFadeStep = [handler](int) { handler(); };
             w.menu->OnItemClick = [&w](cl::TObject*) { ++w.runs; };
             return w.menu;
         },
         [](ImagesWorld& w) {
             PopupThen({VK_RIGHT, VK_RETURN})(w);
             if (!w.stops) return;
             EXPECT_EQ(w.runs, 0) << "a pick in the popup of a stopped button ran";
             if (w.menuAlive) {
                 EXPECT_EQ(w.menu->ItemIndex(), -1) << "a pick in the popup of a stopped button chose";
             }
         },
         Table::kRunsUncounted},
        {"the popup closed by Esc", HookMenu(&TbsSkinImagesMenu::OnMenuClose), PopupThen({}), 0},
        {"an item's click",
         [](ImagesWorld& w, Table::Handler handler) -> cl::TComponent* {
             w.menu->ImagesItems().Item(0)->OnClick = [&w, handler](cl::TObject*) {
                 ++w.runs;
                 handler();
             };
             return w.menu;
         },
         PopupThen({VK_RIGHT, VK_RETURN}), 1},
        {"the menu's click", CountedHookMenu(&TbsSkinImagesMenu::OnItemClick), PopupThen({VK_RIGHT, VK_RETURN}), 1},
        {"the menu's change", CountedHookMenu(&TbsSkinImagesMenu::OnChange), PopupThen({VK_RIGHT, VK_RETURN}), 1},
        {"a timer while the popup is open", Table::AttachTimer,
         [](ImagesWorld& w) {
             w.Popup();
             ASSERT_TRUE(w.Open());
             w.timer->SetEnabled(true);
             ASSERT_TRUE(wintest::PumpUntil([&] { return w.ticked; }));
             w.ExpectClosedForStoppedOpener();
             w.PopupKey(VK_ESCAPE);
         },
         0},
    };
}

// The form goes on: no popup is open or holds the mouse, the menu closed
// once, the keys are the form's, and a menu still there opens again.
void ExpectImagesWorldWorks(ImagesWorld& w) {
    if (w.menuAlive) {
        EXPECT_FALSE(w.Open()) << "a popup stays open";
        EXPECT_LE(w.closes, 1) << "the menu closed twice";
    }
    EXPECT_EQ(::GetCapture(), nullptr) << "a closed popup holds the mouse";
    if (!w.formAlive) return;
    w.ExpectFormTakesKeys();
    if (!w.menuAlive) return;
    w.menu->OnMenuPopup = nullptr;
    w.menu->OnFadeStep = nullptr;
    w.Popup();
    EXPECT_EQ(w.Open(), w.menu->Images() != nullptr) << "the menu opens again while it has its images";
    w.PopupKey(VK_ESCAPE);
    EXPECT_FALSE(w.Open());
}

} // namespace

TEST(ImagesMenuHandlersFree, EveryEventOfAnImagesMenuTakesEveryChangeOfItsWorld) {
    Table::Run(ImagesEvents(), ImagesChanges(), ExpectImagesWorldWorks);
}
