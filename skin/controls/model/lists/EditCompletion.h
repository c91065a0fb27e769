// Completion of the text typed into an edit-style combo box from its items:
// the typed text is looked up as a prefix (one character from after the
// chosen item, so that repeating a letter cycles; a longer text from the
// top), at most once every 200 ms, and the item found is proposed with its
// untyped rest selected, so that typing on replaces it. Keys below 0x30
// (Backspace, Delete, the arrows, Enter and the like) never complete. Pure:
// the time comes from the caller's clock.
#pragma once

#include "classlib/core/Types.h"

#include <chrono>
#include <optional>
#include <vector>

namespace skinmodel {

struct Completion {
    int Index = -1; // the item to take
    int SelStart = 0; // the untyped rest of its text, selected
    int SelLength = 0;
};

class EditCompletion {
public:
    using Millis = std::chrono::milliseconds;
    // Closer key releases than this complete nothing.
    static constexpr Millis kInterval{200};

    // A key went up in the edit holding typed; virtualKey is its key code.
    std::optional<Completion> KeyUp(unsigned virtualKey, const cl::ustring& typed, Millis now,
                                    const std::vector<cl::ustring>& items, int itemIndex);

private:
    Millis lastTime_{-kInterval - Millis{1}};
};

} // namespace skinmodel
