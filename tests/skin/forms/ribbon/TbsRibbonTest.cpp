// The ribbon, its pages and buttons and the application menu in windows: keys,
// the wheel, the pages' scroll buttons, the focus across a page's window
// re-creation, a button's popup menu and the application menu's commands.
#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TImageList.h"
#include "classlib/gui/stdctrls/TEdit.h"
#include "classlib/gui/window/WindowProcLink.h"
#include "skin/controls/bars/TbsSkinScrollBar.h"
#include "skin/controls/base/control/SkinControlMessages.h"
#include "skin/controls/base/control/SkinMenuPopup.h"
#include "skin/controls/hints/TbsSkinHint.h"
#include "skin/controls/hints/TbsSkinHintWindow.h"
#include "skin/core/barelements/TbsDataSkinTabControl.h"
#include "skin/core/data/SkinElementLookup.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/forms/mdi/TbsSkinFormMDI.h"
#include "skin/forms/ribbon/TbsAppButton.h"
#include "tests/skin/forms/ribbon/RibbonTestForm.h"
#include "tests/support/FreedMemoryScrub.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/ControlRender.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/TakenInput.h"
#include "tests/support/gui/skin/SyntheticRibbonSkin.h"
#include "tests/support/gui/skin/SyntheticSkin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace skinforms;
using ribbontest::RibbonForm;

namespace {

// A popup menu double: records the opening and stays open until closed,
// which tells the control as the menu engine does.
class HeldOpenPopup : public skincontrols::SkinMenuPopup {
public:
    bool PopupFromRect2(cl::TControl& control, const cl::TRect& screenRect, bool) override {
        ++openings;
        openedFor = &control;
        rect = screenRect;
        return true;
    }
    void Close() {
        if (openedFor) openedFor->Perform(skincontrols::WM_CLOSESKINMENU, 0, 0);
        openedFor = nullptr;
    }
    int openings = 0;
    cl::TControl* openedFor = nullptr; // not owned
    cl::TRect rect;
};

LPARAM ClientPoint(const cl::TRect& r) {
    return MAKELPARAM((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
}

cl::TPoint MidPoint(const cl::TRect& r) {
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

// A ribbon form whose ribbon has an image list for its buttons and one image
// button that counts its clicks.
struct RibbonWithCountingButton : RibbonForm {
    RibbonWithCountingButton() {
        ribbon->SetButtonsImageList(&images);
        button = &ribbon->AddButton();
        button->OnClick = [this](cl::TObject*) { ++buttonClicks; };
    }
    RibbonWithCountingButton(const RibbonWithCountingButton&) = delete;
    RibbonWithCountingButton& operator=(const RibbonWithCountingButton&) = delete;

    cl::TImageList images{nullptr, 16, 16};
    TbsRibbonButtonItem* button = nullptr; // owned by the ribbon
    int buttonClicks = 0;
};

TEST(TbsRibbonTest, LeftOnTheFirstTabFocusesTheApplicationButton) {
    RibbonForm f;
    f.Show();
    f.ribbon->SetFocus();
    ASSERT_TRUE(f.ribbon->Focused());
    SendMessageW(f.ribbon->Handle(), WM_KEYDOWN, VK_RIGHT, 0);
    EXPECT_EQ(f.ribbon->TabIndex(), 1);
    SendMessageW(f.ribbon->Handle(), WM_KEYDOWN, VK_LEFT, 0);
    EXPECT_EQ(f.ribbon->TabIndex(), 0);
    EXPECT_TRUE(f.ribbon->Focused());
    SendMessageW(f.ribbon->Handle(), WM_KEYDOWN, VK_LEFT, 0);
    EXPECT_EQ(f.ribbon->TabIndex(), 0);
    EXPECT_TRUE(f.ribbon->AppButton().Focused());
}

TEST(TbsRibbonTest, TheWheelChangesTabsWhileTheRibbonHasTheFocus) {
    RibbonForm f;
    f.Show();
    SendMessageW(f.ribbon->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0);
    EXPECT_EQ(f.ribbon->TabIndex(), 0); // not focused
    f.ribbon->SetFocus();
    SendMessageW(f.ribbon->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0);
    EXPECT_EQ(f.ribbon->TabIndex(), 1);
    EXPECT_TRUE(f.ribbon->Tabs().Items(1).Page()->Visible());
    EXPECT_FALSE(f.ribbon->Tabs().Items(0).Page()->Visible());
    SendMessageW(f.ribbon->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0);
    SendMessageW(f.ribbon->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0);
    EXPECT_EQ(f.ribbon->TabIndex(), 0);
    EXPECT_TRUE(f.ribbon->Focused()); // never the application button
}

TEST(TbsRibbonTest, AClickOnATabSelectsItAndTheRibbonTakesTheFocus) {
    RibbonForm f;
    f.Show();
    f.ribbon->Repaint();
    const cl::TRect third = f.ribbon->Tabs().Items(2).ItemRect;
    ASSERT_FALSE(third.IsEmpty());
    testing_support::InputDriver input(*f.ribbon);
    ASSERT_TRUE(input.Click({(third.Left + third.Right) / 2, (third.Top + third.Bottom) / 2}));
    EXPECT_EQ(f.ribbon->TabIndex(), 2);
    EXPECT_TRUE(f.ribbon->Focused());
}

TEST(TbsRibbonTest, APageNameSkipsANameTheFormHolds) {
    wintest::FormPtr form(wintest::MakeShownForm());
    auto* taken = new cl::TComponent(form.get());
    taken->SetName(u"bsRibbonPage1");
    auto* ribbon = new TbsRibbon(form.get());
    ribbon->SetParent(form.get());
    TbsRibbonTab& tab = ribbon->Tabs().Add();
    EXPECT_EQ(tab.Page()->Name(), u"bsRibbonPage2");
    EXPECT_EQ(tab.Page()->PageCaption(), u"bsRibbonPage2");
    EXPECT_EQ(tab.Page()->Owner(), form.get());
    EXPECT_EQ(ribbon->TabIndex(), 0);
    EXPECT_EQ(ribbon->Tabs().Add().Page()->Name(), u"bsRibbonPage3");
    // A tab deleted at run time frees its page.
    ribbon->Tabs().Delete(0);
    EXPECT_EQ(form->FindComponent(u"bsRibbonPage2"), nullptr);
    EXPECT_EQ(ribbon->Tabs().Count(), 1);
}

TEST(TbsRibbonTest, HidingEveryTabLeavesNoSelectionAndANewTabIsSelected) {
    RibbonForm f;
    f.Show();
    for (int i = 0; i < 3; ++i) f.ribbon->Tabs().Items(i).SetVisible(false);
    f.ribbon->SetTabIndex(1);
    EXPECT_EQ(f.ribbon->TabIndex(), -1);
    TbsRibbonTab& added = f.ribbon->Tabs().Add();
    EXPECT_EQ(f.ribbon->TabIndex(), 3);
    EXPECT_TRUE(added.Page()->Visible());
}

// A ribbon 302 wide gives a plain page 300 wide.
struct ScrolledPage {
    ScrolledPage() : f(302, 300) {
        f.Show();
        page = f.ribbon->ActivePage();
        farChild = new wintest::ColorPanel(f.form.get());
        farChild->SetParent(page);
        farChild->SetBounds(400, 5, 100, 30);
        page->UpDateSize();
    }
    RibbonForm f;
    TbsRibbonPage* page = nullptr;
    wintest::ColorPanel* farChild = nullptr; // owned by the form
};

// Mouse input made once, at the page's scroll timer tick that brings its
// position to `position` or past it: input is taken before the next tick, so
// a late look on a busy machine cannot let the scroll run on first. `at` is
// the position the input was made at.
class InputAtScrollTick {
public:
    InputAtScrollTick(TbsRibbonPage* page, int position, cl::TPoint screen, DWORD flags = 0)
        : link_(nullptr, page, [this, page, position, screen, flags](cl::TMessage& m, const cl::TWndMethod& next) {
              next(m);
              if (m.Msg != WM_TIMER || m.WParam != ScrollingPage::kScrollTimer || at >= 0) return;
              if (page->Position() < position) return;
              at = page->Position();
              testing_support::InjectMouse(screen, flags);
          }) {}
    InputAtScrollTick(const InputAtScrollTick&) = delete;
    InputAtScrollTick& operator=(const InputAtScrollTick&) = delete;

    int at = -1;

private:
    cl::WindowProcLink link_;
};

TEST(TbsRibbonTest, APageWhoseChildEndsAt500ShowsItsButtonsAndScrollsByAClientWidth) {
    ScrolledPage s;
    ASSERT_EQ(s.page->Width(), 300);
    EXPECT_TRUE(s.page->ButtonsVisible());
    EXPECT_EQ(s.page->ClientWidth(), 276);
    RECT box{};
    GetWindowRect(s.page->Handle(), &box);
    const POINT rightButton{box.right - 6, (box.top + box.bottom) / 2};
    EXPECT_EQ(SendMessageW(s.page->Handle(), WM_NCHITTEST, 0, MAKELPARAM(rightButton.x, rightButton.y)),
              ScrollingPage::kHitEndButton);
    EXPECT_EQ(SendMessageW(s.page->Handle(), WM_NCHITTEST, 0, MAKELPARAM(box.left + 6, rightButton.y)),
              ScrollingPage::kHitStartButton);
    // Real input: the press and the release on the right button.
    const int before = s.farChild->Left();
    testing_support::InjectMouse({rightButton.x, rightButton.y}, MOUSEEVENTF_LEFTDOWN);
    testing_support::InjectMouse({rightButton.x, rightButton.y}, MOUSEEVENTF_LEFTUP);
    ASSERT_TRUE(wintest::PumpUntil([&] { return s.farChild->Left() != before; }));
    wintest::PumpUntil([&] { return s.page->Position() == 224; });
    testing_support::ParkPointer();
    // One client width (276), clamped to the range's end: Max 499 - Page 276 + 1.
    EXPECT_EQ(s.page->Position(), 224);
    EXPECT_EQ(s.farChild->Left(), before - 224);
    RECT farBox{};
    GetWindowRect(s.farChild->Handle(), &farBox);
    POINT origin{0, 0};
    ClientToScreen(s.page->Handle(), &origin);
    EXPECT_EQ(farBox.left - origin.x, before - 224);
}

TEST(TbsRibbonTest, WithHotScrollRestingOnAButtonScrollsAndMovingIntoTheClientStops) {
    ScrolledPage s;
    s.page->SetHotScroll(true);
    s.page->SetScrollOffset(40);
    RECT box{};
    GetWindowRect(s.page->Handle(), &box);
    const int middle = (box.top + box.bottom) / 2;
    const cl::TPoint client{box.left + 100, middle};
    // The move into the client is made at the scroll timer's tick that brings
    // the position to 80, before the scroll can run on to the end.
    const testing_support::TakenInput taken;
    const InputAtScrollTick move(s.page, 80, client);
    testing_support::InjectMouse({box.right - 6, middle});
    ASSERT_TRUE(
        wintest::PumpUntil([&] { return taken.TakenSince(0, testing_support::TakenInput::Kind::Move, client); }));
    EXPECT_EQ(move.at, 80);
    // Off the button the scrolling stops: no step after the move, and no
    // scroll timer left to make one.
    EXPECT_EQ(s.page->Position(), move.at);
    EXPECT_FALSE(::KillTimer(s.page->Handle(), ScrollingPage::kScrollTimer)) << "the scroll timer runs on";
    testing_support::ParkPointer();
}

TEST(TbsRibbonTest, HoldingTheRightButtonRepeatsUntilTheEnd) {
    ScrolledPage s;
    s.page->SetScrollOffset(30);
    s.page->SetScrollTimerInterval(20);
    RECT box{};
    GetWindowRect(s.page->Handle(), &box);
    const cl::TPoint button{box.right - 6, (box.top + box.bottom) / 2};
    testing_support::InjectMouse(button, MOUSEEVENTF_LEFTDOWN);
    EXPECT_TRUE(wintest::PumpUntil([&] { return s.page->Position() == 224; }));
    EXPECT_TRUE(testing_support::MouseTaken(button, MOUSEEVENTF_LEFTUP));
    testing_support::ParkPointer();
    EXPECT_EQ(s.page->Position(), 224);
    EXPECT_EQ(s.farChild->Left(), 176);
}

// Letting go of a held button makes one more step: the press alone makes
// none, and a release after the timer's steps adds one to them.
TEST(TbsRibbonTest, ReleasingTheHeldButtonBeforeTheEndMakesOneMoreStep) {
    ScrolledPage s;
    s.page->SetScrollOffset(30);
    RECT box{};
    GetWindowRect(s.page->Handle(), &box);
    const cl::TPoint button{box.right - 6, (box.top + box.bottom) / 2};
    // A timer too slow to tick: the press makes no step, the release one.
    s.page->SetScrollTimerInterval(600000);
    ASSERT_TRUE(testing_support::MouseTaken(button, MOUSEEVENTF_LEFTDOWN));
    EXPECT_EQ(s.page->Position(), 0);
    ASSERT_TRUE(testing_support::MouseTaken(button, MOUSEEVENTF_LEFTUP));
    EXPECT_EQ(s.page->Position(), 30);
    // Held: the button is let go at the tick that brings the position to 90.
    s.page->SetScrollTimerInterval(20);
    const testing_support::TakenInput taken;
    const InputAtScrollTick release(s.page, 90, button, MOUSEEVENTF_LEFTUP);
    testing_support::InjectMouse(button, MOUSEEVENTF_LEFTDOWN);
    ASSERT_TRUE(
        wintest::PumpUntil([&] { return taken.TakenSince(0, testing_support::TakenInput::Kind::LeftUp, button); }));
    testing_support::ParkPointer();
    EXPECT_EQ(release.at, 90);
    EXPECT_EQ(s.page->Position(), 120);
    EXPECT_FALSE(::KillTimer(s.page->Handle(), ScrollingPage::kScrollTimer)) << "the scroll timer runs on";
}

// The application menu's page is the vertical twin: its buttons stand above
// and below the client, and a step is one client height.
TEST(TbsRibbonTest, TheMenusPageScrollsDownByAClientHeight) {
    RibbonForm f(500, 400);
    f.Show();
    f.ribbon->ShowAppMenu();
    TbsAppMenuPage* page = f.menu->Items(2).Page;
    f.menu->SetActivePage(page);
    ASSERT_EQ(f.menu->ActivePage(), page);
    page->SetCanScroll(true);
    // A timer too slow to tick: the release makes the one step.
    page->SetScrollTimerInterval(600000);
    const int height = page->Height();
    ASSERT_GT(height, 60);
    auto* farChild = new wintest::ColorPanel(f.form.get());
    farChild->SetParent(page);
    farChild->SetBounds(10, 2 * height, 100, 30);
    page->UpDateSize();
    ASSERT_TRUE(page->ButtonsVisible());
    EXPECT_EQ(page->ClientHeight(), height - 24);
    EXPECT_EQ(page->ClientWidth(), page->Width());
    RECT box{};
    GetWindowRect(page->Handle(), &box);
    const cl::TPoint bottomButton{(box.left + box.right) / 2, box.bottom - 6};
    EXPECT_EQ(SendMessageW(page->Handle(), WM_NCHITTEST, 0, MAKELPARAM(bottomButton.X, bottomButton.Y)),
              ScrollingPage::kHitEndButton);
    EXPECT_EQ(SendMessageW(page->Handle(), WM_NCHITTEST, 0, MAKELPARAM(bottomButton.X, box.top + 6)),
              ScrollingPage::kHitStartButton);
    const int before = farChild->Top();
    ASSERT_TRUE(testing_support::MouseTaken(bottomButton, MOUSEEVENTF_LEFTDOWN));
    ASSERT_TRUE(testing_support::MouseTaken(bottomButton, MOUSEEVENTF_LEFTUP));
    testing_support::ParkPointer();
    EXPECT_EQ(page->Position(), height - 24);
    EXPECT_EQ(farChild->Top(), before - (height - 24));
    EXPECT_EQ(farChild->Left(), 10);
    f.ribbon->HideAppMenu(nullptr);
}

TEST(TbsRibbonTest, ContentThatShrinksWhileScrolledEndsAtTheEdgeAndContentThatFitsGoesBack) {
    ScrolledPage s;
    s.page->ScrollStep(PageScroll::Direction::End);
    ASSERT_EQ(s.farChild->Left(), 176);
    s.page->ScrollStep(PageScroll::Direction::Start);
    EXPECT_EQ(s.farChild->Left(), 400);
    s.page->ScrollStep(PageScroll::Direction::End);
    // Narrower: the content's end (196) comes to the client's edge (276).
    s.farChild->SetWidth(20);
    s.page->UpDateSize();
    EXPECT_TRUE(s.page->ButtonsVisible());
    EXPECT_EQ(s.page->Position(), 144);
    EXPECT_EQ(s.farChild->Left(), 256);
    // Moved so that unscrolled it would end at 220: it fits, back to the origin.
    s.farChild->SetLeft(56);
    s.page->UpDateSize();
    EXPECT_FALSE(s.page->ButtonsVisible());
    EXPECT_EQ(s.page->Position(), 0);
    EXPECT_EQ(s.farChild->Left(), 200);
    EXPECT_EQ(s.page->ClientWidth(), 300);
}

TEST(TbsRibbonTest, TheFocusedChildKeepsTheFocusWhenThePagesWindowIsMadeAgain) {
    RibbonForm f(302, 300);
    f.Show();
    TbsRibbonPage* page = f.ribbon->ActivePage();
    auto* edit = new cl::TEdit(f.form.get());
    edit->SetParent(page);
    edit->SetBounds(10, 5, 100, 24);
    edit->SetFocus();
    ASSERT_TRUE(edit->Focused());
    const HWND before = page->Handle();
    auto* farChild = new wintest::ColorPanel(f.form.get());
    farChild->SetParent(page);
    farChild->SetBounds(400, 5, 100, 30);
    page->UpDateSize(); // the buttons appear
    ASSERT_TRUE(page->ButtonsVisible());
    EXPECT_NE(page->Handle(), before);
    EXPECT_TRUE(edit->Focused());
    farChild->SetBounds(200, 5, 10, 30);
    page->UpDateSize(); // and go
    ASSERT_FALSE(page->ButtonsVisible());
    EXPECT_TRUE(edit->Focused());
}

// An image list freed under the ribbon's buttons is forgotten, whoever owned
// it: the ribbon paints on without it, its buttons taking no room.
TEST(TbsRibbonTest, AButtonsImageListFreedIsForgotten) {
    for (bool ownedByTheForm : {true, false}) {
        SCOPED_TRACE(ownedByTheForm ? "owned by the form" : "owned by no one");
        RibbonForm f;
        auto* images = new cl::TImageList(ownedByTheForm ? f.form.get() : nullptr, 16, 16);
        f.ribbon->SetButtonsImageList(images);
        f.ribbon->AddButton();
        f.ribbon->AddButton();
        testing_support::RenderControl(*f.ribbon);
        ASSERT_FALSE(f.ribbon->Buttons(0).State.Rect.IsEmpty());
        const cl::TRect before = f.ribbon->Tabs().Items(0).ItemRect;
        delete images;
        EXPECT_EQ(f.ribbon->ButtonsImageList(), nullptr);
        const testing_support::ScreenCapture shot = testing_support::RenderControl(*f.ribbon);
        shot.SavePng(testing_support::ScreenshotPath("skin_ribbon", std::string("ribbon_images_freed_") +
                                                                        (ownedByTheForm ? "form" : "none") + ".png"));
        EXPECT_EQ(f.ribbon->Tabs().Items(0).ItemRect, before);
    }
}

TEST(TbsRibbonTest, APopupButtonStaysDownUntilItsMenuCloses) {
    RibbonForm f;
    cl::TImageList images(nullptr, 16, 16);
    f.ribbon->SetButtonsImageList(&images);
    HeldOpenPopup popup;
    TbsRibbonButtonItem& plain = f.ribbon->AddButton();
    int plainClicks = 0;
    plain.OnClick = [&](cl::TObject*) { ++plainClicks; };
    TbsRibbonButtonItem& withMenu = f.ribbon->AddButton();
    withMenu.PopupMenu = &popup;
    f.Show();
    f.ribbon->Repaint();
    EXPECT_EQ(withMenu.State.Rect, cl::Rect(476, 1, 498, 23));
    const HWND window = f.ribbon->Handle();
    SendMessageW(window, WM_MOUSEMOVE, 0, ClientPoint(withMenu.State.Rect));
    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, ClientPoint(withMenu.State.Rect));
    SendMessageW(window, WM_LBUTTONUP, 0, ClientPoint(withMenu.State.Rect));
    EXPECT_EQ(popup.openings, 1);
    EXPECT_EQ(popup.rect.Bottom - popup.rect.Top, 23);
    EXPECT_TRUE(withMenu.State.Down);
    popup.Close();
    EXPECT_FALSE(withMenu.State.Down);
    // Pressed on one button and let go over the other: nothing fires.
    SendMessageW(window, WM_MOUSEMOVE, 0, ClientPoint(plain.State.Rect));
    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, ClientPoint(plain.State.Rect));
    SendMessageW(window, WM_MOUSEMOVE, MK_LBUTTON, ClientPoint(withMenu.State.Rect));
    SendMessageW(window, WM_LBUTTONUP, 0, ClientPoint(withMenu.State.Rect));
    EXPECT_EQ(plainClicks, 0);
    EXPECT_FALSE(plain.State.Down);
    SendMessageW(window, WM_MOUSEMOVE, 0, ClientPoint(plain.State.Rect));
    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, ClientPoint(plain.State.Rect));
    SendMessageW(window, WM_LBUTTONUP, 0, ClientPoint(plain.State.Rect));
    EXPECT_EQ(plainClicks, 1);
}

// A button's menu freed while the button holds it is forgotten: the press
// opens nothing and the button clicks as one without a menu.
TEST(TbsRibbonTest, AButtonsMenuFreedWhileAssignedIsNeverOpened) {
    RibbonWithCountingButton f;
    TbsRibbonButtonItem& button = *f.button;
    auto* menu = new HeldOpenPopup;
    button.PopupMenu = menu;
    f.Show();
    f.ribbon->Repaint();
    delete menu;
    testing_support::FreedMemoryScrub scrub;
    scrub.Scrub({sizeof(HeldOpenPopup)});
    const HWND window = f.ribbon->Handle();
    SendMessageW(window, WM_MOUSEMOVE, 0, ClientPoint(button.State.Rect));
    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, ClientPoint(button.State.Rect));
    SendMessageW(window, WM_LBUTTONUP, 0, ClientPoint(button.State.Rect));
    EXPECT_EQ(f.buttonClicks, 1);
    EXPECT_FALSE(button.State.Down);
    EXPECT_TRUE(scrub.Untouched());
}

bool HintShown(skincontrols::TbsSkinHint& hint) {
    return hint.Window().HandleAllocated() && IsWindowVisible(hint.Window().Handle()) != FALSE;
}

TEST(TbsRibbonTest, AButtonsHintShowsOnlyWhenAskedForAndGoesWhenThePointerLeavesTheButtons) {
    RibbonForm f;
    const int savedPause = cl::Application->HintPause();
    cl::Application->SetHintPause(50);
    cl::TImageList images(nullptr, 16, 16);
    f.ribbon->SetButtonsImageList(&images);
    TbsRibbonButtonItem& withHint = f.ribbon->AddButton();
    withHint.Hint = u"Help";
    TbsRibbonButtonItem& without = f.ribbon->AddButton();
    auto* hint = new skincontrols::TbsSkinHint(f.form.get());
    f.ribbon->SetSkinHint(hint);
    f.Show();
    f.ribbon->Repaint();
    const HWND window = f.ribbon->Handle();
    // Off: no hint.
    SendMessageW(window, WM_MOUSEMOVE, 0, ClientPoint(withHint.State.Rect));
    // A pause the check needs: longer than the hint's pause, with no hint.
    wintest::PumpFor(250);
    EXPECT_FALSE(HintShown(*hint));
    SendMessageW(window, WM_MOUSEMOVE, 0, MAKELPARAM(5, 60));
    f.ribbon->SetButtonsShowHint(true);
    SendMessageW(window, WM_MOUSEMOVE, 0, ClientPoint(withHint.State.Rect));
    EXPECT_TRUE(wintest::PumpUntil([&] { return HintShown(*hint); }));
    // Over the button without a hint the shown one stays; off the buttons it goes.
    SendMessageW(window, WM_MOUSEMOVE, 0, ClientPoint(without.State.Rect));
    EXPECT_TRUE(HintShown(*hint));
    SendMessageW(window, WM_MOUSEMOVE, 0, MAKELPARAM(5, 60));
    EXPECT_FALSE(HintShown(*hint));
    cl::Application->SetHintPause(savedPause);
    f.form.reset();
    cl::Application->SetHintWindowClass(nullptr);
}

TEST(TbsRibbonTest, TheMdiButtonsStandLeftOfTheImageButtons) {
    RibbonForm f;
    cl::TImageList images(nullptr, 16, 16);
    f.ribbon->SetButtonsImageList(&images);
    f.ribbon->AddButton();
    f.ribbon->AddButton();
    f.ribbon->MDIChildMaximize();
    f.ribbon->MDIChildMaximize();
    ASSERT_EQ(f.ribbon->MDIButtonCount(), 3);
    f.Show();
    f.ribbon->Repaint();
    EXPECT_EQ(f.ribbon->MDIButtons(0).State.Rect, cl::Rect(430, 1, 452, 23));
    EXPECT_EQ(f.ribbon->MDIButtons(2).State.Rect, cl::Rect(386, 1, 408, 23));
    // The tabs keep clear of them: the last tab ends before x 500 - 116.
    EXPECT_LE(f.ribbon->Tabs().Items(2).ItemRect.Right, 500 - 116);
    f.ribbon->MDIChildRestore();
    EXPECT_EQ(f.ribbon->MDIButtonCount(), 0);
}

namespace {

// A skinned MDI frame with a ribbon as the application's main form, and two
// skinned children, the second one maximized.
struct RibbonMdi {
    wintest::FormPtr frame;
    TbsRibbon* ribbon = nullptr;
    std::vector<wintest::FormPtr> children;
    std::vector<TbsBusinessSkinForm*> components;
    cl::TCustomForm* oldMain = nullptr;
    int closeAsked = 0;

    // linked: the frame's skinning links the ribbon and MDI parts follow the
    // frame and its children, which then tell the ribbon themselves.
    explicit RibbonMdi(bool linked = false) {
        wintest::App();
        oldMain = cl::Application->MainForm();
        frame.reset(new cl::TForm(&wintest::App()));
        frame->SetFormStyle(cl::fsMDIForm);
        frame->SetBounds(40, 40, 620, 460);
        auto* frameComponent = new TbsBusinessSkinForm(frame.get());
        if (linked) new TbsSkinFormMDI(frame.get());
        ribbon = new TbsRibbon(frame.get());
        if (linked) frameComponent->SetSkinRibbon(ribbon);
        ribbon->SetParent(frame.get());
        ribbon->Tabs().Add().Page()->SetPageCaption(u"Home");
        ribbon->SetTabIndex(0);
        cl::Application->SetMainForm(frame.get());
        frame->Show();
        for (const char16_t* name : {u"One", u"Two"}) {
            auto* child = new cl::TForm(&wintest::App());
            child->SetName(name);
            child->SetFormStyle(cl::fsMDIChild);
            child->SetBounds(10, 10, 260, 180);
            child->OnClose = [this](cl::TObject*, cl::TCloseAction& action) {
                ++closeAsked;
                action = cl::TCloseAction::caNone;
            };
            components.push_back(new TbsBusinessSkinForm(child));
            if (linked) new TbsSkinFormMDI(child);
            children.emplace_back(child);
            child->Show();
        }
        components[1]->SetWindowState(cl::wsMaximized);
        if (!linked) ribbon->MDIChildMaximize();
        ribbon->Repaint();
    }
    ~RibbonMdi() {
        children.clear();
        cl::Application->SetMainForm(oldMain);
    }
    void Click(int mdiButton) {
        const cl::TRect r = ribbon->MDIButtons(mdiButton).State.Rect;
        HWND window = ribbon->Handle();
        SendMessageW(window, WM_MOUSEMOVE, 0, ClientPoint(r));
        SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, ClientPoint(r));
        SendMessageW(window, WM_LBUTTONUP, 0, ClientPoint(r));
    }
};

} // namespace

// The MDI buttons act on the maximized child: close asks it to close,
// restore and minimize set its state; with no child maximized they do nothing.
TEST(TbsRibbonTest, TheMdiButtonsCloseRestoreOrMinimizeTheMaximizedChild) {
    struct Case {
        const char* name;
        int button; // 0 close, 1 restore, 2 minimize
        cl::TWindowState state;
        int closeAsked;
    };
    const Case cases[] = {
        {"close", 0, cl::wsMaximized, 1},
        {"restore", 1, cl::wsNormal, 0},
        {"minimize", 2, cl::wsMinimized, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RibbonMdi f;
        ASSERT_EQ(f.ribbon->MDIButtonCount(), 3);
        ASSERT_EQ(f.ribbon->MDIButtons(c.button).Code, c.button + 1);
        f.Click(c.button);
        EXPECT_EQ(f.components[1]->WindowState(), c.state);
        EXPECT_EQ(f.components[0]->WindowState(), cl::wsNormal);
        EXPECT_EQ(f.closeAsked, c.closeAsked);
    }
    RibbonMdi f;
    f.components[1]->SetWindowState(cl::wsNormal);
    f.Click(2);
    EXPECT_EQ(f.components[1]->WindowState(), cl::wsNormal);
    EXPECT_EQ(f.closeAsked, 0);
}

// A restore report keeps the buttons while some child is still maximized.
TEST(TbsRibbonTest, TheMdiButtonsStayWhileAChildIsStillMaximized) {
    RibbonMdi f;
    f.ribbon->MDIChildRestore();
    EXPECT_EQ(f.ribbon->MDIButtonCount(), 3);
    f.components[1]->SetWindowState(cl::wsNormal);
    f.ribbon->MDIChildRestore();
    EXPECT_EQ(f.ribbon->MDIButtonCount(), 0);
}

// Linked to the frame's skinning, the ribbon hears of the maximized child
// from the frame's MDI part: the buttons show, and go with the restore.
TEST(TbsRibbonTest, ALinkedRibbonShowsTheMdiButtonsWhileAChildIsMaximized) {
    RibbonMdi f(true);
    ASSERT_EQ(f.ribbon->MDIButtonCount(), 3);
    f.Click(1);
    EXPECT_EQ(f.components[1]->WindowState(), cl::wsNormal);
    EXPECT_EQ(f.ribbon->MDIButtonCount(), 0);
    f.components[0]->SetWindowState(cl::wsMaximized);
    EXPECT_EQ(f.ribbon->MDIButtonCount(), 3);
}

// Linked, the ribbon's MDI buttons stay while a maximized child is left and go
// with the last one, whether the children hide or are freed.
TEST(TbsRibbonTest, ALinkedRibbonsMdiButtonsGoWithTheLastMaximizedChild) {
    for (bool freed : {false, true}) {
        SCOPED_TRACE(freed ? "freed" : "hidden");
        RibbonMdi f(true);
        ASSERT_EQ(f.components[0]->WindowState(), cl::wsMaximized) << "the frame maximizes them all";
        ASSERT_EQ(f.ribbon->MDIButtonCount(), 3);
        for (std::size_t i = 0; i < f.children.size(); ++i) {
            if (freed)
                f.children[i].reset();
            else
                f.children[i]->Hide();
            wintest::App().ProcessMessages();
            EXPECT_EQ(f.ribbon->MDIButtonCount(), i + 1 == f.children.size() ? 0 : 3) << i;
        }
    }
}

// --- application menu

namespace {

// A list of one 16 x 16 image in a single colour (RGB).
std::unique_ptr<cl::TImageList> SolidImages(cl::TComponent* owner, cl::TColor colour) {
    auto images = std::make_unique<cl::TImageList>(owner, 16, 16);
    cl::TBitmap picture;
    picture.SetSize(16, 16);
    picture.Canvas().Brush().SetColor(colour);
    picture.Canvas().FillRect(cl::Rect(0, 0, 16, 16));
    images->Add(picture, nullptr);
    return images;
}

bool HasColour(const testing_support::ScreenCapture& shot, const cl::TRect& r, std::uint32_t rgb) {
    for (int y = std::max(r.Top, 0); y < std::min(r.Bottom, shot.Height()); ++y)
        for (int x = std::max(r.Left, 0); x < std::min(r.Right, shot.Width()); ++x)
            if (shot.Pixel(x, y) == rgb) return true;
    return false;
}

} // namespace

// A disabled button's image is drawn greyed by the image list: none of the
// image's own colour, but some ink where the enabled button shows it.
TEST(TbsRibbonTest, ADisabledButtonsImageIsGreyed) {
    constexpr std::uint32_t kImage = 0x2050D0;
    RibbonForm f;
    std::unique_ptr<cl::TImageList> images = SolidImages(nullptr, static_cast<cl::TColor>(RGB(0x20, 0x50, 0xD0)));
    f.ribbon->SetButtonsImageList(images.get());
    TbsRibbonButtonItem& enabled = f.ribbon->AddButton();
    TbsRibbonButtonItem& disabled = f.ribbon->AddButton();
    enabled.ImageIndex = disabled.ImageIndex = 0;
    disabled.State.Enabled = false;
    const testing_support::ScreenCapture shot = testing_support::RenderControl(*f.ribbon);
    shot.SavePng(testing_support::ScreenshotPath("skin_ribbon", "ribbon_disabled_button.png"));
    EXPECT_TRUE(HasColour(shot, enabled.State.Rect, kImage));
    EXPECT_FALSE(HasColour(shot, disabled.State.Rect, kImage));
    const std::uint32_t band = shot.Pixel(disabled.State.Rect.Left, disabled.State.Rect.Top);
    int ink = 0;
    for (int y = disabled.State.Rect.Top; y < disabled.State.Rect.Bottom; ++y)
        for (int x = disabled.State.Rect.Left; x < disabled.State.Rect.Right; ++x)
            if (shot.Pixel(x, y) != band) ++ink;
    EXPECT_GT(ink, 0) << "the disabled image is drawn";
}

// With the skin's MDI pictures the MDI buttons take the size of the close
// picture and show the part of the skin for their kind: normal, hot under the
// pointer and pressed while held.
TEST(TbsRibbonTest, SkinnedMdiButtonsTakeTheSkinsSizeAndPictures) {
    using testing_support::SkinPiece;
    auto skin = testing_support::MakeSyntheticSkin();
    testing_support::AddSyntheticRibbon(*skin);
    auto* tab = const_cast<skincore::TbsDataSkinTabControl*>(
        skincore::SkinControlNamed<skincore::TbsDataSkinTabControl>(skin.get(), u"officetab"));
    ASSERT_NE(tab, nullptr);
    // Parts of the frame cell (30 x 20, corners 4), 10 x 10 each.
    tab->MDICloseRect = cl::Rect(0, 0, 10, 10); // top left corner at its top left
    tab->MDIRestoreRect = cl::Rect(20, 0, 30, 10); // top right corner at its top right
    tab->MDIMinRect = cl::Rect(0, 10, 10, 20); // bottom left corner at its bottom left
    tab->MDICloseActiveRect = cl::Rect(10, 5, 20, 15); // the client part only
    tab->MDICloseDownRect = cl::Rect(0, 5, 10, 15); // the left side at its left
    const auto piece = [](SkinPiece p) {
        return testing_support::SyntheticColor(testing_support::SkinState::Focused, p);
    };
    RibbonForm f(500, 360, skin.get());
    f.ribbon->MDIChildMaximize();
    f.Show();
    f.ribbon->Repaint();
    const cl::TRect close = f.ribbon->MDIButtons(0).State.Rect;
    const cl::TRect restore = f.ribbon->MDIButtons(1).State.Rect;
    const cl::TRect minimize = f.ribbon->MDIButtons(2).State.Rect;
    for (const cl::TRect& r : {close, restore, minimize}) {
        EXPECT_EQ(r.Width(), 10);
        EXPECT_EQ(r.Height(), 10);
        EXPECT_EQ(r.Top, 1);
    }
    EXPECT_EQ(restore.Right, close.Left);
    EXPECT_EQ(minimize.Right, restore.Left);
    testing_support::ScreenCapture shot = testing_support::RenderControl(*f.ribbon);
    shot.SavePng(testing_support::ScreenshotPath("skin_ribbon", "ribbon_skinned_mdi_buttons.png"));
    EXPECT_EQ(shot.Pixel(close.Left + 1, close.Top + 1), piece(SkinPiece::TopLeft));
    EXPECT_EQ(shot.Pixel(restore.Right - 2, restore.Top + 1), piece(SkinPiece::TopRight));
    EXPECT_EQ(shot.Pixel(minimize.Left + 1, minimize.Bottom - 2), piece(SkinPiece::BottomLeft));
    testing_support::InputDriver input(*f.ribbon);
    ASSERT_TRUE(input.Hover(MidPoint(close)));
    shot = testing_support::RenderControl(*f.ribbon);
    EXPECT_EQ(shot.Pixel(close.Left + 1, close.Top + 1), piece(SkinPiece::Client));
    EXPECT_EQ(shot.Pixel(restore.Right - 2, restore.Top + 1), piece(SkinPiece::TopRight));
    ASSERT_TRUE(input.PressAndHold(MidPoint(close)));
    shot = testing_support::RenderControl(*f.ribbon);
    EXPECT_EQ(shot.Pixel(close.Left + 1, close.Top + 5), piece(SkinPiece::Left));
}

// The application menu shows an image before a command's caption from its
// ItemImageList and before a page item's from its ItemPageImageList, each by
// the item's ImageIndex; a list freed is forgotten and its images go.
TEST(TbsRibbonTest, TheApplicationMenusItemsShowTheirImages) {
    constexpr std::uint32_t kCommand = 0x12AB34, kPage = 0xC04080;
    RibbonForm f(500, 400);
    f.Show();
    std::unique_ptr<cl::TImageList> commands = SolidImages(nullptr, static_cast<cl::TColor>(RGB(0x12, 0xAB, 0x34)));
    std::unique_ptr<cl::TImageList> pages = SolidImages(nullptr, static_cast<cl::TColor>(RGB(0xC0, 0x40, 0x80)));
    f.menu->SetItemImageList(commands.get());
    f.menu->SetItemPageImageList(pages.get());
    f.menu->Items(1).ImageIndex = 0; // Open
    f.menu->Items(2).ImageIndex = 0; // Recent
    f.menu->Items(3).ImageIndex = 5; // Options: no such image
    f.ribbon->ShowAppMenu();
    ASSERT_TRUE(f.menu->Visible());
    f.menu->CalcItemRects();
    testing_support::ScreenCapture shot = testing_support::RenderControl(*f.menu);
    shot.SavePng(testing_support::ScreenshotPath("skin_ribbon", "appmenu_item_images.png"));
    EXPECT_FALSE(HasColour(shot, f.menu->Items(0).ItemRect, kCommand));
    EXPECT_TRUE(HasColour(shot, f.menu->Items(1).ItemRect, kCommand));
    EXPECT_TRUE(HasColour(shot, f.menu->Items(2).ItemRect, kPage));
    EXPECT_FALSE(HasColour(shot, f.menu->Items(3).ItemRect, kPage));
    commands.reset();
    EXPECT_EQ(f.menu->ItemImageList(), nullptr);
    shot = testing_support::RenderControl(*f.menu);
    EXPECT_FALSE(HasColour(shot, f.menu->Items(1).ItemRect, kCommand));
    EXPECT_TRUE(HasColour(shot, f.menu->Items(2).ItemRect, kPage));
    f.ribbon->HideAppMenu(nullptr);
}

// The selected command is framed, unless it is disabled: a disabled item
// shows no selection.
TEST(TbsRibbonTest, ADisabledSelectedCommandShowsNoSelection) {
    for (bool enabled : {true, false}) {
        SCOPED_TRACE(enabled ? "enabled" : "disabled");
        RibbonForm f(500, 400);
        f.Show();
        f.ribbon->ShowAppMenu();
        f.menu->Items(1).Enabled = enabled;
        f.menu->SetItemIndex(1);
        f.menu->CalcItemRects();
        const testing_support::ScreenCapture shot = testing_support::RenderControl(*f.menu);
        shot.SavePng(testing_support::ScreenshotPath("skin_ribbon", std::string("appmenu_selected_") +
                                                                        (enabled ? "enabled" : "disabled") + ".png"));
        const cl::TRect r = f.menu->Items(1).ItemRect;
        const COLORREF frame = GetSysColor(COLOR_3DDKSHADOW);
        const std::uint32_t frameRgb = static_cast<std::uint32_t>(GetRValue(frame)) << 16 |
                                       static_cast<std::uint32_t>(GetGValue(frame)) << 8 | GetBValue(frame);
        EXPECT_EQ(shot.Pixel(r.Left, r.Top + r.Height() / 2) == frameRgb, enabled);
        f.ribbon->HideAppMenu(nullptr);
    }
}

// In the skin's look the active page's item shows its picture only where it
// ends at least 5 pixels above the page's bottom: lower, it is written plain
// until the column is scrolled up.
TEST(TbsRibbonTest, ASkinnedPageItemBelowItsPagesBottomShowsNoPicture) {
    auto skin = testing_support::MakeSyntheticSkin();
    testing_support::AddSyntheticRibbon(*skin);
    for (bool scrolled : {false, true}) {
        SCOPED_TRACE(scrolled ? "scrolled up" : "not scrolled");
        RibbonForm f(500, 400, skin.get());
        f.Show();
        for (const char16_t* caption : {u"Print", u"Share", u"Export", u"Close"})
            f.menu->AddItem(caption).Page = &f.menu->CreatePage();
        f.ribbon->ShowAppMenu();
        f.menu->SetBounds(0, 25, 500, 200);
        f.menu->SetItemIndex(6); // Export, a page item low in the column
        ASSERT_NE(f.menu->ScrollBar(), nullptr);
        f.menu->ScrollBar()->SetPosition(scrolled ? 100 : 0); // clamped to the end
        f.menu->CalcItemRects();
        const cl::TRect r = f.menu->Items(6).ItemRect;
        const int pageBottom = f.menu->Items(6).Page->BoundsRect().Bottom;
        ASSERT_EQ(r.Bottom > pageBottom - 5, !scrolled);
        ASSERT_GE(r.Top, 30);
        const testing_support::ScreenCapture shot = testing_support::RenderControl(*f.menu);
        shot.SavePng(testing_support::ScreenshotPath("skin_ribbon", std::string("appmenu_page_item_") +
                                                                        (scrolled ? "scrolled" : "low") + ".png"));
        EXPECT_EQ(shot.Pixel(r.Left + 2, r.Top + 5) == testing_support::kRibbonBandColor, scrolled);
        f.ribbon->HideAppMenu(nullptr);
    }
}

// The items are written in the skin element's font name, or in the menu's
// own font without UseSkinFont: the same caption comes out otherwise.
TEST(TbsRibbonTest, TheApplicationMenusItemsTakeTheSkinsFontOrTheMenusOwn) {
    auto skin = testing_support::MakeSyntheticSkin();
    testing_support::AddSyntheticRibbon(*skin);
    RibbonForm f(500, 400, skin.get());
    f.Show();
    f.menu->Font().SetName(u"Courier New");
    f.ribbon->ShowAppMenu();
    f.menu->SetItemIndex(2);
    f.menu->CalcItemRects();
    const cl::TRect r = f.menu->Items(1).ItemRect; // "Open", written plain
    const auto caption = [&](const char* name) {
        const testing_support::ScreenCapture shot = testing_support::RenderControl(*f.menu);
        shot.SavePng(testing_support::ScreenshotPath("skin_ribbon", std::string("appmenu_") + name + "_font.png"));
        std::vector<std::uint32_t> pixels;
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x) pixels.push_back(shot.Pixel(x, y));
        return pixels;
    };
    const std::vector<std::uint32_t> skinFont = caption("skin");
    f.menu->SetUseSkinFont(false);
    const std::vector<std::uint32_t> ownFont = caption("own");
    EXPECT_NE(skinFont, ownFont);
    f.menu->SetUseSkinFont(true);
    EXPECT_EQ(caption("skin_again"), skinFont);
    f.ribbon->HideAppMenu(nullptr);
}

TEST(TbsRibbonTest, TheApplicationMenuCoversTheFormBelowTheButtonAndLaysOutItsColumn) {
    RibbonForm f(500, 427);
    f.Show();
    // A press on the application button shows the menu.
    SendMessageW(f.ribbon->AppButton().Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    SendMessageW(f.ribbon->AppButton().Handle(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    ASSERT_TRUE(f.menu->Visible());
    EXPECT_TRUE(f.menu->Focused());
    EXPECT_TRUE(f.ribbon->AppButton().Down());
    // Top 25 (the button at y 1, 24 high); the bottom 2 below the client area.
    EXPECT_EQ(f.menu->BoundsRect(), cl::Rect(0, 25, 500, 427 + 2));
    f.menu->SetBounds(0, 25, 500, 400);
    f.menu->CalcItemRects();
    EXPECT_EQ(f.menu->Items(0).ItemRect, cl::Rect(8, 7, 92, 35));
    EXPECT_EQ(f.menu->Items(1).ItemRect, cl::Rect(8, 35, 92, 63));
    EXPECT_EQ(f.menu->Items(2).ItemRect, cl::Rect(0, 71, 100, 106));
    EXPECT_EQ(f.menu->Items(3).ItemRect, cl::Rect(0, 114, 100, 149));
    EXPECT_EQ(f.menu->ScrollBar(), nullptr);
    f.menu->SetBounds(0, 25, 500, 150);
    EXPECT_NE(f.menu->ScrollBar(), nullptr);
    // A second press closes it.
    SendMessageW(f.ribbon->AppButton().Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    SendMessageW(f.ribbon->AppButton().Handle(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_FALSE(f.menu->Visible());
    EXPECT_FALSE(f.ribbon->AppButton().Down());
}

TEST(TbsRibbonTest, EnterOnACommandClosesTheMenuAndThenRunsItsOnClick) {
    RibbonForm f;
    f.Show();
    bool menuShownDuringClick = true;
    f.menu->Items(1).OnClick = [&](cl::TObject* sender) {
        menuShownDuringClick = f.menu->Visible();
        f.clicks.push_back({u"Open", sender});
    };
    f.ribbon->ShowAppMenu();
    // The menu opens on the active page's item, the last one.
    EXPECT_EQ(f.menu->ItemIndex(), 3);
    SendMessageW(f.menu->Handle(), WM_KEYDOWN, VK_PRIOR, 0);
    SendMessageW(f.menu->Handle(), WM_KEYDOWN, VK_DOWN, 0);
    ASSERT_EQ(f.menu->ItemIndex(), 1);
    SendMessageW(f.menu->Handle(), WM_KEYDOWN, VK_RETURN, 0);
    ASSERT_EQ(f.clicks.size(), 1u);
    EXPECT_EQ(f.clicks[0].item, u"Open");
    EXPECT_EQ(f.clicks[0].sender, f.ribbon);
    EXPECT_FALSE(menuShownDuringClick);
    EXPECT_FALSE(f.ribbon->AppMenuShown());
}

TEST(TbsRibbonTest, KeysOnAPageItemShowItsPageAndDoNotClose) {
    RibbonForm f;
    f.Show();
    f.ribbon->ShowAppMenu();
    SendMessageW(f.menu->Handle(), WM_KEYDOWN, VK_NEXT, 0);
    EXPECT_EQ(f.menu->ItemIndex(), 3);
    EXPECT_EQ(f.menu->ActivePage(), f.menu->Items(3).Page);
    SendMessageW(f.menu->Handle(), WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_TRUE(f.menu->Visible());
    EXPECT_TRUE(f.clicks.empty());
}

TEST(TbsRibbonTest, TheMenuSkipsAnUnusableFirstItemAndTheWheelMovesOnlyOverTheMenu) {
    RibbonForm f;
    f.Show();
    f.menu->SetActivePage(nullptr);
    f.menu->Items(0).Enabled = false;
    f.ribbon->ShowAppMenu();
    EXPECT_EQ(f.menu->ItemIndex(), 1);
    f.menu->Repaint();
    POINT overMenu{5, f.menu->Height() - 5};
    ClientToScreen(f.menu->Handle(), &overMenu);
    SendMessageW(f.menu->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), MAKELPARAM(overMenu.x, overMenu.y));
    EXPECT_EQ(f.menu->ItemIndex(), 2);
    POINT overPage{10, 10};
    ClientToScreen(f.menu->ActivePage()->Handle(), &overPage);
    SendMessageW(f.menu->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), MAKELPARAM(overPage.x, overPage.y));
    EXPECT_EQ(f.menu->ItemIndex(), 2);
    f.ribbon->HideAppMenu(nullptr);
}

TEST(TbsRibbonTest, EscClosesTheMenuOnlyWhileItsFormIsActive) {
    RibbonForm f;
    f.Show();
    f.ribbon->ShowAppMenu();
    wintest::FormPtr other(wintest::MakeShownForm());
    other->Show();
    SetForegroundWindow(other->Handle());
    ASSERT_TRUE(wintest::PumpUntil([&] { return !f.form->Active(); }));
    PostMessageW(f.menu->Handle(), WM_KEYDOWN, VK_ESCAPE, 0);
    wintest::App().ProcessMessages();
    EXPECT_TRUE(f.menu->Visible());
    SetForegroundWindow(f.form->Handle());
    ASSERT_TRUE(wintest::PumpUntil([&] { return f.form->Active(); }));
    PostMessageW(f.menu->Handle(), WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_TRUE(wintest::PumpUntil([&] { return !f.menu->Visible(); }));
    EXPECT_FALSE(f.ribbon->AppMenuShown());
}

TEST(TbsRibbonTest, TheKeyboardMenuCommandClosesTheMenuAndFocusesTheRibbon) {
    RibbonForm f;
    EXPECT_EQ(f.ribbon->BSF, f.component);
    f.Show();
    f.ribbon->ShowAppMenu();
    ASSERT_TRUE(f.menu->Focused());
    SendMessageW(f.form->Handle(), WM_SYSCOMMAND, SC_KEYMENU, 0);
    EXPECT_FALSE(f.menu->Visible());
    EXPECT_FALSE(f.ribbon->AppMenuShown());
    EXPECT_TRUE(f.ribbon->Focused());
    f.component->SetSkinRibbon(nullptr);
    EXPECT_EQ(f.ribbon->BSF, nullptr);
}

TEST(TbsRibbonTest, TheMenusSizeGripAnswersInTheCornerUnlessTheFormIsMaximized) {
    RibbonForm f;
    f.Show();
    f.ribbon->ShowAppMenu();
    RECT box{};
    GetWindowRect(f.menu->Handle(), &box);
    const LPARAM corner = MAKELPARAM(box.right - 3, box.bottom - 3);
    EXPECT_TRUE(f.menu->ShowGripper());
    EXPECT_EQ(SendMessageW(f.menu->Handle(), WM_NCHITTEST, 0, corner), HTBOTTOMRIGHT);
    EXPECT_NE(SendMessageW(f.menu->Handle(), WM_NCHITTEST, 0, MAKELPARAM(box.right - 30, box.bottom - 3)),
              HTBOTTOMRIGHT);
    f.component->SetWindowState(cl::wsMaximized);
    EXPECT_FALSE(f.menu->ShowGripper());
    f.component->SetWindowState(cl::wsNormal);
    f.form->SetBorderStyle(cl::bsSingle);
    EXPECT_FALSE(f.menu->ShowGripper());
    f.ribbon->HideAppMenu(nullptr);
}

TEST(TbsRibbonTest, AppMenuSettingsClamps) {
    RibbonForm f;
    f.menu->SetItemWidth(50);
    EXPECT_EQ(f.menu->ItemWidth(), 100);
    f.ribbon->SetAppButtonWidth(30);
    EXPECT_EQ(f.ribbon->AppButtonWidth(), 54);
    f.ribbon->SetAppButtonImageIndex(-3);
    EXPECT_EQ(f.ribbon->AppButtonImageIndex(), 0);
    // A page's width in a page area 350 wide (menu 475 wide, column 100).
    f.menu->SetBounds(0, 25, 475, 300);
    TbsAppMenuPage* page = f.menu->ActivePage();
    ASSERT_NE(page, nullptr);
    page->SetDefaultWidth(200);
    EXPECT_EQ(page->Width(), 200);
    page->SetDefaultWidth(0);
    page->UpDateSize();
    EXPECT_EQ(page->Width(), 350);
}

} // namespace

// --- a ribbon without tabs, and captions too wide for their tabs

// A ribbon whose collection holds no tab takes no notice of the pointer: its
// image and MDI buttons are laid out and drawn but neither light up nor click.
TEST(TbsRibbonTest, ARibbonWithoutTabsIgnoresThePointer) {
    for (bool withTabs : {true, false}) {
        SCOPED_TRACE(withTabs ? "with tabs" : "without tabs");
        RibbonWithCountingButton f;
        TbsRibbonButtonItem& button = *f.button;
        f.ribbon->MDIChildMaximize();
        if (!withTabs)
            while (f.ribbon->Tabs().Count() > 0) f.ribbon->Tabs().Delete(0);
        f.Show();
        f.ribbon->Repaint();
        const cl::TRect buttonRect = button.State.Rect;
        const cl::TRect mdiRect = f.ribbon->MDIButtons(0).State.Rect;
        ASSERT_FALSE(buttonRect.IsEmpty());
        ASSERT_FALSE(mdiRect.IsEmpty());
        testing_support::InputDriver input(*f.ribbon);
        ASSERT_TRUE(input.Hover(MidPoint(mdiRect)));
        EXPECT_EQ(f.ribbon->MDIButtons(0).State.Active, withTabs);
        ASSERT_TRUE(input.Hover(MidPoint(buttonRect)));
        EXPECT_EQ(button.State.Active, withTabs);
        ASSERT_TRUE(input.Click(MidPoint(buttonRect)));
        EXPECT_EQ(f.buttonClicks, withTabs ? 1 : 0);
    }
}

namespace {

// The first and last column of a rectangle holding a pixel of the colour
// (RGB); {-1, -1} when none does.
std::pair<int, int> InkColumns(const testing_support::ScreenCapture& shot, const cl::TRect& r, std::uint32_t rgb) {
    std::pair<int, int> columns{-1, -1};
    for (int x = r.Left; x < r.Right; ++x)
        if (HasColour(shot, cl::Rect(x, r.Top, x + 1, r.Bottom), rgb)) {
            if (columns.first < 0) columns.first = x;
            columns.second = x;
        }
    return columns;
}

} // namespace

// A caption wider than its tab less six pixels is drawn from the tab's left
// margin and cut at its right one; a caption that fits is centred.
TEST(TbsRibbonTest, ACaptionWiderThanItsTabIsDrawnFromTheLeftAndCut) {
    RibbonForm f(260, 200);
    f.ribbon->Tabs().Items(1).Page()->SetPageCaption(u"Insertions and many more");
    f.Show();
    const testing_support::ScreenCapture shot = testing_support::RenderControl(*f.ribbon);
    shot.SavePng(testing_support::ScreenshotPath("skin_ribbon", "ribbon_wide_caption.png"));
    const std::uint32_t ink = static_cast<std::uint32_t>(cl::ColorToRGB(cl::clBtnHighlight));
    const std::uint32_t inkRgb = ((ink & 0xFF) << 16) | (ink & 0xFF00) | ((ink >> 16) & 0xFF);
    const cl::TRect wide = f.ribbon->Tabs().Items(1).ItemRect;
    const auto [wideFirst, wideLast] = InkColumns(shot, wide, inkRgb);
    ASSERT_GE(wideFirst, 0);
    EXPECT_LE(wideFirst, wide.Left + 4);
    EXPECT_LT(wideLast, wide.Right - 3);
    EXPECT_GE(wideLast, wide.Right - 6);
    const cl::TRect fits = f.ribbon->Tabs().Items(2).ItemRect;
    const auto [fitsFirst, fitsLast] = InkColumns(shot, fits, inkRgb);
    ASSERT_GE(fitsFirst, 0);
    EXPECT_GT(fitsFirst, fits.Left + 4);
    EXPECT_LE(std::abs((fitsFirst - fits.Left) - (fits.Right - 1 - fitsLast)), 2);
}

// --- the application button and menu

// The application button shows the image of AppButtonImageList at
// AppButtonImageIndex; without an application menu a press opens its
// AppButtonPopupMenu under it.
TEST(TbsRibbonTest, TheApplicationButtonShowsItsImageAndOpensItsPopupMenuWithoutAnApplicationMenu) {
    constexpr std::uint32_t kImage = 0x2050D0;
    RibbonForm f;
    std::unique_ptr<cl::TImageList> images = SolidImages(nullptr, static_cast<cl::TColor>(RGB(0x20, 0x50, 0xD0)));
    f.ribbon->SetAppMenu(nullptr);
    TbsAppButton& button = f.ribbon->AppButton();
    const cl::TRect whole = cl::Rect(0, 0, button.Width(), button.Height());
    EXPECT_FALSE(HasColour(testing_support::RenderControl(button), whole, kImage));
    f.ribbon->SetAppButtonImageList(images.get());
    f.ribbon->SetAppButtonImageIndex(-1); // read as the first image
    testing_support::ScreenCapture shot = testing_support::RenderControl(button);
    shot.SavePng(testing_support::ScreenshotPath("skin_ribbon", "app_button_image.png"));
    EXPECT_TRUE(HasColour(shot, whole, kImage));
    HeldOpenPopup popup;
    f.ribbon->SetAppButtonPopupMenu(&popup);
    f.Show();
    testing_support::InputDriver input(button);
    ASSERT_TRUE(input.Click());
    EXPECT_EQ(popup.openings, 1);
    EXPECT_EQ(popup.openedFor, &button);
    const cl::TPoint origin = button.ClientOrigin();
    EXPECT_EQ(popup.rect, cl::Bounds(origin.X, origin.Y, button.Width(), button.Height()));
    popup.Close();
}

namespace {

// Keys reaching a control's window, counted.
struct KeyCount {
    KeyCount(cl::TControl& control, WORD key)
        : link(nullptr, &control, [this, key](cl::TMessage& m, const cl::TWndMethod& next) {
              if (m.Msg == WM_KEYDOWN && m.WParam == key) ++count;
              next(m);
          }) {}
    int count = 0;
    cl::WindowProcLink link;
};

} // namespace

// Esc closes the shown menu before the focused control sees it: an edit on
// the menu's page with the focus gets no Esc.
TEST(TbsRibbonTest, EscClosesTheMenuAndNeverReachesTheFocusedControl) {
    RibbonForm f(500, 400);
    f.Show();
    f.ribbon->ShowAppMenu();
    f.menu->SetActivePage(f.menu->Items(2).Page);
    auto* edit = new cl::TEdit(f.form.get());
    edit->SetParent(f.menu->ActivePage());
    edit->SetBounds(10, 10, 100, 24);
    edit->SetFocus();
    ASSERT_TRUE(wintest::PumpUntil([&] { return edit->Focused(); }));
    KeyCount escapes(*edit, VK_ESCAPE);
    KeyCount letters(*edit, 'A');
    ASSERT_TRUE(testing_support::KeysTaken({'A'}));
    EXPECT_EQ(letters.count, 1) << "the edit takes other keys";
    ASSERT_TRUE(testing_support::KeysTaken({VK_ESCAPE}));
    EXPECT_FALSE(f.menu->Visible());
    EXPECT_FALSE(f.ribbon->AppMenuShown());
    EXPECT_EQ(escapes.count, 0);
}

// A release over a command runs it only when the press chose that command:
// pressed on one command and let go over another, nothing runs and the menu
// stays; pressed and let go on one, it closes and runs.
TEST(TbsRibbonTest, AReleaseRunsACommandOnlyAfterItsOwnPress) {
    RibbonForm f(500, 400);
    f.Show();
    f.ribbon->ShowAppMenu();
    f.menu->CalcItemRects();
    const cl::TRect newItem = f.menu->Items(0).ItemRect;
    const cl::TRect openItem = f.menu->Items(1).ItemRect;
    testing_support::InputDriver input(*f.menu);
    ASSERT_TRUE(input.PressAndHold(MidPoint(newItem)));
    ASSERT_TRUE(input.MoveBack(MidPoint(openItem)));
    ASSERT_TRUE(input.Release());
    EXPECT_TRUE(f.clicks.empty());
    EXPECT_TRUE(f.menu->Visible());
    ASSERT_TRUE(input.Click(MidPoint(openItem)));
    EXPECT_FALSE(f.menu->Visible());
    ASSERT_EQ(f.clicks.size(), 1u);
    EXPECT_EQ(f.clicks[0].item, u"Open");
    EXPECT_EQ(f.clicks[0].sender, f.ribbon);
}

// The menu's scroll bar leaves the corner to the size grip, and reaches the
// bottom once the form is maximized and the grip is gone.
TEST(TbsRibbonTest, TheMenusScrollBarReachesTheBottomOfAMaximizedForm) {
    RibbonForm f(500, 200);
    // Enough items to need the bar on a maximized form too.
    for (int i = 0; i < 80; ++i) f.menu->AddItem(u"More");
    f.Show();
    f.ribbon->ShowAppMenu();
    skincontrols::TbsSkinScrollBar* bar = f.menu->ScrollBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(f.menu->ShowGripper());
    EXPECT_EQ(bar->Top() + bar->Height(), f.menu->Height() - 20);
    const int normalHeight = f.menu->Height();
    f.component->SetWindowState(cl::wsMaximized);
    ASSERT_TRUE(wintest::PumpUntil([&] { return f.menu->Height() > normalHeight; }));
    wintest::App().ProcessMessages();
    EXPECT_FALSE(f.menu->ShowGripper());
    ASSERT_EQ(f.menu->ScrollBar(), bar);
    EXPECT_EQ(bar->Top(), 0);
    EXPECT_EQ(bar->Top() + bar->Height(), f.menu->Height());
    f.ribbon->HideAppMenu(nullptr);
}
