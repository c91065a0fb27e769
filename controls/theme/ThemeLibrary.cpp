/*
 * Binds the visual-style functions at run time, so that a process without the library still runs
 * and draws without themes. One shared instance holds the module and its function pointers; Bind
 * must succeed before Open or ThemesActive can give anything but null or false. Open and Close
 * keep a running count of the handles still out.
 */
#include "controls/theme/ThemeLibrary.h"

namespace nx {

namespace {

template <class Fn>
Fn Lookup(HMODULE module, const char* name) {
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(::GetProcAddress(module, name)));
}

} // namespace

ThemeLibrary& ThemeLibrary::Instance() {
    static ThemeLibrary library;
    return library;
}

bool ThemeLibrary::Bind(const wchar_t* fileName) {
    // Once a module is bound, fileName is ignored: a later call with another name keeps the first
    // library.
    if (module_) return true;
    const HMODULE module = ::LoadLibraryW(fileName);
    if (!module) return false;
    module_ = module;
    closeThemeData_ = Lookup<CloseThemeDataFn>(module, "CloseThemeData");
    drawThemeBackground_ = Lookup<DrawThemeBackgroundFn>(module, "DrawThemeBackground");
    drawThemeEdge_ = Lookup<DrawThemeEdgeFn>(module, "DrawThemeEdge");
    getThemeSysSize_ = Lookup<GetThemeSysSizeFn>(module, "GetThemeSysSize");
    isThemeActive_ = Lookup<IsThemeActiveFn>(module, "IsThemeActive");
    isAppThemed_ = Lookup<IsAppThemedFn>(module, "IsAppThemed");
    openThemeData_ = Lookup<OpenThemeDataFn>(module, "OpenThemeData");
    return true;
}

bool ThemeLibrary::HasEntryPoints() const noexcept {
    // DrawThemeEdge and GetThemeSysSize are left out, so a library lacking just those two still
    // counts as available.
    return closeThemeData_ && drawThemeBackground_ && isThemeActive_ && isAppThemed_ && openThemeData_;
}

bool ThemeLibrary::Available() const noexcept {
    return module_ && !unavailable_ && HasEntryPoints();
}

bool ThemeLibrary::ThemesActive() const {
    return Available() && isAppThemed_() != FALSE && isThemeActive_() != FALSE;
}

HTHEME ThemeLibrary::Open(HWND window, const wchar_t* classList) {
    if (!Available()) return nullptr;
    const HTHEME theme = openThemeData_(window, classList);
    if (theme) ++openCount_;
    return theme;
}

void ThemeLibrary::Close(HTHEME theme) noexcept {
    // Doesn't ask Available(), so handles opened before SetUnavailable(true) are still closed and
    // counted down.
    if (!theme || !closeThemeData_) return;
    closeThemeData_(theme);
    --openCount_;
}

HRESULT ThemeLibrary::DrawBackground(HTHEME theme, HDC dc, int part, int state, const RECT& rect,
                                     const RECT* clip) const {
    if (!theme || !drawThemeBackground_) return E_HANDLE;
    return drawThemeBackground_(theme, dc, part, state, &rect, clip);
}

} // namespace nx
