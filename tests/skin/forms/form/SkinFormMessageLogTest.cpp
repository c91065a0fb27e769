// What the form skinning component answers to each message it handles, for a
// form of each shape: sizeable, tool window, borderless, with the skin's
// layered border (plain and full) and an MDI frame. Each message is sent with
// fixed parameters to a form at a fixed place; the log lists the answer, what
// the message's parameters hold afterwards where the component writes them,
// and whether the procedure below the component saw the message. The lists
// are pinned: a change to how the component routes its messages must leave
// every answer as it is.
#include "classlib/gui/forms/TCustomForm.h"
#include "skin/core/capture/CaptureMessages.h"
#include "skin/core/data/SkinMessages.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/forms/form/component/TbsBusinessSkinForm.h"
#include "tests/support/gui/MessageLog.h"
#include "tests/support/gui/OnScreen.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/SyntheticFormSkin.h"
#include "tests/support/gui/skin/SyntheticSkin.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

namespace skin_form_message_log_test {

using skincore::TbsSkinData;
using skinforms::TbsBusinessSkinForm;

namespace {

// The form's own style is varied by ToolWindow, Borderless and MDIFrame, while LayerBorder and
// FullLayerBorder keep the default style and vary only the skin data. SkinFor handles the skin
// half and the ShapedForm constructor the style half, so a new value may need a branch in both,
// plus a pinned list of its own.
enum class Shape { Sizeable, ToolWindow, Borderless, LayerBorder, FullLayerBorder, MDIFrame };

// Builds the skin data for one shape and hands ownership to the caller, who must keep it alive for
// as long as a component uses it.
std::unique_ptr<TbsSkinData> SkinFor(Shape shape) {
    auto skin = testing_support::MakeSyntheticSkin();
    // Every shape gets the ordinary frame, borderless and tool window included, so differences
    // between those logs come from the form's style and not from the skin.
    testing_support::AddSyntheticFormFrame(*skin);
    if (shape == Shape::LayerBorder || shape == Shape::FullLayerBorder) {
        testing_support::SyntheticLayerFrameOptions options;
        // The comparison is evaluated first and its result stored: true for FullLayerBorder, false
        // for LayerBorder.
        options.FullBorder = shape == Shape::FullLayerBorder;
        testing_support::AddSyntheticLayerFrame(*skin, options);
    }
    return skin;
}

// A skinned 320 x 240 form at (100, 100) of the shape, shown, with a log
// below its component.
struct ShapedForm {
    // Members are destroyed in reverse order of declaration, so the message log goes first, then
    // the form, and the skin data last. The skin has to stay above the form here, because the
    // component on the form points at it until the form is gone.
    std::unique_ptr<TbsSkinData> skin;
    wintest::FormPtr form;
    std::unique_ptr<testing_support::MessageLog> below;
    // A plain pointer that nothing in this struct deletes; the form is handed to the component's
    // constructor as its owner.
    TbsBusinessSkinForm* component = nullptr;

    // Builds everything in a fixed order: style, caption and bounds, then the window handle, then
    // the log, then the component and its skin, and only then the showing. A shape that matches
    // none of the style branches keeps the form's default border and form style.
    explicit ShapedForm(Shape shape) : skin(SkinFor(shape)) {
        wintest::App();
        form.reset(new cl::TForm(&wintest::App()));
        if (shape == Shape::ToolWindow) form->SetBorderStyle(cl::bsToolWindow);
        if (shape == Shape::Borderless) form->SetBorderStyle(cl::bsNone);
        if (shape == Shape::MDIFrame) form->SetFormStyle(cl::fsMDIForm);
        form->SetCaption(u"Log");
        form->SetBounds(100, 100, 320, 240);
        // The window must exist before the log is attached to it, and the style is set before this
        // point so that the window is created with it.
        form->HandleNeeded();
        // The log is attached before the component, which is what puts it underneath: the
        // component sees a message first, and the log counts only what the component passes on.
        // Swapping the two would make the down and kept marks meaningless.
        below = std::make_unique<testing_support::MessageLog>(*form);
        component = new TbsBusinessSkinForm(form.get());
        component->SetSkinData(skin.get());
        // The bounds are set a second time now that the skin is attached, so the fixed points in
        // LogOf are measured against a 320 x 240 window at (100, 100) whatever attaching the skin
        // did to the size.
        form->SetBounds(100, 100, 320, 240);
        form->Show();
        // No message is recorded until this wait returns, so the log starts from a form that has
        // been shown.
        wintest::WaitUntilOnScreen(form->Handle());
    }
};

// Writes the four edges, not a position and a size: a 320 x 240 window at (100, 100) reads
// "(100,100,420,340)".
std::string RectText(const RECT& r) {
    std::ostringstream s;
    s << "(" << r.left << "," << r.top << "," << r.right << "," << r.bottom << ")";
    return s.str();
}

// Sends one message and writes "name=answer [extra] down|kept" to the log.
class Recorder {
public:
    // Keeps a reference, so the ShapedForm must outlive the recorder. The window handle is read
    // once here; if the form were to recreate its window, later sends would still go to the old
    // handle.
    explicit Recorder(ShapedForm& f) : f_(f), window_(f.form->Handle()) {}

    // Writes one line and returns the answer as well. SendMessageW returns only after the window
    // procedure has finished, so both the answer and the count below are final when the line is
    // written. With answer 2 and no new count for that message, the line is "hit caption=2 kept".
    LRESULT Send(const char* name, UINT msg, WPARAM wParam, LPARAM lParam, const std::string& extra = {}) {
        // The log below keeps counting over the form's whole life, so only the growth during this
        // send matters. The count is taken per message number: other messages set off by the
        // handling do not turn "kept" into "down", but a nested message of the same number would.
        const int before = f_.below->Count(msg);
        const LRESULT answer = SendMessageW(window_, msg, wParam, lParam);
        out_ << name << "=" << answer;
        if (!extra.empty()) out_ << " " << extra;
        out_ << (f_.below->Count(msg) > before ? " down" : " kept") << "\n";
        return answer;
    }
    // A window point as the screen point a mouse message carries.
    LPARAM ScreenPoint(int x, int y) const {
        // The window rectangle is read anew for each point, so the result follows the window's
        // present place. For a window at (100, 100), the point (306, 12) becomes (406, 112), with
        // x in the low word and y in the high word.
        RECT r{};
        GetWindowRect(window_, &r);
        return MAKELPARAM(r.left + x, r.top + y);
    }
    // Adds a line with no down or kept mark, for values read out of a message's structure after
    // the send.
    void Line(const std::string& text) { out_ << text << "\n"; }
    // Returns a copy, which stays valid after the recorder is gone.
    std::string Text() const { return out_.str(); }
    HWND Window() const noexcept { return window_; }

private:
    ShapedForm& f_;
    HWND window_;
    std::ostringstream out_;
};

// Runs the whole message sequence on a fresh form and returns the log. All messages go to the same
// form, so whatever state one leaves behind is there for the next, and the order of the sends is
// part of what is pinned. The form is declared before the recorder that refers to it, so it is
// also destroyed after it.
std::string LogOf(Shape shape) {
    ShapedForm f(shape);
    Recorder r(f);
    HWND window = r.Window();
    struct Point {
        const char* name;
        int x, y;
    };
    // Points are relative to the window's top left corner, in a window of 320 x 240: x 318 and y
    // 238 lie just inside the right and bottom edges. The answers are Windows hit codes: 1 is
    // client, 2 caption, 10 left, 11 right, 12 top, 13 top left, 17 bottom right and 19 HTOBJECT.
    // The close point is pinned at 19 for the framed shapes, not at 20, which would be HTCLOSE.
    const Point points[] = {{"hit caption", 150, 10},       {"hit close", 306, 12},  {"hit top-left", 1, 1},
                            {"hit left", 1, 120},           {"hit top", 150, 1},     {"hit right", 318, 120},
                            {"hit bottom-right", 318, 238}, {"hit client", 150, 120}};
    for (const Point& p : points) r.Send(p.name, WM_NCHITTEST, 0, r.ScreenPoint(p.x, p.y));

    // With wParam FALSE the message carries a single rectangle: the window's rectangle going in,
    // the client area coming out. For the sizeable form (100,100,420,340) becomes
    // (104,124,416,336), a frame of 4 at the left, right and bottom and 24 at the top. It is sent
    // directly rather than through Send, so its line has no down or kept mark.
    RECT calc{100, 100, 420, 340};
    const LRESULT calcAnswer = SendMessageW(window, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&calc));
    r.Line("calcsize=" + std::to_string(calcAnswer) + " " + RectText(calc));

    // The structure starts zeroed, so a minimum nobody writes would show as 0x0. Since the message
    // is pinned as kept, the minimum logged below was not written by the procedure under the
    // component.
    MINMAXINFO info{};
    info.ptMaxTrackSize = {9999, 9999};
    r.Send("minmax", WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    r.Line("min track=" + std::to_string(info.ptMinTrackSize.x) + "x" + std::to_string(info.ptMinTrackSize.y));

    // Off comes before on, so the form ends the pair in the active state for the messages that
    // follow. A nonzero answer to the FALSE case is what lets Windows go on with a deactivation.
    r.Send("ncactivate off", WM_NCACTIVATE, FALSE, 0);
    r.Send("ncactivate on", WM_NCACTIVATE, TRUE, 0);
    // A wParam of 1 stands for the whole window instead of a region handle.
    r.Send("ncpaint", WM_NCPAINT, 1, 0);
    {
        // The erase message needs a device context in wParam. A memory context is used, so any
        // drawing lands in its own bitmap and not on the screen. The screen's context is needed
        // only to create it and is released at once.
        HDC screen = GetDC(nullptr);
        HDC dc = CreateCompatibleDC(screen);
        ReleaseDC(nullptr, screen);
        r.Send("erase", WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
        // Deleting here is in order because the send has already returned.
        DeleteDC(dc);
    }
    // A wParam of zero means there is no context to paint into; the pinned answer is 0, and the
    // message still does not reach the procedure below.
    r.Send("paint to no dc", skincore::WM_PAINTSKINTODC, 0, 0);
    // The lists pin that a timer with this id is passed on to the procedure below.
    r.Send("foreign timer", WM_TIMER, 77, 0);
    // Non-client mouse messages carry a hit code in wParam and screen coordinates in lParam, hence
    // ScreenPoint. The two client mouse messages after it take client coordinates, so their points
    // are packed as they are.
    r.Send("ncmousemove caption", WM_NCMOUSEMOVE, HTCAPTION, r.ScreenPoint(150, 10));
    r.Send("mousemove", WM_MOUSEMOVE, 0, MAKELPARAM(20, 20));
    r.Send("lbuttonup", WM_LBUTTONUP, 0, MAKELPARAM(20, 20));
    r.Send("showwindow", WM_SHOWWINDOW, TRUE, 0);
    // The size and move messages sit between enter and exit, as Windows sends them during a drag.
    // Nothing is really dragged: the window is only told about the rectangles.
    r.Send("entersizemove", WM_ENTERSIZEMOVE, 0, 0);
    RECT sizing{100, 100, 420, 340};
    r.Send("sizing", WM_SIZING, WMSZ_RIGHT, reinterpret_cast<LPARAM>(&sizing), RectText(sizing));
    // The form's own rectangle shifted by 10 to the right and 20 down, with the size still 320 x
    // 240. It is logged after the send, so a component that adjusted the position would show up
    // there; the pinned lists have it unchanged.
    RECT moving{110, 120, 430, 360};
    r.Send("moving", WM_MOVING, 0, reinterpret_cast<LPARAM>(&moving));
    r.Line("moved to " + RectText(moving));
    r.Send("exitsizemove", WM_EXITSIZEMOVE, 0, 0);
    // The text equals the caption the form already has, so the send leaves the caption as it was.
    // The answer 1 reports that the text was set.
    r.Send("settext", WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Log"));
    r.Send("user message", WM_USER + 9, 0, 0);
    // The text is taken before the recorder and the form are destroyed, so nothing from the
    // teardown can get into it.
    return r.Text();
}

// One expected log with the shape that must produce it. The name becomes part of the test's name,
// so it must be unique and made of letters, digits or underscores only. The pointers refer to
// string literals, which live as long as the program.
struct Pinned {
    const char* what;
    Shape shape;
    const char* log;
};

// Holds no state of its own; each run gets a new form, skin and log from LogOf.
class SkinFormMessageLog : public ::testing::TestWithParam<Pinned> {};

// The left side is a std::string, so the contents are compared and not the pointers. One differing
// answer, or one line added, removed or moved, fails the test for that shape.
TEST_P(SkinFormMessageLog, TheComponentAnswersEachMessageAsPinned) {
    EXPECT_EQ(LogOf(GetParam().shape), GetParam().log);
}

// Lines must stand in the order LogOf writes them, so a new send there needs a line in all six
// lists. LayerBorder and MDIFrame match Sizeable line for line. ToolWindow differs only at the
// edges and corners, which answer 19 instead of resize codes. Borderless and FullLayerBorder
// answer 1 everywhere and leave the calcsize rectangle whole, but their minimum heights differ, 28
// against 10. From "ncactivate off" on, all lists agree.
INSTANTIATE_TEST_SUITE_P(Shapes, SkinFormMessageLog,
                         ::testing::Values(Pinned{"Sizeable", Shape::Sizeable,
                                                  "hit caption=2 kept\n"
                                                  "hit close=19 kept\n"
                                                  "hit top-left=13 kept\n"
                                                  "hit left=10 kept\n"
                                                  "hit top=12 kept\n"
                                                  "hit right=11 kept\n"
                                                  "hit bottom-right=17 kept\n"
                                                  "hit client=1 kept\n"
                                                  "calcsize=0 (104,124,416,336)\n"
                                                  "minmax=0 kept\n"
                                                  "min track=160x28\n"
                                                  "ncactivate off=1 kept\n"
                                                  "ncactivate on=1 kept\n"
                                                  "ncpaint=0 kept\n"
                                                  "erase=0 kept\n"
                                                  "paint to no dc=0 kept\n"
                                                  "foreign timer=0 down\n"
                                                  "ncmousemove caption=0 down\n"
                                                  "mousemove=0 down\n"
                                                  "lbuttonup=0 down\n"
                                                  "showwindow=0 down\n"
                                                  "entersizemove=0 down\n"
                                                  "sizing=0 (100,100,420,340) down\n"
                                                  "moving=0 down\n"
                                                  "moved to (110,120,430,360)\n"
                                                  "exitsizemove=0 down\n"
                                                  "settext=1 down\n"
                                                  "user message=0 down\n"},
                                           Pinned{"ToolWindow", Shape::ToolWindow,
                                                  "hit caption=2 kept\n"
                                                  "hit close=19 kept\n"
                                                  "hit top-left=19 kept\n"
                                                  "hit left=19 kept\n"
                                                  "hit top=19 kept\n"
                                                  "hit right=19 kept\n"
                                                  "hit bottom-right=19 kept\n"
                                                  "hit client=1 kept\n"
                                                  "calcsize=0 (104,124,416,336)\n"
                                                  "minmax=0 kept\n"
                                                  "min track=160x28\n"
                                                  "ncactivate off=1 kept\n"
                                                  "ncactivate on=1 kept\n"
                                                  "ncpaint=0 kept\n"
                                                  "erase=0 kept\n"
                                                  "paint to no dc=0 kept\n"
                                                  "foreign timer=0 down\n"
                                                  "ncmousemove caption=0 down\n"
                                                  "mousemove=0 down\n"
                                                  "lbuttonup=0 down\n"
                                                  "showwindow=0 down\n"
                                                  "entersizemove=0 down\n"
                                                  "sizing=0 (100,100,420,340) down\n"
                                                  "moving=0 down\n"
                                                  "moved to (110,120,430,360)\n"
                                                  "exitsizemove=0 down\n"
                                                  "settext=1 down\n"
                                                  "user message=0 down\n"},
                                           Pinned{"Borderless", Shape::Borderless,
                                                  "hit caption=1 kept\n"
                                                  "hit close=1 kept\n"
                                                  "hit top-left=1 kept\n"
                                                  "hit left=1 kept\n"
                                                  "hit top=1 kept\n"
                                                  "hit right=1 kept\n"
                                                  "hit bottom-right=1 kept\n"
                                                  "hit client=1 kept\n"
                                                  "calcsize=0 (100,100,420,340)\n"
                                                  "minmax=0 kept\n"
                                                  "min track=160x28\n"
                                                  "ncactivate off=1 kept\n"
                                                  "ncactivate on=1 kept\n"
                                                  "ncpaint=0 kept\n"
                                                  "erase=0 kept\n"
                                                  "paint to no dc=0 kept\n"
                                                  "foreign timer=0 down\n"
                                                  "ncmousemove caption=0 down\n"
                                                  "mousemove=0 down\n"
                                                  "lbuttonup=0 down\n"
                                                  "showwindow=0 down\n"
                                                  "entersizemove=0 down\n"
                                                  "sizing=0 (100,100,420,340) down\n"
                                                  "moving=0 down\n"
                                                  "moved to (110,120,430,360)\n"
                                                  "exitsizemove=0 down\n"
                                                  "settext=1 down\n"
                                                  "user message=0 down\n"},
                                           Pinned{"LayerBorder", Shape::LayerBorder,
                                                  "hit caption=2 kept\n"
                                                  "hit close=19 kept\n"
                                                  "hit top-left=13 kept\n"
                                                  "hit left=10 kept\n"
                                                  "hit top=12 kept\n"
                                                  "hit right=11 kept\n"
                                                  "hit bottom-right=17 kept\n"
                                                  "hit client=1 kept\n"
                                                  "calcsize=0 (104,124,416,336)\n"
                                                  "minmax=0 kept\n"
                                                  "min track=160x28\n"
                                                  "ncactivate off=1 kept\n"
                                                  "ncactivate on=1 kept\n"
                                                  "ncpaint=0 kept\n"
                                                  "erase=0 kept\n"
                                                  "paint to no dc=0 kept\n"
                                                  "foreign timer=0 down\n"
                                                  "ncmousemove caption=0 down\n"
                                                  "mousemove=0 down\n"
                                                  "lbuttonup=0 down\n"
                                                  "showwindow=0 down\n"
                                                  "entersizemove=0 down\n"
                                                  "sizing=0 (100,100,420,340) down\n"
                                                  "moving=0 down\n"
                                                  "moved to (110,120,430,360)\n"
                                                  "exitsizemove=0 down\n"
                                                  "settext=1 down\n"
                                                  "user message=0 down\n"},
                                           Pinned{"FullLayerBorder", Shape::FullLayerBorder,
                                                  "hit caption=1 kept\n"
                                                  "hit close=1 kept\n"
                                                  "hit top-left=1 kept\n"
                                                  "hit left=1 kept\n"
                                                  "hit top=1 kept\n"
                                                  "hit right=1 kept\n"
                                                  "hit bottom-right=1 kept\n"
                                                  "hit client=1 kept\n"
                                                  "calcsize=0 (100,100,420,340)\n"
                                                  "minmax=0 kept\n"
                                                  "min track=160x10\n"
                                                  "ncactivate off=1 kept\n"
                                                  "ncactivate on=1 kept\n"
                                                  "ncpaint=0 kept\n"
                                                  "erase=0 kept\n"
                                                  "paint to no dc=0 kept\n"
                                                  "foreign timer=0 down\n"
                                                  "ncmousemove caption=0 down\n"
                                                  "mousemove=0 down\n"
                                                  "lbuttonup=0 down\n"
                                                  "showwindow=0 down\n"
                                                  "entersizemove=0 down\n"
                                                  "sizing=0 (100,100,420,340) down\n"
                                                  "moving=0 down\n"
                                                  "moved to (110,120,430,360)\n"
                                                  "exitsizemove=0 down\n"
                                                  "settext=1 down\n"
                                                  "user message=0 down\n"},
                                           Pinned{"MDIFrame", Shape::MDIFrame,
                                                  "hit caption=2 kept\n"
                                                  "hit close=19 kept\n"
                                                  "hit top-left=13 kept\n"
                                                  "hit left=10 kept\n"
                                                  "hit top=12 kept\n"
                                                  "hit right=11 kept\n"
                                                  "hit bottom-right=17 kept\n"
                                                  "hit client=1 kept\n"
                                                  "calcsize=0 (104,124,416,336)\n"
                                                  "minmax=0 kept\n"
                                                  "min track=160x28\n"
                                                  "ncactivate off=1 kept\n"
                                                  "ncactivate on=1 kept\n"
                                                  "ncpaint=0 kept\n"
                                                  "erase=0 kept\n"
                                                  "paint to no dc=0 kept\n"
                                                  "foreign timer=0 down\n"
                                                  "ncmousemove caption=0 down\n"
                                                  "mousemove=0 down\n"
                                                  "lbuttonup=0 down\n"
                                                  "showwindow=0 down\n"
                                                  "entersizemove=0 down\n"
                                                  "sizing=0 (100,100,420,340) down\n"
                                                  "moving=0 down\n"
                                                  "moved to (110,120,430,360)\n"
                                                  "exitsizemove=0 down\n"
                                                  "settext=1 down\n"
                                                  "user message=0 down\n"}),
                         [](const ::testing::TestParamInfo<Pinned>& info) { return std::string(info.param.what); });

} // namespace

} // namespace skin_form_message_log_test
