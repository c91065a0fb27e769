// The one seam between the project layer and the user's screen: file dialogs,
// message boxes and the progress window of a file operation. The program installs
// one host for the whole run (the platform's, or a scripted one in tests); the
// dialog glue and the project base reach the screen only through it.
#pragma once

#include "base/project/ProgressSession.h"
#include "classlib/core/Types.h"
#include "classlib/core/dialogs/MessageDialogTypes.h"

#include <memory>

namespace xw {

// The class library's dialog kinds, buttons and modal results, named here
// without their namespace as the project code has always used them.
using cl::TMsgDlgBtn;
using cl::TMsgDlgButtons;
using cl::TMsgDlgType;
using enum cl::TMsgDlgBtn;
using enum cl::TMsgDlgType;
using cl::mrCancel;
using cl::mrNo;
using cl::mrNone;
using cl::mrOk;
using cl::mrYes;

struct FileDialogRequest {
    cl::ustring Title;
    cl::ustring DefaultExt;
    // Description and mask pairs joined by "|".
    cl::ustring Filter;
    // Empty: the dialog's own starting folder.
    cl::ustring InitialDir;
    // Open dialogs only: only an existing file can be confirmed.
    bool CheckFileExists = false;
};

class DialogHost {
public:
    virtual ~DialogHost() = default;

    // True with the chosen full name in fileName when the user confirms; the
    // dialog starts without a file name.
    virtual bool AskOpenFile(const FileDialogRequest& request, cl::ustring& fileName) = 0;
    // The same, asking before an existing file is accepted.
    virtual bool AskSaveFile(const FileDialogRequest& request, cl::ustring& fileName) = 0;
    // Modal; returns the modal result of the button pressed.
    virtual int ShowMessage(const cl::ustring& text, TMsgDlgType type, TMsgDlgButtons buttons) = 0;
    // The same with the button that Enter answers and the focus starts on,
    // for a question whose safe answer is not the first button. A host that
    // cannot choose shows its usual box.
    virtual int ShowMessageWithDefault(const cl::ustring& text, TMsgDlgType type, TMsgDlgButtons buttons,
                                       TMsgDlgBtn defaultButton);
    // Shows the progress window; an empty caption gets the window's own.
    virtual std::unique_ptr<ProgressSession> BeginProgress(const cl::ustring& caption) = 0;
};

// The installed host; the platform's when none was installed. Raises
// cl::Exception where the platform has no dialogs and none was installed.
DialogHost& CurrentDialogHost();
// Installs a host for the rest of the run (nullptr: back to the platform's);
// returns the one it replaces.
std::unique_ptr<DialogHost> InstallDialogHost(std::unique_ptr<DialogHost> host);
// The platform's dialogs; nullptr where there are none.
std::unique_ptr<DialogHost> CreatePlatformDialogHost();

} // namespace xw
