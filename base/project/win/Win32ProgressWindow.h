// A small window that shows the progress of one file operation: the stage lines
// in a list and the position in a bar, repainted at once as they change. Owns its
// window, which is gone when the session is destroyed.
#pragma once

#include "base/project/DialogHost.h"

namespace xw {

class Win32ProgressWindow : public ProgressSession {
public:
    // An empty caption gets "File processing progress..." in the current language.
    explicit Win32ProgressWindow(const cl::ustring& caption);
    ~Win32ProgressWindow() override;

    // Lingers one second so the last line can be read, then closes.
    void Close() override;

private:
    void Show(int pos, const cl::ustring& text);
    void Destroy() noexcept;

    void* window_ = nullptr; // HWND
    void* list_ = nullptr; // HWND, child of window_
    void* bar_ = nullptr; // HWND, child of window_
    void* oldCursor_ = nullptr; // HCURSOR to restore
};

} // namespace xw
