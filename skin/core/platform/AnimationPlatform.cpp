#include "skin/core/platform/AnimationPlatform.h"

#include "skin/core/platform/CpuFeatures.h"

namespace {

using ThemeQueryFn = int(SKIN_WINAPI*)();
using DwmIsCompositionEnabledFn = long(SKIN_WINAPI*)(int*);
constexpr int kNtPlatform = 2;

} // namespace

AnimationPlatform::~AnimationPlatform() {
    while (counter_ > 0) End();
}

void AnimationPlatform::Start(LibraryLoader& loader) {
    if (counter_++ > 0) return;
    loader_ = &loader;
    CheckWindowsVersion();
    BindLayeredWindowFunctions();
    AcquireUxTheme();
    BindMsimg32();
    BindDwmapi();
}

void AnimationPlatform::CheckWindowsVersion() {
    const TbsOsVersion version = loader_->Version();
    isWinNT_ = version.PlatformId == kNtPlatform;
    isWin4_ = version.Major == 4;
}

void AnimationPlatform::BindLayeredWindowFunctions() {
    user32_ = loader_->Load(u"user32.dll");
    if (user32_ != nullptr) SetLayeredWindowAttributes = loader_->Find(user32_, "SetLayeredWindowAttributes");
}

void AnimationPlatform::BindMsimg32() {
    if (isWin4_) return;
    if (!isWinNT_ && !LayeredWindowsAvailable() && !UxThemeAvailable()) return;
    msimg32_ = loader_->Load(u"msimg32.dll");
    if (msimg32_ != nullptr) TransparentBlt = loader_->Find(msimg32_, "TransparentBlt");
}

void AnimationPlatform::BindDwmapi() {
    dwmapi_ = loader_->Load(u"dwmapi.dll");
    if (dwmapi_ != nullptr) dwmIsCompositionEnabled_ = loader_->Find(dwmapi_, "DwmIsCompositionEnabled");
}

void AnimationPlatform::FreeLibrary(LibraryHandle& library) noexcept {
    if (library != nullptr) loader_->Free(library);
    library = nullptr;
}

void AnimationPlatform::End() {
    if (counter_ == 0 || --counter_ > 0) return;
    FreeLibrary(msimg32_);
    TransparentBlt = nullptr;
    FreeLibrary(dwmapi_);
    dwmIsCompositionEnabled_ = nullptr;
    FreeLibrary(user32_);
    SetLayeredWindowAttributes = nullptr;
    do {
        ReleaseUxTheme();
    } while (UxThemeReferences() > 0);
    loader_ = nullptr;
}

bool AnimationPlatform::UxThemeAvailable() const {
    cl::CriticalSection::Lock lock(themeLock_);
    return uxtheme_ != nullptr;
}

int AnimationPlatform::UxThemeReferences() const {
    cl::CriticalSection::Lock lock(themeLock_);
    return uxthemeReferences_;
}

bool AnimationPlatform::ThemeActive() const {
    cl::CriticalSection::Lock lock(themeLock_);
    return themeActive_;
}

bool AnimationPlatform::AcquireUxTheme() {
    cl::CriticalSection::Lock lock(themeLock_);
    ++uxthemeReferences_;
    if (uxtheme_ == nullptr && loader_ != nullptr) {
        uxtheme_ = loader_->Load(u"uxtheme.dll");
        if (uxtheme_ != nullptr) {
            isAppThemed_ = loader_->Find(uxtheme_, "IsAppThemed");
            isThemeActive_ = loader_->Find(uxtheme_, "IsThemeActive");
        }
    }
    const auto isAppThemed = EntryAs<ThemeQueryFn>(isAppThemed_);
    const auto isThemeActive = EntryAs<ThemeQueryFn>(isThemeActive_);
    themeActive_ = isAppThemed != nullptr && isAppThemed() != 0 && isThemeActive != nullptr && isThemeActive() != 0;
    return uxtheme_ != nullptr;
}

void AnimationPlatform::ReleaseUxTheme() {
    cl::CriticalSection::Lock lock(themeLock_);
    if (uxthemeReferences_ > 0) --uxthemeReferences_;
    if (uxtheme_ == nullptr || uxthemeReferences_ > 0) return;
    if (loader_ != nullptr) loader_->Free(uxtheme_);
    uxtheme_ = nullptr;
    isAppThemed_ = nullptr;
    isThemeActive_ = nullptr;
    themeActive_ = false;
}

bool AnimationPlatform::IsCompositionEnabled() const {
    const auto isEnabled = EntryAs<DwmIsCompositionEnabledFn>(dwmIsCompositionEnabled_);
    if (isEnabled == nullptr) return false;
    int enabled = 0;
    isEnabled(&enabled);
    return enabled != 0;
}

AnimationPlatform& AnimationPlatformBinding() {
    // The system loader first, so that it outlives the binding, which frees
    // its libraries through it at exit.
    [[maybe_unused]] static LibraryLoader& system = SystemLibraryLoader();
    static AnimationPlatform binding;
    return binding;
}

AnimationPlatform& Animation() {
    AnimationPlatform& binding = AnimationPlatformBinding();
    if (!binding.Started()) binding.Start(SystemLibraryLoader());
    return binding;
}

bool AnimationMMXActive() {
    static const bool active = MMXSupported();
    return active;
}
