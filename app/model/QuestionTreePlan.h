// The root level of the variable tree after it is rebuilt from a project: the
// variables in file order, and each question's node in front of the first of
// its variables still at the root, holding those of its variables that are.
// A variable that an earlier question took shows only under that question; a
// question none of whose variables is at the root gets no node.
#pragma once

#include <vector>

namespace zyr {

struct TreeRow {
    int question = -1; // index into the question list, or -1 for a variable row
    int variable = -1; // for a variable row: index into the file's variables
    std::vector<int> children; // for a question row: its variables' indices

    bool operator==(const TreeRow&) const = default;
};

class QuestionTreePlan {
public:
    // questionVars: per question, its variables as indices into the file's
    // variables; indices outside the file (variables of another file) are skipped.
    static std::vector<TreeRow> Rows(int variableCount, const std::vector<std::vector<int>>& questionVars);
};

} // namespace zyr
