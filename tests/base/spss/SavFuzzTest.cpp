#include "tests/base/spss/SavFuzzTarget.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Seeds() {
    std::vector<std::string> seeds;
    for (const char* name : {"sample.sav", "sample_missing.sav", "simple_alltypes.sav", "test_width.sav", "tegulu.sav",
                             "missing_char.sav", "hebrews.sav"})
        seeds.push_back(testing_support::ReadFileBytes(testing_support::SavFixturePath(name)));
    return seeds;
}

// Flips, overwrites with extreme 32-bit values, or truncates.
void Mutate(std::string& bytes, std::mt19937& random) {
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

} // namespace

TEST(SavFuzz, SeededMutationsOfRealFilesFailCleanly) {
    const auto seeds = Seeds();
    std::mt19937 random(20261212);
    int completed = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string bytes = seeds[static_cast<size_t>(round) % seeds.size()];
        Mutate(bytes, random);
        completed += RunSavFuzzInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
    // Some mutations touch only labels or data and still convert.
    EXPECT_GT(completed, 0);
}
