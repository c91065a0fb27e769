// What a control needs of a popup menu for its context-menu handling: the
// component that opened it and the call that shows it at a screen position.
// The menu classes derive from it.
#pragma once

#include "classlib/core/components/TComponent.h"

namespace cl {

class TPopupMenuBase : public TComponent {
    CL_CLASS(TPopupMenuBase, TComponent)
public:
    explicit TPopupMenuBase(TComponent* owner = nullptr) : TComponent(owner) {}

    // The control whose context menu this is while it shows (not owned).
    TComponent* PopupComponent() const noexcept { return popupComponent_; }
    void SetPopupComponent(TComponent* component) noexcept { popupComponent_ = component; }
    bool AutoPopup() const noexcept { return autoPopup_; }
    void SetAutoPopup(bool value) noexcept { autoPopup_ = value; }

    // Shows the menu with its corner at the screen position.
    virtual void Popup(int x, int y) = 0;

private:
    TComponent* popupComponent_ = nullptr;
    bool autoPopup_ = true;
};

} // namespace cl
