// The shared ground of the plain control set: binding the theme library,
// asking at paint time whether themes are active, drawing one themed part, and
// the process-wide list of the panels and splitters that paint with a colour
// scheme.
#pragma once

#include "classlib/geometry/Geometry.h"
#include "controls/common/ColorScheme.h"

#include <windows.h>

#include <vector>

namespace cl {
class TControl;
}

namespace nx {

// Binds the theme library when none is bound yet.
void BindThemeLibrary();
// Bound, and the platform says the application and the theme are active.
// A failure while asking raises cl::Exception "Error in Themes".
bool AppThemesActive();
// Draws the part of the theme class into rect, clipped to rect; nothing when
// the window gets no theme data. The data is closed again in every case.
void DrawThemed(HWND window, HDC dc, const cl::TRect& rect, const wchar_t* className, int part, int state);

void RegisterSchemeControl(cl::TControl* control);
void UnregisterSchemeControl(cl::TControl* control);
// The panels and splitters that exist, in the order they were made.
const std::vector<cl::TControl*>& SchemeControls();

// The theme library counts as unavailable while one of these lives.
class ScopedThemesUnavailable {
public:
    ScopedThemesUnavailable() : previous_(ThemeLibraryUnavailable(true)) {}
    ~ScopedThemesUnavailable() { ThemeLibraryUnavailable(previous_); }
    ScopedThemesUnavailable(const ScopedThemesUnavailable&) = delete;
    ScopedThemesUnavailable& operator=(const ScopedThemesUnavailable&) = delete;

private:
    // Sets the state and answers the one before.
    static bool ThemeLibraryUnavailable(bool unavailable);

    bool previous_;
};

} // namespace nx
