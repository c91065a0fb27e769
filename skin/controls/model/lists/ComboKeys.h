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

// What a key going up in a combo box's edit does. The input methods of the
// Japanese and Chinese character sets compose text while keys go up: there
// every key but Delete and Backspace first clears the edit's selection, so
// the composed text replaces no completed tail, and then completes.
// Elsewhere a plain key from 0x30 up completes, and a system key only passes.
struct ComboKeyUpAction {
    bool ClearSelection = false;
    bool Complete = false;

    bool operator==(const ComboKeyUpAction&) const = default;
};

// charset: the platform's character-set number of the text (SHIFTJIS_CHARSET
// 128, GB2312_CHARSET 134, CHINESEBIG5_CHARSET 136 are the composing ones).
ComboKeyUpAction ComboEditKeyUp(unsigned virtualKey, bool systemKey, unsigned charset) noexcept;

} // namespace skinmodel
