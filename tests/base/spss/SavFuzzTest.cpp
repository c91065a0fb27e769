#include "tests/base/spss/SavBuilder.h"
#include "tests/base/spss/SavFuzzTarget.h"
#include "tests/support/ByteMutation.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Built seeds for the names: a variable without a name, empty and blank long
// names, names that repeat.
std::vector<std::string> NameSeeds() {
    std::vector<std::string> seeds;
    SavBuilder blank;
    blank.Header(2, 1).Numeric("A", 2).Numeric("", 3).String("S", 12).End();
    blank.Commands({101, 102, 253, 254, 103, 104, 253, 254}).Raw("abcdefgh").Raw("ijklmnop");
    seeds.push_back(blank.bytes);

    SavBuilder empty;
    empty.Header(1).Numeric("A", 1).Numeric("B", 2).Numeric("C", 3);
    empty.Extension(13, "A=\tB=   \tC\t=D\tC=Third").End().Double(1).Double(22).Double(333);
    seeds.push_back(empty.bytes);

    SavBuilder repeated;
    repeated.Header(1).Numeric("Q1", 1).Numeric("Q1", 2).String("W", 255).String("W1", 48);
    repeated.Extension(13, "Q1=Same\tQ1=Same\tW=same");
    repeated.Extension(14, std::string("W=00300\0\t", 10)).End();
    repeated.Double(1).Double(2);
    for (int unit = 0; unit < 32 + 6; ++unit) repeated.Raw("xxxxxxxx");
    seeds.push_back(repeated.bytes);

    return seeds;
}

// A long-names record of about 400 KB over 2,000 variables, each named many times.
std::string WideSeed() {
    SavBuilder wide;
    wide.Header(1);
    std::string record;
    for (int i = 0; record.size() < 400 * 1024; ++i) {
        const std::string name = "V" + std::to_string(i % 2000);
        if (i < 2000) wide.Numeric(name, 1);
        record += name + "=A_rather_long_name_" + std::to_string(i) + "\t";
    }
    wide.Extension(13, record).End();
    for (int i = 0; i < 2000; ++i) wide.Double(i % 10);
    return wide.bytes;
}

std::vector<std::string> Seeds() {
    std::vector<std::string> seeds = NameSeeds();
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

// The large record takes fewer rounds: each reads the whole of it.
TEST(SavFuzz, SeededMutationsOfALargeLongNamesRecordFailCleanly) {
    const std::string seed = WideSeed();
    ASSERT_TRUE(RunSavFuzzInput(reinterpret_cast<const uint8_t*>(seed.data()), seed.size()));
    std::mt19937 random(20261213);
    for (int round = 0; round < 40; ++round) {
        std::string bytes = seed;
        testing_support::MutateBytes(bytes, random);
        RunSavFuzzInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
}
