// A menu a control opens but does not own, forgotten once the menu is freed:
// a menu freed while a button still holds it is never opened afterwards, and
// the button acts as one without a menu.
#pragma once

#include "classlib/core/components/CallOut.h"
#include "skin/controls/base/control/SkinMenuPopup.h"

namespace skincontrols {

class WatchedMenuPopup {
public:
    // Assigned a menu as a plain pointer would be.
    WatchedMenuPopup& operator=(SkinMenuPopup* menu) {
        menu_ = menu;
        life_ = menu ? cl::Survival{&menu->MenuLife()} : cl::Survival{};
        return *this;
    }

    // The menu, or nullptr when none was given or it has been freed.
    SkinMenuPopup* Get() const noexcept { return menu_ != nullptr && life_.Alive() ? menu_ : nullptr; }
    SkinMenuPopup* operator->() const noexcept { return Get(); }

private:
    SkinMenuPopup* menu_ = nullptr; // not owned
    cl::Survival life_;
};

} // namespace skincontrols
