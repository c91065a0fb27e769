// The skinned numeric edit in a window under Wine: typed text through the
// value rules, the rewrite when leaving the field, and limits that only
// store, and its looks for review.
#include "skin/controls/edits/TbsSkinNumericEdit.h"

#include "classlib/text/FormatSettings.h"
#include "skin/core/data/TbsSkinData.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/StdControlTestSupport.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/ProgramSkin.h"
#include "tests/support/gui/skin/SyntheticSkin.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using skincontrols::TbsSkinNumericEdit;

namespace {

// Drives a numeric edit with real focus changes and typed characters, then checks its text, value
// and change events. Each test gets a new form holding the edit under test and a second edit,
// which exists so that focus has somewhere to go. TypeAfterSelectingAll replaces the whole text
// through the edit's window handle, and Leave ends the entry by focusing the second edit. A test
// that checks the rewrite on leaving must therefore type first and call Leave afterwards.
class SkinNumericEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Fixed separators make "1.234" read as a fraction whatever the machine's locale.
        cl::SetFormatSettings({u'.', u','});
        form->Show();
        other = new skincontrols::TbsCustomEdit(form.get());
        other->SetParent(form.get());
        other->SetBounds(10, 50, 100, 20);
        edit = new TbsSkinNumericEdit(form.get());
        edit->SetParent(form.get());
        edit->SetBounds(10, 10, 120, 20);
        edit->HandleNeeded();
        // Hooked up last, so changes raised during the set-up above are not counted.
        edit->OnChange = [this](cl::TObject*) { ++changes; };
    }
    void TearDown() override { cl::SetFormatSettings(locale); }
    void TypeAfterSelectingAll(std::u16string_view text) {
        edit->SetFocus();
        edit->SelectAll();
        stdtest::Type(edit->Handle(), text);
    }
    void Leave() { other->SetFocus(); }

    // Initialised before SetUp replaces the separators, so TearDown can put the earlier ones back.
    cl::FormatSettings locale = cl::CurrentFormatSettings();
    wintest::FormPtr form{wintest::MakeShownForm(300, 120)};
    skincontrols::TbsCustomEdit* other = nullptr;
    TbsSkinNumericEdit* edit = nullptr;
    int changes = 0;
};

TEST_F(SkinNumericEditTest, TypedTextBeyondTheLimitsIsRewrittenOnlyWhenTypingCannotMendIt) {
    edit->SetMinValue(1);
    edit->SetMaxValue(9);
    // The 1 is within 1 to 9, but the 2 makes 12, which further digits could only enlarge, so the
    // text becomes 9 at once.
    TypeAfterSelectingAll(u"12");
    EXPECT_EQ(edit->Text(), u"9");
    EXPECT_EQ(edit->Value(), 9);
    // 0 is below the minimum, but more digits can still raise it: the text stays while Value
    // already gives 1, and leaving writes that 1.
    TypeAfterSelectingAll(u"0");
    EXPECT_EQ(edit->Text(), u"0");
    EXPECT_EQ(edit->Value(), 1);
    Leave();
    EXPECT_EQ(edit->Text(), u"1");
}

TEST_F(SkinNumericEditTest, LeavingAFloatFieldTakesTheShownPrecisionAndTellsSo) {
    edit->SetValueType(skinmodel::TbsValueType::vtFloat);
    TypeAfterSelectingAll(u"1.234");
    EXPECT_EQ(edit->Text(), u"1.234");
    EXPECT_DOUBLE_EQ(edit->Value(), 1.234);
    // Typing has raised changes of its own; from zero, the count can only come from leaving.
    changes = 0;
    Leave();
    EXPECT_EQ(edit->Text(), u"1.23");
    EXPECT_DOUBLE_EQ(edit->Value(), 1.23);
    EXPECT_GE(changes, 1);
}

TEST_F(SkinNumericEditTest, ANewMaximumOnlyStores) {
    edit->SetValue(8);
    edit->SetMaxValue(5);
    // 8 stays although it is now above the maximum of 5.
    EXPECT_EQ(edit->Value(), 8);
    EXPECT_EQ(edit->Text(), u"8");
}

TEST_F(SkinNumericEditTest, UpAndDownStepOnlyWhenAsked) {
    edit->SetValue(3);
    edit->SetFocus();
    stdtest::PressKey(edit->Handle(), VK_UP);
    EXPECT_EQ(edit->Value(), 3);
    edit->SetSupportUpDownKeys(true);
    // Two steps up and one down take 3 through 4 and 5 back to 4, so both directions are covered.
    stdtest::PressKey(edit->Handle(), VK_UP);
    stdtest::PressKey(edit->Handle(), VK_UP);
    stdtest::PressKey(edit->Handle(), VK_DOWN);
    EXPECT_EQ(edit->Value(), 4);
    EXPECT_EQ(edit->Text(), u"4");
}

// The number sits on the skin's text area like any skinned edit's text; the
// default, disabled and program-skin looks are kept for review.
TEST_F(SkinNumericEditTest, PicturesOfTheNumericEditInEachLook) {
    testing_support::ParkPointer();
    // Focus goes to the other edit so that no caret or selection gets into the pictures.
    Leave();
    edit->SetValue(12.5);
    const auto shown = [this](const std::string& name) {
        ::RedrawWindow(edit->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
        wintest::App().ProcessMessages();
        const testing_support::ScreenCapture shot = testing_support::ScreenCapture::FromWindow(edit->Handle());
        EXPECT_TRUE(shot.SavePng(testing_support::ScreenshotPath("skin_controls", "numeric_edit_" + name + ".png")));
        return shot;
    };
    shown("default");
    const std::unique_ptr<skincore::TbsSkinData> skin = testing_support::MakeSyntheticSkin();
    edit->SetSkinData(skin.get());
    // Read after the skin is set, since the skin may move the text area.
    const cl::TRect text = edit->EditRect();
    EXPECT_EQ(shown("skinned").Pixel(text.Right - 3, text.Top + text.Height() / 2),
              testing_support::SyntheticColor(testing_support::SkinState::Normal, testing_support::SkinPiece::Client));
    // The synthetic skin is still set, so this is the skinned disabled look.
    edit->SetEnabled(false);
    shown("disabled");
    edit->SetEnabled(true);
    for (int i = 0; i < testing_support::kProgramSkins; ++i) {
        edit->SetSkinData(&testing_support::ProgramSkin(i));
        shown("program_skin_" + std::to_string(i));
    }
    edit->SetSkinData(nullptr);
}

} // namespace
