/*
 * Collects the options of a variable scan, runs the scan over the project's data and shows how far
 * it has got. The options travel in a circle: they are read from the user settings, ShowOptions
 * puts them into the controls, Options() reads them back when they are needed, and FormClose
 * stores them. The form keeps no copy of its own, so the controls are what holds the current
 * choice. Changes to the pattern controls lead to UpdateSysmisSamples, which renews the samples
 * and what is enabled; the Run button leads to StartClick.
 */
#include "app/scan/ZyrAutoAssignForm.h"

#include "app/model/MainFormTexts.h"
#include "app/model/scan/VariableScan.h"
#include "classlib/core/Exception.h"
#include "classlib/gui/stdctrls/TItemStrings.h"
#include "classlib/image/Color.h"
#include "gdiplus/progress/TGDIPSmoothProgressBar.h"
#include "questions/TZyrProject.h"
#include "skin/controls/buttons/TbsSkinButton.h"
#include "skin/controls/checks/TbsSkinCheckRadioBox.h"
#include "skin/controls/labels/TbsSkinStdLabel.h"
#include "skin/controls/lists/TbsSkinComboBox.h"
#include "skin/controls/panels/TbsSkinPanel.h"

#include <string>
#include <tuple>

using skincontrols::TbsSkinCheckRadioBox;
using skincontrols::TbsSkinComboBox;

namespace zyr {

namespace {

// The skinned caption is taller than a system tool window's: the run and
// cancel buttons need this much to show whole below the options.
constexpr int kScanFormHeight = 290;

// The characters a pattern's fill and end may be.
constexpr const char16_t* kScanPatternChars[] = {u" ", u"0", u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9"};

// Rows count from 0 but names from 1: prefix CustomSysmis, row 2 and suffix _Check give
// CustomSysmis3_Check. The digit is a single character counted up from '1', so only rows 0 to 8
// give a digit.
cl::ustring ScanRowName(const char16_t* prefix, int row, const char16_t* suffix) {
    return prefix + cl::ustring(1, static_cast<char16_t>(u'1' + row)) + suffix;
}

// The item equal to text, or none.
void SelectScanPatternChar(TbsSkinComboBox& combo, const cl::ustring& text) {
    combo.SetItemIndex(combo.Items().IndexOf(text));
}

} // namespace

TZyrAutoAssign_Form::TZyrAutoAssign_Form(cl::TComponent* owner, qs::TZyrProject& project)
    : ToolDialog(owner, u"ZyrAutoAssign_Form", 394, kScanFormHeight), project_(project) {
    Build();
    Loaded();
    ApplyTexts({
        {nullptr, u"Skanowanie zmiennych...", u"Variables scanning..."},
        {u"Settings_Group", u"Opcje skanowania zmiennych", u"Variables scanning options"},
        {u"IgnoreValList_Check", u" Ignoruj listę wartości z pliku *.sav (pobierz wartości z danych)",
         u" Skip *.sav file value lists (get values from the data)"},
        {u"CustomSysmis_Check", u" Dla zmiennych bez przypisanych braków danych (sysmis) użyj:",
         u" For variables without declared no answer codes (sysmis) use:"},
        {u"CustomSysmisFill_Label", u"ciąg...", u"string of..."},
        {u"CustomSysmisEnd_Label", u"zakończony...", u"ended with..."},
        {u"CustomSysmisSample_Label", u"czyli...", u"that is..."},
        {u"Start_Button", u"Uruchom", u"Run"},
        {u"Cancel_Button", u"Anuluj", u"Cancel"},
    });
    ShowOptions(ScanOptions::From(UserSettings()));
    // The dialog opens on the first pattern's fill list, not on an option's text.
    SetActiveControl(rows_[0].fill);
    // Set once the stored options are in the controls, since FormClose writes back whatever the
    // controls show.
    OnClose = [this](cl::TObject*, cl::TCloseAction&) { FormClose(); };
    // Called outright, so that the samples and enabled states fit the loaded options whether or
    // not the setters fired the handlers.
    UpdateSysmisSamples();
}

void TZyrAutoAssign_Form::Build() {
    auto& settings = MakeGroup(*this, u"Settings_Group", {0, 0, 0, 185}, cl::alTop);
    const auto update = [this] { UpdateSysmisSamples(); };
    skipValList_ =
        &MakeCheck(In(settings), {.name = u"IgnoreValList_Check", .box = {10, 22, 370, 20}, .skin = DialogSkin()});
    customMiss_ = &MakeCheck(In(settings), {.name = u"CustomSysmis_Check",
                                            .box = {10, 46, 370, 20},
                                            .skin = DialogSkin(),
                                            .checked = true,
                                            .onClick = update});
    headings_ = {&MakeText(settings, u"CustomSysmisFill_Label", {40, 72, 70, 16}),
                 &MakeText(settings, u"CustomSysmisEnd_Label", {110, 72, 80, 16}),
                 &MakeText(settings, u"CustomSysmisSample_Label", {200, 72, 170, 16}, cl::taCenter)};
    BuildRows(settings);
    progress_ = new gdip::TGDIPSmoothProgressBar(this);
    auto& progress = *progress_;
    progress.SetName(u"Scan_Progress");
    // The bar only shows: Tab goes from the last pattern row to Run.
    progress.SetTabStop(false);
    progress.SetBounds(0, 0, 378, 15);
    progress.SetAlign(cl::alBottom);
    progress.SetParent(this);
    progress.SetGlowAnimation(false);
    gdip::TGDIPProgress& look = progress.Appearance();
    look.BackGroundFill().SetColor(cl::clWhite);
    look.BackGroundFill().SetBorderColor(cl::clSilver);
    look.ProgressFill().SetColor(cl::clLime);
    look.ProgressFill().SetColorTo(cl::clGreen);
    look.ProgressFill().SetGradientType(gdip::gtForwardDiagonal);
    look.SetValueFormat(u"%.0f%%");
    look.SetValueType(gdip::vtPercentage);
    look.SetValueVisible(true);
    auto& buttons = MakePanel(*this, u"Buttons_Panel", {}, cl::alClient);
    // The button carries no modal result of its own: StartClick sets mrOk after the scan, so
    // pressing Run does not by itself close the dialog.
    auto& start = MakeButton(buttons, u"Start_Button", {8, 6, 97, 42}, cl::mrNone);
    start.OnClick = [this](cl::TObject*) { StartClick(); };
    auto& cancel = MakeButton(buttons, u"Cancel_Button", {280, 6, 97, 42}, cl::mrCancel);
    cancel.SetCancel(true);
}

void TZyrAutoAssign_Form::BuildRows(cl::TWinControl& settings) {
    const auto update = [this] { UpdateSysmisSamples(); };
    for (int row = 0; row < 3; ++row) {
        // Rows start at 92, 120 and 148. The last one's lists end at 168, inside the 185 high
        // group; a fourth row at 176 would not fit.
        const int top = 92 + row * 28;
        PatternRow& controls = rows_[row];
        const cl::ustring check = ScanRowName(u"CustomSysmis", row, u"_Check");
        controls.check =
            &MakeCheck(In(settings),
                       {.name = check.c_str(), .box = {20, top + 2, 16, 16}, .skin = DialogSkin(), .onClick = update});
        for (const auto& [prefix, left, member] : {std::tuple{u"CustomSysmisFill", 50, &controls.fill},
                                                   std::tuple{u"CustomSysmisEnd", 120, &controls.end}}) {
            const cl::ustring name = ScanRowName(prefix, row, u"_Combo");
            auto& combo = MakeCombo(settings, name.c_str(), {left, top, 45, 20});
            for (const char16_t* item : kScanPatternChars) combo.Items().Add(item);
            // Equals the number of entries in kScanPatternChars, so that the list drops down
            // whole; keep the two in step.
            combo.SetDropDownCount(11);
            combo.OnChange = [this](cl::TObject*) { UpdateSysmisSamples(); };
            *member = &combo;
        }
        const cl::ustring sample = ScanRowName(u"CustomSysmisSample", row, u"_Label");
        controls.sample = &MakeText(settings, sample.c_str(), {180, top + 2, 200, 16}, cl::taCenter);
    }
}

// The counterpart of Options(): an option added to one needs adding to the other, or the user's
// choice is lost between two openings of the dialog.
void TZyrAutoAssign_Form::ShowOptions(const ScanOptions& options) {
    skipValList_->SetChecked(options.FSkipValList);
    customMiss_->SetChecked(options.FCustomMiss);
    for (int row = 0; row < 3; ++row) {
        const TZyrCustomMiss& pattern = options.FCustomMissArr[row];
        rows_[row].check->SetChecked(pattern.enabled);
        SelectScanPatternChar(*rows_[row].fill, pattern.fill);
        SelectScanPatternChar(*rows_[row].end, pattern.end);
    }
}

// Reads the controls whether or not they are enabled, so a pattern that is switched off still
// passes on its characters to be stored.
ScanOptions TZyrAutoAssign_Form::Options() {
    ScanOptions options;
    options.FSkipValList = skipValList_->Checked();
    options.FCustomMiss = customMiss_->Checked();
    for (int row = 0; row < 3; ++row) {
        TZyrCustomMiss& pattern = options.FCustomMissArr[row];
        pattern.enabled = rows_[row].check->Checked();
        pattern.fill = rows_[row].fill->Text();
        pattern.end = rows_[row].end->Text();
    }
    return options;
}

void TZyrAutoAssign_Form::UpdateSysmisSamples() {
    const ScanOptions options = Options();
    for (int row = 0; row < 3; ++row) {
        const bool rowOn = options.RowControlsEnabled(row);
        const PatternRow& controls = rows_[row];
        controls.sample->SetCaption(ScanOptions::SampleText(options.FCustomMissArr[row]));
        // RowCheckEnabled takes no row: the three checks are enabled or disabled together, while
        // the lists and the sample are decided row by row.
        controls.check->SetEnabled(options.RowCheckEnabled());
        controls.fill->SetEnabled(rowOn);
        controls.end->SetEnabled(rowOn);
        controls.sample->SetEnabled(rowOn);
    }
    for (cl::TControl* heading : headings_) heading->SetEnabled(options.HeadingsEnabled());
}

void TZyrAutoAssign_Form::StartClick() {
    // Without loaded data the throw leaves the handler before the bar moves or a modal result is
    // set.
    if (project_.SPSS() == nullptr)
        throw cl::Exception(cl::ustring(MainFormTexts::Get(MainText::ScanNeedsData, xw::CurrentLang)));
    xw::TXWSPSS& data = *project_.SPSS();
    auto& progress = *progress_;
    // The maximum is the number of variables, and the callback below sets its first argument as
    // the position, so the bar advances with the scan.
    progress.SetMaximum(data.VarList()->Count());
    progress.SetPosition(0);
    // The options are taken from the controls at this moment. The scan runs inside the click
    // handler, so each step repaints the bar at once instead of waiting for a paint message.
    VariableScan(Options()).Run(data, [&progress](int number, int) {
        progress.SetPosition(number);
        progress.Repaint();
    });
    // Reached only when Run returns normally; an exception from the scan leaves the result unset.
    SetModalResult(cl::mrOk);
}

// Takes no account of how the dialog was closed, so options changed before Cancel are kept too.
void TZyrAutoAssign_Form::FormClose() {
    Options().StoreIn(UserSettings());
}

} // namespace zyr
