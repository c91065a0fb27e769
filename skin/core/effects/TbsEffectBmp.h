// A plain 24-bit picture (blue, green, red; rows padded to four bytes) for the
// transitions between two looks of a control or form and for the inactive-form
// effects. No alpha and no device context of its own; it owns its pixels.
// Every operation stays inside both pictures it touches.
#pragma once

#include "classlib/geometry/Geometry.h"
#include "classlib/image/Color.h"
#include "skin/core/bitmaps/NativeHandles.h"
#include "skin/core/effects/EffectSurface.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace skincore {

class TbsEffectBmp {
public:
    // cx x cy pixels; a zero or negative side gives an empty picture.
    TbsEffectBmp(int cx, int cy);
    static std::unique_ptr<TbsEffectBmp> CreateCopy(const TbsEffectBmp& source);
    ~TbsEffectBmp();
    TbsEffectBmp(const TbsEffectBmp&) = delete;
    TbsEffectBmp& operator=(const TbsEffectBmp&) = delete;

    NativeBitmap Handle() const noexcept { return surface_ ? surface_->Handle() : nullptr; }
    int Width() const noexcept { return width_; }
    int Height() const noexcept { return height_; }
    // Bytes of pixel data: row stride times height.
    int Size() const noexcept { return stride_ * height_; }
    int Stride() const noexcept { return stride_; }
    std::uint8_t* Bits() noexcept;
    const std::uint8_t* Bits() const noexcept;
    // Copies Width * 3 bytes of row y to line.
    void GetScanLine(int y, std::uint8_t* line) const;

    // Transitions from this picture towards bmp by kf (0..1, clamped); a bmp of
    // another size changes nothing.
    void Morph(const TbsEffectBmp& bmp, double kf);
    void MorphRect(const TbsEffectBmp& bmp, double kf, const cl::TRect& rct, int startX, int startY);
    // rct is inclusive.
    void CopyRect(const TbsEffectBmp& bmp, const cl::TRect& rct, int startX, int startY);
    void MorphGrad(const TbsEffectBmp& bmp, double kf);
    void MorphHGrad(const TbsEffectBmp& bmp, double kf);
    void MorphVGrad(const TbsEffectBmp& bmp, double kf);
    void MorphLeftGrad(const TbsEffectBmp& bmp, double kf);
    void MorphRightGrad(const TbsEffectBmp& bmp, double kf);
    void MorphPush(const TbsEffectBmp& bmp, double kf);
    void MorphLeftSlide(const TbsEffectBmp& bmp, double kf);
    void MorphRightSlide(const TbsEffectBmp& bmp, double kf);

    // Effects in place; non-positive amounts do nothing.
    void ChangeBrightness(double kf);
    void ChangeDarkness(double kf);
    void Invert();
    void GrayScale();
    void SplitBlur(int amount);
    void Mosaic(int size);
    void AddMonoNoise(int amount);
    void AddColorNoise(int amount);
    void Wave(int xDiv, int yDiv, int ratioVal);
    // Pure white mask pixels exclude their pixel; msk must be as wide and at
    // least as high.
    void MaskBlur(const TbsEffectBmp& msk, int amount);
    void MaskAntialiasing(const TbsEffectBmp& msk, int amount);
    void MaskFillColor(const TbsEffectBmp& msk, cl::TColor color, double kf);

    // Into dst, writing only what falls inside it.
    void Rotate90_1(TbsEffectBmp& dst) const; // a quarter turn counter-clockwise
    void Rotate90_2(TbsEffectBmp& dst) const; // a quarter turn clockwise
    void FlipVert(TbsEffectBmp& dst) const;
    void Resize(TbsEffectBmp& dst) const;

#ifdef _WIN32
    // A copy of a platform bitmap's pixels (read without selecting it).
    static std::unique_ptr<TbsEffectBmp> CreateFromhWnd(NativeBitmap bitmap);
    void Draw(NativeDC dc, int x, int y) const;
    void Stretch(NativeDC dc, int x, int y, int cx, int cy) const;
    // The part (x, y, cx, cy) to the device at (hx, hy), upright.
    void DrawRect(NativeDC dc, int hx, int hy, int x, int y, int cx, int cy) const;
#endif

private:
    std::uint8_t* Pixel(int x, int y) noexcept {
        return bits_ + y * static_cast<std::ptrdiff_t>(stride_) + x * 3;
    }
    const std::uint8_t* Pixel(int x, int y) const noexcept {
        return bits_ + y * static_cast<std::ptrdiff_t>(stride_) + x * 3;
    }
    std::uint8_t* ScanLine(int y) noexcept {
        return Pixel(0, y);
    }
    const std::uint8_t* ScanLine(int y) const noexcept {
        return Pixel(0, y);
    }
    bool SameSize(const TbsEffectBmp& other) const noexcept;
    bool MaskUsable(const TbsEffectBmp& msk) const noexcept;
    // The four-sample mean of the split blur at (x, y), read from source.
    void SplitSample(const TbsEffectBmp& source, int x, int y, int amount, std::uint8_t* out) const noexcept;
    bool MaskEdge(const TbsEffectBmp& msk, int x, int y, int amount) const noexcept;
    // Every row: pixel (x, y) := round(t * own + (1 - t) * bmp's), t the weight
    // of column x.
    void MixColumns(const TbsEffectBmp& bmp, const std::vector<double>& columnWeights);

    int width_ = 0;
    int height_ = 0;
    int stride_ = 0;
    std::uint8_t* bits_ = nullptr;
    std::unique_ptr<EffectSurface> surface_;
};

} // namespace skincore
