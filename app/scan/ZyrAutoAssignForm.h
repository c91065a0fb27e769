// The variable scanning dialog: whether value lists are skipped and the three
// custom missing-value patterns, kept in the per-user settings whenever the
// dialog closes; Run sets the minimum and maximum of every numeric variable
// of the project's data file, moving the progress bar, and closes with OK.
#pragma once

#include "app/dialogs/ToolDialog.h"
#include "app/model/scan/ScanOptions.h"

namespace qs {
class TZyrProject;
}

namespace zyr {

class TZyrAutoAssign_Form : public ToolDialog {
    CL_CLASS(TZyrAutoAssign_Form, ToolDialog)
public:
    // project: not owned; its data file is scanned. Options from UserSettings().
    TZyrAutoAssign_Form(cl::TComponent* owner, qs::TZyrProject& project);

    // The options as the controls show them.
    ScanOptions Options();

private:
    void Build();
    void BuildRows(cl::TWinControl& group);
    void ShowOptions(const ScanOptions& options);
    void UpdateSysmisSamples();
    void StartClick();
    void FormClose();

    qs::TZyrProject& project_;
};

} // namespace zyr
