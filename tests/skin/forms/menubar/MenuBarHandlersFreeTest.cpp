// Handlers of the skinned main-menu bar that free or change what raised them,
// with freed memory refilled: every event the bar raises (its own command,
// a command of an item's menu, the pointer entering and leaving an item, a
// message waiting while a fading menu of the bar opens) against every change
// a handler may make (delete the raiser, the bar, its main menu, the form or
// the skinning component; Release the form; hide the bar or its panel;
// disable it; change the skin). Then the bar's items taken off its menu
// without being freed, and an opening of the bar that shows nothing.
#include "tests/skin/forms/MenuHandlerTable.h"
#include "tests/support/gui/MenuItems.h"

#include "classlib/gui/extctrls/TPanel.h"
#include "classlib/gui/menus/TMainMenu.h"
#include "skin/forms/menubar/TbsSkinMainMenuBar.h"
#include "skin/forms/menubar/TbsSkinMainMenuBarItem.h"
#include "skin/forms/menus/TbsSkinMenu.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using skinforms::TbsSkinMainMenuBar;
using wintest::AddMenuItem;

namespace {

// A skinned form whose bar, on a panel at the top, shows File (Open, Close),
// a Run command and Help (About).
struct BarWorld : skintest::MenuWorldBase {
    wintest::FormPtr form;
    wintest::FormPtr courier{wintest::MakeShownForm(60, 40)};
    cl::TPanel* panel = nullptr;
    TbsSkinMainMenuBar* bar = nullptr;
    cl::TMainMenu* menu = nullptr;
    cl::TMenuItem* file = nullptr;
    cl::TMenuItem* open = nullptr;
    cl::TMenuItem* run = nullptr;
    cl::Survival barAlive;
    cl::Survival menuAlive;

    explicit BarWorld(int width = 400) {
        form.reset(new cl::TForm(&wintest::App()));
        shown = form.get();
        form->SetBounds(40, 40, width, 300);
        component = new skinforms::TbsBusinessSkinForm(form.get());
        menu = new cl::TMainMenu(form.get());
        file = AddMenuItem(menu->Items(), u"&File");
        open = AddMenuItem(*file, u"&Open");
        AddMenuItem(*file, u"&Close");
        run = AddMenuItem(menu->Items(), u"&Run");
        cl::TMenuItem* help = AddMenuItem(menu->Items(), u"&Help");
        AddMenuItem(*help, u"&About");
        panel = new cl::TPanel(form.get());
        panel->SetParent(form.get());
        panel->SetAlign(cl::alTop);
        panel->SetHeight(30);
        bar = new TbsSkinMainMenuBar(form.get());
        bar->SetParent(panel);
        bar->SetSkinForm(component);
        bar->SetMainMenu(menu);
        formAlive = cl::Survival{form.get()};
        componentAlive = cl::Survival{component};
        barAlive = cl::Survival{bar};
        menuAlive = cl::Survival{menu};
        form->Show();
        ::SetForegroundWindow(form->Handle());
        wintest::PumpUntil([&] { return form->Active(); });
        ::UpdateWindow(bar->Handle());
    }
    ~BarWorld() { Close(form); }

    wintest::FormPtr& Form() { return form; }
    int Levels() { return Host().Engine().LevelCount(); }
    int IndexOf(const cl::TMenuItem* item) const {
        for (int i = 0; i < bar->ItemCount(); ++i)
            if (bar->Item(i)->MenuItem == item) return i;
        return -1;
    }
    void Mouse(UINT msg, cl::TPoint p, WPARAM keys = 0) {
        ::SendMessageW(bar->Handle(), msg, keys, MAKELPARAM(p.X, p.Y));
    }
    static cl::TPoint Centre(const cl::TRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }
    void ClickItem(int index) {
        const cl::TPoint p = Centre(bar->Item(index)->ObjectRect);
        Mouse(WM_MOUSEMOVE, p);
        Mouse(WM_LBUTTONDOWN, p, MK_LBUTTON);
        if (barAlive) Mouse(WM_LBUTTONUP, p);
        wintest::App().ProcessMessages();
    }
    void Key(UINT msg, WORD key) {
        if (!formAlive) return;
        ::PostMessageW(shown->Handle(), msg, key, msg == WM_SYSKEYDOWN || msg == WM_SYSKEYUP ? LPARAM(1) << 29 : 0);
        wintest::App().ProcessMessages();
    }
    void Scrub() {
        ScrubFreed({sizeof(TbsSkinMainMenuBar), sizeof(skinforms::TbsSkinMainMenuBarItem), sizeof(cl::TMainMenu),
                    sizeof(cl::TPanel)});
    }
};

using Table = skintest::MenuTable<BarWorld>;

std::vector<Table::Change> BarChanges() {
    return {
        Table::DeleteRaiser(),
        Table::Delete("delete the bar", [](BarWorld& w) { return w.bar; }),
        Table::Delete("delete the main menu", [](BarWorld& w) { return w.menu; }),
        Table::DeleteForm(),
        Table::ReleaseForm(),
        Table::DeleteSkinComponent(),
        Table::Stop("hide the bar", [](BarWorld& w) { w.bar->Hide(); }),
        Table::Stop("hide the bar's panel", [](BarWorld& w) { w.panel->Hide(); }),
        Table::Stop("disable the bar", [](BarWorld& w) { w.bar->SetEnabled(false); }),
        Table::ChangeSkin([](BarWorld& w) { w.bar->SetSkinData(w.otherSkin.get()); }),
    };
}

std::vector<Table::Event> BarEvents() {
    return {
        {"the bar's own command clicked", Table::CountedClick(&BarWorld::run),
         [](BarWorld& w) { w.ClickItem(w.IndexOf(w.run)); }, 1},
        {"a command of an item's menu chosen by keys", Table::CountedClick(&BarWorld::open),
         [](BarWorld& w) {
             w.ClickItem(w.IndexOf(w.file));
             ASSERT_EQ(w.Levels(), 1);
             w.Key(WM_KEYDOWN, 'O');
         },
         1},
        {"the pointer entering an item",
         [](BarWorld& w, Table::Handler handler) -> cl::TComponent* {
             w.bar->OnItemMouseEnter = [handler](cl::TMenuItem*) { handler(); };
             return w.bar;
         },
         [](BarWorld& w) {
             w.Mouse(WM_MOUSEMOVE, BarWorld::Centre(w.bar->Item(0)->ObjectRect));
             wintest::App().ProcessMessages();
         },
         0},
        {"the pointer leaving an item",
         [](BarWorld& w, Table::Handler handler) -> cl::TComponent* {
             w.bar->OnItemMouseLeave = [handler](cl::TMenuItem*) { handler(); };
             return w.bar;
         },
         [](BarWorld& w) {
             w.Mouse(WM_MOUSEMOVE, BarWorld::Centre(w.bar->Item(0)->ObjectRect));
             if (w.barAlive) w.Mouse(WM_MOUSEMOVE, BarWorld::Centre(w.bar->Item(1)->ObjectRect));
             wintest::App().ProcessMessages();
         },
         0},
        {"a message waiting while a fading menu of the bar opens",
         [](BarWorld& w, Table::Handler handler) -> cl::TComponent* {
             Table::HookWaitingMessage(w, handler);
             return w.file;
         },
         [](BarWorld& w) {
             Table::PostWaitingMessage(w);
             w.ClickItem(w.IndexOf(w.file));
             w.opened = w.componentAlive && w.Levels() > 0;
             w.Key(WM_KEYDOWN, VK_ESCAPE);
             w.Key(WM_KEYDOWN, VK_ESCAPE);
         },
         0, true},
    };
}

// The form goes on: no menu is open, its keys are its own, and a bar still
// shown opens File's menu.
void ExpectBarWorldWorks(BarWorld& w) {
    if (!w.formAlive) return;
    if (w.componentAlive) {
        w.Host().CloseMenu();
        EXPECT_FALSE(w.Host().Mode().Hooked());
    }
    if (w.barAlive && w.bar->MenuActive()) w.Key(WM_KEYDOWN, VK_ESCAPE);
    w.ExpectFormTakesKeys();
    if (!w.componentAlive || !w.barAlive || !w.menuAlive || !w.bar->Visible() || !w.panel->Visible() ||
        !w.bar->Enabled())
        return;
    ::RedrawWindow(w.bar->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    const int file = w.IndexOf(w.file);
    if (file < 0) return; // the handler took File away
    w.ClickItem(file);
    EXPECT_EQ(w.Levels(), 1) << "File's menu opens";
    w.Host().CloseMenu();
}

} // namespace

TEST(MenuBarHandlersFree, EveryEventOfTheBarTakesEveryChangeOfItsWorld) {
    Table::Run(BarEvents(), BarChanges(), ExpectBarWorldWorks);
}

// Remove takes an item out of the bar's menu without freeing it: the bar
// lets it go at once, as it does a freed item, whether or not a menu of the
// bar is open; the removed command no longer runs from the bar, and the
// removed submenu no longer opens there.
TEST(MenuBarHandlersFree, AnItemTakenOffTheBarsMenuLeavesTheBarAtOnce) {
    struct Case {
        const char* name;
        bool command; // Run, else File
        bool fileOpen;
    };
    const Case cases[] = {{"a command", true, false},
                          {"a command while File's menu is open", true, true},
                          {"a submenu", false, false},
                          {"a submenu while its own menu is open", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BarWorld w;
        int opened = 0;
        w.open->OnClick = [&opened](cl::TObject*) { ++opened; };
        w.run->OnClick = [&w](cl::TObject*) { ++w.runs; };
        if (c.fileOpen) {
            w.ClickItem(w.IndexOf(w.file));
            ASSERT_EQ(w.Levels(), 1);
        }
        cl::TMenuItem* removed = c.command ? w.run : w.file;
        w.menu->Items().Remove(removed);
        const std::unique_ptr<cl::TMenuItem, cl::ComponentDeleter> held(removed);
        EXPECT_EQ(w.IndexOf(removed), -1) << "off the bar";
        EXPECT_EQ(w.bar->ItemCount(), 2);
        EXPECT_EQ(w.Levels(), 0) << "an open menu of the bar closes";
        ::RedrawWindow(w.bar->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        // The removed item's letter neither runs it nor opens its menu.
        w.Key(WM_SYSKEYDOWN, c.command ? 'R' : 'F');
        EXPECT_EQ(w.Levels(), 0);
        w.Key(WM_KEYDOWN, 'O');
        EXPECT_EQ(w.runs, 0);
        EXPECT_EQ(opened, 0);
        w.Host().CloseMenu();
    }
}

// The marker's list opened with nothing to show (its items hidden after the
// bar laid them out, or taken off the menu): the engine keeps no hold on the
// bar, and freeing the bar and then the form reads nothing of the freed bar.
TEST(MenuBarHandlersFree, AnOpeningOfTheMarkerThatShowsNothingHoldsNoBar) {
    for (const bool removed : {false, true}) {
        SCOPED_TRACE(removed ? "the hidden items taken off" : "the hidden items made invisible");
        auto w = std::make_unique<BarWorld>(110);
        ASSERT_TRUE(w->bar->Scroll());
        const int first = w->bar->FirstHiddenItem();
        ASSERT_GT(first, 0);
        std::vector<cl::TMenuItem*> hidden;
        for (int i = first; i < w->menu->Items().Count(); ++i) hidden.push_back(w->menu->Items().Items(i));
        for (cl::TMenuItem* item : hidden) {
            if (removed)
                w->menu->Items().Remove(item);
            else
                item->SetVisible(false);
        }
        // The bar as it was laid out before: the marker still shows.
        w->bar->PopupHiddenItems();
        EXPECT_EQ(w->Levels(), 0);
        EXPECT_EQ(w->Host().Engine().PopupCtrl(), nullptr);
        cl::FreeComponent(w->bar);
        w->Scrub();
        w.reset();
        if (removed)
            for (cl::TMenuItem* item : hidden) cl::FreeComponent(item);
    }
}
