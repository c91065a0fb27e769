// The small window that marks the origin of wheel panning, and the cursors
// that show the panning direction. The indicator is a popup window shaped by
// its picture; it owns the picture, and the artwork is drawn here, magenta
// marking the transparent pixels. The cursors are made once per process and
// live until it ends.
#pragma once

#include "classlib/geometry/Geometry.h"
#include "classlib/gui/handles/UniqueHandle.h"
#include "classlib/gui/window/TPopupWindow.h"

#include <windows.h>

#include <cstdint>
#include <functional>

namespace tv {

enum class TVTPanningImage : std::uint8_t { MoveAll, MoveEW, MoveNS };
enum class TVTPanningCursor : std::uint8_t {
    MoveAll,
    MoveEW,
    MoveNS,
    MoveN,
    MoveS,
    MoveE,
    MoveW,
    MoveNE,
    MoveNW,
    MoveSE,
    MoveSW
};

class TVTPanningIndicator : public cl::TPopupWindow {
    CL_CLASS(TVTPanningIndicator, cl::TPopupWindow)
public:
    static constexpr int Size = 32;
    static constexpr COLORREF Transparent = RGB(255, 0, 255);

    // Once set, every message of the window goes to handler, which may pass
    // it on to Default.
    using Handler = std::function<void(cl::TMessage& message)>;

    // Shows the indicator without activating it, centred on a screen point.
    TVTPanningIndicator(HWND owner, cl::TPoint screenCentre, TVTPanningImage image);
    ~TVTPanningIndicator() override;

    void SetHandler(Handler handler) { handler_ = std::move(handler); }
    HWND Window() noexcept { return HandleAllocated() ? Handle() : nullptr; }
    HBITMAP Picture() const noexcept { return picture_.Get(); }
    // The popup window's own handling: the picture on WM_PAINT.
    void Default(cl::TMessage& message) { cl::TPopupWindow::WndProc(message); }
    void WndProc(cl::TMessage& message) override;

    // The picture of a kind: Size x Size pixels, 24 bits, magenta outside.
    static cl::UniqueBitmap MakePicture(TVTPanningImage image);
    // The region of the pixels of a picture that are not magenta.
    static cl::UniqueRegion RegionOf(HBITMAP picture);
    static HCURSOR Cursor(TVTPanningCursor kind);

protected:
    void Paint() override;

private:
    cl::UniqueBitmap picture_;
    Handler handler_;
};

} // namespace tv
