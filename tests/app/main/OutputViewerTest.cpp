// The output viewer of the real main window under Wine: the Output button
// shows the texts of all questions over the views, the go-to list selects a
// question's definition, Esc hides the viewer, a new click or a new project
// frees it; its save and copy buttons wear the main window's pictures.
#include "app/main/ProjectCommands.h"
#include "app/viewer/TZyrDianaForm.h"
#include "base/project/XWSkin.h"
#include "classlib/core/components/CallOut.h"
#include "classlib/gui/actions/TBasicAction.h"
#include "classlib/gui/extctrls/TImage.h"
#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/stdctrls/TMemo.h"
#include "classlib/text/Utf8.h"
#include "controls/buttons/TNxButton.h"
#include "questions/TZyrProject.h"
#include "questions/TZyrQList.h"
#include "questions/kinds/TZyrQ.h"
#include "skin/adapter/hooks/TbsaSkinAdapter.h"
#include "skin/adapter/hooks/TbsaSkinManager.h"
#include "skin/controls/checks/TbsSkinCheckRadioBox.h"
#include "skin/controls/lists/TbsSkinComboBox.h"
#include "tests/app/main/MainWindowSupport.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/WinTestSupport.h"
#include "treeview/text/TVStringTree.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>
#include <utility>

using namespace mainwindow;

namespace {

class OutputViewerTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Open();
        OpenData(CopySavFixture("sample.sav", folder_));
        // Q1 and Q10: a search for Q1 must not land on the line of Q10.
        Select({RootRows()[1]});
        Form().Part<cl::TBasicAction>(u"QSNGAdd_Action").Execute();
        Select({RootRows()[2]});
        Form().Part<cl::TBasicAction>(u"QSNGAdd_Action").Execute();
        qs::TZyrQList& questions = *Project().QList();
        ASSERT_EQ(questions.Count(), 2);
        questions.QAt(0)->SetID(u"Q10");
        questions.QAt(1)->SetID(u"Q1");
        Form().UpdateActions();
        ASSERT_TRUE(Enabled(u"Output_Button"));
    }
    zyr::TZyrDiana_Form& ClickOutput() {
        Form().Part<cl::TControl>(u"Output_Button").Click();
        wintest::App().ProcessMessages();
        zyr::TZyrDiana_Form* viewer = Form().OutputViewer();
        EXPECT_NE(viewer, nullptr);
        return *viewer;
    }
    void PressEsc() {
        char16_t key = 27;
        cl::CallOutLast(Form().OnKeyPress, &Form(), key);
    }
};

TEST_F(OutputViewerTest, CoversTheViewsWithTheTextsOfAllQuestions) {
    zyr::TZyrDiana_Form& viewer = ClickOutput();
    EXPECT_TRUE(viewer.Visible());
    EXPECT_EQ(viewer.Parent(), &Form());
    // Over the views; the window's top and bottom panels stay visible.
    EXPECT_EQ(viewer.BoundsRect(), Part<cl::TControl>(u"QV_Panel").BoundsRect());
    const qs::TZyrQList& questions = *Project().QList();
    EXPECT_EQ(viewer.VarMemo().Text(), questions.GetVARText(true));
    EXPECT_EQ(viewer.JobMemo().Text(), questions.GetJOBText(true));
    EXPECT_EQ(viewer.GoToCombo().Items().Count(), 2);
    const auto shot = testing_support::ScreenCapture::FromWindow(Form().Handle());
    shot.SavePng(testing_support::ScreenshotPath("app", "viewer_en.png"));
}

TEST_F(OutputViewerTest, TheGoToListSelectsQ1AndNotTheLineOfQ10) {
    zyr::TZyrDiana_Form& viewer = ClickOutput();
    viewer.GoToCombo().SetItemIndex(1);
    const cl::ustring text = viewer.VarMemo().Text();
    const int start = viewer.VarMemo().SelStart();

    EXPECT_EQ(text.substr(static_cast<size_t>(start), 4), u"*Q1 ");
    EXPECT_EQ(viewer.VarMemo().SelLength(), 3);
}

// Names beyond the code page are found too, and the texts take no typing.
TEST_F(OutputViewerTest, TheGoToListFindsNamesBeyondTheCodePageAndTheTextsTakeNoTyping) {
    const cl::ustring names[] = {u"Żółw", u"Ωμέγα", u"質問"};
    for (const cl::ustring& name : names) {
        SCOPED_TRACE(cl::Utf8Encode(name));
        Project().QList()->QAt(0)->SetID(name);
        zyr::TZyrDiana_Form& viewer = ClickOutput();
        EXPECT_EQ(viewer.GoToCombo().Items()[0].substr(0, name.size() + 5), name + u": ...");
        viewer.GoToCombo().SetItemIndex(0);
        const cl::ustring text = viewer.VarMemo().Text();
        const int start = viewer.VarMemo().SelStart();
        ASSERT_GE(start, 0);
        EXPECT_EQ(text.substr(static_cast<size_t>(start), name.size() + 2), u"*" + name + u" ");
        EXPECT_EQ(viewer.VarMemo().SelLength(), static_cast<int>(name.size()) + 1);
        for (cl::TMemo* memo : {&viewer.VarMemo(), &viewer.JobMemo()}) {
            const cl::ustring before = memo->Text();
            ::SendMessageW(memo->Handle(), WM_CHAR, L'x', 1);
            ::SendMessageW(memo->Handle(), WM_CHAR, VK_BACK, 1);
            EXPECT_EQ(memo->Text(), before) << cl::Utf8Encode(memo->Name());
        }
    }
}

// The go-to list with the focus and no question chosen yet shows its empty
// field with a focus frame, not a bar of the selection colour; once a
// question is chosen, its text stands on that colour.
TEST_F(OutputViewerTest, TheFocusedGoToListWithNothingChosenIsNoSolidBar) {
    zyr::TZyrDiana_Form& viewer = ClickOutput();
    auto& combo = viewer.GoToCombo();
    ASSERT_EQ(combo.ItemIndex(), -1);
    combo.SetFocus();
    wintest::App().ProcessMessages();
    ASSERT_TRUE(combo.Focused());
    const auto share = [&combo](const char* picture) {
        ::RedrawWindow(combo.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        wintest::App().ProcessMessages();
        const auto shot = testing_support::ScreenCapture::FromWindow(combo.Handle());
        shot.SavePng(testing_support::ScreenshotPath("app", picture));
        // Dark pixels: the selection colour and the text on it.
        int dark = 0;
        for (int y = 0; y < shot.Height(); ++y)
            for (int x = 0; x < shot.Width(); ++x) {
                const uint32_t pixel = shot.Pixel(x, y);
                dark += ((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF) < 3 * 128;
            }
        return static_cast<double>(dark) / (shot.Width() * shot.Height());
    };
    EXPECT_LT(share("viewer_goto_focused_empty.png"), 0.2);
    combo.SetItemIndex(0);
    combo.SetFocus();
    EXPECT_GT(share("viewer_goto_focused_chosen.png"), 0.2);
}

TEST_F(OutputViewerTest, TheLanguageSwitchChangesItsTexts) {
    zyr::TZyrDiana_Form& viewer = ClickOutput();
    auto& label = dynamic_cast<cl::TControl&>(*viewer.FindComponent(u"GoToQ_Label"));
    EXPECT_EQ(label.Caption(), u"Go to question definition of...");
    Part<skincontrols::TbsSkinCheckRadioBox>(u"FlagPL_Radio").Toggle();
    EXPECT_EQ(label.Caption(), u"Przejdź do definicji pytania...");
    wintest::App().ProcessMessages();
    Form().Repaint();
    const auto shot = testing_support::ScreenCapture::FromWindow(Form().Handle());
    shot.SavePng(testing_support::ScreenshotPath("app", "viewer_pl.png"));
}

// The same command looks the same in both windows: a picture, no stand-in text.
TEST_F(OutputViewerTest, ItsSaveAndCopyButtonsWearTheMainWindowsPictures) {
    zyr::TZyrDiana_Form& viewer = ClickOutput();
    for (const char16_t* name : {u"VARSave_Button", u"VARCopy_Button", u"JOBSave_Button", u"JOBCopy_Button"}) {
        SCOPED_TRACE(cl::Utf8Encode(name));
        auto& ours = dynamic_cast<nx::TNxButton&>(*viewer.FindComponent(name));
        auto& main = Part<nx::TNxButton>(name);
        EXPECT_EQ(ours.Caption(), u"");
        ASSERT_FALSE(ours.Glyph().Empty());
        ASSERT_EQ(ours.Glyph().Width(), main.Glyph().Width());
        ASSERT_EQ(ours.Glyph().Height(), main.Glyph().Height());
        int differing = 0;
        for (int y = 0; y < main.Glyph().Height(); ++y)
            for (int x = 0; x < main.Glyph().Width(); ++x)
                if (ours.Glyph().Canvas().Pixel(x, y) != main.Glyph().Canvas().Pixel(x, y)) ++differing;
        EXPECT_EQ(differing, 0);
    }
}

// The command column opens with the section's picture and ends with the way
// back to the editor, whole, at its bottom; the splitter between the texts
// stops at the smallest size instead of closing the JOB texts.
TEST_F(OutputViewerTest, ShowsItsSectionPictureTheWayBackAndASplitterThatNeverCloses) {
    zyr::TZyrDiana_Form& viewer = ClickOutput();
    const auto part = [&viewer](const char16_t* name) -> cl::TControl& {
        return dynamic_cast<cl::TControl&>(*viewer.FindComponent(name));
    };
    auto* image = dynamic_cast<cl::TImage*>(viewer.FindComponent(u"ZyrVAR_Image"));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->Parent(), &part(u"QLeft_Panel"));
    EXPECT_FALSE(image->Enabled());
    EXPECT_EQ(image->Hint(), u"Sekcja: DIANA");
    EXPECT_FALSE(image->Picture().Bitmap().Empty());
    EXPECT_LT(image->Top() + image->Height(), part(u"NxLabel4").Top() + 1);

    cl::TControl& column = part(u"QLeft_Panel");
    cl::TControl& back = part(u"Editor_Button");
    EXPECT_TRUE(back.Visible());
    EXPECT_EQ(back.Height(), 30);
    EXPECT_LE(back.Top() + back.Height(), column.ClientHeight());
    EXPECT_GE(back.Top() + back.Height(), column.ClientHeight() - 8);

    cl::TControl& splitter = part(u"VarsVals_Splitter");
    cl::TControl& job = part(u"JOB_Group");
    EXPECT_LT(splitter.Left(), job.Left()) << "the splitter moves the JOB side";
    {
        testing_support::InputDriver drag(splitter);
        ASSERT_TRUE(drag.PressAndHold());
        // Far enough right to leave the JOB side below its smallest size.
        EXPECT_TRUE(drag.DragOff({splitter.Width() / 2 + job.Width() - 60, splitter.Height() / 2}));
        drag.Release();
    }
    wintest::App().ProcessMessages();
    EXPECT_TRUE(job.Visible());
    EXPECT_GE(job.Width(), 200);
    KeepPicture("viewer_column");
}

// As the main window grows and shrinks again, the viewer follows its client
// area and the way back stays whole at the foot of the command column.
TEST_F(OutputViewerTest, TheWayBackStaysAtTheColumnsFootAsTheWindowIsSized) {
    zyr::TZyrDiana_Form& viewer = ClickOutput();
    const auto part = [&viewer](const char16_t* name) -> cl::TControl& {
        return dynamic_cast<cl::TControl&>(*viewer.FindComponent(name));
    };
    cl::TControl& column = part(u"QLeft_Panel");
    cl::TControl& back = part(u"Editor_Button");
    cl::TControl& lastCommand = part(u"JOBCopy_Button");
    const int height = Form().Height();
    for (int taller : {300, 120, 0}) {
        SCOPED_TRACE(taller);
        Form().SetBounds(Form().Left(), Form().Top(), Form().Width(), height + taller);
        wintest::App().ProcessMessages();
        EXPECT_TRUE(back.Visible());
        EXPECT_LE(back.Top() + back.Height(), column.ClientHeight());
        EXPECT_GE(back.Top() + back.Height(), column.ClientHeight() - 8);
        EXPECT_GT(back.Top(), lastCommand.Top() + lastCommand.Height());
    }
}

TEST_F(OutputViewerTest, EscHidesItAndANewClickOrANewProjectFreesIt) {
    const int controlsBefore = Form().ControlCount();
    zyr::TZyrDiana_Form* first = &ClickOutput();
    PressEsc();
    EXPECT_FALSE(first->Visible());
    // A second click builds one fresh viewer in place of the first.
    zyr::TZyrDiana_Form* second = &ClickOutput();
    EXPECT_TRUE(second->Visible());
    EXPECT_EQ(Form().ControlCount(), controlsBefore + 1) << "the first viewer is gone";
    host_->QueueButton(cl::mrNo);
    Form().Commands().New();
    EXPECT_EQ(Form().OutputViewer(), nullptr);
    PressEsc(); // nothing left to hide
}

// The viewer's buttons write all the questions with the header, also when
// only some were marked for the main window's commands of the selected ones
// before the viewer opened and one question row is selected in the tree.
TEST_F(OutputViewerTest, ItsButtonsWriteAllQuestionsWithTheHeaderWhateverWasSelected) {
    qs::TZyrQList& questions = *Project().QList();
    questions.QAt(0)->SetSelected(false);
    questions.QAt(1)->SetSelected(true);
    Select({RootRows()[1]});
    zyr::TZyrDiana_Form& viewer = ClickOutput();
    const auto button = [&viewer](const char16_t* name) -> cl::TControl& {
        return dynamic_cast<cl::TControl&>(*viewer.FindComponent(name));
    };
    for (int i = 0; i < questions.Count(); ++i) EXPECT_TRUE(questions.QAt(i)->Selected()) << i;
    const cl::ustring var = questions.GetVARText(true);
    const cl::ustring job = questions.GetJOBText(true);
    ASSERT_NE(var.find(u"*Q10 "), cl::ustring::npos);
    ASSERT_NE(var.find(u"*Q1 "), cl::ustring::npos);

    for (const auto& [name, expected] : {std::pair{u"VARCopy_Button", var}, std::pair{u"JOBCopy_Button", job}}) {
        SCOPED_TRACE(cl::Utf8Encode(name));
        PutClipboardText(L"before");
        button(name).Click();
        EXPECT_EQ(ClipboardText(), expected);
    }
    for (const auto& [name, file] :
         {std::pair{u"VARSave_Button", std::string("all.var")}, std::pair{u"JOBSave_Button", std::string("all.job")}}) {
        SCOPED_TRACE(cl::Utf8Encode(name));
        const std::string path = folder_ + "\\" + file;
        host_->QueueFile(Wide(path));
        button(name).Click();
        EXPECT_NE(::GetFileAttributesA(path.c_str()), INVALID_FILE_ATTRIBUTES);
    }
    EXPECT_TRUE(host_->AllAnswersUsed());
}

// Shown by a click on the Output button, the viewer takes the keyboard: the
// keys act on what is shown, not on the tree hidden behind it.
TEST_F(OutputViewerTest, ShownItTakesTheKeyboardFromTheTreeBehindIt) {
    ::SetForegroundWindow(Form().Handle());
    Tree().SetFocus();
    ASSERT_TRUE(wintest::PumpUntil([&] { return ::GetFocus() == Tree().Handle(); }));
    testing_support::InputDriver input(Part<cl::TControl>(u"Output_Button"));
    ASSERT_TRUE(input.Click());
    ASSERT_TRUE(wintest::PumpUntil([&] { return Form().OutputViewer() && Form().OutputViewer()->Visible(); }));
    zyr::TZyrDiana_Form& viewer = *Form().OutputViewer();
    EXPECT_TRUE(wintest::PumpUntil([&] { return ::IsChild(viewer.Handle(), ::GetFocus()); }))
        << "the keyboard is in window " << ::GetFocus();
    // Down picks the go-to list's first question and shows its definition.
    const tv::PVNode before = Tree().FocusedNode();
    ::keybd_event(VK_DOWN, 0, 0, 0);
    ::keybd_event(VK_DOWN, 0, KEYEVENTF_KEYUP, 0);
    EXPECT_TRUE(wintest::PumpUntil([&] { return viewer.GoToCombo().ItemIndex() == 0; }));
    EXPECT_EQ(Tree().FocusedNode(), before) << "the tree behind the viewer moved";
}

// With its go-to list dropped by Alt+Down, the first Esc closes the list alone; the next
// one goes back to the editor.
TEST_F(OutputViewerTest, EscClosesTheDroppedGoToListBeforeTheViewer) {
    ::SetForegroundWindow(Form().Handle());
    zyr::TZyrDiana_Form& viewer = ClickOutput();
    skincontrols::TbsSkinComboBox& list = viewer.GoToCombo();
    ASSERT_TRUE(wintest::PumpUntil([&] { return ::GetFocus() == list.Handle(); }));
    ::keybd_event(VK_MENU, 0, 0, 0);
    ::keybd_event(VK_DOWN, 0, 0, 0);
    ::keybd_event(VK_DOWN, 0, KEYEVENTF_KEYUP, 0);
    ::keybd_event(VK_MENU, 0, KEYEVENTF_KEYUP, 0);
    ASSERT_TRUE(wintest::PumpUntil([&] { return list.DroppedDown(); }));
    ::keybd_event(VK_ESCAPE, 0, 0, 0);
    ::keybd_event(VK_ESCAPE, 0, KEYEVENTF_KEYUP, 0);
    ASSERT_TRUE(wintest::PumpUntil([&] { return !list.DroppedDown(); }));
    // A Down behind the Esc picks the first question in the list still shown.
    ::keybd_event(VK_DOWN, 0, 0, 0);
    ::keybd_event(VK_DOWN, 0, KEYEVENTF_KEYUP, 0);
    EXPECT_TRUE(wintest::PumpUntil([&] { return list.ItemIndex() == 0; }));
    EXPECT_TRUE(viewer.Visible()) << "the Esc that closed the list hid the viewer";
    ::keybd_event(VK_ESCAPE, 0, 0, 0);
    ::keybd_event(VK_ESCAPE, 0, KEYEVENTF_KEYUP, 0);
    EXPECT_TRUE(wintest::PumpUntil([&] { return !viewer.Visible(); }));
}

// From the go-to list's question in the VAR text, Esc or a click on the way
// back returns to the editor with the keyboard in the variable tree again,
// where the arrows move on.
TEST_F(OutputViewerTest, BackFromTheTextsTheKeyboardIsInTheTreeAgain) {
    ::SetForegroundWindow(Form().Handle());
    const struct {
        const char* what;
        std::function<void(zyr::TZyrDiana_Form&)> back;
    } ways[] = {
        {"Esc",
         [](zyr::TZyrDiana_Form&) {
             ::keybd_event(VK_ESCAPE, 0, 0, 0);
             ::keybd_event(VK_ESCAPE, 0, KEYEVENTF_KEYUP, 0);
         }},
        {"a click on the way back",
         [](zyr::TZyrDiana_Form& viewer) {
             testing_support::InputDriver input(dynamic_cast<cl::TControl&>(*viewer.FindComponent(u"Editor_Button")));
             EXPECT_TRUE(input.Click());
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        zyr::TZyrDiana_Form& viewer = ClickOutput();
        viewer.GoToCombo().SetItemIndex(1);
        ASSERT_TRUE(wintest::PumpUntil([&] { return ::GetFocus() == viewer.VarMemo().Handle(); }));
        way.back(viewer);
        ASSERT_TRUE(wintest::PumpUntil([&] { return !viewer.Visible(); }));
        EXPECT_TRUE(wintest::PumpUntil([&] { return ::GetFocus() == Tree().Handle(); }))
            << "the keyboard is in window " << ::GetFocus();
        const tv::PVNode before = Tree().FocusedNode();
        ::keybd_event(VK_DOWN, 0, 0, 0);
        ::keybd_event(VK_DOWN, 0, KEYEVENTF_KEYUP, 0);
        EXPECT_TRUE(wintest::PumpUntil([&] { return Tree().FocusedNode() != before; }));
    }
    // With the viewer hidden, Esc is the focused control's: the keyboard stays
    // in the frequency table, where a Down behind the Esc moves on.
    Tree().SetFocusedNode(RootRows()[0]);
    Form().ShowFocusedFreq();
    auto& freq = Part<tv::TVStringTree>(u"Freq_VTree");
    ASSERT_GE(freq.RootNodeCount(), 2u);
    freq.SetFocus();
    freq.SetFocusedNode(freq.GetFirst());
    ASSERT_TRUE(wintest::PumpUntil([&] { return ::GetFocus() == freq.Handle(); }));
    for (WORD key : {VK_ESCAPE, VK_DOWN}) {
        ::keybd_event(static_cast<BYTE>(key), 0, 0, 0);
        ::keybd_event(static_cast<BYTE>(key), 0, KEYEVENTF_KEYUP, 0);
    }
    EXPECT_TRUE(wintest::PumpUntil([&] { return freq.FocusedNode() != freq.GetFirst(); }));
    EXPECT_EQ(::GetFocus(), freq.Handle());
}

// Its way back hides the viewer and keeps it, as Esc does; nothing else of
// the main window changes.
TEST_F(OutputViewerTest, TheWayBackHidesItAndKeepsIt) {
    zyr::TZyrDiana_Form& viewer = ClickOutput();
    dynamic_cast<cl::TControl&>(*viewer.FindComponent(u"Editor_Button")).Click();
    wintest::App().ProcessMessages();
    EXPECT_FALSE(viewer.Visible());
    EXPECT_EQ(Form().OutputViewer(), &viewer);
    EXPECT_TRUE(Part<cl::TControl>(u"QV_Panel").Visible());
    EXPECT_EQ(Project().QList()->Count(), 2);
}

// The viewer's memos take the skinned scroll bars from the main window's
// adapter, and nothing of them stays with the adapter once the viewer goes.
TEST_F(OutputViewerTest, ItsMemosAreSkinnedByTheMainWindowsAdapterUntilItIsFreed) {
    ASSERT_NE(xw::SkinAdapter, nullptr);
    skinadapter::TbsaSkinManager& manager = xw::SkinAdapter->Manager();
    const int subclasses = manager.SubclassCount();
    const int hooks = manager.HookCount();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        zyr::TZyrDiana_Form& viewer = ClickOutput();
        for (cl::TMemo* memo : {&viewer.VarMemo(), &viewer.JobMemo()})
            EXPECT_NE(manager.SubclassOf(memo), nullptr) << cl::Utf8Encode(memo->Name());
        EXPECT_EQ(manager.SubclassCount(), subclasses + 2);
        host_->QueueButton(cl::mrNo);
        Form().Commands().New();
        wintest::App().ProcessMessages();
        EXPECT_EQ(manager.SubclassCount(), subclasses);
        EXPECT_EQ(manager.HookCount(), hooks);
    }
}

} // namespace
