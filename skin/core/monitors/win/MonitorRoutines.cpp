/*
 * Wraps three window functions that are looked up at run time. Each routine fetches its entry from
 * SkinUtils(), casts it to the matching signature and returns quietly when it is null; the results
 * of the calls are not reported to the caller.
 */
#include "skin/core/monitors/win/MonitorRoutines.h"

#include "classlib/gui/window/TWinControl.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/platform/SkinUtilsPlatform.h"

namespace skincore {

namespace {

using UpdateLayeredWindowFn = decltype(&::UpdateLayeredWindow);
using DwmSetWindowAttributeFn = HRESULT(WINAPI*)(HWND, DWORD, LPCVOID, DWORD);

// The blur-behind record of dwmapi, bound at run time like its functions.
struct BlurBehind {
    // Field order and types must match the platform's DWM_BLURBEHIND, because the record is passed
    // by address.
    DWORD dwFlags;
    BOOL fEnable;
    HRGN hRgnBlur;
    BOOL fTransitionOnMaximized;
};
using DwmEnableBlurBehindWindowFn = HRESULT(WINAPI*)(HWND, const BlurBehind*);

constexpr DWORD kTransitionsForceDisabled = 3;
constexpr DWORD kBlurBehindEnable = 1;
constexpr DWORD kBlurBehindRegion = 2;

} // namespace

void UpdateLayeredWindowBitmap(TbsBitmap& bitmap, std::uint8_t alpha, cl::TWinControl& control) {
    const auto update = EntryAs<UpdateLayeredWindowFn>(SkinUtils().UpdateLayeredWindow);
    if (update == nullptr || bitmap.Empty()) return;
    POINT position{control.Left(), control.Top()};
    SIZE size{bitmap.Width(), bitmap.Height()};
    POINT source{0, 0};
    // The constant alpha scales each pixel's own: 128 over a pixel alpha of 200 gives about 100.
    // AC_SRC_ALPHA expects colours already premultiplied.
    BLENDFUNCTION blend{AC_SRC_OVER, 0, alpha, AC_SRC_ALPHA};
    update(control.Handle(), nullptr, &position, &size, bitmap.DC(), &source, 0, &blend, ULW_ALPHA);
}

void EnableWindowTransitions(HWND window, bool enabled) {
    const auto setAttribute = EntryAs<DwmSetWindowAttributeFn>(SkinUtils().DwmSetWindowAttribute);
    if (setAttribute == nullptr) return;
    // The attribute disables transitions, so the sense is inverted: enabled gives 0, and disabled
    // gives -1, which counts as true.
    const BOOL value = enabled ? 0 : -1;
    setAttribute(window, kTransitionsForceDisabled, &value, sizeof(value));
}

void SetBlurBehind(HWND window, bool enable, HRGN region) {
    const auto enableBlur = EntryAs<DwmEnableBlurBehindWindowFn>(SkinUtils().DwmEnableBlurBehindWindow);
    if (enableBlur == nullptr) return;
    BlurBehind record{kBlurBehindEnable, enable ? -1 : 0, region, 0};
    // The region field is read only when its flag is set; without it the blur applies to the whole
    // client area.
    if (region != nullptr) record.dwFlags |= kBlurBehindRegion;
    enableBlur(window, &record);
}

} // namespace skincore
