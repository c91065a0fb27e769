/*
 * Checks the reference counting of the owner ComRef against a fake object that counts its AddRef
 * and Release calls. An owner built from a raw pointer takes over a reference that already exists,
 * while Share adds one of its own, and the destructor releases whatever is still held. The fake
 * never deletes itself, so its counts can be read after they reach zero.
 */
#include "classlib/core/ComRef.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// Counts its references as a COM object does; starts with the one reference a
// creating call hands out. Answers one other interface, Other, by the same
// object, as an object implementing two interfaces does.
struct FakeObject {
    int references = 1;
    // Counted apart from references, so that an extra AddRef balanced by an extra Release still
    // shows.
    int released = 0;

    unsigned long AddRef() { return static_cast<unsigned long>(++references); }
    unsigned long Release() {
        ++released;
        return static_cast<unsigned long>(--references);
    }
    long QueryInterface(int iid, void** out);
};

struct Other {
    FakeObject* object;
    unsigned long AddRef() { return object->AddRef(); }
    unsigned long Release() { return object->Release(); }
};

constexpr int kOtherIid = 7;

long FakeObject::QueryInterface(int iid, void** out) {
    // One Other serves all fake objects and is pointed anew at each successful query, so a pointer
    // to it stands for the object queried last.
    static Other other{};
    if (iid != kOtherIid) {
        *out = nullptr;
        return -1;
    }
    other.object = this;
    // The caller receives a reference of its own and must release it.
    AddRef();
    *out = &other;
    return 0;
}

// A creating call's out parameter: hands out a new reference.
void Create(FakeObject& object, FakeObject** out) {
    object.AddRef();
    *out = &object;
}

TEST(ComRefTest, AMoveLeavesOneOwnerAndOneRelease) {
    FakeObject object;
    {
        cl::ComRef<FakeObject> first(&object);
        cl::ComRef<FakeObject> second(std::move(first));
        EXPECT_EQ(first.Get(), nullptr);
        EXPECT_EQ(second.Get(), &object);
        cl::ComRef<FakeObject> third;
        third = std::move(second);
        EXPECT_FALSE(second);
        // The one starting reference passed through three owners without an AddRef or a Release.
        EXPECT_EQ(object.references, 1);
    }
    EXPECT_EQ(object.references, 0);
    EXPECT_EQ(object.released, 1);
}

TEST(ComRefTest, PuttingAnOutParameterReleasesTheOldReference) {
    FakeObject old;
    FakeObject created;
    {
        cl::ComRef<FakeObject> ref(&old);
        // Put gives up the held reference before the pointer is overwritten, otherwise old would
        // stay at 1. The created object goes from 1 to 2, and back to 1 when ref ends.
        Create(created, ref.Put());
        EXPECT_EQ(old.references, 0);
        EXPECT_EQ(ref.Get(), &created);
        EXPECT_EQ(created.references, 2);
    }
    EXPECT_EQ(created.references, 1);
}

TEST(ComRefTest, EveryWayOfTakingAndGivingUpKeepsTheCountBalanced) {
    struct Case {
        const char* name;
        void (*use)(FakeObject& object);
        int referencesAfter; // the creator's own reference is 1
    };
    const Case cases[] = {
        {"share adds one that the owner releases",
         [](FakeObject& object) { const auto ref = cl::ComRef<FakeObject>::Share(&object); }, 1},
        {"reset to another releases the first",
         [](FakeObject& object) {
             FakeObject other;
             cl::ComRef<FakeObject> ref = cl::ComRef<FakeObject>::Share(&object);
             // Takes over other's starting reference and drops object from 2 to 1. After the
             // Detach the owner is empty and its destructor releases nothing.
             ref.Reset(&other);
             (void)ref.Detach();
         },
         1},
        {"detach hands the reference on unreleased",
         [](FakeObject& object) {
             auto ref = cl::ComRef<FakeObject>::Share(&object);
             FakeObject* handed = ref.Detach();
             EXPECT_EQ(ref.Get(), nullptr);
             // Detach left the count at 2, so the reference must be released by hand to come back
             // to 1.
             handed->Release();
         },
         1},
        {"move onto an owner releases what it held",
         [](FakeObject& object) {
             auto first = cl::ComRef<FakeObject>::Share(&object);
             auto second = cl::ComRef<FakeObject>::Share(&object);
             second = std::move(first);
             // The creator and two owners made 3; the move released the one second held, and first
             // is now empty.
             EXPECT_EQ(object.references, 2);
         },
         1},
        {"a query adds one that its owner releases",
         [](FakeObject& object) {
             const auto ref = cl::ComRef<FakeObject>::Share(&object);
             const auto other = ref.Query<Other>(kOtherIid);
             EXPECT_TRUE(other);
             // The creator, ref and other hold one each, as Other forwards its counting to the
             // same object.
             EXPECT_EQ(object.references, 3);
         },
         1},
        {"a refused query is empty and adds none",
         [](FakeObject& object) {
             const auto ref = cl::ComRef<FakeObject>::Share(&object);
             EXPECT_FALSE(ref.Query<Other>(kOtherIid + 1));
             EXPECT_EQ(object.references, 2);
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeObject object;
        c.use(object);
        EXPECT_EQ(object.references, c.referencesAfter);
    }
}

TEST(ComRefTest, AnEmptyOwnerQueriesNothing) {
    // With no object there is nothing to call, so a query must give an empty owner.
    const cl::ComRef<FakeObject> empty;
    EXPECT_FALSE(empty.Query<Other>(kOtherIid));
    EXPECT_FALSE(cl::ComRef<FakeObject>::Share(nullptr));
}

} // namespace
