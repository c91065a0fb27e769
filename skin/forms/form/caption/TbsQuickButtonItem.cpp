/*
 * Holds the looks of a caption button and passes each setter's change of image, enabled or visible
 * state to the collection through Changed(false).
 */
#include "skin/forms/form/caption/TbsQuickButtonItem.h"

#include "skin/forms/menus/TbsSkinPopupMenu.h"

namespace skinforms {

TbsQuickButtonItem::TbsQuickButtonItem(cl::TCollection* collection) : cl::TCollectionItem(collection) {}

void TbsQuickButtonItem::SetImageIndex(int value) {
    imageIndex_ = value;
    Changed(false);
}

void TbsQuickButtonItem::SetPopupMenu(TbsSkinPopupMenu* value) {
    popupMenu_ = value;
    // Watches the new menu, so PopupMenu answers nullptr once that menu is freed.
    popupMenuAlive_ = cl::Survival{value};
}

void TbsQuickButtonItem::SetEnabled(bool value) {
    enabled_ = value;
    Changed(false);
}

void TbsQuickButtonItem::SetVisible(bool value) {
    visible_ = value;
    Changed(false);
}

void TbsQuickButtonItem::Assign(const cl::TPersistent* source) {
    const auto* item = dynamic_cast<const TbsQuickButtonItem*>(source);
    if (item == nullptr) return cl::TCollectionItem::Assign(source);
    // The fields are written directly, so no setter runs and no Changed call is made here.
    imageIndex_ = item->imageIndex_;
    Hint = item->Hint;
    enabled_ = item->enabled_;
    visible_ = item->visible_;
}

} // namespace skinforms
