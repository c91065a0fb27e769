// One item of the images menu: an image cell, or a full-width header or
// button row with a caption. The popup writes its rectangle at each popup.
#pragma once

#include "classlib/core/collections/TCollectionItem.h"
#include "classlib/geometry/Geometry.h"
#include "classlib/gui/window/TControl.h"
#include "classlib/image/Color.h"

namespace skinforms {

class TbsImagesMenuItem : public cl::TCollectionItem {
    CL_CLASS(TbsImagesMenuItem, cl::TCollectionItem)
public:
    explicit TbsImagesMenuItem(cl::TCollection* collection = nullptr);

    int ImageIndex() const noexcept { return imageIndex_; }
    virtual void SetImageIndex(int value) { imageIndex_ = value; }
    const cl::ustring& Caption() const noexcept { return caption_; }
    virtual void SetCaption(cl::ustring value) { caption_ = std::move(value); }

    cl::ustring Hint;
    bool Button = false; // a full-width row showing image and caption
    bool Header = false; // a full-width header row, never chosen
    cl::TNotifyEvent OnClick{u"OnClick"};

    cl::TRect ItemRect; // in the popup, written at each popup
    cl::TColor FColor = cl::clNone; // stored only

    // Image, caption, button and hint of another images-menu item.
    void Assign(const cl::TPersistent* source) override;

private:
    int imageIndex_ = -1;
    cl::ustring caption_;
};

} // namespace skinforms
