#include "tests/scanner/script/ScannerFuzzTarget.h"
#include "tests/scanner/script/ScannerTestSupport.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using scanner_test::RunScannerFuzzInput;

void ExpectBounded(const std::string& input) {
    const auto outcome = RunScannerFuzzInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
    EXPECT_EQ(outcome.violation, "") << testing::PrintToString(input);
}

// Fragments that reach the interesting corners of the syntax more often than bytes do.
const char* const kFragments[] = {
    "Set ", "End",        ";",       "=",
    " ",    "\r\n",       "\n",      "\r",
    "\"",   "\"\"",       "<<",      ">>",
    ">",    "/*",         "*/",      "//",
    "$",    "0a",         "ff",      "-",
    "5",    "2147483648", "1.5",     ".",
    ",",    "@",          "Project", "Inner",
    "N",    "B",          "X",       "S",
    "Id",   "VarList",    "Xs",      "G",
    "Bin",  "a",          "_",       "#",
    "\x80", "\xff",       "\t",      "{01020304-0506-0708-090A-0B0C0D0E0F10}",
};

TEST(ScannerFuzz, SeededRandomInputsStayWithinTheirBudgets) {
    std::mt19937 random(7);
    for (int round = 0; round < 4000; ++round) {
        std::string input;
        const int fragments = static_cast<int>(random() % 60);
        for (int i = 0; i < fragments; ++i) {
            if (random() % 5 == 0)
                input.push_back(static_cast<char>(random() % 256));
            else
                input += kFragments[random() % (sizeof kFragments / sizeof kFragments[0])];
        }
        ExpectBounded(input);
        if (HasFailure()) break;
    }
}

TEST(ScannerFuzz, RegressionInputs) {
    // Texts at the places where a reading could loop, overrun or grow; the first
    // spun for ever while a list reader's absorbed stop let later errors pass.
    const std::string inputs[] = {
        // A list reader absorbing the stop, then a statement nothing reads.
        "Set Project VarList = a, ; x End;",
        // Absorbed stops chained from list statement to list statement.
        "Set Project VarList = a VarList = b VarList = c End;",
        // A definition opened but never closed.
        "Set Project Set Inner",
        // An unclosed long string and block comment.
        "Set Project S = <<abc",
        "/* never closed",
        // A run of closers and doubled closers.
        "S = \">>>>\"\"\"; <<>>>>>>>",
        // Only line breaks and blanks.
        "\r\n\n\r \t\b",
        std::string("\0\0$", 3),
    };
    for (const std::string& input : inputs) ExpectBounded(input);
}

} // namespace
