/*
 * Makes the main window's controls from small argument structs. A shared template creates a
 * control, names it, places it and gives it its parent, and the maker for its kind then adds the
 * skin, caption, state and click handler. Click functions are copied into the handlers, so an
 * argument struct need not outlive the call. The two hint functions work as a pair around an open
 * drop menu. The makers return references to controls that the form owns, so a caller may adjust
 * them but must not delete them.
 */
#include "app/main/MainFormControls.h"

#include "app/main/ElidedLabel.h"
#include "app/main/UnfocusedButton.h"
#include "classlib/gui/extctrls/TLabel.h"
#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/graphics/TFont.h"
#include "classlib/image/Color.h"
#include "controls/buttons/TNxButton.h"
#include "controls/panels/TNxLabel.h"
#include "controls/panels/TNxPanel.h"
#include "skin/controls/buttons/TbsSkinMenuSpeedButton.h"
#include "skin/controls/checks/TbsSkinCheckRadioBox.h"
#include "skin/controls/labels/TbsSkinLinkLabel.h"
#include "skin/controls/panels/TbsSkinBevel.h"
#include "skin/controls/panels/TbsSkinPanel.h"
#include "skin/forms/menus/TbsSkinPopupMenu.h"

namespace zyr {

namespace {

// The colour of the tool column's buttons.
constexpr cl::TColor kColumnButtonColor = 16116960;

// The owner passed to the constructor answers for the control's lifetime, so the bare new needs no
// delete. The parent comes last, so that the control enters the window with its name, bounds and
// alignment already set.
template <class T>
T& Placed(const Place& place, const char16_t* name, const Box& box, cl::TAlign align) {
    auto* control = new T(&place.owner);
    control->SetName(name);
    control->SetBounds(box.left, box.top, box.width, box.height);
    control->SetAlign(align);
    control->SetParent(&place.parent);
    return *control;
}

} // namespace

skincontrols::TbsSkinPanel& MakeSkinPanel(const Place& place, const SkinPanelArgs& args) {
    // Both branches yield a base panel reference, so the settings below serve a group box and a
    // plain panel alike.
    skincontrols::TbsSkinPanel& panel =
        args.groupBox ? Placed<skincontrols::TbsSkinGroupBox>(place, args.name, args.box, args.align)
                      : Placed<skincontrols::TbsSkinPanel>(place, args.name, args.box, args.align);
    if (args.boldCaption) panel.Font().SetStyle({cl::fsBold});
    panel.SetSkinData(args.skin);
    panel.SetShowHint(args.showHint);
    panel.SetVisible(args.visible);
    return panel;
}

nx::TNxPanel& MakeGradientPanel(const Place& place, const GradientPanelArgs& args) {
    auto& panel = Placed<nx::TNxPanel>(place, args.name, args.box, args.align);
    panel.SetBackgroundStyle(nx::TNxPanelBackgroundStyle::pbVertGradient);
    panel.SetPanelBorders({});
    // Without silver the panel keeps the scheme it was created with.
    if (args.silver) panel.SetColorScheme(nx::csSilver);
    return panel;
}

skincontrols::TbsSkinSpeedButton& MakeToolButton(const Place& place, const ToolButtonArgs& args) {
    skincontrols::TbsSkinSpeedButton* button = nullptr;
    if (args.menu) {
        auto& menuButton = Placed<skincontrols::TbsSkinMenuSpeedButton>(place, args.name, args.box, cl::alNone);
        // The stretching element keeps the drop part at the right edge of a
        // button wider than a menu tool button's picture.
        menuButton.SetSkinDataName(u"resizetoolbutton");
        menuButton.SetTrackButtonMode(true);
        // The argument has the general popup menu type. The cast asks for its skin side and gives
        // a null pointer for a menu that has none.
        menuButton.SetSkinPopupMenu(dynamic_cast<skincontrols::SkinMenuPopup*>(args.menu));
        menuButton.OnShowTrackMenu = [&menuButton](cl::TObject*) { HintAwayForMenu(menuButton); };
        menuButton.OnHideTrackMenu = [&menuButton](cl::TObject*) { HintBack(menuButton); };
        button = &menuButton;
    } else {
        button = &Placed<skincontrols::TbsSkinSpeedButton>(place, args.name, args.box, cl::alNone);
    }
    button->SetUseSkinSize(false);
    button->SetFlat(true);
    button->SetCaption(args.caption);
    button->SetSkinData(args.skin);
    button->SetEnabled(args.enabled);
    button->SetShowHint(true);
    // An empty function leaves OnClick unset, since calling an empty std::function throws.
    if (args.onClick) button->OnClick = [onClick = args.onClick](cl::TObject*) { onClick(); };
    return *button;
}

// Cancelling takes away a hint already on screen; turning ShowHint off stops a new one from coming
// up while the menu is open.
void HintAwayForMenu(cl::TControl& button) {
    if (cl::Application) cl::Application->CancelHint();
    button.SetShowHint(false);
}

// Turns the hint on without recalling its earlier state, so it suits buttons that had hints to
// begin with, as the tool and column buttons made here do.
void HintBack(cl::TControl& button) {
    button.SetShowHint(true);
}

nx::TNxButton& MakeColumnButton(const Place& place, const ColumnButtonArgs& args) {
    auto& button = Placed<UnfocusedButton>(place, args.name, args.box, cl::alNone);
    button.SetColor(kColumnButtonColor);
    button.SetTransparent(true);
    button.SetCaption(args.caption);
    button.SetShowArrow(args.dropArrow);
    button.SetAnchors(args.anchors);
    button.SetShowHint(true);
    // With an action, args.enabled and args.onClick are not read; set them only for a button
    // without one.
    if (args.action) {
        button.SetAction(args.action);
    } else {
        button.SetEnabled(args.enabled);
        if (args.onClick) button.OnClick = [onClick = args.onClick](cl::TObject*) { onClick(); };
    }
    button.SetVisible(args.visible);
    return button;
}

namespace {

template <class T>
T& MakeAnyLabel(const Place& place, const LabelArgs& args) {
    auto& label = Placed<T>(place, args.name, args.box, args.align);
    // Goes off before the caption is set, so that the text cannot change the size given by the
    // box.
    label.SetAutoSize(false);
    label.SetTransparent(true);
    label.SetWordWrap(args.wordWrap);
    label.SetCaption(args.caption);
    label.Font().SetColor(args.color);
    if (args.bold) label.Font().SetStyle({cl::fsBold});
    label.SetAnchors(args.anchors);
    label.SetVisible(args.visible);
    return label;
}

} // namespace

cl::TLabel& MakeLabel(const Place& place, const LabelArgs& args) {
    return MakeAnyLabel<cl::TLabel>(place, args);
}

ElidedLabel& MakeElidedLabel(const Place& place, const LabelArgs& args) {
    return MakeAnyLabel<ElidedLabel>(place, args);
}

nx::TNxLabel& MakeColumnLabel(const Place& place, const LabelArgs& args) {
    auto& label = MakeAnyLabel<nx::TNxLabel>(place, args);
    label.SetAlignment(cl::taCenter);
    return label;
}

skincontrols::TbsSkinBevel& MakeBevel(const Place& place, const BevelArgs& args) {
    auto& bevel = Placed<skincontrols::TbsSkinBevel>(place, args.name, args.box, args.align);
    // The line runs down the left edge of the box; the rest of the box's width stays empty beside
    // it.
    bevel.SetShape(cl::bsLeftLine);
    bevel.SetSkinData(args.skin);
    return bevel;
}

skincontrols::TbsSkinCheckRadioBox& MakeCheck(const Place& place, const CheckArgs& args) {
    auto& box = Placed<skincontrols::TbsSkinCheckRadioBox>(place, args.name, args.box, args.align);
    box.SetRadio(args.radio);
    // Radio buttons made here share group 1, while a check box keeps the group it was created
    // with.
    if (args.radio) box.SetGroupIndex(1);
    // A box that takes the focus is a tab stop too, so that the keyboard
    // reaches every check box and radio button of a dialog.
    box.SetCanFocused(args.canFocus);
    box.SetCaption(args.caption);
    box.SetSkinData(args.skin);
    box.SetChecked(args.checked);
    // The handler joins after the form's state is set, so that it runs only
    // for the user's and the program's later changes.
    box.OnClick = args.onClick;
    return box;
}

skincontrols::TbsSkinLinkLabel& MakeLinkLabel(const Place& place, const LinkLabelArgs& args) {
    auto& label = Placed<skincontrols::TbsSkinLinkLabel>(place, args.name, args.box, args.align);
    label.SetCaption(args.caption);
    label.SetSkinData(args.skin);
    if (args.onClick) label.OnClick = [onClick = args.onClick](cl::TObject*) { onClick(); };
    return label;
}

} // namespace zyr
