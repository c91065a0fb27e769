// The skin's menu-item element and its picture, as one menu window reads
// them. The element is shared by every menu of the skin, so it is only read:
// when its picture index is unusable the lines fall back to the plain look
// instead of the element being changed.
#pragma once

namespace cl {
class TMenuItem;
} // namespace cl

namespace skincore {
class TbsDataSkinLabelControl;
class TbsDataSkinMenuItem;
class TbsSkinData;
class TbsSkinPicture;
} // namespace skincore

namespace skinforms {

class MenuLineSkin {
public:
    MenuLineSkin() = default;
    explicit MenuLineSkin(const skincore::TbsSkinData* skin);

    // An element with a picture to draw from; false means the plain look.
    bool Usable() const noexcept { return element_ != nullptr && picture_ != nullptr; }
    const skincore::TbsDataSkinMenuItem& Element() const noexcept { return *element_; }
    const skincore::TbsSkinPicture& Picture() const noexcept { return *picture_; }
    // The height of the item's line at the skin's own size.
    int LineHeight(const cl::TMenuItem& item) const;
    // The label element header lines are drawn from ("menuheader", else
    // "label") with its picture; nullptr when the skin has none.
    const skincore::TbsDataSkinLabelControl* Header() const noexcept { return header_; }
    const skincore::TbsSkinPicture& HeaderPicture() const noexcept { return *headerPicture_; }

private:
    void FindHeader(const skincore::TbsSkinData& skin);

    const skincore::TbsDataSkinMenuItem* element_ = nullptr;
    const skincore::TbsSkinPicture* picture_ = nullptr;
    const skincore::TbsDataSkinLabelControl* header_ = nullptr;
    const skincore::TbsSkinPicture* headerPicture_ = nullptr;
};

} // namespace skinforms
