/*
 * Gives the keyboard tests a tree whose nodes carry plain texts and functions that drive it with
 * Windows key messages. The tree maps nodes to texts for the search and counts or records calls
 * before passing them to the base class. A key function first writes the modifiers into the
 * thread's keyboard state and then sends the message, since a receiver reads modifiers from that
 * state. KeyDown leaves them held and KeyUp lets them go, so the two belong together.
 */
#include "tests/treeview/keyboard/KeyTreeSupport.h"

#include <windows.h>

using namespace tv;

namespace keytest {

// Nodes added later, such as children, get no text, so the search does not match them.
KeyTree::KeyTree(std::vector<std::u16string> texts) : texts_(std::move(texts)) {
    SetRootNodeCount(static_cast<std::uint32_t>(texts_.size()));
    PVNode node = GetFirst();
    for (const std::u16string& text : texts_) {
        textOf_[node] = text;
        node = GetNextSibling(node);
    }
}

// Counts in tree order, children included; an index past the end gives null.
PVNode KeyTree::Row(int index) {
    PVNode node = GetFirst();
    for (int i = 0; i < index && node != nullptr; ++i) node = GetNext(node);
    return node;
}

// As the text tree compares: the node's text begins with the search text.
int KeyTree::DoIncrementalSearch(PVNode node, const cl::ustring& text) {
    const auto found = textOf_.find(node);
    return found != textOf_.end() && found->second.starts_with(text) ? 0 : 1;
}

void KeyTree::StartEditing() {
    ++editsStarted;
    TVTWindowTree::StartEditing();
}

void KeyTree::SetTreeTimer(int id, std::uint32_t interval) {
    timersSet.emplace_back(id, interval);
    TVTWindowTree::SetTreeTimer(id, interval);
}

namespace {

void HoldModifiers(cl::TShiftState shift) {
    BYTE state[256] = {};
    ::GetKeyboardState(state);
    // The high bit of an entry marks the key as down. The generic and the left key are set
    // together so that a query for either agrees; other keys keep their state.
    const auto hold = [&state](bool down, std::initializer_list<int> keys) {
        for (int key : keys) state[key] = down ? 0x80 : 0;
    };
    hold(shift.Contains(cl::ssShift), {VK_SHIFT, VK_LSHIFT});
    hold(shift.Contains(cl::ssCtrl), {VK_CONTROL, VK_LCONTROL});
    hold(shift.Contains(cl::ssAlt), {VK_MENU, VK_LMENU});
    ::SetKeyboardState(state);
}

LPARAM KeyData(const Key& key, bool up) {
    // Repeat count 1 in the low word, the scan code in bits 16 to 23.
    LPARAM data = 1 | static_cast<LPARAM>(::MapVirtualKeyW(key.code, MAPVK_VK_TO_VSC) & 0xFF) << 16;
    if (key.shift.Contains(cl::ssAlt)) data |= LPARAM{1} << 29;
    // Bits 30 and 31 mark a key that was down and is now being released.
    if (up) data |= LPARAM{3} << 30;
    return data;
}

// The virtual key code of a Latin letter is its capital, so 'b' gives 'B'.
WORD KeyFor(char16_t typed) {
    if (typed == u'\b') return VK_BACK;
    if (typed >= u'a' && typed <= u'z') return static_cast<WORD>(typed - u'a' + 'A');
    // Letters of other scripts come from keys of their own layouts; any
    // letter key stands in for them.
    return 'L';
}

} // namespace

void KeyDown(TVTWindowTree& tree, const Key& key) {
    HoldModifiers(key.shift);
    ::SendMessageW(tree.Handle(), WM_KEYDOWN, key.code, KeyData(key, false));
}

void KeyUp(TVTWindowTree& tree, const Key& key) {
    HoldModifiers(key.shift);
    ::SendMessageW(tree.Handle(), WM_KEYUP, key.code, KeyData(key, true));
    ReleaseModifiers();
}

void Press(TVTWindowTree& tree, const Key& key) {
    KeyDown(tree, key);
    KeyUp(tree, key);
}

void Type(TVTWindowTree& tree, char16_t typed) {
    const Key key{KeyFor(typed), {}};
    KeyDown(tree, key);
    ::SendMessageW(tree.Handle(), WM_CHAR, typed, KeyData(key, false));
    KeyUp(tree, key);
}

void PostTyping(TVTWindowTree& tree, const std::u16string& typed) {
    for (char16_t c : typed) {
        const Key key{KeyFor(c), {}};
        ::PostMessageW(tree.Handle(), WM_KEYDOWN, key.code, KeyData(key, false));
        ::PostMessageW(tree.Handle(), WM_CHAR, c, KeyData(key, false));
        ::PostMessageW(tree.Handle(), WM_KEYUP, key.code, KeyData(key, true));
    }
}

void ReleaseModifiers() {
    HoldModifiers({});
}

} // namespace keytest
