// The output viewer without its window: the go-to list of the questions and
// where in the VAR text a chosen question's definition starts.
#pragma once

#include "questions/TZyrQList.h"

#include <optional>
#include <vector>

namespace zyr {

struct TextSelection {
    int start; // character offset, each line break counting 2
    int length;

    bool operator==(const TextSelection&) const = default;
};

class OutputViewerModel {
public:
    // One item a question, in list order: its ID, ": ..." and its first
    // variable's label.
    static std::vector<cl::ustring> GoToItems(const qs::TZyrQList& questions);
    // The asterisk and the ID at the start of the first line that begins with
    // them and a blank, so that Q1 never lands on the line of Q10; nothing
    // when no line does.
    static std::optional<TextSelection> GoToQuestion(cl::ustring_view varText, cl::ustring_view id);
};

} // namespace zyr
