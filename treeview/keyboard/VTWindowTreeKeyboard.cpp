// The window tree's keyboard messages: key down and up, characters, the
// focus, cancel mode, the context-menu message and the search's timer. A
// check box pressed by Space stays pressed until Space is released or another
// key is pressed.
#include "classlib/core/ScopeGuard.h"
#include "classlib/core/components/CallOut.h"
#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "treeview/tree/TVTWindowTree.h"

#include <windows.h>
#include <ole2.h>
#include <windowsx.h>

#include <utility>

namespace tv {

namespace {

void CancelApplicationHint() {
    if (cl::Application) cl::Application->CancelHint();
}

} // namespace

bool TVTWindowTree::KeyboardMessage(cl::TMessage& message) {
    switch (message.Msg) {
    case WM_KEYDOWN:
        HandleKeyDown(message);
        return true;
    case WM_KEYUP:
        HandleKeyUp(message);
        return true;
    case WM_CHAR:
        HandleChar(message);
        return false;
    case WM_TIMER:
        return HandleTimer(static_cast<int>(message.WParam));
    case WM_SETFOCUS:
        HandleSetFocus(message);
        return true;
    case WM_KILLFOCUS:
        HandleKillFocus(message);
        return true;
    case WM_CANCELMODE:
        HandleCancelMode(message);
        return false;
    case WM_CONTEXTMENU:
        return HandleContextMenu();
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_NCMBUTTONDOWN:
        // A click on the scroll bars or the header takes the focus too.
        if (!Focused() && CanFocus()) SetFocus();
        return false;
    default:
        return false;
    }
}

void TVTWindowTree::SetIncrementalSearch(TVTIncrementalSearch value) {
    if (value == incrementalSearch_) return;
    incrementalSearch_ = value;
    EndIncrementalSearch();
}

void TVTWindowTree::HandleKeyDown(cl::TMessage& message) {
    // The key's handlers may free the tree, or hide or disable it: a tree
    // gone or out of reach acts on the key no further.
    const cl::Survival alive{this};
    const bool wasShowing = Showing();
    const auto reachable = [&] { return alive.Alive() && Enabled() && (Showing() || !wasShowing); };
    WORD key = static_cast<WORD>(message.WParam);
    const cl::TShiftState keyShift = cl::KeyDataToShiftState(message.LParam);
    // A key the application's OnKeyDown used up still ends a pressed check box.
    const bool usedUp = DoKeyDown(key, keyShift);
    if (!reachable()) return;
    cl::TShiftState shift = keyShift;
    const bool doDefault = DoKeyAction(key, shift);
    if (!reachable()) return;
    if (doDefault) {
        if (TreeStates().Contains(tsKeyCheckPending) && key != VK_SPACE) EndKeyCheck();
        if (key == VK_BACK || key == VK_TAB || (key >= VK_PRIOR && key <= VK_DOWN))
            NavigationStep(key, shift);
        else
            CommandKey(key, shift, message.LParam);
        if (!alive) return;
    }
    if (usedUp) return;
    message.WParam = key;
    DefaultHandler(message);
}

// The platform paints a window only once no input waits, so while a held
// key's repeats queue up, scrolling would copy rows never painted along the
// window: a step with repeats waiting paints what it moved at once, and each
// row shows its own text as it passes. The scroll bars, which the platform
// may take longer to draw than a repeat takes, are drawn once no repeat waits.
void TVTWindowTree::NavigationStep(WORD key, cl::TShiftState shift) {
    const cl::Survival alive{this};
    const bool repeatsWaiting = KeyDownWaiting();
    HoldScrollBars(repeatsWaiting);
    {
        const cl::ScopeGuard letGo([&] {
            if (alive) HoldScrollBars(false);
        });
        NavigationKey(key, shift);
    }
    if (!alive) return;
    if (!repeatsWaiting)
        RefreshHeldScrollBars();
    else if (HandleAllocated())
        ::UpdateWindow(Handle());
}

// Another key press waits for the tree, a held key's repeat among them, which
// come in faster than the steps they ask for are taken. Messages sent from
// other threads are not taken meanwhile.
bool TVTWindowTree::KeyDownWaiting() {
    MSG msg;
    return HandleAllocated() && ::PeekMessageW(&msg, Handle(), WM_KEYDOWN, WM_KEYDOWN,
                                               PM_NOREMOVE | PM_NOYIELD | PM_QS_INPUT | PM_QS_POSTMESSAGE);
}

void TVTWindowTree::HandleKeyUp(cl::TMessage& message) {
    WORD key = static_cast<WORD>(message.WParam);
    const bool usedUp = DoKeyUp(key, cl::KeyDataToShiftState(message.LParam));
    if (key == VK_SPACE && TreeStates().Contains(tsKeyCheckPending)) {
        DoStateChange({}, {tsKeyCheckPending});
        // A node deleted while Space was held is forgotten by the node store.
        if (PVNode node = std::exchange(CheckNodeReference(), nullptr); node != nullptr) {
            // The focus may have moved while Space was held: the box it left
            // is no longer pressed, and nothing is applied to it.
            if (node == FocusedNode())
                ApplyCheckClick(node, pendingCheckState_);
            else
                node->CheckState = UnpressedTwin(node->CheckState);
            RepaintNode(node);
        }
    }
    if (usedUp) return;
    message.WParam = key;
    DefaultHandler(message);
}

void TVTWindowTree::EndKeyCheck() {
    DoStateChange({}, {tsKeyCheckPending});
    PVNode node = std::exchange(CheckNodeReference(), nullptr);
    if (node == nullptr) return;
    node->CheckState = UnpressedTwin(node->CheckState);
    RepaintNode(node);
}

void TVTWindowTree::HandleChar(cl::TMessage& message) {
    if (!TreeStates().Contains(tsIncrementalSearchPending)) return;
    ProcessIncrementalSearch(static_cast<char16_t>(message.WParam));
    DoStateChange({}, {tsIncrementalSearchPending});
}

bool TVTWindowTree::HandleTimer(int id) {
    switch (id) {
    case SearchTimer:
        EndIncrementalSearch();
        return true;
    default:
        return false;
    }
}

void TVTWindowTree::EndIncrementalSearch() {
    DoStateChange({}, {tsIncrementalSearching});
    StopTreeTimer(SearchTimer);
    searchBuffer_.clear();
    SetLastSearchNode(nullptr);
}

void TVTWindowTree::StopSearchTimers() {
    for (int id : {ExpandTimer, EditTimer, HeaderTimer, ScrollTimer, SearchTimer}) StopTreeTimer(id);
    searchBuffer_.clear();
    SetLastSearchNode(nullptr);
}

void TVTWindowTree::HandleSetFocus(cl::TMessage& message) {
    TBaseVTree::WndProc(message);
    if (SelectedCount() > 0 || !TreeOptions().PaintOptions().Contains(toGhostedIfUnfocused)) Invalidate();
}

void TVTWindowTree::HandleKillFocus(cl::TMessage& message) {
    TBaseVTree::WndProc(message);
    RefreshHeldScrollBars();
    CancelApplicationHint();
    EndWheelPanning();
    StopSearchTimers();
    DoStateChange({}, {tsEditPending, tsNodeHeightTracking, tsNodeHeightTrackPending, tsIncrementalSearching,
                       tsLeftButtonDown, tsMiddleButtonDown, tsRightButtonDown, tsOLEDragPending, tsScrolling,
                       tsScrollPending, tsLibDragPending});
    if (SelectedCount() == 0 && TreeOptions().PaintOptions().Contains(toGhostedIfUnfocused)) {
        if (FocusedNode() != nullptr) RepaintNode(FocusedNode());
    } else {
        Invalidate();
    }
    StepAsideForOleSite();
}

void TVTWindowTree::StepAsideForOleSite() {
    // The focus went to an embedded OLE object, whose window is none of the
    // form's controls: the form would hand the focus back to its active
    // control, the tree, at its next activation. When the click that took
    // the focus went to an OLE client site, the form forgets the tree.
    cl::TCustomForm* form = GetParentForm();
    if (form == nullptr || form->ActiveControl() != this) return;
    const DWORD position = ::GetMessagePos();
    HWND window = ::WindowFromPoint(POINT{GET_X_LPARAM(position), GET_Y_LPARAM(position)});
    cl::TWinControl* control = nullptr;
    for (; window != nullptr && control == nullptr; window = ::GetParent(window)) control = cl::FindControl(window);
    if (dynamic_cast<IOleClientSite*>(control) != nullptr) form->SetActiveControl(nullptr);
}

void TVTWindowTree::HandleCancelMode(cl::TMessage&) {
    StopSearchTimers();
    DoStateChange({}, {tsClearPending, tsDrawSelPending, tsDrawSelecting, tsEditPending, tsIncrementalSearching,
                       tsOLEDragPending, tsLibDragPending});
}

bool TVTWindowTree::HandleContextMenu() {
    DoStateChange({}, {tsClearPending, tsEditPending, tsOLEDragPending, tsLibDragPending});
    // A node menu shown by the right-button release already answered it.
    return TreeStates().Contains(tsPopupMenuShown);
}

bool TVTWindowTree::DoKeyAction(WORD& charCode, cl::TShiftState& shift) {
    bool doDefault = true;
    TreeCallOutLast(OnKeyAction, *this, charCode, shift, doDefault);
    return doDefault;
}

} // namespace tv
