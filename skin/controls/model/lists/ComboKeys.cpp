/*
 * Turns key events of a combo box into action values and carries nothing out itself. ComboKeyDown
 * judges a key going down from the ComboKeyState snapshot it is handed, and ComboEditKeyUp judges
 * one released in the edit part. Neither keeps state between calls, and a default-made action
 * means there is nothing to do.
 */
#include "skin/controls/model/lists/ComboKeys.h"

#include <algorithm>

namespace skinmodel {

namespace {

ComboKeyAction ComboSelect(int index) noexcept {
    return {ComboKeyAction::Kind::Select, index};
}

} // namespace

ComboKeyAction ComboKeyDown(ComboKey key, bool alt, const ComboKeyState& state) noexcept {
    using Kind = ComboKeyAction::Kind;
    // An empty list makes this -1, so Down with ItemIndex -1 finds no next item and does nothing.
    const int last = state.Count - 1;
    switch (key) {
    case ComboKey::Enter:
        return state.ListOpen ? ComboKeyAction{Kind::CloseTake} : ComboKeyAction{};
    case ComboKey::Escape:
        return state.ListOpen ? ComboKeyAction{Kind::CloseDrop} : ComboKeyAction{};
    case ComboKey::PageUp:
        // With 8 rows, item 20 goes to 11 here, while Page Down takes it to 27.
        return ComboSelect(std::max(0, state.ItemIndex - state.DropDownCount - 1));
    case ComboKey::PageDown:
        return ComboSelect(std::min(last, state.ItemIndex + state.DropDownCount - 1));
    case ComboKey::Left:
    case ComboKey::Up:
        if (alt) return state.ListOpen ? ComboKeyAction{Kind::CloseDrop} : ComboKeyAction{};
        return state.ItemIndex > 0 ? ComboSelect(state.ItemIndex - 1) : ComboKeyAction{};
    case ComboKey::Right:
    case ComboKey::Down:
        if (alt) return state.ListOpen ? ComboKeyAction{} : ComboKeyAction{Kind::DropDown};
        return state.ItemIndex < last ? ComboSelect(state.ItemIndex + 1) : ComboKeyAction{};
    }
    return {};
}

namespace {

constexpr unsigned kKeyUpShiftJis = 128;
constexpr unsigned kKeyUpGb2312 = 134;
constexpr unsigned kKeyUpBig5 = 136;
constexpr unsigned kKeyUpBack = 0x08;
constexpr unsigned kKeyUpDelete = 0x2E;
constexpr unsigned kKeyUpFirstCompleting = 0x30;

bool Composing(unsigned charset) noexcept {
    return charset == kKeyUpShiftJis || charset == kKeyUpGb2312 || charset == kKeyUpBig5;
}

} // namespace

ComboKeyUpAction ComboEditKeyUp(unsigned virtualKey, bool systemKey, unsigned charset) noexcept {
    // The composing sets are decided first, so the systemKey and 0x30 tests below do not apply to
    // them.
    if (Composing(charset)) {
        if (virtualKey == kKeyUpBack || virtualKey == kKeyUpDelete) return {};
        return {true, true};
    }
    if (systemKey || virtualKey < kKeyUpFirstCompleting) return {};
    return {false, true};
}

} // namespace skinmodel
