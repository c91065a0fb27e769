// The skin's pictures as skin bitmaps, made on first use and kept until the
// skin goes: the caption objects and the title draw from them at every paint.
#pragma once

#include <map>
#include <memory>

namespace skincore {
class TbsBitmap;
class TbsSkinPicture;
} // namespace skincore

namespace skinforms {

class SkinPictureBitmaps {
public:
    SkinPictureBitmaps();
    ~SkinPictureBitmaps();
    SkinPictureBitmaps(const SkinPictureBitmaps&) = delete;
    SkinPictureBitmaps& operator=(const SkinPictureBitmaps&) = delete;

    // The picture's bitmap; an empty picture gives an empty one.
    skincore::TbsBitmap& Of(const skincore::TbsSkinPicture& picture);
    void Clear() noexcept;

private:
    std::map<const skincore::TbsSkinPicture*, std::unique_ptr<skincore::TbsBitmap>> bitmaps_;
};

} // namespace skinforms
