#include "controls/drawing/TDrawProvider.h"

#include "classlib/gui/handles/ObjectSelection.h"
#include "classlib/gui/handles/UniqueHandle.h"
#include "controls/common/ColorMixing.h"

#include <cstdint>
#include <functional>

namespace nx {

namespace {

using PixelBlend = std::function<void(const std::uint8_t* source, std::uint8_t* work)>;

// Copies the canvas under the bitmap into a 24-bit work bitmap, blends every
// pixel of the 32-bit bitmap into it row by row, and puts it back.
void BlendOnto(cl::TCanvas& canvas, int x, int y, cl::TBitmap& bitmap, const PixelBlend& blend) {
    const int w = bitmap.Width();
    const int h = bitmap.Height();
    if (w <= 0 || h <= 0) return;
    cl::TBitmap work(w, h, cl::pf24bit);
    const HDC target = canvas.Handle();
    ::BitBlt(work.Canvas().Handle(), 0, 0, w, h, target, x, y, SRCCOPY);
    for (int row = 0; row < h; ++row) {
        const auto* source = static_cast<const std::uint8_t*>(bitmap.ScanLine(row));
        auto* dest = static_cast<std::uint8_t*>(work.ScanLine(row));
        for (int col = 0; col < w; ++col) blend(source + 4 * col, dest + 3 * col);
    }
    ::BitBlt(target, x, y, w, h, work.Canvas().Handle(), 0, 0, SRCCOPY);
}

void EmbossFourBitGlyph(cl::TBitmap& glyph) {
    const int w = glyph.Width();
    const int h = glyph.Height();
    glyph.SetPixelFormat(cl::pf24bit);
    const HDC dc = glyph.Canvas().Handle();
    const COLORREF transparent = ::GetPixel(dc, 0, h - 1);
    glyph.SetTransparentMode(cl::tmAuto);
    glyph.SetTransparent(true);
    // The mask: white where the glyph is transparent, black where it draws.
    const cl::UniqueMemoryDC maskDC(::CreateCompatibleDC(dc));
    const cl::UniqueBitmap mask(::CreateBitmap(w, h, 1, 1, nullptr));
    const cl::ObjectSelection maskSelection(maskDC.Get(), mask.Get());
    ::SetBkColor(dc, transparent);
    ::BitBlt(maskDC.Get(), 0, 0, w, h, dc, 0, 0, SRCCOPY);
    glyph.Canvas().Brush().SetColor(cl::clBtnFace);
    glyph.Canvas().FillRect(cl::Rect(0, 0, w, h));
    // 0xE20746 paints the brush where the source is white and keeps the rest;
    // a monochrome source's 0 bits take the text colour, so white text makes
    // the brush go where the mask is black.
    constexpr DWORD BrushWhereMaskBlack = 0xE20746;
    ::SetTextColor(dc, RGB(255, 255, 255));
    ::SetBkColor(dc, RGB(0, 0, 0));
    for (const auto& [offset, color] : {std::pair{1, cl::clBtnHighlight}, std::pair{0, cl::clBtnShadow}}) {
        const cl::UniqueBrush brush(::CreateSolidBrush(static_cast<COLORREF>(cl::ColorToRGB(color))));
        const cl::ObjectSelection brushSelection(dc, brush.Get());
        ::BitBlt(dc, offset, offset, w, h, maskDC.Get(), 0, 0, BrushWhereMaskBlack);
    }
    // The corner keeps the transparent colour so the glyph stays see-through.
    ::SetPixelV(dc, 0, h - 1, transparent);
}

void AverageChannels(cl::TBitmap& glyph, int bytesPerPixel) {
    for (int row = 0; row < glyph.Height(); ++row) {
        auto* p = static_cast<std::uint8_t*>(glyph.ScanLine(row));
        for (int col = 0; col < glyph.Width(); ++col, p += bytesPerPixel) {
            const auto gray = static_cast<std::uint8_t>((p[0] + p[1] + p[2]) / 3);
            p[0] = p[1] = p[2] = gray;
        }
    }
}

} // namespace

void TDrawProvider::ApplyBitmap(cl::TCanvas& canvas, int x, int y, cl::TBitmap& bitmap) {
    if (bitmap.PixelFormat() != cl::pf32bit) {
        canvas.Draw(x, y, bitmap);
        return;
    }
    BlendOnto(canvas, x, y, bitmap, [](const std::uint8_t* s, std::uint8_t* d) {
        for (int i = 0; i < 3; ++i) d[i] = BlendByte(s[i], d[i], s[3]);
    });
}

void DrawAlphaBitmap(cl::TCanvas& canvas, int x, int y, cl::TBitmap& bitmap) {
    if (bitmap.PixelFormat() != cl::pf32bit) {
        canvas.Draw(x, y, bitmap);
        return;
    }
    BlendOnto(canvas, x, y, bitmap, [](const std::uint8_t* s, std::uint8_t* d) {
        const cl::TColor mixed =
            TMaskProvider::MixColors(cl::MakeColor(s[2], s[1], s[0]), cl::MakeColor(d[2], d[1], d[0]), s[3]);
        d[0] = static_cast<std::uint8_t>(cl::ColorBlue(mixed));
        d[1] = static_cast<std::uint8_t>(cl::ColorGreen(mixed));
        d[2] = static_cast<std::uint8_t>(cl::ColorRed(mixed));
    });
}

void MakeDisabledGlyph(cl::TBitmap& bitmap) {
    if (bitmap.Empty()) return;
    switch (bitmap.PixelFormat()) {
    case cl::pf4bit:
        EmbossFourBitGlyph(bitmap);
        break;
    case cl::pf24bit:
        AverageChannels(bitmap, 3);
        break;
    case cl::pf32bit:
        AverageChannels(bitmap, 4);
        break;
    default:
        break;
    }
}

} // namespace nx
