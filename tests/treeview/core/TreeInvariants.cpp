/*
 * Recomputes a tree's bookkeeping from its node links and reports the differences as the text of a
 * failed gtest assertion. A Checker walks down from the root and sums counts and heights on the
 * way back up, comparing them node by node; the visible count, focus, range anchor and selection
 * are gathered on the walk and compared after it. The other functions build a tree from an outline
 * string and turn a tree back into one.
 */
#include "tests/treeview/core/TreeInvariants.h"

#include "treeview/core/VTreeHelpers.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <sstream>
#include <vector>

using namespace tv;

namespace {

struct Totals {
    std::uint64_t count = 0;
    std::uint64_t height = 0;
};

bool Has(PVNode node, TVNodeState state) {
    return node->States.Contains(state);
}

class Checker {
public:
    explicit Checker(const TBaseVTree& tree) : tree_(tree) {}

    testing::AssertionResult Run() {
        PVNode root = tree_.RootNode();
        if (root->PrevSibling != root || root->NextSibling != root)
            Fail("the root's sibling links do not point to itself");
        if (TreeOfNode(root) != &tree_) Fail("the root does not lead to its tree");
        if (!Has(root, vsExpanded) || !Has(root, vsVisible) || !Has(root, vsInitialized))
            Fail("the root lost one of its fixed states");
        if (Has(root, vsAllChildrenHidden)) Fail("the root carries the all-children-hidden flag");
        // The walk has to come before the checks below, which read what it gathers. It gathers
        // from children only, so the root is not counted as visible and cannot pass as the focused
        // node.
        Check(root, true);
        if (visible_ != tree_.VisibleCount())
            Fail("VisibleCount is " + std::to_string(tree_.VisibleCount()) + ", counted " + std::to_string(visible_));
        if (tree_.UpdateCount() == 0) CheckSelection();
        // Compared as addresses only: a freed node is never read here.
        if (tree_.FocusedNode() != nullptr && !focusFound_) Fail("the focused node is not a node of the tree");
        if (tree_.RangeAnchor() != nullptr && !anchorFound_) Fail("the range anchor is not a node of the tree");
        if (tree_.UpdateCount() == 0 && tree_.TreeStates().Contains(tsUpdating))
            Fail("the tree is in an update state with no update under way");
        if (failures_.empty()) return testing::AssertionSuccess();
        return testing::AssertionFailure() << failures_;
    }

private:
    void Fail(const std::string& text) {
        if (failures_.size() < 2000) failures_ += text + "\n";
    }

    // A node whose children are being checked, with what they added up to.
    struct Frame {
        PVNode node;
        bool shownPath;
        PVNode nextChild;
        PVNode previous = nullptr;
        std::uint32_t count = 0;
        bool anyVisible = false;
        Totals totals;
    };

    // Walks the subtree with a list of its own, so a chain of any depth can
    // be checked on a small stack.
    void Check(PVNode top, bool shownPath) {
        std::vector<Frame> frames{Open(top, shownPath)};
        while (!frames.empty()) {
            Frame& frame = frames.back();
            PVNode child = frame.nextChild;
            // The count limit ends a sibling list that loops back on itself and so never reaches
            // nullptr.
            if (child == nullptr || frame.count > 10000000) {
                // Copied because pop_back destroys the element that frame refers to.
                const Frame done = frame;
                frames.pop_back();
                Close(done);
                if (!frames.empty()) Add(frames.back(), done);
                continue;
            }
            // Advanced before the push at the end of the loop, which may move the vector's storage
            // and leave frame dangling.
            frame.nextChild = child->NextSibling;
            if (child->Parent != frame.node) Fail("a child's parent link is wrong");
            if (child->PrevSibling != frame.previous) Fail("a PrevSibling link is wrong");
            // Add raises count only once a child is closed, so here it is the number of earlier
            // siblings: 0 for the first child, 1 for the second.
            if (NodeIndex(child) != frame.count)
                Fail("index " + std::to_string(NodeIndex(child)) + " where " + std::to_string(frame.count) +
                     " belongs");
            if (Has(child, vsSelected)) selected_.insert(child);
            focusFound_ = focusFound_ || child == tree_.FocusedNode();
            anchorFound_ = anchorFound_ || child == tree_.RangeAnchor();
            // A node is shown only if its whole path is, so a child with vsVisible set under a
            // collapsed or hidden parent is not counted.
            const bool childShown = frame.shownPath && Has(frame.node, vsExpanded) && Has(child, vsVisible);
            if (childShown) ++visible_;
            if (Has(child, vsDeleting) || Has(child, vsClearing) || Has(child, vsChecking) || Has(child, vsToggling))
                Fail("a transient state stayed on a node");
            frames.push_back(Open(child, childShown));
        }
    }

    static Frame Open(PVNode node, bool shownPath) {
        Frame frame{};
        frame.node = node;
        frame.shownPath = shownPath;
        frame.nextChild = node->FirstChild;
        frame.totals = {1, node->NodeHeight};
        return frame;
    }

    // Counts add up whatever the states, heights only for visible children of an expanded node. An
    // expanded node 20 high with a visible leaf of 18 and a hidden one of 30 ends with count 3 and
    // height 38; collapsed, its height is 20.
    static void Add(Frame& parent, const Frame& child) {
        parent.totals.count += child.totals.count;
        if (Has(parent.node, vsExpanded) && Has(child.node, vsVisible)) parent.totals.height += child.totals.height;
        parent.anyVisible = parent.anyVisible || Has(child.node, vsVisible);
        parent.previous = child.node;
        ++parent.count;
    }

    void Close(const Frame& frame) {
        PVNode node = frame.node;
        // previous is the last child walked, or nullptr if there was none, so a leaf must have a
        // null LastChild.
        if (node->LastChild != frame.previous) Fail("LastChild is not the end of the list");
        if (node->ChildCount != frame.count)
            Fail("ChildCount " + std::to_string(node->ChildCount) + " for " + std::to_string(frame.count) +
                 " children");
        if (frame.count > 0 && !Has(node, vsHasChildren)) Fail("a node with children lacks vsHasChildren");
        // Equality is the error: the flag must be the opposite of anyVisible. Childless nodes are
        // exempt, and so is the root, which Run forbids to carry the flag at all.
        if (frame.count > 0 && node != tree_.RootNode() && Has(node, vsAllChildrenHidden) == frame.anyVisible)
            Fail("vsAllChildrenHidden disagrees with the children");
        if (node->TotalCount != frame.totals.count)
            Fail("TotalCount " + std::to_string(node->TotalCount) + ", counted " + std::to_string(frame.totals.count));
        if (node->TotalHeight != frame.totals.height)
            Fail("TotalHeight " + std::to_string(node->TotalHeight) + ", summed " +
                 std::to_string(frame.totals.height));
    }

    void CheckSelection() {
        const TNodeArray& selection = tree_.SelectionArray();
        if (static_cast<std::size_t>(tree_.SelectedCount()) != selection.size())
            Fail("SelectedCount differs from the array");
        // is_sorted accepts equal neighbours, so adjacent_find is what catches a node listed
        // twice; the set built below would hide it.
        if (!std::is_sorted(selection.begin(), selection.end(), NodeAddressLess) ||
            std::adjacent_find(selection.begin(), selection.end()) != selection.end())
            Fail("the selection array is not strictly ascending");
        const std::set<PVNode> listed(selection.begin(), selection.end());
        if (listed != selected_) Fail("the selection array does not mirror the selected flags");
    }

    const TBaseVTree& tree_;
    std::uint32_t visible_ = 0;
    bool focusFound_ = false;
    bool anchorFound_ = false;
    std::set<PVNode> selected_;
    std::string failures_;
};

} // namespace

testing::AssertionResult TreeInvariantsHold(const TBaseVTree& tree) {
    return Checker(tree).Run();
}

// Handlers are cleared by name, so one that is not listed here stays set into the tree's
// destruction.
void ProbeTree::ForgetHandlers() {
    OnGetNodeDataSize = nullptr;
    OnInitNode = nullptr;
    OnInitChildren = nullptr;
    OnFreeNode = nullptr;
    OnNodeMoving = nullptr;
    OnNodeMoved = nullptr;
    OnNodeCopying = nullptr;
    OnNodeCopied = nullptr;
    OnFocusChanged = nullptr;
    OnFocusChanging = nullptr;
    OnStateChange = nullptr;
    OnStructureChange = nullptr;
    OnChange = nullptr;
    OnExpanding = nullptr;
    OnExpanded = nullptr;
    OnCollapsing = nullptr;
    OnCollapsed = nullptr;
    OnCompareNodes = nullptr;
    OnUpdating = nullptr;
    OnResetNode = nullptr;
    OnMeasureItem = nullptr;
    OnChecking = nullptr;
    OnChecked = nullptr;
    OnSaveNode = nullptr;
    OnLoadNode = nullptr;
    OnColumnResize = nullptr;
    OnBeforeGetMaxColumnWidth = nullptr;
    OnAfterGetMaxColumnWidth = nullptr;
    OnScroll = nullptr;
    OnShowScrollbar = nullptr;
}

// The data holds the character itself as a pointer value, not an address: 'A' is stored as 65 and
// is never dereferenced.
char NameOf(const TBaseVTree& tree, PVNode node) {
    void* data = nullptr;
    std::memcpy(&data, tree.GetNodeData(node), sizeof data);
    // Nodes made by a child count carry no name.
    return data == nullptr ? '.' : static_cast<char>(reinterpret_cast<std::uintptr_t>(data));
}

// parents is the stack of open levels, with nullptr at the bottom for top-level nodes. Brackets
// must balance, as a spare ')' would empty the stack. After ')' last is still the newest node, so
// in "A(b)(c)" the c becomes a child of b, not of A.
std::vector<PVNode> BuildOutline(TBaseVTree& tree, const std::string& outline) {
    std::vector<PVNode> nodes;
    std::vector<PVNode> parents{nullptr};
    PVNode last = nullptr;
    for (char c : outline) {
        if (c == '(') {
            parents.push_back(last);
        } else if (c == ')') {
            parents.pop_back();
        } else {
            last = tree.AddChild(parents.back(), reinterpret_cast<void*>(static_cast<std::uintptr_t>(c)));
            nodes.push_back(last);
        }
    }
    return nodes;
}

namespace {

// Goes by the links alone, so collapsed and hidden nodes appear too. Brackets are written only
// around existing children, so "A(ab)B" comes back unchanged.
void AppendOutline(const TBaseVTree& tree, PVNode parent, std::string& text) {
    for (PVNode child = parent->FirstChild; child != nullptr; child = child->NextSibling) {
        text += NameOf(tree, child);
        if (child->FirstChild != nullptr) {
            text += '(';
            AppendOutline(tree, child, text);
            text += ')';
        }
    }
}

} // namespace

std::string OutlineOf(const TBaseVTree& tree) {
    std::string text;
    AppendOutline(tree, tree.RootNode(), text);
    return text;
}
