// The platform binding of the animation units: version flags, the counted
// theme library and msimg32's TransparentBlt. It owns the libraries it loaded.
// Desktop composition and layered-window alpha come from the skin utilities'
// binding (SkinUtilsPlatform); the controls draw their styles through the
// class library's theme services.
#pragma once

#include "skin/core/platform/LibraryLoader.h"

#include <mutex>

namespace skincore {

class AnimationPlatform {
public:
    // Nothing is ended or reset on destruction: the process-wide binding
    // stays bound through exit, for whatever is cleared after it.
    AnimationPlatform() = default;
    AnimationPlatform(const AnimationPlatform&) = delete;
    AnimationPlatform& operator=(const AnimationPlatform&) = delete;

    // Binds on the first start only; the last End frees what was loaded and
    // gives back every reference to the theme library still held. The loader
    // must outlive the binding.
    void Start(LibraryLoader& loader);
    void End();
    bool Started() const noexcept { return counter_ > 0; }

    bool IsWinNT() const noexcept { return isWinNT_; }
    bool IsWin4() const noexcept { return isWin4_; }
    bool Msimg32Available() const noexcept { return TransparentBlt != nullptr; }

    // The theme library by reference count, from any thread: the first
    // acquire loads it and binds its queries, the release that brings the
    // count to 0 frees it (a release at 0 keeps the count at 0). Acquire
    // answers whether the library is loaded; nothing is acquired before Start.
    bool AcquireUxTheme();
    void ReleaseUxTheme();
    // Set once the theme library has loaded.
    bool UxThemeAvailable() const noexcept { return uxThemeAvailable_; }
    // What the platform answered at the last acquire: the program runs themed
    // and a theme is active.
    bool ThemeActive() const noexcept { return themeActive_; }

    ProcAddress TransparentBlt = nullptr;
    ProcAddress IsAppThemed = nullptr;
    ProcAddress IsThemeActive = nullptr;

private:
    void CheckWindowsVersion();
    // Whether the system has layered windows; with the theme library, the
    // other reason to load msimg32 outside the NT family.
    bool HasLayeredWindows() const;
    void BindMsimg32();
    void FreeLibrary(LibraryHandle& library) noexcept;
    // With the lock held: frees the theme library when no reference is left.
    void FreeUxThemeWhenUnused() noexcept;

    LibraryLoader* loader_ = nullptr;
    int counter_ = 0;
    bool isWinNT_ = false;
    bool isWin4_ = false;
    LibraryHandle msimg32_ = nullptr;

    std::mutex uxThemeLock_;
    int uxThemeCount_ = 0;
    LibraryHandle uxTheme_ = nullptr;
    bool uxThemeAvailable_ = false;
    bool themeActive_ = false;
};

// The process-wide binding, started with the system loader on first use.
AnimationPlatform& AnimationPlatformBinding();
AnimationPlatform& Animation();

// The animation utilities' processor test: whether MMX was found at start.
bool AnimationMMXActive();

} // namespace skincore
