/*
 * Checks two key decisions of a combo box as pure tables: what a key going down does to the
 * selection or the drop-down list, and what a key going up does in the edit part. Both functions
 * get the key and its circumstances as arguments and return an action for the caller to carry out,
 * so the rows are independent of each other.
 */
#include "skin/controls/model/lists/ComboKeys.h"

#include <gtest/gtest.h>

using namespace skinmodel;

TEST(ComboKeys, KeyTable) {
    using enum ComboKey;
    using Kind = ComboKeyAction::Kind;
    struct Case {
        const char* name;
        ComboKey key;
        bool alt;
        ComboKeyState state;
        ComboKeyAction action;
    };
    // The state reads chosen index, item count, drop-down count and whether the list is open. Page
    // Up from 20 goes to 20 - (8 + 1) = 11, Page Down from 25 would reach 32 and is held at 29. An
    // arrow at the end of the items gives the empty action instead of selecting the same item
    // again. With Alt the arrows act on the list, not on the selection, so Alt+Left on a closed
    // list does nothing.
    const Case cases[] = {
        {"Page Up moves by the drop-down count + 1", PageUp, false, {20, 30, 8, false}, {Kind::Select, 11}},
        {"Page Up stops at the first item", PageUp, false, {5, 30, 8, false}, {Kind::Select, 0}},
        {"Page Down moves by the drop-down count - 1", PageDown, false, {0, 30, 8, false}, {Kind::Select, 7}},
        {"Page Down stops at the last item", PageDown, false, {25, 30, 8, true}, {Kind::Select, 29}},
        {"Up", Up, false, {3, 30, 8, false}, {Kind::Select, 2}},
        {"Left at the first item", Left, false, {0, 30, 8, false}, {}},
        {"Down", Down, false, {3, 30, 8, true}, {Kind::Select, 4}},
        {"Right at the last item", Right, false, {29, 30, 8, false}, {}},
        {"Alt+Down opens", Down, true, {3, 30, 8, false}, {Kind::DropDown}},
        {"Alt+Down on an open list", Down, true, {3, 30, 8, true}, {}},
        {"Alt+Up closes without taking", Up, true, {3, 30, 8, true}, {Kind::CloseDrop}},
        {"Alt+Left on a closed list", Left, true, {3, 30, 8, false}, {}},
        {"Enter takes", Enter, false, {3, 30, 8, true}, {Kind::CloseTake}},
        {"Enter on a closed list", Enter, false, {3, 30, 8, false}, {}},
        {"Esc drops", Escape, false, {3, 30, 8, true}, {Kind::CloseDrop}},
    };
    for (const Case& c : cases) EXPECT_EQ(ComboKeyDown(c.key, c.alt, c.state), c.action) << c.name;
}

// A key going up in the edit: in the composing character sets every key but
// Delete and Backspace clears the selection and completes, system keys too;
// elsewhere only plain keys from 0x30 complete.
TEST(ComboKeys, KeyUpTable) {
    constexpr unsigned kAnsi = 0, kEastEurope = 238, kShiftJis = 128, kGb2312 = 134, kBig5 = 136, kHangul = 129;
    struct Case {
        const char* name;
        unsigned key;
        bool system;
        unsigned charset;
        ComboKeyUpAction action;
    };
    // The action reads clear the selection, then complete. Space, 0x20, lies below 0x30 and so
    // completes in the Chinese set alone here. Korean follows the plain rule: its letter completes
    // without clearing the selection.
    const Case cases[] = {
        {"a letter", 'A', false, kAnsi, {false, true}},
        {"a letter, Polish", 'A', false, kEastEurope, {false, true}},
        {"a digit", '0', false, kAnsi, {false, true}},
        {"Backspace", 0x08, false, kAnsi, {}},
        {"Delete", 0x2E, false, kAnsi, {}},
        {"Space", 0x20, false, kAnsi, {}},
        {"an arrow", 0x25, false, kAnsi, {}},
        {"a system key", 'A', true, kAnsi, {}},
        {"a letter, Japanese", 'A', false, kShiftJis, {true, true}},
        {"the composing key, Chinese", 0xE5, false, kGb2312, {true, true}},
        {"Space, Chinese", 0x20, false, kBig5, {true, true}},
        {"a system key, Japanese", 'A', true, kShiftJis, {true, true}},
        {"Backspace, Japanese", 0x08, false, kShiftJis, {}},
        {"Delete, Chinese", 0x2E, false, kBig5, {}},
        {"a letter, Korean", 'A', false, kHangul, {false, true}},
    };
    for (const Case& c : cases) EXPECT_EQ(ComboEditKeyUp(c.key, c.system, c.charset), c.action) << c.name;
}
