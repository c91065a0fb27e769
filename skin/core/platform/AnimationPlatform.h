// The platform binding of the animation units: version flags and msimg32's
// TransparentBlt. It owns the library it loaded. Desktop composition and
// layered-window alpha come from the skin utilities' binding
// (SkinUtilsPlatform), visual styles from the class library's theme services.
#pragma once

#include "skin/core/platform/LibraryLoader.h"

namespace skincore {

class AnimationPlatform {
public:
    // Nothing is ended or reset on destruction: the process-wide binding
    // stays bound through exit, for whatever is cleared after it.
    AnimationPlatform() = default;
    AnimationPlatform(const AnimationPlatform&) = delete;
    AnimationPlatform& operator=(const AnimationPlatform&) = delete;

    // Binds on the first start only; the last End frees what was loaded. The
    // loader must outlive the binding.
    void Start(LibraryLoader& loader);
    void End();
    bool Started() const noexcept { return counter_ > 0; }

    bool IsWinNT() const noexcept { return isWinNT_; }
    bool IsWin4() const noexcept { return isWin4_; }
    bool Msimg32Available() const noexcept { return TransparentBlt != nullptr; }

    ProcAddress TransparentBlt = nullptr;

private:
    void CheckWindowsVersion();
    // Whether the system has layered windows or the theme library; only then
    // is msimg32 worth loading outside the NT family.
    bool HasLayeredWindowsOrThemes() const;
    void BindMsimg32();
    void FreeLibrary(LibraryHandle& library) noexcept;

    LibraryLoader* loader_ = nullptr;
    int counter_ = 0;
    bool isWinNT_ = false;
    bool isWin4_ = false;
    LibraryHandle msimg32_ = nullptr;
};

// The process-wide binding, started with the system loader on first use.
AnimationPlatform& AnimationPlatformBinding();
AnimationPlatform& Animation();

// The animation utilities' processor test: whether MMX was found at start.
bool AnimationMMXActive();

} // namespace skincore
