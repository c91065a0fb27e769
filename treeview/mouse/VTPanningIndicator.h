// The small window that marks the origin of wheel panning, and the cursors
// that show the panning direction. The indicator owns its window, picture and
// region; the artwork is drawn here, magenta marking the transparent pixels.
// The cursors are made once per process and live until it ends.
#pragma once

#include "classlib/geometry/Geometry.h"
#include "classlib/gui/handles/UniqueHandle.h"

#include <windows.h>

#include <cstdint>
#include <functional>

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

class TVTPanningIndicator {
public:
    static constexpr int Size = 32;
    static constexpr COLORREF Transparent = RGB(255, 0, 255);

    // Every message of the window goes to handler, which may pass it on to
    // DefaultProc.
    using Handler = std::function<void(HWND window, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result)>;

    // Shows the indicator without activating it, centred on a screen point.
    TVTPanningIndicator(HWND owner, cl::TPoint screenCentre, TVTPanningImage image, Handler handler);
    ~TVTPanningIndicator();
    TVTPanningIndicator(const TVTPanningIndicator&) = delete;
    TVTPanningIndicator& operator=(const TVTPanningIndicator&) = delete;

    HWND Window() const noexcept { return window_; }
    HBITMAP Picture() const noexcept { return picture_.Get(); }
    // Draws the picture at the window's origin.
    void Paint(HDC dc) const;

    static LRESULT DefaultProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
    // The picture of a kind: Size x Size pixels, 24 bits, magenta outside.
    static cl::UniqueBitmap MakePicture(TVTPanningImage image);
    // The region of the pixels of a picture that are not magenta.
    static cl::UniqueRegion RegionOf(HBITMAP picture);
    static HCURSOR Cursor(TVTPanningCursor kind);

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);

    HWND window_ = nullptr;
    cl::UniqueBitmap picture_;
    Handler handler_;
};
