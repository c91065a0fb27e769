// The tree's own drawing resources: the expand and collapse buttons (drawn in
// code, themed when the platform's styles are on) and the 8 x 8 pattern
// brush of tree and grid lines. They are rebuilt lazily before a paint when
// anything they were made from has changed, so colour, font, style and theme
// changes need no hook of their own.
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/handles/WinColor.h"
#include "classlib/gui/window/TThemeServices.h"
#include "treeview/columns/TVTHeader.h"
#include "treeview/shared/VTAlphaBlend.h"
#include "treeview/tree/TVTWindowTree.h"

#include <windows.h>

#include <algorithm>
#include <array>

namespace tv {

namespace {

// Pixels left in this colour drop out when the bitmap is drawn. Red and blue are equal, so it
// reads the same as a TColor and as a COLORREF.
constexpr TColor Magenta = 0xFF00FF;
// One byte per row of eight pixels: 0x55 is 01010101 and 0xAA is 10101010. Neighbouring rows are
// shifted by one pixel, so a line one pixel thick comes out dotted both across and down.
constexpr TVTLinePattern DottedPattern{0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};
// In a monochrome pattern brush a 0 bit takes the DC's text colour, so all zeros give an unbroken
// line in the colour the line methods set.
constexpr TVTLinePattern SolidPattern{0, 0, 0, 0, 0, 0, 0, 0};

// FillRect leaves out the right and bottom edges, so callers pass end + 1: a rectangle from middle
// to middle + 1 is one pixel thick.
void FillRectWith(HDC dc, const RECT& rect, COLORREF color) {
    cl::UniqueBrush brush(::CreateSolidBrush(color));
    ::FillRect(dc, &rect, brush.Get());
}

// The shaded button: a frame in the line colour around a light vertical
// gradient, with the sign in the font's colour.
void DrawShadedButton(HDC dc, int size, bool plus, COLORREF frame, COLORREF sign) {
    for (int y = 1; y < size - 1; ++y) {
        // With size 9 the grey falls from 250 in row 1 (48 / 9 = 5) to 218 in row 7 (336 / 9 =
        // 37). Blue is 8 higher and must be capped, since 250 + 8 would overflow its byte.
        const int shade = 255 - (y * 48) / size;
        const RECT row{1, y, size - 1, y + 1};
        FillRectWith(dc, row, RGB(shade, shade, std::min(255, shade + 8)));
    }
    cl::UniqueBrush frameBrush(::CreateSolidBrush(frame));
    const RECT all{0, 0, size, size};
    ::FrameRect(dc, &all, frameBrush.Get());
    // With size 9 the bars cross at pixel 4 and run from 2 to 6, which centres the sign. An even
    // size has no middle pixel, so there it sits slightly off centre.
    const int middle = size / 2;
    FillRectWith(dc, RECT{2, middle, size - 2, middle + 1}, sign);
    if (plus) FillRectWith(dc, RECT{middle, 2, middle + 1, size - 2}, sign);
}

} // namespace

// Collects the inputs that decide how the buttons look, so that a comparison with the stored key
// finds a change. A new input to the button drawing has to be added here too, or changing it
// leaves stale bitmaps.
TVTWindowTree::ButtonKey TVTWindowTree::CurrentButtonKey() {
    ButtonKey key;
    key.Themed = TreeStates().Contains(tsUseThemes);
    key.Explorer = ExplorerThemeActive();
    key.Style = buttonStyle_;
    key.FillMode = buttonFillMode_;
    key.TreeColor = Color();
    key.FontColor = Font().Color();
    key.LineColor = Colors().Color(ciTreeLineColor);
    // The fill follows the main column only when that column has a colour of its own. Without a
    // main column (a negative index), or with coParentColor set, the tree's colour is used.
    const TColumnIndex main = Header().MainColumn();
    key.FillColor = main >= 0 && !Header().Columns()[main].Options().Contains(coParentColor)
                        ? Header().Columns()[main].Color()
                        : Color();
    return key;
}

// Has to run before anything draws with the button bitmaps or dottedBrush_. Buttons and line brush
// are judged separately, so a changed colour does not rebuild the brush, which holds no colour.
void TVTWindowTree::EnsurePaintResources() {
    const ButtonKey key = CurrentButtonKey();
    const bool buttons = !buttonsValid_ || !(key == buttonKey_);
    if (buttons || !linesValid_) PrepareButtonBitmaps(buttons, !linesValid_);
}

void TVTWindowTree::FillButtonBitmap(cl::TBitmap& bitmap, bool plus, int size, const ButtonKey& key) {
    bitmap.SetPixelFormat(cl::pf32bit);
    bitmap.SetSize(size, size);
    const HDC dc = bitmap.Canvas().Handle();
    const RECT all{0, 0, size, size};
    // Here only the background is laid down, and PrepareButtonBitmaps draws the theme's glyph on
    // top. Nothing is left in the key colour, so transparency is switched off.
    if (key.Explorer) {
        FillRectWith(dc, all, cl::ToCOLORREF(key.FillColor));
        bitmap.SetTransparent(false);
        return;
    }
    FillRectWith(dc, all, cl::ToCOLORREF(Magenta));
    bitmap.SetTransparentColor(Magenta);
    bitmap.SetTransparent(true);
    if (buttonStyle_ == bsTriangle) {
        cl::UniqueBrush brush(::CreateSolidBrush(RGB(0, 0, 0)));
        cl::UniquePen pen(::CreatePen(PS_SOLID, 1, RGB(0, 0, 0)));
        // GDI cannot delete an object that is still selected, so the old pen and brush go back
        // before the wrappers are destroyed at the return.
        const HGDIOBJ oldBrush = ::SelectObject(dc, brush.Get());
        const HGDIOBJ oldPen = ::SelectObject(dc, pen.Get());
        // Fixed coordinates that fit the default 9 x 9 bitmap: minus points down with its tip at
        // (4, 6), plus points right with its tip at (6, 4).
        const std::array<POINT, 3> minus{POINT{0, 2}, POINT{8, 2}, POINT{4, 6}};
        const std::array<POINT, 3> plusShape{POINT{2, 0}, POINT{6, 4}, POINT{2, 8}};
        ::Polygon(dc, plus ? plusShape.data() : minus.data(), 3);
        ::SelectObject(dc, oldPen);
        ::SelectObject(dc, oldBrush);
        return;
    }
    if (buttonFillMode_ == fmShaded) {
        DrawShadedButton(dc, size, plus, cl::ToCOLORREF(key.LineColor), cl::ToCOLORREF(key.FontColor));
        return;
    }
    // For fmTransparent the inside stays in the key colour, so the row shows through between frame
    // and sign.
    if (buttonFillMode_ != fmTransparent) {
        const TColor fill = buttonFillMode_ == fmWindowColor ? TColor(cl::clWindow) : key.TreeColor;
        FillRectWith(dc, RECT{1, 1, size - 1, size - 1}, cl::ToCOLORREF(fill));
    }
    cl::UniqueBrush frame(::CreateSolidBrush(cl::ToCOLORREF(key.LineColor)));
    ::FrameRect(dc, &all, frame.Get());
    const int middle = size / 2;
    FillRectWith(dc, RECT{2, middle, size - 2, middle + 1}, cl::ToCOLORREF(key.FontColor));
    if (plus) FillRectWith(dc, RECT{middle, 2, middle + 1, size - 2}, cl::ToCOLORREF(key.FontColor));
}

void TVTWindowTree::PrepareButtonBitmaps(bool needButtons, bool needLines) {
    const ButtonKey key = CurrentButtonKey();
    if (needButtons) {
        // Size used when the theme gives none. Only the Explorer glyph's width can replace it, and
        // the bitmaps stay square.
        int size = 9;
        const HTHEME theme =
            key.Themed && HandleAllocated() ? cl::ThemeServices().WindowTheme(Handle(), L"TREEVIEW") : nullptr;
        cl::TThemeServices& themes = cl::ThemeServices();
        if (key.Explorer && theme) {
            const cl::TSize glyph = themes.PartSize(nullptr, cl::TThemeServices::TreeGlyph(true));
            if (glyph.cx > 0) size = glyph.cx;
        }
        FillButtonBitmap(plusBM_, true, size, key);
        FillButtonBitmap(minusBM_, false, size, key);
        // Taken before any glyph is drawn, so the Explorer hot glyphs below land on a bare
        // background and not on top of the normal ones.
        hotPlusBM_.Assign(&plusBM_);
        hotMinusBM_.Assign(&minusBM_);
        if (theme) {
            const cl::TRect r{0, 0, size, size};
            themes.DrawElement(plusBM_.Canvas().Handle(), cl::TThemeServices::TreeGlyph(false), r);
            themes.DrawElement(minusBM_.Canvas().Handle(), cl::TThemeServices::TreeGlyph(true), r);
            if (key.Explorer) {
                themes.DrawElement(hotPlusBM_.Canvas().Handle(), cl::TThemeServices::TreeHotGlyph(false), r);
                themes.DrawElement(hotMinusBM_.Canvas().Handle(), cl::TThemeServices::TreeHotGlyph(true), r);
            } else {
                // The earlier copies lack the themed glyph, so they are taken again. A hot button
                // then looks like a normal one in this mode.
                hotPlusBM_.Assign(&plusBM_);
                hotMinusBM_.Assign(&minusBM_);
            }
        }
        buttonKey_ = key;
        buttonsValid_ = true;
    }
    if (needLines) {
        const TVTLinePattern* pattern = lineStyle_ == lsSolid ? &SolidPattern : &DottedPattern;
        // The pattern already points at the dotted one, which stays in force if the call leaves it
        // alone.
        if (lineStyle_ == lsCustomStyle) DoGetLineStyle(pattern);
        // Monochrome rows are word aligned.
        std::array<WORD, 8> rows{};
        // The byte is put in both halves of the word, so its place in memory does not matter: 0x55
        // becomes 0x5555.
        for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = static_cast<WORD>((*pattern)[i] << 8 | (*pattern)[i]);
        cl::UniqueBitmap bits(::CreateBitmap(8, 8, 1, 1, rows.data()));
        // The brush keeps its own copy of the pattern, so the bitmap may go at the end of the
        // block. Being monochrome, it takes its colours from the DC at each fill and serves tree
        // and grid lines alike.
        dottedBrush_.Reset(::CreatePatternBrush(bits.Get()));
        linesValid_ = true;
    }
}

void TVTWindowTree::DrawExpandButton(cl::TCanvas& canvas, PVNode node, bool rightToLeft, int buttonTop, int buttonX,
                                     const cl::TRect& cellRect, TColumnIndex) {
    const bool expanded = node->States.Contains(vsExpanded);
    const bool hot = TreeOptions().PaintOptions().Contains(toHotTrack) && node == HotNode() && HotNodeButtonHit();
    cl::TBitmap& bitmap = hot ? (expanded ? hotMinusBM_ : hotPlusBM_) : (expanded ? minusBM_ : plusBM_);
    // Right to left keeps the same gap from the other edge: in a cell from 0 to 100 with buttonX 5
    // and a 9 pixel bitmap, x is 86 instead of 5.
    const int x = rightToLeft ? cellRect.Right - buttonX - bitmap.Width() : cellRect.Left + buttonX;
    const int y = cellRect.Top + buttonTop;
    canvas.Draw(x, y, bitmap);
}

void TVTWindowTree::PaintDropMark(cl::TCanvas& canvas, PVNode, const cl::TRect& r) {
    // A drop onto the node itself has no mark here; PaintCellBackground shows it by colouring the
    // cell.
    if (lastDropMode_ != dmAbove && lastDropMode_ != dmBelow) return;
    const HDC dc = canvas.Handle();
    const int l = r.Left;
    const int t = r.Top;
    const int right = r.Right;
    const int b = r.Bottom;
    // The points outline a thin bar with a pointed hook at each end. For dmAbove with l = 0, t = 0
    // and right = 100, the bar runs from x 2 to 98, is 2 high, and its hooks reach down to y = 6.
    std::array<POINT, 6> points{};
    if (lastDropMode_ == dmAbove)
        points = {POINT{l + 2, t},         POINT{right - 2, t}, POINT{right - 2, t + 6},
                  POINT{right - 6, t + 2}, POINT{l + 6, t + 2}, POINT{l + 2, t + 6}};
    else
        points = {POINT{l + 2, b - 1},     POINT{right - 2, b - 1}, POINT{right - 2, b - 8},
                  POINT{right - 7, b - 3}, POINT{l + 7, b - 3},     POINT{l + 2, b - 8}};
    cl::UniqueBrush brush(::CreateSolidBrush(cl::ToCOLORREF(Colors().Color(ciDropMarkColor))));
    const HGDIOBJ oldBrush = ::SelectObject(dc, brush.Get());
    // Without a pen only the inside is filled, so no outline in another colour appears. Stock
    // objects need no deletion.
    const HGDIOBJ oldPen = ::SelectObject(dc, ::GetStockObject(NULL_PEN));
    ::Polygon(dc, points.data(), static_cast<int>(points.size()));
    ::SelectObject(dc, oldPen);
    ::SelectObject(dc, oldBrush);
}

void TVTWindowTree::DrawRubberBand(cl::TCanvas& canvas, int windowOrgX, const cl::TRect& visibleRect,
                                   const cl::TRect& selectionRect) {
    const HDC dc = canvas.Handle();
    if (CpuHasMmx && (drawSelectionMode_ == smBlendedRectangle || TreeStates().Contains(tsUseThemes))) {
        // selectionRect is in tree coordinates, so the visible part is moved there to be
        // intersected and the result moved back for the blend, which addresses bitmap pixels. With
        // windowOrgX 100, a visible 0 to 50 becomes 100 to 150; a selection from 120 to 300 leaves
        // 120 to 150, blended at 20 to 50.
        const cl::TRect moved = cl::OffsetRect(visibleRect, windowOrgX, 0);
        const cl::TRect band = cl::IntersectRect(selectionRect, moved);
        if (band.IsEmpty()) return;
        AlphaBlendRect(nullptr, dc, cl::OffsetRect(band, -windowOrgX, 0), {}, bmConstantAlphaAndColor,
                       selectionBlendFactor_,
                       static_cast<int>(cl::ToCOLORREF(Colors().Color(ciSelectionRectangleBlendColor))));
        // The whole rectangle is framed; the row's bitmap keeps only its part.
        cl::UniqueBrush frame(::CreateSolidBrush(cl::ToCOLORREF(Colors().Color(ciSelectionRectangleBorderColor))));
        // Framing the clipped band instead would draw false edges where the visible part ends.
        const RECT rect = cl::ToRECT(selectionRect);
        ::FrameRect(dc, &rect, frame.Get());
        return;
    }
    // DrawFocusRect works by XOR with the DC's colours, so they are fixed to white on black for a
    // steady contrast and then put back for later drawing on this canvas.
    const COLORREF oldText = ::SetTextColor(dc, RGB(255, 255, 255));
    const COLORREF oldBack = ::SetBkColor(dc, RGB(0, 0, 0));
    const RECT rect = cl::ToRECT(selectionRect);
    ::DrawFocusRect(dc, &rect);
    ::SetTextColor(dc, oldText);
    ::SetBkColor(dc, oldBack);
}

} // namespace tv
