// The date-time picker kind: the edit's skinned border, and the drop-down
// button painted from the skin's "resizebutton" element after the picker has
// painted itself, hot under the pointer and down while the calendar is open.
// A time picker keeps its own up-down control and gets the border only.
#pragma once

#include "skin/adapter/subclasses/edits/TbsaEditSubclass.h"

namespace skinadapter {

class TbsaDateTimeSubclass : public TbsaEditSubclass {
public:
    void Paint(cl::TCanvas& canvas) override;
    void Dispatch(cl::TMessage& message) override;

    // The drop-down button in client coordinates: the height of the client
    // area at its right end, a scroll bar wide.
    cl::TRect DropButtonRect() const;
    void PaintDropButton(HDC dc);

private:
    bool TimeFormat() const;
    void MouseMove(cl::TMessage& message);
    void Notify(cl::TMessage& message);

    bool mouseOnButton_ = false;
    bool droppedDown_ = false;
};

} // namespace skinadapter
