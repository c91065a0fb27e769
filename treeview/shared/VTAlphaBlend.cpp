// Alpha blending on 32-bit DIB sections. The arithmetic is the one of the
// 16-bit lanes the blend was designed for (product and sum wrap at 16 bits,
// logical shift, bias added with signed saturation, result packed to 0..255);
// for in-range arguments no lane ever wraps, so plain integers give the same
// bytes on every processor.
#include "treeview/shared/VTAlphaBlend.h"

#include "classlib/core/Exception.h"

#include <algorithm>

namespace tv {

namespace {

std::uint8_t BiasedByte(int blended, int bias) {
    const int centred = std::clamp(blended - 128 + bias, -32768, 32767);
    return static_cast<std::uint8_t>(std::clamp(centred + 128, 0, 255));
}

std::uint8_t Blend(int s, int d, int alpha, int bias) {
    const auto lane = static_cast<std::uint16_t>((s - d) * alpha + d * 256);
    return BiasedByte(lane >> 8, bias);
}

void BlendRun(const std::uint8_t* source, std::uint8_t* destination, int count, TVTBlendMode mode, int constantAlpha,
              int bias) {
    for (int i = 0; i < count * 4; i += 4) {
        int alpha = constantAlpha;
        if (mode == bmPerPixelAlpha) alpha = source[i + 3];
        if (mode == bmMasterAlpha) alpha = (source[i + 3] * constantAlpha) >> 8;
        for (int byte = 0; byte < 4; ++byte)
            destination[i + byte] = Blend(source[i + byte], destination[i + byte], alpha, bias);
    }
}

void WashRun(std::uint8_t* destination, int count, int constantAlpha, std::uint32_t color) {
    // The colour's bytes in pixel order: blue, green, red, and 0 for alpha.
    const int wash[4] = {static_cast<int>((color >> 16) & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                         static_cast<int>(color & 0xFF), 0};
    for (int i = 0; i < count * 4; i += 4)
        for (int byte = 0; byte < 4; ++byte)
            destination[i + byte] = static_cast<std::uint8_t>(
                (wash[byte] * constantAlpha + (256 - constantAlpha) * destination[i + byte]) >> 8);
}

int Rows(const TDcBitmapBits& bits) {
    return bits.Height < 0 ? -bits.Height : bits.Height;
}

// The part of a run of width pixels starting at (x, y) that lies inside bits;
// answers false when nothing does.
bool ClipRun(const TDcBitmapBits& bits, int x, int y, int& skip, int& count) {
    if (y < 0 || y >= Rows(bits)) return false;
    skip = std::max(0, -x);
    count = std::min(count, bits.Width - x) - skip;
    return count > 0;
}

// The platform reports the height of every DIB section as positive, so
// where the first row of memory lies on the bitmap is asked of GDI: two
// marks in the first and the last row of memory, and which one the top-left
// pixel shows.
bool IsTopDown(HDC dc, std::uint8_t* bits, int width, int height) {
    if (height < 2) return false;
    auto* first = reinterpret_cast<std::uint32_t*>(bits);
    auto* last = reinterpret_cast<std::uint32_t*>(bits + static_cast<std::ptrdiff_t>(width) * 4 * (height - 1));
    const std::uint32_t savedFirst = *first;
    const std::uint32_t savedLast = *last;
    *first = 0x00010203;
    *last = 0x00302010;
    POINT corner{0, 0};
    ::DPtoLP(dc, &corner, 1);
    const COLORREF top = ::GetPixel(dc, corner.x, corner.y);
    *first = savedFirst;
    *last = savedLast;
    return top == RGB(0x01, 0x02, 0x03);
}

} // namespace

std::uint8_t* ScanlineAddress(std::uint8_t* bits, int width, int height, int row) {
    if (height > 0) return bits + static_cast<std::ptrdiff_t>(width) * 4 * (height - row - 1);
    return bits + static_cast<std::ptrdiff_t>(width) * 4 * row;
}

TDcBitmapBits GetDcBitmapBits(HDC dc) {
    const auto bitmap = static_cast<HBITMAP>(::GetCurrentObject(dc, OBJ_BITMAP));
    DIBSECTION section{};
    const bool isDib =
        bitmap && ::GetObjectW(bitmap, sizeof(section), &section) == sizeof(section) && section.dsBm.bmBits != nullptr;
    cl::Assert(isDib, u"Alpha blending DC error: no bitmap available.");
    cl::Assert(section.dsBm.bmBitsPixel == 32, u"Alpha blending error: bitmap must use 32 bpp.");
    ::GdiFlush();
    auto* bits = static_cast<std::uint8_t*>(section.dsBm.bmBits);
    const int width = section.dsBm.bmWidth;
    const int height = section.dsBm.bmHeight;
    return {bits, width, IsTopDown(dc, bits, width, height) ? -height : height};
}

void AlphaBlendRect(HDC source, HDC destination, const cl::TRect& r, cl::TPoint target, TVTBlendMode mode,
                    int constantAlpha, int bias) {
    if (r.Right <= r.Left || r.Bottom <= r.Top) return;
    const TDcBitmapBits to = GetDcBitmapBits(destination);
    const bool wash = mode == bmConstantAlphaAndColor;
    const TDcBitmapBits from = wash ? to : GetDcBitmapBits(source);
    if (wash) target = r.TopLeft();
    // Runs are clipped to both bitmaps: a rectangle reaching past either
    // must not write or read outside its pixels.
    for (int y = 0; y < r.Bottom - r.Top; ++y) {
        int count = r.Right - r.Left;
        int sourceSkip = 0;
        int targetSkip = 0;
        int sourceCount = count;
        if (!ClipRun(from, r.Left, r.Top + y, sourceSkip, sourceCount)) continue;
        if (!ClipRun(to, target.X, target.Y + y, targetSkip, count)) continue;
        const int skip = std::max(sourceSkip, targetSkip);
        count = std::min(sourceCount + sourceSkip, count + targetSkip) - skip;
        if (count <= 0) continue;
        std::uint8_t* out = ScanlineAddress(to.Bits, to.Width, to.Height, target.Y + y) + (target.X + skip) * 4;
        if (wash) {
            WashRun(out, count, constantAlpha, static_cast<std::uint32_t>(bias));
            continue;
        }
        const std::uint8_t* in = ScanlineAddress(from.Bits, from.Width, from.Height, r.Top + y) + (r.Left + skip) * 4;
        BlendRun(in, out, count, mode, constantAlpha, bias);
    }
}

} // namespace tv
