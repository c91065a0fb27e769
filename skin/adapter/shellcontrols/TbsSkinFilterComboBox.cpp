/*
 * Splits a filter text into entries, shows their descriptions and sends the chosen entry's mask to
 * a linked file list. A selection change reaches Change, which passes Mask on. SetFileList links
 * both sides but sends no mask; that waits for the next Change.
 */
#include "skin/adapter/shellcontrols/TbsSkinFilterComboBox.h"

#include "classlib/text/StrUtils.h"
#include "skin/adapter/shellcontrols/TbsSkinFileListBox.h"

namespace skinadapter {

TbsSkinFilterComboBox::TbsSkinFilterComboBox(cl::TComponent* owner) : TbsSkinComboBox(owner) {
    filter_ = u"All files (*.*)|*.*";
    RebuildEntries();
}

void TbsSkinFilterComboBox::SetFilter(const cl::ustring& filter) {
    if (cl::AnsiSameText(filter, filter_)) return;
    filter_ = filter;
    RebuildEntries();
}

void TbsSkinFilterComboBox::RebuildEntries() {
    // Items are added in the order of entries_, so ItemIndex serves as an index into both.
    entries_ = SplitFilter(filter_);
    Items().Clear();
    for (const FilterEntry& entry : entries_) Items().Add(entry.Description);
    SetItemIndex(entries_.empty() ? -1 : 0);
}

cl::ustring TbsSkinFilterComboBox::Mask() {
    if (entries_.empty()) return u"*.*";
    // With three entries and no selection, index 2 becomes selected.
    if (ItemIndex() < 0) SetItemIndex(static_cast<int>(entries_.size()) - 1);
    return MaskOfEntry(entries_, ItemIndex());
}

void TbsSkinFilterComboBox::SetFileList(TbsSkinFileListBox* value) {
    if (fileList_ == value) return;
    if (fileList_) {
        fileList_->RemoveFreeNotification(this);
        fileList_->SetFilterCombo(nullptr);
    }
    fileList_ = value;
    if (!fileList_) return;
    fileList_->FreeNotification(this);
    fileList_->SetFilterCombo(this);
}

void TbsSkinFilterComboBox::Change() {
    // The list gets its mask before the base class's Change runs, so the files are re-read by
    // then.
    if (fileList_) fileList_->SetMask(Mask());
    TbsSkinComboBox::Change();
}

void TbsSkinFilterComboBox::Notification(cl::TComponent* component, cl::TOperation operation) {
    TbsSkinComboBox::Notification(component, operation);
    if (operation == cl::TOperation::opRemove && component == fileList_) fileList_ = nullptr;
}

} // namespace skinadapter
