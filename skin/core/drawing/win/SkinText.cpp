/*
 * Draws and measures text on a canvas. Most routines adjust a copy of the rectangle, choose the
 * format flags and end in DrawWideText, the one place that calls DrawTextW; measuring takes the
 * same path with DT_CALCRECT, which draws nothing and returns the size in the rectangle.
 * DrawVCenteredTextOffset instead works out its own position and uses the canvas's TextRect. Word
 * wrapping first rewrites the text so that the platform finds places to break.
 */
#include "classlib/gui/graphics/TCanvas.h"
#include "skin/core/drawing/SkinGeometry.h"
#include "skin/core/drawing/TextCut.h"
#include "skin/core/drawing/win/SkinDrawing.h"

namespace skincore {

namespace {

// wchar_t has 16 bits on Windows, so the UTF-16 units are copied one to one.
std::wstring Wide(cl::ustring_view text) {
    return std::wstring(text.begin(), text.end());
}

// A place of no width (a column dragged narrower than nothing) shows no
// text: the platform draws into a reversed rectangle as if it were there.
bool NoRoomForText(cl::ustring_view text, const cl::TRect& r) {
    return text.empty() || r.Width() <= 0;
}

void DrawCaption(cl::TCanvas& canvas, cl::ustring_view text, cl::TRect r, UINT flags) {
    if (NoRoomForText(text, r)) return;
    if (text.front() == u'W') r.Right += 2;
    // Only the top moves, so the centre of the rectangle rises by half a pixel.
    if (OddFontHeight(canvas)) --r.Top;
    DrawWideText(canvas, text, r, flags);
}

// Measures without DT_NOPREFIX, just as DrawWordWrapText draws, so an "&" counts the same in both.
int SegmentWidth(cl::TCanvas& canvas, const cl::ustring& segment) {
    cl::TRect r = EmptyRect();
    DrawWideText(canvas, segment, r, DT_CALCRECT | DT_SINGLELINE);
    return RectWidth(r);
}

// Words split where they overflow, or shortened with "..." up to the next space.
cl::ustring PrepareWrappedText(cl::TCanvas& canvas, cl::ustring_view text, int width, bool breakWords) {
    cl::ustring out;
    // The part of the current word measured so far; a space starts it afresh.
    cl::ustring segment;
    // Set once a word has been shortened; the rest of that word is then skipped up to the next
    // space.
    bool dropping = false;
    for (const char16_t c : text) {
        if (c == u' ') {
            out += c;
            segment.clear();
            dropping = false;
            continue;
        }
        if (dropping) continue;
        segment += c;
        if (SegmentWidth(canvas, segment) <= width) {
            out += c;
            continue;
        }
        if (breakWords) {
            // The added space is where DT_WORDBREAK can break the line: with room for three
            // letters, "abcde" becomes "abc de".
            out += u' ';
            out += c;
            segment.clear();
            continue;
        }
        // The dots replace the last three characters already written: with room for five letters,
        // "abcdefg" becomes "ab..." and a space. An output of three characters or fewer gets no
        // dots.
        if (out.size() > 3) out.replace(out.size() - 3, 3, u"...");
        out += u' ';
        dropping = true;
    }
    return out;
}

// The caller's flags carry DT_NOPREFIX for data and 0 for captions; the alignment is added to
// them. Left needs no flag, as DT_LEFT is 0.
void DrawSingleLine(cl::TCanvas& canvas, cl::ustring_view text, cl::TRect r, cl::TAlignment alignment, UINT flags) {
    switch (alignment) {
    case cl::taLeftJustify:
        break;
    case cl::taRightJustify:
        flags |= DT_RIGHT;
        break;
    case cl::taCenter:
        flags |= DT_CENTER;
        break;
    default:
        return;
    }
    if (NoRoomForText(text, r)) return;
    if (OddFontHeight(canvas)) --r.Top;
    // DT_VCENTER works only together with DT_SINGLELINE.
    DrawWideText(canvas, text, r, DT_SINGLELINE | DT_VCENTER | flags);
}

} // namespace

bool OddFontHeight(cl::TCanvas& canvas) {
    // The remainder of an odd negative height is -1, as in -11 % 2, so the test is against 0 and
    // not for 1.
    return canvas.Font().Height() % 2 != 0;
}

int DrawWideText(cl::TCanvas& canvas, cl::ustring_view text, cl::TRect& r, UINT flags) {
    const HDC dc = canvas.Handle();
    // Selects the canvas's font and colours into the DC before the platform draws.
    canvas.TextExtent(u"");
    ::SetTextColor(dc, static_cast<COLORREF>(cl::ColorToRGB(canvas.Font().Color())));
    ::SetBkMode(dc, TRANSPARENT);
    RECT native{r.Left, r.Top, r.Right, r.Bottom};
    const std::wstring wide = Wide(text);
    const int height = ::DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &native, flags);
    // Hands back the rectangle as DrawTextW left it; the measuring routines read their result from
    // here.
    r = cl::Rect(native.left, native.top, native.right, native.bottom);
    return height;
}

int WideTextWidth(cl::TCanvas& canvas, cl::ustring_view text) {
    cl::TRect r = EmptyRect();
    // Without DT_SINGLELINE, line breaks in the text start new lines, and an accelerator's "&"
    // takes no width.
    DrawWideText(canvas, text, r, DT_CALCRECT);
    return RectWidth(r);
}

int WideTextHeight(cl::TCanvas& canvas, cl::ustring_view text) {
    cl::TRect r = EmptyRect();
    DrawWideText(canvas, text, r, DT_CALCRECT);
    return RectHeight(r);
}

void CutWideTextToWidth(cl::TCanvas& canvas, cl::ustring& text, int width) {
    // The overload that takes a measuring routine does the cutting; the lambda supplies the way to
    // measure.
    CutTextToWidth(text, width, [&canvas](cl::ustring_view t) { return WideTextWidth(canvas, t); });
}

void CutTextToWidth(cl::TCanvas& canvas, cl::ustring& text, int width) {
    CutTextToWidth(text, width, [&canvas](cl::ustring_view t) { return canvas.TextWidth(t); });
}

void DrawCaptionCentered(cl::TCanvas& canvas, cl::ustring_view text, cl::TRect r) {
    DrawCaption(canvas, text, r, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
}

void DrawCaptionLeft(cl::TCanvas& canvas, cl::ustring_view text, cl::TRect r) {
    DrawCaption(canvas, text, r, DT_SINGLELINE | DT_VCENTER);
}

void DrawSingleLineText(cl::TCanvas& canvas, cl::ustring_view text, cl::TRect r) {
    DrawSingleLineTextAligned(canvas, text, r, cl::taLeftJustify);
}

void DrawSingleLineTextAligned(cl::TCanvas& canvas, cl::ustring_view text, cl::TRect r, cl::TAlignment alignment) {
    DrawSingleLine(canvas, text, r, alignment, 0);
}

void DrawSingleLineData(cl::TCanvas& canvas, cl::ustring_view text, cl::TRect r) {
    DrawSingleLineDataAligned(canvas, text, r, cl::taLeftJustify);
}

void DrawSingleLineDataAligned(cl::TCanvas& canvas, cl::ustring_view text, cl::TRect r, cl::TAlignment alignment) {
    DrawSingleLine(canvas, text, r, alignment, DT_NOPREFIX);
}

void DrawVCenteredText(cl::TCanvas& canvas, cl::ustring_view text, const cl::TRect& r) {
    DrawVCenteredTextOffset(canvas, text, r, 0);
}

void DrawVCenteredTextOffset(cl::TCanvas& canvas, cl::ustring_view text, const cl::TRect& r, int offset) {
    if (NoRoomForText(text, r)) return;
    // Half the text height is taken from the middle of r, and one more for an odd font height: top
    // 0, height 21 and text height 13 give 10 - 6 - 1 = 3.
    const int y = r.Top + RectHeight(r) / 2 - canvas.TextHeight(text) / 2 - (OddFontHeight(canvas) ? 1 : 0);
    canvas.TextRect(r, r.Left + offset + 2, y, text);
}

void DrawWordWrapText(cl::TCanvas& canvas, cl::ustring_view text, cl::TRect r, bool breakWords) {
    if (NoRoomForText(text, r)) return;
    // Has to come before drawing, since DT_WORDBREAK breaks between words only and would let a
    // longer word run past r. The top is moved afterwards, which leaves the measured width valid.
    const cl::ustring prepared = PrepareWrappedText(canvas, text, RectWidth(r), breakWords);
    if (OddFontHeight(canvas)) --r.Top;
    DrawWideText(canvas, prepared, r, DT_WORDBREAK | DT_CENTER);
}

} // namespace skincore
