// The soak generator: reproducible from its seed, every line a step the
// runner's parser takes, every kind of command in a full run, and a model
// that never puts a variable in two questions or gives two questions one ID.
#include "tests/app/soak/SoakScript.h"
#include "tests/app/runner/ScenarioScript.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using scenario::SoakCommand;
using scenario::SoakKind;
using scenario::SoakScript;

TEST(SoakScriptTest, TheSeedDecidesTheRun) {
    const struct {
        std::uint32_t a;
        std::uint32_t b;
        bool same;
    } cases[] = {{47, 47, true}, {47, 48, false}, {1, 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + " " + std::to_string(c.b));
        EXPECT_EQ(SoakScript::Text(SoakScript::Generate(c.a, 200)) == SoakScript::Text(SoakScript::Generate(c.b, 200)),
                  c.same);
    }
    // A shorter run is the start of the longer one.
    const std::string shorter = SoakScript::Text(SoakScript::Generate(47, 100));
    const std::string longer = SoakScript::Text(SoakScript::Generate(47, 500));
    EXPECT_EQ(longer.substr(0, shorter.find("# the end")), shorter.substr(0, shorter.find("# the end")));
}

TEST(SoakScriptTest, TheScriptParsesAndCoversEveryCommand) {
    for (std::uint32_t seed : {1u, 47u, 2026u}) {
        SCOPED_TRACE(seed);
        const auto commands = SoakScript::Generate(seed, 500);
        ASSERT_EQ(commands.size(), 500u);
        const auto steps = scenario::ScenarioScript::Parse(SoakScript::Text(commands), {{u"DIR", u"C:\\soak"}});
        EXPECT_EQ(steps.front().Action, scenario::Verb::Linger);
        EXPECT_EQ(steps.back().Action, scenario::Verb::Close);
        std::set<SoakKind> kinds;
        for (const SoakCommand& c : commands) kinds.insert(c.Kind);
        EXPECT_EQ(kinds.size(), static_cast<std::size_t>(SoakKind::ReplaceData) + 1);
    }
}

TEST(SoakScriptTest, QuestionsNeverShareAVariableOrAnId) {
    for (const SoakCommand& c : SoakScript::Generate(47, 500)) {
        std::set<std::string> ids;
        std::set<std::string> variables;
        std::size_t grouped = 0;
        for (const auto& q : c.QuestionsAfter) {
            EXPECT_TRUE(ids.insert(q.Id).second) << q.Id;
            for (const std::string& v : q.Variables) variables.insert(v);
            grouped += q.Variables.size();
        }
        EXPECT_EQ(variables.size(), grouped);
        // Without a data file no command touches the tree.
        if (!c.DataOpenAfter) {
            EXPECT_TRUE(c.Kind == SoakKind::OpenCorruptData || c.Kind == SoakKind::OpenCorruptProject ||
                        c.Kind == SoakKind::SwitchLanguage || c.Kind == SoakKind::AboutBox ||
                        c.Kind == SoakKind::WindowState ||
                        (c.Kind == SoakKind::FileDialog && c.Args[0] == "open-cancel"))
                << SoakScript::KindName(c.Kind);
        }
    }
}

// The model follows the project on a change of data file: the questions take
// their variables by name from the file that opens (both fixtures have the
// same ones, so all stay), and a failed load changes nothing.
TEST(SoakScriptTest, AnotherDataFileKeepsTheQuestionsAndSoDoesAFailedLoad) {
    for (std::uint32_t seed : {1u, 47u, 2026u}) {
        SCOPED_TRACE(seed);
        const auto commands = SoakScript::Generate(seed, 500);
        int failedLoadsAfterQuestions = 0;
        for (std::size_t i = 1; i < commands.size(); ++i) {
            SCOPED_TRACE("command " + std::to_string(i));
            const std::vector<scenario::SoakQuestion>& before = commands[i - 1].QuestionsAfter;
            if (commands[i].Kind != SoakKind::OpenData && commands[i].Kind != SoakKind::OpenCorruptData) continue;
            EXPECT_EQ(commands[i].QuestionsAfter, before);
            EXPECT_EQ(commands[i].DataOpenAfter,
                      commands[i].Kind == SoakKind::OpenData || commands[i - 1].DataOpenAfter);
            if (commands[i].Kind == SoakKind::OpenCorruptData) failedLoadsAfterQuestions += before.empty() ? 0 : 1;
        }
        // The run does meet a failed load while questions are there.
        EXPECT_GT(failedLoadsAfterQuestions, 0);
    }
}

// wide.sav lacks every variable of survey.sav: with questions, NO keeps the
// project as it was and YES opens the file without them; without questions it
// just opens. While it is open no command names survey's variables, and every
// broken data file and every answer is met.
TEST(SoakScriptTest, TheOtherDataFileKeepsOrDropsTheQuestionsAsAnswered) {
    for (std::uint32_t seed : {1u, 47u, 2026u}) {
        SCOPED_TRACE(seed);
        const auto commands = SoakScript::Generate(seed, 500);
        std::set<std::string> brokenFiles;
        std::set<std::string> answers;
        for (std::size_t i = 1; i < commands.size(); ++i) {
            SCOPED_TRACE("command " + std::to_string(i));
            const SoakCommand& before = commands[i - 1];
            const SoakCommand& c = commands[i];
            if (c.Kind == SoakKind::OpenCorruptData) brokenFiles.insert(c.Args[0]);
            if (c.Kind == SoakKind::OpenOtherData) {
                const bool asked = !before.QuestionsAfter.empty();
                ASSERT_EQ(c.Args.size(), asked ? 2u : 1u);
                const bool kept = asked && c.Args[1] == "NO";
                if (asked) answers.insert(c.Args[1]);
                EXPECT_EQ(c.QuestionsAfter, kept ? before.QuestionsAfter : std::vector<scenario::SoakQuestion>{});
                EXPECT_EQ(c.OtherDataAfter, kept ? before.OtherDataAfter : true);
                EXPECT_TRUE(c.DataOpenAfter);
            } else if (before.OtherDataAfter) {
                for (SoakKind survey : {SoakKind::GroupSingle, SoakKind::GroupText, SoakKind::GroupMultiple,
                                        SoakKind::Ungroup, SoakKind::Rename, SoakKind::ScaleDialog, SoakKind::Viewer})
                    EXPECT_NE(c.Kind, survey) << SoakScript::KindName(c.Kind);
            }
        }
        EXPECT_EQ(brokenFiles, (std::set<std::string>{"corrupt.sav", "cut.sav", "empty.sav"}));
        EXPECT_EQ(answers, (std::set<std::string>{"NO", "YES"}));
    }
}

// The file dialogs: each use is met; a cancelled one names no file, an
// answered one a file of its own; neither changes what the window holds; and
// the VAR and JOB saves come only while there are questions to write.
TEST(SoakScriptTest, TheFileDialogsAreMetAndChangeNothingOfTheWindow) {
    for (std::uint32_t seed : {1u, 47u, 2026u}) {
        SCOPED_TRACE(seed);
        const auto commands = SoakScript::Generate(seed, 500);
        std::set<std::string> uses;
        std::set<std::string> files;
        for (std::size_t i = 1; i < commands.size(); ++i) {
            const SoakCommand& before = commands[i - 1];
            const SoakCommand& c = commands[i];
            if (c.Kind != SoakKind::FileDialog) continue;
            SCOPED_TRACE("command " + std::to_string(i) + ": " + c.Args[0]);
            ASSERT_EQ(c.Args.size(), 2u);
            uses.insert(c.Args[0]);
            const bool cancelled = c.Args[0].ends_with("-cancel");
            EXPECT_EQ(c.Args[1].empty(), cancelled);
            if (!cancelled) {
                EXPECT_TRUE(files.insert(c.Args[1]).second);
            }
            EXPECT_TRUE(c.Lines.front().ends_with(cancelled ? " cancel" : "\\" + c.Args[1])) << c.Lines.front();
            EXPECT_EQ(c.QuestionsAfter, before.QuestionsAfter);
            EXPECT_EQ(c.DataOpenAfter, before.DataOpenAfter);
            EXPECT_EQ(c.OtherDataAfter, before.OtherDataAfter);
            if (c.Args[0] == "save-var" || c.Args[0] == "save-job") {
                EXPECT_FALSE(before.QuestionsAfter.empty());
            }
            if (c.Args[0] != "open-cancel") {
                EXPECT_TRUE(before.DataOpenAfter);
            }
        }
        EXPECT_EQ(uses, (std::set<std::string>{"open-cancel", "save-as-cancel", "export-dat", "export-txt",
                                               "export-xls", "save-var", "save-job"}));
    }
}

} // namespace
