// What a scroll does beside moving the client area, on a live tree: the
// offsets, scroll bar, line and page steps and the wheel of a tree that
// reads right to left with its columns' bounds, hit tests and the column
// scrolled into view, the rubber band's edge scrolling in both reading
// orders, the hot node under a pointer that stayed, and the child windows
// over a background picture.
#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/OnScreen.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/WinTestSupport.h"
#include "treeview/columns/TVTHeader.h"
#include "treeview/columns/TVTreeColumns.h"
#include "treeview/tree/TVTWindowTree.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using namespace tv;

namespace {

// A tree whose edge scrolling a test steps by hand.
class StepTree : public TVTWindowTree {
public:
    using TVTWindowTree::AutoScrollStep;
    using TVTWindowTree::UpdateAutoScroll;

    void StartBand(cl::TPoint from) {
        StartRubberBand(from, {});
        DoStateChange({tsDrawSelecting}, {tsDrawSelPending});
    }
};

// A shown form with one tree of three 300-pixel columns, wider than itself.
struct WideTree {
    explicit WideTree(bool rightToLeft) : form(wintest::MakeShownForm(420, 260)) {
        tree.SetBounds(10, 10, 300, 200);
        if (rightToLeft) tree.SetBiDiMode(cl::bdRightToLeft);
        for (int i = 0; i < 3; ++i) tree.Header().Columns().Add().SetWidth(300);
        tree.SetParent(form.get());
        form->Show();
        tree.HandleNeeded();
        tree.SetRootNodeCount(3);
        tree.OnScroll = [this](TBaseVTree&, int dx, int) { scrolledBy.push_back(dx); };
    }
    ~WideTree() {
        tree.OnScroll = nullptr;
        tree.SetParent(nullptr);
    }
    WideTree(const WideTree&) = delete;
    WideTree& operator=(const WideTree&) = delete;

    int BarPosition() {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_POS;
        ::GetScrollInfo(tree.Handle(), SB_HORZ, &info);
        return info.nPos;
    }
    void Scroll(int code) { ::SendMessageW(tree.Handle(), WM_HSCROLL, MAKEWPARAM(code, 0), 0); }

    std::unique_ptr<cl::TForm> form;
    StepTree tree;
    std::vector<int> scrolledBy;
};

TEST(ScrollSideEffectsTest, ARightToLeftTreeShowsTheRightEndAtOffsetZero) {
    // Right to left, offset 0 shows the right end of the content and the bar
    // stands at its right end; a step to the left lowers the offset, the
    // bar follows, and the picture moves right.
    WideTree wide(true);
    StepTree& tree = wide.tree;
    const int range = static_cast<int>(tree.RangeX());
    ASSERT_EQ(range, 900);
    const int hidden = range - tree.ClientWidth();
    EXPECT_EQ(tree.OffsetX(), 0);
    EXPECT_EQ(tree.EffectiveOffsetX(), hidden);
    EXPECT_EQ(wide.BarPosition(), hidden);

    const int increment = tree.ScrollBarOptions().HorizontalIncrement();
    wide.Scroll(SB_LINELEFT);
    EXPECT_EQ(tree.OffsetX(), -increment);
    EXPECT_EQ(tree.EffectiveOffsetX(), hidden - increment);
    EXPECT_EQ(wide.BarPosition(), hidden - increment);
    EXPECT_EQ(wide.scrolledBy, std::vector<int>{increment});

    wide.Scroll(SB_PAGELEFT);
    EXPECT_EQ(tree.OffsetX(), -increment - tree.ClientWidth());
    wide.Scroll(SB_LINERIGHT);
    EXPECT_EQ(tree.OffsetX(), -tree.ClientWidth());
    EXPECT_EQ(tree.EffectiveOffsetX(), hidden - tree.ClientWidth());
    EXPECT_EQ(wide.BarPosition(), tree.EffectiveOffsetX());
    EXPECT_EQ(wide.scrolledBy.back(), -increment);
    // All the way to the right end and no further.
    wide.Scroll(SB_PAGERIGHT);
    wide.Scroll(SB_PAGERIGHT);
    EXPECT_EQ(tree.OffsetX(), 0);
    EXPECT_EQ(wide.BarPosition(), hidden);
}

TEST(ScrollSideEffectsTest, ScrollingAColumnIntoViewRightToLeft) {
    // Offset 0 shows the right end: the first column is brought in by
    // scrolling to the left end, the last one by scrolling back.
    WideTree wide(true);
    StepTree& tree = wide.tree;
    const int hidden = static_cast<int>(tree.RangeX()) - tree.ClientWidth();
    ASSERT_EQ(tree.EffectiveOffsetX(), hidden);
    EXPECT_TRUE(tree.ScrollIntoView(0, false));
    EXPECT_EQ(tree.EffectiveOffsetX(), 0);
    EXPECT_EQ(wide.BarPosition(), 0);
    int left = 0;
    int right = 0;
    tree.Header().Columns().GetColumnBounds(0, left, right);
    EXPECT_EQ(left, 0);
    EXPECT_TRUE(tree.ScrollIntoView(2, false));
    EXPECT_EQ(tree.OffsetX(), 0);
    EXPECT_EQ(tree.EffectiveOffsetX(), hidden);
}

TEST(ScrollSideEffectsTest, NarrowColumnsOfARightToLeftTreeAreFoundWhereTheyArePainted) {
    // Columns narrower than the tree stand at its right edge, right to left,
    // with and without the vertical bar (on the left then): their bounds and
    // hit tests find them there, in client coordinates.
    for (const int rows : {3, 40}) {
        SCOPED_TRACE(rows);
        std::unique_ptr<cl::TForm> form(wintest::MakeShownForm(320, 240));
        TVTWindowTree tree;
        tree.SetBounds(10, 10, 220, 150);
        tree.SetBiDiMode(cl::bdRightToLeft);
        for (const int width : {40, 60}) tree.Header().Columns().Add().SetWidth(width);
        tree.Header().SetOptions(tree.Header().Options() + TVTHeaderOptions{hoVisible});
        tree.SetParent(form.get());
        form->Show();
        tree.HandleNeeded();
        tree.SetRootNodeCount(static_cast<std::uint32_t>(rows));
        const int edge = tree.ClientWidth();
        int left = 0;
        int right = 0;
        tree.Header().Columns().GetColumnBounds(0, left, right);
        EXPECT_EQ(left, edge - 100);
        EXPECT_EQ(right, edge - 60);
        tree.Header().Columns().GetColumnBounds(1, left, right);
        EXPECT_EQ(left, edge - 60);
        EXPECT_EQ(right, edge);
        struct Case {
            int x;
            TColumnIndex expected;
        };
        for (const Case c : {Case{edge - 101, InvalidColumn}, Case{edge - 100, 0}, Case{edge - 61, 0},
                             Case{edge - 60, 1}, Case{edge - 1, 1}, Case{0, InvalidColumn}})
            EXPECT_EQ(tree.Header().Columns().ColumnFromPosition(cl::TPoint{c.x, 5}), c.expected) << c.x;
        // The painted picture agrees: the second column's colour reaches the
        // client's right edge, and the strip left of the columns, below the
        // rows too, takes the tree's colour.
        tree.Header().Columns()[1].SetColor(cl::clRed);
        tree.Header().Columns()[1].SetOptions(tree.Header().Columns()[1].Options() - TVTColumnOptions{coParentColor});
        tree.SetColor(cl::clLime);
        ::UpdateWindow(tree.Handle());
        wintest::WaitUntilStill(form->Handle());
        const cl::TPoint origin = tree.ClientToScreen({0, 0});
        const RECT area{origin.X, origin.Y, origin.X + edge, origin.Y + tree.ClientHeight()};
        const auto shot = testing_support::ScreenCapture::FromScreen(area);
        EXPECT_EQ(shot.Pixel(edge - 1, 5) & 0xFFFFFFu, 0xFF0000u);
        for (const int y : {5, tree.ClientHeight() - 2})
            EXPECT_EQ(shot.Pixel(edge - 120, y) & 0xFFFFFFu, 0x00FF00u) << y;
        testing_support::ScreenCapture::FromWindow(form->Handle())
            .SavePng(testing_support::ScreenshotPath(rows == 3 ? "treeview/rtl-narrow-columns.png"
                                                               : "treeview/rtl-narrow-columns-bar.png"));
        tree.SetParent(nullptr);
    }
}

TEST(ScrollSideEffectsTest, ARightToLeftTreeHasItsVerticalBarOnTheLeft) {
    // The class library gives a window the extended styles of its reading
    // mode: a tree that reads right to left has its vertical bar on the left,
    // where the client area then starts.
    for (const bool rightToLeft : {false, true}) {
        SCOPED_TRACE(rightToLeft);
        std::unique_ptr<cl::TForm> form(wintest::MakeShownForm(320, 240));
        TVTWindowTree tree;
        tree.SetBounds(10, 10, 200, 150);
        if (rightToLeft) tree.SetBiDiMode(cl::bdRightToLeft);
        tree.SetParent(form.get());
        form->Show();
        tree.HandleNeeded();
        tree.SetRootNodeCount(40);
        const LONG_PTR exStyle = ::GetWindowLongPtrW(tree.Handle(), GWL_EXSTYLE);
        EXPECT_EQ((exStyle & WS_EX_LEFTSCROLLBAR) != 0, rightToLeft);
        EXPECT_EQ((exStyle & WS_EX_RTLREADING) != 0, rightToLeft);
        RECT window{};
        ::GetWindowRect(tree.Handle(), &window);
        POINT clientOrigin{0, 0};
        ::ClientToScreen(tree.Handle(), &clientOrigin);
        const int border = ::GetSystemMetrics(SM_CXEDGE);
        const int bar = ::GetSystemMetrics(SM_CXVSCROLL);
        EXPECT_EQ(clientOrigin.x - window.left, rightToLeft ? border + bar : border);
        EXPECT_EQ(window.right - (clientOrigin.x + tree.ClientWidth()), rightToLeft ? border : border + bar);
        wintest::WaitUntilStill(form->Handle());
        testing_support::ScreenCapture::FromWindow(form->Handle())
            .SavePng(testing_support::ScreenshotPath(rightToLeft ? "treeview/bar-right-to-left.png"
                                                                 : "treeview/bar-left-to-right.png"));
        tree.SetParent(nullptr);
    }
}

TEST(ScrollSideEffectsTest, TheWheelAndTheEdgeScrollGoTheOtherWayRightToLeft) {
    // The content fits vertically, so the wheel scrolls horizontally: a
    // notch towards the user moves the bar's thumb right in both orders,
    // which right to left is towards offset 0. The rubber band held at the
    // left edge moves the thumb left in both orders, which right to left is
    // away from offset 0.
    for (const bool rightToLeft : {false, true}) {
        SCOPED_TRACE(rightToLeft);
        testing_support::ParkPointer();
        WideTree wide(rightToLeft);
        StepTree& tree = wide.tree;
        tree.SetOffsetX(-150);
        const int before = tree.EffectiveOffsetX();
        ::SendMessageW(tree.Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0);
        EXPECT_GT(tree.EffectiveOffsetX(), before);
        EXPECT_EQ(tree.OffsetX() > -150, rightToLeft) << tree.OffsetX();
        EXPECT_EQ(wide.BarPosition(), tree.EffectiveOffsetX());

        tree.SetOffsetX(-150);
        tree.TreeOptions().SetAutoOptions(tree.TreeOptions().AutoOptions() + TVTAutoOptions{toAutoScroll});
        tree.SetAutoScrollDelay(0);
        const cl::TPoint nearLeft{4, 100};
        const cl::TPoint screen = tree.ClientToScreen(nearLeft);
        ASSERT_TRUE(::SetCursorPos(screen.X, screen.Y));
        tree.StartBand({150, 100});
        tree.UpdateAutoScroll(nearLeft.X, nearLeft.Y);
        const int edgeBefore = tree.EffectiveOffsetX();
        tree.AutoScrollStep();
        EXPECT_EQ(tree.EffectiveOffsetX(), edgeBefore - tree.ScrollBarOptions().HorizontalIncrement());
        EXPECT_EQ(tree.OffsetX() < -150, rightToLeft) << tree.OffsetX();
        ::ReleaseCapture();
        testing_support::ParkPointer();
    }
}

TEST(ScrollSideEffectsTest, OverABackgroundPictureTheChildrenMoveAndTheWholeWindowIsPainted) {
    // A picture that does not scroll with the rows cannot be scrolled on the
    // screen: the window is painted anew and its child windows are moved.
    auto form = std::unique_ptr<cl::TForm>(wintest::MakeShownForm(300, 260));
    StepTree tree;
    tree.SetBounds(10, 10, 200, 200);
    tree.SetParent(form.get());
    form->Show();
    tree.HandleNeeded();
    tree.SetRootNodeCount(40);
    cl::TBitmap picture(16, 16, cl::pf24bit);
    picture.Canvas().Brush().SetColor(cl::clYellow);
    picture.Canvas().FillRect({0, 0, 16, 16});
    tree.Background().SetGraphic(&picture);
    tree.TreeOptions().SetPaintOptions(tree.TreeOptions().PaintOptions() +
                                       TVTPaintOptions{toShowBackground, toStaticBackground});
    HWND child = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 10, 40, 50, 20, tree.Handle(), nullptr,
                                   nullptr, nullptr);
    ASSERT_NE(child, nullptr);
    ::UpdateWindow(tree.Handle());
    const int rowHeight = static_cast<int>(tree.DefaultNodeHeight());
    tree.SetOffsetY(-rowHeight);
    RECT where{};
    ::GetWindowRect(child, &where);
    ::MapWindowPoints(HWND_DESKTOP, tree.Handle(), reinterpret_cast<POINT*>(&where), 2);
    EXPECT_EQ(where.left, 10);
    EXPECT_EQ(where.top, 40 - rowHeight);
    RECT invalid{};
    ASSERT_TRUE(::GetUpdateRect(tree.Handle(), &invalid, FALSE));
    EXPECT_EQ(invalid.top, 0);
    EXPECT_EQ(invalid.bottom, tree.ClientHeight());
    ::DestroyWindow(child);
    tree.SetParent(nullptr);
}

} // namespace

namespace {

// What the screen shows of a window, read back.
std::vector<std::uint32_t> PixelsOf(HWND window) {
    const auto capture = testing_support::ScreenCapture::FromWindow(window);
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < capture.Height(); ++y)
        for (int x = 0; x < capture.Width(); ++x) pixels.push_back(capture.Pixel(x, y));
    return pixels;
}

TEST(ScrollSideEffectsTest, AFillInOneUpdateRightAfterTheWindowIsMadeShowsTheScrollBarAtOnce) {
    // Filled inside an update the tree draws nothing until its end; the bar
    // that appeared meanwhile must be on screen then, not only once the
    // frame is painted for another reason.
    struct Fill {
        const char* name;
        void (*fill)(TVTWindowTree& tree);
    };
    const Fill fills[] = {
        {"root count", [](TVTWindowTree& tree) { tree.SetRootNodeCount(40); }},
        {"update",
         [](TVTWindowTree& tree) {
             tree.BeginUpdate();
             for (int i = 0; i < 40; ++i) tree.AddChild(nullptr);
             tree.EndUpdate();
         }},
    };
    for (const Fill& fill : fills) {
        for (const bool rightToLeft : {false, true}) {
            SCOPED_TRACE(std::string(fill.name) + (rightToLeft ? ", right to left" : ", left to right"));
            std::unique_ptr<cl::TForm> form(wintest::MakeShownForm(320, 240));
            TVTWindowTree tree;
            tree.SetBounds(10, 10, 200, 150);
            if (rightToLeft) tree.SetBiDiMode(cl::bdRightToLeft);
            tree.SetParent(form.get());
            form->Show();
            tree.HandleNeeded();
            wintest::WaitUntilStill(form->Handle());
            fill.fill(tree);
            wintest::WaitUntilStill(form->Handle());
            const std::vector<std::uint32_t> shown = PixelsOf(tree.Handle());
            if (fill.name[0] == 'u')
                testing_support::ScreenCapture::FromWindow(form->Handle())
                    .SavePng(testing_support::ScreenshotPath(rightToLeft ? "treeview/bar-after-update-rtl.png"
                                                                         : "treeview/bar-after-update-ltr.png"));
            ::RedrawWindow(tree.Handle(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
            wintest::WaitUntilStill(form->Handle());
            EXPECT_TRUE(shown == PixelsOf(tree.Handle())) << "the frame painted again shows something else";
            tree.SetParent(nullptr);
        }
    }
}

} // namespace

namespace {

TEST(ScrollSideEffectsTest, AReadingOrderSetOnALiveTreeOrTakenFromItsFormGivesTheWindowItsStyles) {
    struct Road {
        const char* name;
        bool fromForm;
    };
    for (const Road road : {Road{"set on the live tree", false}, Road{"taken from the form", true}}) {
        SCOPED_TRACE(road.name);
        std::unique_ptr<cl::TForm> form(wintest::MakeShownForm(320, 240));
        if (road.fromForm) form->SetBiDiMode(cl::bdRightToLeft);
        TVTWindowTree tree;
        tree.SetBounds(10, 10, 200, 150);
        tree.SetParent(form.get());
        form->Show();
        tree.HandleNeeded();
        tree.SetRootNodeCount(40);
        if (!road.fromForm) tree.SetBiDiMode(cl::bdRightToLeft);
        EXPECT_TRUE(tree.UseRightToLeftReading());
        const LONG_PTR exStyle = ::GetWindowLongPtrW(tree.Handle(), GWL_EXSTYLE);
        EXPECT_NE(exStyle & WS_EX_LEFTSCROLLBAR, 0);
        EXPECT_NE(exStyle & WS_EX_RTLREADING, 0);
        // The vertical bar stands on the left, where the client area starts
        // after it.
        RECT window{};
        ::GetWindowRect(tree.Handle(), &window);
        POINT clientOrigin{0, 0};
        ::ClientToScreen(tree.Handle(), &clientOrigin);
        EXPECT_EQ(clientOrigin.x - window.left, ::GetSystemMetrics(SM_CXEDGE) + ::GetSystemMetrics(SM_CXVSCROLL));
        wintest::WaitUntilStill(form->Handle());
        testing_support::ScreenCapture::FromWindow(form->Handle())
            .SavePng(testing_support::ScreenshotPath(road.fromForm ? "treeview/rtl-from-form.png"
                                                                   : "treeview/rtl-set-live.png"));
        if (!road.fromForm) {
            tree.SetBiDiMode(cl::bdLeftToRight);
            EXPECT_EQ(::GetWindowLongPtrW(tree.Handle(), GWL_EXSTYLE) & (WS_EX_LEFTSCROLLBAR | WS_EX_RTLREADING), 0);
        }
        tree.SetParent(nullptr);
    }
}

} // namespace
