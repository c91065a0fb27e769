#include "app/main/QuestionGrouping.h"

#include "app/main/VariableTree.h"
#include "app/model/GroupingPlan.h"
#include "app/model/UngroupingPlan.h"
#include "classlib/core/ScopeGuard.h"
#include "questions/TZyrProject.h"
#include "questions/kinds/QuestionKinds.h"
#include "treeview/text/TVStringTree.h"

#include <map>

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
            project_().QList()->AddQ(std::move(question), true);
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
    tree.BeginUpdate();
    cl::ScopeGuard update([&] {
        tree.EndUpdate();
        Finish();
    });
    for (PVNode node : tree_.SelectedNodes())
        if (tree_.QuestionOf(node) != nullptr) UngroupNode(node);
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
    std::map<int, PVNode> byId;
    std::vector<PositionedNode> following;
    for (PVNode node = questionNode->NextSibling; node != nullptr; node = node->NextSibling) {
        const int id = static_cast<int>(byId.size());
        byId[id] = node;
        following.push_back({id, RowPosition(tree_, node)});
    }
    std::vector<PositionedNode> children;
    for (PVNode child = questionNode->FirstChild; child != nullptr; child = child->NextSibling) {
        const int id = static_cast<int>(byId.size());
        byId[id] = child;
        children.push_back({id, RowPosition(tree_, child)});
    }
    for (const UngroupMove& move : UngroupingPlan::Moves(following, children)) {
        if (move.beforeId == UngroupMove::kAtEnd)
            tree.MoveTo(byId[move.childId], tree.RootNode(), amAddChildLast, false);
        else
            tree.MoveTo(byId[move.childId], byId[move.beforeId], amInsertBefore, false);
    }
    qs::TZyrQ* question = tree_.QuestionOf(questionNode);
    tree.DeleteNode(questionNode);
    qs::TZyrQList& list = *project_().QList();
    list.Delete(list.IndexOf(question));
}

void QuestionGrouping::Finish() {
    project_().FProjNeedSave = true;
    if (changed_) changed_();
}

} // namespace zyr
