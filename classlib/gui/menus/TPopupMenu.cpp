/*
 * Shows a context menu through the platform and turns the chosen command id into a click. Popup
 * runs OnPopup, prepares the items, lets TrackMenu build and show a temporary platform menu,
 * dispatches the returned id, and then runs OnClose. While the menu is open, a hidden owner window
 * receives the measure and draw messages and passes them to the item whose pointer travels in
 * itemData. Both the platform menu and that window last for one TrackMenu call.
 */
#include "classlib/gui/menus/TPopupMenu.h"

#include "classlib/core/ExceptionSink.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/handles/ClientDC.h"
#include "classlib/gui/handles/UniqueHandle.h"
#include "classlib/gui/menus/TMenuItem.h"
#include "classlib/sys/SystemError.h"

#include <algorithm>

namespace cl {

namespace {

// The hidden window a platform popup menu needs as its owner: it takes the
// owner-draw messages of the items while the menu shows. It must be a real
// top-level window (not message-only) so that it can come to the foreground,
// without which the menu would not close when the user clicks elsewhere.
class PopupOwnerWindow {
public:
    // A failed creation throws, so the destructor only ever runs for a window that exists. The
    // window has no size and is never made visible.
    PopupOwnerWindow() {
        RegisterOnce();
        window_ = ::CreateWindowExW(WS_EX_TOOLWINDOW, ClassName(), L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                    ::GetModuleHandleW(nullptr), nullptr);
        if (!window_) RaiseLastOSError();
    }
    PopupOwnerWindow(const PopupOwnerWindow&) = delete;
    PopupOwnerWindow& operator=(const PopupOwnerWindow&) = delete;
    ~PopupOwnerWindow() { ::DestroyWindow(window_); }

    HWND Handle() const noexcept { return window_; }

private:
    static const wchar_t* ClassName() { return L"ZyrPopupMenuOwner"; }

    static void RegisterOnce() {
        static bool registered = false;
        if (registered) return;
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof(wc);
        wc.lpfnWndProc = Procedure;
        wc.hInstance = ::GetModuleHandleW(nullptr);
        wc.lpszClassName = ClassName();
        // A class that already exists counts as success. The flag is set only after this check, so
        // a failed registration is tried again at the next popup.
        if (!::RegisterClassExW(&wc) && ::GetLastError() != ERROR_CLASS_ALREADY_EXISTS) RaiseLastOSError();
        registered = true;
    }

    // WM_MEASUREITEM brings no device context, so the text is measured on one obtained here. With
    // text 60 wide and a check mark 15 wide the default width is 60 + 2 * 15 = 90.
    static void MeasureItem(MEASUREITEMSTRUCT& measure) {
        auto* item = reinterpret_cast<TMenuItem*>(measure.itemData);
        if (measure.CtlType != ODT_MENU || !item) return;
        const ClientDC screen = ClientDC::TryGet();
        TCanvas canvas;
        canvas.SetHandle(screen.Handle());
        int width = canvas.TextWidth(item->Caption()) + 2 * ::GetSystemMetrics(SM_CXMENUCHECK);
        int height = item->IsLine() ? 8 : std::max(canvas.TextHeight(u"Wg") + 4, ::GetSystemMetrics(SM_CYMENU));
        // The handler receives the defaults by reference and may keep or replace them.
        CallOutLast(item->OnMeasureItem, item, canvas, width, height);
        canvas.SetHandle(nullptr);
        // Clamped before the cast, because a handler's -1 would become 4294967295 as UINT.
        measure.itemWidth = static_cast<UINT>(std::max(width, 0));
        measure.itemHeight = static_cast<UINT>(std::max(height, 0));
    }

    static void DrawItem(const DRAWITEMSTRUCT& draw) {
        auto* item = reinterpret_cast<TMenuItem*>(draw.itemData);
        if (draw.CtlType != ODT_MENU || !item) return;
        TCanvas canvas;
        // The device context belongs to the sender of the message; the canvas only borrows it and
        // gives it up again below.
        canvas.SetHandle(draw.hDC);
        item->DoDrawItem(canvas, Rect(draw.rcItem.left, draw.rcItem.top, draw.rcItem.right, draw.rcItem.bottom),
                         (draw.itemState & ODS_SELECTED) != 0);
        canvas.SetHandle(nullptr);
    }

    // C++ exceptions must not travel through the system code that calls a window procedure, so
    // both handlers run inside GuardBoundary. TRUE marks the message as processed.
    static LRESULT CALLBACK Procedure(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
        switch (msg) {
        case WM_MEASUREITEM:
            GuardBoundary([&] { MeasureItem(*reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)); });
            return TRUE;
        case WM_DRAWITEM:
            GuardBoundary([&] { DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)); });
            return TRUE;
        default:
            return ::DefWindowProcW(window, msg, wParam, lParam);
        }
    }

    HWND window_ = nullptr;
};

} // namespace

TPopupMenu::TPopupMenu(TComponent* owner) : TPopupMenuBase(owner) {}

TPopupMenu::~TPopupMenu() {
    BeforeDestruction();
}

void TPopupMenu::Popup(int x, int y) {
    // Clears the previous choice before OnPopup runs, so a dismissed menu leaves 0 here.
    lastCommand_ = 0;
    // OnPopup and the chosen item's click may free the menu.
    const Survival watch{this};
    // Comes before the platform menu is built, so items that OnPopup adds or changes appear in
    // this popup.
    DoPopup();
    if (!watch) return;
    PrepareToShow();
    lastCommand_ = TrackMenu(x, y);
    DispatchCommand(lastCommand_);
    // The click may have freed this menu, so no member may be touched before this test. OnClose
    // thus runs after the chosen item's click.
    if (!watch) return;
    CallOutLast(OnClose, this);
}

void TPopupMenu::DoPopup() {
    CallOutLast(OnPopup, this);
}

int TPopupMenu::TrackMenu(int x, int y) {
    UniqueMenu menu(BuildPopupMenu(Items()));
    PopupOwnerWindow owner;
    ::SetForegroundWindow(owner.Handle());
    // Blocks until the menu closes. TPM_RETURNCMD makes the call return the id instead of sending
    // WM_COMMAND, which is why Popup dispatches it itself; 0 means nothing was chosen.
    const int command = static_cast<int>(
        ::TrackPopupMenuEx(menu.Get(), TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD | TPM_NONOTIFY, x,
                           y, owner.Handle(), nullptr));
    // Lets the menu's modal loop see the owner's queue once more, so the next
    // popup opens on the first click.
    ::PostMessageW(owner.Handle(), WM_NULL, 0, 0);
    return command;
}

void TPopupMenu::Notification(TComponent* component, TOperation operation) {
    MenuNotification(component, operation);
    TPopupMenuBase::Notification(component, operation);
}

void TPopupMenu::Teardown() {
    // Images and items are let go while the menu is still whole, before the component base tears
    // itself down.
    SetImages(nullptr);
    FreeItems();
    TPopupMenuBase::Teardown();
}

} // namespace cl
