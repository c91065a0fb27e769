// The skinned panel and group box in windows: where their children go, the
// caption's check box enabling the children, the default look's frame and
// band, and a caption band over a skin without a plain panel picture.
#include "skin/controls/panels/TbsSkinPanel.h"

#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "skin/core/data/TbsSkinData.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/ControlRender.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/SyntheticSkin.h"

#include <gtest/gtest.h>

#include <windows.h>

using skincontrols::TbsSkinGroupBox;
using skincontrols::TbsSkinPanel;

namespace {

// GetSysColor returns its bytes as blue, green, red from the top, and captures hold 0xRRGGBB, so
// red and blue change places: 0xC08040 becomes 0x4080C0. The colours are read at run time, so the
// expectations follow the system's current scheme.
uint32_t PanelSysColor(int index) {
    const COLORREF c = GetSysColor(index);
    return static_cast<uint32_t>(GetRValue(c)) << 16 | static_cast<uint32_t>(GetGValue(c)) << 8 | GetBValue(c);
}

// Each test starts with a shown form and its own synthetic skin, but panels begin in the default
// look. The skin takes effect only in the tests that pass it to their panel.
class SkinPanelTest : public ::testing::Test {
protected:
    void SetUp() override { form->Show(); }

    template <class P>
    P* AddPanel(int width, int height) {
        // The window is created at once, after the parent is known, so that messages and rendering
        // work as soon as the panel is returned.
        auto* panel = new P(form.get());
        panel->SetParent(form.get());
        panel->SetBounds(10, 10, width, height);
        panel->HandleNeeded();
        return panel;
    }
    cl::TControl* AddChild(cl::TWinControl* parent) {
        // Children get the same bounds, which lie below the caption band. Their overlap does not
        // matter, as the tests only read whether they are enabled, visible or aligned.
        auto* child = new wintest::ColorPanel(form.get());
        child->SetParent(parent);
        child->SetBounds(30, 40, 20, 20);
        return child;
    }

    wintest::FormPtr form{wintest::MakeShownForm(400, 300)};
    std::unique_ptr<skincore::TbsSkinData> skin = testing_support::MakeSyntheticSkin();
};

TEST_F(SkinPanelTest, AGroupBoxWithoutSkinPutsItsChildrenBelowTheBand) {
    auto* box = AddPanel<TbsSkinGroupBox>(150, 100);
    // The band takes the top 22 rows and the frame one more pixel on each side, so a box of 150 x
    // 100 leaves (1, 23, 149, 99).
    EXPECT_EQ(box->GetSkinClientRect(), cl::Rect(1, 23, 149, 99));
    cl::TControl* child = AddChild(box);
    child->SetAlign(cl::alClient);
    EXPECT_EQ(child->BoundsRect(), cl::Rect(1, 23, 149, 99));
}

TEST_F(SkinPanelTest, TheDefaultLookFramesThePanelAndItsBand) {
    auto* box = AddPanel<TbsSkinGroupBox>(150, 100);
    box->SetCaption(u"Project");
    const testing_support::ScreenCapture shot = testing_support::RenderControl(*box);
    shot.SavePng(testing_support::ScreenshotPath("skin_controls", "panel_groupbox_default.png"));
    // The colour is a system colour index, not a colour value. Row 21 is the line that closes the
    // 22 high band, and the highlight probes lie one pixel inside the frame at the left and the
    // top.
    struct Probe {
        int x, y, color;
    } probes[] = {
        {0, 50, COLOR_BTNSHADOW},    {149, 50, COLOR_BTNSHADOW},   {75, 99, COLOR_BTNSHADOW}, {75, 21, COLOR_BTNSHADOW},
        {1, 10, COLOR_BTNHIGHLIGHT}, {140, 1, COLOR_BTNHIGHLIGHT}, {75, 60, COLOR_BTNFACE},
    };
    for (const Probe& p : probes) EXPECT_EQ(shot.Pixel(p.x, p.y), PanelSysColor(p.color)) << p.x << "," << p.y;
}

// The default look's band centres its caption from two pixels in, where a
// left-aligned caption starts: a caption starts at band left + 2 + band
// width / 2 - text width / 2.
TEST_F(SkinPanelTest, TheDefaultBandCentresItsCaptionFromTwoPixelsIn) {
    auto* box = AddPanel<TbsSkinGroupBox>(150, 100);
    box->SetCaption(u"Project");
    box->SetBorderStyle(skinmodel::PanelBorder::Frame);
    cl::TBitmap measure;
    // The bitmap only provides a canvas to measure on. The text is never drawn, so its small size
    // does not limit the width returned.
    measure.SetSize(8, 8);
    measure.Canvas().Font().Assign(&box->DefaultFont());
    const int textWidth = measure.Canvas().TextWidth(u"Project");
    const uint32_t ink = PanelSysColor(COLOR_BTNTEXT);
    // Searches column by column from the left, so the first hit is the leftmost pixel of the text,
    // or -1 if there is none. Two rows are left out at the top and the bottom of the band to keep
    // its lines out of the search.
    const auto firstInk = [&](cl::TAlignment alignment) {
        box->SetDefaultAlignment(alignment);
        const testing_support::ScreenCapture shot = testing_support::RenderControl(*box);
        for (int x = 0; x < shot.Width(); ++x)
            for (int y = 2; y < box->DefaultCaptionHeight() - 2; ++y)
                if (shot.Pixel(x, y) == ink) return x;
        return -1;
    };
    const int left = firstInk(cl::taLeftJustify);
    const int centred = firstInk(cl::taCenter);
    ASSERT_GE(left, 0);
    // The framed band is the whole width: (0, 0, 150, band height).
    EXPECT_EQ(centred - left, 150 / 2 - textWidth / 2);
}

TEST_F(SkinPanelTest, CheckedEnablesTheChildrenAndAlwaysFires) {
    auto* box = AddPanel<TbsSkinGroupBox>(150, 100);
    box->SetCheckedMode(true);
    cl::TControl* first = AddChild(box);
    cl::TControl* second = AddChild(box);
    int fired = 0;
    box->OnChecked = [&] { ++fired; };
    // The box is already unchecked here, yet the call has work to do: the children were added
    // enabled, and setting the same value brings them into line.
    box->SetChecked(false);
    EXPECT_EQ(fired, 1) << "an unchanged value still fires";
    EXPECT_FALSE(first->Enabled());
    EXPECT_FALSE(second->Enabled());
    box->SetChecked(true);
    EXPECT_EQ(fired, 2);
    EXPECT_TRUE(first->Enabled());
    EXPECT_TRUE(second->Enabled());

    // Both children are enabled at this point, so unchecking the box would show at once if it
    // still reached them.
    box->SetAutoEnabledControls(false);
    box->SetChecked(false);
    EXPECT_TRUE(first->Enabled()) << "without AutoEnabledControls the children stay as they are";
}

TEST_F(SkinPanelTest, AClickOnTheBandTogglesTheCheckBox) {
    auto* box = AddPanel<TbsSkinGroupBox>(150, 100);
    box->SetCheckedMode(true);
    box->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    box->Perform(WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
    EXPECT_TRUE(box->Checked());
    // The box is checked by now, so a click that wrongly counted would uncheck it and be noticed.
    box->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 60));
    box->Perform(WM_LBUTTONUP, 0, MAKELPARAM(10, 60));
    EXPECT_TRUE(box->Checked()) << "a click below the band";
}

TEST_F(SkinPanelTest, RollingUpKeepsTheBandAndComesBack) {
    auto* box = AddPanel<TbsSkinGroupBox>(150, 100);
    cl::TControl* child = AddChild(box);
    box->SetRollUpState(true);
    EXPECT_FALSE(box->RollUpState()) << "roll-up mode is off";
    box->SetRollUpMode(true);
    box->SetRollUpState(true);
    // The 22 high band and one pixel of frame remain. RealHeight keeps the 100 to return to while
    // the box is rolled, and is -1 when nothing is kept.
    EXPECT_EQ(box->Height(), 23);
    EXPECT_EQ(box->RealHeight(), 100);
    EXPECT_FALSE(child->Visible());
    box->SetRollUpState(false);
    EXPECT_EQ(box->Height(), 100);
    EXPECT_EQ(box->RealHeight(), -1);
    EXPECT_TRUE(child->Visible());
}

TEST_F(SkinPanelTest, ABandOfItsOwnHeightWithoutAPanelPictureShowsTheDefaultLook) {
    // The synthetic skin has a "groupbox" element but no plain "panel" one.
    auto* box = AddPanel<TbsSkinGroupBox>(150, 100);
    box->SetUseSkinSize(false);
    box->SetSkinData(skin.get());
    // Confirms that the box did find its own element. The default look checked below therefore
    // comes from the lack of a plain panel picture and not from a skin that failed to apply.
    ASSERT_NE(box->FIndex(), -1);
    const testing_support::ScreenCapture shot = testing_support::RenderControl(*box);
    shot.SavePng(testing_support::ScreenshotPath("skin_controls", "panel_groupbox_no_panel_element.png"));
    EXPECT_EQ(shot.Pixel(0, 50), PanelSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(shot.Pixel(75, 60), PanelSysColor(COLOR_BTNFACE));
}

TEST_F(SkinPanelTest, TheSkinnedGroupBoxDrawsItsElement) {
    auto* box = AddPanel<TbsSkinGroupBox>(150, 100);
    box->SetSkinData(skin.get());
    const testing_support::ScreenCapture shot = testing_support::RenderControl(*box);
    using testing_support::SkinPiece;
    using testing_support::SkinState;
    EXPECT_EQ(shot.Pixel(1, 1), testing_support::SyntheticColor(SkinState::Normal, SkinPiece::TopLeft));
    // One pixel in from the bottom-right corner of the 150 x 100 box, so the two probes together
    // show the element stretched over its full size.
    EXPECT_EQ(shot.Pixel(148, 98), testing_support::SyntheticColor(SkinState::Normal, SkinPiece::BottomRight));
    const int c = testing_support::kCorner;
    EXPECT_EQ(box->GetSkinClientRect(), cl::Rect(c, c, 150 - c, 100 - c));
}

// The panel's look drawn onto another canvas at a place given: skinned from
// its element, and in the default look without a skin.
TEST_F(SkinPanelTest, PaintSkinToDrawsTheLookAtThePlaceGiven) {
    using testing_support::SkinPiece;
    using testing_support::SkinState;
    auto* box = AddPanel<TbsSkinGroupBox>(150, 100);
    // Different offsets across and down, so exchanged coordinates would show up in the probes.
    const cl::TPoint at{5, 7};
    cl::TBitmap target(170, 120);
    // 0xRRGGBB of the target's pixel.
    const auto pixel = [&](int x, int y) { return wintest::Rgb(target.Canvas().Pixel(x, y)); };
    const auto paintTo = [&] {
        // The target is filled afresh for each painting. Fuchsia then marks what was not painted,
        // and nothing of the skinned picture is left when the default look is checked.
        target.Canvas().Brush().SetColor(cl::clFuchsia);
        target.Canvas().FillRect(cl::Rect(0, 0, 170, 120));
        box->PaintSkinTo(target.Canvas(), at.X, at.Y);
    };
    box->SetSkinData(skin.get());
    paintTo();
    EXPECT_EQ(pixel(at.X - 1, at.Y - 1), 0xFF00FFu);
    EXPECT_EQ(pixel(at.X + 1, at.Y + 1), testing_support::SyntheticColor(SkinState::Normal, SkinPiece::TopLeft));
    EXPECT_EQ(pixel(at.X + 148, at.Y + 98), testing_support::SyntheticColor(SkinState::Normal, SkinPiece::BottomRight));
    // The box covers columns 5 to 154 and rows 7 to 106, so (155, 107) is the first point past its
    // corner and must keep the fill.
    EXPECT_EQ(pixel(at.X + 150, at.Y + 100), 0xFF00FFu);
    box->SetSkinData(nullptr);
    paintTo();
    // The default look has no fixed colours of its own to expect, so the painted copy is compared
    // with the control's own rendering, once on the frame and once in the body.
    const testing_support::ScreenCapture rendered = testing_support::RenderControl(*box);
    EXPECT_EQ(pixel(at.X, at.Y + 50), rendered.Pixel(0, 50));
    EXPECT_EQ(pixel(at.X + 75, at.Y + 60), rendered.Pixel(75, 60));
}

} // namespace
