// The mean question dialog: the range and the forced decimals of one mean
// question per selected variable, with the sample of the record's digits and
// the preview. The main window reads the model after Accept.
#pragma once

#include "app/dialogs/ToolDialog.h"
#include "app/model/mean/MeanDialogModel.h"

namespace skincontrols {
class TbsSkinNumericEdit;
class TbsSkinSpinEdit;
} // namespace skincontrols

namespace zyr {

class TZyrQMean_Form : public ToolDialog {
    CL_CLASS(TZyrQMean_Form, ToolDialog)
public:
    // varSize: the narrowest selected variable; reads SelectedVarList.
    TZyrQMean_Form(cl::TComponent* owner, int varSize);

    const MeanDialogModel& Model() const { return model_; }

private:
    void Build();
    void SetDefaults();
    void ReadControls();
    void UpdatePreview();

    MeanDialogModel model_;
    // Owned as components; made by Build.
    skincontrols::TbsSkinNumericEdit* lower_ = nullptr;
    skincontrols::TbsSkinNumericEdit* upper_ = nullptr;
    skincontrols::TbsSkinSpinEdit* fract_ = nullptr;
    cl::TControl* fractSample_ = nullptr;
    cl::TControl* accept_ = nullptr;
};

} // namespace zyr
