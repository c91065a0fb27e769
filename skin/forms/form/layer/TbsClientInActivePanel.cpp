/*
 * Takes a picture of a form's client area, softens it with a blur or with the form's own
 * background, and shows it in a child control laid over that client. ShowPanel captures and treats
 * the picture while the panel is hidden and shows the panel last, so it does not appear in its own
 * picture. The picture stays in buffer_ until HidePanel or the next capture, and Paint only copies
 * it out.
 */
#include "skin/forms/form/layer/TbsClientInActivePanel.h"

#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/graphics/TBitmap.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/capture/win/ControlCapture.h"
#include "skin/core/effects/StackBlur.h"
#include "skin/forms/frame/layer/SnapshotBlend.h"

#include <windows.h>

namespace skinforms {

namespace {

constexpr int kInActiveBlurRadius = 3;

std::uint32_t* PixelsOfSnapshot(skincore::TbsBitmap& bitmap) {
    return bitmap.Bits();
}

} // namespace

TbsClientInActivePanel::TbsClientInActivePanel(cl::TComponent* owner) : cl::TCustomControl(owner) {
    SetVisible(false);
}

TbsClientInActivePanel::~TbsClientInActivePanel() = default;

// Painted into a DC by the form and its children (the paint-into-DC
// protocol): a window that already covers part of the form shows nowhere in
// it, and no paint cycle begun here takes the form's pending update region.
void TbsClientInActivePanel::Capture(cl::TCustomForm& form, int width, int height) {
    HWND window = form.Handle();
    POINT origin{0, 0};
    ::ClientToScreen(window, &origin);
    RECT bounds{};
    ::GetWindowRect(window, &bounds);
    // The client area in window coordinates: a window at (100, 100) whose client starts at screen
    // point (108, 131) gives a rectangle from (8, 31).
    const cl::TRect client = cl::Bounds(origin.x - bounds.left, origin.y - bounds.top, width, height);
    const std::unique_ptr<cl::TBitmap> grabbed = skincore::GrabControlToBitmap(form, client);
    buffer_ = std::make_unique<skincore::TbsBitmap>();
    buffer_->SetSize(width, height);
    ::BitBlt(static_cast<HDC>(buffer_->DC()), 0, 0, width, height, grabbed->Canvas().Handle(), 0, 0, SRCCOPY);
}

void TbsClientInActivePanel::BlendWithBackground(cl::TCustomForm& form, int width, int height) {
    skincore::TbsBitmap background;
    background.SetSize(width, height);
    ::SendMessageW(form.Handle(), WM_ERASEBKGND, reinterpret_cast<WPARAM>(background.DC()), 0);
    ::GdiFlush();
    // Both pictures have the same size, so one pixel count serves both; 800 by 600 gives 480000.
    skinframe::BlendSnapshot(PixelsOfSnapshot(*buffer_), PixelsOfSnapshot(background),
                             static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
}

void TbsClientInActivePanel::ShowPanel(cl::TCustomForm* form, TbsClientInActiveEffect effect) {
    // A refused form leaves the panel as it was, including any earlier picture.
    if (form == nullptr || !form->HandleAllocated() || !::IsWindowVisible(form->Handle())) return;
    RECT client{};
    ::GetClientRect(form->Handle(), &client);
    const int width = client.right;
    const int height = client.bottom;
    if (width <= 0 || height <= 0) return;
    SetVisible(false);
    SetParent(form);
    SetBounds(0, 0, width, height);
    Capture(*form, width, height);
    ::GdiFlush();
    // The flush above completes batched GDI drawing before the effect works on the pixels
    // directly.
    if (effect == TbsClientInActiveEffect::bsieBlur)
        skincore::StackBlurBitmap(*buffer_, kInActiveBlurRadius);
    else
        BlendWithBackground(*form, width, height);
    SetVisible(true);
    ::BringWindowToTop(Handle());
}

void TbsClientInActivePanel::HidePanel() {
    SetVisible(false);
    buffer_.reset();
}

void TbsClientInActivePanel::Paint() {
    if (buffer_) buffer_->Draw(Canvas(), 0, 0);
}

void TbsClientInActivePanel::WndProc(cl::TMessage& message) {
    // The picture covers every pixel: no background first.
    if (message.Msg == WM_ERASEBKGND) {
        // A nonzero result tells the platform that the background is done.
        message.Result = 1;
        return;
    }
    cl::TCustomControl::WndProc(message);
}

} // namespace skinforms
