// The small notification methods a derived control overrides instead of a
// message switch: mouse enter and leave (windowed and windowless), enabled,
// focus and theme changes, in order, with the events still firing after them.
#include "tests/support/gui/WinTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace cl;

namespace {

using NotificationLog = std::vector<std::string>;

// Works over a windowed or a windowless base, so both kinds run the same overrides. The overrides
// log the bare method name and the events log theirs with "On", which makes the order readable
// from one list. No override calls its base method, so an event that still appears in the log does
// not depend on that call.
template <class Base>
class NotifiedControl : public Base {
public:
    NotifiedControl(TComponent* owner, NotificationLog& log) : Base(owner), log_(log) {
        this->OnMouseEnter = [&log](TObject*) { log.push_back("OnMouseEnter"); };
        this->OnMouseLeave = [&log](TObject*) { log.push_back("OnMouseLeave"); };
    }

protected:
    void MouseEnter() override { log_.push_back("MouseEnter"); }
    void MouseLeave() override { log_.push_back("MouseLeave"); }
    // Reads the state at the moment of the call, so the log also proves that the new value is
    // already in place when the notice arrives.
    void EnabledChanged() override { log_.push_back(this->Enabled() ? "Enabled" : "Disabled"); }
    void ThemeChanged() override { log_.push_back("ThemeChanged"); }

    NotificationLog& log_;
};

class NotifiedWindow : public NotifiedControl<TCustomControl> {
public:
    NotifiedWindow(TComponent* owner, NotificationLog& log) : NotifiedControl(owner, log) {
        SetTabStop(true);
        OnEnter = [&log](TObject*) { log.push_back("OnEnter"); };
        OnExit = [&log](TObject*) { log.push_back("OnExit"); };
    }

protected:
    // Logged under names other than OnEnter and OnExit, so that the order of method and event can
    // be told apart.
    void FocusChanged(bool focused) override { log_.push_back(focused ? "FocusIn" : "FocusOut"); }
};

using NotifiedGraphic = NotifiedControl<TGraphicControl>;

} // namespace

TEST(ControlNotificationsTest, OverridesRunInOrderAndTheEventsStillFire) {
    wintest::FormPtr form{wintest::MakeShownForm(300, 120)};
    NotificationLog windowLog, graphicLog, otherLog;
    auto* window = new NotifiedWindow(form.get(), windowLog);
    window->SetParent(form.get());
    window->SetBounds(10, 10, 80, 40);
    auto* graphic = new NotifiedGraphic(form.get(), graphicLog);
    graphic->SetParent(form.get());
    graphic->SetBounds(120, 10, 80, 40);
    auto* other = new NotifiedWindow(form.get(), otherLog);
    other->SetParent(form.get());
    other->SetBounds(220, 10, 60, 40);
    form->Show();
    // The graphic control has no window of its own; what it should learn has to be sent to the
    // form's window.
    const HWND formWindow = form->Handle();
    const HWND own = window->Handle();
    // The focus starts elsewhere, so that the focus case sees a real arrival at the window.
    other->SetFocus();

    // Ties an action to the log of the control it concerns, so what the other controls record
    // meanwhile does not disturb the comparison.
    struct Case {
        const char* name;
        NotificationLog& log;
        std::function<void()> act;
        NotificationLog expected;
    };
    const Case cases[] = {
        {"windowed enter and leave",
         windowLog,
         [&] {
             ::SendMessageW(own, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
             ::SendMessageW(own, WM_MOUSELEAVE, 0, 0);
         },
         {"MouseEnter", "OnMouseEnter", "MouseLeave", "OnMouseLeave"}},
        // The parent tells its windowless child as the mouse crosses it.
        {"windowless enter and leave",
         graphicLog,
         [&] {
             ::SendMessageW(formWindow, WM_MOUSEMOVE, 0, MAKELPARAM(130, 20));
             ::SendMessageW(formWindow, WM_MOUSEMOVE, 0, MAKELPARAM(110, 100));
         },
         {"MouseEnter", "OnMouseEnter", "MouseLeave", "OnMouseLeave"}},
        {"windowed enable",
         windowLog,
         [&] {
             window->SetEnabled(false);
             // Enabled again at once, because the later focus case needs a control that can take
             // the focus.
             window->SetEnabled(true);
         },
         {"Disabled", "Enabled"}},
        {"windowless enable",
         graphicLog,
         [&] {
             graphic->SetEnabled(false);
             graphic->SetEnabled(true);
         },
         {"Disabled", "Enabled"}},
        {"focus in and out",
         windowLog,
         [&] {
             window->SetFocus();
             // The two directions mirror each other: the event comes before the method on the way
             // in and after it on the way out.
             other->SetFocus();
         },
         {"OnEnter", "FocusIn", "FocusOut", "OnExit"}},
        {"windowed theme change", windowLog, [&] { ::SendMessageW(own, WM_THEMECHANGED, 0, 0); }, {"ThemeChanged"}},
        {"windowless theme change from the parent",
         graphicLog,
         [&] { ::SendMessageW(formWindow, WM_THEMECHANGED, 0, 0); },
         {"ThemeChanged"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share the same three controls, so the log is emptied right before the action
        // to drop what earlier cases and the setup left in it.
        c.log.clear();
        c.act();
        EXPECT_EQ(c.log, c.expected);
    }
}
