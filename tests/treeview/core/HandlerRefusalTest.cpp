// A handler's error that nobody catches: every event the tree raises inside
// one of its operations, under a handler that throws, clears the tree,
// deletes the node that raised the event, hides rows or rebuilds the tree,
// and lets whatever the tree answers (the refusal of a delete, say) out of
// the handler. The error reaches the caller of the operation, and the tree
// is as it was before the error or at least whole: links, indexes and
// totals, no update count or update state left behind, no node left marked
// as being deleted, toggled or checked, no operation's state left entered,
// and the tree takes its next operations and tells their changes.
#include "tests/treeview/core/RefusalActions.h"
#include "tests/treeview/core/TreeInvariants.h"

#include "classlib/core/Exception.h"
#include "classlib/core/ScopeGuard.h"
#include "classlib/io/MemoryStream.h"
#include "treeview/columns/TVTHeader.h"
#include "treeview/columns/TVTreeColumns.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

using namespace tv;

namespace handler_refusal {

using refusal_actions::Action;
using refusal_actions::kActions;

// Each letter is a node and brackets hold its children: A has a and b, B has c, c has d, and C and
// Z have none. The rows below find their nodes by these letters, so each letter must occur once:
// Named stops at the first match.
constexpr const char* kOutline = "A(ab)B(c(d))CZ";

// Walks with the NoInit calls, so that looking a node up initialises nothing and raises no
// OnInitNode that would use up the handler's one action. The answer is null when the letter is
// gone, for instance after an action has cleared the tree in the middle of an operation.
PVNode Named(const TBaseVTree& tree, char name) {
    for (PVNode node = tree.GetFirstNoInit(); node != nullptr; node = tree.GetNextNoInit(node))
        if (NameOf(tree, node) == name) return node;
    return nullptr;
}

// Two trees "A(ab)B(c(d))CZ", every node initialised, A open, B closed, with
// check boxes and measured rows; the handler acts the first time its event
// comes, on the tree that raised it.
struct Scene {
    // No hook is set yet while the trees are built, so the events of this work leave acted false.
    // The data size comes before the outline, so that its nodes are made with room for a pointer.
    Scene() {
        for (ProbeTree* t : {&tree, &other}) {
            t->SetNodeDataSize(sizeof(void*));
            t->SetBounds(0, 0, 200, 60);
            BuildOutline(*t, kOutline);
            t->TreeOptions().SetSelectionOptions({toMultiSelect});
            t->TreeOptions().SetMiscOptions(t->TreeOptions().MiscOptions() +
                                            TVTMiscOptions{toCheckSupport, toVariableNodeHeight});
            // Initialises all nodes now. A row that wants OnInitNode must therefore bring its own
            // uninitialised nodes or ask for a node to be initialised again, as ReinitNode does.
            t->ValidateNode(nullptr, true);
            t->FullExpand();
            t->FullCollapse(Named(*t, 'B'));
            for (PVNode node = t->GetFirstNoInit(); node != nullptr; node = t->GetNextNoInit(node))
                node->CheckType = ctTriStateCheckBox;
        }
    }
    // The trees raise events while they are torn down, and the handlers refer to this scene and
    // its trees, so they go first. The test drops them too, but its ASSERT on acted returns before
    // that point, and then only this destructor does it.
    ~Scene() {
        tree.ForgetHandlers();
        other.ForgetHandlers();
    }
    // The handlers hold references to this very scene and its trees. A copy would carry handlers
    // that still act on the original.
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // What the handler does, the first time only; nothing it raises is caught.
    void Act(ProbeTree& raiser, PVNode node) {
        // The flag is raised before the action runs. Clearing or deleting raises further events,
        // often the hooked one again, and they must find the handler passive or it would call
        // itself without end. It also stays raised when the action throws, which is how the test
        // knows that the event came.
        if (acted) return;
        acted = true;
        // The lookup is bound to the raiser, so an action that needs a node by its letter finds it
        // in the tree whose event is running, even when that is the other tree.
        refusal_actions::ApplyAction(action, raiser, node, [&raiser](char name) { return Named(raiser, name); });
    }

    ProbeTree tree;
    ProbeTree other;
    Action action = Action::Throw;
    // Also the proof that the event came at all: the test fails a row that leaves it false.
    bool acted = false;
};

using Fire = std::function<void(ProbeTree& raiser, PVNode node)>;
// Hooks the row's event on a tree: the handler calls fire with the node it got.
using Hook = std::function<void(ProbeTree& tree, const Fire& fire)>;
using Step = std::function<void(Scene& s)>;

// One event under one operation. The test runs prepare first, then sets the hook, then runs the
// operation, and it does so with a fresh Scene for each action.
struct Row {
    const char* name;
    Hook hook;
    Step operation;
    // Runs before the hook is set, so the hooked event may come here without using up the single
    // action.
    Step prepare = nullptr;
    // The event's handler goes on the other tree.
    bool onOther = false;
};

// Takes a pointer to the event member, so one function serves all events of this signature. The
// handler holds its own copy of fire, because the argument is a temporary that ends with the call
// of the hook, while the tree is held by reference and outlives its handler.
Hook OnNode(TVTNodeEvent TBaseVTree::*event) {
    return [event](ProbeTree& t, const Fire& fire) { t.*event = [&t, fire](TBaseVTree&, PVNode n) { fire(t, n); }; };
}

// The bool is left as the tree set it: the handler never vetoes, so what the test sees comes from
// the action alone.
Hook OnAllowed(TVTNodeAllowedEvent TBaseVTree::*event) {
    return [event](ProbeTree& t, const Fire& fire) {
        t.*event = [&t, fire](TBaseVTree&, PVNode n, bool&) { fire(t, n); };
    };
}

// Serves both moving and copying. The first node goes to the action, the second is ignored, and
// the bool again stays untouched.
Hook OnMoving(TVTNodeMovingEvent TBaseVTree::*event) {
    return [event](ProbeTree& t, const Fire& fire) {
        t.*event = [&t, fire](TBaseVTree&, PVNode n, PVNode, bool&) { fire(t, n); };
    };
}

// OnStateChange once a state is entered (or left) that the operation sets.
Hook OnEntering(TVTreeState state) {
    // The event can come for several states, and also for one that is already entered. It counts
    // only if the state is among those to enter and the tree does not have it yet, so the action
    // runs just before the state is set.
    return [state](ProbeTree& t, const Fire& fire) {
        t.OnStateChange = [&t, fire, state](TBaseVTree&, TVTreeStates enter, TVTreeStates) {
            // A state change names no node, so the focused one is handed on. It may be null, and
            // the action has to cope with that.
            if (enter.Contains(state) && !t.TreeStates().Contains(state)) fire(t, t.FocusedNode());
        };
    };
}

// The mirror of OnEntering: the state is among those to leave and the tree still has it, so the
// action runs while the operation's state is still set.
Hook OnLeaving(TVTreeState state) {
    return [state](ProbeTree& t, const Fire& fire) {
        t.OnStateChange = [&t, fire, state](TBaseVTree&, TVTreeStates, TVTreeStates leave) {
            if (leave.Contains(state) && t.TreeStates().Contains(state)) fire(t, t.FocusedNode());
        };
    };
}

// One event tells several update states. The filter keeps the action for the wanted one, so a row
// can act at the beginning of Clear with usBegin or at its end with usEnd.
Hook OnUpdatingState(TVTUpdateState wanted) {
    return [wanted](ProbeTree& t, const Fire& fire) {
        t.OnUpdating = [&t, fire, wanted](TBaseVTree&, TVTUpdateState state) {
            if (state == wanted) fire(t, t.FocusedNode());
        };
    };
}

// The first argument is always the scene's tree and the second the other one. A row's onOther
// changes only where the hook goes, not this order.
Step Op(const std::function<void(ProbeTree& t, ProbeTree& o)>& run) {
    return [run](Scene& s) { run(s.tree, s.other); };
}

// Saves one subtree, or the whole tree for a null node. This raises OnSaveNode, which is the
// tested event in one row; in the loading rows it is where withUserBytes adds its byte to each
// node.
std::string Saved(ProbeTree& t, PVNode node) {
    cl::MemoryStream stream;
    t.SaveToStream(stream, node);
    return stream.Bytes();
}

// Runs when the suite is instantiated, before any Scene exists. The rows therefore hold only
// functions, and nodes are looked up when a step runs.
std::vector<Row> Rows() {
    // The node is told to have children before fire is called, because fire does not return when
    // the action throws. The same order is kept in onInitChildren and onMeasure.
    const Hook onInitNode = [](ProbeTree& t, const Fire& fire) {
        t.OnInitNode = [&t, fire](TBaseVTree&, PVNode, PVNode n, TVNodeInitStates& states) {
            states.Include(ivsHasChildren);
            fire(t, n);
        };
    };
    const Hook onInitChildren = [](ProbeTree& t, const Fire& fire) {
        t.OnInitChildren = [&t, fire](TBaseVTree&, PVNode n, std::uint32_t& count) {
            count = 2;
            fire(t, n);
        };
    };
    const Hook onFreeNode = [](ProbeTree& t, const Fire& fire) {
        t.OnFreeNode = [&t, fire](TBaseVTree&, PVNode n) { fire(t, n); };
    };
    const Hook onFocusChanged = [](ProbeTree& t, const Fire& fire) {
        t.OnFocusChanged = [&t, fire](TBaseVTree&, PVNode n, TColumnIndex) { fire(t, n); };
    };
    const Hook onFocusChanging = [](ProbeTree& t, const Fire& fire) {
        t.OnFocusChanging = [&t, fire](TBaseVTree&, PVNode, PVNode n, TColumnIndex, TColumnIndex, bool&) {
            fire(t, n);
        };
    };
    const Hook onStructureChange = [](ProbeTree& t, const Fire& fire) {
        t.OnStructureChange = [&t, fire](TBaseVTree&, PVNode n, TChangeReason) { fire(t, n); };
    };
    const Hook onChange = [](ProbeTree& t, const Fire& fire) {
        t.OnChange = [&t, fire](TBaseVTree&, PVNode n) { fire(t, n); };
    };
    // The order is the reverse of the letters: for A and Z the result is 90 - 65 = 25, where an
    // alphabetical order would give a negative number. The outline is in alphabetical order, so a
    // sort has nodes to move. Here fire comes first, so a throw leaves the comparison without a
    // result.
    const Hook onCompare = [](ProbeTree& t, const Fire& fire) {
        t.OnCompareNodes = [&t, fire](TBaseVTree&, PVNode n1, PVNode n2, TColumnIndex, int& result) {
            fire(t, n1);
            result = NameOf(t, n2) - NameOf(t, n1);
        };
    };
    const Hook onMeasure = [](ProbeTree& t, const Fire& fire) {
        t.OnMeasureItem = [&t, fire](TBaseVTree&, PVNode n, int& height) {
            height = 30;
            fire(t, n);
        };
    };
    const Hook onChecking = [](ProbeTree& t, const Fire& fire) {
        t.OnChecking = [&t, fire](TBaseVTree&, PVNode n, TCheckState&, bool&) { fire(t, n); };
    };
    // The byte is written before the action, so the operation is interrupted with part of its
    // stream already written.
    const Hook onSaveNode = [](ProbeTree& t, const Fire& fire) {
        t.OnSaveNode = [&t, fire](TBaseVTree&, PVNode n, cl::Stream& stream) {
            stream.WriteUInt8(7);
            fire(t, n);
        };
    };
    // Every node carries a byte of the caller's data, so that reading fires
    // OnLoadNode for each.
    const Hook onLoadNode = [](ProbeTree& t, const Fire& fire) {
        // Reads exactly the one byte that withUserBytes writes for each node. The two must change
        // together, or the reading would be out of step with the stream.
        t.OnLoadNode = [&t, fire](TBaseVTree&, PVNode n, cl::Stream& stream) {
            stream.ReadUInt8();
            fire(t, n);
        };
    };
    // Set on both trees, so the bytes are there whichever tree does the saving. It goes with hooks
    // on OnLoadNode; a hook on OnSaveNode would replace this handler.
    const Step withUserBytes = [](Scene& s) {
        for (ProbeTree* t : {&s.tree, &s.other})
            t->OnSaveNode = [](TBaseVTree&, PVNode, cl::Stream& stream) { stream.WriteUInt8(7); };
    };
    // Puts focus and selection on a, so that deleting it, or its parent A, has to change both. The
    // events of setting them come before the hook and do not count.
    const Step focusSelectA = [](Scene& s) {
        s.tree.SetFocusedNode(Named(s.tree, 'a'));
        s.tree.SetSelected(Named(s.tree, 'a'), true);
    };
    // This is the lower case c under B, not the root node C. Its child d is deleted first and the
    // flag set afterwards, so c claims children that do not exist yet and the tree has to ask
    // OnInitChildren for them when c is opened.
    const Step childrenOfCOnDemand = [](Scene& s) {
        PVNode c = Named(s.tree, 'c');
        s.tree.DeleteChildren(c);
        c->States.Include(vsHasChildren);
    };
    // These children are made after the Scene initialised its nodes, so OnInitNode is still to
    // come for them.
    const Step uninitialisedUnderC = [](Scene& s) { s.tree.SetChildCount(Named(s.tree, 'C'), 3); };
    // Enters the state directly, without showing a hint, so that the operation has it to leave.
    const Step hintShown = [](Scene& s) { s.tree.DoStateChange({tsHint}); };
    // The caller's own update, ended however its content ends.
    const Step hideAAndBInAnUpdate = Op([](ProbeTree& t, ProbeTree&) {
        // Hidden before the update begins. Once b is hidden too, A has no visible child left, and
        // inside an update the tree puts off the work this brings by entering
        // tsUpdateHiddenChildrenNeeded.
        t.SetVisible(Named(t, 'a'), false);
        t.BeginUpdate();
        // An error from SetVisible would otherwise skip EndUpdate, and the raised update count
        // would be this step's doing and not the tree's.
        const auto end = cl::MakeScopeGuard([&t] { t.EndUpdate(); });
        t.SetVisible(Named(t, 'b'), false);
    });
    // The values follow the order of Row's fields. A row with onOther but no preparation must
    // therefore spell out nullptr in between.
    return {
        // Initialising and making children.
        {"OnInitNode by ValidateNode", onInitNode,
         Op([](ProbeTree& t, ProbeTree&) { t.ValidateNode(Named(t, 'C'), true); }), uninitialisedUnderC},
        {"OnInitNode by ReinitNode", onInitNode,
         Op([](ProbeTree& t, ProbeTree&) { t.ReinitNode(Named(t, 'A'), true); })},
        {"OnInitNode by ToggleNode", onInitNode, Op([](ProbeTree& t, ProbeTree&) {
             // The handler acts in whichever of these calls first initialises a child of C. Named
             // is asked again for each call, because the action may have removed C meanwhile.
             t.SetExpanded(Named(t, 'C'), true);
             t.ToggleNode(t.GetFirstChild(Named(t, 'C')));
         }),
         uninitialisedUnderC},
        {"OnInitNode by SelectAll", onInitNode, Op([](ProbeTree& t, ProbeTree&) { t.SelectAll(false); }),
         uninitialisedUnderC},
        {"OnInitChildren by ToggleNode", onInitChildren,
         Op([](ProbeTree& t, ProbeTree&) { t.ToggleNode(Named(t, 'c')); }), childrenOfCOnDemand},
        {"OnInitChildren by FullExpand", onInitChildren, Op([](ProbeTree& t, ProbeTree&) { t.FullExpand(); }),
         childrenOfCOnDemand},
        // Deleting.
        {"OnFreeNode by DeleteNode", onFreeNode, Op([](ProbeTree& t, ProbeTree&) { t.DeleteNode(Named(t, 'A')); })},
        {"OnFreeNode by Clear", onFreeNode, Op([](ProbeTree& t, ProbeTree&) { t.Clear(); })},
        {"OnFreeNode by SetRootNodeCount", onFreeNode, Op([](ProbeTree& t, ProbeTree&) { t.SetRootNodeCount(1); })},
        {"OnFreeNode by DeleteSelectedNodes", onFreeNode, Op([](ProbeTree& t, ProbeTree&) {
             // Two nodes with different parents are selected, so when the action runs for the
             // first one freed the operation still has another to deal with.
             t.SetSelected(Named(t, 'a'), true);
             t.SetSelected(Named(t, 'C'), true);
             t.DeleteSelectedNodes();
         })},
        {"OnFreeNode by ResetNode", onFreeNode, Op([](ProbeTree& t, ProbeTree&) { t.ResetNode(Named(t, 'B')); })},
        {"OnFreeNode by MoveTo into another tree", onFreeNode,
         Op([](ProbeTree& t, ProbeTree& o) { t.MoveTo(Named(t, 'A'), Named(o, 'C'), amAddChildLast, false); })},
        {"OnFocusChanged by DeleteNode", onFocusChanged,
         Op([](ProbeTree& t, ProbeTree&) { t.DeleteNode(Named(t, 'A')); }), focusSelectA},
        {"OnFocusChanged by SetFocusedNode", onFocusChanged,
         Op([](ProbeTree& t, ProbeTree&) { t.SetFocusedNode(Named(t, 'b')); })},
        {"OnFocusChanging by SetFocusedNode", onFocusChanging,
         Op([](ProbeTree& t, ProbeTree&) { t.SetFocusedNode(Named(t, 'b')); })},
        {"OnChange by DeleteNode", onChange, Op([](ProbeTree& t, ProbeTree&) { t.DeleteNode(Named(t, 'a')); }),
         focusSelectA},
        {"OnStateChange by DeleteNode", OnEntering(tsSynchMode),
         Op([](ProbeTree& t, ProbeTree&) { t.DeleteNode(Named(t, 'a')); }), focusSelectA},
        {"OnStructureChange by DeleteNode", onStructureChange,
         Op([](ProbeTree& t, ProbeTree&) { t.DeleteNode(Named(t, 'b')); })},
        {"OnStructureChange by DeleteChildren", onStructureChange,
         Op([](ProbeTree& t, ProbeTree&) { t.DeleteChildren(Named(t, 'A')); })},
        {"OnStateChange leaving the hint by DeleteNode", OnLeaving(tsHint),
         Op([](ProbeTree& t, ProbeTree&) { t.DeleteNode(Named(t, 'B')); }), hintShown},
        {"OnStateChange leaving the hint by Clear", OnLeaving(tsHint), Op([](ProbeTree& t, ProbeTree&) { t.Clear(); }),
         hintShown},
        {"OnUpdating by Clear", OnUpdatingState(usBegin), Op([](ProbeTree& t, ProbeTree&) { t.Clear(); })},
        {"OnUpdating at the end of Clear", OnUpdatingState(usEnd), Op([](ProbeTree& t, ProbeTree&) { t.Clear(); })},
        {"OnStateChange leaving the update of DeleteSelectedNodes", OnLeaving(tsUpdating),
         Op([](ProbeTree& t, ProbeTree&) {
             // Without a selection there would be nothing to delete, and so no update to leave.
             t.SetSelected(Named(t, 'b'), true);
             t.DeleteSelectedNodes();
         })},
        // Adding.
        {"OnStructureChange by AddChild", onStructureChange,
         Op([](ProbeTree& t, ProbeTree&) { t.AddChild(Named(t, 'A')); })},
        {"OnStateChange by AddChild", OnEntering(tsStructureChangePending),
         Op([](ProbeTree& t, ProbeTree&) { t.AddChild(Named(t, 'A')); })},
        {"OnStructureChange by InsertNode", onStructureChange,
         Op([](ProbeTree& t, ProbeTree&) { t.InsertNode(Named(t, 'b'), amInsertBefore); })},
        {"OnStructureChange by SetChildCount", onStructureChange,
         Op([](ProbeTree& t, ProbeTree&) { t.SetChildCount(Named(t, 'C'), 2); })},
        // Expanding and collapsing.
        {"OnExpanding by ToggleNode", OnAllowed(&TBaseVTree::OnExpanding),
         Op([](ProbeTree& t, ProbeTree&) { t.ToggleNode(Named(t, 'B')); })},
        {"OnExpanded by ToggleNode", OnNode(&TBaseVTree::OnExpanded),
         Op([](ProbeTree& t, ProbeTree&) { t.ToggleNode(Named(t, 'B')); })},
        {"OnCollapsing by ToggleNode", OnAllowed(&TBaseVTree::OnCollapsing),
         Op([](ProbeTree& t, ProbeTree&) { t.ToggleNode(Named(t, 'A')); })},
        {"OnCollapsed by ToggleNode", OnNode(&TBaseVTree::OnCollapsed),
         Op([](ProbeTree& t, ProbeTree&) { t.ToggleNode(Named(t, 'A')); })},
        {"OnStateChange entering the toggle", OnEntering(tsToggling),
         Op([](ProbeTree& t, ProbeTree&) { t.ToggleNode(Named(t, 'A')); })},
        {"OnStateChange leaving the toggle", OnLeaving(tsToggling),
         Op([](ProbeTree& t, ProbeTree&) { t.ToggleNode(Named(t, 'B')); })},
        {"OnExpanded by FullExpand", OnNode(&TBaseVTree::OnExpanded),
         Op([](ProbeTree& t, ProbeTree&) { t.FullExpand(); })},
        {"OnCollapsed by FullCollapse", OnNode(&TBaseVTree::OnCollapsed), Op([](ProbeTree& t, ProbeTree&) {
             // Opens B and c as well, so that the collapse has more than A to close. Expanding
             // does not raise the hooked OnCollapsed, so the action waits for the second call.
             t.FullExpand();
             t.FullCollapse();
         })},
        {"OnStateChange entering FullExpand", OnEntering(tsExpanding),
         Op([](ProbeTree& t, ProbeTree&) { t.FullExpand(); })},
        {"OnStateChange leaving FullExpand", OnLeaving(tsExpanding),
         Op([](ProbeTree& t, ProbeTree&) { t.FullExpand(); })},
        {"OnStateChange leaving FullCollapse", OnLeaving(tsCollapsing),
         Op([](ProbeTree& t, ProbeTree&) { t.FullCollapse(); })},
        {"OnUpdating by FullExpand", OnUpdatingState(usBegin), Op([](ProbeTree& t, ProbeTree&) { t.FullExpand(); })},
        {"OnStateChange entering the update of FullCollapse", OnEntering(tsUpdating),
         Op([](ProbeTree& t, ProbeTree&) { t.FullCollapse(); })},
        // Visibility, heights, checks, sorting, reset.
        {"OnStateChange by SetVisible in an update", OnEntering(tsUpdateHiddenChildrenNeeded), hideAAndBInAnUpdate},
        {"OnStateChange leaving the hidden children's update", OnLeaving(tsUpdateHiddenChildrenNeeded),
         hideAAndBInAnUpdate},
        {"OnMeasureItem by NodeHeight", onMeasure, Op([](ProbeTree& t, ProbeTree&) { t.NodeHeight(Named(t, 'b')); })},
        {"OnChecking by SetCheckState", onChecking,
         Op([](ProbeTree& t, ProbeTree&) { t.SetCheckState(Named(t, 'A'), csCheckedNormal); })},
        {"OnChecked by SetCheckState", OnNode(&TBaseVTree::OnChecked),
         Op([](ProbeTree& t, ProbeTree&) { t.SetCheckState(Named(t, 'A'), csCheckedNormal); })},
        {"OnStateChange entering the check propagation", OnEntering(tsCheckPropagation),
         Op([](ProbeTree& t, ProbeTree&) { t.SetCheckState(Named(t, 'B'), csCheckedNormal); })},
        {"OnStateChange leaving the check propagation", OnLeaving(tsCheckPropagation),
         Op([](ProbeTree& t, ProbeTree&) { t.SetCheckState(Named(t, 'B'), csCheckedNormal); })},
        {"OnCompareNodes by SortTree", onCompare,
         Op([](ProbeTree& t, ProbeTree&) { t.SortTree(NoColumn, sdAscending); })},
        {"OnCompareNodes by Sort", onCompare,
         Op([](ProbeTree& t, ProbeTree&) { t.Sort(nullptr, NoColumn, sdAscending); })},
        {"OnResetNode by ResetNode", OnNode(&TBaseVTree::OnResetNode),
         Op([](ProbeTree& t, ProbeTree&) { t.ResetNode(Named(t, 'B')); })},
        // Selection.
        {"OnChange by SetSelected", onChange, Op([](ProbeTree& t, ProbeTree&) { t.SetSelected(Named(t, 'b'), true); })},
        {"OnStateChange by SetSelected", OnEntering(tsChangePending),
         Op([](ProbeTree& t, ProbeTree&) { t.SetSelected(Named(t, 'b'), true); })},
        {"OnChange by SelectAll", onChange, Op([](ProbeTree& t, ProbeTree&) { t.SelectAll(false); })},
        {"OnChange by a range", onChange,
         Op([](ProbeTree& t, ProbeTree&) { t.SelectNodeRange(Named(t, 'a'), Named(t, 'C'), false); }), focusSelectA},
        {"OnChange at the end of an update", onChange, Op([](ProbeTree& t, ProbeTree&) {
             // A changed selection and a new node are both held back until EndUpdate. When one
             // event is interrupted, the other may still be waiting to be told. No guard is needed
             // here: the error is meant to come out of EndUpdate itself, and AtRest then checks
             // that the count was lowered.
             t.BeginUpdate();
             t.SetSelected(Named(t, 'C'), true);
             t.AddChild(Named(t, 'Z'));
             t.EndUpdate();
         })},
        {"OnStructureChange at the end of an update", onStructureChange, Op([](ProbeTree& t, ProbeTree&) {
             t.BeginUpdate();
             t.SetSelected(Named(t, 'C'), true);
             t.AddChild(Named(t, 'Z'));
             t.EndUpdate();
         })},
        // Moving and copying, in one tree and across two.
        {"OnNodeMoving by MoveTo", OnMoving(&TBaseVTree::OnNodeMoving),
         Op([](ProbeTree& t, ProbeTree&) { t.MoveTo(Named(t, 'A'), Named(t, 'C'), amAddChildLast, false); })},
        {"OnNodeMoved by MoveTo of children", OnNode(&TBaseVTree::OnNodeMoved),
         Op([](ProbeTree& t, ProbeTree&) { t.MoveTo(Named(t, 'A'), Named(t, 'C'), amAddChildLast, true); })},
        {"OnNodeCopying by CopyTo", OnMoving(&TBaseVTree::OnNodeCopying),
         Op([](ProbeTree& t, ProbeTree&) { t.CopyTo(Named(t, 'A'), Named(t, 'C'), amAddChildLast, false); })},
        {"OnNodeCopied by CopyTo", OnNode(&TBaseVTree::OnNodeCopied),
         Op([](ProbeTree& t, ProbeTree&) { t.CopyTo(Named(t, 'A'), Named(t, 'C'), amAddChildLast, false); })},
        {"OnNodeMoved by MoveTo into another tree", OnNode(&TBaseVTree::OnNodeMoved),
         Op([](ProbeTree& t, ProbeTree& o) { t.MoveTo(Named(t, 'A'), Named(o, 'C'), amAddChildLast, false); })},
        {"OnStateChange of the target leaving the update of MoveTo into another tree", OnLeaving(tsUpdating),
         Op([](ProbeTree& t, ProbeTree& o) { t.MoveTo(Named(t, 'A'), Named(o, 'C'), amAddChildLast, false); }), nullptr,
         true},
        {"OnUpdating of the target by CopyTo into another tree", OnUpdatingState(usBegin),
         Op([](ProbeTree& t, ProbeTree& o) { t.CopyTo(Named(t, 'B'), Named(o, 'C'), amInsertAfter, false); }), nullptr,
         true},
        {"OnSaveNode by CopyTo", onSaveNode,
         Op([](ProbeTree& t, ProbeTree&) { t.CopyTo(Named(t, 'B'), Named(t, 'Z'), amAddChildFirst, false); })},
        {"OnLoadNode by CopyTo into another tree", onLoadNode,
         Op([](ProbeTree& t, ProbeTree& o) { t.CopyTo(Named(t, 'B'), Named(o, 'a'), amInsertAfter, false); }),
         withUserBytes, true},
        {"OnSaveNode by MoveTo into another tree", onSaveNode,
         Op([](ProbeTree& t, ProbeTree& o) { t.MoveTo(Named(t, 'B'), Named(o, 'A'), amAddChildFirst, false); })},
        // Streams and the nodes handed from tree to tree.
        {"OnSaveNode by SaveToStream", onSaveNode, Op([](ProbeTree& t, ProbeTree&) { Saved(t, nullptr); })},
        {"OnSaveNode by WriteNodeBlocks", onSaveNode, Op([](ProbeTree& t, ProbeTree&) {
             cl::MemoryStream stream;
             // The list is complete before the first node is written. If the action at the first
             // node clears the tree, the list still names nodes that are gone.
             t.WriteNodeBlocks(stream, {Named(t, 'A'), Named(t, 'B')});
         })},
        {"OnLoadNode by LoadFromStream", onLoadNode, Op([](ProbeTree& t, ProbeTree&) {
             // Saving raises only OnSaveNode, so the action waits for the load, which replaces the
             // very tree the bytes came from.
             cl::MemoryStream stream(Saved(t, nullptr));
             t.LoadFromStream(stream);
         }),
         withUserBytes},
        {"OnLoadNode by AddFromStream", onLoadNode, Op([](ProbeTree& t, ProbeTree&) {
             // The bytes hold B with c and d, so three nodes are read in under C, and the action
             // runs at the first of them.
             cl::MemoryStream stream(Saved(t, Named(t, 'B')));
             t.AddFromStream(stream, Named(t, 'C'));
         }),
         withUserBytes},
        {"OnNodeCopied by AddFromStream", OnNode(&TBaseVTree::OnNodeCopied), Op([](ProbeTree& t, ProbeTree&) {
             // The hooked event does not read the stream, so the nodes need no extra byte and the
             // row has no preparation.
             cl::MemoryStream stream(Saved(t, Named(t, 'B')));
             t.AddFromStream(stream, Named(t, 'C'));
         })},
        {"OnLoadNode by InsertNodeBlocks", onLoadNode, Op([](ProbeTree& t, ProbeTree&) {
             cl::MemoryStream blocks;
             // Two blocks are written so that, when the action runs at the first, the second is
             // still to be inserted.
             t.WriteNodeBlocks(blocks, {Named(t, 'A'), Named(t, 'B')});
             t.InsertNodeBlocks(blocks.Bytes(), Named(t, 'Z'), amInsertAfter, crNodeAdded);
         }),
         withUserBytes},
        {"OnNodeCopying by InsertNodeBlocks", OnMoving(&TBaseVTree::OnNodeCopying), Op([](ProbeTree& t, ProbeTree&) {
             cl::MemoryStream blocks;
             t.WriteNodeBlocks(blocks, {Named(t, 'A'), Named(t, 'B')});
             t.InsertNodeBlocks(blocks.Bytes(), Named(t, 'Z'), amInsertAfter, crNodeAdded);
         })},
        {"OnNodeMoving by MoveNodesFrom", OnMoving(&TBaseVTree::OnNodeMoving), Op([](ProbeTree& t, ProbeTree& o) {
             // The other tree does the moving, but the hook sits on the tree that gives the nodes
             // away, so the action changes the source while its nodes are in transit.
             o.MoveNodesFrom(t, {Named(t, 'a'), Named(t, 'C')}, Named(o, 'Z'), amInsertAfter);
         })},
        // The view scrolled, a scroll bar shown, a column resized or measured.
        {"OnScroll by SetOffsetY",
         [](ProbeTree& t, const Fire& fire) {
             // The event comes only if the offset really changes, so the visible rows must be
             // taller than the height of 60 that Scene gives the view.
             t.OnScroll = [&t, fire](TBaseVTree&, int, int) { fire(t, t.FocusedNode()); };
         },
         Op([](ProbeTree& t, ProbeTree&) { t.SetOffsetY(-40); })},
        {"OnShowScrollbar by FullExpand",
         [](ProbeTree& t, const Fire& fire) {
             t.OnShowScrollbar = [&t, fire](TBaseVTree&, TVTScrollBar, bool) { fire(t, t.FocusedNode()); };
         },
         Op([](ProbeTree& t, ProbeTree&) { t.FullExpand(); }),
         [](Scene& s) {
             // The view is made higher and its window created before the hook is set. FullExpand
             // then opens B, and the visible rows grow from six (A, a, b, B, C, Z) to eight with c
             // and d.
             s.tree.SetBounds(0, 0, 200, 120);
             s.tree.HandleNeeded();
         }},
        {"OnColumnResize by a column's width",
         [](ProbeTree& t, const Fire& fire) {
             t.OnColumnResize = [&t, fire](TVTHeader&, TColumnIndex) { fire(t, t.FocusedNode()); };
         },
         Op([](ProbeTree& t, ProbeTree&) { t.Header().Columns()[0].SetWidth(70); }),
         [](Scene& s) { s.tree.Header().Columns().Add().SetWidth(40); }},
        {"OnBeforeGetMaxColumnWidth by GetMaxColumnWidth",
         [](ProbeTree& t, const Fire& fire) {
             // The column measured is NoColumn, so unlike the resize row this one needs no column
             // to be added first.
             t.OnBeforeGetMaxColumnWidth = [&t, fire](TVTHeader&, TColumnIndex, bool&) { fire(t, t.FocusedNode()); };
         },
         Op([](ProbeTree& t, ProbeTree&) { t.GetMaxColumnWidth(NoColumn, true); })},
        {"OnAfterGetMaxColumnWidth by GetMaxColumnWidth",
         [](ProbeTree& t, const Fire& fire) {
             t.OnAfterGetMaxColumnWidth = [&t, fire](TVTHeader&, TColumnIndex, int&) { fire(t, t.FocusedNode()); };
         },
         Op([](ProbeTree& t, ProbeTree&) { t.GetMaxColumnWidth(NoColumn, true); })},
    };
}

// What a tree at rest answers: whole, no update, no state of an operation
// left entered, no node left marked by one.
testing::AssertionResult AtRest(const ProbeTree& tree) {
    if (tree.UpdateCount() != 0) return testing::AssertionFailure() << "an update count left raised";
    // The product is the intersection of the two sets. States such as tsChangePending and
    // tsStructureChangePending are not in the list, so a notice still waiting to be told does not
    // count as a failure here.
    const TVTreeStates leftOver =
        tree.TreeStates() * TVTreeStates{tsUpdating,  tsToggling,         tsExpanding, tsCollapsing,
                                         tsIterating, tsCheckPropagation, tsSynchMode, tsUpdateHiddenChildrenNeeded};
    if (!leftOver.Empty()) return testing::AssertionFailure() << "an operation's state left entered";
    // Looks at the root alone, which Clear marks in place of an ordinary node; the nodes below are
    // left to TreeInvariantsHold.
    if (tree.RootNode()->States.Intersects({vsClearing, vsDeleting}))
        return testing::AssertionFailure() << "the root left marked as being cleared";
    return TreeInvariantsHold(tree);
}

// The tree takes operations again and tells their changes: nothing of the
// failed operation holds its changes back or refuses what is allowed.
void ExpectWorking(ProbeTree& tree) {
    tree.ForgetHandlers();
    int changes = 0;
    int structureChanges = 0;
    tree.OnChange = [&changes](TBaseVTree&, PVNode) { ++changes; };
    tree.OnStructureChange = [&structureChanges](TBaseVTree&, PVNode, TChangeReason) { ++structureChanges; };
    // The letter N travels as the node's pointer-sized data, the way the outline's names do, and
    // is not used in the outline. Each step depends on the one before: the child gives FullExpand
    // something to open and is then the node that is hidden, and the last call deletes both.
    EXPECT_NO_THROW({
        PVNode added = tree.AddChild(nullptr, reinterpret_cast<void*>(static_cast<std::uintptr_t>('N')));
        tree.AddChild(added);
        tree.FullExpand();
        tree.SetSelected(added, true);
        tree.SetVisible(tree.GetFirstChild(added), false);
        tree.FullCollapse();
        tree.DeleteNode(added);
    });
    EXPECT_GE(changes, 1) << "OnChange no longer comes";
    // Three is the least possible: one for each AddChild and one for DeleteNode. Both checks are
    // lower bounds, since the other calls may raise more.
    EXPECT_GE(structureChanges, 3) << "OnStructureChange no longer comes";
    // The handlers refer to the local counters, so they must be gone before this function returns.
    tree.ForgetHandlers();
    EXPECT_TRUE(AtRest(tree));
}

class HandlerRefusalTest : public testing::TestWithParam<std::tuple<Row, Action>> {};

TEST_P(HandlerRefusalTest, TheErrorReachesTheCallerAndTheTreeStaysWhole) {
    // Both names refer to the suite's parameter, which all tests share, so the row must stay
    // unchanged.
    const auto& [row, action] = GetParam();
    Scene scene;
    scene.action = action;
    if (row.prepare) row.prepare(scene);
    ProbeTree& raiser = row.onOther ? scene.other : scene.tree;
    // The same closure serves every hook. It refers to the scene, which lives until the handlers
    // have been dropped.
    row.hook(raiser, [&scene](ProbeTree& t, PVNode node) { scene.Act(t, node); });
    bool reached = false;
    try {
        row.operation(scene);
    } catch (const cl::Exception&) {
        reached = true;
    }
    // Without this, a row whose operation no longer raises its event would pass without testing
    // anything.
    ASSERT_TRUE(scene.acted) << "the event never came";
    // Only a throwing handler makes an error certain. With the other actions the operation may
    // finish or may raise the tree's own refusal, and both are accepted.
    if (action == Action::Throw) {
        EXPECT_TRUE(reached) << "the handler's error did not reach the caller";
    }
    // From here on the trees are only examined, and no leftover handler may take part in that.
    scene.tree.ForgetHandlers();
    scene.other.ForgetHandlers();
    // Both trees are checked in every row, since a move or copy can leave either of them half
    // changed.
    for (ProbeTree* t : {&scene.tree, &scene.other}) {
        SCOPED_TRACE(t == &scene.tree ? "the tree" : "the other tree");
        const testing::AssertionResult rest = AtRest(*t);
        EXPECT_TRUE(rest);
        // A tree that is not at rest is not worked on: further operations on broken links could
        // crash and hide the failure just reported.
        if (rest) ExpectWorking(*t);
    }
}

// Runs every row with every action. Googletest needs a distinct name for each case, made only of
// letters, digits and underscores, so two rows must not share a name.
INSTANTIATE_TEST_SUITE_P(EveryEventAndAction, HandlerRefusalTest,
                         testing::Combine(testing::ValuesIn(Rows()), testing::ValuesIn(kActions)),
                         [](const testing::TestParamInfo<HandlerRefusalTest::ParamType>& info) {
                             return refusal_actions::CaseName(std::get<0>(info.param).name, std::get<1>(info.param));
                         });

} // namespace handler_refusal
