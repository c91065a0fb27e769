// The command keys: expanding and collapsing, select all, Escape, the check
// box under Space, the context-menu key, help, F2; any other printable key
// goes to the incremental search with the character it makes.
#include "classlib/core/components/CallOut.h"
#include "classlib/gui/forms/TApplication.h"
#include "treeview/columns/TVTHeader.h"
#include "treeview/tree/TVTNodeWatch.h"
#include "treeview/tree/TVTWindowTree.h"

#include <algorithm>

namespace tv {

namespace {

// '*', '+', '-' and '/' typed anywhere on the keyboard act as the keypad
// keys; Ctrl is taken out so that Ctrl+'+' still makes a '+'.
WORD AsKeypadKey(WORD key, LPARAM keyData) {
    // If the keyboard state can't be read, the key goes on as it came.
    BYTE state[256] = {};
    if (!::GetKeyboardState(state)) return key;
    state[VK_CONTROL] = state[VK_LCONTROL] = state[VK_RCONTROL] = 0;
    wchar_t typed[4] = {};
    // Bits 16 to 23 of the message's LParam hold the scan code: 0x000D0001 gives 0x0D.
    const UINT scanCode = static_cast<UINT>((keyData >> 16) & 0xFF);
    // The message loop has translated the key already; flag 4 keeps a dead
    // key from being entered a second time.
    constexpr UINT KeepKeyboardState = 4;
    // Anything but exactly one character, such as a dead key or a key without a character, leaves
    // the key as it is. On a US keyboard Shift+8 types '*' and comes back as VK_MULTIPLY.
    if (::ToUnicode(key, scanCode, state, typed, 4, KeepKeyboardState) != 1) return key;
    switch (typed[0]) {
    case L'*':
        return VK_MULTIPLY;
    case L'+':
        return VK_ADD;
    case L'-':
        return VK_SUBTRACT;
    case L'/':
        return VK_DIVIDE;
    default:
        return key;
    }
}

} // namespace

// The key is mapped before the switch, so the main keyboard's signs meet the keypad cases. While
// an incremental search runs, those signs belong to the search text and expand or collapse
// nothing.
void TVTWindowTree::CommandKey(WORD key, cl::TShiftState shift, LPARAM keyData) {
    key = AsKeypadKey(key, keyData);
    const bool searching = TreeStates().Contains(tsIncrementalSearching);
    const bool ctrl = shift.Contains(cl::ssCtrl);
    PVNode focused = FocusedNode();
    // This just marks the search as pending: the character itself arrives with WM_CHAR, where
    // HandleChar uses it and takes the mark away.
    const auto search = [this] { DoStateChange({tsIncrementalSearchPending}); };
    switch (key) {
    case VK_MULTIPLY:
        if (searching)
            search();
        else if (focused != nullptr)
            FullExpand(focused);
        break;
    // Ctrl+Shift must be tested before Ctrl alone. The plain key toggles a node only if it isn't
    // expanded, so repeated presses never collapse it; VK_SUBTRACT mirrors this.
    case VK_ADD:
        if (searching)
            search();
        else if (ctrl && shift.Contains(cl::ssShift))
            FullExpand(nullptr);
        else if (ctrl)
            AutoFitColumns(true, smaUseColumnOption, -1, -1);
        else if (focused != nullptr && !focused->States.Contains(vsExpanded))
            ToggleNode(focused);
        break;
    case VK_SUBTRACT:
        if (searching)
            search();
        else if (ctrl && shift.Contains(cl::ssShift))
            FullCollapse(nullptr);
        else if (ctrl)
            RestoreColumns();
        else if (focused != nullptr && focused->States.Contains(vsExpanded))
            ToggleNode(focused);
        break;
    case VK_DIVIDE:
        if (searching)
            search();
        else if (focused != nullptr)
            FullCollapse(focused);
        break;
    case 'A':
    case 'a':
        if (ctrl)
            SelectAll(true);
        else
            search();
        break;
    // A rubber band, waiting or running, is given up before an edit is: one press ends one of the
    // two.
    case VK_ESCAPE:
        if (IsMouseSelecting()) {
            DoStateChange({}, {tsDrawSelPending, tsDrawSelecting});
            Invalidate();
        } else if (TreeStates().Contains(tsEditing)) {
            CancelEditNode();
        }
        break;
    case VK_SPACE:
        if (TreeOptions().MiscOptions().Contains(toCheckSupport) && focused != nullptr && focused->CheckType != ctNone)
            SpaceKey();
        else
            search();
        break;
    case VK_APPS:
        AppsKey();
        break;
    case VK_F1:
        HelpKey();
        break;
    case VK_F2:
        if (shift.Empty() && focused != nullptr && CanEdit(focused, FocusedColumn())) {
            // The column is set first, for StartEditing to find it.
            editColumn_ = FocusedColumn();
            StartEditing();
        }
        break;
    default:
        if (!ctrl && !shift.Contains(cl::ssAlt) && key >= 32) search();
        break;
    }
}

// The caller has checked that a node is focused. The box is only drawn pressed here: HandleKeyUp
// applies pendingCheckState_ when Space is released, and EndKeyCheck drops it if another key comes
// first.
void TVTWindowTree::SpaceKey() {
    PVNode node = FocusedNode();
    if (TreeStates().Intersects({tsKeyCheckPending, tsMouseCheckPending}) || node->States.Contains(vsDisabled)) return;
    TCheckState newState = NextCheckState(node->CheckType, node->CheckState);
    // A refusal comes before any state is changed, so there is nothing to undo.
    if (!DoChecking(node, newState)) return;
    DoStateChange({tsKeyCheckPending});
    CheckNodeReference() = node;
    pendingCheckState_ = newState;
    node->CheckState = PressedTwin(node->CheckState);
    RepaintNode(node);
}

void TVTWindowTree::AppsKey() {
    PVNode node = FocusedNode();
    if (node == nullptr) return;
    const TColumnIndex column = FocusedColumn();
    const cl::TRect r = GetDisplayRect(node, column, true);
    const TVTreeColumns& columns = Header().Columns();
    const int limit = columns.IsValidColumn(column) ? columns[column].Width() : ClientWidth();
    // The menu opens at the middle of the text, but a long text counts no wider than its column:
    // 300 in a column of 100, starting at 40, gives X = 40 + 50 = 90.
    const int width = std::min(NodeContentWidth(node, column), limit);
    ShowNodePopupMenu(node, column, {r.Left + width / 2, (r.Top + r.Bottom) / 2});
}

// The first context other than 0 wins: the handler is asked for the focused node and then its
// ancestors, after that this control and its parents are tried. Without a handler nothing is
// looked up at all.
void TVTWindowTree::HelpKey() {
    if (!OnGetHelpContext) return;
    int context = 0;
    // The handler may delete the node it is asked about, or free the tree.
    TVTNodeWatch asked(*this);
    for (PVNode node = FocusedNode(); node != nullptr && node != RootNode() && context == 0; node = node->Parent) {
        asked.Watch(node);
        // A failed call-out means the tree is gone, so the method leaves without touching a
        // member.
        if (!TreeCallOut(cl::Survival{this}, OnGetHelpContext, *this, node, 0, context)) return;
        // The loop's step reads node->Parent, which a deleted node no longer has. A context the
        // handler gave before that is still used below.
        if (!asked.Alive(node)) break;
    }
    for (cl::TControl* control = this; control != nullptr && context == 0; control = control->Parent())
        context = control->HelpContext();
    if (context != 0 && cl::Application) cl::Application->HelpContext(context);
}

} // namespace tv
