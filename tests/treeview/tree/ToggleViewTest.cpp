// What a live tree repaints after a node opens: only the rows from the node
// down when the new rows were shown where they stand, all of the window when
// the view scrolled to show them.
#include "tests/support/TestSupport.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/treeview/text/TextTreeSupport.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

using namespace tv;

namespace {

struct RepaintCase {
    const char* name;
    int node; // the top-level row that opens
    bool scrolls; // whether its children need the view to move
    const char* picture;
};

TEST(ToggleViewTest, AnExpansionRepaintsWhatMoved) {
    const RepaintCase cases[] = {
        {"children shown below the node", 1, false, "treeview/expand-in-place.png"},
        {"children below the window's foot", 12, true, "treeview/expand-scrolls-last-child-into-view.png"},
    };
    for (const RepaintCase& c : cases) {
        SCOPED_TRACE(c.name);
        texttree::Fixture f;
        PVNode node = nullptr;
        for (int i = 0; i < 30; ++i) {
            PVNode row = f.Add(nullptr, {u"Question " + std::u16string(1, static_cast<char16_t>(u'A' + i))});
            if (i == c.node) node = row;
        }
        PVNode last = nullptr;
        for (int i = 0; i < 3; ++i)
            last = f.Add(node, {u"variable " + std::u16string(1, static_cast<char16_t>(u'1' + i))});
        const HWND window = f.tree->Handle();
        ::UpdateWindow(window);
        const int clientHeight = f.tree->ClientHeight();
        const cl::TRect row = f.tree->GetDisplayRect(node, NoColumn, false);
        ASSERT_GT(row.Top, 0);
        ASSERT_EQ(row.Bottom + 3 * static_cast<int>(node->NodeHeight) > clientHeight, c.scrolls);
        RECT pending{};
        ASSERT_FALSE(::GetUpdateRect(window, &pending, FALSE));

        f.tree->ToggleNode(node);
        ASSERT_TRUE(::GetUpdateRect(window, &pending, FALSE));
        EXPECT_EQ(pending.top, c.scrolls ? 0 : row.Top);
        EXPECT_EQ(pending.bottom, clientHeight);
        EXPECT_EQ(f.tree->OffsetY() != 0, c.scrolls);
        const cl::TRect lastRow = f.tree->GetDisplayRect(last, NoColumn, false);
        EXPECT_EQ(lastRow.Bottom, c.scrolls ? clientHeight : row.Bottom + 3 * static_cast<int>(node->NodeHeight));

        ::UpdateWindow(window);
        wintest::WaitUntilStill(f.form->Handle());
        EXPECT_TRUE(testing_support::ScreenCapture::FromWindow(f.form->Handle())
                        .SavePng(testing_support::ScreenshotPath(c.picture)));
    }
}

} // namespace
