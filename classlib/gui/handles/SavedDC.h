// SaveDC on construction, RestoreDC of that saved state on destruction: clip
// region, origin, mapping, selected objects and colours come back as they were.
// Move-only.
#pragma once

#include <windows.h>

namespace cl {

class SavedDC {
public:
    explicit SavedDC(HDC dc) noexcept;
    SavedDC(const SavedDC&) = delete;
    SavedDC& operator=(const SavedDC&) = delete;
    SavedDC(SavedDC&& other) noexcept;
    SavedDC& operator=(SavedDC&& other) noexcept;
    ~SavedDC() { Restore(); }

    void Restore() noexcept;
    HDC DC() const noexcept { return dc_; }

private:
    HDC dc_ = nullptr;
    int state_ = 0;
};

} // namespace cl
