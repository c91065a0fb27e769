/*
 * Drives single-line and multi-line edit controls through real windows and compares what their
 * accessors report with what the window holds afterwards. A test gets a shown form, creates the
 * control with that form as its owner and gives it the form as parent before asking for Handle().
 * Input then takes one of two roads: setters such as SetText and SetSelText act from code, while
 * Type and RouteKey send characters and keys to the window handle. The road matters, since typing
 * marks an edit as modified and SetText does not.
 */
#include "tests/support/gui/StdControlTestSupport.h"

#include "classlib/gui/stdctrls/TEdit.h"
#include "classlib/gui/stdctrls/TMemo.h"

#include <gtest/gtest.h>

#include <string>

using namespace cl;
using stdtest::PressKey;
using stdtest::ShownForm;
using stdtest::Type;

namespace {

TEST(EditTest, TypingChangesTextFiresOnChangeAndSetsModified) {
    auto form = ShownForm();
    auto* edit = new TEdit(form.get());
    edit->SetParent(form.get());
    int changes = 0;
    std::u16string seen;
    // The handler reads the text through its sender, so the checks on seen also prove that the new
    // text is in place by the time OnChange is raised.
    edit->OnChange = [&](TObject* sender) {
        ++changes;
        seen = static_cast<TEdit*>(sender)->Text();
    };
    // A change from code raises OnChange once for the whole string, yet leaves Modified false:
    // that flag stands for the user's edits.
    edit->SetText(u"abc");
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(edit->Modified());

    // Typed characters go in at the caret, so it is first put behind the three letters of "abc".
    edit->SetSelStart(3);
    Type(edit->Handle(), u"dę");
    EXPECT_EQ(edit->Text(), u"abcdę");
    EXPECT_EQ(seen, u"abcdę");
    // One change came from SetText and one from each typed character: 1 + 2 = 3.
    EXPECT_EQ(changes, 3);
    EXPECT_TRUE(edit->Modified());
    edit->SetModified(false);
    EXPECT_FALSE(edit->Modified());

    // Backspace removes the character before the caret, as the user expects.
    Type(edit->Handle(), u"\b");
    EXPECT_EQ(edit->Text(), u"abcd");
    EXPECT_EQ(edit->GetTextProperty(u"Text"), u"abcd");

    // The window belongs to the platform's EDIT class under the control's class name.
    EXPECT_EQ(ustring(edit->ClassName()), u"TEdit");
    EXPECT_EQ(stdtest::ClassOf(edit->Handle()), u"TEdit");
    EXPECT_EQ(::SendMessageW(edit->Handle(), EM_GETLIMITTEXT, 0, 0) > 0, true);
}

TEST(EditTest, SelectionUndoAndClearSelection) {
    auto form = ShownForm();
    auto* edit = new TEdit(form.get());
    edit->SetParent(form.get());
    edit->SetText(u"Zażółć gęślą");
    // Positions count from zero: in "Zażółć gęślą" start 2 skips "Za", and length 4 covers "żółć".
    edit->SetSelStart(2);
    edit->SetSelLength(4);
    EXPECT_EQ(edit->SelStart(), 2);
    EXPECT_EQ(edit->SelLength(), 4);
    EXPECT_EQ(edit->SelText(), u"żółć");

    edit->ClearSelection();
    EXPECT_EQ(edit->Text(), u"Za gęślą");
    EXPECT_TRUE(edit->CanUndo());
    // The removal is undone as one step, which brings back all four letters and not just the last
    // one.
    edit->Undo();
    EXPECT_EQ(edit->Text(), u"Zażółć gęślą");

    edit->SelectAll();
    // Every letter here, the Polish ones included, is one UTF-16 unit: 6 + 1 space + 5 = 12.
    EXPECT_EQ(edit->SelLength(), 12);
    edit->SetSelText(u"x");
    EXPECT_EQ(edit->Text(), u"x");
    edit->ClearUndo();
    EXPECT_FALSE(edit->CanUndo());
}

TEST(EditTest, CutAndPasteThroughTheClipboardKeepPolishLetters) {
    auto form = ShownForm();
    auto* source = new TEdit(form.get());
    source->SetParent(form.get());
    auto* target = new TEdit(form.get());
    target->SetParent(form.get());
    target->SetTop(30);
    source->SetText(u"łódź 1");
    // The first four units of "łódź 1" are cut, so the space stays behind with the digit.
    source->SetSelStart(0);
    source->SetSelLength(4);
    source->CutToClipboard();
    EXPECT_EQ(source->Text(), u" 1");
    target->PasteFromClipboard();
    EXPECT_EQ(target->Text(), u"łódź");
    // Copying leaves the selection standing, so the paste replaces the whole text with itself. Had
    // the selection been lost, the word would stand there twice.
    target->SelectAll();
    target->CopyToClipboard();
    target->PasteFromClipboard();
    EXPECT_EQ(target->Text(), u"łódź");
}

// One property and its effect on typing: setUp configures the edit, typed is sent to its window,
// and expected is the text read back. The name becomes part of the test's name, so it must be
// unique and made of letters, digits or underscores.
struct TypedCase {
    const char* name;
    std::function<void(TEdit&)> setUp;
    std::u16string typed;
    std::u16string expected;
};

class EditTypingTest : public ::testing::TestWithParam<TypedCase> {};

TEST_P(EditTypingTest, TheWindowAppliesTheProperty) {
    auto form = ShownForm();
    auto* edit = new TEdit(form.get());
    edit->SetParent(form.get());
    // The property is set before any character is sent, because it is the typing that has to meet
    // it, not text already there.
    GetParam().setUp(*edit);
    Type(edit->Handle(), GetParam().typed);
    EXPECT_EQ(edit->Text(), GetParam().expected);
}

// MaxLength 3 drops "def" from "abcdef", the case rows convert Polish letters too, and ReadOnly
// lets nothing in. The password row expects the plain word back, since the mask changes what is
// drawn and not what Text() returns.
INSTANTIATE_TEST_SUITE_P(
    Properties, EditTypingTest,
    ::testing::Values(TypedCase{"MaxLength", [](TEdit& e) { e.SetMaxLength(3); }, u"abcdef", u"abc"},
                      TypedCase{"UpperCase", [](TEdit& e) { e.SetCharCase(ecUpperCase); }, u"aąb", u"AĄB"},
                      TypedCase{"LowerCase", [](TEdit& e) { e.SetCharCase(ecLowerCase); }, u"ŁÓD", u"łód"},
                      TypedCase{"ReadOnly", [](TEdit& e) { e.SetReadOnly(true); }, u"abc", u""},
                      TypedCase{"Password", [](TEdit& e) { e.SetPasswordChar(u'*'); }, u"tajne", u"tajne"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(EditTest, StylesSurviveRecreatingTheWindowWithTextAndModifiedKept) {
    auto form = ShownForm();
    auto* edit = new TEdit(form.get());
    edit->SetParent(form.get());
    Type(edit->Handle(), u"ab");
    // Kept for comparison only: once the password character is set, the control has another window
    // and this handle no longer belongs to it. That is why the later checks ask for Handle()
    // afresh.
    const HWND before = edit->Handle();
    edit->SetPasswordChar(u'#');
    EXPECT_NE(edit->Handle(), before);
    EXPECT_EQ(::SendMessageW(edit->Handle(), EM_GETPASSWORDCHAR, 0, 0), u'#');
    EXPECT_EQ(edit->Text(), u"ab");
    // The flag was set by typing into the old window, so the control must carry it over to the new
    // one along with the text.
    EXPECT_TRUE(edit->Modified());
    edit->SetBorderStyle(TBorderStyle::bsNone);
    EXPECT_EQ(::GetWindowLongPtrW(edit->Handle(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0);
    edit->SetHideSelection(false);
    EXPECT_NE(::GetWindowLongPtrW(edit->Handle(), GWL_STYLE) & ES_NOHIDESEL, 0);
    EXPECT_EQ(edit->Text(), u"ab");
}

TEST(EditTest, AutoSizeFitsOneLineOfTheFont) {
    auto form = ShownForm();
    auto* edit = new TEdit(form.get());
    edit->SetParent(form.get());
    const int small = edit->Height();
    edit->Font().SetSize(20);
    EXPECT_GT(edit->Height(), small + 10);
    // With automatic sizing off, the height is the caller's to choose and the font no longer
    // decides it.
    edit->SetAutoSize(false);
    edit->SetHeight(60);
    EXPECT_EQ(edit->Height(), 60);
}

TEST(EditTest, AutoSelectSelectsEverythingWhenFocusArrivesFromTheKeyboard) {
    auto form = ShownForm();
    auto* first = new TEdit(form.get());
    first->SetParent(form.get());
    auto* edit = new TEdit(form.get());
    edit->SetParent(form.get());
    edit->SetTop(40);
    edit->SetText(u"wartość");
    int entered = 0;
    edit->OnEnter = [&](TObject*) { ++entered; };
    // Another control takes the focus first, so that the next call is a real arrival and raises
    // OnEnter exactly once.
    first->SetFocus();
    edit->SetFocus();
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(edit->SelLength(), 7);

    edit->SetAutoSelect(false);
    // Setting the caret drops the seven-letter selection left by the first arrival; the zero below
    // then shows that the second arrival selected nothing.
    edit->SetSelStart(1);
    first->SetFocus();
    edit->SetFocus();
    EXPECT_EQ(edit->SelLength(), 0);
}

TEST(MemoTest, LinesReadAndChangeTheWindowTextWithCrLf) {
    auto form = ShownForm();
    auto* memo = new TMemo(form.get());
    memo->SetParent(form.get());
    Strings& lines = memo->Lines();
    EXPECT_EQ(lines.Count(), 0);
    lines.Add(u"pierwsza");
    lines.Add(u"druga");
    // An empty string is a line of its own: it adds a bare line break, seen as two breaks in a row
    // after "druga".
    lines.Add(u"");
    lines.Add(u"czwarta");
    EXPECT_EQ(lines.Count(), 4);
    EXPECT_EQ(memo->Text(), u"pierwsza\r\ndruga\r\n\r\nczwarta\r\n");
    EXPECT_EQ(lines[2], u"");
    EXPECT_EQ(lines[3], u"czwarta");

    // The indexes follow the list as it changes. After the insertion "druga" is at 2 and the empty
    // line at 3, so Put rewrites the former and Delete removes the latter, leaving "czwarta" at 3
    // for the next Delete. Three lines then remain, and index 3 is one past the end.
    lines.Insert(0, u"zero");
    lines.Put(2, u"DRUGA");
    lines.Delete(3);
    EXPECT_EQ(lines.Text(), u"zero\r\npierwsza\r\nDRUGA\r\nczwarta\r\n");
    lines.Delete(3);
    EXPECT_EQ(memo->Text(), u"zero\r\npierwsza\r\nDRUGA\r\n");
    EXPECT_THROW(lines.Get(3), EListError);

    // Bare line feeds are accepted and turned into CR LF in the window. The closing break ends
    // line "b" and does not open a third, empty line.
    lines.SetText(u"a\nb\n");
    EXPECT_EQ(lines.Count(), 2);
    lines.Add(u"c");
    EXPECT_EQ(memo->Text(), u"a\r\nb\r\nc\r\n");
    lines.Clear();
    EXPECT_EQ(lines.Count(), 0);
    EXPECT_EQ(memo->Text(), u"");
}

TEST(MemoTest, TypingEnterStartsALineAndTabsGoToTheMemoOnlyWhenWanted) {
    auto form = ShownForm();
    auto* memo = new TMemo(form.get());
    memo->SetParent(form.get());
    int changes = 0;
    memo->OnChange = [&](TObject*) { ++changes; };
    Type(memo->Handle(), u"ab\rc\t");
    EXPECT_EQ(memo->Lines().Count(), 2);
    EXPECT_EQ(memo->Lines()[0], u"ab");
    EXPECT_EQ(memo->Lines()[1], u"c");
    // The letters a and b, the Enter and the letter c make four changes; the tab is dropped and
    // raises nothing.
    EXPECT_EQ(changes, 4);
    memo->SetWantTabs(true);
    Type(memo->Handle(), u"\t");
    EXPECT_EQ(memo->Lines()[1], u"c\t");
    // Column first, then row, both from zero: behind "c" and the tab on the second line.
    EXPECT_EQ(memo->CaretPos(), (TPoint{2, 1}));
    // A line added after a typed last line starts a line of its own.
    memo->Lines().Add(u"d");
    // The typed line has no break at its end, so Add has to write one before "d" as well as one
    // after it.
    EXPECT_EQ(memo->Text(), u"ab\r\nc\t\r\nd\r\n");
    memo->Lines().Delete(2);
    EXPECT_EQ(memo->Text(), u"ab\r\nc\t\r\n");
}

TEST(MemoTest, TheTabKeyMovesTheFocusOnUnlessTheMemoWantsTabs) {
    auto form = ShownForm();
    auto* memo = new TMemo(form.get());
    memo->SetParent(form.get());
    auto* next = new TEdit(form.get());
    next->SetParent(form.get());
    next->SetTop(120);
    memo->SetFocus();
    wintest::RouteKey(memo->Handle(), VK_TAB);
    EXPECT_TRUE(next->Focused());
    memo->SetWantTabs(true);
    // The first Tab left the focus on the edit, so the memo must take it back before the key is
    // tried again.
    memo->SetFocus();
    wintest::RouteKey(memo->Handle(), VK_TAB);
    EXPECT_TRUE(memo->Focused());
}

TEST(MemoTest, SelectingFromCodeScrollsTheCaretIntoView) {
    auto form = ShownForm();
    auto* memo = new TMemo(form.get());
    memo->SetParent(form.get());
    memo->SetScrollBars(ssBoth);
    memo->SetReadOnly(true);
    memo->SetBounds(0, 0, 200, 80);
    std::u16string text;
    for (int i = 0; i < 100; ++i)
        text += u"wiersz " + std::u16string(1, static_cast<char16_t>(u'A' + i % 26)) + u"\r\n";
    memo->SetText(text);
    EXPECT_EQ(memo->Lines().Count(), 100);
    EXPECT_EQ(::SendMessageW(memo->Handle(), EM_GETFIRSTVISIBLELINE, 0, 0), 0);
    const int lineStart = static_cast<int>(::SendMessageW(memo->Handle(), EM_LINEINDEX, 90, 0));
    memo->SetSelStart(lineStart);
    memo->SetSelLength(3);
    EXPECT_GT(::SendMessageW(memo->Handle(), EM_GETFIRSTVISIBLELINE, 0, 0), 60);
    EXPECT_EQ(memo->SelLength(), 3);
    const LONG_PTR style = ::GetWindowLongPtrW(memo->Handle(), GWL_STYLE);
    EXPECT_NE(style & ES_MULTILINE, 0);
    EXPECT_NE(style & ES_READONLY, 0);
    EXPECT_NE(style & WS_VSCROLL, 0);
    EXPECT_NE(style & WS_HSCROLL, 0);
    Type(memo->Handle(), u"x");
    EXPECT_EQ(memo->Lines().Count(), 100);
}

} // namespace
