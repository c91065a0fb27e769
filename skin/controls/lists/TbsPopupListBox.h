// The drop-down list of a skinned combo box: a skinned list box filling a
// popup window that never takes the activation, so the form keeps its
// active caption and the combo box its focus. Shown at a screen point.
#pragma once

#include "classlib/core/components/CallOut.h"
#include "classlib/gui/window/TPopupWindow.h"
#include "skin/controls/lists/TbsSkinListBox.h"

#include <cstdint>

namespace skincontrols {

class TbsPopupListBox : public TbsSkinListBox {
    CL_CLASS(TbsPopupListBox, TbsSkinListBox)
public:
    explicit TbsPopupListBox(cl::TComponent* owner = nullptr);
    ~TbsPopupListBox() override;

    // The see-through list: its constant alpha, reached by a fade from 0 at
    // each showing with the animation.
    struct Blend {
        bool On = false;
        std::uint8_t Value = 0;
        bool Animation = false;
    };
    void SetBlend(Blend value) noexcept { blend_ = value; }
    // Shows the list with its top-left at a screen point, without activation.
    // A fade-in pumps messages, whose handlers may free the list with its
    // combo box or form: false then, and the caller touches nothing of either.
    [[nodiscard]] bool ShowAt(cl::TPoint origin);
    void HideList();
    bool Shown() const noexcept { return shown_; }
    // The top-level window the list fills.
    cl::TPopupWindow& Popup() noexcept { return *popup_; }

private:
    void ApplyBlend();
    // False when the list was freed while it faded in.
    bool FadeIn();

    cl::ComponentPtr<cl::TPopupWindow> popup_;
    bool shown_ = false;
    Blend blend_;
    // What the window was last given.
    bool layered_ = false;
    std::uint8_t appliedAlpha_ = 0;
    // Ended when the list goes; the fade asks it after each pump.
    cl::LifeMark life_;
};

} // namespace skincontrols
