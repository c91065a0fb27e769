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
    virtual void BeginEditLink() {}
    // Whether the focused cell may be edited; OnEditing is the editing area's.
    virtual bool CanEditCell(PVNode node, TColumnIndex column);
    virtual void ProcessIncrementalSearch(char16_t charCode);
    virtual bool DoKeyAction(WORD& charCode, cl::TShiftState& shift);
    // 0 means the node matches the text.
    virtual int DoIncrementalSearch(PVNode node, const cl::ustring& text);
    virtual cl::TPopupMenuBase* DoGetPopupMenu(PVNode node, TColumnIndex column, cl::TPoint position);
    // ===== end of keyboard: protected =====

    // ===== mouse: protected (mouse/) =====
    // ===== end of mouse: protected =====

    // ===== editing: protected (edit/) =====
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

    TVTIncrementalSearch incrementalSearch_ = isNone;
    TVTSearchDirection searchDirection_ = sdForward;
    TVTSearchStart searchStart_ = ssFocusedNode;
    std::uint32_t searchTimeout_ = 1000;
    cl::ustring searchBuffer_;
    TColumnIndex editColumn_ = NoColumn;
    // ===== end of keyboard: private =====

    // ===== mouse: private (mouse/) =====
    // ===== end of mouse: private =====

    // ===== editing: private (edit/) =====
    // ===== end of editing: private =====

    // ===== transfer: private (transfer/) =====
    // ===== end of transfer: private =====
};
