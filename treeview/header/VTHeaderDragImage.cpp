// The picture is a layered window: it blends with what lies beneath, never
// takes the focus and lets the mouse through to the windows below, so the
// drop target under it is still found.
#include "treeview/header/VTHeaderDragImage.h"

#include "classlib/gui/handles/ClientDC.h"
#include "classlib/gui/handles/ObjectSelection.h"

#include <utility>

// Shows the picture from construction until EndDrag: the constructor creates the window hidden,
// and ShowAt fills, places and shows it. DragTo adds the mouse's movement since the last call to
// position_ and hands the result to ShowAt. After EndDrag window_ is null, so ShowAt only records
// the position.
TVTHeaderDragImage::TVTHeaderDragImage(cl::UniqueBitmap picture, cl::TSize size, cl::TPoint position,
                                       cl::TPoint hotSpot, bool horizontalOnly)
    : picture_(std::move(picture)), size_(size), position_(position), hotSpot_(hotSpot),
      horizontalOnly_(horizontalOnly) {
    window_ = ::CreateWindowExW(WS_EX_LAYERED | WS_EX_TRANSPARENT | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE | WS_EX_TOPMOST,
                                L"STATIC", L"", WS_POPUP, position.X, position.Y, size.cx, size.cy, nullptr, nullptr,
                                ::GetModuleHandleW(nullptr), nullptr);
    ShowAt(position);
}

TVTHeaderDragImage::~TVTHeaderDragImage() {
    EndDrag();
}

void TVTHeaderDragImage::DragTo(cl::TPoint p) {
    // The step is the distance from the last mouse point: position (100, 50), hotSpot_ (120, 60)
    // and p (125, 70) give (105, 60), or (105, 50) when horizontalOnly_ holds.
    cl::TPoint next{position_.X + p.X - hotSpot_.X, position_.Y + p.Y - hotSpot_.Y};
    if (horizontalOnly_) next.Y = position_.Y;
    hotSpot_ = {p.X, horizontalOnly_ ? hotSpot_.Y : p.Y};
    ShowAt(next);
}

void TVTHeaderDragImage::EndDrag() {
    if (window_ != nullptr) ::DestroyWindow(std::exchange(window_, nullptr));
}

void TVTHeaderDragImage::ShowAt(cl::TPoint position) {
    position_ = position;
    if (window_ == nullptr || !picture_) return;
    const cl::ClientDC screen;
    const cl::UniqueMemoryDC source(::CreateCompatibleDC(screen.Handle()));
    const cl::ObjectSelection selection(source.Get(), picture_.Get());
    POINT topLeft{position.X, position.Y};
    SIZE size{size_.cx, size_.cy};
    POINT origin{0, 0};
    // Alpha format 0 ignores the bitmap's own alpha bytes, so the constant alone fades the
    // picture.
    BLENDFUNCTION blend{AC_SRC_OVER, 0, Transparency, 0};
    ::UpdateLayeredWindow(window_, screen.Handle(), &topLeft, &size, source.Get(), &origin, 0, &blend, ULW_ALPHA);
    ::ShowWindow(window_, SW_SHOWNOACTIVATE);
}
