// Data files built for the fuzz tests of the reader and of the project loader:
// the names a hostile file may give (none, empty or blank long names, names
// that repeat), and records of about 400 KB of long names and of very long
// strings, each of which once took time by the square of its size.
#pragma once

#include "tests/base/spss/SavBuilder.h"
#include "tests/support/TestSupport.h"

#include <string>
#include <vector>

namespace sav_seeds {

// A variable without a name, empty and blank long names, names that repeat
// (once the same short name twice, once long names that differ only in case).
inline std::vector<std::string> NameSeeds() {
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
    repeated.Extension(13, "Q1=Same\tQ1=same\tW=SAME");
    repeated.Extension(14, std::string("W=00300\0\t", 10)).End();
    repeated.Double(1).Double(2);
    for (int unit = 0; unit < 32 + 6; ++unit) repeated.Raw("xxxxxxxx");
    seeds.push_back(repeated.bytes);

    return seeds;
}

// A long-names record of about 400 KB over 2,000 variables, each named many times.
inline std::string WideLongNamesSeed() {
    SavBuilder wide;
    wide.Header(1);
    std::string record;
    for (int i = 0; record.size() < 400 * 1024; ++i) {
        const std::string name = testing_support::Numbered("V", i % 2000);
        if (i < 2000) wide.Numeric(name, 1);
        record += name + "=A_rather_long_name_" + std::to_string(i) + "\t";
    }
    wide.Extension(13, record).End();
    for (int i = 0; i < 2000; ++i) wide.Double(i % 10);
    return wide.bytes;
}

// A very-long-strings record of about 400 KB: twenty strings of 300 bytes (a
// full segment and one of 48), then entries for names the file does not have.
inline std::string WideLongStringsSeed() {
    constexpr int kStrings = 20;
    SavBuilder wide;
    wide.Header(1);
    std::string record;
    for (int i = 0; i < kStrings; ++i) {
        const std::string name = testing_support::Numbered("W", i);
        wide.String(name, 255).String(testing_support::Numbered("X", i), 48);
        record += name + std::string("=00300\0\t", 8);
    }
    for (int i = 0; record.size() < 400 * 1024; ++i)
        record += testing_support::Numbered("U", i) + std::string("=00300\0\t", 8);
    wide.Extension(14, record).End();
    for (int unit = 0; unit < kStrings * (32 + 6); ++unit) wide.Raw("yyyyyyyy");
    return wide.bytes;
}

} // namespace sav_seeds
