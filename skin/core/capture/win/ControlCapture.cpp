/*
 * Paints a control and then its windowed children, parent first, into one bitmap by sending the
 * windows messages that carry the bitmap's device context. GrabControl cuts the requested part to
 * the window, selects it as the clip, lets the chosen grabber paint, and calls itself for each
 * visible windowed child with the part moved into that child's coordinates. A grabber moves the
 * viewport origin from the window's corner to the client's, so the order of sends and origin moves
 * matters. The screen functions use no grabber and copy pixels with BitBlt.
 */
#include "skin/core/capture/win/ControlCapture.h"

#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/handles/ClientDC.h"
#include "classlib/gui/handles/SavedDC.h"
#include "classlib/gui/handles/UniqueHandle.h"
#include "classlib/gui/stdctrls/TCustomComboBox.h"
#include "classlib/gui/stdctrls/TCustomListBox.h"
#include "classlib/gui/views/TCustomListView.h"
#include "classlib/gui/views/TCustomTreeView.h"
#include "classlib/gui/window/ClientOffset.h"
#include "classlib/gui/window/TWinControl.h"
#include "skin/core/animutil/win/ControlGeometry.h"
#include "skin/core/capture/CaptureMessages.h"

#include <windows.h>

#include <vector>

namespace skincore {
namespace {

// A function-local static, so the list exists before the first registration or capture, whichever
// comes first. The seeded entry matches every control and stays at the front, because
// registrations are appended.
std::vector<TseGrabberClass>& GrabberClasses() {
    static std::vector<TseGrabberClass> classes = [] {
        std::vector<TseGrabberClass> initial;
        initial.push_back({[](const cl::TWinControl&) { return true; },
                           [] { return std::unique_ptr<TseGrabber>(std::make_unique<TseWControlGrabber>()); }});
        return initial;
    }();
    return classes;
}

// Walks from the back, so the newest matching registration wins and the seeded entry is asked
// last. Matches and Create must not register a class: growing the vector would invalidate the
// iterator in use.
std::unique_ptr<TseGrabber> ChooseGrabber(const cl::TWinControl& control) {
    const auto& classes = GrabberClasses();
    for (auto it = classes.rbegin(); it != classes.rend(); ++it)
        if (it->Matches(control)) return it->Create();
    return std::make_unique<TseWControlGrabber>();
}

// SendMessageW returns after the window has handled the message, so callers can restore the DC
// state straight afterwards.
LRESULT Send(cl::TWinControl& control, UINT message, HDC dc, LPARAM lParam = 0) {
    return ::SendMessageW(control.Handle(), message, reinterpret_cast<WPARAM>(dc), lParam);
}

// The canvas stays locked and the DC's state saved for the whole capture,
// also when a window's painting raises.
class CanvasLock {
public:
    explicit CanvasLock(cl::TCanvas& canvas) : canvas_(canvas) { canvas_.Lock(); }
    ~CanvasLock() { canvas_.Unlock(); }
    CanvasLock(const CanvasLock&) = delete;
    CanvasLock& operator=(const CanvasLock&) = delete;

private:
    cl::TCanvas& canvas_;
};

// IntersectClipRect takes logical coordinates, so the viewport origin must already be at the
// client corner.
void ClipToClient(HDC dc, cl::TWinControl& control) {
    ::IntersectClipRect(dc, 0, 0, control.ClientWidth(), control.ClientHeight());
}

bool PrintsWithChildren(const cl::TWinControl& control) {
    return dynamic_cast<const cl::TCustomListBox*>(&control) || dynamic_cast<const cl::TCustomComboBox*>(&control) ||
           dynamic_cast<const cl::TCustomListView*>(&control) || dynamic_cast<const cl::TCustomTreeView*>(&control);
}

void GrabForm(HDC dc, cl::TWinControl& form, const cl::TPoint& offset) {
    bool painted;
    {
        // Drops origin and clip changes the window makes while painting its frame, whatever it
        // replies.
        cl::SavedDC state(dc);
        painted = Send(form, WM_PAINTSKINTODC, dc) == PaintedSkinToDCReply;
    }
    if (painted) {
        ::OffsetViewportOrgEx(dc, offset.X, offset.Y, nullptr);
        // Saved after the origin move, so the restore removes the clip but keeps the client origin
        // for the WM_PAINT below.
        cl::SavedDC clientState(dc);
        ClipToClient(dc, form);
        Send(form, WM_ERASEBKGND, dc);
    } else {
        // WM_PRINT with the frame draws from the window's corner, so the origin may move to the
        // client only after it.
        Send(form, WM_PRINT, dc, PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND);
        ::OffsetViewportOrgEx(dc, offset.X, offset.Y, nullptr);
    }
    Send(form, WM_PAINT, dc);
}

// A window that answers the skin request gets erase, paint and the closing request; list, combo
// and tree controls are printed whole in one message; the rest print their frame and then erase
// and paint inside the client clip.
void GrabWindowedControl(HDC dc, cl::TWinControl& control, const cl::TPoint& offset) {
    bool painted;
    {
        cl::SavedDC state(dc);
        painted = Send(control, WM_PAINTSKINTODC, dc) == PaintedSkinToDCReply;
    }
    if (painted) {
        ::OffsetViewportOrgEx(dc, offset.X, offset.Y, nullptr);
        cl::SavedDC clientState(dc);
        ClipToClient(dc, control);
        Send(control, WM_ERASEBKGND, dc);
        Send(control, WM_PAINT, dc);
        Send(control, WM_ENDPAINTSKINTODC, dc);
        return;
    }
    if (PrintsWithChildren(control)) {
        Send(control, WM_PRINT, dc, PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND | PRF_CHILDREN);
        return;
    }
    Send(control, WM_PRINT, dc, PRF_NONCLIENT);
    ::OffsetViewportOrgEx(dc, offset.X, offset.Y, nullptr);
    cl::SavedDC clientState(dc);
    ClipToClient(dc, control);
    Send(control, WM_ERASEBKGND, dc);
    Send(control, WM_PAINT, dc);
}

std::unique_ptr<TseBitmap> ToSeBitmap(const cl::TBitmap& bitmap) {
    auto result = std::make_unique<TseBitmap>();
    result->Assign(&bitmap);
    return result;
}

} // namespace

// A grabber that does not override this leaves the bitmap as it was.
void TseGrabber::GrabToBitmap(cl::TBitmap&, int, int, cl::TWinControl&, const cl::TRect&) {}

void TseWControlGrabber::GrabToBitmap(cl::TBitmap& bitmap, int x, int y, cl::TWinControl& control, const cl::TRect&) {
    cl::TCanvas& canvas = bitmap.Canvas();
    const HDC dc = canvas.Handle();
    CanvasLock lock(canvas);
    // Declared after the lock, so the DC state is restored before the canvas is unlocked.
    cl::SavedDC outer(dc);
    const cl::TPoint offset = cl::ClientOffsetInWindow(control);
    ::OffsetViewportOrgEx(dc, x, y, nullptr);
    if (dynamic_cast<cl::TCustomForm*>(&control))
        GrabForm(dc, control, offset);
    else
        GrabWindowedControl(dc, control, offset);
    if (control.ControlStyle().Contains(cl::csAcceptsControls)) Send(control, WM_PAINT, dc);
}

void RegisterGrabberClass(TseGrabberClass grabberClass) {
    GrabberClasses().push_back(std::move(grabberClass));
}

void GrabControl(cl::TBitmap& bitmap, int x, int y, const cl::TRect& rect, cl::TWinControl& control) {
    const cl::TRect r = cl::IntersectRect(rect, cl::TRect{0, 0, control.Width(), control.Height()});
    // Also ends the recursion for children that lie outside the requested part.
    if (r.Width() < 1 || r.Height() < 1) return;
    if (!dynamic_cast<cl::TCustomForm*>(&control) && !control.Visible()) return;
    const HDC dc = bitmap.Canvas().Handle();
    // A clip region is in device units, so the origin moves made while painting do not shift it.
    // SelectClipRgn works on a copy, so the handle stays owned here.
    cl::UniqueRegion region(::CreateRectRgn(x + r.Left, y + r.Top, x + r.Right, y + r.Bottom));
    ::SelectClipRgn(dc, region.Get());
    // Runs when the function returns. Each child has then cleared the clip too, which does no harm
    // because the parent painted before its children.
    struct ClipReset {
        HDC dc;
        ~ClipReset() { ::SelectClipRgn(dc, nullptr); }
    } reset{dc};
    ChooseGrabber(control)->GrabToBitmap(bitmap, x, y, control, r);
    for (int i = 0; i < control.ControlCount(); ++i) {
        auto* child = dynamic_cast<cl::TWinControl*>(control.Controls(i));
        if (!child || !child->Visible()) continue;
        // The part asked for is in window coordinates, a child's bounds in
        // client coordinates: compare them in the same frame, or a form's
        // caption height is cut off the top of every child.
        const cl::TRect bounds = child->BoundsRect();
        const cl::TPoint offset = cl::ClientOffsetInWindow(control);
        const cl::TRect inClient{r.Left - offset.X, r.Top - offset.Y, r.Right - offset.X, r.Bottom - offset.Y};
        // With r {0, 0, 200, 100}, offset (4, 23) and a child at {10, 10, 60, 40}, inClient is
        // {-4, -23, 196, 77}, the part becomes {0, 0, 50, 30} in the child's own coordinates, and
        // the child's corner lands at (x + 14, y + 33).
        cl::TRect part = cl::IntersectRect(cl::IntersectRect(bounds, inClient), control.ClientRect());
        part = cl::TRect{part.Left - bounds.Left, part.Top - bounds.Top, part.Right - bounds.Left,
                         part.Bottom - bounds.Top};
        GrabControl(bitmap, bounds.Left + offset.X + x, bounds.Top + offset.Y + y, part, *child);
    }
}

std::unique_ptr<cl::TBitmap> GrabControlToBitmap(cl::TWinControl& control, const cl::TRect& rect) {
    auto bitmap = std::make_unique<cl::TBitmap>();
    bitmap->SetSize(std::max(0, rect.Width()), std::max(0, rect.Height()));
    // The negative origin puts rect's corner at pixel (0, 0): for rect {30, 20, 80, 60} the bitmap
    // is 50 x 40 and the control's corner lies at (-30, -20).
    if (rect.Width() > 0 && rect.Height() > 0) GrabControl(*bitmap, -rect.Left, -rect.Top, rect, control);
    return bitmap;
}

std::unique_ptr<TseBitmap> GrabControlToSeBitmap(cl::TWinControl& control, const cl::TRect& rect) {
    return ToSeBitmap(*GrabControlToBitmap(control, rect));
}

std::unique_ptr<cl::TBitmap> GrabScreen(const cl::TRect& rect) {
    auto bitmap = std::make_unique<cl::TBitmap>();
    bitmap->SetSize(std::max(0, rect.Width()), std::max(0, rect.Height()));
    if (bitmap->Empty()) return bitmap;
    const cl::ClientDC screen = cl::ClientDC::TryGet();
    ::BitBlt(bitmap->Canvas().Handle(), 0, 0, rect.Width(), rect.Height(), screen.Handle(), rect.Left, rect.Top,
             SRCCOPY);
    return bitmap;
}

std::unique_ptr<TseBitmap> GrabScreenToSeBitmap(const cl::TRect& rect) {
    return ToSeBitmap(*GrabScreen(rect));
}

} // namespace skincore
