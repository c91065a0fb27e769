/*
 * Runs edit and memo controls as real windows on a shown form and checks what the window itself
 * reports, next to what the properties say. Helpers create the edit, find the box inside it and
 * list the pixels of its frame. The border tests take screen captures and compare the frame with a
 * theme part drawn off screen, or with the control's own colour. A window must exist before
 * messages are sent or pixels read, so controls get a parent, bounds and a handle first.
 */
#include "tests/support/gui/ControlsTestSupport.h"
#include "tests/support/gui/StdControlTestSupport.h"

#include "classlib/core/Exception.h"
#include "classlib/gui/forms/TScreen.h"
#include "classlib/gui/handles/ObjectSelection.h"
#include "classlib/gui/window/TThemeServices.h"
#include "classlib/gui/window/services/TScopedClassicLook.h"
#include "controls/edits/ReversedArrowCursor.h"
#include "controls/edits/TNxEdit.h"
#include "controls/edits/TNxMemo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

using namespace nx;
using stdtest::ShownForm;

namespace {

TNxEdit* EditOn(cl::TWinControl& parent) {
    auto* edit = new TNxEdit(&parent);
    edit->SetParent(&parent);
    edit->SetBounds(10, 10, 150, 22);
    // Makes the window at once, so callers can use Handle and send messages straight away.
    edit->HandleNeeded();
    return edit;
}

std::pair<int, int> TextMargins(TNxEdit& edit) {
    const LRESULT margins = ::SendMessageW(edit.Handle(), EM_GETMARGINS, 0, 0);
    // EM_GETMARGINS packs both margins into one result, the left in the low word and the right in
    // the high word.
    return {LOWORD(margins), HIWORD(margins)};
}

cl::TWinControl* InfoBox(TNxEdit& edit) {
    // The box is recognised as the first child that is a windowed control. It is found while
    // hidden too, so callers can check its visibility separately.
    for (int i = 0; i < edit.ControlCount(); ++i)
        if (auto* box = dynamic_cast<cl::TWinControl*>(edit.Controls(i))) return box;
    return nullptr;
}

// The window as the screen shows it, once its frame has been painted again
// and the capture passes check (or the wait gave up).
template <typename Check>
testing_support::ScreenCapture FrameWhen(HWND window, Check check) {
    ::RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    // When the wait gives up, the capture returned does not pass the check, so callers have to
    // test it again.
    return wintest::CaptureWhen(window, check, 3000);
}

// Every pixel of the ring `depth` pixels in from the window's outer edge.
std::vector<std::pair<int, int>> Ring(int width, int height, int depth) {
    std::vector<std::pair<int, int>> ring;
    for (int x = depth; x < width - depth; ++x) {
        ring.emplace_back(x, depth);
        ring.emplace_back(x, height - 1 - depth);
    }
    // The rows above already hold the corners, so the columns start one pixel further in and no
    // pixel is listed twice. A 4 x 3 window at depth 0 gives 8 + 2 = 10 pixels.
    for (int y = depth + 1; y < height - 1 - depth; ++y) {
        ring.emplace_back(depth, y);
        ring.emplace_back(width - 1 - depth, y);
    }
    return ring;
}

// The frame rings: every pixel of the window outside its client area.
std::vector<std::pair<int, int>> FramePixels(HWND window) {
    RECT bounds{}, client{};
    ::GetWindowRect(window, &bounds);
    ::GetClientRect(window, &client);
    POINT origin{0, 0};
    ::ClientToScreen(window, &origin);
    // The client origin in screen coordinates minus the window's corner is the thickness of the
    // frame on the left and at the top. A client rectangle starts at 0, so its right and bottom
    // serve as width and height below.
    const int left = origin.x - bounds.left;
    const int top = origin.y - bounds.top;
    std::vector<std::pair<int, int>> frame;
    for (int y = 0; y < bounds.bottom - bounds.top; ++y)
        for (int x = 0; x < bounds.right - bounds.left; ++x)
            if (x < left || y < top || x >= left + client.right || y >= top + client.bottom) frame.emplace_back(x, y);
    return frame;
}

} // namespace

TEST(Edit, TextMarginsLeaveRoomForTheInformationBox) {
    auto form = ShownForm(300, 100);
    TNxEdit* edit = EditOn(*form);
    cl::TWinControl* box = InfoBox(*edit);
    ASSERT_NE(box, nullptr);
    struct Step {
        const char* name;
        std::function<void()> change;
        int left, right;
        bool shown;
        int boxWidth;
    };
    auto glyph = controlstest::FilledBitmap(16, 16, cl::clRed);
    // The steps build on one another, so their order matters. The box widths fit 4 pixels of
    // padding plus 16 for the glyph and 20 for the preview: 20 with the glyph, 40 with both, 24
    // with the preview alone. The box's width is added to the left margin of 5.
    const Step steps[] = {
        {"plain", [] {}, 0, 0, false, 0},
        {"margins",
         [&] {
             edit->EditMargins().SetLeft(5);
             edit->EditMargins().SetRight(7);
         },
         5, 7, false, 0},
        {"glyph", [&] { edit->SetGlyph(*glyph); }, 5 + 20, 7, true, 20},
        {"preview", [&] { edit->SetShowPreview(true); }, 5 + 40, 7, true, 40},
        {"no glyph", [&] { edit->SetGlyph(cl::TBitmap()); }, 5 + 24, 7, true, 24},
        {"no preview", [&] { edit->SetShowPreview(false); }, 5, 7, false, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.change();
        // Asks the window and not the properties, so a margin that was stored but not sent would
        // be noticed.
        EXPECT_EQ(TextMargins(*edit), std::make_pair(s.left, s.right));
        EXPECT_EQ(edit->InfoBoxShown(), s.shown);
        EXPECT_EQ(box->Visible(), s.shown);
        if (s.shown) {
            EXPECT_EQ(box->Width(), s.boxWidth);
            EXPECT_EQ(box->Height(), edit->ClientHeight());
        }
    }
    // The margins survive a new window.
    edit->SetGlyph(*glyph);
    // Text margins live in the window and are lost with it, so the control has to send them again:
    // 5 for the margin and 20 for the glyph box make 25.
    edit->RecreateWnd();
    EXPECT_EQ(TextMargins(*edit), std::make_pair(25, 7));
}

TEST(Edit, TypedAccessors) {
    auto form = ShownForm(300, 100);
    TNxEdit* edit = EditOn(*form);
    struct Case {
        cl::ustring text;
        int asInteger;
        double asFloat;
        bool asBoolean;
    };
    // Empty text reads as zero and false and does not throw, unlike the malformed texts further
    // down.
    const Case cases[] = {
        {u"", 0, 0.0, false},
        {u"42", 42, 42.0, true},
        {u"-7", -7, -7.0, true},
        {u"0", 0, 0.0, false},
    };
    for (const Case& c : cases) {
        edit->SetText(c.text);
        EXPECT_EQ(edit->AsInteger(), c.asInteger);
        EXPECT_DOUBLE_EQ(edit->AsFloat(), c.asFloat);
        EXPECT_EQ(edit->AsBoolean(), c.asBoolean);
        EXPECT_EQ(edit->AsString(), c.text);
    }
    edit->SetText(u"True");
    EXPECT_TRUE(edit->AsBoolean());
    edit->SetText(u"false");
    EXPECT_FALSE(edit->AsBoolean());
    // "1x" begins with a valid number, so the conversions must take the whole text and not stop at
    // the first bad character.
    for (cl::ustring bad : {u"abc", u"1x", u"maybe"}) {
        edit->SetText(bad);
        EXPECT_THROW(edit->AsInteger(), cl::EConvertError);
        EXPECT_THROW(edit->AsFloat(), cl::EConvertError);
        EXPECT_THROW(edit->AsBoolean(), cl::EConvertError);
        EXPECT_THROW(edit->AsDateTime(), cl::EConvertError);
    }
    edit->SetAsInteger(-15);
    EXPECT_EQ(edit->Text(), u"-15");
    edit->SetAsBoolean(true);
    EXPECT_EQ(edit->Text(), u"True");
    edit->SetAsFloat(2.5);
    EXPECT_DOUBLE_EQ(edit->AsFloat(), 2.5);
    edit->SetAsDateTime(45000.5); // 15 March 2023, noon
    EXPECT_FALSE(edit->Text().empty());
    // The date makes a round trip through text. The tolerance of 1e-6 days is about 0.09 seconds,
    // so the time of day has to survive to the second.
    EXPECT_NEAR(edit->AsDateTime(), 45000.5, 1e-6);
    edit->SetAsString(u"done");
    // Reads the caption from the window, which shows that the setter reached it.
    EXPECT_EQ(stdtest::WindowCaption(edit->Handle()), u"done");
}

TEST(Edit, PressKeyTypesIntoTheWindow) {
    auto form = ShownForm(300, 100);
    TNxEdit* edit = EditOn(*form);
    edit->PressKey(u'a');
    edit->PressKey(u'b');
    EXPECT_EQ(edit->Text(), u"ab");
    edit->BeginEditing();
    // Two characters were typed, so position 2 is the caret behind the last one.
    EXPECT_EQ(edit->SelStart(), 2);
}

TEST(Edit, InplaceEditorStateIsStoredWithoutTouchingTheWindow) {
    auto form = ShownForm(300, 100);
    TNxEdit* edit = EditOn(*form);
    edit->SetAsString(u"value");
    edit->SetSelStart(1);
    EXPECT_FALSE(edit->InplaceEditor());
    EXPECT_FALSE(edit->Editing());
    EXPECT_FALSE(edit->EditorUpdating());
    // Kept for comparison: a control that recreated its window for one of these flags would end up
    // with another handle, as a rule, and lose its caret.
    const HWND window = edit->Handle();
    struct Case {
        void (TNxCustomEdit::*set)(bool);
        bool inplaceEditor, editing, editorUpdating;
    };
    const Case cases[] = {
        {&TNxCustomEdit::SetInplaceEditor, true, false, false},
        {&TNxCustomEdit::SetEditing, false, true, false},
        {&TNxCustomEdit::SetEditorUpdating, false, false, true},
    };
    // One flag is set at a time and cleared before the next. Checking all three after each set
    // shows that no setter touches a neighbouring flag.
    for (const Case& c : cases) {
        (edit->*c.set)(true);
        EXPECT_EQ(edit->InplaceEditor(), c.inplaceEditor);
        EXPECT_EQ(edit->Editing(), c.editing);
        EXPECT_EQ(edit->EditorUpdating(), c.editorUpdating);
        (edit->*c.set)(false);
    }
    // Neither the window nor its text and caret changed.
    EXPECT_EQ(edit->Handle(), window);
    EXPECT_EQ(edit->Text(), u"value");
    EXPECT_EQ(edit->SelStart(), 1);
}

TEST(Edit, WantsArrowsAndTabsWhenAsked) {
    auto form = ShownForm(300, 100);
    TNxEdit* edit = EditOn(*form);
    // Arrow keys are wanted from the start, while Tab has to be asked for, since a dialog
    // otherwise uses it to move the focus.
    EXPECT_NE(edit->Perform(WM_GETDLGCODE) & DLGC_WANTARROWS, 0);
    EXPECT_EQ(edit->Perform(WM_GETDLGCODE) & DLGC_WANTTAB, 0);
    // The change must show in the next WM_GETDLGCODE answer, with the window already made.
    edit->SetWantTabs(true);
    EXPECT_NE(edit->Perform(WM_GETDLGCODE) & DLGC_WANTTAB, 0);
}

TEST(Edit, GlyphClickAndSelectAllOnTheInformationBox) {
    auto form = ShownForm(300, 100);
    TNxEdit* edit = EditOn(*form);
    auto glyph = controlstest::FilledBitmap(16, 16, cl::clRed);
    edit->SetGlyph(*glyph);
    edit->SetText(u"selected");
    int clicks = 0;
    edit->OnGlyphClick = [&](cl::TObject*) { ++clicks; };
    cl::TWinControl* box = InfoBox(*edit);
    // The box is 20 pixels wide for a glyph of 16, so x = 5 hits the glyph and x = 18 hits the
    // padding beside it.
    stdtest::ClickAt(box->Handle(), 5, 5);
    EXPECT_EQ(clicks, 1);
    stdtest::ClickAt(box->Handle(), 18, 5); // past the glyph: no glyph click
    EXPECT_EQ(clicks, 1);
    // A press just right of the box still selects everything.
    edit->SetSelStart(3);
    // The selection is emptied first, so the 8 characters found afterwards, the full length of the
    // text, can come from the click alone.
    edit->SetSelLength(0);
    // These coordinates belong to the edit and not to the box: x = 21 lies just past the 20 pixels
    // that the box covers.
    stdtest::ClickAt(edit->Handle(), 21, 5);
    EXPECT_EQ(edit->SelLength(), 8);
    stdtest::ClickAt(edit->Handle(), 100, 5);
    EXPECT_NE(edit->SelLength(), 8);
}

TEST(Edit, ReversedArrowCursorIsRegistered) {
    auto form = ShownForm(300, 100);
    EditOn(*form);
    ASSERT_NE(cl::Screen, nullptr);
    const HCURSOR cursor = cl::Screen->Cursors(crReversedArrow);
    EXPECT_NE(cursor, nullptr);
    // A handle equal to the system arrow would mean that the reversed cursor had not been put in
    // place under its number.
    EXPECT_NE(cursor, ::LoadCursorW(nullptr, IDC_ARROW));
}

TEST(Memo, FormattingRectangleFollowsTheMargin) {
    auto form = ShownForm(300, 200);
    auto* memo = new TNxMemo(form.get());
    memo->SetBounds(10, 10, 200, 100);
    std::vector<RECT> asked;
    // The hook goes in before the control has a parent or a window, so the EM_SETRECT sent while
    // the window is made is caught as well. Passing the message on with next keeps the memo
    // working as usual.
    memo->InstallWindowProcHook([&](cl::TMessage& m, const cl::TWndMethod& next) {
        // The rectangle is copied because the sender's pointer need not stay valid after the
        // message.
        if (m.Msg == EM_SETRECT) asked.push_back(*reinterpret_cast<const RECT*>(m.LParam));
        next(m);
    });
    memo->SetParent(form.get());
    memo->HandleNeeded();
    ASSERT_EQ(asked.size(), 1u); // set when the window is made
    const cl::TRect client = memo->ClientRect();
    RECT first{};
    ::SendMessageW(memo->Handle(), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&first));
    memo->SetMargin(6);
    ASSERT_EQ(asked.size(), 2u);
    // With a margin of 6 the left edge is 6 and the right edge is width - 6 - 1; top and bottom do
    // not depend on the margin.
    const RECT expected{6, 0, client.Width() - 7, client.Height() + 1};
    EXPECT_EQ(asked.back().left, expected.left);
    EXPECT_EQ(asked.back().top, expected.top);
    EXPECT_EQ(asked.back().right, expected.right);
    EXPECT_EQ(asked.back().bottom, expected.bottom);
    // The window narrows its text area by the margin on both sides.
    RECT second{};
    ::SendMessageW(memo->Handle(), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&second));
    // An edit window adjusts the rectangle it is given, so the two answers are compared with each
    // other and not with the values that were sent.
    EXPECT_EQ(second.left - first.left, 6);
    EXPECT_EQ(first.right - second.right, 6);

    memo->Add(u"first");
    memo->Add(u"%d of %d", {2, 3});
    ASSERT_EQ(memo->Lines().Count(), 2);
    EXPECT_EQ(memo->Lines()[1], u"2 of 3");
}

// With styles on, a single-bordered edit or memo wears the themed edit part
// drawn over its whole window: its frame shows exactly what the part draws
// there, not the platform's sunken edge.
TEST(Edit, TheThemedBorderIsTheEditPartAroundTheWindow) {
    auto form = ShownForm(300, 120);
    // Without active themes the frame would come from the platform and the comparison below would
    // have no meaning.
    ASSERT_TRUE(cl::ThemeServices().ThemesEnabled());
    TNxEdit* edit = EditOn(*form);
    auto* memo = new TNxMemo(form.get());
    memo->SetParent(form.get());
    memo->SetBounds(10, 40, 150, 60);
    memo->HandleNeeded();
    for (cl::TWinControl* control : {static_cast<cl::TWinControl*>(edit), static_cast<cl::TWinControl*>(memo)}) {
        SCOPED_TRACE(control == edit ? "edit" : "memo");
        const int w = control->Width();
        const int h = control->Height();
        const std::vector<std::pair<int, int>> frame = FramePixels(control->Handle());
        ASSERT_FALSE(frame.empty());

        // The part as the theme draws it over a rectangle of the window's size.
        const cl::UniqueMemoryDC dc(::CreateCompatibleDC(nullptr));
        void* bits = nullptr;
        const cl::UniqueBitmap dib = testing_support::CreateDib(dc.Get(), w, h, &bits);
        // Declared after the device context and the bitmap, so it is destroyed before them; a
        // bitmap should not be deleted while it is selected into a context.
        const cl::ObjectSelection selection(dc.Get(), dib.Get());
        // Magenta marks the pixels that the theme leaves unpainted.
        std::fill_n(static_cast<std::uint32_t*>(bits), w * h, 0x00FF00FFu);
        const cl::TRect all = cl::Rect(0, 0, w, h);
        cl::ThemeServices().DrawElement(dc.Get(), cl::TThemeServices::EditText(0), all, &all);
        ::GdiFlush();
        // Bits of a DIB may be read directly once GDI's queued drawing is flushed. Rows follow
        // each other w pixels apart, and the mask drops the high byte, which is no part of the
        // colour.
        const auto themed = [&](int x, int y) { return static_cast<std::uint32_t*>(bits)[y * w + x] & 0xFFFFFFu; };
        // The part paints the outer ring; magenta there would mean it drew nothing.
        ASSERT_NE(themed(0, h / 2), 0xFF00FFu);

        // Serves twice: as the condition that ends the wait and as the check on the capture that
        // comes back.
        const auto showsThePart = [&](const testing_support::ScreenCapture& shot) {
            for (const auto& [x, y] : frame)
                if (shot.Pixel(x, y) != themed(x, y)) return false;
            return true;
        };
        const auto shot = FrameWhen(control->Handle(), showsThePart);
        EXPECT_TRUE(showsThePart(shot));
        // Three sample pixels, on the left edge, the top edge and the bottom right corner, are
        // compared one by one so that a failure shows where and by which colours the frame
        // differs.
        for (const auto& [x, y] : {std::pair{0, h / 2}, std::pair{w / 2, 0}, std::pair{w - 1, h - 1}})
            EXPECT_EQ(shot.Pixel(x, y), themed(x, y)) << x << ", " << y;
    }
}

// In the classic look a border width of its own is painted in the control's
// colour, one rectangle per pixel of width from the outer edge in; without
// one the platform's frame stays.
TEST(Edit, TheClassicBorderIsOneRectanglePerPixelInTheControlsColour) {
    // Comes before the form, so the windows are created in the classic look; being declared first,
    // it also outlives them.
    cl::TScopedClassicLook classic;
    auto form = ShownForm(300, 100);
    TNxEdit* edit = EditOn(*form);
    // Captured pixels hold red in the high byte and blue in the low one, the reverse of a TColor.
    // Green reads the same either way, but the blue used below is 0x0000FF here.
    constexpr std::uint32_t kLime = 0x00FF00;
    edit->SetColor(cl::clLime);
    // Under Wine a window not yet on the screen reads black.
    const auto plain = FrameWhen(edit->Handle(), [&](const testing_support::ScreenCapture& shot) {
        return shot.Pixel(0, edit->Height() / 2) != 0;
    });
    EXPECT_NE(plain.Pixel(0, edit->Height() / 2), kLime);

    // A new colour with the wider border: what the frame takes from the lime
    // client area beneath it shows wherever a ring is not painted.
    constexpr std::uint32_t kBlue = 0x0000FF;
    edit->SetColor(cl::clBlue);
    edit->SetBorderWidth(3);
    // Waits until three full rings are blue, one for each pixel of the border width of 3.
    const auto shot = FrameWhen(edit->Handle(), [&](const testing_support::ScreenCapture& s) {
        for (int depth = 0; depth < 3; ++depth)
            for (const auto& [x, y] : Ring(edit->Width(), edit->Height(), depth))
                if (s.Pixel(x, y) != kBlue) return false;
        return true;
    });
    // Counting per ring tells which depth was painted wrongly and by how many pixels, where the
    // wait's yes or no would not.
    for (int depth = 0; depth < 3; ++depth) {
        int other = 0;
        for (const auto& [x, y] : Ring(edit->Width(), edit->Height(), depth))
            if (shot.Pixel(x, y) != kBlue) ++other;
        EXPECT_EQ(other, 0) << "ring " << depth;
    }
}
