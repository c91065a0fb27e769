/*
 * Blends, blurs, recolours and turns 24-bit pictures by working straight on their bytes. surface_
 * owns the pixels and bits_ is a borrowed pointer into them; Pixel and ScanLine use it without
 * flushing, so pixel loops are preceded by a call to Bits(), often made only for its flush. The
 * gradient transitions turn kf into one weight per column or row, 1 for the own picture and 0 for
 * bmp, and hand the weights to MixRun. The blurs overwrite the picture they read from, which makes
 * their loop order part of the result, whereas Wave reads from a copy.
 */
#include "skin/core/effects/TbsEffectBmp.h"

#include "skin/core/bitmaps/BsColor.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

namespace skincore {

namespace {

// Callers compute in int, so 250 + 20 arrives as 270 and becomes 255; a bare cast to a byte would
// wrap it to 14.
std::uint8_t ClampChannel(int value) noexcept {
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

double Progress(double kf) noexcept {
    return std::clamp(kf, 0.0, 1.0);
}

// The place of a split-blur sample: offset by amount, or the mirrored place at
// the picture's edges, never beyond the last row or column.
int SampleBelow(int at, int amount) noexcept {
    return at - amount < 0 ? at : at - amount;
}
// For at 0 and an amount of at least size, size - at is size itself, one past the end; the outer
// min brings it back to size - 1.
int SampleAbove(int at, int amount, int size) noexcept {
    return std::min(at + amount >= size ? size - at : at + amount, size - 1);
}

bool IsWhite(const std::uint8_t* p) noexcept {
    return p[0] == 255 && p[1] == 255 && p[2] == 255;
}

// Uniform integers in 0..amount-1 for the noise effects: a xorshift generator,
// cheap enough for one value per channel of a form, seeded differently for
// each effect.
class NoiseSource {
public:
    explicit NoiseSource(int amount) : amount_(static_cast<std::uint64_t>(amount)) {
        static std::atomic<std::uint32_t> calls{0};
        // The counter makes two sources start differently even if random_device repeats a value,
        // and being atomic it allows them to be built on several threads.
        state_ = 0x9E3779B9u * (++calls) ^ static_cast<std::uint32_t>(std::random_device{}());
        // Zero is a fixed point of the xorshift steps: from it Next would return 0 for ever.
        if (state_ == 0) state_ = 1;
    }
    int Next() noexcept {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // Takes the high half of a 64-bit product to scale the state down to the range without a
        // division: with amount 10, a state of 0x80000000 gives 5.
        return static_cast<int>((static_cast<std::uint64_t>(state_) * amount_) >> 32);
    }

private:
    std::uint64_t amount_;
    std::uint32_t state_;
};

} // namespace

// With a side of zero or less the fields keep their defaults, and the null bits_ is what the
// operations test to do nothing. Create throws when it cannot supply the pixels, so a picture
// built with positive sides has bits_ set.
TbsEffectBmp::TbsEffectBmp(int cx, int cy) {
    if (cx <= 0 || cy <= 0) return;
    surface_ = EffectSurface::Create(cx, cy);
    width_ = cx;
    height_ = cy;
    stride_ = EffectStride(cx);
    bits_ = surface_->Bits();
}

TbsEffectBmp::~TbsEffectBmp() = default;

// Equal sizes mean equal strides, so one memcpy of Size() bytes carries the rows together with
// their padding. An empty source gives an empty copy.
std::unique_ptr<TbsEffectBmp> TbsEffectBmp::CreateCopy(const TbsEffectBmp& source) {
    auto copy = std::make_unique<TbsEffectBmp>(source.width_, source.height_);
    if (source.bits_) std::memcpy(copy->Bits(), source.Bits(), static_cast<std::size_t>(source.Size()));
    return copy;
}

// Drawing done through Handle() may still be queued, so it is flushed before the bytes are handed
// out. The pointer stays good for the life of the picture, but drawing through the handle again
// calls for a new Bits() before the next access.
std::uint8_t* TbsEffectBmp::Bits() noexcept {
    if (surface_) surface_->Flush();
    return bits_;
}

const std::uint8_t* TbsEffectBmp::Bits() const noexcept {
    if (surface_) surface_->Flush();
    return bits_;
}

// The caller's buffer needs room for width_ * 3 bytes, without row padding. For a row outside the
// picture the buffer is left untouched; in an empty picture that is every row.
void TbsEffectBmp::GetScanLine(int y, std::uint8_t* line) const {
    if (y < 0 || y >= height_) return;
    std::memcpy(line, ScanLine(y), static_cast<std::size_t>(width_) * 3);
}

// False if either picture is empty, so the transitions that return on it need no null check of
// their own.
bool TbsEffectBmp::SameSize(const TbsEffectBmp& other) const noexcept {
    return bits_ && other.bits_ && width_ == other.width_ && height_ == other.height_;
}

// Each channel becomes (1 - k) * own + k * other, rounded: at kf 0.25 an own 200 over a 100 gives
// 150 + 25 = 175.
void TbsEffectBmp::Morph(const TbsEffectBmp& bmp, double kf) {
    if (!SameSize(bmp)) return;
    const double k = Progress(kf);
    const double rest = 1 - k;
    const auto mix = [&](int own, int other) { return ClampChannel(RoundHalfEven(rest * own + k * other)); };
    Bits();
    bmp.Bits();
    const int rowBytes = width_ * 3;
    // A form-sized picture goes through one table of every channel pair (the
    // same formula, once per pair); a button-sized one is cheaper without.
    std::vector<std::uint8_t> table;
    // The table costs 65536 mixes, so it pays only when there are more channel bytes than that:
    // 100 x 100 pixels are 30000 bytes and go direct, 200 x 200 are 120000 and use the table.
    if (static_cast<long long>(rowBytes) * height_ > 256 * 256) {
        table.resize(256 * 256);
        for (int own = 0; own < 256; ++own)
            for (int other = 0; other < 256; ++other)
                table[static_cast<std::size_t>(own) * 256 + other] = mix(own, other);
    }
    for (int y = 0; y < height_; ++y) {
        std::uint8_t* row = ScanLine(y);
        const std::uint8_t* other = bmp.ScanLine(y);
        if (table.empty())
            for (int i = 0; i < rowBytes; ++i) row[i] = mix(row[i], other[i]);
        else
            for (int i = 0; i < rowBytes; ++i) row[i] = table[static_cast<std::size_t>(row[i]) * 256 + other[i]];
    }
}

// The pictures may differ in size; pixels without a counterpart in bmp keep their value. (startX,
// startY) belongs to the corner of rct as passed, not as clipped: with rct.Left at -5 and startX
// 0, column 0 mixes with bmp's column 5. Right and Bottom are exclusive here.
void TbsEffectBmp::MorphRect(const TbsEffectBmp& bmp, double kf, const cl::TRect& rct, int startX, int startY) {
    if (!bits_ || !bmp.bits_) return;
    const double k = Progress(kf);
    const cl::TRect r = cl::IntersectRect(rct, cl::Rect(0, 0, width_, height_));
    Bits();
    for (int y = r.Top; y < r.Bottom; ++y) {
        const int sy = startY + y - rct.Top;
        if (sy < 0 || sy >= bmp.height_) continue;
        for (int x = r.Left; x < r.Right; ++x) {
            const int sx = startX + x - rct.Left;
            if (sx < 0 || sx >= bmp.width_) continue;
            std::uint8_t* p = Pixel(x, y);
            const std::uint8_t* other = bmp.Pixel(sx, sy);
            for (int c = 0; c < 3; ++c) p[c] = ClampChannel(RoundHalfEven((1 - k) * p[c] + k * other[c]));
        }
    }
}

// Pairs the pixels as MorphRect does, but Right and Bottom are copied too: a rect from 0 to 9
// covers ten columns. That is why the limits are width_ - 1 and height_ - 1 and the loops use <=.
void TbsEffectBmp::CopyRect(const TbsEffectBmp& bmp, const cl::TRect& rct, int startX, int startY) {
    if (!bits_ || !bmp.bits_) return;
    const int right = std::min(rct.Right, width_ - 1);
    const int bottom = std::min(rct.Bottom, height_ - 1);
    Bits();
    for (int y = std::max(rct.Top, 0); y <= bottom; ++y) {
        const int sy = startY + y - rct.Top;
        if (sy < 0 || sy >= bmp.height_) continue;
        for (int x = std::max(rct.Left, 0); x <= right; ++x) {
            const int sx = startX + x - rct.Left;
            if (sx >= 0 && sx < bmp.width_) std::memcpy(Pixel(x, y), bmp.Pixel(sx, sy), 3);
        }
    }
}

// The band opens along the longer side; a square picture takes the horizontal form.
void TbsEffectBmp::MorphGrad(const TbsEffectBmp& bmp, double kf) {
    if (width_ < height_)
        MorphVGrad(bmp, kf);
    else
        MorphHGrad(bmp, kf);
}

namespace {
// own := round(t * own + (1 - t) * other) byte by byte, t and 1 - t given per
// byte; a plain loop the compiler can vectorise.
void MixRun(std::uint8_t* own, const std::uint8_t* other, const double* t, const double* rest, int n) noexcept {
    for (int i = 0; i < n; ++i) own[i] = ClampChannel(RoundHalfEven(t[i] * own[i] + rest[i] * other[i]));
}

// The weights of a run of pixels, three bytes each, with their complements.
struct ByteWeights {
    // t must stay declared before rest, because the constructor sizes rest from t and members are
    // initialised in declaration order.
    std::vector<double> t;
    std::vector<double> rest;

    explicit ByteWeights(const std::vector<double>& pixels) : t(pixels.size() * 3), rest(t.size()) {
        for (std::size_t i = 0; i < t.size(); ++i) {
            t[i] = pixels[i / 3];
            rest[i] = 1 - t[i];
        }
    }
};
} // namespace

// Needs one weight per column and a bmp of the same size; the callers ensure both. The weights are
// expanded to bytes once and reused for each row.
void TbsEffectBmp::MixColumns(const TbsEffectBmp& bmp, const std::vector<double>& columnWeights) {
    const ByteWeights weights(columnWeights);
    Bits();
    bmp.Bits();
    for (int y = 0; y < height_; ++y)
        MixRun(ScanLine(y), bmp.ScanLine(y), weights.t.data(), weights.rest.data(), width_ * 3);
}

// Opens a band of bmp from the middle outwards. With width 100 and kf 0.5, b is 50 and c is 25:
// columns 25 to 75 become bmp, and to the left the own picture returns by 0.04 per column until it
// is whole at column 0.
void TbsEffectBmp::MorphHGrad(const TbsEffectBmp& bmp, double kf) {
    if (!SameSize(bmp)) return;
    const int w = width_;
    const int b = RoundHalfEven(w * Progress(kf));
    const int c = (w - b) / 2;
    // When the band leaves no margin c is 0, and the fixed step avoids dividing by it.
    const double f = c == 0 ? 1 : 1.0 / c;
    const int h = std::max(0, w / 2 - b / 2);
    const int d = std::min(w - 1, b / 2 + w / 2);
    // The band h..d takes bmp (weight 0 of the own picture); from its edges
    // outwards the own picture returns by f per column, at most whole.
    std::vector<double> weights(static_cast<std::size_t>(w), 0.0);
    double t = 0;
    // The cap matters when halving rounds unevenly: width 100 with b 49 gives c 25 but h 26, and
    // 26 steps of 0.04 would reach 1.04.
    for (int x = h; x >= 0; --x, t = std::min(1.0, t + f)) weights[static_cast<std::size_t>(x)] = t;
    t = 0;
    for (int x = d; x < w; ++x, t = std::min(1.0, t + f)) weights[static_cast<std::size_t>(x)] = t;
    MixColumns(bmp, weights);
}

// The same opening band, by rows. With 11 rows and kf 0.4, b is 4 and d is 3: rows 3 to 7 become
// bmp, and the own picture returns by a third per row until it is whole at rows 0 and 10.
void TbsEffectBmp::MorphVGrad(const TbsEffectBmp& bmp, double kf) {
    if (!SameSize(bmp)) return;
    const int hgt = height_;
    const int b = RoundHalfEven(hgt * Progress(kf));
    const int d = (hgt - b - 1) / 2;
    // With d at 0 the step is 0 too, so the weights all stay 0 and bmp fills the picture.
    const double g = d == 0 ? 0 : 1.0 / d;
    const int first = std::max(0, hgt / 2 - b / 2);
    const int last = std::min(hgt - 1, b / 2 + hgt / 2);
    std::vector<double> rowWeights(static_cast<std::size_t>(hgt), 0.0);
    double t = 0;
    for (int y = first; y >= 0; --y, t += g) rowWeights[static_cast<std::size_t>(y)] = t;
    t = 0;
    for (int y = last; y < hgt; ++y, t += g) rowWeights[static_cast<std::size_t>(y)] = t;
    Bits();
    bmp.Bits();
    std::vector<double> tRow(static_cast<std::size_t>(width_) * 3);
    std::vector<double> restRow(tRow.size());
    for (int y = 0; y < hgt; ++y) {
        std::fill(tRow.begin(), tRow.end(), rowWeights[static_cast<std::size_t>(y)]);
        std::fill(restRow.begin(), restRow.end(), 1 - rowWeights[static_cast<std::size_t>(y)]);
        MixRun(ScanLine(y), bmp.ScanLine(y), tRow.data(), restRow.data(), width_ * 3);
    }
}

// bmp enters from the left with a soft edge. With width 100 and kf 0.5, b is 50: the own weight is
// 0 at column 0, 0.5 at column 25 and 1 from column 50 on.
void TbsEffectBmp::MorphLeftGrad(const TbsEffectBmp& bmp, double kf) {
    if (!SameSize(bmp)) return;
    // At least 1, so that the step below never divides by zero, even at kf 0 or for a picture one
    // column wide.
    const int b = std::max(1, std::min(width_ - 1, RoundHalfEven(width_ * Progress(kf))));
    const double step = 1.0 / b;
    const int last = std::min(b, width_ - 1);
    // Columns beyond b keep the own picture: weight 1.
    std::vector<double> weights(static_cast<std::size_t>(width_), 1.0);
    double t = 0;
    for (int x = 0; x <= last; ++x, t += step) weights[static_cast<std::size_t>(x)] = t;
    MixColumns(bmp, weights);
}

// bmp enters from the right. With width 100 and kf 0.25, c is 75 and the step 0.04: the own weight
// is 0 at column 99, 0.96 at column 75 and 1 to the left of it.
void TbsEffectBmp::MorphRightGrad(const TbsEffectBmp& bmp, double kf) {
    if (!SameSize(bmp)) return;
    // Keeping c at or below width_ - 1 leaves at least one column for the ramp.
    const int c = std::clamp(width_ - RoundHalfEven(width_ * Progress(kf)), 0, width_ - 1);
    const double step = width_ - c <= 0 ? 1 : 1.0 / (width_ - c);
    std::vector<double> weights(static_cast<std::size_t>(width_), 1.0);
    double t = 0;
    for (int x = width_ - 1; x >= c; --x, t += step) weights[static_cast<std::size_t>(x)] = t;
    MixColumns(bmp, weights);
}

// bmp pushes the own picture out to the right. With width 100 and kf 0.3, b is 30: own columns 0
// to 68 move to 31 to 99, and columns 0 to 30 take bmp's 69 to 99.
void TbsEffectBmp::MorphPush(const TbsEffectBmp& bmp, double kf) {
    if (!SameSize(bmp)) return;
    const int w = width_;
    const int b = std::clamp(RoundHalfEven(w * Progress(kf)), 0, w - 1);
    Bits();
    bmp.Bits();
    for (int y = 0; y < height_; ++y) {
        std::uint8_t* row = ScanLine(y);
        // Own pixels move right by b + 1; the columns freed take bmp's right end.
        std::memmove(row + (b + 1) * 3, row, static_cast<std::size_t>(w - b - 1) * 3);
        // Must follow the move, which still needs the own pixels in these columns.
        for (int x = 0; x <= b; ++x) std::memcpy(row + x * 3, bmp.Pixel(std::min(w - b - 1 + x, w - 1), y), 3);
    }
}

// bmp slides in over the left side while the own picture stays put. With width 100 and kf 0.3,
// columns 0 to 29 take bmp's 70 to 99.
void TbsEffectBmp::MorphLeftSlide(const TbsEffectBmp& bmp, double kf) {
    if (!SameSize(bmp)) return;
    const int w = width_;
    const int b = std::min(w, std::max(1, std::min(w - 1, RoundHalfEven(w * Progress(kf)))));
    Bits();
    bmp.Bits();
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < b; ++x) std::memcpy(Pixel(x, y), bmp.Pixel(std::min(w - b + x, w - 1), y), 3);
}

// The mirror case: bmp's left end slides in from the right, so with width 100 and kf 0.3 columns
// 70 to 99 take bmp's 0 to 29. Each row is one unbroken run and needs a single memcpy.
void TbsEffectBmp::MorphRightSlide(const TbsEffectBmp& bmp, double kf) {
    if (!SameSize(bmp)) return;
    const int w = width_;
    const int b = std::min(w, std::max(1, std::min(w - 1, RoundHalfEven(w * Progress(kf)))));
    Bits();
    bmp.Bits();
    for (int y = 0; y < height_; ++y) std::memcpy(Pixel(w - b, y), bmp.Pixel(0, y), static_cast<std::size_t>(b) * 3);
}

namespace {
// Applies a per-channel value table to every pixel.
void ApplyTable(std::uint8_t* bits, int width, int height, int stride, const std::array<std::uint8_t, 256>& table) {
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = bits + static_cast<std::ptrdiff_t>(y) * stride;
        // Stops at width * 3, so the padding bytes of a row are not touched.
        for (int i = 0; i < width * 3; ++i) row[i] = table[row[i]];
    }
}
} // namespace

// Moves each channel towards 255 by the share k: at kf 0.2 a 100 becomes 80 + 51 = 131. The result
// depends on the channel value alone, so 256 calculations serve a picture of any size.
void TbsEffectBmp::ChangeBrightness(double kf) {
    if (!bits_) return;
    const double k = Progress(kf);
    std::array<std::uint8_t, 256> table{};
    for (int c = 0; c < 256; ++c)
        table[static_cast<std::size_t>(c)] = ClampChannel(RoundHalfEven((1 - k) * c + k * 255));
    ApplyTable(Bits(), width_, height_, stride_, table);
}

// Scales each channel towards 0: at kf 0.2 a 100 becomes 80.
void TbsEffectBmp::ChangeDarkness(double kf) {
    if (!bits_) return;
    const double k = Progress(kf);
    std::array<std::uint8_t, 256> table{};
    for (int c = 0; c < 256; ++c) table[static_cast<std::size_t>(c)] = ClampChannel(RoundHalfEven((1 - k) * c));
    ApplyTable(Bits(), width_, height_, stride_, table);
}

void TbsEffectBmp::Invert() {
    if (!bits_) return;
    std::array<std::uint8_t, 256> table{};
    for (int c = 0; c < 256; ++c) table[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(255 - c);
    ApplyTable(Bits(), width_, height_, stride_, table);
}

void TbsEffectBmp::GrayScale() {
    if (!bits_) return;
    Bits();
    for (int y = 0; y < height_; ++y) {
        std::uint8_t* p = ScanLine(y);
        for (int x = 0; x < width_; ++x, p += 3) {
            // Bytes run blue, green, red, hence 0.3 for p[2]. The weights add up to 1, so a pixel
            // that is already grey keeps its level; pure green 255 becomes 150.
            const std::uint8_t grey = ClampChannel(RoundHalfEven(0.3 * p[2] + 0.59 * p[1] + 0.11 * p[0]));
            p[0] = p[1] = p[2] = grey;
        }
    }
}

// The sample places come from this picture's size, so source must be at least as large. The shift
// drops the remainder: 10, 11, 11 and 11 add up to 43 and give 10. out may point into source,
// since each channel is read before it is written.
void TbsEffectBmp::SplitSample(const TbsEffectBmp& source, int x, int y, int amount, std::uint8_t* out) const noexcept {
    const int up = SampleBelow(y, amount);
    const int down = SampleAbove(y, amount, height_);
    const int left = SampleBelow(x, amount);
    const int right = SampleAbove(x, amount, width_);
    const std::uint8_t* a = source.Pixel(left, up);
    const std::uint8_t* b = source.Pixel(right, up);
    const std::uint8_t* c = source.Pixel(left, down);
    const std::uint8_t* d = source.Pixel(right, down);
    for (int i = 0; i < 3; ++i) out[i] = static_cast<std::uint8_t>((a[i] + b[i] + c[i] + d[i]) >> 2);
}

// Gives what SplitSample would for each pixel, without working out the places again each time.
// Since up, down and p point into the same picture, later pixels average values already blurred;
// another loop order would give another picture.
void TbsEffectBmp::SplitBlur(int amount) {
    if (amount <= 0 || !bits_) return;
    Bits();
    // The sample columns of every x, as byte offsets, worked out once; rows
    // are read and written in place, in the same order as pixel by pixel.
    std::vector<int> left(static_cast<std::size_t>(width_));
    std::vector<int> right(left.size());
    for (int x = 0; x < width_; ++x) {
        left[static_cast<std::size_t>(x)] = SampleBelow(x, amount) * 3;
        right[static_cast<std::size_t>(x)] = SampleAbove(x, amount, width_) * 3;
    }
    for (int y = 0; y < height_; ++y) {
        const std::uint8_t* up = ScanLine(SampleBelow(y, amount));
        const std::uint8_t* down = ScanLine(SampleAbove(y, amount, height_));
        std::uint8_t* p = ScanLine(y);
        for (int x = 0; x < width_; ++x, p += 3) {
            const int l = left[static_cast<std::size_t>(x)];
            const int r = right[static_cast<std::size_t>(x)];
            for (int c = 0; c < 3; ++c)
                p[c] = static_cast<std::uint8_t>((up[l + c] + up[r + c] + down[l + c] + down[r + c]) >> 2);
        }
    }
}

// Fills each block with the colour of its top left pixel. Blocks at the right and bottom are cut
// short: width 10 with size 4 gives columns 0 to 3, 4 to 7 and 8 to 9.
void TbsEffectBmp::Mosaic(int size) {
    if (size <= 0 || !bits_) return;
    Bits();
    for (int top = 0; top < height_; top += size)
        for (int left = 0; left < width_; left += size) {
            // Held apart because the block's first pixel is itself among those written.
            std::uint8_t color[3];
            std::memcpy(color, Pixel(left, top), 3);
            for (int y = top; y < std::min(top + size, height_); ++y)
                for (int x = left; x < std::min(left + size, width_); ++x) std::memcpy(Pixel(x, y), color, 3);
        }
}

void TbsEffectBmp::AddMonoNoise(int amount) {
    if (amount <= 0 || !bits_) return;
    NoiseSource noise(amount);
    Bits();
    for (int y = 0; y < height_; ++y) {
        std::uint8_t* p = ScanLine(y);
        for (int x = 0; x < width_; ++x, p += 3) {
            // Centred on zero: amount 10 gives -5 to 4. One value serves all three channels, so
            // the noise changes the brightness and adds no colour of its own.
            const int r = noise.Next() - amount / 2;
            for (int c = 0; c < 3; ++c) p[c] = ClampChannel(p[c] + r);
        }
    }
}

// Draws a new value for each channel instead of each pixel, which tints the pixels as well.
void TbsEffectBmp::AddColorNoise(int amount) {
    if (amount <= 0 || !bits_) return;
    NoiseSource noise(amount);
    Bits();
    for (int y = 0; y < height_; ++y) {
        std::uint8_t* p = ScanLine(y);
        for (int i = 0; i < width_ * 3; ++i) p[i] = ClampChannel(p[i] + noise.Next() - amount / 2);
    }
}

// Each pixel is fetched from a place shifted sideways by a sine of its row and up or down by a
// sine of its column. With yDiv 10 and ratioVal 5, row 16 reads about 5 columns further right.
// Larger divisors make longer waves; places beyond the edges are clamped to them.
void TbsEffectBmp::Wave(int xDiv, int yDiv, int ratioVal) {
    if (xDiv == 0 || yDiv == 0 || !bits_) return;
    // The shifted places may already have been overwritten, so the reads need an untouched copy.
    const auto copy = CreateCopy(*this);
    Bits();
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const int sx =
                std::clamp(RoundHalfEven(x + ratioVal * std::sin(static_cast<double>(y) / yDiv)), 0, width_ - 1);
            const int sy =
                std::clamp(RoundHalfEven(y + ratioVal * std::sin(static_cast<double>(x) / xDiv)), 0, height_ - 1);
            std::memcpy(Pixel(x, y), copy->Pixel(sx, sy), 3);
        }
}

// The masked effects index msk with this picture's coordinates, so it may be taller but must not
// be shorter or of another width.
bool TbsEffectBmp::MaskUsable(const TbsEffectBmp& msk) const noexcept {
    return bits_ && msk.bits_ && msk.width_ == width_ && msk.height_ >= height_;
}

// Looks at the same four places SplitSample averages, so it is true when the blur would draw on at
// least one excluded pixel.
bool TbsEffectBmp::MaskEdge(const TbsEffectBmp& msk, int x, int y, int amount) const noexcept {
    const int up = SampleBelow(y, amount);
    const int down = SampleAbove(y, amount, height_);
    const int left = SampleBelow(x, amount);
    const int right = SampleAbove(x, amount, width_);
    return IsWhite(msk.Pixel(left, up)) || IsWhite(msk.Pixel(right, up)) || IsWhite(msk.Pixel(left, down)) ||
           IsWhite(msk.Pixel(right, down));
}

void TbsEffectBmp::MaskBlur(const TbsEffectBmp& msk, int amount) {
    if (amount <= 0 || !MaskUsable(msk)) return;
    Bits();
    msk.Bits();
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (!IsWhite(msk.Pixel(x, y))) SplitSample(*this, x, y, amount, Pixel(x, y));
}

// Softens only the pixels that lie near excluded ones, where MaskBlur blurs everything that is not
// excluded.
void TbsEffectBmp::MaskAntialiasing(const TbsEffectBmp& msk, int amount) {
    if (amount <= 0 || !MaskUsable(msk)) return;
    Bits();
    msk.Bits();
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (!IsWhite(msk.Pixel(x, y)) && MaskEdge(msk, x, y, amount)) SplitSample(*this, x, y, amount, Pixel(x, y));
}

void TbsEffectBmp::MaskFillColor(const TbsEffectBmp& msk, cl::TColor color, double kf) {
    if (!MaskUsable(msk)) return;
    const cl::TColor rgb = cl::ColorToRGB(color);
    // Kept in the byte order of a pixel, so that one index c serves both.
    const double fill[3] = {static_cast<double>(cl::ColorBlue(rgb)), static_cast<double>(cl::ColorGreen(rgb)),
                            static_cast<double>(cl::ColorRed(rgb))};
    Bits();
    msk.Bits();
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            if (IsWhite(msk.Pixel(x, y))) continue;
            std::uint8_t* p = Pixel(x, y);
            for (int c = 0; c < 3; ++c) p[c] = ClampChannel(RoundHalfEven((1 - kf) * p[c] + kf * fill[c]));
        }
}

// In a picture 3 wide and 2 high, the top right pixel (2, 0) lands at (0, 0). A dst of height_ x
// width_ holds the whole turn. It must be another picture, as pixels are written while others are
// still to be read.
void TbsEffectBmp::Rotate90_1(TbsEffectBmp& dst) const {
    if (!bits_ || !dst.bits_) return;
    Bits();
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const int tx = y;
            const int ty = width_ - 1 - x;
            if (tx < dst.width_ && ty < dst.height_) std::memcpy(dst.Pixel(tx, ty), Pixel(x, y), 3);
        }
}

// Here the bottom left pixel of a 3 x 2 picture, (0, 1), lands at (0, 0); the demands on dst are
// the same as for Rotate90_1.
void TbsEffectBmp::Rotate90_2(TbsEffectBmp& dst) const {
    if (!bits_ || !dst.bits_) return;
    Bits();
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const int tx = height_ - 1 - y;
            const int ty = x;
            if (tx < dst.width_ && ty < dst.height_) std::memcpy(dst.Pixel(tx, ty), Pixel(x, y), 3);
        }
}

void TbsEffectBmp::FlipVert(TbsEffectBmp& dst) const {
    if (!bits_ || !dst.bits_) return;
    Bits();
    const int columns = std::min(width_, dst.width_);
    for (int y = 0; y < height_; ++y) {
        // A dst that is too low receives the lower rows: of 10 rows into 4, rows 9 to 6 land in 0
        // to 3.
        const int ty = height_ - 1 - y;
        if (ty < dst.height_) std::memmove(dst.Pixel(0, ty), Pixel(0, y), static_cast<std::size_t>(columns) * 3);
    }
}

void TbsEffectBmp::Resize(TbsEffectBmp& dst) const {
    if (!bits_ || !dst.bits_) return;
    const double fx = static_cast<double>(dst.width_ - 1) / width_;
    const double fy = static_cast<double>(dst.height_ - 1) / height_;
    // The extra one makes neighbouring blocks overlap rather than leave gaps, and keeps a block at
    // least one pixel wide when shrinking. Where blocks overlap the later source pixel wins.
    const int blockW = RoundHalfEven(fx) + 1;
    const int blockH = RoundHalfEven(fy) + 1;
    Bits();
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const int left = RoundHalfEven(fx * x);
            const int top = RoundHalfEven(fy * y);
            for (int ty = top; ty < std::min(top + blockH, dst.height_); ++ty)
                for (int tx = left; tx < std::min(left + blockW, dst.width_); ++tx)
                    std::memcpy(dst.Pixel(tx, ty), Pixel(x, y), 3);
        }
}

} // namespace skincore
