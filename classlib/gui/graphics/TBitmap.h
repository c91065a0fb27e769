// A bitmap that is always a DIB section (bottom-up rows as the platform keeps
// them, 1, 4 or 8 bits with a colour table, 24 or 32 bits), with a canvas on
// its own memory DC. The DIB section, the DC and the canvas are owned. Pixels
// cross to and from the portable PixelBuffer; files go through the Bmp codec.
#pragma once

#include "classlib/gui/graphics/TGraphic.h"
#include "classlib/gui/handles/ObjectSelection.h"
#include "classlib/gui/handles/UniqueHandle.h"
#include "classlib/image/Color.h"
#include "classlib/image/PixelBuffer.h"

#include <windows.h>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace cl {

class TBitmapCanvas;
class TCanvas;

// pfDevice and the 15/16-bit formats are taken as pf32bit: the bitmap is
// always a DIB section, and the screen is 32 bits deep.
enum class TPixelFormat { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit, pfCustom };
using enum TPixelFormat;

// Where the transparent colour comes from: the bottom-left pixel, or
// TransparentColor as set.
enum class TTransparentMode { tmAuto, tmFixed };
using enum TTransparentMode;

enum class TBitmapHandleType { bmDIB, bmDDB };
using enum TBitmapHandleType;

class TBitmap : public TGraphic {
    CL_CLASS(TBitmap, TGraphic)

public:
    TBitmap();
    TBitmap(int width, int height, TPixelFormat format = pf24bit);
    ~TBitmap() override;

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    // Keeps the picture's top-left part; new pixels are black (or colour 0).
    void SetSize(int width, int height) override;
    bool Empty() const override { return width_ == 0 || height_ == 0; }

    TPixelFormat PixelFormat() const noexcept { return format_; }
    // Converts the picture (through GDI) to the new depth.
    void SetPixelFormat(TPixelFormat format);
    TBitmapHandleType HandleType() const noexcept { return bmDIB; }
    bool Monochrome() const noexcept { return format_ == pf1bit; }
    void SetMonochrome(bool monochrome);
    int BitsPerPixel() const noexcept;

    // The colour table of a 1, 4 or 8-bit bitmap (empty otherwise). Setting one
    // keeps the pixel indices.
    std::vector<RGBQUAD> ColorTable() const;
    void SetColorTable(std::span<const RGBQUAD> colors);

    // Row y (0 = top) of the DIB section, after GdiFlush so GDI drawing is
    // done. The row holds BytesPerScanLine bytes in the pixel format.
    void* ScanLine(int y);
    int BytesPerScanLine() const noexcept;

    TCanvas& Canvas();
    // The DIB section; a bitmap of size 0 has none (nullptr).
    HBITMAP Handle() const noexcept { return bitmap_.Get(); }
    // Takes ownership of a bitmap made elsewhere (a DIB section or a device
    // bitmap, which is copied into a new DIB section and deleted).
    void SetHandle(HBITMAP bitmap);
    // Hands the DIB section to the caller; the bitmap becomes empty.
    HBITMAP ReleaseHandle();

    void SetTransparent(bool transparent) override;
    // The colour drawn as transparent: the bottom-left pixel for tmAuto, the
    // set colour for tmFixed; clNone for an empty bitmap.
    TColor TransparentColor() const;
    // Also switches to tmFixed (clDefault goes back to tmAuto).
    void SetTransparentColor(TColor color);
    TTransparentMode TransparentMode() const noexcept { return transparentMode_; }
    void SetTransparentMode(TTransparentMode mode);

    // Plain blits scale with the nearest pixel; a transparent bitmap leaves
    // the pixels of its transparent colour undrawn.
    void Draw(TCanvas& canvas, const TRect& rect) override;

    // A BMP file; the depth follows the file (1/4/8 bits get a colour table
    // of the colours the picture uses, 16 bits become 24, 32 bits keep alpha).
    void LoadFromStream(Stream& source) override;
    // 32 bits as they are (alpha kept), every other depth as 24 bits.
    void SaveToStream(Stream& target) const override;

    // From a module's bitmap resources (by name or by number); EResNotFound
    // when the module has none of that name.
    void LoadFromResourceName(HINSTANCE instance, const ustring& name);
    void LoadFromResourceID(HINSTANCE instance, int id);
    // As LoadFromResourceName, with white, silver, grey and black replaced by
    // clBtnHighlight, clBtnFace, clBtnShadow and clBtnText (toolbar glyphs).
    void LoadMappedResourceName(HINSTANCE instance, const ustring& name);

    // Takes a copy of a bitmap (pixels, format, colour table, transparency),
    // or draws any other graphic onto a 32-bit bitmap of its size.
    using TGraphic::Assign;
    void Assign(const TPersistent* source) override;
    std::unique_ptr<TGraphic> Clone() const override;

    // Every pixel as 0xAARRGGBB (alpha 255 unless the bitmap is 32 bits).
    PixelBuffer ToPixelBuffer() const;
    // Becomes the buffer's size; keeps alpha as pf32bit, drops it for pf24bit.
    void FromPixelBuffer(const PixelBuffer& pixels, TPixelFormat format = pf32bit);

private:
    friend class TBitmapCanvas;
    // The memory DC with the DIB section selected (made on first use).
    HDC MemoryDC() const;
    // A new DIB section of the given shape; keepPicture copies the old
    // picture's top-left part into it.
    void Recreate(int width, int height, TPixelFormat format, bool keepPicture);
    std::uint8_t* Row(int y) const;
    // Pixel x of a row as 0xAARRGGBB (alpha 255 below 32 bits).
    std::uint32_t PixelOfRow(const std::uint8_t* row, int x) const;

    int width_ = 0;
    int height_ = 0;
    TPixelFormat format_ = pf24bit;
    std::vector<RGBQUAD> colorTable_;
    UniqueBitmap bitmap_;
    void* bits_ = nullptr;
    mutable UniqueMemoryDC dc_;
    mutable ObjectSelection dcSelection_;
    std::unique_ptr<TBitmapCanvas> canvas_;
    TTransparentMode transparentMode_ = tmAuto;
    TColor transparentColor_ = clDefault;
};

} // namespace cl
