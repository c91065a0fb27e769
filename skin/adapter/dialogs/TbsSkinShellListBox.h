// The file dialogs' file list while they have no list view: a skinned list
// box that shows one shell folder, its folders first and then the files the
// mask lets through, in the shell's own order. Double click or Enter on a
// folder enters it, Backspace goes up, F5 lists the folder again.
#pragma once

#include "skin/adapter/shell/ShellItems.h"
#include "skin/controls/lists/TbsSkinListBox.h"

#include <vector>

namespace skinadapter {

class TbsSkinShellListBox : public skincontrols::TbsSkinListBox {
    CL_CLASS(TbsSkinShellListBox, skincontrols::TbsSkinListBox)
public:
    explicit TbsSkinShellListBox(cl::TComponent* owner = nullptr);

    // Shows the folder (nothing when it is the one shown) and fires OnPathChanged.
    void GoToFolder(PCIDLIST_ABSOLUTE folder);
    PCIDLIST_ABSOLUTE Folder() const noexcept { return folder_.Get(); }
    // The shown folder's file-system path; empty outside the file system.
    cl::ustring Path() const;
    const cl::ustring& Mask() const noexcept { return mask_; }
    // Patterns separated by ";" or "|"; lists the folder again.
    void SetMask(const cl::ustring& mask);
    // The parent folder; nothing at the desktop.
    void Back();
    // Lists the folder again and selects the same index when it still exists.
    void Refresh();
    // Full name of the selected entry when it is a file, else empty.
    cl::ustring SelectedFile();
    const ShellItem* SelectedEntry();
    const std::vector<ShellItem>& Entries() const noexcept { return entries_; }

    cl::TNotifyEvent OnPathChanged;
    cl::TNotifyEvent OnSelectionChange;
    // Double click or Enter on a file.
    cl::TNotifyEvent OnFileChosen;

private:
    void Fill();
    void EnterSelected();
    void KeyDown(WORD& key);
    void Fire(const cl::TNotifyEvent& event) {
        if (event) event(this);
    }

    ShellItemIdList folder_;
    cl::ustring mask_ = u"*.*";
    std::vector<ShellItem> entries_;
};

} // namespace skinadapter
