// The output viewer: the VAR and JOB texts of all the project's questions side
// by side, a list that jumps to a question's definition in the VAR text, and
// the save and copy commands for both texts. It lies over the main window's
// client area as a borderless child; the texts are a snapshot of the moment it
// is shown. The project is not owned: the main window frees the viewer before
// the project goes.
#pragma once

#include "base/XWLang.h"
#include "classlib/core/components/EventHandler.h"
#include "classlib/gui/forms/TCustomForm.h"

#include <functional>

namespace cl {
class TMemo;
}
namespace qs {
class TZyrProject;
}
namespace skincontrols {
class TbsSkinComboBox;
}

namespace zyr {

class MainSkins;

class TZyrDiana_Form : public cl::TForm {
    CL_CLASS(TZyrDiana_Form, cl::TForm)
public:
    TZyrDiana_Form(cl::TWinControl& parent, MainSkins& skins, qs::TZyrProject& project);

    // Fills the texts and the go-to list and shows the viewer.
    void ShowViewer();
    // Back to the questions editor: hides the viewer, which stays alive, and
    // tells OnBack, where the editor takes the keyboard back.
    void Back();
    // The texts of the viewer's label and hints in the language.
    void SetLangSet(xw::TXWLangSet lang);
    // Selects the asterisk and the ID of the chosen question's line in the VAR
    // text; nothing when no line begins with them.
    void GoToQChange();

    cl::TMemo& VarMemo() const { return *varMemo_; }
    cl::TMemo& JobMemo() const { return *jobMemo_; }
    skincontrols::TbsSkinComboBox& GoToCombo() const { return *goToCombo_; }

    // After Back: the keyboard was in the viewer, hidden now with it.
    cl::EventHandler<void()> OnBack{u"OnBack"};

private:
    void BuildCommandColumn(MainSkins& skins);
    void BuildTexts(MainSkins& skins);
    cl::TMemo& MakeMemo(const char16_t* name, cl::TWinControl& parent);
    void FillTexts();

    qs::TZyrProject& project_;
    cl::TMemo* varMemo_ = nullptr; // owned as a component
    cl::TMemo* jobMemo_ = nullptr; // owned as a component
    skincontrols::TbsSkinComboBox* goToCombo_ = nullptr; // owned as a component
};

} // namespace zyr
