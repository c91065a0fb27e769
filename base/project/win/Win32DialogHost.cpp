#include <windows.h>

#include "base/project/win/Win32DialogHost.h"

#include "base/project/win/Win32ProgressWindow.h"
#include "classlib/gui/forms/PlatformDialogs.h"
#include "classlib/text/win/WideText.h"

namespace xw {

namespace {

// Lets the windows under a closed dialog repaint before the caller goes on.
void ProcessPendingMessages() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

bool RunFileDialog(bool save, const FileDialogRequest& request, cl::ustring& fileName) {
    cl::FileDialogOptions options;
    options.Title = request.Title;
    options.Filter = request.Filter;
    options.DefaultExt = request.DefaultExt;
    options.InitialDir = request.InitialDir;
    options.MustExist = request.CheckFileExists;
    options.OverwritePrompt = true;
    // The seam's dialogs start without a file name; the caller's is left alone on cancel.
    cl::ustring chosen;
    const bool confirmed = cl::RunPlatformFileDialog(GetActiveWindow(), save, options, chosen);
    ProcessPendingMessages();
    if (confirmed) fileName = chosen;
    return confirmed;
}

// The platform's flag for the default button: its place among the buttons
// present, in the order the platform's boxes show them.
UINT DefaultButtonStyle(TMsgDlgButtons buttons, TMsgDlgBtn defaultButton) {
    static constexpr TMsgDlgBtn kPlatformOrder[] = {mbYes, mbNo, mbOK, mbAbort, mbRetry, mbIgnore, mbCancel};
    static constexpr UINT kDefaultStyles[] = {MB_DEFBUTTON1, MB_DEFBUTTON2, MB_DEFBUTTON3};
    int place = 0;
    for (TMsgDlgBtn button : kPlatformOrder) {
        if (button == defaultButton) break;
        if (buttons.Contains(button)) ++place;
    }
    return buttons.Contains(defaultButton) && place < 3 ? kDefaultStyles[place] : MB_DEFBUTTON1;
}

// The program's file name without its folder and extension, as a box title.
cl::ustring ProgramTitle() {
    wchar_t path[MAX_PATH] = L"";
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    cl::ustring title = cl::FromWide(path);
    title = title.substr(title.find_last_of(u"\\/") + 1);
    return title.substr(0, title.find_last_of(u'.'));
}

} // namespace

bool Win32DialogHost::AskOpenFile(const FileDialogRequest& request, cl::ustring& fileName) {
    return RunFileDialog(false, request, fileName);
}

bool Win32DialogHost::AskSaveFile(const FileDialogRequest& request, cl::ustring& fileName) {
    return RunFileDialog(true, request, fileName);
}

int Win32DialogHost::ShowMessage(const cl::ustring& text, TMsgDlgType type, TMsgDlgButtons buttons) {
    const int result = cl::ShowPlatformMessageBox(GetActiveWindow(), text, ProgramTitle(), type, buttons, MB_TASKMODAL);
    ProcessPendingMessages();
    return result;
}

int Win32DialogHost::ShowMessageWithDefault(const cl::ustring& text, TMsgDlgType type, TMsgDlgButtons buttons,
                                            TMsgDlgBtn defaultButton) {
    const int result = cl::ShowPlatformMessageBox(GetActiveWindow(), text, ProgramTitle(), type, buttons,
                                                  MB_TASKMODAL | DefaultButtonStyle(buttons, defaultButton));
    ProcessPendingMessages();
    return result;
}

std::unique_ptr<ProgressSession> Win32DialogHost::BeginProgress(const cl::ustring& caption) {
    return std::make_unique<Win32ProgressWindow>(caption);
}

std::unique_ptr<DialogHost> CreatePlatformDialogHost() {
    return std::make_unique<Win32DialogHost>();
}

} // namespace xw
