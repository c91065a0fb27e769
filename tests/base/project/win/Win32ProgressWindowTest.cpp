/*
 * Drives the file progress window through real Win32 lookups, checking its caption, its list lines
 * and that it is gone after Close, after scope exit and after an exception.
 */
#include <windows.h>

#include "base/XWLang.h"
#include "base/project/win/Win32ProgressWindow.h"
#include "classlib/core/Exception.h"

#include <gtest/gtest.h>

using namespace xw;

namespace {

HWND FindProgressWindow() {
    // Matched by window class alone, since the caption changes with CurrentLang.
    return FindWindowW(L"ZyrFileProgress", nullptr);
}

std::wstring Caption(HWND window) {
    wchar_t text[256] = L"";
    GetWindowTextW(window, text, 256);
    return text;
}

LRESULT ListCount(HWND window) {
    return SendMessageW(FindWindowExW(window, nullptr, L"LISTBOX", nullptr), LB_GETCOUNT, 0, 0);
}

TEST(Win32ProgressWindowTest, ShowsTheLinesAndClosesAfterTheOperation) {
    {
        Win32ProgressWindow session(u"");
        HWND window = FindProgressWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(Caption(window), L"File processing progress...");
        session.Progress().SetTxt(u"Reading...");
        session.Progress().SetPos(40);
        session.Progress().SetTxt(u"Writing...");
        // Two SetTxt calls give two lines; the SetPos between them adds none.
        EXPECT_EQ(ListCount(window), 2);
        session.Close();
        EXPECT_EQ(FindProgressWindow(), nullptr);
    }
    // The destructor has now run on an already closed session.
    EXPECT_EQ(FindProgressWindow(), nullptr);
}

TEST(Win32ProgressWindowTest, AnExceptionTakesTheWindowDown) {
    CurrentLang = ls_PL;
    try {
        Win32ProgressWindow session(u"");
        EXPECT_EQ(Caption(FindProgressWindow()), L"Postęp przetwarzania pliku...");
        throw cl::Exception(u"failed");
    } catch (const cl::Exception&) {}
    // Unwinding destroyed session before the handler ran, so the window must already be gone here.
    CurrentLang = ls_EN;
    EXPECT_EQ(FindProgressWindow(), nullptr);
}

} // namespace
