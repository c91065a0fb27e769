// The expandable panel in windows: rolling to its caption bar and back with
// its constraints, the rolled height it keeps, a release off its button, and
// the roll button taking the end of the bar when the close button is hidden.
#include "skin/controls/panels/TbsSkinExPanel.h"

#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/elements/TbsDataSkinExPanelControl.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/ControlRender.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/SyntheticSkin.h"

#include <gtest/gtest.h>

#include <windows.h>

using skincontrols::TbsSkinExPanel;

namespace {

// Each test gets a fresh form and an unskinned 150 x 100 panel, and the numbers in the tests are
// worked from that size. Mouse input goes straight to the panel as messages in its client
// coordinates, so the real cursor plays no part, and the results are read back from its state or
// from rendered pixels.
class SkinExPanelTest : public ::testing::Test {
protected:
    // The parent is set before HandleNeeded because a child window can only be created inside a
    // parent's window. The handle must exist before the tests send messages or render.
    void SetUp() override {
        form->Show();
        panel = new TbsSkinExPanel(form.get());
        panel->SetParent(form.get());
        panel->SetBounds(10, 10, 150, 100);
        panel->HandleNeeded();
    }
    // The coordinates are relative to the panel's client area, and MK_LBUTTON reports the button
    // as held, as Windows does for a real press.
    void Press(int x, int y) { panel->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y)); }
    // No key flag is passed, since by the time of a button-up message the left button is no longer
    // down.
    void Release(int x, int y) { panel->Perform(WM_LBUTTONUP, 0, MAKELPARAM(x, y)); }
    // Right and Bottom are exclusive, so the halved sum falls inside any rectangle that is not
    // empty: edges 130 and 149 give 139. An empty rectangle has no such point, so a hidden button
    // cannot be clicked this way.
    static cl::TPoint Centre(const cl::TRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }

    // Declared before the panel and created by its initializer, so the form already exists when
    // SetUp passes it to the panel's constructor.
    wintest::FormPtr form{wintest::MakeShownForm(400, 300)};
    TbsSkinExPanel* panel = nullptr;
};

TEST_F(SkinExPanelTest, RollsToItsCaptionAndBackWithItsConstraints) {
    // The minimum of 80 is well above the rolled height of 21. Rolling therefore has to set the
    // constraint aside, or the panel would be held at 80.
    panel->Constraints().SetMinHeight(80);
    panel->Constraints().SetMaxHeight(200);
    auto* child = new wintest::ColorPanel(form.get());
    child->SetParent(panel);
    child->SetBounds(5, 30, 20, 20);
    int changes = 0;
    // Counts every change of state over the whole test. The final value of 2 stands for one roll
    // and one unroll, which also shows that the refused resize in between does not fire it.
    panel->OnChangeRollState = [&] { ++changes; };
    // The button's place is asked of the panel while it is still unrolled, because the layout
    // depends on the roll state and on which buttons are shown.
    const cl::TPoint roll = Centre(panel->ButtonRect(TbsSkinExPanel::kRollButton));
    Press(roll.X, roll.Y);
    Release(roll.X, roll.Y);
    EXPECT_TRUE(panel->RollState());
    EXPECT_EQ(panel->Height(), 21);
    EXPECT_EQ(panel->Width(), 150);
    EXPECT_EQ(panel->Constraints().MinHeight(), 0);
    EXPECT_FALSE(child->Visible());
    testing_support::RenderControl(*panel).SavePng(
        testing_support::ScreenshotPath("skin_controls", "expanel_rolled_default.png"));

    // Both dimensions change in one call, so this tells the two apart: the height of 60 is dropped
    // while the width goes from 150 to 180.
    panel->SetBounds(10, 10, 180, 60);
    EXPECT_EQ(panel->Height(), 21) << "a rolled panel refuses other heights";
    EXPECT_EQ(panel->Width(), 180) << "but takes any width";

    // Unrolling brings back the height from before the roll, 100, and not the 60 asked for in the
    // meantime. Both constraints and the child's visibility return with it.
    panel->SetRollState(false);
    EXPECT_EQ(panel->Height(), 100);
    EXPECT_EQ(panel->Constraints().MinHeight(), 80);
    EXPECT_EQ(panel->Constraints().MaxHeight(), 200);
    EXPECT_TRUE(child->Visible());
    EXPECT_EQ(changes, 2);
}

TEST_F(SkinExPanelTest, AReleaseOffTheButtonDoesNothing) {
    const cl::TPoint roll = Centre(panel->ButtonRect(TbsSkinExPanel::kRollButton));
    Press(roll.X, roll.Y);
    // The point (20, 60) lies in the body, below the 21 high caption. The move comes with the
    // button still held, so the panel sees the pointer leave the pressed button before the
    // release.
    panel->Perform(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(20, 60));
    Release(20, 60);
    EXPECT_FALSE(panel->RollState());
    EXPECT_EQ(panel->Height(), 100);

    int closed = 0;
    panel->OnClose = [&] { ++closed; };
    // The same press and release, now both inside one button, does act. This shows that the
    // abandoned press above left nothing behind that blocks the next click.
    const cl::TPoint close = Centre(panel->ButtonRect(TbsSkinExPanel::kCloseButton));
    Press(close.X, close.Y);
    Release(close.X, close.Y);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(panel->Visible());
}

TEST_F(SkinExPanelTest, AHiddenCloseButtonLeavesTheEndToTheRollButton) {
    // Kept from before the close button is hidden, as the later comparison needs the old place.
    const cl::TRect withClose = panel->ButtonRect(TbsSkinExPanel::kRollButton);
    panel->SetShowCloseButton(false);
    EXPECT_TRUE(panel->ButtonRect(TbsSkinExPanel::kCloseButton).IsEmpty());
    const cl::TRect alone = panel->ButtonRect(TbsSkinExPanel::kRollButton);
    // The bar is 150 wide, so the button's exclusive right edge is at 148. The left edge is
    // compared as well, because it must have moved towards the end and not merely have been
    // widened.
    EXPECT_EQ(alone.Right, panel->Width() - 2);
    EXPECT_GT(alone.Left, withClose.Left);
    testing_support::RenderControl(*panel).SavePng(
        testing_support::ScreenshotPath("skin_controls", "expanel_unrolled_default.png"));
}

// With a skin the panel rolls to the element's rolled picture: a bar as high
// as that picture, or a strip as wide; the roll button shows the restore
// picture while rolled, and the close button's key colour lets the picture
// through.
TEST_F(SkinExPanelTest, ASkinnedPanelRollsToTheElementsRolledPictures) {
    std::unique_ptr<skincore::TbsSkinData> skin = testing_support::MakeSyntheticSkin();
    panel->SetSkinData(skin.get());
    using testing_support::SkinPiece;
    using testing_support::SkinState;
    // Short names for the synthetic picture's measures: c is the corner size, b the roll button's
    // side and m the close marker's side. The expected rectangles are built from them, so they
    // follow the synthetic skin if its sizes change.
    const int c = testing_support::kCorner;
    const int b = testing_support::kExPanelButton;
    const int m = testing_support::kMarkerSize;
    // The caption area is the element's client part stretched to 150 wide:
    // the close button in its top-right corner, the roll button 2 left of it.
    EXPECT_EQ(panel->ButtonRect(TbsSkinExPanel::kCloseButton), cl::Bounds(150 - c - m, c, m, m));
    // Worked from the right: the panel's 150, less the corner, the close button and the gap of 2,
    // gives the roll button's right edge. Taking off its own width gives the left.
    const cl::TRect rollButton = cl::Bounds(150 - c - m - 2 - b, c, b, b);
    EXPECT_EQ(panel->ButtonRect(TbsSkinExPanel::kRollButton), rollButton);
    testing_support::ScreenCapture shot = testing_support::RenderControl(*panel);
    shot.SavePng(testing_support::ScreenshotPath("skin_controls", "expanel_synthetic_unrolled.png"));
    EXPECT_EQ(shot.Pixel(1, 1), testing_support::SyntheticColor(SkinState::Normal, SkinPiece::TopLeft));
    // One pixel in from the button's corner is enough to tell which frame is drawn. Frame 1 is the
    // unrolled picture, 2 the restore picture of the bar and 3 that of the strip.
    EXPECT_EQ(shot.Pixel(rollButton.Left + 1, rollButton.Top + 1), testing_support::SyntheticFrameColor(1));
    const cl::TRect close = panel->ButtonRect(TbsSkinExPanel::kCloseButton);
    EXPECT_EQ(shot.Pixel(close.Left + m / 2, close.Top + m / 2),
              testing_support::SyntheticMarkerColor(SkinState::Normal));
    EXPECT_EQ(shot.Pixel(close.Left, close.Top), testing_support::SyntheticColor(SkinState::Normal, SkinPiece::Client))
        << "the marker's ring is the key colour";

    const cl::TPoint at = Centre(rollButton);
    Press(at.X, at.Y);
    Release(at.X, at.Y);
    // An assertion that ends the test, since every check that follows on the rolled bar would fail
    // for the same reason if the click had not worked.
    ASSERT_TRUE(panel->RollState());
    EXPECT_EQ(panel->Height(), testing_support::kCellHeight) << "as high as the rolled picture";
    shot = testing_support::RenderControl(*panel);
    shot.SavePng(testing_support::ScreenshotPath("skin_controls", "expanel_synthetic_rolled.png"));
    // The synthetic skin uses differently coloured cells for the three looks: Normal for the open
    // panel, Hot for the bar and Down for the strip. The colour alone therefore tells which
    // picture was drawn.
    EXPECT_EQ(shot.Pixel(1, 1), testing_support::SyntheticColor(SkinState::Hot, SkinPiece::TopLeft));
    EXPECT_EQ(shot.Pixel(75, 1), testing_support::SyntheticColor(SkinState::Hot, SkinPiece::Top));
    // The rectangle from before the roll is used again, which also checks that the button stays in
    // place when the panel becomes a bar.
    EXPECT_EQ(shot.Pixel(rollButton.Left + 1, rollButton.Top + 1), testing_support::SyntheticFrameColor(2))
        << "the restore picture";
    panel->SetBounds(10, 10, 150, 60);
    EXPECT_EQ(panel->Height(), testing_support::kCellHeight);
    panel->SetRollState(false);
    EXPECT_EQ(panel->Height(), 100);

    // The kind is changed only after the panel has been unrolled, so the horizontal roll starts
    // from the full 150 x 100.
    panel->SetRollKind(skinmodel::TbsExPanelRollKind::rkRollHorizontal);
    panel->SetRollState(true);
    EXPECT_EQ(panel->Width(), testing_support::kCellWidth) << "as wide as the rolled strip";
    EXPECT_EQ(panel->ButtonRect(TbsSkinExPanel::kCloseButton), cl::Bounds(c, c, m, m));
    // In the strip the buttons are stacked from the top: the close button at the corner size, then
    // the roll button below it after the same gap of 2.
    EXPECT_EQ(panel->ButtonRect(TbsSkinExPanel::kRollButton), cl::Bounds(c, c + m + 2, b, b));
    shot = testing_support::RenderControl(*panel);
    shot.SavePng(testing_support::ScreenshotPath("skin_controls", "expanel_synthetic_strip.png"));
    // Rolling sideways leaves the height at 100, so row 50 is halfway down the strip's left edge.
    EXPECT_EQ(shot.Pixel(1, 50), testing_support::SyntheticColor(SkinState::Down, SkinPiece::Left));
    EXPECT_EQ(shot.Pixel(c + 1, c + m + 3), testing_support::SyntheticFrameColor(3));
}

// The program's skins carry an "expanel" element without rolled or button
// pictures: such a panel keeps the default buttons and rolls to the default
// caption height, not to nothing.
TEST_F(SkinExPanelTest, AnElementWithoutRolledPicturesRollsToTheDefaultHeight) {
    std::unique_ptr<skincore::TbsSkinData> skin = testing_support::MakeSyntheticSkin();
    // A reference into the skin itself, so the changes below edit the element that the panel will
    // use. They are made before SetSkinData, so the panel meets the element already without its
    // pictures.
    auto& element =
        *dynamic_cast<skincore::TbsDataSkinExPanelControl*>(skin->CtrlList[skin->GetControlIndex(u"expanel")]);
    element.RollVSkinRect = cl::TRect{};
    // Every button picture is emptied, for the close button and for both roll directions, so none
    // is left for the panel to use in place of another.
    element.CloseButtonRect = element.VRollButtonRect = element.VRestoreButtonRect = element.HRollButtonRect =
        element.HRestoreButtonRect = cl::TRect{};
    panel->SetShowCloseButton(false);
    panel->SetSkinData(skin.get());
    const cl::TRect rollButton = panel->ButtonRect(TbsSkinExPanel::kRollButton);
    // With a caption height of 21, as in the first test, this is a button of 15.
    EXPECT_EQ(rollButton.Width(), panel->DefaultCaptionHeight() - 6) << "without button pictures: the default buttons";
    const cl::TPoint at = Centre(rollButton);
    Press(at.X, at.Y);
    Release(at.X, at.Y);
    EXPECT_TRUE(panel->RollState()) << "and they work";
    EXPECT_EQ(panel->Height(), panel->DefaultCaptionHeight());
    const testing_support::ScreenCapture shot = testing_support::RenderControl(*panel);
    // The Normal colour, where the fully equipped skin gave Hot, shows that the element's ordinary
    // picture is used when there is no rolled one.
    EXPECT_EQ(shot.Pixel(1, 1),
              testing_support::SyntheticColor(testing_support::SkinState::Normal, testing_support::SkinPiece::TopLeft))
        << "its own picture at the rolled size";
}

// Moveable, the caption answers as a caption (its buttons stay buttons);
// sizeable, the right and bottom edges and their corner size the panel, but
// not while it is rolled.
TEST_F(SkinExPanelTest, AMoveablePanelIsDraggedByItsCaptionAndASizeableOneByItsEdges) {
    // WM_NCHITTEST carries screen coordinates, unlike the mouse messages sent by Press and
    // Release, so the client point is converted first. The answer is the hit code by which Windows
    // decides whether to move, size or pass on a click.
    auto hit = [&](int x, int y) {
        const cl::TPoint at = panel->ClientToScreen({x, y});
        return panel->Perform(WM_NCHITTEST, 0, MAKELPARAM(at.X, at.Y));
    };
    const cl::TPoint roll = Centre(panel->ButtonRect(TbsSkinExPanel::kRollButton));
    EXPECT_EQ(hit(20, 10), HTCLIENT) << "neither moveable nor sizeable";
    panel->SetMoveable(true);
    panel->SetSizeable(true);
    // The panel is 150 x 100, so column 149 and row 99 are its last ones. The roll button must
    // answer HTCLIENT although it lies in the caption, or Windows would start a drag instead of
    // sending the click to the panel.
    struct Case {
        const char* where;
        int x, y;
        LRESULT expected;
    } cases[] = {
        {"caption", 20, 10, HTCAPTION},    {"roll button", roll.X, roll.Y, HTCLIENT}, {"right edge", 149, 50, HTRIGHT},
        {"bottom edge", 75, 99, HTBOTTOM}, {"corner", 149, 99, HTBOTTOMRIGHT},        {"inside", 75, 50, HTCLIENT},
    };
    for (const Case& c : cases) EXPECT_EQ(hit(c.x, c.y), c.expected) << c.where;
    panel->SetRollState(true);
    // The height is read after rolling, so the point is the rolled panel's own bottom-right
    // corner, which answered HTBOTTOMRIGHT while the panel was open.
    EXPECT_EQ(hit(149, panel->Height() - 1), HTCLIENT) << "a rolled panel does not size";
}

// The caption's glyph sits at the bar's left; rolled to a strip the caption
// reads upwards below the buttons.
TEST_F(SkinExPanelTest, TheCaptionCarriesAGlyphAndRunsUpTheStrip) {
    // A red square of 10 x 10 inside a one-pixel fuchsia ring. The probe below hits the red
    // middle.
    cl::TBitmap glyph(12, 12);
    glyph.Canvas().Brush().SetColor(cl::clFuchsia);
    glyph.Canvas().FillRect(cl::Rect(0, 0, 12, 12));
    glyph.Canvas().Brush().SetColor(cl::clRed);
    glyph.Canvas().FillRect(cl::Rect(1, 1, 11, 11));
    panel->SetCaption(u"Variables");
    panel->SetGlyph(glyph);
    testing_support::ScreenCapture shot = testing_support::RenderControl(*panel);
    // The glyph starts at x 2 and is 12 wide, so its middle is column 8, and 21 / 2 gives row 10,
    // the middle of the bar.
    EXPECT_EQ(shot.Pixel(2 + 6, 21 / 2), 0xFF0000u);

    // An empty bitmap takes the glyph away, so that only text is left to be found in the strip.
    panel->SetGlyph(cl::TBitmap());
    panel->SetRollKind(skinmodel::TbsExPanelRollKind::rkRollHorizontal);
    panel->SetRollState(true);
    shot = testing_support::RenderControl(*panel);
    shot.SavePng(testing_support::ScreenshotPath("skin_controls", "expanel_default_strip.png"));
    const cl::TRect roll = panel->ButtonRect(TbsSkinExPanel::kRollButton);
    // Counts pure black pixels only, so blended edge pixels of the text do not add to it. The
    // margins of 2 keep the button and the frame out of the count, and the limit of 20 leaves room
    // for differences in how the font is drawn.
    int ink = 0;
    for (int y = roll.Bottom + 2; y < panel->Height() - 2; ++y)
        for (int x = 2; x < panel->Width() - 2; ++x) ink += shot.Pixel(x, y) == 0 ? 1 : 0;
    EXPECT_GT(ink, 20) << "the caption's text below the buttons";
}

// Without UseSkinSize the panel keeps its own caption band, cut from its
// element, and its buttons wear the skin's tool button in their state.
TEST_F(SkinExPanelTest, WithoutSkinSizeTheButtonsWearTheSkinsToolButton) {
    std::unique_ptr<skincore::TbsSkinData> skin = testing_support::MakeSyntheticSkin();
    using testing_support::SkinPiece;
    using testing_support::SkinState;
    panel->SetUseSkinSize(false);
    panel->SetSkinData(skin.get());
    const cl::TRect close = panel->ButtonRect(TbsSkinExPanel::kCloseButton);
    // With the default bar of 21 this is (130, 1, 149, 20), a square of 19 with one pixel free
    // above, below and at the right.
    EXPECT_EQ(close, cl::Rect(150 - 21 + 1, 1, 149, 20));
    testing_support::ScreenCapture shot = testing_support::RenderControl(*panel);
    shot.SavePng(testing_support::ScreenshotPath("skin_controls", "expanel_synthetic_own_sizes.png"));
    EXPECT_EQ(shot.Pixel(close.Left + 1, close.Top + 1),
              testing_support::SyntheticColor(SkinState::Normal, SkinPiece::TopLeft));
    EXPECT_EQ(shot.Pixel(10, 10), testing_support::SyntheticColor(SkinState::Normal, SkinPiece::Client))
        << "the element's caption band stretched over the bar";
    // A move without a held button only hovers. The point lies 5 pixels inside the close button,
    // and the next rendering must show the Hot cell where Normal was drawn before.
    panel->Perform(WM_MOUSEMOVE, 0, MAKELPARAM(close.Left + 5, close.Top + 5));
    shot = testing_support::RenderControl(*panel);
    EXPECT_EQ(shot.Pixel(close.Left + 1, close.Top + 1),
              testing_support::SyntheticColor(SkinState::Hot, SkinPiece::TopLeft));
}

// Rolled to a strip without UseSkinSize, the element's caption band turns a
// quarter counter-clockwise to run up the strip: the band's left end (here
// the element's left edge piece) lands at the strip's foot.
TEST_F(SkinExPanelTest, WithoutSkinSizeTheStripsCaptionBandIsTurned) {
    std::unique_ptr<skincore::TbsSkinData> skin = testing_support::MakeSyntheticSkin();
    using testing_support::SkinPiece;
    using testing_support::SkinState;
    auto& element =
        *dynamic_cast<skincore::TbsDataSkinExPanelControl*>(skin->CtrlList[skin->GetControlIndex(u"expanel")]);
    using testing_support::kCorner;
    // The left half of the cell without its top and bottom corner rows: the left edge piece first,
    // then client part. The two ends differ in colour, so the direction of the turn can be seen.
    element.CaptionRect = cl::Rect(0, kCorner, testing_support::kCellWidth / 2, testing_support::kCellHeight - kCorner);
    panel->SetUseSkinSize(false);
    // With both buttons hidden nothing covers the band at the probed points.
    panel->SetShowCloseButton(false);
    panel->SetShowRollButton(false);
    panel->SetSkinData(skin.get());
    panel->SetRollKind(skinmodel::TbsExPanelRollKind::rkRollHorizontal);
    panel->SetRollState(true);
    const testing_support::ScreenCapture shot = testing_support::RenderControl(*panel);
    shot.SavePng(testing_support::ScreenshotPath("skin_controls", "expanel_strip_turned_band.png"));
    const int middle = panel->Width() / 2;
    // A turn the other way would bring the left edge piece to the top, and an unturned band would
    // show client colour at the foot of this middle column. The second probe, a third of the way
    // down, must already be past the edge piece.
    EXPECT_EQ(shot.Pixel(middle, panel->Height() - 4),
              testing_support::SyntheticColor(SkinState::Normal, SkinPiece::Left))
        << "the band's left end at the foot";
    EXPECT_EQ(shot.Pixel(middle, panel->Height() / 3),
              testing_support::SyntheticColor(SkinState::Normal, SkinPiece::Client));
}

} // namespace
