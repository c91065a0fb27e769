/*
 * Turns 8-bit text into tokens, one for each call of NextToken. Create must come first, as it sets
 * the defaults, the start position and the message list and empties the text; then the text is
 * set, and the first NextToken replaces the initial BOF token. NextToken skips blanks and
 * comments, then lets the Scan methods try in turn; each looks at the current position, moves it
 * past what it takes and builds the token. FCurPos is the one shared cursor and changes in place,
 * so its start value is cloned before a token is read. Errors go to the message list, and scanning
 * goes on behind them.
 */
#include "scanner/kit/TPYMScanner.h"

#include "classlib/io/Stream.h"
#include "classlib/text/CodePage.h"
#include "classlib/text/FormatSettings.h"
#include "classlib/text/Numbers.h"
#include "classlib/text/StrUtils.h"
#include "scanner/kit/PYMStrings.h"
#include "scanner/messages/PYMScannerMsgs.h"

#include <charconv>
#include <limits>

namespace scan {

namespace {

// Wider than hexadecimal on purpose of the scan: a malformed run such as $12XY is taken whole and
// reported once, instead of leaving XY to be read as an identifier.
const TPYMCharSet kBinDataChars = CharSetOf("._") | CharRange('0', '9') | CharRange('A', 'Z') | CharRange('a', 'z');

bool TryInt32(cl::astring_view text, std::int32_t& value) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The whole text must be used up: "12.5" stops at the point and fails, and a value outside 32
    // bits fails through ec.
    return !text.empty() && result.ec == std::errc() && result.ptr == end;
}

bool TryFloat(cl::astring_view text, double& value, const cl::FormatSettings& settings) {
    return cl::TryStrToFloat(cl::CodePage::System().ToUnicode(text), value, settings);
}

} // namespace

TPYMScanner::~TPYMScanner() = default;

void TPYMScanner::Create(TPYMMsgList* AMsgList) {
    FCheckErrors = true;
    FCurPos = TPYMTextPos::CreateAbsPosLineCol(1, 1, 1, u"");
    // The BOF token makes the current token non-null before the first NextToken.
    FCurToken = std::make_unique<TPYMTokenBOF>(*FCurPos, *FCurPos);
    FPrevToken.reset();
    FMsgList = AMsgList;
    FMultiLineCommentPrefixes.clear();
    FMultiLineCommentSuffixes.clear();
    FSingleLineCommentPrefixes.clear();
    SetDefaults();
    CheckSettings();
    // Text set before Create is lost, so SetText has to follow it.
    FText.clear();
}

void TPYMScanner::Copy(const TPYMObject&) {
    cl::Assert(false, u"A scanner cannot be copied");
}

// Checks the rules the scanning loops rely on. Settings changed after Create are not covered by
// the check made there.
void TPYMScanner::CheckSettings() const {
    cl::Assert(!FMultiLineComments || !FMultiLineCommentPrefixes.empty(), u"Block comments without openers");
    // Openers and closers are paired by index: the index found by MultiLineCommentIndex selects
    // the closer in SkipMultiLineComment.
    cl::Assert(FMultiLineCommentPrefixes.size() == FMultiLineCommentSuffixes.size(),
               u"Block comment openers and closers differ in number");
    cl::Assert(!FSingleLineComments || !FSingleLineCommentPrefixes.empty(), u"Line comments without openers");
    cl::Assert(!FTerminalList || FTerminalList->CaseSensitive() == FCaseSensitive,
               u"Terminal table and scanner differ in case sensitivity");
    // Empty delimiters would match everywhere without consuming anything.
    cl::Assert(!FShortStringDelimiterLeft.empty() && !FShortStringDelimiterRight.empty(), u"Empty string delimiter");
    cl::Assert(!FSupportsLongStrings || (!FLongStringDelimiterLeft.empty() && !FLongStringDelimiterRight.empty()),
               u"Empty long string delimiter");
    for (const cl::astring& opener : FSingleLineCommentPrefixes) cl::Assert(!opener.empty(), u"Empty comment opener");
    for (std::size_t i = 0; i < FMultiLineCommentPrefixes.size(); ++i)
        cl::Assert(!FMultiLineCommentPrefixes[i].empty() && !FMultiLineCommentSuffixes[i].empty(),
                   u"Empty comment delimiter");
}

void TPYMScanner::SetDefaults() {
    // Carriage return and line feed count as blanks, so SkipBlanks runs across line ends.
    FBlankChars = CharSetOf("\x08\x09\x0A\x0D\x20");
    FCaseSensitive = false;
    FEOLnChars = "\r\n";
    FIdentifierFirstChars = CharRange('A', 'Z') | CharSetOf("_") | CharRange('a', 'z');
    // The point belongs to identifiers, so a.b is read as one name.
    FIdentifierNextChars = CharSetOf("._") | CharRange('0', '9') | CharRange('A', 'Z') | CharRange('a', 'z');
    FLongStringDelimiterLeft = "<<";
    FLongStringDelimiterRight = ">>";
    FMultiLineComments = true;
    FMultiLineCommentPrefixes = {"/*"};
    FMultiLineCommentSuffixes = {"*/"};
    // The minus sign may start a number, which makes -5 one token.
    FNumberFirstChars = CharSetOf("-") | CharRange('0', '9');
    FNumberNextChars = CharSetOf(".") | CharRange('0', '9');
    FShortStringDelimiterLeft = "\"";
    FShortStringDelimiterRight = "\"";
    FSingleLineComments = true;
    FSingleLineCommentPrefixes = {"//"};
    FSupportsLongStrings = false;
    FTerminalList.reset();
}

// Deep copies, so scanning on does not change the saved state. Text, settings and messages already
// given are not part of it.
TPYMScanner::State TPYMScanner::SaveState() const {
    return {CloneOf(*FCurPos), CloneOf(*FCurToken), FPrevToken ? CloneOf(*FPrevToken) : nullptr};
}

// The state is moved in and thus used up; going back to the same place twice takes two saved
// states. It fits only the text it was saved with.
void TPYMScanner::RestoreState(State AState) {
    FCurPos = std::move(AState.Pos);
    FCurToken = std::move(AState.Cur);
    FPrevToken = std::move(AState.Prev);
}

// Replaces the text only; position and tokens stay as they are, so starting over on new text takes
// Create first.
void TPYMScanner::SetText(cl::astring AText) {
    // Positions are 32-bit.
    cl::Assert(AText.size() < static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max() - 2),
               u"Text too long to scan");
    FText = std::move(AText);
}

void TPYMScanner::ReadTextFrom(cl::Stream& AStream) {
    // Takes everything from the stream's current position to its end.
    SetText(AStream.ReadBytes(static_cast<std::size_t>(AStream.Remaining())));
}

void TPYMScanner::SetUnicodeText(cl::ustring_view AString) {
    // Positions count bytes of the converted text, not UTF-16 units of AString.
    SetText(cl::CodePage::System().FromUnicode(AString));
}

bool TPYMScanner::AtEnd() const {
    // Positions are 1-based: with five bytes of text, 5 is the last character and 6 is the end.
    return FCurPos->AbsPos() > static_cast<std::int64_t>(FText.size());
}

// The caller must have ruled out AtEnd. The cast to unsigned keeps bytes from 128 up usable as
// indexes into the character sets.
unsigned char TPYMScanner::CurChar() const {
    return static_cast<unsigned char>(FText[static_cast<std::size_t>(FCurPos->AbsPos() - 1)]);
}

bool TPYMScanner::StartsAt(std::int64_t AAbsPos, cl::astring_view AWhat) const {
    if (AWhat.empty() || AAbsPos < 1 || AAbsPos > static_cast<std::int64_t>(FText.size())) return false;
    // substr cuts off at the end of the text, so a delimiter only partly there compares unequal.
    return cl::astring_view(FText).substr(static_cast<std::size_t>(AAbsPos - 1), AWhat.size()) == AWhat;
}

// Answers the text from AAbsPos up to, but not including, the current position: from 3 with the
// cursor at 6 it gives characters 3, 4 and 5.
cl::astring TPYMScanner::TextFrom(std::int64_t AAbsPos) const {
    const std::int64_t end = std::min<std::int64_t>(FCurPos->AbsPos(), static_cast<std::int64_t>(FText.size()) + 1);
    if (end <= AAbsPos) return {};
    return FText.substr(static_cast<std::size_t>(AAbsPos - 1), static_cast<std::size_t>(end - AAbsPos));
}

int TPYMScanner::MultiLineCommentIndex() const {
    // The first match in list order wins, so of two openers with the same beginning the longer
    // must be listed first.
    for (std::size_t i = 0; i < FMultiLineCommentPrefixes.size(); ++i)
        if (StartsAt(FCurPos->AbsPos(), FMultiLineCommentPrefixes[i])) return static_cast<int>(i);
    return -1;
}

int TPYMScanner::SingleLineCommentIndex() const {
    for (std::size_t i = 0; i < FSingleLineCommentPrefixes.size(); ++i)
        if (StartsAt(FCurPos->AbsPos(), FSingleLineCommentPrefixes[i])) return static_cast<int>(i);
    return -1;
}

void TPYMScanner::Advance(std::int64_t N) {
    for (std::int64_t i = 0; i < N; ++i) {
        if (StartsAt(FCurPos->AbsPos(), FEOLnChars)) {
            FCurPos->SetLine(FCurPos->Line() + 1);
            FCurPos->SetCol(1);
            FCurPos->SetAbsPos(FCurPos->AbsPos() + static_cast<std::int32_t>(FEOLnChars.size()));
        } else {
            FCurPos->SetCol(FCurPos->Col() + 1);
            FCurPos->SetAbsPos(FCurPos->AbsPos() + 1);
        }
    }
}

void TPYMScanner::SkipBlanks() {
    while (!AtEnd() && FBlankChars.test(CurChar())) Advance(1);
}

void TPYMScanner::SkipBlanksAndComments() {
    SkipBlanks();
    // One comment may directly follow another, so this repeats until neither kind starts here.
    // Both skip methods also take the blanks behind a closed comment, and at the end of the text
    // no opener matches, which ends the loop.
    for (;;) {
        int index = -1;
        if (FSingleLineComments && SingleLineCommentIndex() >= 0)
            SkipSingleLineComment();
        else if (FMultiLineComments && (index = MultiLineCommentIndex()) >= 0)
            SkipMultiLineComment(index);
        else
            break;
    }
}

void TPYMScanner::SkipSingleLineComment() {
    // Only the line break's first character ends the comment: a lone line feed does not.
    while (!AtEnd() && (FEOLnChars.empty() || CurChar() != static_cast<unsigned char>(FEOLnChars[0]))) Advance(1);
    // The line break itself is still unread here; with the default blanks it is skipped now, and
    // Advance counts the line.
    SkipBlanks();
}

void TPYMScanner::SkipMultiLineComment(int AIndex) {
    const cl::astring& opener = FMultiLineCommentPrefixes[static_cast<std::size_t>(AIndex)];
    const cl::astring& closer = FMultiLineCommentSuffixes[static_cast<std::size_t>(AIndex)];
    Advance(static_cast<std::int64_t>(opener.size()));
    while (!AtEnd()) {
        if (StartsAt(FCurPos->AbsPos(), closer)) {
            Advance(static_cast<std::int64_t>(closer.size()));
            SkipBlanks();
            return;
        }
        Advance(1);
    }
    // Reached only when the text ran out, so the message carries the end position, not that of the
    // opener.
    Msg(&TPYMMsg_Error_EndOfCommentExpected::StaticClassInfo());
}

bool TPYMScanner::ScanIdentifier(std::unique_ptr<TPYMToken>& AToken) {
    if (AtEnd() || !FIdentifierFirstChars.test(CurChar())) return false;
    // A copy is needed because Advance changes FCurPos in place.
    const auto begin = CloneOf(*FCurPos);
    Advance(1);
    while (!AtEnd() && FIdentifierNextChars.test(CurChar())) Advance(1);
    cl::astring text = TextFrom(begin->AbsPos());
    // Keywords are recognised only after the whole word is read, so a longer name that begins with
    // a keyword remains an identifier. Without a terminal table, every word is an identifier.
    const TPYMTerminalClass keyword = FTerminalList ? FTerminalList->MapTokenText(text) : nullptr;
    if (keyword)
        AToken = CreateTokenText(keyword, *begin, *FCurPos, std::move(text));
    else
        AToken = std::make_unique<TPYMTokenIdentifier>(*begin, *FCurPos, std::move(text));
    return true;
}

bool TPYMScanner::ScanBinData(std::unique_ptr<TPYMToken>& AToken) {
    if (AtEnd() || CurChar() != '$') return false;
    const auto begin = CloneOf(*FCurPos);
    Advance(1);
    // The digits start behind the $, while the token's own position includes it.
    const std::int32_t digitsFrom = FCurPos->AbsPos();
    while (!AtEnd() && kBinDataChars.test(CurChar())) Advance(1);
    try {
        AToken = std::make_unique<TPYMTokenBinData>(*begin, *FCurPos, TextFrom(digitsFrom));
    } catch (const EPYMInvalidBinData&) {
        // The constructor raised before the assignment, so AToken is still null. Returning true
        // all the same tells NextToken that the input was consumed and it should read on.
        Msg(&TPYMMsg_Error_InvalidBinData::StaticClassInfo());
    }
    return true;
}

bool TPYMScanner::ScanString(std::unique_ptr<TPYMToken>& AToken) {
    // The short form is tried first, so it wins where both openers would match.
    return ScanShortString(AToken) || ScanLongString(AToken);
}

bool TPYMScanner::ScanShortString(std::unique_ptr<TPYMToken>& AToken) {
    if (!StartsAt(FCurPos->AbsPos(), FShortStringDelimiterLeft)) return false;
    AToken = ReadShortString();
    return true;
}

bool TPYMScanner::ScanLongString(std::unique_ptr<TPYMToken>& AToken) {
    if (!FSupportsLongStrings || !StartsAt(FCurPos->AbsPos(), FLongStringDelimiterLeft)) return false;
    AToken = ReadLongString();
    return true;
}

std::unique_ptr<TPYMToken> TPYMScanner::ReadShortString() {
    return ReadDelimitedString(FShortStringDelimiterLeft, FShortStringDelimiterRight, false);
}

std::unique_ptr<TPYMToken> TPYMScanner::ReadLongString() {
    return ReadDelimitedString(FLongStringDelimiterLeft, FLongStringDelimiterRight, true);
}

// Reads from opener to closer, with a doubled closer standing for one in the content: "a""b"
// yields a"b. The token's positions include the delimiters, its text does not. Without a closer it
// reports an error but still returns a token with what was read.
std::unique_ptr<TPYMToken> TPYMScanner::ReadDelimitedString(const cl::astring& AOpener, const cl::astring& ACloser,
                                                            bool AMultiLine) {
    const auto begin = CloneOf(*FCurPos);
    Advance(static_cast<std::int64_t>(AOpener.size()));
    const std::int32_t contentFrom = FCurPos->AbsPos();
    const auto closerLength = static_cast<std::int64_t>(ACloser.size());
    bool closed = false;
    for (;;) {
        // A string on one line ends at either character, whatever FEOLnChars holds; the break
        // stays unread.
        if (AtEnd() || (!AMultiLine && (CurChar() == '\r' || CurChar() == '\n'))) break;
        const std::int64_t at = FCurPos->AbsPos();
        if (!StartsAt(at, ACloser)) {
            Advance(1);
            continue;
        }
        if (StartsAt(at + closerLength, ACloser)) {
            Advance(2 * closerLength);
            continue;
        }
        // In a run of closer characters the last full closer ends the string.
        while (closerLength > 1 && StartsAt(FCurPos->AbsPos() + 1, ACloser)) Advance(1);
        // With >> as closer, x>>> has the content x>: the loop above moves one character on, and
        // the last two close the string.
        closed = true;
        break;
    }
    // The content must be taken before the closer is passed, since TextFrom reaches up to the
    // current position.
    cl::astring content = UndoubleDelimiter(TextFrom(contentFrom), ACloser);
    if (closed) {
        Advance(closerLength);
    } else if (AMultiLine) {
        Msg(&TPYMMsg_FatalError_UnexpectedEOF::StaticClassInfo());
    } else {
        Msg(&TPYMMsg_Error_StringExceedsEOLn::StaticClassInfo());
    }
    if (AMultiLine) return std::make_unique<TPYMTokenStringMultiLine>(*begin, *FCurPos, std::move(content));
    return std::make_unique<TPYMTokenString>(*begin, *FCurPos, std::move(content));
}

// Collects the longest run of number characters, then tries it as a 32-bit integer, as a float
// with fixed settings and as a float with the current format settings. An integer too large for 32
// bits, such as 3000000000, therefore goes on to the float attempts.
bool TPYMScanner::ScanNumber(std::unique_ptr<TPYMToken>& AToken) {
    if (AtEnd() || !FNumberFirstChars.test(CurChar())) return false;
    const auto begin = CloneOf(*FCurPos);
    Advance(1);
    while (!AtEnd()) {
        const unsigned char c = CurChar();
        // A sign directly behind E or e continues the run. The letter itself must be let in by the
        // number sets, and the default ones do not contain it.
        const bool afterExponent = (c == '+' || c == '-') && FCurPos->AbsPos() > begin->AbsPos() &&
                                   (FText[static_cast<std::size_t>(FCurPos->AbsPos() - 2)] == 'E' ||
                                    FText[static_cast<std::size_t>(FCurPos->AbsPos() - 2)] == 'e');
        if (!FNumberNextChars.test(c) && !FNumberFirstChars.test(c) && !afterExponent) break;
        Advance(1);
    }
    cl::astring text = TextFrom(begin->AbsPos());
    std::int32_t integer = 0;
    double real = 0;
    if (TryInt32(text, integer)) {
        AToken = std::make_unique<TPYMTokenInteger>(*begin, *FCurPos, std::move(text), integer);
        return true;
    }
    if (TryFloat(text, real, cl::FormatSettings{u'.', u','})) {
        AToken = std::make_unique<TPYMTokenFloat>(*begin, *FCurPos, std::move(text), real);
        return true;
    }
    const char16_t separator = cl::CurrentFormatSettings().DecimalSeparator;
    cl::astring local = text;
    // Fits the text to the current decimal separator: for a comma, 1.5 becomes 1,5; otherwise
    // commas become the separator, provided it is plain ASCII and fits one byte.
    for (char& c : local) {
        if (separator == u',' && c == '.')
            c = ',';
        else if (separator != u',' && c == ',' && separator < 128)
            c = static_cast<char>(separator);
    }
    if (TryFloat(local, real, cl::CurrentFormatSettings())) {
        // The token keeps the converted text here, not the text as read.
        AToken = std::make_unique<TPYMTokenFloat>(*begin, *FCurPos, std::move(local), real);
        return true;
    }
    Msg(&TPYMMsg_Error_InvalidNumericFormat::StaticClassInfo());
    // A plain text token stands in for the bad number, so the caller still gets a token covering
    // that stretch.
    AToken = std::make_unique<TPYMTokenText>(*begin, *FCurPos, std::move(text));
    return true;
}

bool TPYMScanner::ScanSymbol(std::unique_ptr<TPYMToken>& AToken) {
    if (!FTerminalList || AtEnd()) return false;
    cl::astring text;
    // MapSymbol gets the whole text and the 1-based position; the length of what it puts into text
    // decides how far the cursor moves.
    const TPYMTerminalClass terminal = FTerminalList->MapSymbol(FText, FCurPos->AbsPos(), text);
    if (!terminal) return false;
    const auto begin = CloneOf(*FCurPos);
    Advance(static_cast<std::int64_t>(text.size()));
    AToken = CreateTokenText(terminal, *begin, *FCurPos, std::move(text));
    return true;
}

// Moves on by one token. The scanner keeps ownership of the result: the next call makes it the
// previous token, and the call after that frees it. At the end of the text, every further call
// gives another EOF token.
TPYMToken* TPYMScanner::NextToken() {
    std::unique_ptr<TPYMToken> token;
    for (;;) {
        SkipBlanksAndComments();
        if (AtEnd()) {
            token = std::make_unique<TPYMTokenEOF>(*FCurPos, *FCurPos);
            break;
        }
        // The order settles ties: a minus sign, by default a possible start of a number, reaches
        // ScanNumber before the terminal table.
        if (ScanIdentifier(token) || ScanBinData(token) || ScanString(token) || ScanNumber(token) ||
            ScanSymbol(token)) {
            if (token) break;
            continue;
        }
        const unsigned char c = CurChar();
        // The message gets the character and its code padded to three digits, such as 064 for code
        // 64. It is given before the character is skipped, so it points at the character itself.
        MsgAtPos(&TPYMMsg_Error_UnknownSymbol::StaticClassInfo(), *FCurPos,
                 {cl::CodePage::System().ToUnicode(cl::astring(1, static_cast<char>(c))), PadIntLeft(c, 3, u'0')});
        Advance(1);
    }
    FPrevToken = std::move(FCurToken);
    FCurToken = std::move(token);
    return FCurToken.get();
}

bool TPYMScanner::Accept(TPYMTokenClass ATokenClass) {
    // Without a match nothing moves, so the caller can try one class after another.
    if (!CurTokenIs(ATokenClass)) return false;
    NextToken();
    return true;
}

bool TPYMScanner::SameName(cl::astring_view AText, cl::ustring_view AName) const {
    const cl::ustring text = cl::CodePage::System().ToUnicode(AText);
    return FCaseSensitive ? text == AName : cl::AnsiSameText(text, AName);
}

bool TPYMScanner::AcceptIdentifier(cl::ustring_view AIdentifier) {
    // A word the terminal table has mapped carries the terminal's class, so it passes only if that
    // class descends from TPYMTokenIdentifier.
    if (!CurTokenIs(&TPYMTokenIdentifier::StaticClassInfo()) || !SameName(FCurToken->Text(), AIdentifier)) return false;
    NextToken();
    return true;
}

// Stops on the wanted token without consuming it, and does not move if it is already current.
// ACheckErrors decides whether messages are given for the stretch skipped.
void TPYMScanner::SkipToToken(TPYMTokenClass ATokenClass, bool ACheckErrors) {
    const bool saved = FCheckErrors;
    FCheckErrors = ACheckErrors;
    // Puts the flag back on leaving, even through an exception; otherwise later errors could stay
    // silent.
    struct Restore {
        bool& flag;
        bool value;
        ~Restore() { flag = value; }
    } restore{FCheckErrors, saved};
    while (!CurTokenIs(ATokenClass) && !CurTokenIs(&TPYMTokenEOF::StaticClassInfo())) NextToken();
    // This still runs under the temporary flag, as the guard acts only when the function ends.
    if (!CurTokenIs(ATokenClass) && ACheckErrors) Msg(&TPYMMsg_FatalError_UnexpectedEOF::StaticClassInfo());
}

void TPYMScanner::Msg(TPYMMsgClass AMsgClass, TDynStringArr ATextElems) {
    // The position is where the scanner stands now, which after a failed token is its end, not its
    // start.
    MsgAtPos(AMsgClass, *FCurPos, std::move(ATextElems));
}

void TPYMScanner::MsgAtPos(TPYMMsgClass AMsgClass, const TPYMTextPos& APos, TDynStringArr ATextElems) {
    // Messages are dropped before the list is looked at, so a scanner without a list works as long
    // as checking is off or nothing is reported.
    if (!FCheckErrors) return;
    cl::Assert(FMsgList != nullptr, u"Scanner without a message list");
    FMsgList->AddMessage(TPYMMsg::New(AMsgClass, APos, std::move(ATextElems)));
}

} // namespace scan
