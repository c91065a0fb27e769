/*
 * Checks how ChangedFlag carries the unsaved-changes flag across the outcome of a command, and how
 * it settles a question's ID when a new one is entered. Rename answers with the ID to use, whether
 * it changed and a refusal text, which is empty unless the entry was refused. That text depends on
 * two settings shared by the whole process, the current language and the system code page, so the
 * last test sets both before it calls Rename.
 */
#include "app/model/ChangedFlag.h"

#include "base/XWLang.h"
#include "classlib/text/CodePage.h"
#include "classlib/text/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zyr;

// Outcomes fall into three groups: OpenLoaded and Saved clear the flag, OpenRefused and RenameKept
// pass it through, and the rest set it whatever it was before.
TEST(ChangedFlag, CommandsSetOrKeepTheUnsavedChanges) {
    const struct {
        CommandOutcome outcome;
        bool afterUnchanged; // when the project had no unsaved changes
        bool afterChanged; // when it had
    } cases[] = {
        {CommandOutcome::Started, true, true},    {CommandOutcome::NewClosed, true, true},
        {CommandOutcome::NewRefused, true, true}, {CommandOutcome::OpenLoaded, false, false},
        {CommandOutcome::OpenFailed, true, true}, {CommandOutcome::OpenRefused, false, true},
        {CommandOutcome::Saved, false, false},    {CommandOutcome::SaveCancelled, true, true},
        {CommandOutcome::Grouped, true, true},    {CommandOutcome::Ungrouped, true, true},
        {CommandOutcome::Renamed, true, true},    {CommandOutcome::RenameKept, false, true},
    };
    // Each outcome is tried from both states because one alone cannot tell the groups apart: from
    // false, Saved and RenameKept both give false, and only from true does RenameKept give true
    // while Saved still gives false.
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        EXPECT_EQ(ChangedFlag::After(c.outcome, false), c.afterUnchanged);
        EXPECT_EQ(ChangedFlag::After(c.outcome, true), c.afterChanged);
    }
}

// A blank entry is not a refusal: an empty text, spaces or a tab keep the old ID with no change
// and no message. The comparison with the old ID is by exact spelling, so Q1 to q1 counts as a
// change, and a question with an empty ID can be given one.
TEST(ChangedFlag, RenamingTakesTheTextAsEnteredUnlessItIsBlankOrRefused) {
    const struct {
        const char16_t* oldID;
        const char16_t* entered;
        // The ID the question ends up with, which is the old one when changed is false.
        const char16_t* id;
        bool changed;
    } cases[] = {
        {u"Q1", u"Q2", u"Q2", true},   {u"Q1", u"q1", u"q1", true}, // another spelling is a change
        {u"Q1", u"Q1", u"Q1", false},  {u"Q1", u"", u"Q1", false},  {u"Q1", u"   ", u"Q1", false},
        {u"Q1", u"\t ", u"Q1", false}, {u"", u"A", u"A", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(cl::Utf8Encode(c.entered));
        const QuestionRename rename = ChangedFlag::Rename(c.oldID, c.entered);
        EXPECT_EQ(rename.id, c.id);
        EXPECT_EQ(rename.changed, c.changed);
        EXPECT_EQ(rename.refusal, u"");
    }
}

// An ID the NIPO DIANA variables text cannot carry keeps the old one and says why.
TEST(ChangedFlag, ARenameTheVariablesTextCannotCarryIsRefusedWithTheReason) {
    // Taken before the loop overwrites the language for each case, so that later tests find it as
    // it was.
    const xw::TXWLangSet saved = xw::CurrentLang;
    // The cases need a fixed code page to give the same result on every machine: 1250 holds the
    // Polish Ó but not the Greek Α, so the first passes that check and the second is refused.
    cl::SetSystemCodePageForTests(1250);
    const struct {
        const char16_t* entered;
        // The language the refusal is expected in, set as the current one before the call.
        xw::TXWLangSet lang;
        const char16_t* refusal;
    } cases[] = {
        {u"ZAD OGÓLNE", xw::ls_EN,
         u"A question ID cannot hold a blank: in the NIPO DIANA variables file a blank ends the name."},
        {u"ZAD OGÓLNE", xw::ls_PL,
         u"Identyfikator pytania nie może zawierać odstępu: w pliku zmiennych NIPO DIANA odstęp kończy nazwę."},
        {u" Q 2 ", xw::ls_EN,
         u"A question ID cannot hold a blank: in the NIPO DIANA variables file a blank ends the name."},
        {u"Q1:A", xw::ls_EN,
         u"A question ID cannot hold the character \":\": the NIPO DIANA variables file reads it as part of its "
         u"syntax."},
        {u"Q(1)", xw::ls_PL,
         u"Identyfikator pytania nie może zawierać znaku \"(\": plik zmiennych NIPO DIANA czyta go jako część swojej "
         u"składni."},
        {u"ΑΘΗΝΑ", xw::ls_EN,
         u"A question ID cannot hold the character \"Α\": the VAR and JOB files are written in the system code "
         u"page, which lacks it."},
        // Whatever the code page spells, a separator, control, format character
        // or noncharacter acts as a blank: the soft hyphen is one of the code page's.
        {u"Q\u00AD1", xw::ls_EN,
         u"A question ID cannot hold a blank: in the NIPO DIANA variables file a blank ends the name."},
        {u"Q\u00851", xw::ls_EN,
         u"A question ID cannot hold a blank: in the NIPO DIANA variables file a blank ends the name."},
        {u"Q\u20281", xw::ls_EN,
         u"A question ID cannot hold a blank: in the NIPO DIANA variables file a blank ends the name."},
        {u"Q\u30001", xw::ls_PL,
         u"Identyfikator pytania nie może zawierać odstępu: w pliku zmiennych NIPO DIANA odstęp kończy nazwę."},
        {u"\uFEFFQ1", xw::ls_EN,
         u"A question ID cannot hold a blank: in the NIPO DIANA variables file a blank ends the name."},
        {u"Q1\uFFFF", xw::ls_EN,
         u"A question ID cannot hold a blank: in the NIPO DIANA variables file a blank ends the name."},
        {u"Q\u200B1", xw::ls_EN,
         u"A question ID cannot hold a blank: in the NIPO DIANA variables file a blank ends the name."},
    };
    // Mismatches are gathered as text and compared with an empty list at the end, so one failure
    // shows each wrong entry beside the refusal it got.
    std::vector<std::string> failures;
    for (const auto& c : cases) {
        xw::CurrentLang = c.lang;
        const QuestionRename rename = ChangedFlag::Rename(u"Q1", c.entered);
        // A refusal has to hold in all three parts: for Q1:A the ID stays Q1, changed is false and
        // the text quotes the colon. Checking the text alone would miss an ID that was taken in
        // spite of the message.
        if (rename.id != u"Q1" || rename.changed || rename.refusal != c.refusal)
            failures.push_back(cl::Utf8Encode(c.entered) + ": " + cl::Utf8Encode(rename.refusal));
    }
    // Polish letters the code page has are taken.
    const QuestionRename polish = ChangedFlag::Rename(u"Q1", u"ZAD_OGÓLNE");
    // The Polish rename has to come before this line, while code page 1250 is still set; its
    // result is only a value by now and can be checked afterwards.
    cl::SetSystemCodePageForTests(0);
    xw::CurrentLang = saved;
    EXPECT_EQ(failures, std::vector<std::string>());
    EXPECT_TRUE(polish.changed);
    EXPECT_EQ(polish.id, u"ZAD_OGÓLNE");
}
