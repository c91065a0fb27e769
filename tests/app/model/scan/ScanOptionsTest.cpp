/*
 * Checks which scanned values count as missing by pattern, and how the options behind that rule
 * travel to and from the settings. Most tests start from the defaults of a new settings object,
 * change one switch and ask the options again, without running a scan. A value is missing only
 * when the option for all rows, the row's own switch and the row's pattern agree.
 */
#include "app/model/scan/ScanOptions.h"

#include <gtest/gtest.h>

using namespace zyr;

TEST(ScanOptions, APatternMatchesItsFillRepeatedToTheWidthAndItsEnd) {
    const TZyrCustomMiss nines{true, u"9", u"9"};
    // The end takes the last place and the fill the places before it: fill 9 with end 8 gives 98
    // in width 2 and only 8 in width 1.
    const TZyrCustomMiss eights{true, u"9", u"8"};
    // Fill 0 with end 5 would read 05 in width 2, and the value 5 is expected not to match it. In
    // width 1 no fill is used, so 5 matches. An empty fill still rules the row out there.
    const struct {
        const char* what;
        TZyrCustomMiss row;
        double value;
        int width;
        bool matches;
    } cases[] = {
        {"9 in width 1", nines, 9, 1, true},
        {"99 in width 2", nines, 99, 2, true},
        {"999 in width 3", nines, 999, 3, true},
        {"99 in width 3", nines, 99, 3, false},
        {"9 in width 2", nines, 9, 2, false},
        {"98 in width 2", eights, 98, 2, true},
        {"8 in width 1", eights, 8, 1, true},
        {"99.5 is no pattern", nines, 99.5, 2, false},
        {"a disabled row", {false, u"9", u"9"}, 99, 2, false},
        {"a fill of 0 only matches width 1", {true, u"0", u"5"}, 5, 2, false},
        {"a fill of 0 in width 1", {true, u"0", u"5"}, 5, 1, true},
        {"an empty fill never matches", {true, u"", u"9"}, 9, 2, false},
        {"an empty fill never matches, also in width 1", {true, u"", u"9"}, 9, 1, false},
        {"an empty end never matches", {true, u"9", u""}, 9, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ScanOptions::MatchesSysmisPattern(c.row, c.value, c.width), c.matches);
    }
}

TEST(ScanOptions, CustomMissingNeedsTheOptionAndOneMatchingRow) {
    ScanOptions options = ScanOptions::From(TZyrUser());
    EXPECT_TRUE(options.IsCustomSysmis(99, 2));
    EXPECT_FALSE(options.IsCustomSysmis(98, 2)) << "row 2 is off by default";
    options.FCustomMissArr[1].enabled = true;
    EXPECT_TRUE(options.IsCustomSysmis(98, 2));
    // Row 1 is still enabled, so only the option for all rows can turn the answer for 99 to false.
    options.FCustomMiss = false;
    EXPECT_FALSE(options.IsCustomSysmis(99, 2));
}

TEST(ScanOptions, SamplesAndEnablingFollowTheRows) {
    // The samples show the pattern in widths 1, 2 and 5, and a disabled row has one too.
    const struct {
        TZyrCustomMiss row;
        const char16_t* sample;
    } samples[] = {
        {{true, u"9", u"9"}, u"'9' '99' ... '99999' ..."},
        {{false, u"9", u"8"}, u"'8' '98' ... '99998' ..."},
        {{false, u" ", u" "}, u"' ' '  ' ... '     ' ..."},
    };
    for (const auto& s : samples) EXPECT_EQ(ScanOptions::SampleText(s.row), s.sample);

    ScanOptions options = ScanOptions::From(TZyrUser());
    EXPECT_TRUE(options.RowCheckEnabled());
    EXPECT_TRUE(options.HeadingsEnabled());
    EXPECT_TRUE(options.RowControlsEnabled(0));
    EXPECT_FALSE(options.RowControlsEnabled(1));
    options.FCustomMiss = false;
    EXPECT_FALSE(options.RowCheckEnabled());
    EXPECT_FALSE(options.HeadingsEnabled());
    EXPECT_FALSE(options.RowControlsEnabled(0));
}

TEST(ScanOptions, TheOptionsGoBackIntoTheSettings) {
    TZyrUser user;
    ScanOptions options = ScanOptions::From(user);
    options.FSkipValList = true;
    options.FCustomMiss = false;
    options.FCustomMissArr[2] = {true, u"0", u"7"};
    options.StoreIn(user);
    EXPECT_TRUE(user.FSkipValList);
    EXPECT_FALSE(user.FCustomMiss);
    EXPECT_EQ(user.FCustomMissArr[2], (TZyrCustomMiss{true, u"0", u"7"}));
}
