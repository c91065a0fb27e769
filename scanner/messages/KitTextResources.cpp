/*
 * Holds the message texts as INI tables in English and Polish and finds a table by resource type
 * and name. The tables are constants listed in kResources, and both functions search that list
 * from its start, so adding a language means adding a table and an entry there.
 */
#include "scanner/messages/KitTextResources.h"

#include "classlib/text/StrUtils.h"

namespace scan {

namespace {

struct Resource {
    cl::ustring_view type;
    cl::ustring_view name;
    cl::ustring_view text;
};

// Messages find their text by section and key, so renaming either here breaks the look-up. The
// section header follows the opening parenthesis directly, which keeps an empty line out of the
// start of the table. The %s marks are filled by position: UnknownSymbol expects the character
// first, then its code.
constexpr cl::ustring_view kEnglish = uR"([PYMMsgKind]
Error=Error
FatalError=Fatal error
[PYMMsgList]
TooManyErrors=Too many errors; reading stopped
[PYMScanner]
UnexpectedEOF=Unexpected end of text
EndOfCommentExpected=Comment not closed before the end of text
StringExceedsEOLn=String not closed before the end of the line
UnknownSymbol=Unknown character '%s' (code %s)
InvalidNumericFormat=Invalid number format
InvalidBinData=Invalid binary data: an even number of hexadecimal digits expected
[WNTScanner]
InstrSepExpected=";" expected
DefEndExpected="End" expected
DefSimpleExpected="=" expected
BinDataExpected=Binary data expected
BooleanExpected=Boolean value (0 or 1) expected
GUIDExpected=GUID expected
IdentifierExpected=Identifier expected
NumberExpected=Number expected
IntegerExpected=Integer expected
StringExpected=String expected
StringMultiLineNotAllowed=Line break not allowed in this string
LanguageStringEmpty=Text missing for one of the languages
[PYMStreams]
SIGErr=Unknown data signature
VERErr=Unsupported data version
)";

// Carries the same sections and keys as kEnglish; just the text after "=" is translated. A key
// added to one table belongs in the other too, with its %s marks in the same order.
constexpr cl::ustring_view kPolish = uR"([PYMMsgKind]
Error=Błąd
FatalError=Błąd krytyczny
[PYMMsgList]
TooManyErrors=Zbyt wiele błędów; odczyt przerwany
[PYMScanner]
UnexpectedEOF=Nieoczekiwany koniec tekstu
EndOfCommentExpected=Komentarz niezamknięty przed końcem tekstu
StringExceedsEOLn=Napis niezamknięty przed końcem wiersza
UnknownSymbol=Nieznany znak '%s' (kod %s)
InvalidNumericFormat=Niepoprawny format liczby
InvalidBinData=Niepoprawne dane binarne: oczekiwano parzystej liczby cyfr szesnastkowych
[WNTScanner]
InstrSepExpected=Oczekiwano ";"
DefEndExpected=Oczekiwano "End"
DefSimpleExpected=Oczekiwano "="
BinDataExpected=Oczekiwano danych binarnych
BooleanExpected=Oczekiwano wartości logicznej (0 lub 1)
GUIDExpected=Oczekiwano identyfikatora GUID
IdentifierExpected=Oczekiwano identyfikatora
NumberExpected=Oczekiwano liczby
IntegerExpected=Oczekiwano liczby całkowitej
StringExpected=Oczekiwano napisu
StringMultiLineNotAllowed=Podział wiersza niedozwolony w tym napisie
LanguageStringEmpty=Brak tekstu w jednym z języków
[PYMStreams]
SIGErr=Nieznana sygnatura danych
VERErr=Nieobsługiwana wersja danych
)";

// The order here is the order in which KitTextResourceNames lists the languages.
constexpr Resource kResources[] = {
    {u"TEXT", u"en", kEnglish},
    {u"TEXT", u"pl", kPolish},
};

} // namespace

std::vector<cl::ustring> KitTextResourceNames(cl::ustring_view AResType) {
    std::vector<cl::ustring> names;
    for (const Resource& resource : kResources)
        if (cl::AnsiSameText(resource.type, AResType)) names.emplace_back(resource.name);
    return names;
}

const cl::ustring_view* FindKitTextResource(cl::ustring_view AResType, cl::ustring_view AResName) {
    for (const Resource& resource : kResources)
        if (cl::AnsiSameText(resource.type, AResType) && cl::AnsiSameText(resource.name, AResName))
            return &resource.text;
    return nullptr;
}

} // namespace scan
