// The tree and grid view's base class: the node store with its hidden root,
// iteration, expansion, sorting, the update lock, the selection, check states,
// node streams and the event layer. The tree owns every node record and frees
// it (after OnFreeNode); it never touches the caller's data inside a node.
// The tree is a control (TVTControlBase): its size, window, invalidation and
// scroll bars come from there. Window work does nothing while the control has
// no window; the position cache is built by the process's worker thread.
#pragma once

#include "classlib/core/Exception.h"
#include "classlib/core/Types.h"
#include "classlib/core/components/CallOut.h"
#include "treeview/core/VTControlBase.h"
#include "treeview/core/VTreeTypes.h"
#include "treeview/options/TCustomVTreeOptions.h"
#include "treeview/options/TScrollBarOptions.h"
#include "treeview/options/TVTColors.h"

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace cl {
class Stream;
}

namespace tv {

class TVTHeader;

class TBaseVTree;
class NodeBlock;
class TWorkerThread;

// One entry of the position cache: a visible node and the top of its row in
// the tree's plane.
struct TCacheEntry {
    PVNode Node = nullptr;
    std::uint32_t AbsoluteTop = 0;
};
using TCache = std::vector<TCacheEntry>;

// How ApplyScrollOffset follows a new offset.
enum class TScrollUpdateOption : std::uint32_t {
    suoRepaintHeader = 1,
    suoRepaintScrollBars = 2,
    suoScrollClientArea = 4,
    suoUpdateNDCArea = 8,
};
using enum TScrollUpdateOption;
// The options combine into the plain flag word ApplyScrollOffset takes.
constexpr std::uint32_t operator|(TScrollUpdateOption a, TScrollUpdateOption b) {
    return static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b);
}
constexpr std::uint32_t operator|(std::uint32_t flags, TScrollUpdateOption option) {
    return flags | static_cast<std::uint32_t>(option);
}
constexpr std::uint32_t operator&(std::uint32_t flags, TScrollUpdateOption option) {
    return flags & static_cast<std::uint32_t>(option);
}
constexpr std::uint32_t DefaultScrollUpdateFlags =
    suoRepaintHeader | suoRepaintScrollBars | suoScrollClientArea | suoUpdateNDCArea;

enum class TVTBorderStyle : std::uint8_t { bsNone, bsSingle };
using enum TVTBorderStyle;

using TVTGetNodeProc = std::function<void(TBaseVTree& sender, PVNode node, void* data, bool& abort)>;

using TVTGetNodeDataSizeEvent = cl::EventHandler<void(TBaseVTree& sender, int& nodeDataSize)>;
using TVTInitNodeEvent =
    cl::EventHandler<void(TBaseVTree& sender, PVNode parentNode, PVNode node, TVNodeInitStates& initialStates)>;
using TVTInitChildrenEvent = cl::EventHandler<void(TBaseVTree& sender, PVNode node, std::uint32_t& childCount)>;
using TVTNodeEvent = cl::EventHandler<void(TBaseVTree& sender, PVNode node)>;
using TVTChangeEvent = TVTNodeEvent;
using TVTFreeNodeEvent = TVTNodeEvent;
using TVTNodeAllowedEvent = cl::EventHandler<void(TBaseVTree& sender, PVNode node, bool& allowed)>;
using TVTNodeMovingEvent = cl::EventHandler<void(TBaseVTree& sender, PVNode node, PVNode target, bool& allowed)>;
using TVTNodeCopyingEvent = TVTNodeMovingEvent;
using TVTFocusChangeEvent = cl::EventHandler<void(TBaseVTree& sender, PVNode node, TColumnIndex column)>;
using TVTFocusChangingEvent = cl::EventHandler<void(TBaseVTree& sender, PVNode oldNode, PVNode newNode,
                                                    TColumnIndex oldColumn, TColumnIndex newColumn, bool& allowed)>;
using TVTStateChangeEvent = cl::EventHandler<void(TBaseVTree& sender, TVTreeStates enter, TVTreeStates leave)>;
using TVTStructureChangeEvent = cl::EventHandler<void(TBaseVTree& sender, PVNode node, TChangeReason reason)>;
using TVTCompareEvent =
    cl::EventHandler<void(TBaseVTree& sender, PVNode node1, PVNode node2, TColumnIndex column, int& result)>;
using TVTUpdatingEvent = cl::EventHandler<void(TBaseVTree& sender, TVTUpdateState state)>;
using TVTMeasureItemEvent = cl::EventHandler<void(TBaseVTree& sender, PVNode node, int& nodeHeight)>;
using TVTCheckChangingEvent =
    cl::EventHandler<void(TBaseVTree& sender, PVNode node, TCheckState& newState, bool& allowed)>;
using TVTSaveNodeEvent = cl::EventHandler<void(TBaseVTree& sender, PVNode node, cl::Stream& stream)>;
using TVTColumnResizeEvent = cl::EventHandler<void(TVTHeader& sender, TColumnIndex column)>;
using TVTBeforeGetMaxColumnWidthEvent =
    cl::EventHandler<void(TVTHeader& sender, TColumnIndex column, bool& useSmartColumnWidth)>;
using TVTAfterGetMaxColumnWidthEvent = cl::EventHandler<void(TVTHeader& sender, TColumnIndex column, int& maxWidth)>;
using TVTScrollEvent = cl::EventHandler<void(TBaseVTree& sender, int deltaX, int deltaY)>;
using TVTScrollBarShowEvent = cl::EventHandler<void(TBaseVTree& sender, TVTScrollBar bar, bool show)>;

class TBaseVTree : public TVTControlBase {
public:
    // Which option and header classes a descendant wants; the defaults build
    // the base classes.
    struct Factories {
        std::function<std::unique_ptr<TCustomVTreeOptions>(TBaseVTree&)> options;
        std::function<std::unique_ptr<TVTHeader>(TBaseVTree&)> header;
    };

    TBaseVTree();
    explicit TBaseVTree(const Factories& factories);
    virtual ~TBaseVTree();
    TBaseVTree(const TBaseVTree&) = delete;
    TBaseVTree& operator=(const TBaseVTree&) = delete;

    // --- the node store ---
    virtual PVNode AddChild(PVNode parent, void* userData = nullptr);
    PVNode InsertNode(PVNode node, TVTNodeAttachMode mode, void* userData = nullptr);
    void DeleteNode(PVNode node, bool reindex = true);
    void DeleteChildren(PVNode node, bool resetHasChildren = false);
    virtual void DeleteSelectedNodes();
    virtual void Clear();
    void MoveTo(PVNode source, PVNode target, TVTNodeAttachMode mode, bool childrenOnly);
    void MoveTo(PVNode node, TBaseVTree& tree, TVTNodeAttachMode mode, bool childrenOnly);
    PVNode CopyTo(PVNode source, PVNode target, TVTNodeAttachMode mode, bool childrenOnly);
    PVNode CopyTo(PVNode source, TBaseVTree& tree, TVTNodeAttachMode mode, bool childrenOnly);
    void* GetNodeData(PVNode node) const;
    template <typename T>
    T* GetNodeDataAs(PVNode node) const {
        return static_cast<T*>(GetNodeData(node));
    }

    int NodeDataSize() const { return nodeDataSize_; }
    void SetNodeDataSize(int value);
    std::uint32_t RootNodeCount() const { return root_->ChildCount; }
    void SetRootNodeCount(std::uint32_t value);
    std::uint32_t ChildCount(PVNode node) const { return (node ? node : root_)->ChildCount; }
    void SetChildCount(PVNode node, std::uint32_t value) { SetNodeChildCount(node, value); }
    // Initialises the whole tree first, so children on demand are counted.
    std::uint32_t TotalCount();
    std::uint32_t VisibleCount() const { return visibleCount_; }
    // The nodes checked (csCheckedNormal) and those marked for a cut or copy,
    // counted over the nodes there are.
    std::uint32_t CheckedCount() const;
    std::uint32_t CutCopyCount() const;
    // The name an accessibility object gives the tree.
    const cl::ustring& AccessibleName() const { return accessibleName_; }
    void SetAccessibleName(const cl::ustring& value) { accessibleName_ = value; }
    PVNode RootNode() const { return root_; }
    std::uint32_t DefaultNodeHeight() const { return defaultNodeHeight_; }
    void SetDefaultNodeHeight(std::uint32_t value);
    std::uint32_t BottomSpace() const { return bottomSpace_; }
    void SetBottomSpace(std::uint32_t value);

    // --- iteration ---
    PVNode GetFirst(bool considerChildrenAbove = false);
    PVNode GetFirstNoInit(bool considerChildrenAbove = false) const;
    PVNode GetFirstChild(PVNode node);
    PVNode GetFirstVisible(PVNode node = nullptr, bool considerChildrenAbove = true);
    PVNode GetFirstVisibleNoInit(PVNode node = nullptr, bool considerChildrenAbove = true);
    PVNode GetFirstVisibleChild(PVNode node);
    PVNode GetFirstVisibleChildNoInit(PVNode node);
    PVNode GetFirstInitialized(bool considerChildrenAbove = false);
    PVNode GetFirstLeaf();
    PVNode GetFirstLevel(std::uint32_t nodeLevel);
    PVNode GetFirstSelected(bool considerChildrenAbove = false);
    PVNode GetFirstChecked(TCheckState state = csCheckedNormal, bool considerChildrenAbove = false);
    PVNode GetFirstCutCopy(bool considerChildrenAbove = false);
    PVNode GetLast(PVNode node = nullptr, bool considerChildrenAbove = false);
    PVNode GetLastNoInit(PVNode node = nullptr, bool considerChildrenAbove = false) const;
    PVNode GetLastChild(PVNode node);
    PVNode GetLastChildNoInit(PVNode node) const;
    PVNode GetLastVisible(PVNode node = nullptr, bool considerChildrenAbove = true);
    PVNode GetLastVisibleNoInit(PVNode node = nullptr, bool considerChildrenAbove = true);
    PVNode GetLastVisibleChild(PVNode node);
    PVNode GetLastVisibleChildNoInit(PVNode node);
    PVNode GetLastInitialized(PVNode node = nullptr, bool considerChildrenAbove = false);

    PVNode GetNext(PVNode node, bool considerChildrenAbove = false);
    PVNode GetNextNoInit(PVNode node, bool considerChildrenAbove = false) const;
    PVNode GetNextVisible(PVNode node, bool considerChildrenAbove = true);
    PVNode GetNextVisibleNoInit(PVNode node, bool considerChildrenAbove = true);
    PVNode GetNextSibling(PVNode node);
    PVNode GetNextVisibleSibling(PVNode node);
    PVNode GetNextVisibleSiblingNoInit(PVNode node);
    PVNode GetNextSelected(PVNode node, bool considerChildrenAbove = false);
    PVNode GetNextChecked(PVNode node, TCheckState state = csCheckedNormal, bool considerChildrenAbove = false);
    PVNode GetNextCutCopy(PVNode node, bool considerChildrenAbove = false);
    PVNode GetNextInitialized(PVNode node, bool considerChildrenAbove = false);
    PVNode GetNextLeaf(PVNode node);
    PVNode GetNextLevel(PVNode node, std::uint32_t nodeLevel);
    PVNode GetPrevious(PVNode node, bool considerChildrenAbove = false);
    PVNode GetPreviousNoInit(PVNode node, bool considerChildrenAbove = false) const;
    PVNode GetPreviousVisible(PVNode node, bool considerChildrenAbove = true);
    PVNode GetPreviousVisibleNoInit(PVNode node, bool considerChildrenAbove = true);
    PVNode GetPreviousSibling(PVNode node);
    PVNode GetPreviousVisibleSibling(PVNode node);
    PVNode GetPreviousVisibleSiblingNoInit(PVNode node);
    PVNode GetPreviousSelected(PVNode node, bool considerChildrenAbove = false);
    PVNode GetPreviousChecked(PVNode node, TCheckState state = csCheckedNormal, bool considerChildrenAbove = false);
    PVNode GetPreviousCutCopy(PVNode node, bool considerChildrenAbove = false);
    PVNode GetPreviousInitialized(PVNode node, bool considerChildrenAbove = false);
    PVNode GetPreviousLeaf(PVNode node);
    PVNode GetPreviousLevel(PVNode node, std::uint32_t nodeLevel);

    PVNode IterateSubtree(PVNode node, const TVTGetNodeProc& callback, void* data, TVNodeStates filter = {},
                          bool doInit = false, bool childNodesOnly = false);
    std::uint32_t AbsoluteIndex(PVNode node);
    std::uint32_t GetNodeLevel(PVNode node) const;
    bool HasAsParent(PVNode node, PVNode potentialParent) const;
    PVNode GetVisibleParent(PVNode node) const;
    int ComparePositions(PVNode node1, PVNode node2, bool considerChildrenAbove = false) const;
    virtual int LevelDifference(PVNode node1, PVNode node2) const;
    TNodeArray GetSortedSelection(bool resolve) const;
    TNodeArray GetSortedCutCopySet(bool resolve) const;

    // --- expansion, visibility, sorting, update lock ---
    bool Expanded(PVNode node) const { return node != nullptr && node->States.Contains(vsExpanded); }
    void SetExpanded(PVNode node, bool value) { SetNodeExpanded(node, value); }
    bool IsVisible(PVNode node);
    void SetVisible(PVNode node, bool value) { SetNodeVisible(node, value); }
    bool FullyVisible(PVNode node) const { return IsNodeFullyVisible(node); }
    std::uint32_t NodeHeight(PVNode node) { return EffectiveNodeHeight(node); }
    void SetNodeHeight(PVNode node, std::uint32_t value) { ChangeNodeHeight(node, value); }
    void MeasureItemHeight(PVNode node);
    TCheckState CheckState(PVNode node) const;
    void SetCheckState(PVNode node, TCheckState value);
    void ClearChecked();
    void ToggleNode(PVNode node);
    virtual void FullExpand(PVNode node = nullptr);
    virtual void FullCollapse(PVNode node = nullptr);
    virtual void Sort(PVNode node, TColumnIndex column, TSortDirection direction, bool doInit = true);
    virtual void SortTree(TColumnIndex column, TSortDirection direction, bool doInit = true);
    virtual void BeginUpdate();
    virtual void EndUpdate();
    // EndUpdate with the tree's events held back: the counts, flags and states
    // are settled, the changes left pending for the next update's end.
    void EndUpdateQuietly();
    void BeginSynch();
    void EndSynch();
    std::uint32_t UpdateCount() const { return updateCount_; }
    virtual void ReinitNode(PVNode node, bool recursive);
    virtual void ReinitChildren(PVNode node, bool recursive);
    virtual void ResetNode(PVNode node);
    void ValidateNode(PVNode node, bool recursive);
    void ValidateChildren(PVNode node, bool recursive);
    // Copies the settings of another tree (no nodes; as many new top-level
    // nodes as the source has).
    virtual void Assign(TBaseVTree& source);

    // --- selection and focus ---
    bool Selected(PVNode node) const { return node != nullptr && node->States.Contains(vsSelected); }
    void SetSelected(PVNode node, bool value) { SetNodeSelected(node, value); }
    std::int32_t SelectedCount() const { return selectionCount_ - markedCount_; }
    bool SelectionLocked() const { return selectionLocked_; }
    void SetSelectionLocked(bool value) { selectionLocked_ = value; }
    void SelectAll(bool visibleOnly);
    void InvertSelection(bool visibleOnly);
    void ClearSelection();
    PVNode FocusedNode() const { return focusedNode_; }
    void SetFocusedNode(PVNode node);
    TColumnIndex FocusedColumn() const { return focusedColumn_; }
    void SetFocusedColumn(TColumnIndex column);
    PVNode RangeAnchor() const { return rangeAnchor_; }
    std::int32_t LastSelectionLevel() const { return lastSelectionLevel_; }
    bool IsMouseSelecting() const;
    // Long operations nest; the outermost start clears a cancellation.
    void BeginOperation();
    void EndOperation();
    void CancelOperation();
    bool OperationCanceled() const { return operationCount_ > 0 && operationCanceled_; }
    // The selection array as kept: ascending by address.
    const TNodeArray& SelectionArray() const;

    // --- streams ---
    virtual void SaveToStream(cl::Stream& stream, PVNode node = nullptr);
    void SaveToFile(const cl::ustring& fileName);
    virtual void LoadFromStream(cl::Stream& stream);
    void LoadFromFile(const cl::ustring& fileName);
    void AddFromStream(cl::Stream& stream, PVNode targetNode);
    void CancelCutOrCopy();
    // Deletes the nodes of a completed cut.
    void FinishCutOrCopy();

    // --- settings ---
    TCustomVTreeOptions& TreeOptions() const { return *options_; }
    TVTHeader& Header() const { return *header_; }
    TVTColors& Colors() const { return *colors_; }
    TScrollBarOptions& ScrollBarOptions() const { return *scrollBarOptions_; }
    std::uint32_t ChangeDelay() const { return changeDelay_; }
    void SetChangeDelay(std::uint32_t value) { changeDelay_ = value; }
    TVTNodeAttachMode DefaultPasteMode() const { return defaultPasteMode_; }
    void SetDefaultPasteMode(TVTNodeAttachMode value) { defaultPasteMode_ = value; }
    std::uint32_t Indent() const { return indent_; }
    void SetIndent(std::uint32_t value) { indent_ = value; }
    TVTreeStates TreeStates() const { return states_; }
    std::int32_t OffsetX() const { return offsetX_; }
    std::int32_t OffsetY() const { return offsetY_; }
    void SetOffsetX(std::int32_t value);
    void SetOffsetY(std::int32_t value);
    void SetOffsetXY(cl::TPoint value);
    std::int32_t EffectiveOffsetX() const { return effectiveOffsetX_; }
    std::uint32_t RangeX() const { return rangeX_; }
    std::uint32_t RangeY() const { return rangeY_; }
    int Margin() const { return margin_; }
    void SetMargin(int value);
    int TextMargin() const { return textMargin_; }
    void SetTextMargin(int value);
    TVTBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TVTBorderStyle value);
    bool WantTabs() const { return wantTabs_; }
    void SetWantTabs(bool value) { wantTabs_ = value; }
    PVNode HotNode() const { return currentHotNode_; }
    PVNode DropTargetNode() const { return dropTargetNode_; }
    // The header's area in window coordinates; recalculated with the frame.
    cl::TRect HeaderRect() const { return headerRect_; }
    virtual void RecalcHeaderRect();
    // Scales the default node height and the header from D to M units.
    void ChangeScale(int m, int d);
    bool Loading() const { return IsLoading(); }
    // The stored properties are read: makes the nodes of a stored root count
    // and settles the columns.
    void Loaded() override;
    bool Destroying() const { return destroying_; }

    // --- state changes and notification ---
    virtual void DoStateChange(TVTreeStates enter, TVTreeStates leave = {});
    virtual void NotifyChange(PVNode node);
    virtual void NotifyStructureChange(PVNode node, TChangeReason reason);
    void DoChange(PVNode node);
    virtual void DoStructureChange(PVNode node, TChangeReason reason);
    // A tree timer fired (delayed change, delayed structure change).
    void HandleTreeTimer(int id);

    // --- scrolling and scroll bars
    virtual bool ApplyScrollOffset(cl::TPoint value, std::uint32_t flags, const cl::TRect* clipRect = nullptr);
    virtual void UpdateScrollBars(bool doRepaint);
    void UpdateVerticalScrollBar(bool doRepaint);
    void UpdateHorizontalScrollBar(bool doRepaint);
    // While held, offset changes leave the platform's scroll bars as they are:
    // the platform may take long to draw a bar, longer than a held key takes
    // to repeat. RefreshHeldScrollBars brings them up to date, drawn, once.
    void HoldScrollBars(bool hold) { scrollBarsHeld_ = hold; }
    void RefreshHeldScrollBars();
    virtual int RightToLeftScrollOffset(bool excludeScrollBar);

    // --- geometry and hit testing
    PVNode GetNodeAt(int x, int y);
    PVNode GetNodeAt(int x, int y, bool relative, int& nodeTop);
    cl::TRect GetDisplayRect(PVNode node, TColumnIndex column, bool textOnly, bool unclipped = false,
                             bool applyCellContentMargin = false);
    cl::TRect GetTreeRect();
    // The width a column needs for the content of the visible rows (only the
    // rows on screen with useSmartColumnWidth); cancellable as a long operation.
    int GetMaxColumnWidth(TColumnIndex column, bool useSmartColumnWidth = false);
    // What a point hits; the place inside a row beyond the row itself and its
    // splitters is the mouse input's to tell.
    virtual void GetHitTestInfoAt(int x, int y, bool relative, THitInfo& hitInfo);
    bool ScrollIntoView(PVNode node, bool center, bool horizontally = false);
    bool ScrollIntoView(TColumnIndex column, bool center);
    PVNode TopNode();
    void SetTopNode(PVNode node);
    PVNode BottomNode();
    void SetBottomNode(PVNode node);
    virtual cl::TRect InvalidateNode(PVNode node);
    void InvalidateChildren(PVNode node, bool recursive);
    void InvalidateColumn(TColumnIndex column);
    virtual void InvalidateToBottom(PVNode node);
    // InvalidateNode for a row that is on screen; nothing for one that is not.
    void InvalidateRowIfShown(PVNode node);
    // The rows of the selected nodes among those on screen.
    void InvalidateSelectedRowsShown();
    void RepaintNode(PVNode node);

    // The text and its rectangle of a node's cell; empty in the base tree.
    virtual void GetTextInfo(PVNode node, TColumnIndex column, cl::TRect& r, cl::ustring& text);

    // --- the position cache
    // The building step the worker runs; true when it built a cache that was
    // not stopped.
    virtual bool BuildPositionCache();
    PVNode FindCacheEntryForNode(PVNode node, std::uint32_t& top) const;
    PVNode FindCacheEntryForTop(std::uint32_t position, std::uint32_t& top) const;
    const TCache& PositionCache() const { return positionCache_; }

    // --- events ---
    // One rule holds for every event below. While the tree runs one of its
    // operations (deleting, moving, copying, expanding or collapsing,
    // checking, initialising, measuring, resetting, sorting, reading or
    // writing a stream, moving the focus) it still holds node pointers when
    // it calls a handler and goes on with them afterwards. So a handler
    // called from inside an operation may not delete or move nodes of any
    // tree that is in the middle of an operation, and no one may make or
    // sort nodes under a node being deleted: the call raises EVTreeError and
    // changes nothing; nor may it read a stream into the tree (the read
    // counts the whole tree again). No one may delete a node of another tree.
    // An OnFreeNode handler runs while the deletion has counted the rows it
    // takes away and the node is out of the tree but not yet freed, so it
    // may not toggle, show or hide a node, expand or collapse a whole
    // subtree, make, size, copy or sort nodes, nor change a child count:
    // the same error. The focus leaves a subtree being deleted before its
    // first node goes, so OnFocusChanged meets a whole tree. The update
    // events an operation opens with, and the change events of a selection
    // (SetSelected, a range), come inside the operation or once it is done
    // with its nodes. Everything else a handler may do. Events fired once the operations are
    // over (OnChange and OnStructureChange at the end of the outermost
    // update, by their delay timer or for a change made outside any
    // operation) may change the structure as they like. A compare handler
    // may not change anything the tree's counts are made of (nodes, their
    // links, expansion, visibility, heights), nor save the tree, since the
    // sorted list is in pieces while it runs.
    // A handler's error, its own or a refusal it lets out, ends the operation
    // and reaches its caller: the tree is whole (links, indexes and counts),
    // leaves the states the operation entered, marks no node as being
    // deleted, toggled or checked, and ends quietly the updates the operation
    // and the handler began. Changes not yet told stay pending.
    TVTGetNodeDataSizeEvent OnGetNodeDataSize{u"OnGetNodeDataSize"};
    TVTInitNodeEvent OnInitNode{u"OnInitNode"};
    TVTInitChildrenEvent OnInitChildren{u"OnInitChildren"};
    TVTFreeNodeEvent OnFreeNode{u"OnFreeNode"};
    TVTNodeMovingEvent OnNodeMoving{u"OnNodeMoving"};
    TVTNodeEvent OnNodeMoved{u"OnNodeMoved"};
    TVTNodeCopyingEvent OnNodeCopying{u"OnNodeCopying"};
    TVTNodeEvent OnNodeCopied{u"OnNodeCopied"};
    TVTFocusChangeEvent OnFocusChanged{u"OnFocusChanged"};
    TVTFocusChangingEvent OnFocusChanging{u"OnFocusChanging"};
    TVTStateChangeEvent OnStateChange{u"OnStateChange"};
    TVTStructureChangeEvent OnStructureChange{u"OnStructureChange"};
    TVTChangeEvent OnChange{u"OnChange"};
    TVTNodeAllowedEvent OnExpanding{u"OnExpanding"};
    TVTNodeEvent OnExpanded{u"OnExpanded"};
    TVTNodeAllowedEvent OnCollapsing{u"OnCollapsing"};
    TVTNodeEvent OnCollapsed{u"OnCollapsed"};
    TVTCompareEvent OnCompareNodes{u"OnCompareNodes"};
    TVTUpdatingEvent OnUpdating{u"OnUpdating"};
    TVTNodeEvent OnResetNode{u"OnResetNode"};
    TVTMeasureItemEvent OnMeasureItem{u"OnMeasureItem"};
    TVTCheckChangingEvent OnChecking{u"OnChecking"};
    TVTNodeEvent OnChecked{u"OnChecked"};
    TVTSaveNodeEvent OnSaveNode{u"OnSaveNode"};
    TVTSaveNodeEvent OnLoadNode{u"OnLoadNode"};
    TVTColumnResizeEvent OnColumnResize{u"OnColumnResize"};
    TVTBeforeGetMaxColumnWidthEvent OnBeforeGetMaxColumnWidth{u"OnBeforeGetMaxColumnWidth"};
    TVTAfterGetMaxColumnWidthEvent OnAfterGetMaxColumnWidth{u"OnAfterGetMaxColumnWidth"};
    TVTScrollEvent OnScroll{u"OnScroll"};
    TVTScrollBarShowEvent OnShowScrollbar{u"OnShowScrollbar"};

    // The one way every event of the tree and its window parts is raised: the
    // handler runs under the rule above (the trees with an operation under way
    // refuse what it may not do), through the class library's call-outs.
    // TreeCallOutLast is for the last statement of a function whose callers
    // watch for themselves; TreeCallOut answers whether everything watched
    // outlived the handler, and its caller returns at once when not.
    // While a tree puts itself back in order after an error (events held
    // back, see QuietScope) no handler is called.
    template <class Event, class... Args>
    static void TreeCallOutLast(const Event& event, Args&&... args) {
        if (!event || EventsHeldBack()) return;
        HandlerScope handler;
        cl::CallOutLast(event, std::forward<Args>(args)...);
    }
    template <class Event, class... Args>
    [[nodiscard]] static bool TreeCallOut(const cl::Survival& watch, const Event& event, Args&&... args) {
        if (!event || EventsHeldBack()) return watch.Alive();
        HandlerScope handler;
        return cl::CallOut(watch, event, std::forward<Args>(args)...);
    }
    // A TreeCallOut whose handler answers into answer.
    template <class Event, class... Args>
    [[nodiscard]] static bool TreeCallOutAnswer(const cl::Survival& watch, typename Event::Result& answer,
                                                const Event& event, Args&&... args) {
        if (!event) return watch.Alive();
        HandlerScope handler;
        return cl::CallOutAnswer(watch, answer, event, std::forward<Args>(args)...);
    }

    // Tree timer ids.
    static constexpr int ExpandTimer = 1;
    static constexpr int EditTimer = 2;
    static constexpr int HeaderTimer = 3;
    static constexpr int ScrollTimer = 4;
    static constexpr int ChangeTimer = 5;
    static constexpr int StructureChangeTimer = 6;
    static constexpr int SearchTimer = 7;

protected:
    // An operation of the tree under way, and a handler called: see the rule
    // at the events. Nested operations and handlers stack.
    class OperationScope {
    public:
        explicit OperationScope(TBaseVTree& tree);
        ~OperationScope();
        OperationScope(const OperationScope&) = delete;
        OperationScope& operator=(const OperationScope&) = delete;

    private:
        TBaseVTree& tree_;
        // A handler inside the operation may free the tree: the scope then
        // has nothing left to end.
        cl::Survival alive_;
    };
    // A handler that leaves by an error with updates still open that it
    // began (BeginUpdate, then a refused Clear, say) has them ended quietly:
    // no tree stays in an update nobody will end.
    class HandlerScope {
    public:
        HandlerScope();
        ~HandlerScope();
        HandlerScope(const HandlerScope&) = delete;
        HandlerScope& operator=(const HandlerScope&) = delete;
        // The innermost handler running on this thread, or none.
        static HandlerScope* Current();
        void UpdateBegun(TBaseVTree& tree) { openUpdates_.push_back(&tree); }
        void UpdateEnded(TBaseVTree& tree);
        // A tree on its way out leaves every running handler's open updates.
        static void ForgetTree(TBaseVTree& tree) noexcept;

    private:
        static thread_local HandlerScope* running_;
        HandlerScope* outer_;
        int exceptions_;
        // One entry per update the handler began and has not ended.
        std::vector<TBaseVTree*> openUpdates_;
    };
    // Holds the tree's events back on this thread while alive: the way an
    // error's unwinding puts a tree back in order (ends its update, leaves
    // the states an operation entered), since no event may be raised from a
    // destructor. States change, changes are recorded as pending, nothing is
    // announced.
    class QuietScope {
    public:
        QuietScope();
        ~QuietScope();
        QuietScope(const QuietScope&) = delete;
        QuietScope& operator=(const QuietScope&) = delete;
    };
    static bool EventsHeldBack() noexcept;
    // Raises EVTreeError when a handler called from inside a running
    // operation of this tree asks for a delete or a move.
    void RefuseFromHandler() const;
    // A tree freed while operations of its own run (by one of their
    // handlers) leaves the busy trees, so that nothing reaches it there.
    void LeaveBusyTrees() noexcept;
    // Raises EVTreeError for nodes to be made or sorted under a node being
    // deleted.
    static void RefuseUnderDeletedNode(PVNode parent);

    // The drag target the window's drag handling follows.
    void SetDropTargetNode(PVNode node) { dropTargetNode_ = node; }
    PVNode LastLibDragTarget() const { return lastLibDragTarget_; }
    void SetLastLibDragTarget(PVNode node) { lastLibDragTarget_ = node; }

    // --- node store internals ---
    virtual std::uint32_t ReserveInternalNodeData(std::uint32_t size);
    virtual std::uint32_t CountVisibleChildren(PVNode node) const;
    virtual void UpdateAllChildrenHidden(PVNode node);
    virtual void UpdateAllChildrenHiddenForAll();
    virtual void DoFreeNode(PVNode node);
    virtual void InitNodeChildren(PVNode node);
    virtual void InitNode(PVNode node);
    virtual void AttachNode(PVNode node, PVNode destination, TBaseVTree& target, TVTNodeAttachMode mode);
    virtual void DetachNode(PVNode node, bool keepFocus, bool reindex);
    void SetNodeChildCount(PVNode node, std::uint32_t newCount);
    void SetNodeExpanded(PVNode node, bool value);
    void SetNodeVisible(PVNode node, bool value);
    bool IsNodeFullyVisible(PVNode node) const;
    bool AncestorsExpandedAndVisible(PVNode node) const;
    std::uint32_t EffectiveNodeHeight(PVNode node);
    void ChangeNodeHeight(PVNode node, std::uint32_t value);
    void ChangeNodeCheckState(PVNode node, TCheckState value);
    PVNode NewNodeRecord();
    // A new record attached at destination; a refused attachment frees it.
    PVNode AttachNewNode(PVNode destination, TVTNodeAttachMode mode);
    // Appends added fresh children to node, numbered from firstIndex, and
    // gives the height they add.
    std::int64_t AppendChildRecords(PVNode node, std::uint32_t firstIndex, std::uint32_t added);
    void PrepareChildRecords(NodeBlock& block, PVNode node, std::uint32_t index, PVNode prev, PVNode next) const;
    // The bytes of a node's record with the internal and the caller's data.
    std::size_t NodeRecordSize();
    // A zeroed record made a fresh, visible, closed node.
    PVNode InitNodeRecord(void* record) const;
    std::uint32_t UserDataOffset() const;
    void RecomputeScrollRanges();

    // --- selection internals ---
    virtual bool AddNodeToSelection(PVNode node);
    virtual bool AddNodesToSelection(TNodeArray& nodes, int count, bool unconstrained = false);
    virtual void RemoveNodeFromSelection(PVNode node);
    virtual void UnmarkSelected(PVNode node);
    virtual void DropSelection();
    virtual bool FindInSelection(PVNode node, int& index, int lowBound = -1, int highBound = -1) const;
    virtual void ResetSelectionAnchor();
    virtual void ClearTempNodeCache();
    virtual void CacheNodeForSelection(PVNode node);
    virtual void SelectNodeRange(PVNode startNode, PVNode endNode, bool addOnly);
    void SelectHeldNodeRange(PVNode startNode, PVNode endNode, bool addOnly);
    virtual void ToggleNodeRange(PVNode startNode, PVNode endNode);
    virtual void UnselectNodeRange(PVNode startNode, PVNode endNode);
    virtual bool ChangeFocusedNode(PVNode node, bool ask);
    virtual void FocusNodeAndColumn(PVNode node, TColumnIndex column);
    void SetNodeSelected(PVNode node, bool value);
    void ApplyNodeSelected(PVNode node, bool value);
    // The incremental search's last hit; the node store forgets it with the
    // node.
    PVNode LastSearchNode() const { return lastSearchNode_; }
    void SetLastSearchNode(PVNode node) { lastSearchNode_ = node; }
    void CompactSelectionArray();
    // Merges the runs of entries added one at a time into one.
    void SortSelection() const;
    void MergeLastSelectionRuns() const;
    std::int32_t SelectionRunEnd(std::size_t run) const;
    void AppendToSelection(PVNode node);
    bool FindInRun(PVNode node, int& index, int first, int last) const;
    void CompactSelectionEntries() const;
    // An entry was marked for removal: the marks go in bulk once they are
    // half of the array.
    void NoteMarkedEntry();
    static int CompactSelection(TNodeArray& nodes, int count);

    // --- checks ---
    virtual bool PropagateCheckStateToParent(PVNode node, TCheckState newState);
    virtual TCheckState NextCheckState(TCheckType checkType, TCheckState checkState) const;
    virtual void ApplyCheckClick(PVNode node, TCheckState newState);
    bool ApplyCheckState(PVNode node, TCheckState value);

    // --- nodes handed from tree to tree (clipboard and drag and drop) ---
    // Moves the nodes of source (this tree or another; top-level ones of a
    // set, in tree order) to target of this tree, keeping their order; a
    // node that is the target or one of its ancestors stays.
    void MoveNodesFrom(TBaseVTree& source, TNodeArray nodes, PVNode target, TVTNodeAttachMode mode);
    // Writes the node blocks of the nodes one after the other, refusing
    // before the first byte what could not be read back.
    void WriteNodeBlocks(cl::Stream& stream, const TNodeArray& nodes);
    // Makes nodes of transferred blocks at target. Blocks that do not read
    // back as node blocks exactly are refused whole, before any node is made.
    void InsertNodeBlocks(const cl::astring& blocks, PVNode target, TVTNodeAttachMode mode, TChangeReason reason);

    // --- node stream ---
    virtual void PatchChunkSize(cl::Stream& stream, std::int64_t startPos, std::int64_t endPos);
    virtual void AddNodeFromStream(cl::Stream& stream, int version, PVNode node);
    virtual bool ReadNodeChunk(cl::Stream& stream, int version, PVNode node, std::int32_t chunkType,
                               std::int32_t chunkSize);
    virtual void ReadNodeBlock(cl::Stream& stream, int version, PVNode node);
    virtual void SkipNodeBlock(cl::Stream& stream);
    virtual void WriteNodeChunks(cl::Stream& stream, PVNode node);
    virtual void WriteNodeBlock(cl::Stream& stream, PVNode node);
    // Reads the header of a tree stream and answers its version.
    int ReadStreamHeader(cl::Stream& stream, bool shortIsReadError);
    void ReadNodeBlocksAsChildren(cl::Stream& stream, int version, std::int64_t count, PVNode parent);
    // The same, with the whole tree counted again afterwards, also when the
    // reading raises.
    void ReadAndRecount(cl::Stream& stream, int version, std::int64_t count, PVNode parent);

    // --- event dispatchers ---
    virtual void DoGetNodeDataSize(int& size);
    virtual void DoInitNode(PVNode parent, PVNode node, TVNodeInitStates& initStates);
    virtual void DoInitChildren(PVNode node, std::uint32_t& childCount);
    virtual bool DoNodeMoving(PVNode node, PVNode target);
    virtual void DoNodeMoved(PVNode node);
    virtual bool DoNodeCopying(PVNode node, PVNode target);
    virtual void DoNodeCopied(PVNode node);
    virtual void DoFocusChange(PVNode node, TColumnIndex column);
    virtual bool DoFocusChanging(PVNode oldNode, PVNode newNode, TColumnIndex oldColumn, TColumnIndex newColumn);
    virtual bool DoExpanding(PVNode node);
    virtual void DoExpanded(PVNode node);
    virtual bool DoCollapsing(PVNode node);
    virtual void DoCollapsed(PVNode node);
    virtual int DoCompareNodes(PVNode node1, PVNode node2, TColumnIndex column);
    virtual void DoUpdating(TVTUpdateState state);
    virtual void DoReset(PVNode node);
    virtual void DoMeasureItem(PVNode node, int& nodeHeight);
    virtual bool DoChecking(PVNode node, TCheckState& newState);
    virtual void DoChecked(PVNode node);
    virtual void DoSaveNode(PVNode node, cl::Stream& stream);
    virtual void DoLoadNode(PVNode node, cl::Stream& stream);
    virtual void RecordPendingChange(bool structure, PVNode node, TChangeReason reason = crIgnore);

public:
    virtual void DoColumnResize(TColumnIndex column);
    // An option, colour or scroll-bar setting that changes the look changed.
    virtual void OptionsChanged() { Invalidate(); }
    // Option switches at run time; each gets the options added or removed.
    virtual void PaintOptionsChanged(TVTPaintOptions changed);
    virtual void MiscOptionsChanged(TVTMiscOptions changed);
    virtual void ScrollBarsChanged();
    // The focused column follows the main column (no extended focus).
    void MainColumnBecomesFocused() { focusedColumn_ = MainColumnOrNone(); }
    TColumnIndex MainColumnOrNone() const;
    // A column's visibility or the columns as a whole changed.
    virtual void ColumnsChanged();
    // A column's header cell shows something new (its text, say), or with
    // NoColumn the whole header: the window paints it again.
    virtual void InvalidateHeaderColumn(TColumnIndex) {}
    // The editor belongs to the old main column's layout and does not survive it.
    virtual void MainColumnSwitched() { CancelEditNode(); }
    // Animation hooks of the window: a toggle before the node changes (delta
    // as the view will change), a column resize before the new width is set.
    virtual void AnimateToggle(PVNode, std::int64_t, bool) {}
    virtual void AnimateColumnResize(TColumnIndex, int) {}
    // An open editor follows its cell (a row height changed).
    virtual void UpdateEditorBounds() {}

protected:
    // --- window work: nothing happens while there is no window ---
    virtual std::uint32_t WidestVisibleExtent();
    // What a scroll does beside the tree's own window: the window tree
    // cancels the application's hint when the offsets change, hides the
    // class library's drag image while the window scrolls, moves the child
    // windows over a background picture itself (true: the client area is
    // not to be scrolled), and tracks the hot node under a pointer that
    // stayed where it was while the content moved.
    virtual void ScrollOffsetChanging() {}
    virtual void ShowLibDragImage(bool) {}
    virtual bool MoveChildWindows(int, int) { return false; }
    virtual void TrackHotNodeAfterScroll() {}
    virtual void DoShowScrollbar(TVTScrollBar bar, bool show);
    virtual void DoScroll(int deltaX, int deltaY);
    // The content width of a node's cell; nothing in the base tree.
    virtual int NodeContentWidth(PVNode, TColumnIndex) { return 0; }
    // What a painted cell puts before its content (check, state and normal
    // images, each with its gap) and the margin the application takes around
    // the content; nothing here, the window tree that paints them answers.
    virtual int CellImagesWidth(PVNode, TColumnIndex, bool /*indented*/) { return 0; }
    virtual void ApplyCellContentMargin(PVNode, TColumnIndex, cl::TRect&) {}
    virtual int CellContentMarginWidth(PVNode, TColumnIndex) { return 0; }
    // Ends a running edit without accepting it; false when it cannot end.
    virtual bool CancelEditNode();
    // Ends a running edit accepting it; false when it cannot end.
    virtual bool EndEditNode();
    virtual void SetTreeTimer(int id, std::uint32_t interval);
    virtual void StopTreeTimer(int id);
    // After an allowed toggle outside an update: the view follows the change.
    // Delta is the height shown (positive) or hidden (negative); rowBefore
    // the node's row before the toggle, known only where the view needs it.
    virtual void ToggleViewChanged(PVNode node, std::int32_t delta, bool expanded, const cl::TRect& rowBefore);
    // Moves the view after a toggle; false only when a scroll into view moved
    // nothing, so that just the rows from the node down need painting.
    bool AdjustViewAfterToggle(PVNode node, std::int32_t delta, bool expanded, const cl::TRect& rowBefore);
    void AdjustViewAfterExpandingAbove(PVNode node, std::int32_t delta, bool fits, const cl::TRect& rowBefore);
    // Whether a toggle of the node outside an update moves the view, and so
    // needs the node's row as it was before.
    bool ToggleMovesView(PVNode node, bool expanding) const;
    // The position cache protocol. Every structural change calls
    // StopCacheValidation first, so a running cache build never reads a
    // structure in flux; the background worker joins through these hooks.
    virtual void StopCacheValidation();
    virtual void QueueCacheValidation();
    // The worker lets go of the tree for good and takes it up no more. The
    // worker calls the tree's virtual building step, which a derived class
    // may override with its own parts: so the destructor of every tree class
    // calls this first, before those parts (and the object's type) go.
    void EndCacheWork();
    void MarkCacheInvalid();
    // Whether a running build must stop; read by the worker at every node.
    bool CacheBuildStopped() const { return stopValidation_.load(std::memory_order_acquire); }
    // The hot node and the node whose check box the mouse pressed; kept here,
    // so that freeing a node clears them.
    PVNode& HotNodeReference() { return currentHotNode_; }
    PVNode& CheckNodeReference() { return checkNode_; }
    // A click sets the level the selection constraint holds to.
    void SetLastSelectionLevel(std::int32_t value) { lastSelectionLevel_ = value; }
    void SetRangeAnchor(PVNode node) { rangeAnchor_ = node; }
    // The focused column as a click moves it: no events.
    void StoreFocusedColumn(TColumnIndex column) { focusedColumn_ = column; }

    // --- what the window asks of the tree
    TVTWindowStyle TreeWindowStyle() override;
    void TreeWindowCreating(bool creating) override;
    void TreeWindowCreationFailed() override;
    void TreeWindowCreated() override;
    void TreeWindowResized() override;
    void TreeWindowDestroying() override;
    void TreeScrolled(TVTScrollBar bar, int code) override;
    void TreeStatesArrived(std::uint32_t enter, std::uint32_t leave) override;
    void TreeTimerFired(int id) override;
    void TreeThemeChanged() override;
    void TreeColorChanged() override;
    void TreeFontChanged(const TVTHeaderFont& font) override;
    void TreeBiDiModeChanged() override;
    int TreeHeaderHeight() override;
    bool TreePointInHeader(cl::TPoint point) override;
    bool TreeWantsTabs() override { return wantTabs_; }
    void* TreeNextItem(int code, void* item) override;
    bool TreeItemRect(void* item, bool textOnly, cl::TRect& rect) override;
    bool TreeItemFacts(void* item, TVTItemFacts& facts) override;

private:
    friend class TVTHeader;
    friend class TWorkerThread;

    // BeginUpdate around a scope, ended by End() on the normal way out, where
    // the events of the update's end reach the caller. A scope left by an
    // error ends the update quietly.
    class UpdateBlock {
    public:
        explicit UpdateBlock(TBaseVTree& tree) : tree_(tree) { tree_.BeginUpdate(); }
        // The update of an operation that goes on with nodes it was given:
        // the events of the update's start come inside the operation, so a
        // handler cannot take those nodes away; those of its end come once
        // the operation is over.
        struct BeginInsideOperation {};
        UpdateBlock(TBaseVTree& tree, BeginInsideOperation) : tree_(tree) {
            OperationScope operation(tree_);
            tree_.BeginUpdate();
        }
        void End() {
            ended_ = true;
            tree_.EndUpdate();
        }
        ~UpdateBlock() {
            if (!ended_) tree_.EndUpdateQuietly();
        }
        UpdateBlock(const UpdateBlock&) = delete;
        UpdateBlock& operator=(const UpdateBlock&) = delete;

    private:
        TBaseVTree& tree_;
        bool ended_ = false;
    };

    // The update count raised for a scope without the update events.
    class UpdateCountRaise {
    public:
        explicit UpdateCountRaise(TBaseVTree& tree) : tree_(tree) { ++tree_.updateCount_; }
        ~UpdateCountRaise() { --tree_.updateCount_; }
        UpdateCountRaise(const UpdateCountRaise&) = delete;
        UpdateCountRaise& operator=(const UpdateCountRaise&) = delete;

    private:
        TBaseVTree& tree_;
    };

    // A whole-subtree expansion or collapse: the toggles inside it leave the
    // totals and the visible count alone (each would walk the ancestor chain)
    // and the end of the outermost one counts them once for the whole tree.
    class DeferredTotals {
    public:
        explicit DeferredTotals(TBaseVTree& tree);
        ~DeferredTotals();
        DeferredTotals(const DeferredTotals&) = delete;
        DeferredTotals& operator=(const DeferredTotals&) = delete;

    private:
        TBaseVTree& tree_;
        bool outer_;
    };
    void RecomputeTotalHeights();
    // The toggle itself, inside ToggleNode's states: false when a handler
    // refused it.
    bool ApplyToggle(PVNode node, bool& expanding, std::int64_t& delta, cl::TRect& rowBefore);
    void WalkChildrenFirst(const std::function<void(PVNode)>& visit);
    // The counts an update left to its end, counted now.
    void SettleDeferredCounts();
    // The outermost update's end before its changes are told: the counts,
    // the hidden-children flags, the states, the selection, the cache and
    // the scroll bars.
    void SettleUpdateEnd();

    // Holds OnChange back while an operation still reads its node; the
    // operation tells the change itself once it is done.
    class ChangeHold {
    public:
        explicit ChangeHold(TBaseVTree& tree) : tree_(tree) { ++tree_.changeHold_; }
        ~ChangeHold() { --tree_.changeHold_; }
        ChangeHold(const ChangeHold&) = delete;
        ChangeHold& operator=(const ChangeHold&) = delete;

    private:
        TBaseVTree& tree_;
    };

    // Marks a running deletion; handler errors inside it wait for Finish.
    class DeletionScope {
    public:
        explicit DeletionScope(TBaseVTree& tree) : tree_(tree) { ++tree_.deletionDepth_; }
        ~DeletionScope() { --tree_.deletionDepth_; }
        DeletionScope(const DeletionScope&) = delete;
        DeletionScope& operator=(const DeletionScope&) = delete;
        void Finish() {
            if (tree_.deletionDepth_ == 1 && tree_.deferredError_)
                std::rethrow_exception(std::exchange(tree_.deferredError_, nullptr));
        }

    private:
        TBaseVTree& tree_;
    };

    // The states as they are to be, with no event: DoStateChange's last step.
    void SetTreeStates(TVTreeStates states);
    void CreateRootNode(std::size_t oldSize);
    void PropagateTotalCount(PVNode node, std::int64_t value, bool relative);
    void PropagateTotalHeight(PVNode node, std::int64_t value, bool relative);
    void StoreInitialUserData(PVNode node, void* userData);
    void ResetNodeReferences();
    // Drops every reference the tree keeps to a node about to be freed.
    void ForgetNode(PVNode node);
    void FreeSubtreeNodes(PVNode node);
    // Initialises a subtree as saving it would (toInitOnSave) and refuses it
    // when the stream reader would not take it back.
    void PrepareWritableSubtree(PVNode node);
    void InitForSaving(PVNode node);
    // Refuses transferred node blocks that do not read back exactly.
    static void CheckNodeBlocks(const cl::astring& blocks);
    PVNode TransferNodes(PVNode source, TBaseVTree& targetTree, PVNode target, TVTNodeAttachMode mode,
                         bool childrenOnly, bool copy);
    void DeferOrRethrow(std::exception_ptr error);
    // A node whose check state is being applied: the state it takes, the next
    // of its children to take it first, and whether it settles on theirs.
    struct CheckCascade {
        PVNode node;
        TCheckState value;
        PVNode nextChild;
        bool countsChildren;
    };
    void BeginChecking(PVNode node);
    void EndChecking(PVNode node);
    CheckCascade StartCheckCascade(PVNode node, TCheckState value);
    void SettleCheckState(CheckCascade& cascade);
    bool PropagateFromCheckedNode(PVNode node, TCheckState value);
    // A sort relinks a child list in place: no node may be made, freed or
    // moved until the list is whole again.
    void RefuseWhileSorting() const;
    // An OnFreeNode handler runs while the deletion has counted the rows it
    // takes away: what it would open, close, show or hide could not be
    // counted right.
    void RefuseWhileFreeingOrSorting() const;
    // An OnFreeNode handler runs while the node is out of the tree but not yet
    // freed, and the deletion around it counts on the nodes it has left: it
    // may not make nodes, size, copy or sort them, nor change a child count.
    void RefuseWhileFreeing() const;
    bool AddToSelectionInternal(TNodeArray& nodes, int count, bool unconstrained);
    // A selected node whose entry is not marked for removal, or nil.
    PVNode FirstKeptSelected() const;
    PVNode NextNoInitSkippingSubtree(PVNode node) const;
    // IterateSubtree's walk, inside its iterating state.
    PVNode IterateNodes(PVNode node, const TVTGetNodeProc& callback, void* data, TVNodeStates filter, bool doInit,
                        bool childNodesOnly);
    PVNode FindFlagged(PVNode node, const std::function<bool(PVNode)>& test, bool considerChildrenAbove, bool forward);
    PVNode NextVisibleWalk(PVNode node, bool init, bool considerChildrenAbove);
    PVNode VisibleSibling(PVNode node, bool forward, bool init);
    PVNode FirstVisibleChild(PVNode node, bool init);
    PVNode LastVisibleChild(PVNode node, bool init);
    // The last visible child of a node known to be on screen.
    PVNode LastVisibleChildOfShown(PVNode node, bool init);
    PVNode LastVisible(PVNode node, bool init, bool considerChildrenAbove);
    PVNode NextVisibleAfterSubtree(PVNode node, bool init);
    PVNode PreviousVisibleBefore(PVNode node, bool init);
    PVNode PreviousVisibleWalk(PVNode node, bool init, bool considerChildrenAbove);
    PVNode FirstAtLevelFrom(PVNode start, std::uint32_t nodeLevel, bool forward);
    TNodeArray CollectFlagged(TVNodeState flag, bool resolve, std::size_t reserve) const;
    PVNode SortChain(PVNode& cursor, std::uint32_t count, TColumnIndex column, TSortDirection direction);
    static bool HasChildrenOnDemandFor(PVNode node);
    void SortTreeFrom(PVNode node, TColumnIndex column, TSortDirection direction, bool doInit);
    // The node after node's subtree within top's subtree, or nil at its end.
    static PVNode NextInSubtreeAfterChildren(PVNode top, PVNode node);
    void ReadBaseChunk(cl::Stream& stream, int version, PVNode node, std::int32_t chunkSize);
    void SettleLoadedSubtree(PVNode node);
    void RecountAfterRead();
    static std::uint32_t LinkedChildCount(PVNode node);
    void WriteChildBlocks(cl::Stream& stream, PVNode node, std::uint32_t count);
    void AdoptLoadedSelection(PVNode node);
    bool AutoSortPending() const;
    void HandleVerticalScroll(int code);
    // The horizontal position as the scroll bar shows it, from an offset: in
    // right-to-left reading offset 0 shows the right end of the content.
    std::int32_t EffectiveOffsetFor(std::int32_t offsetX);
    // The offset a position of the horizontal bar stands for: the reverse.
    std::int32_t OffsetForEffective(std::int64_t position);
    void HandleHorizontalScroll(int code);
    std::uint32_t VisibleRowsHeightBefore(PVNode node);
    void ExpandAncestors(PVNode node);

    std::unique_ptr<TVTHeader> header_;
    PVNode root_ = nullptr;
    std::uint32_t defaultNodeHeight_ = 18;
    std::uint32_t indent_ = 18;
    std::unique_ptr<TCustomVTreeOptions> options_;
    std::uint32_t updateCount_ = 0;
    std::uint32_t synchUpdateCount_ = 0;
    int nodeDataSize_ = -1;
    TVTreeStates states_;
    PVNode focusedNode_ = nullptr;
    TColumnIndex focusedColumn_ = NoColumn;
    TChangeReason lastStructureChangeReason_ = crIgnore;
    PVNode lastStructureChangeNode_ = nullptr;
    PVNode lastChangedNode_ = nullptr;
    PVNode currentHotNode_ = nullptr;
    std::uint32_t changeDelay_ = 0;
    std::uint32_t visibleCount_ = 0;
    std::uint32_t startIndex_ = 0;
    // Kept sorted lazily: single additions go into ordered runs that merge
    // as they grow and all merge when an order is needed, single removals
    // are marked and taken out in bulk, so that selecting or unselecting many
    // nodes one at a time stays n log n in all, in any order of addresses.
    // The array answers the same selection whenever read.
    mutable TNodeArray selection_;
    mutable std::int32_t selectionCount_ = 0;
    // Where each ordered run of the array starts; the first starts at 0.
    mutable std::vector<std::int32_t> selectionRuns_;
    mutable std::int32_t markedCount_ = 0;
    bool selectionLocked_ = false;
    PVNode rangeAnchor_ = nullptr;
    PVNode checkNode_ = nullptr;
    std::uint32_t checkPropagationCount_ = 0;
    // The ancestor a running upward propagation is settling; it does not
    // start a propagation of its own.
    PVNode checkWalkStep_ = nullptr;
    std::int32_t lastSelectionLevel_ = -1;
    TNodeArray tempNodeCache_;
    std::uint32_t tempNodeCount_ = 0;
    std::unique_ptr<TVTColors> colors_;
    PVNode dropTargetNode_ = nullptr;
    PVNode lastLibDragTarget_ = nullptr;
    std::unique_ptr<TScrollBarOptions> scrollBarOptions_;
    std::int32_t offsetX_ = 0;
    std::int32_t offsetY_ = 0;
    std::int32_t effectiveOffsetX_ = 0;
    std::uint32_t rangeX_ = 0;
    std::uint32_t rangeY_ = 0;
    std::uint32_t bottomSpace_ = 0;
    TVTNodeAttachMode defaultPasteMode_ = amAddChildLast;
    PVNode lastSearchNode_ = nullptr;
    std::uint32_t totalInternalDataSize_ = 0;
    std::uint32_t operationCount_ = 0;
    bool operationCanceled_ = false;
    TCache positionCache_;
    std::atomic<bool> stopValidation_{false};
    TVTBorderStyle borderStyle_ = bsSingle;
    cl::TRect headerRect_;
    int margin_ = 4;
    int textMargin_ = 4;
    bool wantTabs_ = false;
    bool destroying_ = false;
    bool scrollBarsHeld_ = false;
    // An update the held scroll bars did not get.
    bool scrollBarsBehind_ = false;
    bool cacheWorkEnded_ = false;
    int deletionDepth_ = 0;
    // The focus left a node inside a deletion's walk; its event is due.
    bool focusLostInWalk_ = false;
    // OnLoadNode calls so far: a transfer whose reading ran a handler counts
    // the target again.
    std::uint32_t loadHandlerCalls_ = 0;
    int changeHold_ = 0;
    std::uint32_t heldChanges_ = 0;
    int freeingDepth_ = 0;
    int sortingDepth_ = 0;
    // Operations of this tree under way, handlers running inside operations
    // of this tree, and the tree below this one among the busy trees.
    bool totalsDeferred_ = false;
    bool countsDeferred_ = false;
    int operationDepth_ = 0;
    int handlerLock_ = 0;
    TBaseVTree* busyBelow_ = nullptr;
    // Ends with the tree: what a call-out that may free the tree watches,
    // with or without a window system.
    cl::LifeMark lifeMark_;
    int readDepth_ = 0;
    std::exception_ptr deferredError_;
    cl::ustring accessibleName_;
};

} // namespace tv
