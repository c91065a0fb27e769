// The tree's own theme data (the explorer look's tree items and glyphs) comes
// from the theme services' cache: opened once for the window, kept across
// paints, closed when the tree hears of a theme change or its window goes.
// The classic-look switch the plain controls' tests use keeps the tree off it.
#include "classlib/gui/window/TThemeServices.h"
#include "classlib/gui/window/services/TScopedClassicLook.h"
#include "tests/treeview/paint/PaintTestSupport.h"

#include <gtest/gtest.h>

using namespace tv;

namespace {

TVTWindowTree& ExplorerTree(painttest::TreeHost& host) {
    TVTWindowTree& tree = host.MakeTree(240, 160);
    tree.SetBorderStyle(bsNone);
    tree.TreeOptions().SetPaintOptions(tree.TreeOptions().PaintOptions() + TVTPaintOptions{toUseExplorerTheme});
    tree.HandleNeeded();
    tree.SetRootNodeCount(4);
    tree.SetChildCount(tree.GetFirst(), 2);
    return tree;
}

HTHEME CachedTreeTheme(TVTWindowTree& tree) {
    return cl::ThemeServices().CachedWindowTheme(tree.Handle(), L"TREEVIEW");
}

} // namespace

TEST(TreeThemeData, KeptAcrossPaintsAndOpenedAgainAfterAThemeChange) {
    painttest::TreeHost host(false);
    TVTWindowTree& tree = ExplorerTree(host);
    ASSERT_TRUE(tree.TreeStates().Contains(tsUseThemes));
    painttest::PaintClient(tree);
    const HTHEME first = CachedTreeTheme(tree);
    ASSERT_NE(first, nullptr);
    const int open = cl::ThemeServices().OpenCount();

    painttest::PaintClient(tree);
    EXPECT_EQ(CachedTreeTheme(tree), first);
    EXPECT_EQ(cl::ThemeServices().OpenCount(), open);

    ::SendMessageW(tree.Handle(), WM_THEMECHANGED, 0, 0);
    EXPECT_EQ(CachedTreeTheme(tree), nullptr);
    EXPECT_EQ(cl::ThemeServices().OpenCount(), open - 1);
    painttest::PaintClient(tree);
    EXPECT_NE(CachedTreeTheme(tree), nullptr);
    EXPECT_EQ(cl::ThemeServices().OpenCount(), open);

    const HWND window = tree.Handle();
    tree.DestroyHandle();
    EXPECT_EQ(cl::ThemeServices().CachedWindowTheme(window, L"TREEVIEW"), nullptr);
    EXPECT_EQ(cl::ThemeServices().OpenCount(), open - 1);
}

TEST(TreeThemeData, TheClassicSwitchKeepsTheTreeOffItsTheme) {
    painttest::TreeHost host(false);
    const cl::TScopedClassicLook classic;
    const int open = cl::ThemeServices().OpenCount();
    TVTWindowTree& tree = ExplorerTree(host);
    painttest::PaintClient(tree);
    EXPECT_FALSE(tree.TreeStates().Contains(tsUseThemes));
    EXPECT_EQ(CachedTreeTheme(tree), nullptr);
    EXPECT_EQ(cl::ThemeServices().OpenCount(), open);
}

namespace {

// Counts the theme changes the window hears of.
class ThemeCountingTree : public TVTWindowTree {
public:
    void WndProc(cl::TMessage& message) override {
        if (message.Msg == WM_THEMECHANGED) ++themeChanges;
        TVTWindowTree::WndProc(message);
    }
    int themeChanges = 0;
};

} // namespace

TEST(TreeThemeData, TheExplorerLookSwitchedOnALiveTreeSetsTheWindowTheme) {
    painttest::TreeHost host(false);
    ThemeCountingTree& tree = host.MakeTree<ThemeCountingTree>(240, 160);
    tree.HandleNeeded();
    ASSERT_TRUE(tree.TreeStates().Contains(tsUseThemes));
    // Setting a window theme tells the window its theme changed.
    for (const bool explorer : {true, false}) {
        SCOPED_TRACE(explorer);
        const int before = tree.themeChanges;
        TVTPaintOptions options = tree.TreeOptions().PaintOptions();
        if (explorer)
            options.Include(toUseExplorerTheme);
        else
            options.Exclude(toUseExplorerTheme);
        tree.TreeOptions().SetPaintOptions(options);
        EXPECT_GT(tree.themeChanges, before);
    }
}
