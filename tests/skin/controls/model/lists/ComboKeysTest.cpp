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
