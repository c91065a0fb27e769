/*
 * Checks the script parser on text alone, with no window or file involved. Two tables drive most
 * of it: one pairs a good line with the step it must give, the other a faulty script with the full
 * message it must raise. Two further tests cover what a single line can't show, namely line
 * counting across skipped lines and the replacement of variables. A new verb or a reworded message
 * needs its row here changed as well.
 */
#include "tests/app/runner/ScenarioScript.h"

#include "classlib/core/Exception.h"
#include "classlib/core/dialogs/ModalResult.h"
#include "classlib/text/Utf8.h"

#include <gtest/gtest.h>

using scenario::ScenarioScript;
using scenario::ScenarioStep;
using scenario::Verb;

namespace {

// One script line and the step expected from it. There is no field for Number2, which only size
// sets, so the loop checks that one separately.
struct GoodLine {
    const char* text;
    Verb verb;
    const char16_t* target;
    // An empty list and a list with one empty string differ: "click" gives no argument, while
    // "type edTitle" and "answer save cancel" give one that is empty.
    std::vector<cl::ustring> args;
    // Stays 0, the default of the step, for verbs that take no number, and also for await without
    // "within".
    int number;
};

TEST(ScenarioScriptTest, EachVerbTakesItsArguments) {
    const GoodLine cases[] = {
        {"click btnSingle", Verb::Click, u"btnSingle", {}, 0},
        {"key tvVars F2", Verb::Key, u"tvVars", {u"F2"}, 0},
        {"key edName x", Verb::Key, u"edName", {u"x"}, 0},
        {"select tvVars q1", Verb::Select, u"tvVars", {u"q1"}, 0},
        {"select tvVars  q1 , q 2,Q3 ", Verb::Select, u"tvVars", {u"q1", u"q 2", u"Q3"}, 0},
        {"menu miCopyVar", Verb::Menu, u"miCopyVar", {}, 0},
        {"set seCount 12", Verb::Set, u"seCount", {u"12"}, 0},
        {"type edTitle Zażółć gęślą", Verb::Type, u"edTitle", {u"Zażółć gęślą"}, 0},
        {"type edTitle", Verb::Type, u"edTitle", {u""}, 0},
        {"size ZyrApp_Form 1200 800", Verb::Size, u"ZyrApp_Form", {}, 1200},
        {"state ZyrApp_Form minimize", Verb::State, u"ZyrApp_Form", {u"minimize"}, 0},
        {"state ZyrApp_Form restore", Verb::State, u"ZyrApp_Form", {u"restore"}, 0},
        {"answer open C:\\data\\my file.sav", Verb::Answer, u"open", {u"C:\\data\\my file.sav"}, 0},
        {"answer save cancel", Verb::Answer, u"save", {u""}, 0},
        {"answer msg YES", Verb::Answer, u"msg", {}, cl::mrYes},
        {"answer msg NO", Verb::Answer, u"msg", {}, cl::mrNo},
        {"answer msg CANCEL", Verb::Answer, u"msg", {}, cl::mrCancel},
        {"answer msg OK", Verb::Answer, u"msg", {}, cl::mrOk},
        {"answer msg SHOW", Verb::Answer, u"msg", {}, cl::mrNone},
        {"file copy C:\\a\\b.sav  C:\\a\\c.sav", Verb::File, u"copy", {u"C:\\a\\b.sav", u"C:\\a\\c.sav"}, 0},
        {"file delete C:\\a\\*.###", Verb::File, u"delete", {u"C:\\a\\*.###"}, 0},
        {"file readonly C:\\a\\p.zyr", Verb::File, u"readonly", {u"C:\\a\\p.zyr"}, 0},
        {"wait 250", Verb::Wait, u"", {}, 250},
        {"await C:\\run\\survey.seen", Verb::Await, u"", {u"C:\\run\\survey.seen"}, 0},
        {"await C:\\my run\\end.txt within 600000", Verb::Await, u"", {u"C:\\my run\\end.txt"}, 600000},
        {"linger 0", Verb::Linger, u"", {}, 0},
        {"dump", Verb::Dump, u"", {}, 0},
        {"shot app/empty main.png", Verb::Shot, u"", {u"app/empty main.png"}, 0},
        {"\t close \r", Verb::Close, u"", {}, 0},
    };
    for (const GoodLine& c : cases) {
        // Adds the script line to a failure's output, since all rows share the same checks below.
        SCOPED_TRACE(c.text);
        const auto steps = ScenarioScript::Parse(c.text);
        // Stops the test when the count is wrong, because steps[0] below would otherwise read past
        // the end of an empty list.
        ASSERT_EQ(steps.size(), 1u);
        EXPECT_EQ(steps[0].Action, c.verb);
        EXPECT_EQ(steps[0].Target, c.target);
        EXPECT_EQ(steps[0].Args, c.args);
        EXPECT_EQ(steps[0].Number, c.number);
        // The table's size row is "1200 800"; its width is checked as Number above, and another
        // size row would need the same height.
        if (c.verb == Verb::Size) {
            EXPECT_EQ(steps[0].Number2, 800);
        }
        EXPECT_EQ(steps[0].Line, 1);
    }
}

TEST(ScenarioScriptTest, StepsKeepTheirLineNumbersPastBlankAndCommentLines) {
    const auto steps = ScenarioScript::Parse("\xEF\xBB\xBF# start\r\n\r\nclick a\r\n   \n# more\ndump\nclose");
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].Line, 3);
    EXPECT_EQ(steps[1].Line, 6);
    EXPECT_EQ(steps[2].Line, 7);
    EXPECT_EQ(steps[2].Action, Verb::Close);
}

TEST(ScenarioScriptTest, VariablesStandForTheirValuesInArguments) {
    // DIR holds a space on purpose. "file copy ${DIR}\a ${DIR}\b" is split into two words first
    // and expanded afterwards, so it gives two paths; expanding first would make four words. X is
    // not defined and must stay as it is.
    const auto steps = ScenarioScript::Parse(
        "answer open ${DIR}\\a.sav\ntype edName ${DIR}-${DIR} ${X}\nclick ${DIR}\nfile copy ${DIR}\\a ${DIR}\\b",
        {{u"DIR", u"C:\\my run"}});
    EXPECT_EQ(steps[0].Args[0], u"C:\\my run\\a.sav");
    EXPECT_EQ(steps[1].Args[0], u"C:\\my run-C:\\my run ${X}");
    // A path with a space in its variable stays one path.
    EXPECT_EQ(steps[3].Args, (std::vector<cl::ustring>{u"C:\\my run\\a", u"C:\\my run\\b"}));
    // Names stay as written.
    EXPECT_EQ(steps[2].Target, u"${DIR}");
}

// A script that must fail and the whole message expected, line number included.
struct BadLine {
    const char* script;
    const char16_t* message;
};

TEST(ScenarioScriptTest, AFaultyStepNamesItsLine) {
    const BadLine cases[] = {
        {"dump\npress btnOk", u"line 2: unknown verb \"press\""},
        {"Click btnOk", u"line 1: unknown verb \"Click\""},
        {"click", u"line 1: click needs a component name"},
        {"click a b", u"line 1: click takes no more than shown: \"b\""},
        {"\n\nkey tvVars", u"line 3: key needs a key"},
        {"select tvVars a,,b", u"line 1: select has an empty row text"},
        {"select tvVars", u"line 1: select needs the texts of the rows"},
        {"set seCount", u"line 1: set needs a value"},
        {"wait", u"line 1: wait needs milliseconds, not \"\""},
        {"size ZyrApp_Form 1200", u"line 1: size needs a width and a height, not \"\""},
        {"state ZyrApp_Form hide", u"line 1: state needs minimize, maximize or restore, not \"hide\""},
        {"size ZyrApp_Form 1200 80x", u"line 1: size needs a width and a height, not \"80x\""},
        {"wait -5", u"line 1: wait needs milliseconds, not \"-5\""},
        {"wait 1s", u"line 1: wait needs milliseconds, not \"1s\""},
        {"linger", u"line 1: linger needs milliseconds, not \"\""},
        {"await", u"line 1: await needs a file path"},
        {"await C:\\run\\end.txt within soon", u"line 1: await within needs milliseconds, not \"soon\""},
        {"answer open", u"line 1: answer open needs a path or cancel"},
        {"answer msg yes", u"line 1: answer msg needs YES, NO, CANCEL, OK or SHOW, not \"yes\""},
        {"answer print x", u"line 1: answer needs open, save or msg, not \"print\""},
        {"file move a b", u"line 1: file needs copy, delete or readonly, not \"move\""},
        {"file copy a", u"line 1: file copy needs two paths"},
        {"file delete", u"line 1: file delete needs a path"},
        {"file delete a b", u"line 1: file delete takes no more than shown: \"b\""},
        {"dump now", u"line 1: dump takes no more than shown: \"now\""},
        {"shot", u"line 1: shot needs a file name"},
    };
    for (const BadLine& c : cases) {
        SCOPED_TRACE(c.script);
        try {
            ScenarioScript::Parse(c.script);
            // Reached only when Parse returns without throwing. It records a failure but doesn't
            // stop the loop, so the remaining rows still run.
            ADD_FAILURE() << "no error";
        } catch (const cl::Exception& e) {
            // Compares the complete text, so a change of wording or quoting in the parser shows up
            // here.
            EXPECT_EQ(e.Message(), c.message);
        }
    }
}

} // namespace
