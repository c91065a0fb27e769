// The skinned tree view in windows under Wine, with the synthetic skin: the
// element's colours and button pictures, the rows the skin's item painter
// draws (selection, buttons, lines and their fade), the platform's drawing
// when the item element cannot be drawn from, and the skinned bars that
// stand in for the tree's own.
#include "skin/controls/views/TbsSkinCustomTreeView.h"

#include "classlib/text/StrUtils.h"
#include "skin/controls/bars/TbsSkinScrollBar.h"
#include "skin/controls/model/views/TreeLines.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/capture/CaptureMessages.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/drawing/SkinGeometry.h"
#include "skin/core/listelements/TbsDataSkinTreeView.h"
#include "tests/support/gui/ControlRender.h"
#include "tests/support/gui/OnScreen.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/SyntheticSkin.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

using namespace skincontrols;
using namespace testing_support;

namespace {

// The open and closed members always point into the tree built last by AddTree. A test with two
// trees must therefore finish with the first one's nodes before it builds the second.
class SkinTreeViewTest : public ::testing::Test {
protected:
    // Two top-level folders: the first expanded with three leaves, the
    // second collapsed with one.
    TbsSkinCustomTreeView* AddTree(skincore::TbsSkinData* skinData, bool drawSkin = true) {
        auto* tree = new TbsSkinCustomTreeView(form.get());
        tree->SetParent(form.get());
        tree->SetBounds(10, 10, 200, 160);
        tree->SetHideSelection(false);
        // ButtonCentre and the leaf line test count on this indent of 19; all three have to change
        // together.
        tree->SetIndent(19);
        open = tree->AddChild(nullptr, u"Open folder");
        for (int i = 0; i < 3; ++i) tree->AddChild(open, u"Leaf " + cl::IntToStr(i));
        closed = tree->AddChild(nullptr, u"Closed folder");
        tree->AddChild(closed, u"Hidden leaf");
        tree->SetSkinData(skinData);
        tree->SetDrawSkin(drawSkin);
        tree->HandleNeeded();
        // Only the folder itself is expanded, not its children, and only once the window exists.
        open->Expand(false);
        return tree;
    }
    // The centre of a node's button: its row's left after the level's indent.
    static cl::TPoint ButtonCentre(cl::TTreeNode* node) {
        // The full row is used, not the text, so the left edge is the same for all levels. With an
        // indent of 19 the centre lies 9 pixels in for a top-level node and 19 + 9 = 28 for a
        // leaf.
        const cl::TRect row = node->DisplayRect(false);
        return {row.Left + node->Level() * 19 + 19 / 2, row.Top + row.Height() / 2};
    }

    wintest::FormPtr form{wintest::MakeShownForm(300, 200)};
    std::unique_ptr<skincore::TbsSkinData> skin = MakeSyntheticSkin();
    cl::TTreeNode* open = nullptr;
    cl::TTreeNode* closed = nullptr;
};

TEST_F(SkinTreeViewTest, TakesTheElementColoursAndButtonPicturesOrItsDefaults) {
    TbsSkinCustomTreeView* plain = AddTree(nullptr);
    EXPECT_EQ(plain->FIndex(), -1);
    EXPECT_EQ(plain->Color(), cl::clWindow);
    EXPECT_EQ(plain->LineColor(), 0x808080);

    TbsSkinCustomTreeView* skinned = AddTree(skin.get());
    const cl::TColor font = cl::PixelToColor(kViewFont);
    const cl::TColor back = cl::PixelToColor(kViewBackground);
    EXPECT_EQ(wintest::Rgb(skinned->Color()), kViewBackground);
    EXPECT_EQ(wintest::Rgb(skinned->Font().Color()), kViewFont);
    // Two mixes towards the background for the lines and one for the buttons, so the buttons stand
    // out more than the lines.
    EXPECT_EQ(skinned->LineColor(), skincore::MixColors(skincore::MixColors(font, back), back));
    EXPECT_EQ(skinned->ButtonColor(), skincore::MixColors(font, back));
    // The sizes show that the pictures were really cut from the skin; the test further down
    // empties the expand picture's rectangle to reach the other way of drawing.
    EXPECT_EQ(skinned->ExpandImage().Width(), kMarkerSize);
    EXPECT_EQ(skinned->NoExpandImage().Height(), kMarkerSize);
}

TEST_F(SkinTreeViewTest, TheSelectedNodeWearsTheSelectionPictureEvenAfterDrawSkinIsSwitchedOff) {
    TbsSkinCustomTreeView* tree = AddTree(skin.get());
    cl::TTreeNode* leaf = open->Item(1);
    tree->SetSelected(leaf);
    // The order matters: the tree is first drawn with the skin and then switched, and the
    // selection picture has to survive the switch. A tree created with the setting off is a
    // different case, used below as the platform's drawing.
    for (bool drawSkin : {true, false}) {
        SCOPED_TRACE(drawSkin);
        tree->SetDrawSkin(drawSkin);
        const cl::TRect text = leaf->DisplayRect(true);
        const cl::TRect other = open->Item(2)->DisplayRect(true);
        const ScreenCapture shot = RenderControl(*tree);
        EXPECT_EQ(shot.Pixel(text.Left + 1, text.Top + text.Height() / 2),
                  SyntheticColor(SkinState::Hot, SkinPiece::Client));
        EXPECT_EQ(shot.Pixel(other.Left + 1, other.Top + 1), kViewBackground);
    }
}

// Node texts are data: a folder named "R&D" shows its "&", with no underlined
// letter, selected on the skin's picture or plain.
TEST_F(SkinTreeViewTest, AnAmpersandInANodeIsDrawnAsItStands) {
    TbsSkinCustomTreeView* tree = AddTree(skin.get());
    cl::TTreeNode* plain = open->Item(0);
    cl::TTreeNode* selected = open->Item(1);
    plain->SetText(u"Q&A");
    selected->SetText(u"R&D");
    tree->SetSelected(selected);
    const ScreenCapture shot = RenderControl(*tree);
    // The bitmap serves only as a canvas with the tree's font to measure on.
    skincore::TbsBitmap measure;
    measure.SetSize(8, 8);
    measure.Canvas().SetFont(tree->Font());
    // Ink is whatever differs from the ground it is drawn on, and the selected node lies on the
    // skin's picture and not on the view's background, so each case carries its own colour.
    const struct {
        cl::TTreeNode* node;
        std::uint32_t background;
    } cases[] = {{plain, kViewBackground}, {selected, SyntheticColor(SkinState::Hot, SkinPiece::Client)}};
    for (const auto& c : cases) {
        // The narrowing copies one character at a time, which suits the plain ASCII texts used
        // here.
        SCOPED_TRACE(std::string(c.node->Text().begin(), c.node->Text().end()));
        const cl::TRect text = c.node->DisplayRect(true);
        // If nothing is drawn the result stays one pixel left of the text, and the comparison
        // below fails. A swallowed "&" would likewise leave the ink short of the measured width.
        int right = text.Left - 1;
        for (int y = text.Top; y < text.Bottom; ++y)
            for (int x = text.Left; x < text.Right; ++x)
                if (shot.Pixel(x, y) != c.background) right = std::max(right, x);
        EXPECT_GE(right - text.Left, measure.Canvas().TextWidth(c.node->Text()));
    }
}

TEST_F(SkinTreeViewTest, AnItemElementWithoutItsPictureLeavesTheRowsToThePlatform) {
    skin->CtrlList[skin->GetControlIndex(u"listbox")]->PictureIndex = 7;
    // The same tree drawn by the platform from the start, for comparison.
    TbsSkinCustomTreeView* platform = AddTree(skin.get(), false);
    // The node is selected before the second tree is built, since AddTree then points open at the
    // new tree's folder.
    platform->SetSelected(open->Item(1));
    TbsSkinCustomTreeView* tree = AddTree(skin.get());
    cl::TTreeNode* leaf = open->Item(1);
    tree->SetSelected(leaf);
    const cl::TRect text = leaf->DisplayRect(true);
    const ScreenCapture expected = RenderControl(*platform);
    const ScreenCapture shot = RenderControl(*tree);
    const int y = text.Top + text.Height() / 2;
    EXPECT_EQ(shot.Pixel(text.Left + 1, y), expected.Pixel(text.Left + 1, y));
    // Equal pixels would also come from two trees both wearing the skin's picture, so that outcome
    // is excluded separately.
    EXPECT_NE(shot.Pixel(text.Left + 1, y), SyntheticColor(SkinState::Hot, SkinPiece::Client));
}

TEST_F(SkinTreeViewTest, ParentsShowTheSkinsButtonForTheirStateAndLeavesNone) {
    TbsSkinCustomTreeView* tree = AddTree(skin.get());
    const ScreenCapture shot = RenderControl(*tree);
    struct Case {
        const char* name;
        cl::TTreeNode* node;
        uint32_t colour;
    };
    const Case cases[] = {
        {"expanded", open, SyntheticMarkerColor(SkinState::Down)},
        {"collapsed", closed, SyntheticMarkerColor(SkinState::Hot)},
        {"leaf", open->Item(0), kViewBackground},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const cl::TPoint centre = ButtonCentre(c.node);
        // The picture lies 3 pixels left and up of the button's square.
        EXPECT_EQ(shot.Pixel(centre.X - 2, centre.Y - 2), c.colour);
    }
}

TEST_F(SkinTreeViewTest, WithoutSkinPicturesTheButtonIsDrawnAndTheFirstNodeHasNoLineAbove) {
    auto& element = *skin->CtrlList[skin->GetControlIndex(u"treeview")];
    // The rectangle is emptied before the tree is created, so the tree finds no picture when it
    // reads the element and has to draw the square itself.
    static_cast<skincore::TbsDataSkinTreeView&>(element).ExpandImageRect = cl::TRect{};
    TbsSkinCustomTreeView* tree = AddTree(skin.get());
    const ScreenCapture shot = RenderControl(*tree);
    EXPECT_EQ(tree->ButtonSize(), 5);
    const cl::TPoint first = ButtonCentre(open);
    const cl::TPoint second = ButtonCentre(closed);
    const uint32_t line = wintest::Rgb(tree->LineColor());
    // The square's left edge in the button colour, the plus's bar in the font's.
    EXPECT_EQ(shot.Pixel(first.X - 5, first.Y), wintest::Rgb(tree->ButtonColor()));
    // The upright bar of the plus is looked for above the middle, away from the level bar that a
    // plus and a minus share.
    EXPECT_EQ(shot.Pixel(second.X - 1, second.Y - 2), kViewFont);
    EXPECT_NE(shot.Pixel(first.X - 1, first.Y - 2), kViewFont); // expanded: no bar
    // The probes sit at the top of each row, in the column of the upright line. Nothing comes
    // before the first node, so it shows background there, while the second is joined to the first
    // by the line.
    EXPECT_EQ(shot.Pixel(first.X - 1, open->DisplayRect(false).Top + 1), kViewBackground);
    EXPECT_EQ(shot.Pixel(second.X - 1, closed->DisplayRect(false).Top + 1), line);
}

TEST_F(SkinTreeViewTest, ALeafsLineFadesOutBeforeTheImage) {
    TbsSkinCustomTreeView* tree = AddTree(skin.get());
    cl::TTreeNode* leaf = open->Item(0);
    const ScreenCapture shot = RenderControl(*tree);
    const cl::TRect row = leaf->DisplayRect(false);
    // The line starts from the leaf's own level, one indent of 19 in from the row's left. The
    // model computes the span, so the test checks the painter against it and needs no positions of
    // its own.
    const skinmodel::TreeLineSpan span = skinmodel::TreeNodeLine(row.Left + 19, 19, tree->ButtonSize(), false);
    // The offsets below fit only a length of 11: 2 is in the solid part, 8 in the faded part, and
    // 11 is the first pixel after the end.
    ASSERT_EQ(span.Length, 11);
    const int y = row.Top + row.Height() / 2 - 1;
    EXPECT_EQ(shot.Pixel(span.Left + 2, y), wintest::Rgb(tree->LineColor()));
    // Faded: between the line and the background.
    const uint32_t faded = shot.Pixel(span.Left + 8, y);
    EXPECT_NE(faded, wintest::Rgb(tree->LineColor()));
    EXPECT_NE(faded, kViewBackground);
    EXPECT_EQ(shot.Pixel(span.Left + span.Length, y), kViewBackground);
}

TEST_F(SkinTreeViewTest, TheTreeHasNoFrameAndAnswersThePaintIntoDCQuery) {
    TbsSkinCustomTreeView* tree = AddTree(skin.get());
    RECT client{};
    ::GetClientRect(tree->Handle(), &client);
    EXPECT_EQ(client.right, tree->Width());
    EXPECT_EQ(client.bottom, tree->Height());
    EXPECT_EQ(tree->Perform(skincore::WM_PAINTSKINTODC, 0, 0), skincore::PaintedSkinToDCReply);
    // The zero lParam asks about the screen's corner, so the answer does not depend on a point
    // picked inside the tree.
    EXPECT_EQ(tree->Perform(WM_NCHITTEST, 0, 0), HTCLIENT);
}

TEST_F(SkinTreeViewTest, AnAlignedTreeGivesItsBarRoomOnlyWhenTheNodesOutgrowIt) {
    TbsSkinCustomTreeView* tree = AddTree(skin.get());
    auto* bar = new TbsSkinScrollBar(form.get());
    bar->SetKind(skinmodel::ScrollBarKind::Vertical);
    bar->SetParent(form.get());
    bar->SetWidth(16);
    bar->SetAlign(cl::alRight);
    // The tree takes what the bar on the right leaves over, so its width tells whether a hidden
    // bar gives up its room.
    tree->SetAlign(cl::alClient);
    tree->SetVScrollBar(bar);
    form->Show();
    EXPECT_TRUE(wintest::WaitUntilOnScreen(form->Handle()));
    // Only five rows show at first, the two folders and the three leaves, because the collapsed
    // folder's child takes no row.
    EXPECT_FALSE(bar->Visible());
    EXPECT_EQ(tree->Width(), form->ClientWidth());

    // The new nodes go into the expanded folder, so each one adds a visible row, 45 in all.
    for (int i = 0; i < 40; ++i) tree->AddChild(open, u"More " + cl::IntToStr(i));
    wintest::PumpUntil([&] { return bar->Visible(); });
    // The result of the wait is not checked there; a bar that never appears is reported here,
    // before its width is relied on.
    ASSERT_TRUE(bar->Visible());
    EXPECT_EQ(tree->Width(), form->ClientWidth() - bar->Width());
    EXPECT_EQ(bar->PageSize(), static_cast<int>(::SendMessageW(tree->Handle(), TVM_GETVISIBLECOUNT, 0, 0)));
    bar->SetPosition(5);
    // Counted from 0, the open folder is 0, its leaves 1 to 3, and the added nodes follow from 4,
    // so position 5 is the second of them. The collapsed folder comes after all of these, so its
    // hidden child cannot shift the count.
    EXPECT_EQ(tree->TopItem(), tree->NodeAt(5));
}

} // namespace
