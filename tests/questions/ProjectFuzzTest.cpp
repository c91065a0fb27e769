#include "tests/questions/ProjectFuzzTarget.h"

#include "classlib/text/StrUtils.h"
#include "tests/base/spss/SavNameSeeds.h"
#include "tests/support/ByteMutation.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

namespace {

cl::ustring Folder() {
    static int counter = 0;
    const cl::ustring folder = cl::Utf8Decode(testing_support::TempDir()) + cl::PathDelim + u"projfuzz" +
                               cl::IntToStr(++counter) + cl::PathDelim;
    cl::ForceDirectories(folder);
    return folder;
}

std::string Fixture(const char* name) {
    return testing_support::ReadFileBytes(testing_support::SavFixturePath(name));
}

bool RunInput(const std::string& input, const cl::ustring& folder) {
    return RunProjectFuzzInput(reinterpret_cast<const uint8_t*>(input.data()), input.size(), folder);
}

// Replaces one number of the questions' settings by an extreme, or one word.
void MutateQuestions(std::string& script, std::mt19937& random) {
    static const char* const numbers[] = {"2147483647", "-2147483648", "-1", "0", "1000", "999", "4", "65536"};
    static const char* const words[] = {"value", "label", "other", "END", "\"x\""};
    std::vector<size_t> digits;
    for (size_t i = 0; i < script.size(); ++i)
        if (script[i] >= '0' && script[i] <= '9' && (i == 0 || script[i - 1] == ' ')) digits.push_back(i);
    if (random() % 4 == 0) {
        const size_t at = script.find("= label");
        if (at != std::string::npos) script.replace(at + 2, 5, words[random() % std::size(words)]);
        return;
    }
    if (digits.empty()) return;
    const size_t at = digits[random() % digits.size()];
    size_t end = at;
    while (end < script.size() && script[end] >= '0' && script[end] <= '9') ++end;
    script.replace(at, end - at, numbers[random() % std::size(numbers)]);
}

} // namespace

TEST(ProjectFuzz, SeededMutationsOfProjectsAndDataFilesFailCleanly) {
    const std::vector<std::string> seeds{Fixture("simple_alltypes.sav"), Fixture("sample.sav"),
                                         Fixture("sample_missing.sav"), Fixture("hebrews.sav")};
    const cl::ustring folder = Folder();
    std::mt19937 random(20261213);
    int loaded = 0;
    for (int round = 0; round < 60; ++round) {
        std::string sav = seeds[static_cast<size_t>(round) % seeds.size()];
        std::string questions = DefaultFuzzQuestions();
        if (round % 3 != 2) testing_support::MutateBytes(sav, random);
        if (round % 3 != 0) MutateQuestions(questions, random);
        const auto start = std::chrono::steady_clock::now();
        loaded += RunInput(questions + std::string(kSavSeparator) + sav, folder);
        // A setting that makes millions of lines took seconds per input.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10)) << questions;
    }
    EXPECT_GT(loaded, 0);
}

// Data files whose names are missing, empty, blank or repeated (among them
// names that differ only in case), and records of long names and very long
// strings of about 400 KB, under questions that name what these files hold.
TEST(ProjectFuzz, SeededMutationsOfHostileNamesFailCleanly) {
    const std::string questions = "Set Questions\r\n"
                                  "  Set Single Id = ON_A; VarList = A; End;\r\n"
                                  "  Set Scale Id = ON_ABC; VarList = A, B, THIRD; Upper = 5; Lower = 1; End;\r\n"
                                  "  Set Single Id = ON_SAME; VarList = SAME; End;\r\n"
                                  "  Set MultiCode Id = ON_BOTH; VarList = SAME, Q1; ValueFrom = value; End;\r\n"
                                  "  Set Text Id = ON_W; VarList = W0, SAME; End;\r\n"
                                  "End;\r\n";
    std::vector<std::string> seeds = sav_seeds::NameSeeds();
    seeds.push_back(sav_seeds::WideLongNamesSeed());
    seeds.push_back(sav_seeds::WideLongStringsSeed());
    const cl::ustring folder = Folder();
    std::mt19937 random(20261214);
    int loaded = 0;
    for (int round = 0; round < 40; ++round) {
        std::string sav = seeds[static_cast<size_t>(round) % seeds.size()];
        // Each seed goes through once whole, then damaged.
        if (round >= static_cast<int>(seeds.size())) testing_support::MutateBytes(sav, random);
        loaded += RunInput(questions + std::string(kSavSeparator) + sav, folder);
        EXPECT_FALSE(cl::FileExists(folder + u"fuzz.###")) << round;
    }
    // The nameless variable is refused; the files with empty, blank and
    // repeated names load.
    EXPECT_GE(loaded, static_cast<int>(seeds.size()) - 1);
}

// Inputs that once gave a text of every point of a 2^31 scale, invalid DIANA
// text, questions on freed variables, or a copy left behind.
TEST(ProjectFuzz, InputsThatOnceFailed) {
    const std::string sav = Fixture("simple_alltypes.sav");
    const struct {
        const char* name;
        std::string questions;
        bool loads;
    } cases[] = {
        {"scale up to 2^31", "Set Questions Set Scale Id = S; VarList = X; Upper = 2147483647; Lower = 1; End; End;",
         false},
        {"scale down to -2^31",
         "Set Questions Set Scale Id = S; VarList = X; Upper = 3; Lower = -2147483648; End; End;", false},
        {"a million points", "Set Questions Set Scale Id = S; VarList = X; Upper = 1000000; Lower = 1; End; End;",
         false},
        {"box size 7", "Set Questions Set Scale Id = S; VarList = X; Upper = 5; Lower = 1; NBox = 7; End; End;", false},
        {"negative fraction", "Set Questions Set Mean Id = M; VarList = Z; Fract = -1; End; End;", false},
        {"fraction as wide as the field", "Set Questions Set Mean Id = M; VarList = Z; Fract = 99; End; End;", false},
        {"unknown value source", "Set Questions Set MultiDich Id = D; VarList = BOOL1; ValueFrom = x; End; End;", true},
        {"second project definition", "Set Questions End;\r\nSet Project SAVFileName = \"\"; End;", false},
        {"default questions", DefaultFuzzQuestions(), true},
    };
    const cl::ustring folder = Folder();
    for (const auto& c : cases) {
        EXPECT_EQ(RunInput(c.questions + std::string(kSavSeparator) + sav, folder), c.loads) << c.name;
        EXPECT_FALSE(cl::FileExists(folder + u"fuzz.###")) << c.name;
    }
}
