// Handlers of a skinned popup menu that free or change what raised them, with
// freed memory refilled: every event the menu raises (a command chosen by
// keys or with the pointer, a submenu's own click, the close, OnPopup, a
// message waiting while a fading menu opens, a timer while the menu is open)
// against every change a handler
// may make (delete the raiser, the menu speed button that opened the menu, the
// form or the skinning component; Release the form; hide the button or its
// panel; disable it; change the skin). The program goes on: nothing runs
// twice, no menu stays open, the keyboard is the form's again, and a new menu
// of the form opens and runs its command.
#include "skin/controls/buttons/TbsSkinMenuSpeedButton.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/forms/form/component/SkinFormMenus.h"
#include "skin/forms/form/component/TbsBusinessSkinForm.h"
#include "skin/forms/menus/SkinMenuHost.h"
#include "skin/forms/menus/TbsSkinPopupMenu.h"
#include "skin/forms/menus/TbsSkinPopupWindow.h"

#include "classlib/gui/extctrls/TPanel.h"
#include "classlib/gui/menus/TMenuItem.h"
#include "classlib/gui/window/services/TTimer.h"
#include "tests/support/FreedMemoryScrub.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/MessageLog.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/SyntheticSkin.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using skincontrols::TbsSkinMenuSpeedButton;
using skinforms::TbsBusinessSkinForm;
using skinforms::TbsSkinPopupMenu;

namespace {

constexpr UINT kMenuWaitingMessage = WM_APP + 0x3C1;

// What a handler does to the menu's world.
enum class MenuChange {
    DeleteRaiser,
    DeleteOpener,
    DeleteForm,
    ReleaseForm,
    DeleteSkinComponent,
    HideOpener,
    HideContainer,
    DisableOpener,
    ChangeSkin,
};

const char* MenuChangeName(MenuChange change) {
    switch (change) {
    case MenuChange::DeleteRaiser:
        return "delete the raiser";
    case MenuChange::DeleteOpener:
        return "delete the button that opened the menu";
    case MenuChange::DeleteForm:
        return "delete the form";
    case MenuChange::ReleaseForm:
        return "Release the form";
    case MenuChange::DeleteSkinComponent:
        return "delete the skinning component";
    case MenuChange::HideOpener:
        return "hide the button";
    case MenuChange::HideContainer:
        return "hide the button's panel";
    case MenuChange::DisableOpener:
        return "disable the button";
    case MenuChange::ChangeSkin:
        return "change the skin";
    }
    return "";
}

// After these the button no longer acts: its menu, open or opening, ends.
bool StopsOpener(MenuChange change) {
    return change == MenuChange::HideOpener || change == MenuChange::HideContainer ||
           change == MenuChange::DisableOpener;
}

// A skinned form with a menu speed button on a panel; the button's popup menu
// lists a Run command and a More submenu (Inner).
struct MenuWorld {
    std::unique_ptr<skincore::TbsSkinData> skin = testing_support::MakeSyntheticSkin();
    std::unique_ptr<skincore::TbsSkinData> otherSkin = testing_support::MakeSyntheticSkin();
    wintest::FormPtr form{wintest::MakeShownForm(400, 300)};
    cl::TCustomForm* shown = form.get(); // the form while formAlive
    // A window of its own for messages that wait in the queue.
    wintest::FormPtr courier{wintest::MakeShownForm(60, 40)};
    TbsBusinessSkinForm* component = nullptr;
    cl::TPanel* panel = nullptr;
    TbsSkinMenuSpeedButton* button = nullptr;
    TbsSkinPopupMenu* menu = nullptr;
    cl::TMenuItem* run = nullptr;
    cl::TMenuItem* more = nullptr;
    int runs = 0;
    bool opened = false; // the last opening from the button showed a menu
    MenuChange change = MenuChange::ChangeSkin; // what the row's handler does
    cl::TTimer* timer = nullptr; // the form's, for a row raised by one
    bool ticked = false;
    testing_support::FreedMemoryScrub scrub;
    cl::Survival formAlive;
    cl::Survival componentAlive;
    cl::Survival buttonAlive;

    MenuWorld() {
        form->Show();
        component = new TbsBusinessSkinForm(form.get());
        component->SetSkinData(skin.get());
        panel = new cl::TPanel(form.get());
        panel->SetParent(form.get());
        panel->SetBounds(10, 10, 200, 60);
        button = new TbsSkinMenuSpeedButton(form.get());
        button->SetParent(panel);
        button->SetSkinDataName(u"resizetoolbutton");
        button->SetBounds(10, 10, 100, 30);
        button->SetSkinData(skin.get());
        button->SetTrackButtonMode(true);
        menu = new TbsSkinPopupMenu(form.get());
        run = AddLine(menu->Items(), u"&Run");
        run->OnClick = [this](cl::TObject*) { ++runs; };
        more = AddLine(menu->Items(), u"&More");
        AddLine(*more, u"&Inner");
        button->SetSkinPopupMenu(menu);
        formAlive = cl::Survival{form.get()};
        componentAlive = cl::Survival{component};
        buttonAlive = cl::Survival{button};
        ::SetForegroundWindow(form->Handle());
        wintest::PumpUntil([&] { return form->Active(); });
    }
    ~MenuWorld() {
        if (componentAlive) component->Menus().Host().CloseMenu();
        testing_support::ParkPointer();
        if (form == nullptr && formAlive) wintest::PumpUntil([&] { return !formAlive; }, 2000);
        form.reset();
        wintest::App().ProcessMessages();
    }

    static cl::TMenuItem* AddLine(cl::TMenuItem& parent, const char16_t* caption) {
        auto* item = new cl::TMenuItem();
        item->SetCaption(caption);
        parent.Add(item);
        return item;
    }
    skinforms::SkinMenuHost& Host() { return component->Menus().Host(); }
    void OpenFromButton() {
        const cl::TPoint corner = button->ClientToScreen({0, 0});
        menu->PopupFromRect2(*button, cl::Rect(corner.X, corner.Y, corner.X + 100, corner.Y + 30), false);
        opened = componentAlive && Host().Engine().LevelCount() > 0;
    }
    void Key(WORD key) {
        if (!formAlive) return;
        ::PostMessageW(shown->Handle(), WM_KEYDOWN, key, 1);
        ::PostMessageW(shown->Handle(), WM_KEYUP, key, 0xC0000001);
        wintest::App().ProcessMessages();
    }
    // The scrub takes the sizes of whatever a change may free.
    void Scrub() {
        scrub.Scrub({sizeof(cl::TForm), sizeof(TbsBusinessSkinForm), sizeof(skinforms::SkinFormMenus),
                     sizeof(skinforms::SkinMenuHost), sizeof(TbsSkinMenuSpeedButton), sizeof(TbsSkinPopupMenu),
                     sizeof(cl::TMenuItem), sizeof(cl::TPanel)});
    }
    void Make(MenuChange change, cl::TComponent* raiser) {
        switch (change) {
        case MenuChange::DeleteRaiser:
            cl::FreeComponent(raiser);
            Scrub();
            return;
        case MenuChange::DeleteOpener:
            cl::FreeComponent(button);
            Scrub();
            return;
        case MenuChange::DeleteForm:
            cl::FreeComponent(form.release());
            Scrub();
            return;
        case MenuChange::ReleaseForm:
            form.release()->Release();
            return;
        case MenuChange::DeleteSkinComponent:
            cl::FreeComponent(component);
            Scrub();
            return;
        case MenuChange::HideOpener:
            button->Hide();
            return;
        case MenuChange::HideContainer:
            panel->Hide();
            return;
        case MenuChange::DisableOpener:
            button->SetEnabled(false);
            return;
        case MenuChange::ChangeSkin:
            component->SetSkinData(otherSkin.get());
            return;
        }
    }
};

// An event of the menu: how a handler is put on it, and how it is raised.
struct MenuEvent {
    const char* name;
    // Puts the handler on the event; returns the raiser.
    std::function<cl::TComponent*(MenuWorld&, std::function<void()>)> attach;
    std::function<void(MenuWorld&)> raise;
    int runs; // the Run command's clicks the event makes
    bool beforeOpening = false; // raised before the menu opens
};

std::vector<MenuEvent> MenuEvents() {
    const auto onRun = [](MenuWorld& w, std::function<void()> handler) -> cl::TComponent* {
        w.run->OnClick = [&w, handler](cl::TObject*) {
            ++w.runs;
            handler();
        };
        return w.run;
    };
    return {
        {"a command chosen by keys", onRun,
         [](MenuWorld& w) {
             w.OpenFromButton();
             w.Key('R');
         },
         1},
        {"a command clicked with the pointer", onRun,
         [](MenuWorld& w) {
             w.OpenFromButton();
             ASSERT_EQ(w.Host().Engine().LevelCount(), 1);
             const cl::TRect r = w.Host().Engine().TopWindow()->LineScreenRect(0);
             const cl::TPoint at{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
             ASSERT_TRUE(testing_support::MouseTaken(at));
             testing_support::InjectMouse(at, MOUSEEVENTF_LEFTDOWN);
             testing_support::InjectMouse(at, MOUSEEVENTF_LEFTUP);
             wintest::PumpUntil([&] { return w.runs > 0 || !w.formAlive; });
         },
         1},
        {"a submenu's own click",
         [](MenuWorld& w, std::function<void()> handler) -> cl::TComponent* {
             w.more->OnClick = [handler](cl::TObject*) { handler(); };
             return w.more;
         },
         [](MenuWorld& w) {
             w.OpenFromButton();
             w.Key('M');
             w.Key(VK_ESCAPE);
             w.Key(VK_ESCAPE);
         },
         0},
        {"the menu closed by Esc",
         [](MenuWorld& w, std::function<void()> handler) -> cl::TComponent* {
             w.menu->OnMenuClose = [handler](cl::TObject*) { handler(); };
             return w.menu;
         },
         [](MenuWorld& w) {
             w.OpenFromButton();
             w.Key(VK_ESCAPE);
         },
         0},
        {"the menu's OnPopup",
         [](MenuWorld& w, std::function<void()> handler) -> cl::TComponent* {
             w.menu->OnPopup = [handler](cl::TObject*) { handler(); };
             return w.menu;
         },
         [](MenuWorld& w) {
             w.OpenFromButton();
             w.Key(VK_ESCAPE);
         },
         0, true},
        {"a message waiting while a fading menu opens",
         [](MenuWorld& w, std::function<void()> handler) -> cl::TComponent* {
             w.component->Menus().SetMenusAlphaBlend(true);
             w.component->Menus().SetMenusAlphaBlendAnimation(true);
             static_cast<void>(w.courier->InstallWindowProcHook(
                 [handler, once = std::make_shared<bool>(false)](cl::TMessage& m, const cl::TWndMethod& next) {
                     if (m.Msg != kMenuWaitingMessage || *once) return next(m);
                     *once = true;
                     handler();
                 }));
             return w.menu;
         },
         [](MenuWorld& w) {
             ::PostMessageW(w.courier->Handle(), kMenuWaitingMessage, 0, 0);
             w.OpenFromButton();
             w.Key(VK_ESCAPE);
         },
         0, true},
        {"a timer while the menu is open",
         [](MenuWorld& w, std::function<void()> handler) -> cl::TComponent* {
             w.timer = new cl::TTimer(w.form.get());
             w.timer->SetEnabled(false);
             w.timer->SetInterval(10);
             w.timer->SetOnTimer([&w, handler](cl::TObject*) {
                 w.timer->SetEnabled(false);
                 w.ticked = true;
                 handler();
             });
             return w.timer;
         },
         [](MenuWorld& w) {
             w.OpenFromButton();
             ASSERT_TRUE(w.opened);
             w.timer->SetEnabled(true);
             ASSERT_TRUE(wintest::PumpUntil([&] { return w.ticked; }));
             if (StopsOpener(w.change)) {
                 EXPECT_TRUE(wintest::PumpUntil([&] { return w.Host().Engine().LevelCount() == 0; }))
                     << "the menu of a hidden or disabled button stays open";
                 // Its command is no longer there to choose.
                 w.Key('R');
             }
             w.Key(VK_ESCAPE);
         },
         0},
    };
}

// The form goes on: no menu of it is open, the keyboard is its own, and a new
// menu of the form opens and runs its command.
void ExpectMenuWorldWorks(MenuWorld& w) {
    if (!w.formAlive) return;
    if (w.componentAlive) {
        EXPECT_EQ(w.Host().Engine().LevelCount(), 0);
        EXPECT_FALSE(w.Host().Mode().Hooked());
    }
    testing_support::MessageLog keys(*w.shown);
    ::PostMessageW(w.shown->Handle(), WM_KEYDOWN, VK_DOWN, 1);
    EXPECT_TRUE(wintest::PumpUntil([&] { return keys.Count(WM_KEYDOWN) > 0; }, 2000)) << "the form's keys";
    if (!w.componentAlive) return;
    auto* again = new TbsSkinPopupMenu(w.shown);
    int gone = 0;
    MenuWorld::AddLine(again->Items(), u"&Go")->OnClick = [&gone](cl::TObject*) { ++gone; };
    again->PopupFromRect(cl::Rect(100, 100, 100, 100), false);
    EXPECT_EQ(w.Host().Engine().LevelCount(), 1) << "a new menu opens";
    w.Key('G');
    EXPECT_EQ(gone, 1) << "and runs its command";
    EXPECT_EQ(w.Host().Engine().LevelCount(), 0);
}

} // namespace

TEST(MenuHandlersFree, EveryEventOfAPopupMenuTakesEveryChangeOfItsWorld) {
    const MenuChange changes[] = {MenuChange::DeleteRaiser,  MenuChange::DeleteOpener,        MenuChange::DeleteForm,
                                  MenuChange::ReleaseForm,   MenuChange::DeleteSkinComponent, MenuChange::HideOpener,
                                  MenuChange::HideContainer, MenuChange::DisableOpener,       MenuChange::ChangeSkin};
    for (const MenuEvent& event : MenuEvents()) {
        for (const MenuChange change : changes) {
            SCOPED_TRACE(std::string(event.name) + " / " + MenuChangeName(change));
            MenuWorld w;
            w.change = change;
            cl::TComponent* raiser = nullptr;
            bool changed = false;
            raiser = event.attach(w, [&] {
                if (changed) return;
                changed = true;
                w.Make(change, raiser);
            });
            event.raise(w);
            EXPECT_TRUE(changed);
            if (change == MenuChange::ReleaseForm) {
                EXPECT_TRUE(wintest::PumpUntil([&] { return !w.formAlive; }, 2000)) << "the form is freed";
            }
            EXPECT_EQ(w.runs, event.runs) << "the command ran once";
            if (event.beforeOpening && StopsOpener(change)) {
                EXPECT_FALSE(w.opened) << "no menu for a hidden or disabled button";
            }
            ExpectMenuWorldWorks(w);
        }
    }
}
