#include "tests/support/gui/WinTestSupport.h"

#include "classlib/gui/menus/TMainMenu.h"
#include "classlib/gui/menus/TMenuItem.h"
#include "classlib/gui/menus/TPopupMenu.h"
#include "skin/controls/bars/TbsSkinScrollBar.h"
#include "skin/controls/buttons/TbsSkinMenuSpeedButton.h"
#include "skin/core/barelements/TbsDataSkinMainMenuBar.h"
#include "skin/core/barelements/TbsDataSkinTabControl.h"
#include "skin/core/data/SkinElementLookup.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/data/TbsSkinPicture.h"
#include "skin/core/objects/TbsDataSkinStdButton.h"
#include "skin/forms/form/component/MDIMessages.h"
#include "skin/forms/form/component/SkinFormLookup.h"
#include "skin/forms/form/component/SkinFormMenus.h"
#include "skin/forms/form/component/TbsBusinessSkinForm.h"
#include "skin/forms/mdi/MDISkinFormLookup.h"
#include "skin/forms/mdi/TbsSkinFormMDI.h"
#include "skin/forms/mdi/TbsSkinMDITabsBar.h"
#include "skin/forms/menubar/TbsSkinMainMenuBar.h"
#include "skin/forms/menubar/TbsSkinMainMenuBarButton.h"
#include "skin/forms/menus/SkinMenuHost.h"
#include "skin/forms/menus/TbsSkinMenu.h"
#include "skin/forms/menus/TbsSkinPopupMenu.h"
#include "skin/forms/menus/TbsSkinPopupWindow.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/ControlRender.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/MenuItems.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/skin/ProgramSkin.h"
#include "tests/support/gui/skin/SkinPictureOf.h"
#include "tests/support/gui/skin/SyntheticFormSkin.h"
#include "tests/support/gui/skin/SyntheticSkin.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace cl;
using namespace skinforms;
using wintest::AddMenuItem;
using wintest::App;
using wintest::FormPtr;
using wintest::PumpUntil;

namespace {

// A skinned MDI frame as the main form: a main-menu bar with a window menu,
// a tabs bar below it, and three skinned children One, Two and Three.
struct SkinnedMdi {
    FormPtr frame;
    TbsBusinessSkinForm* component = nullptr;
    TbsSkinFormMDI* mdi = nullptr;
    TbsSkinMainMenuBar* menuBar = nullptr;
    TbsSkinMDITabsBar* tabs = nullptr;
    TMenuItem* windowMenu = nullptr;
    std::vector<FormPtr> children;

    explicit SkinnedMdi(skincore::TbsSkinData* skin = nullptr) {
        App();
        frame.reset(new TForm(&App()));
        frame->SetName(u"Frame");
        frame->SetFormStyle(fsMDIForm);
        frame->SetCaption(u"Survey results");
        frame->SetBounds(20, 20, 640, 440);
        component = new TbsBusinessSkinForm(frame.get());
        if (skin) component->SetSkinData(skin);
        mdi = new TbsSkinFormMDI(frame.get());
        auto* menu = new TMainMenu(frame.get());
        TMenuItem* file = AddMenuItem(menu->Items(), u"&File", 0);
        AddMenuItem(*file, u"&Open");
        windowMenu = AddMenuItem(menu->Items(), u"&Window", 5);
        AddMenuItem(*windowMenu, u"&Tile");
        AddMenuItem(*windowMenu, u"-");
        AddMenuItem(menu->Items(), u"&Help", 9);
        frame->SetWindowMenu(windowMenu);
        menuBar = new TbsSkinMainMenuBar(frame.get());
        menuBar->SetParent(frame.get());
        menuBar->SetSkinForm(component);
        menuBar->SetMainMenu(menu);
        tabs = new TbsSkinMDITabsBar(frame.get());
        tabs->SetAlign(alTop);
        tabs->SetTop(menuBar->Height());
        tabs->SetParent(frame.get());
        tabs->ShowCloseButtons = true;
        mdi->SetMDITabsBar(tabs);
        mdi->SetMainMenuBar(menuBar);
        if (skin) {
            tabs->SetSkinData(skin);
            menuBar->SetSkinData(skin);
        }
        App().SetMainForm(frame.get());
        frame->Show();
        for (const char16_t* name : {u"One", u"Two", u"Three"}) {
            auto* child = new TForm(&App());
            child->SetName(name);
            child->SetFormStyle(fsMDIChild);
            child->SetCaption(name);
            child->SetBounds(10, 10, 260, 180);
            auto* childComponent = new TbsBusinessSkinForm(child);
            if (skin) childComponent->SetSkinData(skin);
            new TbsSkinFormMDI(child);
            children.emplace_back(child);
            child->Show();
        }
        ::SetForegroundWindow(frame->Handle());
        App().ProcessMessages();
    }
    ~SkinnedMdi() {
        children.clear();
        App().SetMainForm(nullptr);
    }

    void Click(TWinControl& control, TPoint p) {
        ::SendMessageW(control.Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(p.X, p.Y));
        ::SendMessageW(control.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.X, p.Y));
        ::SendMessageW(control.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(p.X, p.Y));
        App().ProcessMessages();
    }
    TPoint TabCentre(int index) const {
        const TRect r = tabs->Tab(index)->ObjectRect;
        return {(r.Left + r.Right) / 2 - 20, (r.Top + r.Bottom) / 2};
    }
    std::vector<std::u16string> WindowMenuNames() const {
        std::vector<std::u16string> names;
        for (int i = 2; i < windowMenu->Count(); ++i) names.push_back(windowMenu->Items(i)->Name());
        return names;
    }
};

} // namespace

TEST(TbsSkinFormMDI, SkinnedChildrenGetATabAndAWindowMenuItemEach) {
    SkinnedMdi f;
    ASSERT_EQ(f.tabs->TabCount(), 3);
    EXPECT_EQ(f.WindowMenuNames(),
              (std::vector<std::u16string>{u"One_BSFCHILDITEM", u"Two_BSFCHILDITEM", u"Three_BSFCHILDITEM"}));
    EXPECT_TRUE(f.tabs->Tab(2)->Active);
    EXPECT_TRUE(f.windowMenu->Items(4)->Checked());
    // A tab click activates its child; the window menu follows.
    ::UpdateWindow(f.tabs->Handle());
    f.Click(*f.tabs, f.TabCentre(0));
    EXPECT_EQ(f.frame->ActiveMDIChild(), f.children[0].get());
    EXPECT_TRUE(f.windowMenu->Items(2)->Checked());
    EXPECT_FALSE(f.windowMenu->Items(4)->Checked());
    // The window menu's item activates a child by name.
    f.windowMenu->Items(3)->Click();
    App().ProcessMessages();
    EXPECT_EQ(f.frame->ActiveMDIChild(), f.children[1].get());
    EXPECT_TRUE(f.tabs->Tab(1)->Active);
    // A caption change reaches the window menu.
    f.children[1]->SetCaption(u"Two (edited)");
    EXPECT_EQ(f.windowMenu->Items(3)->Caption(), u"Two (edited)");
}

// A child may turn its tab down: it is listed in the window menu all the
// same, and the others keep their tabs.
TEST(TbsSkinFormMDI, AChildThatTurnsItsTabDownGetsOnlyTheWindowMenuItem) {
    SkinnedMdi f;
    int asked = 0;
    FormPtr child(new TForm(&App()));
    child->SetName(u"Four");
    child->SetFormStyle(fsMDIChild);
    child->SetCaption(u"Four");
    new TbsBusinessSkinForm(child.get());
    auto* mdi = new TbsSkinFormMDI(child.get());
    mdi->OnAcceptToMDITabsBar = [&](bool& accept) {
        ++asked;
        EXPECT_TRUE(accept);
        accept = false;
    };
    child->Show();
    App().ProcessMessages();
    EXPECT_EQ(asked, 1);
    ASSERT_EQ(f.tabs->TabCount(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_NE(f.tabs->Tab(i)->Child, child.get()) << i;
    EXPECT_EQ(f.WindowMenuNames().back(), u"Four_BSFCHILDITEM");
    child.reset();
    App().ProcessMessages();
    EXPECT_EQ(f.tabs->TabCount(), 3);
}

// A child renamed while listed leaves its item behind when it goes; once the
// last child is gone, that item goes too.
TEST(TbsSkinFormMDI, TheLastChildGoneTakesAChildItemLeftBehind) {
    SkinnedMdi f;
    f.children[0]->SetName(u"Renamed");
    f.children[0].reset();
    App().ProcessMessages();
    EXPECT_EQ(f.WindowMenuNames(),
              (std::vector<std::u16string>{u"One_BSFCHILDITEM", u"Two_BSFCHILDITEM", u"Three_BSFCHILDITEM"}))
        << "children are left: the stale item stays";
    f.children.clear();
    App().ProcessMessages();
    EXPECT_TRUE(f.WindowMenuNames().empty());
}

TEST(TbsSkinFormMDI, ATabsCloseButtonClosesItsChildAndTheTabGoes) {
    SkinnedMdi f;
    ::UpdateWindow(f.tabs->Handle());
    const TbsMDITab* tab = f.tabs->Tab(1);
    const TRect button = OffsetRect(tab->ButtonRect, tab->ObjectRect.Left, tab->ObjectRect.Top);
    f.Click(*f.tabs, {(button.Left + button.Right) / 2, (button.Top + button.Bottom) / 2});
    EXPECT_FALSE(f.children[1]->Visible());
    ASSERT_EQ(f.tabs->TabCount(), 2);
    EXPECT_EQ(f.tabs->Tab(1)->Child, f.children[2].get());
    EXPECT_EQ(f.WindowMenuNames(), (std::vector<std::u16string>{u"One_BSFCHILDITEM", u"Three_BSFCHILDITEM"}));
}

TEST(TbsSkinFormMDI, AMaximizedChildPutsItsSystemButtonsIntoTheMenuBar) {
    SkinnedMdi f;
    f.children[2]->SetWindowState(wsMaximized);
    App().ProcessMessages();
    EXPECT_EQ(f.menuBar->ButtonsCount(), 4);
    EXPECT_EQ(f.mdi->GetMaximizedChild(), f.children[2].get());
    f.children[2]->SetWindowState(wsNormal);
    App().ProcessMessages();
    EXPECT_EQ(f.menuBar->ButtonsCount(), 0);
}

TEST(TbsSkinFormMDI, TileAndCascadeFollowTheSkinnedLayouts) {
    SkinnedMdi f;
    f.mdi->TileMode = tbVertical;
    f.mdi->Tile();
    App().ProcessMessages();
    RECT client;
    ::GetClientRect(f.frame->ClientHandle(), &client);
    // In the children's order, the active one first.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(f.frame->MDIChildren(i)->Left(), i * (client.right / 3)) << i;
        EXPECT_EQ(f.frame->MDIChildren(i)->Top(), 0) << i;
    }
    f.mdi->Cascade();
    App().ProcessMessages();
    // The last child at the corner, each earlier one a caption further in.
    EXPECT_EQ(f.frame->MDIChildren(2)->Left(), 0);
    EXPECT_GT(f.frame->MDIChildren(1)->Left(), 0);
    EXPECT_EQ(f.frame->MDIChildren(0)->Left(), 2 * f.frame->MDIChildren(1)->Left());
}

TEST(TbsSkinFormMDI, AChildPastTheRightEdgeGivesOnlyTheHorizontalBar) {
    SkinnedMdi f;
    RECT client;
    ::GetClientRect(f.frame->ClientHandle(), &client);
    f.children[0]->SetBounds(10, 10, 200, 150);
    f.children[2]->SetBounds(30, 40, 120, 100);
    f.children[1]->SetBounds(client.right - 50, 10, 200, 150);
    App().ProcessMessages();
    skincontrols::TbsSkinScrollBar* h = f.mdi->MDIHScrollBar();
    skincontrols::TbsSkinScrollBar* v = f.mdi->MDIVScrollBar();
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(h->Visible());
    EXPECT_FALSE(v->Visible());
    EXPECT_EQ(h->Max(), client.right - 50 + 200 - 1);
    EXPECT_EQ(h->PageSize(), client.right);
    // The bar scrolls every child.
    h->SetPosition(40);
    EXPECT_EQ(f.children[0]->Left(), 10 - 40);
    EXPECT_EQ(f.children[1]->Left(), client.right - 50 - 40);
    h->SetPosition(0);
    // A click on an arrow scrolls the children ten pixels that way.
    const skinmodel::ScrollBarParts parts = h->Parts();
    auto centre = [](const TRect& r) { return TPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; };
    f.Click(*h, centre(parts.Up));
    EXPECT_EQ(h->Position(), 10);
    EXPECT_EQ(f.children[0]->Left(), 10 - 10);
    f.Click(*h, centre(parts.Down));
    EXPECT_EQ(h->Position(), 0);
    EXPECT_EQ(f.children[0]->Left(), 10);
    // Hiding the child that reaches past the edge takes the bar away.
    f.children[1]->Hide();
    App().ProcessMessages();
    EXPECT_FALSE(h->Visible());
    EXPECT_FALSE(v->Visible());
    // A maximized child hides the bars too.
    f.children[1]->Show();
    App().ProcessMessages();
    EXPECT_TRUE(h->Visible());
    f.children[0]->SetWindowState(wsMaximized);
    App().ProcessMessages();
    EXPECT_FALSE(h->Visible());
}

TEST(TbsSkinFormMDI, PicturesOfTheFrameWithTabsAndAMenuBar) {
    for (int index = -1; index < testing_support::kProgramSkins; ++index) {
        skincore::TbsSkinData* skin = index < 0 ? nullptr : &testing_support::ProgramSkin(index);
        SkinnedMdi f(skin);
        // The tabs bar takes the height of the skin's tab and the strip below.
        const auto* tab = skin ? skincore::SkinControlNamed<skincore::TbsDataSkinTabControl>(skin, u"tab") : nullptr;
        EXPECT_EQ(f.tabs->Height(), tab ? tab->TabRect.Height() + tab->Cut.ClRect.Top : 21);
        // The menu bar takes its element's height.
        const auto* bar =
            skin ? skincore::SkinControlNamed<skincore::TbsDataSkinMainMenuBar>(skin, u"mainmenubar") : nullptr;
        EXPECT_EQ(f.menuBar->Height(), bar ? bar->SkinRect.Height() : 22);
        f.mdi->Cascade();
        f.menuBar->EnterMenuMode();
        App().ProcessMessages();
        ::RedrawWindow(f.frame->Handle(), nullptr, nullptr,
                       RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        const auto shot = testing_support::ScreenCapture::FromWindow(f.frame->Handle());
        const std::string name = index < 0 ? "default" : "skin" + std::to_string(index);
        EXPECT_TRUE(shot.SavePng(testing_support::ScreenshotPath("skin_forms", "mdi_frame_" + name + ".png")));
        f.menuBar->LeaveMenuMode();
        // A maximized child: its caption in the frame's title, its buttons on the bar.
        GetSkinFormComponent(f.children[1].get())->SetWindowState(wsMaximized);
        App().ProcessMessages();
        ::RedrawWindow(f.frame->Handle(), nullptr, nullptr,
                       RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        App().ProcessMessages();
        EXPECT_TRUE(testing_support::ScreenCapture::FromWindow(f.frame->Handle())
                        .SavePng(testing_support::ScreenshotPath("skin_forms", "mdi_maximized_" + name + ".png")));
    }
}

namespace {

TbsBusinessSkinForm& ComponentOf(const FormPtr& form) {
    return *GetSkinFormComponent(form.get());
}

LRESULT AskFrame(const SkinnedMdi& f, unsigned message, WPARAM wParam = 0) {
    return ::SendMessageW(f.frame->Handle(), message, wParam, 0);
}

TRect ClientWindowArea(const SkinnedMdi& f) {
    RECT client;
    ::GetClientRect(f.frame->ClientHandle(), &client);
    return FromRECT(client);
}

TPoint Centre(const TRect& r) {
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

uint32_t SystemRgb(int index) {
    const COLORREF c = ::GetSysColor(index);
    return (uint32_t(GetRValue(c)) << 16) | (uint32_t(GetGValue(c)) << 8) | GetBValue(c);
}

} // namespace

// The component maximizes a skinned child into the frame's client window
// without a frame of its own; the frame hears of it by its private messages,
// maximizes the others, takes the child's caption into its title and its
// system buttons into the menu bar, and a restore undoes all of it.
TEST(TbsSkinFormMDI, TheComponentsMaximizeFillsTheClientWindowAndRestoreUndoesIt) {
    auto skin = testing_support::MakeSyntheticSkin();
    testing_support::AddSyntheticFormFrame(*skin);
    SkinnedMdi f(skin.get());
    const TRect before = f.children[1]->BoundsRect();
    ASSERT_EQ(AskFrame(f, WM_MDICHILDMAXIMIZEDQUERY), 0);
    ComponentOf(f.children[1]).SetWindowState(wsMaximized);
    App().ProcessMessages();
    const TRect area = ClientWindowArea(f);
    EXPECT_EQ(f.children[1]->BoundsRect(), Rect(0, 0, area.Width(), area.Height()));
    EXPECT_EQ(ComponentOf(f.children[1]).Frame().Look, skinframe::FrameLook::None);
    RECT childClient;
    ::GetClientRect(f.children[1]->Handle(), &childClient);
    EXPECT_EQ(childClient.right, area.Width());
    for (const FormPtr& child : f.children) EXPECT_EQ(ComponentOf(child).WindowState(), wsMaximized);
    EXPECT_EQ(AskFrame(f, WM_MDICHILDMAXIMIZEDQUERY), 1);
    EXPECT_EQ(f.menuBar->ButtonsCount(), 4);
    EXPECT_EQ(f.component->FrameCaption(), u"Survey results - [" + f.frame->ActiveMDIChild()->Caption() + u"]");
    EXPECT_FALSE(f.mdi->MDIHScrollBar()->Visible());
    ::RedrawWindow(f.frame->Handle(), nullptr, nullptr,
                   RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    EXPECT_TRUE(testing_support::ScreenCapture::FromWindow(f.frame->Handle())
                    .SavePng(testing_support::ScreenshotPath("skin_forms", "mdi_maximized_child_synthetic.png")));
    // A larger frame: the maximized children fill the larger client window.
    f.frame->SetBounds(20, 20, 700, 480);
    App().ProcessMessages();
    EXPECT_EQ(f.children[0]->Width(), ClientWindowArea(f).Width());
    EXPECT_EQ(f.children[0]->Height(), ClientWindowArea(f).Height());
    // A child shown now comes maximized too.
    auto* late = new TForm(&App());
    late->SetName(u"Four");
    late->SetFormStyle(fsMDIChild);
    late->SetBounds(5, 5, 200, 120);
    new TbsBusinessSkinForm(late);
    new TbsSkinFormMDI(late);
    f.children.emplace_back(late);
    late->Show();
    App().ProcessMessages();
    EXPECT_EQ(ComponentOf(f.children[3]).WindowState(), wsMaximized);
    // Restoring one restores them all.
    ComponentOf(f.children[1]).SetWindowState(wsNormal);
    App().ProcessMessages();
    for (const FormPtr& child : f.children) EXPECT_EQ(ComponentOf(child).WindowState(), wsNormal);
    EXPECT_EQ(f.children[1]->BoundsRect(), before);
    EXPECT_NE(ComponentOf(f.children[1]).Frame().Look, skinframe::FrameLook::None);
    EXPECT_EQ(AskFrame(f, WM_MDICHILDMAXIMIZEDQUERY), 0);
    EXPECT_EQ(f.menuBar->ButtonsCount(), 0);
    EXPECT_EQ(f.component->FrameCaption(), u"Survey results");
}

// Minimizing the maximized child restores the others and activates the next.
// One maximized child maximizes them all, and the frame's title, as it was
// painted last, names the child on top, whichever child was maximized: the
// one on top or one behind it.
TEST(TbsSkinFormMDI, TheFramesTitleFollowsTheChildOnTopAfterEveryMaximize) {
    struct Case {
        const char* name;
        std::size_t maximized;
    };
    for (const Case& c : {Case{"the child on top", 2}, Case{"a child behind it", 0}}) {
        SCOPED_TRACE(c.name);
        SkinnedMdi f;
        ASSERT_EQ(f.frame->ActiveMDIChild(), f.children[2].get());
        std::vector<std::u16string> painted;
        f.component->Painter().OnCaptionPaint = [&](HDC, const TRect&, bool) {
            painted.push_back(f.component->FrameCaption());
        };
        ComponentOf(f.children[c.maximized]).SetWindowState(wsMaximized);
        App().ProcessMessages();
        for (const FormPtr& child : f.children) EXPECT_EQ(ComponentOf(child).WindowState(), wsMaximized);
        EXPECT_EQ(f.frame->ActiveMDIChild(), f.children[2].get());
        ASSERT_FALSE(painted.empty());
        EXPECT_EQ(painted.back(), u"Survey results - [Three]");
        f.component->Painter().OnCaptionPaint = nullptr;
    }
}

TEST(TbsSkinFormMDI, MinimizingAMaximizedChildRestoresTheOthers) {
    auto skin = testing_support::MakeSyntheticSkin();
    testing_support::AddSyntheticFormFrame(*skin);
    SkinnedMdi f(skin.get());
    ComponentOf(f.children[2]).SetWindowState(wsMaximized);
    App().ProcessMessages();
    ASSERT_EQ(AskFrame(f, WM_MDICHILDMAXIMIZEDQUERY), 1);
    ComponentOf(f.children[2]).SetWindowState(wsMinimized);
    App().ProcessMessages();
    EXPECT_EQ(ComponentOf(f.children[2]).WindowState(), wsMinimized);
    EXPECT_EQ(ComponentOf(f.children[0]).WindowState(), wsNormal);
    EXPECT_EQ(ComponentOf(f.children[1]).WindowState(), wsNormal);
    EXPECT_EQ(AskFrame(f, WM_MDICHILDMAXIMIZEDQUERY), 0);
    EXPECT_EQ(f.menuBar->ButtonsCount(), 0);
    EXPECT_NE(f.frame->ActiveMDIChild(), f.children[2].get());
    // It went to the bottom row of the frame's client window; the next
    // minimized child goes beside it.
    const TRect area = ClientWindowArea(f);
    const TRect first = f.children[2]->BoundsRect();
    EXPECT_EQ(first.Left, 0);
    EXPECT_EQ(first.Bottom, area.Bottom);
    ComponentOf(f.children[0]).SetWindowState(wsMinimized);
    App().ProcessMessages();
    EXPECT_EQ(f.children[0]->Left(), first.Width());
    EXPECT_EQ(f.children[0]->Top(), first.Top);
}

// Without scroll bars the minimized children follow the bottom of the
// frame's client window when it grows.
TEST(TbsSkinFormMDI, MinimizedChildrenKeepToTheBottomRowWithoutScrollBars) {
    for (bool scrollBars : {true, false}) {
        SCOPED_TRACE(scrollBars ? "scroll bars" : "no scroll bars");
        SkinnedMdi f;
        f.mdi->ShowMDIScrollBars = scrollBars;
        ComponentOf(f.children[0]).SetWindowState(wsMinimized);
        ComponentOf(f.children[1]).SetWindowState(wsMinimized);
        App().ProcessMessages();
        const int oldBottom = ClientWindowArea(f).Bottom;
        ASSERT_EQ(f.children[0]->BoundsRect().Bottom, oldBottom);
        f.frame->SetBounds(20, 20, 640, 520);
        App().ProcessMessages();
        const int bottom = ClientWindowArea(f).Bottom;
        ASSERT_GT(bottom, oldBottom);
        for (int i : {0, 1})
            EXPECT_EQ(f.children[static_cast<std::size_t>(i)]->BoundsRect().Bottom, scrollBars ? oldBottom : bottom)
                << i;
        EXPECT_NE(f.children[0]->Left(), f.children[1]->Left());
    }
}

// A child its skinning component minimized comes back through that component
// when its tab or its line in the tabs' list menu picks it: the form itself
// never knew it was minimized.
TEST(TbsSkinFormMDI, PickingAMinimizedChildFromTheTabsRestoresItThroughItsComponent) {
    struct Case {
        const char* name;
        std::function<void(SkinnedMdi&)> pick;
    };
    const Case cases[] = {
        {"its tab", [](SkinnedMdi& f) { f.Click(*f.tabs, f.TabCentre(0)); }},
        {"the list menu",
         [](SkinnedMdi& f) {
             f.tabs->RebuildListMenu(false);
             f.tabs->ListMenu().Items()[0]->Click();
             App().ProcessMessages();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SkinnedMdi f;
        ComponentOf(f.children[0]).SetWindowState(wsMinimized);
        App().ProcessMessages();
        ASSERT_EQ(ComponentOf(f.children[0]).WindowState(), wsMinimized);
        ::UpdateWindow(f.tabs->Handle());
        c.pick(f);
        EXPECT_EQ(ComponentOf(f.children[0]).WindowState(), wsNormal);
        EXPECT_EQ(f.children[0]->Height(), 180);
        EXPECT_EQ(f.frame->ActiveMDIChild(), f.children[0].get());
    }
}

// With DblClickChildMove a double click on a tab moves its child to the
// corner of the client window, keeping its size; a child its component
// maximized stays as it is.
TEST(TbsSkinFormMDI, ADoubleClickOnATabMovesANormalChildToTheCorner) {
    struct Case {
        const char* name;
        bool option;
        TWindowState state;
        bool moves;
    };
    const Case cases[] = {
        {"normal", true, wsNormal, true},
        {"option off", false, wsNormal, false},
        {"maximized by its component", true, wsMaximized, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SkinnedMdi f;
        f.tabs->DblClickChildMove = c.option;
        f.children[0]->SetBounds(40, 30, 260, 180);
        if (c.state != wsNormal) ComponentOf(f.children[0]).SetWindowState(c.state);
        App().ProcessMessages();
        const TRect before = f.children[0]->BoundsRect();
        ::UpdateWindow(f.tabs->Handle());
        const TPoint at = f.TabCentre(0);
        f.Click(*f.tabs, at);
        ::SendMessageW(f.tabs->Handle(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(at.X, at.Y));
        ::SendMessageW(f.tabs->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(at.X, at.Y));
        App().ProcessMessages();
        const TRect after = f.children[0]->BoundsRect();
        if (c.moves) {
            EXPECT_EQ(after, Bounds(0, 0, 260, 180));
        } else {
            EXPECT_EQ(after, before);
        }
    }
}

// The frame's client window paints its background itself: the skin's MDI
// picture, else the form's background from the skin, else the work-space
// colour.
TEST(TbsSkinFormMDI, TheClientWindowPaintsTheSkinsMDIBackground) {
    constexpr uint32_t kMdiPicture = 0x22AA44;
    struct Case {
        const char* what;
        bool skinned;
        bool mdiPicture;
        uint32_t expected;
    };
    const Case cases[] = {
        {"default look", false, false, SystemRgb(COLOR_APPWORKSPACE)},
        {"skin without an MDI picture", true, false,
         testing_support::SyntheticFormColor(true, testing_support::SkinPiece::Client)},
        {"skin with an MDI picture", true, true, kMdiPicture},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto skin = testing_support::MakeSyntheticSkin();
        testing_support::AddSyntheticFormFrame(*skin);
        if (c.mdiPicture)
            skin->MDIBGPictureIndex = skin->FActivePictures.Add(testing_support::SolidPicture(6, 6, kMdiPicture));
        SkinnedMdi f(c.skinned ? skin.get() : nullptr);
        for (const FormPtr& child : f.children) child->SetBounds(0, 0, 80, 60);
        ::RedrawWindow(f.frame->ClientHandle(), nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_UPDATENOW);
        const auto shot = testing_support::ScreenCapture::FromWindow(f.frame->ClientHandle());
        EXPECT_EQ(shot.Pixel(shot.Width() - 30, shot.Height() - 30), c.expected);
        EXPECT_EQ(shot.Pixel(shot.Width() / 2, shot.Height() / 2), c.expected);
    }
}

// The bar's system buttons act on the maximized child through its component:
// the restore button restores every child, the minimize button minimizes the
// one it belongs to.
TEST(TbsSkinFormMDI, TheBarsSystemButtonsRestoreAndMinimizeThroughTheComponent) {
    struct Case {
        const char* what;
        int button; // in the bar's order: system menu, close, restore, minimize
        cl::TWindowState own;
        cl::TWindowState others;
    };
    const Case cases[] = {
        {"restore", 2, wsNormal, wsNormal},
        {"minimize", 3, wsMinimized, wsNormal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SkinnedMdi f;
        ComponentOf(f.children[2]).SetWindowState(wsMaximized);
        App().ProcessMessages();
        ASSERT_EQ(f.menuBar->ButtonsCount(), 4);
        ::UpdateWindow(f.menuBar->Handle());
        f.Click(*f.menuBar, Centre(f.menuBar->Object(c.button).ObjectRect));
        EXPECT_EQ(ComponentOf(f.children[2]).WindowState(), c.own);
        for (int i : {0, 1}) EXPECT_EQ(ComponentOf(f.children[static_cast<std::size_t>(i)]).WindowState(), c.others);
        EXPECT_EQ(AskFrame(f, WM_MDICHILDMAXIMIZEDQUERY), 0);
        EXPECT_EQ(f.menuBar->ButtonsCount(), 0);
    }
}

// In a skin whose menu bar names button objects, a maximized child's
// buttons take their size and pictures from them.
TEST(TbsSkinFormMDI, TheBarsSystemButtonsDrawFromTheSkin) {
    int skinned = 0;
    for (int index = 0; index < testing_support::kProgramSkins; ++index) {
        SCOPED_TRACE(index);
        skincore::TbsSkinData* skin = &testing_support::ProgramSkin(index);
        SkinnedMdi f(skin);
        ComponentOf(f.children[0]).SetWindowState(wsMaximized);
        App().ProcessMessages();
        ASSERT_EQ(f.menuBar->ButtonsCount(), 4);
        ::RedrawWindow(f.menuBar->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        const auto shot = testing_support::ScreenCapture::FromWindow(f.menuBar->Handle());
        for (int i = 0; i < 4; ++i) {
            const auto& button = static_cast<const TbsSkinMainMenuBarButton&>(f.menuBar->Object(i));
            const skincore::TbsDataSkinStdButton* element = button.Element();
            if (!element) continue;
            ++skinned;
            EXPECT_EQ(button.ObjectRect.Width(), element->SkinRect.Width()) << i;
            EXPECT_EQ(button.ObjectRect.Height(), element->SkinRect.Height()) << i;
            const skincore::TbsSkinPicture* picture = skincore::SkinActivePicture(skin, element->ActivePictureIndex);
            const TRect state = button.StateRect();
            const TPoint at = Centre(button.ObjectRect);
            const uint32_t expected = picture->Pixels().Pixel(state.Left + at.X - button.ObjectRect.Left,
                                                              state.Top + at.Y - button.ObjectRect.Top);
            EXPECT_EQ(shot.Pixel(at.X, at.Y), expected & 0xFFFFFF) << i;
        }
        EXPECT_TRUE(shot.SavePng(testing_support::ScreenshotPath("skin_forms", "menubar_system_buttons_skin" +
                                                                                   std::to_string(index) + ".png")));
    }
    EXPECT_GT(skinned, 0);
}

namespace {

constexpr uint32_t kTabColor = 0x405060, kCloseNormal = 0xA02020, kCloseHot = 0x20A020, kCloseKey = 0xFF00FF;
constexpr int kCloseButton = 14, kCloseKeyCorner = 4, kTabPictureHeight = 20;

// A "tab" element on the synthetic skin: a flat tab piece 30 x 20, then a
// normal and a hot close button, each with a corner in the transparent colour.
skincore::TbsDataSkinTabControl& AddSyntheticTabElement(skincore::TbsSkinData& skin) {
    cl::PixelBuffer pixels(30 + 2 * kCloseButton, kTabPictureHeight, 0xFF000000u | kTabColor);
    for (int piece = 0; piece < 2; ++piece)
        for (int y = 0; y < kCloseButton; ++y)
            for (int x = 0; x < kCloseButton; ++x) {
                const bool key = x < kCloseKeyCorner && y < kCloseKeyCorner;
                pixels.SetPixel(30 + piece * kCloseButton + x, y,
                                0xFF000000u | (key     ? kCloseKey
                                               : piece ? kCloseHot
                                                       : kCloseNormal));
            }
    auto picture = testing_support::SkinPictureOf(pixels);
    auto tab = std::make_unique<skincore::TbsDataSkinTabControl>(u"tab");
    tab->PictureIndex = skin.FActivePictures.Add(std::move(picture));
    tab->TabRect = Rect(0, 0, 30, kTabPictureHeight);
    tab->CloseButtonRect = Bounds(30, 0, kCloseButton, kCloseButton);
    tab->CloseButtonActiveRect = Bounds(30 + kCloseButton, 0, kCloseButton, kCloseButton);
    tab->ButtonTransparent = true;
    tab->ButtonTransparentColor = static_cast<TColor>(RGB(0xFF, 0x00, 0xFF));
    tab->FontName = u"Courier New";
    tab->FontHeight = 17;
    skincore::TbsDataSkinTabControl& element = *tab;
    skin.CtrlList.Add(std::move(tab));
    return element;
}

} // namespace

// The tabs' text takes the skin's font, or the bar's DefaultFont without
// UseSkinFont; the application sees it before the text is drawn and may change
// it there.
TEST(TbsSkinFormMDI, TheTabsTextTakesTheSkinsFontOrTheDefaultFont) {
    auto skin = testing_support::MakeSyntheticSkin();
    AddSyntheticTabElement(*skin);
    struct Case {
        const char* what;
        bool useSkinFont;
        std::u16string name;
        int height;
    };
    const Case cases[] = {
        {"skin font", true, u"Courier New", 17},
        {"default font", false, u"Arial", 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared before the frame: its tabs paint again as the frame goes.
        std::vector<std::pair<std::u16string, int>> seen;
        SkinnedMdi f(skin.get());
        f.tabs->UseSkinFont = c.useSkinFont;
        f.tabs->OnTabGetDrawParamsEvent = [&](TbsMDITab*, TCanvas& canvas) {
            seen.emplace_back(canvas.Font().Name(), canvas.Font().Height());
            canvas.Font().SetColor(clRed);
        };
        ::RedrawWindow(f.tabs->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        ASSERT_EQ(seen.size(), 3u);
        for (const auto& [name, height] : seen) {
            EXPECT_EQ(name, c.name);
            EXPECT_EQ(height, c.height);
        }
        // The colour given in the event is the text's.
        const testing_support::ScreenCapture shot = testing_support::RenderControl(*f.tabs);
        EXPECT_TRUE(shot.SavePng(testing_support::ScreenshotPath(
            "skin_forms", std::string("mdi_tabs_") + (c.useSkinFont ? "skin" : "default") + "_font.png")));
        const TRect tab = f.tabs->Tab(0)->ObjectRect;
        bool red = false;
        for (int y = tab.Top; y < tab.Bottom; ++y)
            for (int x = tab.Left; x < tab.Right; ++x) red = red || shot.Pixel(x, y) == 0xFF0000;
        EXPECT_TRUE(red);
    }
}

// The skin's strip under the tabs belongs to the bar alone: the list button
// stands on the tabs' row above it, in the bar's skin.
TEST(TbsSkinFormMDI, TheListButtonStandsAboveTheSkinsStripUnderTheTabs) {
    constexpr int kStrip = 4;
    auto skin = testing_support::MakeSyntheticSkin();
    skincore::TbsDataSkinTabControl& element = AddSyntheticTabElement(*skin);
    element.SkinRect = Rect(0, 0, 30, kTabPictureHeight);
    element.Cut.ClRect = Rect(2, kStrip, 28, kTabPictureHeight - 2);
    SkinnedMdi f(skin.get());
    ASSERT_EQ(f.tabs->Height(), kTabPictureHeight + kStrip);
    ASSERT_NE(f.tabs->ListButton(), nullptr);
    EXPECT_EQ(f.tabs->ListButton()->Top(), 0);
    EXPECT_EQ(f.tabs->ListButton()->Height(), kTabPictureHeight);
    EXPECT_EQ(f.tabs->ListButton()->SkinData(), skin.get());
    // Without the skin the bar is the default height and the button fills it.
    f.tabs->SetSkinData(nullptr);
    f.tabs->ChangeSkinData();
    EXPECT_EQ(f.tabs->Height(), 21);
    EXPECT_EQ(f.tabs->ListButton()->Height(), 21);
}

// Stretched to the bar's own height, the active tab stands as much taller
// than the others as its picture is, over the strip under the tabs.
TEST(TbsSkinFormMDI, AStretchedActiveTabReachesOverTheStripByItsPicturesExtraHeight) {
    constexpr uint32_t kTab = 0x405060, kActive = 0x60A040;
    constexpr int kStrip = 4, kExtra = 4;
    auto skin = testing_support::MakeSyntheticSkin();
    cl::PixelBuffer pixels(60, 20 + kExtra, 0xFF000000u | kTab);
    for (int y = 0; y < 20 + kExtra; ++y)
        for (int x = 30; x < 60; ++x) pixels.SetPixel(x, y, 0xFF000000u | kActive);
    auto element = std::make_unique<skincore::TbsDataSkinTabControl>(u"tab");
    element->PictureIndex = skin->FActivePictures.Add(testing_support::SkinPictureOf(pixels));
    element->TabRect = Rect(0, 0, 30, 20);
    element->ActiveTabRect = Rect(30, 0, 60, 20 + kExtra);
    element->Cut.ClRect = Rect(0, kStrip, 30, 20);
    skin->CtrlList.Add(std::move(element));
    SkinnedMdi f(skin.get());
    f.tabs->UseSkinSize = false;
    f.tabs->DefaultHeight = 30;
    f.tabs->ChangeSkinData();
    ASSERT_EQ(f.tabs->Height(), 30);
    const testing_support::ScreenCapture shot = testing_support::RenderControl(*f.tabs);
    EXPECT_TRUE(shot.SavePng(testing_support::ScreenshotPath("skin_forms", "mdi_tabs_stretched_active.png")));
    ASSERT_TRUE(f.tabs->Tab(2)->Active);
    const int strip = 30 - kStrip / 2; // a row of the strip under the tabs
    // Probes beside the captions, near each tab's left edge.
    EXPECT_EQ(shot.Pixel(f.tabs->Tab(2)->ObjectRect.Left + 3, strip), kActive);
    EXPECT_NE(shot.Pixel(f.tabs->Tab(0)->ObjectRect.Left + 3, strip), kTab);
    EXPECT_EQ(shot.Pixel(f.tabs->Tab(0)->ObjectRect.Left + 3, 5), kTab);
}

// A see-through bar that is not aligned paints again when moved: it shows
// another piece of what lies behind it. An opaque one is merely moved.
TEST(TbsSkinFormMDI, AMovedSeeThroughTabsBarPaintsAgain) {
    for (bool transparent : {false, true}) {
        SCOPED_TRACE(transparent ? "see-through" : "opaque");
        auto skin = testing_support::MakeSyntheticSkin();
        AddSyntheticTabElement(*skin);
        skin->MDITabsTransparent = transparent;
        SkinnedMdi f(skin.get());
        f.tabs->SetAlign(alNone);
        f.tabs->SetBounds(10, 40, 400, f.tabs->Height());
        App().ProcessMessages();
        ::UpdateWindow(f.tabs->Handle());
        ASSERT_FALSE(::GetUpdateRect(f.tabs->Handle(), nullptr, FALSE));
        f.tabs->SetBounds(30, 40, 400, f.tabs->Height());
        EXPECT_EQ(::GetUpdateRect(f.tabs->Handle(), nullptr, FALSE) != FALSE, transparent);
    }
}

// A skin that asks for see-through MDI tabs shows the frame's background
// beside the tabs instead of the bar's own.
TEST(TbsSkinFormMDI, SeeThroughTabsShowTheFramesBackground) {
    constexpr uint32_t kMdiPicture = 0x22AA44;
    for (bool transparent : {false, true}) {
        SCOPED_TRACE(transparent ? "see-through" : "opaque");
        auto skin = testing_support::MakeSyntheticSkin();
        testing_support::AddSyntheticFormFrame(*skin);
        AddSyntheticTabElement(*skin);
        skin->MDIBGPictureIndex = skin->FActivePictures.Add(testing_support::SolidPicture(6, 6, kMdiPicture));
        skin->MDITabsTransparent = transparent;
        SkinnedMdi f(skin.get());
        const testing_support::ScreenCapture shot = testing_support::RenderControl(*f.tabs);
        const int beside = (f.tabs->Tab(2)->ObjectRect.Right + shot.Width()) / 2;
        EXPECT_EQ(shot.Pixel(beside, shot.Height() / 2) == kMdiPicture, transparent);
        EXPECT_TRUE(shot.SavePng(testing_support::ScreenshotPath(
            "skin_forms", std::string("mdi_tabs_") + (transparent ? "see_through" : "opaque") + ".png")));
    }
}

// A skin whose tab element has close-button pictures draws the tabs' close
// buttons from them at their own size instead of a drawn cross: the normal
// piece, the hot one under the mouse, the transparent colour showing the tab.
TEST(TbsSkinFormMDI, TheTabsCloseButtonsComeFromTheSkin) {
    constexpr uint32_t kTab = kTabColor, kNormal = kCloseNormal, kHot = kCloseHot;
    constexpr int kButton = kCloseButton;
    auto skin = testing_support::MakeSyntheticSkin();
    AddSyntheticTabElement(*skin);
    SkinnedMdi f(skin.get());
    ASSERT_EQ(f.tabs->Height(), 20);
    EXPECT_EQ(f.tabs->GetCloseSize(), kButton);
    struct Case {
        const char* what;
        bool hover;
        uint32_t color;
    };
    for (const Case& c : {Case{"normal", false, kNormal}, Case{"hot", true, kHot}}) {
        SCOPED_TRACE(c.what);
        ::RedrawWindow(f.tabs->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        const TbsMDITab* first = f.tabs->Tab(0);
        const TRect button = OffsetRect(first->ButtonRect, first->ObjectRect.Left, first->ObjectRect.Top);
        ASSERT_EQ(button.Width(), kButton);
        if (c.hover) {
            const TPoint at = Centre(button);
            ::SendMessageW(f.tabs->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(at.X, at.Y));
            ::UpdateWindow(f.tabs->Handle());
        }
        App().ProcessMessages();
        const auto shot = testing_support::ScreenCapture::FromWindow(f.tabs->Handle());
        const int top = button.Top + (button.Height() - kButton) / 2;
        EXPECT_EQ(shot.Pixel(button.Left + kButton / 2, top + kButton / 2), c.color);
        EXPECT_EQ(shot.Pixel(button.Left + kButton - 1, top + kButton - 1), c.color);
        EXPECT_EQ(shot.Pixel(button.Left + 1, top + 1), kTab);
    }
}

// A skin without a pressed close-button picture shows the hot one while the
// button is pressed; without a hot one either, the normal one for both.
TEST(TbsSkinFormMDI, EmptyPressedAndHotCloseButtonPicturesFallBack) {
    struct Case {
        const char* what;
        bool hotPicture;
        bool press;
        uint32_t color;
    };
    const Case cases[] = {
        {"pressed, no pressed picture: the hot one", true, true, kCloseHot},
        {"hot, no hot picture: the normal one", false, false, kCloseNormal},
        {"pressed, neither picture: the normal one", false, true, kCloseNormal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto skin = testing_support::MakeSyntheticSkin();
        skincore::TbsDataSkinTabControl& element = AddSyntheticTabElement(*skin);
        ASSERT_TRUE(element.CloseButtonDownRect.IsEmpty());
        if (!c.hotPicture) element.CloseButtonActiveRect = TRect{};
        SkinnedMdi f(skin.get());
        ::RedrawWindow(f.tabs->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        const TbsMDITab* first = f.tabs->Tab(0);
        const TRect button = OffsetRect(first->ButtonRect, first->ObjectRect.Left, first->ObjectRect.Top);
        const TPoint at = Centre(button);
        ::SendMessageW(f.tabs->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(at.X, at.Y));
        if (c.press) ::SendMessageW(f.tabs->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.X, at.Y));
        ::UpdateWindow(f.tabs->Handle());
        App().ProcessMessages();
        EXPECT_TRUE(first->ButtonMouseIn);
        EXPECT_EQ(first->ButtonMouseDown, c.press);
        const auto shot = testing_support::ScreenCapture::FromWindow(f.tabs->Handle());
        const int top = button.Top + (button.Height() - kCloseButton) / 2;
        EXPECT_EQ(shot.Pixel(button.Left + kCloseButton / 2, top + kCloseButton / 2), c.color);
        // Let go away from the button: no child closes.
        ::SendMessageW(f.tabs->Handle(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(1, 1));
        ::SendMessageW(f.tabs->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(1, 1));
    }
}

// The tab kinds: the skin's tab picture at its own height, stretched to a
// taller bar without the skin's size, or the skin's resize button in its
// normal, hot or pressed (active tab) picture.
TEST(TbsSkinFormMDI, TheTabsBarsKindsDrawFromTheirPictures) {
    using testing_support::SkinPiece;
    using testing_support::SkinState;
    struct Case {
        const char* what;
        TbsSkinMDITabKind kind;
        bool useSkinSize;
        int height; // the bar's
        uint32_t normal, hot, active;
    };
    const Case cases[] = {
        {"tab at the skin's size", TbsSkinMDITabKind::bstkTab, true, kTabPictureHeight, kTabColor, kTabColor,
         kTabColor},
        {"tab stretched", TbsSkinMDITabKind::bstkTab, false, 32, kTabColor, kTabColor, kTabColor},
        {"button", TbsSkinMDITabKind::bstkButton, true, kTabPictureHeight,
         testing_support::SyntheticColor(SkinState::Normal, SkinPiece::Client),
         testing_support::SyntheticColor(SkinState::Hot, SkinPiece::Client),
         testing_support::SyntheticColor(SkinState::Down, SkinPiece::Client)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto skin = testing_support::MakeSyntheticSkin();
        AddSyntheticTabElement(*skin);
        SkinnedMdi f(skin.get());
        f.tabs->TabKind = c.kind;
        f.tabs->UseSkinSize = c.useSkinSize;
        f.tabs->ChangeSkinData();
        if (!c.useSkinSize) f.tabs->SetHeight(c.height);
        App().ProcessMessages();
        EXPECT_EQ(f.tabs->Height(), c.height);
        // Tab 2 is the active child's; tab 0 goes hot under the mouse.
        const TRect first = f.tabs->Tab(0)->ObjectRect;
        ::SendMessageW(f.tabs->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(first.Left + 3, first.Top + 3));
        ::RedrawWindow(f.tabs->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        App().ProcessMessages();
        const auto shot = testing_support::ScreenCapture::FromWindow(f.tabs->Handle());
        const std::pair<int, uint32_t> probes[] = {{0, c.hot}, {1, c.normal}, {2, c.active}};
        for (const auto& [index, color] : probes) {
            const TRect r = f.tabs->Tab(index)->ObjectRect;
            EXPECT_EQ(r.Height(), c.height) << index;
            EXPECT_EQ(shot.Pixel(r.Left + 6, r.Top + r.Height() / 2), color) << index;
            EXPECT_EQ(shot.Pixel(r.Left + 6, r.Bottom - 6), color) << index;
        }
    }
}

// A right click on a tab opens its child's system menu.
TEST(TbsSkinFormMDI, ARightClickOnATabOpensItsChildsSystemMenu) {
    SkinnedMdi f;
    ::UpdateWindow(f.tabs->Handle());
    TbsBusinessSkinForm& child = ComponentOf(f.children[0]);
    const TPoint at = f.TabCentre(0);
    ::SendMessageW(f.tabs->Handle(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(at.X, at.Y));
    ::SendMessageW(f.tabs->Handle(), WM_RBUTTONUP, 0, MAKELPARAM(at.X, at.Y));
    // A child's system menu opens through the main form's engine.
    EXPECT_TRUE(PumpUntil([&] { return f.component->Menus().Host().Engine().LevelCount() == 1; }, 1000));
    EXPECT_GT(child.Menus().SysMenu().Items().Count(), 0);
    f.component->Menus().Host().CloseMenu();
    // Without child menus the right click opens nothing.
    f.tabs->SupportChildMenus = false;
    ::SendMessageW(f.tabs->Handle(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(at.X, at.Y));
    App().ProcessMessages();
    EXPECT_EQ(f.component->Menus().Host().Engine().LevelCount(), 0);
}

// A popup menu of a child opens through the main form's skinning, and a
// click on the main form closes it.
TEST(TbsSkinFormMDI, AChildsPopupMenuOpensThroughTheMainFormsSkinning) {
    SkinnedMdi f;
    auto* menu = new TbsSkinPopupMenu(f.children[0].get());
    AddMenuItem(menu->Items(), u"&Copy");
    SkinMenuHost& frameHost = f.component->Menus().Host();
    EXPECT_EQ(menu->Host(), &frameHost);
    menu->Popup(200, 200);
    EXPECT_EQ(frameHost.Engine().LevelCount(), 1);
    EXPECT_EQ(ComponentOf(f.children[0]).Menus().Host().Engine().LevelCount(), 0);
    ::SendMessageW(f.frame->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    ::SendMessageW(f.frame->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(frameHost.Engine().LevelCount(), 0);
    EXPECT_FALSE(frameHost.Mode().Hooked());
}

TEST(MDISkinFormLookup, TheMaximizedAndTheActiveChildsComponents) {
    SkinnedMdi f;
    EXPECT_EQ(GetActiveMDIChildSkinForm(), GetSkinFormComponent(f.children[2].get()));
    EXPECT_EQ(GetMaximizedMDIChildSkinForm(), nullptr);
    // The others cannot maximize, so the frame's maximize-all leaves them.
    for (int i : {0, 2}) {
        TbsBusinessSkinForm* other = GetSkinFormComponent(f.children[static_cast<std::size_t>(i)].get());
        skinframe::BorderIcons icons = other->BorderIcons();
        icons.Maximize = false;
        other->SetBorderIcons(icons);
    }
    TbsBusinessSkinForm* second = GetSkinFormComponent(f.children[1].get());
    second->SetWindowState(wsMaximized);
    EXPECT_EQ(GetMaximizedMDIChildSkinForm(), second);
    second->SetWindowState(wsNormal);
    App().SetMainForm(nullptr);
    EXPECT_EQ(GetActiveMDIChildSkinForm(), nullptr);
}

namespace {

// The cascade's step without a skin: the default caption height and 3.
int CascadeStep(const SkinnedMdi& f) {
    return f.frame->MDIChildren(0)->Left() / 2;
}

} // namespace

// The cascade's size is raised to the smallest size the frame's skinning
// allows: children that would be smaller take it, and each then starts at
// the corner, having no room to step in.
TEST(TbsSkinFormMDI, TheCascadeKeepsTheFramesSmallestSize) {
    SkinnedMdi f;
    f.mdi->Cascade();
    App().ProcessMessages();
    const int step = CascadeStep(f);
    ASSERT_GT(step, 0);
    TRect area = ClientWindowArea(f);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(f.frame->MDIChildren(i)->Height(), area.Height() - 2 * step) << i;

    const int least = area.Height() + 40;
    f.frame->Constraints().SetMinHeight(least);
    App().ProcessMessages();
    f.mdi->Cascade();
    App().ProcessMessages();
    area = ClientWindowArea(f);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(f.frame->MDIChildren(i)->Height(), least);
        EXPECT_EQ(f.frame->MDIChildren(i)->Width(), area.Width() - 2 * step);
        EXPECT_EQ(f.frame->MDIChildren(i)->Top(), 0);
        EXPECT_EQ(f.frame->MDIChildren(i)->Left(), 0);
    }
}

// While another window is active, a press on the frame's active child shows
// its caption active at once; a maximized child leaves its caption to the
// frame's title, and a child that is not the active one waits for the
// platform's activation.
TEST(TbsSkinFormMDI, APressOnTheActiveChildShowsItActive) {
    struct Case {
        const char* name;
        bool maximized;
        bool activeChild;
        bool shownActive;
    };
    const Case cases[] = {
        {"the active child", false, true, true},
        {"the active child, maximized", true, true, false},
        {"another child", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto skin = testing_support::MakeSyntheticSkin();
        testing_support::AddSyntheticFormFrame(*skin);
        SkinnedMdi f(skin.get());
        TCustomForm* active = f.frame->ActiveMDIChild();
        ASSERT_NE(active, nullptr);
        if (c.maximized) GetSkinFormComponent(active)->SetWindowState(wsMaximized);
        App().ProcessMessages();
        TCustomForm* pressed = active;
        for (const FormPtr& child : f.children)
            if (!c.activeChild && child.get() != active) pressed = child.get();
        // Deactivated as the frame is when another window comes to the front.
        ::SendMessageW(pressed->Handle(), WM_NCACTIVATE, FALSE, 0);
        App().ProcessMessages();
        TbsBusinessSkinForm& component = *GetSkinFormComponent(pressed);
        ASSERT_FALSE(component.FormActive());
        ::SendMessageW(pressed->Handle(), WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(f.frame->Handle()),
                       MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN));
        EXPECT_EQ(component.FormActive(), c.shownActive);
    }
}

namespace {

// A real right click on the caption of the child, which lies on top.
void RightClickCaption(TCustomForm& child) {
    RECT r{};
    ::GetWindowRect(child.Handle(), &r);
    const TPoint caption{r.left + 60, r.top + 10};
    testing_support::InjectMouse(caption);
    testing_support::InjectMouse(caption, MOUSEEVENTF_RIGHTDOWN);
    testing_support::InjectMouse(caption, MOUSEEVENTF_RIGHTUP);
}

// In the menu the frame's engine shows, a real click on the line of that
// name; false when no menu or no such line came.
bool ClickMenuLine(SkinnedMdi& f, const std::u16string& name) {
    TbsSkinMenu& engine = f.component->Menus().Host().Engine();
    if (!PumpUntil([&] { return engine.LevelCount() == 1; }, 2000)) return false;
    TbsSkinPopupWindow* window = engine.TopWindow();
    for (int i = 0; window && i < window->Level().Count(); ++i) {
        if (window->LineItem(i).Name() != name) continue;
        const TPoint at = Centre(window->LineScreenRect(i));
        testing_support::InjectMouse(at);
        testing_support::InjectMouse(at, MOUSEEVENTF_LEFTDOWN);
        testing_support::InjectMouse(at, MOUSEEVENTF_LEFTUP);
        return PumpUntil([&] { return engine.LevelCount() == 0; }, 2000);
    }
    f.component->Menus().Host().CloseMenu();
    return false;
}

} // namespace

// A child's system menu, opened by real input, runs its lines through the
// child's component as its caption buttons do: Maximize fills the frame's
// client window and the bar's system-menu button then offers Restore, which
// brings the child back; Roll Up rolls it up to its caption.
TEST(TbsSkinFormMDI, AChildsSystemMenuLinesRunThroughItsComponent) {
    SkinnedMdi f;
    TCustomForm& child = *f.children[2];
    TbsBusinessSkinForm& component = ComponentOf(f.children[2]);
    const TRect before = child.BoundsRect();
    RightClickCaption(child);
    ASSERT_TRUE(ClickMenuLine(f, u"BSF_MAXITEM"));
    EXPECT_TRUE(PumpUntil([&] { return component.WindowState() == wsMaximized; }, 2000));
    const TRect area = ClientWindowArea(f);
    EXPECT_EQ(child.BoundsRect(), Rect(0, 0, area.Width(), area.Height()));
    EXPECT_FALSE(::IsZoomed(child.Handle()));
    ASSERT_EQ(f.menuBar->ButtonsCount(), 4);
    ::UpdateWindow(f.menuBar->Handle());
    {
        testing_support::InputDriver bar(*f.menuBar);
        ASSERT_TRUE(bar.Click(Centre(f.menuBar->Object(0).ObjectRect)));
    }
    ASSERT_TRUE(ClickMenuLine(f, u"BSF_RESTORE"));
    EXPECT_TRUE(PumpUntil([&] { return component.WindowState() == wsNormal; }, 2000));
    EXPECT_EQ(child.BoundsRect(), before);
    RightClickCaption(child);
    ASSERT_TRUE(ClickMenuLine(f, u"BSF_ROLLUP"));
    EXPECT_TRUE(PumpUntil([&] { return component.RollUpState(); }, 2000));
    EXPECT_LT(child.Height(), before.Height());
    testing_support::ParkPointer();
}

// The bar's system buttons go with the last maximized child, whether the
// children close (they hide) or are freed; while one is left maximized they
// stay, and then no child counts as maximized any more.
TEST(TbsSkinFormMDI, TheBarsSystemButtonsGoWithTheLastMaximizedChild) {
    for (bool freed : {false, true}) {
        SCOPED_TRACE(freed ? "freed" : "closed");
        SkinnedMdi f;
        ComponentOf(f.children[0]).SetWindowState(wsMaximized);
        App().ProcessMessages();
        ASSERT_EQ(f.menuBar->ButtonsCount(), 4);
        for (std::size_t i = 0; i < f.children.size(); ++i) {
            if (freed)
                f.children[i].reset();
            else
                f.children[i]->Close();
            App().ProcessMessages();
            const bool last = i + 1 == f.children.size();
            EXPECT_EQ(f.menuBar->ButtonsCount(), last ? 0 : 4) << i;
            EXPECT_EQ(AskFrame(f, WM_MDICHILDMAXIMIZEDQUERY), last ? 0 : 1) << i;
        }
        EXPECT_EQ(GetMaximizedMDIChildSkinForm(), nullptr);
        EXPECT_EQ(f.mdi->GetMaximizedChild(), nullptr);
        EXPECT_EQ(f.component->FrameCaption(), u"Survey results");
    }
}

// With no menu of its own open, a press on the frame ends the menu its active
// child opened through its own engine, and the child's menu mode with it.
TEST(TbsSkinFormMDI, APressOnTheFrameEndsTheActiveChildsOwnMenu) {
    SkinnedMdi f;
    TbsBusinessSkinForm* child = GetActiveMDIChildSkinForm();
    ASSERT_NE(child, nullptr);
    TPopupMenu menu;
    AddMenuItem(menu.Items(), u"&Copy");
    child->Menus().DoPopupMenu(menu, 200, 200);
    ASSERT_EQ(child->Menus().Host().Engine().LevelCount(), 1);
    ::SendMessageW(f.frame->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    ::SendMessageW(f.frame->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(child->Menus().Host().Engine().LevelCount(), 0);
    EXPECT_FALSE(child->Menus().Host().Mode().Hooked());
}

// The frame's all-children commands go through each skinned child's
// component, as its own caption buttons would: a child without the maximize
// icon stays as it is on Maximize all, and a child rolled up comes back down
// on Restore all. A child without a skinning component follows through the
// platform's own state, so "all" means every child. Close all closes them
// from the last to the first.
TEST(TbsSkinFormMDI, TheAllChildrenCommandsReachEveryChild) {
    std::vector<std::u16string> closed;
    SkinnedMdi f;
    FormPtr plain(new TForm(&App()));
    plain->SetName(u"Plain");
    plain->SetFormStyle(fsMDIChild);
    plain->SetBounds(40, 40, 200, 120);
    plain->Show();
    App().ProcessMessages();
    TbsBusinessSkinForm& noMaximize = ComponentOf(f.children[1]);
    skinframe::BorderIcons icons = noMaximize.BorderIcons();
    icons.Maximize = false;
    noMaximize.SetBorderIcons(icons);
    TbsBusinessSkinForm& rolled = ComponentOf(f.children[0]);
    rolled.SetRollUpState(true);
    ASSERT_TRUE(rolled.RollUpState());

    f.mdi->MinimizeAll();
    App().ProcessMessages();
    for (std::size_t i = 0; i < f.children.size(); ++i)
        EXPECT_EQ(ComponentOf(f.children[i]).WindowState(), wsMinimized) << i;
    EXPECT_EQ(plain->WindowState(), wsMinimized);

    f.mdi->RestoreAll();
    App().ProcessMessages();
    for (std::size_t i = 0; i < f.children.size(); ++i)
        EXPECT_EQ(ComponentOf(f.children[i]).WindowState(), wsNormal) << i;
    EXPECT_EQ(plain->WindowState(), wsNormal);
    EXPECT_FALSE(rolled.RollUpState()) << "a rolled-up child comes down with the others";

    rolled.SetRollUpState(true);
    f.mdi->MaximizeAll();
    App().ProcessMessages();
    EXPECT_EQ(rolled.WindowState(), wsMaximized);
    EXPECT_EQ(ComponentOf(f.children[2]).WindowState(), wsMaximized);
    EXPECT_EQ(noMaximize.WindowState(), wsNormal) << "no maximize icon, no maximize";
    EXPECT_TRUE(f.mdi->MDIChildMaximized());

    f.mdi->RestoreAll();
    App().ProcessMessages();
    EXPECT_EQ(rolled.WindowState(), wsNormal);
    EXPECT_FALSE(rolled.RollUpState());
    EXPECT_EQ(ComponentOf(f.children[2]).WindowState(), wsNormal);

    for (TCustomForm* child :
         {static_cast<TCustomForm*>(plain.get()), f.children[0].get(), f.children[1].get(), f.children[2].get()})
        child->OnClose = [&closed, child](TObject*, TCloseAction&) { closed.push_back(child->Name()); };
    std::vector<std::u16string> order;
    for (int i = f.frame->MDIChildCount() - 1; i >= 0; --i) order.push_back(f.frame->MDIChildren(i)->Name());
    f.mdi->CloseAll();
    App().ProcessMessages();
    EXPECT_EQ(closed, order);
    for (std::size_t i = 0; i < f.children.size(); ++i) EXPECT_FALSE(f.children[i]->Visible()) << i;
}

// A line of the window menu brings its child back through its component when
// the component minimized it; a line whose child is gone does nothing.
TEST(TbsSkinFormMDI, AWindowMenuLineRestoresItsMinimizedChild) {
    SkinnedMdi f;
    TbsBusinessSkinForm& one = ComponentOf(f.children[0]);
    const TRect before = f.children[0]->BoundsRect();
    one.SetWindowState(wsMinimized);
    App().ProcessMessages();
    ASSERT_EQ(one.WindowState(), wsMinimized);
    f.windowMenu->Items(2)->Click();
    App().ProcessMessages();
    EXPECT_EQ(one.WindowState(), wsNormal);
    EXPECT_EQ(f.children[0]->BoundsRect(), before);

    f.children[1]->SetName(u"Renamed");
    TMenuItem* stale = f.windowMenu->Items(3);
    ASSERT_EQ(stale->Name(), u"Two_BSFCHILDITEM");
    TCustomForm* active = f.frame->ActiveMDIChild();
    stale->Click();
    App().ProcessMessages();
    EXPECT_EQ(f.frame->ActiveMDIChild(), active);
    EXPECT_EQ(f.frame->MDIChildCount(), 3);
}

// A magnetic child snaps to the edges of the frame's client window, where it
// moves, not to the screen's work area.
TEST(TbsSkinFormMDI, AMagneticChildSnapsToTheClientWindowsEdges) {
    SkinnedMdi f;
    TCustomForm& child = *f.children[1];
    TbsBusinessSkinForm& component = ComponentOf(f.children[1]);
    component.States().SetMagnetic(true);
    RECT client{};
    ::GetClientRect(f.frame->ClientHandle(), &client);
    ::MapWindowPoints(f.frame->ClientHandle(), nullptr, reinterpret_cast<POINT*>(&client), 2);
    const TRect area = FromRECT(client);
    const int w = child.Width();
    const int h = child.Height();
    RECT moving{area.Right - w - 3, area.Bottom - h - 2, area.Right - 3, area.Bottom - 2};
    ::SendMessageW(child.Handle(), WM_MOVING, 0, reinterpret_cast<LPARAM>(&moving));
    EXPECT_EQ(moving.right, area.Right);
    EXPECT_EQ(moving.bottom, area.Bottom);
    EXPECT_EQ(moving.right - moving.left, w);
    EXPECT_EQ(moving.bottom - moving.top, h);
}

// The keys the skinned child's system menu names ("Close Ctrl+F4"), by real
// keys: Ctrl+F6 activates the next skinned child, Ctrl+F4 closes the active one.
TEST(TbsSkinFormMDI, CtrlF6AndCtrlF4ReachTheSkinnedChildren) {
    SkinnedMdi f(&testing_support::ProgramSkin(0));
    ::SetForegroundWindow(f.frame->Handle());
    ASSERT_TRUE(PumpUntil([&] { return ::GetForegroundWindow() == f.frame->Handle(); }));
    TCustomForm* const last = f.frame->ActiveMDIChild();
    ASSERT_NE(last, nullptr);
    ASSERT_TRUE(testing_support::KeysTaken({VK_CONTROL, VK_F6}));
    EXPECT_TRUE(PumpUntil([&] { return f.frame->ActiveMDIChild() != last; }));
    TCustomForm* const next = f.frame->ActiveMDIChild();
    ASSERT_NE(next, nullptr);
    std::vector<TCustomForm*> closed;
    for (const FormPtr& child : f.children)
        child->OnClose = [&closed, form = child.get()](TObject*, TCloseAction& action) {
            closed.push_back(form);
            action = caHide;
        };
    ASSERT_TRUE(testing_support::KeysTaken({VK_CONTROL, VK_F4}));
    EXPECT_TRUE(PumpUntil([&] { return !closed.empty(); }));
    EXPECT_EQ(closed, std::vector<TCustomForm*>{next});
}
