/*
 * Builds the dialog's controls in code and keeps the model in step with them. The constructor's
 * order matters: the controls are made first, texts are then applied by component name, the
 * model's defaults go into the controls, and last the preview is shown. From then on a change in
 * either bound or in the decimals copies all three edits into model_, whose answers set the Accept
 * button, the sample and the preview.
 */
#include "app/mean/ZyrQMeanForm.h"

#include "questions/kinds/QuestionKinds.h"
#include "skin/controls/buttons/TbsSkinButton.h"
#include "skin/controls/edits/TbsSkinNumericEdit.h"
#include "skin/controls/edits/TbsSkinSpinEdit.h"
#include "skin/controls/labels/TbsSkinStdLabel.h"
#include "skin/controls/panels/TbsSkinPanel.h"

#include <cmath>

using skincontrols::TbsSkinNumericEdit;
using skincontrols::TbsSkinSpinEdit;

namespace zyr {

TZyrQMean_Form::TZyrQMean_Form(cl::TComponent* owner, int varSize)
    : ToolDialog(owner, u"ZyrQMean_Form", 394, 445), model_(varSize) {
    Build();
    Loaded();
    ApplyTexts({
        {nullptr, u" Definicja...", u" Definition..."},
        {u"QDef_Group", u" Jednowyborowe (średnia) ", u" Single choice (average) "},
        {u"QDefRange_Group", u"Zakres", u"Range"},
        {u"QMeanLower_Label", u"ograniczenie dolne", u"lower bound"},
        {u"QMeanUpper_Label", u"ograniczenie górne", u"upper bound"},
        {u"QDefFract_Group", u"Frakcje (wymuszone)", u"Fraction (forced)"},
        {u"QDefAccept_Button", u"Zatwierdź", u"Accept"},
        {u"QDefCancel_Button", u"Anuluj", u"Cancel"},
        {u"Preview_Group", u" Podgląd ", u" Preview "},
    });
    SetDefaults();
    UpdatePreview();
}

void TZyrQMean_Form::Build() {
    auto& def = MakeGroup(*this, u"QDef_Group", {0, 0, 0, 145}, cl::alTop);
    accept_ = &MakeAcceptCancel(def, [this] { ReadControls(); });
    auto& range = MakeGroup(def, u"QDefRange_Group", {0, 0, 230, 0}, cl::alLeft);
    lower_ = &MakeNumeric(range, u"QMeanLower_Edit", {10, 22, 90, 20}, 1);
    upper_ = &MakeNumeric(range, u"QMeanUpper_Edit", {10, 50, 90, 20}, 9);
    for (TbsSkinNumericEdit* edit : {lower_, upper_}) edit->SetAlignment(cl::taCenter);
    MakeText(range, u"QMeanLower_Label", {106, 24, 120, 16});
    MakeText(range, u"QMeanUpper_Label", {106, 52, 120, 16});
    auto& fractGroup = MakeGroup(def, u"QDefFract_Group", {}, cl::alClient);
    fract_ = &MakeSpin(fractGroup, u"QMeanFract_Edit", {40, 22, 60, 20}, 0);
    fract_->SetMinValue(0);
    // Only the spin buttons change the decimals.
    fract_->SetEditorEnabled(false);
    fractSample_ = &MakeText(fractGroup, u"QMeanFract_Label", {8, 52, 140, 16}, cl::taCenter);
    // Set after accept_ and the edits exist, because UpdatePreview uses these pointers without a
    // null check.
    lower_->OnChange = upper_->OnChange = fract_->OnChange = [this](cl::TObject*) { UpdatePreview(); };
    MakePreview();
}

void TZyrQMean_Form::SetDefaults() {
    model_.SetDefaults(qs::SelectedVarList());
    fract_->SetMaxValue(model_.FractMax());
    fract_->SetEnabled(model_.FractEnabled());
    fractSample_->SetEnabled(model_.FractEnabled());
    // Only the upper bound is taken from the model; the lower one stays as Build made it and
    // reaches the model through ReadControls.
    upper_->SetValue(model_.FUpper);
}

void TZyrQMean_Form::ReadControls() {
    // lround takes halves away from zero, so 2.5 is read as 3.
    model_.FLower = static_cast<int>(std::lround(lower_->Value()));
    model_.FUpper = static_cast<int>(std::lround(upper_->Value()));
    model_.FFract = static_cast<int>(std::lround(fract_->Value()));
}

void TZyrQMean_Form::UpdatePreview() {
    // Comes first so that the model answers for what the edits show now.
    ReadControls();
    accept_->SetEnabled(model_.CanAccept());
    fractSample_->SetCaption(model_.Sample());
    ShowPreview(model_.UpdatePreview());
}

} // namespace zyr
