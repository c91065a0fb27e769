// The multiple-choice dialog: the data format, where the code texts come from
// and how many consecutive selected variables make one question, with the
// preview. The main window reads the model after Accept.
#pragma once

#include "app/dialogs/ToolDialog.h"
#include "app/model/multi/MultiDialogModel.h"

namespace skincontrols {
class TbsSkinCheckRadioBox;
class TbsSkinComboBox;
} // namespace skincontrols

namespace zyr {

class TZyrQMulti_Form : public ToolDialog {
    CL_CLASS(TZyrQMulti_Form, ToolDialog)
public:
    // Reads SelectedVarList for the sizes, the defaults and the preview.
    explicit TZyrQMulti_Form(cl::TComponent* owner);

    const MultiDialogModel& Model() const { return model_; }

private:
    void Build();
    void FillGroupSizes();
    void SetDefaults();
    void ReadControls();
    void UpdatePreview();

    MultiDialogModel model_;
    // Owned as components; made by Build.
    cl::TControl* groupByBefore_ = nullptr;
    cl::TControl* groupByAfter_ = nullptr;
    skincontrols::TbsSkinComboBox* groupBy_ = nullptr;
    skincontrols::TbsSkinCheckRadioBox* formatDich_ = nullptr;
    skincontrols::TbsSkinCheckRadioBox* formatCode_ = nullptr;
    skincontrols::TbsSkinCheckRadioBox* labelsVar_ = nullptr;
    skincontrols::TbsSkinCheckRadioBox* labelsVal_ = nullptr;
};

} // namespace zyr
