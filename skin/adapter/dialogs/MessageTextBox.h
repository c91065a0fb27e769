// The view a message's text scrolls in when it is taller than the window may
// grow: a scroll box without a border that shows the window's background under
// the text, so that the text reads as it does on the window itself. The text
// label is its one child; owned by the message window.
#pragma once

#include "classlib/gui/extctrls/TScrollBox.h"

namespace skinadapter {

class MessageTextBox : public cl::TScrollBox {
    CL_CLASS(MessageTextBox, cl::TScrollBox)
public:
    explicit MessageTextBox(cl::TComponent* owner = nullptr);

protected:
    void Paint() override;
};

} // namespace skinadapter
