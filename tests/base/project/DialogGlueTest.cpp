/*
 * Checks the thin layer between the program and its dialogs: filter strings, file dialogs, message
 * boxes and the identifier at the head of a file. A scripted host stands in for the user: a test
 * queues the answers, calls the function, then reads what the host recorded in Dialogs and
 * Messages. An answer has to be queued before the call that uses it. CurrentLang is global, so the
 * test that changes it sets it back.
 */
#include "base/XWLang.h"
#include "base/project/XWDialogs.h"
#include "base/project/XWFilesID.h"
#include "classlib/core/Exception.h"
#include "classlib/core/dialogs/MessageDialogTypes.h"
#include "classlib/io/MemoryStream.h"
#include "classlib/text/Utf8.h"
#include "tests/support/TestSupport.h"
#include "tests/support/dialogs/ScriptedDialogHost.h"

#include <gtest/gtest.h>

#include <type_traits>

using namespace xw;

// The seam and the class library name one set of dialog kinds, buttons and
// results: code that sees both, the class library's namespace opened, compiles.
namespace both_dialog_sets {
using namespace cl;
// With both namespaces open, an unqualified name declared on each side compiles only if both
// declarations mean the same entity; two separate enums would be ambiguous here.
static_assert(std::is_same_v<TMsgDlgType, cl::TMsgDlgType> && std::is_same_v<TMsgDlgButtons, cl::TMsgDlgButtons>);
static_assert(mrOk == cl::mrOk && mrCancel == cl::mrCancel && mrYes == cl::mrYes && mrNo == cl::mrNo);
static_assert(mbOK == cl::TMsgDlgBtn::mbOK && mtError == cl::TMsgDlgType::mtError);
} // namespace both_dialog_sets

namespace {

TEST(DialogGlueTest, FiltersArePairsJoinedByOneBar) {
    // The old text has to vanish: BuildDialogFilter replaces the string it is given and does not
    // append to it.
    cl::ustring filter = u"left over";
    BuildDialogFilter({u"SPSS data file", u"All files"}, {u"*.sav", u"*.*"}, filter);
    EXPECT_EQ(filter, u"SPSS data file (*.sav)|*.sav|All files (*.*)|*.*");
    cl::ustring single;
    AddDialogFilter(u"Text file", u"*.txt", single);
    EXPECT_EQ(single, u"Text file (*.txt)|*.txt");
}

TEST(DialogGlueTest, FilterListsOfDifferentLengthsAreRefused) {
    cl::ustring filter;
    try {
        // Two names against one mask cannot be paired, and the call raises instead of dropping the
        // second name.
        BuildDialogFilter({u"a", u"b"}, {u"*.a"}, filter);
        ADD_FAILURE();
    } catch (const cl::EAssertionFailed& error) {
        EXPECT_EQ(error.Message(), u"Assertion failure");
    }
}

TEST(DialogGlueTest, DialogsPassTheirSettingsAndOnlyAnExistingInitialFolder) {
    ScopedScriptedHost host;
    const cl::ustring existing = cl::Utf8Decode(testing_support::TempDir());
    host->QueueFile(u"chosen.sav");
    // An empty answer is Cancel: the save dialog returns false and name keeps the value of the
    // earlier dialog.
    host->QueueFile(std::nullopt);
    cl::ustring name = u"before";
    EXPECT_TRUE(SkinOpenDialog(name, u"Title", u"sav", u"f (*.sav)|*.sav", existing, true));
    EXPECT_EQ(name, u"chosen.sav");
    EXPECT_FALSE(SkinSaveDialog(name, u"Save", u"txt", u"t (*.txt)|*.txt", existing + u"/no/such/folder"));
    EXPECT_EQ(name, u"chosen.sav");
    ASSERT_EQ(host->Dialogs.size(), 2u);
    EXPECT_FALSE(host->Dialogs[0].Save);
    EXPECT_EQ(host->Dialogs[0].Request.Title, u"Title");
    EXPECT_EQ(host->Dialogs[0].Request.DefaultExt, u"sav");
    EXPECT_EQ(host->Dialogs[0].Request.Filter, u"f (*.sav)|*.sav");
    EXPECT_EQ(host->Dialogs[0].Request.InitialDir, existing);
    EXPECT_TRUE(host->Dialogs[0].Request.CheckFileExists);
    EXPECT_TRUE(host->Dialogs[1].Save);
    EXPECT_TRUE(host->Dialogs[1].Request.InitialDir.empty());
}

TEST(DialogGlueTest, MessageBoxesGiveTheButtonPressed) {
    ScopedScriptedHost host;
    host->QueueButton(mrNo);
    EXPECT_EQ(SkinMessageBox(u"Sure?", mtConfirmation, {mbYes, mbNo}), mrNo);
    ASSERT_EQ(host->Messages.size(), 1u);
    EXPECT_EQ(host->Messages[0].Text, u"Sure?");
    EXPECT_TRUE((host->Messages[0].Buttons == TMsgDlgButtons{mbYes, mbNo}));
}

TEST(DialogGlueTest, CheckFileIDReadsThirteenBytesAndComparesEight) {
    ScopedScriptedHost host;
    // Thirteen bytes are taken, "uVrO zYR 9.99", and SALT stays unread. Only the first eight are
    // compared, whatever their case, so version 9.99 passes for 1.55.
    cl::MemoryStream stream(std::string_view("uVrO zYR 9.99SALT"));
    EXPECT_TRUE(CheckFileID(stream, u"UVRO Zyr 1.55", true));
    EXPECT_EQ(stream.Position(), 13);
    // With the last argument false a refusal shows no box.
    EXPECT_FALSE(CheckFileID(stream, u"UVRO Abc 1.55", false));
    EXPECT_TRUE(host->Messages.empty());
    cl::MemoryStream shortStream(std::string_view("UVRO Zyr"));
    // Eight bytes are too few for thirteen: the box is shown and the read error still reaches the
    // caller.
    EXPECT_THROW(CheckFileID(shortStream, u"UVRO Zyr 1.55", true), cl::EReadError);
    ASSERT_EQ(host->Messages.size(), 1u);
    EXPECT_EQ(host->Messages[0].Text, u"Invalid file identifier!\r\n\r\nFile cannot be loaded.");
}

TEST(DialogGlueTest, PolishIdentifierMessage) {
    ScopedScriptedHost host;
    cl::MemoryStream stream(std::string_view("XXXX Zyr 1.55"));
    CurrentLang = ls_PL;
    EXPECT_FALSE(CheckFileID(stream, u"UVRO Zyr 1.55", true));
    CurrentLang = ls_EN;
    ASSERT_EQ(host->Messages.size(), 1u);
    EXPECT_EQ(host->Messages[0].Text, u"Nieprawidłowy identyfikator pliku!\r\n\r\nPlik nie zostanie wczytany.");
}

} // namespace
