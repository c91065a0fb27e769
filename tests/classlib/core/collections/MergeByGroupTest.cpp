/*
 * Runs MergeByGroup over a table of name lists and compares the joined result with one string per
 * case. A group found in the merged list displaces the same group of the own list, and the rest
 * interleave by group number.
 */
#include "classlib/core/collections/MergeByGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using cl::MergeByGroup;

namespace {

// An item is a name whose first character is its group index.
int GroupOfName(const std::string& name) {
    // Takes one digit, so a group is 0 to 9: "5window" gives 5.
    return name[0] - '0';
}

std::string Joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) text += (text.empty() ? "" : " ") + item;
    return text;
}

} // namespace

TEST(MergeByGroup, OrdersByGroupAndKeepsTheOrderWithinAGroup) {
    struct Case {
        const char* name;
        std::vector<std::string> own;
        std::vector<std::string> merged;
        const char* expected;
    };
    // The eighteen equal groups matter: common std::sort implementations use insertion sort on
    // short ranges, so a shorter list could hide a sort that is not stable.
    const Case cases[] = {
        {"a child's group replaces the frame's and another group slots in",
         {"0file", "1edit", "9help"},
         {"1child", "5window"},
         "0file 1child 5window 9help"},
        {"nothing merged keeps the frame's order", {"0file", "1edit"}, {}, "0file 1edit"},
        {"equal groups keep their order, however many",
         {"0a", "0b", "0c", "0d", "0e", "0f", "0g", "0h", "0i", "0j", "0k", "0l", "0m", "0n", "0o", "0p", "0q", "0r"},
         {"3x"},
         "0a 0b 0c 0d 0e 0f 0g 0h 0i 0j 0k 0l 0m 0n 0o 0p 0q 0r 3x"},
        {"a child's equal groups stay in their order after the frame's",
         {"2a", "4b"},
         {"3z", "3y", "3x", "1w"},
         "1w 2a 3z 3y 3x 4b"},
        {"an unsorted frame menu is sorted by group", {"9help", "0file"}, {"5window"}, "0file 5window 9help"},
    };
    for (const Case& c : cases) EXPECT_EQ(Joined(MergeByGroup(c.own, c.merged, GroupOfName)), c.expected) << c.name;
}
