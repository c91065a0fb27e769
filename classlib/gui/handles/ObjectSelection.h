// One SelectObject into a DC, undone on destruction by selecting the previous
// object back into that same DC. The selected object is not owned. Move-only.
#pragma once

#include <windows.h>

namespace cl {

class ObjectSelection {
public:
    ObjectSelection() noexcept = default;
    ObjectSelection(HDC dc, HGDIOBJ object) noexcept;
    ObjectSelection(const ObjectSelection&) = delete;
    ObjectSelection& operator=(const ObjectSelection&) = delete;
    ObjectSelection(ObjectSelection&& other) noexcept;
    ObjectSelection& operator=(ObjectSelection&& other) noexcept;
    ~ObjectSelection() { Restore(); }

    // Puts the previous object back now; later calls do nothing.
    void Restore() noexcept;
    bool Active() const noexcept { return dc_ != nullptr; }
    HDC DC() const noexcept { return dc_; }
    HGDIOBJ Selected() const noexcept { return selected_; }

private:
    HDC dc_ = nullptr;
    HGDIOBJ selected_ = nullptr;
    HGDIOBJ previous_ = nullptr;
};

} // namespace cl
