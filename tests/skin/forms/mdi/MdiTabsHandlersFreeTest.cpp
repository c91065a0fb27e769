// Handlers of the MDI tabs bar and of the children it shows, with freed
// memory refilled. The handler table (tests/support/gui/HandlerTable.h) plays
// every event the bar raises (the pointer coming onto a tab and leaving it, a
// press and a release on a tab, a tab's paint) and a child's activation by a
// click on its tab, by real input, under every action a handler may take; the
// program goes on: the bar still has a tab for each child that is left, and a
// click on a tab activates its child. The outright deletes the libraries name
// as the caller's error (the frame, its skinning component) are named and
// survived.
#include "skin/forms/form/component/SkinFormLookup.h"
#include "skin/forms/mdi/TbsSkinFormMDI.h"
#include "skin/forms/mdi/TbsSkinMDITabsBar.h"

#include "classlib/gui/graphics/TCanvas.h"

#include "tests/skin/forms/MenuHandlerTable.h"
#include "tests/support/CallerErrorWatch.h"
#include "tests/support/gui/HandlerTable.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

using skinforms::TbsMDITab;
using skinforms::TbsSkinMDITabsBar;

namespace {

// The skinning component of an MDI frame and a tabs bar at its top, its tabs
// with close buttons, both in the skin given.
struct SkinnedFrame {
    skinforms::TbsBusinessSkinForm* component = nullptr;
    TbsSkinMDITabsBar* bar = nullptr;
};

SkinnedFrame SkinWithTabs(cl::TCustomForm& frame, skincore::TbsSkinData& skin) {
    SkinnedFrame skinned;
    skinned.component = new skinforms::TbsBusinessSkinForm(&frame);
    skinned.component->SetSkinData(&skin);
    auto* mdi = new skinforms::TbsSkinFormMDI(&frame);
    skinned.bar = new TbsSkinMDITabsBar(&frame);
    skinned.bar->SetAlign(cl::alTop);
    skinned.bar->SetParent(&frame);
    skinned.bar->SetSkinForm(skinned.component);
    skinned.bar->ShowCloseButtons = true;
    skinned.bar->SetSkinData(&skin);
    mdi->SetMDITabsBar(skinned.bar);
    return skinned;
}

// Three skinned children of a shown frame, a tab each, their tops at top.
void ShowChildren(cl::TCustomForm& frame, int top, std::array<cl::TForm*, 3>& children,
                  std::array<cl::Survival, 3>& childAlive) {
    for (std::size_t i = 0; i < children.size(); ++i) {
        auto* child = new cl::TForm(&frame);
        child->SetFormStyle(cl::fsMDIChild);
        child->SetCaption(i == 0 ? u"One" : i == 1 ? u"Two" : u"Three");
        child->SetBounds(10, top, 200, 150);
        new skinforms::TbsBusinessSkinForm(child);
        new skinforms::TbsSkinFormMDI(child);
        child->Show();
        children[i] = child;
        childAlive[i] = cl::Survival{child};
    }
}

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
        const SkinnedFrame skinned = SkinWithTabs(*frame, *skin);
        component = skinned.component;
        bar = skinned.bar;
        wintest::App().SetMainForm(frame.get());
        frame->Show();
        ShowChildren(*frame, 10, children, childAlive);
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

// The outright deletes of the frame and of its skinning component inside a
// handler: the caller's error, which the libraries name and survive.
std::vector<Table::Change> NamedTabsChanges() {
    return {
        Table::DeleteForm(),
        Table::DeleteSkinComponent(),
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

// The bar's events handled no more, for the checks that follow the row.
void ClearTabHandlers(TbsSkinMDITabsBar& bar) {
    bar.OnTabMouseEnter = nullptr;
    bar.OnTabMouseLeave = nullptr;
    bar.OnTabMouseDown = nullptr;
    bar.OnTabMouseUp = nullptr;
    bar.OnTabGetDrawParamsEvent = nullptr;
}

// The program goes on: the bar keeps a tab for each child left, and a click
// on a tab of a bar that is shown and enabled activates its child.
void ExpectTabsWorldWorks(TabsWorld& w) {
    if (!w.formAlive || !w.barAlive) return;
    TbsSkinMDITabsBar& bar = *w.bar;
    ClearTabHandlers(bar);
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

TEST(MdiTabsHandlersFree, EveryEventOfTheTabsBarSurvivesTheFrameOrItsSkinningComponentDeletedOutright) {
    testing_support::ExpectCallerErrors named;
    Table::Run(TabsEvents(), NamedTabsChanges(), ExpectTabsWorldWorks);
    EXPECT_GT(named.Count(), 0) << "the outright deletes are named";
}

// The same events, and a child's activation, on the handler table's stage.
namespace mdi_tabs_table {

using namespace handlertable;

class MdiTabsTable : public HandlerTable {};

// The stage's frame: a skinned MDI frame with its tabs bar and three skinned
// children, a tab each; the probe lies at its bottom, beside the MDI client.
struct TabsStage {
    HandlerStage& stage;
    std::unique_ptr<skincore::TbsSkinData> skin = testing_support::MakeSyntheticSkin();
    std::unique_ptr<skincore::TbsSkinData> otherSkin = testing_support::MakeSyntheticSkin();
    std::unique_ptr<skincore::TbsResourceStrData> language;
    cl::TForm* frame = nullptr;
    skinforms::TbsBusinessSkinForm* component = nullptr;
    TbsSkinMDITabsBar* bar = nullptr;
    std::array<cl::TForm*, 3> children{};
    std::array<cl::Survival, 3> childAlive;
    cl::Survival barAlive;
    cl::Survival frameAlive;
    cl::TCustomForm* toldChild = nullptr; // the child the event told of; another for a child's own

    // A frame whose skinning component goes away shows the platform's own
    // caption where the skin's was not: the row's input, played where the
    // tabs were, would press it and hold the test in the platform's move loop
    // that only the user's release ends. Such a frame has no caption.
    TabsStage(HandlerStage& s, bool captionless) : stage(s) {
        frame = new cl::TForm(&wintest::App());
        frame->SetFormStyle(cl::fsMDIForm);
        frame->SetBounds(120, 60, 420, 380);
        frame->SetCaption(u"Frame");
        if (captionless) frame->SetBorderStyle(cl::bsNone);
        const SkinnedFrame skinned = SkinWithTabs(*frame, *skin);
        component = skinned.component;
        bar = skinned.bar;
        stage.form = frame;
        stage.probe = PlaceProbe(*frame, cl::Bounds(0, 0, 60, 30), stage.probeClicks);
        stage.probe->SetAlign(cl::alBottom);
        // The children need the frame as the program's main form.
        wintest::App().SetMainForm(frame);
        frame->Show();
        // The children lie below where the bar's tabs lie: a press there once
        // the bar went must not land on a child's caption, where the
        // platform's move loop would wait for the button's release.
        ShowChildren(*frame, 70, children, childAlive);
        barAlive = cl::Survival{bar};
        frameAlive = cl::Survival{frame};
        stage.releaseSkinning = [this] { component->Release(); };
        stage.deleteReferred = [this] { cl::FreeComponent(std::exchange(toldChild, nullptr)); };
        stage.changeSkin = [this] {
            bar->SetSkinData(otherSkin.get());
            component->SetSkinData(otherSkin.get());
        };
        // What the action changed on the bar (a child's tab gone, the bar on
        // another form) is painted before the bar is held to paint no more.
        stage.settled = [this] {
            return !barAlive || !bar->HandleAllocated() || ::GetUpdateRect(bar->Handle(), nullptr, FALSE) == FALSE;
        };
        stage.changeLanguage = [this] {
            language = std::make_unique<skincore::TbsResourceStrData>(nullptr);
            language->SetResStrings(skincore::ProgramUiStrings(skincore::ProgramUiLanguage::Polish));
            skin->SetResourceStrData(language.get());
        };
        ::SetForegroundWindow(frame->Handle());
        wintest::App().ProcessMessages();
        ::UpdateWindow(bar->Handle());
    }
    // The frame goes before its skins, if the table left it (a failed cell).
    ~TabsStage() {
        if (frameAlive) cl::FreeComponent(frame);
        wintest::App().SetMainForm(nullptr);
        wintest::App().ProcessMessages();
    }

    // The children that keep a tab: those left and shown.
    int ChildrenShown() const {
        int left = 0;
        for (std::size_t i = 0; i < children.size(); ++i) left += childAlive[i] && children[i]->Visible() ? 1 : 0;
        return left;
    }
};

// The stage of the cell being played, for the rows' hooks and makers.
TabsStage* playing = nullptr;

// The middle of a tab's text, away from its close button, in the bar's client.
cl::TPoint TabPoint(int index) {
    const cl::TRect r = playing->bar->Tab(index)->ObjectRect;
    return {(r.Left + r.Right) / 2 - 10, (r.Top + r.Bottom) / 2};
}

HandlerMaker PlayedOnTheBar(HandlerGesture::Kind what) {
    return [what](HandlerStage&, HandlerGesture& gesture) -> cl::TComponent* {
        gesture.What = what;
        gesture.From = TabPoint(0);
        gesture.To = TabPoint(1);
        if (what == HandlerGesture::Call)
            gesture.Raise = [] {
                if (!playing->barAlive) return;
                ::InvalidateRect(playing->bar->Handle(), nullptr, FALSE);
                ::UpdateWindow(playing->bar->Handle());
            };
        return playing->bar;
    };
}

HandlerHook HookTabEvent(skinforms::TbsMDITabEvent TbsSkinMDITabsBar::*event) {
    return [event](cl::TComponent& raiser, std::function<void()> fire) {
        static_cast<TbsSkinMDITabsBar&>(raiser).*event = [fire](TbsMDITab* tab) {
            playing->toldChild = tab->Child;
            fire();
        };
    };
}

HandlerHook HookTabMouse(skinforms::TbsMDITabMouseEvent TbsSkinMDITabsBar::*event) {
    return [event](cl::TComponent& raiser, std::function<void()> fire) {
        static_cast<TbsSkinMDITabsBar&>(raiser).*event = [fire](cl::TMouseButton, cl::TShiftState, TbsMDITab* tab) {
            playing->toldChild = tab->Child;
            fire();
        };
    };
}

// The first child raises: a click on its tab activates it.
cl::TComponent* MakeChildActivated(HandlerStage&, HandlerGesture& gesture) {
    gesture.What = HandlerGesture::Click;
    gesture.Target = playing->bar;
    gesture.From = TabPoint(0);
    playing->toldChild = playing->children[1];
    return playing->children[0];
}

// The child's activation as its skinning component tells it.
void HookChildActivate(cl::TComponent& raiser, std::function<void()> fire) {
    skinforms::TbsBusinessSkinForm* component = skinforms::GetSkinFormComponent(&static_cast<cl::TCustomForm&>(raiser));
    component->OnActivate = [fire](cl::TObject*) { fire(); };
}

const std::vector<std::size_t> kTabsSizes{sizeof(TbsSkinMDITabsBar), sizeof(TbsMDITab),
                                          sizeof(skinforms::TbsSkinFormMDI), sizeof(cl::TCanvas),
                                          sizeof(skinforms::TbsBusinessSkinForm)};

const HandlerRow kTabsRows[] = {
    {"OnTabMouseEnter", PlayedOnTheBar(HandlerGesture::Click), HookTabEvent(&TbsSkinMDITabsBar::OnTabMouseEnter),
     kTabsSizes},
    {"OnTabMouseLeave", PlayedOnTheBar(HandlerGesture::Drag), HookTabEvent(&TbsSkinMDITabsBar::OnTabMouseLeave),
     kTabsSizes},
    {"OnTabMouseDown", PlayedOnTheBar(HandlerGesture::Click), HookTabMouse(&TbsSkinMDITabsBar::OnTabMouseDown),
     kTabsSizes},
    {"OnTabMouseUp", PlayedOnTheBar(HandlerGesture::Click), HookTabMouse(&TbsSkinMDITabsBar::OnTabMouseUp), kTabsSizes},
    {"OnTabGetDrawParamsEvent", PlayedOnTheBar(HandlerGesture::Call),
     [](cl::TComponent& raiser, std::function<void()> fire) {
         static_cast<TbsSkinMDITabsBar&>(raiser).OnTabGetDrawParamsEvent = [fire](TbsMDITab* tab, cl::TCanvas&) {
             playing->toldChild = tab->Child;
             fire();
         };
     },
     // One paint asks for every tab: the handler acts at the last, so that
     // the paint's own asks for the others are not taken for more events.
     kTabsSizes, 3, false},
    {"a child s OnActivate", MakeChildActivated, HookChildActivate, kTabsSizes},
};

// The program goes on: the bar keeps a tab for each child left, and a click
// on a tab of a bar that is shown, enabled and on its frame activates its child.
void ExpectTabsWork(HandlerStage&) {
    TabsStage& w = *playing;
    if (!w.barAlive) return;
    TbsSkinMDITabsBar& bar = *w.bar;
    ClearTabHandlers(bar);
    for (std::size_t i = 0; i < w.children.size(); ++i)
        if (w.childAlive[i])
            if (auto* component = skinforms::GetSkinFormComponent(w.children[i])) component->OnActivate = nullptr;
    wintest::App().ProcessMessages();
    EXPECT_EQ(bar.TabCount(), w.ChildrenShown()) << "a tab for each child left and shown";
    if (!bar.Visible() || !bar.Enabled() || bar.Parent() != w.frame || bar.TabCount() < 2) return;
    cl::TCustomForm* child = bar.Tab(1)->Child;
    if (!child->Visible() || !child->Enabled() || child->Parent() != nullptr) return;
    ::UpdateWindow(bar.Handle());
    ClickAt(bar.ClientToScreen(TabPoint(1)));
    EXPECT_TRUE(wintest::PumpUntil([&] { return w.frame->ActiveMDIChild() == child; }, kHandlerDeadlineMs))
        << "a click on a tab activates its child";
}

void PlayTabsRow(const HandlerRow& row, HandlerAction action) {
    HandlerKeeper keeper;
    HandlerStage stage;
    const wintest::FormPtr otherForm = handlertable::PlaceOtherForm(stage, 560);
    stage.container = nullptr;
    if (!StageTakes(stage, action) && action != HandlerAction::ReleaseSkinning &&
        action != HandlerAction::DeleteReferred && action != HandlerAction::ChangeSkin &&
        action != HandlerAction::ChangeLanguage)
        GTEST_SKIP() << "not an action of this stage";
    TabsStage world(stage, action == HandlerAction::ReleaseSkinning);
    playing = &world;
    const cl::Survival frameAlive{world.frame};
    // A child moved into the other form goes back before the frame does.
    stage.bringBack = [&] {
        for (std::size_t i = 0; i < world.children.size(); ++i)
            if (world.childAlive[i] && world.children[i]->Parent() != nullptr) cl::FreeComponent(world.children[i]);
    };
    PlayRowOnStage(row, action, stage, keeper, [&](HandlerStage& s) {
        if (frameAlive) ExpectTabsWork(s);
    });
    playing = nullptr;
}

TEST_P(MdiTabsTable, TabsBar) {
    PlayTabsRow(*std::get<0>(GetParam()), std::get<1>(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Tabs, MdiTabsTable,
                         HandlerCases(kTabsRows, {std::begin(kEveryAction), std::end(kEveryAction)}), HandlerCaseName);
// The caller's error, named: the bar deleted outright inside its own mouse
// events, which it survives (a paint or a child's activation does not).
const HandlerRow kTabsMouseRows[] = {kTabsRows[0], kTabsRows[1], kTabsRows[2], kTabsRows[3]};
INSTANTIATE_TEST_SUITE_P(TabsNamed, MdiTabsTable, HandlerCases(kTabsMouseRows, {HandlerAction::DeleteRaiser}),
                         HandlerCaseName);

} // namespace mdi_tabs_table
