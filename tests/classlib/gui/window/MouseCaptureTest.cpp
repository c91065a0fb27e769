// Who holds the mouse between a press and its release, what cancel mode ends,
// and the mouse's arrival and departure at platform controls: all with real
// input, since capture and hover tracking live in the platform's input queue.
#include "tests/support/gui/StdControlTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace cl;

namespace {

// A windowed control of our own classes that records its mouse events.
class PressTarget : public wintest::ColorPanel {
public:
    PressTarget(TComponent* owner, bool capturesMouse) : ColorPanel(owner) {
        // The style is taken away before the control has seen any press, so the two variants
        // differ in this one flag.
        if (!capturesMouse) ExcludeControlStyle(csCaptureMouse);
        OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int, int) { events.push_back("up"); };
        OnClick = [this](TObject*) { events.push_back("click"); };
    }
    std::vector<std::string> events;
};

// Sets up one target on a shown form and offers the steps of a press as methods. The members'
// order matters: form comes before target, whose initializer uses it, and parked comes first, so
// it is destroyed after the form.
struct PressForm {
    stdtest::MouseParkedAfterwards parked;
    wintest::FormPtr form{wintest::MakeShownForm(240, 120)};
    PressTarget* target;
    explicit PressForm(bool capturesMouse) : target(new PressTarget(form.get(), capturesMouse)) {
        target->SetParent(form.get());
        target->SetBounds(20, 20, 60, 40);
        form->Show();
        // Real input goes to whatever is on the screen, so the target must be visible before the
        // mouse is used.
        wintest::PumpUntil([&] { return ::IsWindowVisible(target->Handle()) != FALSE; }, 1000);
    }
    // The centre of the 60 by 40 target, turned into screen coordinates as real input needs them.
    TPoint Inside() { return stdtest::OnScreen(*target, {30, 20}); }
    // The target ends at x 80 and y 60 in the form, so this point is on the form but clear of the
    // target.
    TPoint Outside() { return stdtest::OnScreen(*form, {200, 100}); }
    bool Held() { return ::GetCapture() == target->Handle(); }
    void Press() {
        EXPECT_TRUE(testing_support::MouseTaken(Inside()));
        stdtest::MouseAt(Inside(), MOUSEEVENTF_LEFTDOWN);
        // The result is dropped on purpose: a control that does not capture never satisfies the
        // wait, which then runs out after 500 ms. The test checks Held itself.
        wintest::PumpUntil([&] { return Held(); }, 500);
    }
    void ReleaseOutside() {
        // The pointer leaves first and the button goes up afterwards, so the release really
        // happens outside.
        stdtest::MouseAt(Outside());
        EXPECT_TRUE(testing_support::MouseTaken(Outside(), MOUSEEVENTF_LEFTUP));
    }
    // A release over the control that no press of it preceded, as after a
    // press elsewhere dragged onto it.
    void StrayReleaseInside() { ::SendMessageW(target->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(30, 20)); }
};

} // namespace

TEST(PressCaptureTest, AControlThatAsksForTheMouseHoldsItFromPressToRelease) {
    struct Case {
        const char* name;
        bool capturesMouse;
        std::vector<std::string> events; // after a release outside
    };
    const Case cases[] = {
        {"asks", true, {"up"}},
        {"does not ask", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PressForm f(c.capturesMouse);
        f.Press();
        EXPECT_EQ(f.Held(), c.capturesMouse);
        f.ReleaseOutside();
        EXPECT_EQ(::GetCapture(), nullptr);
        EXPECT_EQ(f.target->events, c.events);
        if (!c.capturesMouse) continue;
        f.StrayReleaseInside(); // the press ended with the release outside: no click
        // The second "up" is the stray one. It lands inside the bounds, so a press still
        // remembered would have added a "click".
        EXPECT_EQ(f.target->events, (std::vector<std::string>{"up", "up"}));
    }
}

TEST(PressCaptureTest, CancelModeEndsThePressAndLetsGoOfTheMouse) {
    PressForm f(true);
    f.Press();
    ASSERT_TRUE(f.Held());
    ::SendMessageW(f.target->Handle(), WM_CANCELMODE, 0, 0);
    EXPECT_EQ(::GetCapture(), nullptr);
    // The pointer is still over the target, so the release arrives there even without capture. It
    // may log "up", but cancel mode has already ended the press.
    EXPECT_TRUE(testing_support::MouseTaken(f.Inside(), MOUSEEVENTF_LEFTUP));
    EXPECT_EQ(f.target->events, std::vector<std::string>{"up"}); // no click
}

namespace {

// A focusable control that notes each cancel-mode notice and who caused it.
class CancelLog : public wintest::KeyTarget {
public:
    using KeyTarget::KeyTarget;
    // Each entry is the LParam of one notice, which carries the pointer to the pressed control.
    std::vector<LPARAM> cancels;
    void WndProc(TMessage& m) override {
        if (m.Msg == CM_CANCELMODE) cancels.push_back(m.LParam);
        KeyTarget::WndProc(m);
    }
};

} // namespace

TEST(CancelModeTest, APressElsewhereTellsTheFocusedControlWhoWasPressed) {
    wintest::FormPtr form(wintest::MakeShownForm(240, 120));
    auto* focused = new CancelLog(form.get());
    focused->SetParent(form.get());
    focused->SetBounds(10, 10, 60, 30);
    auto* windowed = new CancelLog(form.get());
    windowed->SetParent(form.get());
    windowed->SetBounds(100, 10, 60, 30);
    auto* windowless = new wintest::ColorBox(form.get());
    windowless->SetParent(form.get());
    windowless->SetBounds(10, 60, 60, 30);
    form->Show();
    wintest::PumpUntil([&] { return ::GetActiveWindow() == form->Handle(); }, 1000);
    struct Case {
        const char* name;
        HWND window;
        int x, y; // in the window's client area
        // Null means that the focused control must get no notice, since the press was its own.
        TControl* pressed;
    };
    const Case cases[] = {
        {"the focused control itself", focused->Handle(), 5, 5, nullptr},
        {"a windowed control", windowed->Handle(), 5, 5, windowed},
        {"a windowless control", form->Handle(), 15, 65, windowless},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A press in an earlier case may have moved the focus, so each case puts it back before it
        // starts.
        focused->SetFocus();
        ASSERT_EQ(form->ActiveControl(), focused);
        // Emptied after the focus change, so that only notices caused by the press are counted.
        focused->cancels.clear();
        ::SendMessageW(c.window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(c.x, c.y));
        ::SendMessageW(c.window, WM_LBUTTONUP, 0, MAKELPARAM(c.x, c.y));
        const std::vector<LPARAM> expected =
            c.pressed ? std::vector<LPARAM>{reinterpret_cast<LPARAM>(c.pressed)} : std::vector<LPARAM>{};
        EXPECT_EQ(focused->cancels, expected);
    }
}

namespace {

// A stand-in for a platform class with a hot look of its own: it asks for the
// leave notice on the first move over it and drops the look when it comes.
constexpr wchar_t HotProperty[] = L"ZyrTestHot";

LRESULT CALLBACK HotTrackingProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_MOUSEMOVE:
        // The property doubles as the hot flag of the window. The platform's leave tracking ends
        // after one notice, so it is asked for again on the first move after each departure.
        if (!::GetPropW(window, HotProperty)) {
            TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, window, 0};
            ::TrackMouseEvent(&track);
            ::SetPropW(window, HotProperty, reinterpret_cast<HANDLE>(1));
        }
        return 0;
    case WM_MOUSELEAVE:
    // Properties have to be removed before their window is gone, so destruction takes the same
    // path as the mouse leaving.
    case WM_NCDESTROY:
        ::RemovePropW(window, HotProperty);
        return 0;
    default:
        return ::DefWindowProcW(window, msg, wParam, lParam);
    }
}

class HotTrackingControl : public TWinControl {
public:
    explicit HotTrackingControl(TComponent* owner) : TWinControl(owner) {
        // A class name can be registered just once per process, so a static keeps the result for
        // later instances.
        static const bool registered = [] {
            WNDCLASSW wc{};
            wc.lpfnWndProc = HotTrackingProc;
            wc.hInstance = ::GetModuleHandleW(nullptr);
            wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
            wc.lpszClassName = L"ZyrTestHotTrackingBase";
            return ::RegisterClassW(&wc) != 0;
        }();
        EXPECT_TRUE(registered);
    }
    // Looks at the platform side's own flag and not at the control's events, so the two can be
    // compared.
    bool Hot() { return ::GetPropW(Handle(), HotProperty) != nullptr; }

protected:
    void CreateParams(TCreateParams& p) override {
        TWinControl::CreateParams(p);
        // Must match the name registered in the constructor, which has run before a window is
        // created.
        p.SuperclassName = u"ZyrTestHotTrackingBase";
        p.WinClassName = u"ZyrTestHotTracking";
    }
};

} // namespace

TEST(PlatformMouseTest, APlatformControlLearnsTheMouseLeftAsOurEventsDo) {
    stdtest::MouseParkedAfterwards parked;
    wintest::FormPtr form(wintest::MakeShownForm(240, 120));
    auto* control = new HotTrackingControl(form.get());
    control->SetParent(form.get());
    control->SetBounds(20, 20, 80, 40);
    std::vector<std::string> events;
    control->OnMouseEnter = [&](TObject*) { events.push_back("enter"); };
    control->OnMouseLeave = [&](TObject*) { events.push_back("leave"); };
    form->Show();
    // Starts away from the control, so that the next move is a true arrival.
    EXPECT_TRUE(testing_support::MouseTaken(stdtest::OnScreen(*form, {200, 100})));
    stdtest::MouseAt(stdtest::OnScreen(*control, {40, 20}));
    // Waits for both parties, the window class and the control's own event, since a departure can
    // only be tested after each has noticed the arrival.
    ASSERT_TRUE(wintest::PumpUntil([&] { return control->Hot() && !events.empty(); }));
    stdtest::MouseAt(stdtest::OnScreen(*form, {200, 100}));
    EXPECT_TRUE(wintest::PumpUntil([&] { return !control->Hot(); }));
    // Exactly one of each: sharing the window with a class that asks for its own leave notice must
    // neither lose nor double an event.
    EXPECT_EQ(events, (std::vector<std::string>{"enter", "leave"}));
}
