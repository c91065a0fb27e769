// Grouping and ungrouping in the main window's tree: selected ungrouped
// variables become questions of a kind (one per variable, or runs of them, or
// all in one), and selected questions give their variables back to the root
// level in position order. The tree, the project's question list and its
// changed flag change together; the window then refreshes its commands and
// status texts.
#pragma once

#include "questions/kinds/TZyrQKind.h"
#include "treeview/core/VTreeTypes.h"

#include <functional>
#include <vector>

namespace qs {
class TZyrProject;
class TZyrQ;
} // namespace qs
namespace xw {
class TXWSPSSVar;
}

namespace zyr {

class VariableTree;

enum class MultiFormat { Dich, Code };

class QuestionGrouping {
public:
    using ProjectAccess = std::function<qs::TZyrProject&()>;

    // tree: not owned; project: the window's current project; changed: runs
    // after every grouping and ungrouping (the window's commands and texts).
    QuestionGrouping(VariableTree& tree, ProjectAccess project, std::function<void()> changed);

    // One question of the kind per selected variable.
    void AddQFromClass(qs::TZyrQClass kind);
    // Multiple-choice questions over the selection: groupSize consecutive
    // variables each, or all of them for 0. valueFrom: "label" or "value".
    void AddMultiQ(MultiFormat format, const cl::ustring& valueFrom, int groupSize);
    // New questions copied from the template over the selected variables;
    // grouped with a count: runs of count variables, the last possibly shorter.
    // Nothing happens unless the selection can be grouped.
    void AddQuestions(const qs::TZyrQ& templateQ, bool grouped, int count);
    // Every selected question gives its variables back and goes.
    void UngroupSelected();

private:
    // The question's variables back at the root level and its row gone; the
    // question itself stays in the list until RemoveQuestions.
    void UngroupNode(tv::PVNode questionNode);
    void RemoveQuestions(const std::vector<qs::TZyrQ*>& questions);
    void Finish();

    VariableTree& tree_;
    ProjectAccess project_;
    std::function<void()> changed_;
};

} // namespace zyr
