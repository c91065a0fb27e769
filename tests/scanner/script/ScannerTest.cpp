/*
 * Runs short texts through the kit scanner and the data-script scanner and compares the resulting
 * tokens and messages with expected strings. A table row goes through Check, which builds a fresh
 * message list and scanner, scans to the end and turns both results into text with the support
 * helpers. The later tests step a scanner by hand to pin positions, token matching, error limits,
 * skipping and creation. Lines, columns and absolute positions count from 1, and a reached error
 * limit or a fatal message shows itself as an exception from the scanning call.
 */
#include "classlib/io/MemoryStream.h"
#include "classlib/text/FormatSettings.h"
#include "scanner/kit/TPYMScanner.h"
#include "scanner/messages/PYMScannerMsgs.h"
#include "scanner/script/TWNTScanner.h"
#include "tests/scanner/script/ScannerTestSupport.h"

#include <gtest/gtest.h>

using namespace scan;

namespace {

using scanner_test::At;
using scanner_test::Describe;
using scanner_test::ScanAll;
using scanner_test::ScannerOver;

// One table row. The expected tokens and messages use the formats of Describe, joined by blanks,
// so an empty string means that none came. The end token is not listed, because ScanAll stops
// before describing it.
struct ScanCase {
    const char* name;
    std::string text;
    const char* tokens;
    const char* messages;
};

class ScannerTest : public testing::Test {
protected:
    void SetUp() override { scanner_test::UseEnglish(); }

    // T chooses the scanner class, so one row format serves both syntaxes. The list can be
    // described only after ScanAll, since messages are gathered while scanning.
    template <class T>
    void Check(const ScanCase& c) {
        // Declared before the scanner that is given its address, so it is destroyed after the
        // scanner.
        TPYMMsgList list;
        auto scanner = ScannerOver<T>(c.text, list);
        EXPECT_EQ(ScanAll(*scanner), c.tokens) << c.name;
        EXPECT_EQ(Describe(list), c.messages) << c.name;
    }
};

// The bare TPYMScanner knows neither ";" nor long strings. Number errors are placed just behind
// the faulty run: "5-3" fills columns 1 to 3 and its message stands at 1:4. A malformed number
// still yields a Text token, but malformed binary data yields none: "$abc;" has an odd digit
// count, loses its token and leaves ";" to be reported separately at 1:5.
TEST_F(ScannerTest, KitDefaults) {
    const ScanCase cases[] = {
        {"negative integer", "-5", "Integer:-5", ""},
        {"minus inside a number run", "5-3", "Text:5-3", "InvalidNumericFormat@1:4"},
        {"lone minus", "- x", "Text:- Identifier:x", "InvalidNumericFormat@1:2"},
        {"largest integer", "2147483647", "Integer:2147483647", ""},
        {"past the integers", "2147483648", "Float:2147483648", ""},
        {"lowest integer", "-2147483648", "Integer:-2147483648", ""},
        {"real", "1.5", "Float:1.5", ""},
        {"two points", "1.2.3", "Text:1.2.3", "InvalidNumericFormat@1:6"},
        {"dotted identifier", "a.b.c", "Identifier:a.b.c", ""},
        {"underscore identifier", "_x1", "Identifier:_x1", ""},
        {"number then identifier", "1abc", "Integer:1 Identifier:abc", ""},
        {"line comment ends at CR", "a // c\r\nb", "Identifier:a Identifier:b", ""},
        {"lone LF does not end a line comment", "a // c\nb", "Identifier:a", ""},
        {"block comments do not nest", "/* a /* b */ c */", "Identifier:c", "UnknownSymbol@1:16 UnknownSymbol@1:17"},
        {"open block comment", "x /* y", "Identifier:x", "EndOfCommentExpected@1:7"},
        {"doubled quote", "\"a\"\"b\"", "String:a\"b", ""},
        {"empty string", "\"\"", "String:", ""},
        {"string cut by a line break", "\"ab\r\ncd", "String:ab Identifier:cd", "StringExceedsEOLn@1:4"},
        {"string cut by the end", "\"ab", "String:ab", "StringExceedsEOLn@1:4"},
        {"binary data", "$0a1B", "BinData:0a1B", ""},
        {"dollar alone", "$ x", "Identifier:x", "InvalidBinData@1:2"},
        {"odd binary data", "$abc;", "", "InvalidBinData@1:5 UnknownSymbol@1:5"},
        {"character above 127", "a\x80", "Identifier:a", "UnknownSymbol@1:2"},
        {"tab and backspace are blanks", "\ta\bb", "Identifier:a Identifier:b", ""},
        {"long strings are off by default", "<<a>>", "Identifier:a",
         "UnknownSymbol@1:1 UnknownSymbol@1:2 UnknownSymbol@1:4 UnknownSymbol@1:5"},
        {"empty text", "", "", ""},
    };
    for (const ScanCase& c : cases) Check<TPYMScanner>(c);
}

// A keyword must match the whole word, so "inx" stays an identifier. In a long string a doubled
// closer stands for a literal ">>", and in an odd run the last two characters close: "<<a>>>"
// leaves the text "a>". A minus belongs to number scanning, so a lone one becomes a Text token
// with a message and not an operator.
TEST_F(ScannerTest, DataScriptSyntax) {
    const ScanCase cases[] = {
        {"keywords in any case", "SET set Set eNd", "DefStart:SET DefStart:set DefStart:Set DefEnd:eNd", ""},
        {"keyword words", "and OR Not in inx", "Conjunction:and Disjunction:OR Negation:Not InList:in Identifier:inx",
         ""},
        {"symbols", "; = @ ( ) [ ] , : /",
         "InstrSep:; DefSimple:= IDPartSep:@ ExprLPar:( ExprRPar:) ListLPar:[ ListRPar:] "
         "ListSep:, RangeSep:: DateSep:/",
         ""},
        {"minus starts a number", "-5 - 5", "Integer:-5 Text:- Integer:5", "InvalidNumericFormat@1:5"},
        {"statement", "N = -7;", "Identifier:N DefSimple:= Integer:-7 InstrSep:;", ""},
        {"long string over lines", "<<a\r\nb>>", "StringMultiLine:a\r\nb", ""},
        {"doubled long closer", "<<a>>>>b>>", "StringMultiLine:a>>b", ""},
        {"closer run ends at the last full closer", "<<a>>>", "StringMultiLine:a>", ""},
        {"hash is unknown", "q#1", "Identifier:q Integer:1", "UnknownSymbol@1:2"},
        {"dollar ends an identifier", "q$0A", "Identifier:q BinData:0A", ""},
        {"comment after a statement", "N = 5; // note\r\nM",
         "Identifier:N DefSimple:= Integer:5 InstrSep:; Identifier:M", ""},
    };
    for (const ScanCase& c : cases) Check<TWNTScanner>(c);
}

// Only CR followed by LF starts a new line; a lone LF or CR just takes up a column, so y in "x\ny"
// is at 1:3. The absolute position counts both bytes of a line break: in "x\r\ny" x is 1, the
// break is 2 and 3, and y is 4.
TEST_F(ScannerTest, PositionsAcrossLineBreaks) {
    struct Case {
        std::string text;
        const char* at;
        int abs;
    };
    const Case cases[] = {
        {"x\r\ny", "2:1", 4},       {"x\ny", "1:3", 3}, {"x\ry", "1:3", 3}, {"x/*a\r\nb\r\n*/y", "3:3", 12},
        {"x\r\n\r\n  y", "3:3", 8},
    };
    for (const Case& c : cases) {
        TPYMMsgList list;
        auto scanner = ScannerOver<TPYMScanner>(c.text, list);
        scanner->NextToken();
        const TPYMToken* y = scanner->NextToken();
        EXPECT_EQ(Describe(*y), "Identifier:y");
        EXPECT_EQ(At(y->PosBeg()), c.at) << c.text;
        EXPECT_EQ(y->PosBeg().AbsPos(), c.abs) << c.text;
        // PosFin lies one past the last character, so a one-letter token ends at its start plus
        // one.
        EXPECT_EQ(y->PosFin().AbsPos(), c.abs + 1) << c.text;
    }
}

TEST_F(ScannerTest, StartAndEndTokens) {
    TPYMMsgList list;
    auto scanner = ScannerOver<TWNTScanner>("ab ", list);
    // Before the first NextToken the scanner stands on a start token at 1:1 and has no previous
    // token.
    EXPECT_TRUE(scanner->CurTokenIs(&TPYMTokenBOF::StaticClassInfo()));
    EXPECT_EQ(At(scanner->CurToken()->PosBeg()), "1:1");
    EXPECT_EQ(scanner->PrevToken(), nullptr);
    scanner->NextToken();
    EXPECT_EQ(At(scanner->CurToken()->PosFin()), "1:3");
    // Scanning on at the end keeps giving the end token at the same place, here 4 for a text of
    // three characters.
    for (int i = 0; i < 3; ++i) {
        scanner->NextToken();
        EXPECT_TRUE(scanner->CurTokenIs(&TPYMTokenEOF::StaticClassInfo()));
        EXPECT_EQ(scanner->CurToken()->PosBeg().AbsPos(), 4);
    }
    // Accepting the end token does not move past it, so a loop may test for the end repeatedly.
    EXPECT_TRUE(scanner->Accept<TPYMTokenEOF>());
    EXPECT_TRUE(scanner->Accept<TPYMTokenEOF>());
}

// Accept matches the current token's class or a class derived from it and moves on only when it
// succeeds. A long string therefore passes as a string, and "Set" passes as a terminal after being
// refused as an identifier.
TEST_F(ScannerTest, AcceptTakesDescendants) {
    TPYMMsgList list;
    auto scanner = ScannerOver<TWNTScanner>("<<long>> Set x", list);
    scanner->NextToken();
    EXPECT_FALSE(scanner->Accept<TPYMTokenIdentifier>());
    EXPECT_TRUE(scanner->Accept<TPYMTokenString>());
    EXPECT_EQ(Describe(*scanner->PrevToken()), "StringMultiLine:long");
    EXPECT_FALSE(scanner->Accept<TPYMTokenIdentifier>()) << "a terminal is never an identifier";
    EXPECT_TRUE(scanner->Accept<TPYMTerminal>());
    // A refused name leaves x current for the next attempt, which matches "X" without regard to
    // case.
    EXPECT_FALSE(scanner->AcceptIdentifier(u"y"));
    EXPECT_TRUE(scanner->AcceptIdentifier(u"X"));
}

// With a limit of one error, the "#" makes NextToken throw before a new token is set, so "a" stays
// current.
TEST_F(ScannerTest, ErrorLimitStopsScanningAndKeepsTheCurrentToken) {
    TPYMMsgList strict(0, 1);
    auto scanner = ScannerOver<TWNTScanner>("a # b", strict);
    scanner->NextToken();
    EXPECT_THROW(scanner->NextToken(), EMsgList_FatalError);
    EXPECT_EQ(Describe(*scanner->CurToken()), "Identifier:a");

    TPYMMsgList lenient;
    auto goesOn = ScannerOver<TWNTScanner>("a # b ~ c", lenient);
    EXPECT_EQ(ScanAll(*goesOn), "Identifier:a Identifier:b Identifier:c");
    EXPECT_EQ(Describe(lenient), "UnknownSymbol@1:3 UnknownSymbol@1:7");
}

// The message carries the character and its code padded to three digits, "035" for "#". Bytes
// above 127 must be read as unsigned, so 0xff gives 255 and not a negative number.
TEST_F(ScannerTest, UnknownSymbolReportsTheCharacterAndItsCode) {
    TPYMMsgList list;
    auto scanner = ScannerOver<TPYMScanner>(std::string("#\x7f\x80\xff", 4), list);
    ScanAll(*scanner);
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(list.MsgAt(0)->TextElems(), (TDynStringArr{u"#", u"035"}));
    EXPECT_EQ(list.MsgAt(1)->TextElems()[1], u"127");
    EXPECT_EQ(list.MsgAt(2)->TextElems()[1], u"128");
    EXPECT_EQ(list.MsgAt(3)->TextElems()[1], u"255");
}

// This list has no error limit, yet the call throws. The message stands at 2:1 because the line
// break inside the string was counted.
TEST_F(ScannerTest, UnclosedLongStringIsFatal) {
    TPYMMsgList list;
    auto scanner = ScannerOver<TWNTScanner>("<<abc\r\n", list);
    EXPECT_THROW(scanner->NextToken(), EMsgList_FatalError);
    EXPECT_EQ(Describe(list), "UnexpectedEOF@2:1");
}

// The last argument turns checking on. Without it, skipping passes over the "#" silently and even
// reaching the end is not reported.
TEST_F(ScannerTest, SkipToTokenReportsTheEndOnlyWhenChecking) {
    TPYMMsgList list;
    auto scanner = ScannerOver<TWNTScanner>("a # ; b", list);
    scanner->NextToken();
    scanner->SkipToToken(&TWNTTokenInstrSep::StaticClassInfo(), false);
    EXPECT_EQ(Describe(*scanner->CurToken()), "InstrSep:;");
    EXPECT_EQ(list.Count(), 0) << "messages are not reported while not checking";
    scanner->SkipToToken(&TWNTTokenDefEnd::StaticClassInfo(), false);
    EXPECT_TRUE(scanner->CurTokenIs(&TPYMTokenEOF::StaticClassInfo()));
    EXPECT_EQ(list.Count(), 0);
    // The scanner already stands on the end token, so the missing End is reported there, at 1:8
    // behind the seven characters.
    EXPECT_THROW(scanner->SkipToToken(&TWNTTokenDefEnd::StaticClassInfo(), true), EMsgList_FatalError);
    EXPECT_EQ(Describe(list), "UnexpectedEOF@1:8");
    // Reaching the end when the end was asked for is no error.
    EXPECT_NO_THROW(scanner->SkipToToken(&TPYMTokenEOF::StaticClassInfo(), true));
}

TEST_F(ScannerTest, CreateFromStringAndStream) {
    TPYMMsgList list;
    auto fromString = TPYMScanner::CreateFromString<TWNTScanner>(u"Set A End;", &list);
    EXPECT_EQ(ScanAll(*fromString), "DefStart:Set Identifier:A DefEnd:End InstrSep:;");
    cl::MemoryStream stream(std::string("skip N = 1;"));
    // Reading begins at the stream's current position: offset 5 lies behind "skip ", so that word
    // never becomes a token.
    stream.SetPosition(5);
    auto fromStream = TPYMScanner::CreateFromStream<TWNTScanner>(stream, &list);
    EXPECT_EQ(ScanAll(*fromStream), "Identifier:N DefSimple:= Integer:1 InstrSep:;");
}

} // namespace

namespace {

// The changed format settings must be in force while the text is scanned, so they are set before
// ScanAll runs.
TEST(ScannerLocale, RealNumbersUseThePointWhateverTheLocale) {
    const cl::FormatSettings saved = cl::CurrentFormatSettings();
    cl::SetFormatSettings({u',', u' '});
    TPYMMsgList list;
    auto scanner = ScannerOver<TWNTScanner>("1.5 -0.25", list);
    EXPECT_EQ(ScanAll(*scanner), "Float:1.5 Float:-0.25");
    EXPECT_EQ(list.Count(), 0);
    // A failed EXPECT does not leave the test, so the saved settings are restored for later tests
    // in that case too.
    cl::SetFormatSettings(saved);
}

} // namespace

namespace {

// Clone is refused by an assertion even for a scanner that was given no text.
TEST(ScannerCopy, AScannerIsNeverCopied) {
    TPYMMsgList list;
    auto scanner = TPYMScanner::New<TWNTScanner>(&list);
    EXPECT_THROW(scanner->Clone(), cl::EAssertionFailed);
}

} // namespace
