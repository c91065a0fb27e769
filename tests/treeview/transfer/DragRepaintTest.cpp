// What a drag does to the drop target beyond choosing the target: scrolling
// near an edge only after the delay (counted afresh each time an OLE drag
// enters), the class library's drag image kept off the window while it
// paints, and the drop mark painted above or below the target row.
#include "classlib/gui/ole/DragManager.h"
#include "tests/support/TestSupport.h"
#include "tests/treeview/paint/PaintTestSupport.h"
#include "tests/treeview/transfer/TransferSupport.h"
#include "treeview/transfer/TVTDragManager.h"

#include <gtest/gtest.h>

#include <ole2.h>

#include <string>
#include <vector>

using namespace tv;

using namespace transfertest;

namespace {

IDropTarget* DropTargetOf(TagTree& tree) {
    IDropTarget* target = nullptr;
    tree.DragManager()->QueryInterface(IID_IDropTarget, reinterpret_cast<void**>(&target));
    return target;
}

POINTL ScreenPoint(TagTree& tree, int x, int y) {
    const cl::TPoint p = tree.ClientToScreen(cl::TPoint{x, y});
    return POINTL{p.X, p.Y};
}

void AcceptEveryDrag(TagTree& tree) {
    tree.OnDragOver = [](TBaseVTree&, TBaseVTree*, cl::TShiftState, cl::TDragState, cl::TPoint, TDropMode, DWORD&,
                         bool& accept) { accept = true; };
}

// A tree whose clock the test sets.
class ClockTree : public TagTree {
public:
    std::uint32_t now = 5000;

protected:
    std::uint32_t MouseTickCount() override { return now; }
};

// A drag object that notes whether its image was up whenever asked.
class WatchedDragObject : public cl::TDragObject {
public:
    explicit WatchedDragObject(std::vector<std::string>& log) : log_(log) {}

protected:
    void DragImageHidden() override { log_.push_back("hidden"); }
    void DragImageShown() override { log_.push_back("shown"); }

private:
    std::vector<std::string>& log_;
};

// The source of a class-library drag: hands the drag manager its own object.
class DragSourceBox : public wintest::ColorBox {
public:
    DragSourceBox(cl::TComponent* owner, std::vector<std::string>& log) : ColorBox(owner), log_(log) {}
    WatchedDragObject* object = nullptr;

    void WndProc(cl::TMessage& m) override {
        if (m.Msg == cl::CM_DRAGSTART) {
            auto own = std::make_unique<WatchedDragObject>(log_);
            object = own.get();
            *reinterpret_cast<std::unique_ptr<cl::TDragObject>*>(m.LParam) = std::move(own);
            return;
        }
        ColorBox::WndProc(m);
    }

private:
    std::vector<std::string>& log_;
};

} // namespace

TEST(DragRepaint, AnOleDragScrollsNearTheEdgeOnlyAfterTheDelaySinceItEntered) {
    TwoTrees t;
    ClockTree tree;
    tree.SetBounds(10, 10, 190, 100);
    tree.SetParent(t.form.get());
    for (int tag = 0; tag < 30; ++tag) tree.AddTagged(nullptr, tag);
    tree.TreeOptions().SetAutoOptions(tree.TreeOptions().AutoOptions() + TVTAutoOptions{toAutoScroll});
    tree.SetAutoScrollDelay(1000);
    AcceptEveryDrag(tree);
    IDataObject* data = DragDataObject(*t.left);
    IDropTarget* target = DropTargetOf(tree);
    const POINTL middle = ScreenPoint(tree, 40, tree.ClientHeight() / 2);
    const POINTL nearBottom = ScreenPoint(tree, 40, tree.ClientHeight() - 2);
    const TVTreeStates scrolling{tsScrollPending, tsScrolling};
    const auto over = [&](std::uint32_t time) {
        tree.now = time;
        DWORD effect = DROPEFFECT_COPY;
        target->DragOver(MK_LBUTTON, nearBottom, &effect);
        return effect;
    };
    const auto enter = [&](std::uint32_t time) {
        tree.now = time;
        DWORD effect = DROPEFFECT_COPY;
        target->DragEnter(data, MK_LBUTTON, middle, &effect);
    };

    enter(5000);
    EXPECT_EQ(over(5000) & DROPEFFECT_SCROLL, 0u);
    EXPECT_EQ(0, tree.OffsetY());
    EXPECT_FALSE(tree.TreeStates().Intersects(scrolling));
    EXPECT_NE(over(6100) & DROPEFFECT_SCROLL, 0u);
    const int scrolledTo = tree.OffsetY();
    EXPECT_LT(scrolledTo, 0);
    // The scroll timer runs as well, so that a drop can stop it.
    EXPECT_TRUE(tree.TreeStates().Intersects(scrolling));
    target->DragLeave();
    EXPECT_FALSE(tree.TreeStates().Intersects(scrolling));

    // Entering again starts the delay afresh.
    enter(6200);
    EXPECT_EQ(over(6300) & DROPEFFECT_SCROLL, 0u);
    EXPECT_EQ(scrolledTo, tree.OffsetY());
    EXPECT_NE(over(7300) & DROPEFFECT_SCROLL, 0u);
    EXPECT_LT(tree.OffsetY(), scrolledTo);
    target->DragLeave();

    target->Release();
    data->Release();
    tree.SetParent(nullptr);
}

TEST(DragRepaint, PaintingDuringAClassLibraryDragHidesItsImageMeanwhile) {
    TwoTrees t;
    t.form->Show();
    std::vector<std::string> log;
    DragSourceBox box(nullptr, log);
    box.SetBounds(0, 0, 8, 8);
    box.SetParent(t.form.get());
    for (int tag : {1, 2}) t.right->AddTagged(nullptr, tag);
    AcceptEveryDrag(*t.right);
    t.right->OnBeforePaint = [&](TBaseVTree&, cl::TCanvas&) {
        log.push_back(box.object != nullptr && box.object->DragImageVisible() ? "paint over the image" : "paint");
    };

    // Outside a drag a paint hides nothing.
    t.right->Invalidate();
    t.right->Update();
    EXPECT_EQ(log, (std::vector<std::string>{"paint"}));

    cl::DragManager::BeginDrag(&box);
    cl::DragManager::MoveTo(t.right->ClientToScreen(cl::TPoint{30, 5}));
    ASSERT_TRUE(t.right->TreeStates().Contains(tsLibDragging));
    t.right->Update();
    log.clear();
    t.right->Invalidate();
    t.right->Update();
    EXPECT_EQ(log, (std::vector<std::string>{"hidden", "paint", "shown"}));
    cl::DragManager::Cancel();
    box.SetParent(nullptr);
}

TEST(DragRepaint, BeginDragStartsOrArmsAClassLibraryDragAndArmsAnOleDrag) {
    TwoTrees t;
    t.form->Show();
    TagTree& tree = *t.left;
    for (int tag : {1, 2}) tree.AddTagged(nullptr, tag);
    tree.SetDragType(dtLib);
    // At once: the drag runs, over the tree itself, until it is cancelled.
    tree.BeginDrag(true);
    EXPECT_TRUE(cl::DragManager::Dragging(&tree));
    EXPECT_NE(nullptr, cl::DragManager::DragObject());
    EXPECT_TRUE(tree.TreeStates().Intersects({tsLibDragPending, tsLibDragging}));
    cl::DragManager::Cancel();
    EXPECT_FALSE(cl::DragManager::Dragging());
    EXPECT_FALSE(tree.TreeStates().Intersects({tsLibDragPending, tsLibDragging}));
    // Armed: the drag waits for the mouse to move before it is made; a
    // cancel mode of the window ends the wait.
    tree.BeginDrag(false);
    EXPECT_TRUE(tree.TreeStates().Contains(tsLibDragPending));
    EXPECT_TRUE(cl::DragManager::Dragging(&tree));
    EXPECT_EQ(nullptr, cl::DragManager::DragObject());
    EXPECT_FALSE(tree.TreeStates().Intersects({tsOLEDragPending, tsOLEDragging}));
    cl::DragManager::Cancel();
    ::SendMessageW(tree.Handle(), WM_CANCELMODE, 0, 0);
    EXPECT_FALSE(tree.TreeStates().Contains(tsLibDragPending));
    // An OLE drag is armed with its threshold, and once armed a second
    // request changes nothing.
    tree.SetDragType(dtOLE);
    tree.BeginDrag(false, 7);
    EXPECT_TRUE(tree.TreeStates().Contains(tsOLEDragPending));
    EXPECT_FALSE(tree.TreeStates().Contains(tsOLEDragging));
    EXPECT_TRUE(tree.Dragging());
    EXPECT_EQ(7, tree.DragThreshold());
    tree.BeginDrag(false, 3);
    EXPECT_EQ(7, tree.DragThreshold());
    t.right->SetDragType(dtOLE);
    t.right->BeginDrag(false);
    EXPECT_EQ(::GetSystemMetrics(SM_CXDRAG), t.right->DragThreshold());
}

TEST(DragRepaint, TheDropMarkSitsAboveOrBelowTheTargetRow) {
    TwoTrees t;
    for (int tag : {1, 2, 3}) t.left->AddTagged(nullptr, tag);
    for (int tag : {7, 8, 9}) t.right->AddTagged(nullptr, tag);
    t.left->SetSelected(t.left->FindTag(1), true);
    TagTree& tree = *t.right;
    AcceptEveryDrag(tree);
    constexpr TColor MarkColour = 0x0000FF;
    tree.Colors().SetColor(ciDropMarkColor, MarkColour);
    const std::uint32_t mark = painttest::Rgb(MarkColour);
    IDataObject* data = DragDataObject(*t.left);
    IDropTarget* target = DropTargetOf(tree);
    const int rowHeight = static_cast<int>(tree.DefaultNodeHeight());
    const int right = tree.ClientWidth();
    const int middle = right / 2;
    struct Case {
        int y;
        TDropMode mode;
        const char* name;
    };
    // Over the second row's empty right part: the upper half puts the mark on
    // its top edge, the lower half on its bottom edge.
    for (const Case& c :
         {Case{rowHeight + 2, dmAbove, "drop-mark-above"}, Case{2 * rowHeight - 2, dmBelow, "drop-mark-below"}}) {
        DWORD effect = DROPEFFECT_COPY;
        target->DragEnter(data, MK_LBUTTON, ScreenPoint(tree, right - 10, c.y), &effect);
        ASSERT_EQ(tree.DropTargetNode(), tree.FindTag(8)) << c.name;
        ASSERT_EQ(tree.LastDropMode(), c.mode) << c.name;
        const testing_support::ScreenCapture shot = painttest::PaintClient(tree);
        EXPECT_TRUE(shot.SavePng(testing_support::ScreenshotPath(std::string("treeview/paint/") + c.name + ".png")));
        const int top = rowHeight;
        const int bottom = 2 * rowHeight;
        if (c.mode == dmAbove) {
            // The bar along the top edge, the two tips hanging down at the ends.
            for (int x : {4, middle, right - 4}) EXPECT_EQ(mark, shot.Pixel(x, top + 1)) << c.name << " " << x;
            EXPECT_EQ(mark, shot.Pixel(3, top + 4)) << c.name;
            EXPECT_EQ(mark, shot.Pixel(right - 3, top + 4)) << c.name;
            EXPECT_NE(mark, shot.Pixel(middle, top + 4)) << c.name;
            EXPECT_NE(mark, shot.Pixel(middle, bottom - 2)) << c.name;
        } else {
            for (int x : {4, middle, right - 4}) EXPECT_EQ(mark, shot.Pixel(x, bottom - 2)) << c.name << " " << x;
            EXPECT_EQ(mark, shot.Pixel(3, bottom - 6)) << c.name;
            EXPECT_EQ(mark, shot.Pixel(right - 3, bottom - 6)) << c.name;
            EXPECT_NE(mark, shot.Pixel(middle, bottom - 6)) << c.name;
            EXPECT_NE(mark, shot.Pixel(middle, top + 1)) << c.name;
        }
        // Only the target row carries a mark.
        EXPECT_NE(mark, shot.Pixel(middle, 1)) << c.name;
        EXPECT_NE(mark, shot.Pixel(middle, 3 * rowHeight - 2)) << c.name;
        target->DragLeave();
    }
    target->Release();
    data->Release();
}
