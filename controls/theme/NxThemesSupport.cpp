#include "controls/theme/NxThemesSupport.h"

#include "classlib/core/Exception.h"
#include "classlib/gui/handles/WinGeometry.h"
#include "controls/theme/ThemeData.h"

#include <algorithm>

namespace nx {

namespace {

std::vector<cl::TControl*>& SchemeControlList() {
    static std::vector<cl::TControl*> list; // not owned: each control leaves when it goes
    return list;
}

} // namespace

void BindThemeLibrary() {
    ThemeLibrary::Instance().Bind();
}

bool AppThemesActive() {
    // Bound on first use: the start-up binding needs no unit initialisation.
    BindThemeLibrary();
    try {
        return ThemeLibrary::Instance().ThemesActive();
    } catch (...) {
        throw cl::Exception(u"Error in Themes");
    }
}

void DrawThemed(HWND window, HDC dc, const cl::TRect& rect, const wchar_t* className, int part, int state) {
    BindThemeLibrary();
    const ThemeData theme(ThemeLibrary::Instance().Open(window, className));
    if (!theme) return;
    const RECT r = cl::ToRECT(rect);
    ThemeLibrary::Instance().DrawBackground(theme.Get(), dc, part, state, r, &r);
}

void RegisterSchemeControl(cl::TControl* control) {
    SchemeControlList().push_back(control);
}

void UnregisterSchemeControl(cl::TControl* control) {
    auto& list = SchemeControlList();
    list.erase(std::remove(list.begin(), list.end(), control), list.end());
}

const std::vector<cl::TControl*>& SchemeControls() {
    return SchemeControlList();
}

bool ScopedThemesUnavailable::ThemeLibraryUnavailable(bool unavailable) {
    const bool previous = ThemeLibrary::Instance().Unavailable();
    ThemeLibrary::Instance().SetUnavailable(unavailable);
    return previous;
}

} // namespace nx
