/*
 * Draws text with a shadow, glow or reflection, and small line glyphs, on a canvas. A text effect
 * is built in an off-screen buffer: the text is written there in pure red, the red is blurred or
 * faded and then becomes the alpha of the effect colour, and the buffer is blended onto the
 * canvas. The plain text is drawn last so that it lies on top, and it is drawn even when the
 * buffer is empty. The glyphs are painted with the canvas's pen and brush, except one that is cut
 * from a strip of frames.
 */
#include "skin/core/texteffects/win/TextEffects.h"

#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/handles/ObjectSelection.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/compose/PixelCopy.h"
#include "skin/core/effects/StackBlur.h"
#include "skin/core/texteffects/TextEffectSize.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <limits>

namespace skincore {

namespace {

// a + b + c, stopping at the ends of the integers: offsets come from skins.
int Placed(int a, std::int64_t b, std::int64_t c = 0) noexcept {
    // The 64-bit b makes the whole sum 64-bit, so it cannot wrap before the clamp. A left edge of
    // 10, an offset of 2 and a margin of -4 give 8.
    return static_cast<int>(std::clamp<std::int64_t>(a + b + c, std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max()));
}

// DrawTextW with the canvas's font, font colour and brush.
int DrawCanvasText(cl::TCanvas& canvas, cl::ustring_view text, cl::TRect& r, unsigned flags) {
    const HDC dc = canvas.Handle();
    cl::ObjectSelection font(dc, canvas.Font().Handle());
    ::SetTextColor(dc, static_cast<COLORREF>(cl::ColorToRGB(canvas.Font().Color())));
    ::SetBkMode(dc, canvas.Brush().Style() == cl::bsClear ? TRANSPARENT : OPAQUE);
    ::SetBkColor(dc, static_cast<COLORREF>(cl::ColorToRGB(canvas.Brush().Color())));
    RECT rect{r.Left, r.Top, r.Right, r.Bottom};
    // The length is passed explicitly, so the text needs no terminating zero.
    const int height =
        ::DrawTextW(dc, reinterpret_cast<LPCWSTR>(text.data()), static_cast<int>(text.size()), &rect, flags);
    // Handed back because DT_CALCRECT makes DrawTextW store the measured size in the rectangle;
    // DrawReflectionText relies on it.
    r = {rect.left, rect.top, rect.right, rect.bottom};
    return height;
}

// Works on a copy, for callers whose rectangle must stay as it is.
int DrawCanvasText(cl::TCanvas& canvas, cl::ustring_view text, const cl::TRect& r, unsigned flags) {
    cl::TRect copy = r;
    return DrawCanvasText(canvas, text, copy, flags);
}

// A cleared buffer whose canvas writes in pure red with the target's font:
// its red channel becomes the coverage mask.
void PrepareMask(TbsBitmap& buffer, cl::TCanvas& target, int width, int height) {
    buffer.SetSize(width, height);
    buffer.Clear(0);
    cl::TCanvas& canvas = buffer.Canvas();
    // The font goes in before the red, or the target's own font colour would replace it and spoil
    // the mask.
    canvas.SetFont(target.Font());
    canvas.Font().SetColor(cl::clRed);
    canvas.Brush().SetStyle(cl::bsClear);
}

// A TColor keeps red in its lowest byte: 0x336699 gives red 0x99, green 0x66 and blue 0x33.
TbsColor EffectPixel(int alpha, cl::TColor color) noexcept {
    const auto rgb = static_cast<std::uint32_t>(color);
    return bsPack(static_cast<int>(rgb & 0xFF), static_cast<int>(rgb >> 8 & 0xFF), static_cast<int>(rgb >> 16 & 0xFF),
                  alpha);
}

// Every pixel: alpha := its red, colour := the effect colour (taken as RGB;
// system colours are not resolved).
void RedToAlpha(TbsBitmap& buffer, cl::TColor color) {
    TbsColor* bits = buffer.Bits();
    // Widened before multiplying, so a large buffer does not overflow int. The pixels are walked
    // as one run, without gaps between rows.
    const std::ptrdiff_t count = static_cast<std::ptrdiff_t>(buffer.Width()) * buffer.Height();
    for (std::ptrdiff_t i = 0; i < count; ++i) bits[i] = EffectPixel(bsRed(bits[i]), color);
}

void DrawWithAlpha(TbsBitmap& buffer, cl::TCanvas& canvas, int x, int y) {
    buffer.SetAlphaBlend(true);
    buffer.Draw(canvas, x, y);
}

// Returns the text height from DrawTextW, which the effects pass on to their callers. The canvas's
// brush is left clear.
int DrawTextOver(cl::TCanvas& canvas, const cl::TRect& r, cl::ustring_view text, unsigned flags) {
    canvas.Brush().SetStyle(cl::bsClear);
    return DrawCanvasText(canvas, text, r, flags);
}

// The buffer is the rectangle grown by s on each side, which gives the blur room to fade out. For
// a 100 x 20 rectangle and size 4 it is 108 x 28 with the text in {4, 4, 104, 24}; taking s off
// again when placing it puts the shadow exactly offset pixels right of and below the text.
int ShadowText(cl::TCanvas& canvas, const cl::TRect& r, cl::ustring_view text, unsigned flags, int offset,
               cl::TColor color, int size, bool thicken) {
    const int s = std::clamp(size, 0, kMaxTextEffectSize);
    TbsBitmap buffer;
    PrepareMask(buffer, canvas, r.Width() + 2 * s, r.Height() + 2 * s);
    if (!buffer.Empty()) {
        const cl::TRect inner{s, s, buffer.Width() - s, buffer.Height() - s};
        DrawCanvasText(buffer.Canvas(), text, inner, flags);
        // Four more copies, one pixel to each side, widen the strokes before they are blurred.
        if (thicken) {
            for (const cl::TPoint d : {cl::TPoint{-1, 0}, cl::TPoint{1, 0}, cl::TPoint{0, -1}, cl::TPoint{0, 1}}) {
                DrawCanvasText(buffer.Canvas(), text, cl::OffsetRect(inner, d.X, d.Y), flags);
            }
        }
        // Must come before RedToAlpha: the blur spreads the red, and that spread red is what turns
        // into soft alpha.
        StackBlurBitmap(buffer, s);
        RedToAlpha(buffer, color);
        DrawWithAlpha(buffer, canvas, Placed(r.Left, offset, -s), Placed(r.Top, offset, -s));
    }
    return DrawTextOver(canvas, r, text, flags);
}

// Like ShadowText, but with a filled box behind the text, so the glow also covers the gaps between
// letters. Positive insets pull the box inside the text rectangle, negative ones push it out.
int GlassGlow(cl::TCanvas& canvas, const cl::TRect& r, cl::ustring_view text, unsigned flags, cl::TColor color,
              int margin, const cl::TRect& boxInset) {
    TbsBitmap buffer;
    PrepareMask(buffer, canvas, r.Width() + 2 * margin, r.Height() + 2 * margin);
    if (!buffer.Empty()) {
        cl::TCanvas& mask = buffer.Canvas();
        const cl::TRect t{margin, margin, buffer.Width() - margin, buffer.Height() - margin};
        mask.Brush().SetStyle(cl::bsSolid);
        mask.Brush().SetColor(cl::clRed);
        mask.FillRect(
            {t.Left + boxInset.Left, t.Top + boxInset.Top, t.Right - boxInset.Right, t.Bottom - boxInset.Bottom});
        // A solid brush would make DrawCanvasText paint an opaque red background around the
        // letters, so it is cleared again.
        mask.Brush().SetStyle(cl::bsClear);
        // The copies spread up to two pixels sideways and along one diagonal; the last one is the
        // text in place.
        for (const cl::TPoint d :
             {cl::TPoint{-1, -1}, cl::TPoint{-2, -2}, cl::TPoint{-1, 0}, cl::TPoint{-2, 0}, cl::TPoint{1, 0},
              cl::TPoint{2, 0}, cl::TPoint{1, 1}, cl::TPoint{2, 2}, cl::TPoint{0, 0}}) {
            DrawCanvasText(mask, text, cl::OffsetRect(t, d.X, d.Y), flags);
        }
        // Two passes of half the margin add up to the margin, 5 + 5 for 10 or 6 + 6 for 12, and
        // fall off more smoothly than one pass.
        StackBlurBitmap(buffer, margin / 2);
        StackBlurBitmap(buffer, margin / 2);
        RedToAlpha(buffer, color);
        DrawWithAlpha(buffer, canvas, r.Left - margin, r.Top - margin);
    }
    return DrawTextOver(canvas, r, text, flags);
}

// Top of the text's line box in a rectangle of the given height, as DrawTextW
// places it by the vertical flags.
int LineTop(unsigned flags, int height, int textHeight) noexcept {
    // DrawTextW heeds the vertical flags only for single-line text, so other text starts at the
    // top.
    if ((flags & DT_SINGLELINE) == 0) return 0;
    if ((flags & DT_BOTTOM) != 0) return height - textHeight;
    // A line taller than the rectangle gives a negative top, 10 and 16 give -3; the caller raises
    // it to 0.
    if ((flags & DT_VCENTER) != 0) return (height - textHeight) / 2;
    return 0;
}

// Coordinates are relative to the glyph's origin x, y. As usual for GDI lines, the end point
// itself is not painted.
void Line(cl::TCanvas& canvas, int x, int y, int x1, int y1, int x2, int y2) {
    canvas.MoveTo(x + x1, y + y1);
    canvas.LineTo(x + x2, y + y2);
}

// The clear brush leaves the inside untouched, so only the outline in the current pen is drawn.
void Frame(cl::TCanvas& canvas, int x, int y, const cl::TRect& r) {
    canvas.Brush().SetStyle(cl::bsClear);
    canvas.Rectangle(cl::OffsetRect(r, x, y));
}

} // namespace

// Same drawing as DrawEffectTextW, without handing back the text height.
void DrawEffectText(cl::TCanvas& canvas, const cl::TRect& r, cl::ustring_view text, unsigned flags, int offset,
                    cl::TColor color, int size) {
    ShadowText(canvas, r, text, flags, offset, color, size, false);
}

// The variant with thickened strokes, for a heavier shadow.
void DrawEffectText2(cl::TCanvas& canvas, const cl::TRect& r, cl::ustring_view text, unsigned flags, int offset,
                     cl::TColor color, int size) {
    ShadowText(canvas, r, text, flags, offset, color, size, true);
}

int DrawEffectTextW(cl::TCanvas& canvas, const cl::TRect& r, cl::ustring_view text, unsigned flags, int offset,
                    cl::TColor color, int size) {
    return ShadowText(canvas, r, text, flags, offset, color, size, false);
}

int DrawVistaGlowText(cl::TCanvas& canvas, const cl::TRect& r, cl::ustring_view text, unsigned flags,
                      cl::TColor glowColor) {
    return GlassGlow(canvas, r, text, flags, glowColor, 10, {3, 3, 3, 3});
}

// The box reaches 3 pixels past the text rectangle at left and right but stays 2 inside at top and
// bottom. For a 100 x 20 rectangle with margin 12, the text lies in {12, 12, 112, 32} and the box
// in {9, 14, 115, 30}.
int DrawVistaGlowText2(cl::TCanvas& canvas, const cl::TRect& r, cl::ustring_view text, unsigned flags,
                       cl::TColor glowColor) {
    return GlassGlow(canvas, r, text, flags, glowColor, 12, {-3, 2, -3, 2});
}

void DrawReflectionText(cl::TCanvas& canvas, const cl::TRect& r, cl::ustring_view text, unsigned flags, int offset,
                        cl::TColor color) {
    TbsBitmap buffer;
    // No margin is added, because a reflection is faded but not blurred.
    PrepareMask(buffer, canvas, r.Width(), r.Height());
    if (!buffer.Empty()) {
        const int h = buffer.Height();
        DrawCanvasText(buffer.Canvas(), text, cl::TRect{0, 0, buffer.Width(), h}, flags);
        cl::TRect measured{0, 0, buffer.Width(), h};
        // Measured from the top: the vertical placement is computed below,
        // alike on every platform.
        DrawCanvasText(buffer.Canvas(), text, measured, (flags & ~(DT_VCENTER | DT_BOTTOM)) | DT_CALCRECT);
        const int textHeight = measured.Height();
        // The rows the text occupies where it was drawn, not from the top: a
        // centred or bottom-aligned line keeps its reflection.
        const int t = std::max(0, LineTop(flags, h, textHeight));
        const int b = std::min(h, t + textHeight);
        if (b - t > 0) {
            buffer.Bits();
            // Takes the place of RedToAlpha, since the alpha also depends on the row. With h 30
            // and a centred text 20 high, t is 5 and b is 25: row 24 gets 0.7 - 1/20 = 0.65, so
            // full red 255 becomes alpha 166, and rows 5 to 11 get nothing.
            for (int y = 0; y < h; ++y) {
                TbsColor* row = buffer.ScanLine(y);
                // About 70 % of the coverage at the text's bottom row, nothing
                // in the upper 30 % of the text, whatever the text's position.
                const double f = y < t || y >= b ? 0.0 : std::max(0.0, 0.7 - static_cast<double>(b - y) / (b - t));
                for (int x = 0; x < buffer.Width(); ++x) row[x] = EffectPixel(RoundHalfEven(bsRed(row[x]) * f), color);
            }
            buffer.FlipVert();
            // After the flip the text's bottom row is buffer row h - b, so moving the buffer up by
            // that much makes the reflection start right below the text. With h 30 and b 25 the
            // buffer goes to r.Top + 20 and its row 5 lands on r.Top + 25, before offset is added.
            DrawWithAlpha(buffer, canvas, r.Left, Placed(r.Top + b - (h - b), offset));
        }
    }
    DrawTextOver(canvas, r, text, flags);
}

// Frames lie side by side and are counted from 1: in a strip 40 wide with 4 frames, frame 2 is
// columns 10 to 19. Columns left over by the division are ignored.
void DrawGlyph(cl::TCanvas& canvas, int x, int y, const ConstSkinPixels& glyph, int frames, int frame) {
    if (glyph.Empty() || frames <= 0) return;
    const int w = glyph.Width / frames;
    if (w <= 0) return;
    TbsBitmap piece;
    piece.SetSize(w, glyph.Height);
    // A view of the piece's own pixels, so the copy and the keying below write straight into the
    // bitmap.
    const SkinPixels pixels{piece.Bits(), w, glyph.Height};
    CopyPixels(pixels, {0, 0, w, glyph.Height}, glyph, {w * (frame - 1), 0, w * frame, glyph.Height});
    // The bottom-left pixel's colour is the frame's transparent colour.
    const std::uint32_t key = pixels.Row(glyph.Height - 1)[0] & 0xFFFFFF;
    // The key had to be read before this loop, which overwrites its pixel too. Matching pixels
    // become fully transparent and the others fully opaque; alpha from the strip is dropped.
    for (int row = 0; row < pixels.Height; ++row) {
        std::uint32_t* line = pixels.Row(row);
        for (int col = 0; col < w; ++col) {
            const std::uint32_t rgb = line[col] & 0xFFFFFF;
            line[col] = rgb == key ? 0 : rgb | 0xFF000000u;
        }
    }
    DrawWithAlpha(piece, canvas, x, y);
}

// Each diagonal is drawn twice, one pixel apart, to make its stroke two pixels wide.
void DrawCloseGlyph(cl::TCanvas& canvas, int x, int y, cl::TColor color) {
    canvas.Pen().SetColor(color);
    Line(canvas, x, y, 1, 1, 9, 9);
    Line(canvas, x, y, 9, 1, 1, 9);
    Line(canvas, x, y, 2, 1, 10, 9);
    Line(canvas, x, y, 8, 1, 0, 9);
}

void DrawMinimizeGlyph(cl::TCanvas& canvas, int x, int y, cl::TColor color) {
    canvas.Pen().SetColor(color);
    Line(canvas, x, y, 1, 8, 9, 8);
    Line(canvas, x, y, 1, 9, 9, 9);
}

void DrawMaximizeGlyph(cl::TCanvas& canvas, int x, int y, cl::TColor color) {
    canvas.Pen().SetColor(color);
    Frame(canvas, x, y, {0, 0, 11, 10});
    // A box two pixels high has no inside, so it thickens the top edge into a title bar.
    Frame(canvas, x, y, {0, 0, 11, 2});
}

// Two overlapping windows, each with a thick top edge. The front one does not hide the lines of
// the back one, as Frame fills nothing.
void DrawRestoreGlyph(cl::TCanvas& canvas, int x, int y, cl::TColor color) {
    canvas.Pen().SetColor(color);
    Frame(canvas, x, y, {2, 0, 10, 6});
    Frame(canvas, x, y, {2, 0, 10, 2});
    Frame(canvas, x, y, {0, 4, 7, 10});
    Frame(canvas, x, y, {0, 4, 7, 6});
}

void DrawSysMenuGlyph(cl::TCanvas& canvas, int x, int y, cl::TColor color) {
    canvas.Pen().SetColor(color);
    Frame(canvas, x, y, {1, 3, 9, 6});
}

// The rows get shorter going down, from 8 pixels at row 2 to 2 at row 5, which forms a triangle
// pointing down.
void DrawRollDownGlyph(cl::TCanvas& canvas, int x, int y, cl::TColor color) {
    canvas.Pen().SetColor(color);
    Line(canvas, x, y, 4, 5, 6, 5);
    Line(canvas, x, y, 3, 4, 7, 4);
    Line(canvas, x, y, 2, 3, 8, 3);
    Line(canvas, x, y, 1, 2, 9, 2);
}

// The triangle of DrawRollDownGlyph turned over, its widest row now at 6 and its tip at 3.
void DrawRollUpGlyph(cl::TCanvas& canvas, int x, int y, cl::TColor color) {
    canvas.Pen().SetColor(color);
    Line(canvas, x, y, 1, 6, 9, 6);
    Line(canvas, x, y, 2, 5, 8, 5);
    Line(canvas, x, y, 3, 4, 7, 4);
    Line(canvas, x, y, 4, 3, 6, 3);
}

// Pen and brush share the colour, so the square is filled to its edge. The brush stays solid
// afterwards.
void DrawMinimizeToTrayGlyph(cl::TCanvas& canvas, int x, int y, cl::TColor color) {
    canvas.Pen().SetColor(color);
    canvas.Brush().SetStyle(cl::bsSolid);
    canvas.Brush().SetColor(color);
    canvas.Rectangle(cl::OffsetRect({2, 2, 7, 7}, x, y));
}

// The cross has its middle about 5 pixels from its origin, hence the 5 taken off: a 30 x 20
// rectangle at 0, 0 puts the origin at 10, 5.
void DrawCloseGlyphCentered(cl::TCanvas& canvas, const cl::TRect& r, cl::TColor color) {
    DrawCloseGlyph(canvas, r.Left + r.Width() / 2 - 5, r.Top + r.Height() / 2 - 5, color);
}

} // namespace skincore
