// The tree as a window: on top of the portable model it paints itself, shows
// hints, takes keyboard and mouse input, edits cells in place and moves nodes
// through the clipboard and drag and drop. Windows only: the model beneath is
// tested natively, this half under Wine. Each area keeps its members in its
// own section below and its code in its own folder (paint/, hints/,
// keyboard/, mouse/, edit/, transfer/); the window procedure offers every
// message to the areas in turn.
#pragma once

#include "classlib/gui/window/Messages.h"
#include "treeview/core/BaseVTree.h"
#include "treeview/hints/VTHintData.h"
#include "treeview/paint/VTPaintInfo.h"
#include "classlib/gui/ole/DropTargetRegistration.h"
#include "treeview/transfer/ClipboardFormats.h"
#include "treeview/transfer/VTClipboardRelease.h"
#include "treeview/transfer/VTComReference.h"
#include "treeview/transfer/VTLiveTrees.h"
#include "treeview/transfer/VTDragManager.h"
#include "treeview/transfer/VTTransferTypes.h"

namespace cl {
class TCanvas;
class TBitmap;
class TPrinter;
}

class TVTWindowTree : public TBaseVTree {
public:
    TVTWindowTree();
    explicit TVTWindowTree(const Factories& factories);
    ~TVTWindowTree() override;

    void WndProc(cl::TMessage& message) override;

    // ===== painting (paint/) =====
    // The text and its rectangle are the text tree's; the base paints none.
    virtual void PaintNodeContent(TVTPaintInfo&) {}
    // ===== end of painting =====

    // ===== hints (hints/) =====
    TVTHintMode HintMode() const { return hintMode_; }
    void SetHintMode(TVTHintMode value) { hintMode_ = value; }
    THintAnimationType HintAnimation() const { return hintAnimation_; }
    void SetHintAnimation(THintAnimationType value) { hintAnimation_ = value; }
    // Milliseconds of a slide; a fade takes twice as long.
    std::uint32_t HintAnimationDuration() const { return hintAnimationDuration_; }
    void SetHintAnimationDuration(std::uint32_t value) { hintAnimationDuration_ = value; }
    // The system's default resolved; no fade without MMX.
    virtual THintAnimationType EffectiveHintAnimation();
    // The texts a hint or tooltip shows; the base gives the control's Hint.
    virtual cl::ustring NodeHintText(PVNode node, TColumnIndex column, TVTTooltipLineBreakStyle& lineBreakStyle);
    virtual cl::ustring NodeTooltipText(PVNode node, TColumnIndex column, TVTTooltipLineBreakStyle& lineBreakStyle);
    // Makes the hint windows of this tree.
    virtual cl::THintWindowClass HintWindowClass();
    // The font a cell's tooltip is drawn in: the tree's; the text tree
    // applies its paint-text event so the tooltip looks like the cell.
    virtual void ApplyTooltipFont(cl::TCanvas& canvas, PVNode node, TColumnIndex column);
    // The client rectangle in which the last granted hint stays valid.
    const cl::TRect& LastHintRect() const { return lastHintRect_; }
    const TVTHintData& HintData() const { return hintData_; }
    // ===== end of hints =====

    // ===== keyboard, focus and search (keyboard/) =====
    enum TVTIncrementalSearch : std::uint8_t { isAll, isNone, isInitializedOnly, isVisibleOnly };
    enum TVTSearchDirection : std::uint8_t { sdForward, sdBackward };
    enum TVTSearchStart : std::uint8_t { ssAlwaysStartOver, ssLastHit, ssFocusedNode };
    using TVTKeyActionEvent =
        std::function<void(TBaseVTree& sender, WORD& charCode, cl::TShiftState& shift, bool& doDefault)>;
    using TVTIncrementalSearchEvent =
        std::function<void(TBaseVTree& sender, PVNode node, const cl::ustring& searchText, int& result)>;
    using TVTPopupEvent = std::function<void(TBaseVTree& sender, PVNode node, TColumnIndex column, cl::TPoint p,
                                             bool& askParent, cl::TPopupMenuBase*& popupMenu)>;
    using TVTHelpContextEvent =
        std::function<void(TBaseVTree& sender, PVNode node, TColumnIndex column, int& helpContext)>;

    TVTIncrementalSearch IncrementalSearch() const { return incrementalSearch_; }
    void SetIncrementalSearch(TVTIncrementalSearch value);
    TVTSearchDirection IncrementalSearchDirection() const { return searchDirection_; }
    void SetIncrementalSearchDirection(TVTSearchDirection value) { searchDirection_ = value; }
    TVTSearchStart IncrementalSearchStart() const { return searchStart_; }
    void SetIncrementalSearchStart(TVTSearchStart value) { searchStart_ = value; }
    std::uint32_t IncrementalSearchTimeout() const { return searchTimeout_; }
    void SetIncrementalSearchTimeout(std::uint32_t value) { searchTimeout_ = value; }
    // The column the next edit opens in.
    TColumnIndex EditColumn() const { return editColumn_; }
    void SetEditColumn(TColumnIndex value) { editColumn_ = value; }

    // Node menus: the application's menu for a node, asked up the ancestors.
    bool NodeHasPopupMenu(PVNode node, TColumnIndex column, cl::TPoint position);
    void ShowNodePopupMenu(PVNode node, TColumnIndex column, cl::TPoint position);

    TVTKeyActionEvent OnKeyAction;
    TVTIncrementalSearchEvent OnIncrementalSearch;
    TVTPopupEvent OnGetPopupMenu;
    TVTHelpContextEvent OnGetHelpContext;
    // ===== end of keyboard =====

    // ===== mouse, wheel and panning (mouse/) =====
    enum TScrollDirection : std::uint8_t { sdLeft, sdUp, sdRight, sdDown };
    using TScrollDirections = PackedSet<TScrollDirection, std::uint8_t>;

    using TVTColumnClickEvent = std::function<void(TBaseVTree& sender, TColumnIndex column, cl::TShiftState shift)>;
    using TVTNodeHeightTrackingEvent =
        std::function<void(TBaseVTree& sender, PVNode node, TColumnIndex column, cl::TShiftState shift,
                           cl::TPoint& trackPoint, cl::TPoint p, bool& allowed)>;
    using TVTNodeHeightDblClickResizeEvent = std::function<void(
        TBaseVTree& sender, PVNode node, TColumnIndex column, cl::TShiftState shift, cl::TPoint p, bool& allowed)>;
    using TVTHotNodeChangeEvent = std::function<void(TBaseVTree& sender, PVNode oldNode, PVNode newNode)>;
    using TVTGetCursorEvent = std::function<void(TBaseVTree& sender, cl::TCursor& cursor)>;

    // The model's hit test plus the place inside the row: expand button,
    // check box, state and normal image, label, the space left or right.
    void GetHitTestInfoAt(int x, int y, bool relative, THitInfo& hitInfo) override;

    cl::TCursor HotCursor() const { return hotCursor_; }
    void SetHotCursor(cl::TCursor value) { hotCursor_ = value; }
    std::uint32_t AutoScrollDelay() const { return autoScrollDelay_; }
    void SetAutoScrollDelay(std::uint32_t value) { autoScrollDelay_ = value; }
    std::uint16_t AutoScrollInterval() const { return autoScrollInterval_; }
    void SetAutoScrollInterval(std::uint16_t value) { autoScrollInterval_ = value; }
    std::uint32_t EditDelay() const { return editDelay_; }
    void SetEditDelay(std::uint32_t value) { editDelay_ = value; }
    TColumnIndex HotColumn() const { return currentHotColumn_; }
    bool HotNodeButtonHit() const { return hotNodeButtonHit_; }
    TScrollDirections ScrollDirections() const { return scrollDirections_; }
    cl::TPoint LastClickPos() const { return lastClickPos_; }
    // The panning indicator's window while panning, else none.
    HWND PanningWindow() const;
    // Made on first use: fading, transparency 200, no biases.
    class TVTDragImage& DragImage() const;


    TVTColumnClickEvent OnColumnDblClick;
    TVTNodeHeightTrackingEvent OnNodeHeightTracking;
    TVTColumnClickEvent OnColumnClick;
    TVTNodeHeightDblClickResizeEvent OnNodeHeightDblClickResize;
    TVTHotNodeChangeEvent OnHotChange;
    TVTGetCursorEvent OnGetCursor;
    // ===== end of mouse =====

    // ===== editing (edit/) =====
    // ===== end of editing =====

    // ===== clipboard and drag and drop (transfer/) =====
    // The selection onto the clipboard, marked for a copy or a cut that the
    // next paste completes.
    virtual void CopyToClipBoard();
    virtual void CutToClipBoard();
    // Inserts the clipboard's tree data at the focused node.
    virtual bool PasteFromClipboard();
    // Leaves the clipboard's data valid without this tree.
    void FlushClipboard();
    // Also empties the clipboard of a pending cut or copy of this tree.
    void Clear() override;
    bool ProcessDrop(IDataObject* dataObject, PVNode targetNode, DWORD& effect, TVTNodeAttachMode mode);
    // Moves (optimized: nodes of a tree of this process) or copies the nodes
    // of a data object to target; false when it offers no tree data.
    bool ProcessOLEData(TVTWindowTree* source, IDataObject* dataObject, PVNode targetNode, TVTNodeAttachMode mode,
                        bool optimized);
    void BeginDrag(bool immediate, int threshold = -1);
    bool Dragging() const;
    void PrepareDragImage(cl::TPoint hotSpot, IDataObject* dataObject);
    // Prints the tree as bitmaps page by page; nothing without a printer.
    void Print(cl::TPrinter* printer, bool printHeader);

    // The formats a data object of this tree offers.
    virtual void NativeClipboardFormats(TFormatEtcArray& formats);
    // The live tree of this process that made a data object, else null.
    static TVTWindowTree* TreeFromDataObject(IDataObject* dataObject);
    virtual HRESULT RenderTreeData(const FORMATETC& formatEtcIn, STGMEDIUM& medium, bool forClipboard);
    // Made on first use; the tree keeps the reference.
    IVTDragManager* DragManager();
    TClipboardFormats& ClipboardFormats() { return clipboardFormats_; }
    // Tells this tree from a later one at the same address.
    std::uint64_t TransferSerial() const { return liveTree_.Serial(); }

    // What the drag manager hands on from the system's drop-target calls.
    virtual HRESULT HandleDragEnter(DWORD keyState, cl::TPoint pt, DWORD& effect);
    virtual HRESULT HandleDragOver(TVTWindowTree* source, DWORD keyState, cl::TDragState state, cl::TPoint pt,
                                   DWORD& effect);
    virtual void HandleDragLeave();
    virtual HRESULT HandleDrop(IDataObject* dataObject, DWORD keyState, cl::TPoint pt, DWORD& effect);
    // Runs an OLE drag of the selection from a client point (the mouse starts
    // it once it moved past the drag threshold).
    virtual void RunOleDrag(cl::TPoint p);
    virtual bool DoDragAllowed(PVNode node, TColumnIndex column);
    virtual bool DragImageAllowed() const { return dragImageKind_ != diNoImage; }

    TDragOperations DragOperations() const { return dragOperations_; }
    void SetDragOperations(TDragOperations value) { dragOperations_ = value; }
    TVTDragType DragType() const { return dragType_; }
    void SetDragType(TVTDragType value) { dragType_ = value; }
    TVTDragImageKind DragImageKind() const { return dragImageKind_; }
    void SetDragImageKind(TVTDragImageKind value) { dragImageKind_ = value; }
    int DragWidth() const { return dragWidth_; }
    void SetDragWidth(int value) { dragWidth_ = value; }
    int DragHeight() const { return dragHeight_; }
    void SetDragHeight(int value) { dragHeight_ = value; }
    int DragThreshold() const { return dragThreshold_; }
    std::uint32_t AutoExpandDelay() const { return autoExpandDelay_; }
    void SetAutoExpandDelay(std::uint32_t value) { autoExpandDelay_ = value; }
    TDropMode LastDropMode() const { return lastDropMode_; }
    const TNodeArray& DragSelection() const { return dragSelection_; }

    TVTDragAllowedEvent OnDragAllowed;
    TVTDragOverEvent OnDragOver;
    TVTDragDropEvent OnDragDrop;
    TVTCreateDataObjectEvent OnCreateDataObject;
    std::function<void(TBaseVTree& sender, IVTDragManager*& manager)> OnCreateDragManager;
    TVTGetUserClipboardFormatsEvent OnGetUserClipboardFormats;
    TVTRenderOLEDataEvent OnRenderOLEData;
    // ===== end of transfer =====

protected:
    // Each area answers the messages it handles: true when the message is
    // done with and must not reach the control base.
    bool PaintMessage(cl::TMessage& message);
    bool HintMessage(cl::TMessage& message);
    bool KeyboardMessage(cl::TMessage& message);
    bool MouseMessage(cl::TMessage& message);
    bool EditMessage(cl::TMessage& message);
    bool TransferMessage(cl::TMessage& message);

    // ===== painting: protected (paint/) =====
    // ===== end of painting: protected =====

    // ===== hints: protected (hints/) =====
    void HandleHintShow(cl::THintInfo& info, cl::TMessage& message);
    void HandleHintShowPause(cl::TMessage& message);
    // ===== end of hints: protected =====

    // ===== keyboard: protected (keyboard/) =====
    // Opens the editor on the focused node at once (F2, the edit timer).
    virtual void StartEditing();
    // The editor half of StartEditing: makes the edit link and begins the edit.
    virtual void BeginEditLink() {}
    // Whether the focused cell may be edited; OnEditing is the editing area's.
    virtual bool CanEditCell(PVNode node, TColumnIndex column);
    virtual void ProcessIncrementalSearch(char16_t charCode);
    virtual bool DoKeyAction(WORD& charCode, cl::TShiftState& shift);
    // 0 means the node matches the text.
    virtual int DoIncrementalSearch(PVNode node, const cl::ustring& text);
    virtual cl::TPopupMenuBase* DoGetPopupMenu(PVNode node, TColumnIndex column, cl::TPoint position);
    // A button-down with modifier keys on a node of a multi-selection tree.
    void ProcessClickSelection(PVNode lastFocused, PVNode newNode, cl::TShiftState shift, bool dragPending);
    // The rubber band: started, moved and ended by the mouse input.
    void StartRubberBand(cl::TPoint clientPoint, cl::TShiftState shift);
    bool UpdateRubberBandRect(int x, int y);
    // Applies the band's move to the selection; true when it changed.
    bool ProcessRubberBand();
    // The room a node's check box and images take before its content in the
    // main column, each with its 2-pixel gap; painting knows the images.
    virtual int NodeImagesWidth(PVNode, TColumnIndex) { return 0; }
    cl::TRect LastSelRect() const { return lastSelRect_; }
    cl::TRect NewSelRect() const { return newSelRect_; }
    // ===== end of keyboard: protected =====

    // ===== mouse: protected (mouse/) =====
    virtual void HitPositionLeftToRight(THitInfo& hitInfo, int x, int right, TAlignment alignment);
    virtual void HitPositionRightToLeft(THitInfo& hitInfo, int x, int right, TAlignment alignment);
    virtual void TrackHotNode(int x, int y);
    virtual void ProcessMouseDblClick(cl::TMessage& message, THitInfo& hitInfo);
    virtual void ProcessMouseDown(cl::TMessage& message, THitInfo& hitInfo);
    virtual void ProcessMouseUp(cl::TMessage& message, THitInfo& hitInfo);
    void MouseMove(cl::TShiftState shift, int x, int y) override;

    virtual void UpdatePanningCursor(int x, int y);
    virtual bool AutoScrollAllowed();
    virtual TScrollDirections AutoScrollDirections(int x, int y);
    virtual void UpdateAutoScroll(int x, int y);
    virtual void AutoScrollStep();
    virtual void PanningIndicatorProc(cl::TMessage& message);
    virtual void BeginWheelPanning(cl::TPoint position);
    virtual void EndWheelPanning();

    virtual void DoColumnClick(TColumnIndex column, cl::TShiftState shift);
    virtual void DoColumnDblClick(TColumnIndex column, cl::TShiftState shift);
    virtual bool DoNodeHeightTracking(PVNode node, TColumnIndex column, cl::TShiftState shift,
                                      cl::TPoint& trackPoint, cl::TPoint p);
    virtual bool DoNodeHeightDblClickResize(PVNode node, TColumnIndex column, cl::TShiftState shift, cl::TPoint p);
    virtual void DoHotChange(PVNode oldNode, PVNode newNode);
    virtual void DoGetCursor(cl::TCursor& cursor);

    // Whether a node shows a state or normal image in a column; painting
    // answers it for real, the mouse only needs the answer.
    virtual bool MouseNodeHasImage(PVNode node, bool stateImage, TColumnIndex column);
    // Milliseconds of the system clock; the delay of automatic scrolling is
    // measured with it.
    virtual std::uint32_t MouseTickCount();
    // ===== end of mouse: protected =====

    // ===== editing: protected (edit/) =====
    // ===== end of editing: protected =====

    // ===== transfer: protected (transfer/) =====
    friend class TVTDragManager;
    virtual IDataObject* DoCreateDataObject();
    virtual IVTDragManager* DoCreateDragManager();
    virtual void DoGetUserClipboardFormats(TFormatEtcArray& formats);
    virtual HRESULT DoRenderOLEData(const FORMATETC& formatEtcIn, STGMEDIUM& medium, bool forClipboard);
    virtual bool DoDragOver(TVTWindowTree* source, cl::TShiftState shift, cl::TDragState state, cl::TPoint pt,
                            TDropMode mode, DWORD& effect);
    virtual void DoDragDrop(TVTWindowTree* source, IDataObject* dataObject, const TFormatArray& formats,
                            cl::TShiftState shift, cl::TPoint pt, DWORD& effect, TDropMode mode);
    virtual DWORD ProposeDropEffect(TVTWindowTree* source, cl::TShiftState shift, DWORD allowedEffects,
                                    cl::TPoint pt);
    // Runs the system's drag loop with the drag manager as drop source.
    virtual void RunDragAndDrop(DWORD allowedEffects, IDataObject* dataObject, DWORD& effect);
    // Timer 1: a drop target with children held under a drag opens.
    virtual void ExpandDropTarget();
    virtual void EndDragOperation();
    // ===== end of transfer: protected =====

private:
    // ===== painting: private (paint/) =====
    // ===== end of painting: private =====

    // ===== hints: private (hints/) =====
    bool HintShowAllowed(PVNode hitNode);
    bool HintRefused();
    bool HeaderHint(cl::THintInfo& info, cl::TRect& cursorRect);
    bool NodeHint(cl::THintInfo& info, const THitInfo& hit, cl::TRect& cursorRect);
    bool TooltipOverText(cl::THintInfo& info, const THitInfo& hit, int cellLeft, int cellRight,
                         cl::TRect& cursorRect);
    void CellBounds(const THitInfo& hit, int& left, int& right);

    TVTHintMode hintMode_ = hmDefault;
    THintAnimationType hintAnimation_ = hatSystemDefault;
    std::uint32_t hintAnimationDuration_ = 200;
    TVTHintData hintData_;
    cl::TRect lastHintRect_;
    // ===== end of hints: private =====

    // ===== keyboard: private (keyboard/) =====
    void HandleKeyDown(cl::TMessage& message);
    void HandleKeyUp(cl::TMessage& message);
    void HandleChar(cl::TMessage& message);
    bool HandleTimer(int id);
    void HandleSetFocus(cl::TMessage& message);
    void HandleKillFocus(cl::TMessage& message);
    void HandleCancelMode(cl::TMessage& message);
    bool HandleContextMenu();
    void EndKeyCheck();
    void NavigationKey(WORD key, cl::TShiftState shift);
    void HomeOrEndKey(WORD key, cl::TShiftState shift);
    void TabKey(cl::TShiftState shift);
    void HorizontalKey(WORD key, cl::TShiftState shift, bool shiftMulti, bool& rangeKey);
    void VerticalKey(WORD key, cl::TShiftState shift, bool shiftMulti, PVNode oldFocus);
    void CommandKey(WORD key, cl::TShiftState shift, LPARAM keyData);
    void SpaceKey();
    void AppsKey();
    void HelpKey();
    void AutoFitColumnsByKey();
    void StopSearchTimers();
    void EndIncrementalSearch();
    PVNode SearchStep(PVNode node, bool forward);
    PVNode SearchStartNode();
    cl::TRect RubberBandBox(PVNode node, int top, int columnLeft, int columnRight, TAlignment alignment);

    TVTIncrementalSearch incrementalSearch_ = isNone;
    TVTSearchDirection searchDirection_ = sdForward;
    TVTSearchStart searchStart_ = ssFocusedNode;
    std::uint32_t searchTimeout_ = 1000;
    cl::ustring searchBuffer_;
    TColumnIndex editColumn_ = NoColumn;
    cl::TShiftState drawSelShiftState_;
    cl::TRect lastSelRect_;
    cl::TRect newSelRect_;
    // ===== end of keyboard: private =====

    // ===== mouse: private (mouse/) =====
    struct MouseOwnedDeleter {
        void operator()(class TVTDragImage* image) const noexcept;
        void operator()(class TVTPanningIndicator* indicator) const noexcept;
    };
    void HandleLeftButtonDown(cl::TMessage& message);
    void HandleLeftButtonUp(cl::TMessage& message);
    void HandleLeftDblClick(cl::TMessage& message);
    void HandleMiddleButtonDown(cl::TMessage& message);
    void HandleMiddleButtonUp(cl::TMessage& message);
    void HandleMiddleDblClick(cl::TMessage& message);
    void HandleRightButtonDown(cl::TMessage& message);
    void HandleRightButtonUp(cl::TMessage& message);
    void HandleRightDblClick(cl::TMessage& message);
    bool HandleSetCursor(cl::TMessage& message);
    void HandleMouseLeave();
    void HandleMouseWheel(cl::TMessage& message);
    void HandleScrollTimer();
    THitInfo HitTestMessage(const cl::TMessage& message);
    bool Panning() const;
    bool MouseSelecting() const;
    bool PressCheckBox(const THitInfo& hitInfo);
    PVNode HeightTrackNodeOf(const THitInfo& hitInfo);
    void ChangeFocusOnClick(const THitInfo& hitInfo, TColumnIndex newColumn, bool columnChange, bool newNode,
                            cl::TShiftState shiftState, bool nodeSelected, bool canDrag);
    void ClearSelectionOnClick(const THitInfo& hitInfo, bool nodeSelected, bool altPressed);
    void MoveRubberBand(int x, int y);
    void EndRubberBandOnButtonUp();
    int HitIndentOf(PVNode node, TColumnIndex column, bool main);
    int CheckImageWidthFor(PVNode node);
    int ImageWidth(bool stateImage);
    int ButtonBitmapWidth() const;
    void RepaintRow(PVNode node);
    void SetHotNode(PVNode node, TColumnIndex column);
    std::int32_t WheelScrollLines() const;

    cl::TCursor hotCursor_ = cl::crDefault;
    std::uint32_t autoScrollDelay_ = 1000;
    std::uint16_t autoScrollInterval_ = 1;
    std::uint32_t editDelay_ = 1000;
    cl::TPoint lastClickPos_;
    PVNode heightTrackNode_ = nullptr;
    TColumnIndex heightTrackColumn_ = NoColumn;
    cl::TPoint heightTrackPoint_;
    TColumnIndex currentHotColumn_ = NoColumn;
    bool hotNodeButtonHit_ = false;
    TScrollDirections scrollDirections_;
    std::uint32_t dragScrollStart_ = 0;
    std::unique_ptr<TVTPanningIndicator, MouseOwnedDeleter> panningIndicator_;
    HCURSOR panningCursor_ = nullptr;
    mutable std::unique_ptr<TVTDragImage, MouseOwnedDeleter> dragImage_;
    // ===== end of mouse: private =====

    // ===== editing: private (edit/) =====
    // ===== end of editing: private =====

    // ===== transfer: private (transfer/) =====
    void HandleLibDrag(cl::TMessage& message);
    void HandleLibDragOver(cl::TMessage& message, cl::TDragState state);
    static DWORD LibDragKeyState();
    void HandleLibDragDrop(cl::TMessage& message);
    void RegisterDropTarget();
    void RevokeDropTarget();
    void MarkSelectionCutOrCopy();
    bool PutOnClipboard(TVTreeState pending);
    void InsertStreamNodes(const cl::astring& blocks, PVNode targetNode, TVTNodeAttachMode mode,
                           TChangeReason reason);
    static void CheckTransferredBlocks(const cl::astring& blocks);
    void MoveSourceNodes(TVTWindowTree& source, PVNode targetNode, TVTNodeAttachMode mode);
    cl::TShiftState DragShiftState(DWORD keyState) const;
    TDropMode DropModeAt(PVNode node, const THitInfo& hitInfo, cl::TPoint pt);
    void SetDropTarget(PVNode node);
    // Scrolls towards the edge a drag holds the mouse near; true when it moved.
    bool ScrollUnderDrag(cl::TPoint client, std::uint32_t flags);
    void RepaintUnderDragImage(TVTWindowTree& source, const cl::TRect& area);
    void PrintBitmapPages(cl::TPrinter& printer, cl::TBitmap& image, int pageWidth, int pageHeight);

    TVTClipboardRelease clipboardRelease_{*this};
    TVTLiveTree liveTree_{*this};
    TClipboardFormats clipboardFormats_{*this};
    TVTComReference<IVTDragManager> dragManager_;
    std::unique_ptr<cl::DropTargetRegistration> dropTarget_;
    TDragOperations dragOperations_{doCopy, doMove};
    TVTDragType dragType_ = dtOLE;
    TVTDragImageKind dragImageKind_ = diComplete;
    int dragWidth_ = 200;
    int dragHeight_ = 350;
    int dragThreshold_ = 0;
    std::uint32_t autoExpandDelay_ = 1000;
    TDropMode lastDropMode_ = dmNowhere;
    TNodeArray dragSelection_;
    DWORD libDragEffect_ = DROPEFFECT_NONE;
    // ===== end of transfer: private =====
};
