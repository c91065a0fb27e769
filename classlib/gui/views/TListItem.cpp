/*
 * Gives a row two kinds of property: stored ones, whose setters end in Update to have the row
 * redrawn, and window state, which is written through SetState and read back by message. index_
 * addresses the row in those messages, and while it is negative they are not sent and the readers
 * return false or an empty rectangle.
 */
#include "classlib/gui/views/TListItem.h"

#include "classlib/gui/handles/WinGeometry.h"
#include "classlib/gui/views/TCustomListView.h"

#include <commctrl.h>

namespace cl {

int TListItem::Index() const {
    return index_;
}

void TListItem::SetCaption(const ustring& caption) {
    caption_ = caption;
    Update();
}

void TListItem::SetImageIndex(int index) {
    imageIndex_ = index;
    Update();
}

int TListItem::SubItemImages(int subItem) const {
    if (subItem < 0 || subItem >= static_cast<int>(subItemImages_.size())) return -1;
    return subItemImages_[static_cast<size_t>(subItem)];
}

void TListItem::SetSubItemImages(int subItem, int image) {
    if (subItem < 0) return;
    // New slots are filled with -1, no image: setting sub-item 2 on an empty vector gives -1, -1,
    // image.
    if (subItem >= static_cast<int>(subItemImages_.size())) subItemImages_.resize(static_cast<size_t>(subItem) + 1, -1);
    subItemImages_[static_cast<size_t>(subItem)] = image;
    Update();
}

void TListItem::SetState(UINT state, UINT mask) const {
    if (index_ < 0) return;
    LVITEMW item{};
    // The window changes only the bits named in the mask, so selecting a row leaves its focus and
    // check mark as they were.
    item.stateMask = mask;
    item.state = state;
    owner_.Send(LVM_SETITEMSTATE, static_cast<WPARAM>(index_), reinterpret_cast<LPARAM>(&item));
}

bool TListItem::HasState(UINT mask) const {
    if (index_ < 0) return false;
    return (owner_.Send(LVM_GETITEMSTATE, static_cast<WPARAM>(index_), mask) & mask) != 0;
}

bool TListItem::Checked() const {
    if (index_ < 0) return false;
    const auto state =
        static_cast<UINT>(owner_.Send(LVM_GETITEMSTATE, static_cast<WPARAM>(index_), LVIS_STATEIMAGEMASK));
    // The state image number sits in bits 12 to 15, where 1 is the unchecked box and 2 the checked
    // one: 0x2000 >> 12 is 2.
    return (state >> 12) == 2;
}

void TListItem::SetChecked(bool value) {
    SetState(INDEXTOSTATEIMAGEMASK(value ? 2 : 1), LVIS_STATEIMAGEMASK);
}

bool TListItem::Selected() const {
    return HasState(LVIS_SELECTED);
}
void TListItem::SetSelected(bool value) {
    SetState(value ? LVIS_SELECTED : 0, LVIS_SELECTED);
}
bool TListItem::Focused() const {
    return HasState(LVIS_FOCUSED);
}
void TListItem::SetFocused(bool value) {
    SetState(value ? LVIS_FOCUSED : 0, LVIS_FOCUSED);
}

TRect TListItem::DisplayRect(TDisplayCode code) const {
    // The code is used as an index, so this order must match the enumerators of TDisplayCode.
    static constexpr int codes[] = {LVIR_BOUNDS, LVIR_ICON, LVIR_LABEL, LVIR_SELECTBOUNDS};
    RECT r{};
    // The message reads the wanted part from left before it overwrites the rectangle, so this must
    // be set before sending.
    r.left = codes[static_cast<int>(code)];
    if (index_ < 0 || !owner_.Send(LVM_GETITEMRECT, static_cast<WPARAM>(index_), reinterpret_cast<LPARAM>(&r)))
        return TRect{};
    return FromRECT(r);
}

// A row OnData is filling is being drawn or asked for already: redrawing it
// would ask OnData again, and again at every paint.
void TListItem::Update() const {
    if (index_ >= 0 && owner_.HandleAllocated() && !owner_.fillingRow_)
        owner_.Send(LVM_UPDATE, static_cast<WPARAM>(index_));
}

void TListItem::MakeVisible(bool partialOK) const {
    if (index_ >= 0) owner_.Send(LVM_ENSUREVISIBLE, static_cast<WPARAM>(index_), partialOK ? TRUE : FALSE);
}

} // namespace cl
