#include "controls/drawing/TDrawProvider.h"

#include "classlib/core/Exception.h"
#include "classlib/gui/handles/ObjectSelection.h"
#include "classlib/gui/handles/UniqueHandle.h"
#include "controls/common/ColorMixing.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace nx {

namespace {

// Mixes one row of the 24-bit work bitmap (blue, green, red a pixel).
using RowMix = std::function<void(int row, std::uint8_t* work, int width)>;

// Copies the canvas area into a 24-bit work bitmap, mixes it row by row and
// puts it back opaquely.
void MixOnto(cl::TCanvas& canvas, int x, int y, int w, int h, const RowMix& mix) {
    if (w <= 0 || h <= 0) return;
    cl::TBitmap work(w, h, cl::pf24bit);
    const HDC target = canvas.Handle();
    ::BitBlt(work.Canvas().Handle(), 0, 0, w, h, target, x, y, SRCCOPY);
    for (int row = 0; row < h; ++row) mix(row, static_cast<std::uint8_t*>(work.ScanLine(row)), w);
    ::BitBlt(target, x, y, w, h, work.Canvas().Handle(), 0, 0, SRCCOPY);
}

using PixelBlend = std::function<void(const std::uint8_t* source, std::uint8_t* work)>;

// Blends every pixel of a 32-bit bitmap into the canvas under it.
void BlendOnto(cl::TCanvas& canvas, int x, int y, cl::TBitmap& bitmap, const PixelBlend& blend) {
    MixOnto(canvas, x, y, bitmap.Width(), bitmap.Height(), [&](int row, std::uint8_t* work, int width) {
        const auto* source = static_cast<const std::uint8_t*>(bitmap.ScanLine(row));
        for (int col = 0; col < width; ++col) blend(source + 4 * col, work + 3 * col);
    });
}

// Rows of a bitmap read three or four bytes a pixel (blue, green, red first);
// a bitmap of any other format is read through a 24-bit copy.
class PixelRows {
public:
    explicit PixelRows(cl::TBitmap& bitmap) : bitmap_(&bitmap) {
        if (bitmap.PixelFormat() != cl::pf24bit && bitmap.PixelFormat() != cl::pf32bit) {
            copy_ = std::make_unique<cl::TBitmap>();
            copy_->Assign(&bitmap);
            copy_->SetPixelFormat(cl::pf24bit);
            bitmap_ = copy_.get();
        }
        bytesPerPixel_ = bitmap_->PixelFormat() == cl::pf32bit ? 4 : 3;
    }

    const std::uint8_t* Row(int y) const { return static_cast<const std::uint8_t*>(bitmap_->ScanLine(y)); }
    int BytesPerPixel() const noexcept { return bytesPerPixel_; }

private:
    std::unique_ptr<cl::TBitmap> copy_;
    cl::TBitmap* bitmap_; // the bitmap read or copy_
    int bytesPerPixel_ = 3;
};

cl::TColor PixelColor(const std::uint8_t* p) {
    return cl::MakeColor(p[2], p[1], p[0]);
}

void StoreColor(std::uint8_t* p, cl::TColor color) {
    p[0] = static_cast<std::uint8_t>(cl::ColorBlue(color));
    p[1] = static_cast<std::uint8_t>(cl::ColorGreen(color));
    p[2] = static_cast<std::uint8_t>(cl::ColorRed(color));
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

using GrayLevel = int (*)(const std::uint8_t* pixel);

// Blue, green and red of every pixel become one gray level; alpha stays.
void MakeGray(cl::TBitmap& bitmap, GrayLevel level) {
    int bytesPerPixel = 0;
    switch (bitmap.PixelFormat()) {
    case cl::pf24bit:
        bytesPerPixel = 3;
        break;
    case cl::pf32bit:
        bytesPerPixel = 4;
        break;
    default:
        return;
    }
    for (int row = 0; row < bitmap.Height(); ++row) {
        auto* p = static_cast<std::uint8_t*>(bitmap.ScanLine(row));
        for (int col = 0; col < bitmap.Width(); ++col, p += bytesPerPixel) {
            const auto gray = static_cast<std::uint8_t>(level(p));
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

void TDrawProvider::DrawBitmap(cl::TCanvas& canvas, int x, int y, cl::TBitmap& bitmap, cl::TColor background) {
    if (bitmap.PixelFormat() != cl::pf32bit) {
        canvas.Draw(x, y, bitmap);
        return;
    }
    std::uint8_t back[3];
    StoreColor(back, cl::ColorToRGB(background));
    BlendOnto(canvas, x, y, bitmap, [&back](const std::uint8_t* s, std::uint8_t* d) {
        for (int i = 0; i < 3; ++i) d[i] = BlendByte(s[i], back[i], s[3]);
    });
}

void TDrawProvider::GrayscaleBitmap(cl::TBitmap& bitmap) {
    if (bitmap.Empty()) return;
    MakeGray(bitmap, [](const std::uint8_t* p) { return TMaskProvider::GetColorLevel(PixelColor(p)); });
}

void DrawMaskedImage(cl::TCanvas& canvas, int x, int y, cl::TBitmap& image, cl::TBitmap& mask) {
    if (image.Width() != mask.Width() || image.Height() != mask.Height())
        throw cl::Exception(u"Image and Mask size differ");
    const PixelRows imageRows(image);
    const PixelRows maskRows(mask);
    MixOnto(canvas, x, y, image.Width(), image.Height(), [&](int row, std::uint8_t* work, int width) {
        const std::uint8_t* source = imageRows.Row(row);
        const std::uint8_t* weight = maskRows.Row(row);
        for (int col = 0; col < width; ++col) {
            std::uint8_t* d = work + 3 * col;
            const int level = TMaskProvider::GetColorLevel(PixelColor(weight + maskRows.BytesPerPixel() * col));
            StoreColor(d, TMaskProvider::MixColors(PixelColor(source + imageRows.BytesPerPixel() * col), PixelColor(d),
                                                   level));
        }
    });
}

void DrawAlphaBitmap(cl::TCanvas& canvas, int x, int y, cl::TBitmap& bitmap) {
    if (bitmap.PixelFormat() != cl::pf32bit) {
        canvas.Draw(x, y, bitmap);
        return;
    }
    BlendOnto(canvas, x, y, bitmap, [](const std::uint8_t* s, std::uint8_t* d) {
        StoreColor(d, TMaskProvider::MixColors(PixelColor(s), PixelColor(d), s[3]));
    });
}

void MakeDisabledGlyph(cl::TBitmap& bitmap) {
    if (bitmap.Empty()) return;
    switch (bitmap.PixelFormat()) {
    case cl::pf4bit:
        EmbossFourBitGlyph(bitmap);
        break;
    case cl::pf24bit:
    case cl::pf32bit:
        MakeGray(bitmap, [](const std::uint8_t* p) { return (p[0] + p[1] + p[2]) / 3; });
        break;
    default:
        break;
    }
}

} // namespace nx
