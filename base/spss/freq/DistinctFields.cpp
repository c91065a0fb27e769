/*
 * Counts distinct byte strings in a hash table with linear probing. The fields' bytes lie end to
 * end in bytes_, entries_ records where each starts along with its hash and count, in order of
 * first appearance, and slots_ holds entry numbers plus one, 0 meaning free.
 */
#include "base/spss/freq/DistinctFields.h"

#include <algorithm>
#include <functional>

namespace xw {

namespace {

// A power of two, and only ever doubled, so that hash & mask can pick the slot.
constexpr size_t kDistinctFieldsFirstSlots = 1024;
// Beyond this many, the fields' room grows as they come.
constexpr size_t kMostFieldsReserved = size_t{1} << 18;

} // namespace

// The view points into bytes_, so a later Insert may invalidate it.
std::string_view DistinctFields::Field(size_t index) const {
    const Entry& entry = entries_[index];
    return std::string_view(bytes_).substr(entry.start, entry.size);
}

void DistinctFields::Count(std::string_view field) {
    if (slots_.empty()) slots_.resize(kDistinctFieldsFirstSlots);
    const size_t hash = std::hash<std::string_view>{}(field);
    const size_t mask = slots_.size() - 1;
    // Ends at a free slot, which exists because at most half the slots are filled.
    for (size_t slot = hash & mask; slots_[slot] != 0; slot = (slot + 1) & mask) {
        Entry& entry = entries_[slots_[slot] - 1];
        if (entry.hash == hash && Field(slots_[slot] - 1) == field) {
            ++entry.count;
            return;
        }
    }
    Insert(field, hash);
}

void DistinctFields::ExpectAtMost(size_t fields, size_t fieldSize) {
    expectedFields_ = std::min(fields, kMostFieldsReserved);
    expectedFieldSize_ = fieldSize;
}

void DistinctFields::Insert(std::string_view field, size_t hash) {
    // The entry is made before the bytes are appended, while bytes_.size() is still the field's
    // start.
    entries_.push_back({bytes_.size(), hash, static_cast<std::uint32_t>(field.size()), 1});
    bytes_.append(field);
    // With 1024 slots, the 513th field triggers growth. Grow places the new entry too.
    if (2 * entries_.size() > slots_.size())
        Grow();
    else
        Place(entries_.size() - 1);
}

void DistinctFields::Grow() {
    // An expectation of 5000 fields takes 2048 slots on to 16384 at once; it is then cleared, so
    // later growth just doubles.
    size_t slots = 2 * slots_.size();
    if (expectedFields_ > entries_.size()) {
        while (slots < 2 * expectedFields_) slots *= 2;
        entries_.reserve(expectedFields_);
        bytes_.reserve(expectedFields_ * expectedFieldSize_);
        expectedFields_ = 0;
    }
    slots_.assign(slots, 0);
    for (size_t entry = 0; entry < entries_.size(); ++entry) Place(entry);
}

// Uses the stored hash, so growing never hashes the fields again.
void DistinctFields::Place(size_t entry) {
    const size_t mask = slots_.size() - 1;
    size_t slot = entries_[entry].hash & mask;
    while (slots_[slot] != 0) slot = (slot + 1) & mask;
    slots_[slot] = static_cast<std::uint32_t>(entry + 1);
}

} // namespace xw
