/*
 * Draws controls with the visual styles of Windows and hands out theme handles. Drawing and
 * measuring first ask whether themes are on, then take the element's handle from a cache that is
 * filled on first use and shared by all callers. When themes are off or a handle can't be opened,
 * drawing does nothing and sizes come back as zero. UpdateThemes empties the cache, so the next
 * use opens fresh handles.
 */
#include "classlib/gui/window/ThemeServices.h"

#include "classlib/gui/handles/WinGeometry.h"
#include "classlib/gui/handles/WindowDC.h"
#include "classlib/image/Color.h"

namespace cl {

namespace {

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

} // namespace

bool TThemeServices::ThemesEnabled() const {
    // IsThemeActive answers for the system, IsAppThemed for this process; both must hold.
    return !forcedClassic_ && ::IsThemeActive() && ::IsAppThemed();
}

UniqueTheme TThemeServices::OpenThemeData(HWND window, const wchar_t* classList) const {
    if (!ThemesEnabled()) return UniqueTheme{};
    return UniqueTheme(::OpenThemeData(window, classList));
}

// The cache keeps ownership, so callers must not close the handle or keep it past UpdateThemes. A
// failed open leaves the slot empty and is tried again on the next call.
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
    if (eraseCorner) {
        const LONG_PTR style = ::GetWindowLongPtrW(window, GWL_STYLE);
        if ((style & WS_HSCROLL) && (style & WS_VSCROLL)) {
            // The square where the two scroll bars meet. In a 200 by 100 window with edges of 2
            // and bars of 17 it runs from (181, 81) to (198, 98). It must be filled before the
            // clipping below, which shuts out that area.
            const RECT corner{width - edgeX - ::GetSystemMetrics(SM_CXVSCROLL),
                              height - edgeY - ::GetSystemMetrics(SM_CYHSCROLL), width - edgeX, height - edgeY};
            const UniqueBrush face(::CreateSolidBrush(static_cast<COLORREF>(ColorToRGB(clBtnFace))));
            ::FillRect(dc.Handle(), &corner, face.Get());
        }
    }
    // Only the edge itself: the client area and the scroll bars stay as they are.
    ::ExcludeClipRect(dc.Handle(), edgeX, edgeY, width - edgeX, height - edgeY);
    DrawElement(dc.Handle(), EditText(ETS_NORMAL), Rect(0, 0, width, height));
}

void TThemeServices::SetWindowTheme(HWND window, const wchar_t* subAppName, const wchar_t* subIdList) {
    if (!ThemesEnabled()) return;
    ::SetWindowTheme(window, subAppName, subIdList);
}

// Call when the theme changes, since handles already open belong to the old one.
void TThemeServices::UpdateThemes() noexcept {
    for (UniqueTheme& theme : cache_) theme.Reset();
}

TThemeServices& ThemeServices() {
    static TThemeServices services;
    return services;
}

} // namespace cl
