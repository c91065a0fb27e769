// The plain message dialog and file dialogs that serve until the skinned
// ones exist; all three go through the dialog answer queue when it is on.
#pragma once

#include "classlib/core/Types.h"
#include "classlib/core/dialogs/MessageDialogTypes.h"

namespace cl {

// Shows msg with the icon of dlgType and the buttons (the nearest set the
// platform box has); returns the mr* value of the button pressed.
TModalResult MessageDlg(const ustring& msg, TMsgDlgType dlgType, TMsgDlgButtons buttons, int helpCtx = 0);

struct FileDialogOptions {
    ustring Title;
    // Description and mask pairs separated by "|": "SPSS files (*.sav)|*.sav".
    ustring Filter{};
    ustring DefaultExt{};
    ustring InitialDir{};
    bool MustExist = true; // open dialog: only an existing file
    bool OverwritePrompt = true; // save dialog: ask before replacing
};

// The platform's open and save dialogs; fileName holds the initial and the
// chosen name. False when the user cancelled.
bool OpenFileDialog(const FileDialogOptions& options, ustring& fileName);
bool SaveFileDialog(const FileDialogOptions& options, ustring& fileName);

} // namespace cl
