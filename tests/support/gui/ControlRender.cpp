/*
 * Renders a control, or whatever a window draws for a message, into a memory bitmap and returns
 * the pixels, without reading the screen. DrawnInto prepares the bitmap and its backdrop, then
 * calls back to draw. For a windowed control, RenderWindowTree and RenderChildWindows call each
 * other down the tree, passing one device context whose origin and clip follow the window being
 * drawn.
 */
#include "tests/support/gui/ControlRender.h"

#include "classlib/gui/handles/ObjectSelection.h"
#include "classlib/gui/handles/SavedDC.h"
#include "classlib/gui/handles/UniqueHandle.h"
#include "classlib/gui/window/TWinControl.h"

#include <functional>
#include <vector>

namespace testing_support {
namespace {

void FillWithRgb(HDC dc, int width, int height, uint32_t rgb) {
    // The colour comes as 0xRRGGBB, while a COLORREF keeps red in its lowest byte: 0x112233
    // becomes 0x332211.
    const cl::UniqueBrush brush(::CreateSolidBrush(RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF)));
    const RECT all{0, 0, width, height};
    ::FillRect(dc, &all, brush.Get());
}

void RenderWindowTree(HWND window, HDC dc);

// Child windows are drawn from the bottom of the z-order up, each at the place
// of its client area within the parent's, clipped to it.
void RenderChildWindows(HWND parent, HDC dc) {
    const HWND top = ::GetWindow(parent, GW_CHILD);
    if (!top) return;
    // Starting at the last sibling and stepping to the previous one lets windows higher in the
    // z-order paint over those below.
    for (HWND child = ::GetWindow(top, GW_HWNDLAST); child; child = ::GetWindow(child, GW_HWNDPREV)) {
        // The child's own style bit is tested because IsWindowVisible would also say no when a
        // parent is hidden, leaving out the children of a form not shown.
        if (!(::GetWindowLongPtrW(child, GWL_STYLE) & WS_VISIBLE)) continue;
        // Mapping the client corner takes in the border: a child at 10,20 with a 2 pixel border
        // starts at 12,22.
        POINT origin{0, 0};
        ::MapWindowPoints(child, parent, &origin, 1);
        RECT client{};
        ::GetClientRect(child, &client);
        // The offset and clip below add to those already set, which is right for nested windows
        // but must be undone before the next sibling.
        const cl::SavedDC saved(dc);
        ::OffsetViewportOrgEx(dc, origin.x, origin.y, nullptr);
        ::IntersectClipRect(dc, 0, 0, client.right, client.bottom);
        RenderWindowTree(child, dc);
    }
}

// A window of the class library paints through its own dispatch; any other
// window is asked to print its client area.
void RenderWindowTree(HWND window, HDC dc) {
    if (cl::TWinControl* control = cl::FindControl(window)) {
        control->Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
        control->Perform(WM_PAINT, reinterpret_cast<WPARAM>(dc), 0);
    } else {
        ::SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
    }
    // Children come after their parent, whose background would otherwise cover them.
    RenderChildWindows(window, dc);
}

void PaintInto(cl::TControl& control, HDC dc) {
    if (auto* windowed = dynamic_cast<cl::TWinControl*>(&control)) {
        RenderWindowTree(windowed->Handle(), dc);
        return;
    }
    // A control without a window gets no erase message, so the backdrop shows wherever it does not
    // paint.
    control.Perform(WM_PAINT, reinterpret_cast<WPARAM>(dc), 0);
}

// What draw leaves in a 32-bit context of the size, first filled with the
// backdrop.
ScreenCapture DrawnInto(int width, int height, uint32_t backdrop, const std::function<void(HDC)>& draw) {
    // A bitmap cannot have an empty size, so draw is not called at all.
    if (width <= 0 || height <= 0) return ScreenCapture::FromPixels(0, 0, {});
    const cl::UniqueMemoryDC memory(::CreateCompatibleDC(nullptr));
    void* bits = nullptr;
    const cl::UniqueBitmap dib = CreateDib(memory.Get(), width, height, &bits);
    {
        const cl::ObjectSelection selected(memory.Get(), dib.Get());
        FillWithRgb(memory.Get(), width, height, backdrop);
        draw(memory.Get());
        ::GdiFlush();
    }
    // The pixels belong to the bitmap and are copied before it is freed; the flush above finishes
    // batched drawing first.
    const auto* first = static_cast<const uint32_t*>(bits);
    return ScreenCapture::FromPixels(width, height, std::vector<uint32_t>(first, first + size_t(width) * height));
}

} // namespace

ScreenCapture RenderControl(cl::TControl& control, uint32_t backdrop) {
    // The window is created before the client size is read for the bitmap.
    if (auto* windowed = dynamic_cast<cl::TWinControl*>(&control)) windowed->HandleNeeded();
    return DrawnInto(control.ClientWidth(), control.ClientHeight(), backdrop, [&](HDC dc) { PaintInto(control, dc); });
}

ScreenCapture DrawnByMessage(HWND window, int width, int height, UINT message, LPARAM lParam, LRESULT* answer,
                             uint32_t backdrop) {
    return DrawnInto(width, height, backdrop, [&](HDC dc) {
        const LRESULT result = ::SendMessageW(window, message, reinterpret_cast<WPARAM>(dc), lParam);
        // With an empty size no message is sent and the caller's answer stays unchanged.
        if (answer != nullptr) *answer = result;
    });
}

} // namespace testing_support
