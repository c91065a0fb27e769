/*
 * Keeps the node tree in children_ and parent_, and answers questions of place and order from it
 * alone, with no window needed. Setters store their value first and then tell the window, if item_
 * is set. Text, images and the child flag go through Invalidate, which makes the window ask for
 * them again, while the state image is sent directly. Expansion is remembered here as well as in
 * the window, but selection is read only from the window.
 */
#include "classlib/gui/views/TTreeNode.h"

#include "classlib/core/collections/ObjectList.h"
#include "classlib/gui/handles/WinGeometry.h"
#include "classlib/gui/views/TCustomTreeView.h"

#include <cstring>

namespace cl {

TTreeNode* TTreeNode::Item(int index) const {
    if (index < 0 || index >= Count()) RaiseListIndexError(index);
    return children_[static_cast<size_t>(index)].get();
}

int TTreeNode::Index() const {
    const auto& siblings = owner_.SiblingsOf(parent_);
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return -1;
}

int TTreeNode::Level() const {
    int level = 0;
    for (const TTreeNode* p = parent_; p; p = p->parent_) ++level;
    return level;
}

int TTreeNode::AbsoluteIndex() const {
    // The count comes from walking the tree with GetNext, so its cost grows with the node's
    // position.
    int index = 0;
    for (const TTreeNode* n = owner_.GetFirstNode(); n && n != this; n = n->GetNext()) ++index;
    return index;
}

TTreeNode* TTreeNode::GetNext() const {
    if (!children_.empty()) return children_.front().get();
    // The climb begins at this node, not its parent. If A has children B and C and is followed by
    // D, then C has no next sibling, A is tried next, and D is returned.
    for (const TTreeNode* n = this; n; n = n->parent_)
        if (TTreeNode* sibling = n->getNextSibling()) return sibling;
    return nullptr;
}

TTreeNode* TTreeNode::getNextSibling() const {
    const auto& siblings = owner_.SiblingsOf(parent_);
    const int index = Index();
    return index + 1 < static_cast<int>(siblings.size()) ? siblings[static_cast<size_t>(index) + 1].get() : nullptr;
}

TTreeNode* TTreeNode::getPrevSibling() const {
    const int index = Index();
    return index > 0 ? owner_.SiblingsOf(parent_)[static_cast<size_t>(index) - 1].get() : nullptr;
}

void TTreeNode::Invalidate() const {
    if (!item_) return;
    // Ask the window to read the callbacks again.
    TVITEMW item{};
    item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_CHILDREN;
    item.hItem = item_;
    item.pszText = LPSTR_TEXTCALLBACKW;
    item.iImage = I_IMAGECALLBACK;
    item.iSelectedImage = I_IMAGECALLBACK;
    item.cChildren = I_CHILDRENCALLBACK;
    owner_.Send(TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
}

void TTreeNode::SetText(const ustring& text) {
    text_ = text;
    Invalidate();
}

void TTreeNode::SetImageIndex(int index) {
    imageIndex_ = index;
    Invalidate();
}

void TTreeNode::SetSelectedIndex(int index) {
    selectedIndex_ = index;
    Invalidate();
}

void TTreeNode::SetStateIndex(int index) {
    stateIndex_ = index;
    if (!item_) return;
    TVITEMW item{};
    item.mask = TVIF_STATE;
    item.hItem = item_;
    item.stateMask = TVIS_STATEIMAGEMASK;
    // Zero in these bits means no state image, so -1 and 0 both clear it; index 3 becomes 3 << 12,
    // or 0x3000.
    item.state = INDEXTOSTATEIMAGEMASK(index > 0 ? index : 0);
    owner_.Send(TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
}

void TTreeNode::SetHasChildren(bool value) {
    hasChildren_ = value;
    Invalidate();
}

bool TTreeNode::Expanded() const {
    // Once the item exists the window's answer counts, not the stored flag.
    if (!item_) return expanded_;
    return (owner_.Send(TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(item_), TVIS_EXPANDED) & TVIS_EXPANDED) != 0;
}

void TTreeNode::SetExpanded(bool value) {
    if (value)
        Expand(false);
    else
        Collapse(false);
}

void TTreeNode::Expand(bool recurse) {
    expanded_ = true;
    if (item_) owner_.Send(TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(item_));
    // The loop starts after the message has returned, so children added while the window handles
    // it are expanded too.
    if (recurse)
        for (auto& child : children_) child->Expand(true);
}

void TTreeNode::Collapse(bool recurse) {
    expanded_ = false;
    if (item_) owner_.Send(TVM_EXPAND, TVE_COLLAPSE, reinterpret_cast<LPARAM>(item_));
    if (recurse)
        for (auto& child : children_) child->Collapse(true);
}

bool TTreeNode::Selected() const {
    return item_ && (owner_.Send(TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(item_), TVIS_SELECTED) & TVIS_SELECTED);
}

void TTreeNode::SetSelected(bool value) {
    if (value)
        owner_.SetSelected(this);
    else if (Selected())
        owner_.SetSelected(nullptr);
}

bool TTreeNode::Focused() const {
    return Selected() && owner_.Focused();
}

void TTreeNode::MakeVisible() const {
    if (item_) owner_.Send(TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(item_));
}

TRect TTreeNode::DisplayRect(bool textOnly) const {
    if (!item_) return TRect{};
    // The message takes the item in the rectangle's first bytes.
    RECT r{};
    // A handle is 8 bytes in a 64-bit build and covers both left and top, so it is copied as bytes
    // instead of being assigned to one field.
    std::memcpy(&r, &item_, sizeof item_);
    // The message fails for an item that is not showing, such as one under a collapsed parent, and
    // the result is then empty.
    if (!owner_.Send(TVM_GETITEMRECT, textOnly ? TRUE : FALSE, reinterpret_cast<LPARAM>(&r))) return TRect{};
    return FromRECT(r);
}

} // namespace cl
