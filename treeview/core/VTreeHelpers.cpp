#include "treeview/core/VTreeHelpers.h"

#include "classlib/core/Exception.h"

#include <algorithm>

namespace tv {

TBaseVTree* TreeOfNode(PVNode node) {
    cl::Assert(node != nullptr, u"Node must not be nil.");
    PVNode run = node;
    while (run != nullptr && run->NextSibling != run) run = run->Parent;
    // The hidden root keeps its tree in the parent link.
    return run == nullptr ? nullptr : reinterpret_cast<TBaseVTree*>(run->Parent);
}

std::uint32_t NodeIndex(PVNode node) {
    cl::Assert(node != nullptr, u"Node must not be nil.");
    // The hidden root is its own sibling; its parent link holds the tree.
    if (node->NextSibling == node) return 0;
    PVNode parent = node->Parent;
    if (parent->StaleChildIndices != 0) {
        std::uint32_t index = 0;
        for (PVNode run = parent->FirstChild; run != nullptr; run = run->NextSibling) run->StoredIndex = index++;
        parent->StaleChildIndices = 0;
    }
    return node->StoredIndex;
}

TRect NormalizeRect(const TRect& rect) {
    return TRect{std::min(rect.Left, rect.Right), std::min(rect.Top, rect.Bottom), std::max(rect.Left, rect.Right),
                 std::max(rect.Top, rect.Bottom)};
}

void SortNodePointers(TNodeArray& nodes, int left, int right) {
    if (left >= right) return;
    std::sort(nodes.begin() + left, nodes.begin() + right + 1, NodeAddressLess);
}

} // namespace tv
