/*
 * Checks a panel's painting, layout, caption and window style on real windows. Most tests build a
 * form, put a panel on it, set properties and then read pixels from a capture, or bounds and
 * window state directly. The see-through style gets the most attention: what it shows comes from
 * its parent, which may be a control of the class library or a bare platform window, and it
 * changes the window's extended style and what has to be repainted after a move.
 */
#include "tests/support/gui/ControlsTestSupport.h"
#include "tests/support/gui/StdControlTestSupport.h"

#include "classlib/gui/window/services/TScopedClassicLook.h"
#include "controls/common/ColorMixing.h"
#include "controls/panels/TNxPanel.h"

#include <gtest/gtest.h>

#include <vector>

using namespace nx;
using stdtest::CaptureClient;
using stdtest::ShownForm;
using wintest::Rgb;

namespace {

// Borders are cleared so that samples on the outermost pixels read the background; a test that
// wants borders sets them again.
TNxPanel* PanelOn(cl::TCustomForm& form, const cl::TRect& bounds) {
    auto* panel = new TNxPanel(&form);
    panel->SetParent(&form);
    panel->SetBoundsRect(bounds);
    panel->SetPanelBorders({});
    return panel;
}

} // namespace

TEST(Panel, BlueSchemeVerticalGradient) {
    auto form = ShownForm(200, 120);
    TNxPanel* panel = PanelOn(*form, cl::Rect(10, 10, 110, 110));
    panel->SetBackgroundStyle(pbVertGradient);
    panel->SetColorScheme(csBlue);
    const auto shot = CaptureClient(*panel);
    // clWindow is a system colour, so it is resolved to plain RGB before it is blended.
    const cl::TColor window = cl::ColorToRGB(cl::clWindow);
    EXPECT_EQ(shot.Pixel(50, 0), Rgb(window));
    // Row i of 100 is blended at i / 100, so the last row stops at 0.99, just short of the end
    // colour.
    EXPECT_EQ(shot.Pixel(50, 99), Rgb(BlendColors(window, 0xFFEFE3, 99 / 100.0)));
    EXPECT_EQ(shot.Pixel(50, 50), Rgb(BlendColors(window, 0xFFEFE3, 0.5)));
    EXPECT_EQ(shot.Pixel(0, 50), shot.Pixel(99, 50)); // rows are even
}

TEST(Panel, HorizontalGradientEndsInColorWithoutAdaptiveColours) {
    auto form = ShownForm(200, 120);
    TNxPanel* panel = PanelOn(*form, cl::Rect(0, 0, 100, 50));
    panel->SetBackgroundStyle(pbHorzGradient);
    panel->SetAdaptiveColors(false);
    panel->SetColor(cl::clSilver);
    // With adaptive colours off, the base colour is the panel's own colour and not one from the
    // scheme.
    EXPECT_EQ(panel->BaseColor(), cl::clSilver);
    const auto shot = CaptureClient(*panel);
    EXPECT_EQ(shot.Pixel(0, 20), Rgb(cl::ColorToRGB(cl::clWindow)));
    EXPECT_EQ(shot.Pixel(99, 20), Rgb(BlendColors(cl::ColorToRGB(cl::clWindow), cl::clSilver, 0.99)));
}

TEST(Panel, BorderPenOnTheOuterPixels) {
    struct Case {
        TPanelBorders borders;
        bool left, top, right, bottom;
    };
    const Case cases[] = {
        {{boLeft, boTop, boRight, boBottom}, true, true, true, true},
        {{boBottom}, false, false, false, true},
        {{}, false, false, false, false},
    };
    // One panel serves all the cases, so a border set by one case must also vanish in the next.
    auto form = ShownForm(200, 120);
    TNxPanel* panel = PanelOn(*form, cl::Rect(0, 0, 60, 40));
    panel->SetBackgroundStyle(pbSolid);
    panel->SetAdaptiveColors(false);
    panel->SetColor(cl::clYellow);
    panel->BorderPen().SetColor(cl::clRed);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.borders.Bits());
        panel->SetPanelBorders(c.borders);
        const auto shot = CaptureClient(*panel);
        auto expect = [&](bool border, int x, int y) {
            EXPECT_EQ(shot.Pixel(x, y), border ? Rgb(cl::clRed) : Rgb(cl::clYellow)) << x << "," << y;
        };
        // Each point is near the middle of its side, away from the corners, where two border lines
        // would meet and hide which of them was drawn.
        expect(c.left, 0, 20);
        expect(c.top, 30, 0);
        expect(c.right, 59, 20);
        expect(c.bottom, 30, 39);
        // The background fills the rest, up to the border lines.
        EXPECT_EQ(shot.Pixel(1, 1), Rgb(cl::clYellow));
        EXPECT_EQ(shot.Pixel(58, 38), Rgb(cl::clYellow));
    }
}

TEST(Panel, InnerMarginsPlaceAnAlignedChild) {
    auto form = ShownForm(200, 120);
    TNxPanel* panel = PanelOn(*form, cl::Rect(0, 0, 100, 60));
    panel->InnerMargins().SetRect(3, 3, 3, 3);
    auto* child = new wintest::ColorPanel(form.get());
    child->SetParent(panel);
    child->SetAlign(cl::alClient);
    // The margins are taken off each side of 100 by 60: 100 - 3 = 97 and 60 - 3 = 57.
    EXPECT_EQ(child->BoundsRect(), cl::Rect(3, 3, 97, 57));
    // Changing a margin lays out the child again at once, with no further call.
    panel->InnerMargins().SetLeft(10);
    EXPECT_EQ(child->Left(), 10);
}

TEST(Panel, AutoSizeKeepsRoomForTheCaptionAndMargins) {
    auto form = ShownForm(300, 120);
    TNxPanel* panel = PanelOn(*form, cl::Rect(0, 0, 10, 5));
    panel->InnerMargins().SetRect(4, 3, 6, 2);
    panel->SetCaption(u"A caption wider than ten pixels");
    // A one-pixel bitmap is enough, since its canvas is used only to measure the caption in the
    // panel's font.
    cl::TBitmap probe(1, 1);
    probe.Canvas().SetFont(panel->Font());
    const cl::TSize caption = probe.Canvas().TextExtent(panel->Caption());
    panel->SetAutoSize(true);
    // The width is the text plus the left margin 4, the right margin 6 and 2 more pixels; the
    // height adds only the margins 3 and 2.
    EXPECT_EQ(panel->Width(), caption.cx + 4 + 6 + 2);
    EXPECT_EQ(panel->Height(), caption.cy + 3 + 2);
    // It grows, but never shrinks below what it has.
    panel->SetAutoSize(false);
    panel->SetBounds(0, 0, 280, 60);
    // Turning it on again makes the panel work out its size anew, with 280 by 60 as the size it
    // already has.
    panel->SetAutoSize(true);
    EXPECT_EQ(panel->Width(), 280);
    EXPECT_EQ(panel->Height(), 60);
}

TEST(Panel, EraseOnlyWithFullRepaint) {
    auto form = ShownForm(200, 120);
    TNxPanel* panel = PanelOn(*form, cl::Rect(0, 0, 40, 40));
    panel->SetColor(cl::clLime);
    auto target = controlstest::FilledBitmap(40, 40, cl::clBlue);
    const HDC dc = target->Canvas().Handle();
    // The message is sent by hand with the bitmap's DC, so the pixels show what this handler alone
    // paints. It answers 1, meaning erased, even though the blue is left untouched.
    EXPECT_EQ(panel->Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc)), 1);
    EXPECT_EQ(target->Canvas().Pixel(5, 5), cl::clBlue);
    panel->SetFullRepaint(true);
    panel->Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc));
    EXPECT_EQ(target->Canvas().Pixel(5, 5), cl::clLime);
}

TEST(Panel, ClassicControlStyleFillsTheBaseColour) {
    auto form = ShownForm(200, 120);
    TNxPanel* panel = PanelOn(*form, cl::Rect(0, 0, 60, 40));
    panel->SetBackgroundStyle(pbControl);
    {
        // The block limits the classic look to the first capture; after it the same panel is
        // painted with visual styles again, so the two colours have to differ.
        cl::TScopedClassicLook off;
        const auto shot = CaptureClient(*panel);
        EXPECT_EQ(shot.Pixel(30, 20), Rgb(0xFFEFE3));
    }
    const auto themed = CaptureClient(*panel);
    EXPECT_NE(themed.Pixel(30, 20), Rgb(0xFFEFE3));
}

TEST(Panel, TransparentShowsOurOwnParent) {
    auto form = ShownForm(200, 120);
    auto* back = new wintest::ColorPanel(form.get(), cl::clFuchsia);
    back->SetParent(form.get());
    back->SetBounds(0, 0, 200, 120);
    auto* panel = new TNxPanel(form.get());
    panel->SetParent(back);
    panel->SetBounds(20, 20, 60, 40);
    panel->SetPanelBorders({});
    panel->SetBackgroundStyle(pbTransparent);
    const auto shot = CaptureClient(*panel);
    // The fuchsia belongs to the panel behind, so finding it in this capture shows that the
    // parent's picture was drawn through.
    EXPECT_EQ(shot.Pixel(30, 20), Rgb(cl::clFuchsia));
}

namespace {

// A platform window that paints green only when asked to print its client
// area: its WM_PAINT ignores any DC passed with it, as DefWindowProc classes do.
LRESULT CALLBACK PrintOnlyProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    // For this message wParam is the DC to draw into, which is how the panel can get the green
    // into its own painting.
    if (msg == WM_PRINTCLIENT) {
        RECT r;
        ::GetClientRect(window, &r);
        const HBRUSH green = ::CreateSolidBrush(RGB(0, 160, 0));
        ::FillRect(reinterpret_cast<HDC>(wParam), &r, green);
        ::DeleteObject(green);
        return 0;
    }
    // Answers that the background is erased without painting it, so green can come only from the
    // print request above.
    if (msg == WM_ERASEBKGND) return 1;
    return ::DefWindowProcW(window, msg, wParam, lParam);
}

} // namespace

TEST(Panel, TransparentAsksAPlatformParentToPrintItsClient) {
    auto form = ShownForm(200, 120);
    WNDCLASSW wc{};
    wc.lpfnWndProc = PrintOnlyProc;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.lpszClassName = L"ZyrPrintOnlyParent";
    ::RegisterClassW(&wc);
    const HWND host = ::CreateWindowExW(0, L"ZyrPrintOnlyParent", L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0,
                                        200, 120, form->Handle(), nullptr, wc.hInstance, nullptr);
    // Also catches a failed registration, since no window can be made from an unknown class.
    ASSERT_NE(host, nullptr);
    auto* panel = new TNxPanel(form.get());
    // The parent is a bare window handle here, so there is no class library control whose painting
    // could be used.
    panel->SetParentWindow(host);
    panel->SetBounds(20, 20, 60, 40);
    panel->SetPanelBorders({});
    panel->SetBackgroundStyle(pbTransparent);
    panel->HandleNeeded();
    ::ShowWindow(panel->Handle(), SW_SHOWNA);
    const auto shot = CaptureClient(*panel);
    // 160 is 0xA0, so the brush's RGB(0, 160, 0) reads back as 0x00A000.
    EXPECT_EQ(shot.Pixel(30, 20), 0x00A000u);
    // Goes before the host, because destroying a window also destroys its child windows, the
    // panel's among them.
    cl::FreeComponent(panel);
    ::DestroyWindow(host);
}

TEST(Panel, ANewPanelTakesItsNameAsItsCaption) {
    cl::TComponent owner;
    auto* panel = new TNxPanel(&owner);
    panel->SetName(u"ToolPanel");
    EXPECT_EQ(panel->Caption(), u"ToolPanel");
    // A caption cleared by hand stays empty; the later rename must not fill it again.
    panel->SetCaption(u"");
    panel->SetName(u"Renamed");
    EXPECT_EQ(panel->Caption(), u"");
}

// Only a see-through panel's window is made transparent to its siblings'
// painting; switching the style makes the window again with or without it.
TEST(Panel, OnlyASeeThroughPanelHasATransparentWindow) {
    struct Case {
        const char* name;
        std::vector<TNxPanelBackgroundStyle> styles;
        bool transparent;
    };
    const Case cases[] = {
        {"as made", {}, false},
        {"see-through", {pbTransparent}, true},
        {"see-through, then a gradient", {pbTransparent, pbVertGradient}, false},
        {"a gradient, then see-through", {pbVertGradient, pbTransparent}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto form = ShownForm(200, 120);
        TNxPanel* panel = PanelOn(*form, cl::Rect(20, 20, 80, 60));
        // The window is made first, so each style change has to act on an existing window.
        panel->HandleNeeded();
        for (const TNxPanelBackgroundStyle style : c.styles) panel->SetBackgroundStyle(style);
        // The handle is asked for after the last style change, because a change can replace the
        // window and leave an earlier handle stale.
        const LONG_PTR exStyle = ::GetWindowLongPtrW(panel->Handle(), GWL_EXSTYLE);
        EXPECT_EQ((exStyle & WS_EX_TRANSPARENT) != 0, c.transparent);
    }
}

// What shows through a see-through panel changes with its place and size:
// moved or sized, the whole panel waits to be painted again.
TEST(Panel, ASeeThroughPanelMovedOrSizedRepaintsWhole) {
    struct Case {
        const char* name;
        cl::TRect bounds;
    };
    // The panel starts as 60 by 40 at (20, 20). The first case keeps the size and the second keeps
    // the corner, so each change is also tried alone.
    const Case cases[] = {
        {"moved", cl::Rect(40, 30, 100, 70)},
        {"made smaller", cl::Rect(20, 20, 60, 50)},
        {"moved and made larger", cl::Rect(10, 10, 90, 80)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto form = ShownForm(200, 120);
        TNxPanel* panel = PanelOn(*form, cl::Rect(20, 20, 80, 60));
        panel->SetBackgroundStyle(pbTransparent);
        ::UpdateWindow(form->Handle());
        ::UpdateWindow(panel->Handle());
        // Nothing may be pending yet; otherwise the update area read below might not come from the
        // new bounds.
        ASSERT_FALSE(::GetUpdateRect(panel->Handle(), nullptr, FALSE));
        panel->SetBoundsRect(c.bounds);
        // Receives the update area's bounding box in client coordinates, so the whole panel reads
        // as 0, 0 and the new width and height, such as 40 by 30 for the smaller one.
        RECT pending{};
        ASSERT_TRUE(::GetUpdateRect(panel->Handle(), &pending, FALSE));
        EXPECT_EQ(pending.left, 0);
        EXPECT_EQ(pending.top, 0);
        EXPECT_EQ(pending.right, c.bounds.Width());
        EXPECT_EQ(pending.bottom, c.bounds.Height());
    }
}
