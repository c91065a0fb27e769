// The scale question dialog: the top and bottom point, the box option, the
// grouping of the averages and "hard to say" for the selected variables, with
// the preview of the questions they make. The main window reads the model
// after Accept.
#pragma once

#include "app/dialogs/ToolDialog.h"
#include "app/model/scale/ScaleDialogModel.h"

namespace skincontrols {
class TbsSkinCheckRadioBox;
class TbsSkinSpinEdit;
} // namespace skincontrols

namespace zyr {

class TZyrQScale_Form : public ToolDialog {
    CL_CLASS(TZyrQScale_Form, ToolDialog)
public:
    // Reads SelectedVarList for the defaults and the preview.
    explicit TZyrQScale_Form(cl::TComponent* owner);

    const ScaleDialogModel& Model() const { return model_; }

private:
    void Build();
    void BuildRange(cl::TWinControl& group);
    void BuildOptions(cl::TWinControl& group);
    void SwitchClick();
    void ReadControls();
    void UpdatePreview();

    ScaleDialogModel model_;
    // Owned as components; made by Build.
    skincontrols::TbsSkinSpinEdit* upper_ = nullptr;
    skincontrols::TbsSkinSpinEdit* lower_ = nullptr;
    skincontrols::TbsSkinCheckRadioBox* group_ = nullptr;
    skincontrols::TbsSkinCheckRadioBox* twoBox_ = nullptr;
    skincontrols::TbsSkinCheckRadioBox* threeBox_ = nullptr;
    skincontrols::TbsSkinCheckRadioBox* hardToSay_ = nullptr;
    cl::TControl* accept_ = nullptr;
};

} // namespace zyr
