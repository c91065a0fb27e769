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
#include "treeview/paint/VTPaintInfo.h"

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
    // Milliseconds between a click that arms an edit and the edit's start.
    std::uint32_t EditDelay() const { return editDelay_; }
    void SetEditDelay(std::uint32_t value) { editDelay_ = value; }
    // The editor's way back: accept or cancel the running edit.
    bool DoEdited();
    bool DoEditCancelled();
    // Places the editor over the edited cell's text again.
    void UpdateEditorBounds() override;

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
    // ===== end of hints: protected =====

    // ===== keyboard: protected (keyboard/) =====
    // Opens the editor on the focused node at once (F2, the edit timer).
    virtual void StartEditing();
    // The editor half of StartEditing: makes the edit link and begins the edit.
    virtual void BeginEditLink();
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
    // ===== end of mouse: protected =====

    // ===== editing: protected (edit/) =====
    virtual void DoEditing(PVNode node, TColumnIndex column, bool& allowed);
    // The link of a new edit: OnCreateEditor's, or none.
    virtual TVTEditLinkPtr DoCreateEditor(PVNode node, TColumnIndex column);
    // ===== end of editing: protected =====

    // ===== transfer: protected (transfer/) =====
    // ===== end of transfer: protected =====

private:
    // ===== painting: private (paint/) =====
    // ===== end of painting: private =====

    // ===== hints: private (hints/) =====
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
    // ===== end of mouse: private =====

    // ===== editing: private (edit/) =====
    struct ToggleBands;
    // Answers true when it scrolled the bands (always: the run goes on).
    bool ToggleStep(int step, int stepSize, ToggleBands& bands);
    void FillUncoveredStrip(HDC dc, const cl::TRect& strip);
    void ScrollColumnStrips(TColumnIndex column, int newWidth);
    bool TreeReadOnly() const;

    TVTEditLinkPtr editLink_;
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
};
