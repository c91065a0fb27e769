// What a control paints, taken through its own paint path into a 32-bit
// top-down bitmap off screen: no window is shown and nothing waits for the
// display, so a test can render a control on a form that was never shown.
#pragma once

#include "tests/support/gui/ScreenCapture.h"

#include <cstdint>

namespace cl {
class TControl;
}

namespace testing_support {

// The colour a render starts from, so that pixels nobody painted stand out.
constexpr uint32_t kUnpaintedBackdrop = 0xFF00FF;

// The client area of control as its paint messages draw it: a windowed
// control erases and paints (its windowless children through its own
// dispatch), then its child windows paint below it, bottom of the z-order
// first; a windowless control paints on the backdrop alone. Window frames are
// not drawn. The windowed control's handle is made when it has none.
ScreenCapture RenderControl(cl::TControl& control, uint32_t backdrop = kUnpaintedBackdrop);

// What a window draws when sent message with a memory context of width x
// height, first filled with the backdrop, as its wParam: a capture request or
// an erase. answer, when given, takes the window's answer.
ScreenCapture DrawnByMessage(HWND window, int width, int height, UINT message, LPARAM lParam = 0,
                             LRESULT* answer = nullptr, uint32_t backdrop = kUnpaintedBackdrop);

} // namespace testing_support
