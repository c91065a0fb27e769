/*
 * Shows progress in a topmost window with a list and a bar, driven by the OnPosSet callback that
 * the constructor installs. Each change reaches Show, which updates the controls and paints them
 * at once, without waiting for a message loop. Close and the destructor both end in Destroy.
 */
#include <windows.h>
#include <commctrl.h>

#include "base/project/win/Win32ProgressWindow.h"

#include "base/XWLang.h"
#include "classlib/text/win/WideText.h"

namespace xw {

namespace {

constexpr wchar_t kClassName[] = L"ZyrFileProgress";
constexpr int kWidth = 440;
constexpr int kHeight = 260;

void RegisterWindowClass() {
    // The static initialiser runs once per process, so later windows do not register the class
    // again.
    static const bool registered = [] {
        INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_PROGRESS_CLASS};
        InitCommonControlsEx(&controls);
        WNDCLASSEXW wc = {};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = DefWindowProcW;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.hCursor = LoadCursorW(nullptr, IDC_WAIT);
        // Win32 expects a system colour index plus one here.
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        wc.lpszClassName = kClassName;
        return RegisterClassExW(&wc) != 0;
    }();
    (void)registered;
}

} // namespace

Win32ProgressWindow::Win32ProgressWindow(const cl::ustring& caption) {
    RegisterWindowClass();
    const cl::ustring title =
        caption.empty() ? PickLang(u"Postęp przetwarzania pliku...", u"File processing progress...") : caption;
    const int x = (GetSystemMetrics(SM_CXSCREEN) - kWidth) / 2;
    const int y = (GetSystemMetrics(SM_CYSCREEN) - kHeight) / 2;
    HWND window =
        CreateWindowExW(WS_EX_DLGMODALFRAME | WS_EX_TOPMOST, kClassName, cl::WideText(title), WS_POPUP | WS_CAPTION, x,
                        y, kWidth, kHeight, GetActiveWindow(), nullptr, GetModuleHandleW(nullptr), nullptr);
    window_ = window;
    // Without a window no callback is set, and the operation runs on with no display.
    if (window == nullptr) return;
    RECT client;
    GetClientRect(window, &client);
    // The list ends 40 pixels above the client's bottom edge and the bar starts at 32, which
    // leaves a gap of 8.
    list_ =
        CreateWindowExW(WS_EX_CLIENTEDGE, L"LISTBOX", L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOINTEGRALHEIGHT, 8,
                        8, client.right - 16, client.bottom - 48, window, nullptr, GetModuleHandleW(nullptr), nullptr);
    bar_ = CreateWindowExW(0, PROGRESS_CLASSW, L"", WS_CHILD | WS_VISIBLE, 8, client.bottom - 32, client.right - 16, 20,
                           window, nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(static_cast<HWND>(list_), WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)),
                 FALSE);
    SendMessageW(static_cast<HWND>(bar_), PBM_SETRANGE32, 0, Progress().Max());
    // Shown without activation, so the focus stays where it was.
    ShowWindow(window, SW_SHOWNOACTIVATE);
    UpdateWindow(window);
    oldCursor_ = SetCursor(LoadCursorW(nullptr, IDC_WAIT));
    // The callback holds this, so it must be cleared before the object goes; Destroy does that.
    Progress().OnPosSet = [this](TXWProgress&, int pos, const cl::ustring& text) { Show(pos, text); };
}

Win32ProgressWindow::~Win32ProgressWindow() {
    Destroy();
}

void Win32ProgressWindow::Show(int pos, const cl::ustring& text) {
    if (window_ == nullptr) return;
    auto* list = static_cast<HWND>(list_);
    if (!text.empty()) {
        const LRESULT index = SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(cl::WideText(text)));
        // Scrolls the line just added into view.
        SendMessageW(list, LB_SETTOPINDEX, static_cast<WPARAM>(index), 0);
        UpdateWindow(list);
    }
    SendMessageW(static_cast<HWND>(bar_), PBM_SETPOS, static_cast<WPARAM>(pos), 0);
    UpdateWindow(static_cast<HWND>(bar_));
}

void Win32ProgressWindow::Close() {
    // No wait when the window was never created or is already closed.
    if (window_ != nullptr) Sleep(1000);
    Destroy();
}

// Runs again in the destructor after Close; the null window_ then skips the window and cursor
// steps.
void Win32ProgressWindow::Destroy() noexcept {
    Progress().OnPosSet = nullptr;
    if (window_ != nullptr) {
        // Destroys the child controls too, so their handles only need clearing.
        DestroyWindow(static_cast<HWND>(window_));
        window_ = list_ = bar_ = nullptr;
        SetCursor(static_cast<HCURSOR>(oldCursor_));
    }
}

} // namespace xw
