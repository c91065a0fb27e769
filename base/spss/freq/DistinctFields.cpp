#include "base/spss/freq/DistinctFields.h"

#include <functional>

namespace xw {

namespace {

constexpr size_t kDistinctFieldsFirstSlots = 1024;

} // namespace

std::string_view DistinctFields::Field(size_t index) const {
    const Entry& entry = entries_[index];
    return std::string_view(bytes_).substr(entry.start, entry.size);
}

void DistinctFields::Count(std::string_view field) {
    if (slots_.empty()) slots_.resize(kDistinctFieldsFirstSlots);
    const size_t hash = std::hash<std::string_view>{}(field);
    const size_t mask = slots_.size() - 1;
    for (size_t slot = hash & mask; slots_[slot] != 0; slot = (slot + 1) & mask) {
        Entry& entry = entries_[slots_[slot] - 1];
        if (entry.hash == hash && Field(slots_[slot] - 1) == field) {
            ++entry.count;
            return;
        }
    }
    Insert(field, hash);
}

void DistinctFields::Insert(std::string_view field, size_t hash) {
    entries_.push_back({bytes_.size(), field.size(), hash, 1});
    bytes_.append(field);
    if (2 * entries_.size() > slots_.size())
        Grow();
    else
        Place(entries_.size() - 1);
}

void DistinctFields::Grow() {
    slots_.assign(2 * slots_.size(), 0);
    for (size_t entry = 0; entry < entries_.size(); ++entry) Place(entry);
}

void DistinctFields::Place(size_t entry) {
    const size_t mask = slots_.size() - 1;
    size_t slot = entries_[entry].hash & mask;
    while (slots_[slot] != 0) slot = (slot + 1) & mask;
    slots_[slot] = entry + 1;
}

} // namespace xw
