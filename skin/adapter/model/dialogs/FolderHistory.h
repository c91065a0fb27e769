// The file dialog's Back list: every folder the list showed, in order, with
// the shown folder last. Back moves to the entry before the last one and
// drops that entry, so repeated presses walk back through earlier folders
// while the last folder stays. Entries are whatever names a folder to the
// caller (a path or a copy of an item-ID list) and compare with ==.
#pragma once

#include <optional>
#include <utility>
#include <vector>

namespace skinadapter {

template <class Folder>
class FolderHistory {
public:
    // Appends unless the last entry already names the same folder.
    void Visited(Folder folder) {
        if (!entries_.empty() && entries_.back() == folder) return;
        entries_.push_back(std::move(folder));
    }

    // The folder to show, or nothing with fewer than two entries.
    std::optional<Folder> Back() {
        if (entries_.size() < 2) return std::nullopt;
        const auto previous = entries_.end() - 2;
        Folder folder = std::move(*previous);
        entries_.erase(previous);
        return folder;
    }

    const std::vector<Folder>& Entries() const noexcept { return entries_; }

private:
    std::vector<Folder> entries_;
};

} // namespace skinadapter
