// The small enumerations the standard controls share (alignment, text layout,
// scroll styles, border style, character case) and the two text helpers
// every wrapper of a platform window class needs.
#pragma once

#include "classlib/Types.h"

#include <windows.h>

namespace cl {

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
using enum TAlignment;
enum class TTextLayout { tlTop, tlCenter, tlBottom };
using enum TTextLayout;
enum class TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
using enum TScrollStyle;
enum class TScrollBarKind { sbHorizontal, sbVertical };
using enum TScrollBarKind;
enum class TScrollCode { scLineUp, scLineDown, scPageUp, scPageDown, scPosition, scTrack, scTop, scBottom, scEndScroll };
using enum TScrollCode;
enum class TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };
using enum TEditCharCase;
// The forms' border style already owns the names bsNone and bsSingle, so
// these two are written qualified: TBorderStyle::bsSingle.
enum class TBorderStyle { bsNone, bsSingle };

// The whole text of a window (empty for no window).
inline ustring WindowText(HWND window) {
    if (!window) return {};
    const int length = ::GetWindowTextLengthW(window);
    ustring text(static_cast<size_t>(length), u'\0');
    if (length > 0) {
        const int read = ::GetWindowTextW(window, reinterpret_cast<wchar_t*>(text.data()), length + 1);
        text.resize(static_cast<size_t>(read > 0 ? read : 0));
    }
    return text;
}

inline const wchar_t* WideText(const ustring& text) noexcept { return reinterpret_cast<const wchar_t*>(text.c_str()); }

inline LPARAM TextParam(const ustring& text) noexcept { return reinterpret_cast<LPARAM>(text.c_str()); }

} // namespace cl
