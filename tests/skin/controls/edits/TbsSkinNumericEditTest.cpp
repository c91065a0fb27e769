// The skinned numeric edit in a window under Wine: typed text through the
// value rules, the rewrite when leaving the field, and limits that only
// store.
#include "skin/controls/edits/TbsSkinNumericEdit.h"

#include "classlib/text/FormatSettings.h"
#include "tests/support/gui/StdControlTestSupport.h"
#include "tests/support/gui/WinTestSupport.h"

#include <gtest/gtest.h>

using skincontrols::TbsSkinNumericEdit;

namespace {

class SkinNumericEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        cl::SetFormatSettings({u'.', u','});
        form->Show();
        other = new skincontrols::TbsCustomEdit(form.get());
        other->SetParent(form.get());
        other->SetBounds(10, 50, 100, 20);
        edit = new TbsSkinNumericEdit(form.get());
        edit->SetParent(form.get());
        edit->SetBounds(10, 10, 120, 20);
        edit->HandleNeeded();
        edit->OnChange = [this](cl::TObject*) { ++changes; };
    }
    void TearDown() override { cl::SetFormatSettings(locale); }
    void TypeAfterSelectingAll(std::u16string_view text) {
        edit->SetFocus();
        edit->SelectAll();
        stdtest::Type(edit->Handle(), text);
    }
    void Leave() { other->SetFocus(); }

    cl::FormatSettings locale = cl::CurrentFormatSettings();
    wintest::FormPtr form{wintest::MakeShownForm(300, 120)};
    skincontrols::TbsCustomEdit* other = nullptr;
    TbsSkinNumericEdit* edit = nullptr;
    int changes = 0;
};

TEST_F(SkinNumericEditTest, TypedTextBeyondTheLimitsIsRewrittenOnlyWhenTypingCannotMendIt) {
    edit->SetMinValue(1);
    edit->SetMaxValue(9);
    TypeAfterSelectingAll(u"12");
    EXPECT_EQ(edit->Text(), u"9");
    EXPECT_EQ(edit->Value(), 9);
    TypeAfterSelectingAll(u"0");
    EXPECT_EQ(edit->Text(), u"0");
    EXPECT_EQ(edit->Value(), 1);
    Leave();
    EXPECT_EQ(edit->Text(), u"1");
}

TEST_F(SkinNumericEditTest, LeavingAFloatFieldTakesTheShownPrecisionAndTellsSo) {
    edit->SetValueKind(skinmodel::ValueKind::Float);
    TypeAfterSelectingAll(u"1.234");
    EXPECT_EQ(edit->Text(), u"1.234");
    EXPECT_DOUBLE_EQ(edit->Value(), 1.234);
    changes = 0;
    Leave();
    EXPECT_EQ(edit->Text(), u"1.23");
    EXPECT_DOUBLE_EQ(edit->Value(), 1.23);
    EXPECT_GE(changes, 1);
}

TEST_F(SkinNumericEditTest, ANewMaximumOnlyStores) {
    edit->SetValue(8);
    edit->SetMaxValue(5);
    EXPECT_EQ(edit->Value(), 8);
    EXPECT_EQ(edit->Text(), u"8");
}

TEST_F(SkinNumericEditTest, UpAndDownStepOnlyWhenAsked) {
    edit->SetValue(3);
    edit->SetFocus();
    stdtest::PressKey(edit->Handle(), VK_UP);
    EXPECT_EQ(edit->Value(), 3);
    edit->SetSupportUpDownKeys(true);
    stdtest::PressKey(edit->Handle(), VK_UP);
    stdtest::PressKey(edit->Handle(), VK_UP);
    stdtest::PressKey(edit->Handle(), VK_DOWN);
    EXPECT_EQ(edit->Value(), 4);
    EXPECT_EQ(edit->Text(), u"4");
}

} // namespace
