// The file dialogs' file-type box: a skinned combo box that lists the
// descriptions of a filter text ("Data files|*.sav|All files|*.*") and keeps
// the mask behind each entry.
#pragma once

#include "skin/adapter/model/dialogs/FilterEntries.h"
#include "skin/controls/lists/TbsSkinComboBox.h"

#include <vector>

namespace skinadapter {

class TbsSkinFileListBox;

class TbsSkinFilterComboBox : public skincontrols::TbsSkinComboBox {
    CL_CLASS(TbsSkinFilterComboBox, skincontrols::TbsSkinComboBox)
public:
    explicit TbsSkinFilterComboBox(cl::TComponent* owner = nullptr);

    const cl::ustring& Filter() const noexcept { return filter_; }
    // A text that differs only in letter case changes nothing; any other
    // rebuilds the entries and selects the first (firing OnClick, OnChange).
    void SetFilter(const cl::ustring& filter);
    // The selected entry's mask; without a selection the last entry is
    // selected first; "*.*" when there are no entries.
    cl::ustring Mask();
    // A file list that takes the selected entry's mask (not owned); cleared
    // when the list goes.
    TbsSkinFileListBox* FileList() const noexcept { return fileList_; }
    void SetFileList(TbsSkinFileListBox* value);

protected:
    void Change() override;
    void Notification(cl::TComponent* component, cl::TOperation operation) override;

private:
    void RebuildEntries();

    cl::ustring filter_;
    std::vector<FilterEntry> entries_;
    TbsSkinFileListBox* fileList_ = nullptr; // not owned
};

} // namespace skinadapter
