// The skin adapter and the skinned message dialog in the real main window:
// its two trees get skinned scroll bars, and the project base's message boxes
// and the default exception display show the skinned dialog through the one
// dialog seam, whatever the answer queue of test runs holds; the program
// installs that seam once, over its own progress window.
#include "app/main/MainSkins.h"
#include "app/main/ProjectCommands.h"
#include "app/main/SkinnedDialogHost.h"
#include "app/main/ZyrAppForm.h"
#include "app/progress/ProgressWindowSession.h"
#include "base/project/XWDialogs.h"
#include "base/project/XWSkin.h"
#include "classlib/core/Exception.h"
#include "classlib/core/ScopeGuard.h"
#include "classlib/core/dialogs/DialogAnswerQueue.h"
#include "classlib/gui/buttons/TButton.h"
#include "classlib/gui/comctrls/TToolBar.h"
#include "classlib/gui/extctrls/TPanel.h"
#include "classlib/gui/window/WindowProcLink.h"
#include "questions/TZyrProject.h"
#include "skin/adapter/dialogs/TbsMessageForm.h"
#include "skin/adapter/dialogs/TbsSkinMessage.h"
#include "skin/adapter/filedialogs/TbsOpenDlgForm.h"
#include "skin/adapter/filedialogs/TbsSkinOpenDialog.h"
#include "skin/adapter/hooks/TbsaScrollSubclass.h"
#include "skin/adapter/hooks/TbsaSkinAdapter.h"
#include "skin/adapter/hooks/TbsaSkinManager.h"
#include "skin/adapter/hooks/TbsaWinScroll.h"
#include "skin/adapter/shell/ShellFoldersSession.h"
#include "skin/adapter/subclasses/bars/TbsaToolBarSubclass.h"
#include "skin/adapter/subclasses/base/SubclassFamily.h"
#include "skin/adapter/subclasses/buttons/TbsaButtonSubclass.h"
#include "skin/adapter/subclasses/buttons/TbsaPanelSubclass.h"
#include "skin/controls/buttons/TbsSkinButton.h"
#include "skin/controls/edits/TbsSkinEdit.h"
#include "skin/controls/labels/TbsSkinStdLabel.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/forms/form/component/TbsBusinessSkinForm.h"
#include "tests/app/main/MainWindowSupport.h"
#include "tests/base/spss/SavBuilder.h"
#include "tests/base/spss/SavTestHelpers.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/OnScreen.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/WinTestSupport.h"
#include "treeview/text/TVStringTree.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <functional>
#include <string>

using namespace mainwindow;

namespace {

WORD gAnswerKey = 0;
skinadapter::TbsMessageForm* gAnswerBox = nullptr;

// Presses the answer key once the box is the active window in its own modal
// loop, where the key goes (a tick of that loop looks).
void CALLBACK PressAnswerKey(HWND, UINT, UINT_PTR id, DWORD) {
    if (!gAnswerBox || !gAnswerBox->HandleAllocated() || ::GetActiveWindow() != gAnswerBox->Handle()) return;
    ::KillTimer(nullptr, id);
    gAnswerBox = nullptr;
    INPUT input[2]{};
    input[0].type = input[1].type = INPUT_KEYBOARD;
    input[0].ki.wVk = input[1].ki.wVk = gAnswerKey;
    input[1].ki.dwFlags = KEYEVENTF_KEYUP;
    ::SendInput(2, input, sizeof(INPUT));
}

// The queue off and the skinned host installed while it lives; what the
// dialog showed is kept.
class SkinnedDialogsOn {
public:
    explicit SkinnedDialogsOn(WORD key) {
        gAnswerKey = key;
        cl::DialogAnswerQueue::Enable(false);
        previous_ = xw::InstallDialogHost(std::make_unique<zyr::SkinnedDialogHost>(xw::CreatePlatformDialogHost()));
        skinadapter::TbsSkinMessage::OnBeforeShowModal = [this](skinadapter::TbsMessageForm& form) {
            caption = form.Caption();
            text = form.Message->Caption();
            skinned = form.BSF->SkinData() == xw::DlgSkinData;
            gAnswerBox = &form;
            ::SetTimer(nullptr, 0, 10, PressAnswerKey);
        };
    }
    SkinnedDialogsOn(const SkinnedDialogsOn&) = delete;
    SkinnedDialogsOn& operator=(const SkinnedDialogsOn&) = delete;
    ~SkinnedDialogsOn() {
        skinadapter::TbsSkinMessage::OnBeforeShowModal = {};
        xw::InstallDialogHost(std::move(previous_));
        cl::DialogAnswerQueue::Enable(true);
    }
    cl::ustring caption;
    cl::ustring text;
    bool skinned = false;

private:
    std::unique_ptr<xw::DialogHost> previous_;
};

cl::ustring gTypedName;
skinadapter::TbsOpenDlgForm* gOpenDialog = nullptr;

// Types the name and Enter into the open dialog, one after the other, once
// its name box has the focus in its own modal loop (a tick of that loop looks).
void CALLBACK TypeTheName(HWND, UINT, UINT_PTR id, DWORD) {
    if (!gOpenDialog || !gOpenDialog->FileNameEdit->HandleAllocated() ||
        ::GetFocus() != gOpenDialog->FileNameEdit->Handle())
        return;
    ::KillTimer(nullptr, id);
    testing_support::InjectText(gTypedName);
    testing_support::InjectKey(VK_RETURN);
}

// Gives up on a dialog left open, so a failing run ends.
void CALLBACK CloseTheDialog(HWND, UINT, UINT_PTR id, DWORD) {
    ::KillTimer(nullptr, id);
    if (gOpenDialog && gOpenDialog->ModalResult() == cl::mrNone) gOpenDialog->SetModalResult(cl::mrCancel);
}

// What a message box test does from the box's modal loop: once the screen
// shows the box whole (the skin's dialog close button drawn), its picture is
// kept and the box answered; a box that never shows is ended after a
// deadline, with another answer.
struct BoxStep {
    skinadapter::TbsMessageForm* box = nullptr;
    std::string folder;
    std::string picture;
    std::function<void(skinadapter::TbsMessageForm&)> answer;
    int ticks = 0;
    bool answered = false;
};
BoxStep* gBoxStep = nullptr;

void CALLBACK PictureAndAnswerTheBox(HWND, UINT, UINT_PTR, DWORD) {
    BoxStep& step = *gBoxStep;
    // A bound, not a wait: the answer goes as soon as the screen shows the
    // box. Under a busy machine the box's fade-in can take seconds.
    constexpr int kDeadlineTicks = 1200;
    if (step.box == nullptr || step.answered) return;
    if (++step.ticks > kDeadlineTicks) {
        step.box->SetModalResult(cl::mrAbort);
        return;
    }
    if (!step.box->HandleAllocated() || !::IsWindowVisible(step.box->Handle())) return;
    const testing_support::ScreenCapture shot = testing_support::ScreenCapture::FromWindow(step.box->Handle());
    if (!ShowsDialogCloseButton(shot, *step.box)) return;
    shot.SavePng(testing_support::ScreenshotPath(step.folder, step.picture));
    step.answered = true;
    step.answer(*step.box);
}

// The skin's dialog close button, clicked with the real mouse.
void ClickTheDialogClose(skinadapter::TbsMessageForm& box) {
    const skinforms::CaptionButtons& buttons = box.BSF->Buttons();
    const cl::TRect& place =
        buttons.Objects()[static_cast<std::size_t>(buttons.GetIndex(u"dialogclosebutton"))].ObjectRect;
    RECT window{};
    ::GetWindowRect(box.Handle(), &window);
    const cl::TPoint at{window.left + place.Left + place.Width() / 2, window.top + place.Top + place.Height() / 2};
    testing_support::InjectMouse(at);
    testing_support::InjectMouse(at, MOUSEEVENTF_LEFTDOWN);
    testing_support::InjectMouse(at, MOUSEEVENTF_LEFTUP);
}
} // namespace

class MainWindowSkinnedDialogsTest : public MainWindowTest {
protected:
    void TearDown() override {
        testing_support::ParkPointer();
        MainWindowTest::TearDown();
    }
};

namespace {

// A data file of many labelled variables and a few cases: more rows than the tree shows.
std::string WriteManyVariables(const std::string& folder, int variables) {
    SavBuilder file;
    file.Header(2, 0, variables);
    for (int i = 1; i <= variables; ++i)
        file.Variable(0, "v" + std::to_string(i), 3, 0, "Question number " + std::to_string(i) + " of the long survey");
    file.End();
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < variables; ++i) file.Double(1 + (i + c) % 5);
    const std::string path = folder + "/many.sav";
    std::ofstream(path, std::ios::binary) << file.bytes;
    return path;
}

} // namespace

TEST_F(MainWindowSkinnedDialogsTest, BothTreesGetSkinnedBarsFromTheWindowsAdapter) {
    Open();
    ASSERT_NE(xw::SkinAdapter, nullptr);
    skinadapter::TbsaSkinManager& manager = xw::SkinAdapter->Manager();
    auto* vars = dynamic_cast<skinadapter::TbsaScrollSubclass*>(manager.SubclassOf(&Tree()));
    auto* freq =
        dynamic_cast<skinadapter::TbsaScrollSubclass*>(manager.SubclassOf(&Part<tv::TVStringTree>(u"Freq_VTree")));
    ASSERT_NE(vars, nullptr);
    ASSERT_NE(freq, nullptr);
    EXPECT_EQ(xw::SkinAdapter->ScrollSubclass().Text(), u"vars_vtree\r\nfreq_vtree\r\n");
    // The adapter draws from the dialogs' controls skin, not the form's.
    EXPECT_EQ(xw::SkinAdapter->SkinData(), &Form().Skins().Controls());

    OpenData(WriteManyVariables(FreshFolder("bars"), 300));
    SCROLLBARINFO info{};
    info.cbSize = sizeof(info);
    // Until the tree shows its bar and the overlay lies over it.
    wintest::PumpUntil([&] {
        ::GetScrollBarInfo(Tree().Handle(), OBJID_VSCROLL, &info);
        RECT placed{};
        ::GetWindowRect(vars->VScrollWnd()->Handle(), &placed);
        return (info.rgstate[0] & STATE_SYSTEM_INVISIBLE) == 0 && placed.top == info.rcScrollBar.top;
    });
    ASSERT_EQ(info.rgstate[0] & STATE_SYSTEM_INVISIBLE, 0u) << "the data file fills more than the tree shows";
    RECT overlay{};
    ::GetWindowRect(vars->VScrollWnd()->Handle(), &overlay);
    EXPECT_EQ(overlay.top, info.rcScrollBar.top);
    EXPECT_EQ(overlay.bottom, info.rcScrollBar.bottom);
    EXPECT_EQ(overlay.left, info.rcScrollBar.left);

    // A real thumb drag scrolls the tree in proportion and ends the scroll on release.
    std::vector<WPARAM> codes;
    cl::WindowProcLink recorder(nullptr, &Tree(), [&](cl::TMessage& m, const cl::TWndMethod& next) {
        if (m.Msg == WM_VSCROLL) codes.push_back(LOWORD(m.WParam));
        next(m);
    });
    SCROLLINFO range{};
    range.cbSize = sizeof(range);
    range.fMask = SIF_ALL;
    ::GetScrollInfo(Tree().Handle(), SB_VERT, &range);
    const cl::TRect thumb = vars->GetVThumbRect();
    RECT frame{};
    ::GetWindowRect(Tree().Handle(), &frame);
    const cl::TPoint start{frame.left + (thumb.Left + thumb.Right) / 2, frame.top + (thumb.Top + thumb.Bottom) / 2};
    const int track = vars->GetVTrackRect().Height();
    const int move = track / 3;
    testing_support::InjectMouse(start, MOUSEEVENTF_LEFTDOWN);
    ASSERT_TRUE(wintest::PumpUntil([&] { return vars->Dragging(); }));
    for (int step = 1; step <= 4; ++step) {
        EXPECT_TRUE(testing_support::MouseTaken({start.X, start.Y + move * step / 4}));
    }
    testing_support::InjectMouse({start.X, start.Y + move}, MOUSEEVENTF_LEFTUP);
    ASSERT_TRUE(wintest::PumpUntil([&] { return !vars->Dragging(); }));
    wintest::App().ProcessMessages();
    EXPECT_NEAR(-Tree().OffsetY(), static_cast<double>(move) / track * (range.nMax - range.nMin), range.nMax / 50.0);
    ASSERT_FALSE(codes.empty());
    EXPECT_EQ(codes.back(), static_cast<WPARAM>(SB_ENDSCROLL));
    recorder.Reset();

    ::SetForegroundWindow(Form().Handle());
    ::RedrawWindow(Form().Handle(), nullptr, nullptr,
                   RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    const auto shot = wintest::CaptureWhenStill(Form().Handle(), 100);
    EXPECT_TRUE(shot.SavePng(testing_support::ScreenshotPath("skin_adapter", "main_trees_bars.png")));
}

// The window's adapter knows every kind of control, not the scroll kind
// alone: a button, a panel and a tool bar named in the list of their kind are
// hooked by the subclass of that kind, which draws them from the elements the
// adapter's settings name.
TEST_F(MainWindowSkinnedDialogsTest, TheWindowsAdapterHooksEachKindNamedInItsList) {
    Open();
    ASSERT_NE(xw::SkinAdapter, nullptr);
    skinadapter::TbsaSkinAdapter& adapter = *xw::SkinAdapter;
    const auto add = [&](cl::TWinControl* control, const cl::ustring& name) {
        control->SetName(name);
        control->SetParent(&Form());
        control->SetBounds(10, 10, 80, 26);
        return control;
    };
    struct Case {
        cl::TWinControl* control;
        cl::ustring_view kind;
        bool (*isOfKind)(skinadapter::TbsaSubclass*);
    };
    const Case cases[]{
        {add(new cl::TButton(&Form()), u"Probe_Button"), skinadapter::kButtonKind,
         [](skinadapter::TbsaSubclass* s) { return dynamic_cast<skinadapter::TbsaButtonSubclass*>(s) != nullptr; }},
        {add(new cl::TPanel(&Form()), u"Probe_Panel"), skinadapter::kPanelKind,
         [](skinadapter::TbsaSubclass* s) { return dynamic_cast<skinadapter::TbsaPanelSubclass*>(s) != nullptr; }},
        {add(new cl::TToolBar(&Form()), u"Probe_ToolBar"), skinadapter::kToolBarKind,
         [](skinadapter::TbsaSubclass* s) { return dynamic_cast<skinadapter::TbsaToolBarSubclass*>(s) != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind.begin(), c.kind.end()));
        adapter.AddControl(c.control, adapter.KindList(c.kind));
        EXPECT_TRUE(c.isOfKind(adapter.Manager().SubclassOf(c.control)));
        adapter.RemoveControl(c.control);
    }
}

TEST_F(MainWindowSkinnedDialogsTest, ProjectMessageBoxShowsTheSkinnedDialogThroughTheSeam) {
    Open();
    SkinnedDialogsOn dialogs(VK_ESCAPE);
    EXPECT_EQ(xw::SkinMessageBox(u"Save the changes to the project?", xw::mtConfirmation,
                                 {xw::mbYes, xw::mbNo, xw::mbCancel}),
              cl::mrCancel);
    EXPECT_EQ(dialogs.text, u"Save the changes to the project?");
    EXPECT_EQ(dialogs.caption, u"Confirm");
    EXPECT_TRUE(dialogs.skinned) << "in the dialog skin the main window published";
}

TEST_F(MainWindowSkinnedDialogsTest, DefaultExceptionDisplayShowsTheSkinnedDialog) {
    Open();
    SkinnedDialogsOn dialogs(VK_RETURN);
    zyr::ShowSkinnedException(std::make_exception_ptr(cl::Exception(u"The file cannot be written.")));
    EXPECT_EQ(dialogs.text, u"The file cannot be written.");
    EXPECT_EQ(dialogs.caption, u"Error");
}

TEST_F(MainWindowSkinnedDialogsTest, TheProgramsHostNeverAsksTheTestAnswerQueue) {
    Open();
    SkinnedDialogsOn dialogs(VK_ESCAPE);
    // A queued answer is for test hosts only: the program's host shows its dialog.
    cl::DialogAnswerQueue::Enable(true);
    cl::DialogAnswerQueue::Clear();
    cl::DialogAnswerQueue::PushAnswer(cl::mrYes);
    zyr::SkinnedDialogHost host(xw::CreatePlatformDialogHost());
    EXPECT_NE(host.ShowMessage(u"Close the project?", xw::mtConfirmation, {xw::mbYes, xw::mbNo}), cl::mrYes);
    EXPECT_EQ(dialogs.text, u"Close the project?");
    EXPECT_TRUE(cl::DialogAnswerQueue::Records().empty());
    cl::DialogAnswerQueue::Clear();
}

TEST_F(MainWindowSkinnedDialogsTest, TheInstalledHostReportsInTheProgramsProgressWindow) {
    Open();
    auto previous = xw::InstallDialogHost(xw::CreatePlatformDialogHost());
    const auto onException = wintest::App().OnException;
    zyr::InstallSkinnedDialogs(wintest::App());
    EXPECT_NE(dynamic_cast<zyr::SkinnedDialogHost*>(&xw::CurrentDialogHost()), nullptr);
    {
        const std::unique_ptr<xw::ProgressSession> progress = xw::CurrentDialogHost().BeginProgress(u"Saving");
        EXPECT_NE(dynamic_cast<zyr::ProgressWindowSession*>(progress.get()), nullptr);
    }
    wintest::App().OnException = onException;
    xw::InstallDialogHost(std::move(previous));
}

TEST_F(MainWindowSkinnedDialogsTest, OpenDataTypedIntoTheSkinnedOpenDialogInTheCurrentLanguage) {
    struct Case {
        xw::TXWLangSet lang;
        const char16_t* openButton;
    };
    const Case cases[]{{xw::ls_EN, u"&Open"}, {xw::ls_PL, u"&Otw\u00f3rz"}};
    skinadapter::ShellFoldersSession shellFolders;
    for (const Case& c : cases) {
        Open();
        Form().SetLangSet(c.lang);
        const std::string sav = CopySavFixture("sample.sav", FreshFolder(c.lang == xw::ls_PL ? "pl" : "en"));
        gTypedName = Wide(sav);
        SkinnedDialogsOn on(VK_RETURN);
        cl::ustring openCaption;
        bool skinned = false;
        UINT_PTR giveUp = 0;
        skinadapter::TbsSkinOpenDialog::OnBeforeShowModal = [&](skinadapter::TbsOpenDlgForm& form) {
            gOpenDialog = &form;
            openCaption = form.OpenButton->Caption();
            skinned = form.BSF->SkinData() == xw::DlgSkinData && xw::DlgSkinData != nullptr;
            ::SetForegroundWindow(form.Handle());
            ::SetTimer(nullptr, 0, 10, TypeTheName);
            giveUp = ::SetTimer(nullptr, 0, 5000, CloseTheDialog);
        };
        Form().Commands().OpenData();
        // The give-up timer of a dialog that closed in time must not fire into the
        // next language's dialog.
        if (giveUp != 0) ::KillTimer(nullptr, giveUp);
        wintest::App().ProcessMessages();
        skinadapter::TbsSkinOpenDialog::OnBeforeShowModal = {};
        gOpenDialog = nullptr;
        EXPECT_TRUE(skinned);
        EXPECT_EQ(openCaption, c.openButton);
        EXPECT_EQ(Project().FSAVFileName, Wide(sav));
        EXPECT_FALSE(RootRows().empty()) << "the variables are listed";
        Close();
    }
}

// A message box has no border icons: its frame shows the skin's dialog close
// button, in each of the program's four skins, and a click on it closes the
// box as its Cancel button would.
TEST_F(MainWindowSkinnedDialogsTest, AMessageBoxShowsTheDialogCloseButtonWhoseClickCancelsIt) {
    Open();
    testing_support::ParkPointer();
    cl::DialogAnswerQueue::Enable(false);
    std::unique_ptr<xw::DialogHost> previous =
        xw::InstallDialogHost(std::make_unique<zyr::SkinnedDialogHost>(xw::CreatePlatformDialogHost()));
    skincore::TbsCompressedStoredSkin* own = xw::DlgSkinData->CompressedStoredSkin();
    const cl::ScopeGuard restore([&] {
        skinadapter::TbsSkinMessage::OnBeforeShowModal = {};
        xw::InstallDialogHost(std::move(previous));
        cl::DialogAnswerQueue::Enable(true);
        xw::DlgSkinData->SetCompressedStoredSkin(own);
        gBoxStep = nullptr;
    });
    for (int s = 0; s < xw::kStoredSkinCount; ++s) {
        SCOPED_TRACE("skin " + std::to_string(s));
        xw::DlgSkinData->SetCompressedStoredSkin(xw::StoredSkins.at(static_cast<std::size_t>(s)));
        BoxStep step{.folder = "app/dialog_close",
                     .picture = "message_skin" + std::to_string(s) + ".png",
                     .answer = ClickTheDialogClose};
        gBoxStep = &step;
        skinadapter::TbsSkinMessage::OnBeforeShowModal = [&step](skinadapter::TbsMessageForm& box) {
            EXPECT_EQ(ShownCaptionButtons(box), "dialogclosebutton");
            step.box = &box;
        };
        const UINT_PTR timer = ::SetTimer(nullptr, 0, 25, PictureAndAnswerTheBox);
        const int answer = xw::SkinMessageBox(u"Save the changes to the project?", xw::mtConfirmation,
                                              {xw::mbYes, xw::mbNo, xw::mbCancel});
        ::KillTimer(nullptr, timer);
        testing_support::ParkPointer();
        EXPECT_TRUE(step.answered) << "the screen never showed the dialog close button";
        EXPECT_EQ(answer, cl::mrCancel);
    }
}

// The windows under a closed file dialog repaint before the program goes on:
// what is left to paint when the dialog closes (here the whole main window,
// as the system leaves the part the dialog covered) is painted by the time
// the call returns.
TEST_F(MainWindowSkinnedDialogsTest, AClosedFileDialogLeavesNothingUnpaintedUnderIt) {
    struct Case {
        const char* name;
        bool save;
    };
    const Case cases[] = {{"open", false}, {"save", true}};
    skinadapter::ShellFoldersSession shellFolders;
    Open();
    const HWND main = Form().Handle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        skinadapter::TbsSkinOpenDialog::OnBeforeShowModal = [main](skinadapter::TbsOpenDlgForm& dialog) {
            dialog.OnClose = [main](cl::TObject*, cl::TCloseAction&) { ::InvalidateRect(main, nullptr, FALSE); };
            // Cancelled as soon as it shows; the posted message wakes the loop.
            dialog.OnShow = [&dialog](cl::TObject*) {
                dialog.SetModalResult(cl::mrCancel);
                ::PostMessageW(dialog.Handle(), WM_NULL, 0, 0);
            };
        };
        ::UpdateWindow(main);
        xw::FileDialogRequest request;
        request.Title = u"Data";
        request.Filter = u"All files (*.*)|*.*";
        cl::ustring name;
        EXPECT_FALSE(zyr::AskSkinnedFile(c.save, request, name));
        EXPECT_FALSE(::GetUpdateRect(main, nullptr, FALSE)) << "the main window still waits for its paint";
    }
    skinadapter::TbsSkinOpenDialog::OnBeforeShowModal = {};
}

namespace {

// The program's skinned host with its save dialog answered by a name, so
// that the export's own message box is the one the program shows.
class SavingAs : public zyr::SkinnedDialogHost {
public:
    explicit SavingAs(cl::ustring fileName)
        : SkinnedDialogHost(xw::CreatePlatformDialogHost()), fileName_(std::move(fileName)) {}
    bool AskSaveFile(const xw::FileDialogRequest&, cl::ustring& fileName) override {
        fileName = fileName_;
        return true;
    }

private:
    cl::ustring fileName_;
};

} // namespace

// An ASCII export of a UTF-8 file whose values the system code page lacks
// (Ukrainian towns on an English system) keeps UTF-8, and the skinned message
// box after it says so and why, in English and in Polish.
TEST_F(MainWindowSkinnedDialogsTest, AnAsciiExportThatKeepsUtf8SaysWhyInTheSkinnedMessageBox) {
    const SystemCodePageGuard english(1252);
    Open();
    const std::string folder = FreshFolder("kept_utf8");
    const std::string kyiv = "\xD0\x9A\xD0\xB8\xD1\x97\xD0\xB2"; // Київ
    SavBuilder file;
    file.Header(2, 0, 1).String("MIASTO", 8).Extension(20, "UTF-8").End().Text("Krakow", 8).Text(kyiv, 8);
    std::ofstream(folder + "\\miasta.sav", std::ios::binary) << file.bytes;
    OpenData(folder + "\\miasta.sav");
    testing_support::ParkPointer();
    cl::DialogAnswerQueue::Enable(false);
    std::unique_ptr<xw::DialogHost> previous =
        xw::InstallDialogHost(std::make_unique<SavingAs>(Wide(folder + "\\miasta.dat")));
    const cl::ScopeGuard restore([&] {
        skinadapter::TbsSkinMessage::OnBeforeShowModal = {};
        xw::InstallDialogHost(std::move(previous));
        cl::DialogAnswerQueue::Enable(true);
        gBoxStep = nullptr;
    });
    const struct {
        xw::TXWLangSet lang;
        const char* picture;
        const char16_t* why;
    } cases[] = {
        {xw::ls_EN, "dat_kept_utf8_en.png", u"was saved with its string values in UTF-8"},
        {xw::ls_PL, "dat_kept_utf8_pl.png", u"zapisano z wartościami tekstowymi w kodowaniu UTF-8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        Form().SetLangSet(c.lang);
        BoxStep step{.folder = "app", .picture = c.picture, .answer = [](skinadapter::TbsMessageForm& box) {
                         box.SetModalResult(cl::mrOk);
                     }};
        gBoxStep = &step;
        cl::ustring shown;
        skinadapter::TbsSkinMessage::OnBeforeShowModal = [&](skinadapter::TbsMessageForm& box) {
            shown = box.Message->Caption();
            step.box = &box;
        };
        const UINT_PTR timer = ::SetTimer(nullptr, 0, 25, PictureAndAnswerTheBox);
        Project().DoSaveDAT();
        ::KillTimer(nullptr, timer);
        EXPECT_TRUE(step.answered) << "the screen never showed the box";
        EXPECT_NE(shown.find(c.why), cl::ustring::npos) << testing::PrintToString(shown);
        EXPECT_NE(shown.find(u"\r\n\r\nКиїв\r\n\r\n"), cl::ustring::npos) << testing::PrintToString(shown);
        EXPECT_EQ(testing_support::ReadFileBytes(folder + "\\miasta.dat"), "Krakow  \r\n" + kyiv + "\r\n");
    }
}
