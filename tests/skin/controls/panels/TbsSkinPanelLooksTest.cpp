// The panel's other looks in windows: see-through over its parent's picture
// (a thin frame, or a group frame broken by the caption), the paint panel's
// owner drawing over each look, and the caption's glyph or list image.
#include "skin/controls/panels/TbsSkinPaintPanel.h"
#include "skin/controls/panels/TbsSkinPanel.h"

#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/graphics/TImageList.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/elements/TbsDataSkinPanelControl.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/ControlRender.h"
#include "tests/support/gui/FlatImages.h"
#include "tests/support/gui/GradientPanel.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/SyntheticSkin.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <memory>
#include <string>

using skincontrols::TbsImagePosition;
using skincontrols::TbsSkinGroupBox;
using skincontrols::TbsSkinPaintPanel;
using skincontrols::TbsSkinPanel;
using wintest::GradientPanel;

namespace {

// A TColor holds its bytes as blue, green, red, while captured pixels are 0xRRGGBB. This value
// therefore reads as 0x403020 in a capture, and wintest::Rgb makes the conversion before a
// comparison.
constexpr cl::TColor kLooksShadow = 0x203040;
constexpr cl::TColor kLooksText = 0x0000C0;
constexpr cl::TColor kOwnerFill = 0x00A000;
// Shared by AddPanel and ParentAt: the first places the panel by it and the second uses it to find
// the parent's row. If the two differed, every comparison with the gradient would be off by the
// difference.
constexpr int kParentTop = 10;

// A strip of 12 x 12 frames, each a flat colour inside a ring of the
// transparent colour.
std::unique_ptr<cl::TBitmap> GlyphStrip(std::initializer_list<cl::TColor> frames) {
    // The frames lie side by side, so two colours give a bitmap of 24 x 12 with the second frame
    // in columns 12 to 23.
    auto strip = std::make_unique<cl::TBitmap>(12 * static_cast<int>(frames.size()), 12);
    int left = 0;
    for (cl::TColor color : frames) {
        // The whole frame is filled with fuchsia first and the colour is laid over it one pixel
        // in, which leaves the ring. For the second frame the colour covers columns 13 to 22.
        strip->Canvas().Brush().SetColor(cl::clFuchsia);
        strip->Canvas().FillRect(cl::Rect(left, 0, left + 12, 12));
        strip->Canvas().Brush().SetColor(color);
        strip->Canvas().FillRect(cl::Rect(left + 1, 1, left + 11, 11));
        left += 12;
    }
    return strip;
}

// The parent is painted as a gradient by row, so a see-through panel can be checked against the
// exact row behind each pixel. The skin's shadow and text colours are replaced with known values,
// which lets the tests recognise frame lines and caption text by colour.
class SkinPanelLooksTest : public ::testing::Test {
protected:
    void SetUp() override {
        form->Show();
        // Changed before a test hands the skin to any panel, so every panel meets these colours
        // from the start.
        skin->SkinColors().FcBtnShadow = kLooksShadow;
        skin->SkinColors().FcBtnText = kLooksText;
        parent->SetParent(form.get());
        parent->SetBounds(0, 0, 300, 200);
        parent->HandleNeeded();
    }

    template <class P>
    P* AddPanel(cl::TWinControl* on, int width, int height) {
        // The form is passed to the constructor whichever control the panel is placed on, while
        // the parent may be the gradient panel or the form itself. The parent comes before
        // HandleNeeded because the child window is created inside it.
        auto* panel = new P(form.get());
        panel->SetParent(on);
        panel->SetBounds(10, kParentTop, width, height);
        panel->HandleNeeded();
        return panel;
    }
    // Takes a row of the panel and returns the parent's colour behind it: row 30 of the panel is
    // row 40 of the parent. This holds only for panels put directly on the gradient panel by
    // AddPanel.
    static uint32_t ParentAt(int y) { return wintest::Rgb(GradientPanel::RowColor(kParentTop + y)); }

    wintest::FormPtr form{wintest::MakeShownForm(400, 300)};
    // Needs the form in its initializer, so it must stay declared after it. Members are
    // initialized in the order of their declaration.
    GradientPanel* parent = new GradientPanel(form.get());
    std::unique_ptr<skincore::TbsSkinData> skin = testing_support::MakeSyntheticSkin();
};

TEST_F(SkinPanelLooksTest, ASeeThroughPanelShowsItsParentInsideAThinFrame) {
    auto* panel = AddPanel<TbsSkinPanel>(parent, 100, 60);
    panel->SetSkinDataName(u"groupbox");
    panel->SetSkinData(skin.get());
    panel->SetTransparentMode(true);
    testing_support::ScreenCapture shot = testing_support::RenderControl(*panel);
    shot.SavePng(testing_support::ScreenshotPath("skin_controls", "panel_transparent_over_gradient.png"));
    // The panel is 100 x 60, so these are its first column and its last row. The two rows probed
    // after them differ in the gradient, so one flat fill could not match both.
    EXPECT_EQ(shot.Pixel(0, 30), wintest::Rgb(kLooksShadow));
    EXPECT_EQ(shot.Pixel(50, 59), wintest::Rgb(kLooksShadow));
    EXPECT_EQ(shot.Pixel(50, 5), ParentAt(5));
    EXPECT_EQ(shot.Pixel(50, 40), ParentAt(40));

    // Without the border the same pixel that was a frame line must now show the parent's row, so
    // the frame leaves no trace.
    panel->SetBorderStyle(skinmodel::PanelBorder::None);
    shot = testing_support::RenderControl(*panel);
    EXPECT_EQ(shot.Pixel(0, 30), ParentAt(30)) << "no frame";
}

TEST_F(SkinPanelLooksTest, ASeeThroughGroupBoxBreaksItsTopLineForTheCaption) {
    auto* box = AddPanel<TbsSkinGroupBox>(parent, 160, 80);
    box->SetCaption(u"Data");
    box->SetSkinData(skin.get());
    box->SetTransparentMode(true);
    const testing_support::ScreenCapture shot = testing_support::RenderControl(*box);
    shot.SavePng(testing_support::ScreenshotPath("skin_controls", "groupbox_transparent_over_gradient.png"));
    // The line's row depends on the caption's height, so it is searched for and not assumed.
    // Column 158 is just inside the right frame at 159; in the frame's own column the side line
    // would match as well.
    int lineY = -1;
    for (int y = 0; y < 40 && lineY == -1; ++y)
        if (shot.Pixel(158, y) == wintest::Rgb(kLooksShadow)) lineY = y;
    // Zero is refused along with the not-found value of -1, because a later check looks at the row
    // above the line and needs one to exist.
    ASSERT_GT(lineY, 0) << "the top line runs to the right edge";
    EXPECT_EQ(shot.Pixel(2, lineY), wintest::Rgb(kLooksShadow)) << "the stub left of the caption";
    // Column 2 still has the line and column 6 no longer does, so the gap for the caption starts
    // between them.
    EXPECT_NE(shot.Pixel(6, lineY), wintest::Rgb(kLooksShadow)) << "the line breaks for the caption";
    EXPECT_EQ(shot.Pixel(0, 60), wintest::Rgb(kLooksShadow));
    EXPECT_EQ(shot.Pixel(159, 60), wintest::Rgb(kLooksShadow));
    EXPECT_EQ(shot.Pixel(80, 79), wintest::Rgb(kLooksShadow));
    EXPECT_EQ(shot.Pixel(80, 50), ParentAt(50));
    EXPECT_EQ(shot.Pixel(0, lineY - 1), ParentAt(lineY - 1)) << "the frame starts at the line";
    bool text = false;
    // Looks along the line's own row, where the caption sits in the gap. One pixel of the exact
    // text colour is enough, since the shapes of the letters depend on the font.
    for (int x = 5; x < 60; ++x) text = text || shot.Pixel(x, lineY) == wintest::Rgb(kLooksText);
    EXPECT_TRUE(text) << "the caption in the skin's text colour (no label element)";
}

TEST_F(SkinPanelLooksTest, ThePaintPanelsOwnerDrawsItsClientAreaInEveryLook) {
    // Each case gives the look, the client rectangle the owner should receive for a 100 x 70
    // panel, and the pixel that must stay outside the owner's drawing. The see-through look keeps
    // the element's client rectangle, inset by the corner size, although its frame is only a thin
    // line.
    struct Case {
        const char* name;
        bool skinned;
        bool transparent;
        cl::TRect client;
        uint32_t corner; // the pixel at (0, 0)
    } cases[] = {
        {"default", false, false, cl::Rect(1, 1, 99, 69),
         wintest::Rgb(static_cast<cl::TColor>(GetSysColor(COLOR_BTNSHADOW)))},
        {"skinned", true, false,
         cl::Rect(testing_support::kCorner, testing_support::kCorner, 100 - testing_support::kCorner,
                  70 - testing_support::kCorner),
         testing_support::SyntheticColor(testing_support::SkinState::Normal, testing_support::SkinPiece::TopLeft)},
        {"transparent", true, true,
         cl::Rect(testing_support::kCorner, testing_support::kCorner, 100 - testing_support::kCorner,
                  70 - testing_support::kCorner),
         wintest::Rgb(kLooksShadow)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new panel for each case, so no skin or mode carries over from the case before.
        auto* panel = AddPanel<TbsSkinPaintPanel>(parent, 100, 70);
        panel->SetSkinDataName(u"groupbox");
        if (c.skinned) panel->SetSkinData(skin.get());
        panel->SetTransparentMode(c.transparent);
        cl::TRect given;
        // The handler keeps the rectangle and also fills it. The test can then check both what was
        // passed and that drawing on the given canvas reaches the picture.
        panel->OnPanelPaint = [&](cl::TCanvas& canvas, const cl::TRect& client) {
            given = client;
            canvas.Brush().SetColor(kOwnerFill);
            canvas.FillRect(client);
        };
        const testing_support::ScreenCapture shot = testing_support::RenderControl(*panel);
        shot.SavePng(testing_support::ScreenshotPath("skin_controls", std::string("paint_panel_") + c.name + ".png"));
        // Checked after the rendering, because the handler sets the rectangle only while the panel
        // is being painted.
        EXPECT_EQ(given, c.client);
        EXPECT_EQ(shot.Pixel(50, 35), wintest::Rgb(kOwnerFill));
        // The corner lies outside the client rectangle, so the owner's fill must not have covered
        // the look's own frame.
        EXPECT_EQ(shot.Pixel(0, 0), c.corner);
        // Removed within the same pass, since the handler refers to local variables that end with
        // it. The next panel also goes to the same place on the parent.
        delete panel;
    }
}

TEST_F(SkinPanelLooksTest, TheCaptionGlyphOrListImageSitsBeforeTheText) {
    auto* box = AddPanel<TbsSkinGroupBox>(form.get(), 150, 100);
    box->SetCaption(u"Project");
    // Left-aligned in the default band (0, 0, 150, 22): the image at x 2,
    // centred by its height.
    const cl::TPoint middle{2 + 6, 11};
    // The strip is 24 wide and is split only once the glyph count is set to 2: the first frame
    // serves the enabled box, the second the disabled one.
    box->SetGlyph(*GlyphStrip({cl::clRed, cl::clBlue}));
    box->SetNumGlyphs(2);
    EXPECT_EQ(testing_support::RenderControl(*box).Pixel(middle.X, middle.Y), 0xFF0000u);
    box->SetEnabled(false);
    EXPECT_EQ(testing_support::RenderControl(*box).Pixel(middle.X, middle.Y), 0x0000FFu) << "the disabled frame";
    // Enabled again so that the check for the glyph's precedence below expects the first, red
    // frame.
    box->SetEnabled(true);

    const auto list = wintest::FlatImageList({cl::clLime});
    cl::TImageList& images = *list;
    // The glyph is still set at this point, so both sources are present and the red pixel shows
    // which one is used. Clearing the glyph then brings out the list's lime image.
    box->SetCaptionImageList(&images);
    box->SetCaptionImageIndex(0);
    EXPECT_EQ(testing_support::RenderControl(*box).Pixel(middle.X, middle.Y), 0xFF0000u) << "the glyph wins";
    box->SetGlyph(cl::TBitmap());
    const testing_support::ScreenCapture shot = testing_support::RenderControl(*box);
    shot.SavePng(testing_support::ScreenshotPath("skin_controls", "groupbox_caption_image.png"));
    EXPECT_EQ(shot.Pixel(2 + 8, 11), 0x00FF00u);
    // The list holds one image, so index 1 is the first one past its end. The result is compared
    // with the same box without a list, which avoids assuming a colour for the bare band.
    box->SetCaptionImageIndex(1);
    const uint32_t beyond = testing_support::RenderControl(*box).Pixel(2 + 8, 11);
    box->SetCaptionImageList(nullptr);
    EXPECT_EQ(beyond, testing_support::RenderControl(*box).Pixel(2 + 8, 11))
        << "an index beyond the list draws nothing";
}

TEST_F(SkinPanelLooksTest, ASkinnedCaptionImageSitsAtTheBandsLeftOrStartsTheText) {
    auto* box = AddPanel<TbsSkinGroupBox>(form.get(), 150, 100);
    box->SetCaption(u"Data");
    box->SetSkinData(skin.get());
    box->SetGlyph(*GlyphStrip({cl::clRed}));
    // The synthetic group box's caption band is the top kCorner rows from x
    // kCorner, its text left-aligned; the glyph's coloured inside is x 1..10.
    const int bandLeft = testing_support::kCorner;
    struct Case {
        TbsImagePosition position;
        int imageLeft;
    } cases[] = {{TbsImagePosition::bsipDefault, bandLeft}, {TbsImagePosition::bsipLeft, bandLeft + 2}};
    for (const Case& c : cases) {
        box->SetImagePosition(c.position);
        const testing_support::ScreenCapture shot = testing_support::RenderControl(*box);
        shot.SavePng(testing_support::ScreenshotPath("skin_controls", c.position == TbsImagePosition::bsipLeft
                                                                          ? "groupbox_skinned_image_left.png"
                                                                          : "groupbox_skinned_image_default.png"));
        // Four probes fix the image to the pixel: the ring at its first column, red from 1 to 10,
        // the ring again at 11. A shift by one in either direction fails at least one of them.
        EXPECT_EQ(shot.Pixel(c.imageLeft + 1, 1), 0xFF0000u) << c.imageLeft;
        EXPECT_NE(shot.Pixel(c.imageLeft, 1), 0xFF0000u) << c.imageLeft;
        EXPECT_EQ(shot.Pixel(c.imageLeft + 10, 1), 0xFF0000u) << c.imageLeft;
        EXPECT_NE(shot.Pixel(c.imageLeft + 11, 1), 0xFF0000u) << c.imageLeft;
    }
}

// A borderless panel without caption on a stretching element shows only the
// element's client part from its corner, and gives its children all of it; a
// background picture takes the element's place, tiled from the corner.
TEST_F(SkinPanelLooksTest, ABorderlessPanelShowsOnlyTheClientPartOrTheBackgroundPicture) {
    using testing_support::SkinPiece;
    using testing_support::SkinState;
    const uint32_t client = testing_support::SyntheticColor(SkinState::Normal, SkinPiece::Client);
    const uint32_t corner = testing_support::SyntheticColor(SkinState::Normal, SkinPiece::TopLeft);
    for (bool owner : {false, true}) {
        SCOPED_TRACE(owner ? "paint panel" : "panel");
        // The two branches yield different pointer types, which works because the paint panel
        // derives from TbsSkinPanel. Both kinds then go through the same checks.
        TbsSkinPanel* panel =
            owner ? AddPanel<TbsSkinPaintPanel>(form.get(), 100, 50) : AddPanel<TbsSkinPanel>(form.get(), 100, 50);
        panel->SetSkinDataName(u"groupbox");
        panel->SetSkinData(skin.get());
        // The framed look is checked first on the same panel, so the change at this pixel can only
        // come from dropping the border.
        EXPECT_EQ(testing_support::RenderControl(*panel).Pixel(0, 0), corner) << "framed: the whole element";
        panel->SetBorderStyle(skinmodel::PanelBorder::None);
        const testing_support::ScreenCapture shot = testing_support::RenderControl(*panel);
        shot.SavePng(testing_support::ScreenshotPath("skin_controls",
                                                     owner ? "paint_panel_client_only.png" : "panel_client_only.png"));
        // The first and last pixels of the 100 x 50 panel: with the border gone the client part
        // reaches both opposite corners.
        EXPECT_EQ(shot.Pixel(0, 0), client);
        EXPECT_EQ(shot.Pixel(99, 49), client);
        EXPECT_EQ(panel->GetSkinClientRect(), cl::Rect(0, 0, 100, 50));
        delete panel;
    }

    // The element is edited only after the panels of the loop are gone, so their checks ran
    // against the unchanged element.
    auto& element =
        *dynamic_cast<skincore::TbsDataSkinPanelControl*>(skin->CtrlList[skin->GetControlIndex(u"groupbox")]);
    element.BGPictureIndex = testing_support::kSyntheticHintPicture;
    auto* panel = AddPanel<TbsSkinPanel>(form.get(), 100, 50);
    panel->SetSkinDataName(u"groupbox");
    panel->SetSkinData(skin.get());
    const testing_support::ScreenCapture shot = testing_support::RenderControl(*panel);
    shot.SavePng(testing_support::ScreenshotPath("skin_controls", "panel_background_picture.png"));
    const int w = testing_support::kCellWidth;
    EXPECT_EQ(shot.Pixel(0, 0), corner);
    // The picture repeats after one cell's width and one cell's height, so its top-left corner
    // colour turns up again at each of these steps. A stretched picture would not show it there.
    EXPECT_EQ(shot.Pixel(w, 0), corner) << "the next copy";
    EXPECT_EQ(shot.Pixel(w + 10, 10), client);
    EXPECT_EQ(shot.Pixel(0, testing_support::kCellHeight), corner) << "the next row";
}

// The element's caption strip lies behind the text from the text's place,
// the text on its text part; the roll-up marker sits on the element's marker
// frame at the band's end.
TEST_F(SkinPanelLooksTest, ASkinnedCaptionWearsTheElementsStripAndMarkerFrame) {
    using testing_support::SkinPiece;
    using testing_support::SkinState;
    // The element is changed in the skin itself, and the box receives the skin only after all the
    // fields are set.
    auto& element =
        *dynamic_cast<skincore::TbsDataSkinPanelControl*>(skin->CtrlList[skin->GetControlIndex(u"groupbox")]);
    const int c = testing_support::kCorner;
    const int m = testing_support::kMarkerSize;
    element.FrameRect = cl::Bounds(testing_support::kCellWidth, 0, testing_support::kCellWidth,
                                   testing_support::kCellHeight); // the Hot cell
    element.FrameLeftOffset = element.FrameRightOffset = c;
    // Counted from the strip's own corner and not from the whole picture: it starts at the corner
    // size although the strip's cell starts one cell width in.
    element.FrameTextRect = cl::Rect(c, c, testing_support::kCellWidth - c, testing_support::kCellHeight - c);
    // The Normal marker, in the picture's row below the cells.
    element.MarkFrameRect = cl::Bounds(0, testing_support::kCellHeight, m, m);
    auto* box = AddPanel<TbsSkinGroupBox>(form.get(), 150, 100);
    box->SetCaption(u"Data");
    // The marker belongs to the roll-up mode, so without this there would be nothing at the band's
    // end to put on the marker frame.
    box->SetRollUpMode(true);
    box->SetSkinData(skin.get());
    const testing_support::ScreenCapture shot = testing_support::RenderControl(*box);
    shot.SavePng(testing_support::ScreenshotPath("skin_controls", "groupbox_caption_strip.png"));
    // Left-aligned: the strip starts where the text would, at the band's left.
    EXPECT_EQ(shot.Pixel(c + 1, 1), testing_support::SyntheticColor(SkinState::Hot, SkinPiece::TopLeft));
    // The caption band is only as high as the corner size. Finding the strip's bottom-left piece
    // near the cell's full height shows that the strip is not cut off at the band.
    EXPECT_EQ(shot.Pixel(c + 2, testing_support::kCellHeight - 2),
              testing_support::SyntheticColor(SkinState::Hot, SkinPiece::BottomLeft))
        << "the whole strip, below the caption band";
    // The band ends 12 before the caption area's end; the marker frame sits there.
    const int markerLeft = 150 - c - 12;
    // The probe is near the frame's lower left and not in its middle, where the marker belongs.
    EXPECT_EQ(shot.Pixel(markerLeft + 2, m - 2), testing_support::SyntheticMarkerColor(SkinState::Normal));
}

} // namespace
