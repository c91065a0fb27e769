/*
 * Chooses user-visible text by the process-wide current language, either from a Polish and English
 * pair or out of one string with bracketed section markers. The code lookup and the marker scan
 * both walk the same table of codes. While the unit's static objects are set up, it also hands the
 * class library a callback that reads the current language on each call, so a later language
 * switch changes the file messages too.
 */
#include "base/XWLang.h"

#include "classlib/io/SafeFileWriter.h"

namespace xw {

// The index is the enumeration value, so both must keep the same order.
const char16_t* const LangCodes[3] = {u"XX", u"PL", u"EN"};

TXWLangSet CurrentLang = ls_EN;

TXWLangSet LangFromCode(cl::ustring_view code) {
    for (int lang = static_cast<int>(ls_XX); lang <= static_cast<int>(ls_EN); ++lang)
        if (code == LangCodes[lang]) return static_cast<TXWLangSet>(lang);
    return ls_EN;
}

cl::ustring PickLang(cl::ustring_view polish, cl::ustring_view english) {
    return cl::ustring(CurrentLang == ls_PL ? polish : english);
}

namespace {

cl::ustring FileWriteTextInLang(cl::FileWriteFault fault) {
    switch (fault) {
    case cl::FileWriteFault::CannotCreate:
        return PickLang(u"Nie można utworzyć pliku", u"Cannot create file");
    case cl::FileWriteFault::CannotWrite:
        return PickLang(u"Nie można zapisać pliku", u"Cannot write file");
    case cl::FileWriteFault::NotRegularFile:
        return PickLang(u"Nie można zastąpić czegoś, co nie jest zwykłym plikiem",
                        u"Cannot replace what is not a regular file");
    case cl::FileWriteFault::CannotOpen:
        return PickLang(u"Nie można otworzyć pliku", u"Cannot open file");
    }
    return PickLang(u"Nie można zapisać pliku", u"Cannot write file");
}

// Every program that has a current language has this unit: the file writer's
// and the file streams' messages follow the language from the start.
[[maybe_unused]] const bool fileWriteTextsInstalled = (cl::SetFileWriteTexts(&FileWriteTextInLang), true);

} // namespace

namespace {

// The language whose marker starts at text[at], or -1.
int MarkerAt(cl::ustring_view text, size_t at) {
    // The caller keeps at below text.size(), so the unsigned subtraction cannot wrap.
    if (text.size() - at < 4 || text[at] != u'[' || text[at + 3] != u']') return -1;
    for (int lang = static_cast<int>(ls_XX); lang <= static_cast<int>(ls_EN); ++lang)
        if (text.substr(at + 1, 2) == LangCodes[lang]) return lang;
    return -1;
}

} // namespace

// For English, "a[PL]b[EN]c" gives "ac": "a" precedes any marker, "b" falls in the Polish section
// and is skipped. A bracket without a known code, such as "[DE]", is copied as ordinary text.
cl::ustring LangTextFor(cl::ustring_view text, TXWLangSet lang) {
    cl::ustring result;
    TXWLangSet section = ls_XX;
    size_t at = 0;
    while (at < text.size()) {
        const int marker = MarkerAt(text, at);
        if (marker >= 0) {
            section = static_cast<TXWLangSet>(marker);
            at += 4;
            continue;
        }
        if (section == ls_XX || section == lang) result += text[at];
        ++at;
    }
    return result;
}

cl::ustring LangText(cl::ustring_view text) {
    return LangTextFor(text, CurrentLang);
}

} // namespace xw
