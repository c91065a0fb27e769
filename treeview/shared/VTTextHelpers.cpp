// Text measuring, shortening and wrapping. Texts are UTF-16; cuts are made
// only between code points, so a surrogate pair is never split in half.
#include "treeview/shared/VTTextHelpers.h"

#include "classlib/text/win/WideText.h"

#include <algorithm>
#include <vector>

namespace tv {

namespace {

bool IsHighSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}

bool IsLowSurrogate(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

// The offsets at which code points start, followed by the text's length.
std::vector<std::size_t> CodePointStarts(const cl::ustring& text) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        starts.push_back(i);
        // Only a complete pair is skipped as one unit; a lone surrogate counts as a code point of
        // its own. For A, D83D, DE00, B the offsets are 0, 1, 3 and the length 4.
        if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) ++i;
    }
    starts.push_back(text.size());
    return starts;
}

int TextWidth(HDC dc, const char16_t* text, std::size_t length) {
    SIZE size{};
    ::GetTextExtentPoint32W(dc, reinterpret_cast<const wchar_t*>(text), static_cast<int>(length), &size);
    return size.cx;
}

int MeasuredWidth(HDC dc, const cl::ustring& text, UINT drawFormat) {
    cl::TRect bounds;
    MeasureTextRect(dc, text, bounds, drawFormat);
    // The right edge equals the width only while the rectangle starts at a left of 0.
    return bounds.Right;
}

std::vector<cl::ustring> SplitAtSpaces(const cl::ustring& text) {
    std::vector<cl::ustring> words;
    std::size_t start = 0;
    // Running one step past the last character flushes the final word. Two spaces in a row yield
    // an empty word between them, so joining with single spaces restores the original gap.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == u' ') {
            words.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return words;
}

cl::ustring TrimBlanks(const cl::ustring& text) {
    const std::size_t first = text.find_first_not_of(u' ');
    if (first == cl::ustring::npos) return {};
    return text.substr(first, text.find_last_not_of(u' ') - first + 1);
}

// The longest head (or, for right-to-left, tail) of a word that fits, at
// least one code point; the rest stays in word.
cl::ustring TakeFittingPart(HDC dc, cl::ustring& word, int maxWidth, bool rtl, UINT drawFormat) {
    const std::vector<std::size_t> starts = CodePointStarts(word);
    const std::size_t points = starts.size() - 1;
    std::size_t keep = points;
    // With rtl the part is the last n code points: of five, part(2) starts at starts[3].
    auto part = [&](std::size_t n) { return rtl ? word.substr(starts[points - n]) : word.substr(0, starts[n]); };
    while (keep > 1 && MeasuredWidth(dc, part(keep), drawFormat) > maxWidth) --keep;
    cl::ustring fitting = part(keep);
    word = rtl ? word.substr(0, starts[points - keep]) : word.substr(starts[keep]);
    return fitting;
}

// The text's lines: broken at CR, LF (CR LF once) and the line separator.
std::vector<cl::ustring> SplitLines(const cl::ustring& text) {
    // Begins with one line, so an empty text counts as one empty line, and a break at the end adds
    // an empty last line.
    std::vector<cl::ustring> lines(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c == u'\r' || c == u'\n' || c == u'\u2028') {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    return lines;
}

} // namespace

void MeasureTextRect(HDC dc, const cl::ustring& text, cl::TRect& bounds, UINT drawFormat) {
    // Only the top-left corner is taken over, so the old right and bottom edges have no influence
    // on the measurement. DT_CALCRECT makes DrawTextW compute the extent without drawing.
    RECT r{bounds.Left, bounds.Top, bounds.Left + 1, bounds.Top + 1};
    ::DrawTextW(dc, cl::WideText(text), static_cast<int>(text.size()), &r, drawFormat | DT_CALCRECT);
    bounds = cl::Rect(r.left, r.top, r.right, r.bottom);
}

cl::TSize GetTextSize(HDC dc, const cl::ustring& text) {
    SIZE size{};
    ::GetTextExtentPoint32W(dc, cl::WideText(text), static_cast<int>(text.size()), &size);
    return {size.cx, size.cy};
}

cl::ustring ShortenWithEllipsis(HDC dc, const cl::ustring& text, int width, int ellipsisWidth) {
    static const cl::ustring Ellipsis = u"...";
    if (text.empty() || width <= 0) return {};
    if (ellipsisWidth == 0) ellipsisWidth = TextWidth(dc, Ellipsis.data(), Ellipsis.size());
    // An ellipsis exactly as wide as the space also gives an empty result.
    if (ellipsisWidth >= width) return {};
    // Bisection over whole code points; the result never keeps all of them.
    const std::vector<std::size_t> starts = CodePointStarts(text);
    std::size_t lo = 0;
    // The list holds one entry more than there are code points, so this is the count less one. The
    // text is not empty here, so the subtraction cannot wrap.
    std::size_t hi = starts.size() - 2;
    while (lo < hi) {
        // Rounding up is essential: with lo = 4 and hi = 5, rounding down would pick 4 again and
        // again and the loop would not end.
        const std::size_t n = (lo + hi + 1) / 2;
        if (ellipsisWidth + TextWidth(dc, text.data(), starts[n]) > width)
            hi = n - 1;
        else
            lo = n;
    }
    // If not one code point fits beside it, lo is 0 and the ellipsis stands alone.
    return text.substr(0, starts[lo]) + Ellipsis;
}

// Fills lines greedily, taking words from the front or, with rtl, from the back. If five
// characters fit, "ab cd ef" becomes "ab cd" and "ef", but with rtl "cd ef" and "ab". Widths are
// measured on the whole candidate line, not summed up from its words.
cl::ustring WrapCaptionText(HDC dc, const cl::ustring& caption, const cl::TRect& bounds, bool rtl, UINT drawFormat) {
    const int maxWidth = bounds.Right - bounds.Left;
    const cl::ustring text = TrimBlanks(caption);
    if (text.empty()) return {};
    std::vector<cl::ustring> words = SplitAtSpaces(text);
    std::vector<cl::ustring> lines;
    cl::ustring line;
    bool lineHasWord = false;
    while (!words.empty()) {
        // A reference into the vector: it is valid only until the word is removed, and cutting
        // through it shortens the stored word in place.
        cl::ustring& word = rtl ? words.back() : words.front();
        cl::ustring candidate = !lineHasWord ? word : (rtl ? word + u" " + line : line + u" " + word);
        if (MeasuredWidth(dc, candidate, drawFormat) <= maxWidth) {
            line = std::move(candidate);
            lineHasWord = true;
            if (rtl)
                words.pop_back();
            else
                words.erase(words.begin());
            continue;
        }
        // If the line already has words, it is closed and the same word is tried again on a fresh
        // line. Only a word that fails alone is cut, and its remainder stays in the list to begin
        // the next line.
        if (!lineHasWord) {
            line = TakeFittingPart(dc, word, maxWidth, rtl, drawFormat);
            if (word.empty()) {
                if (rtl)
                    words.pop_back();
                else
                    words.erase(words.begin());
            }
        }
        lines.push_back(std::move(line));
        line.clear();
        lineHasWord = false;
    }
    // The loop emits a line only when the next word does not fit, so the last one is still pending
    // here.
    if (lineHasWord) lines.push_back(std::move(line));
    cl::ustring result;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) result += u'\n';
        result += lines[i];
    }
    return result;
}

void DrawTextFallback(HDC dc, const cl::ustring& text, cl::TRect& bounds, UINT format, bool adjustRight) {
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc, &metrics);
    const int lineHeight = metrics.tmHeight;
    const bool measuring = (format & DT_CALCRECT) != 0;
    const bool singleLine = (format & DT_SINGLELINE) != 0;
    UINT options = (format & DT_NOCLIP) ? 0 : ETO_CLIPPED;
    if (format & DT_RTLREADING) options |= ETO_RTLREADING;
    // A single line may use the whole height of bounds, which vertical centring needs; otherwise
    // the clip is a slot one line high that moves down with each line.
    RECT clip{bounds.Left, bounds.Top, bounds.Right, singleLine ? bounds.Bottom : bounds.Top + lineHeight};
    // The alignment belongs to the caller's device context and is put back after the output.
    const UINT savedAlign = ::GetTextAlign(dc);
    int x = bounds.Left;
    UINT align = TA_LEFT;
    // With right or centre alignment, x is the anchor the text is aligned to and not its left
    // edge.
    if (format & DT_RIGHT) {
        x = bounds.Right;
        align = TA_RIGHT;
    } else if (format & DT_CENTER) {
        x = (bounds.Left + bounds.Right) / 2;
        align = TA_CENTER;
    }
    ::SetTextAlign(dc, align | TA_TOP);
    // Used for single lines only. With bounds from 0 to 30 and a line height of 16 the text starts
    // at 7.
    const int y = (format & DT_VCENTER) ? (bounds.Top + bounds.Bottom - lineHeight) / 2 : bounds.Top;
    int widest = 0;
    auto handle = [&](const cl::ustring& line, int top) {
        if (measuring)
            widest = std::max(widest, static_cast<int>(GetTextSize(dc, line).cx));
        else
            ::ExtTextOutW(dc, x, top, options, &clip, cl::WideText(line), static_cast<UINT>(line.size()), nullptr);
    };
    if (singleLine) {
        handle(text, y);
        ::OffsetRect(&clip, 0, lineHeight);
    } else {
        for (const cl::ustring& line : SplitLines(text)) {
            // Drawing stops at the first line that begins at or below the bottom; measuring must
            // go through all of them to find the full height.
            if (!measuring && clip.top >= bounds.Bottom) break;
            handle(line, clip.top);
            ::OffsetRect(&clip, 0, lineHeight);
        }
    }
    ::SetTextAlign(dc, savedAlign);
    if (measuring) {
        if (adjustRight) bounds.Right = bounds.Left + widest;
        // The clip has moved down once per line, so its top is now the bottom of the text: three
        // lines of 16 starting at 10 give 58.
        bounds.Bottom = clip.top;
    }
}

} // namespace tv
