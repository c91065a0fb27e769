// One small image button in a skinned form's caption, next to the caption
// text. The caption lays it out and writes its place and mouse state.
#pragma once

#include "classlib/core/collections/TCollectionItem.h"
#include "classlib/core/components/CallOut.h"
#include "classlib/geometry/Geometry.h"

#include <functional>

namespace skinforms {

class TbsSkinPopupMenu;

class TbsQuickButtonItem : public cl::TCollectionItem {
    CL_CLASS(TbsQuickButtonItem, cl::TCollectionItem)
public:
    explicit TbsQuickButtonItem(cl::TCollection* collection = nullptr);

    int ImageIndex() const noexcept { return imageIndex_; }
    void SetImageIndex(int value);
    bool Enabled() const noexcept { return enabled_; }
    void SetEnabled(bool value);
    bool Visible() const noexcept { return visible_; }
    void SetVisible(bool value);

    cl::ustring Hint;
    cl::EventHandler<void(cl::TObject*)> OnClick{u"OnClick"};
    // Dropped under the button on a press instead of a click; not owned. A
    // menu freed elsewhere leaves the button without one.
    TbsSkinPopupMenu* PopupMenu() const noexcept { return popupMenuAlive_ ? popupMenu_ : nullptr; }
    void SetPopupMenu(TbsSkinPopupMenu* value);

    // Written by the caption.
    cl::TRect ItemRect;
    bool Active = false;
    bool Down = false;

    // The looks of another quick button; its click, menu and state stay.
    void Assign(const cl::TPersistent* source) override;

private:
    int imageIndex_ = -1;
    bool enabled_ = true;
    bool visible_ = true;
    TbsSkinPopupMenu* popupMenu_ = nullptr;
    cl::Survival popupMenuAlive_; // watches popupMenu_
};

} // namespace skinforms
