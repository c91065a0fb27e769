// The form skinning component's settings and events beyond its frame: the
// constant alpha changed on a shown form, the system menu switched off, the
// minimize that goes to the tray, the roll-up's event, the caption objects'
// mouse events, a state asked for before the first show, the first show's
// place in the monitor, a maximize over the whole monitor, the platform's own
// minimize, the client size kept across a skin change and a roll-down, the
// form's cursor over the caption, and the synchronising paint of a rolled-up
// form.
#include "classlib/core/Exception.h"
#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "skin/controls/hints/TbsSkinHint.h"
#include "skin/controls/hints/TbsSkinHintWindow.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/forms/form/component/SkinFormMenus.h"
#include "skin/forms/form/component/TbsBusinessSkinForm.h"
#include "skin/forms/form/tray/FormTrayIcon.h"
#include "skin/forms/menus/SkinMenuHost.h"
#include "skin/forms/menus/TbsSkinMenu.h"
#include "tests/skin/forms/form/TrayStub.h"
#include "tests/skin/forms/form/WindowRects.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/MessageLog.h"
#include "tests/support/gui/OnScreen.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/SyntheticFormSkin.h"
#include "tests/support/gui/skin/SyntheticSkin.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace skin_form_properties_test {

using skincore::TbsSkinData;
using skinforms::TbsBusinessSkinForm;

namespace {

constexpr skinframe::BorderIcons kAllIcons{.SystemMenu = true, .Minimize = true, .Maximize = true, .RollUp = true};

RECT BoundsOf(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    return r;
}

RECT MonitorOf(HWND window, bool work) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(MONITORINFO);
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    return work ? monitor.rcWork : monitor.rcMonitor;
}

bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// A skinned sizeable form; shown unless asked otherwise, with a log of what
// the procedure below the component sees.
struct SkinnedForm {
    std::unique_ptr<TbsSkinData> skin;
    wintest::FormPtr form;
    std::unique_ptr<testing_support::MessageLog> below;
    TbsBusinessSkinForm* component = nullptr;
    HWND window = nullptr;

    explicit SkinnedForm(bool show = true) {
        skin = testing_support::MakeSyntheticSkin();
        testing_support::AddSyntheticFormFrame(*skin);
        wintest::App();
        form.reset(new cl::TForm(&wintest::App()));
        form->SetCaption(u"Ustawienia");
        form->SetBounds(60, 50, 320, 240);
        form->HandleNeeded();
        below = std::make_unique<testing_support::MessageLog>(*form);
        component = new TbsBusinessSkinForm(form.get());
        component->SetSkinData(skin.get());
        component->SetBorderIcons(kAllIcons);
        window = form->Handle();
        if (show) Show();
    }
    void Show() {
        form->Show();
        window = form->Handle();
        wintest::WaitUntilOnScreen(window);
    }
    LPARAM CaptionPoint() const {
        const RECT r = BoundsOf(window);
        return MAKELPARAM(r.left + 40, r.top + 12);
    }
};

BYTE LayeredAlphaOf(HWND window) {
    BYTE alpha = 0;
    DWORD flags = 0;
    COLORREF key = 0;
    if (!GetLayeredWindowAttributes(window, &key, &alpha, &flags) || (flags & LWA_ALPHA) == 0) return 255;
    return alpha;
}

bool Layered(HWND window) {
    return (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_LAYERED) != 0;
}

using tray_stub::TrayStub;

} // namespace

// The alpha settings changed on a form already shown take effect at once;
// switched on alone, the alpha is the default value, 200.
TEST(SkinFormProperties, TheAlphaChangesOnAShownForm) {
    SkinnedForm f;
    ASSERT_FALSE(Layered(f.window));
    f.component->Fade().SetAlphaBlend(true);
    EXPECT_EQ(LayeredAlphaOf(f.window), 200);
    f.component->Fade().SetAlphaBlend(false);
    ASSERT_FALSE(Layered(f.window));
    f.component->Fade().SetAlphaBlendValue(150);
    EXPECT_FALSE(Layered(f.window)) << "the value alone leaves an opaque form opaque";
    f.component->Fade().SetAlphaBlend(true);
    EXPECT_TRUE(Layered(f.window));
    EXPECT_EQ(LayeredAlphaOf(f.window), 150);
    f.component->Fade().SetAlphaBlendValue(90);
    EXPECT_EQ(LayeredAlphaOf(f.window), 90);
    f.component->Fade().SetAlphaBlend(false);
    EXPECT_FALSE(Layered(f.window));
}

// With the system menu switched off, neither a right click on the caption nor
// Alt+Space opens it, and its caption button shows disabled.
TEST(SkinFormProperties, ASwitchedOffSystemMenuNeverOpens) {
    SkinnedForm f;
    f.component->Menus().SetDisableSystemMenu(true);
    f.component->SetBorderIcons(kAllIcons);
    SendMessageW(f.window, WM_NCRBUTTONUP, HTCAPTION, f.CaptionPoint());
    EXPECT_EQ(f.component->Menus().Host().Engine().TopWindow(), nullptr) << "right click";
    EXPECT_FALSE(f.component->PopupSysMenuAtButton()) << "Alt+Space";
    for (const skinframe::CaptionObject& o : f.component->Buttons().Objects())
        if (o.Command == skinframe::StdCommand::SysMenu) {
            EXPECT_FALSE(o.Enabled);
        }
    f.component->Menus().SetDisableSystemMenu(false);
    SendMessageW(f.window, WM_NCRBUTTONUP, HTCAPTION, f.CaptionPoint());
    EXPECT_NE(f.component->Menus().Host().Engine().TopWindow(), nullptr) << "on again, the right click opens it";
    f.component->Menus().Host().CloseMenu();
}

// AlwaysMinimizeToTray sends the minimize of any form, the main one or
// another, to the tray; without a tray icon such a minimize does nothing.
TEST(SkinFormProperties, AlwaysMinimizeToTrayTakesEveryFormsMinimize) {
    struct Case {
        const char* what;
        bool mainForm;
        bool tray;
    };
    const Case cases[] = {
        {"main form with an icon", true, true},
        {"main form without an icon", true, false},
        {"another form with an icon", false, true},
        {"another form without an icon", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SkinnedForm f;
        TrayStub tray;
        cl::TCustomForm* oldMain = wintest::App().MainForm();
        if (c.mainForm) wintest::App().SetMainForm(f.form.get());
        if (c.tray) f.component->Tray().SetTrayIcon(&tray);
        f.component->Tray().SetAlwaysMinimizeToTray(true);
        const RECT before = BoundsOf(f.window);
        SendMessageW(f.window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
        EXPECT_EQ(tray.minimizedToTray, c.tray);
        EXPECT_EQ(f.component->WindowState(), cl::wsNormal);
        if (!c.tray) {
            EXPECT_FALSE(IsIconic(f.window));
            EXPECT_TRUE(SameRect(BoundsOf(f.window), before));
        }
        if (c.tray) f.component->Tray().RestoreFromTray();
        if (IsIconic(f.window)) ShowWindow(f.window, SW_RESTORE);
        f.component->Tray().SetTrayIcon(nullptr);
        wintest::App().SetMainForm(oldMain);
    }
}

// A press on the form, one of the messages that close its menus, takes a
// caption button's hint away with them.
TEST(SkinFormProperties, APressThatClosesTheMenusTakesTheObjectHintAway) {
    SkinnedForm f;
    auto* hint = new skincontrols::TbsSkinHint(f.form.get());
    f.component->SetSkinHint(hint);
    f.component->Mouse().SetShowObjectHint(true);
    const auto shown = [&] { return hint->Window().HandleAllocated() && IsWindowVisible(hint->Window().Handle()); };
    hint->ActivateHint2(u"Maximize");
    ASSERT_TRUE(wintest::PumpUntil(shown, 3000));
    SendMessageW(f.window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20));
    SendMessageW(f.window, WM_LBUTTONUP, 0, MAKELPARAM(20, 20));
    EXPECT_FALSE(shown());
}

// OnChangeRollUpState fires after a roll-up and after a roll-down, not for a
// refused one.
TEST(SkinFormProperties, TheRollUpEventFiresForEachChange) {
    SkinnedForm f;
    std::vector<bool> seen;
    f.component->States().OnChangeRollUpState = [&](cl::TObject*) { seen.push_back(f.component->RollUpState()); };
    f.component->SetRollUpState(true);
    f.component->SetRollUpState(true);
    f.component->SetRollUpState(false);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

// The caption objects' mouse events: the pointer comes onto the close button,
// presses and releases it, and leaves it.
TEST(SkinFormProperties, TheCaptionObjectsRelayTheMouse) {
    SkinnedForm f;
    std::vector<std::string> events;
    auto& mouse = f.component->Mouse();
    mouse.OnMouseEnterEvent = [&](const std::u16string&) { events.push_back("enter"); };
    mouse.OnMouseLeaveEvent = [&](const std::u16string&) { events.push_back("leave"); };
    mouse.OnMouseDownEvent = [&](const std::u16string&, int, int, const cl::TRect& r, cl::TMouseButton) {
        events.push_back(r.IsEmpty() ? "down without a place" : "down");
    };
    mouse.OnMouseUpEvent = [&](const std::u16string&, int, int, const cl::TRect&, cl::TMouseButton) {
        events.push_back("up");
    };
    // The close button: the rightmost slot of the buttons row.
    const RECT r = BoundsOf(f.window);
    const int x = (r.right - r.left) - testing_support::kFormBorder - testing_support::kCaptionButtonWidth / 2;
    const int y = testing_support::kButtonsTop + testing_support::kCaptionButtonHeight / 2;
    const LPARAM over = MAKELPARAM(r.left + x, r.top + y);
    SendMessageW(f.window, WM_NCMOUSEMOVE, HTOBJECT, over);
    SendMessageW(f.window, WM_NCLBUTTONDOWN, HTOBJECT, over);
    // Released away from the button: the press ends without closing the form.
    POINT away{r.left + 40, r.top + 100};
    ScreenToClient(f.window, &away);
    SendMessageW(f.window, WM_LBUTTONUP, 0, MAKELPARAM(away.x, away.y));
    EXPECT_EQ(events, (std::vector<std::string>{"enter", "down", "leave", "up"}));
    EXPECT_TRUE(IsWindowVisible(f.window));
}

// A state asked for before the form first shows is applied at that show; the
// first show also centres the form in its monitor when asked.
TEST(SkinFormProperties, TheFirstShowAppliesTheStateAndThePlaceAskedFor) {
    {
        SCOPED_TRACE("maximized before the show");
        SkinnedForm f(false);
        f.component->SetWindowState(cl::wsMaximized);
        EXPECT_EQ(f.component->WindowState(), cl::wsMaximized);
        f.Show();
        EXPECT_TRUE(SameRect(BoundsOf(f.window), skin_forms_test::MaximizedAreaOf(f.window)));
        EXPECT_FALSE(IsZoomed(f.window));
    }
    for (const auto& [where, work] : {std::pair{skinforms::TbsPositionInMonitor::bspDesktopCenter, true},
                                      std::pair{skinforms::TbsPositionInMonitor::bspScreenCenter, false}}) {
        SCOPED_TRACE(work ? "desktop centre" : "screen centre");
        SkinnedForm f(false);
        f.component->States().SetPositionInMonitor(where);
        f.Show();
        const RECT area = MonitorOf(f.window, work);
        const RECT r = BoundsOf(f.window);
        EXPECT_EQ(r.left, area.left + (area.right - area.left) / 2 - (r.right - r.left) / 2);
        EXPECT_EQ(r.top, area.top + (area.bottom - area.top) / 2 - (r.bottom - r.top) / 2);
        // Only the first show places the form.
        SetWindowPos(f.window, nullptr, 10, 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        f.form->Hide();
        f.Show();
        EXPECT_EQ(BoundsOf(f.window).left, 10);
    }
}

// MaximizeOnFullScreen maximizes over the whole monitor; MinimizeDefault
// leaves the minimize to the platform, and the restore brings the form back.
TEST(SkinFormProperties, TheMaximizeAndMinimizeSettings) {
    {
        SCOPED_TRACE("full screen");
        SkinnedForm f;
        f.component->States().SetMaximizeOnFullScreen(true);
        SendMessageW(f.window, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
        EXPECT_TRUE(SameRect(BoundsOf(f.window), skin_forms_test::MaximizedAreaOf(f.window, true)));
    }
    {
        SCOPED_TRACE("the platform's minimize");
        SkinnedForm f;
        const RECT normal = BoundsOf(f.window);
        f.component->States().SetMinimizeDefault(true);
        SendMessageW(f.window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
        EXPECT_TRUE(IsIconic(f.window));
        EXPECT_EQ(f.component->WindowState(), cl::wsNormal);
        SendMessageW(f.window, WM_SYSCOMMAND, SC_RESTORE, 0);
        EXPECT_FALSE(IsIconic(f.window));
        EXPECT_TRUE(SameRect(BoundsOf(f.window), normal));
    }
}

// The client size asked for comes back after a skin change and after a
// roll-down.
TEST(SkinFormProperties, TheClientSizeComesBackAfterASkinChangeAndARollDown) {
    SkinnedForm f;
    f.component->States().SetClientWidth(280);
    f.component->States().SetClientHeight(150);
    f.component->SetSkinData(f.skin.get());
    RECT client{};
    GetClientRect(f.window, &client);
    EXPECT_EQ(client.right, 280);
    EXPECT_EQ(client.bottom, 150);
    SetWindowPos(f.window, nullptr, 0, 0, 360, 300, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    f.component->SetRollUpState(true);
    f.component->SetRollUpState(false);
    GetClientRect(f.window, &client);
    EXPECT_EQ(client.bottom, 150);
}

// With UseFormCursorInNCArea the procedure below sees the caption and its
// objects as client for the cursor; the sizing edges stay.
TEST(SkinFormProperties, TheFormsCursorShowsOverTheCaption) {
    struct Case {
        int code;
        bool use;
        int seen;
    };
    const Case cases[] = {
        {HTCAPTION, true, HTCLIENT},          {HTOBJECT, true, HTCLIENT},    {HTLEFT, true, HTLEFT},
        {HTBOTTOMRIGHT, true, HTBOTTOMRIGHT}, {HTCAPTION, false, HTCAPTION},
    };
    SkinnedForm f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        f.component->Mouse().SetUseFormCursorInNCArea(c.use);
        f.below->Clear();
        SendMessageW(f.window, WM_SETCURSOR, reinterpret_cast<WPARAM>(f.window), MAKELPARAM(c.code, WM_MOUSEMOVE));
        const auto seen = f.below->Of(WM_SETCURSOR);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(static_cast<short>(LOWORD(seen[0].lParam)), c.seen);
    }
}

// A rolled-up form answers the synchronising paint with its frame; otherwise
// the message goes below.
TEST(SkinFormProperties, ARolledUpFormPaintsItsFrameOnTheSynchronisingPaint) {
    SkinnedForm f;
    f.below->Clear();
    SendMessageW(f.window, WM_SYNCPAINT, 0, 0);
    EXPECT_EQ(f.below->Count(WM_SYNCPAINT), 1);
    f.component->SetRollUpState(true);
    f.below->Clear();
    EXPECT_EQ(SendMessageW(f.window, WM_SYNCPAINT, 0, 0), 0);
    EXPECT_EQ(f.below->Count(WM_SYNCPAINT), 0);
}

// While a skinned menu of the form is open, the keys and the mouse wheel are
// the menu's alone: the form sees neither, and a key no line takes leaves the
// menu open. Once the menu has closed they reach the form again.
TEST(SkinFormProperties, AnOpenMenuTakesTheKeysAndTheWheel) {
    SkinnedForm f;
    skinforms::SkinMenuHost& host = f.component->Menus().Host();
    auto post = [&] {
        f.below->Clear();
        PostMessageW(f.window, WM_KEYDOWN, 'Q', 1);
        PostMessageW(f.window, WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), MAKELPARAM(200, 200));
        wintest::App().ProcessMessages();
    };
    f.component->PopupSysMenu({200, 200});
    ASSERT_EQ(host.Engine().LevelCount(), 1);
    post();
    EXPECT_EQ(f.below->Count(WM_KEYDOWN), 0);
    EXPECT_EQ(f.below->Count(WM_MOUSEWHEEL), 0);
    EXPECT_EQ(host.Engine().LevelCount(), 1);
    host.CloseMenu();
    ASSERT_FALSE(host.Mode().Hooked());
    post();
    EXPECT_EQ(f.below->Count(WM_KEYDOWN), 1);
    EXPECT_EQ(f.below->Count(WM_MOUSEWHEEL), 1);
}

// A component whose owner is no form does not come into being: construction
// fails with the invalid-cast error and leaves nothing on the owner.
TEST(SkinFormProperties, AnOwnerThatIsNoFormIsRefused) {
    wintest::App();
    cl::ComponentPtr<cl::TComponent> owner(new cl::TComponent);
    EXPECT_THROW(new TbsBusinessSkinForm(owner.get()), cl::EInvalidCast);
    EXPECT_EQ(owner->ComponentCount(), 0);
}

} // namespace skin_form_properties_test
