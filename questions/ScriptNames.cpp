/*
 * Writes names and values as script text and reads them back through the scanner. On the writing
 * side a name goes out bare when the scanner would take it as an identifier, otherwise quoted, and
 * text beyond plain ASCII has a percent-escaped UTF-8 form. The AcceptValue functions share one
 * pattern: they return false when the current token is not their key, so a caller can try several
 * in turn, and once the key has matched they either read the whole statement up to its separator
 * or throw EMsgList_FatalError. ThrowIfErrors turns errors already gathered by the scanner into
 * the same exception.
 */
#include "questions/ScriptNames.h"

#include "base/XWLang.h"
#include "classlib/text/CodePage.h"
#include "classlib/text/Format.h"
#include "classlib/text/StrUtils.h"
#include "classlib/text/Utf8.h"
#include "scanner/script/TWNTScanner.h"
#include "scanner/script/WNTScannerMsgs.h"
#include "scanner/script/WNTToken.h"

using scan::EMsgList_FatalError;
using scan::TPYMMsgKind_Error;
using scan::TPYMMsgList;
using scan::TPYMTerminalList;
using scan::TPYMTextPos;
using scan::TPYMTokenIdentifier;
using scan::TPYMTokenInteger;
using scan::TPYMTokenString;
using scan::TWNTMsgError_DefEndExpected;
using scan::TWNTMsgError_InstrSepExpected;
using scan::TWNTScanner;
using scan::TWNTTerminalList;
using scan::TWNTTokenDefSimple;
using scan::TWNTTokenInstrSep;
using scan::TWNTTokenListSep;
using scan::TWNTTokenMinus;
using xw::PickLang;

namespace qs {

namespace ScriptNames {

namespace {

bool IsFirstChar(char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
}

bool IsNextChar(char16_t c) {
    return IsFirstChar(c) || (c >= u'0' && c <= u'9') || c == u'.';
}

bool IsKeyword(cl::ustring_view name) {
    // Built on the first call and kept for the rest of the run, so later lookups do not rebuild
    // the terminal list.
    static const auto terminals = TPYMTerminalList::New<TWNTTerminalList>(false);
    // Narrowing each character loses nothing only because IsBareName has already let through
    // nothing but ASCII; keep that check ahead of this call.
    cl::astring ascii(name.begin(), name.end());
    return terminals->MapTokenText(ascii) != nullptr;
}

cl::ustring Quoted(cl::ustring_view name) {
    cl::ustring text = u"\"";
    for (char16_t c : name) {
        text += c;
        // An inner quote is doubled so that it does not end the string: a"b becomes "a""b".
        if (c == u'"') text += c;
    }
    return text + u"\"";
}

cl::ustring ErrorText(const TPYMTextPos& at) {
    return cl::Format(PickLang(u"Błąd składni w wierszu %d, kolumnie %d.", u"Syntax error at line %d, column %d."),
                      {at.Line(), at.Col()});
}

// One name of a list: a string, or an identifier with its "@" parts.
bool ReadName(TWNTScanner& scanner, cl::ustring& name) {
    if (scanner.Accept<TPYMTokenString>()) {
        // Accept has moved past the string, so its text is now in the previous token; its bytes
        // are decoded with the system code page.
        name = cl::CodePage::System().ToUnicode(scanner.PrevToken()->Text());
        return true;
    }
    // The token type is tested first, so that other tokens give false without GetIdentifier being
    // called on them.
    if (scanner.CurTokenIs(&TPYMTokenIdentifier::StaticClassInfo())) return scanner.GetIdentifier(name);
    return false;
}

} // namespace

// Decides whether a name can stand without quotes: a letter or underscore first, then also digits
// and dots, and no keyword. "a.1" passes; "1a", "a b" and the empty name do not.
bool IsBareName(cl::ustring_view name) {
    if (name.empty() || !IsFirstChar(name.front())) return false;
    for (char16_t c : name)
        if (!IsNextChar(c)) return false;
    return !IsKeyword(name);
}

cl::ustring NameValue(cl::ustring_view name) {
    return IsBareName(name) ? cl::ustring(name) : Quoted(name);
}

cl::ustring NameListValue(const std::vector<cl::ustring>& names) {
    cl::ustring text;
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0) text += u", ";
        text += NameValue(names[i]);
    }
    return text;
}

// A word that could not be read back bare is replaced by "value", not quoted.
cl::ustring ValueFromWord(const cl::ustring& valueFrom) {
    return IsBareName(valueFrom) ? valueFrom : cl::ustring(u"value");
}

bool AcceptValueName(TWNTScanner& scanner, cl::ustring_view key, cl::ustring& name) {
    if (!scanner.AcceptIdentifier(key)) return false;
    // RejectStatement always throws, so the code below runs only after a complete read. The name
    // is already stored by the time the separator is checked, so a throw there leaves it changed.
    if (!scanner.Accept<TWNTTokenDefSimple>() || !ReadName(scanner, name)) RejectStatement(scanner);
    ExpectInstrSep(scanner);
    return true;
}

bool AcceptValueNameList(TWNTScanner& scanner, cl::ustring_view key, std::vector<cl::ustring>& names) {
    if (!scanner.AcceptIdentifier(key)) return false;
    if (!scanner.Accept<TWNTTokenDefSimple>()) RejectStatement(scanner);
    names.clear();
    // At least one name is required, and a separator with no name after it is rejected too.
    do {
        cl::ustring name;
        if (!ReadName(scanner, name)) RejectStatement(scanner);
        names.push_back(std::move(name));
    } while (scanner.Accept<TWNTTokenListSep>());
    ExpectInstrSep(scanner);
    return true;
}

// Takes a quoted string only, with no bare form, unlike AcceptValueName.
bool AcceptValueVerbatimString(TWNTScanner& scanner, cl::ustring_view key, cl::ustring& text) {
    if (!scanner.AcceptIdentifier(key)) return false;
    if (!scanner.Accept<TWNTTokenDefSimple>() || !scanner.Accept<TPYMTokenString>()) RejectStatement(scanner);
    text = cl::CodePage::System().ToUnicode(scanner.PrevToken()->Text());
    ExpectInstrSep(scanner);
    return true;
}

namespace {

int HexDigit(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    return -1;
}

} // namespace

// Keeps printable ASCII except the percent sign and the quote, and writes every other UTF-8 byte
// as % with two hex digits. U+017C is the bytes C5 BC and becomes %C5%BC; "50%" becomes "50%25".
// The result holds no quote, so it can go between quotes unchanged.
cl::ustring EscapedUtf8(cl::ustring_view text) {
    static constexpr char16_t kHex[] = u"0123456789ABCDEF";
    cl::ustring escaped;
    for (const char byte : cl::Utf8Encode(text)) {
        const auto b = static_cast<unsigned char>(byte);
        if (b >= 0x20 && b < 0x7F && b != '%' && b != '"') {
            escaped += static_cast<char16_t>(b);
            continue;
        }
        escaped += u'%';
        escaped += kHex[b >> 4];
        escaped += kHex[b & 0x0F];
    }
    return escaped;
}

// The reverse of EscapedUtf8, taking hex digits in either case. On false, text is left untouched.
bool UnescapeUtf8(cl::ustring_view escaped, cl::ustring& text) {
    cl::astring bytes;
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        const char16_t c = escaped[i];
        if (c >= 0x80) return false;
        if (c != u'%') {
            bytes += static_cast<char>(c);
            continue;
        }
        // A missing digit counts as an invalid one, so a value ending in "%" or "%4" is refused
        // without reading past the end.
        const int high = i + 1 < escaped.size() ? HexDigit(escaped[i + 1]) : -1;
        const int low = i + 2 < escaped.size() ? HexDigit(escaped[i + 2]) : -1;
        if (high < 0 || low < 0) return false;
        // For "%C5" this is 12 * 16 + 5 = 197. The loop's own step then passes the percent sign,
        // and the two added below pass the digits.
        bytes += static_cast<char>(high * 16 + low);
        i += 2;
    }
    cl::ustring decoded = cl::Utf8Decode(bytes);
    // A byte run that is no UTF-8 decodes to replacement characters and back
    // to other bytes.
    if (cl::Utf8Encode(decoded) != bytes) return false;
    text = std::move(decoded);
    return true;
}

cl::ustring EscapedKey(cl::ustring_view key) {
    return cl::ustring(key) + u"UTF8";
}

// Reads a file name under either of two keys: the plain key with the string as it stands, or the
// key followed by UTF8 with an escaped string. For the key "File" the second is "FileUTF8".
bool AcceptValueFileName(TWNTScanner& scanner, cl::ustring_view key, cl::ustring& name) {
    if (AcceptValueVerbatimString(scanner, key, name)) return true;
    const cl::ustring escapedKey = EscapedKey(key);
    if (!scanner.AcceptIdentifier(escapedKey)) return false;
    if (!scanner.Accept<TWNTTokenDefSimple>()) RejectStatement(scanner);
    TPYMTextPos at;
    // Copied before the string is accepted, because a bad escape is found only after the scanner
    // has moved on, and the error should point at the string.
    at.Copy(scanner.CurToken()->PosBeg());
    if (!scanner.Accept<TPYMTokenString>()) RejectStatement(scanner);
    const cl::ustring escaped = cl::CodePage::System().ToUnicode(scanner.PrevToken()->Text());
    if (!UnescapeUtf8(escaped, name)) RejectStatementAt(scanner, at);
    ExpectInstrSep(scanner);
    return true;
}

namespace {

// Ends the reading at the value that began at `at`, with what the key takes.
[[noreturn]] void RejectValue(const TPYMTextPos& at, const cl::ustring& takes) {
    throw EMsgList_FatalError(
        cl::Format(PickLang(u"Błąd składni w wierszu %d, kolumnie %d: %s", u"Syntax error at line %d, column %d: %s"),
                   {at.Line(), at.Col(), takes}));
}

// After the key: "=", and `at` the place where the value begins.
void ValueStart(TWNTScanner& scanner, TPYMTextPos& at) {
    if (!scanner.Accept<TWNTTokenDefSimple>()) RejectStatement(scanner);
    at.Copy(scanner.CurToken()->PosBeg());
}

// A whole number, its sign in unsigned arithmetic so that the lowest one
// stays itself.
bool ReadWhole(TWNTScanner& scanner, std::int32_t& value) {
    // The minus is consumed even when no integer follows; callers treat false as fatal, so nothing
    // tries to read on from there.
    const bool negative = scanner.Accept<TWNTTokenMinus>();
    if (!scanner.Accept<TPYMTokenInteger>()) return false;
    const std::int32_t read = static_cast<const TPYMTokenInteger&>(*scanner.PrevToken()).Value();
    // For 5 the subtraction gives 0xFFFFFFFB, which is -5; 0x80000000 gives itself, where a signed
    // negation would overflow.
    value = negative ? static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(read)) : read;
    return true;
}

cl::ustring TakesWhole(cl::ustring_view key) {
    return cl::Format(PickLang(u"%s przyjmuje liczbę całkowitą.", u"%s takes a whole number."), {key});
}

} // namespace

// Lets callers outside this unit raise the same positioned error as the readers here, with their
// own reason.
void RejectValueAt(const TPYMTextPos& at, const cl::ustring& reason) {
    RejectValue(at, reason);
}

bool AcceptValueWhole(TWNTScanner& scanner, cl::ustring_view key, std::int32_t& value) {
    if (!scanner.AcceptIdentifier(key)) return false;
    TPYMTextPos at;
    ValueStart(scanner, at);
    std::int32_t read = 0;
    if (!ReadWhole(scanner, read) || !scanner.Accept<TWNTTokenInstrSep>()) RejectValue(at, TakesWhole(key));
    // Stored only after the separator has been accepted, so a rejected statement leaves the
    // caller's value as it was.
    value = read;
    return true;
}

bool AcceptValueFlag(TWNTScanner& scanner, cl::ustring_view key, bool& value) {
    if (!scanner.AcceptIdentifier(key)) return false;
    TPYMTextPos at;
    ValueStart(scanner, at);
    std::int32_t read = 0;
    // The sign is read as well, so -1 is refused while -0 counts as 0.
    if (!ReadWhole(scanner, read) || (read != 0 && read != 1) || !scanner.Accept<TWNTTokenInstrSep>())
        RejectValue(at, cl::Format(PickLang(u"%s przyjmuje 0 albo 1.", u"%s takes 0 or 1."), {key}));
    value = read == 1;
    return true;
}

bool AcceptValueWord(TWNTScanner& scanner, cl::ustring_view key, cl::ustring& word) {
    if (!scanner.AcceptIdentifier(key)) return false;
    TPYMTextPos at;
    ValueStart(scanner, at);
    cl::ustring read;
    if (!scanner.CurTokenIs(&TPYMTokenIdentifier::StaticClassInfo()) || !scanner.GetIdentifier(read) ||
        !scanner.Accept<TWNTTokenInstrSep>())
        RejectValue(at, cl::Format(PickLang(u"%s przyjmuje słowo.", u"%s takes a word."), {key}));
    // Lower-cased, so callers must compare against lower-case words.
    word = cl::AnsiLowerCase(read);
    return true;
}

bool AcceptValueCounts(TWNTScanner& scanner, cl::ustring_view key, std::vector<int>& counts) {
    if (!scanner.AcceptIdentifier(key)) return false;
    TPYMTextPos at;
    ValueStart(scanner, at);
    std::vector<int> read;
    do {
        std::int32_t value = 0;
        // An error anywhere in the list is reported at the list's first value, because the
        // position is taken once, before the loop.
        if (!ReadWhole(scanner, value) || value < 0)
            RejectValue(at, cl::Format(PickLang(u"%s przyjmuje liczby całkowite od 0 wzwyż.",
                                                u"%s takes whole numbers from 0 up."),
                                       {key}));
        read.push_back(value);
    } while (scanner.Accept<TWNTTokenListSep>());
    if (!scanner.Accept<TWNTTokenInstrSep>())
        RejectValue(
            at, cl::Format(PickLang(u"%s przyjmuje liczby całkowite od 0 wzwyż.", u"%s takes whole numbers from 0 up."),
                           {key}));
    counts = std::move(read);
    return true;
}

// True for control characters and for everything from 0x7F up. A quote or a percent sign alone
// does not need the escaped form, since Quoted can carry both.
bool NeedsEscape(cl::ustring_view name) {
    for (char16_t c : name)
        if (c < 0x20 || c >= 0x7F) return true;
    return false;
}

cl::ustring EscapedNameListValue(const std::vector<cl::ustring>& names) {
    cl::ustring text;
    for (size_t i = 0; i < names.size(); ++i) text += (i > 0 ? u", \"" : u"\"") + EscapedUtf8(names[i]) + u"\"";
    return text;
}

// Reads what EscapedNameListValue writes. Bare identifiers are refused, and the caller's list is
// replaced only when the whole statement has been read.
bool AcceptValueEscapedNames(TWNTScanner& scanner, cl::ustring_view key, std::vector<cl::ustring>& names) {
    if (!scanner.AcceptIdentifier(key)) return false;
    TPYMTextPos at;
    ValueStart(scanner, at);
    std::vector<cl::ustring> read;
    do {
        cl::ustring name;
        if (!scanner.Accept<TPYMTokenString>() ||
            !UnescapeUtf8(cl::CodePage::System().ToUnicode(scanner.PrevToken()->Text()), name))
            RejectValue(at, cl::Format(PickLang(u"%s przyjmuje nazwy w cudzysłowie zapisane w UTF-8.",
                                                u"%s takes quoted names written in UTF-8."),
                                       {key}));
        read.push_back(std::move(name));
    } while (scanner.Accept<TWNTTokenListSep>());
    if (!scanner.Accept<TWNTTokenInstrSep>()) RejectStatement(scanner);
    names = std::move(read);
    return true;
}

void RejectStatement(TWNTScanner& scanner) {
    RejectStatementAt(scanner, scanner.CurToken()->PosBeg());
}

void RejectStatementAt(TWNTScanner& scanner, const TPYMTextPos& at) {
    // The scanner gets the message before the throw, so the error is reported to it as well as
    // carried by the exception, both with the same position. RejectValue only throws.
    scanner.MsgAtPos(&TWNTMsgError_DefEndExpected::StaticClassInfo(), at);
    throw EMsgList_FatalError(ErrorText(at));
}

void ExpectInstrSep(TWNTScanner& scanner) {
    if (!scanner.Accept<TWNTTokenInstrSep>()) {
        // A refused Accept leaves the current token in place, so this is the position where the
        // separator should have stood.
        scanner.MsgAtPos(&TWNTMsgError_InstrSepExpected::StaticClassInfo(), scanner.CurToken()->PosBeg());
        throw EMsgList_FatalError(ErrorText(scanner.CurToken()->PosBeg()));
    }
}

void ThrowIfErrors(const TWNTScanner& scanner) {
    const TPYMMsgList* messages = scanner.MsgList();
    if (messages == nullptr) return;
    const int first = messages->GetFirstByType({&TPYMMsgKind_Error::Kind()});
    // A negative index means no message of the error kind. Otherwise only the first error gives
    // the exception its line and column.
    if (first < 0) return;
    throw EMsgList_FatalError(ErrorText(messages->MsgAt(first)->Pos()));
}

} // namespace ScriptNames

} // namespace qs
