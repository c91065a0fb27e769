// The menu buttons under Wine with a popup double: the track part opens the
// menu without a click while the rest clicks, the menu closing puts the
// button back up, and the windowless one is not hot afterwards though the
// pointer is over it.
#include "skin/controls/buttons/TbsSkinMenuButton.h"

#include "skin/controls/buttons/TbsSkinMenuSpeedButton.h"
#include "skin/controls/buttons/TbsSkinSpeedButton.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/elements/TbsDataSkinButtonControl.h"
#include "tests/skin/controls/PixelCount.h"
#include "tests/skin/controls/buttons/RecordingImagesPopup.h"
#include "tests/skin/controls/buttons/RecordingMenuPopup.h"
#include "tests/support/FreedMemoryScrub.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/ControlRender.h"
#include "tests/support/gui/FlatImages.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/ProgramSkin.h"
#include "tests/support/gui/skin/SyntheticSkin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>

using namespace skincore;

using skincontrols::TbsSkinMenuButton;
using skincontrols::TbsSkinMenuSpeedButton;
using testing_support::SkinPiece;
using testing_support::SkinState;

namespace {

class MenuButtonTest : public ::testing::Test {
protected:
    void SetUp() override { form->Show(); }

    wintest::FormPtr form{wintest::MakeShownForm(400, 200)};
    std::unique_ptr<TbsSkinData> skin = testing_support::MakeSyntheticSkin();
    skintest::RecordingMenuPopup popup;
    int clicks = 0;
};

TEST_F(MenuButtonTest, TheTrackPartOpensTheMenuWithoutAClickAndTheLeftPartClicks) {
    const struct {
        const char* what;
        const char16_t* element;
    } cases[] = {
        {"its own track part", u"resizetoolbutton"},
        {"the element's track part", u"menubutton"},
        {"the default look", u"nosuchelement"},
    };
    for (const auto& [what, element] : cases) {
        SCOPED_TRACE(what);
        auto* button = new TbsSkinMenuButton(form.get());
        button->SetParent(form.get());
        button->SetSkinDataName(element);
        button->SetBounds(10, 10, 100, 25);
        button->SetSkinData(skin.get());
        button->SetTrackButtonMode(true);
        button->SetSkinPopupMenu(&popup);
        button->OnClick = [this](cl::TObject*) { ++clicks; };
        clicks = 0;
        popup.openings = 0;
        const HWND h = button->Handle();
        const cl::TRect track = button->TrackRect();

        SendMessageW(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 12));
        SendMessageW(h, WM_LBUTTONUP, 0, MAKELPARAM(10, 12));
        EXPECT_EQ(clicks, 1) << "the left part";
        EXPECT_EQ(popup.openings, 0);

        const int tx = (track.Left + track.Right) / 2;
        SendMessageW(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(tx, 12));
        EXPECT_EQ(popup.openings, 1) << "the track part opens the menu";
        EXPECT_EQ(popup.openedFor, button);
        EXPECT_TRUE(button->MenuTracked());
        EXPECT_TRUE(button->Down());
        SendMessageW(h, WM_LBUTTONUP, 0, MAKELPARAM(tx, 12));
        EXPECT_EQ(clicks, 1) << "opening the menu is no click";

        popup.Close();
        EXPECT_FALSE(button->MenuTracked());
        EXPECT_FALSE(button->Down());
        ReleaseCapture();
        delete button;
    }
}

TEST_F(MenuButtonTest, SpaceOpensTheMenuOfAButtonWithOneAndClicksOneWithout) {
    for (const bool withMenu : {true, false}) {
        SCOPED_TRACE(withMenu ? "with a menu" : "without");
        clicks = 0;
        popup.openings = 0;
        auto* button = new TbsSkinMenuButton(form.get());
        button->SetParent(form.get());
        button->SetBounds(10, 10, 100, 25);
        button->SetSkinData(skin.get());
        button->SetSkinPopupMenu(withMenu ? &popup : nullptr);
        button->OnClick = [this](cl::TObject*) { ++clicks; };
        button->SetFocus();
        ASSERT_TRUE(button->Focused());
        wintest::RouteKey(button->Handle(), VK_SPACE);
        EXPECT_EQ(popup.openings, withMenu ? 1 : 0);
        EXPECT_EQ(button->MenuTracked(), withMenu);
        wintest::RouteKey(button->Handle(), VK_SPACE, false);
        EXPECT_EQ(clicks, withMenu ? 0 : 1) << "the menu's release is no click";
        popup.Close();
        delete button;
    }
}

TEST_F(MenuButtonTest, WhileItsMenuIsOpenTheFaceIsHotAndTheTrackPartPressed) {
    auto* button = new TbsSkinMenuButton(form.get());
    button->SetParent(form.get());
    button->SetSkinDataName(u"resizetoolbutton");
    button->SetBounds(10, 10, 100, 25);
    button->SetSkinData(skin.get());
    button->SetTrackButtonMode(true);
    button->SetSkinPopupMenu(&popup);
    button->DropDown();
    const testing_support::ScreenCapture shot = testing_support::RenderControl(*button);
    EXPECT_EQ(shot.Pixel(1, 1), SyntheticColor(SkinState::Hot, SkinPiece::TopLeft));
    EXPECT_EQ(shot.Pixel(98, 1), SyntheticColor(SkinState::Down, SkinPiece::TopRight));
    popup.Close();
}

// A tool button with a drop part, on the element the program's Save button
// uses, in each of the program's skins: every pixel of its right 15 opens the
// menu, however much wider than the element's picture the button is, and
// every pixel left of them clicks.
TEST_F(MenuButtonTest, TheToolButtonsWholeDropPartOpensTheMenuInEveryProgramSkin) {
    for (int index = 0; index < testing_support::kProgramSkins; ++index) {
        SCOPED_TRACE(index);
        auto* button = new TbsSkinMenuSpeedButton(form.get());
        button->SetParent(form.get());
        button->SetSkinDataName(u"resizetoolbutton");
        button->SetUseSkinSize(false);
        button->SetBounds(20, 20, 41, 22);
        button->SetSkinData(&testing_support::ProgramSkin(index));
        button->SetFlat(true);
        button->SetTrackButtonMode(true);
        button->SetSkinPopupMenu(&popup);
        for (int x = 0; x < button->Width(); ++x)
            EXPECT_EQ(button->CanMenuTrack(x, button->Height() / 2), x >= button->Width() - 15) << x;
    }
}

TEST_F(MenuButtonTest, AfterItsMenuClosesAMenuSpeedButtonIsNotHotThoughThePointerIsOverIt) {
    auto* button = new TbsSkinMenuSpeedButton(form.get());
    button->SetParent(form.get());
    button->SetSkinDataName(u"resizetoolbutton");
    button->SetBounds(20, 20, 100, 30);
    button->SetSkinData(skin.get());
    button->SetFlat(true);
    button->SetTrackButtonMode(true);
    button->SetSkinPopupMenu(&popup);
    button->OnClick = [this](cl::TObject*) { ++clicks; };

    testing_support::InputDriver input(*button);
    const cl::TPoint track{92, 15};
    ASSERT_TRUE(input.Hover(track));
    EXPECT_TRUE(button->MouseIn());
    ASSERT_TRUE(input.PressAndHold(track));
    EXPECT_EQ(popup.openings, 1);
    EXPECT_EQ(popup.openedFor, button);
    ASSERT_TRUE(input.Release());
    EXPECT_EQ(clicks, 0);

    popup.Close();
    EXPECT_FALSE(button->MouseIn()) << "not hot until the pointer next enters";
    EXPECT_FALSE(button->Down());
    EXPECT_TRUE(button->Transparent()) << "a flat button is idle again";

    ASSERT_TRUE(input.Click({10, 15}));
    EXPECT_EQ(clicks, 1) << "the left part clicks";
}

// Idle, flat and transparent as the program's save button stands, the menu
// speed button shows over its parent only its caption in the skin's button
// text colour and, in its track strip, the element's flat marker (its normal
// one when it has no flat one), or an arrow in that colour when it has none.
// The frames a hover starts stop when a press opens the menu, whether the
// press lands on the button or the ribbon drops it down.
TEST_F(MenuButtonTest, APressThatOpensTheMenuStopsTheFrames) {
    // Frames slow enough to be still playing when the press comes.
    const int element = skin->GetControlIndex(u"animbutton");
    ASSERT_GE(element, 0);
    auto* e = dynamic_cast<TbsDataSkinButtonControl*>(skin->CtrlList[element]);
    ASSERT_NE(e, nullptr);
    e->AnimateInterval = 5000;
    for (const bool byPress : {true, false}) {
        SCOPED_TRACE(byPress ? "a press on the button" : "a drop-down");
        popup.openings = 0;
        auto* button = new TbsSkinMenuButton(form.get());
        button->SetParent(form.get());
        button->SetSkinDataName(u"animbutton");
        button->SetBounds(10, 10, 100, 25);
        button->SetSkinData(skin.get());
        button->SetSkinPopupMenu(&popup);
        {
            testing_support::InputDriver input(*button);
            ASSERT_TRUE(input.Hover());
            ASSERT_TRUE(button->Frames().Running()) << "the hover starts the frames";
            if (byPress)
                ASSERT_TRUE(input.PressAndHold());
            else
                button->DropDown();
            EXPECT_EQ(popup.openings, 1);
            EXPECT_FALSE(button->Frames().Running());
            popup.Close();
        }
        delete button;
    }
}

// The menu closing with the pointer away leaves the button up, not hot and
// without its glow frame.
TEST_F(MenuButtonTest, AfterItsMenuClosesWithThePointerAwayTheGlowFrameIsHidden) {
    skin->ShowButtonGlowFrames = true;
    auto* button = new TbsSkinMenuButton(form.get());
    button->SetParent(form.get());
    button->SetSkinDataName(u"glowbutton");
    button->SetBounds(10, 10, 100, 40);
    button->SetSkinData(skin.get());
    button->SetSkinPopupMenu(&popup);
    testing_support::ParkPointer();
    button->Perform(cl::CM_MOUSEENTER, 0, 0);
    ASSERT_TRUE(wintest::PumpUntil([&] { return button->GlowVisible(); }, 3000));
    button->DropDown();
    ASSERT_TRUE(button->MenuTracked());
    popup.Close();
    EXPECT_FALSE(button->Down());
    EXPECT_FALSE(button->MouseIn());
    EXPECT_TRUE(wintest::PumpUntil([&] { return !button->GlowVisible(); }, 3000));
    delete button;
}

TEST_F(MenuButtonTest, AnIdleFlatMenuSpeedButtonShowsTheFlatMarker) {
    skin->SkinColors().FcBtnText = cl::MakeColor(0x00, 0x90, 0x00);
    auto& element =
        dynamic_cast<TbsDataSkinButtonControl&>(*skin->CtrlList[skin->GetControlIndex(u"resizetoolbutton")]);
    const cl::TRect downMarker = element.MenuMarkerDownRect;
    auto* panel = new wintest::ColorPanel(form.get(), cl::clWhite);
    panel->SetParent(form.get());
    panel->SetBounds(0, 0, 200, 60);
    auto* button = new TbsSkinMenuSpeedButton(form.get());
    button->SetParent(panel);
    button->SetSkinDataName(u"resizetoolbutton");
    button->SetUseSkinSize(false);
    button->SetBounds(10, 10, 120, 30);
    button->SetSkinData(skin.get());
    button->SetFlat(true);
    button->SetTrackButtonMode(true);
    button->SetSkinPopupMenu(&popup);
    button->SetCaption(u"WWWW");
    const cl::TRect strip = cl::Rect(10 + 120 - 17, 10, 10 + 120, 40);
    const cl::TRect caption = cl::Rect(10, 10, strip.Left, 40);
    const uint32_t text = wintest::Rgb(skin->SkinColors().FcBtnText);
    struct Case {
        const char* name;
        std::function<void()> element;
        uint32_t marker;
        const char* picture;
    };
    const Case cases[] = {
        {"its flat marker", [&] { element.MenuMarkerFlatRect = downMarker; }, SyntheticMarkerColor(SkinState::Down),
         "menu_speed_flat_idle_marker.png"},
        {"the normal marker for want of a flat one", [&] { element.MenuMarkerFlatRect = cl::TRect(); },
         SyntheticMarkerColor(SkinState::Normal), "menu_speed_flat_idle_normal_marker.png"},
        {"no marker: an arrow",
         [&] {
             element.MenuMarkerRect = element.MenuMarkerActiveRect = element.MenuMarkerDownRect =
                 element.MenuMarkerFlatRect = cl::TRect();
         },
         text, "menu_speed_flat_idle_arrow.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.element();
        button->Invalidate();
        const testing_support::ScreenCapture shot = testing_support::RenderControl(*panel);
        shot.SavePng(testing_support::ScreenshotPath("skin_controls", c.picture));
        EXPECT_GT(skintest::CountIn(shot, strip, c.marker), 0) << "the marker in the strip";
        EXPECT_GT(skintest::CountIn(shot, caption, text), 10) << "the caption";
        EXPECT_EQ(skintest::CountIn(shot, caption, wintest::Rgb(element.FontColor)), 0)
            << "not the element's caption colour";
        EXPECT_EQ(shot.Pixel(12, 12), 0xFFFFFFu) << "no picture: the parent shows";
    }
}

// The bounding box of the pixels of a colour inside r, and the index (from
// its left or top edge) of its longest column or row: where an arrow's base is.
struct Ink {
    int width = 0, height = 0, longestColumn = -1, longestRow = -1;
};
Ink InkOf(const testing_support::ScreenCapture& shot, const cl::TRect& r, uint32_t color) {
    int left = r.Right, top = r.Bottom, right = r.Left - 1, bottom = r.Top - 1;
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x)
            if (shot.Pixel(x, y) == color) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    Ink ink;
    if (right < left) return ink;
    ink.width = right - left + 1;
    ink.height = bottom - top + 1;
    int most = 0;
    for (int x = left; x <= right; ++x)
        if (const int n = skintest::CountIn(shot, cl::Rect(x, top, x + 1, bottom + 1), color); n > most)
            most = n, ink.longestColumn = x - left;
    most = 0;
    for (int y = top; y <= bottom; ++y)
        if (const int n = skintest::CountIn(shot, cl::Rect(left, y, right + 1, y + 1), color); n > most)
            most = n, ink.longestRow = y - top;
    return ink;
}

// With the standard arrow, as the MDI tabs bar asks for it, the track strip
// holds a plain arrow in the font's colour pointing the way ArrowType names,
// in place of the element's marker picture.
TEST_F(MenuButtonTest, TheStandardArrowPointsTheWayItsTypeNames) {
    using skincore::ArrowDirection;
    struct Case {
        const char* name;
        ArrowDirection type;
        Ink ink; // a triangle four deep and seven across, its base away from its point
    };
    const Case cases[] = {
        {"right", ArrowDirection::Right, {4, 7, 0, 3}},
        {"left", ArrowDirection::Left, {4, 7, 3, 3}},
        {"down", ArrowDirection::Down, {7, 4, 3, 0}},
        {"up", ArrowDirection::Up, {7, 4, 3, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* button = new TbsSkinMenuSpeedButton(form.get());
        button->SetParent(form.get());
        button->SetSkinDataName(u"resizetoolbutton");
        button->SetBounds(10, 10, 60, 30);
        button->SetSkinData(skin.get());
        button->SetSkinPopupMenu(&popup);
        button->DrawStandardArrow = true;
        button->ArrowType = c.type;
        const testing_support::ScreenCapture shot = testing_support::RenderControl(*button);
        const cl::TRect strip = cl::Rect(60 - 20, 0, 60, 30);
        const Ink ink = InkOf(shot, strip, 0x000000); // the font colour; the pictures hold no black
        EXPECT_EQ(ink.width, c.ink.width);
        EXPECT_EQ(ink.height, c.ink.height);
        EXPECT_EQ(ink.longestColumn, c.ink.longestColumn);
        EXPECT_EQ(ink.longestRow, c.ink.longestRow);
        EXPECT_EQ(skintest::CountIn(shot, strip, SyntheticMarkerColor(SkinState::Normal)), 0) << "no marker picture";
        delete button;
    }
}

// The new style on the resize tool button: the track strip at the bottom
// opens the menu; under the pointer the face and the strip each show hot,
// the strip (from the face's element, the skin having no strip element of
// its own) pressed while the menu is open.
TEST_F(MenuButtonTest, TheNewStyleTracksItsMenuFromTheBottomStrip) {
    auto* button = new TbsSkinMenuSpeedButton(form.get());
    button->SetParent(form.get());
    button->SetBounds(20, 20, 60, 50);
    button->SetNewStyle(true);
    EXPECT_EQ(button->SkinDataName(), u"resizetoolbutton");
    button->SetTrackPosition(TbsSkinMenuSpeedButton::TrackPosition::Bottom);
    button->SetSkinData(skin.get());
    button->SetTrackButtonMode(true);
    button->SetSkinPopupMenu(&popup);
    EXPECT_TRUE(button->CanMenuTrack(30, 45));
    EXPECT_FALSE(button->CanMenuTrack(55, 10)) << "the right side is the face";
    button->Perform(cl::CM_MOUSEENTER, 0, 0);
    testing_support::ScreenCapture shot = testing_support::RenderControl(*button);
    shot.SavePng(testing_support::ScreenshotPath("skin_controls", "menu_speed_new_style_hot.png"));
    EXPECT_EQ(shot.Pixel(1, 1), SyntheticColor(SkinState::Hot, SkinPiece::TopLeft));
    EXPECT_EQ(shot.Pixel(1, 50 - 15 + 1), SyntheticColor(SkinState::Hot, SkinPiece::TopLeft)) << "the strip's own part";
    button->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(30, 45));
    EXPECT_EQ(popup.openings, 1);
    shot = testing_support::RenderControl(*button);
    EXPECT_EQ(shot.Pixel(1, 50 - 15 + 1), SyntheticColor(SkinState::Down, SkinPiece::TopLeft));
    EXPECT_EQ(shot.Pixel(1, 1), SyntheticColor(SkinState::Hot, SkinPiece::TopLeft)) << "the face stays hot";
    popup.Close();
}

// The new style without a skin: the strip at the bottom is a part of its own
// only under the pointer (idle the face is one part), hot with the face; while
// the menu shows the strip is pressed and the face hot.
TEST_F(MenuButtonTest, TheNewStyleDefaultLookSplitsOffTheBottomStripOnlyUnderThePointer) {
    auto* button = new TbsSkinMenuSpeedButton(form.get());
    button->SetParent(form.get());
    button->SetBounds(20, 20, 60, 50);
    button->SetNewStyle(true);
    button->SetTrackPosition(TbsSkinMenuSpeedButton::TrackPosition::Bottom);
    button->SetTrackButtonMode(true);
    button->SetSkinPopupMenu(&popup);
    const uint32_t face = wintest::Rgb(static_cast<cl::TColor>(GetSysColor(COLOR_BTNFACE)));
    const uint32_t navy = 0x000080, hotFill = 0xB6BDD2, pressedFill = 0x8593B5;
    const int stripTop = 50 - 15;
    testing_support::ScreenCapture shot = testing_support::RenderControl(*button);
    EXPECT_EQ(shot.Pixel(30, stripTop), face) << "idle: one face, no line above the strip";

    button->Perform(cl::CM_MOUSEENTER, 0, 0);
    shot = testing_support::RenderControl(*button);
    shot.SavePng(testing_support::ScreenshotPath("skin_controls", "menu_speed_new_style_default_hot.png"));
    EXPECT_EQ(shot.Pixel(30, stripTop), navy) << "the strip's own frame";
    EXPECT_EQ(shot.Pixel(30, stripTop + 5), hotFill);
    EXPECT_EQ(shot.Pixel(30, 10), hotFill);

    button->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(30, 45));
    ASSERT_EQ(popup.openings, 1);
    shot = testing_support::RenderControl(*button);
    EXPECT_EQ(shot.Pixel(30, stripTop + 5), pressedFill) << "the strip pressed while the menu shows";
    EXPECT_EQ(shot.Pixel(30, 10), hotFill) << "the face stays hot";
    popup.Close();
}

// An idle flat "bigtoolbutton" in the new style with its strip at the bottom
// lays its caption out above the bottom 15 pixels and its marker in them.
TEST_F(MenuButtonTest, AnIdleBigToolButtonInTheNewStyleKeepsTheBottomStripForItsMarker) {
    skin->SkinColors().FcBtnText = cl::MakeColor(0x00, 0x90, 0x00);
    const auto& tool =
        dynamic_cast<const TbsDataSkinButtonControl&>(*skin->CtrlList[skin->GetControlIndex(u"toolbutton")]);
    // The tool button's picture and cut under the big tool button's name.
    auto big = std::make_unique<TbsDataSkinButtonControl>(u"bigtoolbutton");
    big->PictureIndex = tool.PictureIndex;
    big->SkinRect = tool.SkinRect;
    big->Cut = tool.Cut;
    big->ActiveSkinRect = tool.ActiveSkinRect;
    big->DownSkinRect = tool.DownSkinRect;
    big->FontColor = tool.FontColor;
    big->MenuMarkerRect = tool.MenuMarkerRect;
    big->MenuMarkerActiveRect = tool.MenuMarkerActiveRect;
    big->MenuMarkerDownRect = tool.MenuMarkerDownRect;
    big->MenuMarkerTransparentColor = tool.MenuMarkerTransparentColor;
    skin->CtrlList.Add(std::move(big));
    auto* panel = new wintest::ColorPanel(form.get(), cl::clWhite);
    panel->SetParent(form.get());
    panel->SetBounds(0, 0, 200, 80);
    auto* button = new TbsSkinMenuSpeedButton(form.get());
    button->SetParent(panel);
    button->SetNewStyle(true);
    button->SetSkinDataName(u"bigtoolbutton");
    button->SetTrackPosition(TbsSkinMenuSpeedButton::TrackPosition::Bottom);
    button->SetUseSkinSize(false);
    button->SetBounds(10, 10, 60, 50);
    button->SetSkinData(skin.get());
    button->SetFlat(true);
    button->SetTrackButtonMode(true);
    button->SetSkinPopupMenu(&popup);
    button->SetCaption(u"WW");
    const testing_support::ScreenCapture shot = testing_support::RenderControl(*panel);
    shot.SavePng(testing_support::ScreenshotPath("skin_controls", "menu_speed_big_new_style_idle.png"));
    const cl::TRect strip = cl::Rect(10, 10 + 50 - 15, 10 + 60, 10 + 50);
    const cl::TRect caption = cl::Rect(10, 10, 10 + 60, strip.Top);
    const uint32_t text = wintest::Rgb(skin->SkinColors().FcBtnText);
    const uint32_t marker = SyntheticMarkerColor(SkinState::Normal);
    EXPECT_GT(skintest::CountIn(shot, caption, text), 10) << "the caption above the strip";
    EXPECT_EQ(skintest::CountIn(shot, strip, text), 0);
    EXPECT_GT(skintest::CountIn(shot, strip, marker), 0) << "the marker in the strip";
    EXPECT_EQ(skintest::CountIn(shot, caption, marker), 0);
    EXPECT_EQ(shot.Pixel(12, 12), 0xFFFFFFu) << "no picture: the parent shows";
}

// The new style names the element "resizetoolbutton"; on a skin with neither
// it nor "resizebutton" the button finds no element and shows the new
// style's default look: under the pointer the strip framed apart, the face
// hot, nothing from another element of the skin.
TEST_F(MenuButtonTest, TheNewStyleOnASkinWithoutResizeButtonsShowsItsDefaultLook) {
    skin = testing_support::MakeSyntheticSkin(testing_support::SyntheticVariant::NoToolButtons);
    auto* button = new TbsSkinMenuSpeedButton(form.get());
    button->SetParent(form.get());
    button->SetBounds(20, 20, 60, 50);
    button->SetNewStyle(true);
    button->SetTrackPosition(TbsSkinMenuSpeedButton::TrackPosition::Bottom);
    button->SetSkinData(skin.get());
    button->SetTrackButtonMode(true);
    button->SetSkinPopupMenu(&popup);
    button->Perform(cl::CM_MOUSEENTER, 0, 0);
    const testing_support::ScreenCapture shot = testing_support::RenderControl(*button);
    shot.SavePng(testing_support::ScreenshotPath("skin_controls", "menu_speed_new_style_no_resize_elements.png"));
    EXPECT_EQ(button->FIndex(), -1);
    EXPECT_EQ(shot.Pixel(30, 50 - 15), 0x000080u) << "the strip's own frame";
    EXPECT_EQ(shot.Pixel(30, 10), 0xB6BDD2u) << "the hot face";
    delete button;
}

// Whether any pixel of a capture has the colour.
bool Shows(const testing_support::ScreenCapture& shot, uint32_t color) {
    for (int y = 0; y < shot.Height(); ++y)
        for (int x = 0; x < shot.Width(); ++x)
            if (shot.Pixel(x, y) == color) return true;
    return false;
}

// The leftmost and rightmost columns of a row band that differ from the
// pixel at the band's left edge: the extent of what the face shows there.
std::pair<int, int> InkExtent(const testing_support::ScreenCapture& shot, int top, int bottom) {
    const uint32_t ground = shot.Pixel(3, top);
    int left = -1, right = -1;
    for (int x = 3; x < shot.Width() - 3; ++x)
        for (int y = top; y < bottom; ++y)
            if (shot.Pixel(x, y) != ground) {
                if (left < 0) left = x;
                right = x;
                break;
            }
    return {left, right};
}

// With the "toolbutton" element a menu button keeps the right 15 pixels of
// its client for the marker, TrackButtonMode off too: its caption is centred
// on the rest, 7 pixels left of where a plain button with the element
// centres it, and the strip shows the marker.
TEST_F(MenuButtonTest, OnAToolButtonElementTheCaptionLeavesTheRightStripToTheMarker) {
    auto* plain = new skincontrols::TbsSkinButton(form.get());
    auto* menu = new TbsSkinMenuButton(form.get());
    for (skincontrols::TbsSkinButton* button : {plain, static_cast<skincontrols::TbsSkinButton*>(menu)}) {
        button->SetParent(form.get());
        button->SetSkinDataName(u"toolbutton");
        button->SetBounds(10, 10, 80, 30);
        button->SetSkinData(skin.get());
        button->SetCaption(u"Go");
    }
    menu->SetSkinPopupMenu(&popup);
    ASSERT_FALSE(menu->TrackButtonMode());
    const testing_support::ScreenCapture plainShot = testing_support::RenderControl(*plain);
    const testing_support::ScreenCapture menuShot = testing_support::RenderControl(*menu);
    menuShot.SavePng(testing_support::ScreenshotPath("skin_controls", "menu_button_toolbutton_element.png"));
    const int clientRight = 80 - testing_support::kCorner;
    const cl::TRect strip = cl::Rect(clientRight - 15, 0, clientRight, 30);
    const uint32_t marker = SyntheticMarkerColor(SkinState::Normal);
    EXPECT_GT(skintest::CountIn(menuShot, strip, marker), 0);
    EXPECT_EQ(skintest::CountOf(plainShot, marker), 0);
    const cl::TRect captionArea = cl::Rect(0, 0, clientRight - 15, 30);
    EXPECT_EQ(skintest::CountIn(menuShot, cl::Rect(clientRight - 15, 0, 80, 30), 0x000000), 0)
        << "no caption in the strip";
    const Ink plainInk = InkOf(plainShot, cl::Rect(0, 0, 80, 30), 0x000000);
    ASSERT_GT(plainInk.width, 0);
    int plainLeft = -1, menuLeft = -1;
    for (int x = 0; x < 80 && (plainLeft < 0 || menuLeft < 0); ++x) {
        if (plainLeft < 0 && skintest::CountIn(plainShot, cl::Rect(x, 0, x + 1, 30), 0x000000) > 0) plainLeft = x;
        if (menuLeft < 0 && skintest::CountIn(menuShot, cl::Rect(x, 0, x + 1, 30), 0x000000) > 0) menuLeft = x;
    }
    ASSERT_GE(menuLeft, 0);
    EXPECT_EQ(InkOf(menuShot, captionArea, 0x000000).width, plainInk.width) << "the same caption";
    EXPECT_NEAR(plainLeft - menuLeft, 7, 1);
}

// Each kind of button shows the images menu's chosen item on its face with
// UseImagesMenuImage, the item's caption with UseImagesMenuCaption, follows a
// new choice at once, and shows no item without UseImagesMenuImage or while
// nothing is chosen.
TEST_F(MenuButtonTest, TheFacesShowTheImagesMenusChosenItem) {
    const auto images = wintest::FlatImageList({cl::clRed, cl::clLime});
    skintest::RecordingImagesPopup grid;
    grid.images = images.get();
    auto* push = new skincontrols::TbsSkinButton(form.get());
    auto* menu = new TbsSkinMenuButton(form.get());
    auto* speed = new skincontrols::TbsSkinSpeedButton(form.get());
    auto* menuSpeed = new TbsSkinMenuSpeedButton(form.get());
    struct Face {
        const char* name;
        cl::TControl* control;
        std::function<void(skintest::RecordingImagesPopup*, bool, bool)> use;
    };
    const Face faces[] = {
        {"push button", push,
         [push](auto* m, bool image, bool caption) {
             push->SetSkinImagesMenu(m);
             push->SetUseImagesMenuImage(image);
             push->SetUseImagesMenuCaption(caption);
         }},
        {"menu button", menu,
         [menu](auto* m, bool image, bool caption) {
             menu->SetSkinImagesMenu(m);
             menu->SetUseImagesMenuImage(image);
             menu->SetUseImagesMenuCaption(caption);
         }},
        {"speed button", speed,
         [speed](auto* m, bool image, bool caption) {
             speed->SetSkinImagesMenu(m);
             speed->SetUseImagesMenuImage(image);
             speed->SetUseImagesMenuCaption(caption);
         }},
        {"menu speed button", menuSpeed,
         [menuSpeed](auto* m, bool image, bool caption) {
             menuSpeed->SetSkinImagesMenu(m);
             menuSpeed->SetUseImagesMenuImage(image);
             menuSpeed->SetUseImagesMenuCaption(caption);
         }},
    };
    int top = 10;
    for (const Face& f : faces) {
        SCOPED_TRACE(f.name);
        f.control->SetParent(form.get());
        f.control->SetBounds(10, top, 160, 26);
        f.control->SetCaption(u"i");
        top += 30;
        grid.chosen = false;
        f.use(&grid, true, false);
        EXPECT_FALSE(Shows(testing_support::RenderControl(*f.control), 0x00FF00u)) << "nothing chosen yet";
        grid.Choose(1, u"WWWWWWWWWW");
        testing_support::ScreenCapture shot = testing_support::RenderControl(*f.control);
        EXPECT_TRUE(Shows(shot, 0x00FF00u)) << "the chosen item's image";
        const int plainWidth = InkExtent(shot, 2, 24).second - InkExtent(shot, 2, 24).first;
        grid.Choose(0, u"WWWWWWWWWW");
        shot = testing_support::RenderControl(*f.control);
        EXPECT_TRUE(Shows(shot, 0xFF0000u)) << "a new choice shows at once";
        f.use(&grid, true, true);
        shot = testing_support::RenderControl(*f.control);
        if (f.control == menu)
            shot.SavePng(testing_support::ScreenshotPath("skin_controls", "menu_button_images_menu.png"));
        const auto [left, right] = InkExtent(shot, 2, 24);
        EXPECT_GT(right - left, plainWidth + 30) << "the item's caption, longer than the button's";
        f.use(&grid, false, false);
        EXPECT_FALSE(Shows(testing_support::RenderControl(*f.control), 0xFF0000u)) << "not used: the button's own face";
        f.use(nullptr, false, false);
    }
}

// A menu button opens its images menu as it opens a popup menu (the popup
// menu first, each with OnShowTrackMenu), holds the tracked state while the
// grid shows, and is up and not tracked once the grid closes; so does the
// menu speed button.
TEST_F(MenuButtonTest, TheMenuButtonsTrackTheirImagesMenu) {
    skintest::RecordingImagesPopup grid;
    auto* menu = new TbsSkinMenuButton(form.get());
    menu->SetParent(form.get());
    menu->SetBounds(10, 10, 100, 25);
    int shown = 0, hidden = 0;
    menu->OnShowTrackMenu = [&](cl::TObject*) { ++shown; };
    menu->OnHideTrackMenu = [&](cl::TObject*) { ++hidden; };
    EXPECT_FALSE(menu->CanMenuTrack(5, 5)) << "no menu: a push button";
    menu->SetSkinImagesMenu(&grid);
    EXPECT_TRUE(menu->CanMenuTrack(5, 5));
    menu->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_EQ(grid.openings, 1);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(menu->MenuTracked());
    EXPECT_TRUE(menu->Down());
    const cl::TPoint origin = menu->ClientOrigin();
    EXPECT_EQ(grid.rect, cl::Bounds(origin.X, origin.Y, 100, 25)) << "beside the button";
    EXPECT_EQ(grid.opener, menu) << "for the button, which the grid watches while open";
    grid.Close();
    EXPECT_FALSE(menu->MenuTracked());
    EXPECT_FALSE(menu->Down());
    EXPECT_EQ(hidden, 1);

    menu->SetSkinPopupMenu(&popup);
    menu->DropDown();
    EXPECT_EQ(popup.openings, 1);
    EXPECT_EQ(grid.openings, 2);
    EXPECT_EQ(shown, 3) << "once for each menu";
    popup.Close();
    grid.Close();
    menu->SetSkinPopupMenu(nullptr);
    menu->SetSkinImagesMenu(nullptr);

    auto* menuSpeed = new TbsSkinMenuSpeedButton(form.get());
    menuSpeed->SetParent(form.get());
    menuSpeed->SetBounds(10, 50, 100, 25);
    menuSpeed->SetTrackButtonMode(true);
    menuSpeed->SetSkinImagesMenu(&grid);
    int clicked = 0;
    menuSpeed->OnClick = [&](cl::TObject*) { ++clicked; };
    menuSpeed->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(95, 12));
    EXPECT_EQ(grid.openings, 3) << "the track strip opens the grid";
    EXPECT_EQ(grid.opener, menuSpeed);
    EXPECT_TRUE(menuSpeed->MenuTracked());
    menuSpeed->Perform(WM_LBUTTONUP, 0, MAKELPARAM(95, 12));
    EXPECT_EQ(clicked, 0);
    grid.Close();
    EXPECT_FALSE(menuSpeed->MenuTracked());
    EXPECT_FALSE(menuSpeed->Down());
    EXPECT_FALSE(menuSpeed->MouseIn());
    menuSpeed->SetSkinImagesMenu(nullptr);
}

} // namespace

namespace {

// The two menu buttons behind one face for the test below: the track part
// pressed by the mouse, the face showing the images menu's choice.
struct MenuButtonKind {
    const char* name;
    std::function<cl::TControl*(cl::TWinControl& parent, skincontrols::SkinMenuPopup* menu,
                                skincontrols::SkinImagesPopup* images)>
        make;
    // The popup menu or images menu the button still holds, if any.
    std::function<bool(cl::TControl* button)> holdsMenu;
};

template <class Button>
MenuButtonKind KindOf(const char* name) {
    return {name,
            [](cl::TWinControl& parent, skincontrols::SkinMenuPopup* menu, skincontrols::SkinImagesPopup* images) {
                auto* button = new Button(&parent);
                button->SetParent(&parent);
                button->SetTrackButtonMode(true);
                button->SetUseImagesMenuImage(true);
                button->SetSkinPopupMenu(menu);
                button->SetSkinImagesMenu(images);
                return static_cast<cl::TControl*>(button);
            },
            [](cl::TControl* control) {
                auto* button = static_cast<Button*>(control);
                return button->SkinPopupMenu() != nullptr || button->SkinImagesMenu() != nullptr;
            }};
}

// A menu freed while a button holds it is forgotten: the button's track part
// opens nothing afterwards, the press is an ordinary one, the face paints
// without it, and the button lets it go without calling it.
TEST_F(MenuButtonTest, AMenuFreedWhileAssignedIsNeverOpened) {
    const MenuButtonKind kinds[] = {KindOf<TbsSkinMenuButton>("menu button"),
                                    KindOf<TbsSkinMenuSpeedButton>("menu tool button")};
    for (const MenuButtonKind& kind : kinds) {
        for (const bool imagesMenu : {false, true}) {
            SCOPED_TRACE(::testing::Message() << kind.name << (imagesMenu ? ", images menu" : ", popup menu"));
            skintest::RecordingMenuPopup* menu = imagesMenu ? nullptr : new skintest::RecordingMenuPopup;
            skintest::RecordingImagesPopup* images = imagesMenu ? new skintest::RecordingImagesPopup : nullptr;
            if (images != nullptr) images->Choose(0, u"first");
            cl::TControl* button = kind.make(*form, menu, images);
            button->SetBounds(10, 10, 100, 25);
            delete menu;
            delete images;
            testing_support::FreedMemoryScrub scrub;
            scrub.Scrub({imagesMenu ? sizeof(skintest::RecordingImagesPopup) : sizeof(skintest::RecordingMenuPopup)});
            const cl::TPoint track{95, 12};
            button->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(track.X, track.Y));
            button->Perform(WM_LBUTTONUP, 0, MAKELPARAM(track.X, track.Y));
            ReleaseCapture();
            form->Repaint();
            EXPECT_FALSE(kind.holdsMenu(button));
            if (auto* windowed = dynamic_cast<TbsSkinMenuButton*>(button)) {
                EXPECT_FALSE(windowed->MenuTracked());
                windowed->SetSkinImagesMenu(nullptr);
            } else {
                static_cast<TbsSkinMenuSpeedButton*>(button)->SetSkinImagesMenu(nullptr);
            }
            EXPECT_TRUE(scrub.Untouched());
            delete button;
        }
    }
}

} // namespace

namespace {

// A press on the track part of a menu button of either kind whose menu
// refuses to open; then, the menu willing, a second press.
template <class Button>
void PlayRefusedMenu(cl::TWinControl& parent, skincore::TbsSkinData& skin, bool imagesMenu) {
    skintest::RecordingMenuPopup popup;
    skintest::RecordingImagesPopup grid;
    popup.refuses = true;
    grid.refuses = true;
    auto* button = new Button(&parent);
    button->SetParent(&parent);
    button->SetSkinDataName(u"resizetoolbutton");
    button->SetBounds(10, 10, 100, 25);
    button->SetSkinData(&skin);
    button->SetTrackButtonMode(true);
    if (imagesMenu)
        button->SetSkinImagesMenu(&grid);
    else
        button->SetSkinPopupMenu(&popup);
    int hidden = 0;
    button->OnHideTrackMenu = [&hidden](cl::TObject*) { ++hidden; };

    button->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(95, 12));
    EXPECT_EQ(popup.openings + grid.openings, 1);
    EXPECT_FALSE(button->Down()) << "up again with no menu open";
    EXPECT_FALSE(button->MenuTracked());
    testing_support::ScreenCapture shot = testing_support::RenderControl(*button);
    EXPECT_EQ(shot.Pixel(98, 1), SyntheticColor(SkinState::Hot, SkinPiece::TopRight)) << "no pressed track part";
    EXPECT_EQ(shot.Pixel(1, 1), SyntheticColor(SkinState::Hot, SkinPiece::TopLeft));
    button->Perform(WM_LBUTTONUP, 0, MAKELPARAM(95, 12));
    ReleaseCapture();
    EXPECT_FALSE(button->Down());
    EXPECT_EQ(hidden, 0) << "no menu showed, so none hid";

    popup.refuses = false;
    grid.refuses = false;
    button->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(95, 12));
    EXPECT_EQ(popup.openings + grid.openings, 2) << "the next press opens the menu";
    EXPECT_TRUE(button->Down());
    EXPECT_TRUE(button->MenuTracked());
    shot = testing_support::RenderControl(*button);
    EXPECT_EQ(shot.Pixel(98, 1), SyntheticColor(SkinState::Down, SkinPiece::TopRight)) << "pressed while it shows";
    button->Perform(WM_LBUTTONUP, 0, MAKELPARAM(95, 12));
    ReleaseCapture();
    popup.Close();
    grid.Close();
    EXPECT_FALSE(button->Down());
    delete button;
}

// A menu that refuses to open (its handler refused, nothing in it shows)
// leaves its button up, painted as under the pointer, not pressed.
TEST_F(MenuButtonTest, AMenuThatRefusesToOpenLeavesItsButtonUp) {
    for (const bool imagesMenu : {false, true}) {
        SCOPED_TRACE(imagesMenu ? "images menu" : "popup menu");
        {
            SCOPED_TRACE("menu button");
            PlayRefusedMenu<TbsSkinMenuButton>(*form, *skin, imagesMenu);
        }
        {
            SCOPED_TRACE("menu tool button");
            PlayRefusedMenu<TbsSkinMenuSpeedButton>(*form, *skin, imagesMenu);
        }
    }
}

} // namespace
