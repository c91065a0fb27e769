// The tray icon under Wine against a recording notification area (the test
// desktop has no tray): its add, modify and delete calls with the record's
// fields, the re-add when the taskbar is re-created, balloon texts cut to
// their fields, images capped and cycled, clicks told apart on a clock driven
// by hand, the hidden window passing its last message on, hooks of others
// that survive the icon in any order, and the main form minimized into the
// notification area and brought back through the form skinning component.
#include "skin/forms/form/tray/TbsTrayIcon.h"

#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/forms/TScreen.h"
#include "classlib/gui/graphics/TImageList.h"
#include "classlib/gui/menus/TMenuItem.h"
#include "classlib/gui/stdctrls/TEdit.h"
#include "classlib/gui/window/WindowProcLink.h"
#include "classlib/gui/window/WindowSubclass.h"
#include "classlib/sys/Clock.h"
#include "skin/core/data/SkinMessages.h"
#include "skin/forms/form/component/TbsBusinessSkinForm.h"
#include "skin/forms/menus/TbsSkinPopupMenu.h"
#include "tests/support/gui/WinTestSupport.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

using cl::ustring;
using namespace skinforms;

namespace {

// Drives the tray icon by sending mouse, timer and taskbar messages straight to its window or the
// application's, then reads what reached the recording area or the event handlers. SendMessageW
// returns after the window has handled the message, so the checks can follow at once. Time comes
// from a fake clock where clicks are timed, and the click timer's message is sent by hand after
// the clock has moved. Tests that change state shared by the whole process, such as the clock, the
// main form or the active control, put it back or clear it before they end.
struct AreaCall {
    DWORD message;
    NOTIFYICONDATAW data;
};

class RecordingArea : public NotificationArea {
public:
    // Holds copies of the records, so an earlier entry keeps its texts and flags when the tray
    // later changes its own record.
    std::vector<AreaCall> calls;
    bool Notify(DWORD message, const NOTIFYICONDATAW& data) override {
        calls.push_back({message, data});
        // Reports success, so the tray sees its add, modify and delete calls as accepted.
        return true;
    }
    std::vector<DWORD> Messages() const {
        std::vector<DWORD> messages;
        for (const AreaCall& call : calls) messages.push_back(call.message);
        return messages;
    }
};

// Reads up to the first zero, so the field must be terminated. A text cut to fit therefore comes
// back one character shorter than its array.
ustring Field(const WCHAR* text) {
    ustring result;
    for (; *text; ++text) result += static_cast<char16_t>(*text);
    return result;
}

// The clock the tray reads while a test drives it by hand.
class ClockScope {
public:
    // The clock member is built before this body runs and destroyed after the destructor's body,
    // so the pointer handed out stays valid for as long as it is set.
    ClockScope() { cl::Clock::SetCurrent(&clock); }
    ~ClockScope() { cl::Clock::SetCurrent(nullptr); }
    cl::FakeClock clock{1000};
};

// The callback carries the icon's id in wParam, 1 as in the record's uID, and the mouse message in
// lParam.
void SendIconMessage(const TbsTrayIcon& tray, UINT mouseMessage) {
    ::SendMessageW(tray.Handle(), kTrayCallbackMessage, 1, mouseMessage);
}

// The 1 in wParam is the timer's id. Sending the message by hand spares the test the real wait,
// but the clock has to be advanced first for the delay to count as over.
void SendClickTimer(const TbsTrayIcon& tray) {
    ::SendMessageW(tray.Handle(), WM_TIMER, 1, 0);
}

class TrayIconTest : public ::testing::Test {
protected:
    void SetUp() override { wintest::App(); }
    // Made anew for each test, so the record starts empty. As a fixture member it outlives the
    // trays that a test creates in its body and that hold its address.
    RecordingArea area;
};

TEST_F(TrayIconTest, ShowingChangingAndHidingTheIconCallTheArea) {
    TbsTrayIcon tray(nullptr, &area);
    tray.SetHint(u"hidden icons are not asked");
    EXPECT_TRUE(area.calls.empty());
    tray.SetIconVisible(true);
    tray.SetHint(u"Zyr");
    tray.SetShowHint(false);
    tray.SetIconVisible(false);
    // One call per step: showing adds, the hint and the ShowHint switch each modify, hiding
    // deletes. The hint set while hidden left no entry, so the add is entry 0.
    EXPECT_EQ(area.Messages(), (std::vector<DWORD>{NIM_ADD, NIM_MODIFY, NIM_MODIFY, NIM_DELETE}));
    const NOTIFYICONDATAW& added = area.calls[0].data;
    EXPECT_EQ(added.cbSize, sizeof(NOTIFYICONDATAW));
    // The icon reports to the tray's own window, which is where SendIconMessage sends its
    // messages.
    EXPECT_EQ(added.hWnd, tray.Handle());
    EXPECT_EQ(added.uID, 1u);
    // The flags tell the shell which fields to read; a tip without NIF_TIP would be ignored.
    EXPECT_EQ(added.uFlags, static_cast<UINT>(NIF_MESSAGE | NIF_ICON | NIF_TIP));
    EXPECT_EQ(added.uCallbackMessage, kTrayCallbackMessage);
    EXPECT_EQ(Field(area.calls[1].data.szTip), u"Zyr");
    EXPECT_EQ(Field(area.calls[2].data.szTip), u"") << "ShowHint off clears the tip";
}

TEST_F(TrayIconTest, RecreatedTaskbarGetsAVisibleIconBackAndNoHiddenOne) {
    // The shell broadcasts this registered message to top-level windows when it creates the
    // taskbar, so the tray has to listen on the application's window.
    TbsTrayIcon tray(nullptr, &area);
    ::SendMessageW(wintest::App().Handle(), TbsTrayIcon::TaskbarCreatedMessage(), 0, 0);
    EXPECT_TRUE(area.calls.empty());
    tray.SetIconVisible(true);
    ::SendMessageW(wintest::App().Handle(), TbsTrayIcon::TaskbarCreatedMessage(), 0, 0);
    // The second add follows with no delete between, as the new taskbar knows nothing of the old
    // icon.
    EXPECT_EQ(area.Messages(), (std::vector<DWORD>{NIM_ADD, NIM_ADD}));
}

TEST_F(TrayIconTest, BalloonTextAndTitleAreCutToTheirFields) {
    TbsTrayIcon tray(nullptr, &area);
    tray.SetIconVisible(true);
    // Both texts are longer than their arrays: szInfoTitle has 64 characters and szInfo 256, so 63
    // and 255 remain beside the closing zero.
    tray.ShowBalloonHint(ustring(100, u't'), ustring(300, u'x'), bsbitWarning);
    // Showing a balloon takes two modify calls: one with an empty szInfo to remove the balloon
    // still up, then one with the new text.
    ASSERT_EQ(area.Messages(), (std::vector<DWORD>{NIM_ADD, NIM_MODIFY, NIM_MODIFY}));
    EXPECT_EQ(Field(area.calls[1].data.szInfo), u"") << "the old balloon goes first";
    const NOTIFYICONDATAW& shown = area.calls[2].data;
    EXPECT_TRUE(shown.uFlags & NIF_INFO);
    EXPECT_EQ(Field(shown.szInfo), ustring(255, u'x'));
    EXPECT_EQ(Field(shown.szInfoTitle), ustring(63, u't'));
    EXPECT_EQ(shown.dwInfoFlags, 2u);
    // NIF_INFO is gone from the tray's record after the call; left in, the next modify, say for a
    // hint, would carry the balloon again.
    EXPECT_EQ(tray.IconData().uFlags, static_cast<UINT>(NIF_MESSAGE | NIF_ICON | NIF_TIP));
}

TEST_F(TrayIconTest, IconIndexIsCappedAndTheCycleWrapsRound) {
    cl::TImageList images;
    images.SetHandle(::ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, 3, 0));
    // The same stock icon three times will do, since the test looks at indexes and not at
    // pictures.
    for (int i = 0; i < 3; ++i) ::ImageList_AddIcon(images.Handle(), ::LoadIconW(nullptr, IDI_APPLICATION));
    TbsTrayIcon tray(nullptr, &area);
    tray.SetIconList(&images);
    tray.SetIconIndex(7);
    // Three images make 2 the last valid index, so 7 is cut to 2.
    EXPECT_EQ(tray.IconIndex(), 2);
    EXPECT_NE(tray.Icon(), nullptr);
    std::vector<int> cycle;
    tray.OnCycle = [&](cl::TObject*, int next) { cycle.push_back(next); };
    tray.SetCycleIcons(true);
    for (int i = 0; i < 4; ++i) tray.AnimateStep();
    // The first step gives 1 although the index stood at 2, so the cycle does not go on from the
    // index set before. Four steps over three images pass the end once: 1, 2, 0, 1.
    EXPECT_EQ(cycle, (std::vector<int>{1, 2, 0, 1}));
    tray.SetIconList(nullptr);
    tray.SetIconIndex(2);
    // With no list there is nothing to index, and the 2 that was valid before becomes 0.
    EXPECT_EQ(tray.IconIndex(), 0);
}

TEST_F(TrayIconTest, ClicksAreToldApartOnTheDoubleClickTime) {
    // Declared before the tray and so destroyed after it, which keeps the fake clock in place for
    // the tray's whole life.
    ClockScope time;
    TbsTrayIcon tray(nullptr, &area);
    std::vector<std::string> events;
    tray.OnClick = [&](cl::TObject*) { events.push_back("click"); };
    tray.OnDblClick = [&](cl::TObject*) { events.push_back("double"); };
    // Taken from the tray, so the steps below fit whatever delay it uses.
    const std::uint32_t delay = tray.Clicks().Delay();

    // A quick click: nothing on release, the click when the delay ends.
    SendIconMessage(tray, WM_LBUTTONDOWN);
    time.clock.Advance(50);
    SendIconMessage(tray, WM_LBUTTONUP);
    EXPECT_TRUE(events.empty());
    time.clock.Advance(delay);
    // A single click can be reported no sooner than this, because until the delay ends a second
    // press could still turn it into a double click.
    SendClickTimer(tray);
    EXPECT_EQ(events, (std::vector<std::string>{"click"}));

    // A long hold: the delay ends while the button is down, the click comes on release.
    events.clear();
    SendIconMessage(tray, WM_LBUTTONDOWN);
    time.clock.Advance(delay);
    SendClickTimer(tray);
    EXPECT_TRUE(events.empty());
    time.clock.Advance(400);
    // The delay is already over, so no second press needs waiting for and the release itself
    // reports the click.
    SendIconMessage(tray, WM_LBUTTONUP);
    EXPECT_EQ(events, (std::vector<std::string>{"click"}));

    // A double click: no single click at all.
    events.clear();
    SendIconMessage(tray, WM_LBUTTONDOWN);
    SendIconMessage(tray, WM_LBUTTONUP);
    // Windows sends a double click as down, up, double click, up; the second press arrives as
    // WM_LBUTTONDBLCLK and not as another WM_LBUTTONDOWN.
    SendIconMessage(tray, WM_LBUTTONDBLCLK);
    SendIconMessage(tray, WM_LBUTTONUP);
    time.clock.Advance(delay);
    // A timer message that still comes after the double click must not add a single one.
    SendClickTimer(tray);
    EXPECT_EQ(events, (std::vector<std::string>{"double"}));

    // Switched off: no mouse events at all.
    events.clear();
    tray.SetEnabled(false);
    SendIconMessage(tray, WM_LBUTTONDOWN);
    // Repeats the long hold, whose release gave a click above, so the silence comes from the
    // switch and not from the timing.
    time.clock.Advance(delay);
    SendIconMessage(tray, WM_LBUTTONUP);
    SendIconMessage(tray, WM_LBUTTONDBLCLK);
    EXPECT_TRUE(events.empty());
}

TEST_F(TrayIconTest, DoubleClickRunsTheMenusDefaultItemUnlessTheLeftButtonOpensIt) {
    TbsSkinPopupMenu menu;
    std::vector<std::string> clicked;
    for (const char* name : {"open", "restore", "quit"}) {
        auto* item = new cl::TMenuItem();
        // The name is captured by value because the loop variable is gone by the time the item is
        // clicked.
        item->OnClick = [&clicked, name](cl::TObject*) { clicked.push_back(name); };
        menu.Items().Add(item);
    }
    // Index 1 is "restore", neither first nor last, so a choice by position at either end would
    // show.
    menu.Items().Items(1)->SetDefault(true);
    TbsTrayIcon tray(nullptr, &area);
    tray.SetPopupMenu(&menu);
    SendIconMessage(tray, WM_LBUTTONDBLCLK);
    EXPECT_EQ(clicked, (std::vector<std::string>{"restore"}));
    tray.SetPopupByLeftButton(true);
    menu.SetAutoPopup(false);
    SendIconMessage(tray, WM_LBUTTONDBLCLK);
    // Still the one entry from before: once the left button opens the menu, a double click no
    // longer runs the default item.
    EXPECT_EQ(clicked.size(), 1u);
}

// Switched off, the icon opens its menu neither by the right button nor by
// the left one that opens it, runs no default item on a double click and
// tells of no balloon click; switched on again it does all of them.
TEST_F(TrayIconTest, ASwitchedOffIconOpensNoMenuAndTellsNoBalloonClick) {
    struct Case {
        const char* name;
        std::vector<UINT> messages;
        bool byLeftButton;
        std::vector<std::string> heard; // while the icon is on
    };
    // The right button's down and up together must give one popup, not one each.
    const Case cases[] = {
        {"the right button", {WM_RBUTTONDOWN, WM_RBUTTONUP}, false, {"popup"}},
        {"the left button that opens the menu", {WM_LBUTTONDOWN}, true, {"popup"}},
        {"a double click", {WM_LBUTTONDBLCLK}, false, {"default"}},
        {"a balloon click", {kTrayBalloonClicked}, false, {"balloon"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> heard;
        TbsSkinPopupMenu menu;
        menu.OnPopup = [&heard](cl::TObject*) { heard.push_back("popup"); };
        auto* item = new cl::TMenuItem();
        item->SetDefault(true);
        item->OnClick = [&heard](cl::TObject*) { heard.push_back("default"); };
        menu.Items().Add(item);
        TbsTrayIcon tray(nullptr, &area);
        tray.SetPopupMenu(&menu);
        tray.SetPopupByLeftButton(c.byLeftButton);
        tray.OnBalloonHintClick = [&heard](cl::TObject*) { heard.push_back("balloon"); };
        // Off comes first on the same tray, so the second pass proves both that the messages work
        // and that switching off leaves nothing blocked.
        for (const bool enabled : {false, true}) {
            heard.clear();
            tray.SetEnabled(enabled);
            for (const UINT message : c.messages) SendIconMessage(tray, message);
            EXPECT_EQ(heard, enabled ? c.heard : std::vector<std::string>{}) << "enabled " << enabled;
        }
    }
}

TEST_F(TrayIconTest, MinimizedOnStartShowsTheIconInsteadOfTheMainForm) {
    wintest::FormPtr form{wintest::MakeShownForm(200, 100)};
    // Owned by the form, which frees it at the end of the test.
    auto* tray = new TbsTrayIcon(form.get(), &area);
    // Turned off beforehand, so finding it on below shows that Loaded did it.
    tray->SetMinimizeToTray(false);
    tray->SetMinimizedOnStart(true);
    const bool oldShowMainForm = wintest::App().ShowMainForm();
    // The start setting takes effect here, not in its setter. No form file is read in this test,
    // so the call is made by hand.
    tray->Loaded();
    EXPECT_FALSE(wintest::App().ShowMainForm());
    EXPECT_TRUE(tray->MinimizeToTray());
    EXPECT_TRUE(tray->IconVisible());
    EXPECT_EQ(area.Messages(), (std::vector<DWORD>{NIM_ADD}));
    wintest::App().SetShowMainForm(oldShowMainForm);
}

// Asks the deciding function directly and needs no window. WM_NCDESTROY is the last message a
// window receives, and unlike WM_DESTROY it has to go on to the default handling.
TEST(TrayWindow, KeepsTheEndMessagesButPassesItsLastMessageOn) {
    struct Case {
        UINT msg;
        bool kept;
    };
    const Case cases[] = {{WM_DESTROY, true},     {WM_CLOSE, true},      {WM_QUERYENDSESSION, true}, {WM_QUIT, true},
                          {WM_USERCHANGED, true}, {WM_NCDESTROY, false}, {WM_TIMER, false},          {WM_PAINT, false}};
    for (const Case& c : cases) EXPECT_EQ(TrayWindowKeepsMessage(c.msg), c.kept) << c.msg;
}

TEST_F(TrayIconTest, HooksOfOthersSurviveTheIconInAnyOrder) {
    constexpr UINT kProbe = WM_USER + 77;
    wintest::FormPtr form{wintest::MakeShownForm(200, 100)};
    form->Show();
    int before = 0, after = 0, appAfter = 0;
    cl::WindowProcLink first(nullptr, form.get(), [&](cl::TMessage& m, const cl::TWndMethod& next) {
        if (m.Msg == kProbe) ++before;
        next(m);
    });
    // Created between the two links, so the tray's hook on the form sits over the first and under
    // the second.
    auto* tray = new TbsTrayIcon(form.get(), &area);
    cl::WindowProcLink second(nullptr, form.get(), [&](cl::TMessage& m, const cl::TWndMethod& next) {
        if (m.Msg == kProbe) ++after;
        next(m);
    });
    // Put over the tray's hook on the application's window, so the tray leaves from beneath it.
    cl::WindowSubclass appHook(wintest::App().Handle(), [&](cl::TMessage& m, const cl::TWndMethod& next) {
        if (m.Msg == kProbe) ++appAfter;
        next(m);
    });
    // Takes a hook out of the middle of the chain. Simply restoring the procedure saved at
    // creation would cut off the hooks added later, and after and appAfter would stay 0.
    delete tray;
    ::SendMessageW(form->Handle(), kProbe, 0, 0);
    ::SendMessageW(wintest::App().Handle(), kProbe, 0, 0);
    // Exactly 1 shows that a hook was neither lost nor entered twice.
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(appAfter, 1);
}

// Activating the owner form gives the focus back to the screen's active
// control, wherever it sits (here on a tool form of its own), unless the
// window activated from is that control's parent; a deactivation moves
// nothing.
TEST_F(TrayIconTest, ActivationGivesTheFocusBackToTheActiveControl) {
    wintest::FormPtr form{wintest::MakeShownForm(200, 100)};
    wintest::FormPtr tools{wintest::MakeShownForm(120, 60)};
    auto* field = new cl::TEdit(tools.get());
    field->SetParent(tools.get());
    field->SetBounds(5, 5, 80, 20);
    form->Show();
    tools->Show();
    new TbsTrayIcon(form.get(), &area);
    struct Case {
        const char* name;
        WPARAM state;
        bool fromParent;
        bool focusBack;
    };
    const Case cases[] = {{"activated", WA_ACTIVE, false, true},
                          {"clicked active", WA_CLICKACTIVE, false, true},
                          {"from the control's parent", WA_ACTIVE, true, false},
                          {"deactivated", WA_INACTIVE, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ::SetForegroundWindow(form->Handle());
        ::SetFocus(form->Handle());
        // Each case has to start with the focus on the form. Left on the edit by the case before,
        // it would pass for a focus given back, so the test stops here if it does not move.
        ASSERT_TRUE(wintest::PumpUntil([&] { return ::GetFocus() == form->Handle(); }, 2000));
        cl::Screen->SetActiveControl(field);
        // WM_ACTIVATE names the window losing the activation in lParam; the tools form is the
        // edit's parent, null stands for no known window.
        const HWND from = c.fromParent ? tools->Handle() : nullptr;
        ::SendMessageW(form->Handle(), WM_ACTIVATE, c.state, reinterpret_cast<LPARAM>(from));
        EXPECT_EQ(::GetFocus() == field->Handle(), c.focusBack);
    }
    // The edit dies with its form at the end of the test, so the screen must not keep pointing to
    // it.
    cl::Screen->SetActiveControl(nullptr);
}

// Started hidden in the notification area with an MDI main form, the
// application's window is hidden when the main form first appears; with
// another main form, or once the check was made, it is left alone.
TEST_F(TrayIconTest, AnMDIMainFormStartedInTheTrayHidesTheApplicationsWindowOnce) {
    struct Case {
        const char* name;
        cl::TFormStyle style;
        bool minimizedOnStart;
        bool hidden;
    };
    const Case cases[] = {{"MDI, in the tray", cl::TFormStyle::fsMDIForm, true, true},
                          {"MDI, not in the tray", cl::TFormStyle::fsMDIForm, false, false},
                          {"plain, in the tray", cl::TFormStyle::fsNormal, true, false}};
    const HWND app = wintest::App().Handle();
    const bool wasVisible = ::IsWindowVisible(app) != FALSE;
    cl::TCustomForm* oldMain = wintest::App().MainForm();
    // Changes neither place, size, order nor activation. SWP_FRAMECHANGED still makes Windows send
    // the window its position and frame messages, which gives the tray's hook an occasion to make
    // its check.
    const auto touchApp = [app] {
        ::SetWindowPos(app, nullptr, 0, 0, 0, 0,
                       SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wintest::FormPtr form{new cl::TForm(&wintest::App())};
        form->SetFormStyle(c.style);
        auto* tray = new TbsTrayIcon(form.get(), &area);
        tray->SetMinimizedOnStart(c.minimizedOnStart);
        // The check is made once per tray and needs a main form, so the case starts without one to
        // show that it waits and is not used up.
        wintest::App().SetMainForm(nullptr);
        ::ShowWindow(app, SW_SHOWNA);
        touchApp();
        EXPECT_TRUE(::IsWindowVisible(app)) << "no main form yet: the check waits";
        wintest::App().SetMainForm(form.get());
        touchApp();
        EXPECT_EQ(::IsWindowVisible(app) == FALSE, c.hidden);
        ::ShowWindow(app, SW_SHOWNA);
        // Shown again and touched again, the window would vanish a second time if the check were
        // repeated.
        touchApp();
        EXPECT_TRUE(::IsWindowVisible(app)) << "the check is made once";
        ::ShowWindow(app, wasVisible ? SW_SHOWNA : SW_HIDE);
        // Done while the case's form is still alive, so the application does not keep a main form
        // that the end of the loop body frees.
        wintest::App().SetMainForm(oldMain);
    }
}

TEST_F(TrayIconTest, MainFormGoesIntoTheTrayAndComesBack) {
    wintest::FormPtr form{wintest::MakeShownForm(200, 100)};
    auto* component = new TbsBusinessSkinForm(form.get());
    form->Show();
    cl::TCustomForm* oldMain = wintest::App().MainForm();
    // The tray's minimizing concerns the application's main form, so the test form takes that role
    // for a while.
    wintest::App().SetMainForm(form.get());
    auto* tray = new TbsTrayIcon(form.get(), &area);
    component->Tray().SetTrayIcon(tray);

    component->Tray().MinimizeToTray();
    EXPECT_FALSE(::IsWindowVisible(form->Handle()));
    EXPECT_TRUE(tray->IconVisible());
    // Looks at the last call alone, so calls made earlier do not matter here.
    EXPECT_EQ(area.Messages().back(), static_cast<DWORD>(NIM_ADD));

    // Cleared so that the tag found below must have been set by the restore.
    form->SetTag(0);
    component->Tray().RestoreFromTray();
    EXPECT_TRUE(::IsWindowVisible(form->Handle()));
    // A minimized window also counts as visible, so this check is needed to tell a real restore
    // from a mere show.
    EXPECT_FALSE(::IsIconic(form->Handle()));
    EXPECT_EQ(form->Tag(), kRestoredFromTrayTag);
    EXPECT_FALSE(tray->IconVisible());
    EXPECT_EQ(area.Messages().back(), static_cast<DWORD>(NIM_DELETE));
    // The form skinning component hears the posted message and shows its border.
    MSG msg;
    // The message is posted, not sent, so it still waits in the queue. The filter lets just this
    // message through, and PM_NOREMOVE leaves it there.
    EXPECT_TRUE(::PeekMessageW(&msg, form->Handle(), skincore::WM_SHOWLAYEREDBORDER, skincore::WM_SHOWLAYEREDBORDER,
                               PM_NOREMOVE));

    // Parts the component from the tray before the form, which owns both, destroys them.
    component->Tray().SetTrayIcon(nullptr);
    wintest::App().SetMainForm(oldMain);
}

} // namespace
