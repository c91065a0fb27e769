#include "questions/ScriptNames.h"

#include "base/XWLang.h"
#include "classlib/text/CodePage.h"
#include "classlib/text/Format.h"
#include "scanner/script/TWNTScanner.h"
#include "scanner/script/WNTScannerMsgs.h"
#include "scanner/script/WNTToken.h"

using scan::EMsgList_FatalError;
using scan::TPYMMsgKind_Error;
using scan::TPYMMsgList;
using scan::TPYMTerminalList;
using scan::TPYMTextPos;
using scan::TPYMTokenIdentifier;
using scan::TPYMTokenString;
using scan::TWNTMsgError_DefEndExpected;
using scan::TWNTMsgError_InstrSepExpected;
using scan::TWNTScanner;
using scan::TWNTTerminalList;
using scan::TWNTTokenDefSimple;
using scan::TWNTTokenInstrSep;
using scan::TWNTTokenListSep;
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
    static const auto terminals = TPYMTerminalList::New<TWNTTerminalList>(false);
    cl::astring ascii(name.begin(), name.end());
    return terminals->MapTokenText(ascii) != nullptr;
}

cl::ustring Quoted(cl::ustring_view name) {
    cl::ustring text = u"\"";
    for (char16_t c : name) {
        text += c;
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
        name = cl::CodePage::System().ToUnicode(scanner.PrevToken()->Text());
        return true;
    }
    if (scanner.CurTokenIs(&TPYMTokenIdentifier::StaticClassInfo())) return scanner.GetIdentifier(name);
    return false;
}

} // namespace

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

cl::ustring ValueFromWord(const cl::ustring& valueFrom) {
    return IsBareName(valueFrom) ? valueFrom : cl::ustring(u"value");
}

bool AcceptValueName(TWNTScanner& scanner, cl::ustring_view key, cl::ustring& name) {
    if (!scanner.AcceptIdentifier(key)) return false;
    if (!scanner.Accept<TWNTTokenDefSimple>() || !ReadName(scanner, name)) RejectStatement(scanner);
    ExpectInstrSep(scanner);
    return true;
}

bool AcceptValueNameList(TWNTScanner& scanner, cl::ustring_view key, std::vector<cl::ustring>& names) {
    if (!scanner.AcceptIdentifier(key)) return false;
    if (!scanner.Accept<TWNTTokenDefSimple>()) RejectStatement(scanner);
    names.clear();
    do {
        cl::ustring name;
        if (!ReadName(scanner, name)) RejectStatement(scanner);
        names.push_back(std::move(name));
    } while (scanner.Accept<TWNTTokenListSep>());
    ExpectInstrSep(scanner);
    return true;
}

bool AcceptValueVerbatimString(TWNTScanner& scanner, cl::ustring_view key, cl::ustring& text) {
    if (!scanner.AcceptIdentifier(key)) return false;
    if (!scanner.Accept<TWNTTokenDefSimple>() || !scanner.Accept<TPYMTokenString>()) RejectStatement(scanner);
    text = cl::CodePage::System().ToUnicode(scanner.PrevToken()->Text());
    ExpectInstrSep(scanner);
    return true;
}

void RejectStatement(TWNTScanner& scanner) {
    RejectStatementAt(scanner, scanner.CurToken()->PosBeg());
}

void RejectStatementAt(TWNTScanner& scanner, const TPYMTextPos& at) {
    scanner.MsgAtPos(&TWNTMsgError_DefEndExpected::StaticClassInfo(), at);
    throw EMsgList_FatalError(ErrorText(at));
}

void ExpectInstrSep(TWNTScanner& scanner) {
    if (!scanner.Accept<TWNTTokenInstrSep>()) {
        scanner.MsgAtPos(&TWNTMsgError_InstrSepExpected::StaticClassInfo(), scanner.CurToken()->PosBeg());
        throw EMsgList_FatalError(ErrorText(scanner.CurToken()->PosBeg()));
    }
}

void ThrowIfErrors(const TWNTScanner& scanner) {
    const TPYMMsgList* messages = scanner.MsgList();
    if (messages == nullptr) return;
    const int first = messages->GetFirstByType({&TPYMMsgKind_Error::Kind()});
    if (first < 0) return;
    throw EMsgList_FatalError(ErrorText(messages->MsgAt(first)->Pos()));
}

} // namespace ScriptNames

} // namespace qs
