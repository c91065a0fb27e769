// A window's client-area DC (GetDC, or GetDCEx with clipping flags), or the
// screen's for a null window, given back when it goes. Move-only.
#pragma once

#include "classlib/gui/handles/LentDC.h"

namespace cl {

class ClientDC : public LentDC {
public:
    explicit ClientDC(HWND window = nullptr) : LentDC(window, ::GetDC(window)) {}
    // GetDCEx with DCX_* flags.
    ClientDC(HWND window, DWORD dcxFlags) : LentDC(window, ::GetDCEx(window, nullptr, dcxFlags)) {}

    // Without raising: test the result before drawing.
    static ClientDC TryGet(HWND window = nullptr) noexcept { return ClientDC(window, ::GetDC(window), NoThrow{}); }
    static ClientDC TryGet(HWND window, DWORD dcxFlags) noexcept {
        return ClientDC(window, ::GetDCEx(window, nullptr, dcxFlags), NoThrow{});
    }

private:
    ClientDC(HWND window, HDC dc, NoThrow tag) noexcept : LentDC(window, dc, tag) {}
};

} // namespace cl
