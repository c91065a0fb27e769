/*
 * Answers the commands' questions about a selection by scanning its copied nodes.
 */
#include "app/model/TreeSelection.h"

#include <algorithm>

namespace zyr {

bool TreeSelection::CanGroupSelection() const {
    // all_of holds for an empty range, so emptiness is tested first.
    return !nodes_.empty() && std::all_of(nodes_.begin(), nodes_.end(),
                                          [](const SelectedNode& node) { return node.isRoot && !node.hasChildren; });
}

bool TreeSelection::SelectionHasQuestion() const {
    return std::any_of(nodes_.begin(), nodes_.end(), [](const SelectedNode& node) { return node.isQuestion; });
}

} // namespace zyr
