#include "app/main/QuestionGrouping.h"

#include "app/main/VariableTree.h"
#include "app/model/GroupingPlan.h"
#include "app/model/UngroupingPlan.h"
#include "classlib/core/ScopeGuard.h"
#include "questions/TZyrProject.h"
#include "questions/kinds/QuestionKinds.h"
#include "treeview/text/TVStringTree.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

namespace zyr {

using namespace tv;

QuestionGrouping::QuestionGrouping(VariableTree& tree, ProjectAccess project, std::function<void()> changed)
    : tree_(tree), project_(std::move(project)), changed_(std::move(changed)) {}

void QuestionGrouping::AddQFromClass(qs::TZyrQClass kind) {
    const std::unique_ptr<qs::TZyrQ> templateQ = kind->CreateWith();
    AddQuestions(*templateQ, false, 0);
}

void QuestionGrouping::AddMultiQ(MultiFormat format, const cl::ustring& valueFrom, int groupSize) {
    if (format == MultiFormat::Dich) {
        qs::TZyrQMultiDich templateQ;
        templateQ.FValueFrom = valueFrom;
        AddQuestions(templateQ, true, groupSize);
    } else {
        qs::TZyrQMultiCode templateQ;
        templateQ.FValueFrom = valueFrom;
        AddQuestions(templateQ, true, groupSize);
    }
}

void QuestionGrouping::AddQuestions(const qs::TZyrQ& templateQ, bool grouped, int count) {
    if (!tree_.CanGroupSelection()) return;
    TVStringTree& tree = tree_.Tree();
    const std::vector<PVNode> selected = tree_.SelectedNodes();
    PVNode lastQuestionNode = nullptr;
    // Each question's ID is proposed apart from the project's and those before it.
    qs::DefinedNameSet taken(*project_().QList());
    {
        tree.BeginUpdate();
        cl::ScopeGuard update([&] {
            tree.EndUpdate();
            Finish();
        });
        // Every run of the plan becomes a question, the last shorter one too.
        for (const std::vector<int>& run : GroupingPlan::Questions(static_cast<int>(selected.size()), grouped, count)) {
            std::unique_ptr<qs::TZyrQ> question = templateQ.Kind().CopyPrivate(templateQ);
            const PVNode questionNode = tree_.InsertQuestionNode(selected[run.front()], question.get());
            for (int index : run) {
                question->AddVar(tree_.VarOf(selected[index]));
                tree.MoveTo(selected[index], questionNode, amAddChildLast, false);
            }
            tree.SetExpanded(questionNode, true);
            project_().QList()->AddQ(std::move(question), taken);
            lastQuestionNode = questionNode;
        }
        if (lastQuestionNode != nullptr) {
            tree.ClearSelection();
            tree.SetFocusedNode(lastQuestionNode);
            tree.SetSelected(lastQuestionNode, true);
        }
    }
    if (tree.CanFocus()) tree.SetFocus();
}

void QuestionGrouping::UngroupSelected() {
    TVStringTree& tree = tree_.Tree();
    std::vector<qs::TZyrQ*> ungrouped;
    tree.BeginUpdate();
    cl::ScopeGuard update([&] {
        tree.EndUpdate();
        RemoveQuestions(ungrouped);
        Finish();
    });
    for (PVNode node : tree_.SelectedNodes())
        if (qs::TZyrQ* question = tree_.QuestionOf(node)) {
            UngroupNode(node);
            ungrouped.push_back(question);
        }
}

namespace {

// The position a root row sorts by: its variable's, or its first variable's.
int RowPosition(const VariableTree& tree, PVNode node) {
    if (const xw::TXWSPSSVar* var = tree.VarOf(node)) return var->Pos();
    if (node->FirstChild != nullptr)
        if (const xw::TXWSPSSVar* var = tree.VarOf(node->FirstChild)) return var->Pos();
    return 0;
}

} // namespace

void QuestionGrouping::UngroupNode(PVNode questionNode) {
    TVStringTree& tree = tree_.Tree();
    std::vector<PVNode> byId;
    std::vector<PositionedNode> children;
    int highest = 0;
    for (PVNode child = questionNode->FirstChild; child != nullptr; child = child->NextSibling) {
        children.push_back({static_cast<int>(byId.size()), RowPosition(tree_, child)});
        highest = std::max(highest, children.back().pos);
        byId.push_back(child);
    }
    // Only the rows up to the first one behind all the children can take
    // them: reading the whole rest of the level for every question made
    // ungrouping thousands of questions at once take as long as their square.
    std::vector<PositionedNode> following;
    for (PVNode node = questionNode->NextSibling; node != nullptr; node = node->NextSibling) {
        following.push_back({static_cast<int>(byId.size()), RowPosition(tree_, node)});
        byId.push_back(node);
        if (following.back().pos > highest) break;
    }
    for (const UngroupMove& move : UngroupingPlan::Moves(following, children)) {
        if (move.beforeId == UngroupMove::kAtEnd)
            tree.MoveTo(byId[move.childId], tree.RootNode(), amAddChildLast, false);
        else
            tree.MoveTo(byId[move.childId], byId[move.beforeId], amInsertBefore, false);
    }
    tree.DeleteNode(questionNode);
}

// The questions go from the list in one walk from its end, so that each
// removal moves only the entries behind it that stay.
void QuestionGrouping::RemoveQuestions(const std::vector<qs::TZyrQ*>& questions) {
    if (questions.empty()) return;
    const std::unordered_set<const qs::TZyrQ*> going(questions.begin(), questions.end());
    qs::TZyrQList& list = *project_().QList();
    for (int index = list.Count() - 1; index >= 0; --index)
        if (going.contains(list.QAt(index))) list.Delete(index);
}

void QuestionGrouping::Finish() {
    project_().FProjNeedSave = true;
    if (changed_) changed_();
}

} // namespace zyr
