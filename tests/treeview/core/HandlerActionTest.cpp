// What a library caller's handler may do to the tree from inside its events:
// one row per event and the thing its handler does. Whatever the handler
// does, the tree must be whole afterwards: links and totals, VisibleCount,
// the selection against a recount, no update state left without an update,
// and no freed node read or kept in the selection. Run under the sanitizers,
// a freed node read stops the test where it happens; a freed node kept in
// the selection shows as an entry no node of the tree mirrors.
#include "tests/treeview/core/TreeInvariants.h"

#include "classlib/core/Exception.h"
#include "classlib/io/MemoryStream.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

using namespace tv;

namespace handler_actions {

// "A(ab)B(c(d))CZ", every node initialised, A open, B closed, several rows
// may be selected.
struct Scene {
    Scene() {
        tree.SetNodeDataSize(sizeof(void*));
        BuildOutline(tree, "A(ab)B(c(d))CZ");
        tree.TreeOptions().SetSelectionOptions({toMultiSelect});
        tree.ValidateNode(nullptr, true);
        tree.FullExpand();
        tree.FullCollapse(Named('B'));
    }
    ~Scene() { tree.ForgetHandlers(); }
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    PVNode Named(char name) const {
        for (PVNode node = tree.GetFirstNoInit(); node != nullptr; node = tree.GetNextNoInit(node))
            if (NameOf(tree, node) == name) return node;
        return nullptr;
    }

    // Runs the handler's action the first time only; a refusal of the tree is
    // one of the answers a handler may get.
    void Once(const std::function<void()>& action) {
        if (acted) return;
        acted = true;
        try {
            action();
        } catch (const cl::Exception&) {
            ++refusals;
        }
    }

    ProbeTree tree;
    bool acted = false;
    int refusals = 0;
};

// The stream of the scene's tree with one byte of the caller's data for each
// node, so that reading it back fires OnLoadNode for each.
std::string SavedWithUserBytes(Scene& scene) {
    scene.tree.OnSaveNode = [](TBaseVTree&, PVNode, cl::Stream& stream) { stream.WriteUInt8(7); };
    cl::MemoryStream stream;
    scene.tree.SaveToStream(stream);
    scene.tree.OnSaveNode = nullptr;
    return stream.Bytes();
}

void LoadWithHandler(Scene& scene, const std::function<void(Scene&, PVNode)>& action) {
    const std::string bytes = SavedWithUserBytes(scene);
    scene.tree.OnLoadNode = [&scene, action](TBaseVTree&, PVNode node, cl::Stream& stream) {
        stream.ReadUInt8();
        if (node != nullptr) scene.Once([&] { action(scene, node); });
    };
    cl::MemoryStream stream(bytes);
    scene.tree.LoadFromStream(stream);
}

// Saves the scene's tree while a handler acts and reads the stream back into
// a tree of its own: what was written must read back.
void ExpectSavedStreamReadsBack(Scene& scene) {
    cl::MemoryStream stream;
    scene.tree.SaveToStream(stream);
    ProbeTree copy;
    copy.SetNodeDataSize(sizeof(void*));
    stream.SetPosition(0);
    EXPECT_NO_THROW(copy.LoadFromStream(stream));
    EXPECT_TRUE(TreeInvariantsHold(copy));
}

struct Case {
    const char* name;
    std::function<void(Scene&)> run;
};

void OnEnteringState(Scene& s, TVTreeState state, const std::function<void()>& action) {
    s.tree.OnStateChange = [&s, state, action](TBaseVTree&, TVTreeStates enter, TVTreeStates) {
        if (enter.Contains(state)) s.Once(action);
    };
}

void OnUpdateBegin(Scene& s, const std::function<void()>& action) {
    s.tree.OnUpdating = [&s, action](TBaseVTree&, TVTUpdateState state) {
        if (state == usBegin) s.Once(action);
    };
}

void OnChangeOnce(Scene& s, const std::function<void()>& action) {
    s.tree.OnChange = [&s, action](TBaseVTree&, PVNode) { s.Once(action); };
}

void OnFreeOnce(Scene& s, const std::function<void(PVNode)>& action) {
    s.tree.OnFreeNode = [&s, action](TBaseVTree&, PVNode node) { s.Once([&] { action(node); }); };
}

// The most ordinary OnChange handler there is: a tree that lost its last
// selected row selects the focused one again.
void KeepOneRowSelected(Scene& s) {
    s.tree.OnChange = [](TBaseVTree& tree, PVNode) {
        if (tree.SelectedCount() == 0 && tree.FocusedNode() != nullptr) tree.SetSelected(tree.FocusedNode(), true);
    };
}

void FocusAndSelect(Scene& s, char name) {
    s.tree.SetFocusedNode(s.Named(name));
    s.tree.SetSelected(s.Named(name), true);
}

std::vector<Case> Cases() {
    return {
        // Events fired as a whole-subtree expansion or collapse begins.
        {"FullExpand, OnStateChange deletes the node",
         [](Scene& s) {
             OnEnteringState(s, tsExpanding, [&s] { s.tree.DeleteNode(s.Named('B')); });
             s.tree.FullExpand(s.Named('B'));
         }},
        {"FullExpand, OnUpdating clears",
         [](Scene& s) {
             OnUpdateBegin(s, [&s] { s.tree.Clear(); });
             s.tree.FullExpand(s.Named('B'));
         }},
        {"FullCollapse, OnStateChange sets the data size",
         [](Scene& s) {
             OnEnteringState(s, tsCollapsing, [&s] { s.tree.SetNodeDataSize(16); });
             s.tree.FullCollapse(s.Named('A'));
         }},
        {"FullCollapse, OnUpdating deletes the node",
         [](Scene& s) {
             OnUpdateBegin(s, [&s] { s.tree.DeleteNode(s.Named('A')); });
             s.tree.FullCollapse(s.Named('A'));
         }},
        // OnChange fired at once by SetSelected.
        {"SetSelected, OnChange deletes the node",
         [](Scene& s) {
             OnChangeOnce(s, [&s] { s.tree.DeleteNode(s.Named('a')); });
             s.tree.SetSelected(s.Named('a'), true);
         }},
        {"SetSelected, OnChange deletes the parent",
         [](Scene& s) {
             OnChangeOnce(s, [&s] { s.tree.DeleteNode(s.Named('A')); });
             s.tree.SetSelected(s.Named('a'), true);
         }},
        {"SetSelected, OnChange clears",
         [](Scene& s) {
             OnChangeOnce(s, [&s] { s.tree.Clear(); });
             s.tree.SetSelected(s.Named('b'), true);
         }},
        {"SetSelected, OnChange resets the parent",
         [](Scene& s) {
             OnChangeOnce(s, [&s] { s.tree.ResetNode(s.Named('A')); });
             s.tree.SetSelected(s.Named('a'), true);
         }},
        {"SetSelected, OnChange sets the data size",
         [](Scene& s) {
             OnChangeOnce(s, [&s] { s.tree.SetNodeDataSize(16); });
             s.tree.SetSelected(s.Named('a'), true);
         }},
        {"SetSelected off, OnChange deletes the node",
         [](Scene& s) {
             s.tree.SetSelected(s.Named('a'), true);
             OnChangeOnce(s, [&s] { s.tree.DeleteNode(s.Named('a')); });
             s.tree.SetSelected(s.Named('a'), false);
         }},
        // A handler that puts the dying node back into the selection.
        {"DeleteNode, OnChange keeps one row selected",
         [](Scene& s) {
             FocusAndSelect(s, 'a');
             KeepOneRowSelected(s);
             s.tree.DeleteNode(s.Named('a'));
         }},
        {"DeleteNode of the parent, OnChange keeps one row selected",
         [](Scene& s) {
             FocusAndSelect(s, 'a');
             KeepOneRowSelected(s);
             s.tree.DeleteNode(s.Named('A'));
         }},
        {"DeleteNode, OnFocusChanged selects the node",
         [](Scene& s) {
             PVNode a = s.Named('a');
             s.tree.SetFocusedNode(a);
             s.tree.OnFocusChanged = [&s, a](TBaseVTree&, PVNode, TColumnIndex) {
                 s.Once([&] { s.tree.SetSelected(a, true); });
             };
             s.tree.DeleteNode(a);
         }},
        {"DeleteNode, OnFreeNode selects the node",
         [](Scene& s) {
             s.tree.OnFreeNode = [](TBaseVTree& tree, PVNode node) { tree.SetSelected(node, true); };
             s.tree.DeleteNode(s.Named('A'));
         }},
        {"DeleteNode, OnFreeNode selects all",
         [](Scene& s) {
             OnFreeOnce(s, [&s](PVNode) { s.tree.SelectAll(false); });
             s.tree.DeleteNode(s.Named('A'));
         }},
        {"Clear, OnFreeNode selects all",
         [](Scene& s) {
             OnFreeOnce(s, [&s](PVNode) { s.tree.SelectAll(false); });
             s.tree.Clear();
         }},
        // OnFreeNode changing what the visible count is made of.
        {"DeleteNode, OnFreeNode collapses the parent",
         [](Scene& s) {
             s.tree.FullExpand();
             OnFreeOnce(s, [&s](PVNode) { s.tree.ToggleNode(s.Named('B')); });
             s.tree.DeleteNode(s.Named('c'));
         }},
        {"DeleteNode, OnFreeNode hides the parent",
         [](Scene& s) {
             s.tree.FullExpand();
             OnFreeOnce(s, [&s](PVNode) { s.tree.SetVisible(s.Named('B'), false); });
             s.tree.DeleteNode(s.Named('c'));
         }},
        {"Clear, OnFreeNode expands a node",
         [](Scene& s) {
             OnFreeOnce(s, [&s](PVNode) { s.tree.ToggleNode(s.Named('B')); });
             s.tree.Clear();
         }},
        {"Clear, OnFreeNode hides a node",
         [](Scene& s) {
             OnFreeOnce(s, [&s](PVNode) { s.tree.SetVisible(s.Named('A'), false); });
             s.tree.Clear();
         }},
        {"Clear, OnFreeNode expands all",
         [](Scene& s) {
             OnFreeOnce(s, [&s](PVNode) { s.tree.FullExpand(); });
             s.tree.Clear();
         }},
        {"DeleteNode, OnFreeNode collapses all",
         [](Scene& s) {
             s.tree.FullExpand();
             OnFreeOnce(s, [&s](PVNode) { s.tree.FullCollapse(); });
             s.tree.DeleteNode(s.Named('c'));
         }},
        // OnFreeNode opening and closing an update.
        {"DeleteNode, OnFreeNode begins and ends an update",
         [](Scene& s) {
             OnFreeOnce(s, [&s](PVNode) {
                 s.tree.BeginUpdate();
                 s.tree.EndUpdate();
             });
             s.tree.DeleteNode(s.Named('A'));
         }},
        {"DeleteNode, OnFreeNode sets the root count",
         [](Scene& s) {
             OnFreeOnce(s, [&s](PVNode) { s.tree.SetRootNodeCount(6); });
             s.tree.DeleteNode(s.Named('A'));
         }},
        // OnLoadNode changing the tree while it is read.
        {"LoadFromStream, OnLoadNode expands",
         [](Scene& s) { LoadWithHandler(s, [](Scene& sc, PVNode node) { sc.tree.ToggleNode(node->Parent); }); }},
        {"LoadFromStream, OnLoadNode hides",
         [](Scene& s) { LoadWithHandler(s, [](Scene& sc, PVNode node) { sc.tree.SetVisible(node, false); }); }},
        {"LoadFromStream, OnLoadNode adds children",
         [](Scene& s) {
             s.tree.FullExpand();
             LoadWithHandler(s, [](Scene& sc, PVNode node) { sc.tree.SetChildCount(node, 3); });
         }},
        {"LoadFromStream, OnLoadNode adds a sibling",
         [](Scene& s) {
             s.tree.FullExpand();
             LoadWithHandler(s, [](Scene& sc, PVNode node) { sc.tree.InsertNode(node, amInsertAfter); });
         }},
        {"LoadFromStream, OnLoadNode sets a row height",
         [](Scene& s) {
             s.tree.FullExpand();
             LoadWithHandler(s, [](Scene& sc, PVNode node) { sc.tree.SetNodeHeight(node, 40); });
         }},
        {"LoadFromStream, OnLoadNode expands all",
         [](Scene& s) { LoadWithHandler(s, [](Scene& sc, PVNode) { sc.tree.FullExpand(); }); }},
        // A compare handler asking for a whole-subtree expansion.
        {"Sort, OnCompareNodes expands all",
         [](Scene& s) {
             s.tree.OnCompareNodes = [&s](TBaseVTree&, PVNode n1, PVNode n2, TColumnIndex, int& result) {
                 s.Once([&] { s.tree.FullExpand(); });
                 result = NameOf(s.tree, n2) - NameOf(s.tree, n1);
             };
             s.tree.SortTree(NoColumn, sdAscending);
         }},
        {"Sort, OnCompareNodes collapses all",
         [](Scene& s) {
             s.tree.FullExpand();
             s.tree.OnCompareNodes = [&s](TBaseVTree&, PVNode n1, PVNode n2, TColumnIndex, int& result) {
                 s.Once([&] { s.tree.FullCollapse(); });
                 result = NameOf(s.tree, n2) - NameOf(s.tree, n1);
             };
             s.tree.SortTree(NoColumn, sdAscending);
         }},
        // Saving while a handler changes what is saved.
        {"SaveToStream, OnSaveNode adds a sibling",
         [](Scene& s) {
             s.tree.OnSaveNode = [&s](TBaseVTree&, PVNode node, cl::Stream&) {
                 if (node != nullptr && NameOf(s.tree, node) == 'a') s.Once([&] { s.tree.AddChild(node->Parent); });
             };
             ExpectSavedStreamReadsBack(s);
         }},
        {"SaveToStream, OnSaveNode adds a top-level node",
         [](Scene& s) {
             s.tree.OnSaveNode = [&s](TBaseVTree&, PVNode, cl::Stream&) { s.Once([&] { s.tree.AddChild(nullptr); }); };
             ExpectSavedStreamReadsBack(s);
         }},
        {"DeleteNode, OnFreeNode saves the tree",
         [](Scene& s) {
             OnFreeOnce(s, [&s](PVNode) { ExpectSavedStreamReadsBack(s); });
             s.tree.DeleteNode(s.Named('B'));
         }},
        {"Clear, OnFreeNode saves the tree",
         [](Scene& s) {
             OnFreeOnce(s, [&s](PVNode) { ExpectSavedStreamReadsBack(s); });
             s.tree.Clear();
         }},
        // OnFreeNode during a shrink, changing the dying node, its siblings or
        // the count being shrunk.
        {"SetChildCount smaller, OnFreeNode inserts beside the node",
         [](Scene& s) {
             OnFreeOnce(s, [&s](PVNode node) { s.tree.InsertNode(node, amInsertAfter); });
             s.tree.SetChildCount(s.Named('A'), 1);
         }},
        {"SetChildCount smaller, OnFreeNode adds a child to the node",
         [](Scene& s) {
             OnFreeOnce(s, [&s](PVNode node) { s.tree.AddChild(node); });
             s.tree.SetChildCount(s.Named('A'), 1);
         }},
        {"SetRootNodeCount smaller, OnFreeNode sets the node's height",
         [](Scene& s) {
             OnFreeOnce(s, [&s](PVNode node) { s.tree.SetNodeHeight(node, 40); });
             s.tree.SetRootNodeCount(2);
         }},
        {"DeleteSelectedNodes, OnFreeNode copies the node",
         [](Scene& s) {
             s.tree.SetSelected(s.Named('B'), true);
             OnFreeOnce(s, [&s](PVNode node) { s.tree.CopyTo(node, s.Named('Z'), amAddChildLast, false); });
             s.tree.DeleteSelectedNodes();
         }},
        {"SetChildCount smaller, OnFreeNode sorts the parent",
         [](Scene& s) {
             s.tree.OnCompareNodes = [&s](TBaseVTree&, PVNode n1, PVNode n2, TColumnIndex, int& result) {
                 result = NameOf(s.tree, n2) - NameOf(s.tree, n1);
             };
             OnFreeOnce(s, [&s](PVNode node) { s.tree.Sort(node->Parent, NoColumn, sdAscending); });
             s.tree.SetRootNodeCount(2);
         }},
        {"SetRootNodeCount smaller, OnFreeNode shrinks the root further",
         [](Scene& s) {
             OnFreeOnce(s, [&s](PVNode) { s.tree.SetRootNodeCount(1); });
             s.tree.SetRootNodeCount(2);
         }},
        // The update events of an operation fired before its scope began.
        {"AddFromStream, OnUpdating deletes the target",
         [](Scene& s) {
             cl::MemoryStream stream;
             s.tree.SaveToStream(stream, s.Named('a'));
             stream.SetPosition(0);
             OnUpdateBegin(s, [&s] { s.tree.DeleteNode(s.Named('C')); });
             s.tree.AddFromStream(stream, s.Named('C'));
         }},
        {"DeleteSelectedNodes, OnUpdating clears the selection",
         [](Scene& s) {
             s.tree.SetSelected(s.Named('C'), true);
             OnUpdateBegin(s, [&s] { s.tree.ClearSelection(); });
             s.tree.DeleteSelectedNodes();
         }},
        // The pending change's state event fired while SetSelected still reads
        // its node.
        {"SetSelected, OnStateChange deletes the node",
         [](Scene& s) {
             OnEnteringState(s, tsChangePending, [&s] { s.tree.DeleteNode(s.Named('a')); });
             s.tree.SetSelected(s.Named('a'), true);
         }},
        {"SetSelected, OnStateChange clears",
         [](Scene& s) {
             OnEnteringState(s, tsChangePending, [&s] { s.tree.Clear(); });
             s.tree.SetSelected(s.Named('b'), true);
         }},
        // A Shift+click's range whose OnChange takes the anchor away.
        {"Range selection, OnChange deletes the anchor",
         [](Scene& s) {
             FocusAndSelect(s, 'a');
             OnChangeOnce(s, [&s] { s.tree.DeleteNode(s.Named('a')); });
             s.tree.SelectNodeRange(s.Named('a'), s.Named('C'), false);
         }},
        {"Range selection, OnChange clears",
         [](Scene& s) {
             FocusAndSelect(s, 'a');
             OnChangeOnce(s, [&s] { s.tree.Clear(); });
             s.tree.SelectNodeRange(s.Named('a'), s.Named('C'), false);
         }},
        // A structure change while the update's state is left.
        {"EndUpdate, OnStateChange leaving the update adds a node",
         [](Scene& s) {
             s.tree.OnStateChange = [&s](TBaseVTree&, TVTreeStates, TVTreeStates leave) {
                 if (leave.Contains(tsUpdating)) s.Once([&] { s.tree.AddChild(s.Named('A')); });
             };
             s.tree.BeginUpdate();
             s.tree.AddChild(s.Named('C'));
             s.tree.EndUpdate();
         }},
        // The focus leaving a deleted row, and a handler of that focus change
        // that opens or closes rows while the deletion is under way.
        {"DeleteNode of the focused row's parent, OnFocusChanged collapses the first row",
         [](Scene& s) {
             s.tree.SetFocusedNode(s.Named('a'));
             s.tree.OnFocusChanged = [&s](TBaseVTree& tree, PVNode node, TColumnIndex) {
                 if (node == nullptr) s.Once([&] { tree.SetExpanded(tree.GetFirst(), false); });
             };
             s.tree.DeleteNode(s.Named('A'));
         }},
        {"DeleteNode of the focused row's parent, OnFocusChanged expands it",
         [](Scene& s) {
             s.tree.SetFocusedNode(s.Named('c'));
             s.tree.OnFocusChanged = [&s](TBaseVTree& tree, PVNode node, TColumnIndex) {
                 if (node == nullptr) s.Once([&] { tree.SetExpanded(s.Named('B'), true); });
             };
             s.tree.DeleteNode(s.Named('B'));
         }},
        {"DeleteNode of the focused row's parent, OnFocusChanged adds from a stream",
         [](Scene& s) {
             cl::MemoryStream stream;
             s.tree.SaveToStream(stream, s.Named('B'));
             stream.SetPosition(0);
             s.tree.SetFocusedNode(s.Named('a'));
             s.tree.OnFocusChanged = [&s, &stream](TBaseVTree& tree, PVNode node, TColumnIndex) {
                 if (node == nullptr) s.Once([&] { tree.AddFromStream(stream, s.Named('Z')); });
             };
             s.tree.DeleteNode(s.Named('A'));
         }},
        // The scroll that follows a deletion.
        {"DeleteNode, OnScroll deletes the node",
         [](Scene& s) {
             s.tree.SetBounds(0, 0, 200, 40);
             s.tree.SetOffsetY(-1000);
             s.tree.OnScroll = [&s](TBaseVTree& tree, int, int) { s.Once([&] { tree.DeleteNode(s.Named('A')); }); };
             s.tree.DeleteNode(s.Named('A'));
         }},
        {"SetRootNodeCount smaller, OnFocusChanged hides a row of the deleted subtree",
         [](Scene& s) {
             s.tree.FullExpand();
             s.tree.SetFocusedNode(s.Named('d'));
             s.tree.OnFocusChanged = [&s](TBaseVTree& tree, PVNode node, TColumnIndex) {
                 if (node == nullptr)
                     s.Once([&] {
                         if (PVNode c = s.Named('c')) tree.SetVisible(c, false);
                     });
             };
             s.tree.SetRootNodeCount(1);
         }},
        // A handler that gives a node on its way out children again.
        {"DeleteNode of the focused row, OnFocusChanged adds a child to it",
         [](Scene& s) {
             s.tree.SetFocusedNode(s.Named('C'));
             s.tree.OnFocusChanged = [&s](TBaseVTree& tree, PVNode node, TColumnIndex) {
                 if (node == nullptr)
                     s.Once([&] {
                         if (PVNode c = s.Named('C')) tree.AddChild(c);
                     });
             };
             s.tree.DeleteNode(s.Named('C'));
         }},
        {"DeleteNode, OnStructureChange inserts a child into the node",
         [](Scene& s) {
             s.tree.OnStructureChange = [&s](TBaseVTree& tree, PVNode node, TChangeReason) {
                 if (node != nullptr && NameOf(tree, node) == 'A')
                     s.Once([&] { tree.InsertNode(node, amAddChildLast); });
             };
             s.tree.DeleteNode(s.Named('A'));
         }},
        {"ResetNode, OnStructureChange adds a child to the node",
         [](Scene& s) {
             s.tree.OnStructureChange = [&s](TBaseVTree& tree, PVNode node, TChangeReason) {
                 if (node != nullptr && NameOf(tree, node) == 'A') s.Once([&] { tree.AddChild(node); });
             };
             s.tree.ResetNode(s.Named('A'));
         }},
        // Children hidden where no update's end settles the parent's flag.
        {"SortTree, OnInitNode hides the only child",
         [](Scene& s) {
             s.tree.SetChildCount(s.Named('C'), 1);
             s.tree.OnInitNode = [&s](TBaseVTree& tree, PVNode, PVNode node, TVNodeInitStates&) {
                 if (node->Parent == s.Named('C')) s.Once([&] { tree.SetVisible(node, false); });
             };
             s.tree.SortTree(NoColumn, sdAscending);
         }},
        {"EndUpdate, OnStateChange leaving the update hides the children",
         [](Scene& s) {
             s.tree.OnStateChange = [&s](TBaseVTree& tree, TVTreeStates, TVTreeStates leave) {
                 if (leave.Contains(tsUpdating))
                     s.Once([&] {
                         tree.SetVisible(s.Named('a'), false);
                         tree.SetVisible(s.Named('b'), false);
                     });
             };
             s.tree.BeginUpdate();
             s.tree.EndUpdate();
         }},
        // A copy whose reading runs a handler that opens or closes rows.
        {"CopyTo, OnLoadNode collapses a node",
         [](Scene& s) {
             s.tree.OnSaveNode = [](TBaseVTree&, PVNode, cl::Stream& stream) { stream.WriteUInt8(7); };
             s.tree.OnLoadNode = [&s](TBaseVTree& tree, PVNode, cl::Stream& stream) {
                 stream.ReadUInt8();
                 s.Once([&] { tree.ToggleNode(s.Named('A')); });
             };
             s.tree.CopyTo(s.Named('A'), s.Named('Z'), amInsertAfter, false);
         }},
        // The pending change's state event, outside any operation, freeing
        // the node the change is about: OnChange reads what it is given.
        {"AddNodeToSelection, OnStateChange deletes the node and OnChange reads it",
         [](Scene& s) {
             PVNode b = s.Named('b');
             OnEnteringState(s, tsChangePending, [&s, b] { s.tree.DeleteNode(b); });
             s.tree.OnChange = [](TBaseVTree&, PVNode node) {
                 if (node != nullptr) {
                     EXPECT_TRUE(node->States.Contains(vsInitialized));
                 }
             };
             s.tree.AddNodeToSelection(b);
         }},
        // A node on its way out of its list is no place to insert beside.
        {"DeleteSelectedNodes, OnStateChange inserts beside the node being deleted",
         [](Scene& s) {
             PVNode b = s.Named('b');
             s.tree.SetSelected(b, true);
             s.tree.OnStateChange = [&s, b](TBaseVTree& tree, TVTreeStates enter, TVTreeStates) {
                 if (enter.Contains(tsUpdateHiddenChildrenNeeded)) s.Once([&] { tree.InsertNode(b, amInsertAfter); });
             };
             s.tree.DeleteSelectedNodes();
         }},
        // Children a handler gives back while the tree takes them away.
        {"ToggleNode, OnInitChildren adds a child and OnStructureChange adds one back",
         [](Scene& s) {
             PVNode c = s.Named('C');
             // A leaf that was toggled open is closed first.
             if (s.tree.Expanded(c)) s.tree.ToggleNode(c);
             c->States.Include(vsHasChildren);
             s.tree.OnInitChildren = [&s](TBaseVTree& tree, PVNode node, std::uint32_t&) {
                 s.Once([&] { tree.AddChild(node); });
             };
             s.tree.OnStructureChange = [](TBaseVTree& tree, PVNode node, TChangeReason reason) {
                 if (node != nullptr && reason == crChildDeleted && node->ChildCount == 0) tree.AddChild(node);
             };
             s.tree.ToggleNode(c);
         }},
        // The focus put back into a subtree being deleted, and a handler of
        // its leaving there that opens every row.
        {"DeleteNode, OnFocusChanged puts the focus back into the subtree and expands all",
         [](Scene& s) {
             PVNode b = s.Named('b');
             s.tree.SetFocusedNode(b);
             s.tree.OnFocusChanged = [&s, b](TBaseVTree& tree, PVNode node, TColumnIndex) {
                 if (node != nullptr) return;
                 if (!s.acted)
                     s.Once([&] { tree.SetFocusedNode(b); });
                 else
                     tree.FullExpand();
             };
             s.tree.DeleteNode(s.Named('A'));
         }},
        // A node of another tree is not this tree's to delete.
        {"DeleteNode of another tree's node",
         [](Scene& s) {
             ProbeTree other;
             other.SetRootNodeCount(3);
             PVNode foreign = other.GetFirst()->NextSibling;
             s.Once([&] { s.tree.DeleteNode(foreign); });
             EXPECT_EQ(s.refusals, 1);
             EXPECT_EQ(other.RootNodeCount(), 3u);
             EXPECT_TRUE(TreeInvariantsHold(other));
         }},
    };
}

class HandlerActionTest : public testing::TestWithParam<Case> {};

TEST_P(HandlerActionTest, TheTreeStaysWholeWhateverTheHandlerDoes) {
    Scene scene;
    GetParam().run(scene);
    scene.tree.ForgetHandlers();
    EXPECT_EQ(scene.tree.UpdateCount(), 0u);
    EXPECT_FALSE(scene.tree.TreeStates().Contains(tsUpdating)) << "an update state without an update";
    const testing::AssertionResult whole = TreeInvariantsHold(scene.tree);
    ASSERT_TRUE(whole);
    // A freed node kept in the selection would be read here.
    scene.tree.ClearSelection();
    scene.tree.SelectAll(false);
    EXPECT_TRUE(TreeInvariantsHold(scene.tree));
    scene.tree.Clear();
    EXPECT_EQ(scene.tree.VisibleCount(), 0u);
    EXPECT_EQ(scene.tree.SelectedCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(EventsAndActions, HandlerActionTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case>& info) {
                             std::string name;
                             for (char c : std::string(info.param.name))
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             return name;
                         });

} // namespace handler_actions
