// Where the variables of an ungrouped question go back to at the root level:
// each, in the question's order, before the first root node behind the
// question's place whose position is greater than its own, or to the end of the
// root level. Nodes are named by ids the window chooses; positions are start
// columns in the fixed-ASCII record (a question node counts with its first
// variable's position).
#pragma once

#include <vector>

namespace zyr {

struct PositionedNode {
    int id;
    int pos;
};

struct UngroupMove {
    int childId;
    int beforeId; // kAtEnd: appended to the root level

    static constexpr int kAtEnd = -1;
    bool operator==(const UngroupMove&) const = default;
};

class UngroupingPlan {
public:
    // following: the root nodes behind the question node, in tree order;
    // children: the question's variable nodes, in order.
    static std::vector<UngroupMove> Moves(std::vector<PositionedNode> following,
                                          const std::vector<PositionedNode>& children);
};

} // namespace zyr
