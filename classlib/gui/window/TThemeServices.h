// The platform's visual styles as every control set uses them: whether they
// are on, themed parts drawn and measured, the themed client edge, and the
// explorer look of a window. This is the program's only binding of the theme
// library. Theme data is cached and owned here: per element class for drawing
// without a window, and per window and class list for a window's own painting,
// opened on first use and closed when the window goes or hears of a theme
// change (TWinControl), or when the whole cache is dropped. Tests (and Wine,
// which has themes on) force the classic look through the one switch here.
#pragma once

#include "classlib/geometry/Geometry.h"
#include "classlib/gui/handles/UniqueHandle.h"

#include <windows.h>
#include <uxtheme.h>
#include <vsstyle.h>

#include <array>
#include <map>
#include <string>
#include <vector>

namespace cl {

struct ThemeDataCloser {
    // Counted: see TThemeServices::OpenCount.
    static void Close(HTHEME theme) noexcept;
};
using UniqueTheme = UniqueHandle<HTHEME, ThemeDataCloser>;

// The element classes the controls draw.
enum class TThemedElement { teButton, teEdit, teHeader, teTreeview };
using enum TThemedElement;

// One themed part in one state (the platform's part and state numbers).
struct TThemedElementDetails {
    TThemedElement Element = teButton;
    int Part = 0;
    int State = 0;

    bool operator==(const TThemedElementDetails&) const = default;
};

class TThemeServices {
public:
    TThemeServices() = default;
    TThemeServices(const TThemeServices&) = delete;
    TThemeServices& operator=(const TThemeServices&) = delete;

    // Asked anew on every call: the user may switch styles at any time.
    // False while the classic look is forced.
    bool ThemesEnabled() const;
    // The one switch that forces the classic drawing paths of every control
    // set (TScopedClassicLook sets it for a scope). What is cached stays, but
    // is neither used nor added to while it is set.
    void SetForcedClassic(bool forced) noexcept { forcedClassic_ = forced; }
    bool ForcedClassic() const noexcept { return forcedClassic_; }

    // Theme data for a window and a class list ("TREEVIEW"), owned by the
    // caller; empty when themes are off.
    UniqueTheme OpenThemeData(HWND window, const wchar_t* classList) const;
    // The window's theme data for the class list, opened on the first call and
    // the same handle after; nullptr when themes are off or the class has none.
    HTHEME WindowTheme(HWND window, const wchar_t* classList);
    // What WindowTheme holds for the window and class list, without opening.
    HTHEME CachedWindowTheme(HWND window, const wchar_t* classList) const noexcept;
    // Closes the window's theme data (its WM_THEMECHANGED, its destruction).
    void ReleaseWindowThemes(HWND window) noexcept;
    // Draws a part of the window's theme data into rect, clipped to clip when
    // given; nothing when themes are off or the class has no data.
    void DrawWindowPart(HWND window, const wchar_t* classList, HDC dc, int part, int state, const TRect& rect,
                        const TRect* clip = nullptr);
    // Theme data opened through these services and not yet closed.
    static int OpenCount() noexcept;
    // Draws the part's background into rect, clipped to clip when given.
    // Nothing when themes are off.
    void DrawElement(HDC dc, const TThemedElementDetails& details, const TRect& rect, const TRect* clip = nullptr);
    // The part's size (TS_TRUE: as drawn); 0 x 0 when themes are off.
    TSize PartSize(HDC dc, const TThemedElementDetails& details, THEMESIZE kind = TS_TRUE);
    // The themed client edge of a window with WS_EX_CLIENTEDGE, drawn over
    // its non-client border (WM_NCPAINT); with eraseCorner the square between
    // two scroll bars is filled in clBtnFace.
    void PaintBorder(HWND window, bool eraseCorner);
    // The window's theme ("explorer" for the explorer look); nothing when
    // themes are off.
    void SetWindowTheme(HWND window, const wchar_t* subAppName, const wchar_t* subIdList = nullptr);
    // Drops all cached theme data, the windows' included (a theme change).
    void UpdateThemes() noexcept;

    static TThemedElementDetails HeaderItem(int state) { return {teHeader, HP_HEADERITEM, state}; }
    static TThemedElementDetails HeaderItemRight(int state) { return {teHeader, HP_HEADERITEMRIGHT, state}; }
    static TThemedElementDetails PushButton(int state) { return {teButton, BP_PUSHBUTTON, state}; }
    static TThemedElementDetails RadioButton(int state) { return {teButton, BP_RADIOBUTTON, state}; }
    static TThemedElementDetails CheckBox(int state) { return {teButton, BP_CHECKBOX, state}; }
    static TThemedElementDetails TreeItem(int state) { return {teTreeview, TVP_TREEITEM, state}; }
    static TThemedElementDetails TreeGlyph(bool opened) {
        return {teTreeview, TVP_GLYPH, opened ? GLPS_OPENED : GLPS_CLOSED};
    }
    static TThemedElementDetails TreeHotGlyph(bool opened) {
        return {teTreeview, TVP_HOTGLYPH, opened ? HGLPS_OPENED : HGLPS_CLOSED};
    }
    static TThemedElementDetails EditText(int state) { return {teEdit, EP_EDITTEXT, state}; }

private:
    HTHEME Theme(TThemedElement element);

    struct WindowThemeEntry {
        std::wstring ClassList;
        UniqueTheme Theme;
    };

    bool forcedClassic_ = false;
    std::array<UniqueTheme, 4> cache_;
    std::map<HWND, std::vector<WindowThemeEntry>> windowThemes_;
};

// The one instance the program shares.
TThemeServices& ThemeServices();

} // namespace cl
