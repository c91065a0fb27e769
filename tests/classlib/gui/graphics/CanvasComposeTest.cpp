// Translate and clip on a canvas, nested under saved states: each state's end
// puts back the origin and the clip of the one around it.
#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/ScreenCapture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace cl;

namespace {

// The rectangle is subject to the canvas's current origin and clip. The brush keeps the colour
// afterwards.
void FillComposed(TCanvas& canvas, TColor color, const TRect& rect) {
    canvas.Brush().SetColor(color);
    canvas.FillRect(rect);
}

} // namespace

TEST(CanvasComposeTest, TranslateAndClipNestAndComeBack) {
    TBitmap bitmap(40, 40, pf24bit);
    TCanvas& canvas = bitmap.Canvas();
    FillComposed(canvas, clWhite, Rect(0, 0, 40, 40));
    // Larger than the bitmap under either origin, so only the clip decides where a fill ends.
    const TRect everywhere = Rect(-100, -100, 100, 100);
    {
        // Holds the state until the block ends; its destruction restores origin and clip. The
        // inner state must therefore end first, which the nested blocks ensure.
        const CanvasState outer = canvas.Save();
        canvas.Translate(10, 10);
        canvas.IntersectClip(Rect(0, 0, 20, 20)); // device 10..30
        FillComposed(canvas, clRed, everywhere);
        {
            const CanvasState inner = canvas.Save();
            canvas.Translate(5, 5);
            canvas.IntersectClip(Rect(0, 0, 30, 30)); // device 15..45, cut to 15..30 by the outer clip
            FillComposed(canvas, clBlue, everywhere);
        }
        // The outer origin again: (0, 0) is device (10, 10), not (15, 15).
        FillComposed(canvas, clLime, Rect(0, 0, 3, 3));
        // The clip is reported relative to the current origin: device 10..30 less 10 is 0..20.
        EXPECT_EQ(canvas.ClipRect(), Rect(0, 0, 20, 20));
    }
    // Untranslated and unclipped again.
    FillComposed(canvas, clBlack, Rect(36, 36, 40, 40));
    EXPECT_EQ(canvas.ClipRect(), Rect(0, 0, 40, 40));
    std::vector<uint32_t> pixels;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            const TColor c = canvas.Pixel(x, y);
            // Repacks the channels as 0xRRGGBB, so red becomes 0xFF0000.
            pixels.push_back(static_cast<uint32_t>(ColorRed(c) << 16 | ColorGreen(c) << 8 | ColorBlue(c)));
        }
    EXPECT_TRUE(testing_support::ScreenCapture::FromPixels(40, 40, pixels)
                    .SavePng(testing_support::ScreenshotPath("classlib/canvas_translate_clip.png")));

    struct Probe {
        int x, y;
        TColor expected;
        const char* what;
    };
    // The points sit on both sides of each edge. Right and bottom edges are exclusive: the outer
    // clip ends at 30, so 29 is painted and 30 is not. The lime square covers 10..13, so 12 is
    // lime and 13 is still red.
    const Probe probes[] = {
        {9, 9, clWhite, "outside the outer clip"},
        {10, 10, clLime, "the outer origin restored"},
        {12, 12, clLime, "inside the restored outer origin's square"},
        {13, 13, clRed, "outer fill beside it"},
        {14, 20, clRed, "left of the inner clip"},
        {15, 15, clBlue, "the inner origin"},
        {29, 29, clBlue, "the inner fill's last pixel inside the outer clip"},
        {30, 29, clWhite, "the inner clip kept inside the outer one"},
        {29, 30, clWhite, "below the outer clip"},
        {36, 36, clBlack, "drawn after both states ended"},
        {35, 35, clWhite, "untouched"},
    };
    for (const Probe& p : probes) EXPECT_EQ(canvas.Pixel(p.x, p.y), p.expected) << p.what;
}
