// The tree's animations on a fake clock: the step schedule of a timed run,
// the bands an animated toggle scrolls, and the animated column resize with
// the auto-fit that uses it.
#include "classlib/gui/handles/ClientDC.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/treeview/keyboard/KeyTreeSupport.h"
#include "treeview/columns/TVTHeader.h"
#include "treeview/tree/TVTWindowTree.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

using namespace tv;

namespace {

// Time moves only when the animation waits; each wait overshoots by lag.
struct FakeClock {
    std::uint32_t now = 1000;
    std::uint32_t lag = 0;
    int waits = 0;
    bool terminating = false;

    TVTAnimationClock Clock() {
        return {[this] { return now; },
                [this](std::uint32_t target) {
                    ++waits;
                    if (static_cast<std::int32_t>(target - now) > 0) now = target;
                    now += lag;
                },
                [this] { return terminating; }};
    }
};

using Steps = std::vector<std::pair<int, int>>;

Steps Animate(TVTWindowTree& tree, std::uint32_t steps, std::uint32_t duration, int stopAt = -1) {
    Steps calls;
    tree.RunAnimation(steps, duration, [&](int step, int stepSize) {
        calls.emplace_back(step, stepSize);
        return static_cast<int>(calls.size()) - 1 != stopAt;
    });
    return calls;
}

TEST(RunAnimationTest, TheStepScheduleFollowsTheClock) {
    struct Case {
        std::uint32_t steps;
        std::uint32_t duration;
        std::uint32_t lag;
        Steps expected;
    };
    const Case cases[] = {
        // On time: one unit per step, spread evenly over the duration.
        {4, 40, 0, {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {0, 0}}},
        // Late at every step: once the time left is less than a millisecond
        // per step, the steps grow and fewer remain.
        {10, 20, 2, {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {8, 2}, {0, 0}}},
        // 2.5 units per millisecond round to the even 2; too many steps for
        // the time, so they grow at once.
        {50, 20, 0, {{0, 2}, {44, 3}, {45, 3}, {46, 3}, {47, 3}, {48, 3}, {49, 3}, {0, 0}}},
    };
    for (const Case& c : cases) {
        TVTWindowTree tree;
        FakeClock clock;
        clock.lag = c.lag;
        tree.SetAnimationClock(clock.Clock());
        EXPECT_EQ(c.expected, Animate(tree, c.steps, c.duration)) << c.steps << "/" << c.duration;
        EXPECT_FALSE(tree.TreeStates().Contains(tsInAnimation));
    }
}

TEST(RunAnimationTest, TheRunTakesTheDuration) {
    TVTWindowTree tree;
    FakeClock clock;
    tree.SetAnimationClock(clock.Clock());
    Animate(tree, 4, 40);
    EXPECT_EQ(1040u, clock.now);
    EXPECT_EQ(4, clock.waits);
}

TEST(RunAnimationTest, NothingRunsWithoutDurationOrWhileAnotherRuns) {
    TVTWindowTree tree;
    FakeClock clock;
    tree.SetAnimationClock(clock.Clock());
    EXPECT_TRUE(Animate(tree, 10, 0).empty());
    Steps inner;
    tree.RunAnimation(2, 10, [&](int, int size) {
        EXPECT_TRUE(tree.TreeStates().Contains(tsInAnimation));
        if (size > 0) inner = Animate(tree, 5, 10);
        return true;
    });
    EXPECT_TRUE(inner.empty());
}

TEST(RunAnimationTest, AStepAnsweringFalseEndsTheRunWithTheLastCall) {
    TVTWindowTree tree;
    FakeClock clock;
    tree.SetAnimationClock(clock.Clock());
    EXPECT_EQ((Steps{{0, 1}, {1, 1}, {2, 1}, {0, 0}}), Animate(tree, 10, 100, 2));
}

TEST(RunAnimationTest, AnEndingApplicationEndsTheRunWithoutTheLastCall) {
    TVTWindowTree tree;
    FakeClock clock;
    clock.terminating = true;
    tree.SetAnimationClock(clock.Clock());
    EXPECT_TRUE(Animate(tree, 10, 100).empty());
}

TEST(RunAnimationTest, AFailingStepLeavesTheAnimationState) {
    TVTWindowTree tree;
    FakeClock clock;
    tree.SetAnimationClock(clock.Clock());
    EXPECT_THROW(tree.RunAnimation(5, 10, [](int, int) -> bool { throw std::runtime_error("step"); }),
                 std::runtime_error);
    EXPECT_FALSE(tree.TreeStates().Contains(tsInAnimation));
}

// A window tree whose runs are recorded, with a first node of five children.
class AnimatedTree : public TVTWindowTree {
public:
    std::vector<std::pair<std::uint32_t, std::uint32_t>> runs;

    // Called when a run ends, before the toggle goes on.
    std::function<void()> afterRun;

    void RunAnimation(std::uint32_t steps, std::uint32_t duration, const TVTAnimationCallback& callback) override {
        runs.emplace_back(steps, duration);
        TVTWindowTree::RunAnimation(steps, duration, callback);
        if (afterRun) afterRun();
    }
};

class AnimatedToggleTest : public ::testing::Test {
protected:
    void SetUp() override {
        form.reset(wintest::MakeShownForm(320, 240));
        form->Show();
        tree = std::make_unique<AnimatedTree>();
        tree->SetBounds(10, 10, 240, 200);
        tree->SetParent(form.get());
        tree->HandleNeeded();
        tree->SetColor(cl::clAqua);
        tree->SetRootNodeCount(3);
        tree->SetChildCount(tree->GetFirst(), 5);
        tree->SetAnimationClock(clock.Clock());
        tree->SetAnimationDuration(100);
        wintest::App().ProcessMessages();
    }
    void TearDown() override { tree.reset(); }

    // The client as it stands: white, a red bar across four rows from top.
    void PaintMarker(int top = 20) {
        cl::ClientDC dc(tree->Handle());
        const RECT all{0, 0, tree->ClientWidth(), tree->ClientHeight()};
        const RECT bar{0, top, tree->ClientWidth(), top + 4};
        ::FillRect(dc.Handle(), &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
        const HBRUSH red = ::CreateSolidBrush(RGB(255, 0, 0));
        ::FillRect(dc.Handle(), &bar, red);
        ::DeleteObject(red);
    }
    // Rows of 18 pixels: a bar of colour across the client from y to y + 3.
    void PaintBar(int y, COLORREF colour) {
        cl::ClientDC dc(tree->Handle());
        const RECT bar{0, y, tree->ClientWidth(), y + 4};
        const HBRUSH brush = ::CreateSolidBrush(colour);
        ::FillRect(dc.Handle(), &bar, brush);
        ::DeleteObject(brush);
    }
    // The tree's toggles move the rows above the node too.
    void UseAdvancedToggle() {
        tree->TreeOptions().SetAnimationOptions(tree->TreeOptions().AnimationOptions() +
                                                TVTAnimationOptions{toAdvancedAnimatedToggle});
    }
    // Over the marker, a blue bar from `blue` and a green one from `green`,
    // the node toggles; answers the colours in the middle of `rows` as the
    // run left them.
    std::map<int, COLORREF> ToggleOverBars(PVNode node, int blue, int green, std::initializer_list<int> rows) {
        ::UpdateWindow(tree->Handle());
        PaintMarker();
        PaintBar(blue, Blue);
        PaintBar(green, Green);
        const int x = tree->ClientWidth() / 2;
        std::map<int, COLORREF> after;
        tree->afterRun = [&] {
            for (int y : rows) after[y] = PixelAt(x, y);
        };
        tree->ToggleNode(node);
        tree->afterRun = nullptr;
        return after;
    }
    COLORREF PixelAt(int x, int y) {
        cl::ClientDC dc(tree->Handle());
        return ::GetPixel(dc.Handle(), x, y);
    }
    void SaveClient(const std::string& name) {
        cl::ClientDC dc(tree->Handle());
        const int w = tree->ClientWidth();
        const int h = tree->ClientHeight();
        std::vector<uint32_t> pixels;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const COLORREF c = ::GetPixel(dc.Handle(), x, y);
                pixels.push_back(uint32_t{GetRValue(c)} << 16 | uint32_t{GetGValue(c)} << 8 | GetBValue(c));
            }
        EXPECT_TRUE(testing_support::ScreenCapture::FromPixels(w, h, pixels)
                        .SavePng(testing_support::ScreenshotPath("treeview/" + name)));
    }

    static constexpr COLORREF Blue = RGB(0, 0, 255);
    static constexpr COLORREF Green = RGB(0, 160, 0);
    FakeClock clock;
    wintest::FormPtr form;
    std::unique_ptr<AnimatedTree> tree;
};

TEST_F(AnimatedToggleTest, ExpandingScrollsTheRowsBelowDownByTheChildrensHeight) {
    PaintMarker();
    tree->ToggleNode(tree->GetFirst());
    ASSERT_EQ(1u, tree->runs.size());
    EXPECT_EQ(90u, tree->runs[0].first);
    EXPECT_EQ(100u, tree->runs[0].second);
    EXPECT_EQ(1100u, clock.now);
    const int x = tree->ClientWidth() / 2;
    EXPECT_EQ(RGB(255, 0, 0), PixelAt(x, 21 + 90));
    EXPECT_EQ(RGB(255, 255, 255), PixelAt(x, 21 + 95));
    // What the move uncovered has the tree's colour until the rows paint.
    EXPECT_EQ(RGB(0, 255, 255), PixelAt(x, 40));
    EXPECT_EQ(RGB(255, 255, 255), PixelAt(x, 10));
    SaveClient("animated-expand.png");
    EXPECT_TRUE(tree->Expanded(tree->GetFirst()));
    EXPECT_FALSE(tree->TreeStates().Contains(tsInAnimation));
}

TEST_F(AnimatedToggleTest, CollapsingScrollsTheRowsBelowUp) {
    tree->SetAnimationDuration(0);
    tree->ToggleNode(tree->GetFirst());
    tree->SetAnimationDuration(100);
    // The toggle's own update paints what is still invalid; the markers must
    // stand on a window that is up to date.
    ::UpdateWindow(tree->Handle());
    PaintMarker();
    // A second bar where the row after the children starts.
    {
        cl::ClientDC dc(tree->Handle());
        const RECT bar{0, 120, tree->ClientWidth(), 124};
        const HBRUSH blue = ::CreateSolidBrush(RGB(0, 0, 255));
        ::FillRect(dc.Handle(), &bar, blue);
        ::DeleteObject(blue);
    }
    tree->ToggleNode(tree->GetFirst());
    ASSERT_EQ(1u, tree->runs.size());
    EXPECT_EQ(90u, tree->runs[0].first);
    EXPECT_EQ(RGB(0, 0, 255), PixelAt(tree->ClientWidth() / 2, 121 - 90));
    SaveClient("animated-collapse.png");
    EXPECT_FALSE(tree->Expanded(tree->GetFirst()));
}

TEST_F(AnimatedToggleTest, NoAnimationWhereNoneIsDue) {
    struct Case {
        const char* name;
        std::function<void(AnimatedTree&)> setUp;
        std::function<PVNode(AnimatedTree&)> node;
    };
    const Case cases[] = {
        {"option off", [](AnimatedTree& t) { t.SetAnimationDuration(0); },
         [](AnimatedTree& t) { return t.GetFirst(); }},
        {"inside an update", [](AnimatedTree& t) { t.BeginUpdate(); }, [](AnimatedTree& t) { return t.GetFirst(); }},
        {"no children", [](AnimatedTree&) {}, [](AnimatedTree& t) { return t.GetLast(); }},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        c.setUp(*tree);
        tree->ToggleNode(c.node(*tree));
        EXPECT_TRUE(tree->runs.empty()) << c.name;
        EXPECT_TRUE(tree->Expanded(c.node(*tree))) << c.name;
        if (tree->UpdateCount() > 0) tree->EndUpdate();
    }
}

TEST_F(AnimatedToggleTest, TheUncoveredStripTakesEachColumnsColour) {
    TVTreeColumns& columns = tree->Header().Columns();
    columns.Add().SetWidth(100);
    columns.Add().SetWidth(100);
    columns[1].SetColor(cl::clYellow);
    PaintMarker();
    tree->ToggleNode(tree->GetFirst());
    ASSERT_EQ(1u, tree->runs.size());
    EXPECT_EQ(RGB(0, 255, 255), PixelAt(50, 40));
    EXPECT_EQ(RGB(255, 255, 0), PixelAt(150, 40));
    SaveClient("animated-expand-columns.png");
}

TEST_F(AnimatedToggleTest, AnAdvancedExpansionSlidesTheRowsAboveUpAndThoseBelowOut) {
    // The third of twenty rows opens twenty children, more than the window
    // holds: the advanced toggle moves the rows above it up by the row's top
    // and one, while everything below it slides out downwards; the plain
    // toggle moves only what is below the row.
    for (const bool advanced : {false, true}) {
        SCOPED_TRACE(advanced);
        TearDown();
        SetUp();
        tree->SetRootNodeCount(20);
        const PVNode node = tree->GetNextSibling(tree->GetNextSibling(tree->GetFirst()));
        tree->SetChildCount(node, 20);
        // Long enough for a step of a pixel each, so that the run covers
        // its whole distance.
        tree->SetAnimationDuration(400);
        if (advanced) UseAdvancedToggle();
        ASSERT_TRUE(tree->TreeOptions().AutoOptions().Contains(toAutoScrollOnExpand));
        std::map<int, COLORREF> after = ToggleOverBars(node, 40, 60, {4, 41, 61});
        ASSERT_EQ(1u, tree->runs.size());
        const int rowBottom = 3 * 18;
        if (advanced) {
            EXPECT_EQ(static_cast<std::uint32_t>(tree->ClientHeight() - rowBottom - 1), tree->runs[0].first);
            EXPECT_EQ(Blue, after[4]) << "the rows above moved up by 37";
            EXPECT_NE(Green, after[61]);
        } else {
            EXPECT_EQ(static_cast<std::uint32_t>(tree->ClientHeight() - rowBottom), tree->runs[0].first);
            EXPECT_EQ(Blue, after[41]) << "the rows above stayed";
            EXPECT_NE(Blue, after[4]);
        }
        EXPECT_TRUE(tree->Expanded(node));
    }
}

TEST_F(AnimatedToggleTest, AnAdvancedCollapseAtTheBottomMovesTheRowsAboveInsteadOfThoseBelow) {
    // Scrolled to the end, the last of ten rows closes its ten children: the
    // content no longer reaches the bottom, so the advanced toggle moves the
    // rows above the node down, by as much as the view scrolls back, and
    // leaves those below; the plain toggle moves the rows below the node up.
    for (const bool advanced : {false, true}) {
        SCOPED_TRACE(advanced);
        TearDown();
        SetUp();
        tree->SetAnimationDuration(0);
        tree->SetRootNodeCount(10);
        const PVNode node = tree->GetLastChild(nullptr);
        tree->SetChildCount(node, 10);
        tree->SetExpanded(node, true);
        tree->SetAnimationDuration(400);
        tree->runs.clear();
        tree->SetOffsetY(tree->ClientHeight() - static_cast<int>(tree->RangeY()));
        const int offset = tree->OffsetY();
        ASSERT_LT(offset, 0);
        ASSERT_GT(10 * 18 + offset, 6) << "the node's row ends below the bar above it";
        if (advanced) UseAdvancedToggle();
        std::map<int, COLORREF> after = ToggleOverBars(node, 2, 100, {3, 101});
        ASSERT_EQ(1u, tree->runs.size());
        if (advanced) {
            EXPECT_EQ(static_cast<std::uint32_t>(-offset), tree->runs[0].first);
            EXPECT_NE(Blue, after[3]);
            EXPECT_EQ(Green, after[101]);
        } else {
            EXPECT_EQ(Blue, after[3]);
            EXPECT_NE(Green, after[101]);
        }
        EXPECT_FALSE(tree->Expanded(node));
    }
}

// With the children shown above their node, the advanced toggle slides the
// rows so that the node keeps its place where it can: an expansion pushes the
// node and what follows it down (the rows above it up when the tree is taller
// than the window), a collapse pulls the rows below the children up.
TEST_F(AnimatedToggleTest, WithChildrenAboveTheAdvancedToggleSlidesTheRowsRoundTheNode) {
    struct Case {
        const char* name;
        std::uint32_t roots;
        int toggled; // the top-level node's index
        bool collapse;
        int markerFrom;
        std::uint32_t steps;
        int markerTo;
    };
    // Rows are 18 pixels high, the children five rows.
    const Case cases[] = {
        {"expanding the top node", 3, 0, false, 20, 90, 110},
        {"expanding the second node of a tall tree", 12, 1, false, 20, 72, 92},
        {"collapsing the top node", 3, 0, true, 110, 90, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        TVTPaintOptions paint = tree->TreeOptions().PaintOptions();
        paint.Include(toChildrenAbove);
        tree->TreeOptions().SetPaintOptions(paint);
        TVTAnimationOptions animation = tree->TreeOptions().AnimationOptions();
        animation.Include(toAdvancedAnimatedToggle);
        tree->TreeOptions().SetAnimationOptions(animation);
        tree->SetRootNodeCount(c.roots);
        PVNode node = tree->GetFirst();
        for (int i = 0; i < c.toggled; ++i) node = tree->GetNextSibling(node);
        tree->SetChildCount(node, 5);
        if (c.collapse) {
            tree->SetAnimationDuration(0);
            tree->ToggleNode(node);
            tree->SetAnimationDuration(100);
        }
        ::UpdateWindow(tree->Handle());
        PaintMarker(c.markerFrom);
        tree->ToggleNode(node);
        ASSERT_EQ(1u, tree->runs.size());
        EXPECT_EQ(c.steps, tree->runs[0].first);
        EXPECT_EQ(RGB(255, 0, 0), PixelAt(tree->ClientWidth() / 2, c.markerTo + 1));
        EXPECT_EQ(c.collapse, !tree->Expanded(node));
    }
}

class AnimatedResizeTest : public AnimatedToggleTest {};

TEST_F(AnimatedResizeTest, GrowingAColumnScrollsWhatLiesRightOfIt) {
    TVTreeColumns& columns = tree->Header().Columns();
    columns.Add().SetWidth(100);
    columns.Add().SetWidth(100);
    {
        cl::ClientDC dc(tree->Handle());
        const RECT all{0, 0, tree->ClientWidth(), tree->ClientHeight()};
        const RECT mark{140, 0, 144, tree->ClientHeight()};
        ::FillRect(dc.Handle(), &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
        const HBRUSH red = ::CreateSolidBrush(RGB(255, 0, 0));
        ::FillRect(dc.Handle(), &mark, red);
        ::DeleteObject(red);
    }
    columns.AnimatedResize(0, 164);
    EXPECT_EQ(164, columns[0].Width());
    EXPECT_EQ(32, clock.waits);
    EXPECT_EQ(RGB(255, 0, 0), PixelAt(141 + 64, 50));
    EXPECT_EQ(RGB(0, 255, 255), PixelAt(101, 50));
    SaveClient("animated-resize.png");
}

TEST_F(AnimatedResizeTest, TheHeaderOrTheColumnCanTurnTheAnimationOff) {
    TVTreeColumns& columns = tree->Header().Columns();
    columns.Add().SetWidth(100);
    columns.Add().SetWidth(100);
    columns[1].SetOptions(columns[1].Options() + TVTColumnOptions{coDisableAnimatedResize});
    columns.AnimatedResize(1, 40);
    EXPECT_EQ(40, columns[1].Width());
    EXPECT_EQ(0, clock.waits);
    tree->Header().SetOptions(tree->Header().Options() + TVTHeaderOptions{hoDisableAnimatedResize});
    columns.AnimatedResize(0, 60);
    EXPECT_EQ(60, columns[0].Width());
    EXPECT_EQ(0, clock.waits);
}

TEST(AutoFitTest, CtrlPlusFitsTheColumnsAnimated) {
    wintest::FormPtr form(wintest::MakeShownForm(320, 240));
    keytest::KeyTree tree({u"one", u"two"});
    tree.SetBounds(10, 10, 260, 200);
    tree.SetParent(form.get());
    tree.HandleNeeded();
    FakeClock clock;
    tree.SetAnimationClock(clock.Clock());
    tree.contentWidth = 140;
    TVTreeColumns& columns = tree.Header().Columns();
    columns.Add().SetWidth(50);
    tree.SetFocusedNode(tree.Row(0));
    keytest::Press(tree, {VK_ADD, {cl::ssCtrl}});
    EXPECT_GT(columns[0].Width(), 50);
    EXPECT_EQ(32, clock.waits);
    tree.SetParent(nullptr);
}

} // namespace
