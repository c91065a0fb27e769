// The picture of a dragged column caption that follows the mouse: a
// translucent top-level window showing a caption rendered by header painting.
// Owns its bitmap and its window; owned by the header's mouse handling for the
// length of one column drag.
#pragma once

#include "classlib/geometry/Geometry.h"
#include "classlib/gui/handles/UniqueHandle.h"

#include <windows.h>

class TVTHeaderDragImage {
public:
    // picture: a 32-bit top-down bitmap of size; position: the picture's
    // top left on the screen when the mouse is at hotSpot.
    TVTHeaderDragImage(cl::UniqueBitmap picture, cl::TSize size, cl::TPoint position, cl::TPoint hotSpot,
                       bool horizontalOnly);
    ~TVTHeaderDragImage();
    TVTHeaderDragImage(const TVTHeaderDragImage&) = delete;
    TVTHeaderDragImage& operator=(const TVTHeaderDragImage&) = delete;

    // Moves the picture with the mouse (a screen point).
    void DragTo(cl::TPoint p);
    void EndDrag();
    // The picture's top left on the screen.
    cl::TPoint Position() const noexcept { return position_; }
    bool Visible() const noexcept { return window_ != nullptr; }

    // How much of the caption shows through: 140 of 255.
    static constexpr BYTE Transparency = 140;

private:
    void ShowAt(cl::TPoint position);

    cl::UniqueBitmap picture_;
    cl::TSize size_;
    cl::TPoint position_;
    cl::TPoint hotSpot_;
    bool horizontalOnly_;
    HWND window_ = nullptr;
};
