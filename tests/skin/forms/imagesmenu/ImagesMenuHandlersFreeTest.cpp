// Handlers of an images menu that free or change what raised them, with freed
// memory refilled: every event the menu raises (its popup, a fade step, its
// close, an item's click, the menu's click and change on a choice by keys, a
// timer while it is open) against every change a handler may make (delete
// the menu, its images, its form or the form's skinning component; Release
// the form; change the skin). The program goes on: no popup stays open or
// holds the mouse, the keys are the form's, nothing runs twice, and a menu
// still there opens again and closes.
#include "skin/forms/imagesmenu/TbsImagesMenuItem.h"
#include "skin/forms/imagesmenu/TbsImagesMenuItems.h"
#include "skin/forms/imagesmenu/TbsSkinImagesMenu.h"
#include "skin/forms/imagesmenu/TbsSkinImagesMenuPopupWindow.h"

#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCustomImageList.h"
#include "tests/skin/forms/MenuHandlerTable.h"

#include <gtest/gtest.h>

#include <vector>

using skinforms::TbsSkinImagesMenu;

namespace {

// A skinned form owning an images menu of two columns over four images.
struct ImagesWorld : skintest::MenuWorldBase {
    std::unique_ptr<skincore::TbsSkinData> skin = testing_support::MakeSyntheticSkin();
    wintest::FormPtr form{wintest::MakeShownForm(300, 200)};
    cl::TCustomImageList* images = nullptr;
    TbsSkinImagesMenu* menu = nullptr;
    cl::Survival menuAlive;
    int closes = 0;

    ImagesWorld() {
        shown = form.get();
        form->Show();
        component = new skinforms::TbsBusinessSkinForm(form.get());
        component->SetSkinData(skin.get());
        images = new cl::TCustomImageList(form.get(), 16, 16);
        cl::TBitmap strip;
        strip.SetSize(64, 16);
        images->Add(strip, nullptr);
        menu = new TbsSkinImagesMenu(form.get());
        menu->SetImages(images);
        menu->SetSkinData(skin.get());
        menu->SetColumnsCount(2);
        for (int i = 0; i < 4; ++i) menu->ImagesItems().AddItem()->SetImageIndex(i);
        menu->OnMenuClose = [this](cl::TObject*) { ++closes; };
        formAlive = cl::Survival{form.get()};
        componentAlive = cl::Survival{component};
        menuAlive = cl::Survival{menu};
        ::SetForegroundWindow(form->Handle());
        wintest::PumpUntil([&] { return form->Active(); });
    }
    ~ImagesWorld() {
        if (menuAlive) menu->Hide();
        Close(form);
    }

    wintest::FormPtr& Form() { return form; }
    bool Open() const { return menuAlive && menu->PopupWindow() != nullptr; }
    // The popup below the form's corner, the mouse away from it.
    void Popup() {
        ::SetCursorPos(5, 5);
        const cl::TPoint corner = shown->ClientToScreen({10, 10});
        menu->Popup(corner.X, corner.Y);
        opened = Open();
    }
    // A key as the keyboard gives it to the open popup.
    void PopupKey(WORD key) {
        if (!Open()) return;
        ::PostMessageW(menu->PopupWindow()->Handle(), WM_KEYDOWN, key, 0);
        wintest::App().ProcessMessages();
    }
    void Scrub() {
        ScrubFreed(
            {sizeof(TbsSkinImagesMenu), sizeof(skinforms::TbsSkinImagesMenuPopupWindow), sizeof(cl::TCustomImageList)});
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
        Table::ChangeSkin([](ImagesWorld& w) { w.menu->SetSkinData(w.otherSkin.get()); }),
        Table::ChangeLanguage(),
        Table::OpenModalForm(),
    };
}

// The handler on one of the menu's notify events.
Table::Attach OnMenu(cl::TNotifyEvent TbsSkinImagesMenu::*event) {
    return [event](ImagesWorld& w, Table::Handler handler) -> cl::TComponent* {
        w.menu->*event = [handler](cl::TObject*) { handler(); };
        return w.menu;
    };
}

// The handler counts as the menu's command.
Table::Attach CountedOnMenu(cl::TNotifyEvent TbsSkinImagesMenu::*event) {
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
        for (const WORD key : keys) w.PopupKey(key);
        w.PopupKey(VK_ESCAPE);
    };
}

std::vector<Table::Event> ImagesEvents() {
    return {
        {"the menu's popup", OnMenu(&TbsSkinImagesMenu::OnMenuPopup), PopupThen({}), 0, true},
        {"a fade step",
         [](ImagesWorld& w, Table::Handler handler) -> cl::TComponent* {
             w.menu->AlphaBlend = true;
             w.menu->AlphaBlendAnimation = true;
             w.menu->OnFadeStep = [handler](int) { handler(); };
             return w.menu;
         },
         PopupThen({}), 0},
        {"the popup closed by Esc", OnMenu(&TbsSkinImagesMenu::OnMenuClose), PopupThen({}), 0},
        {"an item's click",
         [](ImagesWorld& w, Table::Handler handler) -> cl::TComponent* {
             w.menu->ImagesItems().Item(0)->OnClick = [&w, handler](cl::TObject*) {
                 ++w.runs;
                 handler();
             };
             return w.menu;
         },
         PopupThen({VK_RIGHT, VK_RETURN}), 1},
        {"the menu's click", CountedOnMenu(&TbsSkinImagesMenu::OnItemClick), PopupThen({VK_RIGHT, VK_RETURN}), 1},
        {"the menu's change", CountedOnMenu(&TbsSkinImagesMenu::OnChange), PopupThen({VK_RIGHT, VK_RETURN}), 1},
        {"a timer while the popup is open",
         [](ImagesWorld& w, Table::Handler handler) -> cl::TComponent* {
             w.timer = new cl::TTimer(w.Form().get());
             w.timer->SetEnabled(false);
             w.timer->SetInterval(10);
             w.timer->SetOnTimer([&w, handler](cl::TObject*) {
                 w.timer->SetEnabled(false);
                 w.ticked = true;
                 handler();
             });
             return w.timer;
         },
         [](ImagesWorld& w) {
             w.Popup();
             ASSERT_TRUE(w.Open());
             w.timer->SetEnabled(true);
             ASSERT_TRUE(wintest::PumpUntil([&] { return w.ticked; }));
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
