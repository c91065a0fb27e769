/*
 * Lets the user set up a scale question and see at once what it will produce. The constructor
 * builds the controls, gives them their texts, fills in a range taken from the selected variables
 * and draws the first preview. From then on the change and click handlers lead to UpdatePreview,
 * which copies the controls into model_, lets the model decide whether Accept is enabled and shows
 * what it returns. UpdatePreview goes through the control pointers, so it needs Build to have
 * finished.
 */
#include "app/scale/ZyrQScaleForm.h"

#include "app/main/ToolGlyphs.h"
#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TImageList.h"
#include "questions/kinds/QuestionKinds.h"
#include "skin/controls/buttons/TbsSkinButton.h"
#include "skin/controls/checks/TbsSkinCheckRadioBox.h"
#include "skin/controls/edits/TbsSkinSpinEdit.h"
#include "skin/controls/labels/TbsSkinStdLabel.h"
#include "skin/controls/panels/TbsSkinPanel.h"

#include <cmath>
#include <tuple>

using skincontrols::TbsSkinCheckRadioBox;
using skincontrols::TbsSkinSpinEdit;

namespace zyr {

TZyrQScale_Form::TZyrQScale_Form(cl::TComponent* owner) : ToolDialog(owner, u"ZyrQScale_Form", 394, 493) {
    // Build comes first, since the texts are matched to controls by name and the lines below use
    // the pointers it sets.
    Build();
    Loaded();
    ApplyTexts(
        {
            {nullptr, u" Definicja...", u" Definition..."},
            {u"QDef_Group", u" Jednowyborowe (skala + średnia) ", u" Single choice (range + average) "},
            {u"QDefRange_Group", u"Zakres", u"Range"},
            {u"QDefRangeU_Label", u"górny punkt", u"top point"},
            {u"QDefRangeL_Label", u"dolny punkt", u"bottom point"},
            {u"QDefGroup_Group", u"Średnie", u"Averages"},
            {u"QScaleGroup_CheckBox", u"grupuj średnie", u"group averages"},
            {u"QDefOption_Group", u"Opcje", u"Options"},
            {u"QScaleNoBox_RadioButton", u"bez top / bottom boxes", u"no top / bottom boxes"},
            {u"QScale2Box_RadioButton", u"top / bottom 2 box", u"top / bottom 2 box"},
            {u"QScale3Box_RadioButton", u"top / bottom 3 box", u"top / bottom 3 box"},
            {u"QScaleHardToSay_CheckBox", u"dodaj 'trudno powiedzieć'", u"add 'hard to say'"},
            {u"QDefAccept_Button", u"Zatwierdź", u"Accept"},
            {u"QDefCancel_Button", u"Anuluj", u"Cancel"},
            {u"Preview_Group", u" Podgląd ", u" Preview "},
        },
        {
            {u"Switch_Button", u"zamień wartości", u"switch values"},
            {u"QScaleGroup_CheckBox",
             u"grupuj średnie w jedną dodatkową zmienną, jak...@@*ALL_AVE : ...@!W var1: ...@!W var2: ...@!W var3: "
             u"...@etc.",
             u"group averages in one additional variable, like...@@*ALL_AVE : ...@!W var1: ...@!W var2: ...@!W var3: "
             u"...@etc."},
            {u"QScaleHardToSay_CheckBox", u"dodatkowe pole, jak...@@!C #(VAR,1-7): trudno powiedzieć",
             u"additional field, like...@@!C #(var,1-7): hard to say"},
        });
    // The first variable's labels give the range; each change rebuilds the
    // preview. The points go no higher than the variables hold, so that a
    // long number typed is cut there rather than built into the preview;
    // below 0 they may go, for Accept to refuse them.
    ScaleDialogModel defaults;
    defaults.SetDefaults(qs::SelectedVarList());
    // Only the limit is copied from defaults; the two points reach model_ through the spins, when
    // ReadControls runs.
    model_.FHighestPoint = defaults.FHighestPoint;
    for (TbsSkinSpinEdit* spin : {upper_, lower_}) {
        spin->SetMaxValue(defaults.FHighestPoint);
        // With a highest point of 99 the spins would take -99 to 99.
        spin->SetMinValue(-static_cast<double>(defaults.FHighestPoint));
    }
    upper_->SetValue(defaults.FUpper);
    lower_->SetValue(defaults.FLower);
    UpdatePreview();
}

void TZyrQScale_Form::Build() {
    auto& def = MakeGroup(*this, u"QDef_Group", {0, 0, 0, 193}, cl::alTop);
    // The callback copies the controls into model_, which the caller reads through Model() after
    // Accept.
    accept_ = &MakeAcceptCancel(def, [this] { ReadControls(); });
    auto& left = MakePanel(def, u"bsSkinPanel2", {0, 0, 190, 0}, cl::alLeft);
    BuildRange(left);
    BuildOptions(def);
    MakePreview();
}

void TZyrQScale_Form::BuildRange(cl::TWinControl& left) {
    auto& range = MakeGroup(left, u"QDefRange_Group", {0, 0, 0, 80}, cl::alTop);
    upper_ = &MakeSpin(range, u"QScaleUpper_Edit", {40, 22, 56, 20}, 5);
    lower_ = &MakeSpin(range, u"QScaleLower_Edit", {40, 48, 56, 20}, 1);
    MakeText(range, u"QDefRangeU_Label", {100, 24, 86, 16});
    MakeText(range, u"QDefRangeL_Label", {100, 50, 86, 16});
    auto& swap = MakeButton(range, u"Switch_Button", {8, 22, 28, 46}, cl::mrNone);
    auto* glyph = new cl::TImageList(this, ToolGlyphs::kSize, ToolGlyphs::kSize);
    ToolGlyphs::Add(*glyph, ToolGlyph::SwapValues);
    swap.SetImageList(glyph);
    swap.SetImageIndex(0);
    swap.SetShowHint(true);
    swap.OnClick = [this](cl::TObject*) { SwitchClick(); };
    upper_->OnChange = lower_->OnChange = [this](cl::TObject*) { UpdatePreview(); };
    auto& averages = MakeGroup(left, u"QDefGroup_Group", {}, cl::alClient);
    group_ =
        &MakeCheck(In(averages), {.name = u"QScaleGroup_CheckBox", .box = {12, 22, 170, 20}, .skin = DialogSkin()});
    group_->SetShowHint(true);
    group_->OnClick = [this] { UpdatePreview(); };
}

void TZyrQScale_Form::BuildOptions(cl::TWinControl& def) {
    auto& options = MakeGroup(def, u"QDefOption_Group", {}, cl::alClient);
    const auto onClick = [this] { UpdatePreview(); };
    // Name, whether checked at the start, and the field that keeps the pointer. The first radio
    // has no field: ReadControls takes it as chosen when neither of the others is.
    const std::tuple<const char16_t*, bool, TbsSkinCheckRadioBox**> radios[] = {
        {u"QScaleNoBox_RadioButton", true, nullptr},
        {u"QScale2Box_RadioButton", false, &twoBox_},
        {u"QScale3Box_RadioButton", false, &threeBox_}};
    int top = 22;
    for (const auto& [name, checked, member] : radios) {
        auto& radio = MakeCheck(In(options), {.name = name,
                                              .box = {12, top, 170, 20},
                                              .skin = DialogSkin(),
                                              .radio = true,
                                              .checked = checked,
                                              .onClick = onClick});
        if (member != nullptr) *member = &radio;
        top += 24;
    }
    // After three radios 24 apart, at 22, 46 and 70, top is 94, so this box sits at 102, a little
    // apart from the radios.
    hardToSay_ = &MakeCheck(
        In(options),
        {.name = u"QScaleHardToSay_CheckBox", .box = {12, top + 8, 170, 20}, .skin = DialogSkin(), .onClick = onClick});
    hardToSay_->SetShowHint(true);
}

void TZyrQScale_Form::SwitchClick() {
    // Kept because the next line overwrites it: 5 and 1 become 1 and 5. Between the two calls both
    // spins hold the old lower value, and a change handler may see that state. Only the old upper
    // value is rounded on the way, halves going away from zero, so 4.5 arrives as 5.
    const double oldUpper = upper_->Value();
    upper_->SetValue(lower_->Value());
    lower_->SetValue(std::round(oldUpper));
}

void TZyrQScale_Form::ReadControls() {
    // lround goes to the nearest whole number, where a bare cast would drop the fraction: 4.6
    // gives 5, not 4.
    model_.FUpper = static_cast<int>(std::lround(upper_->Value()));
    model_.FLower = static_cast<int>(std::lround(lower_->Value()));
    // With neither radio checked the result is 0, which means no boxes.
    model_.FNBox = twoBox_->Checked() ? 2 : threeBox_->Checked() ? 3 : 0;
    model_.FGroup = group_->Checked();
    model_.FHardToSay = hardToSay_->Checked();
}

void TZyrQScale_Form::UpdatePreview() {
    // Must come before the two lines below, which both work from model_.
    ReadControls();
    accept_->SetEnabled(model_.CanAccept());
    ShowPreview(model_.UpdatePreview());
}

} // namespace zyr
