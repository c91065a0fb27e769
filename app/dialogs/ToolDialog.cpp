/*
 * Provides the common base of the small tool dialogs: window set-up, skin loading and factory
 * methods for named controls. The constructor begins loading and creates the skins first, because
 * the factories hand dialogSkin_ to what they make; a derived dialog then adds its controls and
 * ends the loading. Most factories go through PlacedDialogControl, which makes the form the owner
 * and the given control the visual parent, so that a control nested in a group is still found by
 * name on the form. ApplyTexts relies on that lookup, so it can only run once the controls it
 * names exist.
 */
#include "app/dialogs/ToolDialog.h"

#include "base/project/XWSkin.h"
#include "classlib/core/Exception.h"
#include "classlib/gui/graphics/TFont.h"
#include "classlib/gui/stdctrls/TMemo.h"
#include "skin/adapter/hooks/TbsaSkinAdapter.h"
#include "skin/controls/buttons/TbsSkinButton.h"
#include "skin/controls/edits/TbsSkinNumericEdit.h"
#include "skin/controls/edits/TbsSkinSpinEdit.h"
#include "skin/controls/labels/TbsSkinStdLabel.h"
#include "skin/controls/lists/TbsSkinComboBox.h"
#include "skin/controls/panels/TbsSkinPanel.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/forms/form/component/TbsBusinessSkinForm.h"

namespace zyr {

namespace {

// The stored package a dialog skin loads: the main window publishes four.
skincore::TbsSkinData* MakeDialogSkinData(cl::TComponent& owner, const char16_t* name, size_t package) {
    // The owner frees the component; callers hold a plain pointer that is valid as long as the
    // owner lives.
    auto* skin = new skincore::TbsSkinData(&owner);
    skin->SetName(name);
    // The index is zero-based, so package 3 needs at least four stored packages. With fewer, the
    // component is still returned, only without a stored skin.
    if (package < xw::StoredSkins.size()) skin->SetCompressedStoredSkin(xw::StoredSkins[package]);
    return skin;
}

template <class T>
T& PlacedDialogControl(cl::TComponent& owner, cl::TWinControl& parent, const char16_t* name, const Box& box,
                       cl::TAlign align) {
    // Owner and parent are separate: the owner frees the control and finds it by name, the parent
    // shows it. The parent comes last, so the control enters it with its name, bounds and
    // alignment already set.
    auto* control = new T(&owner);
    control->SetName(name);
    control->SetBounds(box.left, box.top, box.width, box.height);
    control->SetAlign(align);
    control->SetParent(&parent);
    return *control;
}

} // namespace

ToolDialog::ToolDialog(cl::TComponent* owner, const char16_t* name, int width, int height) : TForm(owner) {
    BeginLoading();
    SetName(name);
    SetBorderStyle(cl::bsToolWindow);
    SetBorderIcons({});
    SetPosition(cl::poMainFormCenter);
    SetShowHint(true);
    Font().SetName(u"MS Sans Serif");
    Font().SetSize(8);
    SetBounds(0, 0, width, height);
    dialogSkin_ = MakeDialogSkinData(*this, u"bsSkinData4", 2);
    // The package of the lists' look loads with the dialog; no control of
    // these dialogs asks for it.
    MakeDialogSkinData(*this, u"bsSkinData5", 3);
    auto* skinForm = new skinforms::TbsBusinessSkinForm(this);
    skinForm->SetName(u"bsBusinessSkinForm1");
    skinForm->SetBorderIcons({});
    skinForm->SetSkinData(dialogSkin_);
}

// Turns a missing name into an exception that carries the form's name, so Part never dereferences
// null. A component of another type fails in Part instead, where the reference cast throws
// std::bad_cast.
cl::TComponent& ToolDialog::PartByName(cl::ustring_view name) const {
    cl::TComponent* component = FindComponent(name);
    if (component == nullptr) throw cl::Exception(Name() + u" has no component " + cl::ustring(name));
    return *component;
}

skincontrols::TbsSkinPanel& ToolDialog::MakeGroup(cl::TWinControl& parent, const char16_t* name, Box box,
                                                  cl::TAlign align) {
    return MakeSkinPanel(In(parent), {.name = name, .box = box, .align = align, .skin = dialogSkin_, .groupBox = true});
}

skincontrols::TbsSkinPanel& ToolDialog::MakePanel(cl::TWinControl& parent, const char16_t* name, Box box,
                                                  cl::TAlign align) {
    auto& panel = MakeSkinPanel(In(parent), {.name = name, .box = box, .align = align, .skin = dialogSkin_});
    // A panel made here only holds other controls, so it drops the border; MakeGroup keeps its
    // frame.
    panel.SetBorderStyle(skinmodel::PanelBorder::None);
    return panel;
}

skincontrols::TbsSkinButton& ToolDialog::MakeButton(cl::TWinControl& parent, const char16_t* name, Box box,
                                                    cl::TModalResult result, cl::TAlign align) {
    auto& button = PlacedDialogControl<skincontrols::TbsSkinButton>(*this, parent, name, box, align);
    button.SetSkinData(dialogSkin_);
    button.SetModalResult(result);
    return button;
}

skincontrols::TbsSkinStdLabel& ToolDialog::MakeText(cl::TWinControl& parent, const char16_t* name, Box box,
                                                    cl::TAlignment alignment) {
    auto& label = PlacedDialogControl<skincontrols::TbsSkinStdLabel>(*this, parent, name, box, cl::alNone);
    // The label keeps the width of its box whatever its caption, which gives right or centred
    // alignment room to act in.
    label.SetAutoSize(false);
    label.SetAlignment(alignment);
    label.SetSkinData(dialogSkin_);
    return label;
}

skincontrols::TbsSkinSpinEdit& ToolDialog::MakeSpin(cl::TWinControl& parent, const char16_t* name, Box box,
                                                    double value) {
    auto& spin = PlacedDialogControl<skincontrols::TbsSkinSpinEdit>(*this, parent, name, box, cl::alNone);
    spin.SetUseSkinSize(false);
    spin.SetValueType(skinmodel::TbsValueType::vtInteger);
    spin.SetIncrement(1);
    spin.SetSkinData(dialogSkin_);
    // Set after the value type, so the starting value already meets an integer edit.
    spin.SetValue(value);
    return spin;
}

skincontrols::TbsSkinNumericEdit& ToolDialog::MakeNumeric(cl::TWinControl& parent, const char16_t* name, Box box,
                                                          double value) {
    auto& edit = PlacedDialogControl<skincontrols::TbsSkinNumericEdit>(*this, parent, name, box, cl::alNone);
    edit.SetValueType(skinmodel::TbsValueType::vtInteger);
    edit.SetIncrement(1);
    // Lets the Up and Down keys step the value by the increment of 1.
    edit.SetSupportUpDownKeys(true);
    edit.SetSkinData(dialogSkin_);
    edit.SetValue(value);
    return edit;
}

skincontrols::TbsSkinComboBox& ToolDialog::MakeCombo(cl::TWinControl& parent, const char16_t* name, Box box) {
    auto& combo = PlacedDialogControl<skincontrols::TbsSkinComboBox>(*this, parent, name, box, cl::alNone);
    combo.SetSkinData(dialogSkin_);
    return combo;
}

skincontrols::TbsSkinButton& ToolDialog::MakeAcceptCancel(cl::TWinControl& group, std::function<void()> onAccept) {
    // Bottom-aligned controls keep their order from the top: placed low, the
    // buttons stay below anything else at the group's bottom.
    auto& buttons = MakePanel(group, u"bsSkinPanel1", {0, 1000, 0, 40}, cl::alBottom);
    auto& accept = MakeButton(buttons, u"QDefAccept_Button", {8, 6, 120, 28}, cl::mrOk);
    accept.SetDefault(true);
    // The callback moves into the button's handler and lives as long as the button, so whatever it
    // captures must live that long too. It must not be empty: calling an empty std::function
    // throws std::bad_function_call.
    accept.OnClick = [onAccept = std::move(onAccept)](cl::TObject*) { onAccept(); };
    auto& cancel = MakeButton(buttons, u"QDefCancel_Button", {0, 6, 120, 28}, cl::mrCancel);
    cancel.SetCancel(true);
    // Places the button 8 pixels from the right edge: on a panel 400 wide, 400 - 120 - 8 = 272.
    // The right anchor is set after this, so it is this gap that it keeps when the panel changes
    // width.
    cancel.SetLeft(buttons.Width() - cancel.Width() - 8);
    cancel.SetAnchors({cl::akTop, cl::akRight});
    return accept;
}

void ToolDialog::MakePreview() {
    // The empty box is enough, as client alignment gives the group whatever space the other
    // aligned controls leave.
    auto& group = MakeGroup(*this, u"Preview_Group", {}, cl::alClient);
    auto& memo = PlacedDialogControl<cl::TMemo>(*this, group, u"Preview_Memo", {}, cl::alClient);
    // ShowPreview uses this pointer unchecked, so a dialog must call MakePreview before its first
    // preview text.
    preview_ = &memo;
    memo.SetReadOnly(true);
    memo.SetBorderStyle(cl::TBorderStyle::bsNone);
    memo.SetScrollBars(cl::ssBoth);
    memo.SetWordWrap(false);
    // The main window's adapter gives the preview the skinned scroll bars;
    // it lets the memo go when the memo's window is destroyed with the dialog.
    if (skinadapter::TbsaSkinAdapter* adapter = xw::SkinAdapter) adapter->AddControl(&memo, adapter->ScrollSubclass());
    // The handler outlives this method, but the captured reference names the memo itself, which
    // the form owns, and not a local object.
    OnShow = [&memo](cl::TObject*) {
        if (memo.CanFocus()) memo.SetFocus();
        memo.SetSelStart(0);
        memo.SetSelLength(0);
    };
}

void ToolDialog::ShowPreview(const cl::ustring& text) {
    preview_->SetText(text);
    // The preview reads from its first line, nothing selected.
    preview_->SetSelStart(0);
    preview_->SetSelLength(0);
    preview_->Invalidate();
}

void ToolDialog::ApplyTexts(std::initializer_list<DialogText> captions, std::initializer_list<DialogText> hints) {
    // Any language other than Polish gets the English text.
    const bool polish = xw::CurrentLang == xw::ls_PL;
    for (const DialogText& text : captions) {
        const cl::ustring value = polish ? text.polish : text.english;
        if (text.component == nullptr)
            SetCaption(value);
        else
            Part<cl::TControl>(text.component).SetCaption(value);
    }
    // Hint rows must name a component: nullptr stands for the form only among the captions.
    for (const DialogText& text : hints)
        Part<cl::TControl>(text.component).SetHint(polish ? text.polish : text.english);
}

} // namespace zyr
