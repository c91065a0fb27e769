// An item-ID list owned with the shell's allocator, freed when it goes.
#pragma once

#include "skin/adapter/model/files/ItemIdLists.h"

#include <shlobj.h>

#include <utility>

namespace skinadapter {

// The shell's task allocator, zero-filled, for the portable list routines.
const ItemIdAllocator& ShellItemIdAllocator() noexcept;

class ShellItemIdList {
public:
    ShellItemIdList() = default;
    explicit ShellItemIdList(PIDLIST_ABSOLUTE owned) noexcept : id_(owned) {}
    ShellItemIdList(ShellItemIdList&& other) noexcept : id_(std::exchange(other.id_, nullptr)) {}
    ShellItemIdList& operator=(ShellItemIdList&& other) noexcept {
        std::swap(id_, other.id_);
        return *this;
    }
    ShellItemIdList(const ShellItemIdList&) = delete;
    ShellItemIdList& operator=(const ShellItemIdList&) = delete;
    ~ShellItemIdList() { ::CoTaskMemFree(id_); }

    PIDLIST_ABSOLUTE Get() const noexcept { return id_; }
    const ItemIdBytes* Bytes() const noexcept { return reinterpret_cast<const ItemIdBytes*>(id_); }
    PIDLIST_ABSOLUTE* Put() noexcept {
        ::CoTaskMemFree(std::exchange(id_, nullptr));
        return &id_;
    }
    explicit operator bool() const noexcept { return id_ != nullptr; }

private:
    PIDLIST_ABSOLUTE id_ = nullptr;
};

} // namespace skinadapter
