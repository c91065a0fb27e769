/*
 * Proposes an item for the text typed so far, using FindItemPrefix for the search and remembering
 * only when it last searched.
 */
#include "skin/controls/model/lists/EditCompletion.h"

#include "skin/controls/model/lists/TypeToSelect.h"

namespace skinmodel {

namespace {

// Backspace, Tab, Enter, Esc, the arrows, Delete and the other keys up to 0x2F.
constexpr unsigned kFirstCompletingKey = 0x30;

} // namespace

std::optional<Completion> EditCompletion::KeyUp(unsigned virtualKey, const cl::ustring& typed, Millis now,
                                                const std::vector<cl::ustring>& items, int itemIndex) {
    if (virtualKey < kFirstCompletingKey || typed.empty()) return std::nullopt;
    if (now - lastTime_ <= kInterval) return std::nullopt;
    // Stamped before the search, so a search without a match also starts the 200 ms wait.
    lastTime_ = now;
    const std::optional<int> found = FindItemPrefix(items, typed, typed.size() == 1 ? itemIndex : -1);
    if (!found) return std::nullopt;
    const int whole = static_cast<int>(items[static_cast<std::size_t>(*found)].size());
    const int start = static_cast<int>(typed.size());
    // Typed "be" with "Berlin" found selects from 2 for 4 characters.
    return Completion{*found, start, whole - start};
}

} // namespace skinmodel
