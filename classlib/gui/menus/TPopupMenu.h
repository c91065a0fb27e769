// TPopupMenu: a context menu. Popup shows it at a screen position and clicks
// the item the user chose; it is virtual so that a menu of our own drawing can
// replace the platform's. The platform menu lives only while it shows.
#pragma once

#include "classlib/gui/menus/TMenu.h"
#include "classlib/gui/menus/TPopupMenuBase.h"
#include "classlib/gui/window/TControl.h"

namespace cl {

class TPopupMenu : public TPopupMenuBase, public TMenu {
    CL_CLASS(TPopupMenu, TPopupMenuBase)
public:
    explicit TPopupMenu(TComponent* owner = nullptr);
    ~TPopupMenu() override;

    void Popup(int x, int y) override;
    TComponent& MenuComponent() override { return *this; }
    // The item chosen by the last Popup; nullptr when the menu was dismissed
    // or the item is gone.
    TMenuItem* LastChosen() { return FindItem(lastCommand_); }

    TNotifyEvent OnPopup{u"OnPopup"};
    TNotifyEvent OnClose{u"OnClose"};

protected:
    // Runs OnPopup before the menu is shown.
    virtual void DoPopup();
    // Shows the platform menu and returns the chosen command id, 0 for none.
    virtual int TrackMenu(int x, int y);
    void Notification(TComponent* component, TOperation operation) override;
    void Teardown() override;

private:
    int lastCommand_ = 0;
};

} // namespace cl
