/*
 * Exercises the message list that collects scanner errors: its limits, sorting, searching by kind,
 * and its two outputs, a formatted stream and markers inserted into a source file. Messages are
 * built at a line and column, handed over to the list, and mostly checked through a short
 * description of its content. AddMessage may store a message and still raise, so many tests look
 * at the list after the exception. Texts come from the shared language manager, which the fixture
 * sets to English before each test.
 */
#include "classlib/io/MemoryStream.h"
#include "classlib/io/TextFileWriter.h"
#include "classlib/text/Utf8.h"
#include "scanner/messages/PYMScannerMsgs.h"
#include "scanner/messages/TPYMMsgList.h"
#include "scanner/messages/TPYMResLangManager.h"
#include "scanner/script/WNTScannerMsgs.h"
#include "tests/scanner/script/ScannerTestSupport.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using namespace scan;

namespace {

using scanner_test::Describe;

std::unique_ptr<TPYMTextPos> LineCol(int line, int col) {
    return TPYMTextPos::CreateLineCol(line, col, u"");
}

template <class T>
std::unique_ptr<TPYMMsg> MsgAt(int line, int col) {
    // The position is a temporary that is gone after this statement, so the message has to keep
    // its own copy.
    return TPYMMsg::New<T>(*LineCol(line, col));
}

class MsgListTest : public testing::Test {
protected:
    void SetUp() override { scanner_test::UseEnglish(); }
};

TEST_F(MsgListTest, ErrorLimitOneKeepsTheErrorAndAddsTooManyErrors) {
    // The first argument limits messages, the second errors, and zero means no limit. Here the
    // first error reaches the limit: it is stored, TooManyErrors is added at the same place, and
    // only then does the call raise.
    TPYMMsgList list(0, 1);
    EXPECT_THROW(list.AddMessage(MsgAt<TWNTMsgError_IntegerExpected>(2, 3)), EMsgList_FatalError);
    EXPECT_EQ(Describe(list), "IntegerExpected@2:3 TooManyErrors@2:3");
}

TEST_F(MsgListTest, ErrorLimitThreeRaisesAtTheThirdError) {
    TPYMMsgList list(0, 3);
    list.AddMessage(MsgAt<TWNTMsgError_IntegerExpected>(1, 1));
    list.AddMessage(MsgAt<TWNTMsgError_IntegerExpected>(2, 1));
    try {
        list.AddMessage(MsgAt<TWNTMsgError_IntegerExpected>(3, 1));
        FAIL() << "no exception";
    } catch (const EMsgList_FatalError& e) {
        EXPECT_EQ(e.Message(), u"Too many errors; reading stopped");
    }
    // Three errors plus the TooManyErrors message that the third one brought in.
    EXPECT_EQ(list.Count(), 4);
}

TEST_F(MsgListTest, EveryErrorPastTheLimitRaisesAgain) {
    // A reader that absorbed the first stop must not go on unchecked.
    TPYMMsgList list(0, 1);
    EXPECT_THROW(list.AddMessage(MsgAt<TWNTMsgError_IntegerExpected>(1, 1)), EMsgList_FatalError);
    EXPECT_THROW(list.AddMessage(MsgAt<TWNTMsgError_StringExpected>(2, 1)), EMsgList_FatalError);
    EXPECT_THROW(list.AddMessage(MsgAt<TWNTMsgError_StringExpected>(3, 1)), EMsgList_FatalError);
}

TEST_F(MsgListTest, FatalMessageRaisesWithoutAnErrorLimit) {
    TPYMMsgList list(0, 0);
    try {
        list.AddMessage(MsgAt<TPYMMsg_FatalError_UnexpectedEOF>(1, 1));
        FAIL() << "no exception";
    } catch (const EMsgList_FatalError& e) {
        EXPECT_EQ(e.Message(), u"Unexpected end of text");
    }
    // The fatal message is stored before the raise, and no TooManyErrors joins it, because no
    // limit was involved.
    EXPECT_EQ(list.Count(), 1);
}

TEST_F(MsgListTest, MessageLimitKeepsErrorsAndDropsTheRest) {
    TPYMMsgList list(2, 0);
    list.AddMessage(MsgAt<TWNTMsgError_IntegerExpected>(1, 1));
    list.AddMessage(MsgAt<TWNTMsgError_StringExpected>(2, 1));
    // The list is full after two messages. With no error limit the third is dropped silently,
    // without an exception.
    EXPECT_NO_THROW(list.AddMessage(MsgAt<TWNTMsgError_NumberExpected>(3, 1)));
    EXPECT_EQ(Describe(list), "IntegerExpected@1:1 StringExpected@2:1");
}

TEST_F(MsgListTest, LimitsAreChecked) {
    // With room for two messages a third error could never be counted, so such a pair is refused.
    // A message limit of zero sets no such bound.
    EXPECT_THROW(TPYMMsgList(2, 3), cl::EAssertionFailed);
    EXPECT_NO_THROW(TPYMMsgList(0, 3));
}

TEST_F(MsgListTest, SortOrdersByPositionThenByAdding) {
    TPYMMsgList list;
    list.AddMessage(MsgAt<TWNTMsgError_IntegerExpected>(3, 5));
    list.AddMessage(MsgAt<TWNTMsgError_StringExpected>(1, 9));
    list.AddMessage(MsgAt<TWNTMsgError_NumberExpected>(3, 5));
    list.Sort();
    // Two messages share 3:5 and must keep the order in which they were added, so the sort has to
    // be stable.
    EXPECT_EQ(Describe(list), "StringExpected@1:9 IntegerExpected@3:5 NumberExpected@3:5");
}

TEST_F(MsgListTest, TextFillsPlaceholdersInOrderWithoutRescanning) {
    EXPECT_EQ(FillTextElems(u"x %s y %s", {u"a", u"b"}), u"x a y b");
    // The first value is itself "%s". It is copied and not filled again, so "b" goes to the second
    // placeholder.
    EXPECT_EQ(FillTextElems(u"%s%s", {u"%s", u"b"}), u"%sb");
    // Too few values, a lone percent sign and any letter other than s after it are treated as
    // programming errors.
    EXPECT_THROW(FillTextElems(u"x %s", {}), cl::EAssertionFailed);
    EXPECT_THROW(FillTextElems(u"100%", {}), cl::EAssertionFailed);
    EXPECT_THROW(FillTextElems(u"%d", {u"1"}), cl::EAssertionFailed);
    auto unknown = TPYMMsg::New<TPYMMsg_Error_UnknownSymbol>(*LineCol(1, 1), {u"#", u"035"});
    EXPECT_EQ(unknown->Text(), u"Unknown character '#' (code 035)");
    EXPECT_EQ(unknown->ID(), u"E0");
    // A kind also matches its descendants: a fatal error is an error, but a plain error is not
    // fatal.
    EXPECT_TRUE(unknown->IsOfKind({&TPYMMsgKind_Error::Kind()}));
    EXPECT_FALSE(unknown->IsOfKind({&TPYMMsgKind_FatalError::Kind()}));
    EXPECT_TRUE(MsgAt<TPYMMsg_FatalError_UnexpectedEOF>(1, 1)->IsOfKind({&TPYMMsgKind_Error::Kind()}));
    EXPECT_EQ(MsgAt<TPYMMsg_FatalError_UnexpectedEOF>(1, 1)->ID(), u"FE0");
}

TEST_F(MsgListTest, TextsExistInEnglishAndPolish) {
    auto message = MsgAt<TWNTMsgError_InstrSepExpected>(1, 1);
    EXPECT_EQ(message->Text(), u"\";\" expected");
    PYMLangManager().SetLangID(u"pl");
    // The text is looked up at each call and not stored in the message, so the same object answers
    // in the new language.
    EXPECT_EQ(message->Text(), u"Oczekiwano \";\"");
    EXPECT_EQ(TPYMMsgKind_FatalError::Kind().AsString(), u"B\u0142\u0105d krytyczny");
    PYMLangManager().SetLangID(u"en");
    EXPECT_EQ(TPYMMsgKind_Error::Kind().AsString(), u"Error");
}

TEST_F(MsgListTest, FindByKind) {
    TPYMMsgList list;
    list.AddMessage(MsgAt<TWNTMsgError_IntegerExpected>(1, 1));
    // The exception does not undo the adding: the fatal message stays at index 1, and the list
    // accepts another message afterwards.
    EXPECT_THROW(list.AddMessage(MsgAt<TPYMMsg_FatalError_UnexpectedEOF>(2, 1)), EMsgList_FatalError);
    list.AddMessage(MsgAt<TWNTMsgError_IntegerExpected>(3, 1));
    const TPYMMsgKindClass fatal = &TPYMMsgKind_FatalError::Kind();
    const TPYMMsgKindClass error = &TPYMMsgKind_Error::Kind();
    // The fatal message counts as an error too, hence 3.
    EXPECT_EQ(list.MessageCount({error}), 3);
    EXPECT_EQ(list.MessageCount({fatal}), 1);
    EXPECT_EQ(list.GetFirstByType({fatal}), 1);
    EXPECT_EQ(list.GetLastByType({error}), 2);
    // The search starts after the given index, and -1 means nothing was found. GetPrevByType
    // likewise starts before its index, so from 2 it finds the fatal message at 1.
    EXPECT_EQ(list.GetNextByType({fatal}, 1), -1);
    EXPECT_EQ(list.GetPrevByType({error}, 2), 1);
}

TEST_F(MsgListTest, WriteFormatsEveryMessageWithoutLineBreaks) {
    TPYMMsgList list;
    auto first = MsgAt<TWNTMsgError_IntegerExpected>(4, 2);
    first->SetFileName(u"a.zyr");
    list.AddMessage(std::move(first));
    list.AddMessage(MsgAt<TWNTMsgError_StringExpected>(7, 1));
    cl::MemoryStream out;
    {
        // The inner block ends the writer before the bytes are compared, so nothing can still be
        // waiting in it.
        cl::TextFileWriter writer(out);
        list.Write(writer);
    }
    // Only the line number is shown, not the column, and without a file name it stands alone in
    // brackets.
    EXPECT_EQ(out.Bytes(), "[Error E0] a.zyr(4): Integer expected[Error E0] (7): String expected");
}

TEST_F(MsgListTest, InsertIntoFileMarksLinesAndReplacesOldMarkers) {
    const std::string path = testing_support::TempDir() + "/marked.txt";
    {
        cl::MemoryStream content(std::string("Set A\r\n  N = x;\r\n//! old marker\r\nEnd;\r\n"));
        content.SaveToFile(cl::Utf8Decode(path));
    }
    TPYMMsgList list;
    list.AddMessage(MsgAt<TWNTMsgError_IntegerExpected>(2, 7));
    list.AddMessage(MsgAt<TWNTMsgError_InstrSepExpected>(9, 1));
    list.AddMessage(MsgAt<TWNTMsgError_StringExpected>(2, 2));
    list.InsertIntoFile(cl::Utf8Decode(path), u"//!");
    EXPECT_EQ(testing_support::ReadFileBytes(path), "Set A\r\n"
                                                    "  N = x;\r\n"
                                                    "//!^ Error: String expected\r\n"
                                                    "//!   ^ Error: Integer expected\r\n"
                                                    "End;\r\n"
                                                    "//!^ Error: \";\" expected\r\n");
}

} // namespace
