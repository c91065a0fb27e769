/*
 * Runs the dialogs that turn selected variables into questions, and the variable scan. The three
 * definition commands share one path: check the selection, fill the shared variable list and
 * preview names, run the dialog, and on mrOk pass its model to the form's grouping. The lists are
 * global state, so a guard object empties them on every exit.
 */
#include "app/main/DefinitionDialogs.h"

#include "app/main/QuestionGrouping.h"
#include "app/main/VariableTree.h"
#include "app/main/ZyrAppForm.h"
#include "app/mean/ZyrQMeanForm.h"
#include "app/model/mean/MeanDialogModel.h"
#include "app/multi/ZyrQMultiForm.h"
#include "app/scale/ZyrQScaleForm.h"
#include "app/scan/ZyrAutoAssignForm.h"
#include "questions/TZyrProject.h"
#include "questions/kinds/QuestionKinds.h"

#include <memory>

namespace zyr {

namespace {

// SelectedVarList and the project's names are emptied whatever way the dialog ends.
class SelectedVarsForDialog {
public:
    SelectedVarsForDialog() = default;
    // A copy would empty the shared lists a second time, possibly while a dialog still uses them.
    SelectedVarsForDialog(const SelectedVarsForDialog&) = delete;
    SelectedVarsForDialog& operator=(const SelectedVarsForDialog&) = delete;
    ~SelectedVarsForDialog() {
        qs::SelectedVarList().Clear();
        qs::ProjectNamesForPreview().Clear();
    }
};

} // namespace

void DefinitionDialogs::CollectSelectedVars() {
    xw::TXWSPSSVarList& selected = qs::SelectedVarList();
    selected.Clear();
    // Selected rows that stand for no variable are skipped.
    for (tv::PVNode node : form_.Vars().SelectedNodes())
        if (xw::TXWSPSSVar* var = form_.Vars().VarOf(node)) selected.Add(var);
    // The preview shows the IDs the questions will get beside the project's.
    qs::ProjectNamesForPreview() = qs::DefinedNameSet(*form_.Project().QList());
}

void DefinitionDialogs::AddScale() {
    if (!form_.CanGroupSelection()) return;
    // Declared before the dialog, so it is destroyed after it: the lists stay filled for the
    // dialog's whole life.
    const SelectedVarsForDialog emptied;
    CollectSelectedVars();
    const auto dialog = std::make_unique<TZyrQScale_Form>(&form_);
    if (dialog->ShowModal() != cl::mrOk) return;
    const ScaleDialogModel& model = dialog->Model();
    qs::TZyrQScale templateQ;
    templateQ.SetSettings(model.Settings());
    form_.Grouping().AddQuestions(templateQ, model.FGroup, 0);
}

void DefinitionDialogs::AddMean() {
    if (!form_.CanGroupSelection()) return;
    const SelectedVarsForDialog emptied;
    CollectSelectedVars();
    // The smallest size is computed from the shared list, so CollectSelectedVars must come first.
    const auto dialog = std::make_unique<TZyrQMean_Form>(&form_, MeanDialogModel::SmallestSize(qs::SelectedVarList()));
    if (dialog->ShowModal() != cl::mrOk) return;
    const MeanDialogModel& model = dialog->Model();
    // Only a carrier for the chosen settings; AddQuestions receives it as the template.
    qs::TZyrQMean templateQ;
    templateQ.FLower = model.FLower;
    templateQ.FUpper = model.FUpper;
    templateQ.FFract = model.FFract;
    form_.Grouping().AddQuestions(templateQ, false, 0);
}

void DefinitionDialogs::AddMulti() {
    if (!form_.CanGroupSelection()) return;
    const SelectedVarsForDialog emptied;
    CollectSelectedVars();
    const auto dialog = std::make_unique<TZyrQMulti_Form>(&form_);
    if (dialog->ShowModal() != cl::mrOk) return;
    const MultiDialogModel& model = dialog->Model();
    // Every format but qmDich is passed on as Code.
    form_.Grouping().AddMultiQ(model.FFormat == qmDich ? MultiFormat::Dich : MultiFormat::Code, model.FLabels,
                               model.FGroupBy);
}

void DefinitionDialogs::ScanVariables() {
    // Works on the project rather than the selection, so it needs neither the selection check nor
    // the shared lists.
    const auto dialog = std::make_unique<TZyrAutoAssign_Form>(&form_, form_.Project());
    if (dialog->ShowModal() != cl::mrOk) return;
    form_.Vars().ShowScanColumns();
}

} // namespace zyr
