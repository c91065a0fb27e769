// A set of values of one enumeration (styles, shift states, font styles ...),
// held as bits. The enumerators must lie in 0..63.
#pragma once

#include "classlib/core/Exception.h"

#include <cstdint>
#include <initializer_list>

namespace cl {

// Maps each enumerator to one bit of a 64-bit word, so set operations become bitwise ones.
// Enumerators pass through Bit, which checks their range, whereas FromBits takes a raw mask
// unchecked. Include, Exclude and the compound operators change the set in place; the binary
// operators return a new one.
template <class E>
class EnumSet {
public:
    constexpr EnumSet() = default;
    constexpr EnumSet(std::initializer_list<E> values) {
        for (E v : values) bits_ |= Bit(v);
    }

    constexpr bool Contains(E v) const { return (bits_ & Bit(v)) != 0; }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr EnumSet& Include(E v) {
        bits_ |= Bit(v);
        return *this;
    }
    constexpr EnumSet& Exclude(E v) {
        bits_ &= ~Bit(v);
        return *this;
    }
    constexpr std::uint64_t Bits() const { return bits_; }

    // Union, difference and intersection.
    constexpr EnumSet operator+(EnumSet o) const { return FromBits(bits_ | o.bits_); }
    // Members found only in o have no effect: {0, 2} - {2, 5} is 0b101 & ~0b100100 = 0b001, which
    // is {0}.
    constexpr EnumSet operator-(EnumSet o) const { return FromBits(bits_ & ~o.bits_); }
    constexpr EnumSet operator*(EnumSet o) const { return FromBits(bits_ & o.bits_); }
    constexpr EnumSet& operator+=(EnumSet o) {
        bits_ |= o.bits_;
        return *this;
    }
    constexpr EnumSet& operator-=(EnumSet o) {
        bits_ &= ~o.bits_;
        return *this;
    }
    constexpr bool operator==(const EnumSet&) const = default;

    static constexpr EnumSet FromBits(std::uint64_t bits) {
        EnumSet s;
        s.bits_ = bits;
        return s;
    }

private:
    static constexpr std::uint64_t Bit(E v) {
        const auto n = static_cast<unsigned>(v);
        // Shifting by 64 or more would be undefined. Assert is not constexpr, so calling it only
        // on failure keeps valid sets usable in constant expressions.
        if (n >= 64) Assert(false, u"Enumerator out of range for EnumSet");
        return std::uint64_t{1} << n;
    }

    std::uint64_t bits_ = 0;
};

} // namespace cl
