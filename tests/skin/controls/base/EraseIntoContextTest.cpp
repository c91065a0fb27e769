// The skinned controls asked to erase into a device context of the asker's own
// outside their paint, as a capture does before it asks for the paint: those
// whose Parts say so paint their whole picture there, the others leave the
// context as it was.
#include "skin/controls/base/control/TbsSkinControl.h"

#include "classlib/gui/handles/UniqueHandle.h"
#include "skin/controls/bars/TbsSkinScrollBar.h"
#include "skin/controls/buttons/TbsSkinButton.h"
#include "skin/controls/checks/TbsSkinCheckRadioBox.h"
#include "skin/controls/edits/TbsSkinSpinEdit.h"
#include "skin/controls/lists/TbsSkinComboBox.h"
#include "skin/controls/panels/TbsSkinPaintPanel.h"
#include "skin/controls/panels/TbsSkinPanel.h"
#include "tests/support/gui/ControlRender.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/WinTestSupport.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <algorithm>
#include <functional>
#include <vector>

namespace {

using namespace skincontrols;

// What the control leaves in a context of its size, filled with the render
// backdrop, when it is asked to erase into it.
testing_support::ScreenCapture ErasedInto(cl::TWinControl& control) {
    return testing_support::DrawnByMessage(control.Handle(), control.Width(), control.Height(), WM_ERASEBKGND);
}

template <class Control>
cl::TWinControl* Made(cl::TCustomForm& form, const std::function<void(Control&)>& set = {}) {
    auto* control = new Control(&form);
    control->SetParent(&form);
    control->SetBounds(10, 10, 120, 40);
    if (set) set(*control);
    control->HandleNeeded();
    return control;
}

} // namespace

TEST(EraseIntoContextTest, ControlsThatPaintWhenErasedGiveTheirWholePicture) {
    struct Case {
        const char* name;
        std::function<cl::TWinControl*(cl::TCustomForm&)> make;
        bool paints;
    };
    const Case cases[] = {
        {"button", [](cl::TCustomForm& f) { return Made<TbsSkinButton>(f); }, true},
        {"paint panel", [](cl::TCustomForm& f) { return Made<TbsSkinPaintPanel>(f); }, true},
        {"framed check box",
         [](cl::TCustomForm& f) { return Made<TbsSkinCheckRadioBox>(f, [](auto& c) { c.SetFlat(false); }); }, true},
        {"scroll bar", [](cl::TCustomForm& f) { return Made<TbsSkinScrollBar>(f); }, true},
        {"spin edit", [](cl::TCustomForm& f) { return Made<TbsSkinSpinEdit>(f); }, true},
        {"combo box", [](cl::TCustomForm& f) { return Made<TbsSkinComboBox>(f); }, true},
        {"panel", [](cl::TCustomForm& f) { return Made<TbsSkinPanel>(f); }, false},
        {"flat check box",
         [](cl::TCustomForm& f) { return Made<TbsSkinCheckRadioBox>(f, [](auto& c) { c.SetFlat(true); }); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wintest::FormPtr form{wintest::MakeShownForm(200, 80)};
        form->Show();
        cl::TWinControl* control = c.make(*form);
        const testing_support::ScreenCapture erased = ErasedInto(*control);
        const testing_support::ScreenCapture painted = testing_support::RenderControl(*control);
        // The control's own surface: its child windows (a spin edit's edit)
        // paint themselves.
        std::vector<cl::TRect> children;
        for (int i = 0; i < control->ControlCount(); ++i)
            if (control->Controls(i)->IsWindowed() && control->Controls(i)->Visible())
                children.push_back(control->Controls(i)->BoundsRect());
        const auto own = [&](int x, int y) {
            return std::none_of(children.begin(), children.end(), [&](const cl::TRect& r) {
                return r.Contains({x, y});
            });
        };
        int all = 0;
        int same = 0;
        int untouched = 0;
        for (int y = 0; y < erased.Height(); ++y)
            for (int x = 0; x < erased.Width(); ++x) {
                if (!own(x, y)) continue;
                ++all;
                same += erased.Pixel(x, y) == painted.Pixel(x, y);
                untouched += erased.Pixel(x, y) == testing_support::kUnpaintedBackdrop;
            }
        if (c.paints)
            EXPECT_EQ(same, all) << "the erase gives the control's picture";
        else
            EXPECT_EQ(untouched, all) << "the erase leaves the context alone";
    }
}
