// Shared pieces of the skin adapter's window tests: a form with a memo of
// many lines or a tree of many rows, and a recorder of the reports that
// reach the exception boundary.
#pragma once

#include "classlib/core/ExceptionSink.h"
#include "classlib/gui/stdctrls/TMemo.h"
#include "tests/support/gui/WinTestSupport.h"

#include <windows.h>

#include <string>

namespace adaptertest {

// A memo of the given lines "line N" with both platform bars, on form.
inline cl::TMemo* AddMemo(cl::TCustomForm& form, const cl::ustring& name, int lines = 200) {
    auto* memo = new cl::TMemo(&form);
    memo->SetName(name);
    memo->SetParent(&form);
    memo->SetBounds(10, 10, 220, 150);
    memo->SetScrollBars(cl::ssBoth);
    memo->SetWordWrap(false);
    cl::ustring text;
    for (int i = 1; i <= lines; ++i) {
        for (char c : "line " + std::to_string(i)) text += static_cast<char16_t>(c);
        if (i == 3) text += u" which is long enough to need the horizontal bar of the memo";
        text += u"\r\n";
    }
    memo->SetText(text);
    memo->HandleNeeded();
    return memo;
}

// Counts what reaches the exception boundary while it lives.
class ReportCounter {
public:
    ReportCounter() {
        previous_ = cl::SetUnhandledExceptionHandler([this](std::exception_ptr) { ++reports; });
    }
    ReportCounter(const ReportCounter&) = delete;
    ReportCounter& operator=(const ReportCounter&) = delete;
    ~ReportCounter() { cl::SetUnhandledExceptionHandler(previous_); }
    int reports = 0;

private:
    cl::UnhandledExceptionHandler previous_;
};

// The screen rectangle of a window.
inline RECT ScreenRectOf(HWND window) {
    RECT r{};
    ::GetWindowRect(window, &r);
    return r;
}

} // namespace adaptertest
