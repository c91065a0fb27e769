// Pictures for review: every button kind in every state, in the default look,
// the synthetic skin and each of the program's four skins, one sheet a skin
// under <build>/screenshots/skin_controls/. Rows: push button, tool button,
// flat tool button, menu button, "resizetoolbutton" menu tool button with its
// track part; columns: normal, hot, pressed, disabled, focused, menu open.
#include "skin/controls/buttons/TbsSkinButton.h"
#include "skin/controls/buttons/TbsSkinMenuButton.h"
#include "skin/controls/buttons/TbsSkinMenuSpeedButton.h"
#include "skin/controls/buttons/TbsSkinSpeedButton.h"
#include "skin/core/data/TbsSkinData.h"
#include "tests/skin/controls/buttons/RecordingMenuPopup.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/ControlRender.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/ProgramSkin.h"
#include "tests/support/gui/skin/SyntheticSkin.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace skincore;

using namespace skincontrols;

namespace {

// Renders a grid of button cells into one image per skin and saves it as a PNG. Sheet walks the
// kinds from Kinds() as rows and kLooks as columns. For each cell it builds a new form, lets the
// kind's make place the control and its apply drive it into the look, then copies the rendered
// pixels into the sheet. SaveSheet writes the result and checks one pixel, and the two tests
// choose the skins.
enum class Look { Normal, Hot, Pressed, Disabled, Focused, MenuOpen };
// The order here is the column order, and the sheet's width follows from the count. Normal must
// stay first, since SaveSheet samples column 0 as the normal look.
constexpr Look kLooks[] = {Look::Normal, Look::Hot, Look::Pressed, Look::Disabled, Look::Focused, Look::MenuOpen};
constexpr int kCellWidth = 110;
constexpr int kCellHeight = 40;
constexpr int kButtonWidth = 100;
constexpr int kButtonHeight = 28;

// Sends no button-up, so the control is still held down when it is rendered; Sheet releases the
// mouse capture afterwards. The point is in the control's own client coordinates, so the control
// needs a window handle.
void PressWindowed(cl::TWinControl& control) {
    control.Perform(cl::CM_MOUSEENTER, 0, 0);
    SendMessageW(control.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
}

// One button kind: makes the control and puts it in a look; false when the
// kind has no such look.
struct Kind {
    const char* name;
    std::function<cl::TControl*(cl::TWinControl& parent, TbsSkinData* skin, skintest::RecordingMenuPopup& popup)> make;
    std::function<bool(cl::TControl& control, Look look)> apply;
};

// A button at (4, 4) sized 100 by 28 ends at (104, 32), inside the 110 by 40 cell, so white panel
// shows all round it.
template <class T>
T* Place(T* control, cl::TWinControl& parent, TbsSkinData* skin) {
    control->SetParent(&parent);
    control->SetCaption(u"Save");
    control->SetBounds(4, 4, kButtonWidth, kButtonHeight);
    control->SetSkinData(skin);
    return control;
}

bool ApplyWindowed(cl::TControl& control, Look look, bool hasMenu) {
    // The reference cast throws std::bad_cast if a row pairs this function with a control that is
    // not a TbsSkinButton.
    auto& button = dynamic_cast<TbsSkinButton&>(control);
    switch (look) {
    case Look::Normal:
        return true;
    case Look::Hot:
        button.Perform(cl::CM_MOUSEENTER, 0, 0);
        return true;
    case Look::Pressed:
        PressWindowed(button);
        return true;
    case Look::Disabled:
        button.SetEnabled(false);
        return true;
    case Look::Focused:
        button.SetFocus();
        return true;
    case Look::MenuOpen:
        // Returns before the cast below, which would throw for a plain push button.
        if (!hasMenu) return false;
        dynamic_cast<TbsSkinMenuButton&>(control).DropDown();
        return true;
    }
    return false;
}

bool ApplyWindowless(cl::TControl& control, Look look, bool hasMenu) {
    auto& button = dynamic_cast<TbsSkinSpeedButton&>(control);
    switch (look) {
    case Look::Normal:
        return true;
    case Look::Hot:
        button.Perform(cl::CM_MOUSEENTER, 0, 0);
        return true;
    case Look::Pressed:
        button.Perform(cl::CM_MOUSEENTER, 0, 0);
        // The pressed look comes from the group's down state, not from a held mouse button, so no
        // mouse message is sent for it.
        button.SetGroupIndex(1);
        button.SetDown(true);
        return true;
    case Look::Disabled:
        button.SetEnabled(false);
        return true;
    case Look::Focused:
        return false;
    case Look::MenuOpen: {
        if (!hasMenu) return false;
        auto& menu = dynamic_cast<TbsSkinMenuSpeedButton&>(control);
        menu.Perform(cl::CM_MOUSEENTER, 0, 0);
        // The message goes to the parent's window, so the point is in the parent's coordinates: 4
        // + 100 - 5 = 99 across and 4 + 10 = 14 down, five pixels inside the button's right edge,
        // towards its track part.
        const cl::TPoint at{menu.Left() + kButtonWidth - 5, menu.Top() + 10};
        SendMessageW(menu.Parent()->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.X, at.Y));
        return true;
    }
    }
    return false;
}

// The push button must stay the first row, because SaveSheet samples row 0. The flag each apply
// passes on says whether that kind has a menu to open.
std::vector<Kind> Kinds() {
    return {
        {"push button", [](cl::TWinControl& p, TbsSkinData* s, auto&) { return Place(new TbsSkinButton(&p), p, s); },
         [](cl::TControl& c, Look l) { return ApplyWindowed(c, l, false); }},
        {"tool button",
         [](cl::TWinControl& p, TbsSkinData* s, auto&) { return Place(new TbsSkinSpeedButton(&p), p, s); },
         [](cl::TControl& c, Look l) { return ApplyWindowless(c, l, false); }},
        {"flat tool button",
         [](cl::TWinControl& p, TbsSkinData* s, auto&) {
             auto* b = Place(new TbsSkinSpeedButton(&p), p, s);
             b->SetFlat(true);
             return b;
         },
         [](cl::TControl& c, Look l) { return ApplyWindowless(c, l, false); }},
        {"menu button",
         [](cl::TWinControl& p, TbsSkinData* s, skintest::RecordingMenuPopup& popup) {
             auto* b = Place(new TbsSkinMenuButton(&p), p, s);
             b->SetSkinPopupMenu(&popup);
             return b;
         },
         [](cl::TControl& c, Look l) { return ApplyWindowed(c, l, true); }},
        {"resizetoolbutton with its track part",
         [](cl::TWinControl& p, TbsSkinData* s, skintest::RecordingMenuPopup& popup) {
             auto* b = new TbsSkinMenuSpeedButton(&p);
             // The name is set before Place, which hands the control its skin data.
             b->SetSkinDataName(u"resizetoolbutton");
             Place(b, p, s);
             b->SetTrackButtonMode(true);
             b->SetSkinPopupMenu(&popup);
             return b;
         },
         [](cl::TControl& c, Look l) { return ApplyWindowless(c, l, true); }},
    };
}

// The sheet of one skin (nullptr: the default look).
testing_support::ScreenCapture Sheet(TbsSkinData* skin) {
    const std::vector<Kind> kinds = Kinds();
    const int width = kCellWidth * static_cast<int>(std::size(kLooks));
    const int height = kCellHeight * static_cast<int>(kinds.size());
    // Starts all white, so a cell whose look the kind lacks stays blank, such as a tool button's
    // focused cell.
    std::vector<uint32_t> pixels(static_cast<std::size_t>(width) * height, 0xFFFFFF);
    for (std::size_t row = 0; row < kinds.size(); ++row)
        for (std::size_t column = 0; column < std::size(kLooks); ++column) {
            wintest::FormPtr form{wintest::MakeShownForm(kCellWidth, kCellHeight)};
            form->Show();
            skintest::RecordingMenuPopup popup;
            auto* panel = new wintest::ColorPanel(form.get(), cl::clWhite);
            panel->SetParent(form.get());
            panel->SetBounds(0, 0, kCellWidth, kCellHeight);
            cl::TControl* control = kinds[row].make(*panel, skin, popup);
            if (!kinds[row].apply(*control, kLooks[column])) continue;
            // The panel is rendered rather than the button, so a button without a window is drawn
            // through its parent and the white margin is included.
            const testing_support::ScreenCapture cell = testing_support::RenderControl(*panel);
            // A press leaves the mouse captured; letting go here, after the render, keeps it from
            // reaching the next cell.
            ReleaseCapture();
            // With a sheet 660 pixels wide, the top left pixel of row 1, column 2 lands at 40 *
            // 660 + 2 * 110 = 26620.
            for (int y = 0; y < kCellHeight; ++y)
                for (int x = 0; x < kCellWidth; ++x)
                    pixels[static_cast<std::size_t>(row * kCellHeight + y) * width + column * kCellWidth + x] =
                        cell.Pixel(x, y);
        }
    return testing_support::ScreenCapture::FromPixels(width, height, pixels);
}

// Both checks are EXPECTs, so a failed save still lets the pixel check and the remaining skins
// run.
void SaveSheet(TbsSkinData* skin, const std::string& name) {
    const testing_support::ScreenCapture sheet = Sheet(skin);
    EXPECT_TRUE(sheet.SavePng(testing_support::ScreenshotPath("skin_controls", "buttons_" + name + ".png")));
    // The push button's normal cell shows a button, not the white panel.
    EXPECT_NE(sheet.Pixel(4 + kButtonWidth / 2, 4 + 2), 0xFFFFFFu) << name;
}

TEST(ButtonGallery, EveryKindInEveryStateInTheDefaultLookAndTheSyntheticSkin) {
    SaveSheet(nullptr, "default_look");
    // Held here until SaveSheet returns, by which time the forms using the skin are gone.
    const std::unique_ptr<TbsSkinData> synthetic = testing_support::MakeSyntheticSkin();
    SaveSheet(synthetic.get(), "synthetic");
}

TEST(ButtonGallery, EveryKindInEveryStateInTheProgramsSkins) {
    for (int i = 0; i < testing_support::kProgramSkins; ++i)
        SaveSheet(&testing_support::ProgramSkin(i), "skin" + std::to_string(i));
}

} // namespace
