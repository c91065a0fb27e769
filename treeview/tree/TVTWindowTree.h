// The tree as a window: on top of the portable model it paints itself, shows
// hints, takes keyboard and mouse input, edits cells in place and moves nodes
// through the clipboard and drag and drop. Windows only: the model beneath is
// tested natively, this half under Wine. Each area keeps its members in its
// own section below and its code in its own folder (paint/, hints/,
// keyboard/, mouse/, edit/, transfer/); the window procedure offers every
// message to the areas in turn.
#pragma once

#include "classlib/core/ComRef.h"
#include "classlib/core/components/EventHandler.h"
#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TPicture.h"
#include "classlib/gui/handles/UniqueHandle.h"
#include "classlib/gui/ole/DropTargetRegistration.h"
#include "classlib/gui/window/Messages.h"
#include "treeview/core/TBaseVTree.h"
#include "treeview/draw/VTAnimation.h"
#include "treeview/edit/VTEditLink.h"
#include "treeview/header/TVTHeaderInput.h"
#include "treeview/hints/TVTHintData.h"
#include "treeview/paint/TVTPaintInfo.h"
#include "treeview/shared/VTreeGlobals.h"
#include "treeview/transfer/TClipboardFormats.h"
#include "treeview/transfer/TVTClipboardRelease.h"
#include "treeview/transfer/TVTDragManager.h"
#include "treeview/transfer/VTLiveTrees.h"
#include "treeview/transfer/VTTransferTypes.h"

namespace cl {
class TCanvas;
class TBitmap;
class TPrinter;
} // namespace cl

namespace tv {

class TVTWindowTree;
class TVTNodeWatch;

// ===== painting events (paint/) =====
using TVTBeforeItemEraseEvent =
    cl::EventHandler<void(TBaseVTree& sender, cl::TCanvas& canvas, PVNode node, const cl::TRect& itemRect,
                          TColor& color, TItemEraseAction& eraseAction)>;
using TVTAfterItemEraseEvent =
    cl::EventHandler<void(TBaseVTree& sender, cl::TCanvas& canvas, PVNode node, const cl::TRect& itemRect)>;
using TVTBeforeItemPaintEvent = cl::EventHandler<void(TBaseVTree& sender, cl::TCanvas& canvas, PVNode node,
                                                      const cl::TRect& itemRect, bool& customDraw)>;
using TVTAfterItemPaintEvent = TVTAfterItemEraseEvent;
using TVTBeforeCellPaintEvent =
    cl::EventHandler<void(TBaseVTree& sender, cl::TCanvas& canvas, PVNode node, TColumnIndex column,
                          TVTCellPaintMode mode, const cl::TRect& cellRect, cl::TRect& contentRect)>;
using TVTAfterCellPaintEvent = cl::EventHandler<void(TBaseVTree& sender, cl::TCanvas& canvas, PVNode node,
                                                     TColumnIndex column, const cl::TRect& cellRect)>;
using TVTPaintEvent = cl::EventHandler<void(TBaseVTree& sender, cl::TCanvas& canvas)>;
using TVTBackgroundPaintEvent =
    cl::EventHandler<void(TBaseVTree& sender, cl::TCanvas& canvas, const cl::TRect& r, bool& handled)>;
using TVTGetImageEvent = cl::EventHandler<void(TBaseVTree& sender, PVNode node, TVTImageKind kind, TColumnIndex column,
                                               bool& ghosted, int& imageIndex)>;
using TVTGetImageExEvent =
    cl::EventHandler<void(TBaseVTree& sender, PVNode node, TVTImageKind kind, TColumnIndex column, bool& ghosted,
                          int& imageIndex, cl::TCustomImageList*& imageList)>;
// The handler points bits at eight pattern rows that live as long as the tree.
using TVTGetLineStyleEvent = cl::EventHandler<void(TBaseVTree& sender, const TVTLinePattern*& bits)>;
using TVTGetCellIsEmptyEvent =
    cl::EventHandler<void(TBaseVTree& sender, PVNode node, TColumnIndex column, bool& isEmpty)>;
// ===== end of painting events =====

class TVTWindowTree : public TBaseVTree {
public:
    // Copies the settings of another tree, the control's with the tree's;
    // no node content (as many new top-level nodes as the source has).
    void Assign(TBaseVTree& source) override;
    TVTWindowTree();
    explicit TVTWindowTree(const Factories& factories);
    ~TVTWindowTree() override;

    void WndProc(cl::TMessage& message) override;

    // ===== painting (paint/) =====
    // Draws the part window of the tree (tree coordinates: x from the left of
    // the content, y from the top of the first row) onto target with its
    // top-left corner at targetPoint. A call made while one runs does nothing.
    void PaintTree(cl::TCanvas& target, const cl::TRect& window, cl::TPoint targetPoint,
                   TVTInternalPaintOptions options, cl::TPixelFormat pixelFormat = cl::pfDevice);
    // The text and its rectangle are the text tree's; the base paints none.
    virtual void PaintNodeContent(TVTPaintInfo&) {}

    TVTButtonStyle ButtonStyle() const { return buttonStyle_; }
    void SetButtonStyle(TVTButtonStyle value);
    TVTButtonFillMode ButtonFillMode() const { return buttonFillMode_; }
    void SetButtonFillMode(TVTButtonFillMode value);
    TVTLineStyle LineStyle() const { return lineStyle_; }
    void SetLineStyle(TVTLineStyle value);
    TVTLineMode LineMode() const { return lineMode_; }
    void SetLineMode(TVTLineMode value);
    TVTDrawSelectionMode DrawSelectionMode() const { return drawSelectionMode_; }
    void SetDrawSelectionMode(TVTDrawSelectionMode value) { drawSelectionMode_ = value; }
    std::uint32_t SelectionCurveRadius() const { return selectionCurveRadius_; }
    void SetSelectionCurveRadius(std::uint32_t value);
    std::uint8_t SelectionBlendFactor() const { return selectionBlendFactor_; }
    void SetSelectionBlendFactor(std::uint8_t value) { selectionBlendFactor_ = value; }
    TVTNodeAlignment NodeAlignment() const { return nodeAlignment_; }
    void SetNodeAlignment(TVTNodeAlignment value);
    // The main column's alignment when there are no columns.
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment value);
    // The picture is the tree's own; setting copies the other's contents.
    cl::TPicture& Background() { return background_; }
    void SetBackground(const cl::TPicture& value);
    int BackgroundOffsetX() const { return backgroundOffsetX_; }
    void SetBackgroundOffsetX(int value);
    int BackgroundOffsetY() const { return backgroundOffsetY_; }
    void SetBackgroundOffsetY(int value);
    TCheckImageKind CheckImageKind() const { return checkImageKind_; }
    void SetCheckImageKind(TCheckImageKind value);
    // The check list in use: a shared list of the kind, or CustomCheckImages.
    cl::TCustomImageList* CheckImages();

    virtual int CheckImageIndex(PVNode node, TCheckType checkType, TCheckState checkState, bool enabled);
    virtual cl::TCustomImageList* CheckImagesOfKind(TCheckImageKind kind);
    virtual bool NodeHasImage(PVNode node, TVTImageKind kind, TColumnIndex column);
    // The room the application takes around a cell's content, as the
    // cell-paint event answers when asked to measure only.
    virtual void DoGetCellContentMargin(PVNode node, TColumnIndex column, cl::TPoint& margin, cl::TCanvas* canvas,
                                        TVTCellContentMarginType marginType);
    // The lines of each level of a row; answers the number of selected
    // ancestors.
    int BuildLineImage(PVNode node, TLineImage& lineImage);
    // The button bitmaps and the line brush as the settings want them now.
    void PrepareButtonBitmaps(bool needButtons, bool needLines);
    const cl::TBitmap& PlusBitmap() const { return plusBM_; }
    const cl::TBitmap& MinusBitmap() const { return minusBM_; }

    TVTBeforeItemEraseEvent OnBeforeItemErase{u"OnBeforeItemErase"};
    TVTAfterItemEraseEvent OnAfterItemErase{u"OnAfterItemErase"};
    TVTBeforeItemPaintEvent OnBeforeItemPaint{u"OnBeforeItemPaint"};
    TVTAfterItemPaintEvent OnAfterItemPaint{u"OnAfterItemPaint"};
    TVTBeforeCellPaintEvent OnBeforeCellPaint{u"OnBeforeCellPaint"};
    TVTAfterCellPaintEvent OnAfterCellPaint{u"OnAfterCellPaint"};
    TVTPaintEvent OnBeforePaint{u"OnBeforePaint"};
    TVTPaintEvent OnAfterPaint{u"OnAfterPaint"};
    TVTBackgroundPaintEvent OnPaintBackground{u"OnPaintBackground"};
    TVTGetImageEvent OnGetImageIndex{u"OnGetImageIndex"};
    TVTGetImageExEvent OnGetImageIndexEx{u"OnGetImageIndexEx"};
    TVTGetLineStyleEvent OnGetLineStyle{u"OnGetLineStyle"};
    TVTGetCellIsEmptyEvent OnGetCellIsEmpty{u"OnGetCellIsEmpty"};
    // ===== end of painting =====

    // ===== hints (hints/) =====
    TVTHintMode HintMode() const { return hintMode_; }
    void SetHintMode(TVTHintMode value) { hintMode_ = value; }
    THintAnimationType HintAnimation() const { return hintAnimation_; }
    void SetHintAnimation(THintAnimationType value) { hintAnimation_ = value; }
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
    // A tree that sizes and draws its node hints itself says so; the hint
    // request then asks DoGetHintSize and the hint window DoDrawHint.
    virtual bool DrawsOwnHints() const { return false; }
    virtual void DoGetHintSize(PVNode, TColumnIndex, cl::TRect&) {}
    virtual void DoDrawHint(cl::TCanvas&, PVNode, cl::TRect, TColumnIndex) {}
    // ===== end of hints =====

    // ===== keyboard, focus and search (keyboard/) =====
    enum class TVTIncrementalSearch : std::uint8_t { isAll, isNone, isInitializedOnly, isVisibleOnly };
    using enum TVTIncrementalSearch;
    enum class TVTSearchDirection : std::uint8_t { sdForward, sdBackward };
    using enum TVTSearchDirection;
    enum class TVTSearchStart : std::uint8_t { ssAlwaysStartOver, ssLastHit, ssFocusedNode };
    using enum TVTSearchStart;
    using TVTKeyActionEvent =
        cl::EventHandler<void(TBaseVTree& sender, WORD& charCode, cl::TShiftState& shift, bool& doDefault)>;
    using TVTIncrementalSearchEvent =
        cl::EventHandler<void(TBaseVTree& sender, PVNode node, const cl::ustring& searchText, int& result)>;
    using TVTPopupEvent = cl::EventHandler<void(TBaseVTree& sender, PVNode node, TColumnIndex column, cl::TPoint p,
                                                bool& askParent, cl::TPopupMenuBase*& popupMenu)>;
    using TVTHelpContextEvent =
        cl::EventHandler<void(TBaseVTree& sender, PVNode node, TColumnIndex column, int& helpContext)>;

    TVTIncrementalSearch IncrementalSearch() const { return incrementalSearch_; }
    void SetIncrementalSearch(TVTIncrementalSearch value);
    TVTSearchDirection IncrementalSearchDirection() const { return searchDirection_; }
    void SetIncrementalSearchDirection(TVTSearchDirection value) { searchDirection_ = value; }
    TVTSearchStart IncrementalSearchStart() const { return searchStart_; }
    void SetIncrementalSearchStart(TVTSearchStart value) { searchStart_ = value; }
    std::uint32_t IncrementalSearchTimeout() const { return searchTimeout_; }
    void SetIncrementalSearchTimeout(std::uint32_t value) { searchTimeout_ = value; }

    // Node menus: the application's menu for a node, asked up the ancestors.
    bool NodeHasPopupMenu(PVNode node, TColumnIndex column, cl::TPoint position);
    void ShowNodePopupMenu(PVNode node, TColumnIndex column, cl::TPoint position);

    TVTKeyActionEvent OnKeyAction{u"OnKeyAction"};
    TVTIncrementalSearchEvent OnIncrementalSearch{u"OnIncrementalSearch"};
    TVTPopupEvent OnGetPopupMenu{u"OnGetPopupMenu"};
    TVTHelpContextEvent OnGetHelpContext{u"OnGetHelpContext"};
    // ===== end of keyboard =====

    // ===== mouse, wheel and panning (mouse/) =====
    enum class TScrollDirection : std::uint8_t { sdLeft, sdUp, sdRight, sdDown };
    using enum TScrollDirection;
    using TScrollDirections = PackedSet<TScrollDirection, std::uint8_t>;

    using TVTColumnClickEvent = cl::EventHandler<void(TBaseVTree& sender, TColumnIndex column, cl::TShiftState shift)>;
    using TVTNodeHeightTrackingEvent =
        cl::EventHandler<void(TBaseVTree& sender, PVNode node, TColumnIndex column, cl::TShiftState shift,
                              cl::TPoint& trackPoint, cl::TPoint p, bool& allowed)>;
    using TVTNodeHeightDblClickResizeEvent = cl::EventHandler<void(TBaseVTree& sender, PVNode node, TColumnIndex column,
                                                                   cl::TShiftState shift, cl::TPoint p, bool& allowed)>;
    using TVTHotNodeChangeEvent = cl::EventHandler<void(TBaseVTree& sender, PVNode oldNode, PVNode newNode)>;
    using TVTGetCursorEvent = cl::EventHandler<void(TBaseVTree& sender, cl::TCursor& cursor)>;

    // The model's hit test plus the place inside the row: expand button,
    // check box, state and normal image, label, the space left or right.
    void GetHitTestInfoAt(int x, int y, bool relative, THitInfo& hitInfo) override;

    cl::TCursor HotCursor() const { return hotCursor_; }
    void SetHotCursor(cl::TCursor value) { hotCursor_ = value; }
    std::uint32_t AutoScrollDelay() const { return autoScrollDelay_; }
    void SetAutoScrollDelay(std::uint32_t value) { autoScrollDelay_ = value; }
    std::uint16_t AutoScrollInterval() const { return autoScrollInterval_; }
    void SetAutoScrollInterval(std::uint16_t value) { autoScrollInterval_ = value; }
    TColumnIndex HotColumn() const { return currentHotColumn_; }
    bool HotNodeButtonHit() const { return hotNodeButtonHit_; }
    // The rubber band in tree coordinates: its last and its current rectangle.
    cl::TRect LastSelRect() const { return lastSelRect_; }
    cl::TRect NewSelRect() const { return newSelRect_; }
    TScrollDirections ScrollDirections() const { return scrollDirections_; }
    cl::TPoint LastClickPos() const { return lastClickPos_; }
    // The panning indicator's window while panning, else none.
    HWND PanningWindow() const;
    // Made on first use: fading, transparency 200, no biases.
    class TVTDragImage& DragImage() const;

    TVTColumnClickEvent OnColumnClick{u"OnColumnClick"};
    TVTColumnClickEvent OnColumnDblClick{u"OnColumnDblClick"};
    TVTNodeHeightTrackingEvent OnNodeHeightTracking{u"OnNodeHeightTracking"};
    TVTNodeHeightDblClickResizeEvent OnNodeHeightDblClickResize{u"OnNodeHeightDblClickResize"};
    TVTHotNodeChangeEvent OnHotChange{u"OnHotChange"};
    TVTGetCursorEvent OnGetCursor{u"OnGetCursor"};
    // ===== end of mouse =====

    // ===== editing (edit/) =====
    // Whether a cell may be edited: the tree's options, then OnEditing.
    virtual bool CanEdit(PVNode node, TColumnIndex column);
    // Starts an edit at once; true when an edit runs afterwards.
    virtual bool EditNode(PVNode node, TColumnIndex column);
    // Accepts, or cancels, a running or armed edit; true when there was none
    // to end (cancelling: also when the tree has no window).
    bool EndEditNode() override;
    bool CancelEditNode() override;
    bool IsEditing() const { return TreeStates().Contains(tsEditing); }
    const TVTEditLinkPtr& EditLink() const { return editLink_; }
    // The column the next edit opens in.
    TColumnIndex EditColumn() const { return editColumn_; }
    // Milliseconds between a click that arms an edit and the edit's start.
    std::uint32_t EditDelay() const { return editDelay_; }
    void SetEditDelay(std::uint32_t value) { editDelay_ = value; }
    // The editor's way back: accept or cancel the running edit.
    bool DoEdited();
    bool DoEditCancelled();
    // Places the editor over the edited cell's text again.
    void UpdateEditorBounds() override;

    TVTEditingEvent OnEditing{u"OnEditing"};
    TVTCreateEditorEvent OnCreateEditor{u"OnCreateEditor"};
    TVTEditChangeEvent OnEdited{u"OnEdited"};
    TVTEditCancelEvent OnEditCancelled{u"OnEditCancelled"};

    // Animations (draw/): a timed run of steps, the animated toggle and the
    // animated column resize.
    // Runs callback(step, stepSize) over duration milliseconds; a callback
    // answering false stops the run. A last callback(0, 0) follows.
    virtual void RunAnimation(std::uint32_t steps, std::uint32_t duration, const TVTAnimationCallback& callback);
    std::uint32_t AnimationDuration() const { return animationDuration_; }
    // A duration other than 0 animates toggling, 0 stops it.
    void SetAnimationDuration(std::uint32_t value);
    // The clock the animations run on; tests replace it.
    void SetAnimationClock(TVTAnimationClock clock);
    void AnimateToggle(PVNode node, std::int64_t delta, bool expanding) override;
    void AnimateColumnResize(TColumnIndex column, int newWidth) override;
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
    // Made on first use; the tree keeps the reference. Null when the handler
    // asked for it freed the tree.
    IVTDragManager* DragManager();
    TClipboardFormats& ClipboardFormats() { return clipboardFormats_; }
    // Tells this tree from a later one at the same address.
    std::uint64_t TransferSerial() const { return liveTree_.Serial(); }

    // What the drag manager hands on from the system's drop-target calls.
    virtual HRESULT HandleDragEnter(DWORD keyState, cl::TPoint pt, DWORD& effect);
    virtual HRESULT HandleDragOver(TVTWindowTree* source, DWORD keyState, cl::TDragState state, cl::TPoint pt,
                                   DWORD& effect);
    virtual HRESULT HandleDragLeave();
    virtual HRESULT HandleDrop(IDataObject* dataObject, DWORD keyState, cl::TPoint pt, DWORD& effect);
    // Whether a handler of the drag took the tree out of it: released it or
    // its form, hid or disabled it. The system's loop goes on calling the
    // drop target until the drag leaves or drops; such a tree answers that
    // it takes nothing and raises no more drag events.
    bool DropTargetSilenced();
    void EndSilencedDrop();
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
    // The nodes a drag started with that are still where it found them.
    TNodeArray DragSelection() const;

    TVTDragAllowedEvent OnDragAllowed{u"OnDragAllowed"};
    TVTDragOverEvent OnDragOver{u"OnDragOver"};
    TVTDragDropEvent OnDragDrop{u"OnDragDrop"};
    TVTCreateDataObjectEvent OnCreateDataObject{u"OnCreateDataObject"};
    cl::EventHandler<void(TBaseVTree& sender, IVTDragManager*& manager)> OnCreateDragManager{u"OnCreateDragManager"};
    TVTGetUserClipboardFormatsEvent OnGetUserClipboardFormats{u"OnGetUserClipboardFormats"};
    TVTRenderOLEDataEvent OnRenderOLEData{u"OnRenderOLEData"};
    // ===== end of transfer =====

    // ===== header (header/) =====
    // The caption images (not owned; a freed list is forgotten).
    cl::TCustomImageList* HeaderImages() const noexcept { return headerImages_.Get(); }
    void SetHeaderImages(cl::TCustomImageList* value) { headerImages_.Set(value); }
    // Column widths fitted to their content and put back (Ctrl+'+' and
    // Ctrl+'-'); positions, -1 for the first or the last.
    void AutoFitColumns(bool animated = true, TSmartAutoFitType smartAutoFitType = smaUseColumnOption,
                        TColumnIndex rangeStartCol = -1, TColumnIndex rangeEndCol = -1);
    void RestoreColumns();
    TVTHeaderInput& HeaderInput() noexcept { return headerInput_; }
    // A column's width changed: the horizontal range, the cells from the
    // column on and its caption follow.
    void DoColumnResize(TColumnIndex column) override;
    void InvalidateHeaderColumn(TColumnIndex column) override;

    TVTHeaderPaintEvent OnHeaderDraw{u"OnHeaderDraw"};
    TVTHeaderPaintQueryElementsEvent OnHeaderDrawQueryElements{u"OnHeaderDrawQueryElements"};
    TVTAdvancedHeaderPaintEvent OnAdvancedHeaderDraw{u"OnAdvancedHeaderDraw"};
    TVTHeaderClickEvent OnHeaderClick{u"OnHeaderClick"};
    TVTHeaderClickEvent OnHeaderImageClick{u"OnHeaderImageClick"};
    TVTHeaderClickEvent OnHeaderCheckBoxClick{u"OnHeaderCheckBoxClick"};
    TVTHeaderClickEvent OnHeaderDblClick{u"OnHeaderDblClick"};
    TVTHeaderMouseEvent OnHeaderMouseDown{u"OnHeaderMouseDown"};
    TVTHeaderMouseEvent OnHeaderMouseUp{u"OnHeaderMouseUp"};
    TVTHeaderMouseMoveEvent OnHeaderMouseMove{u"OnHeaderMouseMove"};
    TVTHeaderDraggingEvent OnHeaderDragging{u"OnHeaderDragging"};
    TVTHeaderDraggedEvent OnHeaderDragged{u"OnHeaderDragged"};
    TVTHeaderDraggedOutEvent OnHeaderDraggedOut{u"OnHeaderDraggedOut"};
    TVTGetHeaderCursorEvent OnGetHeaderCursor{u"OnGetHeaderCursor"};
    TVTBeforeColumnWidthTrackingEvent OnBeforeColumnWidthTracking{u"OnBeforeColumnWidthTracking"};
    TVTColumnWidthTrackingEvent OnColumnWidthTracking{u"OnColumnWidthTracking"};
    TVTAfterColumnWidthTrackingEvent OnAfterColumnWidthTracking{u"OnAfterColumnWidthTracking"};
    TVTBeforeHeaderHeightTrackingEvent OnBeforeHeaderHeightTracking{u"OnBeforeHeaderHeightTracking"};
    TVTHeaderHeightTrackingEvent OnHeaderHeightTracking{u"OnHeaderHeightTracking"};
    TVTAfterHeaderHeightTrackingEvent OnAfterHeaderHeightTracking{u"OnAfterHeaderHeightTracking"};
    TVTColumnWidthDblClickResizeEvent OnColumnWidthDblClickResize{u"OnColumnWidthDblClickResize"};
    TVTHeaderHeightDblClickResizeEvent OnHeaderHeightDblClickResize{u"OnHeaderHeightDblClickResize"};
    TVTCanSplitterResizeColumnEvent OnCanSplitterResizeColumn{u"OnCanSplitterResizeColumn"};
    TVTBeforeAutoFitColumnsEvent OnBeforeAutoFitColumns{u"OnBeforeAutoFitColumns"};
    TVTAfterAutoFitColumnsEvent OnAfterAutoFitColumns{u"OnAfterAutoFitColumns"};
    TVTBeforeAutoFitColumnEvent OnBeforeAutoFitColumn{u"OnBeforeAutoFitColumn"};
    TVTAfterAutoFitColumnEvent OnAfterAutoFitColumn{u"OnAfterAutoFitColumn"};
    // ===== end of header =====

protected:
    // Each area answers the messages it handles: true when the message is
    // done with and must not reach the control base.
    bool PaintMessage(cl::TMessage& message);
    bool HintMessage(cl::TMessage& message);
    bool KeyboardMessage(cl::TMessage& message);
    bool MouseMessage(cl::TMessage& message);
    bool EditMessage(cl::TMessage& message);
    bool TransferMessage(cl::TMessage& message);
    // The areas in turn; the header only when askHeader (it was asked first).
    bool AreaMessage(cl::TMessage& message, bool askHeader);
    // Each free and move is told to the node watches of the code that runs
    // handlers (see TVTNodeWatch).
    void DoFreeNode(PVNode node) override;
    void DoNodeMoved(PVNode node) override;

    // ===== painting: protected (paint/) =====
    void Paint() override;
    virtual void AdjustCellPaintRect(TVTPaintInfo& paintInfo, TColumnIndex& nextColumn);
    virtual void PaintCellBackground(TVTPaintInfo& paintInfo, int windowOrgX, int maxWidth);
    virtual void DrawCheckImage(TVTPaintInfo& paintInfo);
    virtual void DrawNodeImage(TVTPaintInfo& paintInfo, TVTImageInfoIndex slot, bool doOverlay);
    virtual void DrawExpandButton(cl::TCanvas& canvas, PVNode node, bool rightToLeft, int buttonTop, int buttonX,
                                  const cl::TRect& cellRect, TColumnIndex column);
    virtual void DrawTreeLines(TVTPaintInfo& paintInfo, int vAlign, const TLineImage& lineImage, int levels);
    virtual void PaintDropMark(cl::TCanvas& canvas, PVNode node, const cl::TRect& r);
    virtual void DrawRubberBand(cl::TCanvas& canvas, int windowOrgX, const cl::TRect& visibleRect,
                                const cl::TRect& selectionRect);
    virtual void DrawDottedHorizontalLine(cl::TCanvas& canvas, int left, int y, int right, TColor color);
    virtual void DrawDottedVerticalLine(cl::TCanvas& canvas, int top, int x, int bottom, TColor color);
    virtual void PaintBevelBorder(HDC dc);
    virtual void FetchImageIndex(TVTPaintInfo& paintInfo, TVTImageKind kind, cl::TCustomImageList* defaultImages,
                                 TVTImageInfoIndex slot);

    virtual void DoBeforeItemErase(cl::TCanvas& canvas, PVNode node, const cl::TRect& itemRect, TColor& color,
                                   TItemEraseAction& eraseAction);
    virtual void DoAfterItemErase(cl::TCanvas& canvas, PVNode node, const cl::TRect& itemRect);
    virtual bool DoBeforeItemPaint(cl::TCanvas& canvas, PVNode node, const cl::TRect& itemRect);
    virtual void DoAfterItemPaint(cl::TCanvas& canvas, PVNode node, const cl::TRect& itemRect);
    virtual void DoBeforeCellPaint(cl::TCanvas& canvas, PVNode node, TColumnIndex column, TVTCellPaintMode mode,
                                   const cl::TRect& cellRect, cl::TRect& contentRect);
    virtual void DoAfterCellPaint(cl::TCanvas& canvas, PVNode node, TColumnIndex column, const cl::TRect& cellRect);
    virtual void DoBeforePaint(cl::TCanvas& canvas);
    virtual void DoAfterPaint(cl::TCanvas& canvas);
    virtual bool DoPaintBackground(cl::TCanvas& canvas, const cl::TRect& r);
    virtual cl::TCustomImageList* DoGetImageIndex(PVNode node, TVTImageKind kind, TColumnIndex column, bool& ghosted,
                                                  int& imageIndex);
    virtual void DoGetLineStyle(const TVTLinePattern*& bits);
    virtual bool DoGetCellIsEmpty(PVNode node, TColumnIndex column);

    // Lets a paint event change the canvas font and the tree find out.
    virtual void HookFontChange(cl::TCanvas& canvas);
    virtual void UnhookFontChange(cl::TCanvas& canvas);
    virtual void FontChangedHook();
    bool FontChanged() const { return fontChanged_; }
    void SetFontChanged(bool value) { fontChanged_ = value; }
    static void ClipCanvasToArea(cl::TCanvas& canvas, const cl::TRect& clipRect, HRGN visibleRegion);
    int CellImagesWidth(PVNode node, TColumnIndex column, bool indented) override;
    // The platform item adds the images the main column shows.
    bool TreeItemFacts(void* item, TVTItemFacts& facts) override;
    void ApplyCellContentMargin(PVNode node, TColumnIndex column, cl::TRect& rect) override;
    int CellContentMarginWidth(PVNode node, TColumnIndex column) override;
    // The selection colours as the focus picks them.
    TColor SelectionColor() const;
    TColor SelectionBorderColor() const;
    // ===== end of painting: protected =====

    // ===== hints: protected (hints/) =====
    void HandleHintShow(cl::THintInfo& info, cl::TMessage& message);
    void HandleHintShowPause(cl::TMessage& message);
    // ===== end of hints: protected =====

    // ===== keyboard: protected (keyboard/) =====
    virtual void ProcessIncrementalSearch(char16_t charCode);
    virtual bool DoKeyAction(WORD& charCode, cl::TShiftState& shift);
    // 0 means the node matches the text.
    virtual int DoIncrementalSearch(PVNode node, const cl::ustring& text);
    // Tells the user a search found nothing: the platform's default beep.
    virtual void SignalSearchMiss();
    virtual cl::TPopupMenuBase* DoGetPopupMenu(PVNode node, TColumnIndex column, cl::TPoint position);
    // ===== end of keyboard: protected =====

    // ===== mouse: protected (mouse/) =====
    virtual void HitPositionLeftToRight(THitInfo& hitInfo, int x, int right, TAlignment alignment);
    virtual void HitPositionRightToLeft(THitInfo& hitInfo, int x, int right, TAlignment alignment);
    virtual void TrackHotNode(int x, int y);
    virtual void ProcessMouseDblClick(cl::TMessage& message, THitInfo& hitInfo);
    virtual void ProcessMouseDown(cl::TMessage& message, THitInfo& hitInfo);
    virtual void ProcessMouseUp(cl::TMessage& message, THitInfo& hitInfo);
    void MouseMove(cl::TShiftState shift, int x, int y) override;
    virtual void ProcessClickSelection(PVNode lastFocused, PVNode newNode, cl::TShiftState shift, bool dragPending);
    // Captures the mouse; the band starts empty at a client point.
    void StartRubberBand(cl::TPoint clientPoint, cl::TShiftState shift);
    // True when the band's rectangle changed.
    virtual bool UpdateRubberBandRect(int x, int y);
    // True when the selection changed.
    virtual bool ProcessRubberBand();

    virtual void UpdatePanningCursor(int x, int y);
    virtual bool AutoScrollAllowed();
    virtual TScrollDirections AutoScrollDirections(int x, int y);
    virtual void UpdateAutoScroll(int x, int y);
    virtual void AutoScrollStep();
    virtual void PanningIndicatorProc(cl::TMessage& message);
    virtual void BeginWheelPanning(cl::TPoint position);
    virtual void EndWheelPanning();
    // What a scroll does beside the client area (the tree's scroll hooks).
    void ScrollOffsetChanging() override;
    void ShowLibDragImage(bool show) override;
    bool MoveChildWindows(int dx, int dy) override;
    void TrackHotNodeAfterScroll() override;

    virtual void DoColumnClick(TColumnIndex column, cl::TShiftState shift);
    virtual void DoColumnDblClick(TColumnIndex column, cl::TShiftState shift);
    virtual bool DoNodeHeightTracking(PVNode node, TColumnIndex column, cl::TShiftState shift, cl::TPoint& trackPoint,
                                      cl::TPoint p);
    virtual bool DoNodeHeightDblClickResize(PVNode node, TColumnIndex column, cl::TShiftState shift, cl::TPoint p);
    virtual void DoHotChange(PVNode oldNode, PVNode newNode);
    virtual void DoGetCursor(cl::TCursor& cursor);

    // Milliseconds of the system clock; the delay of automatic scrolling is
    // measured with it.
    virtual std::uint32_t MouseTickCount();
    // The system's lines per wheel notch; -1 when a notch scrolls a page.
    virtual std::int32_t WheelScrollLines() const;
    // ===== end of mouse: protected =====

    // ===== editing: protected (edit/) =====
    // Opens the editor over the focused cell (the edit delay's timer, F2).
    virtual void StartEditing();
    virtual void DoEditing(PVNode node, TColumnIndex column, bool& allowed);
    // The link of a new edit: OnCreateEditor's, or none.
    virtual TVTEditLinkPtr DoCreateEditor(PVNode node, TColumnIndex column);
    // ===== end of editing: protected =====

    // ===== transfer: protected (transfer/) =====
    friend class TVTDragManager;
    // Takes or stops taking drops at once when toAcceptOLEDrop switches.
    void MiscOptionsChanged(TVTMiscOptions changed) override;
    // The caller receives a reference; null when the handler freed the tree
    // (what it made is released then).
    virtual IDataObject* DoCreateDataObject();
    virtual IVTDragManager* DoCreateDragManager();
    virtual void DoGetUserClipboardFormats(TFormatEtcArray& formats);
    virtual HRESULT DoRenderOLEData(const FORMATETC& formatEtcIn, STGMEDIUM& medium, bool forClipboard);
    virtual bool DoDragOver(TVTWindowTree* source, cl::TShiftState shift, cl::TDragState state, cl::TPoint pt,
                            TDropMode mode, DWORD& effect);
    virtual void DoDragDrop(TVTWindowTree* source, IDataObject* dataObject, const TFormatArray& formats,
                            cl::TShiftState shift, cl::TPoint pt, DWORD& effect, TDropMode mode);
    virtual DWORD ProposeDropEffect(TVTWindowTree* source, cl::TShiftState shift, DWORD allowedEffects, cl::TPoint pt);
    // Runs the system's drag loop with the drag manager as drop source.
    virtual void RunDragAndDrop(DWORD allowedEffects, IDataObject* dataObject, DWORD& effect);
    // Timer 1: a drop target with children held under a drag opens.
    virtual void ExpandDropTarget();
    virtual void EndDragOperation();
    // ===== end of transfer: protected =====

    // ===== header input (header/) =====
    // The header's answer to a window message: true when it is done with.
    // The window procedure asks it first while the header is in an
    // interaction state, otherwise after the mouse's own handling.
    bool HeaderMessage(cl::TMessage& message);
    void Notification(cl::TComponent* component, cl::TOperation operation) override;

    friend class TVTHeaderPainter;
    friend class TVTHeaderInput;
    virtual void DoHeaderDraw(cl::TCanvas& canvas, TVTreeColumn* column, const cl::TRect& r, bool hover, bool pressed,
                              TVTDropMarkMode dropMark);
    virtual void DoHeaderDrawQueryElements(THeaderPaintInfo& paintInfo, THeaderPaintElements& elements);
    virtual void DoAdvancedHeaderDraw(THeaderPaintInfo& paintInfo, THeaderPaintElements elements);
    void DoHeaderClick(TColumnIndex column, cl::TMouseButton button, cl::TShiftState shift, int x, int y);
    void DoHeaderImageClick(TColumnIndex column, cl::TMouseButton button, cl::TShiftState shift, int x, int y);
    void DoHeaderCheckBoxClick(TColumnIndex column, cl::TMouseButton button, cl::TShiftState shift, int x, int y);
    virtual void DoHeaderMouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y);
    virtual void DoHeaderMouseUp(cl::TMouseButton button, cl::TShiftState shift, int x, int y);
    virtual void DoHeaderMouseMove(cl::TShiftState shift, int x, int y);
    virtual bool DoHeaderDragging(TColumnIndex column);
    virtual void DoHeaderDragged(TColumnIndex column, std::int32_t oldPosition);
    virtual void DoHeaderDraggedOut(TColumnIndex column, cl::TPoint dropPosition);
    virtual void DoGetHeaderCursor(HCURSOR& cursor);
    // ===== end of header input: protected =====

private:
    friend class TVTNodeWatch;
    std::vector<TVTNodeWatch*> nodeWatches_;

    // ===== painting: private (paint/) =====
    struct RowPainter;
    struct ButtonKey {
        bool Themed = false;
        bool Explorer = false;
        TVTButtonStyle Style = bsRectangle;
        TVTButtonFillMode FillMode = fmTreeColor;
        TColor TreeColor = 0;
        TColor FontColor = 0;
        TColor LineColor = 0;
        TColor FillColor = 0;
        bool operator==(const ButtonKey&) const = default;
    };
    bool PaintWindowMessage(const cl::TMessage& message);
    void HandlePrintClient(cl::TMessage& message);
    void HandleNcPaint(cl::TMessage& message);
    void HandlePrint(const cl::TMessage& message);
    // The header's columns at the header rectangle of a window DC.
    void PaintHeaderArea(HDC dc);
    void EraseRow(TVTPaintInfo& paintInfo, bool useBackground, const cl::TRect& r, int rowTop);
    void PaintEmptyArea(cl::TCanvas& canvas, const cl::TRect& area, TColumnIndex firstColumn,
                        TVTInternalPaintOptions options, bool useBackground, int areaTop);
    void PaintBackgroundPicture(cl::TCanvas& canvas, const cl::TRect& r, cl::TPoint offset);
    void ComputeVerticalAlignments(PVNode node, bool showImages, bool showStateImages, int& vAlign, int& buttonTop);
    void PlaceImage(TVTPaintInfo& paintInfo, TVTImageInfoIndex slot, bool rightToLeft, int vAlign);
    void ShiftByIndent(TVTPaintInfo& paintInfo, int levels);
    void DrawLineElement(TVTPaintInfo& paintInfo, int x, bool reverse, TVTLineType lineType, int vAlign, int height,
                         int y, TColor color);
    void DrawSelectionShape(cl::TCanvas& canvas, cl::TRect r, int windowOrgX, int maxWidth, TColor fill, TColor border);
    bool ExplorerThemeActive() const;
    // Draws the tree item of the window's own theme (the one the explorer
    // look gives the window): the part is judged on that theme, so it is
    // drawn with it too.
    void DrawThemedTreeItem(HDC dc, int state, const cl::TRect& r);
    ButtonKey CurrentButtonKey();
    void EnsurePaintResources();
    void FillButtonBitmap(cl::TBitmap& bitmap, bool plus, int size, const ButtonKey& key);
    cl::TRect BorderInsets();
    int ButtonX(int levels) const;

    TVTButtonStyle buttonStyle_ = bsRectangle;
    TVTButtonFillMode buttonFillMode_ = fmTreeColor;
    TVTLineStyle lineStyle_ = lsDotted;
    TVTLineMode lineMode_ = lmNormal;
    TVTDrawSelectionMode drawSelectionMode_ = smDottedRectangle;
    std::uint32_t selectionCurveRadius_ = 0;
    std::uint8_t selectionBlendFactor_ = 128;
    TVTNodeAlignment nodeAlignment_ = naProportional;
    TAlignment alignment_ = taLeftJustify;
    cl::TPicture background_;
    int backgroundOffsetX_ = 0;
    int backgroundOffsetY_ = 0;
    TCheckImageKind checkImageKind_ = ckSystemDefault;
    cl::TBitmap plusBM_;
    cl::TBitmap minusBM_;
    cl::TBitmap hotPlusBM_;
    cl::TBitmap hotMinusBM_;
    cl::UniqueBrush dottedBrush_;
    ButtonKey buttonKey_;
    bool buttonsValid_ = false;
    bool linesValid_ = false;
    cl::TRect updateRect_;
    // Whether the platform's theme draws tree items; asked once per paint.
    bool themedTreeItems_ = false;
    cl::ChangeEvent oldFontChange_;
    bool fontHooked_ = false;
    bool fontChanged_ = false;
    // ===== end of painting: private =====

    // ===== hints: private (hints/) =====
    bool HintShowAllowed(PVNode hitNode);
    bool HintRefused();
    bool HeaderHint(cl::THintInfo& info, cl::TRect& cursorRect);
    bool NodeHint(cl::THintInfo& info, const THitInfo& hit, cl::TRect& cursorRect);
    bool TooltipOverText(cl::THintInfo& info, const THitInfo& hit, int cellLeft, int cellRight, cl::TRect& cursorRect);
    void CellBounds(const THitInfo& hit, int& left, int& right);

    TVTHintMode hintMode_ = hmDefault;
    THintAnimationType hintAnimation_ = hatSystemDefault;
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
    void StepAsideForOleSite();
    void HandleCancelMode(cl::TMessage& message);
    bool HandleContextMenu();
    void EndKeyCheck();
    void NavigationStep(WORD key, cl::TShiftState shift);
    bool KeyDownWaiting();
    void NavigationKey(WORD key, cl::TShiftState shift);
    void HomeOrEndKey(WORD key, cl::TShiftState shift);
    PVNode StandInForLeftRow(const TVTNodeWatch& left, PVNode above, bool& rangeKey);
    void TabKey(cl::TShiftState shift);
    void HorizontalKey(WORD key, cl::TShiftState shift, bool shiftMulti, bool& rangeKey);
    void VerticalKey(WORD key, cl::TShiftState shift, bool shiftMulti, PVNode oldFocus);
    void CommandKey(WORD key, cl::TShiftState shift, LPARAM keyData);
    void SpaceKey();
    void AppsKey();
    void HelpKey();
    void StopSearchTimers();
    void EndIncrementalSearch();
    PVNode SearchStep(PVNode node, bool forward);
    PVNode SearchStartNode();

    TVTIncrementalSearch incrementalSearch_ = isNone;
    TVTSearchDirection searchDirection_ = sdForward;
    TVTSearchStart searchStart_ = ssFocusedNode;
    std::uint32_t searchTimeout_ = 1000;
    cl::ustring searchBuffer_;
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
    bool IsOleDropTarget();
    bool PressCheckBox(const THitInfo& hitInfo);
    PVNode HeightTrackNodeOf(const THitInfo& hitInfo);
    // False when the click's handlers took the clicked row or the tree.
    bool ChangeFocusOnClick(const TVTNodeWatch& clicked, const THitInfo& hitInfo, TColumnIndex newColumn,
                            bool columnChange, bool newNode, cl::TShiftState shiftState, bool nodeSelected,
                            bool canDrag);
    void ClearSelectionOnClick(const THitInfo& hitInfo, bool nodeSelected, bool altPressed);
    void ReselectClickedNode(PVNode node);
    void MoveRubberBand(int x, int y);
    void EndRubberBandOnButtonUp();
    int HitIndentOf(PVNode node, bool main);
    int CheckImageWidthFor(PVNode node);
    int ImageWidth(bool stateImage);
    int ButtonBitmapWidth();
    void RepaintRow(PVNode node);
    // One move of a row-height drag: asks the handler, then sets the height.
    void TrackNodeHeight(cl::TShiftState shift, cl::TPoint p);
    void SetHotNode(PVNode node, TColumnIndex column);

    cl::TCursor hotCursor_ = cl::crDefault;
    std::uint32_t autoScrollDelay_ = 1000;
    std::uint16_t autoScrollInterval_ = 1;
    cl::TPoint lastClickPos_;
    PVNode heightTrackNode_ = nullptr;
    TColumnIndex heightTrackColumn_ = NoColumn;
    cl::TPoint heightTrackPoint_;
    TColumnIndex currentHotColumn_ = NoColumn;
    bool hotNodeButtonHit_ = false;
    TCheckState pendingCheckState_ = csUncheckedNormal;
    cl::TShiftState drawSelShiftState_;
    cl::TRect lastSelRect_;
    cl::TRect newSelRect_;
    TScrollDirections scrollDirections_;
    std::uint32_t dragScrollStart_ = 0;
    std::unique_ptr<TVTPanningIndicator, MouseOwnedDeleter> panningIndicator_;
    HCURSOR panningCursor_ = nullptr;
    mutable std::unique_ptr<TVTDragImage, MouseOwnedDeleter> dragImage_;
    // ===== end of mouse: private =====

    // ===== editing: private (edit/) =====
    struct ToggleBands;
    // Answers true when it scrolled the bands (always: the run goes on).
    bool ToggleStep(int step, int stepSize, ToggleBands& bands);
    void FillUncoveredStrip(HDC dc, const cl::TRect& strip);
    void ScrollColumnStrips(TColumnIndex column, int newWidth);
    bool TreeReadOnly() const;

    TVTEditLinkPtr editLink_;
    TColumnIndex editColumn_ = NoColumn;
    std::uint32_t editDelay_ = 1000;
    std::uint32_t animationDuration_ = 200;
    TVTAnimationClock animationClock_ = TVTAnimationClock::System();
    // Cancels a running edit when the tree goes, before the editor's window
    // can reach back into a tree that is half destroyed.
    struct EditEnd {
        TVTWindowTree& tree;
        ~EditEnd();
    } editEnd_{*this};
    // ===== end of editing: private =====

    // ===== transfer: private (transfer/) =====
    void HandleLibDrag(cl::TMessage& message);
    void HandleLibDragOver(cl::TMessage& message, cl::TDragState state);
    static DWORD LibDragKeyState();
    void HandleLibDragDrop(cl::TMessage& message);
    void RegisterDropTarget();
    void RevokeDropTarget();
    // ProcessOLEData's work inside its update.
    bool TakeTreeData(TVTWindowTree* source, IDataObject* dataObject, PVNode targetNode, TVTNodeAttachMode mode,
                      bool optimized);
    // ProcessDrop's work inside the updates of both trees.
    bool DropTreeData(TVTWindowTree* source, IDataObject* dataObject, PVNode targetNode, DWORD& effect,
                      TVTNodeAttachMode mode);
    void MarkSelectionCutOrCopy();
    bool PutOnClipboard(TVTreeState pending);
    cl::TShiftState DragShiftState(DWORD keyState) const;
    TDropMode DropModeAt(PVNode node, const THitInfo& hitInfo, cl::TPoint pt);
    TDropMode DropModeOnEnter(const THitInfo& hitInfo, cl::TPoint pt);
    void SetDropTarget(PVNode node);
    // Scrolls towards the edge a drag holds the mouse near; true when it moved.
    bool ScrollUnderDrag(cl::TPoint client, std::uint32_t flags);
    void RepaintUnderDragImage(TVTWindowTree& source, const cl::TRect& treeRect, bool ncAreaToo, bool reshowDragImage);
    void RepaintDropRow(TVTWindowTree* imageSource, PVNode node, bool reshowDragImage);
    void PrintBitmapPages(cl::TPrinter& printer, cl::TBitmap& image, int pageWidth, int pageHeight);

    TVTClipboardRelease clipboardRelease_{*this};
    TVTLiveTree liveTree_{*this};
    TClipboardFormats clipboardFormats_{*this};
    cl::ComRef<IVTDragManager> dragManager_;
    std::unique_ptr<cl::DropTargetRegistration> dropTarget_;
    TDragOperations dragOperations_{doCopy, doMove};
    TVTDragType dragType_ = dtOLE;
    TVTDragImageKind dragImageKind_ = diComplete;
    int dragWidth_ = 200;
    int dragHeight_ = 350;
    int dragThreshold_ = 0;
    std::uint32_t autoExpandDelay_ = 1000;
    TDropMode lastDropMode_ = dmNowhere;
    // Whether the tree showed when the drag now over it entered.
    bool showingOnDragEnter_ = false;
    TVTNodeWatch* dragSelection_ = nullptr;
    DWORD libDragEffect_ = DROPEFFECT_NONE;
    // ===== end of transfer: private =====

    // ===== header: private (header/) =====
    TVTHeaderInput headerInput_{*this};
    cl::ImageListReference headerImages_{*this};
    // ===== end of header: private =====
};

} // namespace tv
