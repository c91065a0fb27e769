#include <windows.h>

#include "base/project/win/Win32DialogHost.h"
#include "classlib/text/Utf8.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

using namespace xw;

namespace {

// Answers the next top-level window with this title from another thread, as a
// user would, once it shows and holds what the answer needs (ready), within
// ten seconds.
class Answerer {
public:
    Answerer(std::wstring title, std::function<void(HWND)> answer, std::function<bool(HWND)> ready = {})
        : thread_([this, title = std::move(title), answer = std::move(answer), ready = std::move(ready)] {
              const ULONGLONG end = GetTickCount64() + 10000;
              while (!done_ && GetTickCount64() < end) {
                  HWND window = FindWindowW(nullptr, title.c_str());
                  if (window != nullptr && IsWindowVisible(window) && (!ready || ready(window))) {
                      // Told before the answer: once answered, the dialog may
                      // return and the test ask before this thread goes on.
                      found_ = true;
                      answer(window);
                      return;
                  }
                  Sleep(20); // between looks
              }
          }) {}
    ~Answerer() {
        done_ = true;
        thread_.join();
    }
    bool Found() const { return found_; }

private:
    std::atomic<bool> done_{false};
    std::atomic<bool> found_{false};
    std::thread thread_;
};

TEST(Win32DialogHostTest, MessageBoxesAnswerWithTheButtonPressed) {
    Win32DialogHost host;
    int result = 0;
    {
        Answerer answer(L"project_tests", [](HWND box) { PostMessageW(box, WM_COMMAND, IDNO, 0); });
        result = host.ShowMessage(u"Current project will be closed.", mtConfirmation, {mbYes, mbNo, mbCancel});
        EXPECT_TRUE(answer.Found());
    }
    EXPECT_EQ(result, mrNo);
}

TEST(Win32DialogHostTest, CancellingTheOpenDialogLeavesTheName) {
    Win32DialogHost host;
    FileDialogRequest request{u"Open test data", u"sav", u"SPSS data file (*.sav)|*.sav", u"", true};
    cl::ustring name = u"unchanged";
    bool confirmed = true;
    {
        Answerer answer(L"Open test data", [](HWND dialog) { PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0); });
        confirmed = host.AskOpenFile(request, name);
        EXPECT_TRUE(answer.Found());
    }
    EXPECT_FALSE(confirmed);
    EXPECT_EQ(name, u"unchanged");
}

// The dialog's file name box: its edit box, or the combo box holding it.
HWND NameBox(HWND dialog) {
    for (int id : {0x480, 0x47C})
        if (HWND box = GetDlgItem(dialog, id)) return box;
    return nullptr;
}

// Types a name into the dialog's file name box and confirms, as a user would.
void TypeAndConfirm(HWND dialog, const std::wstring& name) {
    SendMessageW(NameBox(dialog), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(name.c_str()));
    PostMessageW(dialog, WM_COMMAND, IDOK, 0);
}

TEST(Win32DialogHostTest, TheSaveDialogGivesTheTypedNameWithTheDefaultExtension) {
    Win32DialogHost host;
    const cl::ustring folder = cl::Utf8Decode(testing_support::TempDir());
    FileDialogRequest request{u"Save test list", u"txt", u"Text file (*.txt)|*.txt", folder, false};
    cl::ustring name;
    bool confirmed = false;
    {
        Answerer answer(
            L"Save test list",
            [&folder](HWND dialog) { TypeAndConfirm(dialog, std::wstring(folder.begin(), folder.end()) + L"\\list"); },
            [](HWND dialog) { return NameBox(dialog) != nullptr; });
        confirmed = host.AskSaveFile(request, name);
        EXPECT_TRUE(answer.Found());
    }
    EXPECT_TRUE(confirmed);
    EXPECT_EQ(name, folder + u"\\list.txt");
}

} // namespace
