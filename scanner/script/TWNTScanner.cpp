/*
 * Reads the instructions of a script from the token stream, value by value, and recovers from
 * mistakes. Most AcceptValue methods follow one path: match the name, take the defining token,
 * take the value's token, read it through PrevToken, then expect the separator. A name that does
 * not match gives false with no message from here, while a wrong value is reported, so false alone
 * does not tell the two apart. Bad signature and version values throw instead. Nested definitions
 * are entered with AcceptDef and passed over with SkipToDefEnd.
 */
#include "scanner/script/TWNTScanner.h"

#include "classlib/text/CodePage.h"
#include "classlib/text/StrUtils.h"
#include "scanner/kit/PYMStreams.h"
#include "scanner/kit/PYMStrings.h"
#include "scanner/messages/TPYMLangManager.h"
#include "scanner/script/WNTScannerMsgs.h"

namespace scan {

namespace {

template <class T>
TPYMTokenClass Class() {
    return &T::StaticClassInfo();
}

cl::ustring Unicode(cl::astring_view bytes) {
    return cl::CodePage::System().ToUnicode(bytes);
}

// Line breaks become blanks, runs of blanks one blank, and the line-break marker
// "\n" loses the blanks beside it.
cl::ustring MakeOneLine(cl::ustring value) {
    // Each CR LF turns into a blank first, so that the loop can merge it with the blanks around
    // it.
    value = ReplaceAll(value, u"\r\n", u" ");
    cl::ustring single;
    for (char16_t c : value)
        if (!(c == u' ' && !single.empty() && single.back() == u' ')) single.push_back(c);
    // Runs are single blanks by now, so one replacement on each side is enough: "one \n two"
    // becomes "one\ntwo", the marker staying a backslash and an n.
    single = ReplaceAll(single, u" \\n", u"\\n");
    return ReplaceAll(single, u"\\n ", u"\\n");
}

} // namespace

void TWNTScanner::SetDefaults() {
    TPYMScanner::SetDefaults();
    FSupportsLongStrings = true;
    // The terminal list is built with FCaseSensitive as the base class call leaves it, so that
    // call must come first.
    FTerminalList = TPYMTerminalList::New<TWNTTerminalList>(FCaseSensitive);
}

bool TWNTScanner::AcceptIfNotMsgAtCurPos(TPYMTokenClass ATokenClass, TPYMMsgClass AMsgClass, bool ASkipToInstrEnd) {
    if (Accept(ATokenClass)) return true;
    MsgAtPos(AMsgClass, CurToken()->PosBeg());
    // If the separator was the token wanted, its absence has just been reported, and the skip is
    // told not to report it again.
    if (ASkipToInstrEnd) SkipToInstrEnd(ATokenClass != Class<TWNTTokenInstrSep>());
    return false;
}

void TWNTScanner::ExpectInstrSep() {
    AcceptIfNotMsgAtCurPos(Class<TWNTTokenInstrSep>(), Class<TWNTMsgError_InstrSepExpected>(), false);
}

void TWNTScanner::SkipToInstrEnd(bool AInstrSepError) {
    // A definition start at the very beginning is stepped over, as the loop below would otherwise
    // stop at once.
    if (CurTokenIs(Class<TWNTTokenDefStart>())) NextToken();
    for (;;) {
        if (Accept(Class<TWNTTokenInstrSep>())) return;
        // These tokens stay current for the caller; only a separator is consumed. Stopping here
        // means that the instruction ended without one.
        if (CurTokenIs(Class<TWNTTokenDefStart>()) || CurTokenIs(Class<TWNTTokenDefEnd>()) ||
            CurTokenIs(Class<TPYMTokenEOF>())) {
            if (AInstrSepError) Msg(Class<TWNTMsgError_InstrSepExpected>());
            return;
        }
        NextToken();
    }
}

bool TWNTScanner::AcceptDef(cl::ustring_view AIdentifier) {
    if (!CurTokenIs(Class<TWNTTokenDefStart>())) return false;
    // The state is saved before the start token is passed. On another name it is restored, so a
    // caller can try several names on the same definition.
    State before = SaveState();
    NextToken();
    if (AcceptIdentifier(AIdentifier)) return true;
    RestoreState(std::move(before));
    return false;
}

bool TWNTScanner::AcceptValue(cl::ustring_view AIdentifier) {
    // An empty name skips the name test, for values whose name has already been read.
    if (!AIdentifier.empty() && !AcceptIdentifier(AIdentifier)) return false;
    return AcceptIfNotMsgAtCurPos(Class<TWNTTokenDefSimple>(), Class<TWNTMsgError_DefSimpleExpected>(), true);
}

bool TWNTScanner::AcceptValueBoolean(cl::ustring_view AIdentifier, bool& OutValue) {
    if (!AcceptValue(AIdentifier) ||
        !AcceptIfNotMsgAtCurPos(Class<TPYMTokenInteger>(), Class<TWNTMsgError_BooleanExpected>(), true))
        return false;
    // The integer must be read before ExpectInstrSep, which may accept the next token and so
    // change PrevToken.
    const auto& integer = static_cast<const TPYMTokenInteger&>(*PrevToken());
    // An integer such as 2 is reported and leaves OutValue alone, but the method still returns
    // true because the instruction has been read to its end.
    if (integer.Value() == 0 || integer.Value() == 1)
        OutValue = integer.Value() == 1;
    else
        MsgAtPos(Class<TWNTMsgError_BooleanExpected>(), integer.PosBeg());
    ExpectInstrSep();
    return true;
}

bool TWNTScanner::AcceptValueInteger(cl::ustring_view AIdentifier, std::int32_t& OutValue) {
    if (!AcceptValue(AIdentifier)) return false;
    // The sign is a token of its own, so -5 arrives as a minus followed by the integer 5.
    const bool negative = Accept(Class<TWNTTokenMinus>());
    if (!AcceptIfNotMsgAtCurPos(Class<TPYMTokenInteger>(), Class<TWNTMsgError_IntegerExpected>(), true)) return false;
    const std::int32_t value = static_cast<const TPYMTokenInteger&>(*PrevToken()).Value();
    // Negated in unsigned arithmetic: the lowest integer stays itself instead of overflowing.
    OutValue = negative ? static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(value)) : value;
    ExpectInstrSep();
    return true;
}

// On failure this only reports: OutValue keeps its value, a minus already read stays consumed, and
// skipping is left to the caller.
bool TWNTScanner::GetNumber(double& OutValue) {
    const bool negative = Accept(Class<TWNTTokenMinus>());
    double value = 0;
    if (Accept(Class<TPYMTokenInteger>()))
        value = static_cast<const TPYMTokenInteger&>(*PrevToken()).Value();
    else if (Accept(Class<TPYMTokenFloat>()))
        value = static_cast<const TPYMTokenFloat&>(*PrevToken()).Value();
    else {
        MsgAtPos(Class<TWNTMsgError_NumberExpected>(), CurToken()->PosBeg());
        return false;
    }
    OutValue = negative ? -value : value;
    return true;
}

bool TWNTScanner::AcceptValueNumber(cl::ustring_view AIdentifier, double& OutValue) {
    if (!AcceptValue(AIdentifier)) return false;
    if (!GetNumber(OutValue)) {
        // GetNumber does not skip, so the rest of the instruction is passed over here.
        SkipToInstrEnd(true);
        return false;
    }
    ExpectInstrSep();
    return true;
}

bool TWNTScanner::GetIdentifierToken(cl::astring& AText, std::unique_ptr<TPYMTextPos>& APosFin) {
    if (!AcceptIfNotMsgAtCurPos(Class<TPYMTokenIdentifier>(), Class<TWNTMsgError_IdentifierExpected>(), true))
        return false;
    AText = PrevToken()->Text();
    // The end position is cloned because the token it belongs to is replaced as reading goes on.
    APosFin = CloneOf(PrevToken()->PosFin());
    // Parts are joined with "@", so the parts a and b give "a@b", and the end position moves to
    // the last part. If a later part is missing, AText is left incomplete, so callers must use it
    // only on success.
    while (Accept(Class<TWNTTokenIDPartSep>())) {
        AText += '@';
        if (!AcceptIfNotMsgAtCurPos(Class<TPYMTokenIdentifier>(), Class<TWNTMsgError_IdentifierExpected>(), true))
            return false;
        AText += PrevToken()->Text();
        APosFin = CloneOf(PrevToken()->PosFin());
    }
    return true;
}

bool TWNTScanner::GetIdentifier(cl::ustring& AOutIdentifier) {
    cl::astring text;
    std::unique_ptr<TPYMTextPos> end;
    if (!GetIdentifierToken(text, end)) return false;
    AOutIdentifier = Unicode(text);
    return true;
}

bool TWNTScanner::AcceptValueIdentifier(cl::ustring_view AIdentifier, cl::ustring& OutValue) {
    cl::ustring identifier;
    if (!AcceptValue(AIdentifier) || !GetIdentifier(identifier)) return false;
    // The value is lower-cased here, while GetIdentifier hands out the spelling of the script.
    OutValue = cl::AnsiLowerCase(identifier);
    ExpectInstrSep();
    return true;
}

bool TWNTScanner::GetString(cl::ustring& AOutString) {
    if (!AcceptIfNotMsgAtCurPos(Class<TPYMTokenString>(), Class<TWNTMsgError_StringExpected>(), true)) return false;
    AOutString = Unicode(PrevToken()->Text());
    return true;
}

bool TWNTScanner::AcceptValueString(cl::ustring_view AIdentifier, cl::ustring& OutValue, bool LongStringAllowed,
                                    const TPYMLangManager* ALM) {
    if (!AcceptValue(AIdentifier) ||
        !AcceptIfNotMsgAtCurPos(Class<TPYMTokenString>(), Class<TWNTMsgError_StringExpected>(), true))
        return false;
    const TPYMToken& string = *PrevToken();
    cl::ustring value = MakeOneLine(Unicode(string.Text()));
    if (!LongStringAllowed) {
        // MakeOneLine has already replaced the CR LF pairs, so this finds a CR or LF standing
        // alone. The value is cut there and still delivered, along with a message.
        const std::size_t lineBreak = value.find_first_of(u"\r\n");
        if (lineBreak != cl::ustring::npos) {
            value.resize(lineBreak);
            MsgAtPos(Class<TWNTMsgError_StringMultiLineNotAllowed>(), string.PosBeg());
        }
    }
    OutValue = value;
    // The check takes its position from PrevToken, so it must run before the separator is
    // accepted.
    CheckLangStr(value, ALM);
    ExpectInstrSep();
    return true;
}

void TWNTScanner::CheckLangStr(const cl::ustring& AString, const TPYMLangManager* ALM) {
    if (!ALM) return;
    // The string is the token just accepted.
    const TPYMTextPos& at = PrevToken()->PosBeg();
    // One message is enough, so the loop ends at the first language left without text. With "en"
    // and "pl" available, "<en>Yes" is reported because "pl" gets nothing.
    for (const cl::ustring& language : ALM->AvailableLangs())
        if (ALM->ExtractLangStr(AString, language, false).empty()) {
            MsgAtPos(Class<TWNTError_LanguageStringEmpty>(), at);
            return;
        }
}

bool TWNTScanner::AcceptValueGUID(cl::ustring_view AIdentifier, TGUID& OutValue) {
    if (!AcceptValue(AIdentifier)) return false;
    if (!Accept(Class<TPYMTokenString>())) {
        MsgAtPos(Class<TWNTMsgError_GUIDExpected>(), CurToken()->PosBeg());
        return false;
    }
    TGUID guid;
    // The text is converted into a local value, so a malformed GUID leaves OutValue as it was. The
    // separator is still read, and only the result tells of the failure.
    const bool converted = TryStringToGUID(Unicode(PrevToken()->Text()), guid);
    if (converted)
        OutValue = guid;
    else
        MsgAtPos(Class<TWNTMsgError_GUIDExpected>(), PrevToken()->PosBeg());
    ExpectInstrSep();
    return converted;
}

bool TWNTScanner::AcceptValueBinData(cl::ustring_view AIdentifier, TDynByteArr& OutValue) {
    if (!AcceptValue(AIdentifier) ||
        !AcceptIfNotMsgAtCurPos(Class<TPYMTokenBinData>(), Class<TWNTMsgError_BinDataExpected>(), true))
        return false;
    OutValue = static_cast<const TPYMTokenBinData&>(*PrevToken()).BinData();
    ExpectInstrSep();
    return true;
}

void TWNTScanner::AcceptDefEndInstrSep() {
    // The closing token is optional here; the separator after it is not, and its absence is
    // reported.
    Accept(Class<TWNTTokenDefEnd>());
    ExpectInstrSep();
}

void TWNTScanner::SkipToDefEnd(const TPYMTextPos& APosBeg) {
    // Callers pass a token's position, and the token goes while skipping.
    const auto definitionBegin = CloneOf(APosBeg);
    // The count starts at 1 because the caller has already passed the start of the definition. A
    // nested start raises it to 2, its end brings it back to 1, and the next end closes the
    // definition.
    int depth = 1;
    for (;;) {
        if (CurTokenIs(Class<TPYMTokenEOF>())) {
            MsgAtPos(Class<TWNTMsgError_DefEndExpected>(), *definitionBegin);
            return;
        }
        if (Accept(Class<TWNTTokenDefStart>())) {
            ++depth;
        } else if (Accept(Class<TWNTTokenDefEnd>())) {
            if (depth == 1) {
                // The message points just behind the closing token, where the separator should
                // have stood.
                if (!Accept(Class<TWNTTokenInstrSep>()))
                    MsgAtPos(Class<TWNTMsgError_InstrSepExpected>(), PrevToken()->PosFin());
                return;
            }
            --depth;
        } else {
            NextToken();
        }
    }
}

bool TWNTScanner::AcceptAndCheckValueLSIG(cl::ustring_view AIdentifier, const TGUID& ALSIG) {
    if (!AcceptValue(AIdentifier)) return false;
    TGUID guid;
    // A token that is no string and a string that is no GUID both raise ESIGErr, where
    // AcceptValueGUID would only add a message.
    if (!Accept(Class<TPYMTokenString>()) || !TryStringToGUID(Unicode(PrevToken()->Text()), guid)) throw ESIGErr();
    CheckSIG(ALSIG, guid);
    ExpectInstrSep();
    return true;
}

bool TWNTScanner::AcceptAndCheckValueVER(cl::ustring_view AIdentifier, std::uint8_t AMinVER, std::uint8_t AMaxVer) {
    if (!AcceptValue(AIdentifier)) return false;
    if (!Accept(Class<TPYMTokenInteger>())) throw EVERErr();
    const auto value = static_cast<const TPYMTokenInteger&>(*PrevToken()).Value();
    // The check sees the low byte of the integer: 258 is compared as 2.
    CheckVER(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) & 0xFF), AMinVER, AMaxVer);
    ExpectInstrSep();
    return true;
}

std::unique_ptr<TPYMToken> TWNTScanner::ReadIdentifierElem() {
    // The element keeps the first part's token, holding the whole identifier
    // lower-cased and ending where the last part ends.
    std::unique_ptr<TPYMToken> first = CloneOf(*CurToken());
    cl::astring text;
    std::unique_ptr<TPYMTextPos> end;
    if (!GetIdentifierToken(text, end)) return nullptr;
    // Tokens hold text in the system code page, so it is converted to Unicode for lower-casing and
    // then back.
    first->SetText(cl::CodePage::System().FromUnicode(cl::AnsiLowerCase(Unicode(text))));
    first->SetPosFin(*end);
    return first;
}

std::unique_ptr<TPYMToken> TWNTScanner::ReadIntegerElem() {
    if (!AcceptIfNotMsgAtCurPos(Class<TPYMTokenInteger>(), Class<TWNTMsgError_IntegerExpected>(), true)) return nullptr;
    return CloneOf(*PrevToken());
}

std::unique_ptr<TPYMToken> TWNTScanner::ReadNumberElem() {
    // Unlike GetNumber, this takes no separate minus token before the number.
    if (Accept(Class<TPYMTokenNumber>())) return CloneOf(*PrevToken());
    MsgAtPos(Class<TWNTMsgError_NumberExpected>(), CurToken()->PosBeg());
    // Skipping here leaves the stream where the other element readers leave it after a failure,
    // which AcceptListOf counts on.
    SkipToInstrEnd(true);
    return nullptr;
}

std::unique_ptr<TPYMToken> TWNTScanner::ReadStringElem() {
    if (!AcceptIfNotMsgAtCurPos(Class<TPYMTokenString>(), Class<TWNTMsgError_StringExpected>(), true)) return nullptr;
    // The token is cloned as read, without the joining of lines and the language check of
    // AcceptValueString.
    return CloneOf(*PrevToken());
}

// Reads elements divided by list separators, up to and including the instruction separator.
// AReadElem returns a token for each element, or null after it has reported the problem and
// skipped the rest of the instruction.
template <class List, class Elem>
bool TWNTScanner::AcceptListOf(std::unique_ptr<List>& AList, ElemReader AReadElem) {
    // The first element is read outside the try block: if it is missing, AList stays untouched,
    // and an exception raised here reaches the caller.
    std::unique_ptr<TPYMToken> first = (this->*AReadElem)();
    if (!first) return false;
    bool reachedEnd = false;
    try {
        if (AList)
            AList->Clear();
        else
            AList = std::make_unique<List>();
        AList->Add(std::make_unique<Elem>(*first));
        while (Accept(Class<TWNTTokenListSep>())) {
            std::unique_ptr<TPYMToken> next = (this->*AReadElem)();
            // A bad later element ends the list but keeps what came before: 1, 2 and then a wrong
            // token give a list of two and the result true. The reader has already skipped ahead,
            // so no separator is expected.
            if (!next) return true;
            AList->Add(std::make_unique<Elem>(*next));
        }
        // Set before the separator check, so that an exception raised by its message still gives
        // true. The handler drops the list in either case, so a caller must expect a null AList
        // even when the result is true.
        reachedEnd = true;
        AcceptIfNotMsgAtCurPos(Class<TWNTTokenInstrSep>(), Class<TWNTMsgError_InstrSepExpected>(), true);
        return true;
    } catch (const cl::Exception&) {
        // A stop of the reading inside the list ends only the list.
        AList.reset();
        return reachedEnd;
    }
}

bool TWNTScanner::AcceptListOfIdentifier(std::unique_ptr<TWNTIdentifierList>& AList) {
    return AcceptListOf<TWNTIdentifierList, TWNTIdentifierElem>(AList, &TWNTScanner::ReadIdentifierElem);
}

bool TWNTScanner::AcceptListOfInteger(std::unique_ptr<TWNTIntegerList>& AList) {
    return AcceptListOf<TWNTIntegerList, TWNTIntegerElem>(AList, &TWNTScanner::ReadIntegerElem);
}

bool TWNTScanner::AcceptListOfNumber(std::unique_ptr<TWNTNumberList>& AList) {
    return AcceptListOf<TWNTNumberList, TWNTNumberElem>(AList, &TWNTScanner::ReadNumberElem);
}

bool TWNTScanner::AcceptListOfString(std::unique_ptr<TWNTStringList>& AList) {
    return AcceptListOf<TWNTStringList, TWNTStringElem>(AList, &TWNTScanner::ReadStringElem);
}

bool TWNTScanner::AcceptValueIdentifierList(cl::ustring_view AIdentifier, std::unique_ptr<TWNTIdentifierList>& AList) {
    // AcceptListOf reads the closing separator itself, so no ExpectInstrSep follows here or in the
    // other list methods.
    return AcceptValue(AIdentifier) && AcceptListOfIdentifier(AList);
}

bool TWNTScanner::AcceptValueIntegerList(cl::ustring_view AIdentifier, std::unique_ptr<TWNTIntegerList>& AList) {
    return AcceptValue(AIdentifier) && AcceptListOfInteger(AList);
}

bool TWNTScanner::AcceptValueNumberList(cl::ustring_view AIdentifier, std::unique_ptr<TWNTNumberList>& AList) {
    return AcceptValue(AIdentifier) && AcceptListOfNumber(AList);
}

bool TWNTScanner::AcceptValueStringList(cl::ustring_view AIdentifier, std::unique_ptr<TWNTStringList>& AList, bool,
                                        const TPYMLangManager*) {
    return AcceptValue(AIdentifier) && AcceptListOfString(AList);
}

} // namespace scan
