// The caption's quick buttons on a skinned form: drawn at the caption's left
// end with the title moved past them, lit from the skin's tool-button looks
// under the mouse and pressed, and clicked only by a release on the button
// that was pressed.
#include "skin/forms/form/component/TbsBusinessSkinForm.h"

#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCustomImageList.h"
#include "classlib/gui/menus/TMenuItem.h"
#include "skin/controls/hints/TbsSkinHint.h"
#include "skin/controls/hints/TbsSkinHintWindow.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/data/TbsSkinPicture.h"
#include "skin/core/objects/TbsDataSkinCaption.h"
#include "skin/forms/form/caption/TbsQuickButtonItem.h"
#include "skin/forms/form/caption/TbsQuickButtonItems.h"
#include "skin/forms/form/component/SkinFormMenus.h"
#include "skin/forms/menus/SkinMenuHost.h"
#include "skin/forms/menus/TbsSkinMenu.h"
#include "skin/forms/menus/TbsSkinPopupMenu.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/OnScreen.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/ProgramSkin.h"
#include "tests/support/gui/skin/SyntheticFormSkin.h"
#include "tests/support/gui/skin/SyntheticSkin.h"

#include <gtest/gtest.h>

#include <memory>

using skinforms::TbsBusinessSkinForm;
using skinforms::TbsQuickButtonItem;
using testing_support::SkinPiece;
using testing_support::SkinState;

namespace {

// The layout checks build on this size. A button is the image plus 4, so 20 wide, and the next one
// starts the image plus 8, so 24, further right.
constexpr int kQuickImage = 16;
// TColor is 0x00BBGGRR; the probes read 0xRRGGBB.
constexpr cl::TColor kFirstImage = static_cast<cl::TColor>(0x0000C0);
// The same red as kFirstImage with its bytes swapped: C0 is the low byte of a TColor and the high
// byte of a probed pixel. Change the two together, or the pixel checks fail on a correct drawing.
constexpr std::uint32_t kFirstImageRgb = 0xC00000;
constexpr cl::TColor kSecondImage = static_cast<cl::TColor>(0xC00000);
constexpr std::uint32_t kSecondImageRgb = 0x0000C0;

// One colour fills the whole image, so a probe need not hit an exact pixel to tell whose image it
// is. No mask is passed, which is why both callers switch masking off on the list first. The order
// of the calls sets the image indexes.
void AddFlatImage(cl::TCustomImageList& images, cl::TColor color) {
    cl::TBitmap image;
    image.SetSize(kQuickImage, kQuickImage);
    image.Canvas().Brush().SetColor(color);
    image.Canvas().FillRect(cl::Rect(0, 0, kQuickImage, kQuickImage));
    images.Add(image, nullptr);
}

class CaptionQuickButtonsTest : public ::testing::Test {
protected:
    // The synthetic frame is added to the skin before the component is given it. Real mouse input
    // and screen captures follow in the tests, so set-up also brings the form to the front, then
    // waits for its activation and for the window to reach the screen.
    void SetUp() override {
        testing_support::AddSyntheticFormFrame(*skin);
        images.SetMasked(false);
        AddFlatImage(images, kFirstImage);
        AddFlatImage(images, kSecondImage);
        form->Show();
        component = new TbsBusinessSkinForm(form.get());
        component->SetSkinData(skin.get());
        // Button i shows image i, so the colour found at a place tells which button was drawn
        // there.
        for (int i = 0; i < 2; ++i) component->QuickButtons().AddButton()->SetImageIndex(i);
        component->SetQuickImageList(&images);
        SetForegroundWindow(form->Handle());
        wintest::PumpUntil([&] { return component->FormActive(); });
        wintest::WaitUntilOnScreen(form->Handle());
    }

    // Hands out the live item, so a test that needs a rectangle from before a change must copy it.
    // Valid indexes are 0 and 1, the two buttons made in SetUp.
    TbsQuickButtonItem& Button(int i) { return *component->QuickButtons().Button(i); }
    // The caption belongs to the window's non-client area, which is repainted only when RDW_FRAME
    // is asked for. RDW_UPDATENOW has the painting done before the call returns, so a test can
    // read ItemRect straight after it.
    void Repaint() { RedrawWindow(form->Handle(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW); }
    // Takes a single capture without waiting for a colour, which suits a check that a colour is
    // absent. For a colour that should appear, use ShownPixel.
    std::uint32_t Pixel(cl::TPoint windowPoint) {
        Repaint();
        return testing_support::ScreenCapture::FromWindow(form->Handle()).Pixel(windowPoint.X, windowPoint.Y);
    }
    // The pixel once it shows what is expected, or after a second: the X
    // server shows a new window or a repaint a little later under load.
    std::uint32_t ShownPixel(cl::TPoint windowPoint, std::uint32_t expected) {
        // One repaint is asked for, then captures are looked at until the colour turns up. The
        // pixel is returned either way, so the caller must still compare it, and a failed check
        // prints the colour really found.
        Repaint();
        const auto shows = [&](const testing_support::ScreenCapture& s) {
            return s.Pixel(windowPoint.X, windowPoint.Y) == expected;
        };
        return wintest::CaptureWhen(form->Handle(), shows).Pixel(windowPoint.X, windowPoint.Y);
    }
    // Adds the window's corner, not that of its client area, because button rectangles are counted
    // from the window's outer corner. With the window at 100,100 the point 150,120 becomes
    // 250,220. The rectangle is read anew at each call, so the result holds only while the window
    // stays put.
    cl::TPoint Screen(cl::TPoint windowPoint) {
        RECT r{};
        GetWindowRect(form->Handle(), &r);
        return {r.left + windowPoint.X, r.top + windowPoint.Y};
    }
    // For a button 20 wide this is 10 pixels in from its left edge, on the image and clear of the
    // margin that shows the background.
    static cl::TPoint Centre(const cl::TRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }
    // The background's top-left piece shows in the button's margin round the image.
    static cl::TPoint Margin(const cl::TRect& r) { return {r.Left + 1, r.Top + 1}; }

    wintest::FormPtr form{wintest::MakeShownForm(300, 200)};
    std::unique_ptr<skincore::TbsSkinData> skin = testing_support::MakeSyntheticSkin();
    cl::TCustomImageList images{nullptr, kQuickImage, kQuickImage};
    TbsBusinessSkinForm* component = nullptr; // owned by the form
};

TEST_F(CaptionQuickButtonsTest, TheButtonsShowTheirImagesInARowAtTheCaptionsLeftEnd) {
    // Both rectangles are copies. The first must survive the hiding of button 0 below, where
    // button 1 is expected to take over exactly this place.
    const cl::TRect first = Button(0).ItemRect;
    const cl::TRect second = Button(1).ItemRect;
    // Stops here if the buttons were never laid out, since probing the centre of an empty
    // rectangle would tell nothing.
    ASSERT_FALSE(first.IsEmpty());
    EXPECT_EQ(first.Width(), kQuickImage + 4);
    // The first button is 20 wide and the step is 24, which leaves a gap of 4 between the two.
    EXPECT_EQ(second.Left, first.Left + kQuickImage + 8);
    EXPECT_EQ(second.Top, first.Top);
    EXPECT_EQ(ShownPixel(Centre(first), kFirstImageRgb), kFirstImageRgb);
    EXPECT_EQ(ShownPixel(Centre(second), kSecondImageRgb), kSecondImageRgb);
    testing_support::ScreenCapture::FromWindow(form->Handle())
        .SavePng(testing_support::ScreenshotPath("skin_forms", "caption_quick_buttons.png"));

    // A hidden button gives its place to the next; a button without an image
    // keeps its place but shows nothing.
    Button(0).SetVisible(false);
    // The new layout is read only after a repaint, as hiding a button changes where its neighbour
    // belongs.
    Repaint();
    EXPECT_EQ(Button(1).ItemRect, first);
    EXPECT_EQ(ShownPixel(Centre(first), kSecondImageRgb), kSecondImageRgb);
}

TEST_F(CaptionQuickButtonsTest, ATitleAfterQuickButtonsStartsPastThem) {
    // The title is centred in what the buttons leave of the text area, so
    // nothing of it lies over the buttons.
    form->SetCaption(u"MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM");
    const cl::TRect second = Button(1).ItemRect;
    // One capture serves the whole scan, so all the pixels compared come from the same painting.
    // The lambda is called on the spot to keep the result const.
    const auto shot = [&] {
        Repaint();
        return testing_support::ScreenCapture::FromWindow(form->Handle());
    }();
    // The scan runs from the first button's left edge to the second's right edge, 24 + 20 = 44
    // columns with the gap included. The assertion ends the test at the first title pixel instead
    // of reporting each one.
    for (int x = Button(0).ItemRect.Left; x < second.Right; ++x)
        for (int y = second.Top; y < second.Bottom; ++y)
            ASSERT_NE(shot.Pixel(x, y), testing_support::kTitleColor) << x << "," << y;
}

TEST_F(CaptionQuickButtonsTest, TheSkinsDividerComesBeforeTheButtonsUnlessSwitchedOff) {
    constexpr std::uint32_t kDivider = 0x10E0E0;
    constexpr int kDividerWidth = 4;
    constexpr int kDividerHeight = 12;
    skincore::TbsDataSkinCaption* caption = nullptr;
    // The skin keeps its objects of all kinds in one list, so the caption is found by its type.
    // The loop ends at the first match.
    for (int i = 0; i < skin->ObjectList.Count() && !caption; ++i)
        caption = dynamic_cast<skincore::TbsDataSkinCaption*>(skin->ObjectList[i]);
    ASSERT_NE(caption, nullptr);
    // The index that Add returns ties the caption to the new picture. DividerRect then picks the
    // part of that picture to draw, here all of it, 4 by 12 in one colour, so a probe can
    // recognise the divider.
    caption->ActivePictureIndex =
        skin->FActivePictures.Add(testing_support::SolidPicture(kDividerWidth, kDividerHeight, kDivider));
    caption->DividerRect = cl::Rect(0, 0, kDividerWidth, kDividerHeight);
    cl::TRect captionRect;
    for (const skinframe::CaptionObject& o : component->Buttons().Objects())
        if (o.Kind == skinframe::CaptionObjectKind::Caption) captionRect = o.ObjectRect;
    const int middle = captionRect.Top + captionRect.Height() / 2;

    // Without the divider the buttons begin right at the caption's left edge. This also shows that
    // the shift measured next comes from the divider alone.
    component->SetQuickButtonsShowDivider(false);
    Repaint();
    EXPECT_EQ(Button(0).ItemRect.Left, captionRect.Left);
    component->SetQuickButtonsShowDivider(true);
    Repaint();
    // The divider stands 3 pixels in and is 4 wide, with 3 more after it: 3 + 4 + 3 = 10 pixels
    // before the first button.
    EXPECT_EQ(Button(0).ItemRect.Left, captionRect.Left + kDividerWidth + 6);
    EXPECT_EQ(ShownPixel({captionRect.Left + 3, middle}, kDivider), kDivider);
    // The far corner of the divider: its last column, 3 + 4 - 1 = 6 pixels in, and its top row,
    // half of 12 above the middle. A divider drawn too narrow or too low would miss it.
    EXPECT_EQ(ShownPixel({captionRect.Left + 3 + kDividerWidth - 1, middle - kDividerHeight / 2}, kDivider), kDivider);
}

TEST_F(CaptionQuickButtonsTest, TheMouseLightsPressesAndClicksAButton) {
    // Counted apart, so that a click credited to the wrong button shows up.
    int clicks[2] = {0, 0};
    Button(0).OnClick = [&](cl::TObject*) { ++clicks[0]; };
    Button(1).OnClick = [&](cl::TObject*) { ++clicks[1]; };
    const cl::TRect first = Button(0).ItemRect;
    const cl::TRect second = Button(1).ItemRect;
    const cl::TPoint inClient = Screen({150, 120});

    // An injected event has its effect only once the form's messages are handled. Each step
    // therefore waits for the state it should cause before the colours are probed.
    testing_support::InjectMouse(Screen(Centre(first)));
    ASSERT_TRUE(wintest::PumpUntil([&] { return Button(0).Active; }));
    EXPECT_EQ(ShownPixel(Margin(first), testing_support::SyntheticColor(SkinState::Hot, SkinPiece::TopLeft)),
              testing_support::SyntheticColor(SkinState::Hot, SkinPiece::TopLeft));
    // The look changes only behind the image, which keeps its own colour while the button is lit.
    EXPECT_EQ(ShownPixel(Centre(first), kFirstImageRgb), kFirstImageRgb);
    EXPECT_FALSE(Button(1).Active);

    // Pressed on the first, let go on the second: no click.
    testing_support::InjectMouse(Screen(Centre(first)), MOUSEEVENTF_LEFTDOWN);
    ASSERT_TRUE(wintest::PumpUntil([&] { return Button(0).Down; }));
    EXPECT_EQ(ShownPixel(Margin(first), testing_support::SyntheticColor(SkinState::Down, SkinPiece::TopLeft)),
              testing_support::SyntheticColor(SkinState::Down, SkinPiece::TopLeft));
    testing_support::InjectMouse(Screen(Centre(second)));
    testing_support::InjectMouse(Screen(Centre(second)), MOUSEEVENTF_LEFTUP);
    ASSERT_TRUE(wintest::PumpUntil([&] { return !Button(0).Down; }));
    // Down may clear before all the messages are handled. The rest are worked off here, so a click
    // arriving late would still be counted by the check below.
    wintest::App().ProcessMessages();
    EXPECT_EQ(clicks[0] + clicks[1], 0);

    // Pressed and let go on the second: one click, and the form stays put.
    RECT before{};
    // A press on a caption normally starts moving the window. The position is kept to show that a
    // press on a button does not.
    GetWindowRect(form->Handle(), &before);
    testing_support::InjectMouse(Screen(Centre(second)), MOUSEEVENTF_LEFTDOWN);
    ASSERT_TRUE(wintest::PumpUntil([&] { return Button(1).Down; }));
    testing_support::InjectMouse(Screen(Centre(second)), MOUSEEVENTF_LEFTUP);
    ASSERT_TRUE(wintest::PumpUntil([&] { return clicks[1] == 1; }));
    EXPECT_EQ(clicks[0], 0);
    EXPECT_FALSE(Button(1).Down);
    RECT after{};
    GetWindowRect(form->Handle(), &after);
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);

    // Into the client area: nothing stays lit.
    testing_support::InjectMouse(inClient);
    // The second button is the one to watch, as the mouse was last over it.
    ASSERT_TRUE(wintest::PumpUntil([&] { return !Button(1).Active; }));
    EXPECT_NE(Pixel(Margin(second)), testing_support::SyntheticColor(SkinState::Hot, SkinPiece::TopLeft));
    // The pointer's place outlasts the test, so a test that moved it parks it at the end, lest a
    // button of the next form start out lit.
    testing_support::ParkPointer();
}

TEST_F(CaptionQuickButtonsTest, AFormLosingTheActivationLeavesNoButtonLit) {
    // The pointer stays on the button from here on, so only the loss of activation can put the
    // light out.
    testing_support::InjectMouse(Screen(Centre(Button(0).ItemRect)));
    ASSERT_TRUE(wintest::PumpUntil([&] { return Button(0).Active; }));
    wintest::FormPtr other{wintest::MakeShownForm(200, 100)};
    other->Show();
    SetForegroundWindow(other->Handle());
    ASSERT_TRUE(wintest::PumpUntil([&] { return !component->FormActive(); }));
    // Checked without pumping further: by the time the component reports itself inactive, the
    // button's state must already be cleared.
    EXPECT_FALSE(Button(0).Active);
    EXPECT_FALSE(Button(0).Down);
    testing_support::ParkPointer();
}

TEST_F(CaptionQuickButtonsTest, AButtonsHintShowsWhileTheMouseIsOverIt) {
    auto* hint = new skincontrols::TbsSkinHint(form.get());
    component->SetSkinHint(hint);
    component->SetQuickButtonsShowHint(true);
    Button(0).Hint = u"Print";
    // HandleAllocated comes first, so the handle is asked for only when the hint already has a
    // window.
    auto shown = [&] { return hint->Window().HandleAllocated() && IsWindowVisible(hint->Window().Handle()); };

    testing_support::InjectMouse(Screen(Centre(Button(0).ItemRect)));
    ASSERT_TRUE(wintest::PumpUntil(shown, 3000));
    testing_support::InjectMouse(Screen({150, 120}));
    EXPECT_TRUE(wintest::PumpUntil([&] { return !shown(); }, 1000));
    // A button without a hint shows none.
    testing_support::InjectMouse(Screen(Centre(Button(1).ItemRect)));
    // Proves that the mouse did reach the second button; otherwise the missing hint would show
    // nothing.
    ASSERT_TRUE(wintest::PumpUntil([&] { return Button(1).Active; }));
    // A pause the check needs: longer than a hint's pause, with no hint.
    wintest::PumpFor(1000);
    EXPECT_FALSE(shown());
    testing_support::ParkPointer();
}

TEST_F(CaptionQuickButtonsTest, AButtonWithAMenuDropsItOnThePressAndStaysDownUntilItCloses) {
    auto* menu = new skinforms::TbsSkinPopupMenu(form.get());
    auto* line = new cl::TMenuItem();
    line->SetCaption(u"Line");
    menu->Items().Add(line);
    Button(1).SetPopupMenu(menu);
    int clicks = 0;
    Button(1).OnClick = [&](cl::TObject*) { ++clicks; };
    const cl::TRect second = Button(1).ItemRect;
    skinforms::TbsSkinMenu& engine = component->Menus().Host().Engine();

    testing_support::InjectMouse(Screen(Centre(second)));
    ASSERT_TRUE(wintest::PumpUntil([&] { return Button(1).Active; }));
    testing_support::InjectMouse(Screen(Centre(second)), MOUSEEVENTF_LEFTDOWN);
    // No release has been sent yet, so it is the press alone that opens the menu.
    ASSERT_TRUE(wintest::PumpUntil([&] { return engine.Visible(); }));
    EXPECT_TRUE(Button(1).Down);
    // The menu lies under the button.
    const cl::TPoint at = menu->PopupPoint();
    EXPECT_EQ(at, Screen({second.Left, second.Top}));
    // Letting go of the mouse ends neither the menu nor the pressed look, and it does not count as
    // a click: with a menu attached, OnClick stays silent.
    EXPECT_TRUE(testing_support::MouseTaken(Screen(Centre(second)), MOUSEEVENTF_LEFTUP));
    EXPECT_TRUE(Button(1).Down) << "down while its menu is open";
    EXPECT_EQ(clicks, 0);

    component->Menus().Host().CloseMenu();
    // Nothing is pumped between closing and checking, so CloseMenu itself must reset the button.
    // It goes unlit as well, although the pointer has not left it.
    EXPECT_FALSE(Button(1).Down);
    EXPECT_FALSE(Button(1).Active);
    testing_support::ParkPointer();
}

// Pictures of two quick buttons in each program skin, the mouse over the
// first: its image shows on the skin's tool-button background, the title past
// the buttons.
TEST(CaptionQuickButtonsGalleryTest, EachProgramSkinShowsQuickButtons) {
    // Made outside the loop and shared by the forms of all the skins, so the list outlives each of
    // them.
    cl::TCustomImageList images{nullptr, kQuickImage, kQuickImage};
    images.SetMasked(false);
    AddFlatImage(images, kFirstImage);
    AddFlatImage(images, kSecondImage);
    for (int index = 0; index < testing_support::kProgramSkins; ++index) {
        SCOPED_TRACE(index);
        wintest::FormPtr form{wintest::MakeShownForm(360, 160)};
        form->SetCaption(u"Quick buttons");
        form->Show();
        auto* component = new TbsBusinessSkinForm(form.get());
        component->SetSkinData(&testing_support::ProgramSkin(index));
        for (int i = 0; i < 2; ++i) component->QuickButtons().AddButton()->SetImageIndex(i);
        component->SetQuickImageList(&images);
        SetForegroundWindow(form->Handle());
        wintest::PumpUntil([&] { return component->FormActive(); });
        // Lays the buttons out with this skin before the rectangle is read for the mouse.
        RedrawWindow(form->Handle(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
        TbsQuickButtonItem& first = *component->QuickButtons().Button(0);
        RECT r{};
        GetWindowRect(form->Handle(), &r);
        // A reference, unlike the copies in the tests above, so the probe after the second repaint
        // uses the button's place at that time.
        const cl::TRect& at = first.ItemRect;
        testing_support::InjectMouse({r.left + (at.Left + at.Right) / 2, r.top + (at.Top + at.Bottom) / 2});
        // A failure here ends the whole test, so the skins after this one get no picture; the
        // trace names the index it stopped at.
        ASSERT_TRUE(wintest::PumpUntil([&] { return first.Active; }));
        RedrawWindow(form->Handle(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
        const auto shot = testing_support::ScreenCapture::FromWindow(form->Handle());
        // Only the image's colour is checked. The background and the title differ from skin to
        // skin and are left to the saved picture.
        EXPECT_EQ(shot.Pixel((at.Left + at.Right) / 2, (at.Top + at.Bottom) / 2), kFirstImageRgb);
        shot.SavePng(
            testing_support::ScreenshotPath("skin_forms", "skin" + std::to_string(index) + "_quick_buttons.png"));
        testing_support::ParkPointer();
    }
}

} // namespace
