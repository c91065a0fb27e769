// The variable scanning dialog: whether value lists are skipped and the three
// custom missing-value patterns, kept in the per-user settings whenever the
// dialog closes; Run sets the minimum and maximum of every numeric variable
// of the project's data file, moving the progress bar, and closes with OK.
#pragma once

#include "app/dialogs/ToolDialog.h"
#include "app/model/scan/ScanOptions.h"

#include <array>

namespace gdip {
class TGDIPSmoothProgressBar;
}
namespace qs {
class TZyrProject;
}
namespace skincontrols {
class TbsSkinCheckRadioBox;
class TbsSkinComboBox;
} // namespace skincontrols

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

    // One custom missing-value pattern's controls.
    struct PatternRow {
        skincontrols::TbsSkinCheckRadioBox* check = nullptr;
        skincontrols::TbsSkinComboBox* fill = nullptr;
        skincontrols::TbsSkinComboBox* end = nullptr;
        cl::TControl* sample = nullptr;
    };

    qs::TZyrProject& project_;
    // Owned as components; made by Build.
    skincontrols::TbsSkinCheckRadioBox* skipValList_ = nullptr;
    skincontrols::TbsSkinCheckRadioBox* customMiss_ = nullptr;
    std::array<cl::TControl*, 3> headings_{};
    std::array<PatternRow, 3> rows_{};
    gdip::TGDIPSmoothProgressBar* progress_ = nullptr;
};

} // namespace zyr
