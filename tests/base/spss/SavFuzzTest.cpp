#include "tests/base/spss/SavFuzzTarget.h"
#include "tests/support/ByteMutation.h"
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

} // namespace

TEST(SavFuzz, SeededMutationsOfRealFilesFailCleanly) {
    const auto seeds = Seeds();
    std::mt19937 random(20261212);
    int completed = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string bytes = seeds[static_cast<size_t>(round) % seeds.size()];
        testing_support::MutateBytes(bytes, random);
        completed += RunSavFuzzInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
    // Some mutations touch only labels or data and still convert.
    EXPECT_GT(completed, 0);
}
