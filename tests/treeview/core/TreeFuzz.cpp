/*
 * Drives one tree through a random sequence of operations that depends on the seed alone. For each
 * step Run lists the live nodes, lets Act carry out one operation and then lets Check judge the
 * tree, whether the operation succeeded or threw. The tree's events lead to MaybeAct, which may
 * call Act again from inside the running operation, so both levels share the random source, the
 * node list and the set of freed nodes. The first broken step ends the run, with a trace of the
 * operation and what the handlers did during it.
 */
#include "tests/treeview/core/TreeFuzz.h"

#include "tests/treeview/core/TreeInvariants.h"

#include "classlib/core/Exception.h"
#include "classlib/core/ScopeGuard.h"
#include "classlib/io/MemoryStream.h"

#include <functional>
#include <random>
#include <unordered_set>
#include <vector>

using namespace tv;

namespace tree_fuzz {

namespace {

// The tree of a run: it tells which nodes it freed, so that neither the
// driver nor its handlers pick a freed node.
class FuzzTree : public ProbeTree {
public:
    std::unordered_set<PVNode> freed;

protected:
    void DoFreeNode(PVNode node) override {
        // Noted before the base method runs, so a handler called from within it can no longer pick
        // this node. Only the address is kept and the node is not read again.
        freed.insert(node);
        ProbeTree::DoFreeNode(node);
    }
};

// A soft limit: it is tested before an operation, not after, so copying a large branch can still
// go past it.
constexpr std::uint32_t MaxNodes = 160;

class Run {
public:
    explicit Run(std::uint32_t seed) : random_(seed) {
        tree_.SetNodeDataSize(sizeof(void*));
        tree_.TreeOptions().SetSelectionOptions({toMultiSelect});
        tree_.SetBounds(0, 0, 200, 120);
        // Thirteen nodes, up to three levels deep. The handlers are installed afterwards, so
        // building this outline sets off no random operations and each seed starts from the same
        // tree.
        BuildOutline(tree_, "A(ab(c)d)B(e(fg))CD(h)E");
        InstallHandlers();
    }
    // Members are destroyed in reverse order, so trace_ and nodes_ are gone before tree_ is. A
    // handler called while the tree frees its nodes would use them, so the handlers have to go
    // first.
    ~Run() { tree_.ForgetHandlers(); }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    SeedResult Steps(int steps) {
        SeedResult result;
        for (int step = 0; step < steps; ++step) {
            // Must come before the operation: it renews the node list and empties the freed set
            // together, and AnyNode relies on the two belonging to the same step.
            Snapshot();
            handlerActions_ = 0;
            try {
                Act(Below(kOperations));
            } catch (const cl::Exception&) {
                ++result.refusals;
            }
            result.steps = step + 1;
            std::string wrong = Check();
            if (!wrong.empty()) {
                // Reads for example "step 12 (DeleteNode [OnFreeNode: AddChild refused]): an
                // update left open; ".
                result.broken = "step " + std::to_string(step) + " (" + lastOperation_ + trace_ + "): " + wrong;
                return result;
            }
        }
        return result;
    }

private:
    // Has to agree with the entries of kNames and the cases in Act, where the default case is
    // number 29. The range drawn inside Update is derived from it as well.
    static constexpr int kOperations = 30;

    // The distribution includes both ends, hence bound - 1. A bound of 0 would wrap round to the
    // full 32-bit range, so callers must pass at least 1. The standard leaves the distribution's
    // algorithm open, so a seed may run differently with another standard library.
    std::uint32_t Below(std::uint32_t bound) {
        return std::uniform_int_distribution<std::uint32_t>(0, bound - 1)(random_);
    }
    bool Chance(int percent) { return static_cast<int>(Below(100)) < percent; }

    void Snapshot() {
        tree_.freed.clear();
        nodes_.clear();
        // Walks with the NoInit methods, so that taking the list does not itself initialise nodes.
        for (PVNode run = tree_.GetFirstNoInit(); run != nullptr; run = tree_.GetNextNoInit(run)) nodes_.push_back(run);
    }

    // A node of the tree as the step began that no one freed since, or none.
    PVNode AnyNode() {
        // Gives up after four draws, so null can come back although live nodes remain: with half
        // of the listed nodes freed, that happens once in 16 calls. Nodes added during the step
        // are not in the list and are first picked in the next one.
        for (int attempt = 0; attempt < 4 && !nodes_.empty(); ++attempt) {
            PVNode node = nodes_[Below(static_cast<std::uint32_t>(nodes_.size()))];
            if (!tree_.freed.contains(node)) return node;
        }
        return nullptr;
    }

    bool Roomy() const { return tree_.RootNode()->TotalCount < MaxNodes; }

    // Gathers all the faults it finds into one text, and an empty text means the tree is whole. It
    // runs between operations, when no update may be open and none of the listed states may still
    // be entered.
    std::string Check() {
        std::string wrong;
        if (tree_.UpdateCount() != 0) wrong += "an update left open; ";
        if (tree_.TreeStates().Intersects({tsUpdating, tsToggling, tsExpanding, tsCollapsing, tsIterating,
                                           tsCheckPropagation, tsSynchMode, tsUpdateHiddenChildrenNeeded}))
            wrong += "an operation's state left entered; ";
        if (tree_.RootNode()->States.Intersects({vsClearing, vsDeleting})) wrong += "the root left marked; ";
        const testing::AssertionResult whole = TreeInvariantsHold(tree_);
        if (!whole) wrong += whole.message();
        return wrong;
    }

    // One operation of the tree on random nodes; the same list serves the
    // driver and the handlers.

    static constexpr const char* kNames[] = {
        "AddChild",        "InsertNode",     "DeleteNode",     "DeleteChildren", "SetChildCount", "SetRootCount",
        "MoveTo",          "CopyTo",         "Sort",           "SortTree",       "ToggleNode",    "FullExpand",
        "FullCollapse",    "SetVisible",     "SetNodeHeight",  "SetSelected",    "SelectAll",     "ClearSelection",
        "InvertSelection", "DeleteSelected", "SetFocusedNode", "SelectRange",    "ToggleRange",   "Update",
        "AddFromStream",   "Clear",          "SetCheckState",  "ResetNode",      "ReinitNode",    "SaveToStream"};

    void Act(std::uint32_t which) {
        // Only the driver's own operations start a new report; a handler's operation is added to
        // the trace instead. The two operations inside Update also count as the driver's when the
        // driver chose Update, so the report then names the last one begun.
        if (handlerDepth_ == 0) {
            lastOperation_ = kNames[which];
            trace_.clear();
        }
        const TVTNodeAttachMode modes[] = {amInsertBefore, amInsertAfter, amAddChildFirst, amAddChildLast};
        switch (which) {
        case 0:
            // A null parent, here drawn on purpose in at least a fifth of the calls, adds a node
            // at the top level.
            if (Roomy()) tree_.AddChild(Chance(20) ? nullptr : AnyNode(), Name());
            break;
        case 1:
            if (PVNode node = AnyNode(); node != nullptr && Roomy()) tree_.InsertNode(node, modes[Below(4)], Name());
            break;
        case 2:
            if (PVNode node = AnyNode()) tree_.DeleteNode(node);
            break;
        case 3:
            if (PVNode node = AnyNode()) tree_.DeleteChildren(node, Chance(50));
            break;
        case 4:
            if (PVNode node = AnyNode(); node != nullptr && Roomy()) tree_.SetChildCount(node, Below(4));
            break;
        case 5:
            // Also runs half of the time in a full tree, because a count of 0 to 7 can shrink the
            // tree as well as let it grow.
            if (Roomy() || Chance(50)) tree_.SetRootNodeCount(Below(8));
            break;
        case 6: {
            PVNode source = AnyNode();
            PVNode target = AnyNode();
            // Nothing here keeps the target from being null, the source itself or a node below it.
            // Such pairs are left for the tree to handle or refuse.
            if (source != nullptr) tree_.MoveTo(source, target, modes[Below(4)], Chance(20));
            break;
        }
        case 7: {
            PVNode source = AnyNode();
            PVNode target = AnyNode();
            if (source != nullptr && Roomy()) tree_.CopyTo(source, target, modes[Below(4)], Chance(20));
            break;
        }
        case 8:
            tree_.Sort(AnyNode(), NoColumn, Chance(50) ? sdAscending : sdDescending);
            break;
        case 9:
            tree_.SortTree(NoColumn, Chance(50) ? sdAscending : sdDescending);
            break;
        case 10:
            if (PVNode node = AnyNode()) tree_.ToggleNode(node);
            break;
        case 11:
            tree_.FullExpand(AnyNode());
            break;
        case 12:
            tree_.FullCollapse(AnyNode());
            break;
        case 13:
            if (PVNode node = AnyNode()) tree_.SetVisible(node, Chance(60));
            break;
        case 14:
            if (PVNode node = AnyNode()) tree_.SetNodeHeight(node, 10 + Below(30));
            break;
        case 15:
            if (PVNode node = AnyNode()) tree_.SetSelected(node, Chance(70));
            break;
        case 16:
            tree_.SelectAll(Chance(50));
            break;
        case 17:
            tree_.ClearSelection();
            break;
        case 18:
            tree_.InvertSelection(Chance(50));
            break;
        case 19:
            tree_.DeleteSelectedNodes();
            break;
        case 20:
            tree_.SetFocusedNode(AnyNode());
            break;
        case 21:
            if (PVNode end = AnyNode()) tree_.SelectNodeRange(tree_.RangeAnchor(), end, Chance(30));
            break;
        case 22:
            if (PVNode end = AnyNode()) tree_.ToggleNodeRange(tree_.RangeAnchor(), end);
            break;
        case 23: {
            tree_.BeginUpdate();
            {
                // Closes the update if one of the two operations throws, as the step would
                // otherwise end with an update open. The quiet form is used because this runs
                // during unwinding, where a second exception would end the process.
                auto endQuietly = cl::MakeScopeGuard([this] { tree_.EndUpdateQuietly(); });
                // Draws from 0 to 22, which leaves out Update, number 23, and everything after it,
                // so updates do not nest without end. An operation added to the list moves this
                // limit.
                Act(Below(kOperations - 7));
                Act(Below(kOperations - 7));
                endQuietly.Dismiss();
            }
            // Called after the guard is dismissed and out of scope, so an error raised here
            // reaches the step's caller in the normal way and the update is not closed twice.
            tree_.EndUpdate();
            break;
        }
        case 24: {
            cl::MemoryStream stream;
            PVNode source = AnyNode();
            tree_.SaveToStream(stream, source);
            stream.SetPosition(0);
            // The target is drawn after the save, so a node that a handler freed while saving is
            // not chosen.
            if (Roomy()) tree_.AddFromStream(stream, AnyNode());
            break;
        }
        case 25:
            // Kept rare for the driver, as an emptied tree leaves later steps little to work on.
            if (Chance(handlerDepth_ > 0 ? 30 : 10)) tree_.Clear();
            break;
        case 26:
            if (PVNode node = AnyNode()) {
                // Set directly on the node, so that the state given next belongs to a node with a
                // check box.
                node->CheckType = ctCheckBox;
                tree_.SetCheckState(node, Chance(50) ? csCheckedNormal : csUncheckedNormal);
            }
            break;
        case 27:
            if (PVNode node = AnyNode()) tree_.ResetNode(node);
            break;
        case 28:
            if (PVNode node = AnyNode()) tree_.ReinitNode(node, Chance(50));
            break;
        default: {
            cl::MemoryStream stream;
            tree_.SaveToStream(stream, AnyNode());
            break;
        }
        }
    }

    // The letter itself is the pointer's value, from a to z. No memory stands behind it, so there
    // is nothing to free.
    void* Name() { return reinterpret_cast<void*>(static_cast<std::uintptr_t>('a' + Below(26))); }

    // Every event: now and then one random operation, never from inside
    // another handler's operation, and a few a step at most. Now and then the
    // handler throws instead, or lets the tree's refusal out: the error goes
    // through the operation that raised the event to the step's caller.
    void MaybeAct(const char* event) {
        // The draw comes last, so a blocked call uses up no random number. The depth test keeps
        // handlerDepth_ at 0 or 1.
        if (handlerDepth_ > 0 || handlerActions_ >= 3 || !Chance(8)) return;
        ++handlerActions_;
        ++handlerDepth_;
        // Set up before anything can throw, so the bracket is closed and the depth lowered on
        // every way out. A depth left at 1 would silence all handlers for the rest of the run.
        const auto leave = cl::MakeScopeGuard([this] {
            trace_ += "]";
            --handlerDepth_;
        });
        // All three values are drawn before the branch, so each acting handler uses the same draws
        // here whichever way it goes. Throwing comes first: 15 in 100 throw, 34 let a refusal out
        // and 51 catch it.
        const bool throws = Chance(15);
        const bool letsOut = Chance(40);
        const std::uint32_t which = Below(kOperations);
        trace_ += std::string(" [") + event + ": " + (throws ? "throws" : kNames[which]);
        if (throws) throw cl::Exception(u"The handler refuses.");
        if (letsOut) {
            trace_ += " unguarded";
            Act(which);
            return;
        }
        try {
            Act(which);
        } catch (const cl::Exception&) {
            // A refusal is an answer a handler may get.
            trace_ += " refused";
        }
    }

    // The handlers leave their reference parameters alone, apart from the result of a comparison.
    // They therefore never forbid an operation through its flag and refuse only by throwing.
    void InstallHandlers() {
        tree_.OnInitNode = [this](TBaseVTree&, PVNode, PVNode, TVNodeInitStates&) { MaybeAct("OnInitNode"); };
        tree_.OnInitChildren = [this](TBaseVTree&, PVNode, std::uint32_t&) { MaybeAct("OnInitChildren"); };
        tree_.OnFreeNode = [this](TBaseVTree&, PVNode) { MaybeAct("OnFreeNode"); };
        tree_.OnNodeMoving = [this](TBaseVTree&, PVNode, PVNode, bool&) { MaybeAct("OnNodeMoving"); };
        tree_.OnNodeMoved = [this](TBaseVTree&, PVNode) { MaybeAct("OnNodeMoved"); };
        tree_.OnNodeCopying = [this](TBaseVTree&, PVNode, PVNode, bool&) { MaybeAct("OnNodeCopying"); };
        tree_.OnNodeCopied = [this](TBaseVTree&, PVNode) { MaybeAct("OnNodeCopied"); };
        tree_.OnFocusChanged = [this](TBaseVTree&, PVNode, TColumnIndex) { MaybeAct("OnFocusChanged"); };
        tree_.OnFocusChanging = [this](TBaseVTree&, PVNode, PVNode, TColumnIndex, TColumnIndex, bool&) {
            MaybeAct("OnFocusChanging");
        };
        tree_.OnStateChange = [this](TBaseVTree&, TVTreeStates, TVTreeStates) { MaybeAct("OnStateChange"); };
        tree_.OnStructureChange = [this](TBaseVTree&, PVNode, TChangeReason) { MaybeAct("OnStructureChange"); };
        tree_.OnChange = [this](TBaseVTree&, PVNode) { MaybeAct("OnChange"); };
        tree_.OnExpanding = [this](TBaseVTree&, PVNode, bool&) { MaybeAct("OnExpanding"); };
        tree_.OnExpanded = [this](TBaseVTree&, PVNode) { MaybeAct("OnExpanded"); };
        tree_.OnCollapsing = [this](TBaseVTree&, PVNode, bool&) { MaybeAct("OnCollapsing"); };
        tree_.OnCollapsed = [this](TBaseVTree&, PVNode) { MaybeAct("OnCollapsed"); };
        tree_.OnCompareNodes = [this](TBaseVTree& tree, PVNode n1, PVNode n2, TColumnIndex, int& result) {
            MaybeAct("OnCompareNodes");
            // Set after the random operation and from the names alone, so the order stays
            // consistent: a against c gives -2, c against a gives 2.
            result = NameOf(tree, n1) - NameOf(tree, n2);
        };
        tree_.OnUpdating = [this](TBaseVTree&, TVTUpdateState) { MaybeAct("OnUpdating"); };
        tree_.OnResetNode = [this](TBaseVTree&, PVNode) { MaybeAct("OnResetNode"); };
        tree_.OnMeasureItem = [this](TBaseVTree&, PVNode, int&) { MaybeAct("OnMeasureItem"); };
        tree_.OnChecking = [this](TBaseVTree&, PVNode, TCheckState&, bool&) { MaybeAct("OnChecking"); };
        tree_.OnChecked = [this](TBaseVTree&, PVNode) { MaybeAct("OnChecked"); };
        tree_.OnSaveNode = [this](TBaseVTree&, PVNode, cl::Stream& stream) {
            // One byte for each node, written before a handler may throw. OnLoadNode reads exactly
            // one byte back, so the two must change together.
            stream.WriteUInt8(7);
            MaybeAct("OnSaveNode");
        };
        tree_.OnLoadNode = [this](TBaseVTree&, PVNode, cl::Stream& stream) {
            stream.ReadUInt8();
            MaybeAct("OnLoadNode");
        };
        tree_.OnScroll = [this](TBaseVTree&, int, int) { MaybeAct("OnScroll"); };
        tree_.OnShowScrollbar = [this](TBaseVTree&, TVTScrollBar, bool) { MaybeAct("OnShowScrollbar"); };
    }

    std::mt19937 random_;
    FuzzTree tree_;
    std::vector<PVNode> nodes_;
    // Above 0 while a handler's operation runs. Act also uses it to tell such an operation from
    // the driver's own.
    int handlerDepth_ = 0;
    int handlerActions_ = 0;
    std::string lastOperation_;
    // The handlers' operations of the step under way.
    std::string trace_;
};

} // namespace

SeedResult RunSeed(std::uint32_t seed, int steps) {
    // Each call has its own tree and random source, so a seed found broken can be run alone,
    // without the seeds before it.
    Run run(seed);
    return run.Steps(steps);
}

} // namespace tree_fuzz
