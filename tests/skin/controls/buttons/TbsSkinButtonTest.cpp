// The skinned push button in windows under Wine, drawn from the synthetic
// skin: which state picture each state shows, the default and cancel keys,
// groups, checked mode, the form's ModalResult, and a press dragged off.
#include "skin/controls/buttons/TbsSkinButton.h"

#include "classlib/gui/actions/TAction.h"
#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/window/WindowProcLink.h"
#include "skin/controls/base/control/SkinControlMessages.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/elements/TbsDataSkinButtonControl.h"
#include "skin/core/layered/win/TbsLayerManager.h"
#include "tests/skin/controls/PixelCount.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/ControlRender.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/SyntheticSkin.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace skincore;

using skincontrols::TbsSkinButton;
using testing_support::SkinPiece;
using testing_support::SkinState;

namespace {

// Fixture whose buttons share one form, one skin and one click log. The tests drive a button by
// sent window messages, by CM_MOUSEENTER and CM_MOUSELEAVE through Perform, or by InputDriver,
// then read its state or a rendered capture of it.
class SkinButtonTest : public ::testing::Test {
protected:
    // Windows get WM_PAINT only while visible, and the fade and frame tests take their samples at
    // paints.
    void SetUp() override { form->Show(); }

    // The size set here fixes the pixels the tests probe: in a 75 x 25 button (37, 12) is the
    // centre, and (5, 5) is a point well inside for clicks. A null skinData gives the default
    // look.
    TbsSkinButton* AddButton(int left, int top, TbsSkinData* skinData) {
        auto* button = new TbsSkinButton(form.get());
        button->SetParent(form.get());
        button->SetBounds(left, top, 75, 25);
        button->SetCaption(u"OK");
        // The handler logs the button's own address, so one list can tell several buttons' clicks
        // apart and also keeps their order.
        button->OnClick = [this, button](cl::TObject*) { clicks.push_back(button); };
        button->SetSkinData(skinData);
        button->HandleNeeded();
        return button;
    }
    TbsSkinButton* AddButton(int left = 10, int top = 10) { return AddButton(left, top, skin.get()); }

    // The messages are sent, not posted, so both have been handled when this returns and the
    // caller can check the result without pumping. The coordinates are relative to the button. The
    // release carries no MK_LBUTTON because the button is no longer held by then.
    static void LeftClick(TbsSkinButton& button) {
        SendMessageW(button.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
        SendMessageW(button.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    }
    // Compares addresses and never follows them, so entries of deleted buttons do no harm here.
    int ClicksOf(const TbsSkinButton* button) const {
        return static_cast<int>(std::count(clicks.begin(), clicks.end(), button));
    }

    wintest::FormPtr form{wintest::MakeShownForm(400, 200)};
    std::unique_ptr<TbsSkinData> skin = testing_support::MakeSyntheticSkin();
    // One entry per OnClick of a button made by AddButton. It keeps growing through a test, so
    // counts are cumulative unless the test clears it.
    std::vector<const TbsSkinButton*> clicks;
};

// Gives a fresh button to each row, brings it into one state and compares two pixels with the
// synthetic skin's colour for that state and piece.
TEST_F(SkinButtonTest, EachStateShowsItsPicture) {
    struct Case {
        const char* name;
        std::function<void(TbsSkinButton&)> setUp;
        SkinState shown;
    };
    // Takes the focus away from the button in the last case. It starts at x 200, clear of the
    // button, which ends at x 85.
    auto* other = new wintest::KeyTarget(form.get());
    other->SetParent(form.get());
    other->SetBounds(200, 10, 40, 20);
    const Case cases[] = {
        {"normal", [](TbsSkinButton&) {}, SkinState::Normal},
        {"hot", [](TbsSkinButton& b) { b.Perform(cl::CM_MOUSEENTER, 0, 0); }, SkinState::Hot},
        {"focused", [](TbsSkinButton& b) { b.SetFocus(); }, SkinState::Focused},
        {"disabled", [](TbsSkinButton& b) { b.SetEnabled(false); }, SkinState::Disabled},
        {"down in checked mode",
         [](TbsSkinButton& b) {
             b.SetCheckedMode(true);
             b.SetDown(true);
         },
         SkinState::Down},
        {"pressed and held",
         [](TbsSkinButton& b) {
             // The press has no matching release, so the button is still held when it is rendered.
             b.Perform(cl::CM_MOUSEENTER, 0, 0);
             SendMessageW(b.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
         },
         SkinState::Down},
        {"the default button while a non-button has the focus",
         [other](TbsSkinButton& b) {
             // No mouse is involved here: being the default button while the focus is on a
             // non-button is enough for the hot picture.
             b.SetDefault(true);
             other->SetFocus();
         },
         SkinState::Hot},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TbsSkinButton* button = AddButton();
        c.setUp(*button);
        const testing_support::ScreenCapture shot = testing_support::RenderControl(*button);
        // One pixel from the corner piece and one from the client piece, so a picture composed
        // from two different states fails. The second, at x 4, is near the left edge, away from
        // the caption.
        EXPECT_EQ(shot.Pixel(1, 1), SyntheticColor(c.shown, SkinPiece::TopLeft));
        EXPECT_EQ(shot.Pixel(4, 12), SyntheticColor(c.shown, SkinPiece::Client));
        // The held press may have left the mouse captured; giving it up before the button goes
        // keeps the next case from starting with it.
        ReleaseCapture();
        delete button;
    }
}

TEST_F(SkinButtonTest, ALinkedActionGivesItsCaptionAndAClickExecutesIt) {
    TbsSkinButton* button = AddButton();
    // Takes away the logging handler from AddButton, so the action is what the click has to run.
    button->OnClick = nullptr;
    button->SetModalResult(cl::mrOk);
    auto* action = new cl::TAction(form.get());
    action->SetCaption(u"Save all");
    int runs = 0;
    // The lambda holds a reference to the local count, so the action must not run after this
    // test's body has ended.
    action->OnExecute = [&runs](cl::TObject*) { ++runs; };
    button->SetAction(action);
    EXPECT_EQ(button->Caption(), u"Save all");
    LeftClick(*button);
    EXPECT_EQ(runs, 1);
    // The modal result reaches the form although the click ran an action instead of an OnClick
    // handler.
    EXPECT_EQ(form->ModalResult(), cl::mrOk);
    // The button follows a later change of the action by itself; nothing is called on the button
    // in between.
    action->SetEnabled(false);
    EXPECT_FALSE(button->Enabled());
}

// Puts the button both hot and down, then checks that one RefreshButton clears both.
TEST_F(SkinButtonTest, RefreshButtonGoesBackToTheIdleLook) {
    TbsSkinButton* button = AddButton();
    button->SetGroupIndex(1);
    button->Perform(cl::CM_MOUSEENTER, 0, 0);
    button->SetDown(true);
    // Proves the starting state first; otherwise the checks below could pass on a button that had
    // never gone down.
    ASSERT_EQ(button->CurrentFace().Face, skinmodel::StateFace::Down);
    button->RefreshButton();
    EXPECT_FALSE(button->Down());
    // The face is normal, not hot, though no CM_MOUSELEAVE was sent: the refresh drops the hover
    // as well as the down state.
    EXPECT_EQ(button->CurrentFace().Face, skinmodel::StateFace::Normal);
}

// Follows Enter and Esc through two focus situations with running counts: OK ends at one click,
// Cancel at two, one from Esc and one from Enter.
TEST_F(SkinButtonTest, EnterClicksTheDefaultButtonFromANonButtonAndEscTheCancelButton) {
    TbsSkinButton* ok = AddButton(10, 10);
    TbsSkinButton* cancel = AddButton(100, 10);
    ok->SetDefault(true);
    cancel->SetCancel(true);
    auto* edit = new wintest::KeyTarget(form.get());
    edit->SetParent(form.get());
    edit->SetBounds(200, 10, 40, 20);
    edit->SetFocus();
    // The keys are routed from this window, so without the focus on it the counts below would say
    // nothing about a non-button.
    ASSERT_TRUE(edit->Focused());
    EXPECT_TRUE(ok->Active());

    wintest::RouteKey(edit->Handle(), VK_RETURN);
    EXPECT_EQ(ClicksOf(ok), 1);
    EXPECT_EQ(ClicksOf(cancel), 0);
    wintest::RouteKey(edit->Handle(), VK_ESCAPE);
    EXPECT_EQ(ClicksOf(cancel), 1);
    EXPECT_EQ(ClicksOf(ok), 1);

    // With the focus on a skinned button, Enter belongs to that button and no longer to the
    // default one, so only Cancel's count moves.
    cancel->SetFocus();
    EXPECT_FALSE(ok->Active()) << "another skinned button took the focus";
    wintest::RouteKey(cancel->Handle(), VK_RETURN);
    EXPECT_EQ(ClicksOf(cancel), 2);
    EXPECT_EQ(ClicksOf(ok), 1);
}

// Presses button 0, button 1, then button 1 again. Without AllowAllUp, 1 replaces 0 and its second
// press changes nothing and does not click. With it, 0 stays down beside 1, and the second press
// puts 1 up with a second click.
TEST_F(SkinButtonTest, AGroupKeepsOneButtonDownUnlessAllUpIsAllowed) {
    for (const bool allowAllUp : {false, true}) {
        SCOPED_TRACE(allowAllUp ? "AllowAllUp" : "one always down");
        // The buttons of the first round are deleted, and a new one may get the same address; old
        // entries would then be counted as its clicks.
        clicks.clear();
        std::vector<TbsSkinButton*> group;
        for (int i = 0; i < 3; ++i) {
            // Left edges at 10, 90 and 170 leave 5 pixels between buttons 75 wide.
            group.push_back(AddButton(10 + 80 * i, 50));
            group.back()->SetGroupIndex(1);
            group.back()->SetAllowAllUp(allowAllUp);
        }
        EXPECT_FALSE(group[0]->CanFocused());
        LeftClick(*group[0]);
        LeftClick(*group[1]);
        EXPECT_EQ(group[0]->Down(), allowAllUp) << "pressing another one puts it up, unless they are toggles";
        EXPECT_TRUE(group[1]->Down());
        EXPECT_EQ(clicks.size(), 2u);

        LeftClick(*group[1]);
        // The same press means opposite things: a toggle goes up, while the one button a strict
        // group holds down stays down.
        EXPECT_EQ(group[1]->Down(), !allowAllUp);
        EXPECT_EQ(ClicksOf(group[1]), allowAllUp ? 2 : 1);
        for (TbsSkinButton* b : group) delete b;
    }
}

// Follows the down state and the click count over two press and release pairs: down with 1 after
// the first press, unchanged by its release, up with 2 after the second pair.
TEST_F(SkinButtonTest, CheckedModeGoesDownWithAClickOnThePressAndUpWithOneOnTheNextRelease) {
    TbsSkinButton* button = AddButton();
    button->SetCheckedMode(true);
    // Turning checked mode on moves the group index from 0 to -1, and turning it off below brings
    // back 0.
    EXPECT_EQ(button->GroupIndex(), -1);
    EXPECT_FALSE(button->CanFocused());
    EXPECT_FALSE(button->TabStop());

    // Press and release are sent apart here, since LeftClick would hide which of the two put the
    // button down and clicked.
    SendMessageW(button->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_TRUE(button->Down());
    EXPECT_EQ(ClicksOf(button), 1) << "the press clicks";
    SendMessageW(button->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_TRUE(button->Down());
    EXPECT_EQ(ClicksOf(button), 1) << "the release that ends it does nothing";

    LeftClick(*button);
    EXPECT_FALSE(button->Down());
    EXPECT_EQ(ClicksOf(button), 2);

    button->SetCheckedMode(false);
    EXPECT_EQ(button->GroupIndex(), 0);
    EXPECT_FALSE(button->CanFocused()) << "turning it off leaves the focus rule";
}

TEST_F(SkinButtonTest, AClickWritesItsModalResultIntoTheFormEvenZero) {
    TbsSkinButton* button = AddButton();
    // The form starts with a result other than mrNone, so the check below can tell a written zero
    // from a form left alone.
    form->SetModalResult(cl::mrOk);
    LeftClick(*button);
    EXPECT_EQ(ClicksOf(button), 1);
    EXPECT_EQ(form->ModalResult(), cl::mrNone);

    button->SetModalResult(cl::mrCancel);
    LeftClick(*button);
    EXPECT_EQ(form->ModalResult(), cl::mrCancel);
}

// A disabled button writes its caption in the element's disabled colour; a
// skin that gives the normal colour there would leave a disabled caption
// looking enabled, so the caption turns grey instead.
TEST_F(SkinButtonTest, ADisabledCaptionIsGreyWhereTheSkinGivesTheNormalColour) {
    // The cast is to a reference, so an element of another type throws and fails the test instead
    // of giving a null pointer. The element belongs to this test's own skin, so recolouring it
    // does not reach other tests.
    auto& element = dynamic_cast<TbsDataSkinButtonControl&>(*skin->CtrlList[skin->GetControlIndex(u"button")]);
    struct Case {
        const char* name;
        cl::TColor normal;
        cl::TColor disabled;
        std::uint32_t ink; // the caption's pixels, 0xRRGGBB
    };
    const Case cases[] = {
        {"the same colour", cl::MakeColor(0x30, 0x30, 0xA0), cl::MakeColor(0x30, 0x30, 0xA0), 0x808080},
        {"a colour of its own", cl::MakeColor(0, 0, 0), cl::MakeColor(0xA0, 0x30, 0x30), 0xA03030},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The colours are in place before the button is made, so nothing has to tell an existing
        // button about the change.
        element.FontColor = c.normal;
        element.DisabledFontColor = c.disabled;
        TbsSkinButton* button = AddButton();
        button->SetEnabled(false);
        const testing_support::ScreenCapture shot = testing_support::RenderControl(*button);
        EXPECT_GT(skintest::CountOf(shot, c.ink), 5);
        // Rgb turns the TColor into the 0xRRGGBB order of the captures. In the first case this
        // also proves that the shared colour was replaced and not merely joined by grey.
        EXPECT_EQ(skintest::CountOf(shot, wintest::Rgb(c.normal)), 0) << "nothing in the normal colour";
        delete button;
    }
}

// Asks for 80 x 40 each time. Using the skin size, "fixedbutton" overrides both sides, "hbutton"
// the height, "vbutton" the width, and "button" neither, though it alone gets a window region.
// Ignoring it, the request stands and there is no region.
TEST_F(SkinButtonTest, TheElementDecidesTheSizeUnlessTheButtonIgnoresItsSkinSize) {
    using testing_support::kCellHeight;
    using testing_support::kCellWidth;
    const struct {
        const char16_t* element;
        bool useSkinSize;
        cl::TSize size;
        bool region;
    } cases[] = {
        {u"fixedbutton", true, {kCellWidth, kCellHeight}, false},
        {u"hbutton", true, {80, kCellHeight}, false},
        {u"vbutton", true, {kCellWidth, 40}, false},
        {u"button", true, {80, 40}, true},
        {u"fixedbutton", false, {80, 40}, false},
        {u"hbutton", false, {80, 40}, false},
        {u"button", false, {80, 40}, false},
    };
    for (const auto& c : cases) {
        // c is a reference into the array, so the difference of the addresses is the row's index.
        SCOPED_TRACE(testing::Message() << static_cast<int>(&c - cases)
                                        << (c.useSkinSize ? " skin size" : " any size"));
        auto* button = new TbsSkinButton(form.get());
        button->SetParent(form.get());
        button->SetSkinDataName(c.element);
        button->SetUseSkinSize(c.useSkinSize);
        button->SetSkinData(skin.get());
        button->HandleNeeded();
        // The bounds are set last, when the element is already known, so the sizes checked next
        // are its answer to this request.
        button->SetBounds(10, 10, 80, 40);
        EXPECT_EQ(button->Width(), c.size.cx);
        EXPECT_EQ(button->Height(), c.size.cy);
        EXPECT_EQ(button->HasRegion(), c.region);
        // The whole picture, stretched or composed, lies on the button.
        const testing_support::ScreenCapture shot = testing_support::RenderControl(*button);
        EXPECT_EQ(shot.Pixel(button->Width() / 2, button->Height() / 2),
                  SyntheticColor(SkinState::Normal, SkinPiece::Client));
        // The button's last pixel must match the last pixel of the skin's cell, so the far corner
        // piece has to reach the edge at whatever size came out.
        EXPECT_EQ(shot.Pixel(button->Width() - 1, button->Height() - 1),
                  SyntheticColor(SkinState::Normal, testing_support::PieceAt({kCellWidth, kCellHeight},
                                                                             {kCellWidth - 1, kCellHeight - 1})));
        delete button;
    }
}

TEST_F(SkinButtonTest, TheGlyphFrameFollowsTheLookItIsDrawnIn) {
    // Two 8 x 8 frames, normal red and disabled green; each frame's
    // bottom-left pixel gives its transparent colour.
    cl::TBitmap strip(16, 8);
    strip.Canvas().Brush().SetColor(cl::clRed);
    strip.Canvas().FillRect(cl::Rect(0, 0, 8, 8));
    strip.Canvas().Brush().SetColor(cl::clLime);
    strip.Canvas().FillRect(cl::Rect(8, 0, 16, 8));
    // Without these white pixels the bottom-left pixel of a frame would have the frame's own
    // colour, and the whole frame would count as transparent.
    strip.Canvas().SetPixel(0, 7, cl::clWhite);
    strip.Canvas().SetPixel(8, 7, cl::clWhite);
    // The cast gives both list entries the same type; a bare nullptr beside a pointer would not
    // compile in this loop.
    for (TbsSkinData* skinData : {static_cast<TbsSkinData*>(nullptr), skin.get()}) {
        SCOPED_TRACE(skinData ? "skinned" : "default look");
        TbsSkinButton* button = AddButton(10, 10, skinData);
        // With no caption the glyph stands alone in the middle, so its 8 x 8 pixels cover the
        // probed centre.
        button->SetCaption(u"");
        button->SetGlyph(strip);
        // Two glyphs split the 16 pixel strip into frames 8 wide; the enabled button shows the
        // left one, the disabled one the right.
        button->SetNumGlyphs(2);
        EXPECT_EQ(testing_support::RenderControl(*button).Pixel(37, 12), 0xFF0000u);
        button->SetEnabled(false);
        EXPECT_EQ(testing_support::RenderControl(*button).Pixel(37, 12), 0x00FF00u);
        delete button;
    }
}

// Starts a fade to hot, reverses it at the second step and checks the full list of painted
// weights, the blended colour on the way and the normal picture at the end.
TEST_F(SkinButtonTest, TheFadeToTheHotPictureTurnsBackFromTheWeightItReached) {
    auto& element = dynamic_cast<TbsDataSkinButtonControl&>(*skin->CtrlList[skin->GetControlIndex(u"button")]);
    element.Morphing = true;
    TbsSkinButton* button = AddButton();
    ASSERT_TRUE(button->CanMorphing());
    // Each weight is taken where the button paints it (every tick repaints at
    // once), and the mouse leaves at the paint of the second step: a late look
    // on a busy machine can neither skip a step nor find the fade at its end.
    std::vector<double> weights{button->MorphWeight()};
    uint32_t blend = 0;
    bool rendering = false;
    // next runs first, so the button has finished its paint before its weight is read. A paint at
    // an unchanged weight adds nothing, and the third entry, 0.4 after 0.0 and 0.2, triggers the
    // capture and the leave once.
    const cl::WindowProcLink watch(nullptr, button, [&](cl::TMessage& m, const cl::TWndMethod& next) {
        next(m);
        if (m.Msg != WM_PAINT || rendering || weights.back() == button->MorphWeight()) return;
        weights.push_back(button->MorphWeight());
        if (weights.size() != 3) return;
        // Rendering can make the button paint again and so come back into this handler; the flag
        // keeps such a paint out of the list.
        rendering = true;
        blend = testing_support::RenderControl(*button).Pixel(37, 12);
        rendering = false;
        button->Perform(cl::CM_MOUSELEAVE, 0, 0);
    });
    button->Perform(cl::CM_MOUSEENTER, 0, 0);
    EXPECT_TRUE(button->Morphing());
    ASSERT_TRUE(wintest::PumpUntil([&] { return !button->Morphing(); }, 2000));
    // Two fifths towards hot, then back by whole fifths from there, not from
    // the end or the start.
    EXPECT_EQ(weights, (std::vector<double>{0.0, 0.2, 0.4, 0.2, 0.0}));
    // Between the pictures the blend shows: redder than normal, less than hot.
    const uint32_t red = blend >> 16;
    // The red byte is compared with both ends and not with an exact value, so the test does not
    // depend on how the blend rounds.
    EXPECT_GT(red, SyntheticColor(SkinState::Normal, SkinPiece::Client) >> 16);
    EXPECT_LT(red, SyntheticColor(SkinState::Hot, SkinPiece::Client) >> 16);
    EXPECT_EQ(button->MorphWeight(), 0.0);
    EXPECT_EQ(testing_support::RenderControl(*button).Pixel(37, 12),
              SyntheticColor(SkinState::Normal, SkinPiece::Client));
}

// The rows amount to an "or" of the skin's flag and the button's own; either one is enough to show
// the glow.
TEST_F(SkinButtonTest, TheGlowFrameShowsOnHoverWhenTheSkinOrTheButtonAsksForIt) {
    const struct {
        bool skinGlows, alwaysShow, shown;
    } cases[] = {{true, false, true}, {false, false, false}, {false, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "skin glows " << c.skinGlows << ", always " << c.alwaysShow);
        skin->ShowButtonGlowFrames = c.skinGlows;
        TbsSkinButton* button = AddButton();
        button->SetSkinDataName(u"glowbutton");
        button->SetAlwaysShowLayeredFrame(c.alwaysShow);
        button->SetBounds(10, 10, 100, 40);
        // The button shows its glow, or not, when the word it posts itself
        // arrives; that word is awaited, not a time.
        bool asked = false;
        // The flag is set after next, so the button has already acted on the message when the wait
        // ends. Without it, a glow that rightly stays hidden could not be told from one that has
        // not come yet.
        const cl::WindowProcLink watch(nullptr, button, [&](cl::TMessage& m, const cl::TWndMethod& next) {
            next(m);
            if (m.Msg == skincontrols::WM_SHOWGLOWLAYER) asked = true;
        });
        button->Perform(cl::CM_MOUSEENTER, 0, 0);
        ASSERT_TRUE(wintest::PumpUntil([&] { return asked; }));
        EXPECT_EQ(button->GlowVisible(), c.shown);
        if (c.shown) {
            // The glow picture grows with the button, corners kept.
            const TbsBitmap* shown = button->Glow().Manager().Bmp();
            // Stops here on a missing picture, because the next lines read through the pointer.
            ASSERT_NE(shown, nullptr);
            // The glow is wider and taller than its skin picture by as much as the button, 100 x
            // 40, exceeds the skin's cell.
            EXPECT_EQ(shown->Width(), testing_support::kGlowWidth + 100 - testing_support::kCellWidth);
            EXPECT_EQ(shown->Height(), testing_support::kGlowHeight + 40 - testing_support::kCellHeight);
            EXPECT_EQ(button->Glow().Manager().EndAlphaBlendValue(), testing_support::kGlowAlpha);
        }
        button->Perform(cl::CM_MOUSELEAVE, 0, 0);
        // Hiding takes time as well, so it is awaited before the button is deleted.
        ASSERT_TRUE(wintest::PumpUntil([&] { return !button->GlowVisible(); }, 1000));
        delete button;
    }
}

// Plays the animation in both directions, listing the frames as they are painted, and checks that
// the hot picture follows the forward run and the normal one the backward run.
TEST_F(SkinButtonTest, TheFramesPlayForwardsOnHoverAndBackwardsOnLeaving) {
    TbsSkinButton* button = AddButton();
    button->SetSkinDataName(u"animbutton");
    button->SetBounds(10, 10, 75, 25);
    ASSERT_TRUE(button->CanAnimate());
    // Each frame is taken where the button paints it (every tick repaints at
    // once), so a late look on a busy machine cannot skip one.
    std::vector<int> frames;
    std::vector<uint32_t> shown;
    bool rendering = false;
    const cl::WindowProcLink watch(nullptr, button, [&](cl::TMessage& m, const cl::TWndMethod& next) {
        next(m);
        if (m.Msg != WM_PAINT || rendering) return;
        const int frame = button->Frames().Animation().CurrentFrame();
        // Skips paints that show no frame and repeated paints of the same frame, so the list holds
        // changes of frame and not the number of paints.
        if (!button->Frames().Animation().ShowsFrame() || (!frames.empty() && frames.back() == frame)) return;
        rendering = true;
        frames.push_back(frame);
        shown.push_back(testing_support::RenderControl(*button).Pixel(37, 12));
        rendering = false;
    });
    // Runs one direction to its end. The lists are emptied first and returned as copies, so the
    // second run does not disturb the results of the first.
    const auto play = [&](UINT message) {
        frames.clear();
        shown.clear();
        button->Perform(message, 0, 0);
        EXPECT_TRUE(wintest::PumpUntil([&] { return !button->Frames().Running(); }, 3000));
        return std::make_pair(frames, shown);
    };
    const auto forwards = play(cl::CM_MOUSEENTER);
    EXPECT_EQ(forwards.first, (std::vector<int>{1, 2, 3}));
    for (std::size_t i = 0; i < forwards.second.size(); ++i)
        EXPECT_EQ(forwards.second[i], testing_support::SyntheticFrameColor(forwards.first[i]));
    EXPECT_EQ(testing_support::RenderControl(*button).Pixel(37, 12), SyntheticColor(SkinState::Hot, SkinPiece::Client));

    const auto backwards = play(cl::CM_MOUSELEAVE);
    EXPECT_EQ(backwards.first, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(testing_support::RenderControl(*button).Pixel(37, 12),
              SyntheticColor(SkinState::Normal, SkinPiece::Client));
}

// The button must look up while the mouse is held outside it, and the release out there must not
// click.
TEST_F(SkinButtonTest, APressDraggedOffAndReleasedDoesNotClick) {
    TbsSkinButton* button = AddButton();
    testing_support::InputDriver input(*button);
    ASSERT_TRUE(input.Hover());
    ASSERT_TRUE(input.PressAndHold());
    EXPECT_EQ(button->CurrentFace().Face, skinmodel::StateFace::Down);
    ASSERT_TRUE(input.DragOff({150, 100}));
    EXPECT_NE(button->CurrentFace().Face, skinmodel::StateFace::Down);
    ASSERT_TRUE(input.Release());
    EXPECT_EQ(ClicksOf(button), 0);

    // A full click with the same driver shows that its input does reach the button, so the zero
    // above comes from the drag and not from lost messages.
    ASSERT_TRUE(input.Click());
    EXPECT_EQ(ClicksOf(button), 1) << "a press released over it clicks";
}

// The push button's Behaviour, for asking whether its repeat still runs.
class RepeatingButton : public TbsSkinButton {
public:
    using TbsSkinButton::Behaviour;
    using TbsSkinButton::TbsSkinButton;
};

// A repeating button held by the real mouse until it repeats, then the hold
// lost without a release reaching it: it stops repeating, paints up, and the
// release that follows does not click.
TEST_F(SkinButtonTest, AHeldButtonThatLosesTheMouseStopsRepeatingAndPaintsUp) {
    struct Case {
        const char* name;
        // Ends the hold in the way the row names; gets the repeating button and the second window,
        // of which each row uses one.
        std::function<void(TbsSkinButton& button, cl::TWinControl& other)> loseHold;
    };
    auto* other = new wintest::KeyTarget(form.get());
    other->SetParent(form.get());
    other->SetBounds(200, 10, 40, 20);
    // SetCapture in the first case needs a real window to give the mouse to.
    other->HandleNeeded();
    const Case cases[] = {
        {"another window takes the mouse", [](TbsSkinButton&, cl::TWinControl& o) { SetCapture(o.Handle()); }},
        {"cancel mode", [](TbsSkinButton& b, cl::TWinControl&) { SendMessageW(b.Handle(), WM_CANCELMODE, 0, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* button = new RepeatingButton(form.get());
        button->SetParent(form.get());
        button->SetBounds(10, 10, 75, 25);
        button->SetSkinData(skin.get());
        button->SetRepeatMode(true);
        button->SetRepeatInterval(20);
        int repeats = 0;
        // Counts every click, so both the timer's repeats and a click from the release would show
        // up here.
        button->OnClick = [&repeats](cl::TObject*) { ++repeats; };
        button->HandleNeeded();
        {
            // The driver lives in this inner block, so it is gone before the button it refers to
            // is deleted.
            testing_support::InputDriver input(*button);
            ASSERT_TRUE(input.PressAndHold());
            // Waits for two clicks, so the repeat is under way when the hold is taken and a single
            // click cannot pass for it.
            ASSERT_TRUE(wintest::PumpUntil([&] { return repeats >= 2; })) << "the held button never repeated";
            c.loseHold(*button, *other);
            // The timer being gone is the sign that repeating has ended; from here the count can
            // change only through the release.
            ASSERT_TRUE(wintest::PumpUntil([&] { return button->Behaviour().RepeatTimer() == nullptr; }))
                << "the repeat ran on after the hold was lost";
            EXPECT_NE(button->CurrentFace().Face, skinmodel::StateFace::Down);
            EXPECT_NE(testing_support::RenderControl(*button).Pixel(4, 12),
                      SyntheticColor(SkinState::Down, SkinPiece::Client));
            const int lost = repeats;
            ASSERT_TRUE(input.Release());
            EXPECT_EQ(repeats, lost) << "the release after the lost hold clicked";
        }
        // In the first case the other window still has the capture, which would otherwise last
        // into the next one.
        ReleaseCapture();
        delete button;
    }
}

} // namespace
