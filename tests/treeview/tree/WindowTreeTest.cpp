// The window tree as a control: it takes its window on a form and leaves the
// messages no area answers to the control base.
#include "tests/classlib/gui/WinTestSupport.h"
#include "treeview/tree/VTWindowTree.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <memory>

namespace {

TEST(WindowTreeTest, ControlBaseStillAnswersTheMessagesNoAreaTakes) {
    std::unique_ptr<cl::TForm> form(wintest::MakeShownForm(300, 200));
    TVTWindowTree tree;
    tree.SetBounds(10, 10, 200, 150);
    tree.SetParent(form.get());
    tree.HandleNeeded();
    tree.SetRootNodeCount(3);
    ASSERT_TRUE(tree.HandleAllocated());
    EXPECT_EQ(reinterpret_cast<LRESULT>(tree.GetFirst()),
              ::SendMessageW(tree.Handle(), TVM_GETNEXTITEM, 0 /* root */, 0));
    EXPECT_NE(0, ::SendMessageW(tree.Handle(), WM_GETDLGCODE, 0, 0) & DLGC_WANTARROWS);
    tree.SetParent(nullptr);
}

} // namespace
