/*
 * Keeps the entries as separately allocated objects in one vector; the ways of adding all go
 * through Insert, and Assign makes a deep copy whose folders point at each other as the source's
 * do.
 */
#include "skin/adapter/shellcontrols/TbsItemsEx.h"

#include <map>
#include <stdexcept>

namespace skinadapter {

TbsItemEx& TbsItemsEx::Add() {
    return Insert(Count());
}

TbsItemEx& TbsItemsEx::Insert(int index) {
    // An index equal to Count is allowed and appends, which Add relies on.
    if (index < 0 || index > Count()) throw std::out_of_range("TbsItemsEx::Insert");
    auto at = items_.insert(items_.begin() + index, std::make_unique<TbsItemEx>());
    return **at;
}

TbsItemEx& TbsItemsEx::AddItem(const cl::ustring& caption, int imageIndex, int selectedIndex, int indent,
                               std::unique_ptr<TbsShellFolder> folder) {
    TbsItemEx& item = Add();
    item.Caption = caption;
    item.ImageIndex = imageIndex;
    item.SelectedImageIndex = selectedIndex;
    item.Indent = indent;
    item.Data = std::move(folder);
    return item;
}

void TbsItemsEx::Assign(const TbsItemsEx& source) {
    if (&source == this) return;
    std::vector<std::unique_ptr<TbsItemEx>> copies;
    // Maps each source folder to its copy. If B's parent is A's folder, B's copy gets A's copy as
    // parent, provided A comes earlier; a parent not found here, or none, is taken over as it is.
    std::map<const TbsShellFolder*, const TbsShellFolder*> copied;
    for (const auto& item : source.items_) {
        auto copy = std::make_unique<TbsItemEx>();
        copy->Caption = item->Caption;
        copy->Indent = item->Indent;
        copy->ImageIndex = item->ImageIndex;
        copy->SelectedImageIndex = item->SelectedImageIndex;
        if (const TbsShellFolder* folder = item->Data.get()) {
            const auto parent = copied.find(folder->Parent());
            copy->Data = std::make_unique<TbsShellFolder>(parent != copied.end() ? parent->second : folder->Parent(),
                                                          folder->AbsoluteID());
            copied.emplace(folder, copy->Data.get());
        }
        copies.push_back(std::move(copy));
    }
    // Replaced only when the whole copy is built, so an exception before this leaves the old
    // entries in place.
    items_ = std::move(copies);
}

} // namespace skinadapter
