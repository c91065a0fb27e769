// TCustomTreeView: a tree over SysTreeView32. The nodes are TTreeNode
// objects kept here; the window shows them through callbacks and survives
// re-creation with its nodes, their expansion and the selection. Expanding,
// collapsing and changing the selection ask first (CanExpand, CanChange).
#pragma once

#include "classlib/core/components/EventHandler.h"
#include "classlib/gui/graphics/ImageListReference.h"
#include "classlib/gui/views/TCustomListView.h"
#include "classlib/gui/views/TTreeNode.h"
#include "classlib/gui/window/TControlCanvas.h"
#include "classlib/gui/window/TWinControl.h"

#include <memory>
#include <vector>

namespace cl {

class TCustomImageList;

// HandleCustomDraw passes cdPrePaint before the window draws a node and cdPostPaint after it.
enum class TCustomDrawStage { cdPrePaint, cdPostPaint, cdPreErase, cdPostErase };
using enum TCustomDrawStage;

using TTVChangingEvent = cl::EventHandler<void(TObject* sender, TTreeNode* node, bool& allowChange)>;
using TTVChangedEvent = cl::EventHandler<void(TObject* sender, TTreeNode* node)>;
using TTVExpandingEvent = cl::EventHandler<void(TObject* sender, TTreeNode* node, bool& allowExpansion)>;
using TTVExpandedEvent = cl::EventHandler<void(TObject* sender, TTreeNode* node)>;
using TTVEditedEvent = cl::EventHandler<void(TObject* sender, TTreeNode* node, ustring& text)>;
using TTVAdvancedCustomDrawItemEvent =
    cl::EventHandler<void(TObject* sender, TTreeNode* node, TCustomDrawState state, TCustomDrawStage stage,
                          bool& paintImages, bool& defaultDraw)>;

// Owns its nodes: a TTreeNode pointer handed out here stays valid until the node or one of its
// ancestors is deleted, or the tree is cleared or destroyed. Re-creating the window keeps the node
// objects but gives them new item handles.
class TCustomTreeView : public TWinControl {
    CL_CLASS(TCustomTreeView, TWinControl)
public:
    explicit TCustomTreeView(TComponent* owner = nullptr);
    // Raises no OnDeletion for the nodes still present; call Clear first when handlers have to
    // release node data.
    ~TCustomTreeView() override;

    // --- nodes (parent nullptr: the top level)
    TTreeNode* AddChild(TTreeNode* parent, const ustring& text);
    // Only the pointer is stored in the node. OnDeletion is the place to release what it points
    // to.
    TTreeNode* AddChildObject(TTreeNode* parent, const ustring& text, void* data);
    // A new node right before sibling (at the end of the top level when nullptr).
    TTreeNode* Insert(TTreeNode* sibling, const ustring& text);
    // Takes the whole subtree along, with one OnDeletion for each node in it. The node must not be
    // nullptr.
    void Delete(TTreeNode* node);
    void Clear();
    // Calls may nest, and each needs its EndUpdate before drawing resumes.
    void BeginUpdate();
    void EndUpdate();
    TTreeNode* GetFirstNode() const { return roots_.empty() ? nullptr : roots_.front().get(); }
    // Every node, counted depth first.
    int NodeCount() const;
    TTreeNode* NodeAt(int absoluteIndex) const;
    // Takes client coordinates and gives nullptr beside the item, even on the same row.
    TTreeNode* GetNodeAt(int x, int y);
    TTreeNode* NodeFromItem(HTREEITEM item) const;

    // --- the tree
    TTreeNode* Selected();
    // Passing nullptr clears the selection. An OnChanging handler can refuse the change, so read
    // Selected afterwards if it matters.
    void SetSelected(TTreeNode* node);
    TTreeNode* TopItem();
    void SetTopItem(TTreeNode* node);
    // With a window this is the width in use, otherwise the one last set or saved.
    int Indent();
    void SetIndent(int value);
    bool ShowLines() const noexcept { return showLines_; }
    void SetShowLines(bool value);
    bool ShowRoot() const noexcept { return showRoot_; }
    void SetShowRoot(bool value);
    bool ShowButtons() const noexcept { return showButtons_; }
    void SetShowButtons(bool value);
    bool ReadOnly() const noexcept { return readOnly_; }
    void SetReadOnly(bool value);
    bool HideSelection() const noexcept { return hideSelection_; }
    void SetHideSelection(bool value);
    bool RightClickSelect() const noexcept { return rightClickSelect_; }
    // No style bit belongs to this; WndProc reads the field at each right click, so it takes
    // effect at once.
    void SetRightClickSelect(bool value) noexcept { rightClickSelect_ = value; }
    TCustomImageList* Images() const noexcept { return images_.Get(); }
    void SetImages(TCustomImageList* images) { images_.Set(images); }
    TCustomImageList* StateImages() const noexcept { return stateImages_.Get(); }
    void SetStateImages(TCustomImageList* images) { stateImages_.Set(images); }
    // While OnAdvancedCustomDrawItem runs, this draws into the device context of the current
    // paint.
    TControlCanvas& Canvas() noexcept { return *canvas_; }

    // The flag arrives as true, and a handler sets it to false to refuse. The node can be nullptr
    // when the selection is being cleared.
    TTVChangingEvent OnChanging{u"OnChanging"};
    TTVChangedEvent OnChange{u"OnChange"};
    TTVExpandingEvent OnExpanding{u"OnExpanding"};
    TTVExpandingEvent OnCollapsing{u"OnCollapsing"};
    // Comes after the window has expanded the node, too late to refuse.
    TTVExpandedEvent OnExpanded{u"OnExpanded"};
    TTVExpandedEvent OnCollapsed{u"OnCollapsed"};
    // Raised before the text is stored, so a handler can replace it through the reference. A
    // cancelled edit does not get here.
    TTVEditedEvent OnEdited{u"OnEdited"};
    TTVExpandedEvent OnDeletion{u"OnDeletion"};
    TTVAdvancedCustomDrawItemEvent OnAdvancedCustomDrawItem{u"OnAdvancedCustomDrawItem"};

    void WndProc(TMessage& message) override;

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateHandleDone() override;
    void DestroyWnd() override;
    void Notification(TComponent* component, TOperation operation) override;
    // The default hooks from here on just raise the matching event. An override that does not call
    // the inherited one silences that event.
    virtual bool CanExpand(TTreeNode* node);
    virtual bool CanCollapse(TTreeNode* node);
    virtual void Expand(TTreeNode* node);
    virtual void Collapse(TTreeNode* node);
    virtual bool CanChange(TTreeNode* node);
    virtual void Change(TTreeNode* node);
    virtual void Edit(TTreeNode* node, ustring& text);
    virtual void Deletion(TTreeNode* node);
    virtual bool CustomDrawItem(TTreeNode* node, TCustomDrawState state, TCustomDrawStage stage, bool& paintImages);

private:
    friend class TTreeNode;
    LRESULT Send(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) const;
    std::vector<std::unique_ptr<TTreeNode>>& SiblingsOf(TTreeNode* parent);
    TTreeNode* InsertNode(TTreeNode* parent, int index, const ustring& text);
    void InsertWindowItem(TTreeNode* node, HTREEITEM after);
    void InsertWindowTree(TTreeNode* node, HTREEITEM after);
    void ForgetItems(TTreeNode* node);
    void NotifyDeletion(TTreeNode* node);
    void ApplyImages();
    void ApplyColors();
    void ApplyStyle();
    DWORD StyleBits() const;
    void HandleNotify(TMessage& m);
    void HandleDispInfo(NMTVDISPINFOW& info);
    LRESULT HandleCustomDraw(NMTVCUSTOMDRAW& draw);

    // The vector order is the display order, and each node holds its own children in the same way.
    std::vector<std::unique_ptr<TTreeNode>> roots_;
    std::unique_ptr<TControlCanvas> canvas_;
    ImageListReference images_;
    ImageListReference stateImages_;
    // Not owned. Carries the selection from DestroyWnd to the next CreateHandleDone.
    TTreeNode* savedSelection_ = nullptr;
    // Holds the indent while there is no window and is sent to each new one.
    int indent_ = 19;
    bool showLines_ = true;
    bool showRoot_ = true;
    bool showButtons_ = true;
    bool readOnly_ = false;
    bool hideSelection_ = true;
    bool rightClickSelect_ = false;
    // Depth of open BeginUpdate calls; drawing is switched only between 0 and 1.
    int updateCount_ = 0;
};

} // namespace cl
