// The file dialogs' file list: a skinned list view that shows one shell
// folder, its folders first and then the files the mask lets through, in the
// shell's own order. It holds the entries itself and hands the control the
// text of a row only when the control asks for it, so a large folder costs
// only the rows drawn. In report style it shows the name, size, type and
// modification time, and a click on a column sorts by it, a second click on
// the same column reverses the order. Double click or Enter on a folder
// enters it, Backspace goes up, F5 lists the folder again.
#pragma once

#include "skin/adapter/model/files/ShellEntryOrder.h"
#include "skin/adapter/shell/ShellItems.h"
#include "skin/controls/views/TbsSkinCustomListView.h"

#include <functional>
#include <vector>

namespace skinadapter {

class TbsSkinShellListView : public skincontrols::TbsSkinCustomListView {
    CL_CLASS(TbsSkinShellListView, skincontrols::TbsSkinCustomListView)
public:
    explicit TbsSkinShellListView(cl::TComponent* owner = nullptr);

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
    // Report style builds its columns.
    void SetStyle(cl::TViewStyle style);
    // As a click on the column's header: sorts by it, again reversed.
    void SortByColumn(int column);

    cl::TNotifyEvent OnPathChanged;
    cl::TNotifyEvent OnSelectionChange;
    // Double click or Enter on a file.
    cl::TNotifyEvent OnFileChosen;
    // Each row the control asked the text of, by index.
    std::function<void(int index)> OnRowAsked;

    void WndProc(cl::TMessage& message) override;

protected:
    void ColClick(cl::TListColumn* column) override;

private:
    struct Details {
        bool Loaded = false;
        ShellEntryKeys Keys;
        cl::ustring SizeText;
        cl::ustring TimeText;
    };
    void Fill();
    void BuildColumns();
    void FitListColumn();
    const Details& DetailsOf(int index);
    void RowData(cl::TListItem* item);
    void FindRow(const cl::ustring& text, int start, bool wrap, int& found);
    void EnterSelected();
    void KeyDown(WORD& key);
    void Fire(const cl::TNotifyEvent& event) {
        if (event) event(this);
    }

    ShellItemIdList folder_;
    cl::ustring mask_ = u"*.*";
    std::vector<ShellItem> entries_;
    std::vector<Details> details_;
    ShellSortState sort_;
};

} // namespace skinadapter
