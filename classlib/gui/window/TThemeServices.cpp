/*
 * Opens visual-style data, caches it and draws with it. Each handle opened here is counted and
 * wrapped in a UniqueTheme, whose closer takes the count down again. Drawing first checks that
 * themes are on, then takes a handle from one of two caches: cache_ by element for calls without a
 * window, or windowThemes_ by window and class list. A failed open caches no handle, so nothing is
 * drawn and the next call tries again.
 */
#include "classlib/gui/window/TThemeServices.h"

#include "classlib/gui/handles/WinGeometry.h"
#include "classlib/gui/handles/WindowDC.h"
#include "classlib/image/Color.h"

namespace cl {

namespace {

// The same enum value indexes cache_, where teTreeview (3) takes the last of the four slots, so a
// new element needs a case here and a larger array.
const wchar_t* ClassList(TThemedElement element) {
    switch (element) {
    case teButton:
        return L"BUTTON";
    case teEdit:
        return L"EDIT";
    case teHeader:
        return L"HEADER";
    case teTreeview:
        return L"TREEVIEW";
    }
    return L"BUTTON";
}

int themeServicesOpenCount = 0;

} // namespace

// The count balances only for handles that came from TThemeServices::OpenThemeData, the one place
// that adds to it.
void ThemeDataCloser::Close(HTHEME theme) noexcept {
    ::CloseThemeData(theme);
    --themeServicesOpenCount;
}

int TThemeServices::OpenCount() noexcept {
    return themeServicesOpenCount;
}

bool TThemeServices::ThemesEnabled() const {
    return !forcedClassic_ && ::IsThemeActive() && ::IsAppThemed();
}

UniqueTheme TThemeServices::OpenThemeData(HWND window, const wchar_t* classList) const {
    if (!ThemesEnabled()) return UniqueTheme{};
    UniqueTheme theme(::OpenThemeData(window, classList));
    if (theme) ++themeServicesOpenCount;
    return theme;
}

HTHEME TThemeServices::WindowTheme(HWND window, const wchar_t* classList) {
    if (!ThemesEnabled()) return nullptr;
    if (const HTHEME cached = CachedWindowTheme(window, classList)) return cached;
    UniqueTheme theme = OpenThemeData(window, classList);
    if (!theme) return nullptr;
    // The raw handle is read before theme moves into the list. It stays good when the list grows,
    // since only its owner moves.
    const HTHEME opened = theme.Get();
    windowThemes_[window].push_back({classList, std::move(theme)});
    return opened;
}

HTHEME TThemeServices::CachedWindowTheme(HWND window, const wchar_t* classList) const noexcept {
    const auto found = windowThemes_.find(window);
    if (found == windowThemes_.end()) return nullptr;
    // Class lists are compared by text, not by pointer, and case counts: "Button" and "BUTTON"
    // would make two entries.
    for (const WindowThemeEntry& entry : found->second)
        if (entry.ClassList == classList) return entry.Theme.Get();
    return nullptr;
}

// Erasing the entry closes its handles through UniqueTheme, so an HTHEME got earlier from
// WindowTheme for this window must not be used afterwards.
void TThemeServices::ReleaseWindowThemes(HWND window) noexcept {
    windowThemes_.erase(window);
}

void TThemeServices::DrawWindowPart(HWND window, const wchar_t* classList, HDC dc, int part, int state,
                                    const TRect& rect, const TRect* clip) {
    const HTHEME theme = WindowTheme(window, classList);
    if (!theme) return;
    const RECT r = ToRECT(rect);
    const RECT c = clip ? ToRECT(*clip) : RECT{};
    ::DrawThemeBackground(theme, dc, part, state, &r, clip ? &c : nullptr);
}

HTHEME TThemeServices::Theme(TThemedElement element) {
    UniqueTheme& cached = cache_[static_cast<std::size_t>(element)];
    if (!cached) cached = OpenThemeData(nullptr, ClassList(element));
    return cached.Get();
}

void TThemeServices::DrawElement(HDC dc, const TThemedElementDetails& details, const TRect& rect, const TRect* clip) {
    if (!ThemesEnabled()) return;
    const HTHEME theme = Theme(details.Element);
    if (!theme) return;
    const RECT r = ToRECT(rect);
    const RECT c = clip ? ToRECT(*clip) : RECT{};
    ::DrawThemeBackground(theme, dc, details.Part, details.State, &r, clip ? &c : nullptr);
}

TSize TThemeServices::PartSize(HDC dc, const TThemedElementDetails& details, THEMESIZE kind) {
    if (!ThemesEnabled()) return {};
    const HTHEME theme = Theme(details.Element);
    SIZE size{};
    // A failed query gives the same empty size as themes being off, so a caller has one case to
    // handle.
    if (!theme || FAILED(::GetThemePartSize(theme, dc, details.Part, details.State, nullptr, kind, &size))) return {};
    return FromSIZE(size);
}

void TThemeServices::PaintBorder(HWND window, bool eraseCorner) {
    if (!ThemesEnabled() || !(::GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_CLIENTEDGE)) return;
    RECT bounds{};
    ::GetWindowRect(window, &bounds);
    const int width = bounds.right - bounds.left;
    const int height = bounds.bottom - bounds.top;
    const int edgeX = ::GetSystemMetrics(SM_CXEDGE);
    const int edgeY = ::GetSystemMetrics(SM_CYEDGE);
    WindowDC dc(window);
    // The corner lies inside the area excluded from clipping further down, so it has to be filled
    // first.
    if (eraseCorner) {
        const LONG_PTR style = ::GetWindowLongPtrW(window, GWL_STYLE);
        if ((style & WS_HSCROLL) && (style & WS_VSCROLL)) {
            // In window coordinates: with a width of 200, an edge of 2 and a scroll bar of 17, the
            // square runs from x 181 to 198.
            const RECT corner{width - edgeX - ::GetSystemMetrics(SM_CXVSCROLL),
                              height - edgeY - ::GetSystemMetrics(SM_CYHSCROLL), width - edgeX, height - edgeY};
            const UniqueBrush face(::CreateSolidBrush(static_cast<COLORREF>(ColorToRGB(clBtnFace))));
            ::FillRect(dc.Handle(), &corner, face.Get());
        }
    }
    // Only the edge itself: the client area and the scroll bars stay as they are.
    ::ExcludeClipRect(dc.Handle(), edgeX, edgeY, width - edgeX, height - edgeY);
    // The edit background is drawn for the whole window, but the clip leaves just the ring: for
    // 100 x 50 with edges of 2, all but (2, 2) to (98, 48).
    DrawElement(dc.Handle(), EditText(ETS_NORMAL), Rect(0, 0, width, height));
}

void TThemeServices::SetWindowTheme(HWND window, const wchar_t* subAppName, const wchar_t* subIdList) {
    if (!ThemesEnabled()) return;
    ::SetWindowTheme(window, subAppName, subIdList);
}

void TThemeServices::UpdateThemes() noexcept {
    for (UniqueTheme& theme : cache_) theme.Reset();
    windowThemes_.clear();
}

TThemeServices& ThemeServices() {
    // Never destroyed: windows that outlive static destruction still leave
    // the cache when they go. The system closes what is open at exit.
    static TThemeServices* const services = new TThemeServices;
    return *services;
}

} // namespace cl
