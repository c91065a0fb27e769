/*
 * Converts each skin picture to a bitmap once and returns that same bitmap on later calls, found
 * by the picture's address.
 */
#include "skin/forms/form/caption/SkinPictureBitmaps.h"

#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/data/TbsSkinPicture.h"

namespace skinforms {

SkinPictureBitmaps::SkinPictureBitmaps() = default;

SkinPictureBitmaps::~SkinPictureBitmaps() = default;

skincore::TbsBitmap& SkinPictureBitmaps::Of(const skincore::TbsSkinPicture& picture) {
    std::unique_ptr<skincore::TbsBitmap>& bitmap = bitmaps_[&picture];
    if (!bitmap) {
        bitmap = std::make_unique<skincore::TbsBitmap>();
        picture.AssignTo(*bitmap);
    }
    return *bitmap;
}

// References from Of end here. A picture created later at a freed one's address would otherwise
// find the old bitmap.
void SkinPictureBitmaps::Clear() noexcept {
    bitmaps_.clear();
}

} // namespace skinforms
