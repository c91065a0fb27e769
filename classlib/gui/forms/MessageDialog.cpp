/*
 * Answers message and file dialogs either from DialogAnswerQueue, when it is enabled, or from the
 * platform's dialogs. The queue is asked before any owner window is looked up, so a queued answer
 * needs no form on screen. Both file dialogs share RunFileDialog and differ only in its save flag.
 */
#include "classlib/gui/forms/MessageDialog.h"

#include "classlib/core/dialogs/DialogAnswerQueue.h"
#include "classlib/gui/forms/PlatformDialogs.h"
#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/forms/TScreen.h"

#include <windows.h>

namespace cl {

namespace {

ustring Caption(TMsgDlgType type) {
    switch (type) {
    case mtWarning:
        return u"Warning";
    case mtError:
        return u"Error";
    case mtInformation:
        return u"Information";
    case mtConfirmation:
        return u"Confirm";
    default:
        // Other types show the application's title, or no caption while Application is null.
        return Application ? Application->Title() : ustring();
    }
}

// The answer of a box nobody sees: its cancelling button, else its first.
TModalResult FallbackAnswer(UINT flags) {
    // Compares whole values, so flags must hold the button style alone, without icon bits.
    switch (flags) {
    case MB_YESNOCANCEL:
    case MB_OKCANCEL:
    case MB_RETRYCANCEL:
        return mrCancel;
    case MB_YESNO:
        return mrNo;
    case MB_ABORTRETRYIGNORE:
        return mrAbort;
    default:
        return mrOk;
    }
}

HWND DialogOwner() {
    // A form without a window handle is passed over, and the dialog then has no owner.
    if (Screen && Screen->ActiveForm() && Screen->ActiveForm()->HandleAllocated())
        return Screen->ActiveForm()->Handle();
    return nullptr;
}

bool RunFileDialog(const FileDialogOptions& options, ustring& fileName, bool save) {
    if (DialogAnswerQueue::Enabled())
        return DialogAnswerQueue::FileAnswer(save ? u"save" : u"open", options.Title, fileName);
    return RunPlatformFileDialog(DialogOwner(), save, options, fileName);
}

} // namespace

TModalResult MessageDlg(const ustring& msg, TMsgDlgType dlgType, TMsgDlgButtons buttons, int) {
    const ustring caption = Caption(dlgType);
    // The fallback comes from the same button style the real box would use: mbYes with mbNo gives
    // MB_YESNO and so mrNo.
    if (DialogAnswerQueue::Enabled())
        return DialogAnswerQueue::Answer(u"message", caption, msg, FallbackAnswer(MessageBoxButtonStyle(buttons)));
    return ShowPlatformMessageBox(DialogOwner(), msg, caption, dlgType, buttons);
}

bool OpenFileDialog(const FileDialogOptions& options, ustring& fileName) {
    return RunFileDialog(options, fileName, false);
}

bool SaveFileDialog(const FileDialogOptions& options, ustring& fileName) {
    return RunFileDialog(options, fileName, true);
}

} // namespace cl
