// Handlers of a skinned popup menu that free or change what raised them, with
// freed memory refilled: every event the menu raises (a command chosen by
// keys or with the pointer, a submenu's own click, the close, OnPopup, a
// message waiting while a fading menu opens, a timer while the menu is open) against every change a handler
// may make (delete the raiser, the menu speed button that opened the menu, the
// popup menu itself, the form or the skinning component; Release the form;
// hide the button or its panel; disable it; change the skin or the language;
// open a modal form). The program goes on: nothing runs
// twice, no menu stays open, the keyboard is the form's again, and a new menu
// of the form opens and runs its command.
#include "skin/controls/buttons/TbsSkinMenuSpeedButton.h"
#include "skin/forms/menus/TbsSkinPopupMenu.h"
#include "skin/forms/menus/TbsSkinPopupWindow.h"

#include "classlib/gui/extctrls/TPanel.h"
#include "tests/skin/forms/MenuHandlerTable.h"
#include "tests/support/gui/MenuItems.h"

#include <gtest/gtest.h>

#include <vector>

using skincontrols::TbsSkinMenuSpeedButton;
using skinforms::TbsSkinPopupMenu;
using wintest::AddMenuItem;

namespace {

// A skinned form with a menu speed button on a panel; the button's popup menu
// lists a Run command and a More submenu (Inner).
struct MenuWorld : skintest::MenuWorldBase {
    std::unique_ptr<skincore::TbsSkinData> skin = testing_support::MakeSyntheticSkin();
    wintest::FormPtr form{wintest::MakeShownForm(400, 300)};
    // A window of its own for messages that wait in the queue.
    wintest::FormPtr courier{wintest::MakeShownForm(60, 40)};
    cl::TPanel* panel = nullptr;
    TbsSkinMenuSpeedButton* button = nullptr;
    TbsSkinPopupMenu* menu = nullptr;
    cl::TMenuItem* run = nullptr;
    cl::TMenuItem* more = nullptr;
    cl::Survival buttonAlive;

    MenuWorld() {
        shown = form.get();
        form->Show();
        component = new skinforms::TbsBusinessSkinForm(form.get());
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
        run = AddMenuItem(menu->Items(), u"&Run");
        run->OnClick = [this](cl::TObject*) { ++runs; };
        more = AddMenuItem(menu->Items(), u"&More");
        AddMenuItem(*more, u"&Inner");
        button->SetSkinPopupMenu(menu);
        formAlive = cl::Survival{form.get()};
        componentAlive = cl::Survival{component};
        buttonAlive = cl::Survival{button};
        ::SetForegroundWindow(form->Handle());
        wintest::PumpUntil([&] { return form->Active(); });
    }
    ~MenuWorld() { Close(form); }

    wintest::FormPtr& Form() { return form; }
    void OpenFromButton() {
        const cl::TPoint corner = button->ClientToScreen({0, 0});
        menu->PopupFromRect2(*button, cl::Rect(corner.X, corner.Y, corner.X + 100, corner.Y + 30), false);
        opened = componentAlive && Host().Engine().LevelCount() > 0;
    }
    void Scrub() { ScrubFreed({sizeof(TbsSkinMenuSpeedButton), sizeof(TbsSkinPopupMenu), sizeof(cl::TPanel)}); }
};

using Table = skintest::MenuTable<MenuWorld>;

std::vector<Table::Change> MenuChanges() {
    return {
        Table::DeleteRaiser(),
        Table::Delete("delete the button that opened the menu", [](MenuWorld& w) { return w.button; }),
        Table::Delete("delete the popup menu", [](MenuWorld& w) { return w.menu; }),
        Table::DeleteForm(),
        Table::ReleaseForm(),
        Table::DeleteSkinComponent(),
        Table::Stop("hide the button", [](MenuWorld& w) { w.button->Hide(); }),
        Table::Stop("hide the button's panel", [](MenuWorld& w) { w.panel->Hide(); }),
        Table::Stop("disable the button", [](MenuWorld& w) { w.button->SetEnabled(false); }),
        Table::ChangeSkin(),
        Table::ChangeLanguage(),
        Table::OpenModalForm(),
    };
}

std::vector<Table::Event> MenuEvents() {
    const Table::Attach onRun = Table::CountedClick(&MenuWorld::run);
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
         [](MenuWorld& w, Table::Handler handler) -> cl::TComponent* {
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
         [](MenuWorld& w, Table::Handler handler) -> cl::TComponent* {
             w.menu->OnMenuClose = [handler](cl::TObject*) { handler(); };
             return w.menu;
         },
         [](MenuWorld& w) {
             w.OpenFromButton();
             w.Key(VK_ESCAPE);
         },
         0},
        {"the menu's OnPopup",
         [](MenuWorld& w, Table::Handler handler) -> cl::TComponent* {
             w.menu->OnPopup = [handler](cl::TObject*) { handler(); };
             return w.menu;
         },
         [](MenuWorld& w) {
             w.OpenFromButton();
             w.Key(VK_ESCAPE);
         },
         0, true},
        {"a message waiting while a fading menu opens",
         [](MenuWorld& w, Table::Handler handler) -> cl::TComponent* {
             Table::HookWaitingMessage(w, handler);
             return w.menu;
         },
         [](MenuWorld& w) {
             Table::PostWaitingMessage(w);
             w.OpenFromButton();
             w.Key(VK_ESCAPE);
         },
         0, true},
        Table::TimerWhileOpen([](MenuWorld& w) { w.OpenFromButton(); }),
    };
}

// The form goes on: no menu of it is open, the keyboard is its own, and a new
// menu of the form opens and runs its command.
void ExpectMenuWorldWorks(MenuWorld& w) {
    if (!w.formAlive) return;
    if (w.componentAlive) w.ExpectNoMenuOpen();
    w.ExpectFormTakesKeys();
    if (!w.componentAlive) return;
    auto* again = new TbsSkinPopupMenu(w.shown);
    int gone = 0;
    AddMenuItem(again->Items(), u"&Go")->OnClick = [&gone](cl::TObject*) { ++gone; };
    again->PopupFromRect(cl::Rect(100, 100, 100, 100), false);
    EXPECT_EQ(w.Host().Engine().LevelCount(), 1) << "a new menu opens";
    w.Key('G');
    EXPECT_EQ(gone, 1) << "and runs its command";
    EXPECT_EQ(w.Host().Engine().LevelCount(), 0);
}

} // namespace

TEST(MenuHandlersFree, EveryEventOfAPopupMenuTakesEveryChangeOfItsWorld) {
    Table::Run(MenuEvents(), MenuChanges(), ExpectMenuWorldWorks);
}
