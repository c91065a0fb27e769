// A window's client-area DC (GetDC), or the screen's for a null window, given
// back when it goes. Move-only.
#pragma once

#include "classlib/gui/handles/LentDC.h"

namespace cl {

class ClientDC : public LentDC {
public:
    explicit ClientDC(HWND window = nullptr) : LentDC(window, ::GetDC(window)) {}
};

} // namespace cl
