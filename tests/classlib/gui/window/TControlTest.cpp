/*
 * Exercises the base control classes against real windows: the chain of window procedure hooks,
 * the lookup from window handle to control, painting, mouse routing, layout, state changes and
 * re-creation of the window. Each test builds its controls and, where it needs them, hangs them on
 * a form that owns them. Input is mostly sent as messages, either with Perform, which enters the
 * control directly, or with SendMessageW, which passes through the native window first. Results
 * are read from logs, pixels or the platform's own view of the window.
 */
#include "tests/support/gui/WinTestSupport.h"

#include "classlib/gui/handles/ClientDC.h"
#include "classlib/gui/handles/ObjectSelection.h"
#include "classlib/gui/handles/UniqueHandle.h"
#include "classlib/gui/menus/TPopupMenuBase.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/ScreenCapture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

using namespace cl;
using wintest::App;
using wintest::ColorBox;
using wintest::ColorPanel;
using wintest::Rgb;

namespace {

// A 32-bit off-screen surface to paint into and probe.
class Surface {
public:
    // The members are set up in the order of their declaration, not of this list: bits_ gets its
    // null before CreateDib may write to it, and the selection comes last because it needs both
    // the DC and the bitmap. Destruction runs the other way, so the selection ends before the
    // bitmap and the DC go.
    Surface(int width, int height)
        : dc_(::CreateCompatibleDC(nullptr)), bitmap_(testing_support::CreateDib(nullptr, width, height, &bits_)),
          selection_(dc_.Get(), bitmap_.Get()) {
        // A known black start makes a place that nobody painted differ from the colours the tests
        // use.
        RECT r{0, 0, width, height};
        ::FillRect(dc_.Get(), &r, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
    }
    HDC DC() const { return dc_.Get(); }
    // GDI may hold drawing back in a batch, so it is flushed before reading. GetPixel returns blue
    // in the high byte and red in the low one; the result is turned round to 0xRRGGBB, so pure red
    // reads 0xFF0000, the order in which the tests compare it.
    uint32_t Pixel(int x, int y) const {
        ::GdiFlush();
        const COLORREF c = ::GetPixel(dc_.Get(), x, y);
        return (uint32_t{GetRValue(c)} << 16) | (uint32_t{GetGValue(c)} << 8) | GetBValue(c);
    }

private:
    UniqueMemoryDC dc_;
    void* bits_ = nullptr;
    UniqueBitmap bitmap_;
    ObjectSelection selection_;
};

class PlatformEditForPaint : public TWinControl {
public:
    explicit PlatformEditForPaint(TComponent* owner) : TWinControl(owner) {}

protected:
    // The base fills the parameters first and the names are set afterwards, so that they are not
    // overwritten. SuperclassName picks the platform's EDIT class, and WinClassName is the name
    // the window class gets here.
    void CreateParams(TCreateParams& p) override {
        TWinControl::CreateParams(p);
        p.SuperclassName = u"EDIT";
        p.WinClassName = u"ZyrTestPaintEdit";
    }
};

using wintest::FormPtr;

TEST(WindowProcTest, HooksChainAndUnhookInAnyOrderAndSurviveRecreateWnd) {
    FormPtr form(wintest::MakeShownForm());
    auto* panel = new ColorPanel(form.get());
    panel->SetParent(form.get());
    panel->SetBounds(0, 0, 50, 50);
    std::string trace;
    // Lies in the range left to applications, so no platform message can add to the trace by
    // accident.
    constexpr UINT Probe = WM_APP + 7;
    auto hook = [&](char name) {
        // The name is copied into each hook while the trace is shared, so three hooks write to one
        // string. Each passes the message on, which lets the order of the whole chain show.
        return [&trace, name](TMessage& m, const TWndMethod& next) {
            if (m.Msg == Probe) trace += name;
            next(m);
        };
    };
    const auto a = panel->InstallWindowProcHook(hook('a'));
    const auto b = panel->InstallWindowProcHook(hook('b'));
    const auto c = panel->InstallWindowProcHook(hook('c'));
    panel->Perform(Probe);
    // The hook installed last runs first.
    EXPECT_EQ(trace, "cba");

    // Taking out the middle link keeps the one installed after it.
    panel->RemoveWindowProcHook(b);
    trace.clear();
    panel->Perform(Probe);
    EXPECT_EQ(trace, "ca");

    // Messages from the window itself pass the chain, also after re-creation.
    const HWND before = panel->Handle();
    panel->RecreateWnd();
    EXPECT_NE(panel->Handle(), nullptr);
    EXPECT_NE(panel->Handle(), before);
    // The lookup must follow the control to its new handle.
    EXPECT_EQ(FindControl(panel->Handle()), panel);
    trace.clear();
    ::SendMessageW(panel->Handle(), Probe, 0, 0);
    // Sent through the native window this time, so the new window must lead into the same chain
    // that Perform uses.
    EXPECT_EQ(trace, "ca");

    // The oldest hook goes first here, the reverse of a stack, so removal cannot lean on the order
    // of installation.
    panel->RemoveWindowProcHook(a);
    panel->RemoveWindowProcHook(c);
    trace.clear();
    panel->Perform(Probe);
    EXPECT_EQ(trace, "");
    EXPECT_EQ(panel->WindowProcHookCount(), 0);
}

TEST(WindowProcTest, HookCanSwallowMessagesAndPerformNeedsNoWindow) {
    // With neither owner nor parent the box has no window, so Perform has to run the hook chain by
    // itself.
    ComponentPtr<ColorBox> box(new ColorBox(nullptr));
    bool swallowed = false;
    box->InstallWindowProcHook([&](TMessage& m, const TWndMethod& next) {
        if (m.Msg == 1228) { // a menu-closing message sent to a windowless button
            swallowed = true;
            // What a hook leaves in Result is what Perform returns to its caller.
            m.Result = 5;
            // Returning without calling next ends the chain, so the box itself must not see the
            // message.
            return;
        }
        next(m);
    });
    EXPECT_EQ(box->Perform(1228), 5);
    EXPECT_TRUE(swallowed);
    EXPECT_TRUE(box->received.empty());
}

// A foreign window procedure put over ours, as a skin adapter does, that
// calls the previous procedure.
WNDPROC previousProc = nullptr;
// Shows that messages really went through the foreign procedure and that the test did not pass
// without it.
int foreignCalls = 0;
LRESULT CALLBACK ForeignProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    ++foreignCalls;
    // The value returned when a procedure is replaced may be a handle and not a plain address, so
    // it has to be called through CallWindowProcW.
    return ::CallWindowProcW(previousProc, w, msg, wp, lp);
}

TEST(WindowProcTest, BindingDoesNotDependOnTheWindowProcedure) {
    FormPtr form(wintest::MakeShownForm());
    auto* panel = new ColorPanel(form.get());
    panel->SetParent(form.get());
    const HWND window = panel->Handle();
    previousProc =
        reinterpret_cast<WNDPROC>(::SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ForeignProc)));
    // The control is still found although the window's procedure is no longer the one it was
    // created with.
    EXPECT_EQ(FindControl(window), panel);
    int seen = 0;
    // Installed after the foreign procedure took over: the hook belongs to the control's chain, so
    // it still sees a message that the foreign procedure passes down.
    panel->InstallWindowProcHook([&](TMessage& m, const TWndMethod& next) {
        if (m.Msg == WM_APP + 3) ++seen;
        next(m);
    });
    ::SendMessageW(window, WM_APP + 3, 0, 0);
    EXPECT_EQ(seen, 1);
    EXPECT_GT(foreignCalls, 0);
    ::SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previousProc));
}

// A foreign procedure that keeps the window's last message from us.
LRESULT CALLBACK SwallowingLastMessageProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NCDESTROY) return 0;
    return ::CallWindowProcW(previousProc, w, msg, wp, lp);
}

// A window destroyed without its last message reaching us is no control of
// ours any more, though its object still holds the number; the object then
// goes quietly.
TEST(WindowProcTest, AWindowDestroyedBehindOurBackIsNoLongerFound) {
    FormPtr form(wintest::MakeShownForm());
    auto* panel = new ColorPanel(form.get());
    panel->SetParent(form.get());
    const HWND window = panel->Handle();
    previousProc = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SwallowingLastMessageProc)));
    // Establishes that the binding existed, or its absence further down would mean nothing.
    ASSERT_EQ(FindControl(window), panel);
    ASSERT_TRUE(::DestroyWindow(window));
    EXPECT_FALSE(::IsWindow(window));
    EXPECT_EQ(FindControl(window), nullptr);
    EXPECT_EQ(FindOwnControl(window), nullptr);
    FreeComponent(panel);
    EXPECT_EQ(FindControl(window), nullptr);
}

// Another copy of the program has controls at addresses of its own: a window
// of another process (here the desktop's) is never taken for one of ours,
// whatever it carries; here a property by the name an older build bound with.
TEST(WindowProcTest, AWindowOfAnotherProcessIsNoControlOfOurs) {
    const HWND foreign = ::GetDesktopWindow();
    DWORD process = 0;
    ::GetWindowThreadProcessId(foreign, &process);
    // The test has a point only if the desktop's window really belongs to another process.
    ASSERT_NE(process, ::GetCurrentProcessId());
    constexpr const wchar_t* kBinding = L"ZyrControlObject";
    // The value is a made-up address, not an object; a lookup that trusted the property would hand
    // it back as a control. The property is taken off again at the end, because this window
    // outlives the test.
    ASSERT_TRUE(::SetPropW(foreign, kBinding, reinterpret_cast<HANDLE>(std::uintptr_t{0x1230})));
    EXPECT_EQ(FindControl(foreign), nullptr);
    EXPECT_EQ(FindOwnControl(foreign), nullptr);
    ::RemovePropW(foreign, kBinding);
}

TEST(PaintTest, PaintWithDcInWParamPaintsWindowlessChildrenInZOrderIntoThatDc) {
    FormPtr form(wintest::MakeShownForm(120, 80));
    auto* lower = new ColorBox(form.get(), clRed);
    lower->SetParent(form.get());
    lower->SetBounds(10, 10, 40, 40);
    auto* upper = new ColorBox(form.get(), clLime);
    upper->SetParent(form.get());
    upper->SetBounds(30, 30, 40, 40);
    auto* hidden = new ColorBox(form.get(), clBlue);
    hidden->SetParent(form.get());
    hidden->SetBounds(80, 10, 20, 20);
    hidden->SetVisible(false);

    Surface surface(120, 80);
    // Erasing lays down the form's background, and WM_PAINT then adds the children. Both messages
    // carry the target DC in wParam, so the pixels land in the surface.
    form->Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(surface.DC()), 0);
    form->Perform(WM_PAINT, reinterpret_cast<WPARAM>(surface.DC()), 0);
    // The lower box covers 10 up to but not including 50, and the upper one 30 up to 70, so they
    // share the square from 30 to 50. The last two probes, at y 49 and 50, test that the bottom
    // edge is exclusive.
    const struct {
        int x, y;
        TColor expected;
    } probes[] = {
        {5, 5, clWhite}, // the form's own background
        {15, 15, clRed}, // only the lower box
        {35, 35, clLime}, // the overlap: the later child is on top
        {65, 65, clLime}, // only the upper box
        {90, 15, clWhite}, // a hidden child is not painted
        {10, 49, clRed}, // the lower box's last row
        {10, 50, clWhite}, // right below it
    };
    for (const auto& p : probes) EXPECT_EQ(surface.Pixel(p.x, p.y), Rgb(p.expected)) << p.x << "," << p.y;

    upper->SendToBack();
    form->Perform(WM_PAINT, reinterpret_cast<WPARAM>(surface.DC()), 0);
    // The upper box is now painted first and the red one over it, so the shared square changes
    // from lime to red without another erase.
    EXPECT_EQ(surface.Pixel(35, 35), Rgb(clRed));
}

TEST(PaintTest, APlatformControlPaintsIntoAGivenDc) {
    FormPtr form(wintest::MakeShownForm(100, 60));
    auto* edit = new PlatformEditForPaint(form.get());
    edit->SetParent(form.get());
    edit->SetBounds(0, 0, 80, 24);
    edit->SetColor(clWhite);
    // The platform class does the painting here, and it can do so only once there is a window.
    edit->HandleNeeded();
    Surface surface(80, 24);
    edit->Perform(WM_PAINT, reinterpret_cast<WPARAM>(surface.DC()), 0);
    EXPECT_EQ(surface.Pixel(40, 12), Rgb(ColorToRGB(clWindow)));
}

TEST(PaintTest, DoubleBufferedControlPaintsIntoAGivenDcToo) {
    FormPtr form(wintest::MakeShownForm(100, 60));
    auto* panel = new ColorPanel(form.get(), clYellow);
    panel->SetParent(form.get());
    panel->SetBounds(0, 0, 60, 40);
    // The buffer has to be copied to the DC that came with the message and not to the window's
    // own.
    panel->SetDoubleBuffered(true);
    auto* box = new ColorBox(form.get(), clNavy);
    box->SetParent(panel);
    box->SetBounds(10, 10, 10, 10);
    panel->HandleNeeded();
    Surface surface(60, 40);
    panel->Perform(WM_PAINT, reinterpret_cast<WPARAM>(surface.DC()), 0);
    EXPECT_EQ(surface.Pixel(2, 2), Rgb(clYellow));
    // The box covers 10 to 20 in the panel, so this probe shows that children pass through the
    // buffer as well.
    EXPECT_EQ(surface.Pixel(15, 15), Rgb(clNavy));
}

TEST(PaintTest, RepaintPaintsAtOnceWithoutTheMessageLoop) {
    FormPtr form(wintest::MakeShownForm(200, 120));
    auto* panel = new ColorPanel(form.get(), clBlue);
    panel->SetParent(form.get());
    panel->SetBounds(10, 10, 80, 60);
    auto* box = new ColorBox(form.get(), clRed);
    box->SetParent(form.get());
    box->SetBounds(120, 10, 40, 40);
    // Gives the two boxes different repaint paths: this one can be painted by itself, while the
    // other needs its parent to paint what lies behind it.
    box->MakeOpaque();
    auto* clear = new ColorBox(form.get(), clRed);
    clear->SetParent(form.get());
    clear->SetBounds(120, 60, 40, 40);
    auto* framed = new ColorPanel(form.get(), clRed);
    framed->SetParent(form.get());
    framed->SetBounds(10, 80, 60, 30);
    // The control's colour fills the frame, while fill colours the client area, so the two parts
    // can be told apart by pixel.
    framed->SetColor(clBlack);
    framed->SetBorderWidth(2);
    framed->SetBevelKind(bkFlat);
    framed->SetBevelOuter(bvNone);
    form->Show();
    // Waits for a first paint of these controls, so that the new colours below can only come from
    // Repaint.
    ASSERT_TRUE(wintest::PumpUntil([&] { return panel->paints > 0 && box->paints > 0 && clear->paints > 0; }));
    App().ProcessMessages();

    // From here on no message is taken off the queue.
    panel->fill = clLime;
    panel->Repaint();
    box->fill = clFuchsia;
    box->Repaint();
    clear->fill = clAqua; // not opaque: painted through its parent
    clear->Repaint();
    framed->fill = clYellow;
    framed->Repaint();
    // Read back what the window holds now; the screen may show it only once
    // the platform flushes, which takes the loop.
    Surface shot(200, 120);
    ::BitBlt(shot.DC(), 0, 0, 200, 120, ClientDC(form->Handle()).Handle(), 0, 0, SRCCOPY);
    // The probes hit the middle of the panel, which spans 10 to 90 by 10 to 70, and then the two
    // boxes. The fourth, at 100,100, lies on the bare form and must keep its background.
    EXPECT_EQ(shot.Pixel(40, 40), Rgb(clLime));
    EXPECT_EQ(shot.Pixel(140, 30), Rgb(clFuchsia));
    EXPECT_EQ(shot.Pixel(140, 80), Rgb(clAqua));
    EXPECT_EQ(shot.Pixel(100, 100), Rgb(clWhite));
    // Border width and bevel frame the client area in the non-client part.
    EXPECT_EQ(framed->ClientWidth(), 60 - 2 * 2 - 2);
    // The frame is three pixels wide on each side, two of border and one of bevel, which leaves a
    // client width of 54. The control starts at x 10, so x 11 falls in the frame and x 40 in the
    // client area.
    EXPECT_EQ(shot.Pixel(11, 95), Rgb(clBlack));
    EXPECT_EQ(shot.Pixel(40, 95), Rgb(clYellow));
    // The loop runs again only now, after the pixels were checked, so that the screen picture
    // saved below is up to date.
    App().ProcessMessages();
    POINT origin{0, 0};
    ::ClientToScreen(form->Handle(), &origin);
    testing_support::ScreenCapture::FromScreen(RECT{origin.x, origin.y, origin.x + 200, origin.y + 120})
        .SavePng(testing_support::ScreenshotPath("repaint_without_loop.png"));
}

TEST(MouseTest, ParentRoutesMouseToWindowlessChildWithCaptureAndEnterLeave) {
    FormPtr form(wintest::MakeShownForm(200, 100));
    auto* box = new ColorBox(form.get());
    box->SetParent(form.get());
    box->SetBounds(20, 20, 50, 30);
    std::vector<std::string> events;
    box->OnMouseEnter = [&](TObject*) { events.push_back("enter"); };
    box->OnMouseLeave = [&](TObject*) { events.push_back("leave"); };
    box->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int x, int y) {
        events.push_back("down " + std::to_string(x) + "," + std::to_string(y));
    };
    box->OnMouseMove = [&](TObject*, TShiftState, int x, int y) {
        events.push_back("move " + std::to_string(x) + "," + std::to_string(y));
    };
    box->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int x, int y) {
        events.push_back("up " + std::to_string(x) + "," + std::to_string(y));
    };
    box->OnClick = [&](TObject*) { events.push_back("click"); };
    form->Show();
    const HWND w = form->Handle();
    // The box has no window, so the messages go to the form, in the form's client coordinates.
    auto send = [&](UINT msg, WPARAM keys, int x, int y) { ::SendMessageW(w, msg, keys, MAKELPARAM(x, y)); };

    send(WM_MOUSEMOVE, 0, 5, 5); // over the form only
    send(WM_MOUSEMOVE, 0, 25, 25); // onto the box
    send(WM_LBUTTONDOWN, MK_LBUTTON, 30, 30);
    send(WM_MOUSEMOVE, MK_LBUTTON, 150, 80); // dragged off: still the box's
    send(WM_LBUTTONUP, 0, 150, 80); // released outside: no click
    send(WM_MOUSEMOVE, 0, 160, 80); // now the box is left
    send(WM_MOUSEMOVE, 0, 30, 30);
    send(WM_LBUTTONDOWN, MK_LBUTTON, 30, 30);
    send(WM_LBUTTONUP, 0, 31, 31);
    // The handlers get coordinates relative to the box at 20,20: the drag to 150,80 arrives as
    // 130,60, although that is far outside the box. "leave" waits until after the release because
    // the press keeps the mouse with the box. In the second press "click" comes before "up". The
    // first move, at 5,5, logs nothing.
    const std::vector<std::string> expected = {"enter", "move 5,5",   "down 10,10", "move 130,60", "up 130,60", "leave",
                                               "enter", "move 10,10", "down 10,10", "click",       "up 11,11"};
    EXPECT_EQ(events, expected);
    EXPECT_EQ(::GetCapture(), nullptr);

    // A disabled windowless control gets no mouse input.
    events.clear();
    box->SetEnabled(false);
    send(WM_LBUTTONDOWN, MK_LBUTTON, 30, 30);
    send(WM_LBUTTONUP, 0, 30, 30);
    EXPECT_TRUE(std::find(events.begin(), events.end(), "click") == events.end());
}

TEST(LayoutTest, AlignMarginsAndAnchors) {
    FormPtr form(wintest::MakeShownForm(300, 200));
    auto* top = new ColorBox(form.get());
    top->SetParent(form.get());
    top->SetHeight(20);
    top->SetAlign(alTop);
    auto* bottom = new ColorBox(form.get());
    bottom->SetParent(form.get());
    bottom->SetHeight(30);
    // With AlignWithMargins set, these distances are kept free around the control and count
    // towards the strip it takes from the form.
    bottom->Margins().SetBounds(8, 5, 8, 5);
    bottom->SetAlignWithMargins(true);
    bottom->SetAlign(alBottom);
    auto* left = new ColorBox(form.get());
    left->SetParent(form.get());
    left->SetWidth(40);
    left->SetAlign(alLeft);
    auto* client = new ColorBox(form.get());
    client->SetParent(form.get());
    client->SetAlign(alClient);
    auto* anchored = new ColorBox(form.get());
    anchored->SetParent(form.get());
    // Has no alignment, so it takes no space from the others; its anchors matter once the form
    // changes size.
    anchored->SetBounds(250, 150, 20, 10);
    anchored->SetAnchors({akRight, akBottom});

    // The top strip takes 20 rows. The bottom box is 30 high with margins of 5 above and below, so
    // its strip runs from 160 to 200 and the box itself from 165 to 195. Left and client share
    // what remains, rows 20 to 160, with the client starting after the left one's 40 columns.
    EXPECT_EQ(top->BoundsRect(), Rect(0, 0, 300, 20));
    EXPECT_EQ(bottom->BoundsRect(), Rect(8, 165, 292, 195));
    EXPECT_EQ(left->BoundsRect(), Rect(0, 20, 40, 160));
    EXPECT_EQ(client->BoundsRect(), Rect(40, 20, 300, 160));

    // Sets the inner size, not the outer one, because alignment is worked out in client
    // coordinates and the frame's size would upset the numbers.
    form->SetClientSize(400, 260);
    EXPECT_EQ(form->ClientWidth(), 400);
    EXPECT_EQ(client->BoundsRect(), Rect(40, 20, 400, 220));
    EXPECT_EQ(bottom->BoundsRect(), Rect(8, 225, 392, 255));
    // The form grew by 100 and 60. Anchored right and bottom only, the control keeps its size and
    // its distance to those edges, so 250,150 becomes 350,210.
    EXPECT_EQ(anchored->BoundsRect(), Rect(350, 210, 370, 220));

    // A new minimum acts at once on a form that is too narrow, without waiting for the next
    // resize.
    form->Constraints().SetMinWidth(500);
    EXPECT_GE(form->Width(), 500);
}

} // namespace

namespace {

// A platform control that keeps its text in the native window, which lets the tests change that
// text behind the control's back.
class PlatformEdit : public TWinControl {
public:
    explicit PlatformEdit(TComponent* owner) : TWinControl(owner) {}

protected:
    void CreateParams(TCreateParams& p) override {
        TWinControl::CreateParams(p);
        p.SuperclassName = u"EDIT";
        p.WinClassName = u"ZyrTestEdit";
    }
};

TEST(StateTest, SettersRaiseTheirNotifications) {
    FormPtr form(wintest::MakeShownForm());
    auto* edit = new PlatformEdit(form.get());
    edit->SetParent(form.get());
    edit->SetBounds(5, 5, 100, 22);
    std::vector<UINT> seen;
    edit->InstallWindowProcHook([&](TMessage& m, const TWndMethod& next) {
        // Keeps the notifications in the 256 numbers from CM_BASE on and leaves out the platform
        // messages that arrive with them.
        if (m.Msg >= CM_BASE && m.Msg <= CM_BASE + 0xFF) seen.push_back(m.Msg);
        next(m);
    });
    const struct {
        std::function<void()> change;
        UINT expected;
    } cases[] = {
        {[&] { edit->SetEnabled(false); }, CM_ENABLEDCHANGED},
        {[&] { edit->SetVisible(false); }, CM_VISIBLECHANGED},
        {[&] { edit->SetColor(clYellow); }, CM_COLORCHANGED},
        {[&] { edit->Font().SetStyle({fsBold}); }, CM_FONTCHANGED},
        {[&] { edit->SetText(u"abc"); }, CM_TEXTCHANGED},
        {[&] { ::SetWindowTextW(edit->Handle(), L"typed"); }, CM_TEXTCHANGED},
        {[&] { edit->SetBiDiMode(bdRightToLeft); }, CM_BIDIMODECHANGED},
        {[&] { edit->SetCtl3D(false); }, CM_CTL3DCHANGED},
    };
    for (const auto& c : cases) {
        seen.clear();
        c.change();
        // Searches for the expected message anywhere in the list, since one change may raise
        // others besides it.
        EXPECT_NE(std::find(seen.begin(), seen.end(), c.expected), seen.end()) << std::hex << c.expected;
    }
    EXPECT_EQ(edit->Text(), u"typed");
}

TEST(StateTest, RecreateWndKeepsTextBoundsFontAndChildren) {
    FormPtr form(wintest::MakeShownForm());
    auto* host = new ColorPanel(form.get());
    host->SetParent(form.get());
    host->SetBounds(10, 10, 200, 100);
    auto* edit = new PlatformEdit(form.get());
    edit->SetParent(host);
    edit->SetBounds(5, 6, 120, 24);
    form->Show();
    ::SetWindowTextW(edit->Handle(), L"typed by the user");
    edit->Font().SetSize(14);
    const LONG_PTR hostStyle = ::GetWindowLongPtrW(host->Handle(), GWL_STYLE);
    // These styles keep the host from painting over its children and siblings over each other.
    EXPECT_EQ(hostStyle & (WS_CLIPSIBLINGS | WS_CLIPCHILDREN), WS_CLIPSIBLINGS | WS_CLIPCHILDREN);
    EXPECT_TRUE(::GetWindowLongPtrW(edit->Handle(), GWL_STYLE) & WS_CLIPSIBLINGS);
    // Destroying the host's window takes the edit's window with it, since that is its child; both
    // have to be made again.
    host->RecreateWnd();
    ASSERT_TRUE(edit->HandleAllocated());
    EXPECT_EQ(::GetParent(edit->Handle()), host->Handle());
    wchar_t text[64] = {};
    ::GetWindowTextW(edit->Handle(), text, 64);
    EXPECT_EQ(std::wstring(text), L"typed by the user");
    RECT r;
    ::GetWindowRect(edit->Handle(), &r);
    ::MapWindowPoints(nullptr, host->Handle(), reinterpret_cast<POINT*>(&r), 2);
    // The window rectangle comes in screen coordinates and is mapped as two points into the host,
    // which gives 5,6 to 5 + 120, 6 + 24.
    EXPECT_EQ(FromRECT(r), Rect(5, 6, 125, 30));
    // A new window starts without the control's font, so the font has to be sent to it again.
    EXPECT_EQ(reinterpret_cast<HFONT>(::SendMessageW(edit->Handle(), WM_GETFONT, 0, 0)), edit->Font().Handle());
}

TEST(StateTest, AcceleratorsAndHintParts) {
    // Letter case does not matter, and "&&" stands for a plain ampersand. In "R&&&D" the first two
    // make that ampersand and the third marks D, whereas "R&&D" marks nothing. An empty caption
    // matches no key.
    const struct {
        WORD key;
        const char16_t* caption;
        bool expected;
    } cases[] = {{'O', u"&Open", true},    {'o', u"&Open", true}, {'P', u"&Open", false}, {'S', u"Save &as", false},
                 {'A', u"Save &as", true}, {'&', u"R&&D", false}, {'D', u"R&&&D", true},  {'X', u"", false}};
    for (const auto& c : cases) EXPECT_EQ(IsAccel(c.key, c.caption), c.expected) << std::u16string(c.caption).size();
    EXPECT_EQ(GetShortHint(u"Open|Opens a file"), u"Open");
    EXPECT_EQ(GetLongHint(u"Open|Opens a file"), u"Opens a file");
    // Without a separator the whole text serves as the long hint too.
    EXPECT_EQ(GetLongHint(u"Open"), u"Open");
}

} // namespace

namespace {

class RecordingMenu : public TPopupMenuBase {
public:
    explicit RecordingMenu(TComponent* owner) : TPopupMenuBase(owner) {}
    // Starts at a point the test never asks for, so -1,-1 means that the menu has not been shown.
    TPoint shownAt{-1, -1};
    // Only notes the position. A real popup would run its own loop and hold the test until someone
    // closed the menu.
    void Popup(int x, int y) override { shownAt = {x, y}; }
};

TEST(InputTest, ContextMenuAsksOnContextPopupThenShowsThePopupMenu) {
    FormPtr form(wintest::MakeShownForm());
    auto* panel = new ColorPanel(form.get());
    panel->SetParent(form.get());
    panel->SetBounds(0, 0, 100, 100);
    auto* menu = new RecordingMenu(form.get());
    panel->SetPopupMenu(menu);
    bool veto = true;
    // The flag is captured by reference, so the same handler first claims the request and later
    // lets it pass.
    panel->OnContextPopup = [&](TObject*, TPoint, bool& handled) { handled = veto; };
    ::SendMessageW(panel->Handle(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(panel->Handle()), MAKELPARAM(300, 200));
    EXPECT_EQ(menu->shownAt, (TPoint{-1, -1}));
    veto = false;
    ::SendMessageW(panel->Handle(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(panel->Handle()), MAKELPARAM(300, 200));
    // The message carries screen coordinates, and they reach the menu unchanged.
    EXPECT_EQ(menu->shownAt, (TPoint{300, 200}));
    EXPECT_EQ(menu->PopupComponent(), panel);
    // The menu's removal clears the control's pointer.
    FreeComponent(menu);
    EXPECT_EQ(panel->PopupMenu(), nullptr);
}

TEST(InputTest, RightButtonUpOnOurOwnWindowAsksForTheContextMenu) {
    FormPtr form(wintest::MakeShownForm());
    auto* panel = new ColorPanel(form.get());
    panel->SetParent(form.get());
    panel->SetBounds(0, 0, 100, 100);
    auto* menu = new RecordingMenu(form.get());
    panel->SetPopupMenu(menu);
    std::vector<std::string> log;
    panel->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { log.push_back("up"); };
    // Leaves the handled flag alone, so the menu still appears after the handler.
    panel->OnContextPopup = [&](TObject*, TPoint p, bool&) { log.push_back("popup " + std::to_string(p.X)); };
    ::SendMessageW(panel->Handle(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(40, 30));
    ::SendMessageW(panel->Handle(), WM_RBUTTONUP, 0, MAKELPARAM(40, 30));
    // The release is reported before the menu is asked for, and the handler gets the point in the
    // panel's client coordinates.
    EXPECT_EQ(log, (std::vector<std::string>{"up", "popup 40"}));
    // The menu needs the same point on the screen, so it has to be converted on the way.
    EXPECT_EQ(menu->shownAt, panel->ClientToScreen({40, 30}));
}

TEST(InputTest, WheelGoesToTheControlThenItsParent) {
    FormPtr form(wintest::MakeShownForm());
    auto* panel = new ColorPanel(form.get());
    panel->SetParent(form.get());
    panel->SetBounds(0, 0, 100, 100);
    std::vector<std::string> log;
    // Covers only the downward turn, so an upward one finds no taker in the panel and moves on to
    // the form.
    panel->OnMouseWheelDown = [&](TObject*, TShiftState, TPoint, bool& handled) {
        log.push_back("panel down");
        handled = true;
    };
    form->OnMouseWheel = [&](TObject*, TShiftState, int delta, TPoint, bool& handled) {
        log.push_back("form " + std::string(delta > 0 ? "up" : "down"));
        handled = true;
    };
    ::SendMessageW(panel->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), MAKELPARAM(50, 50));
    ::SendMessageW(panel->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, 120), MAKELPARAM(50, 50));
    // There is no "form down": the panel had marked the downward turn as handled, which stops it
    // from going further.
    EXPECT_EQ(log, (std::vector<std::string>{"panel down", "form up"}));
}

} // namespace

namespace {

TEST(StateTest, RecreateWndGivesTheFocusBackToTheControlInsideThatHadIt) {
    FormPtr form(wintest::MakeShownForm());
    auto* host = new ColorPanel(form.get());
    host->SetParent(form.get());
    host->SetBounds(10, 10, 200, 100);
    auto* inner = new ColorPanel(form.get());
    inner->SetParent(host);
    inner->SetBounds(0, 0, 150, 60);
    // Sits two levels below the host, so the focus has to be restored in a grandchild and not just
    // in a direct child.
    auto* edit = new PlatformEdit(form.get());
    edit->SetParent(inner);
    edit->SetBounds(5, 6, 120, 24);
    form->Show();
    ::SetFocus(edit->Handle());
    ASSERT_TRUE(edit->Focused());
    // The edit's window is destroyed along with the host's and loses the focus, which must return
    // to its new window.
    host->RecreateWnd();
    EXPECT_TRUE(edit->Focused());
    // A control outside keeps the focus it has.
    auto* outside = new PlatformEdit(form.get());
    outside->SetParent(form.get());
    outside->SetBounds(10, 120, 100, 24);
    ::SetFocus(outside->Handle());
    // The focus now lies outside the branch that is made again, so re-creation must not pull it
    // in.
    host->RecreateWnd();
    EXPECT_TRUE(outside->Focused());
}

TEST(LayoutTest, ScrollByMovesWindowedAndWindowlessChildren) {
    FormPtr form(wintest::MakeShownForm());
    auto* host = new ColorPanel(form.get());
    host->SetParent(form.get());
    host->SetBounds(10, 10, 300, 100);
    auto* edit = new PlatformEdit(form.get());
    edit->SetParent(host);
    edit->SetBounds(200, 6, 120, 24);
    auto* box = new ColorBox(form.get());
    box->SetParent(host);
    box->SetBounds(250, 40, 30, 30);
    form->Show();
    // The offsets are added to each child's position: the edit goes from 200,6 to 50,10 and the
    // box from 250,40 to 100,44, with sizes unchanged.
    host->ScrollBy(-150, 4);
    EXPECT_EQ(edit->BoundsRect(), Bounds(50, 10, 120, 24));
    EXPECT_EQ(box->BoundsRect(), Bounds(100, 44, 30, 30));
    RECT r;
    ::GetWindowRect(edit->Handle(), &r);
    ::MapWindowPoints(nullptr, host->Handle(), reinterpret_cast<POINT*>(&r), 2);
    // The edit's native window must have moved as well, not just the bounds stored in the object.
    EXPECT_EQ(FromRECT(r), Bounds(50, 10, 120, 24));
    // The opposite offsets bring both children back exactly, so nothing is lost by scrolling.
    host->ScrollBy(150, -4);
    EXPECT_EQ(edit->BoundsRect(), Bounds(200, 6, 120, 24));
    EXPECT_EQ(box->BoundsRect(), Bounds(250, 40, 30, 30));
}

} // namespace
