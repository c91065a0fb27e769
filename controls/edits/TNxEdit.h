// TNxEdit: the plain edit as forms place it. A press on the information box
// (up to two pixels past it) selects the whole text, and the reversed arrow
// shows over that area.
#pragma once

#include "controls/edits/TNxCustomEdit.h"

namespace nx {

class TNxEdit : public TNxCustomEdit {
    CL_CLASS(TNxEdit, TNxCustomEdit)
public:
    explicit TNxEdit(cl::TComponent* owner = nullptr) : TNxCustomEdit(owner) {}

    // Moves the caret to the end of the text.
    void BeginEditing() override;
    void WndProc(cl::TMessage& message) override;

protected:
    void MouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y) override;

private:
    bool OverInfoBox(int x) const noexcept;
};

} // namespace nx
