// The held arrow of each stepping control (the spin edit, the up-down, the
// scroll bar) when the control is disabled or hidden under the held button:
// the control lets go of the arrow with it, by real input under Wine.
#include "skin/controls/base/presses/HeldButtonPair.h"

#include "skin/controls/bars/TbsSkinScrollBar.h"
#include "skin/controls/edits/TbsSkinSpinEdit.h"
#include "skin/controls/edits/TbsSkinUpDown.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/WinTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace skincontrols;

// A stepping control on the form, counting its steps into steps, and the
// middle of its arrow that steps up.
struct Stepper {
    const char* name;
    std::function<cl::TWinControl*(cl::TForm& form, int& steps)> make;
    std::function<cl::TPoint(cl::TWinControl& control)> upArrow;
};

cl::TPoint Middle(const cl::TRect& r) {
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

template <class Control>
Control* PlaceOn(cl::TForm& form, cl::TRect bounds) {
    auto* control = new Control(&form);
    control->SetParent(&form);
    control->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    control->HandleNeeded();
    return control;
}

const Stepper kSteppers[] = {
    {"spin edit",
     [](cl::TForm& form, int& steps) {
         auto* spin = PlaceOn<TbsSkinSpinEdit>(form, cl::Rect(10, 10, 130, 34));
         spin->OnChange = [&steps](cl::TObject*) { ++steps; };
         return spin;
     },
     [](cl::TWinControl& c) { return Middle(static_cast<TbsSkinSpinEdit&>(c).ButtonRect(0)); }},
    {"up-down",
     [](cl::TForm& form, int& steps) {
         auto* upDown = PlaceOn<TbsSkinUpDown>(form, cl::Rect(10, 10, 60, 35));
         upDown->SetMax(100000);
         upDown->OnChange = [&steps](cl::TObject*) { ++steps; };
         return upDown;
     },
     [](cl::TWinControl& c) { return Middle(static_cast<TbsSkinUpDown&>(c).Buttons().Up); }},
    {"scroll bar",
     [](cl::TForm& form, int& steps) {
         auto* bar = PlaceOn<TbsSkinScrollBar>(form, cl::Rect(10, 10, 210, 29));
         bar->SetMax(100000);
         bar->OnChange = [&steps](cl::TObject*) { ++steps; };
         return bar;
     },
     [](cl::TWinControl& c) { return Middle(static_cast<TbsSkinScrollBar&>(c).Parts().Up); }},
};

enum class Away { Disabled, Hidden };

} // namespace

// The arrow held until it repeats; the control disabled or hidden; the button
// let go; the control back. No step follows, and a click on the arrow steps
// once, as on a control never held.
TEST(HeldArrowsTest, AControlDisabledOrHiddenUnderAHeldArrowLetsGoOfIt) {
    for (const Stepper& stepper : kSteppers)
        for (const Away away : {Away::Disabled, Away::Hidden}) {
            SCOPED_TRACE(std::string(stepper.name) + (away == Away::Disabled ? ", disabled" : ", hidden"));
            wintest::FormPtr form{wintest::MakeShownForm(240, 80)};
            form->Show();
            int steps = 0;
            cl::TWinControl* control = stepper.make(static_cast<cl::TForm&>(*form), steps);
            const cl::TPoint arrow = stepper.upArrow(*control);
            {
                testing_support::InputDriver input(*control);
                ASSERT_TRUE(input.PressAndHold(arrow));
                ASSERT_TRUE(wintest::PumpUntil([&] { return steps >= 3; }, 3000)) << "the arrow never repeated";
                if (away == Away::Disabled)
                    control->SetEnabled(false);
                else
                    control->SetVisible(false);
                // The driver lets go of the button where the pointer is, which
                // a disabled control does not hear of.
            }
            if (away == Away::Disabled)
                control->SetEnabled(true);
            else
                control->SetVisible(true);
            const int let = steps;
            EXPECT_FALSE(wintest::PumpUntil([&] { return steps > let; }, 700))
                << "the arrow went on stepping after it was let go";
            testing_support::InputDriver input(*control);
            const int before = steps;
            ASSERT_TRUE(input.Click(arrow));
            ASSERT_TRUE(wintest::PumpUntil([&] { return steps > before; }, 2000));
            EXPECT_EQ(steps, before + 1);
        }
}
