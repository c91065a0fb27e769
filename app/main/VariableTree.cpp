/*
 * Shows the project's variables and questions in a string tree whose rows each hold one object
 * pointer. Configure sets up the row data, columns and events before rows are made; ShowVars then
 * builds a root row per variable and moves variables under the questions that use them. Texts,
 * colours and marks are worked out from the pointer whenever the tree asks, so a repaint is enough
 * after a change of data. The project is fetched anew on each use, but the rows keep pointers into
 * the one they were built from and must be cleared or rebuilt before they are read once its
 * objects are gone.
 */
#include "app/main/VariableTree.h"

#include "app/model/ChangedFlag.h"
#include "base/spss/TXWSPSS.h"
#include "base/spss/TXWSPSSVarList.h"
#include "classlib/core/ScopeGuard.h"
#include "classlib/core/components/CallOut.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/graphics/TFont.h"
#include "classlib/gui/menus/TPopupMenuBase.h"
#include "classlib/image/Color.h"
#include "classlib/text/Format.h"
#include "questions/TZyrProject.h"
#include "treeview/columns/TVTHeader.h"
#include "treeview/columns/TVTreeColumns.h"
#include "treeview/text/TVStringTree.h"

#include <windows.h>

#include <algorithm>
#include <unordered_map>

namespace zyr {

using namespace tv;

namespace {

constexpr cl::TColor kFixedColumnColor = 15461355;
constexpr cl::TColor kQuestionBackground = 15793151;
constexpr cl::TColor kGrey = 0x808080;
// These are positions in kColumns. The text, paint and scan code also uses 0 to 4 as plain
// numbers, so reordering that table means changing all of them together.
constexpr int kMainColumn = 3;
constexpr int kDescriptionColumn = 4;

struct ColumnLook {
    const char16_t* title;
    int width; // 0: the tree's default
    cl::TAlignment alignment;
    bool fixedColour;
    bool visible;
    bool resizable;
};

// Min and max show once a scan fills them; the last column fills the rest.
constexpr ColumnLook kColumns[] = {
    {u"Min", 0, cl::taCenter, true, false, true},
    {u"Max", 0, cl::taCenter, true, false, true},
    {u"Format", 100, cl::taCenter, true, true, false},
    {u"ID", 150, cl::taLeftJustify, false, true, true},
    {u"Description", 445, cl::taLeftJustify, false, true, false},
};

} // namespace

VariableTree::VariableTree(TVStringTree& tree, ProjectAccess project) : tree_(tree), project_(std::move(project)) {}

// Meant to run once, before there are rows: the row data size decides how much room a new row
// gets, and ConfigureColumns appends its five columns on each call, so a second run would leave
// ten.
void VariableTree::Configure(cl::TCustomImageList* stateImages, cl::TPopupMenuBase* menu) {
    // One object reference per row: the size of a pointer.
    tree_.SetNodeDataSize(static_cast<int>(sizeof(void*)));
    tree_.SetBorderStyle(TVTBorderStyle::bsNone);
    tree_.Font().SetName(u"Verdana");
    tree_.Font().SetSize(8);
    tree_.Font().SetColor(cl::clNavy);
    TVTColors& colors = tree_.Colors();
    colors.SetFocusedSelectionColor(15461355);
    colors.SetUnfocusedSelectionColor(15461355);
    colors.SetFocusedSelectionBorderColor(13224393);
    colors.SetUnfocusedSelectionBorderColor(13224393);
    colors.SetSelectionRectangleBlendColor(15653316);
    colors.SetTreeLineColor(cl::clMaroon);
    tree_.SetSelectionCurveRadius(5);
    tree_.SetEditDelay(500);
    tree_.SetHintMode(hmTooltip);
    tree_.SetShowHint(true);
    tree_.SetStateImages(stateImages);
    tree_.SetPopupMenu(menu);
    ConfigureColumns();
    ConfigureOptions();
    ConnectEvents();
}

void VariableTree::ConfigureColumns() {
    TVTHeader& header = tree_.Header();
    for (const ColumnLook& look : kColumns) {
        TVTreeColumn& column = header.Columns().Add();
        column.SetText(look.title);
        // Min and Max have no width here; ShowScanColumns sets theirs when it makes them visible.
        if (look.width > 0) column.SetWidth(look.width);
        column.SetAlignment(look.alignment);
        if (look.fixedColour) column.SetColor(kFixedColumnColor);
        TVTColumnOptions options = column.Options();
        // A new column starts with the default options, and the table can only take visibility and
        // resizing away.
        if (!look.visible) options.Exclude(coVisible);
        if (!look.resizable) options.Exclude(coResizable);
        column.SetOptions(options);
    }
    header.SetMainColumn(kMainColumn);
    // The auto-size column takes effect through hoAutoResize, which is included further down.
    header.SetAutoSizeIndex(kDescriptionColumn);
    header.SetStyle(TVTHeaderStyle::hsXPStyle);
    // Detached from the parent's font, so that the bold style set next belongs to the header
    // alone.
    header.SetParentFont(false);
    TVTHeaderFont font = header.Font();
    font.Style = {cl::fsBold};
    header.SetFont(font);
    TVTHeaderOptions options = header.Options();
    options.Include(hoVisible);
    options.Include(hoColumnResize);
    options.Include(hoDrag);
    options.Include(hoAutoResize);
    header.SetOptions(options);
}

void VariableTree::ConfigureOptions() {
    TStringTreeOptions& options = tree_.TreeOptions();
    options.SetMiscOptions({toEditable, toEditOnDblClick, toFullRepaintOnResize, toInitOnSave, toWheelPanning});
    options.SetPaintOptions({toHideFocusRect, toShowButtons, toShowDropmark, toShowHorzGridLines, toShowRoot,
                             toShowTreeLines, toThemeAware, toUseBlendedImages});
    // The sibling constraint keeps a multiple selection among rows of one parent. Right-click
    // selection makes the clicked row part of the selection, which ContextPopup requires before it
    // lets the menu open.
    options.SetSelectionOptions({toFullRowSelect, toMultiSelect, toRightClickSelect, toSiblingSelectConstraint});
}

// The handlers hold this object's address, so it has to live for as long as the tree can raise
// events.
void VariableTree::ConnectEvents() {
    tree_.OnGetText = [this](TBaseVTree&, PVNode node, TColumnIndex column, TVSTTextType, cl::ustring& text) {
        text = CellText(node, column);
    };
    tree_.OnPaintText = [this](TBaseVTree&, cl::TCanvas& canvas, PVNode node, TColumnIndex column, TVSTTextType) {
        PaintText(canvas, node, column);
    };
    tree_.OnBeforeCellPaint = [this](TBaseVTree&, cl::TCanvas& canvas, PVNode node, TColumnIndex, TVTCellPaintMode mode,
                                     const cl::TRect& cellRect, cl::TRect&) {
        // Having children is what marks a question row here, since variables are only ever moved
        // under question rows.
        if (mode != cpmPaint || node->ChildCount == 0) return;
        canvas.Brush().SetColor(kQuestionBackground);
        canvas.FillRect(cellRect);
    };
    // Just the state image is supplied; -1 means no image for the other kinds.
    tree_.OnGetImageIndex = [this](TBaseVTree&, PVNode node, TVTImageKind kind, TColumnIndex column, bool&,
                                   int& imageIndex) { imageIndex = kind == ikState ? StateImage(node, column) : -1; };
    tree_.OnEditing = [this](TBaseVTree&, PVNode node, TColumnIndex, bool& allowed) {
        // The tree as a whole is editable, so variable rows have to be refused here.
        allowed = QuestionOf(node) != nullptr;
    };
    tree_.OnNewText = [this](TBaseVTree&, PVNode node, TColumnIndex, const cl::ustring& text) { NewText(node, text); };
    tree_.OnChange = [this](TBaseVTree&, PVNode) { cl::CallOutLast(OnSelectionChanged); };
    tree_.OnKeyPress = [this](cl::TObject*, char16_t& key) {
        if (key == u' ') cl::CallOutLast(OnFreqRequested);
    };
    tree_.OnContextPopup = [this](cl::TObject*, cl::TPoint mousePos, bool& handled) {
        ContextPopup(mousePos, handled);
    };
    // The menu keys are answered here, down and up, so that the platform's
    // own request (at no row in particular) does not follow.
    const auto menuKey = [](WORD key, cl::TShiftState shift) {
        // The menu key and Shift+F10 are the two keys Windows uses to ask for a context menu.
        return key == VK_APPS || (key == VK_F10 && shift.Contains(cl::ssShift));
    };
    tree_.OnKeyDown = [this, menuKey](cl::TObject*, WORD& key, cl::TShiftState shift) {
        if (!menuKey(key, shift)) return;
        key = 0;
        KeyboardContextPopup();
    };
    tree_.OnKeyUp = [menuKey](cl::TObject*, WORD& key, cl::TShiftState shift) {
        if (menuKey(key, shift)) key = 0;
    };
}

// --- rows and their data

xw::TXWObject* VariableTree::DataOf(PVNode node) const {
    // Null and the hidden root are accepted and give null, so callers can pass on whatever node
    // they were handed.
    if (node == nullptr || node == tree_.RootNode()) return nullptr;
    auto* const* slot = tree_.GetNodeDataAs<xw::TXWObject*>(node);
    return slot ? *slot : nullptr;
}

xw::TXWSPSSVar* VariableTree::VarOf(PVNode node) const {
    // A cast of null stays null, so a row without data and a question row both give null here.
    // QuestionOf works the same way, and callers tell the kinds of row apart by which of the two
    // answers.
    return dynamic_cast<xw::TXWSPSSVar*>(DataOf(node));
}

qs::TZyrQ* VariableTree::QuestionOf(PVNode node) const {
    return dynamic_cast<qs::TZyrQ*>(DataOf(node));
}

cl::ustring VariableTree::CellText(PVNode node, int column) const {
    if (const xw::TXWSPSSVar* var = VarOf(node)) return VariableText(*var, column);
    if (const qs::TZyrQ* question = QuestionOf(node)) return QuestionText(node, *question, column);
    return {};
}

cl::ustring VariableTree::VariableText(const xw::TXWSPSSVar& var, int column) const {
    switch (column) {
    case 0:
        return var.GetMinValStr();
    case 1:
        return var.GetMaxValStr();
    case 2:
        // For a variable at position 12 whose format text is F8.2, the cell reads "12 (F8.2)".
        return cl::Format(u"%d (%s)", {var.Pos(), var.SPSSFormat()});
    case 3:
        return var.ID();
    case 4:
        return var.Desc();
    default:
        return {};
    }
}

cl::ustring VariableTree::QuestionText(PVNode node, const qs::TZyrQ& question, int column) const {
    if (column == kMainColumn) return question.ID();
    if (column != kDescriptionColumn) return {};
    cl::ustring text(question.KindID());
    // A collapsed question hides its variables, so the first one's description stands in for them:
    // kind K with first description Age gives "K: ...Age". Expanded, the cell shows just the kind.
    // The count is checked first because VarAt(0) needs a variable.
    if (!tree_.Expanded(node) && question.VarCount() > 0) text += u": ..." + question.VarAt(0)->Desc();
    return text;
}

void VariableTree::PaintText(cl::TCanvas& canvas, PVNode node, int column) const {
    // Navy is the starting colour, and the first matching rule below replaces it. String variables
    // are green in every column, even under a question. A numeric variable under a question is
    // grey from column 2 on, while its Min and Max turn maroon when the value came from the data
    // and otherwise stay navy.
    canvas.Font().SetColor(cl::clNavy);
    if (node->ChildCount > 0) {
        canvas.Font().SetColor(cl::clMaroon);
        canvas.Font().SetStyle({cl::fsBold});
        return;
    }
    const xw::TXWSPSSVar* var = VarOf(node);
    if (var == nullptr) return;
    if (var->Kind() == xw::vkString) {
        canvas.Font().SetColor(cl::clGreen);
        return;
    }
    if ((column == 0 && var->FMinFromData) || (column == 1 && var->FMaxFromData))
        canvas.Font().SetColor(cl::clMaroon);
    else if (column >= 2 && node->Parent != tree_.RootNode())
        canvas.Font().SetColor(kGrey);
}

int VariableTree::StateImage(PVNode node, int column) const {
    const qs::TZyrQ* question = QuestionOf(node);
    if (question == nullptr || column != kMainColumn) return -1;
    // Image 0 marks an ID that occurs at least twice in the project, and each question sharing it
    // gets the mark. The count is taken at paint time, so nothing has to be stored or updated per
    // row.
    return project_().QList()->GetIDCount(question->ID()) >= 2 ? 0 : -1;
}

void VariableTree::NewText(PVNode node, const cl::ustring& text) {
    qs::TZyrQ* question = QuestionOf(node);
    if (question == nullptr) return;
    // The rename rules live in ChangedFlag, which returns a refusal text, a changed flag and the
    // ID to store. A refusal does not end the method by itself: the changed flag still decides,
    // and rename.id is stored instead of the typed text.
    const QuestionRename rename = ChangedFlag::Rename(question->ID(), text);
    // The refusal's message box runs a modal loop: the tree may go meanwhile.
    if (!rename.refusal.empty() && !cl::CallOut(cl::Survival{&tree_}, OnRenameRefused, rename.refusal)) return;
    if (!rename.changed) return;
    question->SetID(rename.id);
    // Other rows may share the old or the new ID: their marks change too.
    tree_.Invalidate();
    cl::CallOutLast(OnQuestionRenamed);
}

void VariableTree::ShowScanColumns() {
    for (TColumnIndex index : {0, 1}) {
        TVTreeColumn& column = tree_.Header().Columns()[index];
        TVTColumnOptions options = column.Options();
        options.Include(coVisible);
        column.SetOptions(options);
        // Columns grow but never shrink here: with a widest text of 62, a width of 50 becomes 62
        // and a width of 80 stays. The texts are measured now, so the scan must have filled the
        // values before this runs.
        column.SetWidth(std::max(column.Width(), WidestText(index)));
    }
    tree_.Invalidate();
}

// Measures the title and then each row of the tree, including variables under questions; question
// rows add nothing in the Min and Max columns because their text is empty there. A widest text of
// 40 with margins of 4 and 4 gives 40 + 2 * 8 + 4 = 60.
int VariableTree::WidestText(int column) {
    cl::TCanvas& canvas = tree_.Canvas();
    // The title is measured in the header's bold font, the values in the tree's.
    const TVTHeaderFont titleFont = tree_.Header().Font();
    canvas.Font().Assign(tree_.Font());
    canvas.Font().SetStyle(titleFont.Style);
    int widest = canvas.TextWidth(tree_.Header().Columns()[column].Text());
    canvas.Font().Assign(tree_.Font());
    for (PVNode node = tree_.GetFirst(); node != nullptr; node = tree_.GetNext(node))
        widest = std::max(widest, canvas.TextWidth(CellText(node, column)));
    // The cell's margins on both sides and the room the centred text keeps.
    return widest + 2 * (tree_.Margin() + tree_.TextMargin()) + 4;
}

void VariableTree::KeyboardContextPopup() {
    const PVNode node = tree_.FocusedNode();
    cl::TPopupMenuBase* menu = tree_.PopupMenu();
    // The same conditions as in ContextPopup, repeated because this path opens the menu itself and
    // does not pass through that handler.
    if (menu == nullptr || node == nullptr || !tree_.Selected(node) || !CanGroupSelection()) return;
    // Below the row's text, as a click there would open it.
    const cl::TRect row = tree_.GetDisplayRect(node, kMainColumn, true);
    // Popup takes screen coordinates, while the row's rectangle is relative to the tree.
    const cl::TPoint corner = tree_.ClientToScreen({row.Left, row.Bottom});
    // Names the tree as the control the menu was opened for, which the menu cannot know when it is
    // opened from code.
    menu->SetPopupComponent(&tree_);
    menu->Popup(corner.X, corner.Y);
}

void VariableTree::ContextPopup(cl::TPoint mousePos, bool& handled) {
    const PVNode node = tree_.GetNodeAt(mousePos.X, mousePos.Y);
    // Setting handled suppresses the menu. Otherwise the flag is left alone and the tree opens its
    // own popup menu.
    if (node == nullptr || !tree_.Selected(node) || !CanGroupSelection()) handled = true;
}

// --- building

bool VariableTree::ShowVars() {
    bool hasStringVar = false;
    tree_.BeginUpdate();
    // The questions end collapsed and the update ends, also when a step fails.
    cl::ScopeGuard fold([this] {
        tree_.FullExpand();
        tree_.FullCollapse();
        tree_.EndUpdate();
    });
    // The order matters: old rows go first, and the variable rows must exist before ShowQuestions,
    // which finds its variables among them and moves them.
    tree_.Clear();
    AddVariableRows(hasStringVar);
    FocusFirstRow();
    ShowQuestions();
    return hasStringVar;
}

void VariableTree::AddVariableRows(bool& hasStringVar) {
    const xw::TXWSPSS* spss = project_().SPSS();
    // Without a data file the tree simply stays empty.
    if (spss == nullptr || spss->VarList() == nullptr) return;
    const xw::TXWSPSSVarList& vars = *spss->VarList();
    // All the rows at once, then each row's variable: one change of the
    // tree's structure instead of one per variable.
    tree_.SetRootNodeCount(static_cast<std::uint32_t>(vars.Count()));
    // Counts along with the rows. The root level was just given exactly vars.Count() rows, so the
    // index stays within the variable list.
    int i = 0;
    for (PVNode node = tree_.RootNode()->FirstChild; node != nullptr; node = node->NextSibling, ++i) {
        xw::TXWSPSSVar* var = vars.VarAt(i);
        *tree_.GetNodeDataAs<xw::TXWObject*>(node) = var;
        // The flag is set but never reset here, so the caller has to start it at false.
        if (var->Kind() == xw::vkString) hasStringVar = true;
    }
}

void VariableTree::FocusFirstRow() {
    // A file without variables leaves nothing to select.
    const PVNode first = tree_.GetFirst();
    if (first == nullptr) return;
    tree_.SetSelected(first, true);
    tree_.SetFocusedNode(first);
    if (tree_.CanFocus()) tree_.SetFocus();
}

void VariableTree::ShowQuestions() {
    const qs::TZyrQList* questions = project_().QList();
    if (questions == nullptr) return;
    // The root rows of variables, found at once instead of by a walk along the
    // root level per variable; a row taken under a question leaves the root,
    // and the index with it.
    std::unordered_map<const xw::TXWObject*, PVNode> rootRows;
    for (PVNode node = tree_.RootNode()->FirstChild; node != nullptr; node = node->NextSibling)
        rootRows.emplace(DataOf(node), node);
    for (int q = 0; q < questions->Count(); ++q) {
        qs::TZyrQ* question = questions->QAt(q);
        PVNode questionNode = nullptr;
        for (int v = 0; v < question->VarCount(); ++v) {
            // A variable that has no root row, because it is absent from the data file or an
            // earlier question took it, is skipped. A question with no variable left gets no row
            // at all, though it stays in the project's list.
            const auto found = rootRows.find(question->VarAt(v));
            if (found == rootRows.end()) continue;
            const PVNode varNode = found->second;
            // Erasing the entry gives a variable shared by two questions to the first of them, and
            // keeps the index true to the root level.
            rootRows.erase(found);
            // Created at the first variable found, so the question takes that variable's place.
            // With rows A, B, C, D and a question over B and D, the root level becomes A,
            // question, C. The insertion has to come before the move, while varNode is still a
            // root row.
            if (questionNode == nullptr) questionNode = InsertQuestionNode(varNode, question);
            tree_.MoveTo(varNode, questionNode, amAddChildLast, false);
        }
    }
}

PVNode VariableTree::FindVarNode(const xw::TXWSPSSVar* var) const {
    // Searches the root level alone, so a variable already under a question gives null. Each call
    // walks the rows, which is why ShowQuestions builds an index instead.
    for (PVNode node = tree_.RootNode()->FirstChild; node != nullptr; node = node->NextSibling)
        if (DataOf(node) == var) return node;
    return nullptr;
}

PVNode VariableTree::InsertQuestionNode(PVNode before, qs::TZyrQ* question) {
    // The cast to the base type is needed because DataOf reads the slot as a TXWObject pointer,
    // and a pointer to the derived class need not hold the same address.
    const PVNode node = tree_.InsertNode(before, amInsertBefore, static_cast<xw::TXWObject*>(question));
    // The check box also identifies question rows to CheckAll and InvertChecks.
    node->CheckType = ctCheckBox;
    return node;
}

void VariableTree::Clear() {
    tree_.Clear();
}

// --- selection

std::vector<PVNode> VariableTree::SelectedNodes() const {
    // The nodes are collected before anything is done with them, so that callers such as
    // UngroupSelected can move and delete rows while they loop over the result.
    std::vector<PVNode> nodes;
    for (PVNode node = tree_.GetFirstSelected(); node != nullptr; node = tree_.GetNextSelected(node))
        nodes.push_back(node);
    return nodes;
}

TreeSelection VariableTree::Selection() const {
    // Reduces each selected row to three facts, so that TreeSelection can judge the selection
    // without access to the tree.
    std::vector<SelectedNode> selected;
    for (PVNode node : SelectedNodes())
        selected.push_back({.isQuestion = QuestionOf(node) != nullptr,
                            .isRoot = node->Parent == tree_.RootNode(),
                            .hasChildren = node->ChildCount > 0});
    return TreeSelection(std::move(selected));
}

// --- tool column

void VariableTree::ToggleStringVars() {
    tree_.BeginUpdate();
    cl::ScopeGuard update([this] { tree_.EndUpdate(); });
    for (PVNode node = tree_.RootNode()->FirstChild; node != nullptr; node = node->NextSibling) {
        const xw::TXWSPSSVar* var = VarOf(node);
        // Each row flips its own state, so rows that differ swap instead of becoming alike. String
        // variables inside questions are not reached, since the loop stays on the root level.
        if (var != nullptr && var->Kind() == xw::vkString) tree_.SetVisible(node, !tree_.IsVisible(node));
    }
}

void VariableTree::ExpandAll(bool expand) {
    tree_.BeginUpdate();
    cl::ScopeGuard update([this] { tree_.EndUpdate(); });
    if (expand)
        tree_.FullExpand();
    else
        tree_.FullCollapse();
}

void VariableTree::CheckAll() {
    tree_.BeginUpdate();
    cl::ScopeGuard update([this] { tree_.EndUpdate(); });
    // Going by check type leaves the ungrouped variables on the same level alone.
    for (PVNode node = tree_.RootNode()->FirstChild; node != nullptr; node = node->NextSibling)
        if (node->CheckType == ctCheckBox) tree_.SetCheckState(node, csCheckedNormal);
}

void VariableTree::InvertChecks() {
    tree_.BeginUpdate();
    cl::ScopeGuard update([this] { tree_.EndUpdate(); });
    // Any state other than unchecked turns into unchecked, so the result is always one of the two
    // plain states.
    for (PVNode node = tree_.RootNode()->FirstChild; node != nullptr; node = node->NextSibling)
        if (node->CheckType == ctCheckBox)
            tree_.SetCheckState(node,
                                tree_.CheckState(node) == csUncheckedNormal ? csCheckedNormal : csUncheckedNormal);
}

void VariableTree::ClearChecks() {
    tree_.BeginUpdate();
    // The guard ends the update on every way out, also when an exception is thrown; without it the
    // tree would stay locked against repainting.
    cl::ScopeGuard update([this] { tree_.EndUpdate(); });
    tree_.ClearChecked();
}

} // namespace zyr
