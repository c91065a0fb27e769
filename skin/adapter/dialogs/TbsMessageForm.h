// The window of one skinned message: a dialog-bordered form built in code
// with its own form skinning component (no border icons: the skin's dialog
// close button alone), a text label, an icon and, on request, a "do not show
// again" check box. Built and freed by the message component for each call.
#pragma once

#include "classlib/gui/forms/TCustomForm.h"

namespace skincontrols {
class TbsSkinCheckRadioBox;
class TbsSkinStdLabel;
} // namespace skincontrols

namespace skinforms {
class TbsBusinessSkinForm;
} // namespace skinforms

namespace skinadapter {

// Left and top below this mean "centred on the screen".
constexpr int kMessageCentred = -10001;

class TbsMessageForm : public cl::TForm {
    CL_CLASS(TbsMessageForm, cl::TForm)
public:
    // owner: the application (or nobody); x, y the window's place unless centred.
    TbsMessageForm(cl::TComponent* owner, int x, int y);

    skinforms::TbsBusinessSkinForm* BSF = nullptr; // owned by the form
    skincontrols::TbsSkinCheckRadioBox* DisplayCheckBox = nullptr; // owned by the form; nullptr when absent
    skincontrols::TbsSkinStdLabel* Message = nullptr; // owned by the form

    // The Help button: asks the platform's help for the window's help context.
    void HelpButtonClick(cl::TObject* sender);
};

} // namespace skinadapter
