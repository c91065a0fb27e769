// Every skinned single-line field by real keyboard input under Wine: the
// skinned edit, the combo box's edit style, the spin edit and the numeric
// edit take typed text, and Ctrl+Enter between two pieces of it (the line
// feed the keyboard makes of it) never puts a line break into the field, nor
// does text put in place of the selection by code.
#include "skin/controls/edits/TbsSkinEdit.h"
#include "skin/controls/edits/TbsSkinNumEdit.h"
#include "skin/controls/edits/TbsSkinNumericEdit.h"
#include "skin/controls/edits/TbsSkinSpinEdit.h"
#include "skin/controls/lists/TbsSkinComboBox.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/WinTestSupport.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <array>
#include <functional>
#include <ostream>

namespace {

// Ctrl held down over a press and release of key, as the keyboard sends it.
void InjectWithControl(WORD key) {
    std::array<INPUT, 4> input{};
    for (INPUT& i : input) i.type = INPUT_KEYBOARD;
    input[0].ki.wVk = VK_CONTROL;
    input[1].ki.wVk = key;
    input[2].ki.wVk = key;
    input[2].ki.dwFlags = KEYEVENTF_KEYUP;
    input[3].ki.wVk = VK_CONTROL;
    input[3].ki.dwFlags = KEYEVENTF_KEYUP;
    ::SendInput(static_cast<UINT>(input.size()), input.data(), sizeof(INPUT));
}

// A field on the form: the control placed, and the inner edit the keys go to.
struct Field {
    const char* name;
    std::function<skincontrols::TbsCustomEdit&(cl::TCustomForm&)> make;
};

// The field's name in the test's name and in failures.
void PrintTo(const Field& field, std::ostream* out) {
    *out << field.name;
}

skincontrols::TbsCustomEdit& Placed(cl::TCustomForm& form, cl::TWinControl& control,
                                    skincontrols::TbsCustomEdit& inner) {
    control.SetParent(&form);
    control.SetBounds(10, 10, 140, 22);
    control.HandleNeeded();
    return inner;
}

class SingleLineFieldTest : public ::testing::TestWithParam<Field> {
protected:
    void SetUp() override {
        form->Show();
        ::SetForegroundWindow(form->Handle());
    }

    wintest::FormPtr form{wintest::MakeShownForm(300, 120)};
};

TEST_P(SingleLineFieldTest, CtrlEnterPutsNoLineBreakIntoTheField) {
    skincontrols::TbsCustomEdit& edit = GetParam().make(*form);
    edit.SetText(u"");
    edit.SetFocus();
    ASSERT_TRUE(wintest::PumpUntil([&] { return ::GetFocus() == edit.Handle(); }, 2000));
    testing_support::InjectText(u"42");
    ASSERT_TRUE(wintest::PumpUntil([&] { return edit.Text() == u"42"; }, 2000)) << "typed: the field takes input";
    InjectWithControl(VK_RETURN);
    testing_support::InjectText(u"7");
    ASSERT_TRUE(wintest::PumpUntil([&] { return !edit.Text().empty() && edit.Text().back() == u'7'; }, 2000));
    EXPECT_EQ(edit.Text(), u"427");
    EXPECT_EQ(::SendMessageW(edit.Handle(), EM_GETLINECOUNT, 0, 0), 1);
}

// Text put in place of the selection by code, through the edit's own call or
// the platform's message, keeps to the field's one line: what follows a line
// break goes with it.
TEST_P(SingleLineFieldTest, TextReplacingTheSelectionKeepsToOneLine) {
    skincontrols::TbsCustomEdit& edit = GetParam().make(*form);
    for (const bool byMessage : {false, true}) {
        SCOPED_TRACE(byMessage ? "EM_REPLACESEL" : "SetSelText");
        edit.SetText(u"42");
        edit.SetSelStart(2);
        edit.SetSelLength(0);
        if (byMessage)
            ::SendMessageW(edit.Handle(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"7\r\n8"));
        else
            edit.SetSelText(u"7\r\n8");
        EXPECT_EQ(edit.Text(), u"427");
        EXPECT_EQ(::SendMessageW(edit.Handle(), EM_GETLINECOUNT, 0, 0), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(EverySkinnedField, SingleLineFieldTest,
                         ::testing::Values(Field{"SkinEdit",
                                                 [](cl::TCustomForm& form) -> skincontrols::TbsCustomEdit& {
                                                     auto* edit = new skincontrols::TbsSkinEdit(&form);
                                                     return Placed(form, *edit, *edit);
                                                 }},
                                           Field{"ComboEditStyle",
                                                 [](cl::TCustomForm& form) -> skincontrols::TbsCustomEdit& {
                                                     auto* combo = new skincontrols::TbsSkinComboBox(&form);
                                                     combo->SetStyle(skincontrols::TbsComboBoxStyle::Edit);
                                                     return Placed(form, *combo, *combo->Edit());
                                                 }},
                                           Field{"SpinEdit",
                                                 [](cl::TCustomForm& form) -> skincontrols::TbsCustomEdit& {
                                                     auto* spin = new skincontrols::TbsSkinSpinEdit(&form);
                                                     spin->SetMaxValue(100000);
                                                     return Placed(form, *spin, spin->Edit());
                                                 }},
                                           Field{"NumericEdit",
                                                 [](cl::TCustomForm& form) -> skincontrols::TbsCustomEdit& {
                                                     auto* edit = new skincontrols::TbsSkinNumericEdit(&form);
                                                     return Placed(form, *edit, *edit);
                                                 }}),
                         [](const ::testing::TestParamInfo<Field>& info) { return std::string(info.param.name); });

} // namespace
