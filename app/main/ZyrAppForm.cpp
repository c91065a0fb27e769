#include "app/main/ZyrAppForm.h"

#include "app/about/TXWSplashMainForm.h"
#include "app/main/FreqView.h"
#include "app/main/MainFormLayout.h"
#include "app/main/MainSkins.h"
#include "app/main/ProjectCommands.h"
#include "app/main/QuestionGrouping.h"
#include "app/main/VariableTree.h"
#include "app/model/ActionStates.h"
#include "app/model/MainFormTexts.h"
#include "app/model/PanelLayout.h"
#include "app/model/StatusTexts.h"
#include "app/settings/TZyrUser.h"
#include "app/viewer/TZyrDianaForm.h"
#include "base/TXWAppVersion.h"
#include "base/TemporaryFilesSession.h"
#include "base/XWExe.h"
#include "base/project/XWDialogs.h"
#include "base/project/XWSkin.h"
#include "base/spss/TXWSPSSVar.h"
#include "classlib/core/Exception.h"
#include "classlib/core/ScopeGuard.h"
#include "classlib/gui/actions/TAction.h"
#include "classlib/gui/actions/TCustomAction.h"
#include "classlib/gui/chart/TBarChart.h"
#include "classlib/gui/extctrls/TLabel.h"
#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/graphics/TImageList.h"
#include "classlib/gui/menus/TMenuItem.h"
#include "classlib/image/Color.h"
#include "questions/TZyrProject.h"
#include "skin/adapter/hooks/TbsaSkinAdapter.h"
#include "skin/controls/checks/TbsSkinCheckRadioBox.h"
#include "skin/controls/lists/TbsSkinComboBox.h"
#include "skin/controls/panels/TbsSkinPanel.h"
#include "skin/forms/menus/TbsSkinPopupMenu.h"
#include "treeview/columns/TVTHeader.h"
#include "treeview/columns/TVTreeColumns.h"
#include "treeview/text/TVStringTree.h"

#include <windows.h>

#include <array>
#include <utility>

using namespace cl;
using xw::AppVersion;
using xw::TXWAppVersion;

namespace zyr {

namespace {

// The tool column's buttons that run an action show its state and hint.
std::array<std::pair<TControl*, TCustomAction*>, 3> ActionButtons(const MainFormParts& parts) {
    return {{{parts.singleButton, parts.actions.addSingle},
             {parts.multiButton, parts.actions.addMulti},
             {parts.textButton, parts.actions.addText}}};
}

} // namespace

ustring ZyrMainCaption() {
    return AppVersion->FAppName + u" " + AppVersion->GetAppVersion();
}

SettingsFolders ProgramSettingsFolders() {
    return {xw::UserDataDir(u"Zyr"), xw::ProgramDir()};
}

TZyrApp_Form& CreateMainWindow(TApplication& application, SettingsFolders folders) {
    return *application.CreateForm<TZyrApp_Form>(std::move(folders));
}

TZyrApp_Form::TZyrApp_Form(TComponent* owner) : TZyrApp_Form(owner, ProgramSettingsFolders()) {}

TZyrApp_Form::TZyrApp_Form(TComponent* owner, SettingsFolders folders) : TForm(owner), folders_(std::move(folders)) {
    BeginLoading();
    SetName(u"ZyrApp_Form");
    // The version record exists before the first project, whose file
    // identifier carries the version.
    AppVersion = std::make_unique<TXWAppVersion>(u"Z-Y-R", u"", u"1.55", u"0711");
    SetCaption(ZyrMainCaption());
    SetColor(clWhite);
    Font().SetName(u"MS Sans Serif");
    Font().SetSize(8);
    SetPosition(poScreenCenter);
    SetKeyPreview(true);
    skins_ = std::make_unique<MainSkins>(*this);
    auto project = [this]() -> qs::TZyrProject& { return *FZyrProject; };
    parts_ = MainFormLayout::Build(*this);
    vars_ = std::make_unique<VariableTree>(*parts_.varsTree, project);
    grouping_ = std::make_unique<QuestionGrouping>(*vars_, project, [this] {
        UpdateActions();
        ShowInfo();
    });
    commands_ = std::make_unique<ProjectCommands>(*this);
    freq_ = std::make_unique<FreqView>(*parts_.freqTree, *parts_.chart, *parts_.freqVar, project,
                                       [this] { return parts_.caseSensitive->Checked(); });
    OnResize = [this](TObject*) { FormResize(); };
    OnClose = [this](TObject*, TCloseAction&) { SaveSettingsOnExit(); };
    OnDestroy = [this](TObject*) { FormDestroy(); };
    OnKeyDown = [this](TObject*, WORD& key, TShiftState) { FormKeyDown(key); };
    OnKeyPress = [this](TObject*, char16_t& key) { FormKeyPress(key); };
    Loaded();
    FormCreate();
}

TZyrApp_Form::~TZyrApp_Form() {
    FreeOutputViewer();
    // The components go while the helpers they call still exist.
    BeforeDestruction();
}

TComponent& TZyrApp_Form::PartByName(ustring_view name) const {
    TComponent* component = FindComponent(name);
    if (component == nullptr) throw Exception(u"The main window has no component " + ustring(name));
    return *component;
}

void TZyrApp_Form::FormCreate() {
    skins_->Publish();
    PublishSkinAdapter();
    vars_->Configure(parts_.marks, parts_.allMenu);
    vars_->OnSelectionChanged = [this] { UpdateActions(); };
    vars_->OnQuestionRenamed = [this] { QuestionRenamed(); };
    vars_->OnRenameRefused = [](const ustring& reason) { xw::SkinMessageBox(reason, xw::mtError, {xw::mbOK}); };
    vars_->OnFreqRequested = [this] { ShowFocusedFreq(); };
    freq_->Configure();
    temporaryFiles_ = std::make_unique<xw::TemporaryFilesSession>(folders_.userDir);
    ReplaceProject(qs::TZyrProject::New<qs::TZyrProject>());
    FZyrProject->FProjNeedSave = true;
    UserSettings().LoadUserINI(folders_);
    ApplyStoredLanguage();
    parts_.caseSensitive->SetChecked(UserSettings().FFreqCaseSens);
    SizeToDesign();
    FQVPanelProportion = static_cast<double>(parts_.vars->Width()) / parts_.view->Width();
    FormResize();
}

void TZyrApp_Form::PublishSkinAdapter() {
    auto& adapter = *parts_.adapter;
    xw::SkinAdapter = &adapter;
    // The two trees get skinned scroll bars.
    adapter.AddControl(parts_.varsTree, adapter.ScrollSubclass());
    adapter.AddControl(parts_.freqTree, adapter.ScrollSubclass());
}

void TZyrApp_Form::SizeToDesign() {
    // The skinned frame decides the non-client size, so the window measures
    // it once its window and skinning exist.
    HandleNeeded();
    SetClientSize(1016, 704);
    // The window may not shrink below its design size. That size came from a
    // frame 8 pixels wide and 34 high (1024 x 738); the frame here differs,
    // so the minimum is the design client area plus this frame.
    Constraints().SetMinWidth(Width());
    Constraints().SetMinHeight(Height());
}

void TZyrApp_Form::ApplyStoredLanguage() {
    const xw::TXWLangSet lang = UserSettings().FLangSet;
    const int switchesBefore = languageSwitches_;
    // Checking the Polish flag switches the language through its click; the
    // English flag is checked already, so English is switched to directly.
    if (lang == xw::ls_PL) parts_.polish->SetChecked(true);
    if (languageSwitches_ == switchesBefore) SetLangSet(lang);
}

void TZyrApp_Form::ReplaceProject(std::unique_ptr<qs::TZyrProject> project) {
    // The viewer's buttons act on the project it was given.
    FreeOutputViewer();
    FZyrProject = std::move(project);
    // The rows refer to the data file's variables.
    FZyrProject->OnDataFileReplacing = [this] { LetGoOfVars(); };
    FZyrProject->OnDataFileReplaced = [this] { TakeNewVars(); };
}

bool TZyrApp_Form::CloseQuery() {
    const bool canClose = !FZyrProject || FZyrProject->CanClose();
    return canClose && TForm::CloseQuery();
}

void TZyrApp_Form::FormDestroy() {
    FreeOutputViewer();
    SaveSettingsOnExit();
    ClearVarsView();
    FZyrProject.reset();
    temporaryFiles_.reset();
}

void TZyrApp_Form::SaveSettingsOnExit() {
    // The settings are written when the window closes, while its message loop
    // still runs and a box can show; a window destroyed without closing writes
    // them then. Either way once. The window goes anyway: a settings file that
    // cannot be written is reported and the closing goes on.
    if (settingsSaved_) return;
    settingsSaved_ = true;
    try {
        UserSettings().SaveUserINI(folders_);
    } catch (...) {
        const ustring message = TApplication::ExceptionMessage(std::current_exception());
        try {
            xw::SkinMessageBox(TXWUser::SaveFailureText(message), xw::mtError, {xw::mbOK});
        } catch (...) {
            // Nothing is left to tell it with; the window goes on closing.
        }
    }
}

// --- layout

void TZyrApp_Form::FormResize() {
    parts_.projectGroup->SetWidth(PanelLayout::ProjectGroupWidth(parts_.top->Width()));
    if (parts_.view->Visible())
        parts_.vars->SetWidth(PanelLayout::VarsSideWidth(parts_.view->Width(), FQVPanelProportion));
}

void TZyrApp_Form::VarsValsSplitterMoved() {
    FQVPanelProportion =
        PanelLayout::VarsSideProportion(parts_.vars->Width(), parts_.view->Width(), FQVPanelProportion);
}

// --- language and texts

void TZyrApp_Form::SetLangSet(xw::TXWLangSet lang) {
    ++languageSwitches_;
    UserSettings().FLangSet = lang;
    xw::CurrentLang = lang;
    SetCaption(ZyrMainCaption());
    ShowInfo();
    skins_->SetLanguage(lang);
    ApplyLanguageTexts(lang);
    if (FZyrDianaForm) FZyrDianaForm->SetLangSet(lang);
}

void TZyrApp_Form::ApplyLanguageTexts(xw::TXWLangSet lang) {
    for (const MainFormText& entry : MainFormTexts::Components()) {
        TComponent* component = FindComponent(entry.component);
        const ustring text(MainFormTexts::In(entry, lang));
        switch (entry.property) {
        case TextProperty::Caption:
            if (auto* item = dynamic_cast<TMenuItem*>(component))
                item->SetCaption(text);
            else if (auto* control = dynamic_cast<TControl*>(component))
                control->SetCaption(text);
            break;
        case TextProperty::Hint:
            if (auto* control = dynamic_cast<TControl*>(component)) control->SetHint(text);
            break;
        case TextProperty::CaptionAndHint:
            if (auto* action = dynamic_cast<TCustomAction*>(component)) {
                action->SetCaption(text);
                action->SetHint(text);
            }
            break;
        case TextProperty::ColumnTitle:
            if (auto* tree = dynamic_cast<tv::TVStringTree*>(component))
                tree->Header().Columns()[entry.column].SetText(text);
            break;
        case TextProperty::Text:
            if (auto* chart = dynamic_cast<TBarChart*>(component)) chart->PageTool().SetFormat(text);
            break;
        }
    }
    for (const auto& [button, action] : ActionButtons(parts_)) button->SetHint(action->Hint());
}

void TZyrApp_Form::ShowInfo() {
    if (!FZyrProject) return;
    const StatusTexts texts = StatusTexts::ShowInfo(ProjectSnapshot::Of(*FZyrProject), xw::CurrentLang);
    parts_.projectGroup->SetCaption(texts.zyrGroup);
    parts_.projectInfo->SetCaption(texts.zyrInfo);
    parts_.dataGroup->SetCaption(texts.spsGroup);
    parts_.dataInfo->SetCaption(texts.savInfo);
    parts_.caseCount->SetCaption(texts.nLabel);
}

// --- commands

bool TZyrApp_Form::CanGroupSelection() const {
    return vars_->CanGroupSelection();
}

bool TZyrApp_Form::SelectionHasQuestion() const {
    return vars_->SelectionHasQuestion();
}

void TZyrApp_Form::UpdateActions() {
    const ActionInputs inputs{.canGroupSelection = CanGroupSelection(),
                              .selectionHasQuestion = SelectionHasQuestion(),
                              .questionCount = FZyrProject->QList()->Count(),
                              .savLoaded = FZyrProject->FSAVLoaded};
    for (const ComponentEnabled& state : ActionStates::UpdateActions(inputs)) {
        const bool enabled = state.enabled;
        TComponent& component = PartByName(state.component);
        if (auto* action = dynamic_cast<TCustomAction*>(&component))
            action->SetEnabled(enabled);
        else if (auto* control = dynamic_cast<TControl*>(&component))
            control->SetEnabled(enabled);
    }
    for (const auto& [button, action] : ActionButtons(parts_)) button->SetEnabled(action->Enabled());
}

void TZyrApp_Form::ShowVars() {
    ShowInfo();
    parts_.view->SetVisible(true);
    FormResize();
    const bool hasStringVar = vars_->ShowVars();
    parts_.stringVarsButton->SetEnabled(hasStringVar);
    UpdateActions();
}

// A data file replaced by another: the rows let go of the variables that go,
// and come back with the new ones before the tree's update ends, so the
// scroll bar, the view and the buttons the selection enables stay as they
// are rather than go and come back.
void TZyrApp_Form::LetGoOfVars() {
    parts_.varsTree->BeginUpdate();
    // On a failure no replacement follows: the tree is not left in its update.
    auto endUpdateOnFailure = cl::MakeScopeGuard([this] { parts_.varsTree->EndUpdate(); });
    parts_.varsTree->Clear();
    freq_->Clear();
    endUpdateOnFailure.Dismiss();
}

void TZyrApp_Form::TakeNewVars() {
    const auto update = cl::MakeScopeGuard([this] { parts_.varsTree->EndUpdate(); });
    try {
        vars_->ShowVars();
    } catch (...) {
        // The command that replaced the file shows the views again and says what fails.
        parts_.varsTree->Clear();
    }
}

void TZyrApp_Form::ClearVarsView() {
    parts_.varsTree->Clear();
    freq_->Clear();
    parts_.view->SetVisible(false);
}

void TZyrApp_Form::QuestionRenamed() {
    FZyrProject->FProjNeedSave = true;
    ShowInfo();
}

void TZyrApp_Form::TextCaseSensClick() {
    UserSettings().FFreqCaseSens = parts_.caseSensitive->Checked();
    // The check may change while the window is made, before the view exists.
    if (freq_) freq_->Recount();
}

// --- other windows

void TZyrApp_Form::InfoLabelClick() {
    // The box wears the first of the published skins.
    ShowAboutBox(this, &skins_->Hints());
}

void TZyrApp_Form::OutputButtonClick() {
    // One viewer at a time: a new click shows fresh texts in a new one.
    FreeOutputViewer();
    FZyrDianaForm = std::make_unique<TZyrDiana_Form>(*this, *skins_, *FZyrProject);
    FZyrDianaForm->OnBack = [this] { FocusEditor(); };
    FZyrDianaForm->ShowViewer();
}

void TZyrApp_Form::FreeOutputViewer() {
    FZyrDianaForm.reset();
}

void TZyrApp_Form::FormKeyDown(unsigned key) {
    // The Esc that closes the viewer's dropped go-to list closes the list alone.
    escapeClosesList_ =
        key == VK_ESCAPE && FZyrDianaForm && FZyrDianaForm->Visible() && FZyrDianaForm->GoToCombo().DroppedDown();
}

void TZyrApp_Form::FormKeyPress(char16_t& key) {
    if (key != u'\x1b' || std::exchange(escapeClosesList_, false)) return;
    // A viewer already hidden leaves Esc to the control it was meant for.
    if (!FZyrDianaForm || !FZyrDianaForm->Visible()) return;
    FZyrDianaForm->Back();
    key = 0;
}

void TZyrApp_Form::FocusEditor() {
    // The keyboard was in the viewer; without this it stays in a hidden window
    // and no key reaches the editor until a click.
    if (parts_.varsTree->CanFocus()) parts_.varsTree->SetFocus();
}

// --- frequencies

void TZyrApp_Form::ShowFocusedFreq() {
    if (xw::TXWSPSSVar* var = vars_->VarOf(parts_.varsTree->FocusedNode())) freq_->ShowFreq(*var);
}

} // namespace zyr
