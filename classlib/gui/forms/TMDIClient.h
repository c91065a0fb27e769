// The MDI client window of an MDI frame form: the platform's MDICLIENT child
// that holds the MDI children, activates them, tiles and cascades them and
// lists them at the end of the frame's window menu. The frame owns it and
// places it in the client area its aligned controls leave free.
#pragma once

#include "classlib/geometry/Geometry.h"

#include <windows.h>

#include <vector>

namespace cl {

enum class TTileMode { tbHorizontal, tbVertical };
using enum TTileMode;

class TMDIClient {
public:
    // Creates the client window inside frame, hidden until the frame is shown.
    explicit TMDIClient(HWND frame);
    ~TMDIClient();
    TMDIClient(const TMDIClient&) = delete;
    TMDIClient& operator=(const TMDIClient&) = delete;

    HWND Handle() const noexcept { return handle_; }
    void Place(const TRect& rect);
    // The active child window, or nullptr.
    HWND ActiveChild() const;
    // The child windows in their stacking order, the active one first.
    std::vector<HWND> ChildWindows() const;
    void Activate(HWND child);
    void Next(bool previous);
    void Tile(TTileMode mode);
    void Cascade();
    void ArrangeIcons();
    // Gives the frame menu and the popup the children are listed in.
    void SetMenus(HMENU frameMenu, HMENU windowMenu);

private:
    HWND handle_ = nullptr;
};

} // namespace cl
