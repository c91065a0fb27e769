// The owner-drawn tree leaves content, width, margins and node hints to the
// application: without handlers it answers the defaults, and its handlers
// always get a canvas.
#include "classlib/gui/graphics/TCanvas.h"
#include "tests/support/gui/WinTestSupport.h"
#include "treeview/draw/TCustomVDrawTree.h"

#include <gtest/gtest.h>

#include <memory>

using namespace tv;

namespace {

// A shown form holds an owner-drawn tree of two root nodes and no columns, so the tests name their
// cells with NoColumn. No handler is set here; a test sets those it needs.
class DrawTreeTest : public ::testing::Test {
protected:
    void SetUp() override {
        form.reset(wintest::MakeShownForm(300, 200));
        tree = std::make_unique<TVDrawTree>();
        tree->SetBounds(10, 10, 200, 150);
        tree->SetParent(form.get());
        tree->HandleNeeded();
        tree->SetRootNodeCount(2);
    }
    void TearDown() override { tree.reset(); }

    wintest::FormPtr form;
    std::unique_ptr<TVDrawTree> tree;
};

TEST_F(DrawTreeTest, WithoutHandlersTheDefaultsHold) {
    // The margin counts once on each side of the content, so 4 gives a width of 8 and 7 gives 14;
    // two values show that the answer follows the setting.
    for (int margin : {4, 7}) {
        tree->SetTextMargin(margin);
        EXPECT_EQ(2 * margin, tree->NodeContentWidth(tree->GetFirst(), NoColumn)) << margin;
    }
    for (TVTCellContentMarginType type : {ccmtAllSides, ccmtTopLeftOnly, ccmtBottomRightOnly}) {
        // The point starts at 5, 5 so that the zeros can only come from the call having written
        // them.
        cl::TPoint margin{5, 5};
        tree->DoGetCellContentMargin(tree->GetFirst(), NoColumn, margin, nullptr, type);
        EXPECT_EQ((cl::TPoint{0, 0}), margin);
    }
    cl::TRect hint{};
    tree->DoGetHintSize(tree->GetFirst(), NoColumn, hint);
    EXPECT_TRUE(hint.IsEmpty());
    // Painting and hint drawing answer nothing to compare; these calls only have to come through
    // with no handler set.
    TVTPaintInfo info;
    info.Node = tree->GetFirst();
    tree->PaintNodeContent(info);
    cl::TCanvas& canvas = tree->Canvas();
    tree->DoDrawHint(canvas, tree->GetFirst(), {0, 0, 10, 10}, NoColumn);
}

TEST_F(DrawTreeTest, HandlersGetTheTreesCanvasWhenNoneIsGiven) {
    // The handlers keep the canvas's address, so the comparisons below are by identity and not by
    // content.
    cl::TCanvas* widthCanvas = nullptr;
    cl::TCanvas* marginCanvas = nullptr;
    tree->OnGetNodeWidth = [&](TBaseVTree&, cl::TCanvas& canvas, PVNode, TColumnIndex, int& width) {
        widthCanvas = &canvas;
        width += 30;
    };
    tree->OnGetCellContentMargin = [&](TBaseVTree&, cl::TCanvas& canvas, PVNode, TColumnIndex,
                                       TVTCellContentMarginType type, cl::TPoint& margin) {
        marginCanvas = &canvas;
        margin = {type == ccmtTopLeftOnly ? 1 : 2, 3};
    };
    // The handler's 30 come on top of 8, which is twice a text margin of 4.
    EXPECT_EQ(38, tree->NodeContentWidth(tree->GetFirst(), NoColumn));
    EXPECT_EQ(&tree->Canvas(), widthCanvas);
    cl::TPoint margin;
    tree->DoGetCellContentMargin(tree->GetFirst(), NoColumn, margin, nullptr, ccmtTopLeftOnly);
    EXPECT_EQ((cl::TPoint{1, 3}), margin);
    EXPECT_EQ(&tree->Canvas(), marginCanvas);

    // A canvas given by the caller goes to the handler in place of the tree's own.
    cl::TCanvas other;
    tree->NodeContentWidth(tree->GetFirst(), NoColumn, &other);
    EXPECT_EQ(&other, widthCanvas);
}

TEST_F(DrawTreeTest, TheHandlersSeeTheNodeColumnAndRectangle) {
    // The second node is used so that a call that handed over the first regardless would be
    // caught.
    const PVNode second = tree->GetNext(tree->GetFirst());
    PVNode drawn = nullptr;
    cl::TRect drawnRect;
    tree->OnDrawNode = [&](TBaseVTree& sender, const TVTPaintInfo& info) {
        EXPECT_EQ(tree.get(), &sender);
        drawn = info.Node;
    };
    tree->OnGetHintSize = [&](TBaseVTree&, PVNode node, TColumnIndex column, cl::TRect& r) {
        // The rectangle reaches the handler empty, so a handler that leaves it alone asks for no
        // hint.
        EXPECT_TRUE(r.IsEmpty());
        r = node == second && column == NoColumn ? cl::TRect{0, 0, 0, 40} : cl::TRect{0, 0, 50, 20};
    };
    tree->OnDrawHint = [&](TBaseVTree&, cl::TCanvas&, PVNode node, const cl::TRect& r, TColumnIndex) {
        EXPECT_EQ(second, node);
        drawnRect = r;
    };
    TVTPaintInfo info;
    info.Node = second;
    tree->PaintNodeContent(info);
    EXPECT_EQ(second, drawn);
    // A hint rectangle of no width shows no hint, whatever its height.
    cl::TRect hint{};
    tree->DoGetHintSize(second, NoColumn, hint);
    EXPECT_TRUE(hint.IsEmpty());
    tree->DoGetHintSize(tree->GetFirst(), NoColumn, hint);
    EXPECT_EQ((cl::TRect{0, 0, 50, 20}), hint);
    tree->DoDrawHint(tree->Canvas(), second, {0, 0, 50, 20}, NoColumn);
    EXPECT_EQ((cl::TRect{0, 0, 50, 20}), drawnRect);
}

} // namespace
