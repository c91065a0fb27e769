// The skinned spin edit in windows under Wine: the repeat of a held button
// and its timing, a press dragged off, typing through the value rules and
// the keys and wheel that still step with typing switched off.
#include "skin/controls/edits/TbsSkinSpinEdit.h"

#include "classlib/text/FormatSettings.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/StdControlTestSupport.h"
#include "tests/support/gui/WinTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using skincontrols::TbsSkinSpinEdit;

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
        };
    }
    void TearDown() override { cl::SetFormatSettings(locale); }
    static cl::TPoint CentreOf(const cl::TRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }
    void Type(std::u16string_view text) {
        spin->Edit().SetFocus();
        spin->Edit().SelectAll();
        stdtest::Type(spin->Edit().Handle(), text);
    }

    cl::FormatSettings locale = cl::CurrentFormatSettings();
    wintest::FormPtr form{wintest::MakeShownForm(200, 100)};
    TbsSkinSpinEdit* spin = nullptr;
    std::vector<double> values;
    std::vector<DWORD> times;
};

TEST_F(SkinSpinEditTest, AHeldButtonWaitsThenRepeatsAndStepsOnceMoreOnRelease) {
    testing_support::InputDriver input(*spin);
    const DWORD pressed = GetTickCount();
    ASSERT_TRUE(input.PressAndHold(CentreOf(spin->ButtonRect(0))));
    ASSERT_TRUE(wintest::PumpUntil([this] { return values.size() >= 4; }, 3000));
    ASSERT_TRUE(input.Release());
    ASSERT_GE(values.size(), 5u);
    EXPECT_EQ(values[0], 1);
    // 500 ms wait, then a step every 100 ms; the timers tick in steps of some 16 ms.
    EXPECT_GE(times[0] - pressed, 550u);
    EXPECT_LT(times[0] - pressed, 1000u);
    for (std::size_t i = 1; i < 4; ++i) {
        EXPECT_GE(times[i] - times[i - 1], 60u) << i;
        EXPECT_LT(times[i] - times[i - 1], 300u) << i;
    }
    EXPECT_EQ(values.back(), values[values.size() - 2] + 1);
}

TEST_F(SkinSpinEditTest, APressDraggedOffAndLetGoStepsNothing) {
    testing_support::InputDriver input(*spin);
    const cl::TPoint down = CentreOf(spin->ButtonRect(1));
    ASSERT_TRUE(input.PressAndHold(down));
    ASSERT_TRUE(input.DragOff({down.X, 70}));
    ASSERT_TRUE(input.Release());
    wintest::PumpUntil([] { return false; }, 300);
    EXPECT_TRUE(values.empty());
    EXPECT_EQ(spin->Value(), 0);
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
        skinmodel::ValueKind kind;
        std::u16string typed;
    };
    const std::vector<Case> cases = {{skinmodel::ValueKind::Integer, u"2147483648"},
                                     {skinmodel::ValueKind::Float, u"-."}};
    for (const Case& c : cases) {
        spin->SetValueKind(c.kind);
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

} // namespace
