/*
 * Puts real button windows on shown forms, drives them by mouse, keys, messages and direct calls,
 * and checks the outcome in captured pixels, click counts, theme handle counts and modal results.
 * The usual path is a shown form, a button from ButtonOn, a change of state, then CaptureClient,
 * whose pixel coordinates are relative to the button. Themed faces are compared with what the
 * theme itself draws, while tests that name exact system colours hold a TScopedClassicLook for as
 * long as the form lives. The modal test shares runningModal with its timer callback, so that
 * pointer must be set before the loop starts and cleared before the form goes.
 */
#include "tests/support/CallerErrorWatch.h"
#include "tests/support/FreedMemoryScrub.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/ControlsTestSupport.h"
#include "tests/support/gui/StdControlTestSupport.h"

#include "classlib/gui/stdctrls/TEdit.h"
#include "classlib/gui/window/services/TScopedClassicLook.h"
#include "controls/buttons/TNxButton.h"

#include <gtest/gtest.h>

#include <vsstyle.h>

#include <algorithm>
#include <cstdint>
#include <vector>

using namespace nx;
using stdtest::CaptureClient;
using stdtest::OnScreen;
using stdtest::ShownForm;
using stdtest::SysRgb;
using wintest::Rgb;

namespace {

// The parent is also given to the constructor, and the caller gets a plain pointer that most tests
// simply drop. Bounds are left, top, right and bottom, so (10, 10, 85, 33) makes a button of 75 x
// 23. A caption left out is still set, to empty text.
TNxButton* ButtonOn(cl::TWinControl& parent, const cl::TRect& bounds, cl::ustring caption = u"") {
    auto* button = new TNxButton(&parent);
    button->SetParent(&parent);
    button->SetBoundsRect(bounds);
    button->SetCaption(std::move(caption));
    return button;
}

// What the theme draws for a push button in a state, on the button's colour,
// drawn off screen.
std::unique_ptr<cl::TBitmap> ThemedReference(TNxButton& button, int w, int h, int state) {
    const HWND window = button.Handle();
    // Filled with the button's colour first, so that pixels the theme leaves unpainted or blends
    // match the real button's background.
    auto reference = controlstest::FilledBitmap(w, h, button.Color());
    const cl::UniqueTheme theme = cl::ThemeServices().OpenThemeData(window, L"button");
    const RECT r{0, 0, w, h};
    ::DrawThemeBackground(theme.Get(), reference->Canvas().Handle(), BP_PUSHBUTTON, state, &r, nullptr);
    return reference;
}

// Samples every second pixel in both directions and stops at the first difference. The loops run
// over the capture's size, so the reference must be at least as large. Rgb turns the canvas's
// 0x00BBGGRR into the capture's 0xRRGGBB before the two are compared.
bool SameFace(const testing_support::ScreenCapture& shot, cl::TBitmap& reference) {
    for (int y = 0; y < shot.Height(); y += 2)
        for (int x = 0; x < shot.Width(); x += 2)
            if (shot.Pixel(x, y) != Rgb(reference.Canvas().Pixel(x, y))) {
                // Records the failure with its position and both colours. Returning right after
                // keeps a wholly different face from flooding the log.
                ADD_FAILURE() << "differs at " << x << "," << y << ": " << std::hex << shot.Pixel(x, y) << " "
                              << Rgb(reference.Canvas().Pixel(x, y));
                return false;
            }
    return true;
}

// Compares each pixel and reports no failure, because its caller expects the bitmaps to differ.
// The second bitmap must be at least as large as the first.
bool SameBitmaps(cl::TBitmap& a, cl::TBitmap& b) {
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.Canvas().Pixel(x, y) != b.Canvas().Pixel(x, y)) return false;
    return true;
}

// The real mouse moved onto the button and pressed there, the press seen.
void PressOn(TNxButton& button) {
    // The point is in the button's own coordinates, so the button must be wider than 30 and taller
    // than 12 pixels.
    const cl::TPoint inside = OnScreen(button, {30, 12});
    EXPECT_TRUE(testing_support::MouseTaken(inside));
    stdtest::MouseAt(inside, MOUSEEVENTF_LEFTDOWN);
    // Real input arrives through the message queue, so the test has to pump messages. The focus
    // arriving is the sign that the press was handled, and the wait gives up after a second
    // without failing here.
    wintest::PumpUntil([&] { return button.Focused(); }, 1000);
}

// Takes a screen point rather than a button, so that a test can also let go somewhere outside the
// one it pressed.
void ReleaseAt(cl::TPoint screen) {
    EXPECT_TRUE(testing_support::MouseTaken(screen, MOUSEEVENTF_LEFTUP));
}

// A solid colour makes the glyph's edges exact to find: clRed reads as 0xFF0000 in a capture, and
// 16 is the size the expected positions are worked out from.
std::unique_ptr<cl::TBitmap> RedGlyph() {
    return controlstest::FilledBitmap(16, 16, cl::clRed);
}

} // namespace

TEST(Button, ThemedFacesFollowTheState) {
    ASSERT_TRUE(cl::ThemeServices().ThemesEnabled());
    auto form = ShownForm(200, 160);
    TNxButton* button = ButtonOn(*form, cl::Rect(10, 10, 85, 33));
    button->SetColor(0xF5ECE0);
    auto* other = ButtonOn(*form, cl::Rect(100, 10, 175, 33));
    // A focused button has a face of its own, so the focus is parked on a second button before the
    // normal face is captured.
    other->SetFocus();
    ASSERT_TRUE(button->HasThemeData());
    struct Case {
        const char* name;
        std::function<void()> enter;
        int state;
        std::function<void()> leave;
    };
    // The cases share one button and run in order, so each leave must undo its enter. A state left
    // behind would show up in the next face.
    const Case cases[] = {
        {"normal", [] {}, PBS_NORMAL, [] {}},
        {"hot", [&] { button->Perform(cl::CM_MOUSEENTER); }, PBS_HOT, [&] { button->Perform(cl::CM_MOUSELEAVE); }},
        {"down", [&] { button->SetDown(true); }, PBS_PRESSED, [&] { button->SetDown(false); }},
        {"focused", [&] { button->SetFocus(); }, PBS_DEFAULTED, [&] { other->SetFocus(); }},
        {"disabled", [&] { button->SetEnabled(false); }, PBS_DISABLED, [&] { button->SetEnabled(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.enter();
        const auto face = CaptureClient(*button);
        // The size must match the button's bounds: 85 - 10 = 75 wide and 33 - 10 = 23 high.
        const auto expected = ThemedReference(*button, 75, 23, c.state);
        EXPECT_TRUE(SameFace(face, *expected));
        c.leave();
    }
    // Hot and normal faces differ in Wine's theme, so the probe tells states apart.
    for (int state : {PBS_HOT, PBS_PRESSED, PBS_DISABLED, PBS_DEFAULTED})
        EXPECT_FALSE(
            SameBitmaps(*ThemedReference(*button, 75, 23, PBS_NORMAL), *ThemedReference(*button, 75, 23, state)))
            << state;
}

TEST(Button, ClassicFaces) {
    stdtest::MouseParkedAfterwards parked;
    // Declared before the form, so the window is created and painted in the classic look and is
    // destroyed before that look ends.
    cl::TScopedClassicLook classic;
    auto form = ShownForm(200, 100);
    TNxButton* button = ButtonOn(*form, cl::Rect(10, 10, 85, 33));
    auto* other = ButtonOn(*form, cl::Rect(100, 10, 175, 33));
    other->SetFocus();
    const uint32_t face = SysRgb(COLOR_BTNFACE);
    const uint32_t highlight = SysRgb(COLOR_BTNHIGHLIGHT);
    const uint32_t shadow = SysRgb(COLOR_BTNSHADOW);
    const uint32_t dark = SysRgb(COLOR_3DDKSHADOW);
    const uint32_t frame = SysRgb(COLOR_WINDOWFRAME);
    {
        SCOPED_TRACE("normal");
        const auto shot = CaptureClient(*button);
        // The raised edge has light at the top left and two dark lines at the bottom right. In a
        // face of 75 x 23 the outer one runs through (74, 22), and the softer shadow lies one
        // pixel further in, at x = 73 and y = 21.
        EXPECT_EQ(shot.Pixel(0, 0), highlight);
        EXPECT_EQ(shot.Pixel(74, 22), dark);
        EXPECT_EQ(shot.Pixel(73, 10), shadow);
        EXPECT_EQ(shot.Pixel(30, 21), shadow);
        EXPECT_EQ(shot.Pixel(30, 10), face);
    }
    {
        SCOPED_TRACE("pressed");
        button->SetDown(true);
        const auto shot = CaptureClient(*button);
        // Set down without the focus, the frame is a single shadow line on both corners, and the
        // face colour begins at (1, 1).
        EXPECT_EQ(shot.Pixel(0, 0), shadow);
        EXPECT_EQ(shot.Pixel(74, 22), shadow);
        EXPECT_EQ(shot.Pixel(1, 1), face);
        button->SetDown(false);
    }
    {
        SCOPED_TRACE("focused");
        button->SetFocus();
        const auto shot = CaptureClient(*button);
        // The focus adds a frame in the window frame colour as the outermost pixel and pushes the
        // raised edge in by one: the highlight moves from (0, 0) to (1, 1), the dark corner from
        // (74, 22) to (73, 21).
        EXPECT_EQ(shot.Pixel(0, 0), frame);
        EXPECT_EQ(shot.Pixel(74, 22), frame);
        EXPECT_EQ(shot.Pixel(1, 1), highlight);
        EXPECT_EQ(shot.Pixel(73, 21), dark);
    }
    {
        SCOPED_TRACE("hot with the mouse held");
        // The block before left the button focused. Moving the focus away makes the wait in
        // PressOn, and the focus check after it, depend on this press.
        other->SetFocus();
        PressOn(*button);
        const auto shot = CaptureClient(*button);
        EXPECT_TRUE(button->Focused()); // a press takes the focus
        // Three layers from the outside in: the focus frame at (0, 0), the pressed shadow line at
        // (1, 1) and the plain face from (2, 2) on.
        EXPECT_EQ(shot.Pixel(0, 0), frame);
        EXPECT_EQ(shot.Pixel(1, 1), shadow);
        EXPECT_EQ(shot.Pixel(73, 21), shadow);
        EXPECT_EQ(shot.Pixel(2, 2), face);
        // The left button must not stay held for later tests. The point lies on the form outside
        // both buttons.
        ReleaseAt(OnScreen(*form, {180, 80}));
    }
}

// Pressed, dragged off and released elsewhere, the button lets go of the
// mouse, shows its unpressed face and has not been clicked; nor does a later
// release over it without a press click it.
TEST(Button, ReleasedElsewhereTheButtonLetsGoWithoutAClick) {
    stdtest::MouseParkedAfterwards parked;
    cl::TScopedClassicLook classic;
    auto form = ShownForm(200, 100);
    TNxButton* button = ButtonOn(*form, cl::Rect(10, 10, 85, 33));
    int clicks = 0;
    button->OnClick = [&](cl::TObject*) { ++clicks; };
    PressOn(*button);
    // The press takes the mouse capture, which is what brings a release outside the bounds back to
    // this button.
    EXPECT_EQ(::GetCapture(), button->Handle());
    EXPECT_EQ(CaptureClient(*button).Pixel(1, 1), SysRgb(COLOR_BTNSHADOW)); // pressed
    // Dragged off while still held, so that the button sees the pointer leave before the release
    // comes.
    stdtest::MouseAt(OnScreen(*form, {180, 80}));
    ReleaseAt(OnScreen(*form, {180, 80}));
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_TRUE(testing_support::MouseTaken(OnScreen(*button, {30, 12}))); // back over it, no button held
    const auto released = CaptureClient(*button);
    // The button kept the focus, whose frame covers (0, 0), so the edge that tells pressed from
    // unpressed is read at (1, 1).
    EXPECT_EQ(released.Pixel(1, 1), SysRgb(COLOR_BTNHIGHLIGHT)); // focused, not pressed
    EXPECT_TRUE(released.SavePng(testing_support::ScreenshotPath("controls", "button_released_elsewhere.png")));
    ::SendMessageW(button->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(20, 10));
    // Covers both releases so far: the one after the drag, and the WM_LBUTTONUP sent straight to
    // the window with no press before it.
    EXPECT_EQ(clicks, 0);
    // A press and release on it still clicks.
    PressOn(*button);
    ReleaseAt(OnScreen(*button, {30, 12}));
    EXPECT_EQ(clicks, 1);
}

TEST(Button, DisabledShowsTheGrayGlyphAndEmbossedCaption) {
    cl::TScopedClassicLook classic;
    auto form = ShownForm(200, 100);
    TNxButton* button = ButtonOn(*form, cl::Rect(10, 10, 110, 40), u"Save");
    // Three different channels, so that an equal-channel result can only come from the gray
    // conversion: (90 + 60 + 30) / 3 = 60, which is 0x3C.
    auto glyph = controlstest::FilledBitmap(16, 16, cl::MakeColor(90, 60, 30));
    button->SetGlyph(*glyph);
    button->SetEnabled(false);
    const auto shot = CaptureClient(*button);
    // Layout left: the glyph sits left of centre by half the caption width.
    bool gray = false, highlight = false;
    for (int x = 0; x < 100; ++x)
        for (int y = 0; y < 30; ++y) {
            if (shot.Pixel(x, y) == 0x3C3C3Cu) gray = true;
            // The limits keep the frame's own highlight, along the top and left edges, from
            // counting as caption: only x above 40 and y from 3 to 26 are taken.
            if (x > 40 && shot.Pixel(x, y) == SysRgb(COLOR_BTNHIGHLIGHT) && y > 2 && y < 27) highlight = true;
        }
    EXPECT_TRUE(gray); // (90, 60, 30) averaged to 60
    EXPECT_TRUE(highlight); // the caption's embossed light edge
}

TEST(Button, GlyphCentredWithAnEmptyCaption) {
    auto form = ShownForm(200, 100);
    TNxButton* button = ButtonOn(*form, cl::Rect(10, 10, 50, 32));
    auto glyph = RedGlyph();
    button->SetGlyph(*glyph);
    const auto shot = CaptureClient(*button);
    // 40 x 22: the glyph at (20 - 8, 11 - 8) = (12, 3), no spacing.
    EXPECT_EQ(shot.Pixel(12, 3), 0xFF0000u);
    // The last glyph pixel is (12 + 15, 3 + 15) = (27, 18).
    EXPECT_EQ(shot.Pixel(27, 18), 0xFF0000u);
    // One probe just beyond each side, left, right, above and below, pins both the position and
    // the size of the glyph.
    EXPECT_NE(shot.Pixel(11, 3), 0xFF0000u);
    EXPECT_NE(shot.Pixel(28, 18), 0xFF0000u);
    EXPECT_NE(shot.Pixel(12, 2), 0xFF0000u);
    EXPECT_NE(shot.Pixel(12, 19), 0xFF0000u);
}

TEST(Button, TransparentGlyphLeavesItsCornerColourUndrawn) {
    cl::TScopedClassicLook classic;
    auto form = ShownForm(200, 100);
    TNxButton* button = ButtonOn(*form, cl::Rect(10, 10, 50, 32));
    // A fuchsia square with a blue middle. Its corner pixel is fuchsia, and that is the colour the
    // transparent button has to leave out.
    auto glyph = controlstest::FilledBitmap(16, 16, cl::clFuchsia);
    glyph->Canvas().Brush().SetColor(cl::clBlue);
    glyph->Canvas().FillRect(cl::Rect(4, 4, 12, 12));
    button->SetGlyph(*glyph);
    button->SetTransparent(true);
    const auto shot = CaptureClient(*button);
    // The glyph starts at (12, 3) in this 40 x 22 button, so (13, 4) is its pixel (1, 1), in the
    // fuchsia border, and (20, 11) is its pixel (8, 8), in the blue middle. The classic look makes
    // the face behind it plain COLOR_BTNFACE.
    EXPECT_EQ(shot.Pixel(13, 4), SysRgb(COLOR_BTNFACE)); // magenta stays undrawn
    EXPECT_EQ(shot.Pixel(20, 11), 0x0000FFu);
}

TEST(Button, DropArrow) {
    auto form = ShownForm(200, 100);
    TNxButton* button = ButtonOn(*form, cl::Rect(10, 10, 50, 32));
    button->SetShowArrow(true);
    const auto shot = CaptureClient(*button);
    // ax = 20, ay = 9: the triangle's top edge runs from (21, 9) to (28, 9).
    EXPECT_EQ(shot.Pixel(24, 10), 0x000000u);
    EXPECT_EQ(shot.Pixel(24, 12), 0x000000u);
    // Just outside the triangle: y = 15 is below its tip and x = 19 is left of its top edge.
    EXPECT_NE(shot.Pixel(24, 15), 0x000000u);
    EXPECT_NE(shot.Pixel(19, 10), 0x000000u);
}

// The drop half of a split tool button is 16 pixels wide: its arrow is drawn
// whole inside it instead of four pixels left of its edge.
TEST(Button, NarrowDropButtonShowsTheWholeArrow) {
    auto form = ShownForm(200, 100);
    TNxButton* button = ButtonOn(*form, cl::Rect(10, 10, 26, 32));
    button->SetShowArrow(true);
    const auto shot = CaptureClient(*button);
    // ax = (16 - 9) / 2 = 3, ay = 9: the top edge from (4, 9) to (11, 9).
    for (int x = 4; x <= 11; ++x) EXPECT_EQ(shot.Pixel(x, 9), 0x000000u) << x;
    // This is ax + 4, ay + 3, the same place in the triangle as (24, 12) in the wider button of
    // the DropArrow test.
    EXPECT_EQ(shot.Pixel(7, 12), 0x000000u);
    EXPECT_NE(shot.Pixel(1, 9), 0x000000u);
}

// The glyph belongs to the object: a new window of the same button shows it.
TEST(Button, GlyphSurvivesARecreatedWindow) {
    auto form = ShownForm(200, 100);
    TNxButton* button = ButtonOn(*form, cl::Rect(10, 10, 50, 32));
    auto glyph = RedGlyph();
    button->SetGlyph(*glyph);
    const HWND first = button->Handle();
    button->RecreateWnd();
    // A different window handle shows that the window really was made anew. Without that the
    // checks below would prove nothing.
    EXPECT_NE(button->Handle(), first);
    EXPECT_FALSE(button->Glyph().Empty());
    const auto shot = CaptureClient(*button);
    // The middle of the 40 x 22 face, well inside the centred glyph, which covers x from 12 to 27
    // and y from 3 to 18.
    EXPECT_EQ(shot.Pixel(20, 11), 0xFF0000u);
}

// Theme data is closed whenever it is open, whether themes are still on or
// not, and opened again only while they are on.
TEST(Button, ThemeDataClosedWheneverOpen) {
    auto form = ShownForm(200, 100);
    // Counted after the form is shown and before the button exists, so later differences belong to
    // the button alone.
    const int open = cl::ThemeServices().OpenCount();
    TNxButton* button = ButtonOn(*form, cl::Rect(10, 10, 85, 33));
    // The theme data comes with the window, so the window is forced into being before the count is
    // checked.
    button->HandleNeeded();
    ASSERT_TRUE(button->HasThemeData());
    EXPECT_EQ(cl::ThemeServices().OpenCount(), open + 1);
    {
        cl::TScopedClassicLook off;
        // Themes already read as off when the message arrives. The old handle must still be closed
        // and no new one opened, or the count would stay one too high.
        button->Perform(WM_THEMECHANGED);
        EXPECT_FALSE(button->HasThemeData());
        EXPECT_EQ(cl::ThemeServices().OpenCount(), open);
    }
    // The end of the scope turns themes back on, but the button opens its data again only when it
    // handles this message.
    button->Perform(WM_THEMECHANGED);
    EXPECT_TRUE(button->HasThemeData());
    {
        cl::TScopedClassicLook off;
        // The same rule on another path: here the window is destroyed and made again while themes
        // are off, with no theme message performed by the test.
        button->RecreateWnd();
        EXPECT_FALSE(button->HasThemeData());
        EXPECT_EQ(cl::ThemeServices().OpenCount(), open);
    }
    button->RecreateWnd();
    EXPECT_TRUE(button->HasThemeData());
    // Freeing the button is the last way its data gets closed. The count must fall back to the
    // starting value, and the pointer is dead from here on.
    cl::FreeComponent(button);
    EXPECT_EQ(cl::ThemeServices().OpenCount(), open);
}

TEST(Button, SpaceHeldShowsPressedAndReleaseClicksOnce) {
    cl::TScopedClassicLook classic;
    auto form = ShownForm(200, 100);
    TNxButton* button = ButtonOn(*form, cl::Rect(10, 10, 85, 33), u"Go");
    int clicks = 0;
    button->OnClick = [&](cl::TObject*) { ++clicks; };
    button->SetFocus();
    ASSERT_TRUE(button->Focused());
    wintest::RouteKey(button->Handle(), VK_SPACE, true);
    wintest::RouteKey(button->Handle(), VK_SPACE, true); // auto-repeat
    const auto held = CaptureClient(*button);
    EXPECT_EQ(held.Pixel(1, 1), SysRgb(COLOR_BTNSHADOW)); // pressed frame inside the focus frame
    // Neither the first key-down nor its repeat clicks. The click belongs to the key coming up.
    EXPECT_EQ(clicks, 0);
    wintest::RouteKey(button->Handle(), VK_SPACE, false);
    EXPECT_EQ(clicks, 1);
    const auto released = CaptureClient(*button);
    // Still focused, so the edge is again read one pixel in: highlight now, where shadow was while
    // Space was held.
    EXPECT_EQ(released.Pixel(1, 1), SysRgb(COLOR_BTNHIGHLIGHT));
}

TEST(Button, EnterReachesTheActiveButtonAndEscTheCancelButton) {
    auto form = ShownForm(300, 100);
    auto* edit = new cl::TEdit(form.get());
    edit->SetParent(form.get());
    edit->SetBounds(10, 10, 100, 21);
    TNxButton* ok = ButtonOn(*form, cl::Rect(120, 10, 195, 33), u"OK");
    TNxButton* cancel = ButtonOn(*form, cl::Rect(200, 10, 275, 33), u"Cancel");
    ok->SetDefault(true);
    cancel->SetCancel(true);
    int okClicks = 0, cancelClicks = 0;
    ok->OnClick = [&](cl::TObject*) { ++okClicks; };
    cancel->OnClick = [&](cl::TObject*) { ++cancelClicks; };

    edit->SetFocus();
    // While the focus is on a control that is no button, the default button is the active one.
    EXPECT_TRUE(ok->Active());
    // The keys go to the edit, not to the buttons, so a click shows that the form passed Enter to
    // the default button and Esc to the cancel button.
    wintest::RouteKey(edit->Handle(), VK_RETURN);
    EXPECT_EQ(okClicks, 1);
    wintest::RouteKey(edit->Handle(), VK_ESCAPE);
    EXPECT_EQ(cancelClicks, 1);

    // A focused button takes Enter itself.
    cancel->SetFocus();
    EXPECT_TRUE(cancel->Active());
    EXPECT_FALSE(ok->Active());
    wintest::RouteKey(cancel->Handle(), VK_RETURN);
    // One click from Esc above and one from Enter here. The default button stays at one because
    // the focused button took the active role from it.
    EXPECT_EQ(cancelClicks, 2);
    EXPECT_EQ(okClicks, 1);

    // Disabled, the default button lets Enter go.
    edit->SetFocus();
    // The focus went back to the edit first, so Enter would have reached this button had it still
    // been enabled.
    ok->SetEnabled(false);
    wintest::RouteKey(edit->Handle(), VK_RETURN);
    EXPECT_EQ(okClicks, 1);
}

namespace {

// A timer callback of this form has no pointer of its own to carry, so the form is handed over
// here. It is null whenever no modal loop runs.
cl::TCustomForm* runningModal = nullptr;

// Ends a modal loop that the keys failed to end, so a failure cannot hang.
void CALLBACK AbortModal(HWND, UINT, UINT_PTR id, DWORD) {
    ::KillTimer(nullptr, id);
    // mrAbort is neither of the expected results, so a loop ended this way fails the test. The
    // check covers a timer message handled when no form is set.
    if (runningModal) runningModal->SetModalResult(cl::mrAbort);
}

TEST(Button, ModalResultEndsTheModalLoop) {
    struct Case {
        WORD key;
        cl::TModalResult expected;
    };
    for (const Case& c : {Case{VK_RETURN, cl::mrOk}, Case{VK_ESCAPE, cl::mrCancel}}) {
        // A fresh form for each key, so no modal result or focus carries over from the case
        // before.
        stdtest::FormPtr form(wintest::MakeShownForm(300, 100));
        auto* edit = new cl::TEdit(form.get());
        edit->SetParent(form.get());
        edit->SetBounds(10, 10, 100, 21);
        TNxButton* ok = ButtonOn(*form, cl::Rect(120, 10, 195, 33), u"OK");
        TNxButton* cancel = ButtonOn(*form, cl::Rect(200, 10, 275, 33), u"Cancel");
        ok->SetDefault(true);
        ok->SetModalResult(cl::mrOk);
        cancel->SetCancel(true);
        cancel->SetModalResult(cl::mrCancel);
        // Enter and Esc must start from the edit, so the result can only come through the default
        // or the cancel button.
        form->SetActiveControl(edit);
        // The edit needs a window before a message can be posted to it. The key is posted, not
        // sent, so that it waits in the queue until the loop in ShowModal fetches it. Sent, it
        // would be handled before the loop began.
        form->HandleNeeded();
        ::PostMessageW(edit->Handle(), WM_KEYDOWN, c.key, 1);
        runningModal = form.get();
        // With no window given, SetTimer ignores the id passed in and returns a new one, which is
        // needed to stop the timer. Five seconds is the longest a failing case can take.
        const UINT_PTR timer = ::SetTimer(nullptr, 0, 5000, AbortModal);
        EXPECT_EQ(form->ShowModal(), c.expected) << c.key;
        ::KillTimer(nullptr, timer);
        // Cleared before the form is destroyed at the end of this turn, so the callback cannot
        // reach a dead form.
        runningModal = nullptr;
    }
}

TEST(Button, ClickingWithoutAModalResultClearsTheForms) {
    auto form = ShownForm(200, 100);
    TNxButton* button = ButtonOn(*form, cl::Rect(10, 10, 85, 33));
    // A result is put there first, so that finding mrNone afterwards proves the click wrote it and
    // not that it was never set.
    form->SetModalResult(cl::mrOk);
    button->Click();
    EXPECT_EQ(form->ModalResult(), cl::mrNone);
}

TEST(Button, ANewButtonTakesItsNameAsItsCaption) {
    // A bare component as the owner is enough: names and captions are checked here without a
    // parent or a window.
    cl::TComponent owner;
    auto* fresh = new TNxButton(&owner);
    fresh->SetName(u"OkButton");
    EXPECT_EQ(fresh->Caption(), u"OkButton");
    // Renamed while its caption is still its name, it follows.
    fresh->SetName(u"Confirm");
    EXPECT_EQ(fresh->Caption(), u"Confirm");
    // A caption of its own stays.
    fresh->SetCaption(u"&OK");
    fresh->SetName(u"Other");
    EXPECT_EQ(fresh->Caption(), u"&OK");
    // Being loaded, its caption comes after its name.
    cl::TComponent loading;
    // The owner must be loading before the button is made, for the button to count as being loaded
    // when it gets its name.
    loading.BeginLoading();
    auto* loaded = new TNxButton(&loading);
    loaded->SetName(u"Loaded");
    EXPECT_EQ(loaded->Caption(), u"");
    loading.Loaded();
}

// A button its own click deletes outright, by the mouse or by Space, with its
// block refilled at once: the caller's error is named, and nothing of the
// button is read or written after.
TEST(Button, AButtonItsOwnClickFreesIsLeftAlone) {
    enum class By { Mouse, Space };
    for (const By by : {By::Mouse, By::Space}) {
        SCOPED_TRACE(by == By::Mouse ? "by the mouse" : "by Space");
        stdtest::MouseParkedAfterwards parked;
        auto form = ShownForm(200, 100);
        TNxButton* button = ButtonOn(*form, cl::Rect(10, 10, 85, 33), u"Go");
        int clicks = 0;
        testing_support::FreedMemoryScrub scrub;
        testing_support::ExpectCallerErrors named;
        button->OnClick = [&clicks, &scrub, button](cl::TObject*) {
            ++clicks;
            delete button;
            // Fills a block of the button's size right after the delete, so that a late write into
            // the freed memory can be seen by Untouched.
            scrub.Scrub({sizeof(TNxButton)});
        };
        // Kept before the click, because the button cannot be asked for its handle once it has
        // deleted itself.
        const HWND window = button->Handle();
        if (by == By::Mouse) {
            PressOn(*button);
            // The click comes with the release, so the button is still alive through PressOn. The
            // point is taken from the form: (30, 20) there is (20, 10) on the button.
            ReleaseAt(OnScreen(*form, {30, 20}));
        } else {
            button->SetFocus();
            ASSERT_TRUE(testing_support::KeysTaken({VK_SPACE}));
        }
        EXPECT_EQ(clicks, 1);
        EXPECT_FALSE(IsWindow(window));
        EXPECT_TRUE(scrub.Untouched()) << "the freed button was written to";
        EXPECT_EQ(named.Count(), 1) << "the outright delete is named";
    }
}

} // namespace

namespace {

// The box of the pixels of a colour in the capture's inner part (the face's
// frames left out); empty when there are none.
cl::TRect PixelsOf(const testing_support::ScreenCapture& shot, std::uint32_t rgb, bool dark) {
    // Starts inside out, so the first match sets all four sides. With no match Left stays greater
    // than Right, which is how the caller tells that nothing was found.
    cl::TRect box = cl::Rect(shot.Width(), shot.Height(), -1, -1);
    for (int y = 3; y < shot.Height() - 3; ++y)
        for (int x = 3; x < shot.Width() - 3; ++x) {
            const std::uint32_t p = shot.Pixel(x, y);
            // In dark mode rgb is ignored and each channel must be below 0x60, which also catches
            // softened edges of black text. The red glyph does not count, as its red channel is
            // 0xFF.
            const bool match =
                dark ? ((p >> 16) & 0xFF) < 0x60 && ((p >> 8) & 0xFF) < 0x60 && (p & 0xFF) < 0x60 : p == rgb;
            if (!match) continue;
            box.Left = std::min(box.Left, x);
            box.Top = std::min(box.Top, y);
            // Right and bottom lie one past the last pixel, as in the library's other rectangles,
            // so a 16 pixel glyph gives a box 16 wide.
            box.Right = std::max(box.Right, x + 1);
            box.Bottom = std::max(box.Bottom, y + 1);
        }
    return box;
}

} // namespace

// Each layout puts the glyph off the centre by half the caption on its side,
// and the caption on the other side of it.
TEST(Button, EachLayoutPutsTheGlyphAndTheCaptionOnTheirSides) {
    cl::TScopedClassicLook classic;
    struct Case {
        const char* name;
        TNxButtonLayout layout;
        int dx; // the glyph's shift from the centre, in half caption widths
        int dy; // in half caption heights
    };
    const Case cases[] = {
        {"left", blGlyphLeft, -1, 0},
        {"right", blGlyphRight, 1, 0},
        {"top", blGlyphTop, 0, -1},
        {"bottom", blGlyphBottom, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto form = ShownForm(300, 160);
        TNxButton* button = ButtonOn(*form, cl::Rect(10, 10, 150, 80), u"Save");
        auto glyph = RedGlyph();
        button->SetGlyph(*glyph);
        button->SetLayout(c.layout);
        cl::TBitmap measure(8, 8, cl::pf24bit);
        // The caption is measured in the button's own font, so the expected places hold whatever
        // font the system supplies.
        measure.Canvas().SetFont(button->Font());
        const cl::TSize text = measure.Canvas().TextExtent(u"Save");
        const auto shot = CaptureClient(*button);
        // The button is 140 x 70, so a centred glyph starts at (62, 27). With a caption 28 wide,
        // for example, layout left gives 62 - 14 = 48 and layout right 62 + 14 = 76.
        const int gx = 140 / 2 - 8 + c.dx * (text.cx / 2);
        const int gy = 70 / 2 - 8 + c.dy * (text.cy / 2);
        EXPECT_EQ(PixelsOf(shot, 0xFF0000u, false), cl::Rect(gx, gy, gx + 16, gy + 16));
        const cl::TRect caption = PixelsOf(shot, 0, true);
        // Stops here on an empty box, whose inverted sides would let some of the comparisons below
        // pass.
        ASSERT_LT(caption.Left, caption.Right) << "no caption drawn";
        switch (c.layout) {
        case blGlyphLeft:
            // Side by side, at least 3 pixels stay free between glyph and caption. Above and
            // below, the two may touch but not overlap.
            EXPECT_GE(caption.Left, gx + 16 + 3);
            break;
        case blGlyphRight:
            EXPECT_LE(caption.Right, gx - 3);
            break;
        case blGlyphTop:
            EXPECT_GE(caption.Top, gy + 16);
            break;
        case blGlyphBottom:
            EXPECT_LE(caption.Bottom, gy);
            break;
        }
    }
}

// The caption's accelerator clicks an enabled button through the dialog
// character message; another letter, or a disabled button, does nothing.
TEST(Button, TheCaptionsAcceleratorClicksTheButton) {
    struct Case {
        const char* name;
        char16_t key;
        bool enabled;
        int clicks;
    };
    const Case cases[] = {
        {"its letter", u's', true, 1},
        {"its letter in capitals", u'S', true, 1},
        {"another letter", u'a', true, 0},
        {"disabled", u's', false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto form = ShownForm(200, 100);
        TNxButton* button = ButtonOn(*form, cl::Rect(10, 10, 85, 33), u"&Save");
        // Lets the form show whether the whole click ran: its result becomes mrOk with a click and
        // stays mrNone without one.
        button->SetModalResult(cl::mrOk);
        button->SetEnabled(c.enabled);
        int clicks = 0;
        button->OnClick = [&clicks](cl::TObject*) { ++clicks; };
        const LRESULT taken = button->Perform(cl::CM_DIALOGCHAR, c.key, 0);
        EXPECT_EQ(clicks, c.clicks);
        // The message returns 1 when the button took the character and 0 when it did not, the same
        // numbers as the clicks expected.
        EXPECT_EQ(taken, c.clicks);
        EXPECT_EQ(form->ModalResult(), c.clicks ? cl::mrOk : cl::mrNone);
    }
}

// A double click reaches OnDblClick only while EnableDblClick is on; the
// press and release still click the button either way.
TEST(Button, EnableDblClickDecidesWhetherADoubleClickIsDelivered) {
    struct Case {
        const char* name;
        // Applied in order. An empty list leaves the button as made, with double clicks on.
        std::vector<bool> settings;
        int doubleClicks;
    };
    const Case cases[] = {
        {"as made", {}, 1},
        {"switched off", {false}, 0},
        {"switched off and on again", {false, true}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto form = ShownForm(200, 100);
        TNxButton* button = ButtonOn(*form, cl::Rect(10, 10, 85, 33), u"Go");
        for (const bool on : c.settings) button->SetEnableDblClick(on);
        EXPECT_EQ(button->EnableDblClick(), c.settings.empty() || c.settings.back());
        int doubleClicks = 0;
        int clicks = 0;
        button->OnDblClick = [&doubleClicks](cl::TObject*) { ++doubleClicks; };
        button->OnClick = [&clicks](cl::TObject*) { ++clicks; };
        ::SendMessageW(button->Handle(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(20, 10));
        ::SendMessageW(button->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(20, 10));
        EXPECT_EQ(doubleClicks, c.doubleClicks);
        // WM_LBUTTONDBLCLK stands in for the second press of a double click, so it has to count as
        // a press too, or the release after it would not click.
        EXPECT_EQ(clicks, 1);
    }
}
