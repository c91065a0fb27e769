// The optional platform functions the skin layers use (scroll-bar info,
// layered windows, desktop composition), bound by name once per process:
// the one binding of layered-window alpha and desktop composition. A missing
// entry stays null and every consumer checks it and falls back. The binding
// owns the dwmapi library it loaded; user32 is borrowed, never freed. Tests
// start it with their own loader to answer the version and composition
// queries as they need (the composition-on branch included).
#pragma once

#include "skin/core/platform/LibraryLoader.h"

namespace skincore {

class SkinUtilsPlatform {
public:
    // Nothing is ended or reset on destruction: the process-wide binding
    // stays bound through exit, for whatever is cleared after it.
    SkinUtilsPlatform() = default;
    SkinUtilsPlatform(const SkinUtilsPlatform&) = delete;
    SkinUtilsPlatform& operator=(const SkinUtilsPlatform&) = delete;

    // Binds on the first start only; each End undoes one Start and the last
    // one frees what was loaded. The loader must outlive the binding.
    void Start(LibraryLoader& loader);
    void End();
    bool Started() const noexcept { return counter_ > 0; }
    // False without dwmapi or its entry; otherwise whether composition is on.
    bool CompositionEnabled() const;
    bool LayeredWindowsAvailable() const noexcept { return SetLayeredWindowAttributes != nullptr; }

    ProcAddress GetScrollBarInfo = nullptr;
    ProcAddress SetLayeredWindowAttributes = nullptr;
    ProcAddress UpdateLayeredWindow = nullptr;
    ProcAddress DwmIsCompositionEnabled = nullptr;
    ProcAddress DwmSetWindowAttribute = nullptr;
    ProcAddress DwmEnableBlurBehindWindow = nullptr;
    // The platform is of the NT family.
    bool IsNT = false;

private:
    void BindDwmapiFunctions();

    LibraryLoader* loader_ = nullptr;
    LibraryHandle dwmapi_ = nullptr;
    int counter_ = 0;
};

// The process-wide binding, started with the system loader on first use.
SkinUtilsPlatform& SkinUtils();
// The same object as it stands, not started (for a start with another loader).
SkinUtilsPlatform& SkinUtilsBinding();

// False without dwmapi or its entry; otherwise whether desktop composition is on.
bool IsCompositionEnabled();

} // namespace skincore
