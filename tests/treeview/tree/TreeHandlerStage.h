// The tree on the handler table's stage (tests/support/gui/HandlerTable.h): a
// string tree of sixty rows under a visible header, editable, in the stage's
// container (which owns it), and the tree family's parts of the actions. The
// object a handler deletes besides the tree is the tree's rows: the handler
// clears them and makes new ones, and lets out whatever the tree answers (an
// operation under way refuses it). A refusal that leaves the handler reaches
// the window procedure's guard; the tree is whole afterwards.
#pragma once

#include "classlib/core/ExceptionSink.h"
#include "tests/support/gui/HandlerTable.h"
#include "tests/treeview/core/TreeInvariants.h"
#include "treeview/columns/TVTHeader.h"
#include "treeview/columns/TVTreeColumns.h"
#include "treeview/core/VTreeError.h"
#include "treeview/draw/TCustomVDrawTree.h"
#include "treeview/edit/TStringEditLink.h"
#include "treeview/edit/TVTEdit.h"
#include "treeview/text/TVStringTree.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace treestage {

// What the stage saw of the tree while a cell ran.
struct StageRecord {
    cl::Survival treeAlive;
    int refusals = 0; // the tree's refusals that left a handler
    int otherErrors = 0; // anything else that did
};

inline StageRecord& Record() {
    static StageRecord record;
    return record;
}

inline constexpr int kRows = 60;

// The sizes of what a cell may free: the tree (a string or a drawn one), its
// header, its editor.
inline const std::vector<std::size_t> kTreeSizes = {sizeof(tv::TVStringTree), sizeof(tv::TVDrawTree),
                                                    sizeof(tv::TVTHeader), sizeof(tv::TStringEditLink),
                                                    sizeof(tv::TVTEdit)};

// Places the tree on the stage; setup adds what the row's input needs once
// the rows are there.
template <class Tree = tv::TVStringTree>
Tree* PlaceTree(handlertable::HandlerStage& stage, const std::function<void(Tree&)>& setup) {
    using namespace tv;
    auto* tree = new Tree();
    stage.container->InsertComponent(tree);
    tree->SetParent(stage.container);
    tree->SetBounds(8, 8, 260, 164);
    tree->Header().Columns().Add().SetWidth(200);
    tree->Header().SetOptions(tree->Header().Options() + TVTHeaderOptions{hoVisible});
    tree->SetRootNodeCount(kRows);
    if constexpr (std::is_base_of_v<TVStringTree, Tree>)
        tree->OnGetText = [](TBaseVTree&, PVNode, TColumnIndex, TVSTTextType, cl::ustring& text) { text = u"Row"; };
    TVTMiscOptions misc = tree->TreeOptions().MiscOptions();
    misc.Include(toEditable);
    tree->TreeOptions().SetMiscOptions(misc);
    if (setup) setup(*tree);
    tree->HandleNeeded();
    tree->SetFocusedNode(tree->GetFirst());
    Record().treeAlive = cl::Survival{tree};
    return tree;
}

// The tree's rows cleared and made again.
inline void RebuildRows(tv::TBaseVTree& tree) {
    tree.Clear();
    tree.SetRootNodeCount(kRows);
}

// The tree family's parts of the stage: the rows to delete; no skin, no
// language of its own. Errors that leave a handler are counted, not shown.
inline void SetUpTreeStage(handlertable::HandlerStage& stage) {
    Record() = StageRecord{};
    stage.deleteReferred = [&stage] {
        if (auto* tree = dynamic_cast<tv::TBaseVTree*>(stage.raiser)) RebuildRows(*tree);
    };
    auto previous =
        std::make_shared<cl::UnhandledExceptionHandler>(cl::SetUnhandledExceptionHandler([](std::exception_ptr error) {
            try {
                std::rethrow_exception(error);
            } catch (const tv::EVTreeError&) {
                ++Record().refusals;
            } catch (...) {
                ++Record().otherErrors;
            }
        }));
    stage.cleanUps.push_back([previous] { cl::SetUnhandledExceptionHandler(*previous); });
}

// The check after each cell: only the tree's refusals left a handler, and a
// tree still there is whole, in no update, and takes its rows again.
inline void CheckTree(handlertable::HandlerStage& stage) {
    EXPECT_EQ(Record().otherErrors, 0) << "an error that was not the tree's refusal left a handler";
    if (!Record().treeAlive) return;
    auto* tree = dynamic_cast<tv::TBaseVTree*>(stage.raiser);
    if (tree == nullptr) return;
    EXPECT_TRUE(TreeInvariantsHold(*tree));
    EXPECT_EQ(tree->UpdateCount(), 0u);
    EXPECT_NO_THROW(RebuildRows(*tree));
    EXPECT_TRUE(TreeInvariantsHold(*tree));
}

} // namespace treestage
