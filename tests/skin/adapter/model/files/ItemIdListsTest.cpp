// Item-ID list routines on hand-made lists: depth and size, copies, joins,
// the last item, cutting it off, and the ancestors of a three-item list; then
// the shell layer's name and root text rules.
#include "skin/adapter/model/files/ItemIdLists.h"
#include "skin/adapter/model/files/ShellNameText.h"

#include "classlib/core/Exception.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

using namespace skinadapter;

namespace {

using Bytes = std::vector<ItemIdBytes>;

// A list of items with one data byte each (count 3), ended by a zero count.
Bytes MakeList(std::initializer_list<ItemIdBytes> items) {
    Bytes bytes;
    // An item starts with a 16-bit count, low byte first, that includes its own two bytes: 2 + 1
    // data byte = 3.
    for (ItemIdBytes item : items) bytes.insert(bytes.end(), {3, 0, item});
    // The zero count ends the list and is all that an empty list holds.
    bytes.insert(bytes.end(), {0, 0});
    return bytes;
}

// The lists come from the heap allocator and not from new, so they are released with std::free.
struct FreeList {
    void operator()(ItemIdBytes* p) const { std::free(p); }
};
using OwnedList = std::unique_ptr<ItemIdBytes, FreeList>;

// Copies the closing zero count too, so comparing with MakeList also checks that a list is
// properly ended.
Bytes Contents(const ItemIdBytes* id) {
    return Bytes(id, id + ItemIdListBytes(id));
}

const ItemIdAllocator& heap = HeapItemIdAllocator();

} // namespace

TEST(ItemIdListsTest, DepthSizeAndCopies) {
    const Bytes abc = MakeList({'a', 'b', 'c'});
    const Bytes empty = MakeList({});
    EXPECT_EQ(ItemIdDepth(abc.data()), 3);
    // Three items of 3 bytes and the 2-byte end make 11.
    EXPECT_EQ(ItemIdListBytes(abc.data()), 11u);
    EXPECT_EQ(ItemIdListBytes(empty.data()), 2u);
    EXPECT_EQ(ItemIdListBytes(nullptr), 0u);
    EXPECT_EQ(ItemIdAfter(abc.data()), abc.data() + 3);
    EXPECT_EQ(Contents(OwnedList(DuplicateItemIdList(abc.data(), heap)).get()), abc);
    EXPECT_EQ(Contents(OwnedList(LastItemIdCopy(abc.data(), heap)).get()), MakeList({'c'}));
}

TEST(ItemIdListsTest, JoinsAndCuts) {
    const Bytes ab = MakeList({'a', 'b'});
    const Bytes c = MakeList({'c'});
    EXPECT_EQ(Contents(OwnedList(JoinItemIdLists(ab.data(), c.data(), heap)).get()), MakeList({'a', 'b', 'c'}));
    // A null first list joins as if it were empty.
    EXPECT_EQ(Contents(OwnedList(JoinItemIdLists(nullptr, c.data(), heap)).get()), c);
    // The cut works in place: the vector keeps its 11 bytes, but the list read from it now ends
    // after 8.
    Bytes cut = MakeList({'a', 'b', 'c'});
    CutLastItemId(cut.data());
    EXPECT_EQ(Contents(cut.data()), MakeList({'a', 'b'}));
    // Null is accepted and nothing happens.
    CutLastItemId(nullptr);
}

TEST(ItemIdListsTest, AncestorsRunFromTheDesktopToTheParent) {
    const Bytes abc = MakeList({'a', 'b', 'c'});
    std::vector<Bytes> ancestors;
    // Each returned list belongs to the caller, so it is copied and then freed within the loop.
    for (ItemIdBytes* list : AncestorItemIdLists(abc.data(), heap)) {
        ancestors.push_back(Contents(list));
        std::free(list);
    }
    // The empty list stands for the desktop; the full list is not among its own ancestors.
    EXPECT_EQ(ancestors, (std::vector<Bytes>{MakeList({}), MakeList({'a'}), MakeList({'a', 'b'})}));
}

TEST(ShellNameTextTest, NamesRootsAndSizes) {
    // The question marks go only when the text starts with one followed by a digit; the digits
    // stay.
    EXPECT_EQ(CleanShellName(u"?1?2"), u"12");
    EXPECT_EQ(CleanShellName(u"?a"), u"?a");
    EXPECT_EQ(CleanShellName(u"x?1"), u"x?1");
    // In Windows "C:" alone means the current folder of that drive, so the backslash is added to
    // name the root.
    EXPECT_EQ(RootTextForParsing(u"C:"), u"C:\\");
    EXPECT_EQ(RootTextForParsing(u"C:\\d"), u"C:\\d");
    EXPECT_THROW(RootTextForParsing(u""), cl::EInvalidPath);
    // The high half counts units of 2^32: 4294967296 + 5.
    EXPECT_EQ(FileSizeFromHalves(1, 5), 4294967301LL) << "a file over 4 GiB keeps its high half";
}
