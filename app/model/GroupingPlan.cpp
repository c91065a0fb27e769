/*
 * Cuts the indices from 0 to selectedCount - 1 into consecutive runs: 7 selected in groups of 3
 * give {0,1,2}, {3,4,5} and {6}.
 */
#include "app/model/GroupingPlan.h"

#include <algorithm>

namespace zyr {

std::vector<std::vector<int>> GroupingPlan::Questions(int selectedCount, bool grouped, int groupSize) {
    // With nothing selected this can be 0, but the loop below then never starts.
    const int runLength = !grouped ? 1 : groupSize <= 0 ? selectedCount : groupSize;
    std::vector<std::vector<int>> questions;
    for (int first = 0; first < selectedCount; first += runLength) {
        std::vector<int>& question = questions.emplace_back();
        for (int i = first; i < std::min(first + runLength, selectedCount); ++i) question.push_back(i);
    }
    return questions;
}

} // namespace zyr
