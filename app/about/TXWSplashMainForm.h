// The about box: the program's name, sub-name and version, all from the
// application's version record, over the program's logo, in a skinned frame
// without border icons. It is modal and closes with Esc, a click anywhere or
// the frame's close button.
#pragma once

#include "classlib/gui/forms/TCustomForm.h"

namespace cl {
class TImage;
}
namespace skincore {
class TbsSkinData;
}

namespace zyr {

class TXWSplashMain_Form : public cl::TForm {
    CL_CLASS(TXWSplashMain_Form, cl::TForm)
public:
    // skin: the frame's and the bottom panel's skin, may be nullptr for the
    // default look.
    TXWSplashMain_Form(cl::TComponent* owner, skincore::TbsSkinData* skin);

    cl::TImage& Logo() const { return *logo_; }
    // Closes the box as the user's Esc, click or close button do.
    void Dismiss();

private:
    void MakeSkinForm(skincore::TbsSkinData* skin);
    void BuildLogo();
    void BuildTexts(skincore::TbsSkinData* skin);
    void FormKeyDown(WORD& key);

    cl::TImage* logo_ = nullptr; // owned as a component
};

// Shows the about box modally over owner and frees it when it closes.
void ShowAboutBox(cl::TComponent* owner, skincore::TbsSkinData* skin);

} // namespace zyr
