/*
 * Builds the multiple-choice dialog's controls, fills them from the selected variables and keeps
 * the preview in step with them. The controls hold the current choice: a click on a radio button
 * or a change of the size box runs UpdatePreview, which copies them into the model and shows the
 * text the model returns. Build has to come first, since the later steps use the control pointers
 * it sets.
 */
#include "app/multi/ZyrQMultiForm.h"

#include "classlib/gui/stdctrls/TItemStrings.h"
#include "classlib/text/Numbers.h"
#include "classlib/text/StrUtils.h"
#include "questions/kinds/QuestionKinds.h"
#include "skin/controls/buttons/TbsSkinButton.h"
#include "skin/controls/checks/TbsSkinCheckRadioBox.h"
#include "skin/controls/labels/TbsSkinStdLabel.h"
#include "skin/controls/lists/TbsSkinComboBox.h"
#include "skin/controls/panels/TbsSkinPanel.h"

using skincontrols::TbsSkinCheckRadioBox;
using skincontrols::TbsSkinComboBox;

namespace zyr {

TZyrQMulti_Form::TZyrQMulti_Form(cl::TComponent* owner) : ToolDialog(owner, u"ZyrQMulti_Form", 394, 491) {
    Build();
    Loaded();
    ApplyTexts({
        {nullptr, u" Definicja...", u" Definition..."},
        {u"QDef_Group", u" Wielowyborowe ", u" Multi choice "},
        {u"QDefFormat_Group", u"Format danych", u"Data format"},
        {u"QMultiFormatDich_RadioButton", u"dychotomiczny (np.: 0-1, 1-2)", u"dichotomic (i.e.: 0-1, 1-2)"},
        {u"QMultiFormatCode_RadioButton", u"wielokodowe (np.: 1-30, 99)", u"multi-coded (i.e.: 1-30, 99)"},
        {u"QDefLabels_Group", u"Opis wartości", u"Value labels"},
        {u"QMultiLabelsVar_RadioButton", u"użyj opisów zmiennych", u"use variable labels"},
        {u"QMultiLabelsVal_RadioButton", u"użyj opisów wartości", u"use value labels"},
        {u"QDefGroup_Group", u"Zestawy", u"Sets"},
        {u"QDefAccept_Button", u"Zatwierdź", u"Accept"},
        {u"QDefCancel_Button", u"Anuluj", u"Cancel"},
        {u"Preview_Group", u" Podgląd ", u" Preview "},
    });
    // These two captions come from the model, the first one worked out from the number of selected
    // variables, so the table above leaves them out.
    const int count = qs::SelectedVarList().Count();
    groupByBefore_->SetCaption(MultiDialogModel::GroupByLabel1(count, xw::CurrentLang));
    groupByAfter_->SetCaption(MultiDialogModel::GroupByLabel2(xw::CurrentLang));
    // The sizes and defaults must be in the controls before the first preview, which reads its
    // settings from there.
    FillGroupSizes();
    SetDefaults();
    UpdatePreview();
}

void TZyrQMulti_Form::Build() {
    auto& def = MakeGroup(*this, u"QDef_Group", {0, 0, 0, 191}, cl::alTop);
    auto& sets = MakeGroup(def, u"QDefGroup_Group", {0, 0, 0, 50}, cl::alBottom);
    MakeAcceptCancel(def, [this] { ReadControls(); });
    // Wide enough for a three-digit count in Polish.
    groupByBefore_ = &MakeText(sets, u"QGroupBy1_Label", {4, 24, 228, 16}, cl::taRightJustify);
    groupBy_ = &MakeCombo(sets, u"QGroupBy_Combo", {236, 20, 50, 20});
    groupBy_->OnChange = [this](cl::TObject*) { UpdatePreview(); };
    groupByAfter_ = &MakeText(sets, u"QGroupBy2_Label", {292, 24, 90, 16});
    const auto onClick = [this] { UpdatePreview(); };
    auto& format = MakeGroup(def, u"QDefFormat_Group", {0, 0, 190, 0}, cl::alLeft);
    auto& labels = MakeGroup(def, u"QDefLabels_Group", {}, cl::alClient);
    // The member column points at the form's own pointer, so the loop can store each button it
    // makes. The first button of each pair starts checked, which SetDefaults relies on.
    const struct {
        cl::TWinControl* parent;
        const char16_t* name;
        int top;
        bool checked;
        TbsSkinCheckRadioBox** member;
    } radios[] = {
        {&format, u"QMultiFormatDich_RadioButton", 22, true, &formatDich_},
        {&format, u"QMultiFormatCode_RadioButton", 46, false, &formatCode_},
        {&labels, u"QMultiLabelsVar_RadioButton", 22, true, &labelsVar_},
        {&labels, u"QMultiLabelsVal_RadioButton", 46, false, &labelsVal_},
    };
    for (const auto& r : radios)
        *r.member = &MakeCheck(In(*r.parent), {.name = r.name,
                                               .box = {10, r.top, 176, 20},
                                               .skin = DialogSkin(),
                                               .radio = true,
                                               .checked = r.checked,
                                               .onClick = onClick});
    MakePreview();
}

void TZyrQMulti_Form::FillGroupSizes() {
    for (int size : MultiDialogModel::GroupSizes(qs::SelectedVarList().Count()))
        groupBy_->Items().Add(cl::IntToStr(size));
    // With no sizes to offer there is no item 0 to choose.
    if (groupBy_->Items().Count() > 0) groupBy_->SetItemIndex(0);
}

// A temporary model works out the defaults and only its format and label choice reach the buttons;
// model_ gets them when ReadControls runs. The other two buttons need no call, as Build has
// already checked them.
void TZyrQMulti_Form::SetDefaults() {
    MultiDialogModel defaults;
    defaults.SetDefaults(qs::SelectedVarList());
    if (defaults.FFormat == qmCode) formatCode_->SetChecked(true);
    if (defaults.FLabels == u"value") labelsVal_->SetChecked(true);
}

void TZyrQMulti_Form::ReadControls() {
    // One button of each pair is enough to ask: when it is not checked, the other choice is taken.
    model_.FLabels = labelsVar_->Checked() ? u"label" : u"value";
    model_.FFormat = formatDich_->Checked() ? qmDich : qmCode;
    // An empty size box reads as 0: all selected variables in one question.
    int groupBy = 0;
    // Text that is no whole number also gives 0, so 3 reads as 3 but 3x as 0.
    model_.FGroupBy = cl::TryStrToInt(groupBy_->Text(), groupBy) ? groupBy : 0;
}

void TZyrQMulti_Form::UpdatePreview() {
    // Without this step the preview would show the settings from before the change.
    ReadControls();
    ShowPreview(model_.UpdatePreview());
}

} // namespace zyr
