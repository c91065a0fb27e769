#include "tests/support/gui/WinTestSupport.h"

#include "classlib/gui/menus/TMenuItem.h"
#include "skin/controls/buttons/TbsSkinMenuSpeedButton.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/forms/form/component/TbsBusinessSkinForm.h"
#include "skin/forms/mdi/TbsSkinMDITabsBar.h"
#include "skin/forms/menus/TbsSkinPopupMenu.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/ControlRender.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/skin/SyntheticSkin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace cl;
using skinforms::TbsSkinMDITabsBar;
using wintest::App;
using wintest::FormPtr;

namespace {

// An MDI frame as the main form with a tabs bar 415 pixels wide at its top
// and three children, a tab each: 100-pixel tabs from x = 15.
struct TabsFrame {
    FormPtr frame;
    TbsSkinMDITabsBar* bar = nullptr;
    std::vector<FormPtr> children;

    TabsFrame() {
        App();
        frame.reset(new TForm(&App()));
        frame->SetFormStyle(fsMDIForm);
        frame->SetBounds(30, 30, 500, 400);
        frame->SetClientSize(415, 300);
        bar = new TbsSkinMDITabsBar(frame.get());
        bar->SetAlign(alTop);
        bar->SetParent(frame.get());
        App().SetMainForm(frame.get());
        frame->Show();
        for (const char16_t* name : {u"One", u"Two", u"Three"}) {
            auto* child = new TForm(&App());
            child->SetName(name);
            child->SetFormStyle(fsMDIChild);
            child->SetCaption(name);
            child->SetBounds(10, 10, 200, 150);
            children.emplace_back(child);
            child->Show();
            bar->AddTab(child);
        }
        App().ProcessMessages();
    }
    ~TabsFrame() {
        children.clear();
        App().SetMainForm(nullptr);
    }

    void Mouse(UINT msg, int x, int y, WPARAM keys = 0) { ::SendMessageW(bar->Handle(), msg, keys, MAKELPARAM(x, y)); }
    void Click(int x, int y) {
        Mouse(WM_MOUSEMOVE, x, y);
        Mouse(WM_LBUTTONDOWN, x, y, MK_LBUTTON);
        Mouse(WM_LBUTTONUP, x, y);
        App().ProcessMessages();
    }
    std::vector<std::u16string> TabOrder() const {
        std::vector<std::u16string> names;
        for (int i = 0; i < bar->TabCount(); ++i) names.push_back(bar->Tab(i)->Child->Name());
        return names;
    }
};

} // namespace

TEST(TbsSkinMDITabsBar, ATabClickActivatesItsChild) {
    TabsFrame f;
    ASSERT_EQ(f.frame->ActiveMDIChild(), f.children[2].get());
    f.Click(60, 10);
    EXPECT_EQ(f.frame->ActiveMDIChild(), f.children[0].get());
    EXPECT_TRUE(f.bar->Tab(0)->Active);
    EXPECT_FALSE(f.bar->Tab(2)->Active);
    // A minimized child comes back.
    f.children[1]->SetWindowState(wsMinimized);
    f.Click(160, 10);
    EXPECT_EQ(f.frame->ActiveMDIChild(), f.children[1].get());
    EXPECT_EQ(f.children[1]->WindowState(), wsNormal);
}

TEST(TbsSkinMDITabsBar, ADragReordersTheTabs) {
    struct Case {
        const char* name;
        int from;
        int to;
        std::vector<std::u16string> order;
        bool moveTabs = true;
    };
    const Case cases[] = {
        {"right past the next tab's centre", 60, 210, {u"Two", u"One", u"Three"}},
        {"right to the end", 60, 400, {u"Two", u"Three", u"One"}},
        {"left to the start", 260, 20, {u"Three", u"One", u"Two"}},
        {"not past a centre: the order stays", 60, 80, {u"One", u"Two", u"Three"}},
        {"MoveTabs off: the order stays", 60, 400, {u"One", u"Two", u"Three"}, false},
    };
    for (const Case& c : cases) {
        TabsFrame f;
        f.bar->MoveTabs = c.moveTabs;
        f.Mouse(WM_LBUTTONDOWN, c.from, 10, MK_LBUTTON);
        f.Mouse(WM_MOUSEMOVE, (c.from + c.to) / 2, 10, MK_LBUTTON);
        f.Mouse(WM_MOUSEMOVE, c.to, 10, MK_LBUTTON);
        ::UpdateWindow(f.bar->Handle()); // paints the dragged tab and the drop mark
        f.Mouse(WM_LBUTTONUP, c.to, 10);
        EXPECT_EQ(f.TabOrder(), c.order) << c.name;
    }
}

TEST(TbsSkinMDITabsBar, TheCloseButtonClosesItsChildOnlyWhenReleasedOnIt) {
    struct Case {
        const char* name;
        int releaseX;
        bool closes;
    };
    // The third tab runs from 215 to 315: its button from 296 to 310.
    const Case cases[] = {
        {"released on the button", 303, true},
        {"released beside it", 250, false},
    };
    for (const Case& c : cases) {
        TabsFrame f;
        f.bar->ShowCloseButtons = true;
        f.bar->Invalidate();
        ::UpdateWindow(f.bar->Handle());
        f.Mouse(WM_MOUSEMOVE, 303, 10);
        f.Mouse(WM_LBUTTONDOWN, 303, 10, MK_LBUTTON);
        EXPECT_TRUE(f.bar->Tab(2)->ButtonMouseDown) << c.name;
        f.Mouse(WM_MOUSEMOVE, c.releaseX, 10, MK_LBUTTON);
        f.Mouse(WM_LBUTTONUP, c.releaseX, 10);
        App().ProcessMessages();
        EXPECT_EQ(f.children[2]->Visible(), !c.closes) << c.name;
        EXPECT_FALSE(f.bar->Tab(2)->ButtonMouseDown) << c.name;
    }
}

// Given a skin, the list button shows a plain arrow pointing down and the
// hide-list button one pointing right (four deep, seven across), in the font's
// colour where the skin's marker would be.
TEST(TbsSkinMDITabsBar, TheListButtonsShowPlainArrowsDownAndRight) {
    TabsFrame f;
    f.bar->MinTabWidth = 160;
    f.bar->Invalidate();
    ::UpdateWindow(f.bar->Handle());
    f.bar->SetBounds(0, 0, 400, f.bar->Height());
    App().ProcessMessages();
    ::UpdateWindow(f.bar->Handle());
    ASSERT_NE(f.bar->ListButton(), nullptr);
    ASSERT_NE(f.bar->HideListButton(), nullptr);
    const std::unique_ptr<skincore::TbsSkinData> skin = testing_support::MakeSyntheticSkin();
    struct Case {
        const char* name;
        skincontrols::TbsSkinMenuSpeedButton* button;
        int inkWidth, inkHeight;
    };
    const Case cases[] = {{"list, down", f.bar->ListButton(), 7, 4},
                          {"hidden list, right", f.bar->HideListButton(), 4, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.button->SetSkinData(skin.get());
        const testing_support::ScreenCapture shot = testing_support::RenderControl(*c.button);
        int left = shot.Width(), top = shot.Height(), right = -1, bottom = -1;
        for (int y = 0; y < shot.Height(); ++y)
            for (int x = 0; x < shot.Width(); ++x)
                if (shot.Pixel(x, y) == 0x000000) { // the font colour; the synthetic pictures hold no black
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
        EXPECT_EQ(right - left + 1, c.inkWidth);
        EXPECT_EQ(bottom - top + 1, c.inkHeight);
        c.button->SetSkinData(nullptr);
    }
}

TEST(TbsSkinMDITabsBar, TheListMenuActivatesAChildByName) {
    TabsFrame f;
    f.bar->RebuildListMenu(false);
    TMenuItem& items = f.bar->ListMenu().Items();
    ASSERT_EQ(items.Count(), 3);
    EXPECT_EQ(items[1]->Name(), u"Two_BSFCHILDITEMBAR");
    EXPECT_EQ(items[1]->Caption(), u"Two");
    EXPECT_TRUE(items[2]->Checked()); // the active child
    items[1]->Click();
    App().ProcessMessages();
    EXPECT_EQ(f.frame->ActiveMDIChild(), f.children[1].get());
}

TEST(TbsSkinMDITabsBar, TabsThatDoNotFitGoToTheHiddenList) {
    TabsFrame f;
    f.bar->MinTabWidth = 160;
    f.bar->Invalidate();
    ::UpdateWindow(f.bar->Handle());
    f.bar->SetBounds(0, 0, 400, f.bar->Height()); // the buttons follow a new size
    App().ProcessMessages();
    ::UpdateWindow(f.bar->Handle());
    // (400 - 30) div 160 = 2 tabs fit.
    EXPECT_EQ(f.bar->InvisibleCount(), 1);
    EXPECT_FALSE(f.bar->Tab(2)->Visible);
    EXPECT_NE(f.bar->HideListButton(), nullptr);
    f.bar->RebuildListMenu(true);
    ASSERT_EQ(f.bar->HideListMenu().Items().Count(), 1);
    EXPECT_EQ(f.bar->HideListMenu().Items()[0]->Name(), u"Three_BSFCHILDITEMBARHIDE");
    EXPECT_EQ(f.bar->GetTabIndex(350, 10), -1);

    const testing_support::ScreenCapture shot = testing_support::ScreenCapture::FromWindow(f.frame->Handle());
    EXPECT_TRUE(shot.SavePng(testing_support::ScreenshotPath("skin_forms", "mdi_tabs_hidden_default.png")));
}

// The mouse lights one tab at a time: leaving a tab is told before entering
// the next, leaving the bar lets the last one go, and a lit tab whose child
// goes is let go first.
TEST(TbsSkinMDITabsBar, TheTabUnderTheMouseIsToldAsItComesAndGoes) {
    // Declared before the frame: its tabs still tell as the frame goes.
    std::vector<std::u16string> log;
    TabsFrame f;
    f.bar->OnTabMouseEnter = [&](skinforms::TbsMDITab* tab) { log.push_back(u"enter " + tab->Child->Name()); };
    f.bar->OnTabMouseLeave = [&](skinforms::TbsMDITab* tab) { log.push_back(u"leave " + tab->Child->Name()); };
    ::UpdateWindow(f.bar->Handle());
    f.Mouse(WM_MOUSEMOVE, 60, 10);
    f.Mouse(WM_MOUSEMOVE, 70, 10); // the same tab: nothing new
    f.Mouse(WM_MOUSEMOVE, 160, 10);
    EXPECT_TRUE(f.bar->Tab(1)->MouseIn);
    EXPECT_FALSE(f.bar->Tab(0)->MouseIn);
    f.Mouse(WM_MOUSELEAVE, 0, 0);
    EXPECT_FALSE(f.bar->Tab(1)->MouseIn);
    f.Mouse(WM_MOUSEMOVE, 260, 10);
    f.bar->DeleteTab(f.children[2].get());
    EXPECT_EQ(log, (std::vector<std::u16string>{u"enter One", u"leave One", u"enter Two", u"leave Two", u"enter Three",
                                                u"leave Three"}));
    // The next tab under the mouse is new again.
    f.Mouse(WM_MOUSEMOVE, 160, 10);
    EXPECT_EQ(log.back(), u"enter Two");
}

// Presses and releases on a tab are told with the tab; a release after a
// drag is not, and a press beside the tabs tells nothing.
TEST(TbsSkinMDITabsBar, PressesAndReleasesOnATabAreToldWithIt) {
    // Declared before the frame: its tabs still tell as the frame goes.
    std::vector<std::u16string> log;
    TabsFrame f;
    f.bar->OnTabMouseDown = [&](TMouseButton, TShiftState, skinforms::TbsMDITab* tab) {
        log.push_back(u"down " + tab->Child->Name());
    };
    f.bar->OnTabMouseUp = [&](TMouseButton, TShiftState, skinforms::TbsMDITab* tab) {
        log.push_back(u"up " + tab->Child->Name());
    };
    ::UpdateWindow(f.bar->Handle());
    f.Click(160, 10);
    f.Click(400, 10);
    f.Mouse(WM_LBUTTONDOWN, 60, 10, MK_LBUTTON);
    f.Mouse(WM_MOUSEMOVE, 90, 10, MK_LBUTTON);
    f.Mouse(WM_LBUTTONUP, 90, 10);
    EXPECT_EQ(log, (std::vector<std::u16string>{u"down Two", u"up Two", u"down One"}));
}

// The bar names the main form's skinning component and forgets it when it
// is freed, so no stale component is reached through it.
TEST(TbsSkinMDITabsBar, TheMainFormsSkinningComponentIsForgottenWhenFreed) {
    TabsFrame f;
    EXPECT_EQ(f.bar->SkinForm(), nullptr);
    auto* component = new skinforms::TbsBusinessSkinForm(f.frame.get());
    f.bar->SetSkinForm(component);
    EXPECT_EQ(f.bar->SkinForm(), component);
    delete component;
    EXPECT_EQ(f.bar->SkinForm(), nullptr);
}
