/*
 * Runs the open dialog against queued answers, where a pushed name acts as the user's choice and
 * an empty one as cancelling.
 */
#include "tests/support/gui/WinTestSupport.h"

#include "classlib/core/dialogs/DialogAnswerQueue.h"
#include "classlib/gui/forms/TOpenDialog.h"

#include <gtest/gtest.h>

using namespace cl;

namespace {

TEST(OpenDialogTest, ExecuteReturnsTheChosenFileOrKeepsTheOldNameWhenCancelled) {
    wintest::App();
    ComponentPtr<TOpenDialog> dialog(new TOpenDialog(nullptr));
    dialog->SetTitle(u"Otwórz plik danych");
    dialog->SetFilter(u"Pliki SPSS (*.sav)|*.sav");
    dialog->SetFileName(u"C:\\dane\\stary.sav");
    // The queue is static and shared between tests, so it is emptied before use and again at the
    // end.
    DialogAnswerQueue::Clear();
    DialogAnswerQueue::PushFileName(u"C:\\dane\\ankieta.sav");
    EXPECT_TRUE(dialog->Execute());
    EXPECT_EQ(dialog->FileName(), u"C:\\dane\\ankieta.sav");
    // Stops here unless there is exactly one record, since the next lines index it.
    ASSERT_EQ(DialogAnswerQueue::Records().size(), 1u);
    EXPECT_EQ(DialogAnswerQueue::Records()[0].Kind, u"open");
    EXPECT_EQ(DialogAnswerQueue::Records()[0].Caption, u"Otwórz plik danych");

    DialogAnswerQueue::PushFileName(u"");
    EXPECT_FALSE(dialog->Execute());
    EXPECT_EQ(dialog->FileName(), u"C:\\dane\\ankieta.sav");
    DialogAnswerQueue::Clear();
}

} // namespace
