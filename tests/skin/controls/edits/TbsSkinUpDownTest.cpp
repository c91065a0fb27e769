// The skinned up-down control in windows under Wine, driven by real input:
// the repeat of a held button and its timing, a press dragged off, and the
// range rules seen through the control's events.
#include "skin/controls/edits/TbsSkinUpDown.h"

#include "classlib/image/Color.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/listelements/TbsDataSkinUpDownControl.h"
#include "tests/skin/controls/HoldLossCases.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/ControlRender.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/RepeatRecord.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/SyntheticSkin.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using skincontrols::TbsSkinUpDown;

namespace {

class SkinUpDownTest : public ::testing::Test {
protected:
    void SetUp() override {
        form->Show();
        upDown = new TbsSkinUpDown(form.get());
        upDown->SetParent(form.get());
        upDown->SetBounds(10, 10, 50, 25);
        upDown->HandleNeeded();
        upDown->OnChange = [this](cl::TObject*) {
            positions.push_back(upDown->Position());
            times.push_back(GetTickCount());
            if (onStep) onStep();
        };
    }
    static cl::TPoint CentreOf(const cl::TRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }

    wintest::FormPtr form{wintest::MakeShownForm(200, 100)};
    TbsSkinUpDown* upDown = nullptr;
    std::vector<int> positions;
    std::vector<DWORD> times;
    std::function<void()> onStep;
};

TEST_F(SkinUpDownTest, AHeldButtonWaitsThenRepeatsAndStepsOnceMoreOnRelease) {
    // A busy machine hands the input over late.
    constexpr int kDeadlineMs = 15000;
    // The wait within 900 ms of the press, a repeat within 300 ms of the tick before.
    const testing_support::RepeatRecord record(
        *upDown, [this] { return upDown->Position(); }, 900, 300);
    testing_support::InputDriver input(*upDown, kDeadlineMs);
    const DWORD pressed = GetTickCount();
    ASSERT_TRUE(input.PressAndHold(CentreOf(upDown->Buttons().Up)));
    ASSERT_TRUE(wintest::PumpUntil([this] { return positions.size() >= 4; }, kDeadlineMs));
    ASSERT_TRUE(input.Release());
    ASSERT_GE(positions.size(), 5u);
    EXPECT_EQ(positions[0], 1);
    // The repeat's own record: its first tick ends the wait and steps
    // nothing, every tick after it steps once, and none fell behind its watch.
    ASSERT_GE(record.Ticks().size(), positions.size() - 1);
    for (std::size_t i = 0; i < record.Ticks().size(); ++i) {
        EXPECT_FALSE(record.Ticks()[i].watch) << "the watch ran out before tick " << i;
        EXPECT_EQ(record.Ticks()[i].steps, i == 0 ? 0 : 1) << i;
    }
    // A timer never comes early: nothing for the first 600 ms (500 ms wait,
    // then the first 100 ms step), and the k-th step no sooner than 100 ms
    // after the one before was due; the clock ticks in steps of some 16 ms.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_GE(times[i] - pressed, 550u + 100u * i) << i;
    // The release steps once more.
    EXPECT_EQ(positions.back(), upDown->Position());
    EXPECT_EQ(positions[positions.size() - 1], positions[positions.size() - 2] + 1);
}

TEST_F(SkinUpDownTest, APressDraggedOffAndLetGoStepsNothing) {
    testing_support::InputDriver input(*upDown);
    const cl::TPoint down = CentreOf(upDown->Buttons().Down);
    upDown->SetPosition(5);
    positions.clear();
    ASSERT_TRUE(input.PressAndHold(down));
    ASSERT_TRUE(input.DragOff({down.X, 70}));
    ASSERT_TRUE(input.Release());
    // A pause the check needs: no step follows the release off the button.
    wintest::PumpFor(300);
    EXPECT_TRUE(positions.empty());
    EXPECT_EQ(upDown->Position(), 5);
}

// The mouse taken from a held arrow, by a validation message or other code,
// lets the arrow go: the position stops where it was.
TEST_F(SkinUpDownTest, AHeldArrowLetsGoWhenTheMouseIsTakenFromIt) {
    auto* other = new wintest::ColorPanel(form.get());
    other->SetParent(form.get());
    other->SetBounds(10, 50, 100, 40);
    for (const skintest::HoldLossCase& c : skintest::kHoldLossCases) {
        SCOPED_TRACE(c.what);
        positions.clear();
        const int after = skintest::StepsAfterTheHoldWasLost(
            *upDown, *other, CentreOf(upDown->Buttons().Up), c, [this] { return static_cast<int>(positions.size()); },
            onStep);
        EXPECT_EQ(after, 0) << "steps after the hold was lost, the position now " << upDown->Position();
    }
}

TEST_F(SkinUpDownTest, ARangeChangePullsThePositionInSilently) {
    upDown->SetPosition(50);
    positions.clear();
    upDown->SetPosition(101);
    upDown->SetMax(10);
    EXPECT_EQ(upDown->Position(), 10);
    upDown->SetMin(20);
    EXPECT_EQ(upDown->Position(), 20);
    EXPECT_TRUE(positions.empty());
}

// The synthetic skin with an "hupdown" element drawn from the button's
// pictures, and with or without its "resizebutton".
std::unique_ptr<skincore::TbsSkinData> UpDownSkin(bool withResizeButton) {
    std::unique_ptr<skincore::TbsSkinData> skin = testing_support::MakeSyntheticSkin();
    skincore::TbsDataSkinControl* resize = nullptr;
    for (int i = 0; i < skin->CtrlList.Count(); ++i)
        if (skin->CtrlList[i]->IDName == u"resizebutton") resize = skin->CtrlList[i];
    auto upDown = std::make_unique<skincore::TbsDataSkinUpDownControl>(u"hupdown");
    upDown->PictureIndex = resize->PictureIndex;
    upDown->SkinRect = resize->SkinRect;
    upDown->Cut = dynamic_cast<skincore::TbsDataSkinCustomControl&>(*resize).Cut;
    skin->CtrlList.Add(std::move(upDown));
    if (!withResizeButton) skin->CtrlList.Remove(resize);
    return skin;
}

TEST_F(SkinUpDownTest, FreeSizedButtonsComeFromTheResizeButtonOrTheDefaultLook) {
    struct Case {
        const char* name;
        bool withResizeButton;
        uint32_t corner;
    };
    const Case cases[] = {
        {"resize button in the skin", true,
         testing_support::SyntheticColor(testing_support::SkinState::Normal, testing_support::SkinPiece::TopLeft)},
        {"no resize button", false, wintest::Rgb(cl::ColorToRGB(cl::clBtnShadow))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<skincore::TbsSkinData> skin = UpDownSkin(c.withResizeButton);
        upDown->SetUseSkinSize(false);
        upDown->SetSkinData(skin.get());
        upDown->SetBounds(10, 10, 60, 24);
        ASSERT_NE(upDown->FIndex(), -1);
        const cl::TRect up = upDown->Buttons().Up;
        const testing_support::ScreenCapture shot = testing_support::RenderControl(*upDown);
        shot.SavePng(testing_support::ScreenshotPath(
            "skin_controls", std::string("updown_free_size_") + (c.withResizeButton ? "resize" : "plain") + ".png"));
        EXPECT_EQ(shot.Pixel(up.Left, up.Top), c.corner);
        EXPECT_EQ(shot.Pixel(0, 0), c.corner);
        upDown->SetSkinData(nullptr);
    }
}

} // namespace
