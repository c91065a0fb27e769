// Breaks a long axis label of the frequency chart into lines that fit the
// label area, at blanks where it can, hyphenating a word that is wider than
// the area, and ending with "..." when the label needs more lines than the
// bars leave room for. Text widths come from the chart through the measurer.
#pragma once

#include "classlib/core/Types.h"

#include <functional>

namespace zyr {

class AxisLabelWrapper {
public:
    using Measurer = std::function<int(cl::ustring_view text)>;

    static constexpr char16_t kLineBreak = u'\r';

    AxisLabelWrapper(Measurer measure, int availableWidth);

    // The lines one label may take: 22 divided by the bars per page, rounded
    // down; 0 for no bars.
    static int LinesAllowed(int pointsPerPage);
    // The label trimmed, wrapped into lines joined by kLineBreak; 0 lines
    // allowed or fewer means no limit.
    cl::ustring WrapAxisLabel(cl::ustring_view text, int linesAllowed) const;

private:
    class Wrap;

    Measurer measure_;
    int availableWidth_;
};

} // namespace zyr
