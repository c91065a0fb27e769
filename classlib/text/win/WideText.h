// Our UTF-16 text as the wide strings of the Windows API.
#pragma once

#include "classlib/core/Types.h"

#include <string>

namespace cl {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows wide characters are UTF-16 code units");

inline std::wstring WidePath(ustring_view text) {
    return std::wstring(reinterpret_cast<const wchar_t*>(text.data()), text.size());
}

inline ustring FromWide(const wchar_t* text, std::size_t length) {
    return ustring(reinterpret_cast<const char16_t*>(text), length);
}

} // namespace cl
