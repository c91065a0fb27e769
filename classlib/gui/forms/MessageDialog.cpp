#include "classlib/gui/forms/MessageDialog.h"

#include "classlib/core/DialogAnswerQueue.h"
#include "classlib/gui/forms/Application.h"
#include "classlib/gui/forms/CustomForm.h"
#include "classlib/gui/forms/Screen.h"
#include "classlib/text/win/WideText.h"

#include <windows.h>
#include <commdlg.h>

#include <vector>

namespace cl {

namespace {

ustring Caption(TMsgDlgType type) {
    switch (type) {
    case mtWarning: return u"Warning";
    case mtError: return u"Error";
    case mtInformation: return u"Information";
    case mtConfirmation: return u"Confirm";
    default: return Application ? Application->Title() : ustring();
    }
}

UINT IconFlag(TMsgDlgType type) {
    switch (type) {
    case mtWarning: return MB_ICONWARNING;
    case mtError: return MB_ICONERROR;
    case mtInformation: return MB_ICONINFORMATION;
    case mtConfirmation: return MB_ICONQUESTION;
    default: return 0;
    }
}

UINT ButtonFlags(TMsgDlgButtons b) {
    if (b.Contains(mbYes) && b.Contains(mbNo)) return b.Contains(mbCancel) ? MB_YESNOCANCEL : MB_YESNO;
    if (b.Contains(mbAbort) || (b.Contains(mbRetry) && b.Contains(mbIgnore))) return MB_ABORTRETRYIGNORE;
    if (b.Contains(mbRetry)) return MB_RETRYCANCEL;
    if (b.Contains(mbOK) && b.Contains(mbCancel)) return MB_OKCANCEL;
    return MB_OK;
}

// The answer of a box nobody sees: its cancelling button, else its first.
TModalResult FallbackAnswer(UINT flags) {
    switch (flags) {
    case MB_YESNOCANCEL:
    case MB_OKCANCEL:
    case MB_RETRYCANCEL: return mrCancel;
    case MB_YESNO: return mrNo;
    case MB_ABORTRETRYIGNORE: return mrAbort;
    default: return mrOk;
    }
}

HWND DialogOwner() {
    if (Screen && Screen->ActiveForm() && Screen->ActiveForm()->HandleAllocated())
        return Screen->ActiveForm()->Handle();
    return nullptr;
}

bool RunFileDialog(const FileDialogOptions& options, ustring& fileName, bool save) {
    if (DialogAnswerQueue::Enabled())
        return DialogAnswerQueue::FileAnswer(save ? u"save" : u"open", options.Title, fileName);
    // The platform wants the filter with NUL separators and a double NUL.
    std::u16string filter = options.Filter;
    for (char16_t& c : filter)
        if (c == u'|') c = u'\0';
    filter.push_back(u'\0');
    filter.push_back(u'\0');
    std::vector<wchar_t> buffer(32768, L'\0');
    std::copy_n(fileName.begin(), std::min(fileName.size(), buffer.size() - 1), buffer.begin());
    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof(ofn);
    ofn.hwndOwner = DialogOwner();
    ofn.lpstrFilter = WideText(filter);
    ofn.lpstrFile = buffer.data();
    ofn.nMaxFile = static_cast<DWORD>(buffer.size());
    ofn.lpstrTitle = options.Title.empty() ? nullptr : WideText(options.Title);
    ofn.lpstrDefExt = options.DefaultExt.empty() ? nullptr : WideText(options.DefaultExt);
    ofn.lpstrInitialDir = options.InitialDir.empty() ? nullptr : WideText(options.InitialDir);
    ofn.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST;
    if (save && options.OverwritePrompt) ofn.Flags |= OFN_OVERWRITEPROMPT;
    if (!save && options.MustExist) ofn.Flags |= OFN_FILEMUSTEXIST;
    const BOOL ok = save ? ::GetSaveFileNameW(&ofn) : ::GetOpenFileNameW(&ofn);
    if (!ok) return false;
    fileName = FromWide(buffer.data());
    return true;
}

} // namespace

TModalResult MessageDlg(const ustring& msg, TMsgDlgType dlgType, TMsgDlgButtons buttons, int) {
    const UINT flags = ButtonFlags(buttons);
    const ustring caption = Caption(dlgType);
    if (DialogAnswerQueue::Enabled()) return DialogAnswerQueue::Answer(u"message", caption, msg, FallbackAnswer(flags));
    // The platform's button ids are the modal results 1 to 7.
    return ::MessageBoxW(DialogOwner(), WideText(msg), WideText(caption), flags | IconFlag(dlgType));
}

bool OpenFileDialog(const FileDialogOptions& options, ustring& fileName) {
    return RunFileDialog(options, fileName, false);
}

bool SaveFileDialog(const FileDialogOptions& options, ustring& fileName) {
    return RunFileDialog(options, fileName, true);
}

} // namespace cl
