/*
 * Wraps the platform's MDICLIENT window, from creation to destruction, and turns each operation on
 * the children into a window message to it. No list of children is kept here: the active child and
 * the stacking order are asked of the system on every call.
 */
#include "classlib/gui/forms/TMDIClient.h"

#include "classlib/sys/SystemError.h"

namespace cl {

namespace {

// Command ids of the window menu's child entries: above the ids menu items
// take (they fit 16 bits and count up from 1).
constexpr UINT cFirstMdiChildCommand = 0xFF00;

} // namespace

TMDIClient::TMDIClient(HWND frame) {
    CLIENTCREATESTRUCT create{};
    create.hWindowMenu = nullptr;
    // The system numbers the children upwards from this id, so the first gets 0xFF00 and the
    // second 0xFF01.
    create.idFirstChild = cFirstMdiChildCommand;
    RECT r;
    ::GetClientRect(frame, &r);
    handle_ = ::CreateWindowExW(WS_EX_CLIENTEDGE, L"MDICLIENT", nullptr,
                                WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | WS_VSCROLL | WS_HSCROLL | WS_VISIBLE, 0,
                                0, r.right, r.bottom, frame, nullptr, ::GetModuleHandleW(nullptr), &create);
    // Throwing here means the destructor does not run, and with no window created there is nothing
    // to destroy.
    if (!handle_) RaiseLastOSError();
}

TMDIClient::~TMDIClient() {
    // Destroying the frame window also destroys its child windows, so the handle may already be
    // dead.
    if (handle_ && ::IsWindow(handle_)) ::DestroyWindow(handle_);
}

void TMDIClient::Place(const TRect& rect) {
    ::MoveWindow(handle_, rect.Left, rect.Top, rect.Width(), rect.Height(), TRUE);
}

HWND TMDIClient::ActiveChild() const {
    return reinterpret_cast<HWND>(::SendMessageW(handle_, WM_MDIGETACTIVE, 0, 0));
}

std::vector<HWND> TMDIClient::ChildWindows() const {
    std::vector<HWND> children;
    // GW_CHILD gives the top window in the Z order and GW_HWNDNEXT goes down from it; windows
    // without the MDI child style are skipped.
    for (HWND w = ::GetWindow(handle_, GW_CHILD); w; w = ::GetWindow(w, GW_HWNDNEXT))
        if (::GetWindowLongPtrW(w, GWL_EXSTYLE) & WS_EX_MDICHILD) children.push_back(w);
    return children;
}

void TMDIClient::Activate(HWND child) {
    ::SendMessageW(handle_, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(child), 0);
}

void TMDIClient::Next(bool previous) {
    ::SendMessageW(handle_, WM_MDINEXT, 0, previous ? 1 : 0);
}

void TMDIClient::Tile(TTileMode mode) {
    ::SendMessageW(handle_, WM_MDITILE, mode == tbHorizontal ? MDITILE_HORIZONTAL : MDITILE_VERTICAL, 0);
}

void TMDIClient::Cascade() {
    ::SendMessageW(handle_, WM_MDICASCADE, 0, 0);
}

void TMDIClient::ArrangeIcons() {
    ::SendMessageW(handle_, WM_MDIICONARRANGE, 0, 0);
}

// WM_MDISETMENU does not redraw the menu bar, hence the explicit DrawMenuBar on the frame.
void TMDIClient::SetMenus(HMENU frameMenu, HMENU windowMenu) {
    ::SendMessageW(handle_, WM_MDISETMENU, reinterpret_cast<WPARAM>(frameMenu), reinterpret_cast<LPARAM>(windowMenu));
    ::DrawMenuBar(::GetParent(handle_));
}

} // namespace cl
