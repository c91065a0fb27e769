// Seeded damage to a file's bytes for the fuzz tests: one to four edits, each
// a flipped bit, four bytes overwritten with an extreme 32-bit value (little
// endian), one random byte, or the file cut short there.
#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <string>

namespace testing_support {

inline void MutateBytes(std::string& bytes, std::mt19937& random) {
    const int edits = 1 + static_cast<int>(random() % 4);
    for (int e = 0; e < edits && !bytes.empty(); ++e) {
        const size_t at = random() % bytes.size();
        switch (random() % 4) {
        case 0:
            bytes[at] = static_cast<char>(bytes[at] ^ (1 << (random() % 8)));
            break;
        case 1: {
            static const uint32_t extremes[] = {0,   0xFFFFFFFF, 0x7FFFFFFF, 0x80000000, 252,
                                                253, 254,        255,        999,        1000000};
            const uint32_t value = extremes[random() % std::size(extremes)];
            for (size_t i = 0; i < 4 && at + i < bytes.size(); ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
            break;
        }
        case 2:
            bytes[at] = static_cast<char>(random());
            break;
        default:
            bytes.resize(at);
            break;
        }
    }
}

} // namespace testing_support
