// The pixel memory of one skin bitmap: on Windows a 32-bit top-down DIB section
// selected into a memory device context of its own, elsewhere plain memory.
// It owns the memory, the DIB and the DC; a skin bitmap owns its surface.
#pragma once

#include "skin/core/bitmaps/BsColor.h"
#include "skin/core/bitmaps/NativeHandles.h"

#include <memory>

namespace skincore {

class BitmapSurface {
public:
    // width x height pixels (both positive). Raises cl::EOutOfResources with
    // "Can't allocate the DIB handle", "Can't create compatible DC" or "Can't
    // select an object into DC", having freed what it had made.
    static std::unique_ptr<BitmapSurface> Create(int width, int height);
    ~BitmapSurface();
    BitmapSurface(const BitmapSurface&) = delete;
    BitmapSurface& operator=(const BitmapSurface&) = delete;

    TbsColor* Bits() const noexcept { return bits_; }
    NativeDC DC() const noexcept { return dc_; }
    NativeBitmap Handle() const noexcept { return handle_; }
    // Waits for drawing the platform has queued on the DC, so that pixels read
    // or written directly are current.
    void Flush() const noexcept;

private:
    BitmapSurface() = default;

    TbsColor* bits_ = nullptr;
    NativeDC dc_ = nullptr;
    NativeBitmap handle_ = nullptr;
    // The platform's previous selection in dc_ (Windows only).
    void* previous_ = nullptr;
};

} // namespace skincore
