// A tree's allowed clipboard formats.
#include "treeview/transfer/TClipboardFormats.h"

#include "classlib/text/StrUtils.h"
#include "treeview/shared/TClipboardFormatList.h"

#include <algorithm>

namespace tv {

// Keeps one tree's list of format names, each checked against the registry when it is added. Add
// resolves the name through Registered, then uses a binary search to insert the registry's
// spelling or find the copy already there. Insert ignores its index and takes the same path, so
// the order needed by the search holds.
const cl::ustring* TClipboardFormats::Registered(const cl::ustring& name) const {
    const TClipboardFormatListEntry* entry = ClipboardFormatRegistry().FindFormat(name);
    return entry != nullptr && entry->TreeClass(owner_) ? &entry->Description : nullptr;
}

int TClipboardFormats::Add(const cl::ustring& name) {
    // Kept as the registry spells it, which is how formats are looked up.
    const cl::ustring* registered = Registered(name);
    if (registered == nullptr) return -1;
    // Refers into the registry's entry; names_ receives its own copy.
    const cl::ustring& s = *registered;
    const auto at = std::lower_bound(names_.begin(), names_.end(), s, [](const cl::ustring& a, const cl::ustring& b) {
        return cl::AnsiCompareText(a, b) < 0;
    });
    const auto index = at - names_.begin();
    if (at == names_.end() || cl::AnsiCompareText(*at, s) != 0) names_.insert(at, s);
    return static_cast<int>(index);
}

void TClipboardFormats::Insert(int, const cl::ustring& s) {
    Add(s);
}

} // namespace tv
