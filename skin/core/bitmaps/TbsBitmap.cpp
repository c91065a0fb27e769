/*
 * Holds a skin bitmap's pixels and carries out the work done on them in memory: sizing, streaming,
 * copying, setting the drawing flags and recolouring. SetSize is the one place here that creates a
 * surface, and Release the one that drops it; together they keep bits_, the dimensions, the bitmap
 * list and the canvas in step with surface_. Operations that touch pixels first return on an empty
 * bitmap, then call Flush, so that queued platform drawing can't mix with direct access. The
 * drawing flags don't follow pixel changes by themselves: the Checking methods or the setters must
 * be called afterwards.
 */
#include "skin/core/bitmaps/TbsBitmap.h"

#include "classlib/core/Exception.h"
#include "classlib/io/Stream.h"
#include "skin/core/bitmaps/BitmapList.h"
#include "skin/core/bitmaps/TbsBitmapLink.h"
#include "skin/core/effects/RectText.h"
#include "skin/core/effects/StreamString.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace skincore {

TbsBitmap::TbsBitmap() = default;

TbsBitmap::~TbsBitmap() {
    // The canvas goes while its DC still exists; Release would otherwise only detach it.
    canvas_.reset();
    Release();
}

void TbsBitmap::Release() noexcept {
    bitmap_list::Unregister(this);
    // Moving leaves surface_ null, so DC() already answers null when RetargetCanvas runs, while
    // old keeps the real DC alive until the function returns.
    const std::unique_ptr<BitmapSurface> old = std::move(surface_);
    bits_ = nullptr;
    width_ = 0;
    height_ = 0;
    // The canvas lets go of the DC (and its selections) before the DC goes.
    RetargetCanvas();
}

void TbsBitmap::SetSize(int newWidth, int newHeight) {
    // In 64 bits: the most negative int has no positive counterpart.
    const std::int64_t width = std::abs(static_cast<std::int64_t>(newWidth));
    const std::int64_t height = std::abs(static_cast<std::int64_t>(newHeight));
    // Keeps the present pixels when nothing would change. Any other size discards them; they are
    // not copied over.
    if (width == 0 || height == 0 || (width == width_ && height == height_ && surface_)) return;
    // The old surface goes first, as the platform may not hold two large ones.
    Release();
    // Reached by the most negative int, whose absolute value 2147483648 is one above INT32_MAX.
    // The bitmap is already empty by now, as it is when Create throws.
    if (width > INT32_MAX || height > INT32_MAX) throw cl::EOutOfResources(u"Can't allocate the DIB handle");
    surface_ = BitmapSurface::Create(static_cast<int>(width), static_cast<int>(height));
    bits_ = surface_->Bits();
    width_ = static_cast<int>(width);
    height_ = static_cast<int>(height);
    bitmap_list::Register(this);
    RetargetCanvas();
}

void TbsBitmap::Flush() const noexcept {
    if (surface_) surface_->Flush();
}

// The pointer is good until the next real size change. Loops should fetch it once and then use
// ScanLine, since each call flushes.
TbsColor* TbsBitmap::Bits() {
    Flush();
    return bits_;
}

const TbsColor* TbsBitmap::Bits() const {
    Flush();
    return bits_;
}

void TbsBitmap::Clear(TbsColor color) {
    if (Empty()) return;
    Flush();
    // Widened before multiplying: 50000 x 50000 pixels would overflow an int.
    std::fill_n(bits_, static_cast<std::size_t>(width_) * height_, color);
}

void TbsBitmap::SetPixel(int x, int y, TbsColor color) {
    if (Empty() || x < 0 || y < 0 || x >= width_ || y >= height_) return;
    Flush();
    *PixelPtr(x, y) = color;
}

// An empty bitmap is written as its name and two zeros. The drawing flags are not stored, so a
// loaded bitmap keeps the ones it had.
void TbsBitmap::SaveToStream(cl::Stream& stream) const {
    WriteStreamString(stream, name_);
    stream.WriteInt32(width_);
    stream.WriteInt32(height_);
    if (Empty()) return;
    Flush();
    stream.WriteBuffer(bits_, static_cast<std::size_t>(width_) * height_ * sizeof(TbsColor));
}

void TbsBitmap::LoadFromStream(cl::Stream& stream) {
    cl::ustring name;
    ReadStreamString(stream, name);
    const std::int32_t width = stream.ReadInt32();
    const std::int32_t storedHeight = stream.ReadInt32();
    // A height of 0 or below announces rows stored bottom row first.
    const bool bottomUp = storedHeight <= 0;
    const std::int64_t height = std::abs(static_cast<std::int64_t>(storedHeight));
    if (width < 0) throw cl::EReadError(u"Stream read error");
    // Can't overflow: the sides are at most 2^31 - 1 and 2^31, which keeps the product times 4
    // below 2^64.
    const std::uint64_t byteCount = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) * 4;
    // Must come before SetSize, which would throw away the old pixels before a short stream is
    // noticed.
    stream.RequireRemaining(byteCount);
    SetSize(width, static_cast<int>(height));
    name_ = std::move(name);
    // SetSize ignores a zero side, so after a stored 0 x 0 picture a 10 x 10 bitmap still has its
    // size and pixels; only the name is new.
    if (Empty() || width_ != width || height_ != height) return;
    stream.ReadBuffer(bits_, static_cast<std::size_t>(byteCount));
    if (bottomUp) FlipVert();
}

void TbsBitmap::Assign(const cl::TPersistent* source) {
    if (const auto* bitmap = dynamic_cast<const TbsBitmap*>(source)) {
        // Copying onto itself would move the name from itself to itself for nothing.
        if (bitmap == this) return;
        if (!bitmap->Empty()) {
            SetSize(bitmap->width_, bitmap->height_);
            bitmap->Flush();
            Flush();
            std::copy_n(bitmap->bits_, static_cast<std::size_t>(width_) * height_, bits_);
        }
        name_ = bitmap->name_;
        transparent_ = bitmap->transparent_;
        alphaBlend_ = bitmap->alphaBlend_;
        return;
    }
    if (AssignFromPlatform(source)) return;
    cl::TPersistent::Assign(source);
}

void TbsBitmap::AssignTo(cl::TPersistent* dest) const {
    if (AssignToPlatform(dest)) return;
    cl::TPersistent::AssignTo(dest);
}

void TbsBitmap::CheckingAlphaBlend() {
    alphaBlend_ = false;
    if (Empty()) return;
    Flush();
    const std::size_t count = static_cast<std::size_t>(width_) * height_;
    // Alpha 0 and 255 alone need no blending; a single pixel of, say, 128 turns the flag on and
    // ends the search.
    alphaBlend_ = std::any_of(bits_, bits_ + count, [](TbsColor c) {
        const int a = bsAlpha(c);
        return a != 0 && a != 255;
    });
}

// The rectangle overload examines the whole bitmap: callers pass the bitmap's
// own bounds, and a partial answer would mislead the drawing flags.
void TbsBitmap::CheckingAlphaBlend(const cl::TRect&) {
    CheckingAlphaBlend();
}

void TbsBitmap::CheckingTransparent(TbsColor color) {
    transparent_ = false;
    if (Empty()) return;
    Flush();
    const std::size_t count = static_cast<std::size_t>(width_) * height_;
    // The whole pixel is replaced, so its alpha becomes 0 too. With red 200 in color, a red of 195
    // to 205 passes, and green and blue must pass likewise.
    for (TbsColor* p = bits_; p != bits_ + count; ++p) {
        if (std::abs(bsRed(*p) - bsRed(color)) <= 5 && std::abs(bsGreen(*p) - bsGreen(color)) <= 5 &&
            std::abs(bsBlue(*p) - bsBlue(color)) <= 5) {
            *p = TransparentKey;
            transparent_ = true;
        }
    }
}

void TbsBitmap::CheckingTransparent(TbsColor color, const cl::TRect&) {
    CheckingTransparent(color);
}

// Gives the order premultiplied pixels need, no channel above alpha, without scaling: with alpha
// 100, red 180 drops to 100 and green 40 stays.
void TbsBitmap::CheckRGBA() {
    if (Empty()) return;
    Flush();
    const std::size_t count = static_cast<std::size_t>(width_) * height_;
    for (TbsColor* p = bits_; p != bits_ + count; ++p) {
        const int a = bsAlpha(*p);
        *p = bsPack(std::min(bsRed(*p), a), std::min(bsGreen(*p), a), std::min(bsBlue(*p), a), a);
    }
}

// Not repeatable: at alpha 128 a channel of 200 becomes 100, and a second call would make it 50.
void TbsBitmap::CheckRGBA2() {
    if (Empty()) return;
    Flush();
    // c * a / 255 rounded to nearest; with an odd divisor there are no halves.
    const auto scale = [](int c, int a) { return (2 * c * a + 255) / 510; };
    const std::size_t count = static_cast<std::size_t>(width_) * height_;
    for (TbsColor* p = bits_; p != bits_ + count; ++p) {
        const int a = bsAlpha(*p);
        *p = bsPack(scale(bsRed(*p), a), scale(bsGreen(*p), a), scale(bsBlue(*p), a), a);
    }
}

void TbsBitmap::SetAlpha(std::uint8_t alpha) {
    if (Empty()) return;
    SetAlpha(alpha, cl::Rect(0, 0, width_, height_));
}

void TbsBitmap::SetAlpha(std::uint8_t alpha, const cl::TRect& rect) {
    if (Empty()) return;
    // Clipping keeps the row pointers below inside the pixel memory, whatever rectangle is passed.
    const cl::TRect r = cl::IntersectRect(rect, cl::Rect(0, 0, width_, height_));
    if (r.IsEmpty()) return;
    Flush();
    for (int y = r.Top; y < r.Bottom; ++y)
        for (TbsColor* p = PixelPtr(r.Left, y); p != PixelPtr(r.Right, y); ++p)
            *p = (*p & kRgbMask) | (static_cast<TbsColor>(alpha) << 24);
}

void TbsBitmap::AdjustColors(TbsColor (*adjust)(TbsColor, int), int amount) {
    if (Empty()) return;
    Flush();
    const std::size_t count = static_cast<std::size_t>(width_) * height_;
    for (TbsColor* p = bits_; p != bits_ + count; ++p) {
        // Also protects the pixels CheckingTransparent has marked: their alpha is 0, and a changed
        // colour would no longer match the key.
        if (bsAlpha(*p) == 0) continue;
        *p = (adjust(*p, amount) & kRgbMask) | (*p & ~kRgbMask);
    }
}

void TbsBitmap::ChangeBitmapBrightness(int deltaBrightness) {
    if (deltaBrightness != 0) AdjustColors(ChangeColorBrightness, deltaBrightness);
}

// Has no shortcut for 0, unlike its neighbours: here 0 is a hue to set, not a change of nothing.
void TbsBitmap::SetBitmapHue(int hue) {
    AdjustColors(SetColorHue, hue);
}

void TbsBitmap::ChangeBitmapSat(int deltaSat) {
    // Skipping 0 spares the pixels a trip through HSL and its rounding.
    if (deltaSat != 0) AdjustColors(ChangeColorSat, deltaSat);
}

void TbsBitmap::ChangeBitmapHue(int deltaHue) {
    if (deltaHue != 0) AdjustColors(ChangeColorHue, deltaHue);
}

void TbsBitmap::FlipVert() {
    if (Empty()) return;
    Flush();
    // Swaps rows in pairs from the outside in; with 5 rows, 0 and 4 then 1 and 3 change places and
    // row 2 stays.
    for (int i = 0; i < height_ / 2; ++i)
        std::swap_ranges(ScanLine(i), ScanLine(i) + width_, ScanLine(height_ - 1 - i));
}

// Fades alpha only and leaves the colour channels as they are. With height 10, divisor 3 and alpha
// 255, row 0 gets 85, row 1 gets 204 / 3 = 68, and rows 5 to 9 get 0.
void TbsBitmap::Reflect(int divisor) {
    if (Empty()) return;
    FlipVert();
    double factor = 1.0;
    for (int y = 0; y < height_; ++y) {
        for (TbsColor* p = ScanLine(y); p != ScanLine(y) + width_; ++p) {
            const int a = bsAlpha(*p);
            if (a == 0) continue;
            // The factor falls below 0 in the lower half, so the result is held at 0 before it is
            // shifted into the alpha byte.
            const int faded = std::max(0, RoundHalfEven(factor * a) / divisor);
            *p = (*p & kRgbMask) | (static_cast<TbsColor>(faded) << 24);
        }
        factor -= 2.0 / height_;
    }
}

void TbsBitmap::Reflection() {
    Reflect(3);
}
void TbsBitmap::Reflection2() {
    Reflect(4);
}
void TbsBitmap::Reflection3() {
    Reflect(2);
}

// The link is given this bitmap itself, not a copy of the pixels, and rect goes in unclipped.
std::unique_ptr<TbsBitmapLink> TbsBitmap::GetBitmapLink(const cl::TRect& rect) {
    auto link = std::make_unique<TbsBitmapLink>();
    link->SetImage(this);
    link->SetName(name_);
    link->SetRect(rect);
    return link;
}

std::unique_ptr<TbsBitmapLink> TbsBitmap::GetBitmapLink(const cl::ustring& rect) {
    return GetBitmapLink(ParseRectText(rect));
}

} // namespace skincore
