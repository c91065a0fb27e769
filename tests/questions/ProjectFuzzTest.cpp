#include "tests/questions/ProjectFuzzTarget.h"

#include "tests/questions/QuestionTestSupport.h"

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

namespace {

// A project script as the program saves it, with a question of every kind
// over simple_alltypes.sav and a statement of which variable of a repeated
// name each variable is.
std::string SavedScript(const cl::ustring& sav) {
    ScopedScriptedHost host;
    auto project = xw::TXWSPSSProject::New<qs::TZyrProject>();
    project->FSAVFileName = sav;
    if (!project->LoadSAVFile(true)) return {};
    AddAllTypesQuestions(*project->QList(), *project->SPSS()->VarList());
    cl::MemoryStream stream;
    int indent = 0;
    project->SaveToStream(stream, indent);
    std::string script = stream.Bytes();
    const size_t varList = script.find("VarList = ");
    const size_t lineEnd = script.find("\r\n", varList);
    if (varList != std::string::npos) script.insert(lineEnd + 2, "    VarOccurrences = 0;\r\n");
    return script;
}

// Puts a hostile value in place of one statement's value, or damages bytes.
void MutateStatement(std::string& script, std::mt19937& random) {
    static const char* const values[] = {"1e3",
                                         "0x1",
                                         "-2147483648",
                                         "-1",
                                         "",
                                         "\"x\"",
                                         "1,",
                                         ",",
                                         "2147483648",
                                         "1.5",
                                         "x",
                                         "END",
                                         "0, -1",
                                         "-",
                                         "\"P%C5\"",
                                         "label, value",
                                         "99999999999999999999",
                                         "0 1",
                                         "#"};
    std::vector<size_t> starts;
    for (size_t at = script.find(" = "); at != std::string::npos; at = script.find(" = ", at + 3))
        starts.push_back(at + 3);
    if (starts.empty() || random() % 5 == 0) {
        testing_support::MutateBytes(script, random);
        return;
    }
    const size_t at = starts[random() % starts.size()];
    const size_t end = script.find(';', at);
    script.replace(at, (end == std::string::npos ? script.size() : end) - at, values[random() % std::size(values)]);
}

} // namespace

// Damaged values of every statement of a saved project either load as sound
// questions or refuse the file with a message; none crashes the loader
// (natively under the address and undefined-behaviour sanitizers).
TEST(ProjectFuzz, SeededMutationsOfASavedScriptFailCleanly) {
    const LangGuard english(xw::ls_EN);
    const cl::ustring folder = Folder();
    const cl::ustring sav = folder + u"alltypes.sav";
    project_fuzz::WriteBytes(sav, Fixture("simple_alltypes.sav"));
    const bool ownVersion = xw::AppVersion == nullptr;
    if (ownVersion) xw::AppVersion = std::make_unique<xw::TXWAppVersion>(u"Zyr", u"", u"1.55", u"0");
    const std::string saved = SavedScript(sav);
    ASSERT_NE(saved.find("VarOccurrences = 0;"), std::string::npos);
    std::mt19937 random(20261215);
    int loaded = 0;
    int refused = 0;
    for (int round = 0; round < 150; ++round) {
        std::string script = saved;
        MutateStatement(script, random);
        if (round % 4 == 3) MutateStatement(script, random);
        ScopedScriptedHost host;
        auto project = xw::TXWSPSSProject::New<qs::TZyrProject>();
        const cl::ustring projName = folder + u"mutated.zyr";
        cl::MemoryStream plain(script);
        xw::EncryptToFile(plain, projName, project->FProjFileID, project->ProjPassword());
        if (project->DoLoadProj(projName)) {
            ++loaded;
            project->QList()->SetSelectedState(true);
            project_fuzz::Tolerate([&] { project->QList()->GetVARText(true); });
            project_fuzz::Tolerate([&] { project->QList()->GetJOBText(true); });
        } else {
            ++refused;
            // A refusal is told; a damaged data file's name is told first.
            ASSERT_FALSE(host->Messages.empty()) << script;
            EXPECT_EQ(host->Messages.back().Text.substr(0, 25), u"Cannot load project file:") << script;
        }
    }
    if (ownVersion) xw::AppVersion.reset();
    EXPECT_GT(loaded, 0);
    EXPECT_GT(refused, 0);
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
