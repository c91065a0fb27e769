#include "skin/core/platform/AnimationPlatform.h"

#include "skin/core/platform/CpuFeatures.h"

namespace skincore {

namespace {

constexpr int kAnimationNtPlatform = 2;

} // namespace

void AnimationPlatform::Start(LibraryLoader& loader) {
    if (counter_++ > 0) return;
    loader_ = &loader;
    CheckWindowsVersion();
    BindMsimg32();
}

void AnimationPlatform::CheckWindowsVersion() {
    const TbsOsVersion version = loader_->Version();
    isWinNT_ = version.PlatformId == kAnimationNtPlatform;
    isWin4_ = version.Major == 4;
}

bool AnimationPlatform::HasLayeredWindowsOrThemes() const {
    const LibraryHandle user32 = loader_->Module(u"user32.dll");
    if (user32 != nullptr && loader_->Find(user32, "SetLayeredWindowAttributes") != nullptr) return true;
    return loader_->Module(u"uxtheme.dll") != nullptr;
}

void AnimationPlatform::BindMsimg32() {
    if (isWin4_) return;
    if (!isWinNT_ && !HasLayeredWindowsOrThemes()) return;
    msimg32_ = loader_->Load(u"msimg32.dll");
    if (msimg32_ != nullptr) TransparentBlt = loader_->Find(msimg32_, "TransparentBlt");
}

void AnimationPlatform::FreeLibrary(LibraryHandle& library) noexcept {
    if (library != nullptr) loader_->Free(library);
    library = nullptr;
}

void AnimationPlatform::End() {
    if (counter_ == 0 || --counter_ > 0) return;
    FreeLibrary(msimg32_);
    TransparentBlt = nullptr;
    loader_ = nullptr;
}

AnimationPlatform& AnimationPlatformBinding() {
    // Never destroyed: whatever a static destructor calls through it at exit
    // still finds it bound; the system frees the libraries with the process.
    static AnimationPlatform& binding = *new AnimationPlatform;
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

} // namespace skincore
