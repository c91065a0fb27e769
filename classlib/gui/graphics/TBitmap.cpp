/*
 * Keeps a picture in a DIB section that both GDI and direct memory access can reach. Recreate is
 * the one place that allocates the section; it swaps in the new one together with its size,
 * format, colour table and bits pointer, and leaves the change notice to its callers. GDI work
 * goes through MemoryDC, which selects the section into a lazily made DC that the canvas also
 * draws on. Code that reads or writes the bits directly calls GdiFlush first, so that batched
 * drawing has reached memory. Loading, assigning and colour mapping are built from these parts and
 * from the PixelBuffer conversions.
 */
#include "classlib/gui/graphics/TBitmap.h"

#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/graphics/TPicture.h"
#include "classlib/image/Bmp.h"
#include "classlib/text/StrUtils.h"
#include "classlib/text/win/WideText.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace cl {

// The bitmap's canvas draws on the bitmap's memory DC and reports each drawing
// as a change of the bitmap.
class TBitmapCanvas : public TCanvas {
public:
    explicit TBitmapCanvas(TBitmap& bitmap) : bitmap_(bitmap) {}

protected:
    // The DC belongs to the bitmap; the canvas only borrows it, which is why the bitmap detaches
    // or destroys the canvas before freeing the DC.
    void CreateHandle() override { SetHandle(bitmap_.MemoryDC()); }
    void Changed() override {
        TCanvas::Changed();
        bitmap_.Changed();
    }

private:
    TBitmap& bitmap_;
};

namespace {

int BitsOf(TPixelFormat format) {
    switch (format) {
    case pf1bit:
        return 1;
    case pf4bit:
        return 4;
    case pf8bit:
        return 8;
    case pf24bit:
        return 24;
    default:
        return 32;
    }
}

// Reduces a format to one of the five that a section is made in; whatever is not listed becomes
// pf32bit. Comparing formats only after this step keeps a request for pfDevice on a 32-bit bitmap
// from causing a rebuild.
TPixelFormat Normalised(TPixelFormat format) {
    switch (format) {
    case pf1bit:
    case pf4bit:
    case pf8bit:
    case pf24bit:
        return format;
    default:
        return pf32bit;
    }
}

// RGBQUAD stores blue first, so the arguments are turned round here; the reserved byte stays 0.
RGBQUAD Quad(int red, int green, int blue) {
    return RGBQUAD{static_cast<BYTE>(blue), static_cast<BYTE>(green), static_cast<BYTE>(red), 0};
}

// The 16 colours of the classic display, in their usual order.
std::vector<RGBQUAD> SixteenColors() {
    return {Quad(0, 0, 0),       Quad(128, 0, 0),   Quad(0, 128, 0),   Quad(128, 128, 0),
            Quad(0, 0, 128),     Quad(128, 0, 128), Quad(0, 128, 128), Quad(192, 192, 192),
            Quad(128, 128, 128), Quad(255, 0, 0),   Quad(0, 255, 0),   Quad(255, 255, 0),
            Quad(0, 0, 255),     Quad(255, 0, 255), Quad(0, 255, 255), Quad(255, 255, 255)};
}

std::vector<RGBQUAD> DefaultColorTable(TPixelFormat format) {
    switch (format) {
    case pf1bit:
        return {Quad(0, 0, 0), Quad(255, 255, 255)};
    case pf4bit:
        return SixteenColors();
    case pf8bit: {
        // The 16 colours, a 6 x 6 x 6 cube and a grey ramp: 256 entries.
        std::vector<RGBQUAD> table = SixteenColors();
        // The cube follows the 16 fixed colours, so its entry for r, g, b is 16 + 36r + 6g + b:
        // r=1, g=2, b=3 gives index 67 with the colour 51, 102, 153.
        for (int r = 0; r < 6; ++r)
            for (int g = 0; g < 6; ++g)
                for (int b = 0; b < 6; ++b) table.push_back(Quad(r * 51, g * 51, b * 51));
        // 16 + 216 entries leave room for 24 greys, running from 8 to 238 in steps of 10.
        for (int i = 0; table.size() < 256; ++i) table.push_back(Quad(8 + i * 10, 8 + i * 10, 8 + i * 10));
        return table;
    }
    default:
        return {};
    }
}

std::uint32_t QuadToPixel(const RGBQUAD& q) {
    return 0xFF000000u | (std::uint32_t{q.rgbRed} << 16) | (std::uint32_t{q.rgbGreen} << 8) | q.rgbBlue;
}

// Picks the entry with the smallest squared RGB distance, ignoring alpha; on a tie the lower index
// wins, and an empty table gives 0. In a black and white table, grey 128 is 49152 from black and
// 48387 from white, so it becomes index 1.
int NearestIndex(const std::vector<RGBQUAD>& table, std::uint32_t pixel) {
    const int r = static_cast<int>((pixel >> 16) & 0xFF);
    const int g = static_cast<int>((pixel >> 8) & 0xFF);
    const int b = static_cast<int>(pixel & 0xFF);
    int best = 0;
    // Above the largest possible distance, 3 * 255 * 255 = 195075, so the first entry is always
    // taken.
    int bestDistance = 1 << 30;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const int dr = table[i].rgbRed - r;
        const int dg = table[i].rgbGreen - g;
        const int db = table[i].rgbBlue - b;
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(i);
            if (distance == 0) break;
        }
    }
    return best;
}

// BITMAPINFO declares room for a single colour; this has the same layout with space for the 256
// that an 8-bit section needs.
struct BitmapInfo {
    BITMAPINFOHEADER header;
    RGBQUAD colors[256];
};

} // namespace

// Defined here rather than in the header because the unique_ptr member needs TBitmapCanvas to be a
// complete type.
TBitmap::TBitmap() = default;

TBitmap::TBitmap(int width, int height, TPixelFormat format) {
    format_ = Normalised(format);
    colorTable_ = DefaultColorTable(format_);
    Recreate(width, height, format_, false);
}

TBitmap::~TBitmap() {
    // The canvas lets the DC go before the DC and the DIB section are freed.
    canvas_.reset();
    dcSelection_.Restore();
}

int TBitmap::BitsPerPixel() const noexcept {
    return BitsOf(format_);
}

// Rows are padded to a multiple of 4 bytes, as DIBs require: 5 pixels of 24 bits are 120 bits,
// which round up to 4 units of 32 bits, or 16 bytes.
int TBitmap::BytesPerScanLine() const noexcept {
    return ((width_ * BitsPerPixel() + 31) / 32) * 4;
}

// The DC and the selection are mutable, so const methods can call this too. Without a section the
// DC is still returned, holding only the bitmap GDI gives a new memory DC.
HDC TBitmap::MemoryDC() const {
    if (!dc_) {
        dc_.Reset(::CreateCompatibleDC(nullptr));
        if (!dc_) throw EOutOfResources(u"Out of system resources for a bitmap");
    }
    if (bitmap_ && !dcSelection_.Active()) dcSelection_ = ObjectSelection(dc_.Get(), bitmap_.Get());
    return dc_.Get();
}

// Builds the new section completely before touching the old one, so a failed allocation throws
// with the present picture still in place. If either dimension is 0, no section is made and both
// sizes become 0, while the format and table are still taken over.
void TBitmap::Recreate(int width, int height, TPixelFormat format, bool keepPicture) {
    Assert(width >= 0 && height >= 0, u"A bitmap's size cannot be negative");
    format = Normalised(format);
    // An unchanged format keeps its present colour table. Callers that bring their own table rely
    // on this: they set format_ and colorTable_ first, then call Recreate.
    std::vector<RGBQUAD> table = format == format_ && !colorTable_.empty() ? colorTable_ : DefaultColorTable(format);

    UniqueBitmap created;
    void* bits = nullptr;
    if (width > 0 && height > 0) {
        BitmapInfo info{};
        info.header.biSize = sizeof info.header;
        info.header.biWidth = width;
        // A positive height asks for a bottom-up section, the order Row counts on.
        info.header.biHeight = height;
        info.header.biPlanes = 1;
        info.header.biBitCount = static_cast<WORD>(BitsOf(format));
        info.header.biCompression = BI_RGB;
        info.header.biClrUsed = static_cast<DWORD>(table.size());
        std::copy(table.begin(), table.end(), info.colors);
        created.Reset(
            ::CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0));
        if (!created) throw EOutOfResources(u"Out of system resources for a bitmap");
    }

    // The copy goes through GDI, which converts between depths, so this also serves a change of
    // pixel format. It has to happen while the old section is still selected in the memory DC.
    if (keepPicture && created && bitmap_) {
        UniqueMemoryDC target(::CreateCompatibleDC(nullptr));
        ObjectSelection selected(target.Get(), created.Get());
        ::BitBlt(target.Get(), 0, 0, std::min(width, width_), std::min(height, height_), MemoryDC(), 0, 0, SRCCOPY);
    }

    // GDI does not delete a bitmap that is selected in a DC, so the old section is deselected
    // before the assignment below frees it.
    dcSelection_.Restore();
    bitmap_ = std::move(created);
    bits_ = bits;
    width_ = bitmap_ ? width : 0;
    height_ = bitmap_ ? height : 0;
    format_ = format;
    colorTable_ = std::move(table);
    // The same DC gets the new section, so a canvas that already holds this DC goes on drawing,
    // now on the new picture.
    if (dc_ && bitmap_) dcSelection_ = ObjectSelection(dc_.Get(), bitmap_.Get());
}

void TBitmap::SetSize(int width, int height) {
    // Negative sizes count as 0, which also keeps them away from the assertion in Recreate.
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == width_ && height == height_) return;
    Recreate(width, height, format_, true);
    Changed();
}

void TBitmap::SetPixelFormat(TPixelFormat format) {
    format = Normalised(format);
    if (format == format_) return;
    Recreate(width_, height_, format, true);
    Changed();
}

void TBitmap::SetMonochrome(bool monochrome) {
    if (monochrome == Monochrome()) return;
    // Turning monochrome off gives 24 bits, whatever the depth was before it was turned on.
    SetPixelFormat(monochrome ? pf1bit : pf24bit);
}

std::vector<RGBQUAD> TBitmap::ColorTable() const {
    return colorTable_;
}

void TBitmap::SetColorTable(std::span<const RGBQUAD> colors) {
    if (BitsPerPixel() > 8) return;
    // At most 2 to the power of the depth fit: of 20 colours given to a 4-bit bitmap, the first 16
    // are used.
    const std::size_t count = std::min<std::size_t>(colors.size(), std::size_t{1} << BitsPerPixel());
    colorTable_.assign(colors.begin(), colors.begin() + static_cast<std::ptrdiff_t>(count));
    // GDI changes the table of the section selected in the given DC, and MemoryDC makes sure that
    // it is this one. The member copy serves the conversions that bypass GDI.
    if (bitmap_) ::SetDIBColorTable(MemoryDC(), 0, static_cast<UINT>(count), colorTable_.data());
    Changed();
}

// With a height of 3, y = 0 lies two row lengths into the memory and y = 2 at its start. Needs a
// section and a y within the height; it does not check.
std::uint8_t* TBitmap::Row(int y) const {
    // The DIB section is bottom-up: the top row is stored last.
    return static_cast<std::uint8_t*>(bits_) +
           static_cast<std::size_t>(height_ - 1 - y) * static_cast<std::size_t>(BytesPerScanLine());
}

void* TBitmap::ScanLine(int y) {
    Assert(y >= 0 && y < height_, u"Scan line index out of range");
    ::GdiFlush();
    return Row(y);
}

TCanvas& TBitmap::Canvas() {
    if (!canvas_) canvas_ = std::make_unique<TBitmapCanvas>(*this);
    return *canvas_;
}

// The given bitmap must not be selected into another DC, since GDI allows only one at a time and
// it is selected here for copying. A null or unreadable handle empties the bitmap.
void TBitmap::SetHandle(HBITMAP bitmap) {
    // Taking the bitmap's own handle as a new one would delete the section still in use.
    if (bitmap && bitmap == bitmap_.Get()) return;
    // Declared before the DC and the selection below, so it is destroyed after them: the bitmap is
    // deselected first, then deleted.
    UniqueBitmap given(bitmap);
    BITMAP description{};
    if (!bitmap || ::GetObjectW(bitmap, sizeof description, &description) == 0) {
        Recreate(0, 0, format_, false);
        Changed();
        return;
    }
    const int bits = description.bmBitsPixel * description.bmPlanes;
    const TPixelFormat format = bits == 1    ? pf1bit
                                : bits == 4  ? pf4bit
                                : bits == 8  ? pf8bit
                                : bits == 24 ? pf24bit
                                             : pf32bit;
    std::vector<RGBQUAD> table;
    UniqueMemoryDC source(::CreateCompatibleDC(nullptr));
    ObjectSelection selected(source.Get(), bitmap);
    if (bits <= 8) {
        table.resize(std::size_t{1} << bits);
        const UINT count = ::GetDIBColorTable(source.Get(), 0, static_cast<UINT>(table.size()), table.data());
        // A device bitmap has no colour table and yields a count of 0, so the default table stands
        // in.
        if (count > 0)
            table.resize(count);
        else
            table = DefaultColorTable(format);
    }
    // Set ahead of the call so that Recreate finds a matching format and keeps this table instead
    // of the default one.
    format_ = format;
    colorTable_ = table;
    Recreate(description.bmWidth, std::abs(description.bmHeight), format, false);
    if (bitmap_) ::BitBlt(MemoryDC(), 0, 0, width_, height_, source.Get(), 0, 0, SRCCOPY);
    Changed();
}

// The canvas, the selection and the DC go first, so the caller gets a bitmap that is not selected
// anywhere and can use or delete it at once. Format and colour table stay, and a later drawing
// call makes a new DC.
HBITMAP TBitmap::ReleaseHandle() {
    if (canvas_) canvas_->SetHandle(nullptr);
    dcSelection_.Restore();
    dc_.Reset();
    const HBITMAP released = bitmap_.Release();
    bits_ = nullptr;
    width_ = 0;
    height_ = 0;
    Changed();
    return released;
}

void TBitmap::SetTransparent(bool transparent) {
    TGraphic::SetTransparent(transparent);
}

TColor TBitmap::TransparentColor() const {
    if (transparentMode_ == tmFixed) return transparentColor_;
    if (Empty()) return clNone;
    ::GdiFlush();
    // In tmAuto the colour is read afresh at each call, so it follows whatever is drawn on the
    // bottom-left pixel.
    return PixelToColor(PixelOfRow(Row(height_ - 1), 0));
}

void TBitmap::SetTransparentColor(TColor color) {
    if (color == clDefault) {
        SetTransparentMode(tmAuto);
        return;
    }
    // The mode is compared too: setting the stored colour again while in tmAuto must still switch
    // to tmFixed.
    if (transparentMode_ == tmFixed && transparentColor_ == color) return;
    transparentMode_ = tmFixed;
    transparentColor_ = color;
    Changed();
}

void TBitmap::SetTransparentMode(TTransparentMode mode) {
    if (mode == transparentMode_) return;
    transparentMode_ = mode;
    Changed();
}

void TBitmap::Draw(TCanvas& canvas, const TRect& rect) {
    if (Empty()) return;
    const HDC target = canvas.Handle();
    const HDC source = MemoryDC();
    // This path does not use the canvas's CopyMode; only the plain stretch below does.
    if (Transparent()) {
        ::TransparentBlt(target, rect.Left, rect.Top, rect.Width(), rect.Height(), source, 0, 0, width_, height_,
                         static_cast<UINT>(ColorToRGB(TransparentColor())));
        return;
    }
    // COLORONCOLOR drops surplus rows and columns instead of combining them. The mode belongs to
    // the target DC, so the old one is put back afterwards.
    const int oldMode = ::SetStretchBltMode(target, COLORONCOLOR);
    ::StretchBlt(target, rect.Left, rect.Top, rect.Width(), rect.Height(), source, 0, 0, width_, height_,
                 canvas.CopyMode());
    ::SetStretchBltMode(target, oldMode);
}

void TBitmap::LoadFromStream(Stream& source) {
    Bmp file;
    try {
        file = Bmp::LoadFromStream(source);
    } catch (const EInvalidBitmap& e) {
        // Callers loading a graphic need to catch only the graphics error, not the codec's own.
        throw EInvalidGraphic(e.Message());
    }
    const int depth = file.BitsPerPixel();
    if (depth <= 8) {
        // The codec gives colours; the indices are rebuilt from the colours used.
        std::map<std::uint32_t, int> used;
        const PixelBuffer& pixels = file.Pixels();
        const std::size_t limit = std::size_t{1} << depth;
        std::vector<RGBQUAD> table;
        // Both loops stop as soon as there is one colour too many, such as the 17th at 4 bits; the
        // picture is then loaded as 24 bits instead.
        for (int y = 0; y < pixels.Height() && table.size() <= limit; ++y)
            for (int x = 0; x < pixels.Width() && table.size() <= limit; ++x) {
                // With alpha forced to 255, pixels that differ only in alpha share one table
                // entry.
                const std::uint32_t p = pixels.Pixel(x, y) | 0xFF000000u;
                if (used.emplace(p, static_cast<int>(table.size())).second)
                    table.push_back(Quad(static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
                                         static_cast<int>(p & 0xFF)));
            }
        if (table.size() <= limit) {
            // Unused places are filled with black so that the table has the full size for its
            // depth.
            table.resize(limit, Quad(0, 0, 0));
            const TPixelFormat format = depth == 1 ? pf1bit : depth == 4 ? pf4bit : pf8bit;
            format_ = format;
            colorTable_ = table;
            Recreate(pixels.Width(), pixels.Height(), format, false);
            // Size and format already match, so this does not rebuild the section, and each colour
            // finds its exact entry in the table.
            FromPixelBuffer(pixels, format);
            return;
        }
    }
    FromPixelBuffer(file.Pixels(), depth == 32 ? pf32bit : pf24bit);
}

void TBitmap::SaveToStream(Stream& target) const {
    Bmp(ToPixelBuffer(), format_ == pf32bit ? 32 : 24).SaveToStream(target);
}

void TBitmap::LoadFromResourceName(HINSTANCE instance, const ustring& name) {
    const auto* resource = WideText(name);
    if (!::FindResourceW(instance, resource, reinterpret_cast<LPCWSTR>(RT_BITMAP)))
        throw EResNotFound(u"Resource " + name + u" not found");
    // LR_CREATEDIBSECTION keeps the resource's own depth and colour table, which SetHandle then
    // reads. SetHandle also takes over the loaded bitmap and deletes it after copying.
    SetHandle(static_cast<HBITMAP>(::LoadImageW(instance, resource, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
}

void TBitmap::LoadFromResourceID(HINSTANCE instance, int id) {
    const LPCWSTR resource = MAKEINTRESOURCEW(id);
    if (!::FindResourceW(instance, resource, reinterpret_cast<LPCWSTR>(RT_BITMAP)))
        throw EResNotFound(u"Resource #" + IntToStr(id) + u" not found");
    SetHandle(static_cast<HBITMAP>(::LoadImageW(instance, resource, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
}

void TBitmap::LoadMappedResourceName(HINSTANCE instance, const ustring& name) {
    LoadFromResourceName(instance, name);
    struct Mapping {
        std::uint32_t from;
        TColor to;
    } const mappings[] = {
        {0xFFFFFFFFu, clBtnHighlight}, {0xFFC0C0C0u, clBtnFace}, {0xFF808080u, clBtnShadow}, {0xFF000000u, clBtnText}};
    PixelBuffer pixels = ToPixelBuffer();
    for (int y = 0; y < pixels.Height(); ++y)
        for (std::uint32_t& p : std::span<std::uint32_t>(pixels.ScanLine(y), static_cast<std::size_t>(pixels.Width())))
            for (const Mapping& m : mappings)
                if ((p | 0xFF000000u) == m.from) {
                    p = ColorToPixel(m.to);
                    // Stopping at the first match keeps a replaced pixel from being replaced
                    // again, for instance when the new highlight colour happens to equal a later
                    // entry's silver.
                    break;
                }
    // The new colours need not be in an indexed bitmap's table, so lower depths move up to 24
    // bits.
    FromPixelBuffer(pixels, format_ == pf32bit ? pf32bit : pf24bit);
}

void TBitmap::Assign(const TPersistent* source) {
    if (!source) {
        Recreate(0, 0, format_, false);
        Changed();
        return;
    }
    if (const auto* picture = dynamic_cast<const TPicture*>(source)) {
        // A picture stands for the graphic it holds; one without a graphic takes the null path
        // above and empties the bitmap.
        Assign(static_cast<const TPersistent*>(picture->Graphic()));
        return;
    }
    if (const auto* bitmap = dynamic_cast<const TBitmap*>(source)) {
        if (bitmap == this) return;
        format_ = bitmap->format_;
        colorTable_ = bitmap->colorTable_;
        Recreate(bitmap->width_, bitmap->height_, bitmap->format_, false);
        if (bitmap_) {
            ::GdiFlush();
            // Width and format are now equal on both sides, so the row lengths match and the whole
            // block can be copied, padding included.
            std::memcpy(bits_, bitmap->bits_,
                        static_cast<std::size_t>(BytesPerScanLine()) * static_cast<std::size_t>(height_));
        }
        TGraphic::SetTransparent(bitmap->Transparent());
        transparentMode_ = bitmap->transparentMode_;
        transparentColor_ = bitmap->transparentColor_;
        Changed();
        return;
    }
    if (const auto* graphic = dynamic_cast<const TGraphic*>(source)) {
        Recreate(graphic->Width(), graphic->Height(), pf32bit, false);
        if (bitmap_) {
            TCanvas& canvas = Canvas();
            // The graphic may leave parts undrawn, so the bitmap gets a white ground first.
            canvas.Brush().SetColor(clWhite);
            canvas.FillRect(Rect(0, 0, width_, height_));
            canvas.StretchDraw(Rect(0, 0, width_, height_), const_cast<TGraphic&>(*graphic));
        }
        Changed();
        return;
    }
    TGraphic::Assign(source);
}

std::unique_ptr<TGraphic> TBitmap::Clone() const {
    auto copy = std::make_unique<TBitmap>();
    copy->Assign(*this);
    return copy;
}

// An empty bitmap gives an empty buffer.
PixelBuffer TBitmap::ToPixelBuffer() const {
    PixelBuffer pixels(width_, height_);
    if (!bitmap_) return pixels;
    ::GdiFlush();
    for (int y = 0; y < height_; ++y) {
        const std::uint8_t* row = Row(y);
        std::uint32_t* out = pixels.ScanLine(y);
        for (int x = 0; x < width_; ++x) out[x] = PixelOfRow(row, x);
    }
    return pixels;
}

std::uint32_t TBitmap::PixelOfRow(const std::uint8_t* row, int x) const {
    const int bits = BitsPerPixel();
    switch (bits) {
    case 32: {
        std::uint32_t p;
        // In memory the bytes run blue, green, red, alpha, which on a little-endian machine reads
        // as 0xAARRGGBB. The copy avoids any assumption about alignment.
        std::memcpy(&p, row + 4 * x, 4);
        return p;
    }
    case 24:
        return 0xFF000000u | (std::uint32_t{row[3 * x + 2]} << 16) | (std::uint32_t{row[3 * x + 1]} << 8) | row[3 * x];
    default: {
        const int perByte = 8 / bits;
        // The leftmost pixel sits in the highest bits. At 4 bits, x = 2 is in byte 1 with shift 4
        // and x = 3 in the same byte with shift 0.
        const int shift = 8 - bits * (x % perByte + 1);
        const unsigned index = (row[x / perByte] >> shift) & ((1u << bits) - 1);
        // An index beyond the table's end reads as opaque black.
        return index < colorTable_.size() ? QuadToPixel(colorTable_[index]) : 0xFF000000u;
    }
    }
}

// Indexed formats get the nearest table colour for each pixel, without dithering. The table is the
// present one if the format stays the same, otherwise the default for the new format.
void TBitmap::FromPixelBuffer(const PixelBuffer& pixels, TPixelFormat format) {
    format = Normalised(format);
    if (pixels.Width() != width_ || pixels.Height() != height_ || format != format_)
        Recreate(pixels.Width(), pixels.Height(), format, false);
    if (bitmap_) {
        ::GdiFlush();
        const int bits = BitsPerPixel();
        for (int y = 0; y < height_; ++y) {
            std::uint8_t* row = Row(y);
            const std::uint32_t* in = pixels.ScanLine(y);
            // Indices are merged into their bytes with OR below, so bits left from the old picture
            // must be cleared first.
            if (bits <= 8) std::memset(row, 0, static_cast<std::size_t>(BytesPerScanLine()));
            for (int x = 0; x < width_; ++x) {
                const std::uint32_t p = in[x];
                switch (bits) {
                case 32:
                    std::memcpy(row + 4 * x, &p, 4);
                    break;
                case 24:
                    row[3 * x] = static_cast<std::uint8_t>(p & 0xFF);
                    row[3 * x + 1] = static_cast<std::uint8_t>((p >> 8) & 0xFF);
                    row[3 * x + 2] = static_cast<std::uint8_t>((p >> 16) & 0xFF);
                    break;
                default: {
                    const int perByte = 8 / bits;
                    const int shift = 8 - bits * (x % perByte + 1);
                    row[x / perByte] |= static_cast<std::uint8_t>(NearestIndex(colorTable_, p) << shift);
                }
                }
            }
        }
    }
    Changed();
}

} // namespace cl
