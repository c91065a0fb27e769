/*
 * Converts text between UTF-16 and UTF-8 one code point at a time, carrying on past malformed
 * input instead of failing. Utf8Decode gathers continuation bytes first and judges the finished
 * value, while Utf8DecodeShowingBroken goes through Utf8CharAt, which checks the byte ranges
 * before it combines any bits. Both decoders consume at least one byte per round, so they end on
 * any input.
 */
#include "classlib/text/Utf8.h"

namespace cl {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

void AppendUtf8(astring& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Above U+FFFF the offset from 0x10000 is split into two 10-bit halves: U+1F600 leaves 0xF600,
// which gives 0xD83D and 0xDE00.
void AppendUtf16(ustring& out, char32_t c) {
    if (c < 0x10000) {
        out += static_cast<char16_t>(c);
    } else {
        c -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (c >> 10));
        out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    }
}

bool IsHigh(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLow(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

// The bytes of the well-formed sequence at `at`, 0 when the byte there
// starts none: the second byte's range depends on the first, which keeps out
// overlong forms, surrogates and values beyond U+10FFFF.
std::size_t WellFormedLength(astring_view bytes, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char first = byte(at);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (first >= 0xC2 && first <= 0xDF) {
        length = 2;
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3;
        // After E0 a second byte below A0 would spell a value under U+0800, which has a shorter
        // form; after ED one above 9F would spell a surrogate.
        if (first == 0xE0) low = 0xA0;
        if (first == 0xED) high = 0x9F;
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4;
        if (first == 0xF0) low = 0x90;
        if (first == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // The length test must come first: it keeps the reads of the second and later bytes inside the
    // view when a sequence is cut off at the end.
    if (at + length > bytes.size() || byte(at + 1) < low || byte(at + 1) > high) return 0;
    for (std::size_t i = at + 2; i < at + length; ++i)
        if ((byte(i) & 0xC0) != 0x80) return 0;
    return length;
}

} // namespace

// The caller must pass a position inside the view, since the first byte is read unchecked.
std::size_t Utf8CharAt(astring_view bytes, std::size_t at, char32_t& c) {
    const auto first = static_cast<unsigned char>(bytes[at]);
    if (first < 0x80) {
        c = first;
        return 1;
    }
    const std::size_t length = WellFormedLength(bytes, at);
    if (length == 0) return 0;
    // The shift leaves the lead byte's payload: masks 0x1F, 0x0F and 0x07 for lengths 2, 3 and 4.
    // E2 82 AC starts as 2, becomes 0x82, then 0x20AC.
    c = first & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(bytes[at + k]) & 0x3F);
    return length;
}

void AppendBrokenByte(ustring& text, unsigned char byte) {
    constexpr char16_t kHex[] = u"0123456789ABCDEF";
    text += u'<';
    text += kHex[byte >> 4];
    text += kHex[byte & 0xF];
    text += u'>';
}

ustring Utf8DecodeShowingBroken(astring_view bytes) {
    ustring out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        if (first < 0x80) {
            out += static_cast<char16_t>(first);
            ++i;
            continue;
        }
        char32_t c = 0;
        const std::size_t length = Utf8CharAt(bytes, i, c);
        if (length == 0) {
            AppendBrokenByte(out, first);
            // Only the lead byte is consumed, so the bytes after it are tried afresh and a valid
            // character among them survives.
            ++i;
            continue;
        }
        AppendUtf16(out, c);
        i += length;
    }
    return out;
}

astring Utf8Encode(ustring_view text) {
    astring out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char16_t c = text[i];
        // The bounds test guards the look-ahead; a high surrogate at the very end falls through to
        // the replacement branch.
        if (IsHigh(c) && i + 1 < text.size() && IsLow(text[i + 1])) {
            AppendUtf8(out, 0x10000 + ((char32_t(c) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else if (IsHigh(c) || IsLow(c)) {
            AppendUtf8(out, kReplacement);
        } else {
            AppendUtf8(out, c);
        }
    }
    return out;
}

ustring Utf8Decode(astring_view bytes) {
    ustring out;
    out.reserve(bytes.size());
    size_t i = 0;
    while (i < bytes.size()) {
        unsigned char b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            out += char16_t(b);
            ++i;
            continue;
        }
        int extra = 0;
        char32_t c = 0;
        // The smallest value that needs this many bytes; a smaller result is an overlong form and
        // is rejected below.
        char32_t lowest = 0;
        if (b >= 0xC2 && b <= 0xDF) {
            extra = 1;
            c = b & 0x1F;
            lowest = 0x80;
        } else if (b >= 0xE0 && b <= 0xEF) {
            extra = 2;
            c = b & 0x0F;
            lowest = 0x800;
        } else if (b >= 0xF0 && b <= 0xF4) {
            extra = 3;
            c = b & 0x07;
            lowest = 0x10000;
        } else {
            AppendUtf16(out, kReplacement);
            ++i;
            continue;
        }
        size_t j = i + 1;
        int got = 0;
        // Stops at the first byte that is no continuation, leaving it for the next round: E2 82 41
        // gives one U+FFFD and then "A".
        while (got < extra && j < bytes.size() && (static_cast<unsigned char>(bytes[j]) & 0xC0) == 0x80) {
            c = (c << 6) | (static_cast<unsigned char>(bytes[j]) & 0x3F);
            ++j;
            ++got;
        }
        bool valid = got == extra && c >= lowest && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
        AppendUtf16(out, valid ? c : kReplacement);
        i = valid ? j : (got > 0 ? j : i + 1);
    }
    return out;
}

} // namespace cl
