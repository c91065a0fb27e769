// The platform binding of the animation units: version flags, the layered
// alpha entry, the theme library with its reference count (the one binding
// value changed after start, under a lock), msimg32's TransparentBlt and
// dwmapi's composition test. It owns the libraries it loaded.
#pragma once

#include "classlib/sys/CriticalSection.h"
#include "skin/core/platform/LibraryLoader.h"

class AnimationPlatform {
public:
    AnimationPlatform() = default;
    ~AnimationPlatform();
    AnimationPlatform(const AnimationPlatform&) = delete;
    AnimationPlatform& operator=(const AnimationPlatform&) = delete;

    // Binds on the first start only; the last End frees what was loaded. The
    // loader must outlive the binding.
    void Start(LibraryLoader& loader);
    void End();
    bool Started() const noexcept { return counter_ > 0; }

    bool IsWinNT() const noexcept { return isWinNT_; }
    bool IsWin4() const noexcept { return isWin4_; }
    bool LayeredWindowsAvailable() const noexcept { return SetLayeredWindowAttributes != nullptr; }
    bool Msimg32Available() const noexcept { return TransparentBlt != nullptr; }
    bool UxThemeAvailable() const;
    int UxThemeReferences() const;
    // What the theme library answered at the last acquisition.
    bool ThemeActive() const;

    // One more reference to the theme library, loaded on the first; whether
    // it is loaded.
    bool AcquireUxTheme();
    // One reference less; at none the library is freed and its entries cleared.
    void ReleaseUxTheme();
    // False without dwmapi or its entry.
    bool IsCompositionEnabled() const;

    ProcAddress SetLayeredWindowAttributes = nullptr;
    ProcAddress TransparentBlt = nullptr;

private:
    void CheckWindowsVersion();
    void BindLayeredWindowFunctions();
    void BindMsimg32();
    void BindDwmapi();
    void FreeLibrary(LibraryHandle& library) noexcept;

    LibraryLoader* loader_ = nullptr;
    int counter_ = 0;
    bool isWinNT_ = false;
    bool isWin4_ = false;
    LibraryHandle user32_ = nullptr;
    LibraryHandle msimg32_ = nullptr;
    LibraryHandle dwmapi_ = nullptr;
    ProcAddress dwmIsCompositionEnabled_ = nullptr;

    mutable cl::CriticalSection themeLock_;
    LibraryHandle uxtheme_ = nullptr;
    int uxthemeReferences_ = 0;
    ProcAddress isAppThemed_ = nullptr;
    ProcAddress isThemeActive_ = nullptr;
    bool themeActive_ = false;
};

// The process-wide binding, started with the system loader on first use.
AnimationPlatform& AnimationPlatformBinding();
AnimationPlatform& Animation();

// The animation utilities' processor test: whether MMX was found at start.
bool AnimationMMXActive();
