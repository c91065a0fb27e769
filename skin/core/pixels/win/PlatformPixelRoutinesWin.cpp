/*
 * Fills the device-context slots of the routine table with GDI drawing. Each stretch slot receives
 * a target rectangle in 64-bit coordinates; the GDI versions narrow it when everything fits an int
 * and otherwise pass the call to ReadBackToDC, which composes in a scratch bitmap with the table's
 * own routines. The msimg32 entry points come from one shared MsImg32 object, and binding decides
 * from them and the screen depth which transparent version is installed.
 */
#include "skin/core/pixels/PlatformPixelRoutines.h"

#include "classlib/gui/handles/ClientDC.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/drawing/PlatformVersion.h"
#include "skin/core/pixels/WideRect.h"

#include <windows.h>

#include <cstdint>

namespace skincore {

namespace {

using TransparentBltFn = BOOL(WINAPI*)(HDC, int, int, int, int, HDC, int, int, int, int, UINT);
using AlphaBlendFn = BOOL(WINAPI*)(HDC, int, int, int, int, HDC, int, int, int, int, BLENDFUNCTION);

// msimg32 stays loaded until the process ends; its entry points are read once.
struct MsImg32 {
    HMODULE module = nullptr;
    TransparentBltFn transparentBlt = nullptr;
    AlphaBlendFn alphaBlend = nullptr;

    // Every early return leaves both entry points null, which is what the availability test and
    // the binding look at.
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
    // A copy would free the same module a second time.
    MsImg32(const MsImg32&) = delete;
    MsImg32& operator=(const MsImg32&) = delete;
};

const MsImg32& Library() {
    static const MsImg32 library;
    return library;
}

// Depth is bits per plane times planes, so 32 bits in 1 plane gives 32.
int ScreenBitsPerPixel() {
    const cl::ClientDC screen;
    return ::GetDeviceCaps(screen.Handle(), BITSPIXEL) * ::GetDeviceCaps(screen.Handle(), PLANES);
}

// What lies under the visible part of the target is read back into a skin
// bitmap, the bitmap is drawn into that by its flags, and the result goes back.
void ReadBackToDC(NativeDC dc, const WideRect& target, TbsBitmap& bitmap, const cl::TRect& source) {
    RECT box{};
    if (::GetClipBox(dc, &box) == ERROR) return;
    // Cutting to the clip box brings the rectangle into the int range, which Narrow needs, and
    // keeps the scratch bitmap no larger than the visible part.
    const cl::TRect visible = Narrow(Intersect(target, cl::Rect(box.left, box.top, box.right, box.bottom)));
    if (visible.IsEmpty()) return;
    const int width = visible.Width();
    const int height = visible.Height();
    TbsBitmap scratch;
    scratch.SetSize(width, height);
    ::BitBlt(scratch.DC(), 0, 0, width, height, dc, visible.Left, visible.Top, SRCCOPY);
    // The full target is moved, not cut, so the scale stays that of the whole drawing. A target
    // starting at 100 with its visible part starting at 150 is placed at -50 in the scratch
    // bitmap.
    const WideRect placed = Offset(target, -std::int64_t{visible.Left}, -std::int64_t{visible.Top});
    const TbsPixelRoutines& routines = PixelRoutines();
    // The alpha flag is tested first, so a bitmap with both flags set is blended.
    const auto draw = bitmap.AlphaBlend()    ? routines.StretchBlend
                      : bitmap.Transparent() ? routines.StretchTransparent
                                             : routines.StretchCopy;
    draw(scratch, placed, placed, source, bitmap);
    ::BitBlt(dc, visible.Left, visible.Top, width, height, scratch.DC(), 0, 0, SRCCOPY);
}

// GDI takes corners and extents as ints; rectangles past them are drawn by
// read-back, which draws nothing from a source outside the bitmap.
bool TransferTakes(const WideRect& target, const cl::TRect& source) {
    // Extents count as well as corners: from -2000000000 to 2000000000 both corners fit an int,
    // but the width of 4000000000 does not.
    return FitsInt(target) && FitsInt(source);
}

// COLORONCOLOR makes GDI drop surplus rows and columns when shrinking instead of combining their
// colours. The mode stays set on the caller's device context afterwards.
void StretchToDC(NativeDC dc, const WideRect& wideTarget, TbsBitmap& bitmap, const cl::TRect& source) {
    if (!TransferTakes(wideTarget, source)) {
        ReadBackToDC(dc, wideTarget, bitmap, source);
        return;
    }
    const cl::TRect target = Narrow(wideTarget);
    ::SetStretchBltMode(dc, COLORONCOLOR);
    ::StretchBlt(dc, target.Left, target.Top, target.Width(), target.Height(), bitmap.DC(), source.Left, source.Top,
                 source.Width(), source.Height(), SRCCOPY);
}

// Calls the entry point without a null test, so it may be installed only where msimg32 supplied
// TransparentBlt, as the binding below ensures.
void TransparentBltToDC(NativeDC dc, const WideRect& wideTarget, TbsBitmap& bitmap, const cl::TRect& source) {
    if (!TransferTakes(wideTarget, source)) {
        ReadBackToDC(dc, wideTarget, bitmap, source);
        return;
    }
    const cl::TRect target = Narrow(wideTarget);
    // The mask leaves only the colour bits of the key for the comparison GDI makes.
    Library().transparentBlt(dc, target.Left, target.Top, target.Width(), target.Height(), bitmap.DC(), source.Left,
                             source.Top, source.Width(), source.Height(), TransparentKey & kRgbMask);
}

// GetObjectW fills a whole DIBSECTION only for a DIB section; for a device-dependent bitmap it
// returns a smaller size, and the caller gets nullptr with all three outputs 0. The returned
// pixels belong to the selected bitmap and must not be freed.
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
    // The choice is made once, at binding: a 16-bit screen takes the read-back path, 24 and 32
    // bits take TransparentBlt if both msimg32 entries were found.
    routines.TransparentToDC = AlphaBlendAvailable() && library.transparentBlt && ScreenBitsPerPixel() > 23
                                   ? TransparentBltToDC
                                   : ReadBackToDC;
    routines.GetDIBInfo = GetDIBInfo;
}

bool AlphaBlendAvailable() {
    return Library().transparentBlt != nullptr && Library().alphaBlend != nullptr;
}

} // namespace skincore
