/*
 * Takes a capture through its whole course: a bare window paints its two halves in different
 * colours, is read back from the screen, probed once in each half and saved as a PNG whose
 * signature is checked.
 */
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/OnScreen.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kLeft = RGB(200, 30, 40);
constexpr COLORREF kRight = RGB(20, 60, 220);

LRESULT CALLBACK TwoColourProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_PAINT) return DefWindowProcW(window, message, wParam, lParam);
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT client;
    GetClientRect(window, &client);
    RECT left = client, right = client;
    // FillRect leaves out the right edge, so the halves meet without gap or overlap: at a width of
    // 200 the left covers 0 to 99 and the right 100 to 199.
    left.right = right.left = client.right / 2;
    HBRUSH red = CreateSolidBrush(kLeft);
    HBRUSH blue = CreateSolidBrush(kRight);
    FillRect(dc, &left, red);
    FillRect(dc, &right, blue);
    DeleteObject(red);
    DeleteObject(blue);
    EndPaint(window, &paint);
    return 0;
}

// A COLORREF has red in its low byte, a capture has it in the high one: kLeft is 0x281EC8 and
// becomes 0xC81E28.
uint32_t Rgb(COLORREF c) {
    return (uint32_t(GetRValue(c)) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}

} // namespace

TEST(ScreenCapture, SeesWhatAPlainWindowPaints) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = TwoColourProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"ZyrCaptureProbe";
    ASSERT_NE(RegisterClassW(&wc), 0);
    // A popup without a border has its client area at the window's corner, so capture and client
    // coordinates agree.
    HWND window = CreateWindowExW(WS_EX_TOPMOST, wc.lpszClassName, L"probe", WS_POPUP | WS_VISIBLE, 40, 40, 200, 100,
                                  nullptr, nullptr, wc.hInstance, nullptr);
    ASSERT_NE(window, nullptr);
    UpdateWindow(window);

    // The X server shows a new window a little later: read until both halves are there.
    auto capture = wintest::CaptureWhen(
        window,
        [](const testing_support::ScreenCapture& shot) {
            // The width is compared first because Pixel throws outside the capture.
            return shot.Width() == 200 && shot.Pixel(10, 50) == Rgb(kLeft) && shot.Pixel(190, 50) == Rgb(kRight);
        },
        3000);
    ASSERT_EQ(capture.Width(), 200);
    ASSERT_EQ(capture.Height(), 100);
    EXPECT_EQ(capture.Pixel(10, 50), Rgb(kLeft));
    EXPECT_EQ(capture.Pixel(190, 50), Rgb(kRight));

    std::string png = testing_support::TempDir() + "\\probe.png";
    ASSERT_TRUE(capture.SavePng(png));
    EXPECT_EQ(testing_support::ReadFileBytes(png).substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    DestroyWindow(window);
}
