/*
 * Translates the library's dialog options into the flags and structures of MessageBoxW and the
 * common file dialogs, then turns the result back. Button sets are mapped to the fixed
 * combinations the platform offers, so some requested buttons may not appear. The file dialog
 * writes into a local buffer, and the caller's fileName changes only on success.
 */
#include "classlib/gui/forms/PlatformDialogs.h"

#include "classlib/text/win/WideText.h"

#include <commdlg.h>

#include <algorithm>
#include <vector>

namespace cl {

// The order of the tests decides mixed sets: Yes with No wins over the rest, and Abort is tested
// before Retry. A set of mbCancel alone matches no test and gives MB_OK.
UINT MessageBoxButtonStyle(TMsgDlgButtons b) {
    if (b.Contains(mbYes) && b.Contains(mbNo)) return b.Contains(mbCancel) ? MB_YESNOCANCEL : MB_YESNO;
    if (b.Contains(mbAbort) || (b.Contains(mbRetry) && b.Contains(mbIgnore))) return MB_ABORTRETRYIGNORE;
    if (b.Contains(mbRetry)) return MB_RETRYCANCEL;
    if (b.Contains(mbOK) && b.Contains(mbCancel)) return MB_OKCANCEL;
    return MB_OK;
}

UINT MessageBoxIconStyle(TMsgDlgType dlgType) {
    switch (dlgType) {
    case mtWarning:
        return MB_ICONWARNING;
    case mtError:
        return MB_ICONERROR;
    case mtInformation:
        return MB_ICONINFORMATION;
    case mtConfirmation:
        return MB_ICONQUESTION;
    default:
        return 0;
    }
}

TModalResult ShowPlatformMessageBox(HWND owner, const ustring& text, const ustring& caption, TMsgDlgType dlgType,
                                    TMsgDlgButtons buttons, UINT extraStyle) {
    // The platform's button ids are the modal results 1 to 7.
    return ::MessageBoxW(owner, WideText(text), WideText(caption),
                         MessageBoxButtonStyle(buttons) | MessageBoxIconStyle(dlgType) | extraStyle);
}

bool RunPlatformFileDialog(HWND owner, bool save, const FileDialogOptions& options, ustring& fileName) {
    // The platform wants the filter with NUL separators and a double NUL.
    ustring filter = options.Filter;
    // "Text|*.txt" becomes two strings, "Text" and "*.txt", and the two NULs added below end the
    // last string and the list.
    std::replace(filter.begin(), filter.end(), u'|', u'\0');
    filter.push_back(u'\0');
    filter.push_back(u'\0');
    std::vector<wchar_t> buffer(32768, L'\0');
    // Copies at most 32767 characters, so the zero-filled buffer keeps its closing NUL even for an
    // overlong initial name.
    std::copy_n(fileName.begin(), std::min(fileName.size(), buffer.size() - 1), buffer.begin());
    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof(ofn);
    ofn.hwndOwner = owner;
    ofn.lpstrFilter = WideText(filter);
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = buffer.data();
    ofn.nMaxFile = static_cast<DWORD>(buffer.size());
    ofn.lpstrTitle = options.Title.empty() ? nullptr : WideText(options.Title);
    ofn.lpstrDefExt = options.DefaultExt.empty() ? nullptr : WideText(options.DefaultExt);
    ofn.lpstrInitialDir = options.InitialDir.empty() ? nullptr : WideText(options.InitialDir);
    ofn.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST;
    if (save && options.OverwritePrompt) ofn.Flags |= OFN_OVERWRITEPROMPT;
    if (!save && options.MustExist) ofn.Flags |= OFN_FILEMUSTEXIST;
    const BOOL ok = save ? ::GetSaveFileNameW(&ofn) : ::GetOpenFileNameW(&ofn);
    // The platform returns zero for an error as well as for a cancel, so callers can't tell the
    // two apart here.
    if (!ok) return false;
    fileName = FromWide(buffer.data());
    return true;
}

} // namespace cl
