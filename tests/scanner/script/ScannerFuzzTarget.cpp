#include "tests/scanner/script/ScannerFuzzTarget.h"

#include "scanner/script/TWNTScanner.h"
#include "scanner/script/WNTScannerMsgs.h"

using namespace scan;

namespace scanner_test {

namespace {

// Counts every token it scans, to hold the reader to a step budget.
class CountingScanner : public TWNTScanner {
public:
    TPYMToken* NextToken() override {
        ++scanned;
        if (scanned > budget) throw BudgetExceeded();
        return TWNTScanner::NextToken();
    }
    struct BudgetExceeded {};
    long scanned = 0;
    long budget = 0;
};

template <class T>
TPYMTokenClass Class() {
    return &T::StaticClassInfo();
}

// Reads a definition body the way the project's loaders do: known statements
// and definitions in any order until "End"; anything else is a syntax error.
void ReadBody(CountingScanner& s, int depth, FuzzOutcome& outcome) {
    while (!s.Accept(Class<TWNTTokenDefEnd>())) {
        ++outcome.readerSteps;
        std::int32_t integer = 0;
        bool boolean = false;
        double number = 0;
        cl::ustring text;
        TGUID guid;
        TDynByteArr bytes;
        std::unique_ptr<TWNTIdentifierList> names;
        std::unique_ptr<TWNTNumberList> numbers;
        if (s.AcceptValueInteger(u"N", integer) || s.AcceptValueBoolean(u"B", boolean) ||
            s.AcceptValueNumber(u"X", number) || s.AcceptValueString(u"S", text, false, nullptr) ||
            s.AcceptValueIdentifier(u"Id", text) || s.AcceptValueIdentifierList(u"VarList", names) ||
            s.AcceptValueNumberList(u"Xs", numbers) || s.AcceptValueGUID(u"G", guid) ||
            s.AcceptValueBinData(u"Bin", bytes))
            continue;
        if (depth < 4 && s.AcceptDef(u"Inner")) {
            ReadBody(s, depth + 1, outcome);
            continue;
        }
        s.MsgAtPos(Class<TWNTMsgError_DefEndExpected>(), s.CurToken()->PosBeg());
    }
    s.AcceptIfNotMsgAtCurPos(Class<TWNTTokenInstrSep>(), Class<TWNTMsgError_InstrSepExpected>(), false);
}

void ScanAllTokens(const std::string& text, FuzzOutcome& outcome) {
    TPYMMsgList lenient;
    auto scanner = TPYMScanner::New<CountingScanner>(&lenient);
    scanner->SetText(text);
    // Every token but the end consumes at least one character.
    scanner->budget = static_cast<long>(text.size()) + 2;
    try {
        while (!scanner->NextToken()->InheritsFrom(TPYMTokenEOF::StaticClassInfo())) ++outcome.tokens;
    } catch (const EMsgList_FatalError&) {
        // A fatal message (an unclosed long string) stops even a lenient list.
    } catch (const CountingScanner::BudgetExceeded&) {
        outcome.violation = "scanner exceeded its step budget";
    }
    if (lenient.Count() > static_cast<int>(text.size()) + 1) outcome.violation = "more messages than characters";
}

void ReadDefinitions(const std::string& text, FuzzOutcome& outcome) {
    TPYMMsgList strict(0, 1);
    auto reader = TPYMScanner::New<CountingScanner>(&strict);
    reader->SetText(text);
    // Back-tracking in AcceptDef may scan a token a second time.
    reader->budget = 3 * (static_cast<long>(text.size()) + 2);
    try {
        reader->NextToken();
        while (!reader->Accept(Class<TPYMTokenEOF>())) {
            ++outcome.readerSteps;
            if (reader->AcceptDef(u"Project"))
                ReadBody(*reader, 0, outcome);
            else
                reader->MsgAtPos(Class<TWNTMsgError_DefEndExpected>(), reader->CurToken()->PosBeg());
        }
    } catch (const EMsgList_FatalError&) {
        // The one allowed error ends the reading.
    } catch (const CountingScanner::BudgetExceeded&) {
        outcome.violation = "reader exceeded its step budget";
    }
    // List readers absorb a stop, so a crafted text can collect a pair of
    // messages per list statement, but never more than it has characters.
    if (strict.Count() > static_cast<int>(text.size()) + 2)
        outcome.violation = "the strict list grew faster than the text";
}

} // namespace

FuzzOutcome RunScannerFuzzInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    FuzzOutcome outcome;
    ScanAllTokens(text, outcome);
    if (outcome.violation.empty()) ReadDefinitions(text, outcome);
    return outcome;
}

} // namespace scanner_test
