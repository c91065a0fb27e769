// The variable and question tree of the main window: ungrouped variables are
// root rows, a question is a root row over the rows of its variables. A row
// keeps one object reference (a variable of the project's data file or a
// question of its list); the tree owns neither. This class sets the tree up,
// answers its text and paint events, and rebuilds it from a project.
#pragma once

#include "app/model/TreeSelection.h"
#include "classlib/core/Types.h"
#include "classlib/core/components/EventHandler.h"
#include "classlib/geometry/Geometry.h"
#include "treeview/core/VTreeTypes.h"

#include <functional>
#include <vector>

namespace cl {
class TCanvas;
class TCustomImageList;
class TPopupMenuBase;
} // namespace cl
namespace qs {
class TZyrProject;
class TZyrQ;
} // namespace qs
namespace tv {
class TVStringTree;
}
namespace xw {
class TXWObject;
class TXWSPSSVar;
} // namespace xw

namespace zyr {

class VariableTree {
public:
    using ProjectAccess = std::function<qs::TZyrProject&()>;

    // tree: not owned; project: the window's current project, asked each time.
    VariableTree(tv::TVStringTree& tree, ProjectAccess project);

    tv::TVStringTree& Tree() const { return tree_; }
    // Columns, colours, options and events; stateImages marks duplicate IDs and
    // menu is the context menu of a groupable selection (both not owned).
    void Configure(cl::TCustomImageList* stateImages, cl::TPopupMenuBase* menu);

    // Rebuilds the tree from the project: its variables in file order, then its
    // questions. Answers whether a string variable was met.
    bool ShowVars();
    // Puts each question's row before the first of its variables still at the
    // root and moves those variables under it.
    void ShowQuestions();
    // The first root row whose data is this very variable; nullptr when none.
    tv::PVNode FindVarNode(const xw::TXWSPSSVar* var) const;
    void Clear();

    xw::TXWObject* DataOf(tv::PVNode node) const;
    xw::TXWSPSSVar* VarOf(tv::PVNode node) const;
    qs::TZyrQ* QuestionOf(tv::PVNode node) const;

    // The selected rows in tree order.
    std::vector<tv::PVNode> SelectedNodes() const;
    TreeSelection Selection() const;
    bool CanGroupSelection() const { return Selection().CanGroupSelection(); }
    bool SelectionHasQuestion() const { return Selection().SelectionHasQuestion(); }

    // A question row before node; the row is not expanded.
    tv::PVNode InsertQuestionNode(tv::PVNode before, qs::TZyrQ* question);

    // After a scan: the Min and Max columns show, each wide enough for its
    // title and for the widest value of any row, folded rows included.
    void ShowScanColumns();

    // The tool column's commands.
    void ToggleStringVars();
    void ExpandAll(bool expand);
    void CheckAll();
    void InvertChecks();
    void ClearChecks();

    // The selection or the rows changed (grouping and the commands follow).
    cl::EventHandler<void()> OnSelectionChanged{u"OnSelectionChanged"};
    // A question's ID changed through an in-place edit.
    cl::EventHandler<void()> OnQuestionRenamed{u"OnQuestionRenamed"};
    // An entered ID was refused; the reason is for the user.
    cl::EventHandler<void(const cl::ustring& reason)> OnRenameRefused{u"OnRenameRefused"};
    // Space on a row.
    cl::EventHandler<void()> OnFreqRequested{u"OnFreqRequested"};

private:
    void ConfigureColumns();
    void ConfigureOptions();
    void ConnectEvents();
    cl::ustring CellText(tv::PVNode node, int column) const;
    cl::ustring VariableText(const xw::TXWSPSSVar& var, int column) const;
    cl::ustring QuestionText(tv::PVNode node, const qs::TZyrQ& question, int column) const;
    void PaintText(cl::TCanvas& canvas, tv::PVNode node, int column) const;
    int StateImage(tv::PVNode node, int column) const;
    void NewText(tv::PVNode node, const cl::ustring& text);
    void ContextPopup(cl::TPoint mousePos, bool& handled);
    // Shift+F10 and the menu key: the grouping menu at the focused row.
    void KeyboardContextPopup();
    int WidestText(int column);
    void AddVariableRows(bool& hasStringVar);
    void FocusFirstRow();

    tv::TVStringTree& tree_;
    ProjectAccess project_;
};

} // namespace zyr
