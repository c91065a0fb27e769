/*
 * Constructs a menu item and copies its content from another.
 */
#include "skin/forms/imagesmenu/TbsImagesMenuItem.h"

namespace skinforms {

TbsImagesMenuItem::TbsImagesMenuItem(cl::TCollection* collection) : cl::TCollectionItem(collection) {}

void TbsImagesMenuItem::Assign(const cl::TPersistent* source) {
    const auto* item = dynamic_cast<const TbsImagesMenuItem*>(source);
    // A null source or one of another class is left to the base class.
    if (item == nullptr) return cl::TCollectionItem::Assign(source);
    SetImageIndex(item->imageIndex_);
    SetCaption(item->caption_);
    Button = item->Button;
    Hint = item->Hint;
}

} // namespace skinforms
