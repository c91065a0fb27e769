/*
 * Looks up optional window and composition functions by name and keeps them as untyped addresses
 * until a caller casts one to its real type. SkinUtils starts the process-wide binding on demand,
 * and CompositionEnabled asks the bound entry afresh on each call. Starts and Ends are counted in
 * pairs, so only the outermost pair binds and releases.
 */
#include "skin/core/platform/SkinUtilsPlatform.h"

namespace skincore {

namespace {

using DwmIsCompositionEnabledFn = long(SKIN_WINAPI*)(int*);
constexpr int kNtPlatform = 2;

} // namespace

void SkinUtilsPlatform::Start(LibraryLoader& loader) {
    if (counter_++ > 0) return;
    loader_ = &loader;
    // Module adds no reference, so this handle is not kept and End has nothing to free for it.
    if (LibraryHandle user32 = loader.Module(u"user32.dll")) {
        GetScrollBarInfo = loader.Find(user32, "GetScrollBarInfo");
        SetLayeredWindowAttributes = loader.Find(user32, "SetLayeredWindowAttributes");
        UpdateLayeredWindow = loader.Find(user32, "UpdateLayeredWindow");
    }
    IsNT = loader.Version().PlatformId == kNtPlatform;
    BindDwmapiFunctions();
}

void SkinUtilsPlatform::BindDwmapiFunctions() {
    dwmapi_ = loader_->Load(u"dwmapi.dll");
    if (dwmapi_ == nullptr) return;
    DwmIsCompositionEnabled = loader_->Find(dwmapi_, "DwmIsCompositionEnabled");
    DwmSetWindowAttribute = loader_->Find(dwmapi_, "DwmSetWindowAttribute");
    DwmEnableBlurBehindWindow = loader_->Find(dwmapi_, "DwmEnableBlurBehindWindow");
}

void SkinUtilsPlatform::End() {
    // An End without a Start is ignored, which keeps the count from going negative.
    if (counter_ == 0 || --counter_ > 0) return;
    if (dwmapi_ != nullptr) loader_->Free(dwmapi_);
    dwmapi_ = nullptr;
    loader_ = nullptr;
    // Reset to the unstarted state, so no address into the freed library survives and a later
    // Start can bind again.
    GetScrollBarInfo = nullptr;
    SetLayeredWindowAttributes = UpdateLayeredWindow = nullptr;
    DwmIsCompositionEnabled = DwmSetWindowAttribute = DwmEnableBlurBehindWindow = nullptr;
    IsNT = false;
}

SkinUtilsPlatform& SkinUtilsBinding() {
    // Never destroyed: whatever a static destructor calls through it at exit
    // still finds it bound; the system frees the libraries with the process.
    static SkinUtilsPlatform& binding = *new SkinUtilsPlatform;
    return binding;
}

SkinUtilsPlatform& SkinUtils() {
    SkinUtilsPlatform& binding = SkinUtilsBinding();
    if (!binding.Started()) binding.Start(SystemLibraryLoader());
    return binding;
}

bool IsCompositionEnabled() {
    return SkinUtils().CompositionEnabled();
}

bool SkinUtilsPlatform::CompositionEnabled() const {
    const auto isEnabled = EntryAs<DwmIsCompositionEnabledFn>(DwmIsCompositionEnabled);
    if (isEnabled == nullptr) return false;
    // The call's own result is not looked at; starting from 0 means a call that writes nothing
    // reads as composition off.
    int enabled = 0;
    isEnabled(&enabled);
    return enabled != 0;
}

} // namespace skincore
