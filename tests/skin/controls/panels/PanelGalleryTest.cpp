// Pictures for review under <build>/screenshots/skin_controls/: a sheet of the
// containers, labels and option boxes in the default look and each of the
// program's four skins (panel_sheet_*.png, with the hint plain and extended
// beside it as hint_*.png), and the main window's top panel laid out at 1016
// wide with the skins its window gives each control (top_panel_1016.png).
#include "skin/controls/buttons/TbsSkinMenuSpeedButton.h"
#include "skin/controls/buttons/TbsSkinSpeedButton.h"
#include "skin/controls/checks/TbsSkinCheckRadioBox.h"
#include "skin/controls/hints/TbsSkinHint.h"
#include "skin/controls/hints/TbsSkinHintWindow.h"
#include "skin/controls/labels/TbsSkinLinkLabel.h"
#include "skin/controls/labels/TbsSkinShadowLabel.h"
#include "skin/controls/labels/TbsSkinStdLabel.h"
#include "skin/controls/panels/TbsSkinBevel.h"
#include "skin/controls/panels/TbsSkinExPanel.h"
#include "skin/controls/panels/TbsSkinPanel.h"
#include "skin/core/data/TbsSkinData.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/ControlRender.h"
#include "tests/support/gui/GradientPanel.h"
#include "tests/support/gui/OnScreen.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/ProgramSkin.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <initializer_list>
#include <string>

using namespace skincontrols;
using skincore::TbsSkinData;

namespace {

// Creates a control with the parent as both its owner and its parent, so callers keep the returned
// pointer only to set it up and do not delete it. The bounds are in the parent's coordinates.
template <class T>
T* PlaceOn(cl::TWinControl& parent, int left, int top, int width, int height, const char16_t* caption = u"") {
    auto* control = new T(&parent);
    control->SetParent(&parent);
    control->SetBounds(left, top, width, height);
    control->SetCaption(caption);
    return control;
}

// Makes a 110 x 22 box, a check box unless radio is set. A null skin leaves it in the default
// look. State, and any other size, is set by the caller through the returned pointer.
TbsSkinCheckRadioBox* OptionBox(cl::TWinControl& parent, TbsSkinData* skin, int left, int top, bool radio, bool flat,
                                const char16_t* caption) {
    auto* box = PlaceOn<TbsSkinCheckRadioBox>(parent, left, top, 110, 22, caption);
    if (radio) box->SetRadio(true);
    box->SetGroupIndex(0);
    box->SetFlat(flat);
    box->SetSkinData(skin);
    return box;
}

// Shows each state twice, flat in the left column and framed in the right. Rows are 24 pixels
// apart for boxes 22 high, and columns 120 apart for boxes 110 wide, so the last box ends at (240,
// 186), inside the 250 x 200 group that holds them.
void AddOptionBoxes(cl::TWinControl& parent, TbsSkinData* skin) {
    for (int column = 0; column < 2; ++column) {
        const bool flat = column == 0;
        const int x = 10 + column * 120;
        OptionBox(parent, skin, x, 20, false, flat, u"Unchecked");
        OptionBox(parent, skin, x, 44, false, flat, u"Checked")->SetChecked(true);
        OptionBox(parent, skin, x, 68, false, flat, u"Grayed")->SetState(skinmodel::CheckState::Grayed);
        auto* hot = OptionBox(parent, skin, x, 92, false, flat, u"Hot");
        // The message is sent straight to the control, so the hot look does not depend on where
        // the real pointer is.
        hot->Perform(cl::CM_MOUSEENTER, 0, 0);
        auto* disabled = OptionBox(parent, skin, x, 116, false, flat, u"Disabled");
        disabled->SetChecked(true);
        disabled->SetEnabled(false);
        OptionBox(parent, skin, x, 140, true, flat, u"Radio");
        OptionBox(parent, skin, x, 164, true, flat, u"Radio on")->SetChecked(true);
    }
}

// Builds the whole sheet on a form of its own and returns its picture. The form lives only as long
// as this call, so the capture is all that remains of the controls.
testing_support::ScreenCapture PanelSheet(TbsSkinData* skin) {
    wintest::FormPtr form{wintest::MakeShownForm(760, 420)};
    form->Show();
    auto* sheet = PlaceOn<wintest::ColorPanel>(*form, 0, 0, 760, 420);
    // White is the colour SavePanelSheet tests against to see that something was drawn over the
    // sheet.
    sheet->fill = cl::clWhite;

    auto* options = PlaceOn<TbsSkinGroupBox>(*sheet, 5, 5, 250, 200, u"Check and radio boxes");
    options->SetSkinData(skin);
    AddOptionBoxes(*options, skin);

    auto* checked = PlaceOn<TbsSkinGroupBox>(*sheet, 265, 5, 200, 90, u"Group with a check box");
    checked->SetCheckedMode(true);
    checked->SetChecked(true);
    checked->SetSkinData(skin);
    PlaceOn<TbsSkinStdLabel>(*checked, 10, 40, 150, 16, u"Enabled by the check")->SetSkinData(skin);

    auto* plain = PlaceOn<TbsSkinPanel>(*sheet, 265, 105, 200, 100);
    plain->SetSkinData(skin);
    auto* bevel = PlaceOn<TbsSkinBevel>(*plain, 10, 10, 4, 80);
    bevel->SetShape(cl::bsLeftLine);
    bevel->SetStyle(cl::bsRaised);
    bevel->SetSkinData(skin);
    auto* divider = PlaceOn<TbsSkinBevel>(*plain, 20, 40, 170, 10);
    divider->SetShape(cl::bsTopLine);
    divider->SetDividerMode(true);
    divider->SetSkinData(skin);
    PlaceOn<TbsSkinStdLabel>(*plain, 20, 10, 170, 16, u"A standard label")->SetSkinData(skin);
    auto* dim = PlaceOn<TbsSkinStdLabel>(*plain, 20, 60, 170, 16, u"A disabled label");
    dim->SetEnabled(false);
    dim->SetSkinData(skin);

    auto* link = PlaceOn<TbsSkinLinkLabel>(*sheet, 475, 10, 200, 20, u"A link label");
    link->SetSkinData(skin);
    auto* hotLink = PlaceOn<TbsSkinLinkLabel>(*sheet, 475, 35, 200, 20, u"A link under the pointer");
    hotLink->SetSkinData(skin);
    hotLink->Perform(cl::CM_MOUSEENTER, 0, 0);
    auto* shadow = PlaceOn<TbsSkinShadowLabel>(*sheet, 475, 60, 200, 30, u"A shadow label");
    shadow->SetShadowSize(3);
    shadow->SetSkinData(skin);

    auto* open = PlaceOn<TbsSkinExPanel>(*sheet, 475, 105, 150, 100, u"Expandable");
    open->SetSkinData(skin);
    auto* rolled = PlaceOn<TbsSkinExPanel>(*sheet, 475, 215, 150, 100, u"Rolled up");
    rolled->SetSkinData(skin);
    // Rolled last, when the panel already has its full 150 x 100 bounds and its skin.
    rolled->SetRollState(true);

    // A gradient behind these controls shows what lets the background through: a transparent group
    // or flat box that painted a solid colour would stand out, as it would not on the white sheet.
    auto* gradient = PlaceOn<wintest::GradientPanel>(*sheet, 5, 215, 460, 190);
    auto* framed = PlaceOn<TbsSkinGroupBox>(*gradient, 10, 10, 200, 80, u"Framed group");
    framed->SetSkinData(skin);
    auto* seeThrough = PlaceOn<TbsSkinGroupBox>(*gradient, 10, 100, 200, 80, u"Transparent group");
    seeThrough->SetTransparentMode(true);
    seeThrough->SetSkinData(skin);
    OptionBox(*seeThrough, skin, 10, 30, false, true, u"Flat inside")->SetChecked(true);
    OptionBox(*gradient, skin, 230, 20, false, true, u"Flat over the gradient")->SetChecked(true);
    OptionBox(*gradient, skin, 230, 50, false, false, u"Framed")->SetChecked(true);
    // No border and no caption, so the picture shows what the panel itself paints over the
    // gradient.
    auto* noBorder = PlaceOn<TbsSkinPanel>(*gradient, 230, 100, 220, 80);
    noBorder->SetBorderStyle(skinmodel::PanelBorder::None);
    noBorder->SetSkinData(skin);

    // Messages still waiting from the set-up are handled before the picture is taken.
    wintest::App().ProcessMessages();
    return testing_support::RenderControl(*sheet);
}

// Saves the same hint text twice in one window, first plain and then extended with a title. The
// window is reached through hint, so it is used only while hint is in scope.
void SaveHints(TbsSkinData* skin, const std::string& name) {
    TbsSkinHint hint;
    hint.SetSkinData(skin);
    TbsSkinHintWindow& window = hint.Window();
    // The X server takes the window's new size and shape a moment later.
    window.ActivateHint(cl::Rect(40, 40, 40, 40), u"Opens a project@from a file");
    wintest::CaptureAsPainted(window).SavePng(
        testing_support::ScreenshotPath("skin_controls", "hint_plain_" + name + ".png"));
    window.ActivateHintEx(cl::Rect(40, 40, 40, 40), u"Project", u"Opens a project@from a file");
    wintest::CaptureAsPainted(window).SavePng(
        testing_support::ScreenshotPath("skin_controls", "hint_extended_" + name + ".png"));
    hint.HideHint();
    // The hint window class belongs to the application and would outlast this function's hint, so
    // it is cleared for whatever runs next.
    cl::Application->SetHintWindowClass(nullptr);
}

// Saves the three pictures of one look; name ends each file name, as in panel_sheet_skin0.png.
void SavePanelSheet(TbsSkinData* skin, const std::string& name) {
    const testing_support::ScreenCapture sheet = PanelSheet(skin);
    EXPECT_TRUE(sheet.SavePng(testing_support::ScreenshotPath("skin_controls", "panel_sheet_" + name + ".png")));
    // The first group box covers 5 to 255 across and 5 to 205 down, so (100, 150) lies inside it,
    // on the flat radio of its left column. If neither had painted, the sheet's white would show
    // there.
    EXPECT_NE(sheet.Pixel(100, 150), 0xFFFFFFu) << name << ": the group box covers the white sheet";
    SaveHints(skin, name);
}

TEST(PanelGallery, EveryContainerLabelAndOptionBoxInTheDefaultLookAndEachSkin) {
    SavePanelSheet(nullptr, "default_look");
    // Skins are numbered from 0, so the files end in skin0, skin1 and so on.
    for (int i = 0; i < testing_support::kProgramSkins; ++i)
        SavePanelSheet(&testing_support::ProgramSkin(i), "skin" + std::to_string(i));
}

// The main window's top panel at its design width: the project group with its
// tool buttons, bevel and label, the data group with its buttons and two-line
// label, and the two flag radios. Panels and tool buttons take the window's
// panel skin, group boxes, bevels and radios its control skin.
TEST(PanelGallery, TheMainWindowsTopPanelAt1016Wide) {
    TbsSkinData& panelSkin = testing_support::ProgramSkin(1);
    TbsSkinData& controlSkin = testing_support::ProgramSkin(2);
    wintest::FormPtr form{wintest::MakeShownForm(1016, 60)};
    form->Show();
    auto* top = PlaceOn<TbsSkinPanel>(*form, 0, 0, 1016, 56);
    top->SetSkinData(&panelSkin);

    auto* lang = PlaceOn<TbsSkinPanel>(*top, 0, 0, 50, 56);
    // Right alignment keeps the 50 pixel width and takes the height from the top panel.
    lang->SetAlign(cl::alRight);
    lang->SetBorderStyle(skinmodel::PanelBorder::None);
    lang->SetSkinData(&panelSkin);
    auto* en = OptionBox(*lang, &controlSkin, 4, 2, true, true, u"");
    // OptionBox makes every box 110 wide, more than this 50 pixel panel holds, so both flags are
    // cut to 42 x 24.
    en->SetBounds(4, 2, 42, 24);
    en->SetCanFocused(false);
    // Both flags move from OptionBox's group 0 to group 1 and share the parent lang, with the
    // first one checked.
    en->SetGroupIndex(1);
    en->SetChecked(true);
    auto* pl = OptionBox(*lang, &controlSkin, 4, 28, true, true, u"");
    pl->SetBounds(4, 28, 42, 24);
    pl->SetCanFocused(false);
    pl->SetGroupIndex(1);

    // The width comes to (1016 - 12) / 2 - 120 = 382.
    auto* zyr = PlaceOn<TbsSkinGroupBox>(*top, 0, 0, (1016 - 12) / 2 - 120, 56, u"Project: none");
    zyr->SetAlign(cl::alLeft);
    zyr->SetSkinData(&controlSkin);
    auto* sps = PlaceOn<TbsSkinGroupBox>(*top, 0, 0, 100, 56, u"Data: none");
    // This group takes what the left and right controls leave free, so the 100 above is only a
    // starting width.
    sps->SetAlign(cl::alClient);
    sps->SetSkinData(&controlSkin);

    // Fills a group with one row: the buttons, perhaps a menu button, then a bevel and an info
    // label. The x position runs through all of them, so each part starts where the one before it
    // ended.
    auto toolRow = [&](TbsSkinGroupBox& group, std::initializer_list<const char16_t*> buttons, bool menuButton,
                       const char16_t* info, bool wrap) {
        // The client area depends on the skin, so the group must have its skin before toolRow is
        // called.
        const cl::TRect client = group.GetSkinClientRect();
        auto* row = PlaceOn<TbsSkinPanel>(group, client.Left, client.Top, client.Width(), client.Height());
        row->SetAlign(cl::alClient);
        row->SetBorderStyle(skinmodel::PanelBorder::None);
        row->SetSkinData(&panelSkin);
        int x = 2;
        for (const char16_t* caption : buttons) {
            auto* b = PlaceOn<TbsSkinSpeedButton>(*row, x, 2, 35, 22, caption);
            b->SetFlat(true);
            b->SetSkinData(&panelSkin);
            // A button's 35 pixels and a gap of 2. With two buttons x goes 2, 39, 76; the menu
            // button then adds 41 + 2, giving 119, so the bevel stands at 121 and the label at
            // 129.
            x += 37;
        }
        if (menuButton) {
            auto* save = PlaceOn<TbsSkinMenuSpeedButton>(*row, x, 2, 41, 22, u"Save");
            save->SetSkinData(&panelSkin);
            x += 43;
        }
        auto* bevel = PlaceOn<TbsSkinBevel>(*row, x + 2, 0, 4, 28);
        bevel->SetShape(cl::bsLeftLine);
        bevel->SetStyle(cl::bsRaised);
        bevel->SetSkinData(&controlSkin);
        // The label starts at x + 10 and is Width - x - 12 wide, so it ends 2 pixels short of the
        // row's right edge whatever the number of buttons.
        auto* label = PlaceOn<TbsSkinStdLabel>(*row, x + 10, 0, row->Width() - x - 12, 28, info);
        label->SetAutoSize(false);
        // The label got its caption while it could still size itself to its text, so the bounds
        // are set again once that is off.
        label->SetBounds(x + 10, 0, row->Width() - x - 12, 28);
        label->SetWordWrap(wrap);
        label->Font().SetColor(cl::clMaroon);
        // Without this the skin's own text colour would be used in place of the maroon set above.
        label->SetUseSkinColor(false);
        label->SetSkinData(&controlSkin);
        return row;
    };
    // Idle flat tool buttons show only their caption over the row.
    toolRow(*zyr, {u"New", u"Open"}, true, u"No project open", false);
    // The line break in this text needs the wrapping label; the project group's label stays on one
    // line.
    toolRow(*sps, {u"Data", u"Scan", u"Vars", u"Rows"}, false, u"No data file open\r\nsecond line of data status",
            true);

    wintest::App().ProcessMessages();
    const testing_support::ScreenCapture shot = testing_support::RenderControl(*top);
    EXPECT_TRUE(shot.SavePng(testing_support::ScreenshotPath("skin_controls", "top_panel_1016.png")));
    // The picture is of the top panel, not the form, so this checks that the panel itself kept the
    // design width.
    EXPECT_EQ(shot.Width(), 1016);
}

} // namespace
