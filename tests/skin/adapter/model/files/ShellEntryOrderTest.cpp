// The shell list's order on a small table of entries: every column in both
// directions with folders first, entries whose size and time are unknown, and
// the column clicks that pick the direction.
#include "skin/adapter/model/files/ShellEntryOrder.h"

#include "classlib/text/StrUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace skinadapter;

namespace {

// Folder "Zeta", then files b.txt, A.sav, c.csv (gone: no size, no time).
std::vector<ShellEntryKeys> Entries() {
    return {
        {false, u"b.txt", 300, u"TXT File", 45000.5, 0},
        {true, u"Zeta", -1, u"File folder", 45001.0, 1},
        {false, u"A.sav", 100, u"SAV File", 45002.0, 2},
        {false, u"c.csv", -1, u"CSV File", -1, 3},
    };
}

std::string SortedNames(int column, bool descending) {
    std::vector<ShellEntryKeys> entries = Entries();
    const TextCompare text = [](cl::ustring_view a, cl::ustring_view b) { return cl::AnsiCompareText(a, b); };
    std::stable_sort(entries.begin(), entries.end(), [&](const ShellEntryKeys& a, const ShellEntryKeys& b) {
        return CompareShellEntries(a, b, column, descending, text) < 0;
    });
    std::string names;
    for (const ShellEntryKeys& e : entries) names += std::string(e.Name.begin(), e.Name.end()) + " ";
    return names;
}

} // namespace

TEST(ShellEntryOrderTest, ColumnsAndDirectionsKeepFoldersFirst) {
    struct Case {
        int column;
        bool descending;
        const char* expected;
    };
    const Case cases[]{
        {-1, false, "Zeta b.txt A.sav c.csv "}, {-1, true, "Zeta b.txt A.sav c.csv "},
        {0, false, "Zeta A.sav b.txt c.csv "},  {0, true, "Zeta c.csv b.txt A.sav "},
        {1, false, "Zeta c.csv A.sav b.txt "},  {1, true, "Zeta b.txt A.sav c.csv "},
        {2, false, "Zeta c.csv A.sav b.txt "},  {2, true, "Zeta b.txt A.sav c.csv "},
        {3, false, "Zeta c.csv b.txt A.sav "},  {3, true, "Zeta A.sav b.txt c.csv "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SortedNames(c.column, c.descending), c.expected) << c.column << (c.descending ? " down" : " up");
}

TEST(ShellEntryOrderTest, ClicksPickColumnAndDirection) {
    ShellSortState state;
    state.Click(1);
    EXPECT_EQ(state.Column(), 1);
    EXPECT_FALSE(state.Descending());
    state.Click(1);
    EXPECT_TRUE(state.Descending()) << "the second click reverses";
    state.Click(0);
    EXPECT_EQ(state.Column(), 0);
    EXPECT_FALSE(state.Descending()) << "another column starts ascending";
}
