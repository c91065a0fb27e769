// The items of an images menu, owned by it.
#pragma once

#include "classlib/core/collections/TCollection.h"

namespace skinforms {

class TbsImagesMenuItem;

class TbsImagesMenuItems : public cl::TCollection {
    CL_CLASS(TbsImagesMenuItems, cl::TCollection)
public:
    explicit TbsImagesMenuItems(cl::TPersistent* imagesMenu);

    TbsImagesMenuItem* Item(int index) const;
    TbsImagesMenuItem* AddItem();
};

} // namespace skinforms
