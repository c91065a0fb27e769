// A press on a skinned control that takes the focus, by real input under
// Wine, while an edit holds the focus and refuses to give it up (its OnExit
// takes it back, as a field checking its text does): the press does nothing.
// Once the edit lets the focus go, the same press acts once.
#include "skin/controls/base/presses/PressFocus.h"

#include "classlib/gui/stdctrls/TEdit.h"
#include "skin/controls/bars/TbsSkinScrollBar.h"
#include "skin/controls/buttons/TbsSkinButton.h"
#include "skin/controls/checks/TbsSkinCheckRadioBox.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/WinTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace skincontrols;

// A focusable control on the form, what a press on it did so far, and the
// point to press in its client coordinates.
struct Pressed {
    cl::TWinControl* control;
    std::function<int()> acted;
    cl::TPoint at;
};

struct FocusTaker {
    const char* name;
    std::function<Pressed(cl::TForm& form, int& clicks)> place;
};

template <class Control>
Control* PlaceFocusTaker(cl::TForm& form, cl::TRect bounds) {
    auto* control = new Control(&form);
    control->SetParent(&form);
    control->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    control->HandleNeeded();
    return control;
}

const FocusTaker kFocusTakers[] = {
    {"push button",
     [](cl::TForm& form, int& clicks) {
         auto* button = PlaceFocusTaker<TbsSkinButton>(form, cl::Rect(10, 50, 85, 75));
         button->SetCaption(u"OK");
         button->OnClick = [&clicks](cl::TObject*) { ++clicks; };
         return Pressed{button, [&clicks] { return clicks; }, {30, 12}};
     }},
    {"check box",
     [](cl::TForm& form, int&) {
         auto* box = PlaceFocusTaker<TbsSkinCheckRadioBox>(form, cl::Rect(10, 50, 130, 75));
         box->SetCaption(u"Weighted");
         return Pressed{box, [box] { return box->Checked() ? 1 : 0; }, {8, 12}};
     }},
    {"radio button",
     [](cl::TForm& form, int&) {
         auto* radio = PlaceFocusTaker<TbsSkinCheckRadioBox>(form, cl::Rect(10, 50, 130, 75));
         radio->SetRadio(true);
         radio->SetCaption(u"Single choice");
         return Pressed{radio, [radio] { return radio->Checked() ? 1 : 0; }, {8, 12}};
     }},
    {"scroll bar",
     [](cl::TForm& form, int&) {
         auto* bar = PlaceFocusTaker<TbsSkinScrollBar>(form, cl::Rect(10, 50, 210, 69));
         bar->SetCanFocused(true);
         const cl::TRect up = bar->Parts().Up;
         return Pressed{bar, [bar] { return bar->Position(); }, {(up.Left + up.Right) / 2, (up.Top + up.Bottom) / 2}};
     }},
};

} // namespace

TEST(PressFocusTest, APressWhoseFocusMoveIsRefusedDoesNothing) {
    for (const FocusTaker& taker : kFocusTakers) {
        SCOPED_TRACE(taker.name);
        wintest::FormPtr form{wintest::MakeShownForm(240, 100)};
        form->Show();
        auto* edit = PlaceFocusTaker<cl::TEdit>(static_cast<cl::TForm&>(*form), cl::Rect(10, 10, 130, 32));
        int clicks = 0;
        const Pressed pressed = taker.place(static_cast<cl::TForm&>(*form), clicks);
        int refusals = 0;
        edit->OnExit = [edit, &refusals](cl::TObject*) {
            ++refusals;
            edit->SetFocus();
        };
        edit->SetFocus();
        ASSERT_TRUE(edit->Focused());

        testing_support::InputDriver input(*pressed.control);
        ASSERT_TRUE(input.Click(pressed.at));
        EXPECT_GT(refusals, 0) << "the press never tried to take the focus";
        EXPECT_TRUE(edit->Focused());
        EXPECT_EQ(pressed.acted(), 0) << "the press acted though the focus stayed in the edit";

        edit->OnExit = nullptr;
        ASSERT_TRUE(input.Click(pressed.at));
        EXPECT_TRUE(pressed.control->Focused());
        EXPECT_EQ(pressed.acted(), 1) << "once the edit lets go, the press acts once";
    }
}
