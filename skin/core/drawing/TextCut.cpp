#include "skin/core/drawing/TextCut.h"

namespace skincore {

namespace {

constexpr cl::ustring_view kEllipsis = u"...";

bool IsLowSurrogate(char16_t c) noexcept {
    return c >= 0xDC00 && c <= 0xDFFF;
}
bool IsHighSurrogate(char16_t c) noexcept {
    return c >= 0xD800 && c <= 0xDBFF;
}

void DropLastCodePoint(cl::ustring& text) {
    const std::size_t n = text.size();
    const bool pair = n >= 2 && IsLowSurrogate(text[n - 1]) && IsHighSurrogate(text[n - 2]);
    text.resize(n - (pair ? 2 : 1));
}

} // namespace

void CutTextToWidth(cl::ustring& text, int width, const TextMeasure& measure) {
    if (measure(text) <= width) return;
    while (!text.empty() && measure(text + cl::ustring(kEllipsis)) > width) DropLastCodePoint(text);
    text += kEllipsis;
}

} // namespace skincore
