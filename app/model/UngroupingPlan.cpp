#include "app/model/UngroupingPlan.h"

#include <algorithm>

namespace zyr {

std::vector<UngroupMove> UngroupingPlan::Moves(std::vector<PositionedNode> following,
                                               const std::vector<PositionedNode>& children) {
    // A child put back becomes one of the following nodes for the next child.
    std::vector<UngroupMove> moves;
    for (const PositionedNode& child : children) {
        const auto next = std::find_if(following.begin(), following.end(),
                                       [&](const PositionedNode& node) { return node.pos > child.pos; });
        moves.push_back({child.id, next == following.end() ? UngroupMove::kAtEnd : next->id});
        following.insert(next, child);
    }
    return moves;
}

} // namespace zyr
