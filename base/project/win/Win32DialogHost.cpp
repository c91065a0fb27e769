#include <windows.h>
#include <commdlg.h>

#include "base/project/win/Win32DialogHost.h"

#include "base/project/win/Win32ProgressWindow.h"
#include "classlib/text/win/WideText.h"

#include <vector>

namespace {

// "desc|mask|desc|mask" becomes the NUL-separated, doubly terminated list.
std::wstring FilterList(const cl::ustring& filter) {
    std::wstring list(filter.begin(), filter.end());
    for (wchar_t& c : list) {
        if (c == L'|') c = L'\0';
    }
    list.push_back(L'\0');
    list.push_back(L'\0');
    return list;
}

// Lets the windows under a closed dialog repaint before the caller goes on.
void ProcessPendingMessages() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

bool RunFileDialog(bool save, const FileDialogRequest& request, cl::ustring& fileName) {
    std::vector<wchar_t> buffer(32768, L'\0');
    const std::wstring filter = FilterList(request.Filter);
    const std::wstring title = cl::WidePath(request.Title);
    const std::wstring defaultExt = cl::WidePath(request.DefaultExt);
    const std::wstring initialDir = cl::WidePath(request.InitialDir);
    OPENFILENAMEW ofn = {};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = GetActiveWindow();
    ofn.lpstrFilter = filter.c_str();
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = buffer.data();
    ofn.nMaxFile = static_cast<DWORD>(buffer.size());
    ofn.lpstrTitle = title.empty() ? nullptr : title.c_str();
    ofn.lpstrDefExt = defaultExt.empty() ? nullptr : defaultExt.c_str();
    ofn.lpstrInitialDir = initialDir.empty() ? nullptr : initialDir.c_str();
    ofn.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR;
    if (save) {
        ofn.Flags |= OFN_OVERWRITEPROMPT;
    } else if (request.CheckFileExists) {
        ofn.Flags |= OFN_FILEMUSTEXIST;
    }
    const BOOL confirmed = save ? GetSaveFileNameW(&ofn) : GetOpenFileNameW(&ofn);
    ProcessPendingMessages();
    if (!confirmed) return false;
    fileName.assign(buffer.data(), buffer.data() + wcslen(buffer.data()));
    return true;
}

UINT IconFor(TMsgDlgType type) {
    switch (type) {
    case mtWarning: return MB_ICONWARNING;
    case mtError: return MB_ICONERROR;
    case mtInformation: return MB_ICONINFORMATION;
    case mtConfirmation: return MB_ICONQUESTION;
    case mtCustom: return 0;
    }
    return 0;
}

UINT ButtonsFor(TMsgDlgButtons buttons) {
    if (buttons.Contains(mbYes) && buttons.Contains(mbNo)) return buttons.Contains(mbCancel) ? MB_YESNOCANCEL : MB_YESNO;
    if (buttons.Contains(mbAbort)) return MB_ABORTRETRYIGNORE;
    if (buttons.Contains(mbRetry)) return MB_RETRYCANCEL;
    if (buttons.Contains(mbCancel)) return MB_OKCANCEL;
    return MB_OK;
}

// The program's file name without its folder and extension, as a box title.
std::wstring ProgramTitle() {
    wchar_t path[MAX_PATH] = L"";
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring title(path);
    title = title.substr(title.find_last_of(L"\\/") + 1);
    return title.substr(0, title.find_last_of(L'.'));
}

} // namespace

bool Win32DialogHost::AskOpenFile(const FileDialogRequest& request, cl::ustring& fileName) {
    return RunFileDialog(false, request, fileName);
}

bool Win32DialogHost::AskSaveFile(const FileDialogRequest& request, cl::ustring& fileName) {
    return RunFileDialog(true, request, fileName);
}

int Win32DialogHost::ShowMessage(const cl::ustring& text, TMsgDlgType type, TMsgDlgButtons buttons) {
    const std::wstring message = cl::WidePath(text);
    // The button identifiers of the platform are the modal results.
    const int result = MessageBoxW(GetActiveWindow(), message.c_str(), ProgramTitle().c_str(),
                                   IconFor(type) | ButtonsFor(buttons) | MB_TASKMODAL);
    ProcessPendingMessages();
    return result;
}

std::unique_ptr<ProgressSession> Win32DialogHost::BeginProgress(const cl::ustring& caption) {
    return std::make_unique<Win32ProgressWindow>(caption);
}

std::unique_ptr<DialogHost> CreatePlatformDialogHost() {
    return std::make_unique<Win32DialogHost>();
}
