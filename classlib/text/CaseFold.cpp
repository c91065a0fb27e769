#include "classlib/text/CaseFold.h"

namespace cl {

namespace {

// Latin Extended-A pairs its letters in two runs: upper case on even codes in
// U+0100..U+0137 and U+014A..U+0177, on odd codes in U+0139..U+0148 and
// U+0179..U+017E.
bool InEvenUpperRun(char16_t c) {
    return (c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177);
}
bool InOddUpperRun(char16_t c) {
    return (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
}

} // namespace

char16_t FoldUpper(char16_t c) {
    if (c >= u'a' && c <= u'z') return static_cast<char16_t>(c - 32);
    if (c < 0xE0) return c;
    if (c <= 0xFE) return c == 0xF7 ? c : static_cast<char16_t>(c - 32);
    if (c == 0xFF) return 0x178;
    if (c == 0x131) return u'I';
    if (c == 0x17F) return u'S';
    if (InEvenUpperRun(c)) return static_cast<char16_t>(c & ~1u);
    if (InOddUpperRun(c)) return (c & 1u) ? c : static_cast<char16_t>(c - 1);
    return c;
}

char16_t FoldLower(char16_t c) {
    if (c >= u'A' && c <= u'Z') return static_cast<char16_t>(c + 32);
    if (c < 0xC0) return c;
    if (c <= 0xDE) return c == 0xD7 ? c : static_cast<char16_t>(c + 32);
    if (c == 0x178) return 0xFF;
    if (c == 0x130) return u'i';
    if (InEvenUpperRun(c)) return static_cast<char16_t>(c | 1u);
    if (InOddUpperRun(c)) return (c & 1u) ? static_cast<char16_t>(c + 1) : c;
    return c;
}

} // namespace cl
