// The runner's verbs on a small form of plain and skinned controls: each
// verb reaches its component through the component's own setter or click,
// so the form's events fire; a step it cannot carry out ends the run with
// the line named; an exception no answer was queued for ends it too.
#include "tests/app/runner/ScenarioRunner.h"

#include "base/project/DialogHost.h"
#include "classlib/core/dialogs/DialogAnswerQueue.h"
#include "classlib/gui/actions/TAction.h"
#include "classlib/gui/buttons/TButton.h"
#include "classlib/gui/buttons/TCheckBox.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/menus/TMenuItem.h"
#include "classlib/gui/stdctrls/TComboBox.h"
#include "classlib/gui/stdctrls/TEdit.h"
#include "classlib/gui/stdctrls/TMemo.h"
#include "skin/controls/edits/TbsSkinSpinEdit.h"
#include "skin/forms/menus/SkinMenuHost.h"
#include "skin/forms/menus/TbsSkinPopupMenu.h"
#include "tests/app/runner/ScenarioDialogHost.h"
#include "tests/support/gui/WinTestSupport.h"
#include "treeview/text/TVStringTree.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace scenario;

namespace {

// The test form: a button, a check box, an edit, a memo, a spin edit, a
// two-column tree and a skinned popup menu one button opens.
struct TestWindow {
    // The form is created first because the menu host is built from it, and it becomes the main
    // form before a script plays, since ScenarioRunner needs a main form that exists and is shown.
    // The handlers set here only record what fired, so a test can tell an event from a mere change
    // of state.
    TestWindow() : form(wintest::MakeShownForm(500, 400)), host(form.get()) {
        form->SetName(u"TestForm");
        form->SetCaption(u"Runner test");
        wintest::App().SetMainForm(form.get());
        Place(button = new cl::TButton(form.get()), u"btnGo", 10, 10);
        button->SetCaption(u"Go");
        button->OnClick = [this](cl::TObject*) { ++clicks; };
        Place(check = new cl::TCheckBox(form.get()), u"cbAll", 10, 40);
        check->OnClick = [this](cl::TObject*) { ++checkClicks; };
        Place(edit = new cl::TEdit(form.get()), u"edTitle", 10, 70);
        // Filled only from the change event, so a matching editText proves that OnChange fired and
        // not just that the edit holds the text.
        edit->OnChange = [this](cl::TObject*) { editText = edit->Caption(); };
        Place(memo = new cl::TMemo(form.get()), u"mmInfo", 10, 100);
        Place(spin = new skincontrols::TbsSkinSpinEdit(form.get()), u"seCount", 10, 160);
        // Keeps every value in order, so a step that raised the event twice would show up as an
        // extra entry.
        spin->OnChange = [this](cl::TObject*) { spinChanges.push_back(spin->Value()); };
        MakeTree();
        MakeMenu();
        form->Show();
        wintest::App().ProcessMessages();
    }
    // Runs while all members are still alive. Afterwards they go in reverse order: texts, then the
    // tree, then the form. The tree is therefore taken off the form first, before the map its
    // OnGetText reads is gone, and the application lets go of the main form before that is
    // destroyed.
    ~TestWindow() {
        tree->SetParent(nullptr);
        wintest::App().SetMainForm(nullptr);
    }

    // The fixed size of 120 by 24 shows up in the dump: cbAll, placed at 10, 40, is expected there
    // as "rect":[10,40,120,24].
    void Place(cl::TControl* control, const char16_t* name, int x, int y) {
        control->SetName(name);
        control->SetParent(form.get());
        control->SetBounds(x, y, 120, 24);
    }
    // Builds three rows, q1/Sex, q2/Age and q3/Region. The nodes carry no text of their own; it
    // sits in texts under the node's pointer and OnGetText hands it out on request.
    void MakeTree() {
        tree = std::make_unique<tv::TVStringTree>();
        tree->SetName(u"tvVars");
        tree->SetParent(form.get());
        tree->SetBounds(200, 10, 280, 200);
        for (const char16_t* caption : {u"Name", u"Label"}) tree->Header().Columns().Add().SetText(caption);
        tree->Header().SetMainColumn(0);
        // Needed by the script that selects "Age,q3", which expects two rows to be selected at
        // once.
        tree->TreeOptions().SetSelectionOptions({tv::toMultiSelect});
        tree->HandleNeeded();
        for (const auto& row :
             std::vector<std::pair<cl::ustring, cl::ustring>>{{u"q1", u"Sex"}, {u"q2", u"Age"}, {u"q3", u"Region"}}) {
            tv::PVNode node = tree->AddChild(nullptr);
            texts[node] = {row.first, row.second};
        }
        // Column 1 gives the label; any other index, including one that stands for no column,
        // gives the name.
        tree->OnGetText = [this](tv::TBaseVTree&, tv::PVNode node, tv::TColumnIndex column, tv::TVSTTextType,
                                 cl::ustring& text) { text = column == 1 ? texts[node].second : texts[node].first; };
    }
    // The first two items have names and handlers of their own. The third gets neither and can be
    // reached only through its action, which is the second way a "menu" step has to find an item.
    void MakeMenu() {
        menu = new skinforms::TbsSkinPopupMenu(form.get());
        menu->SetName(u"pmRows");
        menu->SetHost(&host);
        for (const char16_t* name : {u"miFirst", u"miSecond"}) {
            auto* item = new cl::TMenuItem(form.get());
            item->SetName(name);
            item->SetCaption(name);
            // The pointer is captured by value and refers to a string literal, so it is still
            // valid when the item is picked long after this loop ended.
            item->OnClick = [this, name](cl::TObject*) { picked.push_back(name); };
            menu->Items().Add(item);
        }
        auto* action = new cl::TAction(form.get());
        action->SetName(u"acThird");
        action->SetCaption(u"Third");
        action->OnExecute = [this](cl::TObject*) { picked.push_back(u"acThird"); };
        auto* third = new cl::TMenuItem(form.get());
        third->SetAction(action);
        menu->Items().Add(third);
        Place(menuButton = new cl::TButton(form.get()), u"btnMenu", 10, 190);
        menuButton->OnClick = [this](cl::TObject*) { menu->Popup(100, 100); };
    }

    // Must stay declared before host: members are initialised in the order of declaration, and
    // host takes the form's pointer.
    wintest::FormPtr form;
    skinforms::SkinMenuHost host;
    cl::TButton* button = nullptr;
    cl::TCheckBox* check = nullptr;
    cl::TEdit* edit = nullptr;
    cl::TMemo* memo = nullptr;
    skincontrols::TbsSkinSpinEdit* spin = nullptr;
    // Held here, unlike the other controls, which are created with the form as their owner; hence
    // the extra step in the destructor.
    std::unique_ptr<tv::TVStringTree> tree;
    skinforms::TbsSkinPopupMenu* menu = nullptr;
    cl::TButton* menuButton = nullptr;
    std::map<tv::PVNode, std::pair<cl::ustring, cl::ustring>> texts;
    int clicks = 0;
    int checkClicks = 0;
    cl::ustring editText;
    std::vector<double> spinChanges;
    std::vector<cl::ustring> picked;
};

struct Played {
    ScenarioRunner::Outcome outcome;
    std::string log;
};

// Plays one script with a new runner and a new log. The answer queue is the one thing shared
// between calls, so it is emptied before the run as well as after it.
Played Play(const char* script) {
    cl::DialogAnswerQueue::Clear();
    std::ostringstream log;
    ScenarioRunner runner(wintest::App(), log);
    const auto outcome = runner.Play(ScenarioScript::Parse(script));
    // Answers a failed run left unused must not reach the next one.
    cl::DialogAnswerQueue::Clear();
    return {outcome, log.str()};
}

// A plain substring search, so a test can pin part of a dump line without spelling out the rest.
bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(ScenarioRunnerTest, VerbsReachTheirComponentsThroughTheirEvents) {
    TestWindow w;
    const Played run = Play("click btnGo\n"
                            "click BTNGO\n"
                            "set cbAll on\n"
                            "type edTitle Zażółć\n"
                            "set seCount 7\n"
                            "select tvVars Age,q3\n"
                            "dump\n");
    EXPECT_EQ(run.outcome, ScenarioRunner::Passed) << run.log;
    // Both clicks counted, though the second step wrote the name in capitals: component names
    // match without regard to case.
    EXPECT_EQ(w.clicks, 2);
    EXPECT_TRUE(w.check->Checked());
    EXPECT_EQ(w.checkClicks, 1);
    EXPECT_EQ(w.editText, u"Zażółć");
    EXPECT_EQ(w.spinChanges, std::vector<double>{7});
    // The rows are q1, q2 and q3 in that order. "Age" matches the second by its label and "q3" the
    // third by its name, so q1 stays unselected and the focus goes to the row listed first, q2.
    tv::PVNode first = w.tree->GetFirst();
    tv::PVNode second = w.tree->GetNext(first);
    EXPECT_FALSE(w.tree->Selected(first));
    EXPECT_TRUE(w.tree->Selected(second));
    EXPECT_TRUE(w.tree->Selected(w.tree->GetNext(second)));
    EXPECT_EQ(w.tree->FocusedNode(), second);

    // The array is left open on purpose of matching: further windows after the main form would not
    // fail this check.
    EXPECT_TRUE(Contains(run.log, "\"windows\":[\"Runner test\"")) << run.log;
    EXPECT_TRUE(Contains(run.log, "{\"name\":\"cbAll\",\"class\":\"TCheckBox\",\"text\":\"\",\"hint\":\"\","
                                  "\"enabled\":true,\"visible\":true,\"checked\":true,\"rect\":[10,40,120,24]"))
        << run.log;
    // The expected text is spelled as UTF-8 bytes, which is how the log writes it: \xC5\xBC is ż,
    // \xC3\xB3 is ó, \xC5\x82 is ł and \xC4\x87 is ć.
    EXPECT_TRUE(
        Contains(run.log, "\"name\":\"edTitle\",\"class\":\"TEdit\",\"text\":\"Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87\""));
    EXPECT_TRUE(Contains(run.log, "\"name\":\"seCount\",\"class\":\"TbsSkinSpinEdit\"")) << run.log;
    EXPECT_TRUE(Contains(run.log, "\"value\":\"7\"")) << run.log;
    EXPECT_TRUE(Contains(run.log, "{\"name\":\"tvVars\",\"columns\":[\"Name\",\"Label\"],\"rows\":["
                                  "{\"level\":0,\"texts\":[\"q1\",\"Sex\"]"))
        << run.log;
    EXPECT_TRUE(Contains(run.log, "\"texts\":[\"q2\",\"Age\"],\"color\":\"#000000\",\"bold\":false,\"stateImage\":-1,"
                                  "\"expanded\":false,\"selected\":true,\"focused\":true}"))
        << run.log;
    EXPECT_TRUE(Contains(run.log, "\"memos\":[{\"name\":\"mmInfo\",\"text\":\"\"}]")) << run.log;
}

// Selecting q1 also focuses it, so DOWN lands on the second row. The two letters arrive one step
// apart and give "aB": the second key adds to the text, and its capital is kept.
TEST(ScenarioRunnerTest, KeysGoToTheNamedControl) {
    TestWindow w;
    const Played run = Play("select tvVars q1\n"
                            "key tvVars DOWN\n"
                            "key edTitle a\n"
                            "key edTitle B\n");
    EXPECT_EQ(run.outcome, ScenarioRunner::Passed) << run.log;
    EXPECT_EQ(w.tree->FocusedNode(), w.tree->GetNext(w.tree->GetFirst()));
    EXPECT_EQ(w.editText, u"aB");
}

// Another program's window, started without taking the foreground, found
// once its process waits for input; closed with the test.
class ForeignWindow {
public:
    // When the process cannot be started this returns early with both the process handle and the
    // window null, so the destructor has nothing to undo and the test's assertion on Window()
    // reports it.
    ForeignWindow() {
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        // Without this flag Windows ignores wShowWindow.
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = SW_SHOWNOACTIVATE;
        // CreateProcessW may write to its command line, so it gets a modifiable buffer and not a
        // literal.
        std::wstring commandLine = L"notepad.exe";
        if (!::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                              &process_))
            return;
        ::WaitForInputIdle(process_.hProcess, 30000);
        ::EnumWindows(
            [](HWND window, LPARAM self) {
                // A lambda that captures nothing can serve as the C callback; the object comes in
                // through the LPARAM instead.
                auto& foreign = *reinterpret_cast<ForeignWindow*>(self);
                DWORD process = 0;
                ::GetWindowThreadProcessId(window, &process);
                // Returning TRUE moves on to the next window. The first visible one of the started
                // process is kept, and FALSE ends the search.
                if (process != foreign.process_.dwProcessId || !::IsWindowVisible(window)) return TRUE;
                foreign.window_ = window;
                return FALSE;
            },
            reinterpret_cast<LPARAM>(this));
    }
    // Ends the process without asking its window to close, waits up to 30 seconds for it to be
    // gone, then releases both handles CreateProcessW gave out.
    ~ForeignWindow() {
        if (!process_.hProcess) return;
        ::TerminateProcess(process_.hProcess, 0);
        ::WaitForSingleObject(process_.hProcess, 30000);
        ::CloseHandle(process_.hThread);
        ::CloseHandle(process_.hProcess);
    }
    // The object owns process handles; a copy would terminate the process and close them a second
    // time.
    ForeignWindow(const ForeignWindow&) = delete;
    ForeignWindow& operator=(const ForeignWindow&) = delete;

    HWND Window() const { return window_; }

private:
    // Zeroed, so a null hProcess means that no process was started.
    PROCESS_INFORMATION process_{};
    HWND window_ = nullptr;
};

// Another program that takes the foreground while a key is typed (as a
// second program on the same window server does) takes the keyboard: the
// run ends at that key, naming the window, and plays nothing after it.
TEST(ScenarioRunnerTest, AKeyEndsTheRunWhenAnotherProgramTakesTheForeground) {
    TestWindow w;
    const ForeignWindow other;
    ASSERT_NE(other.Window(), nullptr);
    // The switch happens inside the key-down event of F5, that is, while the runner is still
    // typing the key. "a" before it is unaffected, and "b" after it must not reach the edit.
    w.edit->OnKeyDown = [&](cl::TObject*, WORD& key, cl::TShiftState) {
        if (key == VK_F5) ::SetForegroundWindow(other.Window());
    };
    const Played run = Play("key edTitle a\nkey edTitle F5\nkey edTitle b\n");
    EXPECT_EQ(run.outcome, ScenarioRunner::StepFailed) << run.log;
    // The window's title stands between this fragment and the next one; it is left out because it
    // depends on the system.
    EXPECT_TRUE(Contains(run.log, "line 2: another program's window \\\"")) << run.log;
    EXPECT_TRUE(Contains(run.log, "\\\" took the foreground while the key was typed")) << run.log;
    EXPECT_EQ(w.editText, u"a");
}

// A "menu" step comes before the click that opens the menu: it only notes the item, which is
// picked once the popup opens. Each pick uses up its note, so the second click needs a "menu" step
// of its own.
TEST(ScenarioRunnerTest, MenuPicksAnItemOfTheMenuThatOpensNextByItsOwnOrItsActionsName) {
    TestWindow w;
    const Played run = Play("menu miSecond\n"
                            "click btnMenu\n"
                            "menu acThird\n"
                            "click btnMenu\n");
    EXPECT_EQ(run.outcome, ScenarioRunner::Passed) << run.log;
    EXPECT_EQ(w.picked, (std::vector<cl::ustring>{u"miSecond", u"acThird"}));
    // After the picks the host must have left its menu mode, or the popup would still count as
    // open.
    EXPECT_FALSE(w.host.Mode().InMenu());
}

TEST(ScenarioRunnerTest, AStepItCannotCarryOutEndsTheRunNamingItsLine) {
    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {"dump\nclick btnNone", "line 2: no component \\\"btnNone\\\""},
        {"select tvVars q9", "line 1: no row \\\"q9\\\" in \\\"tvVars\\\""},
        {"select btnGo q1", "line 1: \\\"btnGo\\\" (TButton) is not a text tree"},
        {"set edTitle 3", "line 1: \\\"edTitle\\\" (TEdit) has no value to set"},
        {"set cbAll maybe", "line 1: \\\"maybe\\\" is not on or off"},
        {"set seCount many", "line 1: \\\"many\\\" is not a number"},
        {"key edTitle PAUSE", "line 1: unknown key \\\"PAUSE\\\""},
        {"menu miNone\nclick btnMenu", "line 1: the menu \\\"pmRows\\\" has no item \\\"miNone\\\""},
        {"menu miFirst\nclick btnGo", "line 1: no menu opened for \\\"miFirst\\\""},
    };
    // Each case gets its own window, so nothing a failed script left behind affects the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        TestWindow w;
        const Played run = Play(c.script);
        EXPECT_EQ(run.outcome, ScenarioRunner::StepFailed);
        // Matches the whole JSON object, so a message with anything added at its end would fail.
        EXPECT_TRUE(Contains(run.log, std::string("{\"error\":\"") + c.error + "\"}")) << run.log;
    }
}

TEST(ScenarioRunnerTest, AnswersServeTheDialogSeamAndTheExceptionDisplayInTurn) {
    TestWindow w;
    // Installing a host hands back the one it replaces, which is kept and put back at the end of
    // the test. The name given here comes back in the log as the caption of the message box.
    auto previous = xw::InstallDialogHost(std::make_unique<ScenarioDialogHost>(u"Z-Y-R"));
    cl::ustring opened;
    int reply = 0;
    // One click shows two boxes in a row, which is why the script queues both answers before it.
    // The results go to locals that outlive both runs.
    w.button->OnClick = [&](cl::TObject*) {
        xw::DialogHost& host = xw::CurrentDialogHost();
        xw::FileDialogRequest request;
        request.Title = u"Open data file";
        // The marker overwrites the path left by the first run, so the second run's cancelled
        // dialog can be told from a stale result.
        if (!host.AskOpenFile(request, opened)) opened = u"<cancelled>";
        reply = host.ShowMessage(u"Save changes?", cl::mtConfirmation, {cl::mbYes, cl::mbNo, cl::mbCancel});
    };
    w.check->OnClick = [](cl::TObject*) { throw cl::Exception(u"Disk full"); };

    const Played answered = Play("answer open C:\\data\\a.sav\n"
                                 "answer msg NO\n"
                                 "click btnGo\n"
                                 "answer msg OK\n"
                                 "set cbAll on\n"
                                 "dump\n");
    EXPECT_EQ(answered.outcome, ScenarioRunner::Passed) << answered.log;
    EXPECT_EQ(opened, u"C:\\data\\a.sav");
    EXPECT_EQ(reply, cl::mrNo);
    // The three entries are matched as one block, which also fixes their order: open dialog,
    // message box, exception.
    EXPECT_TRUE(
        Contains(answered.log,
                 "{\"dialog\":\"open\",\"caption\":\"Open data file\",\"text\":\"\",\"answered\":true}\n"
                 "{\"dialog\":\"message\",\"caption\":\"Z-Y-R\",\"text\":\"Save changes?\",\"answered\":true}\n"
                 "{\"dialog\":\"exception\",\"caption\":\"Zyr tests\",\"text\":\"Disk full\",\"answered\":true}\n"))
        << answered.log;
    EXPECT_TRUE(Contains(answered.log, "\"messages\":[{\"kind\":\"open\""));

    // Unanswered, the seam's boxes take Cancel; the exception ends the run.
    const Played unanswered = Play("click btnGo\nset cbAll off\nset cbAll on\ndump\n");
    // The window is still the one the first run used, so the script sets cbAll both off and on:
    // whatever its state was, one of the two is a change and throws.
    EXPECT_EQ(unanswered.outcome, ScenarioRunner::ExceptionUnanswered) << unanswered.log;
    EXPECT_EQ(opened, u"<cancelled>");
    EXPECT_EQ(reply, cl::mrCancel);
    EXPECT_TRUE(
        Contains(unanswered.log, "{\"error\":\"an exception reached the default display unanswered: Disk full\"}"));
    // No dump in the log shows that the steps after the exception were not played.
    EXPECT_FALSE(Contains(unanswered.log, "\"windows\""));
    xw::InstallDialogHost(std::move(previous));
}

// A modal dialog a button of the test form opens: a check box, a combo box
// of three items and an OK button.
struct ModalDialog {
    // The handler put on the test form's button captures this object, so the dialog must exist
    // whenever that button is clicked. The tests declare it after the TestWindow and click only
    // through scripts played while both live.
    explicit ModalDialog(TestWindow& w) : form(new cl::TForm(&wintest::App())) {
        form->SetName(u"dlgOptions");
        form->SetCaption(u"Options");
        form->SetBounds(80, 80, 300, 200);
        check = Place<cl::TCheckBox>(u"cbWide", 10);
        combo = Place<cl::TComboBox>(u"cmbSize", 40);
        for (const char16_t* item : {u"small", u"medium", u"large"}) combo->Items().Add(item);
        combo->SetItemIndex(0);
        auto* ok = Place<cl::TButton>(u"btnOk", 70);
        // Setting a modal result is what ends the ShowModal loop below; the form is not closed
        // directly.
        ok->OnClick = [this](cl::TObject*) { form->SetModalResult(cl::mrOk); };
        // ShowModal returns only when the dialog has closed, so the click step that got here is
        // still running while later steps play. The control states are copied right after it, for
        // the test to compare.
        w.button->OnClick = [this](cl::TObject*) {
            result = form->ShowModal();
            checkedAtClose = check->Checked();
            indexAtClose = combo->ItemIndex();
        };
    }
    template <typename T>
    T* Place(const char16_t* name, int y) {
        auto* control = new T(form.get());
        control->SetName(name);
        control->SetParent(form.get());
        control->SetBounds(10, y, 120, 24);
        return control;
    }

    wintest::FormPtr form;
    cl::TCheckBox* check = nullptr;
    cl::TComboBox* combo = nullptr;
    // This and the two fields below start at values the scripts do not produce or expect to
    // change, so a dialog that never opened is noticed.
    cl::TModalResult result = cl::mrNone;
    bool checkedAtClose = false;
    int indexAtClose = -1;
};

TEST(ScenarioRunnerTest, StepsAfterAClickThatOpensAModalDialogRunInsideItsLoop) {
    TestWindow w;
    ModalDialog dialog(w);
    const Played run = Play("click btnGo\n"
                            "set cbWide on\n"
                            "set cmbSize 2\n"
                            "dump\n"
                            "click btnOk\n"
                            "set cbAll on\n"
                            "dump\n");
    EXPECT_EQ(run.outcome, ScenarioRunner::Passed) << run.log;
    EXPECT_EQ(dialog.result, cl::mrOk);
    EXPECT_TRUE(dialog.checkedAtClose);
    EXPECT_EQ(dialog.indexAtClose, 2);
    // The step after the dialog ran in the test form, once the dialog closed.
    EXPECT_TRUE(w.check->Checked());
    // Only the two dump steps write to this log, so its first line shows the windows while the
    // dialog is open and its second those after it closed.
    std::istringstream lines(run.log);
    std::string open, closed;
    std::getline(lines, open);
    std::getline(lines, closed);
    EXPECT_TRUE(Contains(open, "\"windows\":[\"Runner test\",\"Options\"]")) << open;
    EXPECT_TRUE(Contains(open, "{\"name\":\"cbWide\",\"class\":\"TCheckBox\",\"text\":\"\",\"hint\":\"\","
                               "\"enabled\":true,\"visible\":true,\"checked\":true"))
        << open;
    EXPECT_TRUE(Contains(open, "\"value\":\"2\",\"items\":[\"small\",\"medium\",\"large\"]")) << open;
    EXPECT_FALSE(Contains(closed, "Options")) << closed;
}

// Neither script closes the dialog itself. The runner must do so, or ShowModal would not return
// and Play would hang, and the result the form sees is mrCancel whether the script ran out or
// failed.
TEST(ScenarioRunnerTest, AScriptThatEndsOrFailsInsideAModalDialogLeavesItAsCancelWould) {
    struct Case {
        const char* script;
        ScenarioRunner::Outcome outcome;
        // Null for a run that passes and so has no error to look for.
        const char* error;
    };
    const Case cases[] = {
        {"click btnGo\nset cbWide on\n", ScenarioRunner::Passed, nullptr},
        {"click btnGo\nclick btnNone\nset cbAll on\n", ScenarioRunner::StepFailed,
         "{\"error\":\"line 2: no component \\\"btnNone\\\"\"}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        TestWindow w;
        ModalDialog dialog(w);
        const Played run = Play(c.script);
        EXPECT_EQ(run.outcome, c.outcome) << run.log;
        EXPECT_EQ(dialog.result, cl::mrCancel);
        EXPECT_FALSE(dialog.form->Visible());
        // Nothing after a failure runs.
        EXPECT_FALSE(w.check->Checked());
        if (c.error) {
            EXPECT_TRUE(Contains(run.log, c.error)) << run.log;
        }
    }
}

} // namespace
