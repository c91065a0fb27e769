// The drop-down list of a skinned combo box: a skinned list box in a
// top-level window that never takes the activation, so the form keeps its
// active caption and the combo box its focus. Shown at a screen point.
#pragma once

#include "skin/controls/lists/TbsSkinListBox.h"

namespace skincontrols {

class TbsPopupListBox : public TbsSkinListBox {
    CL_CLASS(TbsPopupListBox, TbsSkinListBox)
public:
    explicit TbsPopupListBox(cl::TComponent* owner = nullptr);

    // Shows the list with its top-left at a screen point, without activation.
    void ShowAt(cl::TPoint origin);
    void HideList();
    bool Shown() const noexcept { return shown_; }

    void WndProc(cl::TMessage& message) override;

protected:
    void CreateParams(cl::TCreateParams& params) override;

private:
    bool shown_ = false;
};

} // namespace skincontrols
