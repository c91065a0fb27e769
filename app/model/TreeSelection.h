// The selected nodes of the variable tree as the commands see them: what each
// node holds and where it sits. The window copies them out of the tree.
#pragma once

#include <vector>

namespace zyr {

struct SelectedNode {
    bool isQuestion = false; // else a variable
    bool isRoot = true; // false for a variable inside a question
    bool hasChildren = false;
};

class TreeSelection {
public:
    TreeSelection() = default;
    explicit TreeSelection(std::vector<SelectedNode> nodes) : nodes_(std::move(nodes)) {}

    // Something is selected and every selected node is an ungrouped variable: a
    // root node without children.
    bool CanGroupSelection() const;
    // A selected node holds a question.
    bool SelectionHasQuestion() const;

private:
    std::vector<SelectedNode> nodes_;
};

} // namespace zyr
