// Deleting or moving nodes from inside the tree's own events: one case per
// event and the operation that fires it, in one tree and across two. The
// operation still holds node pointers when its handler runs, so the handler's
// delete or move is refused with the tree's error and the operation ends with
// a whole tree. Run under the sanitizers, a case that reads freed memory
// stops the test where it happens.
#include "tests/treeview/core/TreeInvariants.h"

#include "treeview/core/VTreeError.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace tv;

namespace {

// Two trees, each "A(ab)B(c(d))CZ" with every node initialised, A open and
// B closed, and a handler that tries its one change the first time its event
// fires.
struct Scene {
    // All setup is done before the test installs a handler, so the events raised by initialising,
    // opening and closing nodes cannot use up the scene's one attempt. The two trees are built
    // alike because an operation may start in one and end in the other.
    Scene() {
        for (ProbeTree* t : {&tree, &other}) {
            t->SetNodeDataSize(sizeof(void*));
            BuildOutline(*t, "A(ab)B(c(d))CZ");
            t->TreeOptions().SetSelectionOptions({toMultiSelect});
            t->TreeOptions().SetMiscOptions(t->TreeOptions().MiscOptions() +
                                            TVTMiscOptions{toCheckSupport, toVariableNodeHeight});
            t->ValidateNode(nullptr, true);
            t->FullExpand();
            // The second top-level node is B. With A left open and B closed, one ToggleNode call
            // on A raises the collapse events and one on B the expansion events, without any
            // further preparation.
            t->FullCollapse(t->GetFirst()->NextSibling);
        }
    }
    ~Scene() {
        // The members are destroyed in reverse order, so change is gone before either tree is. A
        // handler still installed while a tree is torn down would call into that dead member,
        // which is why both trees drop their handlers here first.
        tree.ForgetHandlers();
        other.ForgetHandlers();
    }
    // The installed handlers refer to this scene by address, so a copy would carry trees whose
    // handlers still act on the original.
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // Runs the change at most once and counts a refusal. Only EVTreeError is caught; another
    // exception leaves through the handler and the running operation, and fails the test.
    void Attempt() {
        if (attempted) return;
        // Set before the call, not after it: the change may itself raise the armed event, and the
        // nested call must return at once instead of starting the change again.
        attempted = true;
        try {
            change();
        } catch (const EVTreeError&) {
            ++refusals;
        }
    }

    ProbeTree tree;
    ProbeTree other;
    // Filled in by the test before the handler is armed; calling it while empty would throw
    // std::bad_function_call.
    std::function<void()> change;
    bool attempted = false;
    int refusals = 0;
};

// Returns the first node with that name in tree order, or null. Case matters, since 'A' and 'a'
// are different nodes. After a copy a name can occur twice, and then the earlier node wins.
PVNode Named(ProbeTree& tree, char name) {
    // The NoInit walk leaves uninitialised nodes as they are, so a lookup does not disturb the
    // state a case has prepared.
    for (PVNode node = tree.GetFirstNoInit(); node != nullptr; node = tree.GetNextNoInit(node))
        if (NameOf(tree, node) == name) return node;
    return nullptr;
}

using Arm = std::function<void(ProbeTree& tree, const std::function<void()>& attempt)>;

using Step = std::function<void(ProbeTree& tree, ProbeTree& other)>;

// One row of the table. The test runs prepare, then arm, then operation; the victim is looked up
// before all three.
struct Case {
    const char* name;
    Arm arm; // installs the handler on the tree that fires the event
    Step prepare; // before the handler is installed
    Step operation;
    // The node the handler deletes or moves, and in which tree.
    char victim;
    bool victimInOther;
};

// Takes the event as a pointer to member, so one function serves each event of this signature. The
// handler copies attempt because the reference passed to the arm need not outlive that call.
Arm OnNode(TVTNodeEvent TBaseVTree::*event) {
    return [event](ProbeTree& tree, const std::function<void()>& attempt) {
        tree.*event = [attempt](TBaseVTree&, PVNode) { attempt(); };
    };
}

// The bool is left as the tree passed it, so the handler does not veto the operation; only the
// attempted change interferes.
Arm OnAllowed(TVTNodeAllowedEvent TBaseVTree::*event) {
    return [event](ProbeTree& tree, const std::function<void()>& attempt) {
        tree.*event = [attempt](TBaseVTree&, PVNode, bool&) { attempt(); };
    };
}

Arm OnMoving(TVTNodeMovingEvent TBaseVTree::*event) {
    return [event](ProbeTree& tree, const std::function<void()>& attempt) {
        tree.*event = [attempt](TBaseVTree&, PVNode, PVNode, bool&) { attempt(); };
    };
}

std::vector<Case> Cases() {
    const Arm onStructureChange = [](ProbeTree& t, const std::function<void()>& attempt) {
        t.OnStructureChange = [attempt](TBaseVTree&, PVNode, TChangeReason) { attempt(); };
    };
    const Arm onChange = [](ProbeTree& t, const std::function<void()>& attempt) {
        t.OnChange = [attempt](TBaseVTree&, PVNode) { attempt(); };
    };
    const Arm onFocusChanged = [](ProbeTree& t, const std::function<void()>& attempt) {
        t.OnFocusChanged = [attempt](TBaseVTree&, PVNode, TColumnIndex) { attempt(); };
    };
    const Arm onStateChange = [](ProbeTree& t, const std::function<void()>& attempt) {
        t.OnStateChange = [attempt](TBaseVTree&, TVTreeStates, TVTreeStates) { attempt(); };
    };
    const Arm onChecking = [](ProbeTree& t, const std::function<void()>& attempt) {
        t.OnChecking = [attempt](TBaseVTree&, PVNode, TCheckState&, bool&) { attempt(); };
    };
    const Arm onInitNode = [](ProbeTree& t, const std::function<void()>& attempt) {
        t.OnInitNode = [attempt](TBaseVTree&, PVNode, PVNode, TVNodeInitStates&) { attempt(); };
    };
    const Arm onInitChildren = [](ProbeTree& t, const std::function<void()>& attempt) {
        t.OnInitChildren = [attempt](TBaseVTree&, PVNode, std::uint32_t& count) {
            // The count is set before the attempt, so the operation has two children to create
            // after the refusal.
            count = 2;
            attempt();
        };
    };
    const Arm onMeasureItem = [](ProbeTree& t, const std::function<void()>& attempt) {
        t.OnMeasureItem = [attempt](TBaseVTree&, PVNode, int& height) {
            // A height is reported as a normal handler would, so the measuring has a result to
            // store once the attempt has been refused.
            height = 30;
            attempt();
        };
    };
    // Deleting a selected, focused node announces the selection, the focus,
    // the structure and the tree's synchronous state while it runs.
    const Step none = [](ProbeTree&, ProbeTree&) {};
    const Step focusAndSelectA = [](ProbeTree& t, ProbeTree&) {
        PVNode a = Named(t, 'a');
        t.SetFocusedNode(a);
        t.SetSelected(a, true);
    };
    const Step deleteA = [](ProbeTree& t, ProbeTree&) { t.DeleteNode(Named(t, 'a')); };
    const auto toggle = [](char name) -> Step {
        return [name](ProbeTree& t, ProbeTree&) { t.ToggleNode(Named(t, name)); };
    };
    // The check type is written straight into the node, giving b a box whose state the operation
    // can then change.
    const Step checkBoxOnB = [](ProbeTree& t, ProbeTree&) { Named(t, 'b')->CheckType = ctCheckBox; };
    const Step check = [](ProbeTree& t, ProbeTree&) { t.SetCheckState(Named(t, 'b'), csCheckedNormal); };
    // The scene has already initialised b, so it takes a second initialisation to raise OnInitNode
    // for it.
    const Step reinit = [](ProbeTree& t, ProbeTree&) { t.ReinitNode(Named(t, 'b'), false); };
    // Leaves c without child nodes but still marked as having children. Expanding it must then ask
    // OnInitChildren for a count, which would not happen while d was there.
    const Step childrenOfCOnDemand = [](ProbeTree& t, ProbeTree&) {
        PVNode c = Named(t, 'c');
        t.DeleteChildren(c);
        c->States.Include(vsHasChildren);
    };
    const Step measure = [](ProbeTree& t, ProbeTree&) { t.NodeHeight(Named(t, 'b')); };
    const Step reset = [](ProbeTree& t, ProbeTree&) { t.ResetNode(Named(t, 'c')); };
    const Step moveAUnderC = [](ProbeTree& t, ProbeTree&) {
        t.MoveTo(Named(t, 'A'), Named(t, 'C'), amAddChildLast, false);
    };
    const Step moveChildrenOfA = [](ProbeTree& t, ProbeTree&) {
        t.MoveTo(Named(t, 'A'), Named(t, 'C'), amAddChildLast, true);
    };
    const Step copyAUnderC = [](ProbeTree& t, ProbeTree&) {
        t.CopyTo(Named(t, 'A'), Named(t, 'C'), amAddChildLast, false);
    };
    const Step moveAAcross = [](ProbeTree& t, ProbeTree& o) {
        t.MoveTo(Named(t, 'A'), Named(o, 'C'), amAddChildLast, false);
    };
    const Step moveChildrenAcross = [](ProbeTree& t, ProbeTree& o) {
        t.MoveTo(Named(t, 'A'), Named(o, 'C'), amAddChildLast, true);
    };
    const Step copyAAcross = [](ProbeTree& t, ProbeTree& o) {
        t.CopyTo(Named(t, 'A'), Named(o, 'C'), amAddChildLast, false);
    };
    const Step copyChildrenAcross = [](ProbeTree& t, ProbeTree& o) {
        t.CopyTo(Named(t, 'A'), Named(o, 'C'), amAddChildFirst, true);
    };
    // The victims are nodes the operation still depends on: the node itself (toggling A, victim
    // A), its parent (deleting a, victim A; resetting c, victim B), the target of a move or copy
    // (C), or a child being moved (b). Removing a parent would free the node in use along with it.
    return {
        {"OnStructureChange while a node is deleted", onStructureChange, focusAndSelectA, deleteA, 'A', false},
        {"OnChange while a node is deleted", onChange, focusAndSelectA, deleteA, 'A', false},
        {"OnFocusChanged while a node is deleted", onFocusChanged, focusAndSelectA, deleteA, 'A', false},
        {"OnStateChange while a node is deleted", onStateChange, focusAndSelectA, deleteA, 'A', false},
        {"OnCollapsing", OnAllowed(&TBaseVTree::OnCollapsing), none, toggle('A'), 'A', false},
        {"OnCollapsed", OnNode(&TBaseVTree::OnCollapsed), none, toggle('A'), 'A', false},
        {"OnExpanding", OnAllowed(&TBaseVTree::OnExpanding), none, toggle('B'), 'B', false},
        {"OnExpanded", OnNode(&TBaseVTree::OnExpanded), none, toggle('B'), 'B', false},
        {"OnChecking", onChecking, checkBoxOnB, check, 'A', false},
        {"OnChecked", OnNode(&TBaseVTree::OnChecked), checkBoxOnB, check, 'A', false},
        {"OnInitNode", onInitNode, none, reinit, 'A', false},
        {"OnInitChildren", onInitChildren, childrenOfCOnDemand, toggle('c'), 'B', false},
        {"OnMeasureItem", onMeasureItem, none, measure, 'A', false},
        {"OnResetNode", OnNode(&TBaseVTree::OnResetNode), none, reset, 'B', false},
        {"OnNodeMoving", OnMoving(&TBaseVTree::OnNodeMoving), none, moveAUnderC, 'C', false},
        {"OnNodeMoved", OnNode(&TBaseVTree::OnNodeMoved), none, moveChildrenOfA, 'b', false},
        {"OnNodeCopying", OnMoving(&TBaseVTree::OnNodeCopying), none, copyAUnderC, 'C', false},
        {"OnNodeCopied", OnNode(&TBaseVTree::OnNodeCopied), none, copyAUnderC, 'C', false},
        {"OnNodeMoving into another tree", OnMoving(&TBaseVTree::OnNodeMoving), none, moveAAcross, 'C', true},
        {"OnNodeMoved into another tree, the target", OnNode(&TBaseVTree::OnNodeMoved), none, moveAAcross, 'C', true},
        {"OnNodeMoved into another tree, the source", OnNode(&TBaseVTree::OnNodeMoved), none, moveAAcross, 'A', false},
        {"OnNodeMoved of children into another tree", OnNode(&TBaseVTree::OnNodeMoved), none, moveChildrenAcross, 'b',
         false},
        {"OnNodeCopying into another tree", OnMoving(&TBaseVTree::OnNodeCopying), none, copyAAcross, 'C', true},
        {"OnNodeCopied into another tree", OnNode(&TBaseVTree::OnNodeCopied), none, copyAAcross, 'C', true},
        {"OnNodeCopied of children into another tree", OnNode(&TBaseVTree::OnNodeCopied), none, copyChildrenAcross, 'C',
         true},
    };
}

TEST(EventRefusalTest, DeletesAndMovesFromTheEventsOfARunningOperationAreRefused) {
    // A way of disturbing the tree, applied once from inside the event and, where the victim is
    // still in place, once more after the operation.
    struct Change {
        const char* name;
        std::function<void(ProbeTree& tree, PVNode victim)> apply;
    };
    // Z takes no part in the operations, so it is a valid target for the move once the operation
    // is over. Clear ignores the victim and hits all nodes of the tree at once.
    const Change changes[] = {
        {"delete", [](ProbeTree& t, PVNode victim) { t.DeleteNode(victim); }},
        {"move", [](ProbeTree& t, PVNode victim) { t.MoveTo(victim, Named(t, 'Z'), amAddChildLast, false); }},
        {"clear", [](ProbeTree& t, PVNode) { t.Clear(); }},
    };
    for (const Case& c : Cases()) {
        for (const Change& change : changes) {
            SCOPED_TRACE(std::string(c.name) + ", " + change.name);
            Scene scene;
            ProbeTree& victimTree = c.victimInOther ? scene.other : scene.tree;
            // Looked up before the operation, which may move the node away or add a second node of
            // the same name.
            PVNode victim = Named(victimTree, c.victim);
            scene.change = [&victimTree, victim, &change] { change.apply(victimTree, victim); };
            c.prepare(scene.tree, scene.other);
            // Armed after prepare, because focusing and selecting a node can raise the very events
            // under test and would spend the attempt too early.
            c.arm(scene.tree, [&scene] { scene.Attempt(); });
            c.operation(scene.tree, scene.other);
            // Separates two failures that both leave refusals at 0: an event that never fired and
            // a change that was accepted.
            EXPECT_TRUE(scene.attempted);
            EXPECT_EQ(scene.refusals, 1);
            EXPECT_TRUE(TreeInvariantsHold(scene.tree));
            EXPECT_TRUE(TreeInvariantsHold(scene.other));
            scene.tree.ForgetHandlers();
            // The refusal ends with the operation: the same change is taken now.
            if (Named(victimTree, c.victim) == victim) {
                // The pointers are compared first because the operation may have taken the victim
                // out of this tree. When A has moved to the other tree, the lookup gives null and
                // the retry is skipped; the old pointer is compared but not followed.
                EXPECT_NO_THROW(change.apply(victimTree, victim));
                EXPECT_TRUE(TreeInvariantsHold(victimTree));
            }
        }
    }
}

} // namespace
