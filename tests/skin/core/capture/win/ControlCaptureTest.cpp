/*
 * Captures live windows and checks two things: which window messages a captured control receives
 * and in what order, and which pixels end up in the picture. The order tests attach a Recorder to
 * the window before grabbing it and compare its log with an expected list. The pixel tests fill
 * forms and panels with flat colours, grab them and sample points on either side of an edge, where
 * a wrong offset or a missing clip would change the colour. Several of them also attach a
 * Recorder, only to make the form answer WM_PAINTSKINTODC.
 */
#include "skin/core/capture/win/ControlCapture.h"

#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/stdctrls/TListBox.h"
#include "classlib/gui/window/ClientOffset.h"
#include "skin/core/animutil/win/ControlGeometry.h"
#include "skin/core/capture/CaptureMessages.h"
#include "tests/support/gui/OnScreen.h"
#include "tests/support/gui/WinTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace skincore;

namespace {

// Logs the capture requests that reach a control (not those its own default
// handling sends itself while answering one) and may answer the protocol.
struct Recorder {
    std::vector<std::string> log;
    // When set, the hook replies to WM_PAINTSKINTODC itself and the control's own handling never
    // sees that message. Nothing is drawn for the frame in that case.
    bool answers = false;
    // Number of next() calls now running. Above zero, an arriving message was sent from inside the
    // control's own handling and is kept out of the log.
    int depth = 0;

    // The name is logged before the message is handled, so the log keeps the order of arrival even
    // when handling one request sends others.
    void Attach(cl::TControl& control) {
        control.InstallWindowProcHook([this](cl::TMessage& m, const cl::TWndMethod& next) {
            const std::string name = Name(m);
            if (!name.empty() && depth == 0) log.push_back(name);
            if (m.Msg == WM_PAINTSKINTODC && answers) {
                m.Result = PaintedSkinToDCReply;
                return;
            }
            ++depth;
            next(m);
            --depth;
        });
    }

    // Returns an empty string for messages that are not to be logged. Erase and paint count only
    // with a nonzero WParam, which carries the device context to draw into; an ordinary WM_PAINT
    // has zero there and would otherwise add entries that no capture caused. For WM_PRINT the
    // drawing flags in LParam become part of the name.
    static std::string Name(const cl::TMessage& m) {
        switch (m.Msg) {
        case WM_PAINTSKINTODC:
            return "skin";
        case WM_ENDPAINTSKINTODC:
            return "endskin";
        case WM_ERASEBKGND:
            return m.WParam ? "erase" : "";
        case WM_PAINT:
            return m.WParam ? "paint" : "";
        case WM_PRINT:
            return "print " + std::to_string(m.LParam);
        default:
            return "";
        }
    }
};

class PlainControl : public cl::TCustomControl {
public:
    explicit PlainControl(cl::TComponent* owner) : TCustomControl(owner) {}
};

// A control with a sunken edge that paints its frame on the capture's request
// and whose client painting reaches four pixels beyond its client area on
// every side.
class FramedControl : public cl::TCustomControl {
public:
    explicit FramedControl(cl::TComponent* owner) : TCustomControl(owner) {}

    void WndProc(cl::TMessage& m) override {
        if (m.Msg == WM_PAINTSKINTODC) {
            Fill(m, cl::TRect{0, 0, Width(), Height()}, RGB(0, 255, 0));
            m.Result = PaintedSkinToDCReply;
            return;
        }
        // Reports the erase as done without drawing, so a sampled pixel can only get its colour
        // from the green frame or the red client.
        if (m.Msg == WM_ERASEBKGND && m.WParam) {
            m.Result = 1;
            return;
        }
        if (m.Msg == WM_PAINT && m.WParam) {
            // Client coordinates. In the 60 x 40 test control the client is 56 x 36 at (2, 2), so
            // this fill would span window x from -2 to 62 and hide the whole two-pixel frame if
            // the capture did not clip it.
            Fill(m, cl::TRect{-4, -4, ClientWidth() + 4, ClientHeight() + 4}, RGB(255, 0, 0));
            return;
        }
        TCustomControl::WndProc(m);
    }

protected:
    void CreateParams(cl::TCreateParams& params) override {
        TCustomControl::CreateParams(params);
        params.ExStyle |= WS_EX_CLIENTEDGE;
    }

private:
    // Draws into the device context in WParam. The right and bottom edges of the rectangle are not
    // filled, and the brush is deleted after use because each call creates its own.
    static void Fill(const cl::TMessage& m, const cl::TRect& r, COLORREF color) {
        const RECT rect{r.Left, r.Top, r.Right, r.Bottom};
        const HBRUSH brush = ::CreateSolidBrush(color);
        ::FillRect(reinterpret_cast<HDC>(m.WParam), &rect, brush);
        ::DeleteObject(brush);
    }
};

// Controls of these classes are captured by the grabbers registered for them.
class MarkedPanel : public wintest::ColorPanel {
public:
    using ColorPanel::ColorPanel;
};

// Counts its calls and leaves the bitmap untouched, so the area of a control it handles keeps what
// was drawn there before.
class CountingGrabber : public TseGrabber {
public:
    explicit CountingGrabber(int& grabs) : grabs_(grabs) {}
    void GrabToBitmap(cl::TBitmap&, int, int, cl::TWinControl&, const cl::TRect&) override { ++grabs_; }

private:
    int& grabs_;
};

// Pairs a test for MarkedPanel with a factory. The factory makes a new grabber at each call, so
// the count is kept in the caller's variable, which must outlive any use of the factory.
TseGrabberClass CountingGrabberFor(int& grabs) {
    return {[](const cl::TWinControl& control) { return dynamic_cast<const MarkedPanel*>(&control) != nullptr; },
            [&grabs] { return std::unique_ptr<TseGrabber>(std::make_unique<CountingGrabber>(grabs)); }};
}

using FormPtr = std::unique_ptr<cl::TForm, cl::ComponentDeleter>;

} // namespace

TEST(ControlCaptureTest, EachKindOfWindowGetsItsRequestsInOrder) {
    struct Case {
        const char* what;
        bool answers;
        std::vector<std::string> expected;
    };
    // The number after "print" is the sum of the WM_PRINT flags: 14 is non-client (2), client (4)
    // and erase background (8).
    const Case formCases[] = {
        {"form that paints its frame", true, {"skin", "erase", "paint", "paint"}},
        {"form that does not", false, {"skin", "print 14", "paint", "paint"}},
    };
    for (const Case& c : formCases) {
        SCOPED_TRACE(c.what);
        FormPtr form(wintest::MakeShownForm(120, 80));
        Recorder recorder;
        recorder.answers = c.answers;
        recorder.Attach(*form);
        auto bitmap = GrabControlToBitmap(*form, cl::TRect{0, 0, form->Width(), form->Height()});
        EXPECT_EQ(recorder.log, c.expected);
    }

    enum class Kind { Plain, Container, List };
    // Here 2 asks for the non-client part alone, so erase and paint follow separately. The list
    // box gets 30, which is 14 plus children (16), and needs no further request. Unlike a form, a
    // control that answered "skin" is also sent "endskin", and a container gets one more paint
    // after it.
    const struct {
        const char* what;
        Kind kind;
        bool answers;
        std::vector<std::string> expected;
    } controlCases[] = {
        {"control that paints its frame", Kind::Plain, true, {"skin", "erase", "paint", "endskin"}},
        {"container that paints its frame", Kind::Container, true, {"skin", "erase", "paint", "endskin", "paint"}},
        {"control that does not", Kind::Plain, false, {"skin", "print 2", "erase", "paint"}},
        {"list box that does not", Kind::List, false, {"skin", "print 30"}},
    };
    for (const auto& c : controlCases) {
        SCOPED_TRACE(c.what);
        FormPtr form(wintest::MakeShownForm(120, 80));
        cl::TWinControl* control = nullptr;
        if (c.kind == Kind::Plain)
            control = new PlainControl(form.get());
        else if (c.kind == Kind::Container)
            control = new wintest::ColorPanel(form.get());
        else
            control = new cl::TListBox(form.get());
        control->SetParent(form.get());
        control->SetBounds(5, 5, 60, 40);
        Recorder recorder;
        recorder.answers = c.answers;
        recorder.Attach(*control);
        auto bitmap = GrabControlToBitmap(*control, cl::TRect{0, 0, 60, 40});
        EXPECT_EQ(recorder.log, c.expected);
    }
}

TEST(ControlCaptureTest, AHiddenFormIsCapturedAndAHiddenControlIsNot) {
    wintest::App();
    FormPtr form(new cl::TForm(&wintest::App()));
    form->SetBounds(40, 40, 200, 150);
    form->SetColor(cl::clRed);
    Recorder frame; // paints its own frame, so its client is erased at the client origin
    frame.answers = true;
    frame.Attach(*form);
    auto* hidden = new wintest::ColorPanel(form.get(), cl::clBlue);
    hidden->SetParent(form.get());
    hidden->SetBounds(0, 0, 50, 50);
    hidden->SetVisible(false);
    ASSERT_FALSE(::IsWindowVisible(form->Handle()));
    const cl::TRect client = GetClientRectInWindow(*form);
    // Only the client part is grabbed, so picture coordinates equal client coordinates: (100, 80)
    // is bare form and (10, 10) lies under the hidden panel.
    auto picture = GrabControlToSeBitmap(*form, client);
    ASSERT_EQ(picture->Width(), client.Width());
    EXPECT_EQ(picture->Bits()[100 + 80 * picture->Width()] & kRgbMask, 0xFF0000u);
    EXPECT_NE(picture->Bits()[10 + 10 * picture->Width()] & kRgbMask, 0x0000FFu);

    // Left equals right, so the area has no width; the result is still a bitmap object, but an
    // empty one.
    auto empty = GrabControlToBitmap(*form, cl::TRect{5, 5, 5, 30});
    EXPECT_TRUE(empty->Empty());
}

TEST(ControlCaptureTest, AChildIsCutAtItsParentsClientEdge) {
    FormPtr form(wintest::MakeShownForm(160, 100));
    auto* panel = new wintest::ColorPanel(form.get(), cl::clBlue);
    panel->SetParent(form.get());
    panel->SetBounds(10, 10, 60, 40);
    auto* child = new wintest::ColorPanel(form.get(), cl::clRed);
    child->SetParent(panel);
    // Relative to the panel, so in the form the child spans x 50 to 100 and y 30 to 80, while the
    // panel ends at x 70 and y 50. The samples at (80, 35) and (65, 55) are inside the child's
    // bounds but past the panel's right and bottom edges.
    child->SetBounds(40, 20, 50, 50);
    Recorder frame;
    frame.answers = true;
    frame.Attach(*form);
    const cl::TRect client = GetClientRectInWindow(*form);
    auto picture = GrabControlToSeBitmap(*form, client);
    const auto at = [&](int x, int y) { return picture->Bits()[x + y * picture->Width()] & kRgbMask; };
    EXPECT_EQ(at(15, 15), 0x0000FFu); // the panel
    EXPECT_EQ(at(10 + 55, 10 + 25), 0xFF0000u); // the child inside the panel
    EXPECT_EQ(at(10 + 70, 10 + 25), 0xFFFFFFu); // the child's part beyond it: the form
    EXPECT_EQ(at(10 + 55, 10 + 45), 0xFFFFFFu);
}

TEST(ControlCaptureTest, ChildrenNearTheTopOfAFormAreCapturedWhole) {
    // The form's caption lies above its client area; a child at the client's
    // top must not lose that many rows.
    FormPtr form(wintest::MakeShownForm(160, 100));
    form->SetBorderStyle(cl::bsSizeable);
    auto* panel = new wintest::ColorPanel(form.get(), cl::clBlue);
    panel->SetParent(form.get());
    panel->SetBounds(0, 0, 60, 40);
    Recorder frame;
    frame.answers = true;
    frame.Attach(*form);
    auto picture = GrabControlToSeBitmap(*form, cl::TRect{0, 0, form->Width(), form->Height()});
    const cl::TPoint offset = cl::ClientOffsetInWindow(*form);
    // Guards the sample below: it reads the panel's second row, which would be among the lost rows
    // only if the client starts more than one row down.
    ASSERT_GT(offset.Y, 2);
    EXPECT_EQ(picture->Bits()[offset.X + 2 + (offset.Y + 1) * picture->Width()] & kRgbMask, 0x0000FFu);
}

TEST(ControlCaptureTest, AWindowThatPaintsItsFrameHasItsClientPaintedInside) {
    FormPtr form(wintest::MakeShownForm(120, 80));
    auto* control = new FramedControl(form.get());
    control->SetParent(form.get());
    control->SetBounds(5, 5, 60, 40);
    const cl::TPoint client = cl::ClientOffsetInWindow(*control);
    ASSERT_EQ(client, (cl::TPoint{2, 2}));
    auto picture = GrabControlToSeBitmap(*control, cl::TRect{0, 0, 60, 40});
    // Pictures hold red in the high byte, 0xFF0000, whereas the COLORREF made by RGB(255, 0, 0) is
    // 0x0000FF. The sampled client corners (2, 2) and (57, 37) are its first and last pixels: 2 +
    // 56 - 1 = 57 and 2 + 36 - 1 = 37.
    const auto at = [&](int x, int y) { return picture->Bits()[x + y * picture->Width()] & kRgbMask; };
    // The frame where the request put it, the client from the client's corner
    // on, and nothing of the client painting beyond the client area.
    EXPECT_EQ(at(0, 0), 0x00FF00u);
    EXPECT_EQ(at(1, 20), 0x00FF00u);
    EXPECT_EQ(at(59, 39), 0x00FF00u);
    EXPECT_EQ(at(58, 20), 0x00FF00u);
    EXPECT_EQ(at(2, 2), 0xFF0000u);
    EXPECT_EQ(at(57, 37), 0xFF0000u);
}

TEST(ControlCaptureTest, TheLatestGrabberClassThatMatchesPaintsTheControl) {
    FormPtr form(wintest::MakeShownForm(160, 100));
    auto* plain = new wintest::ColorPanel(form.get(), cl::clRed);
    plain->SetParent(form.get());
    plain->SetBounds(0, 0, 40, 40);
    auto* marked = new MarkedPanel(form.get(), cl::clBlue);
    marked->SetParent(form.get());
    marked->SetBounds(60, 0, 40, 40);
    Recorder frame;
    frame.answers = true;
    frame.Attach(*form);
    const cl::TRect client = GetClientRectInWindow(*form);

    int first = 0;
    int second = 0;
    RegisterGrabberClass(CountingGrabberFor(first));
    auto picture = GrabControlToSeBitmap(*form, client);
    // Captures the pointer by reference, so it reads whichever picture the variable holds at the
    // time of the call.
    const auto at = [&](int x, int y) { return picture->Bits()[x + y * picture->Width()] & kRgbMask; };
    EXPECT_EQ(first, 1);
    EXPECT_EQ(at(20, 20), 0xFF0000u); // the windowed-control grabber as ever
    EXPECT_EQ(at(80, 20), 0xFFFFFFu); // the counting one paints nothing

    // Both registered classes now match the marked panel. The first count staying at 1 shows that
    // the newer one replaces the older for this control instead of running in addition to it.
    RegisterGrabberClass(CountingGrabberFor(second));
    picture = GrabControlToSeBitmap(*form, client);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST(ControlCaptureTest, TheScreenIsPhotographedWhereAsked) {
    FormPtr form(wintest::MakeShownForm(120, 80));
    form->SetColor(cl::clRed);
    form->Show();
    ASSERT_TRUE(wintest::WaitUntilOnScreen(form->Handle()));
    POINT corner{0, 0};
    ::ClientToScreen(form->Handle(), &corner);
    // Screen coordinates, 40 x 20 pixels and wholly inside the client, so the sample at (20, 10)
    // is the middle of the photo.
    const cl::TRect area{corner.x + 10, corner.y + 10, corner.x + 50, corner.y + 30};
    std::unique_ptr<TseBitmap> photo;
    // A window's colour may reach the screen some time after it is shown, so the photo is retaken
    // until its middle is red. The size checks below use the last one taken.
    const bool red = wintest::PumpUntil([&] {
        photo = GrabScreenToSeBitmap(area);
        return (photo->Bits()[20 + 10 * photo->Width()] & kRgbMask) == 0xFF0000u;
    });
    EXPECT_TRUE(red);
    EXPECT_EQ(photo->Width(), 40);
    EXPECT_EQ(photo->Height(), 20);
    EXPECT_TRUE(GrabScreen(cl::TRect{corner.x, corner.y, corner.x, corner.y + 20})->Empty());
}
