// The tree's OLE drags: when a drag armed by a button-down starts (real
// button and move messages to the tree), which points of a report-mode row
// take a drop, what becomes of a handler's exception inside the drop target's
// calls, and of the object a handler hands back while it frees the tree.
#include "classlib/core/Exception.h"
#include "classlib/gui/graphics/TImageList.h"
#include "tests/support/CallerErrorWatch.h"
#include "tests/support/FreedMemoryScrub.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/treeview/transfer/TransferSupport.h"
#include "treeview/columns/TVTHeader.h"
#include "treeview/columns/TVTreeColumns.h"
#include "treeview/transfer/TVTDataObject.h"
#include "treeview/transfer/TVTDragManager.h"

#include <gtest/gtest.h>

#include <ole2.h>

#include <functional>
#include <memory>
#include <vector>

using namespace tv;
using namespace transfertest;

namespace {

// Every label is this wide, so that a row has room beside its label.
constexpr int kDragLabelWidth = 40;
// A label's left end on a top-level row without images: the root's indent
// (18) and the margin (4).
constexpr int kDragLabelLeft = 22;

// A tagged tree with 40-pixel labels and, on request, a state and a normal
// image in every row's main column. It records where its drags start; its
// drag loop ends at once, as the system's does once the button is released
// (the release goes to the loop, not to the tree).
class OleDragTree : public TagTree {
public:
    bool images = false;
    std::vector<cl::TPoint> started;

    int NodeContentWidth(PVNode, TColumnIndex) override { return kDragLabelWidth; }
    bool NodeHasImage(PVNode, TVTImageKind kind, TColumnIndex column) override {
        return images && kind != ikOverlay && column <= 0;
    }
    void RunOleDrag(cl::TPoint p) override {
        started.push_back(p);
        TagTree::RunOleDrag(p);
    }

protected:
    void RunDragAndDrop(DWORD, IDataObject*, DWORD& effect) override { effect = DROPEFFECT_NONE; }
};

// The tree alone on a shown form, three top-level rows 1 2 3.
class OleDragScene {
public:
    explicit OleDragScene(bool acceptDrops = true) : tree(std::make_unique<OleDragTree>()) {
        if (!acceptDrops)
            tree->TreeOptions().SetMiscOptions(tree->TreeOptions().MiscOptions() - TVTMiscOptions{toAcceptOLEDrop});
        tree->SetBounds(10, 10, 240, 160);
        tree->SetParent(form.get());
        tree->HandleNeeded();
        for (int tag : {1, 2, 3}) tree->AddTagged(nullptr, tag);
    }
    ~OleDragScene() {
        if (tree) tree->SetParent(nullptr);
    }
    OleDragScene(const OleDragScene&) = delete;
    OleDragScene& operator=(const OleDragScene&) = delete;

    // Client points of the tree: the middle of a row, and a point on its label.
    int RowY(int row) const { return row * static_cast<int>(tree->DefaultNodeHeight()) + 9; }
    cl::TPoint OnLabel(int row) const { return {kDragLabelLeft + 10, RowY(row)}; }
    void Send(UINT msg, cl::TPoint p, WPARAM keys = 0) {
        ::SendMessageW(tree->Handle(), msg, keys, MAKELPARAM(p.X, p.Y));
    }
    void Click(cl::TPoint p) {
        Send(WM_LBUTTONDOWN, p, MK_LBUTTON);
        Send(WM_LBUTTONUP, p);
    }
    void AllowDrags() {
        tree->OnDragAllowed = [](TBaseVTree&, PVNode, TColumnIndex, bool& allowed) { allowed = true; };
    }

    cl::OleInitializer ole;
    std::unique_ptr<cl::TForm> form{wintest::MakeShownForm(300, 220)};
    std::unique_ptr<OleDragTree> tree;
};

// How a button-down arms the drag, and the threshold it then has.
struct DragArming {
    const char* name;
    std::function<void(OleDragScene&)> beforePress;
    std::function<void(OleDragScene&)> afterPress;
    int threshold;
};

} // namespace

// --- the start of a drag armed by the button-down

TEST(OleDragStart, AnArmedDragStartsOnlyOnceTheMouseMovedTheThresholdInXOrY) {
    const int system = ::GetSystemMetrics(SM_CXDRAG);
    const DragArming armings[] = {
        {"the drag allowed by the handler", [](OleDragScene& s) { s.AllowDrags(); }, [](OleDragScene&) {}, system},
        {"BeginDrag after the press", [](OleDragScene&) {}, [](OleDragScene& s) { s.tree->BeginDrag(false, 12); }, 12},
    };
    struct Move {
        int dx;
        int dy;
    };
    for (const DragArming& arming : armings) {
        SCOPED_TRACE(arming.name);
        const int t = arming.threshold;
        // Each row: moves one pixel short of the threshold (none starts the
        // drag), then the one that reaches it.
        const std::vector<std::vector<Move>> paths = {
            {{t - 1, 0}, {t, 0}},
            {{0, t - 1}, {0, t}},
            {{-(t - 1), 0}, {-t, 0}},
            {{0, -(t - 1)}, {0, -t}},
            {{t - 1, t - 1}, {-(t - 1), 1 - t}, {t - 1, t}},
        };
        for (const std::vector<Move>& path : paths) {
            OleDragScene s;
            arming.beforePress(s);
            int dataObjects = 0;
            s.tree->OnCreateDataObject = [&](TBaseVTree&, IDataObject*&) { ++dataObjects; };
            s.Send(WM_LBUTTONDOWN, s.OnLabel(1), MK_LBUTTON);
            arming.afterPress(s);
            ASSERT_TRUE(s.tree->TreeStates().Contains(tsOLEDragPending));
            EXPECT_EQ(s.tree->DragThreshold(), t);
            for (std::size_t i = 0; i < path.size(); ++i) {
                const bool last = i + 1 == path.size();
                const cl::TPoint to{s.OnLabel(1).X + path[i].dx, s.OnLabel(1).Y + path[i].dy};
                s.Send(WM_MOUSEMOVE, to, MK_LBUTTON);
                EXPECT_EQ(s.tree->started.size(), last ? 1u : 0u) << "move " << i;
                EXPECT_EQ(dataObjects, last ? 1 : 0) << "move " << i;
                EXPECT_EQ(s.tree->TreeStates().Contains(tsOLEDragPending), !last) << "move " << i;
            }
            // The drag starts where the button went down.
            ASSERT_EQ(s.tree->started.size(), 1u);
            EXPECT_EQ(s.tree->started[0], s.OnLabel(1));
            EXPECT_FALSE(s.tree->TreeStates().Contains(tsOLEDragging));
            // The drag loop took the button's release, as the system's does.
            EXPECT_FALSE(s.tree->TreeStates().Contains(tsLeftButtonDown)) << "the button is still down for the tree";
        }
    }
}

TEST(OleDragStart, AReleaseShortOfTheThresholdIsAClickAndTheNextClickActs) {
    OleDragScene s;
    s.AllowDrags();
    for (int tag : {1, 2, 3}) s.tree->SetSelected(s.tree->FindTag(tag), true);
    const int t = ::GetSystemMetrics(SM_CXDRAG);
    const cl::TPoint short1{s.OnLabel(1).X + t - 1, s.OnLabel(1).Y};
    // A press on a selected row of a multiple selection keeps it while a
    // drag may still come.
    s.Send(WM_LBUTTONDOWN, s.OnLabel(1), MK_LBUTTON);
    ASSERT_TRUE(s.tree->TreeStates().Contains(tsOLEDragPending));
    EXPECT_EQ(s.tree->SelectedCount(), 3);
    s.Send(WM_MOUSEMOVE, short1, MK_LBUTTON);
    s.Send(WM_LBUTTONUP, short1);
    EXPECT_FALSE(s.tree->TreeStates().Intersects({tsOLEDragPending, tsOLEDragging, tsClearPending}));
    EXPECT_EQ(s.tree->SelectedCount(), 1) << "the release was a click on the row";
    EXPECT_TRUE(s.tree->Selected(s.tree->FindTag(2)));
    // Moving on without the button starts nothing.
    s.Send(WM_MOUSEMOVE, {s.OnLabel(1).X + 3 * t, s.OnLabel(1).Y + 3 * t});
    EXPECT_TRUE(s.tree->started.empty());
    // The next click selects and focuses its row as any click does.
    s.Click(s.OnLabel(2));
    EXPECT_EQ(s.tree->FocusedNode(), s.tree->FindTag(3));
    EXPECT_EQ(s.tree->SelectedCount(), 1);
    EXPECT_TRUE(s.tree->Selected(s.tree->FindTag(3)));
    EXPECT_TRUE(s.tree->started.empty());
    // And a press there arms a drag again, which the threshold starts.
    s.Send(WM_LBUTTONDOWN, s.OnLabel(2), MK_LBUTTON);
    s.Send(WM_MOUSEMOVE, {s.OnLabel(2).X, s.OnLabel(2).Y + t}, MK_LBUTTON);
    ASSERT_EQ(s.tree->started.size(), 1u);
    EXPECT_EQ(s.tree->started[0], s.OnLabel(2));
    s.Send(WM_LBUTTONUP, {s.OnLabel(2).X, s.OnLabel(2).Y + t});
}

// --- drops in report mode

namespace {

// The tree's own selection as the drag's data, and its drop target, both
// with the references the test holds; the tree accepts every drag and
// records what each drop is told.
struct DropOnItself {
    explicit DropOnItself(OleDragScene& s) : scene(s) {
        s.tree->SetSelected(s.tree->FindTag(1), true);
        data = DragDataObject(*s.tree);
        s.tree->DragManager()->QueryInterface(IID_IDropTarget, reinterpret_cast<void**>(&target));
        s.tree->OnDragOver = [](TBaseVTree&, TBaseVTree*, cl::TShiftState, cl::TDragState, cl::TPoint, TDropMode,
                                DWORD&, bool& accept) { accept = true; };
        s.tree->OnDragDrop = [this](TBaseVTree& tree, TBaseVTree*, IDataObject*, const TFormatArray&, cl::TShiftState,
                                    cl::TPoint, DWORD&, TDropMode mode) {
            droppedOn = static_cast<OleDragTree&>(tree).DropTargetNode();
            droppedMode = mode;
            ++drops;
        };
    }
    ~DropOnItself() {
        target->Release();
        data->Release();
    }
    DropOnItself(const DropOnItself&) = delete;
    DropOnItself& operator=(const DropOnItself&) = delete;

    POINTL Screen(cl::TPoint p) const {
        const cl::TPoint on = scene.tree->ClientToScreen(p);
        return POINTL{on.X, on.Y};
    }

    OleDragScene& scene;
    IDataObject* data = nullptr;
    IDropTarget* target = nullptr;
    PVNode droppedOn = nullptr;
    TDropMode droppedMode = dmNowhere;
    int drops = 0;
};

struct ReportDropCase {
    const char* name;
    int x;
    bool withColumnsOnly; // the point lies in the second column
    bool reportTakes; // in report mode the row is the drop target
    TDropMode plainMode; // the drop mode without report mode
};

} // namespace

TEST(OleDragReportMode, OnlyTheMainColumnsLabelOrImagesOfARowTakeADrop) {
    // The second row's upper half, at points across it: the root's indent
    // (0..17), the margin (18..21), a state image (22..39), a normal image
    // (40..57), the label (58..97), the rest of the main column (to 149);
    // the second column (from 150) has its margin and its label (154..193).
    const ReportDropCase cases[] = {
        {"the indent", 8, false, false, dmAbove},
        {"the margin", 20, false, false, dmAbove},
        {"the state image", 30, false, true, dmOnNode},
        {"the normal image", 48, false, true, dmOnNode},
        {"the label", 70, false, true, dmOnNode},
        {"right of the label", 120, false, false, dmAbove},
        {"the second column's label", 170, true, false, dmOnNode},
        {"right of the second column's label", 215, true, false, dmAbove},
    };
    cl::TImageList normal(nullptr, 16, 16);
    cl::TImageList states(nullptr, 16, 16);
    for (const bool columns : {true, false}) {
        for (const bool report : {true, false}) {
            for (const ReportDropCase& c : cases) {
                if (c.withColumnsOnly && !columns) continue;
                SCOPED_TRACE(testing::Message() << c.name << (columns ? ", two columns" : ", no columns")
                                                << (report ? ", report mode" : ", plain"));
                OleDragScene s;
                s.tree->images = true;
                s.tree->SetImages(&normal);
                s.tree->SetStateImages(&states);
                if (columns) {
                    s.tree->Header().Columns().Add().SetWidth(150);
                    s.tree->Header().Columns().Add().SetWidth(90);
                }
                if (report)
                    s.tree->TreeOptions().SetMiscOptions(s.tree->TreeOptions().MiscOptions() +
                                                         TVTMiscOptions{toReportMode});
                DropOnItself drag(s);
                const int upperHalf = s.RowY(1) - 4;
                const POINTL at = drag.Screen({c.x, upperHalf});
                PVNode row = s.tree->FindTag(2);
                const bool taken = !report || c.reportTakes;
                const TDropMode mode = !taken ? dmNowhere : c.plainMode;

                DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
                ASSERT_EQ(drag.target->DragEnter(drag.data, MK_LBUTTON, at, &effect), S_OK);
                effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
                ASSERT_EQ(drag.target->DragOver(MK_LBUTTON, at, &effect), S_OK);
                EXPECT_EQ(s.tree->DropTargetNode(), taken ? row : nullptr);
                EXPECT_EQ(s.tree->LastDropMode(), mode);
                effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
                ASSERT_EQ(drag.target->Drop(drag.data, 0, at, &effect), S_OK);
                ASSERT_EQ(drag.drops, 1);
                EXPECT_EQ(drag.droppedOn, taken ? row : nullptr);
                EXPECT_EQ(drag.droppedMode, mode);
                s.tree->SetImages(nullptr);
                s.tree->SetStateImages(nullptr);
            }
        }
    }
}

// --- exceptions inside the drop target's calls

namespace {

struct DropTargetThrowCase {
    const char* name;
    // Sets the handler that throws, on the scene's tree.
    std::function<void(OleDragScene&)> hook;
    // The calls up to the one whose handler throws; answers that one's result.
    std::function<HRESULT(DropOnItself&, POINTL at)> calls;
    HRESULT expected;
    int reported; // how often the application's exception handler hears of it
    bool systemLeaves; // after this failure the system still ends the drag with a leave
};

void ThrowOn(OleDragScene& s, cl::TDragState throwing) {
    s.tree->OnDragOver = [throwing](TBaseVTree&, TBaseVTree*, cl::TShiftState, cl::TDragState state, cl::TPoint,
                                    TDropMode, DWORD&, bool& accept) {
        if (state == throwing) throw cl::Exception(u"drag over failed");
        accept = true;
    };
}

HRESULT Enter(DropOnItself& d, POINTL at) {
    DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    return d.target->DragEnter(d.data, MK_LBUTTON, at, &effect);
}

HRESULT Over(DropOnItself& d, POINTL at) {
    DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    return d.target->DragOver(MK_LBUTTON, at, &effect);
}

HRESULT Drop(DropOnItself& d, POINTL at) {
    DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    return d.target->Drop(d.data, 0, at, &effect);
}

} // namespace

TEST(OleDragHandlerErrors, AnExceptionInsideTheDropTargetsCallsBecomesItsResultAndADropReportsIt) {
    constexpr HRESULT unexpected = static_cast<HRESULT>(0x8000FFFF);
    const DropTargetThrowCase cases[] = {
        {"OnDragOver while entering", [](OleDragScene& s) { ThrowOn(s, cl::dsDragEnter); },
         [](DropOnItself& d, POINTL at) { return Enter(d, at); }, unexpected, 0, false},
        {"OnDragOver while moving", [](OleDragScene& s) { ThrowOn(s, cl::dsDragMove); },
         [](DropOnItself& d, POINTL at) {
             EXPECT_EQ(Enter(d, at), S_OK);
             return Over(d, at);
         },
         unexpected, 0, true},
        {"OnScroll while the drag scrolls the rows",
         [](OleDragScene& s) {
             for (int tag = 4; tag <= 40; ++tag) s.tree->AddTagged(nullptr, tag);
             s.tree->TreeOptions().SetAutoOptions(s.tree->TreeOptions().AutoOptions() + TVTAutoOptions{toAutoScroll});
             s.tree->SetAutoScrollDelay(0);
             s.tree->OnScroll = [](TBaseVTree&, int, int) { throw cl::Exception(u"scroll failed"); };
         },
         [](DropOnItself& d, POINTL) {
             // Close to the bottom edge the drag scrolls the rows up.
             const POINTL nearBottom = d.Screen({30, d.scene.tree->ClientHeight() - 3});
             EXPECT_EQ(Enter(d, nearBottom), S_OK);
             return Over(d, nearBottom);
         },
         unexpected, 0, true},
        {"OnDragOver while leaving", [](OleDragScene& s) { ThrowOn(s, cl::dsDragLeave); },
         [](DropOnItself& d, POINTL at) {
             EXPECT_EQ(Enter(d, at), S_OK);
             return d.target->DragLeave();
         },
         unexpected, 0, false},
        // The drop runs the move first; its failure fails the drop.
        {"OnDragOver while dropping", [](OleDragScene& s) { ThrowOn(s, cl::dsDragMove); },
         [](DropOnItself& d, POINTL at) {
             EXPECT_EQ(Enter(d, at), S_OK);
             return Drop(d, at);
         },
         E_FAIL, 0, false},
        {"OnDragDrop",
         [](OleDragScene& s) {
             s.tree->OnDragDrop = [](TBaseVTree&, TBaseVTree*, IDataObject*, const TFormatArray&, cl::TShiftState,
                                     cl::TPoint, DWORD&, TDropMode) { throw cl::Exception(u"drop failed"); };
         },
         [](DropOnItself& d, POINTL at) {
             EXPECT_EQ(Enter(d, at), S_OK);
             return Drop(d, at);
         },
         unexpected, 1, false},
    };
    int reported = 0;
    const auto onException = wintest::App().OnException;
    wintest::App().OnException = [&](cl::TObject*, std::exception_ptr) { ++reported; };
    for (const DropTargetThrowCase& c : cases) {
        SCOPED_TRACE(c.name);
        reported = 0;
        OleDragScene s;
        DropOnItself drag(s);
        c.hook(s);
        const POINTL at = drag.Screen(s.OnLabel(0));
        HRESULT result = S_OK;
        EXPECT_NO_THROW(result = c.calls(drag, at));
        EXPECT_EQ(result, c.expected);
        EXPECT_EQ(reported, c.reported);
        // A failed enter, a leave and a drop end the drag over the window.
        if (c.systemLeaves) {
            EXPECT_EQ(drag.target->DragLeave(), S_OK);
        }
        EXPECT_FALSE(s.tree->DragManager()->IsDropTarget());
        EXPECT_EQ(s.tree->DropTargetNode(), nullptr);
        drag.data->AddRef();
        EXPECT_EQ(drag.data->Release(), 1u) << "the drop target still holds the drag's data";
    }
    wintest::App().OnException = onException;
}

// --- a handler that frees the tree while the drag asks it for an object

namespace {

struct FreeingMakerCase {
    const char* name;
    // Sets the handler: it makes its object, keeps a reference of the
    // test's own in own, hands the object to the tree and frees the tree.
    std::function<void(OleDragScene& s, IUnknown*& own, std::function<void()> freeTree)> hook;
};

} // namespace

TEST(OleDragHandlerFrees, TheObjectAHandlerHandsBackAsItFreesTheTreeIsReleased) {
    const FreeingMakerCase cases[] = {
        {"OnCreateDragManager",
         [](OleDragScene& s, IUnknown*& own, std::function<void()> freeTree) {
             s.tree->OnCreateDragManager = [&own, freeTree](TBaseVTree& sender, IVTDragManager*& manager) {
                 manager = new TVTDragManager(static_cast<TVTWindowTree&>(sender));
                 manager->AddRef();
                 own = manager;
                 freeTree();
             };
         }},
        {"OnCreateDataObject",
         [](OleDragScene& s, IUnknown*& own, std::function<void()> freeTree) {
             s.tree->OnCreateDataObject = [&own, freeTree](TBaseVTree& sender, IDataObject*& dataObject) {
                 dataObject = new TVTDataObject(static_cast<TVTWindowTree&>(sender), false);
                 dataObject->AddRef();
                 own = dataObject;
                 freeTree();
             };
         }},
    };
    for (const FreeingMakerCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Without OLE drops the window makes no drag manager: the drag asks
        // for it first.
        OleDragScene s(false);
        s.AllowDrags();
        // Automatic scrolling asks on every move whether a drag is over the tree.
        s.tree->TreeOptions().SetAutoOptions(s.tree->TreeOptions().AutoOptions() + TVTAutoOptions{toAutoScroll});
        testing_support::FreedMemoryScrub scrub;
        // The tree deleted outright inside its own event is the caller's
        // error, named; the drag still survives it.
        testing_support::ExpectCallerErrors named;
        IUnknown* own = nullptr;
        c.hook(s, own, [&] {
            s.tree.reset();
            scrub.Scrub({sizeof(OleDragTree)});
        });
        const cl::TPoint press = s.OnLabel(0);
        const HWND window = s.tree->Handle();
        ::SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(press.X, press.Y));
        ::SendMessageW(window, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(press.X, press.Y + 1));
        ASSERT_NE(s.tree, nullptr) << "asked for its object before the drag started";
        ::SendMessageW(window, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(press.X, press.Y + 20));
        ASSERT_EQ(s.tree, nullptr) << "the handler ran";
        ASSERT_NE(own, nullptr);
        EXPECT_TRUE(scrub.Untouched()) << "written into the freed tree";
        EXPECT_EQ(own->Release(), 0u) << "the handler's object was left to nobody";
        EXPECT_EQ(named.Count(), 1);
    }
}
