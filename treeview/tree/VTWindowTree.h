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
#include "treeview/draw/VTAnimation.h"
#include "treeview/edit/VTEditLink.h"
#include "treeview/hints/VTHintData.h"
#include "treeview/paint/VTPaintInfo.h"

#include "treeview/header/VTHeaderInput.h"

namespace cl {
class TCanvas;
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

    using TVTDragAllowedEvent =
        std::function<void(TBaseVTree& sender, PVNode node, TColumnIndex column, bool& allowed)>;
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

    TVTDragAllowedEvent OnDragAllowed;
    TVTColumnClickEvent OnColumnClick;
    TVTColumnClickEvent OnColumnDblClick;
    TVTNodeHeightTrackingEvent OnNodeHeightTracking;
    TVTNodeHeightDblClickResizeEvent OnNodeHeightDblClickResize;
    TVTHotNodeChangeEvent OnHotChange;
    TVTGetCursorEvent OnGetCursor;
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
    TColumnIndex EditColumn() const { return editColumn_; }
    // Milliseconds between a click that arms an edit and the edit's start.
    std::uint32_t EditDelay() const { return editDelay_; }
    void SetEditDelay(std::uint32_t value) { editDelay_ = value; }
    // The editor's way back: accept or cancel the running edit.
    bool DoEdited();
    bool DoEditCancelled();
    // Places the editor over the edited cell's text again.
    void UpdateEditorBounds();

    TVTEditingEvent OnEditing;
    TVTCreateEditorEvent OnCreateEditor;
    TVTEditChangeEvent OnEdited;
    TVTEditCancelEvent OnEditCancelled;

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

    TVTHeaderPaintEvent OnHeaderDraw;
    TVTHeaderPaintQueryElementsEvent OnHeaderDrawQueryElements;
    TVTAdvancedHeaderPaintEvent OnAdvancedHeaderDraw;
    TVTHeaderClickEvent OnHeaderClick;
    TVTHeaderClickEvent OnHeaderImageClick;
    TVTHeaderClickEvent OnHeaderCheckBoxClick;
    TVTHeaderClickEvent OnHeaderDblClick;
    TVTHeaderMouseEvent OnHeaderMouseDown;
    TVTHeaderMouseEvent OnHeaderMouseUp;
    TVTHeaderMouseMoveEvent OnHeaderMouseMove;
    TVTHeaderDraggingEvent OnHeaderDragging;
    TVTHeaderDraggedEvent OnHeaderDragged;
    TVTHeaderDraggedOutEvent OnHeaderDraggedOut;
    TVTGetHeaderCursorEvent OnGetHeaderCursor;
    TVTBeforeColumnWidthTrackingEvent OnBeforeColumnWidthTracking;
    TVTColumnWidthTrackingEvent OnColumnWidthTracking;
    TVTAfterColumnWidthTrackingEvent OnAfterColumnWidthTracking;
    TVTBeforeHeaderHeightTrackingEvent OnBeforeHeaderHeightTracking;
    TVTHeaderHeightTrackingEvent OnHeaderHeightTracking;
    TVTAfterHeaderHeightTrackingEvent OnAfterHeaderHeightTracking;
    TVTColumnWidthDblClickResizeEvent OnColumnWidthDblClickResize;
    TVTHeaderHeightDblClickResizeEvent OnHeaderHeightDblClickResize;
    TVTCanSplitterResizeColumnEvent OnCanSplitterResizeColumn;
    TVTBeforeAutoFitColumnsEvent OnBeforeAutoFitColumns;
    TVTAfterAutoFitColumnsEvent OnAfterAutoFitColumns;
    TVTBeforeAutoFitColumnEvent OnBeforeAutoFitColumn;
    TVTAfterAutoFitColumnEvent OnAfterAutoFitColumn;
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

    // ===== painting: protected (paint/) =====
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

    virtual bool DoDragAllowed(PVNode node, TColumnIndex column);
    virtual void DoColumnClick(TColumnIndex column, cl::TShiftState shift);
    virtual void DoColumnDblClick(TColumnIndex column, cl::TShiftState shift);
    virtual bool DoNodeHeightTracking(PVNode node, TColumnIndex column, cl::TShiftState shift,
                                      cl::TPoint& trackPoint, cl::TPoint p);
    virtual bool DoNodeHeightDblClickResize(PVNode node, TColumnIndex column, cl::TShiftState shift, cl::TPoint p);
    virtual void DoHotChange(PVNode oldNode, PVNode newNode);
    virtual void DoGetCursor(cl::TCursor& cursor);

    // Whether a node shows a state or normal image in a column, and whether a
    // cell may be edited. Painting and editing answer these for real; the
    // mouse only needs the answers.
    virtual bool MouseNodeHasImage(PVNode node, bool stateImage, TColumnIndex column);
    virtual bool MouseCanEdit(PVNode node, TColumnIndex column);
    // Milliseconds of the system clock; the delay of automatic scrolling is
    // measured with it.
    virtual std::uint32_t MouseTickCount();
    // ===== end of mouse: protected =====

    // ===== editing: protected (edit/) =====
    // Opens the editor over the focused cell (the edit delay's timer, F2).
    virtual void StartEditing();
    virtual void DoEditing(PVNode node, TColumnIndex column, bool& allowed);
    // The link of a new edit: OnCreateEditor's, or none.
    virtual TVTEditLinkPtr DoCreateEditor(PVNode node, TColumnIndex column);
    // ===== end of editing: protected =====

    // ===== transfer: protected (transfer/) =====
    // ===== end of transfer: protected =====

    // ===== header input (header/) =====
    // The header's answer to a window message: true when it is done with.
    // The window procedure asks it first while the header is in an
    // interaction state, otherwise after the mouse's own handling.
    bool HeaderMessage(cl::TMessage& message);
    void Notification(cl::TComponent* component, cl::TOperation operation) override;

    friend class TVTHeaderPainter;
    friend class TVTHeaderInput;
    virtual void DoHeaderDraw(cl::TCanvas& canvas, TVTreeColumn* column, const cl::TRect& r, bool hover,
                              bool pressed, TVTDropMarkMode dropMark);
    virtual void DoHeaderDrawQueryElements(THeaderPaintInfo& paintInfo, THeaderPaintElements& elements);
    virtual void DoAdvancedHeaderDraw(THeaderPaintInfo& paintInfo, THeaderPaintElements elements);
    void DoHeaderClick(TColumnIndex column, cl::TMouseButton button, cl::TShiftState shift, int x, int y);
    void DoHeaderImageClick(TColumnIndex column, cl::TMouseButton button, cl::TShiftState shift, int x, int y);
    void DoHeaderCheckBoxClick(TColumnIndex column, cl::TMouseButton button, cl::TShiftState shift, int x,
                               int y);
    virtual void DoHeaderMouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y);
    virtual void DoHeaderMouseUp(cl::TMouseButton button, cl::TShiftState shift, int x, int y);
    virtual void DoHeaderMouseMove(cl::TShiftState shift, int x, int y);
    virtual bool DoHeaderDragging(TColumnIndex column);
    virtual void DoHeaderDragged(TColumnIndex column, std::int32_t oldPosition);
    virtual void DoHeaderDraggedOut(TColumnIndex column, cl::TPoint dropPosition);
    virtual void DoGetHeaderCursor(HCURSOR& cursor);
    // ===== end of header input: protected =====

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
    bool PressCheckBox(const THitInfo& hitInfo);
    PVNode HeightTrackNodeOf(const THitInfo& hitInfo);
    void ChangeFocusOnClick(const THitInfo& hitInfo, TColumnIndex newColumn, bool columnChange, bool newNode,
                            cl::TShiftState shiftState, bool nodeSelected, bool canDrag);
    void ClearSelectionOnClick(const THitInfo& hitInfo, bool nodeSelected, bool altPressed);
    void StartRubberBand(int x, int y, cl::TShiftState shiftState);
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
    // ===== end of transfer: private =====

    // ===== header: private (header/) =====
    TVTHeaderInput headerInput_{*this};
    cl::ImageListReference headerImages_{*this};
    // ===== end of header: private =====
};
