/*
 * Feeds damaged data files to the reader and the case copy through the shared fuzz function. A
 * library exception counts as an orderly refusal; a crash or an exception of another kind ends or
 * fails the test.
 */
#include "tests/base/spss/SavFuzzTarget.h"
#include "tests/base/spss/SavNameSeeds.h"
#include "tests/support/ByteMutation.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Seeds() {
    std::vector<std::string> seeds = sav_seeds::NameSeeds();
    for (const char* name : {"sample.sav", "sample_missing.sav", "simple_alltypes.sav", "test_width.sav", "tegulu.sav",
                             "missing_char.sav", "hebrews.sav"})
        seeds.push_back(testing_support::ReadFileBytes(testing_support::SavFixturePath(name)));
    return seeds;
}

} // namespace

TEST(SavFuzz, SeededMutationsOfRealFilesFailCleanly) {
    const auto seeds = Seeds();
    // The fixed seed repeats the same mutations in each run, so a failure can be reproduced.
    std::mt19937 random(20261212);
    int completed = 0;
    for (int round = 0; round < 3000; ++round) {
        // Taking turns gives each of the ten seeds 300 of the 3000 rounds.
        std::string bytes = seeds[static_cast<size_t>(round) % seeds.size()];
        testing_support::MutateBytes(bytes, random);
        completed += RunSavFuzzInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
    // Some mutations touch only labels or data and still convert.
    EXPECT_GT(completed, 0);
}

// The large records take fewer rounds: each reads the whole of it.
TEST(SavFuzz, SeededMutationsOfLargeNameAndStringRecordsFailCleanly) {
    for (const std::string& seed : {sav_seeds::WideLongNamesSeed(), sav_seeds::WideLongStringsSeed()}) {
        // The undamaged seed must convert in full; otherwise the mutations might only repeat an
        // early refusal.
        ASSERT_TRUE(RunSavFuzzInput(reinterpret_cast<const uint8_t*>(seed.data()), seed.size()));
        // Restarted for each seed, so the second seed's mutations don't depend on the first.
        std::mt19937 random(20261213);
        for (int round = 0; round < 40; ++round) {
            std::string bytes = seed;
            testing_support::MutateBytes(bytes, random);
            RunSavFuzzInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        }
    }
}
