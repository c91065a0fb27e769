// The main window's components its own code reaches, kept as typed members
// when the layout makes them, so no handler looks a control up by its name.
// All are owned by the window as components.
#pragma once

namespace cl {
class TAction;
class TBarChart;
class TControl;
class TImageList;
} // namespace cl
namespace skinadapter {
class TbsaSkinAdapter;
}
namespace skincontrols {
class TbsSkinCheckRadioBox;
class TbsSkinExPanel;
class TbsSkinPanel;
} // namespace skincontrols
namespace skinforms {
class TbsSkinPopupMenu;
}
namespace tv {
class TVStringTree;
}

namespace zyr {

// The nine actions that make questions from the tree's selection.
struct MainFormActions {
    cl::TAction* addSingle = nullptr;
    cl::TAction* addScale = nullptr;
    cl::TAction* addMean = nullptr;
    cl::TAction* addMulti = nullptr;
    cl::TAction* addMultiDichLabel = nullptr;
    cl::TAction* addMultiDichValue = nullptr;
    cl::TAction* addMultiCodeLabel = nullptr;
    cl::TAction* addMultiCodeValue = nullptr;
    cl::TAction* addText = nullptr;
};

struct MainFormParts {
    MainFormActions actions;
    cl::TImageList* marks = nullptr; // the tree's marks
    cl::TImageList* glyphs = nullptr; // the tool buttons' and menu lines' pictures
    cl::TImageList* flags = nullptr;
    skinadapter::TbsaSkinAdapter* adapter = nullptr;
    skinforms::TbsSkinPopupMenu* singleMenu = nullptr;
    skinforms::TbsSkinPopupMenu* multiMenu = nullptr;
    skinforms::TbsSkinPopupMenu* allMenu = nullptr; // the tree's context menu
    skinforms::TbsSkinPopupMenu* outputMenu = nullptr;
    skinforms::TbsSkinPopupMenu* saveAsMenu = nullptr;
    skincontrols::TbsSkinPanel* top = nullptr;
    skincontrols::TbsSkinPanel* projectGroup = nullptr;
    cl::TControl* projectInfo = nullptr;
    skincontrols::TbsSkinPanel* dataGroup = nullptr;
    cl::TControl* dataInfo = nullptr;
    skincontrols::TbsSkinCheckRadioBox* english = nullptr;
    skincontrols::TbsSkinCheckRadioBox* polish = nullptr;
    skincontrols::TbsSkinPanel* view = nullptr; // the trees' band, hidden without a data file
    skincontrols::TbsSkinPanel* vars = nullptr; // the tool column and the variable tree
    skincontrols::TbsSkinPanel* toolColumn = nullptr;
    skincontrols::TbsSkinPanel* freqSide = nullptr;
    cl::TControl* stringVarsButton = nullptr;
    cl::TControl* singleButton = nullptr;
    cl::TControl* multiButton = nullptr;
    cl::TControl* textButton = nullptr;
    cl::TControl* freqVar = nullptr; // the name of the variable counted
    cl::TControl* caseCount = nullptr;
    skincontrols::TbsSkinCheckRadioBox* caseSensitive = nullptr;
    skincontrols::TbsSkinExPanel* chartPanel = nullptr;
    cl::TBarChart* chart = nullptr;
    tv::TVStringTree* varsTree = nullptr;
    tv::TVStringTree* freqTree = nullptr;
};

} // namespace zyr
