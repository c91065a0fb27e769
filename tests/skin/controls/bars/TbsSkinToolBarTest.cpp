// The skinned tool bar under Wine: plain and skinned children centred from
// top to bottom; content wider than the bar brings both arrows into the non-client
// area, re-creating the window with the focused child keeping the focus; a
// click on the right arrow moves the content left by the client width, never
// past its end, and with HotScroll so does the pointer resting on it; content
// that fits again hides the arrows.
#include "skin/controls/bars/TbsSkinToolBar.h"

#include "classlib/gui/stdctrls/TEdit.h"
#include "skin/controls/buttons/TbsSkinSpeedButton.h"
#include "skin/controls/lists/TbsSkinComboBox.h"
#include "skin/controls/panels/TbsSkinBevel.h"
#include "skin/core/data/TbsSkinData.h"
#include "tests/support/gui/FlatImages.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/SyntheticSkin.h"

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

// Skinned children, windowed or not, and a skinned bevel centre themselves
// whatever top they are given, and again when the bar changes height; off,
// they keep their top.
TEST_F(SkinToolBarTest, SkinnedChildrenAreCentredFromTopToBottom) {
    auto* button = new skincontrols::TbsSkinSpeedButton(form.get());
    button->SetParent(bar);
    button->SetBounds(10, 0, 24, 24);
    auto* combo = new skincontrols::TbsSkinComboBox(form.get());
    combo->SetParent(bar);
    combo->SetBounds(40, 3, 80, 20);
    auto* bevel = new skincontrols::TbsSkinBevel(form.get());
    bevel->SetParent(bar);
    bevel->SetBounds(130, 0, 2, 18);
    EXPECT_EQ(button->Top(), 30 / 2 - 24 / 2);
    EXPECT_EQ(combo->Top(), 30 / 2 - 20 / 2);
    EXPECT_EQ(bevel->Top(), 30 / 2 - 18 / 2);
    bar->SetBounds(0, 0, 200, 50);
    EXPECT_EQ(button->Top(), 50 / 2 - 24 / 2);
    EXPECT_EQ(combo->Top(), 50 / 2 - 20 / 2);
    EXPECT_EQ(bevel->Top(), 50 / 2 - 18 / 2);
    bar->SetAdjustControls(false);
    button->SetBounds(10, 2, 24, 24);
    EXPECT_EQ(button->Top(), 2);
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
    // A pause the check needs: at the end the scrolling stops.
    wintest::PumpFor(200);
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

// The bar hands its skin, flat look and captions to the speed buttons on it
// (and its skin to its bevels); other children keep theirs.
TEST_F(SkinToolBarTest, TheBarHandsItsSkinImagesAndLookToItsSpeedButtons) {
    std::unique_ptr<skincore::TbsSkinData> skin = testing_support::MakeSyntheticSkin();
    const auto images = wintest::FlatImageList({cl::clRed});
    skincontrols::TbsSkinSpeedButton* buttons[2] = {};
    for (int i = 0; i < 2; ++i) {
        buttons[i] = new skincontrols::TbsSkinSpeedButton(form.get());
        buttons[i]->SetParent(bar);
        buttons[i]->SetBounds(i * 30, 0, 28, 24);
    }
    auto* bevel = new skincontrols::TbsSkinBevel(form.get());
    bevel->SetParent(bar);
    cl::TEdit* edit = AddEdit(70, 40);
    bar->SetSkinData(skin.get());
    bar->SetImages(images.get());
    bar->SetFlat(true);
    bar->SetAutoShowHideCaptions(true);
    bar->SetWidthWithCaptions(260);
    bar->SetWidthWithoutCaptions(120);
    bar->SetShowCaptions(true);
    for (auto* b : buttons) {
        EXPECT_EQ(b->SkinData(), skin.get());
        EXPECT_TRUE(b->Flat());
        EXPECT_TRUE(b->ShowCaption());
    }
    EXPECT_EQ(bevel->SkinData(), skin.get());
    EXPECT_EQ(bar->Width(), 260);
    bar->SetShowCaptions(false);
    EXPECT_FALSE(buttons[0]->ShowCaption());
    EXPECT_EQ(bar->Width(), 120);
    EXPECT_EQ(edit->Parent(), bar);
    bar->SetImages(nullptr);
    EXPECT_EQ(buttons[1]->ImageList(), nullptr) << "the bar's list stays the bar's";
    bar->SetSkinData(nullptr);
    EXPECT_EQ(buttons[0]->SkinData(), nullptr);
}

} // namespace
