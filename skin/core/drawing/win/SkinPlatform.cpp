#include "skin/core/drawing/win/SkinPlatform.h"

#include "classlib/gui/window/WinControl.h"
#include "skin/core/bitmaps/TbsBitmap.h"

namespace {

template <typename Fn> Fn Lookup(HMODULE module, const char* name) {
    if (!module) return nullptr;
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(::GetProcAddress(module, name)));
}

bool PlatformIsNT() {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    return (::GetVersion() & 0x80000000u) == 0;
#pragma GCC diagnostic pop
}

SkinPlatformEntries LookUpEntries() {
    using E = SkinPlatformEntries;
    SkinPlatformEntries e;
    const HMODULE user = ::GetModuleHandleW(L"user32.dll");
    e.MonitorFromWindow = Lookup<E::MonitorFromWindowFn>(user, "MonitorFromWindow");
    e.GetMonitorInfoA = Lookup<E::GetMonitorInfoAFn>(user, "GetMonitorInfoA");
    e.GetScrollBarInfo = Lookup<E::GetScrollBarInfoFn>(user, "GetScrollBarInfo");
    e.SetLayeredWindowAttributes = Lookup<E::SetLayeredWindowAttributesFn>(user, "SetLayeredWindowAttributes");
    e.UpdateLayeredWindow = Lookup<E::UpdateLayeredWindowFn>(user, "UpdateLayeredWindow");
    e.IsNT = PlatformIsNT();
    // Kept loaded for the life of the process: the bound entry points live as long.
    const HMODULE dwm = ::LoadLibraryW(L"dwmapi.dll");
    e.DwmIsCompositionEnabled = Lookup<E::DwmIsCompositionEnabledFn>(dwm, "DwmIsCompositionEnabled");
    e.DwmSetWindowAttribute = Lookup<E::DwmSetWindowAttributeFn>(dwm, "DwmSetWindowAttribute");
    e.DwmEnableBlurBehindWindow = Lookup<E::DwmEnableBlurBehindWindowFn>(dwm, "DwmEnableBlurBehindWindow");
    return e;
}

} // namespace

const SkinPlatformEntries& SkinPlatform() {
    static const SkinPlatformEntries entries = LookUpEntries();
    return entries;
}

void SetLayeredAlpha(HWND window, std::uint8_t alpha) {
    if (const auto set = SkinPlatform().SetLayeredWindowAttributes) set(window, 0, alpha, LWA_ALPHA);
}

BOOL SafeGetScrollBarInfo(HWND window, LONG objectId, SCROLLBARINFO& info) {
    if (const auto get = SkinPlatform().GetScrollBarInfo) return get(window, objectId, &info);
    info.rgstate[0] = STATE_SYSTEM_INVISIBLE;
    return 0;
}

void UpdateLayeredWindowBitmap(TbsBitmap& bitmap, std::uint8_t alpha, cl::TWinControl& control) {
    const auto update = SkinPlatform().UpdateLayeredWindow;
    if (!update) return;
    POINT destination{control.Left(), control.Top()};
    SIZE size{bitmap.Width(), bitmap.Height()};
    POINT source{0, 0};
    BLENDFUNCTION blend{AC_SRC_OVER, 0, alpha, AC_SRC_ALPHA};
    update(control.Handle(), nullptr, &destination, &size, bitmap.DC(), &source, 0, &blend, ULW_ALPHA);
}
