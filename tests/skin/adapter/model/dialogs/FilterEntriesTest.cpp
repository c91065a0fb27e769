// The file-type box's entries and masks: the filter split, the entry chosen
// without a selection, the extension a mask gives, and which names a mask lists.
#include "skin/adapter/model/dialogs/FilterEntries.h"

#include <gtest/gtest.h>

using cl::ustring;
using cl::ustring_view;

using skinadapter::FilterEntry;
using skinadapter::MaskExtension;
using skinadapter::MaskOfEntry;
using skinadapter::NameMatchesFilter;
using skinadapter::SplitFilter;

// Bars split the filter into alternating descriptions and masks, so an entry exists only once its
// mask is there: "Text|*.txt;*.csv|Orphan" gives one entry and loses "Orphan". The last mask needs
// no closing bar, and semicolons stay inside the mask for the later matching.
TEST(FilterEntriesTest, SplitsDescriptionsAndMasks) {
    struct Case {
        const char* name;
        ustring filter;
        std::vector<FilterEntry> expected;
    };
    const Case cases[]{
        {"two entries",
         u"Data files (*.sav)|*.sav|All files (*.*)|*.*",
         {{u"Data files (*.sav)", u"*.sav"}, {u"All files (*.*)", u"*.*"}}},
        {"trailing description dropped", u"Text|*.txt;*.csv|Orphan", {{u"Text", u"*.txt;*.csv"}}},
        {"empty filter", u"", {}},
        {"last mask without a bar", u"Any|*", {{u"Any", u"*"}}},
    };
    for (const Case& c : cases) EXPECT_EQ(SplitFilter(c.filter), c.expected) << c.name;
}

// Index -1 stands for no selection and falls back to the last entry, here *.txt. An empty list has
// no last entry, so it must answer *.* instead of reading past its end.
TEST(FilterEntriesTest, MaskOfTheChosenEntry) {
    const auto entries = SplitFilter(u"Data|*.sav|Text|*.txt");
    EXPECT_EQ(MaskOfEntry(entries, 0), u"*.sav");
    EXPECT_EQ(MaskOfEntry(entries, -1), u"*.txt") << "no selection takes the last entry";
    EXPECT_EQ(MaskOfEntry(SplitFilter(u""), -1), u"*.*") << "an empty box answers every file";
}

TEST(FilterEntriesTest, ExtensionOfAMask) {
    struct Case {
        ustring mask;
        ustring expected;
    };
    // The first pattern decides, so "*.txt;*.csv" gives .txt. A *.* cancels the extension even as
    // a later pattern: "*.var;*.*" gives an empty string, not .var.
    const Case cases[]{
        {u"*.sav", u".sav"}, {u"*.txt;*.csv", u".txt"}, {u"*.*", u""}, {u"*.var;*.*", u""}, {u"*", u""},
    };
    for (const Case& c : cases) EXPECT_EQ(MaskExtension(c.mask), c.expected);
}

TEST(FilterEntriesTest, NamesListedUnderAMask) {
    struct Case {
        const char* name;
        ustring file;
        ustring mask;
        bool virtualItem;
        bool listed;
    };
    // Here *.* really demands a dot, so README shows only under a bare star. Virtual items ignore
    // their own name: x.sav as a virtual item stays hidden under *.sav, because only the bare star
    // lists them.
    const Case cases[]{
        {"sav matches", u"data.sav", u"*.sav", false, true},
        {"letter case ignored", u"DATA.SAV", u"*.sav", false, true},
        {"other extension", u"data.txt", u"*.sav", false, false},
        {"second pattern", u"table.csv", u"*.txt;*.csv", false, true},
        {"neither pattern", u"table.var", u"*.txt;*.csv", false, false},
        {"bare star takes a name without dot", u"README", u"*", false, true},
        {"star dot star hides a name without dot", u"README", u"*.*", false, false},
        {"star dot star takes a dotted name", u"a.b", u"*.*", false, true},
        {"virtual item under a bare star", u"Control Panel", u"*", true, true},
        {"virtual item under star dot star", u"Control Panel", u"*.*", true, false},
        {"virtual item under a data mask", u"x.sav", u"*.sav", true, false},
    };
    for (const Case& c : cases) EXPECT_EQ(NameMatchesFilter(c.file, c.mask, c.virtualItem), c.listed) << c.name;
}
