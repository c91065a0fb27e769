// The look-in box's entries in order. Entries are held by pointer, so an
// entry and its folder keep their address while others are inserted before
// them; a folder object may therefore name an earlier entry's folder as its
// parent.
#pragma once

#include "skin/adapter/shellcontrols/TbsItemEx.h"

#include <memory>
#include <vector>

namespace skinadapter {

class TbsItemsEx {
public:
    TbsItemsEx() = default;
    TbsItemsEx(const TbsItemsEx&) = delete;
    TbsItemsEx& operator=(const TbsItemsEx&) = delete;

    TbsItemEx& Add();
    // A new empty entry at index (0 to Count).
    TbsItemEx& Insert(int index);
    TbsItemEx& AddItem(const cl::ustring& caption, int imageIndex, int selectedIndex, int indent,
                       std::unique_ptr<TbsShellFolder> folder);
    int Count() const noexcept { return static_cast<int>(items_.size()); }
    TbsItemEx& operator[](int index) { return *items_.at(static_cast<std::size_t>(index)); }
    const TbsItemEx& operator[](int index) const { return *items_.at(static_cast<std::size_t>(index)); }
    // Frees every entry and its folder.
    void Clear() noexcept { items_.clear(); }
    // Becomes a copy of source: captions, indents, pictures, and copies of
    // the folders; a folder's parent among source's entries becomes the copy
    // of that entry's folder.
    void Assign(const TbsItemsEx& source);

private:
    std::vector<std::unique_ptr<TbsItemEx>> items_;
};

} // namespace skinadapter
