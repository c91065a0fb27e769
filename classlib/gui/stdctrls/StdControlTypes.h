// The small enumerations the standard controls share (text layout, scroll
// styles, character case; alignment and border style come with the control
// base) and the text helpers every wrapper of a platform window class needs.
#pragma once

#include "classlib/core/Types.h"
#include "classlib/gui/window/TControl.h"
#include "classlib/text/win/WideText.h"

#include <windows.h>

namespace cl {

enum class TTextLayout { tlTop, tlCenter, tlBottom };
using enum TTextLayout;
enum class TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
using enum TScrollStyle;
enum class TScrollBarKind { sbHorizontal, sbVertical };
using enum TScrollBarKind;
enum class TScrollCode {
    scLineUp,
    scLineDown,
    scPageUp,
    scPageDown,
    scPosition,
    scTrack,
    scTop,
    scBottom,
    scEndScroll
};
using enum TScrollCode;
enum class TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };
using enum TEditCharCase;

// The whole text of a window (empty for no window).
inline ustring WindowText(HWND window) {
    if (!window) return {};
    const int length = ::GetWindowTextLengthW(window);
    ustring text(static_cast<size_t>(length), u'\0');
    if (length > 0) {
        const int read = ::GetWindowTextW(window, WideBuffer(text), length + 1);
        text.resize(static_cast<size_t>(read > 0 ? read : 0));
    }
    return text;
}

inline LPARAM TextParam(const ustring& text) noexcept {
    return reinterpret_cast<LPARAM>(text.c_str());
}

} // namespace cl
