/*
 * Checks TbsBitmap against real GDI: the DIB section and device context it owns, drawing and
 * tiling onto other contexts, exchange with class-library bitmaps, graphics and the clipboard,
 * loading from a module's resources, and the release of its handles. BottomUpDib and PlainContext
 * serve as foreign drawing targets, the first with pixel memory that can be read directly, the
 * second reachable through GDI alone. Where several paths should agree, a test draws the same
 * source along each and compares the pixels; elsewhere it expects fixed values. The clipboard test
 * replaces what the system clipboard holds, and the resource test writes module files to the
 * temporary folder.
 */
#include "skin/core/bitmaps/TbsBitmap.h"

#include "classlib/core/Exception.h"
#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/graphics/TGraphic.h"
#include "classlib/gui/graphics/TPicture.h"
#include "classlib/gui/handles/ObjectSelection.h"
#include "classlib/gui/handles/UniqueHandle.h"
#include "classlib/gui/ole/TClipboard.h"
#include "skin/core/bitmaps/BitmapList.h"
#include "skin/core/bitmaps/SeBitmap.h"
#include "skin/core/pixels/PixelRoutines.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace skincore;

namespace {

// A 32-bit bottom-up DIB selected into a memory DC, as other code paints into.
class BottomUpDib {
public:
    BottomUpDib(int width, int height) : width_(width), height_(height) {
        // A positive biHeight asks for bottom-up rows, the opposite order to the y used by Pixel.
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        bitmap_.Reset(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
        bits_ = static_cast<TbsColor*>(bits);
        dc_.Reset(::CreateCompatibleDC(nullptr));
        selection_ = cl::ObjectSelection(dc_.Get(), bitmap_.Get());
        // Opaque black, the same start the tiling test gives its skin bitmap, so whole pixels can
        // be compared, alpha included.
        std::fill_n(bits_, width * height, 0xFF000000u);
    }
    HDC DC() const { return dc_.Get(); }
    // GDI may still hold batched drawing calls, so they are flushed before the memory is read.
    TbsColor Pixel(int x, int y) const {
        ::GdiFlush();
        // Row 0 in memory is the bottom one: in a 12 x 8 DIB, y = 0 is read from row 7, at index
        // 84.
        return bits_[(height_ - 1 - y) * width_ + x];
    }

private:
    int width_;
    int height_;
    TbsColor* bits_ = nullptr;
    cl::UniqueBitmap bitmap_;
    cl::UniqueMemoryDC dc_;
    // Declared last and so destroyed first, while the DC and the bitmap it refers to still exist.
    cl::ObjectSelection selection_;
};

// A memory DC over a device-dependent bitmap: nothing but GDI can reach it.
class PlainContext {
public:
    PlainContext(int width, int height) : width_(width), height_(height) {
        const HDC screen = ::GetDC(nullptr);
        // Made compatible with the screen, because a new memory DC holds a monochrome bitmap and
        // would yield another monochrome one.
        bitmap_.Reset(::CreateCompatibleBitmap(screen, width, height));
        dc_.Reset(::CreateCompatibleDC(screen));
        ::ReleaseDC(nullptr, screen);
        selection_ = cl::ObjectSelection(dc_.Get(), bitmap_.Get());
        ::PatBlt(dc_.Get(), 0, 0, width, height, BLACKNESS);
    }
    HDC DC() const { return dc_.Get(); }
    // 0x00RRGGBB.
    TbsColor Pixel(int x, int y) const {
        // COLORREF keeps red in the low byte and TbsColor keeps it above green and blue, so the
        // channels are put together anew. The top byte stays 0; callers mask the alpha off what
        // they expect.
        const COLORREF c = ::GetPixel(dc_.Get(), x, y);
        return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
    }

private:
    int width_;
    int height_;
    cl::UniqueBitmap bitmap_;
    cl::UniqueMemoryDC dc_;
    cl::ObjectSelection selection_;
};

// Gives each pixel its own colour, so a shifted or swapped pixel shows: (2, 1) becomes 0xFF503C30.
// Red and green stay within their bytes only up to x = 6 and y = 4, so the pattern suits bitmaps
// of at most 7 x 5.
void FillPattern(TbsBitmap& bitmap) {
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            bitmap.SetPixel(x, y, 0xFF000000u | ((x * 40) << 16) | ((y * 60) << 8) | 0x30);
}

// A 4 x 2 graphic that paints only the left half of its rectangle red, with
// one magenta pixel in it: neither what it leaves untouched nor its magenta
// is taken as its picture.
class HalfPaintedGraphic : public cl::TGraphic {
    CL_CLASS(HalfPaintedGraphic, cl::TGraphic)
public:
    int Width() const override { return 4; }
    int Height() const override { return 2; }
    bool Empty() const override { return false; }
    // The red half follows the width of the rectangle, but the magenta pixel is always a single
    // one at offset (1, 1), however large the rectangle is.
    void Draw(cl::TCanvas& canvas, const cl::TRect& rect) override {
        canvas.Brush().SetColor(cl::clRed);
        canvas.FillRect(cl::Rect(rect.Left, rect.Top, rect.Left + rect.Width() / 2, rect.Bottom));
        canvas.SetPixel(rect.Left + 1, rect.Top + 1, cl::clFuchsia);
    }
    void LoadFromStream(cl::Stream&) override {}
    void SaveToStream(cl::Stream&) const override {}
    // The class holds no data of its own, so a new object is as good as a copy.
    std::unique_ptr<cl::TGraphic> Clone() const override { return std::make_unique<HalfPaintedGraphic>(); }
};

} // namespace

TEST(TbsBitmapWinTest, SetSizeMakesADibSectionWithItsOwnDC) {
    TbsBitmap bitmap;
    bitmap.SetSize(5, 3);
    ASSERT_NE(bitmap.DC(), nullptr);
    ASSERT_NE(bitmap.Handle(), nullptr);
    DIBSECTION section{};
    // GetObjectW fills a whole DIBSECTION only for a DIB section; for a device-dependent bitmap it
    // returns the smaller size of a BITMAP.
    ASSERT_EQ(::GetObjectW(bitmap.Handle(), sizeof(section), &section), static_cast<int>(sizeof(section)));
    EXPECT_EQ(section.dsBmih.biBitCount, 32);
    // The sign of the height only tells the row order, which this test leaves open.
    EXPECT_EQ(std::abs(section.dsBmih.biHeight), 3);
    // Bits() is the section's own memory, not a copy, so GDI and pixel access work on the same
    // data.
    EXPECT_EQ(section.dsBm.bmBits, bitmap.Bits());
    EXPECT_EQ(::GetCurrentObject(bitmap.DC(), OBJ_BITMAP), bitmap.Handle());
    EXPECT_EQ(FindBitmapByDC(bitmap.DC()), &bitmap);
}

// The canvas reference is taken once and must stay usable while SetSize replaces the DC behind it.
TEST(TbsBitmapWinTest, CanvasFollowsTheDCAndIsDetachedWhenSetSizeFails) {
    TbsBitmap bitmap;
    bitmap.SetSize(4, 4);
    cl::TCanvas& canvas = bitmap.Canvas();
    EXPECT_EQ(canvas.Handle(), bitmap.DC());
    bitmap.SetSize(6, 6);
    EXPECT_EQ(canvas.Handle(), bitmap.DC());
    // 70000 x 70000 pixels of 4 bytes are 19.6 billion bytes, more than a 32-bit size can hold, so
    // no DIB section can be made.
    EXPECT_THROW(bitmap.SetSize(70000, 70000), cl::EOutOfResources);
    EXPECT_TRUE(bitmap.Empty());
    EXPECT_EQ(bitmap.Width(), 0);
    EXPECT_FALSE(canvas.HandleAllocated());
    // The bitmap is empty now, and a lookup with a null DC must not find it or any other.
    EXPECT_EQ(FindBitmapByDC(nullptr), nullptr);
}

TEST(TbsBitmapWinTest, GdiDrawingIsVisibleThroughThePixels) {
    TbsBitmap bitmap;
    bitmap.SetSize(4, 4);
    // Starts from black, so the white read back can only come from PatBlt.
    bitmap.Clear(0);
    ::PatBlt(bitmap.DC(), 0, 0, 4, 4, WHITENESS);
    EXPECT_EQ(*bitmap.Bits() & kRgbMask, 0xFFFFFFu);
}

TEST(TbsBitmapWinTest, AlphaDrawOntoAnotherSkinBitmapsDCHonoursBothOriginsAndTheClip) {
    TbsBitmap target;
    target.SetSize(12, 8);
    target.Clear(0xFF0000FF);
    // The two origins add up to device = logical + (1, -1): the window origin takes (2, 1) away
    // and the viewport origin adds (3, 0).
    const HDC dc = target.DC();
    ::SetWindowOrgEx(dc, 2, 1, nullptr);
    ::SetViewportOrgEx(dc, 3, 0, nullptr);
    // Logical (4, 2)..(8, 5) clips; it lies at device (5, 1)..(9, 4).
    ::IntersectClipRect(dc, 4, 2, 8, 5);

    TbsBitmap glyph;
    glyph.SetSize(6, 6);
    glyph.Clear(0x80FF0000);
    glyph.SetAlphaBlend(true);
    glyph.Draw(dc, 3, 1); // device (4, 0)..(10, 6)

    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 12; ++x) {
            const bool inside = x >= 5 && x < 9 && y >= 1 && y < 4;
            // An alpha of 0x80 mixes about half and half: red rises from 0 to 0x7F and blue falls
            // from 0xFF to 0x7F. The alpha byte is mixed too, halfway from 0xFF to 0x80, which
            // gives 0xBF.
            EXPECT_EQ(*target.PixelPtr(x, y), inside ? 0xBF7F007Fu : 0xFF0000FFu) << x << "," << y;
        }
}

// Drawing through the DC and drawing straight onto the bitmap must agree bit for bit, alpha
// included.
TEST(TbsBitmapWinTest, DrawWithoutOriginOrClipMatchesTheBitmapOverload) {
    TbsBitmap viaDC, direct, glyph;
    for (TbsBitmap* b : {&viaDC, &direct}) {
        b->SetSize(8, 8);
        b->Clear(0xFF204060);
    }
    glyph.SetSize(5, 3);
    FillPattern(glyph);
    glyph.SetAlpha(0x90);
    glyph.SetAlphaBlend(true);
    // 5 x 3 pixels stretched to 7 x 7, with the bottom row at y = 8 just off the 8-pixel-high
    // target, so both scaling and clipping are compared.
    glyph.Draw(viaDC.DC(), cl::Rect(1, 2, 8, 9), cl::Rect(0, 0, 5, 3));
    glyph.Draw(direct, cl::Rect(1, 2, 8, 9), cl::Rect(0, 0, 5, 3));
    EXPECT_TRUE(std::equal(viaDC.Bits(), viaDC.Bits() + 64, direct.Bits()));
}

TEST(TbsBitmapWinTest, TilingIntoASkinBitmapADibAndAPlainContextGivesTheSamePixels) {
    for (bool alpha : {false, true}) {
        SCOPED_TRACE(alpha ? "alpha" : "opaque");
        TbsBitmap tile;
        tile.SetSize(3, 2);
        FillPattern(tile);
        if (alpha) {
            tile.SetAlpha(0x80);
            tile.SetAlphaBlend(true);
        }
        // 9 x 5 pixels hold three tiles across but only two and a half down, so the last row of
        // tiles is cut.
        const cl::TRect dst = cl::Rect(1, 1, 10, 6);
        const cl::TRect src = cl::Rect(0, 0, 3, 2);
        TbsBitmap skin;
        skin.SetSize(12, 8);
        skin.Clear(0xFF000000);
        BottomUpDib dib(12, 8);
        PlainContext plain(12, 8);
        tile.Tile(skin.DC(), dst, src);
        tile.Tile(dib.DC(), dst, src);
        tile.Tile(plain.DC(), dst, src);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 12; ++x) {
                // The skin bitmap serves as the reference for the other two targets.
                const TbsColor expected = *skin.PixelPtr(x, y);
                EXPECT_EQ(dib.Pixel(x, y), expected) << x << "," << y;
                EXPECT_EQ(plain.Pixel(x, y), expected & kRgbMask) << x << "," << y;
            }
        // (4, 1) lies one tile width right of the rectangle's corner, so it must show the tile's
        // first pixel again, either as it is or blended over the black background.
        const TbsColor first = *tile.PixelPtr(0, 0);
        EXPECT_EQ(*skin.PixelPtr(4, 1), alpha ? PixelRoutines().BlendPixel(first, 0xFF000000u) : first);
    }
}

TEST(TbsBitmapWinTest, TransparentDrawOntoAPlainContextLeavesTheKeyPixels) {
    TbsBitmap glyph;
    glyph.SetSize(2, 1);
    glyph.SetPixel(0, 0, 0xFFFFFFFF);
    // The key colour is stored with full alpha, so the pixel is left out for its colour and not
    // for being translucent.
    glyph.SetPixel(1, 0, TransparentKey | 0xFF000000u);
    glyph.SetTransparent(true);
    PlainContext plain(3, 1);
    glyph.Draw(plain.DC(), 1, 0);
    EXPECT_EQ(plain.Pixel(1, 0), 0xFFFFFFu);
    // Glyph pixel (1, 0) lands here, and the black of the fresh context must show through.
    EXPECT_EQ(plain.Pixel(2, 0), 0u);
}

TEST(TbsBitmapWinTest, AssignFromAndToClassLibraryBitmaps) {
    cl::TBitmap source(3, 2, cl::pf32bit);
    for (int y = 0; y < 2; ++y) {
        auto* row = static_cast<TbsColor*>(source.ScanLine(y));
        // The low bytes hold the pixel's own coordinates, so (2, 1) reads 0x80000102 and a wrong
        // row order or offset would show.
        for (int x = 0; x < 3; ++x) row[x] = 0x80000000u | (y << 8) | x;
    }
    TbsBitmap bitmap;
    bitmap.Assign(&source);
    ASSERT_EQ(bitmap.Width(), 3);
    EXPECT_EQ(*bitmap.PixelPtr(2, 1), 0x80000102u);
    // Assigning a 32-bit source with partial alpha turns blending on as well.
    EXPECT_TRUE(bitmap.AlphaBlend());

    cl::TBitmap rgb(2, 2, cl::pf24bit);
    rgb.Canvas().Brush().SetColor(cl::clRed);
    rgb.Canvas().FillRect(cl::Rect(0, 0, 2, 2));
    bitmap.Assign(&rgb);
    // A 24-bit source has no alpha, so its pixels arrive fully opaque.
    EXPECT_EQ(*bitmap.PixelPtr(1, 1), 0xFFFF0000u);

    bitmap.SetAlphaBlend(false);
    cl::TBitmap back;
    back.Assign(&bitmap);
    EXPECT_EQ(back.PixelFormat(), cl::pf32bit);
    EXPECT_EQ(back.ToPixelBuffer().Pixel(1, 1) & kRgbMask, 0xFF0000u);
}

// On the clipboard a picture reader finds the bitmap as a 32-bit DIB, its
// rows from the bottom one up; an empty bitmap leaves the clipboard alone.
TEST(TbsBitmapWinTest, AssignToTheClipboardPutsADeviceIndependentBitmap) {
    cl::TClipboard& clipboard = cl::Clipboard();
    // The text is a marker: it would be gone if assigning an empty bitmap cleared the clipboard.
    clipboard.SetAsText(u"kept");
    TbsBitmap().AssignToClipboard(clipboard);
    EXPECT_EQ(clipboard.AsText(), u"kept");

    TbsBitmap bitmap;
    bitmap.SetSize(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) *bitmap.PixelPtr(x, y) = 0xFF000000u | static_cast<TbsColor>(y << 8 | x);
    bitmap.AssignToClipboard(clipboard);
    EXPECT_TRUE(clipboard.HasFormat(CF_BITMAP));
    const std::vector<std::uint8_t> dib = clipboard.GetBuffer(CF_DIB);
    BITMAPINFOHEADER header{};
    // Stops the test before the copies below could read past a buffer that is too short.
    ASSERT_GE(dib.size(), sizeof(header) + 3 * 2 * 4);
    std::memcpy(&header, dib.data(), sizeof(header));
    EXPECT_EQ(header.biWidth, 3);
    // Positive, which in a DIB header means the rows run from the bottom up.
    EXPECT_EQ(header.biHeight, 2);
    EXPECT_EQ(header.biBitCount, 32);
    // Three pixels of 4 bytes make 12-byte rows with no padding, so a pixel sits at (row * 3 + x)
    // * 4 after the header. Row 0 is the bitmap's y = 1.
    const auto pixel = [&](int x, int row) {
        TbsColor value;
        std::memcpy(&value, dib.data() + header.biSize + (row * 3 + x) * 4, sizeof(value));
        return value & kRgbMask;
    };
    EXPECT_EQ(pixel(2, 0), 0x000102u); // the bottom row first
    EXPECT_EQ(pixel(1, 1), 0x000001u);
}

// Covers both ways a resource can be missing: a module that cannot be found, and a real one, this
// program itself, without a bitmap of that name. Neither may throw or disturb the bitmap already
// there.
TEST(TbsBitmapWinTest, MissingResourceChangesNothing) {
    TbsBitmap bitmap;
    bitmap.SetSize(2, 2);
    bitmap.LoadFromResource(u"no-such-module.dll", u"SKIN");
    wchar_t self[MAX_PATH];
    ::GetModuleFileNameW(nullptr, self, MAX_PATH);
    bitmap.LoadFromResource(reinterpret_cast<const char16_t*>(self), u"NO_SUCH_BITMAP");
    EXPECT_EQ(bitmap.Width(), 2);
}

TEST(TbsBitmapWinTest, AnimationNamesAreTheSameBitmaps) {
    // Sized, cleared, drawn onto and read like a TbsBitmap; the white must replace the black
    // through its DC.
    TseBitmap animation;
    animation.SetSize(2, 2);
    TbsBitmap skin;
    skin.SetSize(2, 2);
    skin.Clear(0xFFFFFFFF);
    animation.Clear(0xFF000000);
    skin.Draw(animation.DC(), 0, 0);
    EXPECT_EQ(*animation.PixelPtr(1, 1), 0xFFFFFFFFu);
}

TEST(TbsBitmapWinTest, NoGdiObjectsLeakOverCreateResizeAndFree) {
    // Wine does not count GDI objects per process, so each freed DIB and DC is
    // also checked to be gone from the handle table at once.
    const auto gdiObjects = [] { return ::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS); };
    {
        // Runs once before the count is taken, so objects that are made on first use and then kept
        // do not look like a leak.
        TbsBitmap warmUp;
        warmUp.SetSize(1, 1);
        warmUp.Canvas();
    }
    const DWORD before = gdiObjects();
    int stillAlive = 0;
    for (int i = 0; i < 1000; ++i) {
        HGDIOBJ first[2];
        HGDIOBJ second[2];
        {
            TbsBitmap bitmap;
            // The sizes change from round to round, 16 to 22 wide here and 40 to 44 high after the
            // resize.
            bitmap.SetSize(16 + i % 7, 9);
            bitmap.Canvas().Brush().SetColor(cl::clRed);
            bitmap.Canvas().FillRect(cl::Rect(0, 0, 4, 4));
            first[0] = bitmap.Handle();
            first[1] = bitmap.DC();
            bitmap.SetSize(3, 40 + i % 5);
            // GetObjectType returns 0 for a handle that no longer exists. The old DIB and DC must
            // be gone as soon as SetSize returns, not only when the bitmap is destroyed.
            for (HGDIOBJ h : first) stillAlive += ::GetObjectType(h) != 0;
            second[0] = bitmap.Handle();
            second[1] = bitmap.DC();
        }
        // The same for the pair made by the resize, once the destructor has run; that makes four
        // handles a round and 4000 in all.
        for (HGDIOBJ h : second) stillAlive += ::GetObjectType(h) != 0;
    }
    EXPECT_EQ(stillAlive, 0);
    EXPECT_EQ(gdiObjects(), before);
}

namespace {

// A copy of this test program with one bitmap resource added under name: a
// packed DIB of 2 x 2 pixels, bottom-up, in the given depth.
std::wstring ModuleWithBitmap(const wchar_t* name, int bitsPerPixel) {
    wchar_t self[MAX_PATH];
    ::GetModuleFileNameW(nullptr, self, MAX_PATH);
    wchar_t folder[MAX_PATH];
    ::GetTempPathW(MAX_PATH, folder);
    // The depth is part of the name, so the 24-bit and the 32-bit module do not share a file.
    const std::wstring copy = std::wstring(folder) + L"zyr_skin_resource_" + std::to_wstring(bitsPerPixel) + L".exe";
    // An existing copy is overwritten. An empty string reports failure here and below, and the
    // caller asserts on it.
    if (!::CopyFileW(self, copy.c_str(), FALSE)) return {};
    BITMAPINFOHEADER header{};
    // A bitmap resource begins with the info header; the file header of a .bmp file is not stored.
    header.biSize = sizeof(header);
    header.biWidth = 2;
    header.biHeight = 2;
    header.biPlanes = 1;
    header.biBitCount = static_cast<WORD>(bitsPerPixel);
    std::vector<std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(&header),
                                   reinterpret_cast<const std::uint8_t*>(&header) + sizeof(header));
    // Bottom row first; the top-left pixel is red, the rest blue (alpha 0x80 at 32 bits).
    const std::uint8_t red[] = {0, 0, 255, 0x80};
    const std::uint8_t blue[] = {255, 0, 0, 0x80};
    // At 24 bits only the first three bytes, blue, green and red, are taken and the alpha is
    // dropped.
    const int bytes = bitsPerPixel / 8;
    // DIB rows are padded to 4 bytes: at 24 bits two pixels take 6 bytes and get 2 more, at 32
    // bits none are needed.
    for (int row = 0; row < 2; ++row) {
        for (int x = 0; x < 2; ++x) {
            // Rows are written from the bottom up, so row 1 is the top one.
            const std::uint8_t* pixel = (row == 1 && x == 0) ? red : blue;
            data.insert(data.end(), pixel, pixel + bytes);
        }
        while ((data.size() - sizeof(header)) % 4 != 0) data.push_back(0);
    }
    // FALSE keeps the resources the copy already has; the bitmap is added to them under type 2,
    // RT_BITMAP.
    const HANDLE update = ::BeginUpdateResourceW(copy.c_str(), FALSE);
    if (!update) return {};
    ::UpdateResourceW(update, MAKEINTRESOURCEW(2), name, MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL), data.data(),
                      static_cast<DWORD>(data.size()));
    // Only this call writes the change to the file; FALSE here means that it is not discarded.
    if (!::EndUpdateResourceW(update, FALSE)) return {};
    return copy;
}

} // namespace

TEST(TbsBitmapWinTest, LoadsBitmapResourcesOfAModuleFile) {
    struct Case {
        int bitsPerPixel;
        TbsColor topLeft;
        TbsColor other;
        bool alphaBlend;
    };
    // 24 bits load as opaque with blending off; 32 bits keep their alpha of 0x80 and switch
    // blending on.
    for (const Case c : {Case{24, 0xFFFF0000, 0xFF0000FF, false}, Case{32, 0x80FF0000, 0x800000FF, true}}) {
        SCOPED_TRACE(c.bitsPerPixel);
        const std::wstring module = ModuleWithBitmap(L"SKINPART", c.bitsPerPixel);
        ASSERT_FALSE(module.empty());
        TbsBitmap bitmap;
        bitmap.LoadFromResource(reinterpret_cast<const char16_t*>(module.c_str()), u"SKINPART");
        ASSERT_EQ(bitmap.Width(), 2);
        ASSERT_EQ(bitmap.Height(), 2);
        // Red at the top left also proves the row order: read upside down, it would turn up at (0,
        // 1).
        EXPECT_EQ(*bitmap.PixelPtr(0, 0), c.topLeft);
        EXPECT_EQ(*bitmap.PixelPtr(1, 1), c.other);
        EXPECT_EQ(bitmap.AlphaBlend(), c.alphaBlend);
        ::DeleteFileW(module.c_str());
    }
}

// A graphic that is no class-library bitmap is drawn over magenta; only the
// pixels it changed are taken, and the assigned bitmap is opaque. A picture
// holding such a graphic assigns the same way.
TEST(TbsBitmapWinTest, AssignFromAnotherGraphicTakesOnlyWhatItDraws) {
    HalfPaintedGraphic graphic;
    cl::TPicture picture;
    picture.SetGraphic(&graphic);
    // The picture only wraps the graphic, so both sources must give the same pixels.
    for (const cl::TPersistent* source :
         {static_cast<const cl::TPersistent*>(&graphic), static_cast<const cl::TPersistent*>(&picture)}) {
        SCOPED_TRACE(source == &graphic ? "graphic" : "picture");
        TbsBitmap bitmap;
        bitmap.Assign(source);
        ASSERT_EQ(bitmap.Width(), 4);
        ASSERT_EQ(bitmap.Height(), 2);
        EXPECT_EQ(*bitmap.PixelPtr(0, 0), 0xFFFF0000u);
        EXPECT_EQ(*bitmap.PixelPtr(1, 0), 0xFFFF0000u);
        // Painted in the very colour of the background, this pixel cannot be told from an
        // untouched one and stays opaque black.
        EXPECT_EQ(*bitmap.PixelPtr(1, 1), 0xFF000000u) << "magenta is not taken";
        EXPECT_EQ(*bitmap.PixelPtr(3, 0), 0xFF000000u) << "left untouched";
    }
}

// Drawn into a rectangle of a bitmap that has pixels of its own: the graphic
// is stretched into the rectangle, and every pixel it did not change, inside
// the rectangle or out, keeps what it was, alpha included.
TEST(TbsBitmapWinTest, DrawGraphicWritesOnlyThePixelsTheGraphicChanged) {
    // An alpha other than 0 or 0xFF shows whether untouched pixels really keep it.
    constexpr TbsColor kBefore = 0x80123456u;
    HalfPaintedGraphic graphic;
    TbsBitmap bitmap;
    bitmap.SetSize(6, 4);
    bitmap.Clear(kBefore);
    bitmap.DrawGraphic(graphic, cl::Rect(2, 0, 6, 4));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) {
            // The rectangle is 4 wide, so its red half covers x = 2 and 3. The magenta pixel falls
            // on (3, 1) and counts as unchanged there.
            const bool red = (x == 2 || x == 3) && !(x == 3 && y == 1);
            if (red)
                EXPECT_EQ(*bitmap.PixelPtr(x, y) & kRgbMask, 0xFF0000u) << x << ", " << y;
            else
                EXPECT_EQ(*bitmap.PixelPtr(x, y), kBefore) << x << ", " << y;
        }
}
