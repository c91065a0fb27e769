/*
 * Checks how a terminal table finds the class for a symbol or word. A small table, filled in a
 * deliberately awkward order, serves the tests of longest match, case and registration order; the
 * data-script table and two refused registrations follow. New is told whether case counts, and the
 * table then answers through MapSymbol, which searches at a position, and MapTokenText, which
 * takes a whole text.
 */
#include "scanner/kit/TPYMTerminalList.h"
#include "scanner/script/WNTToken.h"

#include <gtest/gtest.h>

using namespace scan;

namespace {

// The test tokens derive from TPYMTerminal because AddTerminal refuses classes that do not, as the
// last test shows.
PYM_DECLARE_TEXT_TOKEN(TArrow, TPYMTerminal);
PYM_DECLARE_TEXT_TOKEN(TDash, TPYMTerminal);
PYM_DECLARE_TEXT_TOKEN(TLess, TPYMTerminal);
PYM_DECLARE_TEXT_TOKEN(TLessEqual, TPYMTerminal);
PYM_DECLARE_TEXT_TOKEN(TSetWord, TPYMTerminal);
PYM_DECLARE_TEXT_TOKEN(TSecondSet, TPYMTerminal);

class TestTerminals : public TPYMTerminalList {
    CL_CLASS(TestTerminals, TPYMTerminalList)
public:
    // Short symbols come before the longer ones that begin with them, so a table that took the
    // first match would return "-" for "->". "SET" follows "Set" to make a duplicate once case is
    // ignored.
    void RegisterTerminals() override {
        AddTerminal("-", &TDash::StaticClassInfo());
        AddTerminal("<", &TLess::StaticClassInfo());
        AddTerminal("->", &TArrow::StaticClassInfo());
        AddTerminal("Set", &TSetWord::StaticClassInfo());
        AddTerminal("<=", &TLessEqual::StaticClassInfo());
        AddTerminal("SET", &TSecondSet::StaticClassInfo());
    }
};

TPYMTerminalClass Symbol(const TPYMTerminalList& table, const std::string& text, int pos, std::string& repr) {
    return table.MapSymbol(text, pos, repr);
}

// Positions count from 1, so position 2 in "-" lies just past the end and gives no class.
TEST(TerminalList, LongestSymbolWinsAtEachPosition) {
    const auto table = TPYMTerminalList::New<TestTerminals>(true);
    struct Case {
        std::string text;
        int pos;
        TPYMTerminalClass expected;
        const char* repr;
    };
    const Case cases[] = {
        {"->x", 1, &TArrow::StaticClassInfo(), "->"},
        {"-x", 1, &TDash::StaticClassInfo(), "-"},
        {"a-", 2, &TDash::StaticClassInfo(), "-"},
        {"<=", 1, &TLessEqual::StaticClassInfo(), "<="},
        {"x<", 2, &TLess::StaticClassInfo(), "<"},
        {"x", 1, nullptr, ""},
        {"-", 2, nullptr, ""},
    };
    for (const Case& c : cases) {
        // The stale content proves that a failed search empties repr instead of leaving it alone.
        std::string repr = "stale";
        EXPECT_EQ(Symbol(*table, c.text, c.pos, repr), c.expected) << c.text;
        EXPECT_EQ(repr, c.repr) << c.text;
    }
}

TEST(TerminalList, CaseRulesAndRegistrationOrder) {
    const auto sensitive = TPYMTerminalList::New<TestTerminals>(true);
    EXPECT_EQ(sensitive->MapTokenText("Set"), &TSetWord::StaticClassInfo());
    EXPECT_EQ(sensitive->MapTokenText("SET"), &TSecondSet::StaticClassInfo());
    EXPECT_EQ(sensitive->MapTokenText("set"), nullptr);

    // Without case the two texts are equal: the one registered first answers.
    const auto insensitive = TPYMTerminalList::New<TestTerminals>(false);
    for (const char* text : {"set", "SET", "Set", "sEt"})
        EXPECT_EQ(insensitive->MapTokenText(text), &TSetWord::StaticClassInfo()) << text;
    std::string repr;
    EXPECT_EQ(insensitive->MapSymbol("seT;", 1, repr), &TSetWord::StaticClassInfo());
    // The representation is the text as written in the input, not as registered.
    EXPECT_EQ(repr, "seT");
    // MapTokenText needs the whole word; a mere beginning does not match.
    EXPECT_EQ(insensitive->MapTokenText("Se"), nullptr);
    EXPECT_THROW(insensitive->MapTokenText(""), cl::EAssertionFailed);
}

TEST(TerminalList, DataScriptTableIsCaseInsensitive) {
    const auto table = TPYMTerminalList::New<TWNTTerminalList>(false);
    EXPECT_EQ(table->MapTokenText("end"), &TWNTTokenDefEnd::StaticClassInfo());
    EXPECT_EQ(table->MapTokenText("AND"), &TWNTTokenConjunction::StaticClassInfo());
    EXPECT_EQ(table->MapTokenText("project"), nullptr);
    EXPECT_TRUE(TWNTTokenMinus::StaticClassInfo().InheritsFrom(TPYMTerminal::StaticClassInfo()));
    // Accept takes derived classes, so a terminal derived from the identifier class would pass
    // where a name is expected.
    EXPECT_FALSE(TWNTTokenMinus::StaticClassInfo().InheritsFrom(TPYMTokenIdentifier::StaticClassInfo()));
}

// Registration runs inside Create, so that is where both assertions surface. The parameter picks
// the fault: 0 registers an empty text, and another value registers a class that is no terminal.
TEST(TerminalList, EmptyOrNonTerminalRegistrationsAreRefused) {
    class Broken : public TPYMTerminalList {
    public:
        explicit Broken(int which) : which_(which) {}
        void RegisterTerminals() override {
            if (which_ == 0)
                AddTerminalText("");
            else
                AddTerminal("x", &TPYMTokenIdentifier::StaticClassInfo());
        }

    private:
        int which_;
    };
    EXPECT_THROW(Broken(0).Create(true), cl::EAssertionFailed);
    EXPECT_THROW(Broken(1).Create(true), cl::EAssertionFailed);
}

} // namespace
