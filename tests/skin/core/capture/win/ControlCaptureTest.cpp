#include "skin/core/capture/win/ControlCapture.h"

#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/stdctrls/TListBox.h"
#include "classlib/gui/window/ClientOffset.h"
#include "skin/core/animutil/win/ControlGeometry.h"
#include "skin/core/capture/CaptureMessages.h"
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
    bool answers = false;
    int depth = 0;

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

using FormPtr = std::unique_ptr<cl::TForm, cl::ComponentDeleter>;

} // namespace

TEST(ControlCaptureTest, EachKindOfWindowGetsItsRequestsInOrder) {
    struct Case {
        const char* what;
        bool answers;
        std::vector<std::string> expected;
    };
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
    auto picture = GrabControlToSeBitmap(*form, client);
    ASSERT_EQ(picture->Width(), client.Width());
    EXPECT_EQ(picture->Bits()[100 + 80 * picture->Width()] & kRgbMask, 0xFF0000u);
    EXPECT_NE(picture->Bits()[10 + 10 * picture->Width()] & kRgbMask, 0x0000FFu);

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
    child->SetBounds(40, 20, 50, 50);
    wintest::PumpUntil([] { return false; }, 100);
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
    ASSERT_GT(offset.Y, 2);
    EXPECT_EQ(picture->Bits()[offset.X + 2 + (offset.Y + 1) * picture->Width()] & kRgbMask, 0x0000FFu);
}
