/*
 * Checks the tree's binary stream format from both sides: saved trees are compared byte for byte
 * with strings built by hand, and saved or hand-built bytes are loaded and the resulting tree is
 * inspected. U16 and U32 feed Header and Block, which work out the nested chunk sizes, so a test
 * spells out just what differs from a plain node. The fixture's tree is often the writer, with a
 * second ProbeTree as the reader, so nothing the writer holds in memory can hide a loss.
 * TreeInvariantsHold then tells whether a loaded tree is consistent in itself.
 */
#include "tests/treeview/core/TreeInvariants.h"

#include "classlib/io/MemoryStream.h"
#include "classlib/text/Utf8.h"
#include "tests/support/TestSupport.h"
#include "treeview/core/VTreeError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace tv;

namespace {

// Little-endian byte text for fixtures.
std::string U16(std::uint16_t v) {
    // The low byte goes first, so 0x2045 becomes 45 20. The casts are needed because a braced list
    // refuses to narrow an int to char.
    return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
}

// The low half goes first as well: 0xA1B2C3D4 becomes D4 C3 B2 A1.
std::string U32(std::uint32_t v) {
    return U16(static_cast<std::uint16_t>(v & 0xFFFF)) + U16(static_cast<std::uint16_t>(v >> 16));
}

// Six 16-bit values make 12 bytes. The node count is left to the caller, because a version 1
// stream goes on with its first block straight away.
std::string Header(std::uint16_t version = 2) {
    return U16(0x2045) + U16('V') + U16('T') + U16(version) + U16(' ') + U16(0x2046);
}

// One node block: anchor, base chunk (17-byte body plus children), extra chunks.
std::string Block(std::uint32_t childCount, std::uint16_t states, const std::string& children = {},
                  const std::string& extra = {}) {
    // Braces give a string of exactly the three bytes 50, 0 and 0, zeros included. The body is 4 +
    // 4 + 2 + 3 + 4 = 17 bytes long.
    const std::string body = U32(childCount) + U32(18) + U16(states) + std::string{50, 0, 0} + U32(0);
    // The children count towards the base chunk's size: two plain children of 33 bytes each give
    // 17 + 66 = 83. childCount is written as given and not compared with children, which lets a
    // test make the two disagree.
    const std::string base = U32(2) + U32(static_cast<std::uint32_t>(body.size() + children.size())) + body + children;
    // A chunk's size leaves out its own 8-byte head. A plain node has a base chunk of 8 + 17 = 25
    // bytes, so 25 is written here and the whole block takes 33.
    return U32(1) + U32(static_cast<std::uint32_t>(base.size() + extra.size())) + base + extra;
}

// A node state as its bit in the stream.
constexpr std::uint16_t Bit(TVNodeState state) {
    // The enumerator's value is the bit position, so reordering TVNodeState would change the
    // stream format. A state numbered 16 or higher would be cut to 0 by the cast.
    return static_cast<std::uint16_t>(1u << static_cast<unsigned>(state));
}

constexpr std::uint16_t Plain = Bit(vsInitialized) | Bit(vsVisible);

class StreamTest : public testing::Test {
protected:
    // The test framework builds a new fixture for each test, so no nodes, options or handlers
    // carry over from one test to the next.
    StreamTest() { tree.SetNodeDataSize(sizeof(void*)); }

    // Null saves the whole tree; a given node becomes the single top-level block, with its
    // children inside. The stream is new on each call, so the bytes hold this one save and nothing
    // else.
    std::string Save(PVNode node = nullptr) {
        cl::MemoryStream stream;
        tree.SaveToStream(stream, node);
        return stream.Bytes();
    }

    ProbeTree tree;
};

TEST_F(StreamTest, EmptyTreeIsSixteenBytes) {
    EXPECT_EQ(Save(), Header() + U32(0));
    int copied = 0;
    // Starts as a value that is not null, so that the null expected below can only have come from
    // the handler. A load of zero nodes still announces itself once.
    PVNode copiedNode = reinterpret_cast<PVNode>(1);
    tree.OnNodeCopied = [&](TBaseVTree&, PVNode node) {
        ++copied;
        copiedNode = node;
    };
    cl::MemoryStream stream(Header() + U32(0));
    tree.LoadFromStream(stream);
    EXPECT_EQ(copied, 1);
    EXPECT_EQ(copiedNode, nullptr);
    EXPECT_EQ(tree.RootNodeCount(), 0u);
}

TEST_F(StreamTest, NodeBlockSizes) {
    const auto nodes = BuildOutline(tree, "P(ab)");
    // The expected blocks carry vsInitialized, so each node has to be initialised before its bytes
    // can match. The outline comes back parent first: nodes[0] is P, nodes[1] is a.
    for (PVNode node : nodes) tree.ValidateNode(node, false);
    // A node without user data: anchor, base header and body.
    EXPECT_EQ(Save(nodes[1]), Header() + U32(1) + Block(0, Plain));
    EXPECT_EQ(Save(nodes[1]).size(), 16u + 8 + 8 + 17);
    // A parent's base chunk holds its children's blocks.
    EXPECT_EQ(Save(nodes[0]),
              Header() + U32(1) + Block(2, Plain | Bit(vsHasChildren), Block(0, Plain) + Block(0, Plain)));
    // Four bytes of user data add a chunk of 8 + 4.
    tree.OnSaveNode = [](TBaseVTree&, PVNode, cl::Stream& stream) { stream.WriteUInt32(0xA1B2C3D4); };
    // The user chunk sits beside the base chunk inside the anchor, so the outer size grows from 25
    // to 25 + 12 = 37 while the base chunk's size stays 17.
    EXPECT_EQ(Save(nodes[1]), Header() + U32(1) + Block(0, Plain, {}, U32(4) + U32(4) + U32(0xA1B2C3D4)));
}

TEST_F(StreamTest, UninitialisedNodeIsWrittenWithTheChildrenItHolds) {
    tree.TreeOptions().SetMiscOptions({});
    PVNode parent = tree.AddChild(nullptr);
    tree.SetChildCount(parent, 2);
    // The flag is taken away on the node itself, after the two children exist. This gives a node
    // that holds children in memory but counts as not initialised.
    parent->States.Exclude(vsInitialized);
    // Without its children in the stream the count says 0, so the block reads back.
    const std::string bytes = Save();
    // vsHasChildren stays set although the count is 0, so that flag says nothing about how many
    // child blocks follow.
    EXPECT_EQ(bytes, Header() + U32(1) + Block(0, Bit(vsVisible) | Bit(vsHasChildren)));
    ProbeTree other;
    cl::MemoryStream stream(bytes);
    other.LoadFromStream(stream);
    EXPECT_EQ(other.RootNodeCount(), 1u);
    EXPECT_TRUE(TreeInvariantsHold(other));
}

TEST_F(StreamTest, RoundTripKeepsFlagsChecksAndHeights) {
    tree.TreeOptions().SetSelectionOptions({toMultiSelect});
    const auto nodes = BuildOutline(tree, "A(ab)B");
    tree.FullExpand();
    tree.SetSelected(nodes[1], true);
    tree.SetVisible(nodes[2], false);
    nodes[3]->States.Include(vsDisabled);
    nodes[3]->CheckType = ctCheckBox;
    nodes[3]->CheckState = csCheckedNormal;
    tree.SetNodeHeight(nodes[1], 30);
    // These two states are set only to show that they do not survive: the reader's node is
    // expected without them, though its height of 30 is kept.
    nodes[1]->States += {vsCutOrCopy, vsHeightMeasured};
    const std::string bytes = Save();

    ProbeTree other;
    // The reader needs multi-selection too, since a tree without it drops the selected state while
    // loading.
    other.TreeOptions().SetSelectionOptions({toMultiSelect});
    cl::MemoryStream stream(bytes);
    other.LoadFromStream(stream);
    ASSERT_TRUE(TreeInvariantsHold(other));
    PVNode a = other.GetFirstNoInit();
    PVNode first = a->FirstChild;
    EXPECT_TRUE(a->States.Contains(vsExpanded));
    EXPECT_TRUE(first->States.Contains(vsSelected));
    EXPECT_FALSE(first->States.Contains(vsCutOrCopy));
    EXPECT_FALSE(first->States.Contains(vsHeightMeasured));
    EXPECT_EQ(first->NodeHeight, 30u);
    EXPECT_FALSE(first->NextSibling->States.Contains(vsVisible));
    EXPECT_TRUE(a->NextSibling->States.Contains(vsDisabled));
    EXPECT_EQ(a->NextSibling->CheckState, csCheckedNormal);
    // Selection count, visible count and total height are totals over the nodes, so they show
    // whether loading brings the tree's bookkeeping up to date and not just the node fields.
    EXPECT_EQ(other.SelectedCount(), 1);
    EXPECT_EQ(other.VisibleCount(), tree.VisibleCount());
    EXPECT_EQ(other.RootNode()->TotalHeight, tree.RootNode()->TotalHeight);
}

TEST_F(StreamTest, VersionOneMarksSelectionInBitSeven) {
    tree.TreeOptions().SetSelectionOptions({toMultiSelect});
    // The version 1 body is 4 + 4 + 4 = 12 bytes, with one byte of states instead of two. 0x81
    // sets bits 0 and 7, yet three states are expected below, so at least one of them has no set
    // bit of its own here.
    const std::string body = U32(0) + U32(18) + std::string{static_cast<char>(0x81), 50, 0, 0};
    const std::string block = U32(1) + U32(8 + 12) + U32(2) + U32(12) + body;
    // No node count stands after the header. The reader has to go on until the stream ends, and
    // finds two nodes.
    cl::MemoryStream stream(Header(1) + block + block);
    tree.LoadFromStream(stream);
    ASSERT_EQ(tree.RootNodeCount(), 2u);
    PVNode node = tree.GetFirstNoInit();
    EXPECT_TRUE(node->States.Contains(vsSelected));
    EXPECT_TRUE(node->States.Contains(vsVisible));
    EXPECT_TRUE(node->States.Contains(vsInitialized));
    EXPECT_EQ(tree.SelectedCount(), 2);
    EXPECT_TRUE(TreeInvariantsHold(tree));
}

TEST_F(StreamTest, SingleSelectionTreeDropsLoadedSelection) {
    cl::MemoryStream stream(Header() + U32(1) + Block(0, Plain | Bit(vsSelected)));
    tree.LoadFromStream(stream);
    EXPECT_FALSE(tree.GetFirstNoInit()->States.Contains(vsSelected));
    EXPECT_TRUE(TreeInvariantsHold(tree));
}

TEST_F(StreamTest, UserDataHandlersCannotDesynchroniseTheStream) {
    // Six bytes of user data per node. The handler below takes none, some, all, or asks for 10,
    // which is 4 more than its chunk holds.
    const std::string userChunk = U32(4) + U32(6) + std::string(6, 'u');
    const std::string bytes = Header() + U32(2) + Block(0, Plain, {}, userChunk) + Block(0, Plain, {}, userChunk);
    for (int readBytes : {0, 2, 6, 10}) {
        ProbeTree t;
        t.OnLoadNode = [readBytes](TBaseVTree&, PVNode, cl::Stream& stream) {
            // Keeps the request within what the stream says is left, so the handler itself never
            // asks for more than that.
            const auto wanted = std::min<std::int64_t>(readBytes, stream.Remaining());
            if (wanted > 0) stream.ReadBytes(static_cast<std::size_t>(wanted));
        };
        cl::MemoryStream stream(bytes);
        t.LoadFromStream(stream);
        EXPECT_EQ(t.RootNodeCount(), 2u) << readBytes;
        // Ending exactly at the stream's size shows that the reader goes on from the chunk sizes
        // and not from where the handler stopped.
        EXPECT_EQ(stream.Position(), stream.Size());
    }
}

TEST_F(StreamTest, CorruptStreamsRaiseAndLeaveTheTreeAsItWas) {
    struct Case {
        const char* name;
        std::string bytes;
        int helpContext; // 0: the class library's read error
    };
    const std::string good = Block(0, Plain);
    // Each case changes one thing in an otherwise good stream and names the help context expected
    // for it. The cuts follow the layout: substr(4) drops the anchor, substr(8) the anchor's whole
    // head, substr(16) both chunk heads. Sizes such as 0xFFFFFFF0 are -16 when read as signed. The
    // same 20 bytes, two heads and 4 bytes of body, give 2004 in version 2 but 2006 in version 1.
    const Case cases[] = {
        {"wrong header", U16(0x2045) + U16('X') + Header().substr(4) + U32(0), 2002},
        {"wrong version", Header(3) + U32(0), 2003},
        {"version zero", Header(0) + U32(0), 2003},
        {"short data", Header().substr(0, 11), 2004},
        {"missing count", Header(), 2004},
        {"missing anchor", Header() + U32(1) + U32(2) + good.substr(4), 2005},
        {"trailing data in a node", Header() + U32(1) + U32(1) + U32(33 + 3) + good.substr(8) + "xyz", 2006},
        {"negative chunk size", Header() + U32(1) + U32(1) + U32(0xFFFFFFF0u) + good.substr(8), 2006},
        {"negative inner chunk size",
         Header() + U32(1) + U32(1) + U32(25) + U32(2) + U32(0xFFFFFFFFu) + good.substr(16), 2006},
        {"huge child count", Header() + U32(1) + Block(0xFFFFFFFFu, Plain), 2006},
        {"huge node count", Header() + U32(0x7FFFFFFF) + good, 2004},
        {"truncated body", Header() + U32(1) + good.substr(0, 20), 2004},
        {"truncated version-1 body", Header(1) + good.substr(0, 20), 2006},
        {"fewer blocks than counted", Header() + U32(3) + good + good, 2004},
        {"bad check state",
         Header() + U32(1) + U32(1) + U32(25) + U32(2) + U32(17) + U32(0) + U32(18) + U16(Plain) +
             std::string{50, 9, 0} + U32(0),
         2006},
    };
    for (const Case& c : cases) {
        ProbeTree t;
        t.SetNodeDataSize(sizeof(void*));
        BuildOutline(t, "A(a)B");
        // The outline is taken before the load, so the comparison below shows a tree that was
        // neither emptied nor partly filled by the failed load.
        const std::string before = OutlineOf(t);
        cl::MemoryStream stream(c.bytes);
        try {
            t.LoadFromStream(stream);
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << c.name << ": no error";
        } catch (const EVTreeError& error) {
            EXPECT_EQ(error.HelpContext(), c.helpContext) << c.name;
        }
        EXPECT_EQ(OutlineOf(t), before) << c.name;
        EXPECT_TRUE(TreeInvariantsHold(t)) << c.name;
    }
}

TEST_F(StreamTest, DeepNestingIsRefusedBeforeTheStackRunsOutAndBeforeTheTreeIsCleared) {
    // The reader takes 1000 levels; a deeper stream is judged whole first,
    // so the nodes the tree had stay.
    for (const int levels : {1000, 1001, 2001}) {
        ProbeTree t;
        t.SetNodeDataSize(sizeof(void*));
        BuildOutline(t, "A");
        std::string block = Block(0, Plain);
        // Builds from the innermost node outwards: each turn wraps the block so far in one more
        // parent, so the loop ends with exactly as many nodes as levels, each with one child but
        // the last.
        for (int i = 1; i < levels; ++i) block = Block(1, Plain | Bit(vsHasChildren), block);
        cl::MemoryStream stream(Header() + U32(1) + block);
        if (levels <= 1000) {
            t.LoadFromStream(stream);
            // Equal to levels and not one more, because loading replaces the node A that was
            // there.
            EXPECT_EQ(t.TotalCount(), static_cast<std::uint32_t>(levels));
        } else {
            EXPECT_THROW(t.LoadFromStream(stream), EVTreeError) << levels;
            EXPECT_EQ(t.TotalCount(), 1u) << levels;
            EXPECT_EQ(NameOf(t, t.GetFirstNoInit()), 'A') << levels;
        }
        EXPECT_TRUE(TreeInvariantsHold(t)) << levels;
    }
}

TEST_F(StreamTest, AddFromStreamAppendsAndNeedsAWholeHeader) {
    const auto nodes = BuildOutline(tree, "A");
    cl::MemoryStream stream(Header() + U32(2) + Block(0, Plain) + Block(0, Plain));
    PVNode announced = nullptr;
    tree.OnNodeCopied = [&](TBaseVTree&, PVNode node) { announced = node; };
    tree.AddFromStream(stream, nodes[0]);
    EXPECT_EQ(nodes[0]->ChildCount, 2u);
    EXPECT_EQ(announced, nodes[0]);
    EXPECT_TRUE(TreeInvariantsHold(tree));
    // Six of the 12 header bytes. Adding reports this as the class library's read error, whereas
    // loading a short header raises EVTreeError with 2004.
    cl::MemoryStream shortStream(Header().substr(0, 6));
    EXPECT_THROW(tree.AddFromStream(shortStream, nullptr), cl::EReadError);
}

TEST_F(StreamTest, WritingOverOlderBytesKeepsThem) {
    BuildOutline(tree, "A");
    tree.ValidateNode(nullptr, true);
    cl::MemoryStream stream(std::string(200, 'z'));
    tree.SaveToStream(stream);
    EXPECT_EQ(stream.Size(), 200);
    // The save takes 16 + 33 = 49 bytes and leaves the position behind them, so the 151 bytes
    // after it must still be z.
    EXPECT_EQ(stream.Bytes().substr(stream.Position()), std::string(200 - stream.Position(), 'z'));
    stream.SetPosition(0);
    ProbeTree other;
    // The count in the stream tells the reader where to stop, so the old bytes behind the node are
    // not taken for damage.
    other.LoadFromStream(stream);
    EXPECT_EQ(other.RootNodeCount(), 1u);
    EXPECT_TRUE(TreeInvariantsHold(other));
}

TEST_F(StreamTest, SaveToFileAndLoadFromFile) {
    BuildOutline(tree, "A(ab)B");
    // Initialises all nodes first, so the file and the later Save start from the same node states.
    tree.ValidateNode(nullptr, true);
    const std::string path = testing_support::TempDir() + "/tree.bin";
    const cl::ustring widePath = cl::Utf8Decode(path);
    tree.SaveToFile(widePath);
    EXPECT_EQ(testing_support::ReadFileBytes(path), Save());
    ProbeTree other;
    other.LoadFromFile(widePath);
    EXPECT_EQ(other.RootNodeCount(), 2u);
    EXPECT_EQ(other.GetFirstNoInit()->ChildCount, 2u);
    EXPECT_TRUE(TreeInvariantsHold(other));
}

} // namespace
