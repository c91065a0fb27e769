// The order of a stable sort by a costly comparison, found through a cheap
// key: the same order whether the key agrees with the comparison, orders the
// items the comparison holds equal otherwise, or disagrees with it; and only
// one comparison per neighbour when the key agrees.
#include "skin/adapter/model/files/HintedStableOrder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using skinadapter::HintedStableOrder;

namespace {

struct Case {
    const char* name;
    std::vector<std::string> shellKeys; // the costly comparison: by these, digits ignored
    std::vector<int> cheapKeys;
    std::vector<std::size_t> order;
};

// Letters only: "a1" and "a2" are equal to the comparison.
int CompareLetters(const std::string& a, const std::string& b) {
    std::string x, y;
    for (char c : a)
        if (c < '0' || c > '9') x += c;
    for (char c : b)
        if (c < '0' || c > '9') y += c;
    return x.compare(y);
}

} // namespace

TEST(HintedStableOrder, GivesTheStableOrderOfTheComparison) {
    const std::vector<Case> cases = {
        {"nothing", {}, {}, {}},
        {"one item", {"x"}, {7}, {0}},
        {"key agrees", {"c", "a", "b"}, {3, 1, 2}, {1, 2, 0}},
        {"equal items keep their first order though the key turns them round",
         {"b", "a1", "c", "a2"},
         {3, 2, 4, 1},
         {1, 3, 0, 2}},
        {"key disagrees at the start", {"b", "a", "c"}, {1, 2, 3}, {1, 0, 2}},
        {"key disagrees after equal items", {"a1", "a2", "c", "b"}, {2, 1, 3, 4}, {0, 1, 3, 2}},
        {"key disagrees at the end", {"a", "c", "b"}, {1, 2, 3}, {0, 2, 1}},
    };
    for (const Case& c : cases) {
        const auto order = HintedStableOrder(
            c.shellKeys.size(), [&](std::size_t a, std::size_t b) { return c.cheapKeys[a] < c.cheapKeys[b]; },
            [&](std::size_t a, std::size_t b) { return CompareLetters(c.shellKeys[a], c.shellKeys[b]); });
        EXPECT_EQ(order, c.order) << c.name;
    }
}

TEST(HintedStableOrder, AsksTheComparisonOncePerNeighbourWhenTheKeyAgrees) {
    constexpr std::size_t kItems = 1000;
    std::vector<int> keys;
    for (std::size_t i = 0; i < kItems; ++i) keys.push_back(static_cast<int>((i * 7919) % kItems));
    int calls = 0;
    const auto order = HintedStableOrder(
        kItems, [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; },
        [&](std::size_t a, std::size_t b) {
            ++calls;
            return keys[a] - keys[b];
        });
    EXPECT_EQ(calls, static_cast<int>(kItems) - 1);
    for (std::size_t i = 1; i < kItems; ++i) EXPECT_LT(keys[order[i - 1]], keys[order[i]]);
}
