// The utility glyphs are drawn in code, pixel by pixel, so they look the
// same at every colour depth.
#include "treeview/header/VTHeaderGlyphs.h"

#include "classlib/gui/handles/UniqueHandle.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace headerglyphs {

namespace {

// Builds the glyphs from small filled rectangles and single pixels, with DrawUtilityImage choosing
// the shape by index. The caption routines measure with the font selected in the DC they are
// given, so the caller must select the header font first. ShortenWithEllipsis searches for the
// longest prefix that fits one line, while WrapCaptionText fills lines word by word and joins them
// with line feeds.
void Fill(HDC dc, int left, int top, int right, int bottom, COLORREF color) {
    const RECT r{left, top, right, bottom};
    const cl::UniqueBrush brush(::CreateSolidBrush(color));
    ::FillRect(dc, &r, brush.Get());
}

// A solid triangle one pixel row at a time: pointing up (ascending) or down.
void SortTriangle(HDC dc, int x, int y, bool ascending, COLORREF color) {
    // Ascending rows are 2, 4, 6 and 8 pixels wide: row 0 covers x + 7 to x + 8, row 3 covers x +
    // 4 to x + 11. Descending takes the same rows in reverse.
    for (int row = 0; row < 4; ++row) {
        const int half = ascending ? row : 3 - row;
        Fill(dc, x + 8 - half - 1, y + 6 + row, x + 8 + half, y + 7 + row, color);
    }
}

// The classic sort glyph: an embossed outline of the triangle.
void ClassicSortGlyph(HDC dc, int x, int y, bool ascending) {
    const COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW);
    const COLORREF light = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    for (int row = 0; row < 5; ++row) {
        const int half = ascending ? row : 4 - row;
        const int top = y + 5 + row;
        ::SetPixel(dc, x + 8 - half - 1, top, shadow);
        ::SetPixel(dc, x + 8 + half - 1, top, light);
        // The wide row is the base: with half 4 it runs from x + 3 to x + 11 and covers the two
        // edge pixels just set.
        if ((ascending && row == 4) || (!ascending && row == 0))
            Fill(dc, x + 8 - half - 1, top, x + 8 + half, top + 1, ascending ? light : shadow);
    }
}

// The drop mark: a dark arrow at one edge pointing into the gap.
void DropMark(HDC dc, int x, int y, bool left) {
    const COLORREF color = RGB(0, 0, 0);
    const int edge = left ? x : x + UtilitySize - 2;
    Fill(dc, edge, y + 1, edge + 2, y + 15, color);
    // The columns shrink away from the bar: 8, 6, 4 and 2 pixels tall, centred on the middle of
    // the 16-pixel square.
    for (int i = 0; i < 4; ++i) {
        const int cx = left ? edge + 2 + i : edge - 1 - i;
        Fill(dc, cx, y + 4 + i, cx + 1, y + 12 - i, color);
    }
}

// The hot strip of the XP style: an orange band, rounded at its two ends.
void HotStrip(HDC dc, int x, int y, int piece) {
    const COLORREF colors[3] = {RGB(255, 199, 60), RGB(249, 177, 25), RGB(230, 150, 0)};
    for (int row = 0; row < 3; ++row) {
        int left = x;
        int right = x + UtilitySize;
        // Pieces 6 and 8 are the left and right ends; each loses its outer pixel in the first and
        // last row. Piece 7 keeps its full width so that copies join without gaps.
        if (piece == 6 && row != 1) left += 1;
        if (piece == 8 && row != 1) right -= 1;
        Fill(dc, left, y + row, right, y + row + 1, colors[row]);
    }
}

} // namespace

void DrawUtilityImage(HDC dc, int x, int y, int index) {
    switch (index) {
    case 0:
    case 1:
        DropMark(dc, x, y, index == 0);
        break;
    case 2:
    case 3:
        ClassicSortGlyph(dc, x, y, index == 3);
        break;
    case 4:
    case 5:
        SortTriangle(dc, x, y, index == 5, RGB(97, 102, 112));
        break;
    case 6:
    case 7:
    case 8:
        HotStrip(dc, x, y, index);
        break;
    default:
        break;
    }
}

void MeasureTextRect(HDC dc, const cl::ustring& text, cl::TRect& bounds, UINT drawFormat) {
    // Only the left top corner of bounds is used; DT_CALCRECT grows this one-pixel rectangle to
    // the size of the text.
    RECT r{bounds.Left, bounds.Top, bounds.Left + 1, bounds.Top + 1};
    ::DrawTextW(dc, reinterpret_cast<LPCWSTR>(text.c_str()), static_cast<int>(text.size()), &r,
                drawFormat | DT_CALCRECT);
    bounds = {r.left, r.top, r.right, r.bottom};
}

namespace {

int Extent(HDC dc, const char16_t* text, int length) {
    SIZE size{};
    ::GetTextExtentPoint32W(dc, reinterpret_cast<LPCWSTR>(text), length, &size);
    return size.cx;
}

bool Fits(HDC dc, const cl::ustring& text, int maxWidth, UINT drawFormat) {
    cl::TRect r;
    MeasureTextRect(dc, text, r, drawFormat);
    return r.Right <= maxWidth;
}

cl::ustring Trimmed(const cl::ustring& text) {
    const auto first = text.find_first_not_of(u' ');
    if (first == cl::ustring::npos) return {};
    return text.substr(first, text.find_last_not_of(u' ') - first + 1);
}

} // namespace

cl::ustring ShortenWithEllipsis(HDC dc, const cl::ustring& text, int width) {
    if (text.empty() || width <= 0) return {};
    const int ellipsis = Extent(dc, u"...", 3);
    if (ellipsis >= width) return {};
    int lo = 0;
    // The last character is left out of the search because the caller comes here only when the
    // whole text is too wide.
    int hi = static_cast<int>(text.size()) - 1;
    while (lo < hi) {
        // Rounding up keeps the search moving: with lo 3 and hi 4, n is 4, so either hi drops to 3
        // or lo rises to 4. Rounding down would give 3 again without end.
        const int n = (lo + hi + 1) / 2;
        if (ellipsis + Extent(dc, text.data(), n) > width)
            hi = n - 1;
        else
            lo = n;
    }
    return text.substr(0, static_cast<std::size_t>(lo)) + u"...";
}

cl::ustring WrapCaptionText(HDC dc, const cl::ustring& text, const cl::TRect& bounds, bool rtl, UINT drawFormat) {
    const int maxWidth = bounds.Width();
    const cl::ustring s = Trimmed(text);
    if (s.empty()) return {};
    std::vector<cl::ustring> words;
    for (std::size_t start = 0;;) {
        const std::size_t blank = s.find(u' ', start);
        words.push_back(s.substr(start, blank == cl::ustring::npos ? cl::ustring::npos : blank - start));
        if (blank == cl::ustring::npos) break;
        start = blank + 1;
    }
    // Right-to-left text is filled from its last word and the lines are turned round at the end.
    // If two words fit a line, "a b c" gives "b c", then "a", and the result reads "a", then "b
    // c".
    if (rtl) std::reverse(words.begin(), words.end());
    std::vector<cl::ustring> lines;
    cl::ustring line;
    bool lineHasWord = false;
    std::size_t next = 0;
    while (next < words.size()) {
        const cl::ustring& word = words[next];
        const cl::ustring tried = !lineHasWord ? word : (rtl ? word + u" " + line : line + u" " + word);
        if (Fits(dc, tried, maxWidth, drawFormat)) {
            line = tried;
            lineHasWord = true;
            ++next;
            continue;
        }
        if (lineHasWord) {
            // next stays where it is, so the word that did not fit is tried again alone on a new
            // line.
            lines.push_back(std::exchange(line, {}));
            lineHasWord = false;
            continue;
        }
        // A word wider than the bounds is split: at least one character a line.
        std::size_t keep = word.size() - 1;
        while (keep > 1) {
            const cl::ustring part = rtl ? word.substr(word.size() - keep) : word.substr(0, keep);
            if (Fits(dc, part, maxWidth, drawFormat)) break;
            --keep;
        }
        keep = std::max<std::size_t>(keep, 1);
        lines.push_back(rtl ? word.substr(word.size() - keep) : word.substr(0, keep));
        // The remainder takes the word's place in the list: if four characters of "abcdef" fit,
        // "abcd" becomes a line and "ef" can still share the next line with the following word.
        cl::ustring rest = rtl ? word.substr(0, word.size() - keep) : word.substr(keep);
        if (rest.empty())
            ++next;
        else
            words[next] = std::move(rest);
    }
    if (lineHasWord) lines.push_back(line);
    if (rtl) std::reverse(lines.begin(), lines.end());
    cl::ustring result;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) result += u'\n';
        result += lines[i];
    }
    return result;
}

} // namespace headerglyphs
