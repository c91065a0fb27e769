#include "tests/treeview/core/TreeInvariants.h"

#include "treeview/core/VTreeHelpers.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <sstream>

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
        Check(root, true);
        if (visible_ != tree_.VisibleCount())
            Fail("VisibleCount is " + std::to_string(tree_.VisibleCount()) + ", counted " + std::to_string(visible_));
        if (tree_.UpdateCount() == 0) CheckSelection();
        if (failures_.empty()) return testing::AssertionSuccess();
        return testing::AssertionFailure() << failures_;
    }

private:
    void Fail(const std::string& text) {
        if (failures_.size() < 2000) failures_ += text + "\n";
    }

    Totals Check(PVNode node, bool shownPath) {
        Totals totals{1, node->NodeHeight};
        std::uint32_t count = 0;
        PVNode previous = nullptr;
        bool anyVisible = false;
        for (PVNode child = node->FirstChild; child != nullptr; child = child->NextSibling) {
            if (child->Parent != node) Fail("a child's parent link is wrong");
            if (child->PrevSibling != previous) Fail("a PrevSibling link is wrong");
            if (NodeIndex(child) != count)
                Fail("index " + std::to_string(NodeIndex(child)) + " where " + std::to_string(count) + " belongs");
            if (Has(child, vsSelected)) selected_.insert(child);
            const bool childShown = shownPath && Has(node, vsExpanded) && Has(child, vsVisible);
            if (childShown) ++visible_;
            const Totals sub = Check(child, childShown);
            totals.count += sub.count;
            if (Has(node, vsExpanded) && Has(child, vsVisible)) totals.height += sub.height;
            anyVisible = anyVisible || Has(child, vsVisible);
            if (Has(child, vsDeleting) || Has(child, vsClearing) || Has(child, vsChecking) || Has(child, vsToggling))
                Fail("a transient state stayed on a node");
            previous = child;
            ++count;
            if (count > 10000000) break;
        }
        if (node->LastChild != previous) Fail("LastChild is not the end of the list");
        if (node->ChildCount != count)
            Fail("ChildCount " + std::to_string(node->ChildCount) + " for " + std::to_string(count) + " children");
        if (count > 0 && !Has(node, vsHasChildren)) Fail("a node with children lacks vsHasChildren");
        if (count > 0 && node != tree_.RootNode() && Has(node, vsAllChildrenHidden) == anyVisible)
            Fail("vsAllChildrenHidden disagrees with the children");
        if (node->TotalCount != totals.count)
            Fail("TotalCount " + std::to_string(node->TotalCount) + ", counted " + std::to_string(totals.count));
        if (node->TotalHeight != totals.height)
            Fail("TotalHeight " + std::to_string(node->TotalHeight) + ", summed " + std::to_string(totals.height));
        return totals;
    }

    void CheckSelection() {
        const TNodeArray& selection = tree_.SelectionArray();
        if (static_cast<std::size_t>(tree_.SelectedCount()) != selection.size())
            Fail("SelectedCount differs from the array");
        if (!std::is_sorted(selection.begin(), selection.end(), NodeAddressLess) ||
            std::adjacent_find(selection.begin(), selection.end()) != selection.end())
            Fail("the selection array is not strictly ascending");
        const std::set<PVNode> listed(selection.begin(), selection.end());
        if (listed != selected_) Fail("the selection array does not mirror the selected flags");
    }

    const TBaseVTree& tree_;
    std::uint32_t visible_ = 0;
    std::set<PVNode> selected_;
    std::string failures_;
};

} // namespace

testing::AssertionResult TreeInvariantsHold(const TBaseVTree& tree) {
    return Checker(tree).Run();
}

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
}

char NameOf(const TBaseVTree& tree, PVNode node) {
    void* data = nullptr;
    std::memcpy(&data, tree.GetNodeData(node), sizeof data);
    // Nodes made by a child count carry no name.
    return data == nullptr ? '.' : static_cast<char>(reinterpret_cast<std::uintptr_t>(data));
}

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
