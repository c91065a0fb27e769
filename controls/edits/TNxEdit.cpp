/*
 * Adds mouse behaviour over the information box: one hit test on the x coordinate decides both
 * whether a press selects the whole text and whether the reversed arrow is shown.
 */
#include "controls/edits/TNxEdit.h"

#include "classlib/gui/forms/TScreen.h"
#include "controls/edits/ReversedArrowCursor.h"

namespace nx {

bool TNxEdit::OverInfoBox(int x) const noexcept {
    // A glyph 16 wide without a preview makes the box 20 wide, so x up to and including 22 counts.
    return InfoBoxShown() && x <= InfoBoxWidth() + 2;
}

void TNxEdit::BeginEditing() {
    const int end = static_cast<int>(Text().size());
    SetSelStart(end);
    SetSelLength(0);
}

void TNxEdit::MouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y) {
    TNxCustomEdit::MouseDown(button, shift, x, y);
    if (OverInfoBox(x)) SelectAll();
}

void TNxEdit::WndProc(cl::TMessage& m) {
    if (m.Msg == WM_SETCURSOR && LOWORD(m.LParam) == HTCLIENT && cl::Screen) {
        // WM_SETCURSOR carries no position, so the pointer is looked up and converted to client
        // coordinates.
        POINT p;
        ::GetCursorPos(&p);
        ::ScreenToClient(Handle(), &p);
        if (OverInfoBox(p.x)) {
            ::SetCursor(cl::Screen->Cursors(crReversedArrow));
            m.Result = TRUE;
            return;
        }
    }
    TNxCustomEdit::WndProc(m);
}

} // namespace nx
