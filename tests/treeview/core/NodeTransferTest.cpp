// Nodes handed from one tree to another or within one tree, as a completed
// cut, a drop or a paste of node blocks hands them, checked under the
// memory checkers with the trees alone.
#include "tests/treeview/core/TreeInvariants.h"

#include "classlib/io/MemoryStream.h"
#include "classlib/io/Stream.h"
#include "treeview/core/VTreeError.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using namespace tv;

namespace {

// A tree whose nodes carry their one-letter names through node blocks.
class NamedTree : public ProbeTree {
public:
    // The cache worker lets go before this class's part of the tree goes.
    ~NamedTree() override { EndCacheWork(); }
    NamedTree() {
        SetNodeDataSize(sizeof(void*));
        OnSaveNode = [](TBaseVTree& sender, PVNode node, cl::Stream& stream) {
            stream.WriteUInt8(static_cast<std::uint8_t>(NameOf(sender, node)));
        };
        OnLoadNode = [](TBaseVTree& sender, PVNode node, cl::Stream& stream) {
            const auto name = static_cast<std::uintptr_t>(stream.ReadUInt8());
            *static_cast<void**>(sender.GetNodeData(node)) = reinterpret_cast<void*>(name);
        };
    }
};

PVNode Named(const TBaseVTree& tree, char name) {
    for (PVNode run = tree.GetFirstNoInit(); run != nullptr; run = tree.GetNextNoInit(run))
        if (NameOf(tree, run) == name) return run;
    return nullptr;
}

// Marks the named nodes as the pending cut of their tree.
void Cut(TBaseVTree& tree, const std::string& names) {
    for (char name : names) Named(tree, name)->States.Include(vsCutOrCopy);
    tree.DoStateChange({tsCutPending});
}

bool AnyCutMark(const TBaseVTree& tree) {
    for (PVNode run = tree.GetFirstNoInit(); run != nullptr; run = tree.GetNextNoInit(run))
        if (run->States.Contains(vsCutOrCopy)) return true;
    return false;
}

struct MoveCase {
    const char* name;
    bool sameTree;
    const char* cut;
    char target; // 0: the root
    TVTNodeAttachMode mode;
    const char* sourceAfter;
    const char* targetAfter;
};

TEST(NodeTransferTest, ACompletedCutMovesTheNodesAndLeavesNoMarks) {
    // Source "A(ab)BCD", target "XY(y)"; a cut taken to another tree leaves
    // the source by a copy and a deletion, within one tree it is a move.
    const MoveCase cases[] = {
        {"to the end of another tree", false, "AC", 0, amAddChildLast, "BD", "XY(y)A(ab)C"},
        {"to the front of another tree", false, "AC", 0, amAddChildFirst, "BD", "A(ab)CXY(y)"},
        {"before a node of another tree", false, "BD", 'Y', amInsertBefore, "A(ab)C", "XBDY(y)"},
        {"after a node of another tree", false, "bD", 'X', amInsertAfter, "A(a)BC", "XbDY(y)"},
        {"under a node of another tree", false, "aC", 'Y', amAddChildFirst, "A(b)BD", "XY(aCy)"},
        {"within the tree", true, "BD", 'A', amAddChildLast, "A(abBD)C", nullptr},
        {"within the tree, after a node", true, "aC", 'D', amInsertAfter, "A(b)BDaC", nullptr},
    };
    for (const MoveCase& c : cases) {
        auto source = std::make_unique<NamedTree>();
        auto other = std::make_unique<NamedTree>();
        BuildOutline(*source, "A(ab)BCD");
        BuildOutline(*other, "XY(y)");
        NamedTree& target = c.sameTree ? *source : *other;
        Cut(*source, c.cut);
        PVNode targetNode = c.target == 0 ? target.RootNode() : Named(target, c.target);
        target.MoveNodesFrom(*source, source->GetSortedCutCopySet(true), targetNode, c.mode);
        // What another tree did not take, its own tree deletes.
        if (!c.sameTree) source->FinishCutOrCopy();
        EXPECT_EQ(OutlineOf(*source), c.sourceAfter) << c.name;
        if (!c.sameTree) {
            EXPECT_EQ(OutlineOf(*other), c.targetAfter) << c.name;
        }
        EXPECT_FALSE(AnyCutMark(*source)) << c.name;
        EXPECT_FALSE(AnyCutMark(*other)) << c.name;
        EXPECT_TRUE(TreeInvariantsHold(*source)) << c.name;
        EXPECT_TRUE(TreeInvariantsHold(*other)) << c.name;
    }
}

TEST(NodeTransferTest, NodeBlocksPasteAsCopiesAndABadBlockChangesNothing) {
    NamedTree source;
    NamedTree target;
    BuildOutline(source, "A(ab)BC");
    BuildOutline(target, "X");
    cl::MemoryStream stream;
    source.WriteNodeBlocks(stream, {Named(source, 'A'), Named(source, 'C')});
    const std::string blocks = stream.Bytes();
    target.InsertNodeBlocks(blocks, Named(target, 'X'), amInsertAfter, crNodeAdded);
    EXPECT_EQ(OutlineOf(target), "XA(ab)C");
    EXPECT_EQ(OutlineOf(source), "A(ab)BC");

    // Short by a byte, or with a byte too many: refused before any node is made.
    for (const std::string& bad : {blocks.substr(0, blocks.size() - 1), blocks + '\0'}) {
        EXPECT_THROW(target.InsertNodeBlocks(bad, target.RootNode(), amAddChildLast, crNodeAdded), EVTreeError);
        EXPECT_EQ(OutlineOf(target), "XA(ab)C");
        EXPECT_TRUE(TreeInvariantsHold(target));
    }
}

} // namespace
