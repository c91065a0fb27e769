// The main window's commands that open a modal dialog over the tree: the
// scale, mean and multiple-choice definitions over the selected variables,
// and the variable scan. Each dialog lives for one modal run; the selected
// variables are in SelectedVarList only while a definition dialog is open.
#pragma once

namespace zyr {

class TZyrApp_Form;

class DefinitionDialogs {
public:
    explicit DefinitionDialogs(TZyrApp_Form& form) : form_(form) {}

    void AddScale();
    void AddMean();
    void AddMulti();
    // On Run the tree shows the Min and Max columns from then on.
    void ScanVariables();

private:
    // SelectedVarList := the selected rows' variables in tree order, and
    // ProjectNamesForPreview the names the project's questions define.
    void CollectSelectedVars();

    TZyrApp_Form& form_;
};

} // namespace zyr
