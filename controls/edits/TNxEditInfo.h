// The information box at the left end of a plain edit: a child window that
// shows the edit's glyph with its alpha channel and, when asked, a preview
// area beside it. A press on the glyph reaches the edit's glyph click.
#pragma once

#include "classlib/gui/window/TCustomControl.h"

namespace nx {

class TNxCustomEdit;

class TNxEditInfo : public cl::TCustomControl {
    CL_CLASS(TNxEditInfo, cl::TCustomControl)
public:
    explicit TNxEditInfo(TNxCustomEdit* owner);
    ~TNxEditInfo() override;

protected:
    void Paint() override;
    void MouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y) override;

private:
    TNxCustomEdit* owner_; // not owned: the edit owns this box
};

} // namespace nx
