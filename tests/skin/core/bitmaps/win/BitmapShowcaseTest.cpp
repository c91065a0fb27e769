// Paints a window from skin bitmaps and effect bitmaps the way skinned
// controls do, checks a few pixels on the screen and keeps a PNG of it.
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/effects/MaskAlpha.h"
#include "skin/core/effects/StackBlur.h"
#include "skin/core/effects/TbsEffectBmp.h"

#include "tests/support/TestSupport.h"
#include "tests/support/gui/ScreenCapture.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <string>

using namespace skincore;

namespace {

// The canvas, the window and the captured screen area share this size, so canvas pixel (x, y) is
// expected at screen (40 + x, 40 + y).
constexpr int kShowcaseWidth = 360;
constexpr int kShowcaseHeight = 200;

std::string ScreenshotPath(const std::string& name) {
    return testing_support::ScreenshotPath("skin_core/" + name);
}

// Builds two 70 x 40 faces and shows four effects of them side by side, 85 pixels apart: the lefts
// are 10, 95, 180 and 265, so the last one ends at 335, inside the canvas.
void PaintEffectRow(TbsBitmap& canvas, int top) {
    TbsEffectBmp from(70, 40), to(70, 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 70; ++x) {
            // Three bytes a pixel, blue first. A row of 70 pixels takes 210 bytes, but rows are
            // stepped by Stride(), which may include padding.
            std::uint8_t* a = from.Bits() + y * from.Stride() + x * 3;
            std::uint8_t* b = to.Bits() + y * to.Stride() + x * 3;
            a[0] = 200, a[1] = static_cast<std::uint8_t>(60 + 2 * y), a[2] = 30; // blue face
            b[0] = 40, b[1] = static_cast<std::uint8_t>(120 + x), b[2] = 230; // orange face
        }
    const auto place = [&](const TbsEffectBmp& effect, int index) { effect.Draw(canvas.DC(), 10 + index * 85, top); };
    // An effect changes the bitmap it is called on, so each starts from a fresh copy and the two
    // faces stay usable for the next one.
    auto morph = TbsEffectBmp::CreateCopy(from);
    morph->Morph(to, 0.5);
    auto grad = TbsEffectBmp::CreateCopy(from);
    grad->MorphLeftGrad(to, 0.6);
    auto push = TbsEffectBmp::CreateCopy(from);
    push->MorphPush(to, 0.4);
    auto grey = TbsEffectBmp::CreateCopy(to);
    grey->GrayScale();
    place(*morph, 0);
    place(*grad, 1);
    place(*push, 2);
    place(*grey, 3);
}

// Composed once, on the first call, and kept for the process: the window procedure, the wait loop
// and the final check all use the same pixels.
TbsBitmap& Showcase() {
    static TbsBitmap canvas;
    if (!canvas.Empty()) return canvas;
    canvas.SetSize(kShowcaseWidth, kShowcaseHeight);
    // Background: a tiled two-tone check.
    TbsBitmap check;
    // Two darker 8 x 8 squares on the diagonal of a 16 x 16 tile give the check; pixel (300, 120)
    // falls on tile pixel (12, 8), in the darker lower right square.
    check.SetSize(16, 16);
    check.Clear(0xFFE8ECF2);
    check.FillRect(cl::Rect(0, 0, 8, 8), 0xFFD4DAE4);
    check.FillRect(cl::Rect(8, 8, 16, 16), 0xFFD4DAE4);
    check.Tile(canvas, cl::Rect(0, 0, kShowcaseWidth, kShowcaseHeight), cl::Rect(0, 0, 16, 16));
    // A caption bar stretched from a 1-pixel-wide gradient.
    TbsBitmap bar;
    bar.SetSize(1, 32);
    // At the last row, y = 31, the rising channels reach 133 and 152, so neither leaves its byte.
    for (int y = 0; y < 32; ++y) bar.SetPixel(0, y, bsPack(40 + 3 * y, 90 + 2 * y, 200, 255));
    bar.Draw(canvas, cl::Rect(0, 0, kShowcaseWidth, 32));
    // A soft shadow (blurred, alpha from its mask) under a translucent disc.
    TbsBitmap disc;
    disc.SetSize(90, 90);
    TbsBitmap mask;
    mask.SetSize(90, 90);
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 90; ++x) {
            // 44.5 is the middle of the pixels 0..89, which keeps the disc symmetric.
            const double d = std::hypot(x - 44.5, y - 44.5);
            // Full inside 30, then a ramp two pixels wide that smooths the edge: 254 at d = 30,
            // 127 at d = 31, 0 from 32 on.
            const int inside = d < 30 ? 255 : d < 32 ? static_cast<int>((32 - d) * 127) : 0;
            mask.SetPixel(x, y, bsPack(inside, inside, inside, 255));
            disc.SetPixel(x, y, bsPack(250, 180, 40, inside));
        }
    TbsBitmap shadow;
    shadow.Assign(&mask);
    // The disc ends 12 pixels before the bitmap's edge, which leaves the blur room to fade out.
    StackBlurBitmap(shadow, 6);
    TbsBitmap shade;
    shade.SetSize(90, 90);
    shade.Clear(0xFF202020);
    SetPremultipliedAlphaFromMask(shade, shadow);
    shade.SetAlpha(0);
    SetAlphaFromMask(shade, shadow);
    shade.SetAlphaBlend(true);
    // Seven pixels right of the disc and six below it, and drawn first, so the disc covers all but
    // the shadow's rim.
    shade.Draw(canvas, 142, 44);
    disc.SetAlphaBlend(true);
    disc.Draw(canvas, 135, 38);
    PaintEffectRow(canvas, 145);
    return canvas;
}

// BeginPaint also validates the window's update region; without it WM_PAINT would keep coming.
LRESULT CALLBACK ShowcaseProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_PAINT) return ::DefWindowProcW(window, message, wParam, lParam);
    PAINTSTRUCT paint;
    const HDC dc = ::BeginPaint(window, &paint);
    Showcase().Draw(dc, 0, 0);
    ::EndPaint(window, &paint);
    return 0;
}

// The screen's pixels at the points, as the capture of the showcase's area.
const std::pair<int, int> kProbes[] = {{5, 5}, {180, 83}, {300, 120}, {45, 165}};

// Pumps until the screen shows the composed pixels at the probes, or three
// seconds passed; returns the last capture.
testing_support::ScreenCapture CaptureWhenShown(HWND window) {
    // Must match the position and size given to CreateWindowExW in the test.
    const RECT area{40, 40, 40 + kShowcaseWidth, 40 + kShowcaseHeight};
    testing_support::ScreenCapture shot = testing_support::ScreenCapture::FromScreen(area);
    // Captures shot by reference, so each call judges the newest capture. Alpha is masked off, as
    // only colours are compared with the screen.
    const auto shown = [&] {
        // The probes hit one layer each: caption bar, centre of the disc, bare check and the first
        // effect.
        for (const auto& [x, y] : kProbes)
            if (shot.Pixel(x, y) != (*Showcase().PixelPtr(x, y) & kRgbMask)) return false;
        return true;
    };
    // The unsigned difference of tick counts stays right even when the counter wraps to zero.
    const DWORD start = ::GetTickCount();
    while (!shown() && ::GetTickCount() - start < 3000) {
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
        ::InvalidateRect(window, nullptr, FALSE);
        ::UpdateWindow(window);
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        shot = testing_support::ScreenCapture::FromScreen(area);
    }
    // After a timeout this is a capture that does not match, and the test's own comparisons then
    // name the wrong pixels.
    return shot;
}

} // namespace

TEST(BitmapShowcaseTest, WindowPaintedFromSkinBitmapsShowsWhatWasComposed) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = ShowcaseProc;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"ZyrSkinBitmapShowcase";
    windowClass.hCursor = ::LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
    ::RegisterClassW(&windowClass);
    // A popup has no frame, so its client area begins exactly at screen (40, 40); topmost keeps
    // ordinary windows from covering the probes.
    const HWND window =
        ::CreateWindowExW(WS_EX_TOPMOST, L"ZyrSkinBitmapShowcase", L"", WS_POPUP | WS_VISIBLE, 40, 40, kShowcaseWidth,
                          kShowcaseHeight, nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(window, nullptr);
    ::UpdateWindow(window);
    const auto shot = CaptureWhenShown(window);
    // Saved before the pixels are compared, so a failing run leaves its picture too.
    EXPECT_TRUE(shot.SavePng(ScreenshotPath("bitmap_showcase.png")));
    const TbsBitmap& composed = Showcase();
    for (const auto& [x, y] : kProbes)
        EXPECT_EQ(shot.Pixel(x, y), *composed.PixelPtr(x, y) & kRgbMask) << x << "," << y;
    ::DestroyWindow(window);
}
