// The skinned open dialog: a non-visual component that asks for one file name
// in a window drawn by the skin, built for each Execute and freed after it.
// FilterIndex, the window's size and the list's view style carry over to the next call; FileName
// keeps its old value when the user cancels.
#pragma once

#include "classlib/gui/views/TCustomListView.h"
#include "skin/adapter/dialogs/TbsSkinDialogComponent.h"

#include <functional>

namespace skinadapter {

class TbsOpenDlgForm;

class TbsSkinOpenDialog : public TbsSkinDialogComponent {
    CL_CLASS(TbsSkinOpenDialog, TbsSkinDialogComponent)
public:
    explicit TbsSkinOpenDialog(cl::TComponent* owner = nullptr);

    cl::ustring Title = u"Open file";
    cl::ustring DefaultExt; // without the dot
    cl::ustring Filter = u"All files|*.*";
    int FilterIndex = 1; // counted from 1
    cl::ustring InitialDir;
    cl::ustring FileName;
    bool CheckFileExists = true;
    bool OverwritePrompt = false;
    bool ToolButtonsTransparent = false;
    // The window's client size; 0 or less gives 450 by 290.
    int DialogWidth = 0;
    int DialogHeight = 0;
    // The file list's view style; kept from the last call.
    cl::TViewStyle ListViewStyle = cl::vsList;

    // True when the user confirmed a name, which is then in FileName.
    bool Execute();

    // Called with the window just before it runs, for tests and automation
    // that answer it.
    static inline std::function<void(TbsOpenDlgForm& form)> OnBeforeShowModal;

protected:
    bool saveMode_ = false;

private:
    cl::ustring StartFolder() const;
};

// The same window in save mode: asks before an existing file is chosen.
class TbsSkinSaveDialog : public TbsSkinOpenDialog {
    CL_CLASS(TbsSkinSaveDialog, TbsSkinOpenDialog)
public:
    explicit TbsSkinSaveDialog(cl::TComponent* owner = nullptr);
};

} // namespace skinadapter
