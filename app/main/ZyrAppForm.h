// The main window of the program. It holds the current project, the skins
// every other window loads from, the variable and question tree and the
// frequency side, and keeps its status texts and commands in step with the
// project and the tree's selection. The application object owns it; it owns
// its components, the project and the helpers that run its commands.
#pragma once

#include "app/main/MainFormParts.h"
#include "app/settings/SettingsFolders.h"
#include "base/XWLang.h"
#include "classlib/gui/forms/TCustomForm.h"

#include <memory>

namespace cl {
class TApplication;
}
namespace qs {
class TZyrProject;
}
namespace xw {
class TemporaryFilesSession;
}
namespace zyr {

class FreqView;
class TZyrDiana_Form;
class MainSkins;
class ProjectCommands;
class QuestionGrouping;
class VariableTree;

class TZyrApp_Form : public cl::TForm {
    CL_CLASS(TZyrApp_Form, cl::TForm)
public:
    // Reads and writes the settings in the user's and the program's folders.
    explicit TZyrApp_Form(cl::TComponent* owner = nullptr);
    // Reads and writes the settings in the given folders.
    TZyrApp_Form(cl::TComponent* owner, SettingsFolders folders);
    ~TZyrApp_Form() override;

    // The owned component of that name as T, as scripts and tests name it;
    // raises when there is none.
    template <class T>
    T& Part(cl::ustring_view name) const {
        return dynamic_cast<T&>(PartByName(name));
    }

    qs::TZyrProject& Project() const { return *FZyrProject; }
    // The previous project goes; the views must not refer to it any more.
    void ReplaceProject(std::unique_ptr<qs::TZyrProject> project);
    VariableTree& Vars() const { return *vars_; }
    QuestionGrouping& Grouping() const { return *grouping_; }
    ProjectCommands& Commands() const { return *commands_; }
    FreqView& Freq() const { return *freq_; }
    MainSkins& Skins() const { return *skins_; }
    double QVPanelProportion() const { return FQVPanelProportion; }
    const SettingsFolders& Folders() const { return folders_; }

    void SetLangSet(xw::TXWLangSet lang);
    void ShowInfo();
    void UpdateActions();
    // Rebuilds the tree from the project and shows the views.
    void ShowVars();
    // Empties both trees and hides the views.
    void ClearVarsView();
    // The frequencies of the tree's focused row when it is a variable.
    void ShowFocusedFreq();
    // Opens the about box.
    void InfoLabelClick();
    // Shows a fresh output viewer over the views; the previous one goes.
    void OutputButtonClick();
    // The output viewer shown last; nullptr when there is none.
    TZyrDiana_Form* OutputViewer() const { return FZyrDianaForm.get(); }
    bool CanGroupSelection() const;
    bool SelectionHasQuestion() const;
    // The splitter between the variable tree and the frequencies moved: the
    // proportion kept on resizing follows it.
    void VarsValsSplitterMoved();
    // The frequencies' case-sensitivity check was clicked.
    void TextCaseSensClick();

    bool CloseQuery() override;

private:
    void LetGoOfVars();
    void TakeNewVars();

    cl::TComponent& PartByName(cl::ustring_view name) const;
    void FormCreate();
    void PublishSkinAdapter();
    void SizeToDesign();
    void ApplyStoredLanguage();
    void FormDestroy();
    void SaveSettingsOnExit();
    void FormResize();
    void ApplyLanguageTexts(xw::TXWLangSet lang);
    void QuestionRenamed();
    void FormKeyDown(unsigned key);
    void FormKeyPress(char16_t& key);
    void FreeOutputViewer();
    void FocusEditor();

    SettingsFolders folders_;
    // From before the first project to after the last: the ledger of the
    // temporary files, which the start cleans of a killed run's leftovers.
    std::unique_ptr<xw::TemporaryFilesSession> temporaryFiles_;
    std::unique_ptr<qs::TZyrProject> FZyrProject;
    double FQVPanelProportion = 0.0;
    int languageSwitches_ = 0;
    bool settingsSaved_ = false;
    // The Esc key now down closes the output viewer's go-to list.
    bool escapeClosesList_ = false;
    std::unique_ptr<MainSkins> skins_;
    std::unique_ptr<VariableTree> vars_;
    std::unique_ptr<QuestionGrouping> grouping_;
    std::unique_ptr<ProjectCommands> commands_;
    std::unique_ptr<FreqView> freq_;
    // A child window of this one, freed before the project it shows.
    std::unique_ptr<TZyrDiana_Form> FZyrDianaForm;
    MainFormParts parts_; // made by the layout, owned as components
};

// The caption of the main window: the application's name and version.
cl::ustring ZyrMainCaption();

// The settings folders of a real run: the user's folder for the program and
// the program's own folder.
SettingsFolders ProgramSettingsFolders();

// Makes the real main window as the application's main form, as the program
// entry does; tests pass their own settings folders.
TZyrApp_Form& CreateMainWindow(cl::TApplication& application, SettingsFolders folders);

} // namespace zyr
