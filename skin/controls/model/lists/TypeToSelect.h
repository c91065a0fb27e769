// Type-to-select in a fixed-style combo box: characters typed within half a
// second of each other build a search prefix; one character alone cycles
// through the items that begin with it. Pure: the time comes from the caller's
// clock.
#pragma once

#include "classlib/core/Types.h"

#include <chrono>
#include <optional>
#include <vector>

namespace skinmodel {

class TypeToSelect {
public:
    using Millis = std::chrono::milliseconds;
    // A pause of this long starts a new prefix.
    static constexpr Millis kPause{500};

    void SetAutoComplete(bool value) noexcept { autoComplete_ = value; }

    // The item to select for a typed character, none when nothing matches.
    // Without auto-complete every character searches alone.
    std::optional<int> KeyPress(char16_t key, Millis now, const std::vector<cl::ustring>& items, int itemIndex);

private:
    cl::ustring filter_;
    Millis lastTime_{0};
    bool autoComplete_ = true;
};

// The list's prefix search, case-insensitive: the first item after start that
// begins with prefix, wrapping round to the top; start -1 searches from the
// first item.
std::optional<int> FindItemPrefix(const std::vector<cl::ustring>& items, cl::ustring_view prefix, int start);

} // namespace skinmodel
