/*
 * Gives the base collection a factory for menu items and hands its items out under their own type.
 */
#include "skin/forms/imagesmenu/TbsImagesMenuItems.h"

#include "skin/forms/imagesmenu/TbsImagesMenuItem.h"

namespace skinforms {

TbsImagesMenuItems::TbsImagesMenuItems(cl::TPersistent* imagesMenu)
    : cl::TCollection(
          TbsImagesMenuItem::StaticClassInfo(),
          [](cl::TCollection* c) { return std::unique_ptr<cl::TCollectionItem>(new TbsImagesMenuItem(c)); },
          imagesMenu) {}

// The cast relies on the factory above, which creates TbsImagesMenuItem objects.
TbsImagesMenuItem* TbsImagesMenuItems::Item(int index) const {
    return static_cast<TbsImagesMenuItem*>(Items(index));
}

TbsImagesMenuItem* TbsImagesMenuItems::AddItem() {
    return static_cast<TbsImagesMenuItem*>(Add());
}

} // namespace skinforms
