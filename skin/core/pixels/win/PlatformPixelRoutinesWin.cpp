#include "skin/core/pixels/PlatformPixelRoutines.h"

#include "classlib/gui/handles/ClientDC.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/drawing/PlatformVersion.h"

#include <windows.h>

namespace skincore {

namespace {

using TransparentBltFn = BOOL(WINAPI*)(HDC, int, int, int, int, HDC, int, int, int, int, UINT);
using AlphaBlendFn = BOOL(WINAPI*)(HDC, int, int, int, int, HDC, int, int, int, int, BLENDFUNCTION);

// msimg32 stays loaded until the process ends; its entry points are read once.
struct MsImg32 {
    HMODULE module = nullptr;
    TransparentBltFn transparentBlt = nullptr;
    AlphaBlendFn alphaBlend = nullptr;

    MsImg32() {
        if (!IsWindows2000OrLater()) return;
        module = ::LoadLibraryW(L"msimg32.dll");
        if (!module) return;
        transparentBlt =
            reinterpret_cast<TransparentBltFn>(reinterpret_cast<void*>(::GetProcAddress(module, "TransparentBlt")));
        alphaBlend = reinterpret_cast<AlphaBlendFn>(reinterpret_cast<void*>(::GetProcAddress(module, "AlphaBlend")));
    }
    ~MsImg32() {
        if (module) ::FreeLibrary(module);
    }
    MsImg32(const MsImg32&) = delete;
    MsImg32& operator=(const MsImg32&) = delete;
};

const MsImg32& Library() {
    static const MsImg32 library;
    return library;
}

int ScreenBitsPerPixel() {
    const cl::ClientDC screen;
    return ::GetDeviceCaps(screen.Handle(), BITSPIXEL) * ::GetDeviceCaps(screen.Handle(), PLANES);
}

void StretchToDC(NativeDC dc, const cl::TRect& target, TbsBitmap& bitmap, const cl::TRect& source) {
    ::SetStretchBltMode(dc, COLORONCOLOR);
    ::StretchBlt(dc, target.Left, target.Top, target.Width(), target.Height(), bitmap.DC(), source.Left, source.Top,
                 source.Width(), source.Height(), SRCCOPY);
}

// What lies under the target is read back into a skin bitmap, the bitmap is
// drawn into that by its flags, and the result goes back.
void ReadBackToDC(NativeDC dc, const cl::TRect& target, TbsBitmap& bitmap, const cl::TRect& source) {
    if (target.IsEmpty()) return;
    TbsBitmap scratch;
    scratch.SetSize(target.Width(), target.Height());
    ::BitBlt(scratch.DC(), 0, 0, target.Width(), target.Height(), dc, target.Left, target.Top, SRCCOPY);
    bitmap.Draw(scratch, cl::Rect(0, 0, target.Width(), target.Height()), source);
    ::BitBlt(dc, target.Left, target.Top, target.Width(), target.Height(), scratch.DC(), 0, 0, SRCCOPY);
}

void TransparentBltToDC(NativeDC dc, const cl::TRect& target, TbsBitmap& bitmap, const cl::TRect& source) {
    Library().transparentBlt(dc, target.Left, target.Top, target.Width(), target.Height(), bitmap.DC(), source.Left,
                             source.Top, source.Width(), source.Height(), TransparentKey & kRgbMask);
}

TbsColor* GetDIBInfo(NativeDC dc, int& width, int& height, int& bitsPerPixel) {
    width = height = bitsPerPixel = 0;
    const HGDIOBJ current = ::GetCurrentObject(dc, OBJ_BITMAP);
    DIBSECTION section{};
    if (!current || ::GetObjectW(current, sizeof(section), &section) != sizeof(section)) return nullptr;
    width = section.dsBmih.biWidth;
    height = section.dsBmih.biHeight;
    bitsPerPixel = section.dsBmih.biBitCount;
    return static_cast<TbsColor*>(section.dsBm.bmBits);
}

} // namespace

void BindPlatformPixelRoutines(TbsPixelRoutines& routines) {
    const MsImg32& library = Library();
    routines.TransparentBltProc = reinterpret_cast<void*>(library.transparentBlt);
    routines.StretchToDC = StretchToDC;
    routines.AlphaToDC = ReadBackToDC;
    routines.TransparentToDC = AlphaBlendAvailable() && library.transparentBlt && ScreenBitsPerPixel() > 23
                                   ? TransparentBltToDC
                                   : ReadBackToDC;
    routines.GetDIBInfo = GetDIBInfo;
}

bool AlphaBlendAvailable() {
    return Library().transparentBlt != nullptr && Library().alphaBlend != nullptr;
}

} // namespace skincore
