// Builds the main window's components: the panels, buttons, labels, trees,
// menus, actions and image lists, each with its name, place, skin and
// handler. The layout reads as tables of creation arguments, top to bottom.
#pragma once

#include "app/main/MainFormParts.h"

namespace zyr {

class TZyrApp_Form;

class MainFormLayout {
public:
    // The form's skins exist; its helpers are made before any handler runs.
    // Answers the parts the form's own code reaches; all are owned by the form.
    static MainFormParts Build(TZyrApp_Form& form);

private:
    static void BuildNonVisual(TZyrApp_Form& form, MainFormParts& parts);
    static void BuildImageLists(TZyrApp_Form& form, MainFormParts& parts);
    static void BuildActions(TZyrApp_Form& form, MainFormParts& parts);
    static void BuildMenus(TZyrApp_Form& form, MainFormParts& parts);
    static void BuildTopPanel(TZyrApp_Form& form, MainFormParts& parts);
    static void BuildProjectGroup(TZyrApp_Form& form, MainFormParts& parts);
    static void BuildDataGroup(TZyrApp_Form& form, MainFormParts& parts);
    static void BuildLanguagePanel(TZyrApp_Form& form, MainFormParts& parts);
    static void BuildFrame(TZyrApp_Form& form);
    static void BuildViews(TZyrApp_Form& form, MainFormParts& parts);
    static void BuildToolColumn(TZyrApp_Form& form, MainFormParts& parts);
    static void BuildOutputColumn(TZyrApp_Form& form, MainFormParts& parts);
    static void BuildTrees(TZyrApp_Form& form, MainFormParts& parts);
    static void BuildFreqSide(TZyrApp_Form& form, MainFormParts& parts);
};

} // namespace zyr
