// TMainMenu: the menu bar of a form, with shortcut dispatch and merging of
// another menu's items by GroupIndex. The platform menu is made on first use
// of Handle and owned.
#pragma once

#include "classlib/gui/handles/UniqueHandle.h"
#include "classlib/gui/menus/TMenu.h"

#include <vector>

namespace cl {

class TMainMenu : public TComponent, public TMenu {
    CL_CLASS(TMainMenu, TComponent)
public:
    explicit TMainMenu(TComponent* owner = nullptr);
    ~TMainMenu() override;

    TComponent& MenuComponent() override { return *this; }
    HMENU Handle();
    void MenuChanged() override;

    // A key message whose shortcut belongs to an item clicks it: true then.
    bool IsShortCut(const TMessage& message);

    // Shows the top-level items of menu in place of this menu's items of the
    // same GroupIndex, and after those of a lower one; UnMerge undoes it.
    void Merge(TMainMenu* menu);
    void UnMerge(TMainMenu* menu);
    TMainMenu* Merged() const noexcept { return merged_; }
    // The top-level items shown now, merged ones included.
    std::vector<TMenuItem*> ShownItems();

protected:
    void Notification(TComponent* component, TOperation operation) override;
    void Teardown() override;

private:
    UniqueMenu handle_;
    TMainMenu* merged_ = nullptr; // not owned
};

} // namespace cl
