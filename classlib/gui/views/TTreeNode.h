// TTreeNode: one node of a tree view. The nodes form their own tree here
// (each owns its children); the window holds one item per node that asks
// back for text, images and whether there are children.
#pragma once

#include "classlib/core/Types.h"
#include "classlib/geometry/Geometry.h"

#include <windows.h>

#include <commctrl.h>

#include <memory>
#include <vector>

namespace cl {

class TCustomTreeView;

class TTreeNode {
public:
    TTreeNode(TCustomTreeView& owner, TTreeNode* parent) : owner_(owner), parent_(parent) {}
    TTreeNode(const TTreeNode&) = delete;
    TTreeNode& operator=(const TTreeNode&) = delete;

    TCustomTreeView& TreeView() const noexcept { return owner_; }
    TTreeNode* Parent() const noexcept { return parent_; }
    int Count() const noexcept { return static_cast<int>(children_.size()); }
    TTreeNode* Item(int index) const;
    // The place among its siblings.
    int Index() const;
    // 0 for a top-level node.
    int Level() const;
    // The place in the whole tree, counted depth first.
    int AbsoluteIndex() const;
    // Depth first: the first child, else the next sibling of this node or of
    // the nearest parent that has one; nullptr after the last node.
    TTreeNode* GetNext() const;
    TTreeNode* getNextSibling() const;
    TTreeNode* getPrevSibling() const;
    TTreeNode* getFirstChild() const { return children_.empty() ? nullptr : children_.front().get(); }

    const ustring& Text() const noexcept { return text_; }
    void SetText(const ustring& text);
    void* Data() const noexcept { return data_; }
    void SetData(void* data) noexcept { data_ = data; }
    int ImageIndex() const noexcept { return imageIndex_; }
    void SetImageIndex(int index);
    int SelectedIndex() const noexcept { return selectedIndex_; }
    void SetSelectedIndex(int index);
    int StateIndex() const noexcept { return stateIndex_; }
    void SetStateIndex(int index);
    // Shows an expand button even before children exist (they may come on expanding).
    bool HasChildren() const noexcept { return hasChildren_ || !children_.empty(); }
    void SetHasChildren(bool value);

    bool Expanded() const;
    void SetExpanded(bool value);
    void Expand(bool recurse);
    void Collapse(bool recurse);
    bool Selected() const;
    void SetSelected(bool value);
    bool Focused() const;
    void MakeVisible() const;
    TRect DisplayRect(bool textOnly) const;
    HTREEITEM ItemId() const noexcept { return item_; }

private:
    friend class TCustomTreeView;
    void Invalidate() const;

    TCustomTreeView& owner_;
    TTreeNode* parent_; // nullptr for a top-level node
    std::vector<std::unique_ptr<TTreeNode>> children_;
    HTREEITEM item_ = nullptr; // the window's item, while there is a window
    ustring text_;
    void* data_ = nullptr; // not owned
    int imageIndex_ = -1;
    int selectedIndex_ = -1;
    int stateIndex_ = -1;
    bool hasChildren_ = false;
    bool expanded_ = false; // kept while the window is re-made
};

} // namespace cl
