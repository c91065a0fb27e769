// The platform's own message box and open/save dialogs, shown at once over the
// given owner: the one place that talks to them. The class library's dialogs
// and the program's dialog seam both come here after their own checks.
#pragma once

#include "classlib/gui/forms/MessageDialog.h"

#include <windows.h>

namespace cl {

// The platform box with the nearest set of buttons the platform has.
UINT MessageBoxButtonStyle(TMsgDlgButtons buttons);
UINT MessageBoxIconStyle(TMsgDlgType dlgType);

// Modal over owner (may be null); extraStyle adds MB_* flags such as
// MB_TASKMODAL. Returns the mr* value of the button pressed.
TModalResult ShowPlatformMessageBox(HWND owner, const ustring& text, const ustring& caption, TMsgDlgType dlgType,
                                    TMsgDlgButtons buttons, UINT extraStyle = 0);

// The open (save false) or save dialog over owner; fileName holds the initial
// and the chosen name. False when the user cancelled.
bool RunPlatformFileDialog(HWND owner, bool save, const FileDialogOptions& options, ustring& fileName);

} // namespace cl
