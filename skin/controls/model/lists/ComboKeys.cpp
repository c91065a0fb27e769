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
    const int last = state.Count - 1;
    switch (key) {
    case ComboKey::Enter:
        return state.ListOpen ? ComboKeyAction{Kind::CloseTake} : ComboKeyAction{};
    case ComboKey::Escape:
        return state.ListOpen ? ComboKeyAction{Kind::CloseDrop} : ComboKeyAction{};
    case ComboKey::PageUp:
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

} // namespace skinmodel
