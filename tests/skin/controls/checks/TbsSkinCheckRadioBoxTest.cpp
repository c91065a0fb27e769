// The skinned check box and radio button in windows: radio groups stay under
// one parent, a press dragged off does not toggle, the framed look fades to
// its hot picture, and the flat look shows the parent's own picture.
#include "skin/controls/checks/TbsSkinCheckRadioBox.h"

#include "classlib/gui/actions/TAction.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/graphics/TImageList.h"
#include "classlib/gui/window/Messages.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/elements/TbsDataSkinCheckRadioControl.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/ControlRender.h"
#include "tests/support/gui/FlatImages.h"
#include "tests/support/gui/GradientPanel.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/SyntheticSkin.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using skincontrols::TbsSkinCheckRadioBox;
using skinmodel::CheckState;

namespace {

using wintest::GradientPanel;

class SkinCheckRadioTest : public ::testing::Test {
protected:
    void SetUp() override { form->Show(); }

    TbsSkinCheckRadioBox* AddBox(cl::TWinControl* parent, bool radio, int top = 10) {
        auto* box = new TbsSkinCheckRadioBox(form.get());
        box->SetParent(parent);
        box->SetBounds(10, top, 120, 25);
        if (radio) box->SetRadio(true);
        box->HandleNeeded();
        return box;
    }
    cl::TWinControl* AddPanel(int left) {
        auto* panel = new wintest::ColorPanel(form.get(), cl::clBtnFace);
        panel->SetParent(form.get());
        panel->SetBounds(left, 10, 150, 120);
        panel->HandleNeeded();
        return panel;
    }
    static void Click(TbsSkinCheckRadioBox& box, int x, int y) {
        box.Perform(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        box.Perform(WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    }

    wintest::FormPtr form{wintest::MakeShownForm(400, 300)};
    std::unique_ptr<skincore::TbsSkinData> skin = testing_support::MakeSyntheticSkin();
};

TEST_F(SkinCheckRadioTest, ARadioGroupActsAmongOneParentsChildrenOnly) {
    cl::TWinControl* left = AddPanel(0);
    cl::TWinControl* right = AddPanel(200);
    TbsSkinCheckRadioBox* a = AddBox(left, true, 10);
    TbsSkinCheckRadioBox* b = AddBox(left, true, 40);
    TbsSkinCheckRadioBox* elsewhere = AddBox(right, true, 10);
    TbsSkinCheckRadioBox* ungrouped = AddBox(left, true, 70);
    ungrouped->SetGroupIndex(0);
    int aClicks = 0;
    a->OnClick = [&] { ++aClicks; };
    a->SetChecked(true);
    elsewhere->SetChecked(true);
    ungrouped->SetChecked(true);
    aClicks = 0;
    Click(*b, 5, 12);
    EXPECT_TRUE(b->Checked());
    EXPECT_FALSE(a->Checked());
    EXPECT_EQ(aClicks, 0) << "the unchecked sibling fires nothing";
    EXPECT_TRUE(elsewhere->Checked()) << "another parent is another group";
    EXPECT_TRUE(ungrouped->Checked()) << "group 0 is no group";

    int bClicks = 0;
    b->OnClick = [&] { ++bClicks; };
    Click(*b, 5, 12);
    EXPECT_EQ(bClicks, 0) << "clicking a checked radio button does nothing";
    b->SetChecked(true);
    EXPECT_EQ(bClicks, 1) << "setting the same value still fires";
}

TEST_F(SkinCheckRadioTest, MouseAndKeysWalkTheStates) {
    TbsSkinCheckRadioBox* box = AddBox(form.get(), false);
    box->SetAllowGrayed(true);
    Click(*box, 5, 12);
    EXPECT_EQ(box->State(), CheckState::Grayed);
    EXPECT_FALSE(box->Checked());
    Click(*box, 5, 12);
    EXPECT_EQ(box->State(), CheckState::Checked);

    box->SetChecked(false);
    box->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 12));
    box->Perform(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(200, 12));
    box->Perform(WM_LBUTTONUP, 0, MAKELPARAM(200, 12));
    EXPECT_EQ(box->State(), CheckState::Unchecked) << "released off the box";

    box->SetFocus();
    ASSERT_TRUE(box->Focused());
    wintest::RouteKey(box->Handle(), VK_SPACE, true);
    wintest::RouteKey(box->Handle(), VK_SPACE, false);
    EXPECT_EQ(box->State(), CheckState::Checked) << "space skips the grayed step";
}

// A real press whose OnMouseDown hides or disables the box's container, or
// hides its form: the release that follows toggles nothing and clicks
// nothing; back again, the box toggles on its next click.
TEST_F(SkinCheckRadioTest, APressWhoseHandlerTakesTheContainerAwayTogglesNothing) {
    using Change = std::function<void(cl::TWinControl & panel, cl::TCustomForm & form)>;
    const struct {
        const char* name;
        Change away;
        Change back;
    } cases[] = {
        {"its panel hidden", [](cl::TWinControl& p, cl::TCustomForm&) { p.SetVisible(false); },
         [](cl::TWinControl& p, cl::TCustomForm&) { p.SetVisible(true); }},
        {"its panel disabled", [](cl::TWinControl& p, cl::TCustomForm&) { p.SetEnabled(false); },
         [](cl::TWinControl& p, cl::TCustomForm&) { p.SetEnabled(true); }},
        {"its form hidden", [](cl::TWinControl&, cl::TCustomForm& f) { f.Hide(); },
         [](cl::TWinControl&, cl::TCustomForm& f) { f.Show(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cl::TWinControl* panel = AddPanel(10);
        TbsSkinCheckRadioBox* box = AddBox(panel, false);
        int clicks = 0;
        box->OnClick = [&] { ++clicks; };
        bool away = true;
        box->OnMouseDown = [&](cl::TObject*, cl::TMouseButton, cl::TShiftState, int, int) {
            if (away) c.away(*panel, *form);
        };
        {
            testing_support::InputDriver input(*box);
            ASSERT_TRUE(input.PressAndHold({5, 12}));
            // The driver lets go of the mouse button where the pointer is.
        }
        wintest::App().ProcessMessages();
        EXPECT_FALSE(box->Checked()) << "the release toggled it";
        EXPECT_EQ(clicks, 0);
        away = false;
        c.back(*panel, *form);
        {
            testing_support::InputDriver input(*box);
            ASSERT_TRUE(input.Click({5, 12}));
            ASSERT_TRUE(wintest::PumpUntil([&] { return clicks > 0; }));
        }
        EXPECT_EQ(clicks, 1);
        EXPECT_TRUE(box->Checked());
        cl::FreeComponent(panel);
    }
}

TEST_F(SkinCheckRadioTest, AFramedBoxFadesToItsHotPictureInFiveTicks) {
    TbsSkinCheckRadioBox* box = AddBox(form.get(), false);
    box->SetFlat(false);
    box->SetSkinData(skin.get());
    ASSERT_NE(box->FIndex(), -1);
    const auto start = std::chrono::steady_clock::now();
    box->Perform(cl::CM_MOUSEENTER, 0, 0);
    EXPECT_TRUE(box->Morphing());
    ASSERT_TRUE(wintest::PumpUntil([&] { return !box->Morphing(); }, 2000));
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_DOUBLE_EQ(box->MorphWeight(), 1.0);
    EXPECT_GE(elapsed, std::chrono::milliseconds(90)) << "five 20 ms steps";
    const testing_support::ScreenCapture shot = testing_support::RenderControl(*box);
    shot.SavePng(testing_support::ScreenshotPath("skin_controls", "check_framed_hot.png"));
    using testing_support::SkinPiece;
    using testing_support::SkinState;
    EXPECT_EQ(shot.Pixel(1, 1), testing_support::SyntheticColor(SkinState::Hot, SkinPiece::TopLeft));
}

// On a skin change a framed box takes the size its element gives (here a
// fixed picture, so the picture's own size); a flat box draws no element
// picture and keeps the size it was given.
TEST_F(SkinCheckRadioTest, OnASkinChangeOnlyAFramedBoxTakesItsElementsSize) {
    auto& element =
        dynamic_cast<skincore::TbsDataSkinCheckRadioControl&>(*skin->CtrlList[skin->GetControlIndex(u"checkbox")]);
    element.Cut = {}; // no stretch points: the element is drawn at its picture's size
    struct Case {
        const char* name;
        bool flat;
        cl::TSize size;
    };
    const Case cases[] = {
        {"flat", true, {120, 25}},
        {"framed", false, {testing_support::kCellWidth, testing_support::kCellHeight}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TbsSkinCheckRadioBox* box = AddBox(form.get(), false);
        box->SetFlat(c.flat);
        ASSERT_EQ(box->Width(), 120);
        ASSERT_EQ(box->Height(), 25);
        box->SetSkinData(skin.get());
        EXPECT_EQ(box->Width(), c.size.cx);
        EXPECT_EQ(box->Height(), c.size.cy);
        delete box;
    }
}

TEST_F(SkinCheckRadioTest, AFlatBoxShowsItsParentAroundTheMark) {
    auto* parent = new GradientPanel(form.get());
    parent->SetParent(form.get());
    parent->SetBounds(0, 0, 200, 100);
    parent->HandleNeeded();
    TbsSkinCheckRadioBox* box = AddBox(parent, false, 10);
    box->SetChecked(true);
    const testing_support::ScreenCapture shot = testing_support::RenderControl(*box);
    shot.SavePng(testing_support::ScreenshotPath("skin_controls", "check_flat_over_gradient.png"));
    EXPECT_EQ(shot.Pixel(1, 1), wintest::Rgb(GradientPanel::RowColor(11)));
    EXPECT_EQ(shot.Pixel(1, 20), wintest::Rgb(GradientPanel::RowColor(30)));
    EXPECT_EQ(shot.Pixel(3, 12), wintest::Rgb(static_cast<cl::TColor>(GetSysColor(COLOR_BTNSHADOW))))
        << "the mark's box";
}

// A flat box with neither caption nor image (a bare mark in a row of other
// controls) has no text to frame: focused, its mark looks as it does under
// the pointer, so a keyboard user sees where the focus is.
TEST_F(SkinCheckRadioTest, AFocusedBareMarkLooksHot) {
    const auto pixels = [](const testing_support::ScreenCapture& shot) {
        std::vector<uint32_t> all;
        for (int y = 0; y < shot.Height(); ++y)
            for (int x = 0; x < shot.Width(); ++x) all.push_back(shot.Pixel(x, y));
        return all;
    };
    // The skin's hot unchecked picture: its check picture, to tell it apart.
    auto& element =
        dynamic_cast<skincore::TbsDataSkinCheckRadioControl&>(*skin->CtrlList[skin->GetControlIndex(u"checkbox")]);
    element.ActiveUnCheckImageRect = element.CheckImageRect;
    for (const bool skinned : {false, true}) {
        SCOPED_TRACE(skinned ? "skinned" : "default");
        TbsSkinCheckRadioBox* box = AddBox(form.get(), false);
        box->SetBounds(10, 10, 18, 18);
        if (skinned) box->SetSkinData(skin.get());
        const auto plain = pixels(testing_support::RenderControl(*box));
        box->Perform(cl::CM_MOUSEENTER, 0, 0);
        const auto hot = pixels(testing_support::RenderControl(*box));
        box->Perform(cl::CM_MOUSELEAVE, 0, 0);
        ASSERT_NE(hot, plain) << "the hot mark differs from the plain one";
        box->SetFocus();
        ASSERT_TRUE(box->Focused());
        const testing_support::ScreenCapture focused = testing_support::RenderControl(*box);
        focused.SavePng(testing_support::ScreenshotPath(
            "skin_controls", std::string("check_bare_mark_focused_") + (skinned ? "skinned" : "default") + ".png"));
        EXPECT_EQ(pixels(focused), hot);
        delete box;
    }
}

} // namespace

namespace {

class SkinCheckImageTest : public SkinCheckRadioTest {};

// The list's image sits where the text would start, the text after it; an
// index beyond the list leaves the text where it was.
TEST_F(SkinCheckImageTest, AFlatBoxPutsItsListImageBeforeTheText) {
    const auto list = wintest::FlatImageList({cl::clRed});
    cl::TImageList& images = *list;
    struct Case {
        const char* name;
        bool skinned;
        int textStart; // x0: past the mark
    } cases[] = {{"default", false, 22}, {"skinned", true, testing_support::kMarkerSize + 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TbsSkinCheckRadioBox* box = AddBox(form.get(), false);
        if (c.skinned) box->SetSkinData(skin.get());
        box->SetCaption(u"Weights");
        box->SetImages(&images);
        const testing_support::ScreenCapture shot = testing_support::RenderControl(*box);
        shot.SavePng(testing_support::ScreenshotPath("skin_controls", std::string("check_image_") + c.name + ".png"));
        EXPECT_EQ(shot.Pixel(c.textStart, 12), 0xFF0000u);
        EXPECT_EQ(shot.Pixel(c.textStart + 15, 5), 0xFF0000u);
        EXPECT_NE(shot.Pixel(c.textStart - 1, 12), 0xFF0000u);
        box->SetImageIndex(3);
        EXPECT_NE(testing_support::RenderControl(*box).Pixel(c.textStart + 15, 5), 0xFF0000u);
        delete box;
    }
}

// Wrapped text is a block centred on the box's height, so a long caption in a
// tall box reaches above and below the one-line band.
TEST_F(SkinCheckImageTest, WordWrapSpreadsTheTextOverLines) {
    TbsSkinCheckRadioBox* box = AddBox(form.get(), false);
    box->SetBounds(10, 10, 90, 60);
    box->SetCaption(u"one two three four five six seven");
    auto inkRows = [&] {
        const testing_support::ScreenCapture shot = testing_support::RenderControl(*box);
        const uint32_t face = shot.Pixel(box->Width() - 1, 0);
        int first = -1, last = -1;
        for (int y = 0; y < box->Height(); ++y)
            for (int x = 24; x < box->Width() - 2; ++x)
                if (shot.Pixel(x, y) != face) {
                    if (first == -1) first = y;
                    last = y;
                }
        return std::pair{first, last};
    };
    const auto single = inkRows();
    box->SetWordWrap(true);
    const auto wrapped = inkRows();
    testing_support::RenderControl(*box).SavePng(
        testing_support::ScreenshotPath("skin_controls", "check_word_wrap.png"));
    EXPECT_LT(wrapped.first, single.first);
    EXPECT_GT(wrapped.second, single.second);
    EXPECT_GE(wrapped.first, 0);
}

// The caption's accelerator focuses and toggles a box that takes the focus;
// another letter, or a box that does not, is left to the dialog.
TEST_F(SkinCheckImageTest, TheCaptionsAcceleratorToggles) {
    TbsSkinCheckRadioBox* box = AddBox(form.get(), false);
    box->SetCaption(u"&Weights");
    EXPECT_EQ(box->Perform(cl::CM_DIALOGCHAR, 'x', 0), 0);
    EXPECT_FALSE(box->Checked());
    EXPECT_EQ(box->Perform(cl::CM_DIALOGCHAR, 'w', 0), 1);
    EXPECT_TRUE(box->Checked());
    EXPECT_TRUE(box->Focused());
    box->SetCanFocused(false);
    EXPECT_EQ(box->Perform(cl::CM_DIALOGCHAR, 'w', 0), 0);
    EXPECT_TRUE(box->Checked());
}

// A flat skinned box writes in the element's text colour, or, with
// UseSkinFontColor off, in its default font's.
TEST_F(SkinCheckImageTest, UseSkinFontColorPicksTheTextColour) {
    auto& element =
        *dynamic_cast<skincore::TbsDataSkinCheckRadioControl*>(skin->CtrlList[skin->GetControlIndex(u"checkbox")]);
    element.FrameFontColor = cl::MakeColor(0xC0, 0, 0);
    TbsSkinCheckRadioBox* box = AddBox(form.get(), false);
    box->SetCaption(u"Weights");
    box->SetSkinData(skin.get());
    box->DefaultFont().SetColor(cl::MakeColor(0, 0, 0xC0));
    auto inkOf = [&](uint32_t colour) {
        const testing_support::ScreenCapture shot = testing_support::RenderControl(*box);
        int ink = 0;
        for (int y = 0; y < box->Height(); ++y)
            for (int x = 0; x < box->Width(); ++x) ink += shot.Pixel(x, y) == colour ? 1 : 0;
        return ink;
    };
    EXPECT_GT(inkOf(0xC00000), 10);
    box->SetUseSkinFontColor(false);
    EXPECT_EQ(inkOf(0xC00000), 0);
    EXPECT_GT(inkOf(0x0000C0), 10);
}

// A skin without a grayed picture shows a grayed box with its check picture
// lightened halfway to white, not as a checked one.
TEST_F(SkinCheckImageTest, AGrayedBoxWithoutAGrayedPictureShowsTheCheckLightened) {
    const auto& element =
        *dynamic_cast<skincore::TbsDataSkinCheckRadioControl*>(skin->CtrlList[skin->GetControlIndex(u"checkbox")]);
    ASSERT_TRUE(element.GrayedCheckImageRect.IsEmpty());
    TbsSkinCheckRadioBox* box = AddBox(form.get(), false);
    box->SetSkinData(skin.get());
    const cl::TPoint mark{3 + element.CheckImageRect.Width() / 2, box->Height() / 2};
    box->SetState(CheckState::Checked);
    const testing_support::ScreenCapture checked = testing_support::RenderControl(*box);
    box->SetState(CheckState::Grayed);
    const testing_support::ScreenCapture grayed = testing_support::RenderControl(*box);
    grayed.SavePng(testing_support::ScreenshotPath("skin_controls", "checkbox_grayed_lightened.png"));
    const uint32_t check = checked.Pixel(mark.X, mark.Y);
    ASSERT_EQ(check, testing_support::SyntheticMarkerColor(testing_support::SkinState::Down));
    const uint32_t light = grayed.Pixel(mark.X, mark.Y);
    for (const int shift : {0, 8, 16}) {
        const int c = static_cast<int>((check >> shift) & 0xFF);
        EXPECT_NEAR(static_cast<int>((light >> shift) & 0xFF), (c + 255) / 2, 1) << "channel at bit " << shift;
    }
}

// PaintSkinTo draws the look of the state asked for onto any canvas, at the
// place given, and leaves the box's own state and look alone.
TEST_F(SkinCheckImageTest, PaintSkinToDrawsTheLookOfTheStateAskedFor) {
    const auto& element =
        *dynamic_cast<skincore::TbsDataSkinCheckRadioControl*>(skin->CtrlList[skin->GetControlIndex(u"checkbox")]);
    TbsSkinCheckRadioBox* box = AddBox(form.get(), false);
    box->SetSkinData(skin.get());
    const cl::TPoint mark{3 + element.CheckImageRect.Width() / 2, box->Height() / 2};
    cl::TBitmap target(box->Width() + 10, box->Height() + 10);
    box->PaintSkinTo(target.Canvas(), 10, 10, true);
    const auto c = static_cast<uint32_t>(cl::ColorToRGB(target.Canvas().Pixel(10 + mark.X, 10 + mark.Y)));
    const uint32_t rgb = (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF);
    EXPECT_EQ(rgb, testing_support::SyntheticMarkerColor(testing_support::SkinState::Down));
    EXPECT_EQ(box->State(), CheckState::Unchecked);
    EXPECT_EQ(testing_support::RenderControl(*box).Pixel(mark.X, mark.Y),
              testing_support::SyntheticMarkerColor(testing_support::SkinState::Normal));
}

// A linked action gives the box its caption and checked state, and a click
// on the box executes it once; the action's own change fires no second run.
TEST_F(SkinCheckRadioTest, ALinkedActionGivesItsCheckedStateAndAClickExecutesIt) {
    TbsSkinCheckRadioBox* box = AddBox(form.get(), false);
    auto* action = new cl::TAction(form.get());
    action->SetCaption(u"Weighted");
    action->SetChecked(true);
    int runs = 0;
    action->OnExecute = [&runs](cl::TObject*) { ++runs; };
    box->SetAction(action);
    EXPECT_EQ(box->Caption(), u"Weighted");
    EXPECT_TRUE(box->Checked());
    action->SetChecked(false);
    EXPECT_FALSE(box->Checked());
    EXPECT_EQ(runs, 0);
    Click(*box, 5, 12);
    EXPECT_TRUE(box->Checked());
    EXPECT_EQ(runs, 1);
}

} // namespace
