// The ribbon's application button: a skinned menu button at the left end of
// the tab row that shows the ribbon's application menu when there is one and
// its own popup menu otherwise; a press while the application menu shows
// closes it.
#pragma once

#include "skin/controls/buttons/TbsSkinMenuButton.h"

namespace skinforms {

class TbsRibbon;

class TbsAppButton : public skincontrols::TbsSkinMenuButton {
    CL_CLASS(TbsAppButton, skincontrols::TbsSkinMenuButton)
public:
    explicit TbsAppButton(cl::TComponent* owner) : TbsSkinMenuButton(owner) {}

    TbsRibbon* Ribbon = nullptr; // not owned: the owner

    bool CanMenuTrack(int x, int y) const override;
    void TrackMenu() override;
    // The application menu closed: the button comes up.
    void AppMenuClosed();

    void WndProc(cl::TMessage& message) override;

protected:
    void MouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y) override;
    void KeyDown(WORD& key, cl::TShiftState shift) override;
};

} // namespace skinforms
