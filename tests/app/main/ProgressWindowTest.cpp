// The program's skinned progress window under Wine: its lines and smooth bar
// follow the reports of the operation, it lingers a second when closed, and
// the opening of a data file and an export report through it.
#include "app/main/ProjectCommands.h"
#include "app/progress/ProgressWindowSession.h"
#include "app/progress/TXWProgressForm.h"
#include "base/project/XWSkin.h"
#include "base/spss/TXWSPSS.h"
#include "classlib/text/Utf8.h"
#include "gdiplus/progress/TGDIPSmoothProgressBar.h"
#include "skin/controls/lists/TbsSkinListBox.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/forms/form/component/TbsBusinessSkinForm.h"
#include "tests/app/main/MainWindowSupport.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/WinTestSupport.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <memory>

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
// tool window without border icons; a picture midway through the reading
// of a data file in each language.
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
        EXPECT_EQ(ShownCaptionButtons(form), "dialogclosebutton") << "a window without border icons";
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
