// Random structural operations on a tree and on a plain reference model side
// by side; after each step the two must agree and the tree's invariants hold.
#include "tests/treeview/core/TreeInvariants.h"

#include "treeview/core/VTreeError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

using namespace tv;

namespace {

// One node of the reference model. The id is also kept in the data of the matching tree node,
// which ties the two sides together. An id of 0 means not named yet and occurs only on fresh
// copies, since NextId starts at 1.
struct RefNode {
    std::uintptr_t id = 0;
    bool visible = true;
    bool expanded = false;
    bool selected = false;
    RefNode* parent = nullptr;
    std::vector<std::unique_ptr<RefNode>> children;

    // Must not be called on the root, which has no parent. The index is searched for each time, so
    // it stays right after siblings have come or gone.
    std::size_t IndexInParent() const {
        for (std::size_t i = 0; i < parent->children.size(); ++i)
            if (parent->children[i].get() == this) return i;
        return 0;
    }
    // A node does not count as its own ancestor, so Move has to handle a target equal to the
    // source separately.
    bool HasAncestor(const RefNode* other) const {
        for (const RefNode* run = parent; run != nullptr; run = run->parent)
            if (run == other) return true;
        return false;
    }
};

class Model {
public:
    RefNode root;

    // Takes the node with its whole subtree out of the model and hands over ownership. A caller
    // that drops the result destroys the subtree, and with it every pointer into it that refNodes_
    // still holds.
    std::unique_ptr<RefNode> Detach(RefNode* node) {
        RefNode* parent = node->parent;
        auto it = parent->children.begin() + static_cast<std::ptrdiff_t>(node->IndexInParent());
        std::unique_ptr<RefNode> owned = std::move(*it);
        parent->children.erase(it);
        // A parent that loses its last child collapses, as in the tree. The root is left out
        // because its expansion is not compared.
        if (parent->children.empty() && parent != &root) parent->expanded = false;
        return owned;
    }

    void Attach(std::unique_ptr<RefNode> node, RefNode* destination, TVTNodeAttachMode mode) {
        // For the two insert modes the destination is a sibling, so it must not be the root.
        // Callers replace the mode or the target before they get here.
        RefNode* parent = (mode == amInsertBefore || mode == amInsertAfter) ? destination->parent : destination;
        node->parent = parent;
        auto& list = parent->children;
        switch (mode) {
        case amInsertBefore:
            list.insert(list.begin() + static_cast<std::ptrdiff_t>(destination->IndexInParent()), std::move(node));
            break;
        case amInsertAfter:
            // The index is taken from the list as it is now, with a moved node already detached.
            // Moving a after b in a, b, c first leaves b, c, so b has index 0 and a goes in at 1.
            list.insert(list.begin() + static_cast<std::ptrdiff_t>(destination->IndexInParent()) + 1, std::move(node));
            break;
        case amAddChildFirst:
            list.insert(list.begin(), std::move(node));
            break;
        default:
            list.push_back(std::move(node));
            break;
        }
    }

    static void Collect(RefNode* node, std::vector<RefNode*>& out) {
        for (auto& child : node->children) {
            out.push_back(child.get());
            Collect(child.get(), out);
        }
    }
};

// Applies each random operation to the tree and to the model. Compare fills treeNodes_ and
// refNodes_ in the same order, so one index means the same node on both sides. Operations change
// the structure without updating these lists, so Compare has to run before the first operation and
// again between any two.
class DifferentialRun {
public:
    explicit DifferentialRun(unsigned seed) : random_(seed) {
        tree_.SetNodeDataSize(sizeof(void*));
        tree_.TreeOptions().SetSelectionOptions({toMultiSelect});
    }

    // Walks tree and model in step; answers a failure text or nothing.
    std::string Compare() {
        treeNodes_.clear();
        refNodes_.clear();
        std::string failure;
        CompareChildren(tree_.RootNode(), &model_.root, failure);
        return failure;
    }

    void Step() {
        // The size is the one Compare last counted and steers the mix of operations. From 250
        // nodes on nothing is added, and the rolls meant for that fall through to Delete.
        const std::size_t size = treeNodes_.size();
        const int roll = Roll(100);
        if (roll < 22 && size < 250)
            Add();
        else if (roll < 35 && size < 250)
            Insert();
        else if (roll < (size > 150 ? 55 : size > 80 ? 42 : 37))
            Delete();
        else if (roll < 51)
            Move();
        else if (roll < 55 && size < 250)
            Copy();
        else if (roll < 62)
            ChildCount();
        else if (roll < 75)
            Toggle();
        else if (roll < 85)
            Visibility();
        else if (roll < 95)
            Select();
        else if (roll < 96 && size > 150)
            DeleteSelected();
        else if (Roll(40) == 0)
            Clear();
        else
            Batch();
    }

    ProbeTree& Tree() { return tree_; }
    std::size_t Size() const { return treeNodes_.size(); }

private:
    // The remainder is used instead of a standard distribution, whose results differ between
    // libraries. A seed thus gives the same run with each of them, as the output of mt19937 itself
    // is fixed by the standard.
    int Roll(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }

    std::uintptr_t NextId() { return ++lastId_; }

    // The node data is one pointer in size, set in the constructor, and the id is stored there in
    // the form of a pointer, the same form in which AddChild and InsertNode receive it.
    void SetId(PVNode node, std::uintptr_t id) {
        void* value = reinterpret_cast<void*>(id);
        std::memcpy(tree_.GetNodeData(node), &value, sizeof value);
    }

    std::uintptr_t IdOf(PVNode node) const {
        void* value = nullptr;
        std::memcpy(&value, tree_.GetNodeData(node), sizeof value);
        return reinterpret_cast<std::uintptr_t>(value);
    }

    // Goes through both sides in preorder and records a pair of nodes only when id and flags
    // agree. The first difference ends the walk, so the lists are complete only when the failure
    // text stays empty.
    void CompareChildren(PVNode node, RefNode* ref, std::string& failure) {
        PVNode child = node->FirstChild;
        for (auto& refChild : ref->children) {
            if (child == nullptr) {
                failure = "the tree has fewer children";
                return;
            }
            if (IdOf(child) != refChild->id)
                failure = "node " + std::to_string(IdOf(child)) + " where " + std::to_string(refChild->id) + " belongs";
            if (child->States.Contains(vsVisible) != refChild->visible)
                failure = "visibility of " + std::to_string(refChild->id);
            if (child->States.Contains(vsExpanded) != refChild->expanded)
                failure = "expansion of " + std::to_string(refChild->id);
            if (child->States.Contains(vsSelected) != refChild->selected)
                failure = "selection of " + std::to_string(refChild->id);
            // This check comes before the descent, so that a difference is reported at the highest
            // node where it shows and not somewhere below it.
            if (!failure.empty()) return;
            treeNodes_.push_back(child);
            refNodes_.push_back(refChild.get());
            CompareChildren(child, refChild.get(), failure);
            if (!failure.empty()) return;
            child = child->NextSibling;
        }
        if (child != nullptr) failure = "the tree has more children";
    }

    // A random node, or none (the root) now and then.
    std::size_t Pick(bool allowNone, bool& none) {
        // An empty list gives none even when the caller does not allow it. The callers that pass
        // false therefore return early when there are no nodes, and then ignore the flag.
        none = treeNodes_.empty() || (allowNone && Roll(8) == 0);
        return none ? 0 : static_cast<std::size_t>(Roll(static_cast<int>(treeNodes_.size())));
    }

    void Add() {
        bool none = false;
        const std::size_t i = Pick(true, none);
        const std::uintptr_t id = NextId();
        tree_.AddChild(none ? nullptr : treeNodes_[i], reinterpret_cast<void*>(id));
        auto node = std::make_unique<RefNode>();
        node->id = id;
        model_.Attach(std::move(node), none ? &model_.root : refNodes_[i], amAddChildLast);
    }

    void Insert() {
        bool none = false;
        const std::size_t i = Pick(true, none);
        // Five values, so that amNoWhere is tried as well as the four real places.
        auto mode = static_cast<TVTNodeAttachMode>(Roll(5));
        const std::uintptr_t id = NextId();
        PVNode made = tree_.InsertNode(none ? nullptr : treeNodes_[i], mode, reinterpret_cast<void*>(id));
        // The tree must answer with no node, and the model stays as it is. The id already drawn is
        // simply never used.
        if (mode == amNoWhere) {
            EXPECT_EQ(made, nullptr);
            return;
        }
        RefNode* destination = none ? &model_.root : refNodes_[i];
        // Nothing can stand beside the root, so before it means its first child and after it its
        // last.
        if (none) mode = mode == amInsertBefore ? amAddChildFirst : mode == amInsertAfter ? amAddChildLast : mode;
        auto node = std::make_unique<RefNode>();
        node->id = id;
        model_.Attach(std::move(node), destination, mode);
    }

    void Delete() {
        if (treeNodes_.empty()) return;
        bool none = false;
        const std::size_t i = Pick(false, none);
        // The tree takes the whole subtree with the node, and so does the model when the result of
        // Detach is dropped.
        tree_.DeleteNode(treeNodes_[i]);
        model_.Detach(refNodes_[i]);
    }

    void Move() {
        if (treeNodes_.empty()) return;
        bool none = false;
        const std::size_t s = Pick(false, none);
        bool noTarget = false;
        const std::size_t t = Pick(true, noTarget);
        auto mode = static_cast<TVTNodeAttachMode>(Roll(5));
        const bool childrenOnly = Roll(4) == 0;
        RefNode* source = refNodes_[s];
        RefNode* target = noTarget ? nullptr : refNodes_[t];
        // A move onto itself does nothing, with one exception: the children alone can be moved out
        // to stand before or after their parent.
        const bool refusedByMode =
            (target == source && !(childrenOnly && (mode == amInsertBefore || mode == amInsertAfter))) ||
            mode == amNoWhere;
        // A target inside the source's own subtree would make a cycle, so the tree has to throw
        // and change nothing. The next Compare finds out if it did. With amNoWhere no exception is
        // expected even for such a target, which is why that case is excluded first.
        if (!refusedByMode && target != nullptr && target->HasAncestor(source)) {
            EXPECT_THROW(tree_.MoveTo(treeNodes_[s], treeNodes_[t], mode, childrenOnly), EVTreeError);
            return;
        }
        tree_.MoveTo(treeNodes_[s], noTarget ? nullptr : treeNodes_[t], mode, childrenOnly);
        if (refusedByMode) return;
        // Without a target the tree puts the nodes first at the top level, whatever the mode says.
        if (target == nullptr) {
            target = &model_.root;
            mode = amAddChildFirst;
        }
        if (!childrenOnly) {
            model_.Attach(model_.Detach(source), target, mode);
            return;
        }
        // The pointers are collected first because Detach below erases from the very list they
        // come from.
        std::vector<RefNode*> children;
        for (auto& child : source->children) children.push_back(child.get());
        // In these modes each node lands in front of the one placed before it, so the children are
        // attached last to first. With 1, 2, 3 the order of work is 3, 2, 1 and the result is
        // again 1, 2, 3.
        if (mode == amAddChildFirst || mode == amInsertAfter) std::reverse(children.begin(), children.end());
        for (RefNode* child : children) model_.Attach(model_.Detach(child), target, mode);
    }

    // The ids stay 0 so that NameCopies can recognise the copies. The topmost copy has no parent
    // until Attach sets it.
    static std::unique_ptr<RefNode> DeepCopy(const RefNode& source) {
        auto copy = std::make_unique<RefNode>();
        copy->visible = source.visible;
        copy->expanded = source.expanded;
        copy->selected = source.selected;
        for (const auto& child : source.children) {
            copy->children.push_back(DeepCopy(*child));
            copy->children.back()->parent = copy.get();
        }
        return copy;
    }

    // Copies through the node stream; the copies get fresh ids afterwards.
    void Copy() {
        if (treeNodes_.empty()) return;
        bool none = false;
        const std::size_t s = Pick(false, none);
        bool noTarget = false;
        const std::size_t t = Pick(true, noTarget);
        auto mode = static_cast<TVTNodeAttachMode>(Roll(5));
        const bool childrenOnly = Roll(4) == 0;
        tree_.CopyTo(treeNodes_[s], noTarget ? nullptr : treeNodes_[t], mode, childrenOnly);
        if (mode == amNoWhere) return;
        RefNode* target = noTarget ? nullptr : refNodes_[t];
        if (target == nullptr) {
            target = &model_.root;
            mode = amAddChildFirst;
        }
        // All copies are made before the first one is attached. The target may lie inside the
        // source, and copying later would then copy the copies too.
        std::vector<std::unique_ptr<RefNode>> copies;
        if (childrenOnly) {
            for (const auto& child : refNodes_[s]->children) copies.push_back(DeepCopy(*child));
        } else {
            copies.push_back(DeepCopy(*refNodes_[s]));
        }
        RefNode* previous = nullptr;
        for (auto& copy : copies) {
            // The pointer is taken before the copy is moved from, as the next copy may have to be
            // placed after this node.
            RefNode* placed = copy.get();
            // Only the first copy goes to the target itself. The others follow one another, which
            // keeps their order where repeated insertion at the same place would reverse it.
            if (previous != nullptr && (mode == amInsertAfter || mode == amAddChildFirst))
                model_.Attach(std::move(copy), previous, amInsertAfter);
            else
                model_.Attach(std::move(copy), target, mode);
            previous = placed;
        }
        NameCopies(tree_.RootNode(), &model_.root);
    }

    void NameCopies(PVNode node, RefNode* ref) {
        PVNode child = node->FirstChild;
        for (auto& refChild : ref->children) {
            if (child == nullptr) return;
            // Both sides must lack an id. If only one does, the node is left alone and the next
            // Compare reports the difference instead of having it papered over here.
            if (IdOf(child) == 0 && refChild->id == 0) {
                refChild->id = NextId();
                SetId(child, refChild->id);
            }
            NameCopies(child, refChild.get());
            child = child->NextSibling;
        }
    }

    void ChildCount() {
        bool none = false;
        const std::size_t i = Pick(true, none);
        PVNode node = none ? nullptr : treeNodes_[i];
        RefNode* ref = none ? &model_.root : refNodes_[i];
        // Cutting the top level short would empty the tree every few hundred steps.
        const auto count = static_cast<std::uint32_t>(none ? ref->children.size() + Roll(3) : Roll(5));
        // The tree adds and removes children at the end of the list, and the model below does the
        // same.
        tree_.SetChildCount(node, count);
        if (count == 0) {
            // A node collapses when it loses its last child. One that had no children keeps its
            // flag, since Toggle can expand a childless node too.
            if (!ref->children.empty() && ref != &model_.root) ref->expanded = false;
            ref->children.clear();
            return;
        }
        while (ref->children.size() > count) ref->children.pop_back();
        // The new nodes are the last ones, so they are named from the end backwards. Going from 2
        // children to 4 names the fourth, then the third, and the loop at the end turns that order
        // round for the model.
        PVNode child = (node == nullptr ? tree_.RootNode() : node)->LastChild;
        std::vector<std::unique_ptr<RefNode>> added;
        for (std::size_t k = ref->children.size(); k < count; ++k, child = child->PrevSibling) {
            auto made = std::make_unique<RefNode>();
            made->id = NextId();
            SetId(child, made->id);
            made->parent = ref;
            added.push_back(std::move(made));
        }
        for (auto it = added.rbegin(); it != added.rend(); ++it) ref->children.push_back(std::move(*it));
    }

    void Toggle() {
        if (treeNodes_.empty()) return;
        bool none = false;
        const std::size_t i = Pick(false, none);
        tree_.ToggleNode(treeNodes_[i]);
        refNodes_[i]->expanded = !refNodes_[i]->expanded;
    }

    void Visibility() {
        if (treeNodes_.empty()) return;
        bool none = false;
        const std::size_t i = Pick(false, none);
        // Nodes are hidden twice as often as they are shown, so that many operations meet hidden
        // nodes.
        const bool value = Roll(3) == 0;
        tree_.SetVisible(treeNodes_[i], value);
        refNodes_[i]->visible = value;
    }

    void Select() {
        if (treeNodes_.empty()) return;
        bool none = false;
        const std::size_t i = Pick(false, none);
        // Selecting is twice as likely as unselecting, which leaves DeleteSelected something to
        // remove.
        const bool value = Roll(3) != 0;
        tree_.SetSelected(treeNodes_[i], value);
        refNodes_[i]->selected = value;
    }

    void DeleteSelected() {
        tree_.DeleteSelectedNodes();
        // Only selected nodes without a selected ancestor are detached. Detaching an ancestor
        // destroys everything below it, and a pointer to a selected descendant would then lead to
        // a freed node.
        std::vector<RefNode*> topmost;
        for (RefNode* node : refNodes_) {
            if (!node->selected) continue;
            bool covered = false;
            for (const RefNode* run = node->parent; run != nullptr && !covered; run = run->parent)
                covered = run->selected;
            if (!covered) topmost.push_back(node);
        }
        for (RefNode* node : topmost) model_.Detach(node);
    }

    void Clear() {
        tree_.Clear();
        model_.root.children.clear();
    }

    // A few steps inside one update block; the checks run after it.
    void Batch() {
        tree_.BeginUpdate();
        const int steps = 1 + Roll(4);
        for (int k = 0; k < steps; ++k) {
            // The lists are out of date after each operation, and here the next one follows
            // without a return to the test's loop. The comparison also shows that the structure is
            // right while the update block is still open.
            const std::string failure = Compare();
            ASSERT_EQ(failure, "");
            switch (Roll(6)) {
            case 0:
                Add();
                break;
            case 1:
                Delete();
                break;
            case 2:
                Move();
                break;
            case 3:
                Visibility();
                break;
            case 4:
                Toggle();
                break;
            default:
                Select();
                break;
            }
        }
        tree_.EndUpdate();
    }

    std::mt19937 random_;
    ProbeTree tree_;
    Model model_;
    std::uintptr_t lastId_ = 0;
    std::vector<PVNode> treeNodes_;
    std::vector<RefNode*> refNodes_;
};

TEST(DifferentialTest, RandomOperationsAgreeWithAPlainModel) {
    constexpr int Steps = 100000;
    // With a fixed seed the step number in a failure message leads to the same operation on the
    // next run.
    DifferentialRun run(20261212u);
    // Nothing is there to differ yet, but this keeps to the rule that Compare runs before the
    // first Step.
    ASSERT_EQ(run.Compare(), "");
    std::size_t largest = 0;
    std::size_t total = 0;
    for (int step = 0; step < Steps; ++step) {
        run.Step();
        // Step does not count anew, so this is the size found by the latest Compare, before the
        // last operation took effect. For an average and a maximum over the whole run that makes
        // no difference worth counting.
        largest = std::max(largest, run.Size());
        total += run.Size();
        const std::string failure = run.Compare();
        ASSERT_EQ(failure, "") << "step " << step;
        ASSERT_TRUE(TreeInvariantsHold(run.Tree())) << "step " << step;
        // An assertion that fails inside Batch returns only from Batch, so the loop has to be
        // ended here.
        if (HasFatalFailure()) return;
    }
    // The walk must have kept a tree of some size, not an empty one.
    EXPECT_GT(total / Steps, 50u);
    // Above 150 nodes deletion becomes frequent and DeleteSelected becomes possible, so a run that
    // never got there would have left those branches untried.
    EXPECT_GT(largest, 150u);
    RecordProperty("AverageNodes", static_cast<int>(total / Steps));
}

} // namespace
