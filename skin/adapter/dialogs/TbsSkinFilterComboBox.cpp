/*
 * Splits the filter string into entries, lists their descriptions and gives the selected entry's
 * mask; item and entry indexes must match.
 */
#include "skin/adapter/dialogs/TbsSkinFilterComboBox.h"

#include "classlib/text/StrUtils.h"

namespace skinadapter {

TbsSkinFilterComboBox::TbsSkinFilterComboBox(cl::TComponent* owner) : TbsSkinComboBox(owner) {
    filter_ = u"All files (*.*)|*.*";
    RebuildEntries();
}

void TbsSkinFilterComboBox::SetFilter(const cl::ustring& filter) {
    // Case is ignored, so "*.TXT" after "*.txt" changes nothing.
    if (cl::AnsiSameText(filter, filter_)) return;
    filter_ = filter;
    RebuildEntries();
}

void TbsSkinFilterComboBox::RebuildEntries() {
    entries_ = SplitFilter(filter_);
    Items().Clear();
    for (const FilterEntry& entry : entries_) Items().Add(entry.Description);
    SetItemIndex(entries_.empty() ? -1 : 0);
}

cl::ustring TbsSkinFilterComboBox::Mask() {
    if (entries_.empty()) return u"*.*";
    // Asking for the mask with nothing selected also selects the last entry, index 2 of three.
    if (ItemIndex() < 0) SetItemIndex(static_cast<int>(entries_.size()) - 1);
    return MaskOfEntry(entries_, ItemIndex());
}

} // namespace skinadapter
