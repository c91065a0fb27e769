/*
 * Checks the two colour name tables, the library's constants and the web names, for their size,
 * unique entries and correct values. Whole-table rules are tested on each entry, and a few known
 * names are then looked up and compared with the library's colours. Names are narrowed to plain
 * strings first, so that they can be compared and printed in failures.
 */
#include "controls/common/ColorNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

using namespace nx;

namespace {

// Keeps the low byte of each character, which is enough for the ASCII names and digits in these
// tables.
std::string Narrow(const char16_t* text) {
    std::string out;
    for (; *text != 0; ++text) out.push_back(static_cast<char>(*text));
    return out;
}

// "#RRGGBB" as the class library's 0x00BBGGRR colour.
cl::TColor FromWebText(const std::string& rgb) {
    // Skips the '#'. "#663399" gives red 0x66, green 0x33 and blue 0x99, so the colour is
    // 0x993366. The shifted values still carry higher bits, and MakeColor has to keep just the low
    // byte of each.
    const unsigned long value = std::stoul(rgb.substr(1), nullptr, 16);
    return cl::MakeColor(static_cast<int>(value >> 16), static_cast<int>(value >> 8), static_cast<int>(value));
}

} // namespace

TEST(ColorNames, ConstantNamesAreUniqueAndCarryTheirValues) {
    const auto table = ColorConstantNames();
    ASSERT_EQ(table.size(), 52u);
    std::set<std::string> names;
    std::set<cl::TColor> colors;
    for (const TIdentColor& entry : table) {
        names.insert(Narrow(entry.name));
        colors.insert(entry.color);
    }
    // A set drops duplicates, so equal sizes mean that no name, and below no colour, occurs twice.
    EXPECT_EQ(names.size(), table.size());
    EXPECT_EQ(colors.size(), table.size()); // the two aliases are not listed
    const struct {
        const char* name;
        cl::TColor color;
    } cases[] = {
        {"clBlack", 0x000000},        {"clMaroon", 0x000080},
        {"clCream", 0xF0FBFF},        {"clScrollBar", cl::clScrollBar},
        {"clBtnFace", cl::clBtnFace}, {"clMenuBar", cl::clMenuBar},
        {"clNone", cl::clNone},       {"clDefault", cl::clDefault},
    };
    for (const auto& c : cases) {
        const auto found = std::find_if(table.begin(), table.end(),
                                        [&](const TIdentColor& entry) { return Narrow(entry.name) == c.name; });
        // Stops before a missing entry is dereferenced.
        ASSERT_NE(found, table.end()) << c.name;
        EXPECT_EQ(found->color, c.color) << c.name;
    }
    EXPECT_EQ(names.count("clLtGray"), 0u);
}

TEST(ColorNames, WebNamesAreSortedWithWellFormedValues) {
    const auto table = WebColorNames();
    ASSERT_EQ(table.size(), 141u);
    for (size_t i = 0; i < table.size(); ++i) {
        const std::string name = Narrow(table[i].name);
        const std::string rgb = Narrow(table[i].rgb);
        SCOPED_TRACE(name);
        if (i > 0) {
            // Strictly less, so this proves the names unique as well as sorted.
            EXPECT_LT(Narrow(table[i - 1].name), name);
        }
        EXPECT_TRUE(std::all_of(name.begin(), name.end(), [](char ch) { return std::islower(ch) != 0; }));
        // Must hold before the characters are looked at, since an empty text has no first one.
        ASSERT_EQ(rgb.size(), 7u);
        EXPECT_EQ(rgb[0], '#');
        EXPECT_TRUE(std::all_of(rgb.begin() + 1, rgb.end(), [](char ch) { return std::isxdigit(ch) != 0; }));
    }
    // The names shared with the class library's basic colours agree with it.
    const struct {
        const char* name;
        cl::TColor color;
    } cases[] = {
        {"black", cl::clBlack},   {"maroon", cl::clMaroon},    {"navy", cl::clNavy},       {"teal", cl::clTeal},
        {"silver", cl::clSilver}, {"red", cl::clRed},          {"fuchsia", cl::clFuchsia}, {"white", cl::clWhite},
        {"aliceblue", 0xFFF8F0},  {"rebeccapurple", 0x993366},
    };
    for (const auto& c : cases) {
        const auto found = std::find_if(table.begin(), table.end(),
                                        [&](const TWebColorName& entry) { return Narrow(entry.name) == c.name; });
        ASSERT_NE(found, table.end()) << c.name;
        // The table holds red first and the library blue first, so aliceblue's 0xFFF8F0 has red
        // 0xF0 and blue 0xFF.
        EXPECT_EQ(FromWebText(Narrow(found->rgb)), c.color) << c.name;
    }
}
