// The platform's visual-style library, loaded by file name once and never
// unloaded, with the seven entry points this control set calls. A missing
// library or entry point only switches themed drawing off. Tests may make the
// library look unavailable to reach the classic drawing paths.
#pragma once

#include <windows.h>
#include <uxtheme.h>

namespace nx {

class ThemeLibrary {
public:
    static ThemeLibrary& Instance();

    ThemeLibrary(const ThemeLibrary&) = delete;
    ThemeLibrary& operator=(const ThemeLibrary&) = delete;

    // Loads the library when none is bound yet; true when bound now.
    bool Bind(const wchar_t* fileName = L"uxtheme.dll");
    // Bound and not made unavailable.
    bool Available() const noexcept;
    // The seam for tests: while set, the library counts as not bound.
    void SetUnavailable(bool unavailable) noexcept { unavailable_ = unavailable; }
    bool Unavailable() const noexcept { return unavailable_; }

    // IsAppThemed() and IsThemeActive(); false when unavailable.
    bool ThemesActive() const;
    // nullptr when unavailable or the window class has no theme data.
    HTHEME Open(HWND window, const wchar_t* classList);
    // Closes through the library that opened it, available or not.
    void Close(HTHEME theme) noexcept;
    HRESULT DrawBackground(HTHEME theme, HDC dc, int part, int state, const RECT& rect, const RECT* clip) const;
    // Theme data opened and not yet closed through this library.
    int OpenCount() const noexcept { return openCount_; }

private:
    ThemeLibrary() = default;
    bool HasEntryPoints() const noexcept;

    using CloseThemeDataFn = HRESULT(WINAPI*)(HTHEME);
    using DrawThemeBackgroundFn = HRESULT(WINAPI*)(HTHEME, HDC, int, int, const RECT*, const RECT*);
    using DrawThemeEdgeFn = HRESULT(WINAPI*)(HTHEME, HDC, int, int, const RECT*, UINT, UINT, RECT*);
    using GetThemeSysSizeFn = int(WINAPI*)(HTHEME, int);
    using IsThemeActiveFn = BOOL(WINAPI*)();
    using IsAppThemedFn = BOOL(WINAPI*)();
    using OpenThemeDataFn = HTHEME(WINAPI*)(HWND, LPCWSTR);

    HMODULE module_ = nullptr; // loaded once, never freed
    CloseThemeDataFn closeThemeData_ = nullptr;
    DrawThemeBackgroundFn drawThemeBackground_ = nullptr;
    DrawThemeEdgeFn drawThemeEdge_ = nullptr;
    GetThemeSysSizeFn getThemeSysSize_ = nullptr;
    IsThemeActiveFn isThemeActive_ = nullptr;
    IsAppThemedFn isAppThemed_ = nullptr;
    OpenThemeDataFn openThemeData_ = nullptr;
    bool unavailable_ = false;
    int openCount_ = 0;
};

} // namespace nx
