// A set of enumeration values stored as a bit mask of a fixed width, so that a
// set can live inside a packed record (a node's 16-bit states) and be written
// to streams bit for bit.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <type_traits>

namespace tv {

template <typename E, typename Storage>
class PackedSet {
public:
    static_assert(std::is_enum_v<E>);
    static_assert(std::is_unsigned_v<Storage>);

    constexpr PackedSet() = default;
    constexpr PackedSet(std::initializer_list<E> values) {
        for (E value : values) bits_ = static_cast<Storage>(bits_ | BitOf(value));
    }

    static constexpr PackedSet FromBits(Storage bits) {
        PackedSet set;
        set.bits_ = bits;
        return set;
    }

    constexpr Storage Bits() const { return bits_; }
    constexpr bool Contains(E value) const { return (bits_ & BitOf(value)) != 0; }
    constexpr bool Empty() const { return bits_ == 0; }
    // True when at least one value of other is in this set.
    constexpr bool Intersects(PackedSet other) const { return (bits_ & other.bits_) != 0; }
    constexpr bool ContainsAll(PackedSet other) const { return (bits_ & other.bits_) == other.bits_; }

    constexpr void Include(E value) { bits_ = static_cast<Storage>(bits_ | BitOf(value)); }
    constexpr void Exclude(E value) { bits_ = static_cast<Storage>(bits_ & ~BitOf(value)); }
    constexpr void Set(E value, bool on) { on ? Include(value) : Exclude(value); }

    constexpr PackedSet operator+(PackedSet other) const { return FromBits(static_cast<Storage>(bits_ | other.bits_)); }
    constexpr PackedSet operator-(PackedSet other) const {
        return FromBits(static_cast<Storage>(bits_ & ~other.bits_));
    }
    constexpr PackedSet operator*(PackedSet other) const { return FromBits(static_cast<Storage>(bits_ & other.bits_)); }
    constexpr PackedSet& operator+=(PackedSet other) { return *this = *this + other; }
    constexpr PackedSet& operator-=(PackedSet other) { return *this = *this - other; }
    constexpr bool operator==(const PackedSet&) const = default;

private:
    static constexpr Storage BitOf(E value) { return static_cast<Storage>(Storage{1} << static_cast<unsigned>(value)); }

    Storage bits_ = 0;
};

} // namespace tv
