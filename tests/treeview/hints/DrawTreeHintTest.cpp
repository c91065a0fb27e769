// The owner-drawn tree's node hints: their size is the application's answer
// to OnGetHintSize (an empty one shows nothing), and the hint window shows
// what OnDrawHint paints instead of a text.
#include "classlib/gui/graphics/TCanvas.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/treeview/shared/SharedTestSupport.h"
#include "treeview/draw/TCustomVDrawTree.h"
#include "treeview/hints/TVTreeHintWindow.h"

#include "classlib/gui/handles/ClientDC.h"
#include "classlib/gui/window/Messages.h"

#include <gtest/gtest.h>

#include <memory>

using namespace tv;

namespace {

using treetest::Dib32;

constexpr std::uint32_t BlueRgb = 0x0000FF;
constexpr std::uint32_t RedRgb = 0xFF0000;

// Runs a three-row draw tree whose two hint handlers record how they are called. Tests either send
// the hint request straight to the tree through Ask, or move the mouse and let the application
// bring up the real hint window.
class DrawTreeHintTest : public testing::Test {
protected:
    void SetUp() override {
        // The pointer a test before left over a row would have the application's
        // own hint timer ask the tree for a hint between this test's requests.
        testing_support::ParkPointer();
        form_.reset(wintest::MakeShownForm(320, 220));
        form_->Show();
        tree_ = std::make_unique<TVDrawTree>();
        tree_->SetBounds(10, 10, 200, 110);
        tree_->SetParent(form_.get());
        tree_->HandleNeeded();
        tree_->SetRootNodeCount(3);
        tree_->SetShowHint(true);
        tree_->SetHintMode(hmHint);
        tree_->SetHintAnimation(hatNone);
        // Only the second row has a hint: 80 x 30 pixels.
        tree_->OnGetHintSize = [this](TBaseVTree& sender, PVNode node, TColumnIndex column, cl::TRect& r) {
            // These checks run on every size request of every test, so a wrong sender or column
            // shows up wherever it happens.
            EXPECT_EQ(tree_.get(), &sender);
            EXPECT_EQ(NoColumn, column);
            ++sizeRequests_;
            // For other rows the rectangle is left as it came in, which the tree has to take as
            // "no hint".
            if (node == Row(1)) r = hintSize_;
        };
        // A blue face with a red square in its middle.
        tree_->OnDrawHint = [this](TBaseVTree&, cl::TCanvas& canvas, PVNode node, const cl::TRect& r,
                                   TColumnIndex column) {
            // The arguments are kept for the test to compare after the paint. The canvas is
            // remembered by address only, to tell which canvas was painted on.
            drawnNode_ = node;
            drawnRect_ = r;
            drawnColumn_ = column;
            drawnCanvas_ = &canvas;
            canvas.Brush().SetColor(cl::clBlue);
            canvas.FillRect(r);
            canvas.Brush().SetColor(cl::clRed);
            // For the 80 x 30 hint the middle is (40, 15), and the square covers x 34 to 45 and y
            // 9 to 20, since FillRect leaves out the right and bottom edges.
            const cl::TPoint middle{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
            canvas.FillRect(cl::Rect(middle.X - 6, middle.Y - 6, middle.X + 6, middle.Y + 6));
        };
        wintest::App().ProcessMessages();
    }
    void TearDown() override {
        // The hint is cancelled first, while the tree it may belong to still exists. The tree then
        // leaves the form before either is destroyed.
        wintest::App().CancelHint();
        tree_->SetParent(nullptr);
        tree_.reset();
        form_.reset();
    }
    PVNode Row(int index) {
        PVNode node = tree_->GetFirst();
        for (int i = 0; i < index; ++i) node = tree_->GetNextSibling(node);
        return node;
    }
    cl::TPoint InRow(int index) {
        // The point is 30 pixels in from the row's left edge and halfway down the row.
        const cl::TRect r = tree_->GetDisplayRect(Row(index), NoColumn, false);
        return {r.Left + 30, (r.Top + r.Bottom) / 2};
    }
    // Asks the tree as the hint manager would; answers whether it grants.
    bool Ask(cl::TPoint client) {
        cl::THintInfo info;
        info.HintControl = tree_.get();
        info.CursorPos = client;
        info.CursorRect = tree_->ClientRect();
        info.HintPos = tree_->ClientToScreen(client);
        // A result of 0 means the tree grants the hint. The request travels by address, so the
        // tree can write its answer into info.
        return tree_->Perform(cl::CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&info)) == 0;
    }

    std::unique_ptr<cl::TForm> form_;
    std::unique_ptr<TVDrawTree> tree_;
    cl::TRect hintSize_ = cl::Rect(0, 0, 80, 30);
    int sizeRequests_ = 0;
    PVNode drawnNode_ = nullptr;
    cl::TRect drawnRect_;
    TColumnIndex drawnColumn_ = -2;
    // Null also means "not painted yet": the hint window test waits for this pointer to be set.
    cl::TCanvas* drawnCanvas_ = nullptr;
};

TEST_F(DrawTreeHintTest, EveryModeButTheDefaultAsksTheHandlerForTheSize) {
    struct Case {
        TVTHintMode mode;
        bool asked;
    };
    for (const Case c : {Case{hmDefault, false}, Case{hmHint, true}, Case{hmHintAndDefault, true}}) {
        tree_->SetHintMode(c.mode);
        // The count starts afresh for each mode. Only "asked or not" is compared, so the tree may
        // call the handler more than once per request.
        sizeRequests_ = 0;
        const bool granted = Ask(InRow(1));
        EXPECT_EQ(c.asked, sizeRequests_ > 0) << Ordinal(c.mode);
        EXPECT_EQ(c.asked, granted) << Ordinal(c.mode);
        if (granted) {
            EXPECT_EQ(hintSize_, tree_->HintData().HintRect);
        }
        // Each round asks at the same point of the second row, and a rectangle still granted from
        // the round before could get the next request refused. A y of 200 is below the tree, which
        // is 110 high.
        Ask({1, 200}); // forget the granted area
    }
}

TEST_F(DrawTreeHintTest, AnEmptySizeShowsNoHint) {
    EXPECT_FALSE(Ask(InRow(0))) << "the handler leaves the rectangle empty";
    EXPECT_TRUE(tree_->HintData().HintRect.IsEmpty());
    // No width, no height, and a right edge left of the left edge (10 to 5) all have to count as
    // empty.
    for (const cl::TRect size : {cl::Rect(0, 0, 0, 30), cl::Rect(0, 0, 80, 0), cl::Rect(10, 0, 5, 30)}) {
        hintSize_ = size;
        EXPECT_FALSE(Ask(InRow(1))) << size.Left << "," << size.Right << " x " << size.Bottom;
    }
    tree_->OnGetHintSize = nullptr;
    EXPECT_FALSE(Ask(InRow(1))) << "without a handler no node hint shows";
}

TEST_F(DrawTreeHintTest, TheHintWindowTakesTheSizeAndShowsWhatTheHandlerPaints) {
    const cl::TPoint screen = tree_->ClientToScreen(InRow(1));
    ::SetCursorPos(screen.X, screen.Y);
    // The message names the same point as the real pointer set just before, in client coordinates,
    // with x in the low word and y in the high word.
    cl::TMessage move{WM_MOUSEMOVE, 0, static_cast<LPARAM>(MAKELPARAM(InRow(1).X, InRow(1).Y)), 0};
    wintest::App().HintMouseMessage(tree_.get(), move);
    ASSERT_TRUE(wintest::PumpUntil([] {
        // The order guards the calls: the window has to exist before its handle is asked for, and
        // it needs a handle before its visibility can be tested.
        return wintest::App().HintWindow() && wintest::App().HintWindow()->HandleAllocated() &&
               ::IsWindowVisible(wintest::App().HintWindow()->Handle());
    }));
    auto* hint = dynamic_cast<TVTreeHintWindow*>(wintest::App().HintWindow());
    ASSERT_NE(nullptr, hint);
    // The window can be visible before it has painted. The wait is bounded and its result is not
    // used, because the checks on the recorded values below fail if no paint came.
    wintest::PumpUntil([this] { return drawnCanvas_ != nullptr; }, 500);
    RECT placed{};
    ::GetWindowRect(hint->Handle(), &placed);
    EXPECT_EQ(80, placed.right - placed.left);
    EXPECT_EQ(30, placed.bottom - placed.top);

    EXPECT_EQ(Row(1), drawnNode_);
    EXPECT_EQ(NoColumn, drawnColumn_);
    EXPECT_EQ(cl::Rect(0, 0, 80, 30), drawnRect_);
    EXPECT_EQ(&hint->DrawBuffer().Canvas(), drawnCanvas_) << "painted into the window's own buffer";

    wintest::App().ProcessMessages();
    // The pixels are copied from the window itself and not from its buffer, so this also shows
    // that the buffer reached the window.
    Dib32 shown(80, 30);
    {
        const cl::ClientDC dc(hint->Handle());
        ::BitBlt(shown.Dc(), 0, 0, 80, 30, dc.Handle(), 0, 0, SRCCOPY);
    }
    EXPECT_TRUE(shown.Capture().SavePng(testing_support::ScreenshotPath("treeview/hints/owner-drawn-hint.png")));
    // The handler's picture and nothing else: no frame, no text.
    struct Probe {
        int x, y;
        std::uint32_t rgb;
    };
    // The corners (0, 0) and (79, 29) would show a frame if there were one. (35, 10) and (44, 19)
    // lie one pixel inside the red square's corners, and (40, 3) lies above the square.
    for (const Probe p : {Probe{0, 0, BlueRgb}, Probe{79, 29, BlueRgb}, Probe{5, 15, BlueRgb}, Probe{40, 15, RedRgb},
                          Probe{35, 10, RedRgb}, Probe{44, 19, RedRgb}, Probe{40, 3, BlueRgb}})
        EXPECT_EQ(p.rgb, shown.At(p.x, p.y) & 0xFFFFFF) << p.x << "," << p.y;
}

} // namespace
