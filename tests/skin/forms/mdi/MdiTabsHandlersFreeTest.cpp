// Handlers of the MDI tabs bar that free or change what raised them, with
// freed memory refilled: every event the bar raises (the pointer coming onto
// a tab and leaving it, a press and a release on a tab, a tab's paint)
// against every change a handler may make (delete the bar, the child of the
// tab told of, the frame or the frame's skinning component; Release the
// frame; hide or disable the bar; change the skin). The program goes on: the
// bar still has a tab for each child that is left, and a click on a tab
// activates its child.
#include "skin/forms/mdi/TbsSkinFormMDI.h"
#include "skin/forms/mdi/TbsSkinMDITabsBar.h"

#include "classlib/gui/graphics/TCanvas.h"

#include "tests/skin/forms/MenuHandlerTable.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

using skinforms::TbsMDITab;
using skinforms::TbsSkinMDITabsBar;

namespace {

// A skinned MDI frame as the main form with a tabs bar at its top, its tabs
// with close buttons, and three skinned children, a tab each.
struct TabsWorld : skintest::MenuWorldBase {
    std::unique_ptr<skincore::TbsSkinData> skin = testing_support::MakeSyntheticSkin();
    wintest::FormPtr frame;
    TbsSkinMDITabsBar* bar = nullptr;
    HWND barWindow = nullptr;
    std::array<cl::TForm*, 3> children{};
    std::array<cl::Survival, 3> childAlive;
    cl::Survival barAlive;
    cl::TCustomForm* toldChild = nullptr; // the child of the tab the event told of

    TabsWorld() {
        frame.reset(new cl::TForm(&wintest::App()));
        frame->SetFormStyle(cl::fsMDIForm);
        frame->SetBounds(30, 30, 520, 400);
        shown = frame.get();
        component = new skinforms::TbsBusinessSkinForm(frame.get());
        component->SetSkinData(skin.get());
        auto* mdi = new skinforms::TbsSkinFormMDI(frame.get());
        bar = new TbsSkinMDITabsBar(frame.get());
        bar->SetAlign(cl::alTop);
        bar->SetParent(frame.get());
        bar->SetSkinForm(component);
        bar->ShowCloseButtons = true;
        bar->SetSkinData(skin.get());
        mdi->SetMDITabsBar(bar);
        wintest::App().SetMainForm(frame.get());
        frame->Show();
        for (std::size_t i = 0; i < children.size(); ++i) {
            auto* child = new cl::TForm(frame.get());
            child->SetFormStyle(cl::fsMDIChild);
            child->SetCaption(i == 0 ? u"One" : i == 1 ? u"Two" : u"Three");
            child->SetBounds(10, 10, 200, 150);
            new skinforms::TbsBusinessSkinForm(child);
            new skinforms::TbsSkinFormMDI(child);
            child->Show();
            children[i] = child;
            childAlive[i] = cl::Survival{child};
        }
        barWindow = bar->Handle();
        formAlive = cl::Survival{frame.get()};
        componentAlive = cl::Survival{component};
        barAlive = cl::Survival{bar};
        ::SetForegroundWindow(frame->Handle());
        wintest::App().ProcessMessages();
        ::UpdateWindow(barWindow);
    }
    ~TabsWorld() {
        Close(frame);
        wintest::App().SetMainForm(nullptr);
    }

    wintest::FormPtr& Form() { return frame; }
    // The mouse as the bar takes it, while the bar is there.
    void Mouse(UINT msg, cl::TPoint at, WPARAM keys = 0) {
        if (!::IsWindow(barWindow)) return;
        ::SendMessageW(barWindow, msg, keys, MAKELPARAM(at.X, at.Y));
        wintest::App().ProcessMessages();
    }
    // The middle of a tab's text, away from its close button.
    cl::TPoint TabPoint(int index) const {
        const cl::TRect r = bar->Tab(index)->ObjectRect;
        return {(r.Left + r.Right) / 2 - 10, (r.Top + r.Bottom) / 2};
    }
    int ChildrenLeft() const {
        int left = 0;
        for (const cl::Survival& alive : childAlive) left += alive ? 1 : 0;
        return left;
    }
    void Scrub() {
        ScrubFreed(
            {sizeof(TbsSkinMDITabsBar), sizeof(TbsMDITab), sizeof(skinforms::TbsSkinFormMDI), sizeof(cl::TCanvas)});
    }
};

using Table = skintest::MenuTable<TabsWorld>;

std::vector<Table::Change> TabsChanges() {
    return {
        Table::DeleteRaiser(),
        {"delete the tab's child",
         [](TabsWorld& w, cl::TComponent*) {
             cl::FreeComponent(std::exchange(w.toldChild, nullptr));
             w.Scrub();
         }},
        Table::DeleteForm(),
        Table::ReleaseForm(),
        Table::DeleteSkinComponent(),
        Table::Stop("hide the bar", [](TabsWorld& w) { w.bar->Hide(); }),
        Table::Stop("disable the bar", [](TabsWorld& w) { w.bar->SetEnabled(false); }),
        Table::ChangeSkin([](TabsWorld& w) { w.bar->SetSkinData(w.otherSkin.get()); }),
        Table::ChangeLanguage(),
        Table::OpenModalForm(),
    };
}

Table::Attach HookTab(skinforms::TbsMDITabEvent TbsSkinMDITabsBar::*event) {
    return [event](TabsWorld& w, Table::Handler handler) -> cl::TComponent* {
        w.bar->*event = [&w, handler](TbsMDITab* tab) {
            w.toldChild = tab->Child;
            handler();
        };
        return w.bar;
    };
}

Table::Attach HookTabMouse(skinforms::TbsMDITabMouseEvent TbsSkinMDITabsBar::*event) {
    return [event](TabsWorld& w, Table::Handler handler) -> cl::TComponent* {
        w.bar->*event = [&w, handler](cl::TMouseButton, cl::TShiftState, TbsMDITab* tab) {
            w.toldChild = tab->Child;
            handler();
        };
        return w.bar;
    };
}

// The pointer moves over the first tab, presses and lets go there, then
// moves on to the second tab and off the bar.
void PlayOverTabs(TabsWorld& w) {
    const cl::TPoint first = w.TabPoint(0);
    const cl::TPoint second = w.TabPoint(1);
    w.Mouse(WM_MOUSEMOVE, first);
    w.Mouse(WM_LBUTTONDOWN, first, MK_LBUTTON);
    w.Mouse(WM_LBUTTONUP, first);
    w.Mouse(WM_MOUSEMOVE, second);
    w.Mouse(WM_MOUSEMOVE, {-1, -1});
}

std::vector<Table::Event> TabsEvents() {
    return {
        {"the pointer onto a tab", HookTab(&TbsSkinMDITabsBar::OnTabMouseEnter), PlayOverTabs, 0},
        {"the pointer leaving a tab", HookTab(&TbsSkinMDITabsBar::OnTabMouseLeave), PlayOverTabs, 0},
        {"a press on a tab", HookTabMouse(&TbsSkinMDITabsBar::OnTabMouseDown), PlayOverTabs, 0},
        {"a release on a tab", HookTabMouse(&TbsSkinMDITabsBar::OnTabMouseUp), PlayOverTabs, 0},
        {"a tab's paint",
         [](TabsWorld& w, Table::Handler handler) -> cl::TComponent* {
             w.bar->OnTabGetDrawParamsEvent = [&w, handler](TbsMDITab* tab, cl::TCanvas&) {
                 w.toldChild = tab->Child;
                 handler();
             };
             return w.bar;
         },
         [](TabsWorld& w) {
             ::InvalidateRect(w.barWindow, nullptr, FALSE);
             ::UpdateWindow(w.barWindow);
             wintest::App().ProcessMessages();
         },
         0},
    };
}

// The program goes on: the bar keeps a tab for each child left, and a click
// on a tab of a bar that is shown and enabled activates its child.
void ExpectTabsWorldWorks(TabsWorld& w) {
    if (!w.formAlive || !w.barAlive) return;
    TbsSkinMDITabsBar& bar = *w.bar;
    bar.OnTabMouseEnter = nullptr;
    bar.OnTabMouseLeave = nullptr;
    bar.OnTabMouseDown = nullptr;
    bar.OnTabMouseUp = nullptr;
    bar.OnTabGetDrawParamsEvent = nullptr;
    wintest::App().ProcessMessages();
    EXPECT_EQ(bar.TabCount(), w.ChildrenLeft()) << "a tab for each child left";
    if (!bar.Visible() || !bar.Enabled() || bar.TabCount() < 2) return;
    ::UpdateWindow(w.barWindow);
    const cl::TPoint at = w.TabPoint(0);
    w.Mouse(WM_MOUSEMOVE, at);
    w.Mouse(WM_LBUTTONDOWN, at, MK_LBUTTON);
    w.Mouse(WM_LBUTTONUP, at);
    EXPECT_EQ(w.frame->ActiveMDIChild(), bar.Tab(0)->Child) << "a click on a tab activates its child";
}

} // namespace

TEST(MdiTabsHandlersFree, EveryEventOfTheTabsBarTakesEveryChangeOfItsWorld) {
    Table::Run(TabsEvents(), TabsChanges(), ExpectTabsWorldWorks);
}
