/*
 * Binds the theme library and msimg32 through a LibraryLoader and counts two things separately:
 * starts of the binding and references to the theme library. The first Start reads the version,
 * takes one theme reference of its own and only then decides on msimg32, because that decision
 * uses both earlier results. The last End undoes all of it, whatever theme references remain.
 * Theme loading, counting and freeing happen under one lock.
 */
#include "skin/core/platform/AnimationPlatform.h"

#include "skin/core/platform/CpuFeatures.h"

namespace skincore {

namespace {

constexpr int kAnimationNtPlatform = 2;

using ThemeQueryFn = int(SKIN_WINAPI*)();

// A query that was not found counts as a no.
bool Answers(ProcAddress query) {
    const auto ask = EntryAs<ThemeQueryFn>(query);
    return ask != nullptr && ask() != 0;
}

} // namespace

void AnimationPlatform::Start(LibraryLoader& loader) {
    if (counter_++ > 0) return;
    loader_ = &loader;
    CheckWindowsVersion();
    AcquireUxTheme();
    BindMsimg32();
}

void AnimationPlatform::CheckWindowsVersion() {
    const TbsOsVersion version = loader_->Version();
    isWinNT_ = version.PlatformId == kAnimationNtPlatform;
    isWin4_ = version.Major == 4;
}

bool AnimationPlatform::AcquireUxTheme() {
    const std::lock_guard lock(uxThemeLock_);
    if (loader_ == nullptr) return false;
    // The reference is counted even when loading fails; the handle then stays null, so the next
    // acquire tries the load again.
    ++uxThemeCount_;
    if (uxTheme_ == nullptr) {
        uxTheme_ = loader_->Load(u"uxtheme.dll");
        if (uxTheme_ != nullptr) {
            IsAppThemed = loader_->Find(uxTheme_, "IsAppThemed");
            IsThemeActive = loader_->Find(uxTheme_, "IsThemeActive");
            uxThemeAvailable_ = true;
        }
    }
    themeActive_ = Answers(IsAppThemed) && Answers(IsThemeActive);
    return uxTheme_ != nullptr;
}

void AnimationPlatform::ReleaseUxTheme() {
    const std::lock_guard lock(uxThemeLock_);
    if (uxThemeCount_ > 0) --uxThemeCount_;
    FreeUxThemeWhenUnused();
}

// Entry points are cleared with the library, since they would point into unloaded code. The
// availability flag stays set until End.
void AnimationPlatform::FreeUxThemeWhenUnused() noexcept {
    if (uxTheme_ == nullptr || uxThemeCount_ > 0) return;
    FreeLibrary(uxTheme_);
    IsAppThemed = nullptr;
    IsThemeActive = nullptr;
}

bool AnimationPlatform::HasLayeredWindows() const {
    const LibraryHandle user32 = loader_->Module(u"user32.dll");
    return user32 != nullptr && loader_->Find(user32, "SetLayeredWindowAttributes") != nullptr;
}

void AnimationPlatform::BindMsimg32() {
    // Major version 4 is ruled out before the family is looked at, so NT 4 does not load msimg32
    // either.
    if (isWin4_) return;
    if (!isWinNT_ && !HasLayeredWindows() && !uxThemeAvailable_) return;
    msimg32_ = loader_->Load(u"msimg32.dll");
    if (msimg32_ != nullptr) TransparentBlt = loader_->Find(msimg32_, "TransparentBlt");
}

// Takes the handle by reference so that the owner's field becomes null and cannot be freed twice.
void AnimationPlatform::FreeLibrary(LibraryHandle& library) noexcept {
    if (library != nullptr) loader_->Free(library);
    library = nullptr;
}

void AnimationPlatform::End() {
    if (counter_ == 0 || --counter_ > 0) return;
    FreeLibrary(msimg32_);
    TransparentBlt = nullptr;
    {
        const std::lock_guard lock(uxThemeLock_);
        uxThemeCount_ = 0;
        FreeUxThemeWhenUnused();
        uxThemeAvailable_ = false;
        themeActive_ = false;
        // Cleared last, because freeing goes through the loader; from here on an acquire returns
        // false.
        loader_ = nullptr;
    }
}

AnimationPlatform& AnimationPlatformBinding() {
    // Never destroyed: whatever a static destructor calls through it at exit
    // still finds it bound; the system frees the libraries with the process.
    static AnimationPlatform& binding = *new AnimationPlatform;
    return binding;
}

AnimationPlatform& Animation() {
    AnimationPlatform& binding = AnimationPlatformBinding();
    // A binding already started with another loader keeps that loader.
    if (!binding.Started()) binding.Start(SystemLibraryLoader());
    return binding;
}

bool AnimationMMXActive() {
    static const bool active = MMXSupported();
    return active;
}

} // namespace skincore
