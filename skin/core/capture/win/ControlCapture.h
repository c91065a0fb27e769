// Pictures of windows as they look on screen: a control and its visible
// windowed children painted into one bitmap, each through its own clip.
// Windows that paint their own frame answer WM_PAINTSKINTODC; the others are
// printed by the platform. Grabbers are chosen from an ordered registry, the
// latest registration first; the windowed-control grabber is the fallback.
#pragma once

#include "classlib/geometry/Geometry.h"
#include "skin/core/bitmaps/SeBitmap.h"

#include <functional>
#include <memory>

namespace cl {
class TBitmap;
class TWinControl;
} // namespace cl

namespace skincore {

class TseGrabber {
public:
    virtual ~TseGrabber() = default;
    // Paints control with its top-left corner at (x, y) of the bitmap; rect is
    // the part asked for, in the control's window coordinates.
    virtual void GrabToBitmap(cl::TBitmap& bitmap, int x, int y, cl::TWinControl& control, const cl::TRect& rect);
};

// The fallback: the protocol, then the platform's print request.
class TseWControlGrabber : public TseGrabber {
public:
    void GrabToBitmap(cl::TBitmap& bitmap, int x, int y, cl::TWinControl& control, const cl::TRect& rect) override;
};

struct TseGrabberClass {
    // The control is an instance of the grabber's class, or its lower-cased
    // class name is in the grabber's list of names.
    std::function<bool(const cl::TWinControl&)> Matches;
    std::function<std::unique_ptr<TseGrabber>()> Create;
};

void RegisterGrabberClass(TseGrabberClass grabberClass);

// Part rect (window coordinates) of control and its windowed children into
// the bitmap's canvas, the control's top-left at (x, y). A hidden control is
// skipped with its children; a form is painted even while hidden.
void GrabControl(cl::TBitmap& bitmap, int x, int y, const cl::TRect& rect, cl::TWinControl& control);
// A new bitmap of rect's size holding that part of the control.
std::unique_ptr<cl::TBitmap> GrabControlToBitmap(cl::TWinControl& control, const cl::TRect& rect);
std::unique_ptr<TseBitmap> GrabControlToSeBitmap(cl::TWinControl& control, const cl::TRect& rect);
// What the screen shows in rect.
std::unique_ptr<cl::TBitmap> GrabScreen(const cl::TRect& rect);
std::unique_ptr<TseBitmap> GrabScreenToSeBitmap(const cl::TRect& rect);

} // namespace skincore
