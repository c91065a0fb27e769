/*
 * Builds the output viewer in code, fills it with the project's texts and answers its go-to list.
 * The constructor creates the command column and then the text area, but leaves the texts that
 * depend on the language to SetLangSet, which finds the controls by name. ShowViewer sets the
 * language, refills everything and then shows the form, so it can be called again after each Back.
 * The column's buttons call the project directly, while a choice in the list goes through
 * GoToQChange, which selects text in the VAR memo.
 */
#include "app/viewer/TZyrDianaForm.h"

#include "app/main/MainFormControls.h"
#include "app/main/MainSkins.h"
#include "app/main/ToolGlyphs.h"
#include "app/model/viewer/OutputViewerModel.h"
#include "base/project/XWSkin.h"
#include "classlib/core/components/CallOut.h"
#include "classlib/gui/extctrls/TImage.h"
#include "classlib/gui/extctrls/TLabel.h"
#include "classlib/gui/extctrls/TSplitter.h"
#include "classlib/gui/stdctrls/TMemo.h"
#include "classlib/image/Color.h"
#include "controls/buttons/TNxButton.h"
#include "questions/TZyrProject.h"
#include "questions/TZyrQList.h"
#include "questions/kinds/TZyrQ.h"
#include "skin/adapter/hooks/TbsaSkinAdapter.h"
#include "skin/controls/lists/TbsSkinComboBox.h"
#include "skin/controls/panels/TbsSkinPanel.h"

#include <algorithm>

namespace zyr {

namespace {

// The component field must equal the name given to the control when it is built. SetLangSet passes
// over a name it cannot find without any message, so a renamed control would just stay without its
// text.
struct ViewerText {
    const char16_t* component;
    bool caption; // else the hint
    const char16_t* polish;
    const char16_t* english;
};

constexpr ViewerText kViewerTexts[] = {
    {u"GoToQ_Label", true, u"Przejdź do definicji pytania...", u"Go to question definition of..."},
    {u"VARSave_Button", false, u"Zapisz plik VAR (wszystkie pytania)", u"Save VAR file (all questions)"},
    {u"VARCopy_Button", false, u"Kopiuj VAR do schowka (wszystkie pytania)", u"Copy VAR to clipboard (all questions)"},
    {u"JOBSave_Button", false, u"Zapisz plik JOB (wszystkie pytania)", u"Save JOB file (all questions)"},
    {u"JOBCopy_Button", false, u"Kopiuj JOB do schowka (wszystkie pytania)", u"Copy JOB to clipboard (all questions)"},
    {u"Editor_Button", false, u"Wróć do edytora pytań [ESC]", u"Back to questions editor [ESC]"},
};

} // namespace

// The memo and combo pointers are null until BuildTexts has run, so nothing that fills or focuses
// them may be called earlier in the constructor.
TZyrDiana_Form::TZyrDiana_Form(cl::TWinControl& parent, MainSkins& skins, qs::TZyrProject& project)
    : TForm(nullptr), project_(project) {
    SetName(u"ZyrDiana_Form");
    SetBorderStyle(cl::TFormBorderStyle::bsNone);
    SetColor(cl::clWhite);
    SetParent(&parent);
    SetAlign(cl::alClient);
    BuildCommandColumn(skins);
    BuildTexts(skins);
}

// The buttons come in pairs, save above copy, each 24 high with a gap of 2: the VAR pair starts at
// 56, so its second button sits at 56 + 24 + 2 = 82. Controls 40 wide at left 1 leave one pixel on
// both sides of the 42 wide column.
void TZyrDiana_Form::BuildCommandColumn(MainSkins& skins) {
    auto& column = MakeSkinPanel(
        {*this, *this}, {.name = u"QLeft_Panel", .box = {0, 0, 42, 600}, .align = cl::alLeft, .skin = &skins.Panels()});
    // The form comes first in the pair as the owner of the controls, which is what lets SetLangSet
    // reach them through FindComponent; the panel is just where they are placed.
    const Place inColumn{*this, column};
    // All the questions with the header, whatever is selected in the tree.
    auto command = [this](void (qs::TZyrProject::*run)(bool)) { return [this, run] { (project_.*run)(true); }; };
    // The section's picture heads the column, as in the main window's.
    auto* section = new cl::TImage(this);
    section->SetName(u"ZyrVAR_Image");
    section->SetBounds(1, 2, 40, 34);
    section->SetEnabled(false);
    section->SetHint(u"Sekcja: DIANA");
    ToolGlyphs::PutOn(*section, ToolGlyph::Output);
    section->SetParent(&column);
    // Save and copy wear the pictures of the main window's buttons of the same commands.
    MakeColumnLabel(inColumn, {.name = u"NxLabel4", .box = {1, 40, 40, 14}, .caption = u"*.VAR:"});
    ToolGlyphs::PutOn(MakeColumnButton(inColumn, {.name = u"VARSave_Button",
                                                  .box = {1, 56, 40, 24},
                                                  .onClick = command(&qs::TZyrProject::DoSaveVAR)}),
                      ToolGlyph::SaveText);
    ToolGlyphs::PutOn(MakeColumnButton(inColumn, {.name = u"VARCopy_Button",
                                                  .box = {1, 82, 40, 24},
                                                  .onClick = command(&qs::TZyrProject::DoCopyVAR)}),
                      ToolGlyph::CopyText);
    MakeColumnLabel(inColumn, {.name = u"NxLabel5", .box = {1, 112, 40, 14}, .caption = u"*.JOB:"});
    ToolGlyphs::PutOn(MakeColumnButton(inColumn, {.name = u"JOBSave_Button",
                                                  .box = {1, 128, 40, 24},
                                                  .onClick = command(&qs::TZyrProject::DoSaveJOB)}),
                      ToolGlyph::SaveText);
    ToolGlyphs::PutOn(MakeColumnButton(inColumn, {.name = u"JOBCopy_Button",
                                                  .box = {1, 154, 40, 24},
                                                  .onClick = command(&qs::TZyrProject::DoCopyJOB)}),
                      ToolGlyph::CopyText);
    // At the column's bottom whatever height the viewer takes: the column
    // keeps it there as it is sized.
    auto& back = MakeColumnButton(
        inColumn,
        {.name = u"Editor_Button", .box = {1, 566, 40, 30}, .caption = u"Esc", .onClick = [this] { Back(); }});
    // A column 600 high puts the 30 high button at 600 - 30 - 4 = 566, the top it was built with.
    // Below a height of 34 the result would be negative, so it stops at 0. The handler holds
    // references to both controls, which belong to the same form.
    column.OnResize = [&column, &back](cl::TObject*) {
        back.SetTop(std::max(0, column.ClientHeight() - back.Height() - 4));
    };
}

// The body fills what the command column leaves. Inside it the bar takes the top, the JOB group
// and the splitter take the right side, and the VAR group gets the rest, so dragging the splitter
// resizes both texts.
void TZyrDiana_Form::BuildTexts(MainSkins& skins) {
    auto& body = MakeSkinPanel(
        {*this, *this},
        {.name = u"bsSkinPanel1", .box = {42, 0, 982, 600}, .align = cl::alClient, .skin = &skins.Panels()});
    auto& bar = MakeSkinPanel(
        {*this, body}, {.name = u"bsSkinPanel2", .box = {0, 0, 982, 24}, .align = cl::alTop, .skin = &skins.Form()});
    MakeLabel({*this, bar},
              {.name = u"GoToQ_Label", .box = {4, 5, 200, 14}, .align = cl::alLeft, .color = cl::clMaroon});
    goToCombo_ = new skincontrols::TbsSkinComboBox(this);
    goToCombo_->SetName(u"GoToQ_Combo");
    goToCombo_->SetSkinData(&skins.Controls());
    goToCombo_->SetBounds(210, 2, 760, 20);
    goToCombo_->SetAlign(cl::alClient);
    goToCombo_->OnChange = [this](cl::TObject*) { GoToQChange(); };
    goToCombo_->SetParent(&bar);
    auto& jobGroup = MakeSkinPanel({*this, body}, {.name = u"JOB_Group",
                                                   .box = {656, 24, 326, 576},
                                                   .align = cl::alRight,
                                                   .skin = &skins.Form(),
                                                   .groupBox = true});
    jobGroup.SetCaption(u"*.JOB");
    auto* splitter = new cl::TSplitter(this);
    splitter->SetName(u"VarsVals_Splitter");
    splitter->SetAlign(cl::alRight);
    splitter->SetMinSize(200);
    // Dragged below the smallest size, the texts stop there; neither closes.
    splitter->SetAutoSnap(false);
    // Left of the JOB texts, whose side it moves: of the two right-aligned
    // controls the one whose right edge lies further left is placed second.
    splitter->SetBounds(0, 24, 5, 576);
    // The bounds are set before the parent, so the first alignment already sees the splitter's
    // right edge at 5, left of the JOB group's at 656 + 326 = 982.
    splitter->SetParent(&body);
    auto& varGroup = MakeSkinPanel({*this, body}, {.name = u"VAR_Group",
                                                   .box = {0, 24, 650, 576},
                                                   .align = cl::alClient,
                                                   .skin = &skins.Form(),
                                                   .groupBox = true});
    varGroup.SetCaption(u"*.VAR");
    varMemo_ = &MakeMemo(u"VAR_Memo", varGroup);
    jobMemo_ = &MakeMemo(u"JOB_Memo", jobGroup);
}

cl::TMemo& TZyrDiana_Form::MakeMemo(const char16_t* name, cl::TWinControl& parent) {
    auto* memo = new cl::TMemo(this);
    memo->SetName(name);
    memo->SetAlign(cl::alClient);
    memo->SetReadOnly(true);
    memo->SetColor(cl::clWhite);
    memo->SetBorderStyle(cl::TFormBorderStyle::bsNone);
    memo->SetScrollBars(cl::ssBoth);
    // Unwrapped lines may run past the right edge, hence the horizontal scroll bar beside the
    // vertical one.
    memo->SetWordWrap(false);
    memo->SetParent(&parent);
    // The main window's adapter gives the memo the skinned scroll bars; it
    // lets the memo go when the viewer is freed.
    if (skinadapter::TbsaSkinAdapter* adapter = xw::SkinAdapter) adapter->AddControl(memo, adapter->ScrollSubclass());
    return *memo;
}

// The language and the texts are set again at each showing, because both may have changed while
// the viewer was hidden.
void TZyrDiana_Form::ShowViewer() {
    SetLangSet(xw::CurrentLang);
    FillTexts();
    // The form must be visible before the focus is moved below, since a hidden control cannot take
    // it.
    Show();
    BringToFront();
    // The keyboard follows to what is shown: left in the tree behind, its keys
    // would group and show frequencies out of sight.
    if (goToCombo_->CanFocus()) goToCombo_->SetFocus();
}

// The viewer is hidden before the event fires, so the handler can move the focus to a window that
// is no longer covered. The call comes last, and nothing of the form is touched after it.
void TZyrDiana_Form::Back() {
    Hide();
    cl::CallOutLast(OnBack);
}

void TZyrDiana_Form::FillTexts() {
    qs::TZyrQList& questions = *project_.QList();
    // This marks the questions in the project's own list, not in a copy, so the marks remain after
    // the texts have been made.
    questions.SetSelectedState(true);
    cl::TItemStrings& items = goToCombo_->Items();
    // Without this a second showing would append the questions to the entries of the first.
    items.Clear();
    // The entries must stay in the order of the question list, one for each question, because
    // GoToQChange uses an entry's index as the question's index.
    for (const cl::ustring& item : OutputViewerModel::GoToItems(questions)) items.Add(item);
    varMemo_->SetText(questions.GetVARText(true));
    jobMemo_->SetText(questions.GetJOBText(true));
}

void TZyrDiana_Form::SetLangSet(xw::TXWLangSet lang) {
    for (const ViewerText& text : kViewerTexts) {
        // The cast gives null both for a name that is not found and for a component that is not a
        // control, so one test covers the two cases.
        auto* control = dynamic_cast<cl::TControl*>(FindComponent(text.component));
        if (control == nullptr) continue;
        // Polish is used for ls_PL alone; any other language gets the English text.
        const cl::ustring value = lang == xw::ls_PL ? text.polish : text.english;
        text.caption ? control->SetCaption(value) : control->SetHint(value);
    }
}

void TZyrDiana_Form::GoToQChange() {
    const int index = goToCombo_->ItemIndex();
    qs::TZyrQList& questions = *project_.QList();
    // The index is negative when nothing is chosen. The upper bound matters because the entries
    // date from the last showing, while the count is read from the project now.
    if (index < 0 || index >= questions.Count()) return;
    // The search runs over the memo's own text rather than a newly made one, so the positions fit
    // what is on the screen.
    const auto selection = OutputViewerModel::GoToQuestion(varMemo_->Text(), questions.QAt(index)->ID());
    // With no match the focus and the present selection stay as they were.
    if (!selection) return;
    // Focus first: taking the focus may select the whole text.
    if (varMemo_->CanFocus()) varMemo_->SetFocus();
    // The start goes first, because setting it collapses the selection; a length set before it
    // would be lost.
    varMemo_->SetSelStart(selection->start);
    varMemo_->SetSelLength(selection->length);
}

} // namespace zyr
