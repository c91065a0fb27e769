// Optional platform entry points of the skin layer, looked up by name once so
// that the program still runs where user32 or dwmapi lack them, and the few
// routines that go through them. Each missing entry point makes its routine
// fall back as its comment says.
#pragma once

#include <windows.h>

#include <cstdint>

class TbsBitmap;
namespace cl {
class TWinControl;
}

struct SkinPlatformEntries {
    using MonitorFromWindowFn = HMONITOR(WINAPI*)(HWND, DWORD);
    using GetMonitorInfoAFn = BOOL(WINAPI*)(HMONITOR, LPMONITORINFO);
    using GetScrollBarInfoFn = BOOL(WINAPI*)(HWND, LONG, PSCROLLBARINFO);
    using SetLayeredWindowAttributesFn = BOOL(WINAPI*)(HWND, COLORREF, BYTE, DWORD);
    using UpdateLayeredWindowFn = BOOL(WINAPI*)(HWND, HDC, POINT*, SIZE*, HDC, POINT*, COLORREF, BLENDFUNCTION*,
                                                DWORD);
    using DwmIsCompositionEnabledFn = HRESULT(WINAPI*)(BOOL*);
    using DwmSetWindowAttributeFn = HRESULT(WINAPI*)(HWND, DWORD, LPCVOID, DWORD);
    using DwmEnableBlurBehindWindowFn = HRESULT(WINAPI*)(HWND, const void*);

    MonitorFromWindowFn MonitorFromWindow = nullptr;
    GetMonitorInfoAFn GetMonitorInfoA = nullptr;
    GetScrollBarInfoFn GetScrollBarInfo = nullptr;
    SetLayeredWindowAttributesFn SetLayeredWindowAttributes = nullptr;
    UpdateLayeredWindowFn UpdateLayeredWindow = nullptr;
    DwmIsCompositionEnabledFn DwmIsCompositionEnabled = nullptr;
    DwmSetWindowAttributeFn DwmSetWindowAttribute = nullptr;
    DwmEnableBlurBehindWindowFn DwmEnableBlurBehindWindow = nullptr;
    bool IsNT = false;
};

// Looked up on first use and kept until the program ends (dwmapi stays loaded).
const SkinPlatformEntries& SkinPlatform();

// The window's constant alpha; nothing without SetLayeredWindowAttributes.
void SetLayeredAlpha(HWND window, std::uint8_t alpha);
// Without GetScrollBarInfo the bar reads as invisible and 0 is answered.
BOOL SafeGetScrollBarInfo(HWND window, LONG objectId, SCROLLBARINFO& info);
// Composes bitmap with per-pixel alpha and the constant alpha onto the
// control's layered window at the control's Left and Top; nothing without
// UpdateLayeredWindow.
void UpdateLayeredWindowBitmap(TbsBitmap& bitmap, std::uint8_t alpha, cl::TWinControl& control);
