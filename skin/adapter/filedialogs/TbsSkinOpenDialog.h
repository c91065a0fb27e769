// The skinned open dialog: a non-visual component that asks for one file name
// (or several, with MultiSelection) in a sizeable window drawn by the skin,
// built for each Execute and freed after it. FilterIndex, the window's size
// and the list's view style carry over to the next call; FileName keeps its
// old value when the user cancels.
#pragma once

#include "classlib/core/components/CallOut.h"
#include "classlib/gui/views/TCustomListView.h"
#include "skin/adapter/dialogs/TbsSkinDialogComponent.h"

#include <functional>
#include <memory>
#include <vector>

namespace cl {
class TFont;
} // namespace cl

namespace skinadapter {

class TbsOpenDlgForm;

class TbsSkinOpenDialog : public TbsSkinDialogComponent {
    CL_CLASS(TbsSkinOpenDialog, TbsSkinDialogComponent)
public:
    explicit TbsSkinOpenDialog(cl::TComponent* owner = nullptr);
    ~TbsSkinOpenDialog() override;

    // The font of the Open and Cancel buttons, the look-in box and the file
    // list: Arial, 14 pixels high, at first. The setter copies the font.
    cl::TFont& DefaultFont() noexcept { return *defaultFont_; }
    void SetDefaultFont(const cl::TFont& font);

    cl::ustring Title = u"Open file";
    cl::ustring DefaultExt; // without the dot
    cl::ustring Filter = u"All files|*.*";
    int FilterIndex = 1; // counted from 1
    cl::ustring InitialDir;
    // The name confirmed by the last Execute. Set before Execute, its folder
    // is the start folder and its name the file-name box's first text; set
    // while the window is open, the text goes into its file-name box.
    const cl::ustring& FileName() const noexcept { return fileName_; }
    void SetFileName(cl::ustring value);
    bool CheckFileExists = true;
    bool OverwritePrompt = false;
    bool ToolButtonsTransparent = false;
    // When set, the four tool buttons take its images 0 to 3 (not owned).
    cl::TCustomImageList* ToolBarImageList = nullptr;
    // The window's client size; 0 or less gives 450 by 290.
    int DialogWidth = 0;
    int DialogHeight = 0;
    // The least size the user may give the window.
    int DialogMinWidth = 0;
    int DialogMinHeight = 0;
    // The file list's view style; kept from the last call.
    cl::TViewStyle ListViewStyle = cl::vsList;
    // Hidden items are listed too.
    bool ShowHiddenFiles = false;
    // The list allows several selected files; Files holds them after Execute.
    bool MultiSelection = false;
    // The window seen through, by its form skinning.
    bool AlphaBlend = false;
    bool AlphaBlendAnimation = false;
    int AlphaBlendValue = 225;
    // The drop-down lists of the look-in and file-type boxes seen through.
    bool CtrlAlphaBlend = false;
    bool CtrlAlphaBlendAnimation = false;
    int CtrlAlphaBlendValue = 225;
    // The skin element of the list's column headers.
    cl::ustring LVHeaderSkinDataName = u"resizetoolbutton";
    // The full names of the files selected when the dialog was confirmed.
    std::vector<cl::ustring> Files;
    // Called with the window when the list's folder or selection changes.
    cl::EventHandler<void(TbsOpenDlgForm& form)> OnFolderChange{u"OnFolderChange"};
    // Called at the start and at the end of each Execute.
    cl::TNotifyEvent OnShow{u"OnShow"};
    cl::TNotifyEvent OnClose{u"OnClose"};

    // True when the user confirmed a name, which is then in FileName. Raises
    // EInvalidFormOperation, in the dialog's language, when a handler run
    // while the window was prepared disabled it.
    bool Execute();
    // The list's selected file while the window is open, else empty.
    cl::ustring GetSelectedFile() const;

    // Called with the window just before it runs, for tests and automation
    // that answer it.
    static inline cl::EventHandler<void(TbsOpenDlgForm& form)> OnBeforeShowModal{u"OnBeforeShowModal"};

protected:
    bool saveMode_ = false;

private:
    cl::ustring StartFolder() const;
    // Makes, prepares and runs the window; a refused call leaves its reason.
    bool Run(const cl::Survival& self, cl::ustring& refusal);
    void Prepare(TbsOpenDlgForm& form);
    void TakeResult(TbsOpenDlgForm& form, bool confirmed);

    cl::ustring fileName_;
    TbsOpenDlgForm* running_ = nullptr; // the window while Execute runs
    std::unique_ptr<cl::TFont> defaultFont_;
};

// The same window in save mode: asks before an existing file is chosen.
class TbsSkinSaveDialog : public TbsSkinOpenDialog {
    CL_CLASS(TbsSkinSaveDialog, TbsSkinOpenDialog)
public:
    explicit TbsSkinSaveDialog(cl::TComponent* owner = nullptr);
};

} // namespace skinadapter
