// The 32-bit skin bitmap every skinned element composes and paints with: top-down
// rows without padding, alpha in the high byte, over a surface that on Windows
// is a DIB section with a memory DC of its own. It owns its surface and its
// canvas; while it holds pixels it is listed in BitmapList. Two flags decide how
// it is drawn: per-pixel alpha (wins) or key-colour transparent, else opaque.
#pragma once

#include "classlib/core/TPersistent.h"
#include "classlib/core/Types.h"
#include "classlib/geometry/Geometry.h"
#include "skin/core/bitmaps/BitmapSurface.h"
#include "skin/core/bitmaps/BsColor.h"
#include "skin/core/bitmaps/NativeHandles.h"

#include <cstdint>
#include <memory>

namespace cl {
class Stream;
class TCanvas;
class TClipboard;
class TGraphic;
} // namespace cl

namespace skincore {

class TbsBitmapLink;
struct WideRect;

class TbsBitmap : public cl::TPersistent {
    CL_CLASS(TbsBitmap, cl::TPersistent)

public:
    TbsBitmap();
    ~TbsBitmap() override;

    // Absolute values are taken. A zero side or the current size changes
    // nothing. On failure the bitmap is left empty (0 x 0, unlisted, canvas
    // detached) and the error is raised.
    void SetSize(int width, int height);
    bool Empty() const noexcept { return surface_ == nullptr; }
    int Width() const noexcept { return width_; }
    int Height() const noexcept { return height_; }

    NativeDC DC() const noexcept { return surface_ ? surface_->DC() : nullptr; }
    NativeBitmap Handle() const noexcept { return surface_ ? surface_->Handle() : nullptr; }
    // The first pixel of the top row (nullptr while empty), after the platform
    // has finished what it was drawing into the DC.
    TbsColor* Bits();
    const TbsColor* Bits() const;
    // Row y and pixel (x, y); no range check and no flush (callers fetch Bits
    // or call one of the operations below first).
    TbsColor* ScanLine(int y) noexcept { return bits_ + static_cast<std::ptrdiff_t>(y) * width_; }
    const TbsColor* ScanLine(int y) const noexcept { return bits_ + static_cast<std::ptrdiff_t>(y) * width_; }
    TbsColor* RowPtr(int y) noexcept { return ScanLine(y); }
    TbsColor* PixelPtr(int x, int y) noexcept { return ScanLine(y) + x; }
    const TbsColor* PixelPtr(int x, int y) const noexcept { return ScanLine(y) + x; }

    bool AlphaBlend() const noexcept { return alphaBlend_; }
    void SetAlphaBlend(bool value) noexcept { alphaBlend_ = value; }
    bool Transparent() const noexcept { return transparent_; }
    void SetTransparent(bool value) noexcept { transparent_ = value; }
    // A free flag; nothing in the program consults it.
    bool NewFormat() const noexcept { return newFormat_; }
    void SetNewFormat(bool value) noexcept { newFormat_ = value; }
    const cl::ustring& Name() const noexcept { return name_; }
    void SetName(cl::ustring name) { name_ = std::move(name); }

    void Clear(TbsColor color);
    // Written only inside the bitmap.
    void SetPixel(int x, int y, TbsColor color);

    // Name, width, height (positive), then the pixels top row first.
    void SaveToStream(cl::Stream& stream) const;
    // The same; a negative height means the rows come bottom row first. Sizes
    // the stream cannot hold raise EReadError and leave the bitmap as it was.
    void LoadFromStream(cl::Stream& stream);
    // An 8-bit PCX picture; a header that is not PCX changes nothing, a
    // truncated or inconsistent picture raises EReadError.
    void LoadFromPcxStream(cl::Stream& stream);

    // From another skin bitmap (size, pixels, name, flags); on Windows also from
    // the class library's bitmaps, graphics and pictures. EConvertError else.
    using cl::TPersistent::Assign;
    void Assign(const cl::TPersistent* source) override;

    // AlphaBlend := some pixel's alpha is neither 0 nor 255.
    void CheckingAlphaBlend();
    void CheckingAlphaBlend(const cl::TRect& rect);
    // Pixels within 5 of color in each channel become the key; Transparent
    // tells whether there were any.
    void CheckingTransparent(TbsColor color);
    void CheckingTransparent(TbsColor color, const cl::TRect& rect);
    // Colour channels lowered to their pixel's alpha.
    void CheckRGBA();
    // Colour channels premultiplied by their pixel's alpha.
    void CheckRGBA2();
    void SetAlpha(std::uint8_t alpha);
    void SetAlpha(std::uint8_t alpha, const cl::TRect& rect);

    // Colour adjustments of every pixel whose alpha is not 0; alpha kept.
    void ChangeBitmapBrightness(int deltaBrightness);
    void SetBitmapHue(int hue);
    void ChangeBitmapSat(int deltaSat);
    void ChangeBitmapHue(int deltaHue);

    void FlipVert();
    // Flipped, then faded to transparent towards the middle (alpha div 3, 4, 2).
    void Reflection();
    void Reflection2();
    void Reflection3();

    // A new link to rect of this bitmap, owned by the caller; the text form is
    // "left, top, right, bottom" (unparsable text gives an empty rectangle).
    std::unique_ptr<TbsBitmapLink> GetBitmapLink(const cl::TRect& rect);
    std::unique_ptr<TbsBitmapLink> GetBitmapLink(const cl::ustring& rect);

    // Into another skin bitmap, clipped to it, by this bitmap's flags. A
    // bitmap drawn into itself behaves as if the source were a copy. Places and
    // rectangles may lie anywhere in the integers.
    void Draw(TbsBitmap& target, int x, int y);
    void Draw(TbsBitmap& target, int x, int y, const cl::TRect& srcRect);
    void Draw(TbsBitmap& target, const cl::TRect& dstRect);
    void Draw(TbsBitmap& target, const cl::TRect& dstRect, const cl::TRect& srcRect);
    // srcRect repeated unscaled over dstRect; TileClip draws only the tiles
    // that meet dstClip (every tile when dstClip is empty). Only tiles on the
    // target are walked, and a tile whose piece of srcRect reaches past this
    // bitmap draws nothing.
    void Tile(TbsBitmap& target, const cl::TRect& dstRect, const cl::TRect& srcRect);
    void TileClip(TbsBitmap& target, const cl::TRect& dstRect, const cl::TRect& dstClip, const cl::TRect& srcRect);
    // Source's srcRect placed behind this bitmap at (x, y).
    void MergeDraw(const TbsBitmap& source, int x, int y, const cl::TRect& srcRect);
    // Filled, or blended by color's alpha when AlphaBlend is on.
    void FillRect(const cl::TRect& rect, TbsColor color);

#ifdef _WIN32
    // A canvas over DC, made on first use; it follows the DC when resized.
    cl::TCanvas& Canvas();
    // Onto a device context (or canvas). A DC that belongs to another skin
    // bitmap is drawn pixel to pixel, through both window origins and clipped
    // to the DC's clip box.
    void Draw(NativeDC dc, int x, int y);
    void Draw(NativeDC dc, int x, int y, const cl::TRect& srcRect);
    void Draw(NativeDC dc, const cl::TRect& dstRect);
    void Draw(NativeDC dc, const cl::TRect& dstRect, const cl::TRect& srcRect);
    void Draw(cl::TCanvas& canvas, int x, int y);
    void Draw(cl::TCanvas& canvas, int x, int y, const cl::TRect& srcRect);
    void Draw(cl::TCanvas& canvas, const cl::TRect& dstRect);
    void Draw(cl::TCanvas& canvas, const cl::TRect& dstRect, const cl::TRect& srcRect);
    void Tile(NativeDC dc, const cl::TRect& dstRect, const cl::TRect& srcRect);
    void Tile(cl::TCanvas& canvas, const cl::TRect& dstRect, const cl::TRect& srcRect);
    void TileClip(NativeDC dc, const cl::TRect& dstRect, const cl::TRect& dstClip, const cl::TRect& srcRect);
    void TileClip(cl::TCanvas& canvas, const cl::TRect& dstRect, const cl::TRect& dstClip, const cl::TRect& srcRect);
    // The graphic stretched into dstRect; what it leaves untouched stays.
    void DrawGraphic(cl::TGraphic& graphic, const cl::TRect& dstRect);
    // A bitmap resource of a module file; a missing one changes nothing.
    void LoadFromResource(const cl::ustring& resFileName, const cl::ustring& resName);
    // What AssignTo gives a class-library bitmap, put on the clipboard as a
    // 32-bit device-independent bitmap; an empty bitmap puts nothing there.
    void AssignToClipboard(cl::TClipboard& clipboard) const;
#endif

protected:
    // To a class-library bitmap or picture (32 bits, drawn by the flags).
    void AssignTo(cl::TPersistent* dest) const override;

private:
    struct CanvasDeleter {
        void operator()(cl::TCanvas* canvas) const noexcept;
    };

    // Platform side of Assign and AssignTo; false when the class is not one
    // the platform knows.
    bool AssignFromPlatform(const cl::TPersistent* source);
    bool AssignToPlatform(cl::TPersistent* dest) const;
    // Keeps the canvas on the current DC (detached while empty).
    void RetargetCanvas() noexcept;
    void Release() noexcept;
    // Flushes platform drawing before the pixels are touched directly.
    void Flush() const noexcept;
    void AdjustColors(TbsColor (*adjust)(TbsColor, int), int amount);
    // Draw into target by the flags, clipped to clip as well as to target.
    void DrawClipped(TbsBitmap& target, const WideRect& dstRect, const WideRect& clip, const cl::TRect& srcRect);
#ifdef _WIN32
    void DrawOnDC(NativeDC dc, const WideRect& dstRect, const cl::TRect& srcRect);
#endif
    void Reflect(int divisor);

    int width_ = 0;
    int height_ = 0;
    TbsColor* bits_ = nullptr;
    cl::ustring name_;
    std::unique_ptr<BitmapSurface> surface_;
    std::unique_ptr<cl::TCanvas, CanvasDeleter> canvas_;
    bool alphaBlend_ = false;
    bool transparent_ = false;
    bool newFormat_ = false;
};

} // namespace skincore
