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
#include "classlib/gui/menus/TMenuItem.h"
#include "skin/forms/form/component/SkinFormMenus.h"
#include "skin/forms/menus/SkinMenuHost.h"
#include "skin/forms/menus/TbsSkinPopupMenu.h"
#include "tests/support/FreedMemoryScrub.h"
#include "tests/support/gui/skin/SyntheticSkin.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using ribbontest::RibbonForm;
using skinforms::TbsRibbon;

namespace {

enum class RibbonChange {
    DeleteRibbon,
    DeleteAppMenu,
    DeleteForm,
    ReleaseForm,
    DeleteSkinComponent,
    HideRibbon,
    HideForm,
    DisableRibbon,
    ChangeSkin,
};

const char* RibbonChangeName(RibbonChange change) {
    switch (change) {
    case RibbonChange::DeleteRibbon:
        return "delete the ribbon";
    case RibbonChange::DeleteAppMenu:
        return "delete the application menu";
    case RibbonChange::DeleteForm:
        return "delete the form";
    case RibbonChange::ReleaseForm:
        return "Release the form";
    case RibbonChange::DeleteSkinComponent:
        return "delete the skinning component";
    case RibbonChange::HideRibbon:
        return "hide the ribbon";
    case RibbonChange::HideForm:
        return "hide the ribbon's form";
    case RibbonChange::DisableRibbon:
        return "disable the ribbon";
    case RibbonChange::ChangeSkin:
        return "change the skin";
    }
    return "";
}

// The test form's ribbon with one image button and one button that drops a
// skinned menu of one command (Paste).
struct RibbonWorld {
    std::unique_ptr<skincore::TbsSkinData> otherSkin = testing_support::MakeSyntheticSkin();
    RibbonForm f;
    cl::TCustomForm* shown = f.form.get(); // the form while formAlive
    cl::TImageList images{nullptr, 16, 16};
    skinforms::TbsSkinPopupMenu* drop = nullptr;
    cl::TMenuItem* paste = nullptr;
    int runs = 0;
    testing_support::FreedMemoryScrub scrub;
    cl::Survival formAlive{f.form.get()};
    cl::Survival componentAlive{f.component};
    cl::Survival ribbonAlive{f.ribbon};
    cl::Survival appMenuAlive{f.menu};

    RibbonWorld() {
        f.ribbon->SetButtonsImageList(&images);
        f.ribbon->AddButton();
        drop = new skinforms::TbsSkinPopupMenu(f.form.get());
        paste = new cl::TMenuItem();
        paste->SetCaption(u"&Paste");
        drop->Items().Add(paste);
        f.ribbon->AddButton().PopupMenu = drop;
        f.Show();
        f.ribbon->Repaint();
    }
    ~RibbonWorld() {
        if (componentAlive) f.component->Menus().Host().CloseMenu();
        if (f.form == nullptr && formAlive) wintest::PumpUntil([&] { return !formAlive; }, 2000);
        f.form.reset();
        wintest::App().ProcessMessages();
    }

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
    void Scrub() {
        scrub.Scrub({sizeof(cl::TForm), sizeof(skinforms::TbsBusinessSkinForm), sizeof(skinforms::SkinFormMenus),
                     sizeof(skinforms::SkinMenuHost), sizeof(TbsRibbon), sizeof(skinforms::TbsAppMenu),
                     sizeof(skinforms::TbsSkinPopupMenu), sizeof(cl::TMenuItem)});
    }
    void Make(RibbonChange change) {
        switch (change) {
        case RibbonChange::DeleteRibbon:
            cl::FreeComponent(f.ribbon);
            Scrub();
            return;
        case RibbonChange::DeleteAppMenu:
            cl::FreeComponent(f.menu);
            Scrub();
            return;
        case RibbonChange::DeleteForm:
            cl::FreeComponent(f.form.release());
            Scrub();
            return;
        case RibbonChange::ReleaseForm:
            f.form.release()->Release();
            return;
        case RibbonChange::DeleteSkinComponent:
            cl::FreeComponent(f.component);
            Scrub();
            return;
        case RibbonChange::HideRibbon:
            f.ribbon->Hide();
            return;
        case RibbonChange::HideForm:
            shown->Hide();
            return;
        case RibbonChange::DisableRibbon:
            f.ribbon->SetEnabled(false);
            return;
        case RibbonChange::ChangeSkin:
            f.ribbon->SetSkinData(otherSkin.get());
            f.component->SetSkinData(otherSkin.get());
            return;
        }
    }
};

struct RibbonEvent {
    const char* name;
    std::function<void(RibbonWorld&, std::function<void()>)> attach;
    std::function<void(RibbonWorld&)> raise;
    int runs;
};

std::vector<RibbonEvent> RibbonEvents() {
    return {
        {"a command of the application menu",
         [](RibbonWorld& w, std::function<void()> handler) {
             w.f.menu->Items(0).OnClick = [&w, handler](cl::TObject*) {
                 ++w.runs;
                 handler();
             };
         },
         [](RibbonWorld& w) { w.ChooseNew(); }, 1},
        {"the ribbon's menu close after the command",
         [](RibbonWorld& w, std::function<void()> handler) {
             w.f.menu->Items(0).OnClick = [&w](cl::TObject*) { ++w.runs; };
             w.f.ribbon->OnMenuClose = [handler](cl::TObject*) { handler(); };
         },
         [](RibbonWorld& w) { w.ChooseNew(); }, 1},
        {"the application menu's hide",
         [](RibbonWorld& w, std::function<void()> handler) {
             w.f.menu->Items(0).OnClick = [&w](cl::TObject*) { ++w.runs; };
             w.f.menu->OnHideMenu = [handler](cl::TObject*) { handler(); };
         },
         [](RibbonWorld& w) { w.ChooseNew(); }, 1},
        {"the application menu's show",
         [](RibbonWorld& w, std::function<void()> handler) {
             w.f.menu->Items(0).OnClick = [&w](cl::TObject*) { ++w.runs; };
             w.f.menu->OnShowMenu = [handler](cl::TObject*) { handler(); };
         },
         [](RibbonWorld& w) {
             w.ChooseNew();
             if (w.ribbonAlive && w.f.ribbon->AppMenuShown()) w.f.ribbon->HideAppMenu(nullptr);
         },
         -1},
        {"a button's click",
         [](RibbonWorld& w, std::function<void()> handler) {
             w.f.ribbon->Buttons(0).OnClick = [&w, handler](cl::TObject*) {
                 ++w.runs;
                 handler();
             };
         },
         [](RibbonWorld& w) { w.ClickButton(0); }, 1},
        {"a command of a button's drop menu",
         [](RibbonWorld& w, std::function<void()> handler) {
             w.paste->OnClick = [&w, handler](cl::TObject*) {
                 ++w.runs;
                 handler();
             };
         },
         [](RibbonWorld& w) {
             w.ClickButton(1);
             ASSERT_EQ(w.f.component->Menus().Host().Engine().LevelCount(), 1);
             ::PostMessageW(w.shown->Handle(), WM_KEYDOWN, 'P', 1);
             wintest::App().ProcessMessages();
         },
         1},
        {"the change of page",
         [](RibbonWorld& w, std::function<void()> handler) {
             w.f.ribbon->OnChangePage = [handler](cl::TObject*) { handler(); };
         },
         [](RibbonWorld& w) { w.f.ribbon->SetTabIndex(1); }, 0},
    };
}

void ExpectRibbonWorldWorks(RibbonWorld& w) {
    if (!w.formAlive) return;
    if (w.componentAlive) {
        EXPECT_EQ(w.f.component->Menus().Host().Engine().LevelCount(), 0);
        EXPECT_FALSE(w.f.component->Menus().Host().Mode().Hooked());
    }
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
    const RibbonChange changes[] = {
        RibbonChange::DeleteRibbon, RibbonChange::DeleteAppMenu,       RibbonChange::DeleteForm,
        RibbonChange::ReleaseForm,  RibbonChange::DeleteSkinComponent, RibbonChange::HideRibbon,
        RibbonChange::HideForm,     RibbonChange::DisableRibbon,       RibbonChange::ChangeSkin};
    for (const RibbonEvent& event : RibbonEvents()) {
        for (const RibbonChange change : changes) {
            SCOPED_TRACE(std::string(event.name) + " / " + RibbonChangeName(change));
            RibbonWorld w;
            bool changed = false;
            event.attach(w, [&] {
                if (changed) return;
                changed = true;
                w.Make(change);
            });
            event.raise(w);
            EXPECT_TRUE(changed);
            if (change == RibbonChange::ReleaseForm) {
                EXPECT_TRUE(wintest::PumpUntil([&] { return !w.formAlive; }, 2000)) << "the form is freed";
            }
            if (event.runs >= 0) {
                EXPECT_EQ(w.runs, event.runs) << "the command ran once";
            }
            ExpectRibbonWorldWorks(w);
        }
    }
}
