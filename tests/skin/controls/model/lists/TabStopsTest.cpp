/*
 * Runs ParseTabStops over a table of line lists: each line gives one stop in its own place, a line
 * that is not plain digits within range gives 0, and the lines after the tenth are dropped.
 */
#include "skin/controls/model/lists/TabStops.h"

#include <gtest/gtest.h>

using namespace skinmodel;

TEST(TabStops, ParseLines) {
    struct Case {
        const char* name;
        std::vector<cl::ustring> lines;
        std::vector<int> stops;
    };
    const Case cases[] = {
        {"none", {}, {}},
        {"digits", {u"40", u"120", u"007"}, {40, 120, 7}},
        {"anything else is 0", {u"40", u"x", u"", u" 5", u"-5", u"5px"}, {40, 0, 0, 0, 0, 0}},
        {"too large for a position", {u"99999999999"}, {0}},
        {"at most ten",
         {u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9", u"10", u"11", u"12"},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseTabStops(c.lines), c.stops) << c.name;
}
