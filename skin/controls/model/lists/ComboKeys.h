// What a key does to a fixed-style combo box that has the focus: the arrow and
// page keys move the committed selection (also while the list is open), Enter
// and Esc close an open list taking or dropping its selection, Alt with an
// arrow opens or closes it.
#pragma once

namespace skinmodel {

enum class ComboKey { Enter, Escape, PageUp, PageDown, Left, Up, Right, Down };

struct ComboKeyAction {
    enum class Kind { None, Select, CloseTake, CloseDrop, DropDown };
    Kind What = Kind::None;
    int Index = -1; // for Select: the new ItemIndex, set through SetItemIndex

    bool operator==(const ComboKeyAction&) const = default;
};

struct ComboKeyState {
    int ItemIndex = -1;
    int Count = 0;
    int DropDownCount = 8;
    bool ListOpen = false;
};

// Page Up moves by DropDownCount + 1 and Page Down by DropDownCount - 1, as
// the control has always done.
ComboKeyAction ComboKeyDown(ComboKey key, bool alt, const ComboKeyState& state) noexcept;

} // namespace skinmodel
