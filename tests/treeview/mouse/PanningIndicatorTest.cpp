// The panning indicator's window: an exception thrown while it handles a
// message stops at its window procedure, and showing it leaves the form
// active.
#include "classlib/core/Exception.h"
#include "classlib/core/dialogs/DialogAnswerQueue.h"
#include "tests/support/gui/WinTestSupport.h"
#include "treeview/tree/TVTWindowTree.h"

#include <gtest/gtest.h>

#include <memory>

using namespace tv;

namespace {

// Subclasses the tree so that a private message sent to its panning indicator throws. A
// middle-button press brings up the indicator, the probe goes to that window, and the dialog
// answer queue shows whether the exception ended as one recorded message.
constexpr UINT PanningProbe = WM_APP + 71;

class ThrowingPanningTree : public TVTWindowTree {
protected:
    // Only the probe throws; other messages reach the inherited procedure, so the indicator
    // otherwise behaves normally.
    void PanningIndicatorProc(cl::TMessage& message) override {
        if (message.Msg == PanningProbe) throw cl::EConvertError(u"panning failed");
        TVTWindowTree::PanningIndicatorProc(message);
    }
};

TEST(PanningWindowTest, AnExceptionStopsAtTheIndicatorsWindowProcedure) {
    wintest::FormPtr form(wintest::MakeShownForm(300, 220));
    ::SetForegroundWindow(form->Handle());
    auto tree = std::make_unique<ThrowingPanningTree>();
    tree->SetBounds(10, 10, 240, 160);
    tree->SetParent(form.get());
    tree->SetRootNodeCount(100);
    ::SendMessageW(tree->Handle(), WM_MBUTTONDOWN, MK_MBUTTON, MAKELPARAM(60, 50));
    const HWND indicator = tree->PanningWindow();
    ASSERT_NE(indicator, nullptr);
    EXPECT_EQ(::GetActiveWindow(), form->Handle());
    // Emptied first, so the single record expected below can only come from the probe.
    cl::DialogAnswerQueue::Clear();
    ::SendMessageW(indicator, PanningProbe, 0, 0);
    ASSERT_EQ(cl::DialogAnswerQueue::Records().size(), 1u);
    EXPECT_EQ(cl::DialogAnswerQueue::Records()[0].Text, u"panning failed");
    ::SendMessageW(tree->Handle(), WM_MBUTTONUP, 0, MAKELPARAM(60, 80));
    // The unique_ptr owns the tree, so it leaves the form before either is destroyed.
    tree->SetParent(nullptr);
}

} // namespace
