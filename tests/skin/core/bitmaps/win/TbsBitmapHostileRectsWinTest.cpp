// A skin bitmap drawn onto device contexts with the rectangles a damaged skin
// may give: onto another skin bitmap's DC (moved by its origins and clipped),
// into a DC's bottom-up DIB and through GDI onto a plain DC. Each drawing ends
// (a walk over tiles off the DC would not) and puts the pixels of the plain
// per-pixel reference, in the DC's logical coordinates.
#include "skin/core/bitmaps/TbsBitmap.h"

#include "classlib/gui/handles/ObjectSelection.h"
#include "classlib/gui/handles/UniqueHandle.h"

#include "tests/skin/core/support/HostileRects.h"
#include "tests/skin/core/support/HostileSource.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace skin_core_test::dc_rects {

using namespace skincore;

namespace {

constexpr int kTargetWidth = 7;
constexpr int kTargetHeight = 5;
constexpr TbsColor kRgb = 0x00FFFFFFu;
constexpr TbsColor kUndrawn = 0xFFABCDEFu;

// A drawing target: a DC over kTargetWidth x kTargetHeight device pixels,
// logical (x, y) at device (x + Dx, y + Dy), showing only Clip (device pixels).
class Target {
public:
    virtual ~Target() = default;
    virtual HDC DC() const = 0;
    virtual TbsColor Pixel(int x, int y) const = 0;
    virtual void Reset() = 0;
    virtual const char* Name() const = 0;
    int Dx = 0;
    int Dy = 0;
    cl::TRect Clip = cl::Rect(0, 0, kTargetWidth, kTargetHeight);
};

// Another skin bitmap, its window origin at (2, 1) and its viewport at (3, 0),
// clipped to logical (0, -1)..(5, 3), device (1, -2)..(6, 2).
class SkinTarget : public Target {
public:
    SkinTarget() {
        bitmap_.SetSize(kTargetWidth, kTargetHeight);
        ::SetWindowOrgEx(bitmap_.DC(), 2, 1, nullptr);
        ::SetViewportOrgEx(bitmap_.DC(), 3, 0, nullptr);
        ::IntersectClipRect(bitmap_.DC(), 0, -1, 5, 3);
        Dx = 1;
        Dy = -1;
        Clip = cl::Rect(1, 0, 6, 2);
    }
    HDC DC() const override { return bitmap_.DC(); }
    TbsColor Pixel(int x, int y) const override { return *bitmap_.PixelPtr(x, y); }
    void Reset() override { bitmap_.Clear(kUndrawn); }
    const char* Name() const override { return "skin bitmap"; }

private:
    TbsBitmap bitmap_;
};

// A bottom-up 32-bit DIB selected into a memory DC.
class DibTarget : public Target {
public:
    DibTarget() {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = kTargetWidth;
        info.bmiHeader.biHeight = kTargetHeight;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        bitmap_.Reset(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
        bits_ = static_cast<TbsColor*>(bits);
        dc_.Reset(::CreateCompatibleDC(nullptr));
        selection_ = cl::ObjectSelection(dc_.Get(), bitmap_.Get());
    }
    HDC DC() const override { return dc_.Get(); }
    TbsColor Pixel(int x, int y) const override {
        ::GdiFlush();
        return bits_[(kTargetHeight - 1 - y) * kTargetWidth + x];
    }
    void Reset() override {
        ::GdiFlush();
        std::fill_n(bits_, kTargetWidth * kTargetHeight, kUndrawn);
    }
    const char* Name() const override { return "DIB"; }

private:
    TbsColor* bits_ = nullptr;
    cl::UniqueBitmap bitmap_;
    cl::UniqueMemoryDC dc_;
    cl::ObjectSelection selection_;
};

// A device-dependent bitmap: only GDI reaches it; only colours are compared.
class PlainTarget : public Target {
public:
    PlainTarget() {
        const HDC screen = ::GetDC(nullptr);
        bitmap_.Reset(::CreateCompatibleBitmap(screen, kTargetWidth, kTargetHeight));
        dc_.Reset(::CreateCompatibleDC(screen));
        ::ReleaseDC(nullptr, screen);
        selection_ = cl::ObjectSelection(dc_.Get(), bitmap_.Get());
    }
    HDC DC() const override { return dc_.Get(); }
    TbsColor Pixel(int x, int y) const override {
        const COLORREF c = ::GetPixel(dc_.Get(), x, y);
        return 0xFF000000u | (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
    }
    void Reset() override {
        for (int y = 0; y < kTargetHeight; ++y)
            for (int x = 0; x < kTargetWidth; ++x) ::SetPixelV(dc_.Get(), x, y, RGB(0xAB, 0xCD, 0xEF));
    }
    const char* Name() const override { return "plain DC"; }

private:
    cl::UniqueBitmap bitmap_;
    cl::UniqueMemoryDC dc_;
    cl::ObjectSelection selection_;
};

std::vector<std::unique_ptr<Target>> Targets() {
    std::vector<std::unique_ptr<Target>> targets;
    targets.push_back(std::make_unique<SkinTarget>());
    targets.push_back(std::make_unique<DibTarget>());
    targets.push_back(std::make_unique<PlainTarget>());
    return targets;
}

using Reference = std::function<SourceAt(std::int64_t x, std::int64_t y)>;

// Device pixel (x, y) holds what the reference puts at its logical place.
::testing::AssertionResult DrewAsTheReference(const Target& target, const Reference& reference) {
    for (int y = 0; y < kTargetHeight; ++y)
        for (int x = 0; x < kTargetWidth; ++x) {
            const SourceAt from = target.Clip.Contains({x, y}) ? reference(x - target.Dx, y - target.Dy) : std::nullopt;
            const TbsColor expected = from ? SourcePixel(from->X, from->Y) : kUndrawn;
            const TbsColor actual = target.Pixel(x, y);
            if ((actual & kRgb) != (expected & kRgb))
                return ::testing::AssertionFailure() << target.Name() << " pixel " << x << "," << y << ": " << std::hex
                                                     << actual << " instead of " << expected;
        }
    return ::testing::AssertionSuccess();
}

std::string Describe(const cl::TRect& r) {
    return "(" + std::to_string(r.Left) + ", " + std::to_string(r.Top) + ", " + std::to_string(r.Right) + ", " +
           std::to_string(r.Bottom) + ")";
}

} // namespace

// A 1 x 1 tile over a million pixels each way took hours: every tile was
// walked and drawn, on the DC or not.
TEST(TbsBitmapHostileRectsWin, TilingOntoEveryKindOfContextPutsWhatThePlainReferencePuts) {
    const auto source = Source();
    const cl::TRect clips[] = {cl::Rect(2, 1, 3, 2), cl::Rect(kMin, kMin, kMax, kMax), cl::Rect(-kFar, 2, kFar, 3)};
    for (const auto& target : Targets())
        for (const bool alpha : {false, true}) {
            source->SetAlphaBlend(alpha);
            for (const cl::TRect& dst : HostileRects())
                for (const cl::TRect& src : HostileRects()) {
                    SCOPED_TRACE(std::string(target->Name()) + (alpha ? " alpha" : " opaque") + " dst " +
                                 Describe(dst) + " src " + Describe(src));
                    target->Reset();
                    source->Tile(target->DC(), dst, src);
                    EXPECT_TRUE(DrewAsTheReference(*target, [&](std::int64_t x, std::int64_t y) {
                        return Tiled(x, y, dst, src, cl::TRect{}, kSourceWidth, kSourceHeight);
                    }));
                    for (const cl::TRect& clip : clips) {
                        SCOPED_TRACE("clip " + Describe(clip));
                        target->Reset();
                        source->TileClip(target->DC(), dst, clip, src);
                        EXPECT_TRUE(DrewAsTheReference(*target, [&](std::int64_t x, std::int64_t y) {
                            return Tiled(x, y, dst, src, clip, kSourceWidth, kSourceHeight);
                        }));
                    }
                }
        }
}

// Onto another skin bitmap every drawing is pixel to pixel; onto the other
// contexts an alpha drawing reads back only what the DC shows.
TEST(TbsBitmapHostileRectsWin, DrawingPutsWhatThePlainReferencePuts) {
    const auto source = Source();
    for (const auto& target : Targets())
        for (const bool alpha : {false, true}) {
            if (!alpha && std::string(target->Name()) != "skin bitmap") continue;
            source->SetAlphaBlend(alpha);
            for (const cl::TRect& dst : HostileRects())
                for (const cl::TRect& src : HostileRects()) {
                    SCOPED_TRACE(std::string(target->Name()) + (alpha ? " alpha" : " opaque") + " dst " +
                                 Describe(dst) + " src " + Describe(src));
                    target->Reset();
                    source->Draw(target->DC(), dst, src);
                    EXPECT_TRUE(DrewAsTheReference(*target, [&](std::int64_t x, std::int64_t y) {
                        return Stretched(x, y, dst, src, kSourceWidth, kSourceHeight);
                    }));
                }
            for (const int x : HostileCoordinates())
                for (const int y : {kMin, -1, 2, kMax - 1}) {
                    SCOPED_TRACE(std::string(target->Name()) + " at " + std::to_string(x) + ", " + std::to_string(y));
                    target->Reset();
                    source->Draw(target->DC(), x, y);
                    EXPECT_TRUE(DrewAsTheReference(*target, [&](std::int64_t px, std::int64_t py) {
                        return Placed(px, py, x, y, cl::Rect(0, 0, kSourceWidth, kSourceHeight), kSourceWidth,
                                      kSourceHeight);
                    }));
                }
        }
}

// Through GDI the scaling is the platform's; whatever the rectangles, each
// opaque drawing ends, and one of the bitmap's own size lands where it should.
TEST(TbsBitmapHostileRectsWin, OpaqueDrawingThroughGdiEndsForAnyRectangles) {
    const auto source = Source();
    PlainTarget target;
    for (const cl::TRect& dst : HostileRects())
        for (const cl::TRect& src : HostileRects()) source->Draw(target.DC(), dst, src);
    for (const int x : HostileCoordinates())
        for (const int y : HostileCoordinates()) source->Draw(target.DC(), x, y);
    target.Reset();
    source->Draw(target.DC(), 2, 1);
    EXPECT_TRUE(DrewAsTheReference(target, [&](std::int64_t px, std::int64_t py) {
        return Placed(px, py, 2, 1, cl::Rect(0, 0, kSourceWidth, kSourceHeight), kSourceWidth, kSourceHeight);
    }));
}

} // namespace skin_core_test::dc_rects
