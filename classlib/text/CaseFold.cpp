#include "classlib/text/CaseFold.h"

namespace cl {

namespace {

// Latin Extended-A, Greek's archaic letters and most of Cyrillic beyond its
// core pair their letters in runs: upper case on even codes, lower case on
// the odd code after it; the runs of odd upper codes pair them the other way.
struct PairRun {
    char16_t first, last;
};
constexpr PairRun kEvenUpperRuns[] = {
    {0x100, 0x137}, {0x14A, 0x177}, {0x3D8, 0x3EF}, {0x460, 0x481}, {0x48A, 0x4BF}, {0x4D0, 0x52F},
};
constexpr PairRun kOddUpperRuns[] = {{0x139, 0x148}, {0x179, 0x17E}, {0x4C1, 0x4CE}};

// Capitals whose small letters lie a fixed distance above them: the Greek
// and Cyrillic alphabets and their accented letters.
struct ShiftRun {
    char16_t first, last; // the capitals
    char16_t shift;
};
constexpr ShiftRun kShiftRuns[] = {
    {0x386, 0x386, 38}, {0x388, 0x38A, 37}, {0x38C, 0x38C, 64}, {0x38E, 0x38F, 63}, {0x391, 0x3A1, 32},
    {0x3A3, 0x3AB, 32}, {0x400, 0x40F, 80}, {0x410, 0x42F, 32}, {0x4C0, 0x4C0, 15},
};

constexpr char16_t kFinalSigma = 0x3C2;
constexpr char16_t kCapitalSigma = 0x3A3;

template <std::size_t N>
bool InRuns(char16_t c, const PairRun (&runs)[N]) {
    for (const PairRun& run : runs)
        if (c >= run.first && c <= run.last) return true;
    return false;
}

bool InEvenUpperRun(char16_t c) {
    return InRuns(c, kEvenUpperRuns);
}
bool InOddUpperRun(char16_t c) {
    return InRuns(c, kOddUpperRuns);
}

char16_t ShiftedUpper(char16_t c) {
    for (const ShiftRun& run : kShiftRuns)
        if (c >= run.first + run.shift && c <= run.last + run.shift) return static_cast<char16_t>(c - run.shift);
    return c;
}

char16_t ShiftedLower(char16_t c) {
    for (const ShiftRun& run : kShiftRuns)
        if (c >= run.first && c <= run.last) return static_cast<char16_t>(c + run.shift);
    return c;
}

} // namespace

char16_t FoldUpper(char16_t c) {
    if (c >= u'a' && c <= u'z') return static_cast<char16_t>(c - 32);
    if (c < 0xE0) return c;
    if (c <= 0xFE) return c == 0xF7 ? c : static_cast<char16_t>(c - 32);
    if (c == 0xFF) return 0x178;
    if (c == 0x131) return u'I';
    if (c == 0x17F) return u'S';
    if (c == kFinalSigma) return kCapitalSigma;
    if (InEvenUpperRun(c)) return static_cast<char16_t>(c & ~1u);
    if (InOddUpperRun(c)) return (c & 1u) ? c : static_cast<char16_t>(c - 1);
    return ShiftedUpper(c);
}

char16_t FoldLower(char16_t c) {
    if (c >= u'A' && c <= u'Z') return static_cast<char16_t>(c + 32);
    if (c < 0xC0) return c;
    if (c <= 0xDE) return c == 0xD7 ? c : static_cast<char16_t>(c + 32);
    if (c == 0x178) return 0xFF;
    if (c == 0x130) return u'i';
    if (InEvenUpperRun(c)) return static_cast<char16_t>(c | 1u);
    if (InOddUpperRun(c)) return (c & 1u) ? static_cast<char16_t>(c + 1) : c;
    return ShiftedLower(c);
}

} // namespace cl
