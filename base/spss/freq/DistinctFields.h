// The distinct fields counted so far and how often each came: their bytes
// back to back in one buffer, found through an open-addressed table of their
// indexes, so that counting makes no allocation for each value, however many
// distinct values a variable has.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace xw {

class DistinctFields {
public:
    void Count(std::string_view field);
    // At most this many distinct fields of that size are to come: once the
    // table first grows, it grows to room for them all (within a bound), so
    // that a variable whose values are all different does not grow it again
    // and again, while one of a few values never takes that room.
    void ExpectAtMost(size_t fields, size_t fieldSize);

    // The fields in the order they first came.
    size_t Size() const { return entries_.size(); }
    std::string_view Field(size_t index) const;
    int CountOf(size_t index) const { return entries_[index].count; }

private:
    // The size of a field is at most the variable's width.
    struct Entry {
        size_t start;
        size_t hash;
        std::uint32_t size;
        int count;
    };

    void Insert(std::string_view field, size_t hash);
    // The table doubled, every entry placed again.
    void Grow();
    void Place(size_t entry);

    std::string bytes_;
    std::vector<Entry> entries_;
    // 0 for an empty slot, else the entry's index + 1; a power of two long,
    // at most half full. Four bytes a slot, as the fields of one count are
    // far fewer than four thousand million: the table is half as large.
    std::vector<std::uint32_t> slots_;
    size_t expectedFields_ = 0;
    size_t expectedFieldSize_ = 0;
};

} // namespace xw
