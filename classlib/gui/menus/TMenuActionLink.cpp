/*
 * Passes each property value it receives on to the same setter of one menu item.
 */
#include "classlib/gui/menus/TMenuActionLink.h"

#include "classlib/gui/menus/TMenuItem.h"

namespace cl {

// The base class gets the item too; item_ keeps its exact type for the calls below.
TMenuActionLink::TMenuActionLink(TMenuItem* item) : TActionLink(item), item_(item) {}

void TMenuActionLink::SetCaption(const ustring& value) {
    item_->SetCaption(value);
}

void TMenuActionLink::SetHint(const ustring& value) {
    item_->SetHint(value);
}

void TMenuActionLink::SetEnabled(bool value) {
    item_->SetEnabled(value);
}

void TMenuActionLink::SetChecked(bool value) {
    item_->SetChecked(value);
}

void TMenuActionLink::SetVisible(bool value) {
    item_->SetVisible(value);
}

void TMenuActionLink::SetImageIndex(int value) {
    item_->SetImageIndex(value);
}

} // namespace cl
