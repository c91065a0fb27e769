/*
 * Tests the statement readers of the data-script scanner, which take a whole "Name = value;" or a
 * definition boundary at once. The factory functions wrap a reader call in an Operation, Read runs
 * it on a reader standing on the first token, and Check compares the answer, value, messages and
 * next token with a table row. The tests after the tables drive a reader directly, where an error
 * limit, back-tracking or an exception matters. The next token is compared throughout the tables
 * because it shows how far a reader recovered after an error.
 */
#include "classlib/text/StrUtils.h"
#include "scanner/kit/PYMStreams.h"
#include "scanner/messages/TPYMResLangManager.h"
#include "scanner/script/TWNTScanner.h"
#include "scanner/script/WNTScannerMsgs.h"
#include "tests/scanner/script/ScannerTestSupport.h"

#include <charconv>
#include <functional>
#include <gtest/gtest.h>

using namespace scan;

namespace {

using scanner_test::At;
using scanner_test::Describe;
using scanner_test::Narrow;
using scanner_test::ReaderOver;

// One reading: the operation's answer and value, the messages, and the token
// the reader stands on afterwards.
struct Reading {
    bool answer = false;
    std::string value;
    std::string messages;
    std::string next;
};

// Writes the shortest digits that read back as the same double, with a point in every locale. That
// takes at most 24 characters, and to_chars adds no terminator, so the string is built from the
// returned end.
std::string Num(double value) {
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return std::string(digits, end);
}

using Operation = std::function<bool(TWNTScanner&, std::string&)>;

// A maxErrors of 0 sets no limit, so a faulty statement can collect several messages and the
// reader still recovers. An exception from the operation leaves Read before a Reading is returned.
Reading Read(const std::string& text, const Operation& operation, int maxErrors = 0) {
    TPYMMsgList list(0, maxErrors);
    auto reader = ReaderOver(text, list);
    Reading reading;
    reading.answer = operation(*reader, reading.value);
    reading.messages = Describe(list);
    reading.next = Describe(*reader->CurToken());
    return reading;
}

// The expected result of one operation on one text, with the same four parts as Reading. A fresh
// reader is made for each row, so rows do not influence each other.
struct Case {
    const char* text;
    Operation operation;
    bool answer;
    const char* value;
    const char* messages;
    const char* next;
};

void Check(const Case& c) {
    const Reading r = Read(c.text, c.operation);
    EXPECT_EQ(r.answer, c.answer) << c.text;
    EXPECT_EQ(r.value, c.value) << c.text;
    EXPECT_EQ(r.messages, c.messages) << c.text;
    EXPECT_EQ(r.next, c.next) << c.text;
}

Operation Integer(const char16_t* name) {
    return [name](TWNTScanner& s, std::string& out) {
        // The start value shows whether a failed read left the variable alone: rows that answer
        // false expect 99.
        std::int32_t value = 99;
        const bool answer = s.AcceptValueInteger(name, value);
        out = std::to_string(value);
        return answer;
    };
}

Operation Boolean(const char16_t* name) {
    return [name](TWNTScanner& s, std::string& out) {
        // Starting from true makes "= 0" prove that the value was written, and a rejected "= x"
        // prove that it was not.
        bool value = true;
        const bool answer = s.AcceptValueBoolean(name, value);
        out = value ? "true" : "false";
        return answer;
    };
}

Operation Number(const char16_t* name) {
    return [name](TWNTScanner& s, std::string& out) {
        double value = 0.25;
        const bool answer = s.AcceptValueNumber(name, value);
        out = Num(value);
        return answer;
    };
}

Operation Identifier(const char16_t* name) {
    return [name](TWNTScanner& s, std::string& out) {
        cl::ustring value = u"unset";
        const bool answer = s.AcceptValueIdentifier(name, value);
        out = Narrow(value);
        return answer;
    };
}

// The closure copies the languages pointer and not the object, so the language manager must
// outlive the operation.
Operation String(const char16_t* name, bool longAllowed = true, const TPYMLangManager* languages = nullptr) {
    return [=](TWNTScanner& s, std::string& out) {
        cl::ustring value = u"unset";
        const bool answer = s.AcceptValueString(name, value, longAllowed, languages);
        out = Narrow(value);
        return answer;
    };
}

Operation Guid(const char16_t* name) {
    return [name](TWNTScanner& s, std::string& out) {
        TGUID value;
        const bool answer = s.AcceptValueGUID(name, value);
        out = Narrow(GUIDToString(value));
        return answer;
    };
}

Operation BinData(const char16_t* name) {
    return [name](TWNTScanner& s, std::string& out) {
        TDynByteArr value;
        const bool answer = s.AcceptValueBinData(name, value);
        // Bytes are shown in decimal, each followed by a point: $0aff gives "10.255.".
        for (std::uint8_t b : value) out += std::to_string(b) + ".";
        return answer;
    };
}

// Builds the operation for a list reader: read calls the scanner, show describes one element. List
// has to be named by the caller, because it cannot be deduced from the lambdas.
template <class List, class Reader>
Operation ListOf(Reader read, std::function<std::string(const List&, int)> show) {
    return [=](TWNTScanner& s, std::string& out) {
        std::unique_ptr<List> list;
        const bool answer = read(s, list);
        // "nil" marks a list that was never created, which an empty list would not show.
        if (!list)
            out = "nil";
        else
            for (int i = 0; i < list->Count(); ++i) out += show(*list, i) + "|";
        return answer;
    };
}

Operation IdentifierList(const char16_t* name) {
    return ListOf<TWNTIdentifierList>(
        [name](TWNTScanner& s, std::unique_ptr<TWNTIdentifierList>& l) { return s.AcceptValueIdentifierList(name, l); },
        [](const TWNTIdentifierList& l, int i) {
            // The token's end position is shown along with the name. For "b@C" beginning at column
            // 14 it is 17, so the element's token reaches to the end of the last part.
            return Narrow(l.At(i)->Text()) + "@" + At(l.At(i)->Token()->PosFin());
        });
}

Operation NumberList(const char16_t* name) {
    return ListOf<TWNTNumberList>(
        [name](TWNTScanner& s, std::unique_ptr<TWNTNumberList>& l) { return s.AcceptValueNumberList(name, l); },
        [](const TWNTNumberList& l, int i) { return Num(l.At(i)->Value()); });
}

Operation IntegerList(const char16_t* name) {
    return ListOf<TWNTIntegerList>(
        [name](TWNTScanner& s, std::unique_ptr<TWNTIntegerList>& l) { return s.AcceptValueIntegerList(name, l); },
        [](const TWNTIntegerList& l, int i) { return std::to_string(l.At(i)->Value()); });
}

Operation StringList(const char16_t* name) {
    return ListOf<TWNTStringList>(
        [name](TWNTScanner& s, std::unique_ptr<TWNTStringList>& l) {
            return s.AcceptValueStringList(name, l, true, nullptr);
        },
        [](const TWNTStringList& l, int i) { return Narrow(l.At(i)->Text()); });
}

class WNTScannerTest : public testing::Test {
protected:
    void SetUp() override { scanner_test::UseEnglish(); }
};

// A different name answers false without a message or a move, so a caller can try the next reader.
// Once the name has matched, an error is reported and the rest of the statement is skipped: "Upper
// = x; y" goes on at y. A missing separator is reported but does not spoil the value, so "Upper =
// 5 End" answers true. The integer 2 is reported as no boolean but still read as true.
TEST_F(WNTScannerTest, IntegerBooleanAndNumberValues) {
    const Case cases[] = {
        {"Upper = -5;", Integer(u"Upper"), true, "-5", "", "EOF:"},
        {"upper = 7; x", Integer(u"UPPER"), true, "7", "", "Identifier:x"},
        {"Upper = 5 End", Integer(u"Upper"), true, "5", "InstrSepExpected@1:11", "DefEnd:End"},
        {"Lower = 1;", Integer(u"Upper"), false, "99", "", "Identifier:Lower"},
        {"Upper 5;", Integer(u"Upper"), false, "99", "DefSimpleExpected@1:7", "EOF:"},
        {"Upper = x; y", Integer(u"Upper"), false, "99", "IntegerExpected@1:9", "Identifier:y"},
        {"Upper = 1.5;", Integer(u"Upper"), false, "99", "IntegerExpected@1:9", "EOF:"},
        {"Upper = x End", Integer(u"Upper"), false, "99", "IntegerExpected@1:9 InstrSepExpected@1:14", "DefEnd:End"},
        {"= 3;", Integer(u""), true, "3", "", "EOF:"},
        {"HardToSay = 1;", Boolean(u"HardToSay"), true, "true", "", "EOF:"},
        {"HardToSay = 0;", Boolean(u"HardToSay"), true, "false", "", "EOF:"},
        {"HardToSay = 2;", Boolean(u"HardToSay"), true, "true", "BooleanExpected@1:13", "EOF:"},
        {"HardToSay = x;", Boolean(u"HardToSay"), false, "true", "BooleanExpected@1:13", "EOF:"},
        {"N = 2.5;", Number(u"N"), true, "2.5", "", "EOF:"},
        {"N = -3;", Number(u"N"), true, "-3", "", "EOF:"},
        {"N = \"x\"; y", Number(u"N"), false, "0.25", "NumberExpected@1:5", "Identifier:y"},
    };
    for (const Case& c : cases) Check(c);
}

// Identifiers come back in lower case, with the parts joined by "@". In long strings a run of
// blanks or a CR LF becomes one blank, and blanks around a written "\n" vanish. A lone LF is kept
// if long strings are allowed; otherwise the text is cut there and reported, though the answer
// stays true. With a language manager, a text that lacks one of the languages is reported but
// still returned.
TEST_F(WNTScannerTest, IdentifierAndStringValues) {
    // Declared before the cases, whose operations hold its raw pointer.
    auto languages = std::make_unique<TPYMResLangManager>();
    const Case cases[] = {
        {"Id = Q7;", Identifier(u"Id"), true, "q7", "", "EOF:"},
        {"Id = q1.a;", Identifier(u"Id"), true, "q1.a", "", "EOF:"},
        {"Id = A@b@C;", Identifier(u"Id"), true, "a@b@c", "", "EOF:"},
        {"Id = q@a1;", Identifier(u"Id"), true, "q@a1", "", "EOF:"},
        // A part after "@" is an identifier, and "1" starts a number.
        {"Id = q@1;", Identifier(u"Id"), false, "unset", "IdentifierExpected@1:8", "EOF:"},
        {"Id = q#1;", Identifier(u"Id"), true, "q", "UnknownSymbol@1:7 InstrSepExpected@1:8", "Integer:1"},
        {"Id = q$0A;", Identifier(u"Id"), true, "q", "InstrSepExpected@1:7", "BinData:0A"},
        {"Id = set;", Identifier(u"Id"), false, "unset", "IdentifierExpected@1:6", "EOF:"},
        {"S = \"a\"\"b\";", String(u"S"), true, "a\"b", "", "EOF:"},
        {"S = \"\";", String(u"S"), true, "", "", "EOF:"},
        {"S = <<a  b\r\nc \\n d>>;", String(u"S"), true, "a b c\\nd", "", "EOF:"},
        {"S = <<a\r\nb>>;", String(u"S", false), true, "a b", "", "EOF:"},
        {"S = <<a\nb>>;", String(u"S", false), true, "a", "StringMultiLineNotAllowed@1:5", "EOF:"},
        {"S = <<a\nb>>;", String(u"S", true), true, "a\nb", "", "EOF:"},
        {"Missing = ; x", String(u"Missing"), false, "unset", "StringExpected@1:11", "Identifier:x"},
        {"S = \"<en>Yes<pl>Tak\";", String(u"S", true, languages.get()), true, "<en>Yes<pl>Tak", "", "EOF:"},
        {"S = \"<en>Yes\";", String(u"S", true, languages.get()), true, "<en>Yes", "LanguageStringEmpty@1:5", "EOF:"},
    };
    for (const Case& c : cases) Check(c);
}

// After a wrong token the two readers recover differently: the GUID reader stays on the 5, while
// the binary reader skips the statement. A string that is no GUID is consumed together with its
// separator.
TEST_F(WNTScannerTest, GuidAndBinaryValues) {
    const Case cases[] = {
        {"G = \"{01020304-0506-0708-090a-0b0c0d0e0f10}\";", Guid(u"G"), true, "{01020304-0506-0708-090A-0B0C0D0E0F10}",
         "", "EOF:"},
        {"G = \"nope\";", Guid(u"G"), false, "{00000000-0000-0000-0000-000000000000}", "GUIDExpected@1:5", "EOF:"},
        {"G = 5;", Guid(u"G"), false, "{00000000-0000-0000-0000-000000000000}", "GUIDExpected@1:5", "Integer:5"},
        {"B = $0aff;", BinData(u"B"), true, "10.255.", "", "EOF:"},
        {"B = 5;", BinData(u"B"), false, "", "BinDataExpected@1:5", "EOF:"},
    };
    for (const Case& c : cases) Check(c);
}

// A bad element ends the list but keeps those before it, so "1, x" answers true with one number. A
// bad first element answers false and leaves no list. After a missing separator the rest is
// skipped as well: in "VarList = a b" the b is passed over and the reader stands at the end.
TEST_F(WNTScannerTest, ListValues) {
    const Case cases[] = {
        {"VarList = A, b@C, d.e;", IdentifierList(u"VarList"), true, "a@1:12|b@c@1:17|d.e@1:22|", "", "EOF:"},
        {"VarList = x, in;", IdentifierList(u"VarList"), true, "x@1:12|", "IdentifierExpected@1:14", "EOF:"},
        {"VarList = a, ;", IdentifierList(u"VarList"), true, "a@1:12|", "IdentifierExpected@1:14", "EOF:"},
        {"VarList = ;", IdentifierList(u"VarList"), false, "nil", "IdentifierExpected@1:11", "EOF:"},
        {"VarList = a b", IdentifierList(u"VarList"), true, "a@1:12|", "InstrSepExpected@1:13", "EOF:"},
        {"N = 1, 2.5;", NumberList(u"N"), true, "1|2.5|", "", "EOF:"},
        {"N = 1, x;", NumberList(u"N"), true, "1|", "NumberExpected@1:8", "EOF:"},
        {"I = 1, -2;", IntegerList(u"I"), true, "1|-2|", "", "EOF:"},
        {"I = 1, 2.5;", IntegerList(u"I"), true, "1|", "IntegerExpected@1:8", "EOF:"},
        {"S = \"a\", <<b>>;", StringList(u"S"), true, "a|b|", "", "EOF:"},
        {"Other = a;", IdentifierList(u"VarList"), false, "nil", "", "Identifier:Other"},
    };
    for (const Case& c : cases) Check(c);
}

// An error after the first element reaches the limit inside the list reader, which catches the
// stop, drops the list with the "a" already read and answers false. Without a limit the same text
// would have kept that element.
TEST_F(WNTScannerTest, ListReaderAbsorbsTheStopButTheNextErrorStopsAgain) {
    TPYMMsgList list(0, 1);
    auto reader = ReaderOver("VarList = a, ; Other", list);
    // A list is passed in to show that the reader resets it, not merely leaves a null pointer as
    // it was.
    std::unique_ptr<TWNTIdentifierList> names = std::make_unique<TWNTIdentifierList>();
    EXPECT_FALSE(reader->AcceptValueIdentifierList(u"VarList", names));
    EXPECT_EQ(names, nullptr);
    EXPECT_EQ(Describe(list), "IdentifierExpected@1:14 TooManyErrors@1:14");
    // A reader loop treating what follows as a syntax error must stop, not spin.
    EXPECT_THROW(reader->MsgAtPos(&TWNTMsgError_DefEndExpected::StaticClassInfo(), reader->CurToken()->PosBeg()),
                 EMsgList_FatalError);
}

// When the first element fails under the limit, the exception reaches the caller and the caller's
// list stays in place. This is the opposite of a failure at a later element, which is absorbed and
// clears the list.
TEST_F(WNTScannerTest, FirstElementFailureLeavesTheListAndRaises) {
    TPYMMsgList list(0, 1);
    auto reader = ReaderOver("VarList = 5;", list);
    auto names = std::make_unique<TWNTIdentifierList>();
    TWNTIdentifierList* kept = names.get();
    EXPECT_THROW(reader->AcceptValueIdentifierList(u"VarList", names), EMsgList_FatalError);
    EXPECT_EQ(names.get(), kept);
}

// AcceptDef takes "Set" and the name together or nothing, so a caller can try several names on the
// same definition. Names match without regard to case.
TEST_F(WNTScannerTest, AcceptDefBacksTrackOnAnotherName) {
    TPYMMsgList list;
    auto reader = ReaderOver("x; SET project End; Set Questions End;", list);
    // ReaderOver already stands on x, so two steps pass x and the separator and reach SET.
    reader->NextToken();
    reader->NextToken();
    EXPECT_TRUE(reader->AcceptDef(u"Project"));
    EXPECT_EQ(Describe(*reader->CurToken()), "DefEnd:End");
    reader->AcceptDefEndInstrSep();
    // The previous token and the position are recorded as well, because a failed attempt must
    // restore them along with the current token.
    const std::string before = Describe(*reader->PrevToken()) + " " + At(reader->CurPos());
    EXPECT_FALSE(reader->AcceptDef(u"Project"));
    EXPECT_EQ(Describe(*reader->CurToken()), "DefStart:Set");
    EXPECT_EQ(Describe(*reader->PrevToken()) + " " + At(reader->CurPos()), before);
    EXPECT_TRUE(reader->AcceptDef(u"questions"));
    EXPECT_FALSE(reader->AcceptDef(u"Anything")) << "no Set current";
    EXPECT_EQ(list.Count(), 0);
}

// Skipping counts nested definitions: the End of B closes only B, and the skip goes on to the
// outer "End;" and stops behind it, on z.
TEST_F(WNTScannerTest, SkipToDefEndPassesNestedDefinitions) {
    TPYMMsgList list;
    auto reader = ReaderOver("a = 1; Set B x = 1; End; y End; z", list);
    reader->SkipToDefEnd(reader->CurToken()->PosBeg());
    EXPECT_EQ(Describe(*reader->CurToken()), "Identifier:z");
    EXPECT_EQ(list.Count(), 0);

    auto noSep = ReaderOver("a End z", list);
    noSep->SkipToDefEnd(noSep->CurToken()->PosBeg());
    // The missing separator is reported directly behind End, at column 6, and not at the z that
    // follows.
    EXPECT_EQ(Describe(list), "InstrSepExpected@1:6");

    TPYMMsgList open;
    auto unclosed = ReaderOver("\r\n  a = 1; Set B End;", open);
    // The only End belongs to B, so the outer definition stays open. The error is placed at the
    // position passed in, 2:3, which points to where the skipped part began and not to the end of
    // the text.
    unclosed->SkipToDefEnd(unclosed->CurToken()->PosBeg());
    EXPECT_EQ(Describe(open), "DefEndExpected@2:3");
}

// A Set on which the skip begins is passed over, while a later Set or End stops it and stays
// current for the caller. The argument decides whether a missing separator is reported. The
// operations answer true and leave the value empty, so only the messages and the next token count
// here.
TEST_F(WNTScannerTest, SkipToInstrEndStopsAtDefinitionBoundaries) {
    const Case cases[] = {
        {"Set x y ; z",
         [](TWNTScanner& s, std::string&) {
             s.SkipToInstrEnd(true);
             return true;
         },
         true, "", "", "Identifier:z"},
        {"x y End",
         [](TWNTScanner& s, std::string&) {
             s.SkipToInstrEnd(true);
             return true;
         },
         true, "", "InstrSepExpected@1:8", "DefEnd:End"},
        {"x Set",
         [](TWNTScanner& s, std::string&) {
             s.SkipToInstrEnd(false);
             return true;
         },
         true, "", "", "DefStart:Set"},
        {"x y",
         [](TWNTScanner& s, std::string&) {
             s.SkipToInstrEnd(true);
             return true;
         },
         true, "", "InstrSepExpected@1:4", "EOF:"},
    };
    for (const Case& c : cases) Check(c);
}

// A wrong signature or version raises its own exception type even though the list has no error
// limit, and so does a value of the wrong kind. Only a different statement name is answered with
// false.
TEST_F(WNTScannerTest, SignatureAndVersionStatements) {
    TGUID sig;
    // An ASSERT, since the signature checks below mean nothing without a parsed GUID.
    ASSERT_TRUE(TryStringToGUID(u"{01020304-0506-0708-090A-0B0C0D0E0F10}", sig));
    TPYMMsgList list;
    auto reader = ReaderOver("LSIG = \"{01020304-0506-0708-090a-0b0c0d0e0f10}\"; VER = 258; Other = 1;", list);
    EXPECT_TRUE(reader->AcceptAndCheckValueLSIG(u"LSIG", sig));
    EXPECT_TRUE(reader->AcceptAndCheckValueVER(u"VER", 1, 2)) << "the low byte of 258 is 2";
    // The VER statement has been consumed, so the reader now stands on Other and declines without
    // raising.
    EXPECT_FALSE(reader->AcceptAndCheckValueVER(u"VER", 1, 2));

    auto wrong = ReaderOver("LSIG = \"{00000000-0000-0000-0000-000000000000}\";", list);
    EXPECT_THROW(wrong->AcceptAndCheckValueLSIG(u"LSIG", sig), ESIGErr);
    auto noString = ReaderOver("LSIG = 5;", list);
    EXPECT_THROW(noString->AcceptAndCheckValueLSIG(u"LSIG", sig), ESIGErr);
    auto newer = ReaderOver("VER = 3;", list);
    EXPECT_THROW(newer->AcceptAndCheckValueVER(u"VER", 1, 2), EVERErr);
    auto noInteger = ReaderOver("VER = x;", list);
    EXPECT_THROW(noInteger->AcceptAndCheckValueVER(u"VER", 1, 2), EVERErr);
}

TEST_F(WNTScannerTest, CommentAfterAValueIsIgnored) {
    TPYMMsgList list;
    auto reader = ReaderOver("N = 5; // the count\r\n/* block\r\n */ M = 6;", list);
    std::int32_t n = 0, m = 0;
    EXPECT_TRUE(reader->AcceptValueInteger(u"N", n));
    EXPECT_TRUE(reader->AcceptValueInteger(u"M", m));
    EXPECT_EQ(n, 5);
    EXPECT_EQ(m, 6);
    // The previous token is the separator behind 6, not the value. Its line is 3 because the
    // breaks after the line comment and inside the block comment both count.
    EXPECT_EQ(At(reader->PrevToken()->PosBeg()), "3:10");
}

} // namespace
