// TMenu: what popup and main menus share: the root of the item tree (owned),
// the image list (not owned), line reduction, and finding and clicking the
// item of a command id. The menu components derive from it next to their
// component base and tell it when a component goes.
#pragma once

#include "classlib/core/components/TComponent.h"
#include "classlib/gui/menus/ShortCut.h"

#include <windows.h>

#include <functional>
#include <vector>

namespace cl {

class TCustomImageList;
class TMenuItem;

enum class TMenuAutoFlag { maAutomatic, maManual, maParent };
using enum TMenuAutoFlag;

class TMenu {
public:
    TMenu(const TMenu&) = delete;
    TMenu& operator=(const TMenu&) = delete;
    virtual ~TMenu();

    TMenuItem& Items() noexcept { return *items_; }
    TCustomImageList* Images() const noexcept { return images_; }
    void SetImages(TCustomImageList* images);
    TMenuAutoFlag AutoLineReduction() const noexcept { return autoLineReduction_; }
    void SetAutoLineReduction(TMenuAutoFlag value) noexcept { autoLineReduction_ = value; }

    // Clicks the item with command id command; false when no item has it.
    bool DispatchCommand(int command);
    TMenuItem* FindItem(int command);
    // Clicks the enabled, visible item whose shortcut is shortCut (after
    // letting its action update); true when one was found.
    bool DispatchShortCut(TShortCut shortCut);
    // The component this menu is (for owners and notifications).
    virtual TComponent& MenuComponent() = 0;

    // A shown item changed: menus holding a platform menu rebuild it.
    virtual void MenuChanged() {}

    // What shows items of this menu on its own (a skinned bar) hears when one
    // is taken out of the menu's tree without being freed (Remove; a freed
    // item tells through its free notification), so that it lets the item go
    // at once. A watcher that goes is forgotten; a second call of the same
    // watcher replaces its handler.
    using TItemRemovedHandler = std::function<void(TMenuItem& item)>;
    void WatchRemovals(const TComponent& watcher, TItemRemovedHandler handler);
    void StopWatchingRemovals(const TComponent& watcher) noexcept;

protected:
    TMenu();
    // Call from the component's Notification.
    void MenuNotification(TComponent* component, TOperation operation) noexcept;
    // Frees the items; call from the component's Teardown.
    void FreeItems() noexcept;
    // Lets every action of the tree update and reduces lines.
    void PrepareToShow();
    // A platform popup menu of the visible items below item, owned by the caller.
    static HMENU BuildPopupMenu(TMenuItem& item);
    static void AppendItems(HMENU menu, TMenuItem& parent);
    static void AppendItem(HMENU menu, TMenuItem& item);

private:
    friend class TMenuItem;
    // item has left the tree; it is whole and without a parent.
    void ItemRemoved(TMenuItem& item);

    struct RemovalWatch {
        const TComponent* Watcher; // not owned
        Survival Alive;
        TItemRemovedHandler Handler;
    };
    std::vector<RemovalWatch> removalWatches_;
    TMenuItem* items_; // owned (a component without owner)
    TCustomImageList* images_ = nullptr; // not owned
    TMenuAutoFlag autoLineReduction_ = maAutomatic;
};

} // namespace cl
