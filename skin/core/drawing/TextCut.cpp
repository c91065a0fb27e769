#include "skin/core/drawing/TextCut.h"

#include <vector>

namespace skincore {

namespace {

constexpr cl::ustring_view kEllipsis = u"...";

bool IsLowSurrogate(char16_t c) noexcept {
    return c >= 0xDC00 && c <= 0xDFFF;
}
bool IsHighSurrogate(char16_t c) noexcept {
    return c >= 0xD800 && c <= 0xDBFF;
}

// The lengths a cut may keep: every code point boundary short of the end,
// 0 first, so a surrogate pair is kept or dropped whole.
std::vector<std::size_t> CodePointStarts(cl::ustring_view text) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size();) {
        starts.push_back(i);
        const bool pair = i + 1 < text.size() && IsHighSurrogate(text[i]) && IsLowSurrogate(text[i + 1]);
        i += pair ? 2 : 1;
    }
    return starts;
}

} // namespace

// A longer start is never narrower, so the longest start that fits with
// "..." is found by halving: a caption of thousands of characters is measured
// a dozen times on each paint, not once for every character it loses.
void CutTextToWidth(cl::ustring& text, int width, const TextMeasure& measure) {
    // An empty text has nothing to shorten, even where a column dragged below
    // zero leaves no room for it; the halving below needs one start at least.
    if (text.empty() || measure(text) <= width) return;
    const std::vector<std::size_t> starts = CodePointStarts(text);
    const auto fits = [&](std::size_t length) {
        cl::ustring candidate = text.substr(0, length);
        candidate += kEllipsis;
        return measure(candidate) <= width;
    };
    // starts[low] always stays (nothing kept when even "..." is too wide).
    std::size_t low = 0;
    std::size_t high = starts.size() - 1;
    while (low < high) {
        const std::size_t middle = low + (high - low + 1) / 2;
        if (fits(starts[middle]))
            low = middle;
        else
            high = middle - 1;
    }
    text.resize(starts[low]);
    text += kEllipsis;
}

} // namespace skincore
