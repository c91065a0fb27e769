// The skinned tool bar under Wine: plain children centred from top to
// bottom; content wider than the bar brings both arrows into the non-client
// area, re-creating the window with the focused child keeping the focus; a
// click on the right arrow moves the content left by the client width, never
// past its end, and with HotScroll so does the pointer resting on it; content
// that fits again hides the arrows.
#include "skin/controls/bars/TbsSkinToolBar.h"

#include "classlib/gui/stdctrls/TEdit.h"
#include "tests/support/gui/WinTestSupport.h"

#include <gtest/gtest.h>

#include <windows.h>

using skincontrols::TbsSkinToolBar;

namespace {

class SkinToolBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        form->Show();
        bar = new TbsSkinToolBar(form.get());
        bar->SetParent(form.get());
        bar->SetCanScroll(true);
        bar->SetBounds(0, 0, 200, 30);
        bar->HandleNeeded();
    }
    cl::TEdit* AddEdit(int left, int width) {
        auto* edit = new cl::TEdit(form.get());
        edit->SetParent(bar);
        edit->SetBounds(left, 0, width, 20);
        return edit;
    }

    wintest::FormPtr form{wintest::MakeShownForm(400, 200)};
    TbsSkinToolBar* bar = nullptr;
};

TEST_F(SkinToolBarTest, PlainChildrenAreCentredFromTopToBottom) {
    cl::TEdit* edit = AddEdit(10, 50);
    bar->SetBounds(0, 0, 200, 40);
    EXPECT_EQ(edit->Top(), 40 / 2 - 20 / 2);
}

TEST_F(SkinToolBarTest, OverflowShowsBothArrowsAndKeepsTheFocusedChild) {
    cl::TEdit* first = AddEdit(10, 80);
    first->SetFocus();
    ASSERT_EQ(GetFocus(), first->Handle());
    const HWND before = bar->Handle();
    EXPECT_FALSE(bar->ArrowsShown());
    EXPECT_EQ(bar->ClientRect().Width(), 200);
    AddEdit(120, 150);
    bar->SetBounds(0, 0, 200, 30);
    ASSERT_TRUE(bar->ArrowsShown());
    EXPECT_NE(bar->Handle(), before);
    EXPECT_EQ(bar->ClientRect().Width(), 200 - 2 * TbsSkinToolBar::kArrowWidth);
    EXPECT_EQ(GetFocus(), first->Handle());
    const POINT right{199, 10};
    POINT screen = right;
    MapWindowPoints(form->Handle(), nullptr, &screen, 1);
    EXPECT_EQ(SendMessageW(bar->Handle(), WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y)),
              TbsSkinToolBar::kHitRightArrow);
}

TEST_F(SkinToolBarTest, TheRightArrowMovesTheContentByTheClientWidthAndStopsAtItsEnd) {
    cl::TEdit* first = AddEdit(10, 80);
    cl::TEdit* last = AddEdit(300, 100); // content ends at 400
    bar->SetBounds(0, 0, 200, 30);
    ASSERT_TRUE(bar->ArrowsShown());
    const int client = bar->ClientRect().Width();
    SendMessageW(bar->Handle(), WM_NCLBUTTONUP, TbsSkinToolBar::kHitRightArrow, 0);
    EXPECT_EQ(bar->ScrollPosition(), client);
    EXPECT_EQ(first->Left(), 10 - client);
    for (int i = 0; i < 5; ++i) bar->ScrollRight();
    EXPECT_EQ(last->Left() + last->Width(), client);
    bar->ScrollLeft();
    bar->ScrollLeft();
    bar->ScrollLeft();
    EXPECT_EQ(first->Left(), 10);
}

// With HotScroll the pointer resting on an arrow scrolls every
// ScrollTimerInterval until the content's end, where the timer stops.
TEST_F(SkinToolBarTest, HotScrollKeepsScrollingToTheEndWhileThePointerRests) {
    AddEdit(10, 80);
    cl::TEdit* last = AddEdit(500, 100); // content ends at 600
    bar->SetHotScroll(true);
    bar->SetScrollOffset(20);
    bar->SetBounds(0, 0, 200, 30);
    ASSERT_TRUE(bar->ArrowsShown());
    const int client = bar->ClientRect().Width();
    SendMessageW(bar->Handle(), WM_NCMOUSEMOVE, TbsSkinToolBar::kHitRightArrow, 0);
    EXPECT_TRUE(wintest::PumpUntil([&] { return last->Left() + last->Width() <= client; }, 3000));
    const int position = bar->ScrollPosition();
    wintest::PumpUntil([] { return false; }, 200);
    EXPECT_EQ(bar->ScrollPosition(), position);
    EXPECT_EQ(last->Left() + last->Width(), client);
}

TEST_F(SkinToolBarTest, ContentThatFitsAgainHidesTheArrows) {
    AddEdit(10, 80);
    cl::TEdit* wide = AddEdit(120, 150);
    bar->SetBounds(0, 0, 200, 30);
    ASSERT_TRUE(bar->ArrowsShown());
    wide->SetVisible(false);
    bar->SetBounds(0, 0, 200, 30);
    EXPECT_FALSE(bar->ArrowsShown());
    EXPECT_EQ(bar->ClientRect().Width(), 200);
}

} // namespace
