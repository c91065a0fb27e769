// The tree's tooltips: granted only for a cut text, over the text itself,
// not asked again inside the granted rectangle, kept on the desktop, and
// faded or slid in on a hand-driven clock.
#include "tests/support/TestSupport.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/OnScreen.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/treeview/shared/SharedTestSupport.h"
#include "treeview/columns/TVTHeader.h"
#include "treeview/columns/TVTreeColumns.h"
#include "treeview/core/VTreeHelpers.h"
#include "treeview/hints/TVTreeHintWindow.h"
#include "treeview/shared/VTreeGlobals.h"
#include "treeview/tree/TVTWindowTree.h"

#include "classlib/gui/handles/ClientDC.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

using namespace tv;

namespace {

using treetest::Dib32;

// A tree with one text per top-level node; the text tree does this for real.
class TipTree : public TVTWindowTree {
public:
    // Looked up by node index with at(), which throws if the tree has more root nodes than there
    // are texts.
    std::vector<cl::ustring> texts;
    int hintRequests = 0;

    void GetTextInfo(PVNode node, TColumnIndex column, cl::TRect& r, cl::ustring& text) override {
        text = texts.at(NodeIndex(node));
        r = GetDisplayRect(node, column, true, !node->States.Contains(vsMultiline));
    }
    void WndProc(cl::TMessage& message) override {
        // Counted before the tree handles the message, so refused requests count as well.
        if (message.Msg == cl::CM_HINTSHOW) ++hintRequests;
        TVTWindowTree::WndProc(message);
    }

protected:
    int NodeContentWidth(PVNode node, TColumnIndex) override {
        const cl::ClientDC screen;
        // A screen DC starts with the system's default font. Without the tree's font selected, the
        // measured width would not match the text the tree draws, and "cut" or "fits" would be
        // decided on wrong numbers.
        const cl::ObjectSelection font(screen.Handle(), Font().Handle());
        const cl::ustring& text = texts.at(NodeIndex(node));
        SIZE size{};
        ::GetTextExtentPoint32W(screen.Handle(), reinterpret_cast<const wchar_t*>(text.c_str()),
                                static_cast<int>(text.size()), &size);
        // The text keeps a margin on both sides, hence twice the margin.
        return size.cx + 2 * TextMargin();
    }
};

// Sets up a small tree in which only the second text is too wide, and starts in tooltip mode
// without animation; tests switch the mode as they need. Most of them send requests through Ask
// and read the answer from the request record and from the tree's hint data.
class HintTest : public testing::Test {
protected:
    void SetUp() override {
        // The pointer a test before left over a row would have the application's
        // own hint timer ask the tree for a hint between this test's requests.
        testing_support::ParkPointer();
        form_.reset(wintest::MakeShownForm(320, 220));
        form_->Show();
        // The panel gives an evenly coloured background below the tree, over which the animated
        // hints are shown.
        panel_ = new wintest::ColorPanel(form_.get(), cl::clLime);
        panel_->SetBounds(0, 130, 320, 90);
        panel_->SetParent(form_.get());
        tree_ = std::make_unique<TipTree>();
        tree_->texts = {u"short", u"a long text that does not fit into the tree at all", u"fits too"};
        tree_->Font().SetName(u"Courier New");
        tree_->Font().SetHeight(-13);
        tree_->SetBounds(10, 10, 200, 110);
        tree_->SetParent(form_.get());
        tree_->HandleNeeded();
        // Three nodes for the three texts: the node index picks the text.
        tree_->SetRootNodeCount(3);
        tree_->SetShowHint(true);
        tree_->SetHintMode(hmTooltip);
        tree_->SetHintAnimation(hatNone);
        // Some tests read real screen pixels, so the form has to have arrived on the screen before
        // they start.
        EXPECT_TRUE(wintest::WaitUntilOnScreen(form_->Handle()));
    }
    void TearDown() override {
        // The hint goes before the tree it may still point to, and the tree leaves the form before
        // the form is destroyed.
        wintest::App().CancelHint();
        tree_->SetParent(nullptr);
        tree_.reset();
        form_.reset();
    }
    PVNode Node(int index) {
        PVNode node = tree_->GetFirst();
        for (int i = 0; i < index; ++i) node = tree_->GetNextSibling(node);
        return node;
    }
    // The rectangle of the text at its full length: for the second row it runs past the right edge
    // of the client area.
    cl::TRect TextRect(int index) { return tree_->GetDisplayRect(Node(index), NoColumn, true, true, true); }
    // Asks the tree as the hint manager would; answers whether it grants.
    bool Ask(cl::TPoint client, cl::THintInfo& info) {
        // Starting from an empty record keeps an answer to an earlier request from passing for a
        // new one.
        info = cl::THintInfo{};
        info.HintControl = tree_.get();
        info.CursorPos = client;
        info.CursorRect = tree_->ClientRect();
        info.HintPos = tree_->ClientToScreen(client);
        // The control's own hint is filled in beforehand. In default mode the tests read the
        // resulting text back from this field.
        info.HintStr = tree_->Hint();
        return tree_->Perform(cl::CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&info)) == 0;
    }
    // What a granted request hands the hint window.
    void* GrantedData() { return const_cast<TVTHintData*>(&tree_->HintData()); }
    cl::TPoint InText(int index, int dx = 6) {
        // The point is dx pixels right of the text's left edge, at half its height.
        const cl::TRect r = TextRect(index);
        return {r.Left + dx, (r.Top + r.Bottom) / 2};
    }

    std::unique_ptr<cl::TForm> form_;
    wintest::ColorPanel* panel_ = nullptr; // owned by the form
    std::unique_ptr<TipTree> tree_;
};

TEST_F(HintTest, ATooltipIsGrantedOnlyForACutTextAndLiesExactlyOverIt) {
    cl::THintInfo info;
    // A refused request must also leave no trace: neither the hint state nor a remembered
    // rectangle.
    EXPECT_FALSE(Ask(InText(0), info)) << "a text that fits shows nothing";
    EXPECT_FALSE(tree_->TreeStates().Contains(tsHint));
    EXPECT_TRUE(tree_->LastHintRect().Width() == 0);

    ASSERT_TRUE(Ask(InText(1), info));
    const cl::TRect text = TextRect(1);
    // Makes sure of the premise that this text really is cut by the client area.
    EXPECT_GT(text.Right, tree_->ClientWidth());
    EXPECT_EQ(text, info.CursorRect);
    EXPECT_EQ(text, tree_->LastHintRect());
    EXPECT_EQ(tree_->ClientToScreen(text.TopLeft()), info.HintPos);
    EXPECT_EQ(info.HintData, &tree_->HintData());
    EXPECT_EQ(Node(1), tree_->HintData().Node);
    EXPECT_EQ(tree_.get(), tree_->HintData().Tree);
    EXPECT_TRUE(tree_->TreeStates().Contains(tsHint));
    // The request carries a function that makes the hint window. It is checked for being set
    // before it is called, and the window made here is gone at the end of the next statement.
    ASSERT_TRUE(info.HintWindowClass);
    EXPECT_NE(nullptr, dynamic_cast<TVTreeHintWindow*>(info.HintWindowClass().get()));

    // Inside the granted rectangle the tree does not grant again.
    EXPECT_FALSE(Ask(InText(1, 40), info));
    EXPECT_EQ(text, tree_->LastHintRect());
    // Beside the text (the indent) is refused and forgets the rectangle, so
    // the text asks afresh.
    EXPECT_FALSE(Ask({1, InText(1).Y}, info));
    EXPECT_EQ(0, tree_->LastHintRect().Width());
    EXPECT_FALSE(tree_->TreeStates().Contains(tsHint));
    EXPECT_TRUE(Ask(InText(1), info));
}

TEST_F(HintTest, AMarginRightOfTheTextCountsAsPartOfIt) {
    // The application keeps 150 pixels right of every cell's content: the
    // short text fits the cell, but not together with that margin.
    tree_->OnBeforeCellPaint = [](TBaseVTree&, cl::TCanvas&, PVNode, TColumnIndex, TVTCellPaintMode mode,
                                  const cl::TRect& cellRect, cl::TRect& contentRect) {
        // Only the query for the content margin is answered; in the other paint modes the
        // rectangle stays as the tree passed it.
        if (mode == cpmGetContentMargin) contentRect.Right = cellRect.Right - 150;
    };
    cl::THintInfo info;
    const cl::TRect text = TextRect(0);
    // Both conditions are needed for the case to mean something: the text alone fits the client
    // width, and the text with 150 pixels added does not.
    ASSERT_LE(text.Right, tree_->ClientWidth());
    ASSERT_GT(text.Right + 150, tree_->ClientWidth());
    EXPECT_TRUE(Ask(InText(0), info));
    EXPECT_EQ(text, info.CursorRect);
    tree_->OnBeforeCellPaint = nullptr;
}

TEST_F(HintTest, NoHintWhileTheMouseIsCapturedHintsAreOffOrTheTreeScrolls) {
    cl::THintInfo info;
    ::SetCapture(tree_->Handle());
    EXPECT_FALSE(Ask(InText(1), info));
    ::ReleaseCapture();
    tree_->SetShowHint(false);
    EXPECT_FALSE(Ask(InText(1), info));
    tree_->SetShowHint(true);
    // The first set names states to enter, the second, used further down, states to leave. The
    // granted request at the end shows that the refusals came from these conditions and not from
    // the point asked about.
    tree_->DoStateChange({tsScrolling});
    EXPECT_FALSE(Ask(InText(1), info));
    tree_->DoStateChange({}, {tsScrolling});
    EXPECT_TRUE(Ask(InText(1), info));
}

TEST_F(HintTest, OtherModesUseTheControlsHintOrTheNodesHintBelowTheRow) {
    cl::THintInfo info;
    tree_->SetHint(u"Variables|All variables of the file");
    tree_->SetHintMode(hmHintAndDefault);
    // This point is inside the 110 pixel high tree but below its three rows, so no node is hit.
    const cl::TPoint below{20, 100};
    ASSERT_TRUE(Ask(below, info)) << "empty space below the rows shows the control's hint";
    // Only the part of the hint before the bar is shown.
    EXPECT_EQ(u"Variables", tree_->HintData().DefaultHint);
    EXPECT_EQ(nullptr, tree_->HintData().Node);
    tree_->SetHintMode(hmHint);
    // Node hints need a node, and there is none at this point.
    EXPECT_FALSE(Ask(below, info));
    ASSERT_TRUE(Ask(InText(0), info));
    const cl::TRect row = tree_->GetDisplayRect(Node(0), NoColumn, false);
    EXPECT_EQ(row.Top, info.CursorRect.Top);
    EXPECT_EQ(0, info.CursorRect.Left);
    // The hint starts at least 2 pixels below the row, so it does not cover the row it describes.
    EXPECT_GE(info.HintPos.Y, tree_->ClientToScreen({0, row.Bottom}).Y + 2);
    tree_->SetHintMode(hmDefault);
    EXPECT_TRUE(Ask({20, 100}, info));
    EXPECT_EQ(u"Variables", info.HintStr);
    tree_->SetHint(u"");
    EXPECT_FALSE(Ask({20, 100}, info));
}

TEST_F(HintTest, AHeaderColumnShowsItsOwnHintBelowTheHeader) {
    TVTreeColumn& name = tree_->Header().Columns().Add();
    name.SetWidth(90);
    name.SetHint(u"Variable name");
    TVTreeColumn& label = tree_->Header().Columns().Add();
    label.SetWidth(90);
    // The present options are read and extended, so that the header's other settings stay as they
    // are.
    TVTHeaderOptions options = tree_->Header().Options();
    options.Include(hoVisible);
    options.Include(hoShowHint);
    tree_->Header().SetOptions(options);
    wintest::App().ProcessMessages();
    const cl::TRect header = tree_->HeaderRect();
    ASSERT_GT(header.Height(), 0);
    const cl::TPoint offset = tree_->TreeClientOffset();
    // The header lies above the client area, so its points have negative client coordinates. A
    // header from 0 to 20 with an offset of 20 would give 10 - 20 = -10.
    const int headerY = (header.Top + header.Bottom) / 2 - offset.Y; // client coordinates: above 0
    ASSERT_LT(headerY, 0);
    cl::THintInfo info;
    ASSERT_TRUE(Ask({30, headerY}, info));
    EXPECT_EQ(u"Variable name", tree_->HintData().DefaultHint);
    EXPECT_EQ(nullptr, tree_->HintData().Node);
    EXPECT_EQ(0, tree_->HintData().Column);
    EXPECT_EQ(0, info.CursorRect.Left);
    EXPECT_EQ(90, info.CursorRect.Right);
    EXPECT_LE(info.CursorRect.Top, headerY);
    EXPECT_GE(info.HintPos.Y, tree_->ClientToScreen({0, info.CursorRect.Bottom}).Y);
    TVTreeHintWindow window;
    EXPECT_GT(window.CalcHintRect(1000, u"", GrantedData()).Width(), 0);
    // The first column covers x 0 to 89, so 120 falls into the second one, which was given no hint
    // text.
    EXPECT_FALSE(Ask({120, headerY}, info)) << "a column without a hint shows none";
}

TEST_F(HintTest, TooltipsShowWithoutPauseOtherHintsKeepTheApplicationsPause) {
    // The pause goes in and out through the same variable: a tooltip sets it to 0, a node hint
    // leaves the 500 alone.
    int pause = 500;
    tree_->Perform(cl::CM_HINTSHOWPAUSE, 0, reinterpret_cast<LPARAM>(&pause));
    EXPECT_EQ(0, pause);
    tree_->SetHintMode(hmHint);
    pause = 500;
    tree_->Perform(cl::CM_HINTSHOWPAUSE, 0, reinterpret_cast<LPARAM>(&pause));
    EXPECT_EQ(500, pause);
}

TEST_F(HintTest, TheApplicationShowsTheCutTextOverTheCellAndDoesNotAskAgainInsideIt) {
    const cl::TRect text = TextRect(1);
    const cl::TPoint screen = tree_->ClientToScreen(InText(1));
    ::SetCursorPos(screen.X, screen.Y);
    cl::TMessage move{WM_MOUSEMOVE, 0, static_cast<LPARAM>(MAKELPARAM(InText(1).X, InText(1).Y)), 0};
    wintest::App().HintMouseMessage(tree_.get(), move);
    ASSERT_TRUE(wintest::PumpUntil([] {
        return wintest::App().HintWindow() && wintest::App().HintWindow()->HandleAllocated() &&
               ::IsWindowVisible(wintest::App().HintWindow()->Handle());
    }));
    cl::THintWindow* hint = wintest::App().HintWindow();
    RECT placed{};
    ::GetWindowRect(hint->Handle(), &placed);
    const cl::TPoint corner = tree_->ClientToScreen(text.TopLeft());
    // The window is one pixel larger than the text on every side. A text from 10 to 110 gets a
    // window from 9 to 111, which is 102 wide for 100.
    EXPECT_EQ(corner.X - 1, placed.left);
    EXPECT_EQ(corner.Y - 1, placed.top);
    EXPECT_EQ(text.Width() + 2, placed.right - placed.left);
    EXPECT_EQ(text.Height() + 2, placed.bottom - placed.top);

    // Taken once the hint is visible, so that later requests alone can change the count.
    const int requests = tree_->hintRequests;
    // InText(1) is 6 pixels into the text and this point is 60, hence the 54 added to the real
    // pointer's position below.
    cl::TMessage inside{WM_MOUSEMOVE, 0, static_cast<LPARAM>(MAKELPARAM(InText(1, 60).X, InText(1).Y)), 0};
    ::SetCursorPos(screen.X + 54, screen.Y);
    wintest::App().HintMouseMessage(tree_.get(), inside);
    // A pause the check needs: the move within the text asks for no new hint.
    wintest::PumpFor(80);
    EXPECT_EQ(requests, tree_->hintRequests);
    EXPECT_EQ(hint, wintest::App().HintWindow());

    // With 20 pixels added at the left and top, the hint's corner is at (20, 20) in the picture: x
    // 20 is its frame, and (22, 21) is already its face.
    RECT area{placed.left - 20, placed.top - 20, placed.right + 10, placed.bottom + 20};
    const int midY = 20 + (placed.bottom - placed.top) / 2;
    const auto info = static_cast<std::uint32_t>(cl::ColorToRGB(cl::clInfoBk));
    // Swaps red and blue, because a captured pixel has red on top and a COLORREF has it at the
    // bottom: 0x00E1FFFF becomes 0xFFFFE1.
    const std::uint32_t infoRgb = ((info & 0xFF) << 16) | (info & 0xFF00) | ((info >> 16) & 0xFF);
    // Read once the screen shows the hint's frame and face: the X server gets
    // the painting a little later.
    testing_support::ScreenCapture shot = testing_support::ScreenCapture::FromScreen(area);
    wintest::PumpUntil([&] {
        // Each poll takes a new picture, and the checks below use the last one taken, even if the
        // wait ran out.
        shot = testing_support::ScreenCapture::FromScreen(area);
        return shot.Pixel(20, midY) == 0x000000u && shot.Pixel(22, 21) == infoRgb;
    });
    EXPECT_TRUE(shot.SavePng(testing_support::ScreenshotPath("treeview/hints/tooltip-over-cut-text.png")));
    EXPECT_EQ(0x000000u, shot.Pixel(20, midY)) << "the frame";
    EXPECT_EQ(infoRgb, shot.Pixel(22, 21)) << "the face";
    int inked = 0;
    // The bounds stay inside the frame, so its black pixels are not counted as text.
    for (int x = 22; x < 20 + (placed.right - placed.left) - 2; ++x)
        for (int y = 21; y < 20 + (placed.bottom - placed.top) - 1; ++y)
            if (shot.Pixel(x, y) != infoRgb) ++inked;
    EXPECT_GT(inked, 40) << "the text is drawn";
}

TEST_F(HintTest, AHintIsKeptOnTheDesktop) {
    const int left = ::GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int top = ::GetSystemMetrics(SM_YVIRTUALSCREEN);
    // With several monitors the desktop can begin at a negative coordinate, so its right edge is
    // the left edge plus the width and not the width alone.
    const int right = left + ::GetSystemMetrics(SM_CXVIRTUALSCREEN);
    const int bottom = top + ::GetSystemMetrics(SM_CYVIRTUALSCREEN);
    tree_->SetHintMode(hmHint);
    tree_->SetHint(u"Variables");
    cl::THintInfo info;
    ASSERT_TRUE(Ask(InText(0), info));
    // Where the window ends up: at the edge it would have crossed, or as asked.
    struct Case {
        int x, y;
        bool endsAtRight, endsAtBottom;
        int left, top;
    };
    // Past the right or bottom the window's far edge has to meet the desktop's edge, and the 0 in
    // that column is not read. Past the left or top its near corner is moved to the edge: left -
    // 30 ends at left. The last case lies inside and stays where it was asked for.
    const Case cases[] = {
        {right - 10, 100, true, false, 0, 100},    {100, bottom - 5, false, true, 100, 0},
        {left - 30, 100, false, false, left, 100}, {100, top - 12, false, false, 100, top},
        {200, 300, false, false, 200, 300},
    };
    for (const Case& c : cases) {
        TVTreeHintWindow window;
        const cl::TRect size = window.CalcHintRect(1000, u"", GrantedData());
        ASSERT_GT(size.Width(), 0);
        window.ActivateHint(cl::Rect(c.x, c.y, c.x + size.Width(), c.y + size.Height()), u"");
        RECT placed{};
        ::GetWindowRect(window.Handle(), &placed);
        // The window has to be moved and not made smaller to fit.
        EXPECT_EQ(size.Width(), placed.right - placed.left);
        EXPECT_EQ(size.Height(), placed.bottom - placed.top);
        if (c.endsAtRight)
            EXPECT_EQ(right, placed.right);
        else
            EXPECT_EQ(c.left, placed.left);
        if (c.endsAtBottom)
            EXPECT_EQ(bottom, placed.bottom);
        else
            EXPECT_EQ(c.top, placed.top);
    }
}

TEST_F(HintTest, HidingTheHintClearsItsDataSoALaterPaintDrawsAnEmptyFrame) {
    tree_->SetHintMode(hmHint);
    tree_->SetHint(u"Variables of the data file");
    cl::THintInfo info;
    ASSERT_TRUE(Ask(InText(0), info));
    TVTreeHintWindow window;
    const cl::TRect size = window.CalcHintRect(1000, u"", GrantedData());
    window.ActivateHint(cl::Rect(100, 100, 100 + size.Width(), 100 + size.Height()), u"");
    EXPECT_EQ(u"Variables of the data file", window.HintData().HintText);
    ::ShowWindow(window.Handle(), SW_HIDE);
    // Hiding a window of the same thread is finished when ShowWindow returns, so the cleared data
    // can be checked without pumping messages.
    EXPECT_EQ(nullptr, window.HintData().Tree);
    EXPECT_TRUE(window.HintData().HintText.empty());
    // Painting goes into the window's buffer, whose pixels can be read although the window is
    // hidden.
    window.PaintHintImage(0, 0);
    cl::TBitmap& image = window.DrawBuffer();
    const auto rgb = [&](int x, int y) { return image.Canvas().Pixel(x, y); };
    EXPECT_EQ(cl::clBlack, rgb(0, 0));
    // The loops leave out the outermost pixels, which belong to the frame. Everything inside has
    // to be plain face colour, as any other pixel would be leftover text.
    for (int x = 1; x < image.Width() - 1; ++x)
        for (int y = 1; y < image.Height() - 1; ++y)
            ASSERT_EQ(cl::ColorToRGB(cl::clInfoBk), rgb(x, y)) << x << "," << y;
}

TEST_F(HintTest, KeysAndNonClientMovesDoNotHideTheHintClicksDo) {
    tree_->SetHintMode(hmHint);
    tree_->SetHint(u"Variables");
    cl::THintInfo info;
    ASSERT_TRUE(Ask(InText(0), info));
    TVTreeHintWindow window;
    const cl::TRect size = window.CalcHintRect(1000, u"", GrantedData());
    window.ActivateHint(cl::Rect(100, 100, 100 + size.Width(), 100 + size.Height()), u"");
    for (UINT message : {UINT(WM_KEYDOWN), UINT(WM_KEYUP), UINT(WM_CHAR), UINT(WM_SYSKEYDOWN), UINT(WM_NCMOUSEMOVE)})
        EXPECT_FALSE(window.IsHintMsg(MSG{tree_->Handle(), message, 0, 0, 0, {}})) << message;
    EXPECT_TRUE(window.IsHintMsg(MSG{tree_->Handle(), WM_LBUTTONDOWN, 0, 0, 0, {}}));
    // While a hint animates, a key asked about is not typed here as well:
    // the message loop types it once.
    tree_->DoStateChange({tsInAnimation});
    // Empties the message queue, so that a WM_CHAR found below could only come from the question
    // about the key.
    wintest::App().ProcessMessages();
    EXPECT_FALSE(window.IsHintMsg(MSG{tree_->Handle(), WM_KEYDOWN, 'A', 0x001E0001, 0, {}}));
    MSG typed{};
    // Translating the key here would have posted a WM_CHAR. The queue is only looked at, nothing
    // is taken out.
    EXPECT_FALSE(::PeekMessageW(&typed, tree_->Handle(), WM_CHAR, WM_CHAR, PM_NOREMOVE));
    tree_->DoStateChange({}, {tsInAnimation});
}

TEST_F(HintTest, AMultiLineCellWhoseWrappedTextFitsShowsNoTooltip) {
    Node(0)->States.Include(vsMultiline);
    Node(1)->States.Include(vsMultiline);
    TVTreeHintWindow window;
    // The data is filled by hand and not through a request, so the window's own size calculation
    // is tested alone. A width of 0 stands for "nothing to show".
    TVTHintData data;
    data.Tree = tree_.get();
    data.Node = Node(0);
    EXPECT_EQ(0, window.CalcHintRect(1000, u"", &data).Width());
    data.Node = Node(1);
    EXPECT_GT(window.CalcHintRect(1000, u"", &data).Width(), 0) << "a text wider than the tree is cut";
}

TEST_F(HintTest, EffectiveAnimationNeverFadesWithoutMmx) {
    // The flag is global, so its value is kept here and put back at the end. The checks between
    // are EXPECTs, which carry on after a failure, so the line that restores it is reached.
    const bool mmx = CpuHasMmx;
    struct Case {
        THintAnimationType asked;
        bool mmx;
        THintAnimationType expected;
    };
    const Case cases[] = {
        {hatNone, true, hatNone},   {hatSlide, true, hatSlide}, {hatFade, true, hatFade},
        {hatFade, false, hatSlide}, {hatNone, false, hatNone},
    };
    for (const Case& c : cases) {
        CpuHasMmx = c.mmx;
        tree_->SetHintAnimation(c.asked);
        EXPECT_EQ(c.expected, tree_->EffectiveHintAnimation());
    }
    CpuHasMmx = false;
    tree_->SetHintAnimation(hatSystemDefault);
    // What the system default turns into depends on the machine's settings. The test therefore
    // only rules out a fade without MMX and an answer that is still unresolved.
    EXPECT_NE(hatFade, tree_->EffectiveHintAnimation());
    EXPECT_NE(hatSystemDefault, tree_->EffectiveHintAnimation());
    CpuHasMmx = mmx;
}

// A hint over the lime panel, animated on a clock that moves only when the
// animation waits; each wait records what the window shows.
class AnimatedHintTest : public HintTest {
protected:
    void SetUp() override {
        HintTest::SetUp();
        tree_->SetHintMode(hmHint);
        tree_->SetHint(u"Variables of the data file");
        cl::THintInfo info;
        ASSERT_TRUE(Ask(InText(0), info));
        // Without this a fade would be turned into a slide, and the fade tests would see the wrong
        // animation.
        CpuHasMmx = true;
        tree_->SetAnimationClock({[this] { return now_; },
                                  [this](std::uint32_t target) {
                                      // The signed difference keeps the comparison right when the
                                      // counter wraps: from 0xFFFFFFFE to a target of 1 it is -3,
                                      // and three ticks follow. A target already reached returns
                                      // at once. Time moves one tick at a time, so the callback
                                      // sees every tick.
                                      while (static_cast<std::int32_t>(now_ - target) < 0) {
                                          ++now_;
                                          if (onWait_) onWait_();
                                      }
                                  },
                                  [] { return false; }});
        const cl::TPoint panel = panel_->ClientToScreen({20, 10});
        at_ = panel;
    }
    Dib32 WindowPixels(HWND window) {
        RECT r{};
        ::GetClientRect(window, &r);
        // A client rectangle starts at (0, 0), so its right and bottom are the width and height.
        Dib32 pixels(r.right, r.bottom);
        const cl::ClientDC dc(window);
        ::BitBlt(pixels.Dc(), 0, 0, r.right, r.bottom, dc.Handle(), 0, 0, SRCCOPY);
        return pixels;
    }
    std::uint32_t now_ = 0;
    // Runs inside ActivateHint, once per tick. The tests set it to lambdas that refer to their own
    // local variables and clear it after the call, so that it cannot run once those are gone.
    std::function<void()> onWait_;
    cl::TPoint at_;
};

std::uint32_t Rgb(std::uint32_t pixel) {
    // Drops the top byte, which is no part of the colour.
    return pixel & 0xFFFFFF;
}

int Distance(std::uint32_t a, std::uint32_t b) {
    // Adds up the differences of the three channels, from 0 for equal colours to 765 between black
    // and white. From 0x00FF00 to 0xFFFFE1 it is 255 + 0 + 225 = 480.
    int sum = 0;
    for (int shift = 0; shift < 24; shift += 8)
        sum += std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
    return sum;
}

TEST_F(AnimatedHintTest, FadeBlendsTheHintOverWhatWasBehindItStepByStep) {
    tree_->SetHintAnimation(hatFade);
    tree_->SetAnimationDuration(100);
    auto window = std::make_unique<TVTreeHintWindow>();
    const cl::TRect size = window->CalcHintRect(1000, u"", GrantedData());
    std::vector<std::uint32_t> samples;
    bool savedMiddle = false;
    onWait_ = [&] {
        Dib32 shown = WindowPixels(window->Handle());
        // One pixel near the right edge at half height is followed through the fade. The finished
        // window shows the plain face colour there, so text does not disturb the series.
        samples.push_back(Rgb(shown.At(shown.Width() - 3, shown.Height() / 2)));
        // The fade takes 200 ticks at this duration, so the first wait from tick 100 on shows it
        // about halfway.
        if (!savedMiddle && now_ >= 100) {
            savedMiddle = shown.Capture().SavePng(testing_support::ScreenshotPath("treeview/hints/fade-halfway.png"));
        }
    };
    // The whole animation runs inside this call, so all samples have been taken when it returns.
    window->ActivateHint(cl::Rect(at_.X, at_.Y, at_.X + size.Width(), at_.Y + size.Height()), u"");
    onWait_ = nullptr;
    EXPECT_FALSE(tree_->TreeStates().Contains(tsInAnimation));
    EXPECT_GE(now_, 200u) << "a fade takes twice the duration";
    // This has to stop the test on failure, because the lines below read the first sample.
    ASSERT_GT(samples.size(), 20u);
    const auto info = static_cast<std::uint32_t>(cl::ColorToRGB(cl::clInfoBk));
    const std::uint32_t face = ((info & 0xFF) << 16) | (info & 0xFF00) | ((info >> 16) & 0xFF);
    // From the background towards the hint's face, never back.
    EXPECT_GT(Distance(samples.front(), face), 100);
    // Each sample may be at most 3 farther from the face than the one before, which leaves room
    // for one unit per channel.
    for (std::size_t i = 1; i < samples.size(); ++i)
        ASSERT_LE(Distance(samples[i], face), Distance(samples[i - 1], face) + 3) << "sample " << i;
    int between = 0;
    // Counts samples clearly different from both ends. A hint that jumped from background to face
    // would also pass the check above, but would leave this count at 0.
    for (std::uint32_t s : samples)
        if (Distance(s, face) > 10 && Distance(s, samples.front()) > 10) ++between;
    EXPECT_GT(between, 5) << "intermediate shades are shown";
    Dib32 finished = WindowPixels(window->Handle());
    EXPECT_EQ(face, Rgb(finished.At(finished.Width() - 3, finished.Height() / 2)));
    EXPECT_TRUE(savedMiddle);
}

TEST_F(AnimatedHintTest, SlideLetsTheHintComeDownFromItsTopEdge) {
    tree_->SetHintAnimation(hatSlide);
    tree_->SetAnimationDuration(100);
    auto window = std::make_unique<TVTreeHintWindow>();
    const cl::TRect size = window->CalcHintRect(1000, u"", GrantedData());
    std::vector<Dib32> frames;
    onWait_ = [&] {
        // Every tenth tick is kept, which gives enough steps without storing a picture per tick.
        if (now_ % 10 == 0) frames.push_back(WindowPixels(window->Handle()));
    };
    window->ActivateHint(cl::Rect(at_.X, at_.Y, at_.X + size.Width(), at_.Y + size.Height()), u"");
    onWait_ = nullptr;
    EXPECT_GE(now_, 90u);
    ASSERT_GT(frames.size(), 4u);
    const int height = size.Height();
    const int x = size.Width() - 3;
    Dib32 image(size.Width(), height);
    ::BitBlt(image.Dc(), 0, 0, size.Width(), height, window->DrawBuffer().Canvas().Handle(), 0, 0, SRCCOPY);
    Dib32& background = frames.front(); // step 0 shows nothing of the hint yet
    // Each frame: the image's last k rows on top, the background below them.
    auto matches = [&](Dib32& frame, int k) {
        // With a height of 20 and k = 5, rows 0 to 4 must equal image rows 15 to 19, and rows 5 to
        // 19 the background. Only the one column x is compared.
        for (int y = 0; y < height; ++y) {
            const std::uint32_t expected = y < k ? Rgb(image.At(x, height - k + y)) : Rgb(background.At(x, y));
            if (Rgb(frame.At(x, y)) != expected) return false;
        }
        return true;
    };
    int lastShown = 0;
    for (std::size_t f = 0; f < frames.size(); ++f) {
        int shown = -1;
        // The search starts at the row count of the frame before, so a frame may repeat a step but
        // never go back. If no count fits, shown stays -1 and the test fails.
        for (int k = lastShown; k <= height && shown < 0; ++k)
            if (matches(frames[f], k)) shown = k;
        ASSERT_GE(shown, 0) << "frame " << f << " is no slide step at or beyond row " << lastShown;
        lastShown = shown;
    }
    // Frames that all show only background would pass the loop with a count of 0, so some progress
    // is required here.
    EXPECT_GT(lastShown, 0);
    Dib32 finished = WindowPixels(window->Handle());
    EXPECT_TRUE(matches(finished, height)) << "the slide ends with the whole hint";
    frames[frames.size() / 2].Capture().SavePng(testing_support::ScreenshotPath("treeview/hints/slide-halfway.png"));
}

TEST_F(AnimatedHintTest, DestroyingTheWindowDuringAFadeStopsTheAnimationAtTheNextStep) {
    tree_->SetHintAnimation(hatFade);
    tree_->SetAnimationDuration(100);
    auto window = std::make_unique<TVTreeHintWindow>();
    const cl::TRect size = window->CalcHintRect(1000, u"", GrantedData());
    // The window pointer is emptied while the call through raw is still running. After that call
    // raw points to a destroyed window and must not be used.
    TVTreeHintWindow* raw = window.get();
    onWait_ = [&] {
        if (now_ == 30) window.reset();
    };
    raw->ActivateHint(cl::Rect(at_.X, at_.Y, at_.X + size.Width(), at_.Y + size.Height()), u"");
    onWait_ = nullptr;
    EXPECT_EQ(nullptr, window);
    // The flag is not a member of the window, so it can still be read after the window is gone.
    EXPECT_TRUE(HintWindowDestroyed);
    // The wait in which the window is destroyed at tick 30 still runs on to its target, so the
    // clock may end a little above 30.
    EXPECT_LT(now_, 40u) << "no step ran after the window was gone";
    // The state is kept by the tree, which outlives the window, and it has to be cleared even when
    // the animation is cut short.
    EXPECT_FALSE(tree_->TreeStates().Contains(tsInAnimation));
}

} // namespace
