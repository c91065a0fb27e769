/*
 * Checks the search that moves a list's selection as letters are typed. The first test feeds key
 * presses with explicit times to one TypeToSelect per case and carries the selection from press to
 * press; the second calls FindItemPrefix directly.
 */
#include "skin/controls/model/lists/TypeToSelect.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace skinmodel;
using namespace std::chrono_literals;

TEST(TypeToSelect, AgainstAFakeClock) {
    using Millis = std::chrono::milliseconds;
    struct Press {
        char16_t key;
        Millis at;
        int selected; // the selection after the press
    };
    struct Case {
        const char* name;
        bool autoComplete;
        std::vector<Press> presses;
    };
    const Case cases[] = {
        {"A from Apple, then AA finds nothing, then A again after a pause",
         true,
         {{u'A', 1000ms, 1}, {u'A', 1200ms, 1}, {u'A', 1700ms, 0}}},
        {"499 ms is still one word", true, {{u'b', 1000ms, 2}, {u'a', 1499ms, 2}, {u'N', 1998ms, 2}}},
        {"500 ms starts a new word", true, {{u'b', 1000ms, 2}, {u'a', 1500ms, 0}}},
        {"two letters from the top", true, {{u'a', 1000ms, 1}, {u'p', 1100ms, 0}}},
        {"without auto-complete each letter cycles", false, {{u'A', 1000ms, 1}, {u'A', 1100ms, 0}, {u'a', 1200ms, 1}}},
        {"no item with that letter", true, {{u'z', 1000ms, 0}}},
    };
    const std::vector<cl::ustring> items = {u"Apple", u"Avocado", u"Banana"};
    for (const Case& c : cases) {
        TypeToSelect select;
        select.SetAutoComplete(c.autoComplete);
        int selected = 0;
        for (const Press& p : c.presses) {
            // No match leaves the selection where it was.
            if (const std::optional<int> match = select.KeyPress(p.key, p.at, items, selected)) selected = *match;
            EXPECT_EQ(selected, p.selected) << c.name << " at " << p.at.count();
        }
    }
}

TEST(TypeToSelect, PrefixSearch) {
    const std::vector<cl::ustring> items = {u"Apple", u"Avocado", u"Banana", u"apricot"};
    struct Case {
        cl::ustring prefix;
        int start;
        std::optional<int> found;
    };
    // The search begins after start, wraps round and tries start itself last: "a" from 3 wraps to
    // 0, and "b" from 2 finds 2 again. A start of -1 begins at the first item.
    const Case cases[] = {
        {u"a", -1, 0},
        {u"a", 0, 1},
        {u"a", 1, 3},
        {u"a", 3, 0},
        {u"AP", -1, 0},
        {u"apr", -1, 3},
        {u"b", 2, 2},
        {u"c", -1, std::nullopt},
        {u"Bananas", -1, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(FindItemPrefix(items, c.prefix, c.start), c.found);
    EXPECT_EQ(FindItemPrefix({}, u"a", -1), std::nullopt);
}
