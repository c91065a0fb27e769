#include "app/main/ZyrAppForm.h"
#include "classlib/core/dialogs/DialogAnswerQueue.h"
#include "classlib/gui/forms/TApplication.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/OnScreen.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/WinTestSupport.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <string>

using namespace cl;
using namespace zyr;

namespace {

using wintest::App;

// The factory a test program uses makes the window as the application's main
// form, with the settings in the folders it is given.
TEST(ZyrAppFormTest, MainWindowHasItsCaptionAndClientSize) {
    App();
    const std::string folder = testing_support::TempDir();
    const ustring settings(folder.begin(), folder.end());
    ComponentPtr<TZyrApp_Form> form(&CreateMainWindow(App(), {settings, settings}));
    EXPECT_EQ(App().MainForm(), form.get());
    EXPECT_EQ(form->Caption(), u"Z-Y-R v1.55.0711");
    EXPECT_EQ(form->Name(), u"ZyrApp_Form");
    EXPECT_TRUE(form->KeyPreview());
    form->Show();
    ASSERT_TRUE(form->HandleAllocated());
    RECT client;
    ::GetClientRect(form->Handle(), &client);
    EXPECT_EQ(client.right, 1016);
    EXPECT_EQ(client.bottom, 704);
    wchar_t text[64] = {};
    ::GetWindowTextW(form->Handle(), text, 64);
    EXPECT_EQ(std::wstring(text), L"Z-Y-R v1.55.0711");
}

// The path of the built program as Wine sees it.
std::wstring ProgramPath() {
    return testing_support::WidePath(testing_support::PlatformPathOf(ZYR_EXE_PATH));
}

// A window of one process with the given title, visible or not as asked.
struct WindowSearch {
    DWORD processId;
    const wchar_t* title;
    bool mustBeVisible;
    HWND window = nullptr;
};

BOOL CALLBACK FindTitledWindow(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<WindowSearch*>(data);
    DWORD pid = 0;
    ::GetWindowThreadProcessId(window, &pid);
    wchar_t text[64] = {};
    ::GetWindowTextW(window, text, 64);
    if (pid != search->processId || (search->mustBeVisible && !::IsWindowVisible(window)) ||
        std::wstring(text) != search->title)
        return TRUE;
    search->window = window;
    return FALSE;
}

HWND FindWindowOf(DWORD processId, const wchar_t* title, bool mustBeVisible) {
    WindowSearch search{processId, title, mustBeVisible};
    ::EnumWindows(FindTitledWindow, reinterpret_cast<LPARAM>(&search));
    return search.window;
}

// The program starts with the application titled "Z-Y-R" and its main window
// centred on the screen's work area, and ends cleanly when the window closes.
TEST(ZyrProgramTest, StartsShowsTheMainWindowAndEndsCleanlyWhenItCloses) {
    std::wstring commandLine = L"\"" + ProgramPath() + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    ASSERT_TRUE(
        ::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        << ::GetLastError();
    HWND mainWindow = nullptr;
    wintest::PumpUntil(
        [&] {
            mainWindow = FindWindowOf(process.dwProcessId, L"Z-Y-R v1.55.0711", true);
            return mainWindow != nullptr;
        },
        15000);
    ASSERT_NE(mainWindow, nullptr);
    RECT client;
    ::GetClientRect(mainWindow, &client);
    EXPECT_EQ(client.right, 1016);
    EXPECT_EQ(client.bottom, 704);
    // The application's own window, hidden, carries the application's title.
    EXPECT_NE(FindWindowOf(process.dwProcessId, L"Z-Y-R", false), nullptr)
        << "no window of the program carries the title Z-Y-R";
    RECT work{};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    RECT frame{};
    ::GetWindowRect(mainWindow, &frame);
    ASSERT_LE(frame.right - frame.left, work.right - work.left) << "the window fits the screen";
    ASSERT_LE(frame.bottom - frame.top, work.bottom - work.top);
    // Equal margins on both sides, give or take the odd pixel.
    EXPECT_LE(std::abs((frame.left - work.left) - (work.right - frame.right)), 1);
    EXPECT_LE(std::abs((frame.top - work.top) - (work.bottom - frame.bottom)), 1);
    // Once the window has faded in and painted.
    const auto shot = wintest::CaptureWhenStill(mainWindow);
    shot.SavePng(testing_support::ScreenshotPath("zyr_main_window.png"));

    ::PostMessageW(mainWindow, WM_CLOSE, 0, 0);
    EXPECT_EQ(::WaitForSingleObject(process.hProcess, 10000), WAIT_OBJECT_0);
    DWORD exitCode = 1234;
    ::GetExitCodeProcess(process.hProcess, &exitCode);
    EXPECT_EQ(exitCode, 0u);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
}

} // namespace
