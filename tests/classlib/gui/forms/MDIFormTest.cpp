/*
 * Drives a real MDI frame with three children and checks client placement, activation order,
 * tiling, menu merging, the window menu, keyboard commands and the child lists. Every test but one
 * builds its own MdiFrame, which registers the frame as the application's main form before it adds
 * a child, since a child's window cannot be created without one. Showing a child also activates
 * it, so tests choose the active child with Show and usually pump messages before they read menus.
 * Menu texts are read from the native handle, so they show what the platform holds, not the
 * component's item list.
 */
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/MenuItems.h"
#include "tests/support/gui/WinTestSupport.h"

#include "classlib/core/Exception.h"
#include "classlib/gui/menus/TMainMenu.h"
#include "classlib/gui/menus/TMenuItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace cl;
using wintest::AddMenuItem;
using wintest::App;
using wintest::PumpUntil;

namespace {

// Returns at most 63 characters; a longer text is cut. The buffer starts zeroed, so a position
// that does not exist gives an empty string.
std::u16string MenuText(HMENU menu, int position) {
    wchar_t text[64] = {};
    ::GetMenuStringW(menu, static_cast<UINT>(position), text, 64, MF_BYPOSITION);
    // wchar_t has 16 bits on Windows, so the cast keeps the code units as they are. The mnemonic
    // ampersand stays in the text, which is why the tests expect "&File".
    return std::u16string(reinterpret_cast<const char16_t*>(text));
}

// An invalid menu has a count of -1, so the loop does not run and the result is empty.
std::vector<std::u16string> BarTexts(HMENU menu) {
    std::vector<std::u16string> texts;
    for (int i = 0; i < ::GetMenuItemCount(menu); ++i) texts.push_back(MenuText(menu, i));
    return texts;
}

// A null source window means screen coordinates. The RECT is passed as two points, so both corners
// are moved into the parent's client coordinates in one call.
TRect WindowRectIn(HWND window, HWND parent) {
    RECT r;
    ::GetWindowRect(window, &r);
    ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    return Rect(r.left, r.top, r.right, r.bottom);
}

// An MDI frame as the application's main form, a bar aligned at its top, a
// menu with a window menu, and three children.
struct MdiFrame {
    wintest::FormPtr frame;
    // These three are created with the frame as owner, so the fixture holds plain pointers and
    // does not free them.
    wintest::ColorPanel* bar = nullptr;
    TMainMenu* menu = nullptr;
    TMenuItem* windowMenu = nullptr;
    std::vector<wintest::FormPtr> children;

    MdiFrame() {
        App();
        frame.reset(new TForm(&App()));
        frame->SetFormStyle(fsMDIForm);
        frame->SetBounds(30, 30, 640, 480);
        bar = new wintest::ColorPanel(frame.get());
        bar->SetParent(frame.get());
        bar->SetAlign(alTop);
        bar->SetHeight(30);
        menu = new TMainMenu(frame.get());
        // The last argument is the group index. The gaps between 0, 5 and 9 let a child's item of
        // group 1 land between File and Window, while one of group 9 takes the place of Help.
        AddMenuItem(menu->Items(), u"&File", 0);
        windowMenu = AddMenuItem(menu->Items(), u"&Window", 5);
        AddMenuItem(*windowMenu, u"&Tile");
        AddMenuItem(menu->Items(), u"&Help", 9);
        frame->SetMenu(menu);
        frame->SetWindowMenu(windowMenu);
        // Must come before the first AddChild: showing a child creates its window, and that needs
        // an MDI main form.
        App().SetMainForm(frame.get());
        frame->Show();
        for (const char16_t* caption : {u"One", u"Two", u"Three"}) AddChild(caption);
        App().ProcessMessages();
    }
    ~MdiFrame() {
        // The children go first, while the frame and its client window still exist. The
        // application outlives the fixture, so it must then let go of the frame before the frame
        // itself is freed.
        children.clear();
        App().SetMainForm(nullptr);
    }
    TCustomForm* AddChild(const char16_t* caption) {
        auto* child = new TForm(&App());
        child->SetFormStyle(fsMDIChild);
        child->SetCaption(caption);
        child->SetBounds(10, 10, 200, 150);
        // The list owns the form before Show runs, so a Show that throws does not leak it.
        children.emplace_back(child);
        child->Show();
        return child;
    }
};

} // namespace

TEST(MDIForm, ChildrenLiveInTheClientWindowBesideTheAlignedControls) {
    MdiFrame f;
    ASSERT_NE(f.frame->ClientHandle(), nullptr);
    // Measured in the frame's client area, so the top edge equals the bar's height of 30.
    const TRect client = WindowRectIn(f.frame->ClientHandle(), f.frame->Handle());
    EXPECT_EQ(client.Top, 30);
    EXPECT_EQ(client.Bottom, f.frame->ClientHeight());
    ASSERT_EQ(f.frame->MDIChildCount(), 3);
    for (const wintest::FormPtr& child : f.children) EXPECT_EQ(::GetParent(child->Handle()), f.frame->ClientHandle());
    // The last one shown is active and first in the list.
    EXPECT_EQ(f.frame->ActiveMDIChild(), f.children[2].get());
    EXPECT_EQ(f.frame->MDIChildren(0), f.children[2].get());
    // The child is visible already; Show still activates it and moves it to the front of the list.
    f.children[0]->Show();
    EXPECT_EQ(f.frame->ActiveMDIChild(), f.children[0].get());
    EXPECT_EQ(f.frame->MDIChildren(0), f.children[0].get());
    EXPECT_THROW(f.frame->MDIChildren(3), EListError);
    // A child's bounds are in the client window's coordinates.
    EXPECT_EQ(f.children[1]->Left(), 10);
}

TEST(MDIForm, AChildWithoutAnMdiMainFormCannotBeMade) {
    App();
    wintest::FormPtr child(new TForm(&App()));
    child->SetFormStyle(fsMDIChild);
    // Only creating the window fails. The constructor and SetFormStyle must accept the style
    // without a main form.
    EXPECT_THROW(child->HandleNeeded(), EInvalidFormOperation);
}

TEST(MDIForm, TileSharesTheClientAreaAndCascadeStaggersTheChildren) {
    MdiFrame f;
    f.frame->SetTileMode(tbVertical);
    f.frame->Tile();
    App().ProcessMessages();
    RECT area;
    ::GetClientRect(f.frame->ClientHandle(), &area);
    // With three children the lost remainder is at most 2, hence the tolerance below: an area 635
    // wide gives 211 each, 633 together.
    int coveredWidth = 0;
    for (const wintest::FormPtr& child : f.children) {
        EXPECT_EQ(child->Top(), 0);
        EXPECT_EQ(child->Height(), area.bottom);
        coveredWidth += child->Width();
    }
    // The platform divides the width evenly and drops the remainder.
    EXPECT_NEAR(coveredWidth, area.right, 2);
    f.frame->Cascade();
    App().ProcessMessages();
    std::vector<int> lefts;
    // Index 0 is the active child, so the list runs from the innermost window back to the one at
    // the left edge.
    for (int i = 0; i < f.frame->MDIChildCount(); ++i) lefts.push_back(f.frame->MDIChildren(i)->Left());
    // The active child comes last in the cascade, furthest in.
    EXPECT_GT(lefts[0], lefts[1]);
    EXPECT_GT(lefts[1], lefts[2]);
    EXPECT_EQ(lefts[2], 0);
}

TEST(MDIForm, TheActiveChildsMenuMergesIntoTheFramesByGroupIndex) {
    MdiFrame f;
    // This child is not the active one, so giving it a menu leaves the frame's bar unchanged until
    // it is shown.
    auto* childMenu = new TMainMenu(f.children[0].get());
    std::vector<std::u16string> clicks;
    TMenuItem* edit = AddMenuItem(childMenu->Items(), u"&Edit", 1);
    TMenuItem* copy = AddMenuItem(*edit, u"&Copy");
    copy->OnClick = [&](TObject*) { clicks.push_back(u"copy"); };
    // Shares group 9 with Help and so replaces it on merging, while Edit, with group 1, is
    // inserted between 0 and 5.
    AddMenuItem(childMenu->Items(), u"&Sheet", 9);
    f.children[0]->SetMenu(childMenu);
    // The handle is read once and used after each activation, so merging and unmerging must change
    // this same native menu.
    const HMENU bar = f.menu->Handle();
    EXPECT_EQ(BarTexts(bar), (std::vector<std::u16string>{u"&File", u"&Window", u"&Help"}));

    f.children[0]->Show();
    App().ProcessMessages();
    EXPECT_EQ(BarTexts(bar), (std::vector<std::u16string>{u"&File", u"&Edit", u"&Window", u"&Sheet"}));
    // The merged item's command reaches it through the frame.
    ::SendMessageW(f.frame->Handle(), WM_COMMAND, static_cast<WPARAM>(copy->Command()), 0);
    EXPECT_EQ(clicks, (std::vector<std::u16string>{u"copy"}));

    // This child has no menu: activating it must take the other child's items out and bring Help
    // back.
    f.children[1]->Show();
    App().ProcessMessages();
    EXPECT_EQ(BarTexts(bar), (std::vector<std::u16string>{u"&File", u"&Window", u"&Help"}));
}

TEST(MDIForm, TheWindowMenuListsTheChildrenAndActivatesOneByItsEntry) {
    MdiFrame f;
    const HMENU windowPopup = ::GetSubMenu(f.menu->Handle(), 1);
    ASSERT_NE(windowPopup, nullptr);
    // "Tile", then a line and one entry per child.
    std::vector<std::u16string> entries;
    for (int i = 0; i < ::GetMenuItemCount(windowPopup); ++i) entries.push_back(MenuText(windowPopup, i));
    ASSERT_EQ(entries.size(), 5u);
    int twoAt = -1;
    // Starts past Tile and the separator. The caption is searched for inside the entry because the
    // platform puts a number before it.
    for (int i = 2; i < 5; ++i)
        if (entries[static_cast<std::size_t>(i)].find(u"Two") != std::u16string::npos) twoAt = i;
    ASSERT_NE(twoAt, -1);
    const UINT id = ::GetMenuItemID(windowPopup, twoAt);
    ::SendMessageW(f.frame->Handle(), WM_COMMAND, id, 0);
    App().ProcessMessages();
    EXPECT_EQ(f.frame->ActiveMDIChild(), f.children[1].get());
}

TEST(MDIForm, AFreedChildLeavesTheListAndTakesItsMergedMenuAlong) {
    MdiFrame f;
    auto* childMenu = new TMainMenu(f.children[2].get());
    AddMenuItem(childMenu->Items(), u"&Edit", 1);
    f.children[2]->SetMenu(childMenu);
    // The third child is active, so setting its menu merges at once, without a message being
    // pumped.
    ASSERT_EQ(f.menu->Merged(), childMenu);
    // Frees the child and the menu it owns, so the frame's menu must drop its pointer to the
    // merged one.
    f.children[2].reset();
    App().ProcessMessages();
    EXPECT_EQ(f.frame->MDIChildCount(), 2);
    EXPECT_EQ(f.menu->Merged(), nullptr);
    EXPECT_EQ(BarTexts(f.menu->Handle()), (std::vector<std::u16string>{u"&File", u"&Window", u"&Help"}));
}

// The keys the child's system menu names, by real keys on the keyboard:
// Ctrl+F6 activates the next child, Ctrl+F4 closes the active one.
TEST(MDIForm, CtrlF6ActivatesTheNextChildAndCtrlF4ClosesTheActiveOne) {
    MdiFrame f;
    ::SetForegroundWindow(f.frame->Handle());
    // Real key strokes go to the foreground window, so nothing may be typed before the frame has
    // that place.
    ASSERT_TRUE(PumpUntil([&] { return ::GetForegroundWindow() == f.frame->Handle(); }));
    TCustomForm* const last = f.frame->ActiveMDIChild();
    ASSERT_EQ(last, f.children.back().get());
    ASSERT_TRUE(testing_support::KeysTaken({VK_CONTROL, VK_F6}));
    EXPECT_TRUE(PumpUntil([&] { return f.frame->ActiveMDIChild() != last; }));
    TCustomForm* const next = f.frame->ActiveMDIChild();
    ASSERT_NE(next, nullptr);
    std::vector<TCustomForm*> closed;
    // Every child gets the handler, so a close that reaches the wrong child is recorded too.
    // Hiding in place of freeing leaves the forms to the fixture's list.
    for (const wintest::FormPtr& child : f.children)
        child->OnClose = [&closed, form = child.get()](TObject*, TCloseAction& action) {
            closed.push_back(form);
            action = caHide;
        };
    ASSERT_TRUE(testing_support::KeysTaken({VK_CONTROL, VK_F4}));
    EXPECT_TRUE(PumpUntil([&] { return !closed.empty(); }));
    EXPECT_EQ(closed, std::vector<TCustomForm*>{next});
}

// The children at once, in the client's order: the active child first, a
// freed one gone from the list.
// The children found among the application's forms are the client's own:
// a hidden child still counts, the frame and a plain form never do, and a
// child goes with its window.
TEST(MDIForm, TheChildFormsAreTheClientsChildrenWithoutTheirOrder) {
    MdiFrame f;
    wintest::FormPtr plain{wintest::MakeShownForm(120, 80)};
    // Sorts a copy by address, so two lists compare equal whenever they hold the same forms in
    // whatever order.
    const auto sorted = [](std::vector<TCustomForm*> forms) {
        std::sort(forms.begin(), forms.end());
        return forms;
    };
    // Built afresh from the fixture's list at each call, so it follows the erase below.
    const auto expected = [&] {
        std::vector<TCustomForm*> forms;
        for (const wintest::FormPtr& child : f.children) forms.push_back(child.get());
        return sorted(forms);
    };
    EXPECT_EQ(sorted(f.frame->MDIChildForms()), expected());
    f.children[0]->Hide();
    EXPECT_EQ(sorted(f.frame->MDIChildForms()), expected());
    f.children.erase(f.children.begin() + 1);
    EXPECT_EQ(sorted(f.frame->MDIChildForms()), expected());
    // After the erase, index 1 is the form captioned "Three". Its object lives on without a
    // window, and that alone takes it off the list.
    TCustomForm* const windowless = f.children[1].get();
    windowless->DestroyHandle();
    std::vector<TCustomForm*> left = f.frame->MDIChildForms();
    EXPECT_EQ(left, (std::vector<TCustomForm*>{f.children[0].get()}));
    EXPECT_TRUE(plain->MDIChildForms().empty());
}

TEST(MDIForm, TheChildListHoldsEveryChildInTheClientsOrder) {
    MdiFrame f;
    std::vector<TCustomForm*> list = f.frame->MDIChildList();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list.front(), f.frame->ActiveMDIChild());
    for (const wintest::FormPtr& child : f.children) EXPECT_EQ(std::count(list.begin(), list.end(), child.get()), 1);
    // Kept only for its address; after the erase it is compared and never dereferenced.
    TCustomForm* const gone = f.children[1].get();
    f.children.erase(f.children.begin() + 1);
    list = f.frame->MDIChildList();
    EXPECT_EQ(list.size(), 2u);
    EXPECT_EQ(std::count(list.begin(), list.end(), gone), 0);
}
