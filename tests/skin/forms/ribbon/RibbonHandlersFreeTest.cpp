// Handlers of the ribbon and its application menu that free or change what
// raised them, with freed memory refilled: every event they raise (a command
// of the application menu, the ribbon's menu-close after it, the menu's show
// and hide, a button's click, a command of a button's drop menu, the change
// of page) against every change a handler may make (delete the ribbon, its
// application menu, the form or the skinning component; Release the form;
// hide the ribbon or its form; disable the ribbon; change the skin). The
// program goes on: nothing runs twice, the form paints, and a ribbon still
// shown runs a command of its menu again.
#include "tests/skin/forms/ribbon/RibbonTestForm.h"

#include "classlib/gui/graphics/TImageList.h"
#include "skin/forms/menus/TbsSkinPopupMenu.h"
#include "tests/skin/forms/MenuHandlerTable.h"
#include "tests/support/gui/MenuItems.h"

#include <gtest/gtest.h>

#include <vector>

using ribbontest::RibbonForm;
using skinforms::TbsRibbon;

namespace {

// The test form's ribbon with one image button and one button that drops a
// skinned menu of one command (Paste).
struct RibbonWorld : skintest::MenuWorldBase {
    RibbonForm f;
    cl::TImageList images{nullptr, 16, 16};
    skinforms::TbsSkinPopupMenu* drop = nullptr;
    cl::TMenuItem* paste = nullptr;
    cl::Survival ribbonAlive{f.ribbon};
    cl::Survival appMenuAlive{f.menu};

    RibbonWorld() {
        shown = f.form.get();
        component = f.component;
        formAlive = cl::Survival{f.form.get()};
        componentAlive = cl::Survival{f.component};
        f.ribbon->SetButtonsImageList(&images);
        f.ribbon->AddButton();
        drop = new skinforms::TbsSkinPopupMenu(f.form.get());
        paste = wintest::AddMenuItem(drop->Items(), u"&Paste");
        f.ribbon->AddButton().PopupMenu = drop;
        f.Show();
        f.ribbon->Repaint();
    }
    ~RibbonWorld() { Close(f.form); }

    wintest::FormPtr& Form() { return f.form; }
    static LPARAM Centre(const cl::TRect& r) { return MAKELPARAM((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2); }
    void ClickButton(int index) {
        const LPARAM at = Centre(f.ribbon->Buttons(index).State.Rect);
        const HWND window = f.ribbon->Handle();
        ::SendMessageW(window, WM_MOUSEMOVE, 0, at);
        ::SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
        if (ribbonAlive) ::SendMessageW(window, WM_LBUTTONUP, 0, at);
        wintest::App().ProcessMessages();
    }
    // Opens the application menu and chooses its New command as the menu
    // does on Enter or a click: the ribbon closes the menu, then runs it.
    void ChooseNew() {
        f.ribbon->ShowAppMenu();
        if (!ribbonAlive || !appMenuAlive || !f.menu->Visible()) return;
        f.ribbon->HideAppMenu(&f.menu->Items(0));
        wintest::App().ProcessMessages();
    }
    // New counted as the table's command.
    void CountNew() {
        f.menu->Items(0).OnClick = [this](cl::TObject*) { ++runs; };
    }
    void Scrub() {
        ScrubFreed({sizeof(TbsRibbon), sizeof(skinforms::TbsAppMenu), sizeof(skinforms::TbsSkinPopupMenu)});
    }
};

using Table = skintest::MenuTable<RibbonWorld>;

std::vector<Table::Change> RibbonChanges() {
    return {
        Table::Delete("delete the ribbon", [](RibbonWorld& w) { return w.f.ribbon; }),
        Table::Delete("delete the application menu", [](RibbonWorld& w) { return w.f.menu; }),
        Table::DeleteForm(),
        Table::ReleaseForm(),
        Table::DeleteSkinComponent(),
        Table::Stop("hide the ribbon", [](RibbonWorld& w) { w.f.ribbon->Hide(); }),
        Table::Stop("hide the ribbon's form", [](RibbonWorld& w) { w.shown->Hide(); }),
        Table::Stop("disable the ribbon", [](RibbonWorld& w) { w.f.ribbon->SetEnabled(false); }),
        Table::ChangeSkin([](RibbonWorld& w) { w.f.ribbon->SetSkinData(w.otherSkin.get()); }),
    };
}

std::vector<Table::Event> RibbonEvents() {
    const auto choose = [](RibbonWorld& w) { w.ChooseNew(); };
    return {
        {"a command of the application menu",
         [](RibbonWorld& w, Table::Handler handler) -> cl::TComponent* {
             w.f.menu->Items(0).OnClick = [&w, handler](cl::TObject*) {
                 ++w.runs;
                 handler();
             };
             return nullptr;
         },
         choose, 1},
        {"the ribbon's menu close after the command",
         [](RibbonWorld& w, Table::Handler handler) -> cl::TComponent* {
             w.CountNew();
             w.f.ribbon->OnMenuClose = [handler](cl::TObject*) { handler(); };
             return nullptr;
         },
         choose, 1},
        {"the application menu's hide",
         [](RibbonWorld& w, Table::Handler handler) -> cl::TComponent* {
             w.CountNew();
             w.f.menu->OnHideMenu = [handler](cl::TObject*) { handler(); };
             return nullptr;
         },
         choose, 1},
        {"the application menu's show",
         [](RibbonWorld& w, Table::Handler handler) -> cl::TComponent* {
             w.CountNew();
             w.f.menu->OnShowMenu = [handler](cl::TObject*) { handler(); };
             return nullptr;
         },
         [](RibbonWorld& w) {
             w.ChooseNew();
             if (w.ribbonAlive && w.f.ribbon->AppMenuShown()) w.f.ribbon->HideAppMenu(nullptr);
         },
         Table::kRunsUncounted},
        {"a button's click",
         [](RibbonWorld& w, Table::Handler handler) -> cl::TComponent* {
             w.f.ribbon->Buttons(0).OnClick = [&w, handler](cl::TObject*) {
                 ++w.runs;
                 handler();
             };
             return nullptr;
         },
         [](RibbonWorld& w) { w.ClickButton(0); }, 1},
        {"a command of a button's drop menu", Table::CountedClick(&RibbonWorld::paste),
         [](RibbonWorld& w) {
             w.ClickButton(1);
             ASSERT_EQ(w.Host().Engine().LevelCount(), 1);
             ::PostMessageW(w.shown->Handle(), WM_KEYDOWN, 'P', 1);
             wintest::App().ProcessMessages();
         },
         1},
        {"the change of page",
         [](RibbonWorld& w, Table::Handler handler) -> cl::TComponent* {
             w.f.ribbon->OnChangePage = [handler](cl::TObject*) { handler(); };
             return nullptr;
         },
         [](RibbonWorld& w) { w.f.ribbon->SetTabIndex(1); }, 0},
    };
}

void ExpectRibbonWorldWorks(RibbonWorld& w) {
    if (!w.formAlive) return;
    if (w.componentAlive) w.ExpectNoMenuOpen();
    if (!w.shown->Visible()) return;
    // The form and what is left on it paint.
    ::RedrawWindow(w.shown->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    if (!w.ribbonAlive || !w.appMenuAlive || !w.f.ribbon->Visible() || !w.f.ribbon->Enabled()) return;
    int news = 0;
    w.f.menu->Items(0).OnClick = [&news](cl::TObject*) { ++news; };
    w.f.menu->OnShowMenu = nullptr;
    w.f.menu->OnHideMenu = nullptr;
    w.f.ribbon->OnMenuClose = nullptr;
    w.ChooseNew();
    EXPECT_EQ(news, 1) << "the application menu runs a command again";
    EXPECT_FALSE(w.f.ribbon->AppMenuShown());
}

} // namespace

TEST(RibbonHandlersFree, EveryEventOfTheRibbonTakesEveryChangeOfItsWorld) {
    Table::Run(RibbonEvents(), RibbonChanges(), ExpectRibbonWorldWorks);
}
