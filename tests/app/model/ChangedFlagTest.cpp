#include "app/model/ChangedFlag.h"

#include "classlib/text/Utf8.h"

#include <gtest/gtest.h>

using namespace zyr;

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
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        EXPECT_EQ(ChangedFlag::After(c.outcome, false), c.afterUnchanged);
        EXPECT_EQ(ChangedFlag::After(c.outcome, true), c.afterChanged);
    }
}

TEST(ChangedFlag, RenamingTakesTheTextAsEnteredUnlessItIsBlank) {
    const struct {
        const char16_t* oldID;
        const char16_t* entered;
        const char16_t* id;
        bool changed;
    } cases[] = {
        {u"Q1", u"Q2", u"Q2", true},       {u"Q1", u"q1", u"q1", true}, // another spelling is a change
        {u"Q1", u" Q 2 ", u" Q 2 ", true}, // not checked: kept as typed
        {u"Q1", u"Q1", u"Q1", false},      {u"Q1", u"", u"Q1", false},  {u"Q1", u"   ", u"Q1", false},
        {u"Q1", u"\t ", u"Q1", false},     {u"", u"A", u"A", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(cl::Utf8Encode(c.entered));
        const QuestionRename rename = ChangedFlag::Rename(c.oldID, c.entered);
        EXPECT_EQ(rename.id, c.id);
        EXPECT_EQ(rename.changed, c.changed);
    }
}
