// A popup menu double for the menu buttons' tests: it records each opening
// and stays open until the test closes it, which tells the control as the
// menu engine does; told to refuse, it records the opening and shows nothing.
#pragma once

#include "classlib/gui/window/TControl.h"
#include "skin/controls/base/control/SkinControlMessages.h"
#include "skin/controls/base/control/SkinMenuPopup.h"

namespace skintest {

class RecordingMenuPopup : public skincontrols::SkinMenuPopup {
public:
    bool PopupFromRect2(cl::TControl& control, const cl::TRect& screenRect, bool popupUp) override {
        ++openings;
        rect = screenRect;
        up = popupUp;
        if (refuses) return false;
        openedFor = &control;
        return true;
    }
    // The menu closes: the control that opened it hears so through its
    // Perform, last, since the handler it runs may free the menu.
    void Close() {
        cl::TControl* control = openedFor;
        openedFor = nullptr;
        if (control != nullptr) control->Perform(skincontrols::WM_CLOSESKINMENU, 0, 0);
    }

    bool refuses = false;
    int openings = 0;
    cl::TControl* openedFor = nullptr; // not owned
    cl::TRect rect;
    bool up = false;
};

} // namespace skintest
