// The window of one skinned message: a dialog-bordered form built in code
// with its own form skinning component (no border icons: the skin's dialog
// close button alone), a text label, an icon and, on request, a "do not show
// again" check box. A text too tall for the screen scrolls in a view of its
// own, which the wheel scrolls wherever the focus is. Built and freed by the
// message component for each call.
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

class MessageTextBox;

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
    MessageTextBox* TextView = nullptr; // owned by the form; nullptr unless the text scrolls

    // The Help button: asks the platform's help for the window's help context.
    void HelpButtonClick(cl::TObject* sender);

protected:
    // The focus rests on a button, so the wheel reaches the window: it scrolls the text.
    bool DoMouseWheel(cl::TShiftState shift, int wheelDelta, cl::TPoint mousePos) override;
};

} // namespace skinadapter
