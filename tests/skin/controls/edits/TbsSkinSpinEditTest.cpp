// The skinned spin edit in windows under Wine: the repeat of a held button
// and its timing, a press dragged off, typing through the value rules and
// the keys and wheel that still step with typing switched off, and its
// looks: the skin's frame, text area and button states, the stretched frame
// with composed buttons, the default look and the disabled one.
#include "skin/controls/edits/TbsSkinSpinEdit.h"

#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/stdctrls/TEdit.h"
#include "classlib/text/FormatSettings.h"
#include "skin/core/data/TbsSkinData.h"
#include "tests/skin/controls/HoldLossCases.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/ControlRender.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/RepeatRecord.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/StdControlTestSupport.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/ProgramSkin.h"
#include "tests/support/gui/skin/SyntheticSkin.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using skincontrols::TbsSkinSpinEdit;
using testing_support::SkinPiece;
using testing_support::SkinState;
using testing_support::SyntheticColor;

namespace {

class SkinSpinEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        cl::SetFormatSettings({u'.', u','});
        form->Show();
        spin = new TbsSkinSpinEdit(form.get());
        spin->SetParent(form.get());
        spin->SetBounds(10, 10, 120, 24);
        spin->HandleNeeded();
        spin->OnChange = [this](cl::TObject*) {
            values.push_back(spin->Value());
            times.push_back(GetTickCount());
            if (onStep) onStep();
        };
    }
    void TearDown() override { cl::SetFormatSettings(locale); }
    static cl::TPoint CentreOf(const cl::TRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }
    void Type(std::u16string_view text) {
        spin->Edit().SetFocus();
        spin->Edit().SelectAll();
        stdtest::Type(spin->Edit().Handle(), text);
    }

    // What the screen shows of the spin edit and its edit once painted.
    testing_support::ScreenCapture Shown() {
        ::RedrawWindow(spin->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        wintest::App().ProcessMessages();
        return testing_support::ScreenCapture::FromWindow(spin->Handle());
    }

    cl::FormatSettings locale = cl::CurrentFormatSettings();
    std::unique_ptr<skincore::TbsSkinData> skin = testing_support::MakeSyntheticSkin();
    wintest::FormPtr form{wintest::MakeShownForm(200, 100)};
    TbsSkinSpinEdit* spin = nullptr;
    std::vector<double> values;
    std::vector<DWORD> times;
    std::function<void()> onStep;
};

TEST_F(SkinSpinEditTest, AHeldButtonWaitsThenRepeatsAndStepsOnceMoreOnRelease) {
    // A busy machine hands the input over late.
    constexpr int kDeadlineMs = 15000;
    // The wait within 900 ms of the press, a repeat within 300 ms of the tick before.
    const testing_support::RepeatRecord record(
        *spin, [this] { return spin->Value(); }, 900, 300);
    testing_support::InputDriver input(*spin, kDeadlineMs);
    const DWORD pressed = GetTickCount();
    ASSERT_TRUE(input.PressAndHold(CentreOf(spin->ButtonRect(0))));
    ASSERT_TRUE(wintest::PumpUntil([this] { return values.size() >= 4; }, kDeadlineMs));
    ASSERT_TRUE(input.Release());
    ASSERT_GE(values.size(), 5u);
    EXPECT_EQ(values[0], 1);
    // The repeat's own record: its first tick ends the wait and steps
    // nothing, every tick after it steps once, and none fell behind its watch.
    ASSERT_GE(record.Ticks().size(), values.size() - 1);
    for (std::size_t i = 0; i < record.Ticks().size(); ++i) {
        EXPECT_FALSE(record.Ticks()[i].watch) << "the watch ran out before tick " << i;
        EXPECT_EQ(record.Ticks()[i].steps, i == 0 ? 0 : 1) << i;
    }
    // A timer never comes early: nothing for the first 600 ms (500 ms wait,
    // then the first 100 ms step), and the k-th step no sooner than 100 ms
    // after the one before was due; the clock ticks in steps of some 16 ms.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_GE(times[i] - pressed, 550u + 100u * i) << i;
    EXPECT_EQ(values.back(), values[values.size() - 2] + 1);
}

TEST_F(SkinSpinEditTest, APressDraggedOffAndLetGoStepsNothing) {
    testing_support::InputDriver input(*spin);
    const cl::TPoint down = CentreOf(spin->ButtonRect(1));
    ASSERT_TRUE(input.PressAndHold(down));
    ASSERT_TRUE(input.DragOff({down.X, 70}));
    ASSERT_TRUE(input.Release());
    // A pause the check needs: no step follows the release off the button.
    wintest::PumpFor(300);
    EXPECT_TRUE(values.empty());
    EXPECT_EQ(spin->Value(), 0);
}

// Off the held button the repeat pauses; back on it, it resumes without the
// first wait and at the quicker pace.
TEST_F(SkinSpinEditTest, AHeldButtonPausesOffItAndResumesQuicklyOnReentry) {
    // A busy machine hands the input over late.
    constexpr int kDeadlineMs = 15000;
    // Back on the button, each tick within 75 ms of the one before: some 50 ms
    // a step, against 100 ms for a button held from the start.
    testing_support::RepeatRecord record(
        *spin, [this] { return spin->Value(); }, 0, 75);
    testing_support::InputDriver input(*spin, kDeadlineMs);
    const cl::TPoint up = CentreOf(spin->ButtonRect(0));
    ASSERT_TRUE(input.PressAndHold(up));
    ASSERT_TRUE(input.DragOff({up.X, 70}));
    // A pause the check needs: longer than the first repeat's wait, with no step.
    wintest::PumpFor(800);
    EXPECT_TRUE(values.empty());
    EXPECT_TRUE(record.Ticks().empty());
    ASSERT_TRUE(input.MoveBack(up));
    // Without the first wait: the first step within 300 ms of the return.
    record.Watch(300);
    ASSERT_TRUE(wintest::PumpUntil([this] { return values.size() >= 5; }, kDeadlineMs));
    ASSERT_TRUE(input.Release());
    ASSERT_GE(record.Ticks().size(), 4u);
    for (std::size_t i = 0; i < record.Ticks().size(); ++i) {
        EXPECT_FALSE(record.Ticks()[i].watch) << "the watch ran out before tick " << i;
        EXPECT_EQ(record.Ticks()[i].steps, 1) << i;
    }
}

// The mouse taken from a held arrow, by a validation message or other code,
// lets the arrow go: the value stops where it was.
TEST_F(SkinSpinEditTest, AHeldArrowLetsGoWhenTheMouseIsTakenFromIt) {
    auto* other = new wintest::ColorPanel(form.get());
    other->SetParent(form.get());
    other->SetBounds(10, 50, 100, 40);
    for (const skintest::HoldLossCase& c : skintest::kHoldLossCases) {
        SCOPED_TRACE(c.what);
        values.clear();
        const int after = skintest::StepsAfterTheHoldWasLost(
            *spin, *other, CentreOf(spin->ButtonRect(0)), c, [this] { return static_cast<int>(values.size()); },
            onStep);
        EXPECT_EQ(after, 0) << "steps after the hold was lost, the value now " << spin->Value();
    }
}

TEST_F(SkinSpinEditTest, TypedTextIsRewrittenOnlyWhenTypingCannotBringItIntoRange) {
    spin->SetMinValue(10);
    spin->SetMaxValue(50);
    Type(u"3");
    EXPECT_EQ(spin->Edit().Text(), u"3");
    EXPECT_EQ(spin->Value(), 10);
    Type(u"60");
    EXPECT_EQ(spin->Edit().Text(), u"50");
    EXPECT_EQ(spin->Value(), 50);
}

// Text that looks like a number but converts to none (given at once, as a
// paste gives it) is no number.
TEST_F(SkinSpinEditTest, TextThatConvertsToNoNumberLeavesTheValueAndFiresNothing) {
    struct Case {
        skinmodel::TbsValueType kind;
        std::u16string typed;
    };
    const std::vector<Case> cases = {{skinmodel::TbsValueType::vtInteger, u"2147483648"},
                                     {skinmodel::TbsValueType::vtFloat, u"-."}};
    for (const Case& c : cases) {
        spin->SetValueType(c.kind);
        spin->Edit().SetText(c.typed);
        EXPECT_EQ(spin->Edit().Text(), c.typed);
        EXPECT_EQ(spin->Value(), 0) << int(c.kind);
        EXPECT_TRUE(values.empty()) << int(c.kind);
    }
}

TEST_F(SkinSpinEditTest, WithTypingOffKeysAndWheelStillStep) {
    spin->SetEditorEnabled(false);
    Type(u"7");
    EXPECT_EQ(spin->Edit().Text(), u"0");
    const HWND edit = spin->Edit().Handle();
    stdtest::PressKey(edit, VK_UP);
    stdtest::PressKey(edit, VK_UP);
    ::SendMessageW(edit, WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0);
    ::SendMessageW(edit, WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0);
    ::SendMessageW(edit, WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0);
    EXPECT_EQ(values, (std::vector<double>{1, 2, 1, 2, 3}));
    EXPECT_EQ(spin->Edit().Text(), u"3");
}

// A button's click event fires for a click on the button and for the edit's
// arrow keys, not for the steps of a held button's repeat; the edit's keys and
// focus reach the spin edit's events with the spin edit as sender, and its
// length limit is the edit's.
TEST_F(SkinSpinEditTest, ClicksKeysAndFocusOfTheEditReachTheSpinEditsEvents) {
    std::vector<std::string> events;
    const auto note = [&](cl::TObject* sender, std::string what) {
        events.push_back(sender == spin ? what : what + " from another sender");
    };
    spin->OnUpButtonClick = [&](cl::TObject* s) { note(s, "up"); };
    spin->OnDownButtonClick = [&](cl::TObject* s) { note(s, "down"); };
    spin->OnEditKeyDown = [&](cl::TObject* s, WORD& key, cl::TShiftState) {
        note(s, "key down " + std::to_string(key));
    };
    spin->OnEditKeyPress = [&](cl::TObject* s, char16_t& key) {
        note(s, "key press " + std::string(1, static_cast<char>(key)));
    };
    spin->OnEditKeyUp = [&](cl::TObject* s, WORD& key, cl::TShiftState) { note(s, "key up " + std::to_string(key)); };
    spin->OnEditEnter = [&](cl::TObject* s) { note(s, "enter"); };
    spin->OnEditExit = [&](cl::TObject* s) { note(s, "exit"); };
    {
        testing_support::InputDriver input(*spin);
        ASSERT_TRUE(input.PressAndHold(CentreOf(spin->ButtonRect(0))));
        ASSERT_TRUE(wintest::PumpUntil([this] { return values.size() >= 3; }, 3000));
        ASSERT_TRUE(input.Release());
    }
    EXPECT_EQ(events, std::vector<std::string>{"up"}) << "one click, however many repeats";
    events.clear();
    spin->Edit().SetFocus();
    const HWND edit = spin->Edit().Handle();
    stdtest::PressKey(edit, VK_DOWN);
    ::SendMessageW(edit, WM_KEYDOWN, '5', 1);
    ::SendMessageW(edit, WM_CHAR, '5', 1);
    ::SendMessageW(edit, WM_KEYUP, '5', 0xC0000001);
    auto* other = new cl::TEdit(form.get());
    other->SetParent(form.get());
    other->SetBounds(10, 50, 60, 20);
    other->SetFocus();
    const std::vector<std::string> expected{"enter",       "down",      "key up 40", "key down 53",
                                            "key press 5", "key up 53", "exit"};
    EXPECT_EQ(events, expected);
    spin->SetMaxLength(3);
    EXPECT_EQ(spin->MaxLength(), 3);
    EXPECT_EQ(spin->Edit().MaxLength(), 3);
}

// At the skin's size the frame, the text area behind the edit's text and the
// buttons are the element's; the frame turns active under the mouse, and a
// button shows its hot and pressed pictures.
TEST_F(SkinSpinEditTest, TheSkinDrawsTheFrameTheTextAreaAndEachButtonState) {
    testing_support::ParkPointer();
    ::SetFocus(form->Handle());
    spin->SetSkinData(skin.get());
    ASSERT_NE(spin->Element(), nullptr);
    EXPECT_EQ(spin->Height(), testing_support::kCellHeight);
    const cl::TRect up = spin->ButtonRect(0);
    // The buttons keep their distance from the right edge.
    EXPECT_EQ(up, cl::OffsetRect(testing_support::kSpinUpButton, 120 - testing_support::kCellWidth, 0));
    const cl::TPoint upCentre = CentreOf(up);
    const cl::TPoint textArea{up.Left - 5, testing_support::kCellHeight / 2};
    const testing_support::ScreenCapture idle = Shown();
    EXPECT_EQ(idle.Pixel(0, 0), SyntheticColor(SkinState::Normal, SkinPiece::TopLeft));
    EXPECT_EQ(idle.Pixel(upCentre.X, upCentre.Y), SyntheticColor(SkinState::Normal, SkinPiece::Client));
    EXPECT_EQ(idle.Pixel(textArea.X, textArea.Y), SyntheticColor(SkinState::Normal, SkinPiece::Client));
    EXPECT_TRUE(idle.SavePng(testing_support::ScreenshotPath("skin_controls", "spin_edit_skinned.png")));

    testing_support::InputDriver input(*spin);
    ASSERT_TRUE(input.Hover(upCentre));
    const testing_support::ScreenCapture hot = Shown();
    EXPECT_EQ(hot.Pixel(0, 0), SyntheticColor(SkinState::Hot, SkinPiece::TopLeft));
    EXPECT_EQ(hot.Pixel(upCentre.X, upCentre.Y), SyntheticColor(SkinState::Hot, SkinPiece::Client));
    EXPECT_EQ(hot.Pixel(textArea.X, textArea.Y), SyntheticColor(SkinState::Hot, SkinPiece::Client));
    EXPECT_TRUE(hot.SavePng(testing_support::ScreenshotPath("skin_controls", "spin_edit_hot.png")));
    ASSERT_TRUE(input.PressAndHold(upCentre));
    const testing_support::ScreenCapture pressed = Shown();
    ASSERT_TRUE(input.Release());
    EXPECT_EQ(pressed.Pixel(upCentre.X, upCentre.Y), SyntheticColor(SkinState::Down, SkinPiece::Client));
    EXPECT_TRUE(pressed.SavePng(testing_support::ScreenshotPath("skin_controls", "spin_edit_pressed.png")));
    testing_support::ParkPointer();
}

// At a size of its own the frame stretches and the buttons, sharing the
// grown height, are composed from the skin's resize button.
TEST_F(SkinSpinEditTest, AtASizeOfItsOwnTheButtonsAreComposedFromTheSkinsButton) {
    testing_support::ParkPointer();
    ::SetFocus(form->Handle());
    spin->SetSkinData(skin.get());
    spin->SetUseSkinSize(false);
    spin->SetBounds(10, 10, 120, 30);
    EXPECT_EQ(spin->Height(), 30);
    const cl::TRect up = spin->ButtonRect(0), down = spin->ButtonRect(1);
    EXPECT_EQ(up.Bottom, down.Top);
    EXPECT_EQ(down.Bottom, 30 - testing_support::kCorner);
    const testing_support::ScreenCapture shot = Shown();
    EXPECT_EQ(shot.Pixel(0, 0), SyntheticColor(SkinState::Normal, SkinPiece::TopLeft));
    EXPECT_EQ(shot.Pixel(0, 29), SyntheticColor(SkinState::Normal, SkinPiece::BottomLeft));
    for (const cl::TRect& r : {up, down}) {
        EXPECT_EQ(shot.Pixel(r.Left, r.Top), SyntheticColor(SkinState::Normal, SkinPiece::TopLeft));
        EXPECT_EQ(shot.Pixel(r.Right - 1, r.Bottom - 1), SyntheticColor(SkinState::Normal, SkinPiece::BottomRight));
    }
    EXPECT_TRUE(shot.SavePng(testing_support::ScreenshotPath("skin_controls", "spin_edit_own_size.png")));
}

// Without a skin, set or freed, the edit has its own background again.
TEST_F(SkinSpinEditTest, LosingTheSkinGivesTheEditItsOwnBackgroundAgain) {
    testing_support::ParkPointer();
    ::SetFocus(form->Handle());
    for (const bool freed : {false, true}) {
        SCOPED_TRACE(freed ? "skin freed" : "skin taken away");
        std::unique_ptr<skincore::TbsSkinData> own = testing_support::MakeSyntheticSkin();
        spin->SetSkinData(own.get());
        ASSERT_TRUE(spin->Edit().EditTransparent());
        if (freed)
            own.reset();
        else
            spin->SetSkinData(nullptr);
        EXPECT_EQ(spin->Element(), nullptr);
        EXPECT_FALSE(spin->Edit().EditTransparent());
        const testing_support::ScreenCapture shot = Shown();
        const cl::TRect up = spin->ButtonRect(0);
        EXPECT_EQ(shot.Pixel(up.Left - 4, spin->Height() / 2), stdtest::SysRgb(COLOR_WINDOW));
    }
}

// The default look, the disabled look and each program skin, for review; a
// disabled edit takes no typing.
TEST_F(SkinSpinEditTest, PicturesOfTheDefaultDisabledAndProgramSkinLooks) {
    testing_support::ParkPointer();
    spin->SetValue(42);
    EXPECT_TRUE(Shown().SavePng(testing_support::ScreenshotPath("skin_controls", "spin_edit_default.png")));
    spin->SetEnabled(false);
    EXPECT_FALSE(spin->Edit().Enabled());
    EXPECT_TRUE(Shown().SavePng(testing_support::ScreenshotPath("skin_controls", "spin_edit_disabled.png")));
    spin->SetSkinData(skin.get());
    EXPECT_TRUE(Shown().SavePng(testing_support::ScreenshotPath("skin_controls", "spin_edit_skinned_disabled.png")));
    spin->SetEnabled(true);
    for (int i = 0; i < testing_support::kProgramSkins; ++i) {
        spin->SetSkinData(&testing_support::ProgramSkin(i));
        ASSERT_NE(spin->Element(), nullptr) << i;
        const testing_support::ScreenCapture shot = Shown();
        EXPECT_NE(shot.Pixel(0, 0), testing_support::kUnpaintedBackdrop) << i;
        EXPECT_TRUE(shot.SavePng(
            testing_support::ScreenshotPath("skin_controls", "spin_edit_program_skin_" + std::to_string(i) + ".png")));
    }
}

// PaintSkinTo draws the control with the text given in its edit's place onto
// any canvas at the place given; the control's own text stays.
TEST_F(SkinSpinEditTest, PaintSkinToDrawsTheGivenTextInTheEditsPlace) {
    spin->SetValue(5);
    spin->Edit().Font().SetColor(cl::clRed);
    cl::TBitmap target(spin->Width() + 20, spin->Height() + 20);
    target.Canvas().Brush().SetColor(cl::clWhite);
    target.Canvas().FillRect(cl::Rect(0, 0, target.Width(), target.Height()));
    auto inkIn = [&](int fromX) {
        int ink = 0;
        for (int y = 0; y < target.Height(); ++y)
            for (int x = fromX; x < target.Width(); ++x)
                ink += cl::ColorToRGB(target.Canvas().Pixel(x, y)) == cl::ColorToRGB(cl::clRed) ? 1 : 0;
        return ink;
    };
    const cl::ustring own = spin->Edit().Text();
    spin->PaintSkinTo(target.Canvas(), 20, 20, u"8888");
    EXPECT_GT(inkIn(20), 20) << "the text in the edit's colour";
    EXPECT_EQ(inkIn(0) - inkIn(20), 0) << "nothing left of the place given";
    EXPECT_EQ(spin->Edit().Text(), own);
}

// Without an element the edit shows the default colour; with one, the skin's
// text area through it.
TEST_F(SkinSpinEditTest, TheDefaultColourFillsTheEditWithoutAnElement) {
    testing_support::ParkPointer();
    EXPECT_EQ(spin->DefaultColor(), cl::clWindow);
    spin->SetDefaultColor(cl::clYellow);
    const cl::TRect edit = cl::Rect(spin->Edit().Left(), spin->Edit().Top(), spin->Edit().Left() + spin->Edit().Width(),
                                    spin->Edit().Top() + spin->Edit().Height());
    const cl::TPoint inside{edit.Right - 3, edit.Top + edit.Height() / 2};
    const testing_support::ScreenCapture plain = Shown();
    EXPECT_EQ(plain.Pixel(inside.X, inside.Y), 0xFFFF00u);
    EXPECT_TRUE(plain.SavePng(testing_support::ScreenshotPath("skin_controls", "spin_edit_default_colour.png")));
    spin->SetSkinData(skin.get());
    const cl::TRect skinned =
        cl::Rect(spin->Edit().Left(), spin->Edit().Top(), spin->Edit().Left() + spin->Edit().Width(),
                 spin->Edit().Top() + spin->Edit().Height());
    EXPECT_NE(Shown().Pixel(skinned.Right - 3, skinned.Top + skinned.Height() / 2), 0xFFFF00u);
}

} // namespace
