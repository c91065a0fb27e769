/*
 * Checks copying with a test of the source's class, and the two ownership modes of the object
 * list. Three small classes, each returning a copy of itself from CopySelf, give the lists
 * something to duplicate: an owning list yields new objects of the same classes, a non-owning one
 * the same pointers. Failures are expected as two kinds of exception, a failed assertion for a
 * wrong or null source and a list error for a bad index.
 */
#include "base/TXWObject.h"
#include "base/TXWObjectList.h"

#include <gtest/gtest.h>

using namespace xw;

namespace {

class Named : public TXWObject {
public:
    explicit Named(std::string name) : name(std::move(name)) {}
    Named(const Named& source) = default;
    std::unique_ptr<TXWObject> CopySelf() const override { return Copy<Named>(this); }
    std::string name;
};

class Special : public Named {
public:
    Special(std::string name, int extra) : Named(std::move(name)), extra(extra) {}
    Special(const Special& source) = default;
    // Without this override the inherited one would return a plain Named and extra would be lost,
    // which the owning copy test would notice through its dynamic_cast.
    std::unique_ptr<TXWObject> CopySelf() const override { return Copy<Special>(this); }
    int extra;
};

class Other : public TXWObject {
public:
    Other() = default;
    Other(const Other& source) = default;
    std::unique_ptr<TXWObject> CopySelf() const override { return Copy<Other>(this); }
};

} // namespace

TEST(TXWObject, CopyChecksTheSourceClass) {
    Special special("s", 3);
    Other other;
    auto fromDerived = TXWObject::Copy<Named>(&special);
    EXPECT_EQ(fromDerived->name, "s");
    EXPECT_THROW(TXWObject::Copy<Named>(&other), cl::EAssertionFailed);
    EXPECT_THROW(TXWObject::Copy<Named>(nullptr), cl::EAssertionFailed);
}

TEST(TXWObjectList, CopyOfAnEmptyListKeepsTheFlag) {
    for (bool owns : {true, false}) {
        TXWObjectList source(owns);
        TXWObjectList copy(source);
        EXPECT_EQ(copy.Count(), 0);
        EXPECT_EQ(copy.OwnsObjects(), owns);
    }
}

TEST(TXWObjectList, OwningCopyMakesNewObjectsOfTheSameClasses) {
    auto source = std::make_unique<TXWObjectList>(true);
    source->Add(std::make_unique<Named>("a"));
    source->Add(std::make_unique<Special>("b", 7));
    source->Add(std::make_unique<Named>("c"));
    auto copy = TXWObject::Copy<TXWObjectList>(source.get());
    ASSERT_EQ(copy->Count(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_NE(copy->Items(i), source->Items(i));
    EXPECT_EQ(static_cast<Named*>(copy->Items(0))->name, "a");
    auto* special = dynamic_cast<Special*>(copy->Items(1));
    ASSERT_NE(special, nullptr);
    EXPECT_EQ(special->extra, 7);
    // The copy dies first and the source's item must still be readable, so the two lists cannot
    // share objects.
    copy.reset();
    EXPECT_EQ(static_cast<Named*>(source->Items(2))->name, "c");
}

TEST(TXWObjectList, NonOwningCopySharesItsItems) {
    // These objects live on the stack, so neither list may delete them.
    Named a("a"), b("b");
    TXWObjectList source(false);
    source.Add(&a);
    source.Add(&b);
    TXWObjectList copy(source);
    ASSERT_EQ(copy.Count(), 2);
    EXPECT_EQ(copy.Items(0), &a);
    EXPECT_EQ(copy.Items(1), &b);
}

TEST(TXWObjectList, ListsOfListsCopyDeeply) {
    TXWObjectList outer(true);
    auto inner = std::make_unique<TXWObjectList>(true);
    inner->Add(std::make_unique<Named>("x"));
    // Taken before the move, because inner is null afterwards.
    TXWObjectList* innerPtr = inner.get();
    outer.Add(std::move(inner));
    TXWObjectList copy(outer);
    auto* innerCopy = dynamic_cast<TXWObjectList*>(copy.Items(0));
    ASSERT_NE(innerCopy, nullptr);
    EXPECT_NE(innerCopy, innerPtr);
    EXPECT_NE(innerCopy->Items(0), innerPtr->Items(0));
}

TEST(TXWObjectList, BadIndexIsAListError) {
    TXWObjectList list(true);
    list.Add(std::make_unique<Named>("a"));
    // With one item, 0 is the sole valid index and 1 is just past the end.
    EXPECT_THROW(list.Items(1), cl::EListError);
    EXPECT_THROW(list.Items(-1), cl::EListError);
    EXPECT_THROW(list.Delete(3), cl::EListError);
}
