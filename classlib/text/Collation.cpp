#include "classlib/text/Collation.h"

#include "classlib/text/CaseFold.h"

#include <algorithm>
#include <cstdint>

namespace cl {

namespace {

enum class CharClass { Blank, Symbol, Digit, Letter };

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

bool IsLetter(char16_t c) {
    if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')) return true;
    if (c == 0xAA || c == 0xB5 || c == 0xBA) return true;
    if (c >= 0xC0 && c <= 0x24F) return c != 0xD7 && c != 0xF7;
    if (c < 0x370) return false;
    // Punctuation and symbol blocks beyond Latin sort with the symbols.
    return !(c >= 0x2000 && c <= 0x2BFF) && !(c >= 0x3000 && c <= 0x303F) && !(c >= 0xD800 && c <= 0xDFFF) &&
           !(c >= 0xFE30 && c <= 0xFE4F) && !(c >= 0xFFF0);
}

CharClass ClassOf(char16_t c) {
    if (c <= 32) return CharClass::Blank;
    if (IsDigit(c)) return CharClass::Digit;
    if (IsLetter(c)) return CharClass::Letter;
    return CharClass::Symbol;
}

// The plain letter an accented Latin-1 or Latin Extended-A letter sorts with,
// so that "ą" comes right after "a" and before "b"; 0 when there is none.
char16_t BaseLetter(char16_t c) {
    static constexpr char latin1[] = "AAAAAAACEEEEIIIIDNOOOOO*OUUUUYTS"; // U+00C0..U+00DF
    static constexpr char extendedA[] = // U+0100..U+017F
        "AAAAAACCCCCCCCDDDDEEEEEEEEEEGGGGGGGGHHHHIIIIIIIIIIIIJJKKKLLLLLLLLLLNNNNNNNNNOOOOOOOO"
        "RRRRRRSSSSSSSSTTTTTTUUUUUUUUUUUUWWYYYZZZZZZS";
    static_assert(sizeof latin1 == 33 && sizeof extendedA == 129);
    if (c >= 0xC0 && c <= 0xFF) {
        if (c == 0xFF) return u'Y';
        const char base = latin1[(c - 0xC0) & 0x1F];
        return base == '*' ? 0 : static_cast<char16_t>(base);
    }
    if (c >= 0x100 && c <= 0x17F) return static_cast<char16_t>(extendedA[c - 0x100]);
    return 0;
}

// Case-insensitive weight of a letter: plain letters in alphabet order, each
// accented letter just after its plain one, letters beyond Latin after them.
std::uint64_t LetterWeight(char16_t c) {
    const char16_t upper = FoldUpper(c);
    const char16_t base = BaseLetter(upper);
    const std::uint64_t major = base ? base : upper;
    return (major << 16) | upper;
}

// One collation element: a character, or a whole run of digits.
struct Element {
    CharClass cls;
    ustring_view text;
};

class ElementReader {
public:
    explicit ElementReader(ustring_view text) : text_(text) {}
    bool AtEnd() const { return pos_ >= text_.size(); }
    Element Next() {
        const std::size_t start = pos_;
        const CharClass cls = ClassOf(text_[pos_++]);
        if (cls == CharClass::Digit)
            while (pos_ < text_.size() && IsDigit(text_[pos_])) ++pos_;
        return {cls, text_.substr(start, pos_ - start)};
    }

private:
    ustring_view text_;
    std::size_t pos_ = 0;
};

template <class T>
int Compare3(T a, T b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Digit runs by value; equal values with fewer leading zeros first.
int CompareDigitRuns(ustring_view a, ustring_view b) {
    const std::size_t za = a.find_first_not_of(u'0');
    const std::size_t zb = b.find_first_not_of(u'0');
    const ustring_view va = za == ustring_view::npos ? ustring_view() : a.substr(za);
    const ustring_view vb = zb == ustring_view::npos ? ustring_view() : b.substr(zb);
    if (int c = Compare3(va.size(), vb.size())) return c;
    if (int c = Compare3(va, vb)) return c;
    return Compare3(a.size(), b.size());
}

int ComparePrimary(const Element& a, const Element& b) {
    if (int c = Compare3(a.cls, b.cls)) return c;
    switch (a.cls) {
    case CharClass::Digit:
        return CompareDigitRuns(a.text, b.text);
    case CharClass::Letter:
        return Compare3(LetterWeight(a.text[0]), LetterWeight(b.text[0]));
    case CharClass::Blank:
    case CharClass::Symbol:
        return Compare3(a.text[0], b.text[0]);
    }
    return 0;
}

int CompareElements(ustring_view a, ustring_view b) {
    ElementReader ra(a), rb(b);
    while (!ra.AtEnd() && !rb.AtEnd())
        if (int c = ComparePrimary(ra.Next(), rb.Next())) return c;
    return Compare3(!ra.AtEnd(), !rb.AtEnd());
}

char16_t FoldAsciiLetter(char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c;
}

// Upper case beyond ASCII: a letter with a small partner of its own.
bool IsUpperBeyondAscii(char16_t c) {
    return c >= 128 && FoldLower(c) != c;
}

// Texts alike but for the case of letters beyond ASCII: lower case first, at
// the first place where one text has an upper-case letter and the other none.
// Each place is judged by both characters alike, so that the order is one
// (the same answer with the texts swapped, and transitive); ASCII letters
// count as small, so texts that differ only in ASCII case tie here.
int CompareCaseBeyondAscii(ustring_view a, ustring_view b) {
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (int c = Compare3(IsUpperBeyondAscii(a[i]), IsUpperBeyondAscii(b[i]))) return c;
    return 0;
}

// The texts by their code units with ASCII letters small: texts that tie here
// differ only in ASCII case, and so come next to each other, which the
// frequency count relies on when it joins them.
int CompareIgnoringAsciiCase(ustring_view a, ustring_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i)
        if (int c = Compare3(FoldAsciiLetter(a[i]), FoldAsciiLetter(b[i]))) return c;
    return Compare3(a.size(), b.size());
}

// Texts that differ only in ASCII case: lower case first at the first letter
// whose case differs.
int CompareAsciiCase(ustring_view a, ustring_view b) {
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] != b[i]) return a[i] > b[i] ? -1 : 1;
    return 0;
}

// The number's low bytes, big-endian, so that the bytes compare as the numbers.
void AppendKeyNumber(std::uint64_t number, int bytes, std::string& keys) {
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
        keys.push_back(static_cast<char>((number >> shift) & 0xFF));
}

// A digit run as CompareDigitRuns orders it: the number of its digits after
// the leading zeros, those digits, then the whole length. Runs whose keys
// start alike have as many digits, so the keys of what follows line up.
void AppendDigitRunKey(ustring_view run, std::string& keys) {
    const std::size_t zeros = run.find_first_not_of(u'0');
    const ustring_view value = zeros == ustring_view::npos ? ustring_view() : run.substr(zeros);
    AppendKeyNumber(value.size(), 8, keys);
    for (char16_t digit : value) keys.push_back(static_cast<char>(digit));
    AppendKeyNumber(run.size(), 8, keys);
}

} // namespace

// Each element is its class's byte, then what orders it within the class.
void AppendFrequencyTextKey(ustring_view text, std::string& keys) {
    for (ElementReader reader(text); !reader.AtEnd();) {
        const Element element = reader.Next();
        keys.push_back(static_cast<char>(element.cls));
        switch (element.cls) {
        case CharClass::Digit:
            AppendDigitRunKey(element.text, keys);
            break;
        case CharClass::Letter:
            AppendKeyNumber(LetterWeight(element.text[0]), 4, keys);
            break;
        case CharClass::Blank:
        case CharClass::Symbol:
            AppendKeyNumber(element.text[0], 2, keys);
            break;
        }
    }
}

// Each step decides only between texts the steps before it tie, and each is
// an order on its own, so the whole is one. The steps before the last see
// ASCII letters as small, so all texts that differ only in ASCII case tie
// until the last step.
int CollateFrequencyText(ustring_view a, ustring_view b) {
    if (int c = CompareElements(a, b)) return c;
    if (int c = CompareCaseBeyondAscii(a, b)) return c;
    if (int c = CompareIgnoringAsciiCase(a, b)) return c;
    return CompareAsciiCase(a, b);
}

} // namespace cl
