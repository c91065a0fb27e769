// What the standard-control tests share: a form that frees itself, and user
// input sent to a window the way the platform delivers it.
#pragma once

#include "classlib/gui/stdctrls/StdControlTypes.h"
#include "classlib/text/win/WideText.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/OnScreen.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/WinTestSupport.h"

#include <windows.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace stdtest {

using wintest::FormPtr;

// A shown form with a white client area of the given size.
inline FormPtr ShownForm(int clientWidth = 320, int clientHeight = 240) {
    FormPtr form(wintest::MakeShownForm(clientWidth, clientHeight));
    form->Show();
    return form;
}

// A left click at a client point of the window.
inline void ClickAt(HWND window, int x, int y) {
    ::SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    ::SendMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

// A click on a control that follows the pressed button in a loop of its
// own until the button comes up (tree views, scroll bars): the release is
// queued first, so that the loop finds it.
inline void TrackedClickAt(HWND window, int x, int y, bool right = false) {
    ::PostMessageW(window, right ? WM_RBUTTONUP : WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    ::SendMessageW(window, right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN, right ? MK_RBUTTON : MK_LBUTTON, MAKELPARAM(x, y));
    MSG msg;
    while (::PeekMessageW(&msg, window, 0, 0, PM_REMOVE)) ::DispatchMessageW(&msg);
}

// Real mouse input: the pointer moved to a screen point, with the button
// flags given (MOUSEEVENTF_LEFTDOWN, ...) pressed or released there.
inline void MouseAt(cl::TPoint screen, DWORD flags = 0) {
    testing_support::InjectMouse(screen, flags);
}

// Puts the pointer back in the screen's far corner when the test ends, away
// from the forms later tests show and read from the screen.
struct MouseParkedAfterwards {
    MouseParkedAfterwards() = default;
    MouseParkedAfterwards(const MouseParkedAfterwards&) = delete;
    MouseParkedAfterwards& operator=(const MouseParkedAfterwards&) = delete;
    ~MouseParkedAfterwards() { testing_support::ParkPointer(); }
};

// The screen point of a client point of the control.
inline cl::TPoint OnScreen(cl::TWinControl& control, cl::TPoint client) {
    POINT p{client.X, client.Y};
    ::ClientToScreen(control.Handle(), &p);
    return {p.x, p.y};
}

// Characters typed into the window, each as a WM_CHAR.
inline void Type(HWND window, std::u16string_view text) {
    for (char16_t c : text) ::SendMessageW(window, WM_CHAR, c, 1);
}

// A key pressed and released on the window.
inline void PressKey(HWND window, WORD key) {
    ::SendMessageW(window, WM_KEYDOWN, key, 1);
    ::SendMessageW(window, WM_KEYUP, key, 0xC0000001);
}

// What the screen shows of the control's client area, painted first. Wine
// paints into a window surface of its own and hands it to the X server only
// while the thread waits for messages: the screen is read once it shows what
// the control paints.
inline testing_support::ScreenCapture CaptureClient(cl::TWinControl& control) {
    control.Repaint();
    return wintest::CaptureClientAsPainted(control);
}

// 0xRRGGBB of a system colour.
inline uint32_t SysRgb(int index) {
    const COLORREF c = ::GetSysColor(index);
    return (uint32_t{GetRValue(c)} << 16) | (uint32_t{GetGValue(c)} << 8) | GetBValue(c);
}

// The text of a window as the platform holds it.
inline std::u16string WindowCaption(HWND window) {
    wchar_t text[256] = {};
    ::GetWindowTextW(window, text, 256);
    return cl::FromWide(text);
}

// The letters of a window's text its font has no glyph for: the edit windows
// show those as boxes.
inline int LettersTheWindowFontLacks(HWND window) {
    const auto font = reinterpret_cast<HFONT>(::SendMessageW(window, WM_GETFONT, 0, 0));
    const HDC dc = ::GetDC(window);
    const HGDIOBJ old = ::SelectObject(dc, font);
    const std::wstring text = cl::WidePath(cl::WindowText(window));
    std::vector<WORD> glyphs(text.size());
    ::GetGlyphIndicesW(dc, text.c_str(), static_cast<int>(text.size()), glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS);
    ::SelectObject(dc, old);
    ::ReleaseDC(window, dc);
    return static_cast<int>(std::count(glyphs.begin(), glyphs.end(), WORD{0xFFFF}));
}

// The window class name of a window.
inline std::u16string ClassOf(HWND window) {
    wchar_t name[64] = {};
    ::GetClassNameW(window, name, 64);
    return cl::FromWide(name);
}

} // namespace stdtest
