// Which selected variables form which new question. The selection is numbered
// in tree order; each question's node goes before its first variable's node and
// takes its variables as children, in order.
#pragma once

#include <vector>

namespace zyr {

class GroupingPlan {
public:
    // Not grouped: one question per variable. Grouped with a size of 0 or of
    // the whole selection: one question of all. Otherwise every run of size
    // consecutive variables, the last run possibly shorter.
    static std::vector<std::vector<int>> Questions(int selectedCount, bool grouped, int groupSize);
};

} // namespace zyr
