// Our UTF-16 text as the wide strings of the Windows API and back: the one
// place that knows both are the same code units, so callers never cast.
#pragma once

#include "classlib/core/Types.h"

#include <string>

namespace cl {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows wide characters are UTF-16 code units");

// The text's own units, NUL-terminated, valid while the text lives unchanged.
inline const wchar_t* WideText(const ustring& text) noexcept {
    return reinterpret_cast<const wchar_t*>(text.c_str());
}

// The view's units, not terminated: for calls that take a length.
inline const wchar_t* WideChars(ustring_view text) noexcept {
    return reinterpret_cast<const wchar_t*>(text.data());
}

// The text's units as a buffer the platform writes into.
inline wchar_t* WideBuffer(ustring& text) noexcept {
    return reinterpret_cast<wchar_t*>(text.data());
}

// A terminated wide copy, for views and for names kept beyond the text.
inline std::wstring WidePath(ustring_view text) {
    return std::wstring(WideChars(text), text.size());
}

inline ustring FromWide(const wchar_t* text, std::size_t length) {
    return ustring(reinterpret_cast<const char16_t*>(text), length);
}

// Up to the terminating NUL.
inline ustring FromWide(const wchar_t* text) {
    return ustring(reinterpret_cast<const char16_t*>(text));
}

} // namespace cl
