// TMainMenu: the menu bar of a form, with shortcut dispatch and merging of
// another menu's items by GroupIndex. The platform menu is made on first use
// of Handle and owned.
#pragma once

#include "classlib/gui/handles/UniqueHandle.h"
#include "classlib/gui/menus/TMenu.h"

#include <functional>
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
    // The top-level items shown now, merged ones included, by group index.
    std::vector<TMenuItem*> ShownItems();
    // The form showing the menu learns of every refill of the platform menu
    // (its window menu's popup is a new one then).
    void SetRefilledHandler(std::function<void()> handler) { refilled_ = std::move(handler); }

protected:
    void Notification(TComponent* component, TOperation operation) override;
    void Teardown() override;

private:
    UniqueMenu handle_;
    TMainMenu* merged_ = nullptr; // not owned
    std::function<void()> refilled_;
};

} // namespace cl
