/*
 * Queues prepared dialog replies and hands them back first in, first out. Numbers and file names
 * wait in separate queues: an exhausted one yields nullopt without touching the other, and AllUsed
 * turns true once both are drained or cleared.
 */
#include "classlib/core/dialogs/DialogAnswers.h"

#include <gtest/gtest.h>

namespace {

TEST(DialogAnswersTest, AnswersComeInQueuedOrderAndRunOut) {
    cl::DialogAnswers answers;
    answers.PushAnswer(6);
    answers.PushAnswer(2);
    answers.PushFileName(u"a.sav");
    answers.PushFileName(u"");
    EXPECT_FALSE(answers.AllUsed());
    EXPECT_EQ(answers.NextAnswer(), 6);
    EXPECT_EQ(answers.NextAnswer(), 2);
    EXPECT_EQ(answers.NextAnswer(), std::nullopt);
    EXPECT_EQ(answers.NextFileName(), u"a.sav");
    EXPECT_EQ(answers.NextFileName(), u""); // the queued "cancelled"
    EXPECT_EQ(answers.NextFileName(), std::nullopt);
    EXPECT_TRUE(answers.AllUsed());
}

TEST(DialogAnswersTest, ClearForgetsEverythingQueued) {
    cl::DialogAnswers answers;
    answers.PushAnswer(1);
    answers.PushFileName(u"x");
    answers.Clear();
    EXPECT_TRUE(answers.AllUsed());
    EXPECT_EQ(answers.NextAnswer(), std::nullopt);
}

} // namespace
