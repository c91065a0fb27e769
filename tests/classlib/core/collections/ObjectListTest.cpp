/*
 * Exercises an owning and a non-owning pointer list with items that count themselves. The count of
 * live items shows who deletes what after removal, extraction, copying and the end of the list,
 * while further tests cover index errors, stable sorting and reordering.
 */
#include "classlib/core/collections/ObjectList.h"

#include <gtest/gtest.h>

namespace {

// Counts live instances so that ownership shows.
struct Tracked {
    static inline int alive = 0;
    int value;
    int order;
    explicit Tracked(int v, int o = 0) : value(v), order(o) { ++alive; }
    Tracked(const Tracked& other) : value(other.value), order(other.order) { ++alive; }
    ~Tracked() { --alive; }
};

class ObjectListTest : public ::testing::Test {
protected:
    void SetUp() override { Tracked::alive = 0; }
    // The locals of a test body are gone by the time TearDown runs, so a count above zero is a
    // leak and one below zero a double delete.
    void TearDown() override { EXPECT_EQ(Tracked::alive, 0); }
};

TEST_F(ObjectListTest, OwningListDeletesRemovedAndRemainingItems) {
    {
        cl::ObjectList<Tracked> list;
        list.Add(std::make_unique<Tracked>(1));
        auto* second = new Tracked(2);
        list.Add(second);
        list.Add(std::make_unique<Tracked>(3));
        EXPECT_EQ(Tracked::alive, 3);
        list.Delete(0);
        EXPECT_EQ(Tracked::alive, 2);
        // Remove answers the index the item had. Deleting index 0 moved the second item from 1 to
        // 0.
        EXPECT_EQ(list.Remove(second), 0);
        EXPECT_EQ(Tracked::alive, 1);
        EXPECT_EQ(list.Remove(second), -1);
    }
    EXPECT_EQ(Tracked::alive, 0);
}

TEST_F(ObjectListTest, ExtractHandsTheItemBackAlive) {
    cl::ObjectList<Tracked> list;
    auto* item = new Tracked(7);
    list.Add(item);
    // Extract gives up ownership without deleting, so the caller has to take the pointer over or
    // it leaks.
    std::unique_ptr<Tracked> back(list.Extract(item));
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(back->value, 7);
    EXPECT_EQ(list.Extract(item), nullptr);
}

TEST_F(ObjectListTest, NonOwningListLeavesItemsAlone) {
    Tracked a(1), b(2);
    {
        cl::ObjectList<Tracked> list(false);
        list.Add(&a);
        list.Add(&b);
        list.Delete(0);
    }
    EXPECT_EQ(Tracked::alive, 2);
}

TEST_F(ObjectListTest, DeepCopyOwnsCopiesShallowCopySharesPointers) {
    cl::ObjectList<Tracked> list;
    list.Add(std::make_unique<Tracked>(1));
    list.Add(std::make_unique<Tracked>(2));
    {
        cl::ObjectList<Tracked> deep = list.DeepCopy();
        cl::ObjectList<Tracked> shallow = list.ShallowCopy();
        // Two originals and two deep copies make 4; the shallow copy adds none because it shares
        // the originals' pointers.
        EXPECT_EQ(Tracked::alive, 4);
        EXPECT_NE(deep[0], list[0]);
        EXPECT_EQ(deep[1]->value, 2);
        EXPECT_EQ(shallow[0], list[0]);
        EXPECT_FALSE(shallow.OwnsObjects());
        cl::ObjectList<Tracked> cloned =
            list.DeepCopy([](const Tracked& t) { return std::make_unique<Tracked>(t.value * 10); });
        EXPECT_EQ(cloned[1]->value, 20);
        EXPECT_EQ(Tracked::alive, 6);
    }
    // The deep and cloned lists freed their four items, 6 down to 2. Had the shallow copy owned
    // anything, the originals would be gone too.
    EXPECT_EQ(Tracked::alive, 2);
}

TEST_F(ObjectListTest, BadIndexRaisesListError) {
    cl::ObjectList<Tracked> list;
    list.Add(std::make_unique<Tracked>(1));
    EXPECT_THROW(list[1], cl::EListError);
    EXPECT_THROW(list[-1], cl::EListError);
    EXPECT_THROW(list.Delete(1), cl::EListError);
    // With one item, inserting at 0 or 1 would be valid. The rejected item must still be freed,
    // which TearDown checks.
    EXPECT_THROW(list.Insert(2, std::make_unique<Tracked>(2)), cl::EListError);
    try {
        list.Items(5);
        FAIL();
    } catch (const cl::EListError& e) {
        EXPECT_EQ(e.Message(), u"List index out of bounds (5)");
    }
}

TEST_F(ObjectListTest, SortOrdersByComparatorAndKeepsTiesInPlace) {
    cl::ObjectList<Tracked> list;
    // Each pair is the sort value and the insertion order; the comparator ignores the second, so
    // it reveals whether ties such as {3, 0} and {3, 2} kept their places.
    const int values[][2] = {{3, 0}, {1, 1}, {3, 2}, {2, 3}, {1, 4}};
    for (const auto& v : values) list.Add(std::make_unique<Tracked>(v[0], v[1]));
    list.Sort([](const Tracked* a, const Tracked* b) { return a->value - b->value; });
    std::vector<std::pair<int, int>> got;
    for (const Tracked* t : list) got.emplace_back(t->value, t->order);
    const std::vector<std::pair<int, int>> expected{{1, 1}, {1, 4}, {2, 3}, {3, 0}, {3, 2}};
    EXPECT_EQ(got, expected);
}

TEST_F(ObjectListTest, MoveAndExchangeKeepEveryItem) {
    cl::RefList<Tracked> list;
    Tracked a(0), b(1), c(2);
    list.Add(&a);
    list.Add(&b);
    list.Add(&c);
    // a b c becomes b c a, and the exchange below then gives c b a.
    list.Move(0, 2);
    EXPECT_EQ(list[0], &b);
    EXPECT_EQ(list[2], &a);
    list.Exchange(0, 1);
    EXPECT_EQ(list[0], &c);
    EXPECT_EQ(list.IndexOf(&b), 1);
    EXPECT_THROW(list.Move(0, 3), cl::EListError);
}

} // namespace
