// The program's skinned progress window under Wine: its lines and smooth bar
// follow the reports of the operation, it lingers a second when closed, and
// the opening of a data file and an export report through it.
#include "app/main/ProjectCommands.h"
#include "app/progress/ProgressWindowSession.h"
#include "app/progress/TXWProgressForm.h"
#include "base/project/XWSkin.h"
#include "base/spss/TXWSPSS.h"
#include "classlib/core/components/CallOut.h"
#include "classlib/text/Utf8.h"
#include "gdiplus/progress/TGDIPSmoothProgressBar.h"
#include "skin/controls/lists/TbsSkinListBox.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/forms/form/component/TbsBusinessSkinForm.h"
#include "tests/app/main/MainWindowSupport.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/TakenInput.h"
#include "tests/support/gui/WinTestSupport.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

using namespace mainwindow;

namespace {

std::vector<cl::ustring> ListLines(zyr::TXWProgress_Form& form) {
    std::vector<cl::ustring> lines;
    for (int i = 0; i < form.Messages().Items().Count(); ++i) lines.push_back(form.Messages().Items()[i]);
    return lines;
}

TEST(ProgressWindow, ReportsAddLinesAndMoveTheBarAndAnEmptyTextOnlyMovesTheBar) {
    wintest::App();
    xw::CurrentLang = xw::ls_EN;
    zyr::ProgressWindowSession session(u"", nullptr);
    zyr::TXWProgress_Form& form = *session.Window();
    EXPECT_EQ(form.Caption(), u"File processing progress...");
    EXPECT_TRUE(form.Visible());
    EXPECT_FALSE(form.Bar().TabStop()) << "the bar only shows; Tab passes it by";
    const struct {
        const char16_t* text; // nullptr: a position only
        int pos;
        std::vector<cl::ustring> lines;
    } steps[] = {
        {u"Reading the dictionary...", 0, {u"Reading the dictionary..."}},
        {nullptr, 40, {u"Reading the dictionary..."}},
        {u"Writing the copy...", 40, {u"Reading the dictionary...", u"Writing the copy..."}},
        {nullptr, 100, {u"Reading the dictionary...", u"Writing the copy..."}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.pos);
        if (step.text != nullptr)
            session.Progress().SetTxt(step.text);
        else
            session.Progress().SetPos(step.pos);
        EXPECT_EQ(ListLines(form), step.lines);
        EXPECT_DOUBLE_EQ(form.Bar().Position(), step.pos);
    }
    const ULONGLONG before = ::GetTickCount64();
    session.Close();
    EXPECT_GE(::GetTickCount64() - before, 990u) << "the last state stays readable for a second";
    EXPECT_EQ(session.Window(), nullptr);
}

// While the window shows, the pointer is the hourglass; once it goes, the
// pointer is the one from before.
TEST(ProgressWindow, ThePointerIsTheHourglassWhileTheWindowShows) {
    wintest::App();
    const HCURSOR arrow = ::LoadCursorW(nullptr, IDC_ARROW);
    const HCURSOR hourglass = ::LoadCursorW(nullptr, IDC_WAIT);
    ::SetCursor(arrow);
    {
        zyr::ProgressWindowSession session(u"", nullptr);
        EXPECT_EQ(::GetCursor(), hourglass);
        session.Progress().SetTxt(u"Reading the dictionary...");
        EXPECT_EQ(::GetCursor(), hourglass);
        zyr::ProgressWindowSession::SetLinger(0);
        session.Close();
        zyr::ProgressWindowSession::SetLinger(zyr::ProgressWindowSession::kLingerMilliseconds);
    }
    EXPECT_EQ(::GetCursor(), arrow);
}

TEST(ProgressWindow, AGivenCaptionStaysAndPolishGetsItsDefault) {
    wintest::App();
    xw::CurrentLang = xw::ls_PL;
    EXPECT_EQ(zyr::ProgressWindowSession(u"", nullptr).Window()->Caption(), u"Postęp przetwarzania pliku...");
    EXPECT_EQ(zyr::ProgressWindowSession(u"Export", nullptr).Window()->Caption(), u"Export");
    xw::CurrentLang = xw::ls_EN;
}

// Answers the file dialogs from its script and shows progress in the program's
// window, keeping what the window showed when the operation closed it.
class ProgressShowingHost : public ScriptedDialogHost {
public:
    struct Shown {
        std::vector<cl::ustring> lines;
        double bar = -1;
    };
    std::vector<Shown> shown;

    std::unique_ptr<xw::ProgressSession> BeginProgress(const cl::ustring& caption) override {
        class Recording : public zyr::ProgressWindowSession {
        public:
            Recording(const cl::ustring& caption, std::vector<Shown>& shown)
                : ProgressWindowSession(caption, nullptr), shown_(shown) {}
            void Close() override {
                shown_.push_back({ListLines(*Window()), Window()->Bar().Position()});
                ProgressWindowSession::Close();
            }

        private:
            std::vector<Shown>& shown_;
        };
        return std::make_unique<Recording>(caption, shown);
    }
};

class ProgressWindowUseTest : public MainWindowTest {};

TEST_F(ProgressWindowUseTest, OpeningADataFileAndAnExportReportInTheProgressWindow) {
    Open();
    auto owned = std::make_unique<ProgressShowingHost>();
    ProgressShowingHost& host = *owned;
    auto previous = xw::InstallDialogHost(std::move(owned));
    host.QueueFile(Wide(CopySavFixture("sample.sav", folder_)));
    Form().Commands().OpenData();
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_FALSE(host.shown[0].lines.empty());
    EXPECT_DOUBLE_EQ(host.shown[0].bar, 100);
    host.QueueFile(Wide(folder_ + "\\export.dat"));
    Form().Part<cl::TControl>(u"SAV2DAT_Button").Click();
    ASSERT_EQ(host.shown.size(), 2u);
    EXPECT_FALSE(host.shown[1].lines.empty());
    EXPECT_DOUBLE_EQ(host.shown[1].bar, 100);
    xw::InstallDialogHost(std::move(previous));
}

// A data file that fails half-way through its reading takes the window and
// the hourglass away before the error is told, and the next opening reports
// in a window of its own again.
TEST_F(ProgressWindowUseTest, AFailedReadingClosesTheWindowBeforeTheErrorShows) {
    Open();
    auto owned = std::make_unique<ProgressShowingHost>();
    ProgressShowingHost& host = *owned;
    auto previous = xw::InstallDialogHost(std::move(owned));
    const std::string corrupt = folder_ + "\\corrupt.sav";
    {
        const HANDLE file = ::CreateFileA(corrupt.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        const char bytes[] = "$FL2@(#) a dictionary cut short";
        DWORD written = 0;
        ::WriteFile(file, bytes, sizeof bytes - 1, &written, nullptr);
        ::CloseHandle(file);
    }
    const HCURSOR arrow = ::LoadCursorW(nullptr, IDC_ARROW);
    ::SetCursor(arrow);
    bool windowWhileTold = true;
    HCURSOR pointerWhileTold = nullptr;
    host.WhileMessageShows = [&] {
        windowWhileTold = ::FindWindowW(nullptr, L"File processing progress...") != nullptr;
        pointerWhileTold = ::GetCursor();
    };
    host.QueueFile(Wide(corrupt));
    host.QueueButton(cl::mrOk);
    Form().Commands().OpenData();
    ASSERT_EQ(host.Messages.size(), 1u);
    EXPECT_FALSE(windowWhileTold) << "the progress window was still there";
    EXPECT_EQ(pointerWhileTold, arrow);
    EXPECT_TRUE(host.shown.empty()) << "the failed reading did not end as a finished one";

    host.WhileMessageShows = nullptr;
    host.QueueFile(Wide(CopySavFixture("sample.sav", folder_)));
    Form().Commands().OpenData();
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_DOUBLE_EQ(host.shown[0].bar, 100);
    EXPECT_EQ(::GetCursor(), arrow);
    xw::InstallDialogHost(std::move(previous));
}

// The window wears the program's progress skin, frame and list alike, as a
// tool window without border icons and without a close box; a picture midway
// through the reading of a data file in each language.
TEST_F(ProgressWindowUseTest, WearsTheProgressSkinWithoutBorderIcons) {
    Open();
    skincore::TbsSkinData* skin = xw::ProgressCtrlSkinData;
    ASSERT_NE(skin, nullptr);
    const struct {
        xw::TXWLangSet lang;
        const char* picture;
        const char16_t* firstLine;
    } cases[] = {{xw::ls_EN, "progress_midway_en.png", u"Reading SAV file definition..."},
                 {xw::ls_PL, "progress_midway_pl.png", u"Czytanie definicji pliku SAV..."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        Form().SetLangSet(c.lang);
        zyr::ProgressWindowSession session(u"", skin);
        zyr::TXWProgress_Form& form = *session.Window();
        auto* skinForm = dynamic_cast<skinforms::TbsBusinessSkinForm*>(form.FindComponent(u"bsSkinForm1"));
        ASSERT_NE(skinForm, nullptr);
        EXPECT_EQ(skinForm->SkinData(), skin);
        const skinframe::BorderIcons icons = skinForm->BorderIcons();
        EXPECT_FALSE(icons.SystemMenu || icons.Minimize || icons.Maximize || icons.RollUp || icons.MinimizeToTray);
        EXPECT_EQ(ShownCaptionButtons(form), "") << "nothing the user presses closes the window";
        EXPECT_EQ(form.Messages().SkinData(), skin);
        // Midway through the opening of a data file: the library's own line,
        // in the window's language.
        xw::TXWSPSS data;
        data.ReadSAVDefsFromFile(cl::Utf8Decode(testing_support::SourcePath("tests/app/fixtures/survey.sav")),
                                 &session.Progress());
        EXPECT_EQ(ListLines(form), std::vector<cl::ustring>{c.firstLine});
        session.Progress().SetPos(40);
        EXPECT_DOUBLE_EQ(form.Bar().Position(), 40);
        // Wine copies a window's painting to the screen only while the thread
        // waits for messages, so the picture needs one short wait.
        wintest::App().ProcessMessages();
        const auto shot = testing_support::ScreenCapture::FromWindow(form.Handle());
        shot.SavePng(testing_support::ScreenshotPath("app", c.picture));
    }
    Form().SetLangSet(xw::ls_EN);
}

// Presses on the progress window at its first report, with real input: while
// the operation pumps messages (some do, as the workbook export through Excel),
// Esc, Alt+F4 and a click on the caption's far end, where a close box would
// stand, each taken at once; then the same left waiting in the queue, as when
// the operation pumps nothing, taken only once the window has gone.
class KeyPressingHost : public ScriptedDialogHost {
public:
    bool pressKeys = false;
    bool activeWhenPressed = false; // the presses went to the progress window
    // Whether the window still showed after each press taken at once.
    std::vector<bool> showedAfter;
    testing_support::TakenInput* taken = nullptr; // not owned
    std::size_t queuedFrom = 0; // the mark in taken where the queued keys begin

    std::unique_ptr<xw::ProgressSession> BeginProgress(const cl::ustring& caption) override {
        class Pressing : public zyr::ProgressWindowSession {
        public:
            Pressing(const cl::ustring& caption, KeyPressingHost& host)
                : ProgressWindowSession(caption, xw::ProgressSkinData), host_(host) {
                auto follow = Progress().OnPosSet;
                Progress().OnPosSet = [this, follow](auto&&... args) {
                    cl::CallOutLast(follow, args...);
                    if (host_.pressKeys && !pressed_) Press();
                };
            }

        private:
            void Press() {
                pressed_ = true;
                const HWND window = Window()->Handle();
                RECT frame{};
                ::GetWindowRect(window, &frame);
                const cl::TPoint farEnd{frame.right - 12, frame.top + 10};
                host_.activeWhenPressed = ::GetActiveWindow() == window;
                host_.showedAfter.push_back(testing_support::KeysTaken({VK_ESCAPE}) && ::IsWindowVisible(window));
                host_.showedAfter.push_back(testing_support::KeysTaken({VK_MENU, VK_F4}) && ::IsWindowVisible(window));
                // Down and up at once: a press on a caption starts the platform's
                // move loop, which takes the release itself.
                const std::size_t clicked = host_.taken->Count();
                testing_support::InjectMouse(farEnd, MOUSEEVENTF_LEFTDOWN);
                testing_support::InjectMouse(farEnd, MOUSEEVENTF_LEFTUP);
                host_.showedAfter.push_back(wintest::PumpUntil([&] {
                                                return host_.taken->TakenSince(
                                                    clicked, testing_support::TakenInput::Kind::LeftUp, farEnd);
                                            }) &&
                                            ::IsWindowVisible(window));
                host_.queuedFrom = host_.taken->Count();
                testing_support::InjectKey(VK_ESCAPE);
                testing_support::InjectChord({VK_MENU, VK_F4});
            }

            KeyPressingHost& host_;
            bool pressed_ = false;
        };
        return std::make_unique<Pressing>(caption, *this);
    }
};

std::string FileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Esc, Alt+F4 and the caption pressed during an export close nothing: the
// window stays until the export ends, the export ends whole, and nothing
// pressed on it reaches the main window afterwards, which stays as it was.
TEST_F(ProgressWindowUseTest, EscAltF4AndTheCaptionDuringAnExportCloseNothing) {
    Open();
    // As in the program: closing the main window asks the project, then ends the run.
    cl::TCustomForm* mainBefore = wintest::App().MainForm();
    wintest::App().SetMainForm(&Form());
    auto owned = std::make_unique<KeyPressingHost>();
    KeyPressingHost& host = *owned;
    auto previous = xw::InstallDialogHost(std::move(owned));
    host.QueueFile(Wide(CopySavFixture("sample.sav", folder_)));
    Form().Commands().OpenData();
    ::SetForegroundWindow(Form().Handle());
    ASSERT_TRUE(wintest::PumpUntil([&] { return ::GetActiveWindow() == Form().Handle(); }));
    auto& exportButton = Form().Part<cl::TControl>(u"SAV2DAT_Button");
    host.QueueFile(Wide(folder_ + "\\plain.dat"));
    exportButton.Click();
    const HWND focusBefore = ::GetFocus();
    const std::vector<cl::ustring> rowsBefore = RootTexts(0);

    testing_support::TakenInput taken;
    host.taken = &taken;
    host.pressKeys = true;
    host.QueueFile(Wide(folder_ + "\\pressed.dat"));
    exportButton.Click();
    host.pressKeys = false;
    EXPECT_TRUE(host.activeWhenPressed);
    EXPECT_EQ(host.showedAfter, (std::vector<bool>{true, true, true})) << "Esc, Alt+F4, the caption's far end";
    // The keys left in the queue: taken from it by now, or once the thread waits.
    EXPECT_TRUE(wintest::PumpUntil([&] { return taken.KeyUpTakenSince(host.queuedFrom, VK_MENU); }));
    wintest::App().ProcessMessages();

    const std::string plain = FileBytes(folder_ + "\\plain.dat");
    EXPECT_FALSE(plain.empty());
    EXPECT_EQ(FileBytes(folder_ + "\\pressed.dat"), plain) << "the export ended whole";
    EXPECT_TRUE(::IsWindowVisible(Form().Handle()));
    EXPECT_EQ(::GetActiveWindow(), Form().Handle());
    EXPECT_EQ(::GetFocus(), focusBefore);
    EXPECT_EQ(RootTexts(0), rowsBefore);
    EXPECT_TRUE(host.Messages.empty()) << (host.Messages.empty() ? "" : cl::Utf8Encode(host.Messages[0].Text));
    EXPECT_EQ(::FindWindowW(nullptr, L"File processing progress..."), nullptr);
    xw::InstallDialogHost(std::move(previous));
    wintest::App().SetMainForm(mainBefore);
}

// The window shows over the middle of the main window wherever that stands,
// not over the middle of the screen.
TEST_F(ProgressWindowUseTest, ShowsCentredOnTheMainWindow) {
    Open();
    cl::TCustomForm* mainBefore = wintest::App().MainForm();
    wintest::App().SetMainForm(&Form());
    Form().SetBounds(20, 30, Form().Width(), Form().Height());
    wintest::App().ProcessMessages();
    {
        zyr::ProgressWindowSession session(u"", xw::ProgressCtrlSkinData);
        RECT main{}, progress{};
        ::GetWindowRect(Form().Handle(), &main);
        ::GetWindowRect(session.Window()->Handle(), &progress);
        EXPECT_NEAR((progress.left + progress.right) / 2, (main.left + main.right) / 2, 1);
        EXPECT_NEAR((progress.top + progress.bottom) / 2, (main.top + main.bottom) / 2, 1);
    }
    wintest::App().SetMainForm(mainBefore);
}

// A skin that fades every window in would leave a window that pumps no
// messages transparent if the fade waited for its timer: the progress window
// is fully there as soon as it is shown.
TEST_F(ProgressWindowUseTest, ShowsAtOnceWhenTheSkinFadesEveryWindow) {
    Open();
    skincore::TbsSkinData* skin = xw::ProgressCtrlSkinData;
    ASSERT_NE(skin, nullptr);
    const bool fadedBefore = skin->AnimationForAllWindows;
    skin->AnimationForAllWindows = true;
    {
        zyr::ProgressWindowSession session(u"", skin);
        const HWND window = session.Window()->Handle();
        EXPECT_TRUE(::IsWindowVisible(window));
        EXPECT_EQ(::GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_LAYERED, 0) << "still fading";
        EXPECT_FALSE(::KillTimer(window, skinforms::kFadeTimerId)) << "the fade waits for a tick";
    }
    skin->AnimationForAllWindows = fadedBefore;
}

} // namespace
