// The case data's 8-byte units and the commands of compressed data that the
// case decoder and the splitter that cuts the data into whole cases both read.
#pragma once

#include <cstddef>
#include <cstdint>

namespace xw {

constexpr std::size_t kSavUnitBytes = 8;
// Compressed data: the data end here; the next raw unit follows the block of commands.
constexpr std::uint8_t kSavEndOfDataCode = 252;
constexpr std::uint8_t kSavRawUnitCode = 253;

// The data are little-endian whatever the machine. Written out, not as a loop,
// so that compilers make one load of it at every optimisation level.
inline std::uint64_t LittleEndianUnit(const char unit[8]) {
    const auto* b = reinterpret_cast<const unsigned char*>(unit);
    return std::uint64_t{b[0]} | std::uint64_t{b[1]} << 8 | std::uint64_t{b[2]} << 16 | std::uint64_t{b[3]} << 24 |
           std::uint64_t{b[4]} << 32 | std::uint64_t{b[5]} << 40 | std::uint64_t{b[6]} << 48 |
           std::uint64_t{b[7]} << 56;
}

} // namespace xw
