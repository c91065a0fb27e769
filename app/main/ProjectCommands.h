// The main window's commands on whole files: new, open and save of the
// project, opening a data file and its three exports, and the VAR and JOB
// output of all or of the selected questions to a file or the clipboard. The
// work belongs to the project; this class decides which project it acts on,
// what its changed flag becomes and which views and texts follow.
#pragma once

namespace cl {
class TControl;
}
namespace xw {
class TXWSPSS;
}

namespace zyr {

class TZyrApp_Form;

enum class TSaveCopy_Mode { sc_VARSave, sc_VARCopy, sc_JOBSave, sc_JOBCopy };

class ProjectCommands {
public:
    explicit ProjectCommands(TZyrApp_Form& form) : form_(form) {}

    // Empties the views and starts a new empty project.
    void NewProject();
    // False when the user keeps the current project.
    bool CloseProject();
    void New();
    void Open();
    void Save(bool saveAs);

    void OpenData();
    void SaveDAT();
    void SaveXLS();
    void SaveTXT();

    // All questions, with the header.
    void SaveCopyAll(TSaveCopy_Mode mode);
    // Opens the with/without-header menu below button for mode.
    void PopupSaveCopy(TSaveCopy_Mode mode, cl::TControl& button);
    // The questions whose rows are selected, in the mode the menu opened for.
    void SaveCopySelected(bool addHeader);
    TSaveCopy_Mode Mode() const { return FSCMode; }

private:
    // The status, and the views when the data file was replaced.
    void ShowDataFile(bool replaced);
    // False when a changed data file stays unread and nothing may read it.
    bool DataFileCurrent();
    void RunOutput(TSaveCopy_Mode mode, bool addHeader);
    void RefreshOutputViewer();

    TZyrApp_Form& form_;
    TSaveCopy_Mode FSCMode = TSaveCopy_Mode::sc_VARSave;
};

} // namespace zyr
