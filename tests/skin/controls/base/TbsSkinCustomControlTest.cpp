// The skinned control bases drawn from the colour-coded synthetic skin: which
// piece of the element lands where at any size, the mask's window region, what
// an unchanged SetBounds does and does not do, and the default look for every
// way a control can be left without a usable element.
#include "skin/controls/base/control/TbsSkinCustomControl.h"

#include "skin/controls/base/control/SkinControlMessages.h"
#include "skin/controls/base/control/TbsGraphicSkinCustomControl.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/elements/TbsDataSkinCustomControl.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/ControlRender.h"
#include "tests/support/gui/MessageLog.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/SyntheticSkin.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

using namespace skincore;

using skincontrols::TbsGraphicSkinCustomControl;
using skincontrols::TbsSkinCustomControl;
using testing_support::SkinPiece;
using testing_support::SkinState;

namespace {

// The control class itself; it draws its element's normal picture.
class PlainSkinControl : public TbsSkinCustomControl {
public:
    // The name is set before any skin is, so that SetSkinData already finds "button" to look up.
    explicit PlainSkinControl(cl::TComponent* owner) : TbsSkinCustomControl(owner) { SetSkinDataName(u"button"); }
    int paints = 0;

protected:
    void Paint() override {
        // Counted before the base class draws, so a paint counts whether it draws the skin or the
        // default look.
        ++paints;
        TbsSkinCustomControl::Paint();
    }
};

// Gives the skin's own element, not a copy: a test that changes it does so before AddControl, so
// the control meets the changed element from the start. The name must belong to an element of this
// type, as neither the index nor the cast is checked.
TbsDataSkinCustomControl& ElementNamed(TbsSkinData& skin, cl::ustring_view name) {
    return *dynamic_cast<TbsDataSkinCustomControl*>(skin.CtrlList[skin.GetControlIndex(name)]);
}

// A COLORREF holds blue in its high byte and red in its low one, while the captured pixels are
// compared as 0xRRGGBB, so red and blue change places: a face of red 212, green 208, blue 200 is
// 0xC8D0D4 as a COLORREF and 0xD4D0C8 here.
uint32_t ButtonFace() {
    const COLORREF c = GetSysColor(COLOR_BTNFACE);
    return static_cast<uint32_t>(GetRValue(c)) << 16 | static_cast<uint32_t>(GetGValue(c)) << 8 | GetBValue(c);
}

class SkinControlBaseTest : public ::testing::Test {
protected:
    void SetUp() override { form->Show(); }

    // The form owns the control, so a test need not delete it; those that loop do, because each
    // control is put at the same place. The size is set before the skin and the window is made
    // last.
    PlainSkinControl* AddControl(int width, int height) {
        auto* control = new PlainSkinControl(form.get());
        control->SetParent(form.get());
        control->SetBounds(10, 10, width, height);
        control->SetSkinData(skin.get());
        control->HandleNeeded();
        return control;
    }

    // Members are destroyed in reverse order, so the skin goes before the form and the controls it
    // owns. That relies on a control dropping its skin when the skin is destroyed, which
    // RemovingTheSkinGivesTheDefaultLook checks.
    wintest::FormPtr form{wintest::MakeShownForm(400, 200)};
    std::unique_ptr<TbsSkinData> skin = testing_support::MakeSyntheticSkin();
};

TEST_F(SkinControlBaseTest, AStretchBothWaysControlShowsEachPieceWhereItsCutPutsIt) {
    // The first size is that of the picture cell itself, where nothing needs stretching; the
    // others stretch it both ways.
    const cl::TSize sizes[] = {{testing_support::kCellWidth, testing_support::kCellHeight}, {75, 25}, {200, 60}};
    for (const cl::TSize size : sizes) {
        SCOPED_TRACE(std::to_string(size.cx) + "x" + std::to_string(size.cy));
        PlainSkinControl* control = AddControl(size.cx, size.cy);
        // The probe points below are worked out from the size asked for, so the skin must not have
        // given the control another width.
        ASSERT_EQ(control->Width(), size.cx);
        const testing_support::ScreenCapture shot = testing_support::RenderControl(*control);
        // Nine probes, one pixel in from each edge and in the middle: at 75x25 x is 1, 37 and 73
        // and y is 1, 12 and 23. PieceAt says which piece belongs at each.
        const int xs[] = {1, size.cx / 2, size.cx - 2};
        const int ys[] = {1, size.cy / 2, size.cy - 2};
        for (int y : ys)
            for (int x : xs)
                EXPECT_EQ(shot.Pixel(x, y), SyntheticColor(SkinState::Normal, testing_support::PieceAt(size, {x, y})))
                    << "at " << x << "," << y;
        shot.SavePng(testing_support::ScreenshotPath("skin_controls", "base_mode1_" + std::to_string(size.cx) + "x" +
                                                                          std::to_string(size.cy) + ".png"));
        delete control;
    }
}

TEST_F(SkinControlBaseTest, TheWindowRegionIsTheMaskAtTheControlsSize) {
    PlainSkinControl* control = AddControl(75, 25);
    ASSERT_TRUE(control->HasRegion());
    // GetWindowRgn copies into a region that must already exist, hence the empty one; it returns
    // ERROR for a window that has none.
    cl::UniqueRegion region{CreateRectRgn(0, 0, 0, 0)};
    ASSERT_NE(GetWindowRgn(control->Handle(), region.Get()), ERROR);
    // The last pixel of a 75x25 control is (74, 24). The four corner pixels are outside the mask,
    // while a point kMaskCut pixels in from a corner is inside, even along the top edge at (cut,
    // 0).
    const int cut = testing_support::kMaskCut;
    struct Probe {
        int x, y;
        bool inside;
    } probes[] = {{0, 0, false},   {cut, cut, true}, {74, 0, false}, {0, 24, false},
                  {74, 24, false}, {37, 12, true},   {cut, 0, true}, {74 - cut, 24 - cut, true}};
    for (const Probe& p : probes) EXPECT_EQ(PtInRegion(region.Get(), p.x, p.y) != FALSE, p.inside) << p.x << "," << p.y;
}

TEST_F(SkinControlBaseTest, AnUnchangedSetBoundsTellsTheChildrenButRebuildsAndRepaintsNothing) {
    // StretchEffect is switched on before the control exists, so the unchanged SetBounds is tried
    // on a control whose element has it.
    ElementNamed(*skin, u"button").Cut.StretchEffect = true;
    PlainSkinControl* control = AddControl(120, 50);
    auto* child = new wintest::ColorPanel(form.get());
    child->SetParent(control);
    child->SetBounds(10, 10, 20, 20);
    child->HandleNeeded();
    // Lets the first paints and the messages of creation pass before the logs start and the paints
    // are counted.
    wintest::App().ProcessMessages();

    testing_support::MessageLog parentLog(*control);
    testing_support::MessageLog childLog(*child);
    const int paints = control->paints;
    // Position and size are the ones the control already has. The child must still be told exactly
    // once that its background may have changed, while the control gets neither a position change
    // nor a paint.
    control->SetBounds(control->Left(), control->Top(), 120, 50);
    // A pause the check needs: nothing follows later either.
    wintest::PumpFor(100);
    EXPECT_EQ(childLog.Count(skincontrols::WM_PARENTBACKGROUNDCHANGED), 1);
    // A new region would reach the window through a position change.
    EXPECT_TRUE(parentLog.NoneArrived({WM_WINDOWPOSCHANGING, WM_PAINT}));
    EXPECT_EQ(control->paints, paints);
    EXPECT_TRUE(control->HasRegion());

    // The counterpart: 30 pixels wider must repaint, which shows that the counter and the log
    // would have noticed one above.
    control->SetBounds(control->Left(), control->Top(), 150, 50);
    wintest::PumpUntil([&] { return control->paints > paints; });
    EXPECT_GT(control->paints, paints) << "a resize repaints";
    EXPECT_GE(parentLog.Count(WM_WINDOWPOSCHANGING), 2) << "a resize moves and sets a new region";
}

// A new SkinDataName is looked up by the next paint, and only then: setting
// it repaints nothing, and a control 0 pixels wide paints nothing and keeps
// the element it had.
TEST_F(SkinControlBaseTest, ANewSkinDataNameRepaintsNothingAndTheNextPaintLooksItUp) {
    const int buttonIndex = skin->GetControlIndex(u"button");
    const int toolIndex = skin->GetControlIndex(u"toolbutton");
    // Were the two indices equal, the checks below could not tell an old element from a new one.
    ASSERT_NE(buttonIndex, toolIndex);
    // indexAfterPaint is the element the control should hold once WM_PAINT has reached it: the new
    // one if it has room to paint, the old one at width 0.
    const struct {
        const char* what;
        int width;
        int indexAfterPaint;
    } cases[] = {
        {"a control with room", 75, toolIndex},
        {"a control 0 pixels wide", 0, buttonIndex},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlainSkinControl* control = AddControl(c.width, 25);
        // Uses up the paint due from creation, so that an update region found after
        // SetSkinDataName could only come from that call.
        wintest::App().ProcessMessages();
        ASSERT_EQ(control->FIndex(), buttonIndex);
        const int paints = control->paints;
        control->SetSkinDataName(u"toolbutton");
        EXPECT_FALSE(GetUpdateRect(control->Handle(), nullptr, FALSE)) << "nothing to repaint";
        wintest::App().ProcessMessages();
        EXPECT_EQ(control->paints, paints);
        EXPECT_EQ(control->FIndex(), buttonIndex) << "not looked up yet";
        // Nothing is invalid, so Windows would not produce a WM_PAINT by itself; sending one makes
        // the control paint and look up the new name.
        SendMessageW(control->Handle(), WM_PAINT, 0, 0);
        EXPECT_EQ(control->FIndex(), c.indexAfterPaint);
        delete control;
    }
}

// DefaultWidth sizes a control without element at once; a skinned control
// takes it only when a skin change leaves it without element.
TEST_F(SkinControlBaseTest, DefaultWidthSizesAControlWithoutElementAtOnce) {
    // Declared before the controls, which are deleted at the end of the test, so this skin
    // outlives their use of it.
    const std::unique_ptr<TbsSkinData> without =
        testing_support::MakeSyntheticSkin(testing_support::SyntheticVariant::NoButton);
    PlainSkinControl* plain = AddControl(75, 25);
    // Replaces the fixture's skin, which AddControl set, by one without a "button" element, so the
    // index falls to -1.
    plain->SetSkinData(without.get());
    ASSERT_EQ(plain->FIndex(), -1);
    plain->SetDefaultWidth(120);
    EXPECT_EQ(plain->Width(), 120);
    PlainSkinControl* skinned = AddControl(75, 25);
    ASSERT_NE(skinned->FIndex(), -1);
    // The width is only remembered while the control has an element: it stays 75 here and becomes
    // 120 when the next skin leaves the index at -1.
    skinned->SetDefaultWidth(120);
    EXPECT_EQ(skinned->Width(), 75);
    skinned->SetSkinData(without.get());
    EXPECT_EQ(skinned->FIndex(), -1);
    EXPECT_EQ(skinned->Width(), 120);
    delete plain;
    delete skinned;
}

TEST_F(SkinControlBaseTest, RemovingTheSkinGivesTheDefaultLook) {
    PlainSkinControl* control = AddControl(75, 25);
    // (37, 12) is the middle of the 75x25 control. Seeing the skin's client colour there first
    // makes sure that the button face found later is a change.
    EXPECT_EQ(testing_support::RenderControl(*control).Pixel(37, 12),
              SyntheticColor(SkinState::Normal, SkinPiece::Client));
    // The skin is destroyed while the control still uses it, with no SetSkinData(nullptr) before,
    // so the control has to let go of its pointer by itself.
    skin.reset();
    EXPECT_EQ(control->SkinData(), nullptr);
    const testing_support::ScreenCapture shot = testing_support::RenderControl(*control);
    EXPECT_EQ(shot.Pixel(37, 12), ButtonFace());
    EXPECT_EQ(shot.Pixel(1, 1), ButtonFace());
    EXPECT_EQ(control->FIndex(), -1);
}

TEST_F(SkinControlBaseTest, AnElementTheControlCannotDrawFromGivesTheDefaultLook) {
    using testing_support::SyntheticVariant;
    const struct {
        const char* what;
        SyntheticVariant variant;
    } cases[] = {
        {"no element of the name", SyntheticVariant::NoButton},
        {"an element that does not stretch", SyntheticVariant::NotStretchable},
        {"a picture index beyond the skin's pictures", SyntheticVariant::BadPictureIndex},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Assigning destroys the skin of the pass before, whose control is already deleted. The
        // new skin must be in place before AddControl, which hands the fixture's skin to the
        // control.
        skin = testing_support::MakeSyntheticSkin(c.variant);
        PlainSkinControl* control = AddControl(75, 25);
        // All three cases must end as if no element was found: index -1, no window region and the
        // button face in the middle.
        EXPECT_EQ(control->FIndex(), -1);
        EXPECT_FALSE(control->HasRegion());
        EXPECT_EQ(testing_support::RenderControl(*control).Pixel(37, 12), ButtonFace());
        delete control;
    }
}

TEST_F(SkinControlBaseTest, SeparateBackgroundPaintingSkipsTheTilingOfAnElementWithoutClientPart) {
    const struct {
        const char* what;
        // The second rectangle has its top and bottom both at 4, so it is 0 pixels high and the
        // element has no client part; the first is 22 by 12.
        cl::TRect clRect;
        bool tiled;
    } cases[] = {
        {"a client part tiles over the client area", cl::Rect(4, 4, 26, 16), true},
        {"no client part fills it with the default background", cl::Rect(4, 4, 26, 4), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both passes change the same element of the same skin, so each sets the whole rectangle
        // anew, before its control is made.
        ElementNamed(*skin, u"button").Cut.ClRect = c.clRect;
        PlainSkinControl* control = AddControl(100, 40);
        control->SetForcebackGround(true);
        const testing_support::ScreenCapture shot = testing_support::RenderControl(*control);
        // The corner comes from the skin in both cases: a missing client part changes only the
        // middle, probed at (50, 20) of 100x40.
        EXPECT_EQ(shot.Pixel(1, 1), SyntheticColor(SkinState::Normal, SkinPiece::TopLeft));
        EXPECT_EQ(shot.Pixel(50, 20), c.tiled ? SyntheticColor(SkinState::Normal, SkinPiece::Client) : ButtonFace());
        delete control;
    }
}

TEST_F(SkinControlBaseTest, AWindowlessControlKeepsNoElementOfAChangedSkin) {
    auto* control = new TbsGraphicSkinCustomControl(form.get());
    control->SetSkinDataName(u"button");
    control->SetParent(form.get());
    control->SetBounds(10, 10, 75, 25);
    control->SetSkinData(skin.get());
    ASSERT_NE(std::as_const(*control).Binding().Element(), nullptr);
    // The index is compared again after the skin's content has been replaced under the control.
    const int kept = control->FIndex();

    // A new skin whose element at the kept index is another one.
    skin->ClearAll();
    // The same TbsSkinData object is refilled, so the control's skin pointer stays valid and does
    // not show that the content is another. No ChangeSkinData is sent either.
    skin->CtrlList.Add(std::make_unique<TbsDataSkinCustomControl>(u"panel"));
    // Marks the skin as filled again, so that the missing element below is not put down to an
    // empty skin.
    skin->Empty = false;
    // The kept index must be within the new list; otherwise a mere range check would be enough to
    // give no element.
    ASSERT_LT(kept, skin->CtrlList.Count());
    EXPECT_EQ(control->FIndex(), kept) << "the index stays until ChangeSkinData";
    EXPECT_EQ(std::as_const(*control).Binding().Element(), nullptr) << "but it names nothing of the new skin";
    // The control must paint the default look rather than draw from the "panel" element now at its
    // index.
    EXPECT_EQ(testing_support::RenderControl(*control).Pixel(37, 12), ButtonFace());
}

// The windowless control: an unchanged SetBounds repaints nothing, a new
// size repaints.
class CountingGraphicControl : public TbsGraphicSkinCustomControl {
public:
    explicit CountingGraphicControl(cl::TComponent* owner) : TbsGraphicSkinCustomControl(owner) {}
    int paints = 0;

protected:
    void Paint() override {
        ++paints;
        TbsGraphicSkinCustomControl::Paint();
    }
};

TEST_F(SkinControlBaseTest, AWindowlessControlsUnchangedSetBoundsRepaintsNothing) {
    auto* control = new CountingGraphicControl(form.get());
    control->SetSkinDataName(u"button");
    control->SetParent(form.get());
    control->SetBounds(10, 10, 75, 25);
    control->SetSkinData(skin.get());
    // Forces a first paint, and the ASSERT_GT below makes sure it was counted; without that, a
    // count that stays the same would prove nothing.
    control->Repaint();
    wintest::App().ProcessMessages();
    ASSERT_GT(control->paints, 0);
    const int paints = control->paints;
    control->SetBounds(10, 10, 75, 25);
    // The control has no window of its own, so a repaint it asked for would show in the form's
    // update region.
    EXPECT_FALSE(GetUpdateRect(form->Handle(), nullptr, FALSE)) << "nothing to repaint";
    wintest::App().ProcessMessages();
    EXPECT_EQ(control->paints, paints);
    // Only the width changes, from 75 to 90, and that alone must bring a paint.
    control->SetBounds(10, 10, 90, 25);
    EXPECT_TRUE(wintest::PumpUntil([&] { return control->paints > paints; })) << "a new size repaints";
}

} // namespace
