#include "app/model/QuestionTreePlan.h"

#include <algorithm>

namespace zyr {

namespace {

constexpr int kNoQuestionAnchored = -1;

} // namespace

std::vector<TreeRow> QuestionTreePlan::Rows(int variableCount, const std::vector<std::vector<int>>& questionVars) {
    // A question node goes in front of the first variable it takes, which then
    // leaves the root, so at most one question is anchored at each variable.
    std::vector<bool> atRoot(static_cast<std::size_t>(std::max(variableCount, 0)), true);
    std::vector<int> anchored(atRoot.size(), kNoQuestionAnchored);
    std::vector<std::vector<int>> children(questionVars.size());
    for (std::size_t q = 0; q < questionVars.size(); ++q) {
        for (const int var : questionVars[q]) {
            if (var < 0 || var >= variableCount || !atRoot[static_cast<std::size_t>(var)]) continue;
            if (children[q].empty()) anchored[static_cast<std::size_t>(var)] = static_cast<int>(q);
            children[q].push_back(var);
            atRoot[static_cast<std::size_t>(var)] = false;
        }
    }
    std::vector<TreeRow> rows;
    for (int var = 0; var < variableCount; ++var) {
        const int question = anchored[static_cast<std::size_t>(var)];
        if (question != kNoQuestionAnchored)
            rows.push_back({question, -1, std::move(children[static_cast<std::size_t>(question)])});
        if (atRoot[static_cast<std::size_t>(var)]) rows.push_back({-1, var, {}});
    }
    return rows;
}

} // namespace zyr
