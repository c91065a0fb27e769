/*
 * Drives the animation editor form from outside: the tests put an animation item into it, pick
 * entries in its boxes, press its preview button, and read the results back from the item or the
 * screen. Most tests build the form through one helper and raise box changes through another,
 * while two run it modally and act on it from timer handlers inside the modal loop. Preview plays
 * run to their end inside the click that starts them, so results can be checked on the next line.
 * The last test frees the item under an open editor.
 */
#include "skin/core/animation/win/TseAnimationDesignerForm.h"

#include "classlib/core/components/CallOut.h"
#include "classlib/core/dialogs/DialogAnswerQueue.h"
#include "classlib/gui/buttons/TButton.h"
#include "classlib/gui/extctrls/TImage.h"
#include "classlib/gui/extctrls/TPaintBox.h"
#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/graphics/TPicture.h"
#include "classlib/gui/stdctrls/TComboBox.h"
#include "classlib/gui/window/services/TTimer.h"
#include "classlib/text/Utf8.h"
#include "skin/core/animation/win/TseAnimation.h"
#include "tests/skin/core/support/SkinShot.h"
#include "tests/support/FreedMemoryScrub.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/OnScreen.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/WinTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

using namespace skincore;

namespace {

using DesignerPtr = std::unique_ptr<TseAnimationDesignerForm, cl::ComponentDeleter>;

// The form has no owner, so the returned pointer alone frees it. It only refers to the animation,
// which stays the caller's. The item is attached first, then the effect list is filled, and the
// settings are loaded last so that the item's effect can be looked up in a filled list.
DesignerPtr OpenDesigner(TseAnimation& animation) {
    wintest::App();
    DesignerPtr designer(new TseAnimationDesignerForm(nullptr));
    designer->SetAnimationItem(&animation);
    designer->FillEffectList();
    designer->LoadSettings();
    return designer;
}

// A pixel near the preview's top-left corner, as the screen shows it.
class PreviewCorner {
public:
    // Left and Top are relative to the parent's client area, so the parent's handle does the
    // conversion: a box at 10, 20 gives client point 12, 22, which ClientToScreen then replaces
    // with screen coordinates. The point is taken once, so the window must not move while the
    // object is in use.
    explicit PreviewCorner(cl::TPaintBox& paint) : point_{paint.Left() + 2, paint.Top() + 2} {
        ::ClientToScreen(paint.Parent()->Handle(), &point_);
    }
    // Captures a rectangle one pixel wide and high; its right and bottom edges are exclusive,
    // hence the + 1.
    std::uint32_t OnScreen() const {
        return testing_support::ScreenCapture::FromScreen(RECT{point_.x, point_.y, point_.x + 1, point_.y + 1})
            .Pixel(0, 0);
    }

private:
    POINT point_;
};

// The index is set before the handler is called, so that the handler finds the new choice in the
// box.
void Choose(cl::TComboBox& combo, int index) {
    combo.SetItemIndex(index);
    // The change the user's pick raises.
    cl::CallOutLast(combo.OnChange, &combo);
}

} // namespace

TEST(TseAnimationDesignerFormTest, ItOpensModallyAndPlaysItsPreview) {
    wintest::App();
    TseAnimation animation;
    animation.SetEffect(u"[ fade ] - circlefadeout");
    animation.SetTime(300);
    // Counts finished plays. Both clicks below must play to the end, which makes 2.
    int plays = 0;
    animation.SetOnFinish([&](cl::TObject*) { ++plays; });
    bool sawDialog = false;
    cl::TTimer timer;
    timer.SetInterval(100);
    timer.SetOnTimer([&](cl::TObject*) {
        // Switched off first because the waits below pump messages, and another tick would enter
        // this handler again.
        timer.SetEnabled(false);
        const HWND window = ::FindWindowW(nullptr, L"Animation editor");
        auto* designer = dynamic_cast<TseAnimationDesignerForm*>(cl::FindControl(window));
        if (!designer) return;
        sawDialog = ::IsWindowVisible(window);
        EXPECT_EQ(designer->Width(), 400);
        EXPECT_EQ(designer->Height(), 350);
        EXPECT_LE(designer->AniCombo().Left() + designer->AniCombo().Width(), designer->ClientWidth());
        // The item was given the name in lower case; the list entry is found regardless of case.
        EXPECT_EQ(designer->AniCombo().Items()[designer->AniCombo().ItemIndex()], u"[ FADE ] - CircleFadeOut");
        EXPECT_TRUE(wintest::WaitUntilOnScreen(window));
        designer->PreviewButton().Click();
        designer->PreviewButton().Click();
        // The play ends on "B" (blue); the next repaint shows "A" (white) again.
        const PreviewCorner corner(designer->PreviewPaint());
        EXPECT_TRUE(wintest::PumpUntil([&] { return corner.OnScreen() == 0x0000FFu; }));
        ::RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        const auto shot = testing_support::ScreenCapture::FromWindow(window);
        shot.SavePng(testing_support::ScreenshotPath("skin_core/animation_editor.png"));
        // Forces the repaint that replaces the play's last picture with the resting one.
        designer->PreviewPaint().Invalidate();
        EXPECT_TRUE(wintest::PumpUntil([&] { return corner.OnScreen() == 0xFFFFFFu; }));
        // Ends the modal loop, which lets ShowDesigner below return.
        designer->SetModalResult(cl::mrOk);
    });
    // Has to start before ShowDesigner, which does not return until the editor closes.
    timer.SetEnabled(true);
    animation.ShowDesigner();
    EXPECT_TRUE(sawDialog);
    EXPECT_EQ(plays, 2);
    // A preview must not leave its start and end pictures behind in the item.
    EXPECT_EQ(animation.SourceImage(), nullptr);
    EXPECT_EQ(animation.DestImage(), nullptr);
}

TEST(TseAnimationDesignerFormTest, SettingsAreAppliedThroughTheClampingWriters) {
    TseAnimation animation;
    auto designer = OpenDesigner(animation);
    Choose(designer->DirectionCombo(), 2);
    EXPECT_EQ(animation.Rotation(), krRotate180);
    Choose(designer->ResEdit(), 14); // "15"
    // The picked 15 is above the limit, so the item ends up with 10.
    EXPECT_EQ(animation.Resolution(), 10);
    Choose(designer->TileEdit(), 19);
    // Index 19 is the entry for 20, which is within range and arrives unchanged.
    EXPECT_EQ(animation.TileCount(), 20);
    Choose(designer->TimeEdit(), 0);
    EXPECT_EQ(animation.Time(), 150);
    Choose(designer->AniCombo(), 2);
    EXPECT_EQ(animation.Effect(), u"[ FADE ] - SmoothDiagonal");
    // The two choices of the engine plus 59 registered effects; index 2, picked above, is the
    // first registered one.
    EXPECT_EQ(designer->AniCombo().Items().Count(), 61);
    // The engine's own two choices come first, then the registered effects.
    EXPECT_EQ(designer->AniCombo().Items()[0], u"[ RANDOM ] - Random selection");
    EXPECT_EQ(designer->AniCombo().Items()[1], u"[ BITMAP ] - Bitmap Animation");
    Choose(designer->AniCombo(), 1);
    EXPECT_EQ(animation.Effect(), BitmapEffectName);
}

// "Execute" cannot be pressed again while its preview plays, and can once the
// play is over.
TEST(TseAnimationDesignerFormTest, ExecuteIsDisabledWhileThePreviewPlays) {
    TseAnimation animation;
    animation.SetEffect(u"[ FADE ] - Fade");
    animation.SetTime(100);
    auto designer = OpenDesigner(animation);
    designer->Show();
    // Holds the button's state at the start and at the finish of the play. Both are false, so the
    // button comes back only after the finish handler has returned.
    std::vector<bool> enabledDuringPlay;
    animation.SetOnStart([&](cl::TObject*) { enabledDuringPlay.push_back(designer->PreviewButton().Enabled()); });
    animation.SetOnFinish([&](cl::TObject*) { enabledDuringPlay.push_back(designer->PreviewButton().Enabled()); });
    designer->PreviewButton().Click();
    EXPECT_EQ(enabledDuringPlay, (std::vector<bool>{false, false}));
    EXPECT_TRUE(designer->PreviewButton().Enabled());
}

// A play that fails, at its start or at its end, still leaves "Execute"
// enabled for the next try.
TEST(TseAnimationDesignerFormTest, ExecuteIsEnabledAgainAfterAPlayThatFails) {
    struct Case {
        const char* what;
        bool failAtStart;
    };
    for (const Case& c : {Case{"at the start", true}, Case{"at the end", false}}) {
        SCOPED_TRACE(c.what);
        TseAnimation animation;
        animation.SetEffect(u"[ FADE ] - Fade");
        animation.SetTime(100);
        auto designer = OpenDesigner(animation);
        designer->Show();
        const auto fail = [](cl::TObject*) { throw std::runtime_error("the play failed"); };
        if (c.failAtStart)
            animation.SetOnStart(fail);
        else
            animation.SetOnFinish(fail);
        // The exception has to travel out through Click to the caller, with the button enabled
        // again on the way.
        EXPECT_THROW(designer->PreviewButton().Click(), std::runtime_error);
        EXPECT_TRUE(designer->PreviewButton().Enabled());
        animation.SetOnStart(nullptr);
        animation.SetOnFinish(nullptr);
    }
}

TEST(TseAnimationDesignerFormTest, AnUnlistedTimeIsKept) {
    TseAnimation animation;
    animation.SetTime(333);
    animation.SetResolution(4);
    auto designer = OpenDesigner(animation);
    // 333 is not among the listed times, so nothing is selected.
    EXPECT_EQ(designer->TimeEdit().ItemIndex(), -1);
    // Entries count from 1, so resolution 4 sits at index 3.
    EXPECT_EQ(designer->ResEdit().ItemIndex(), 3);
    Choose(designer->DirectionCombo(), 1);
    // Changing another box must not write the empty time selection back over the 333.
    EXPECT_EQ(animation.Time(), 333);
    EXPECT_EQ(animation.Rotation(), krRotate90);
}

TEST(TseAnimationDesignerFormTest, ABrowsedPictureBecomesTheItemsBitmap) {
    TseAnimation animation;
    auto designer = OpenDesigner(animation);
    const cl::ustring path = cl::Utf8Decode(testing_support::TempDir()) + u"\\mask.bmp";
    cl::TBitmap picture;
    picture.SetSize(16, 8);
    picture.Canvas().Brush().SetColor(cl::clBlack);
    picture.Canvas().FillRect(cl::Rect(0, 0, 16, 8));
    picture.SaveToFile(path);

    // Drops answers left queued earlier, so that each browse below takes the one pushed just
    // before it.
    cl::DialogAnswerQueue::Clear();
    cl::DialogAnswerQueue::PushFileName(u"");
    designer->BrowseBitmap();
    EXPECT_TRUE(animation.Bitmap().Empty());
    cl::DialogAnswerQueue::PushFileName(path);
    designer->BrowseBitmap();
    EXPECT_EQ(animation.Bitmap().Width(), 16);
    EXPECT_EQ(animation.Bitmap().Height(), 8);
    cl::DialogAnswerQueue::Clear();

    // The item's picture is what the editor shows when it opens again.
    auto again = OpenDesigner(animation);
    // An assertion that stops the test, since the next line dereferences the graphic.
    ASSERT_NE(again->BitmapImage().Picture().Graphic(), nullptr);
    EXPECT_EQ(again->BitmapImage().Picture().Graphic()->Width(), 16);
}

// The item freed while its editor is open, its freed memory refilled: the
// editor forgets it, so that its boxes and its closing touch nothing of it,
// and a modal editor closes.
TEST(TseAnimationDesignerFormTest, AnItemFreedWhileItsEditorIsOpenIsForgotten) {
    {
        SCOPED_TRACE("an open editor's boxes, then its closing");
        testing_support::FreedMemoryScrub scrub;
        auto* animation = new TseAnimation();
        auto designer = OpenDesigner(*animation);
        cl::FreeComponent(animation);
        // Overwrites the block just freed, so a stale pointer would read refilled memory instead
        // of values that still look valid.
        scrub.Scrub({sizeof(TseAnimation)});
        // From here on the boxes and the preview run with no item behind them.
        Choose(designer->AniCombo(), 2);
        Choose(designer->TimeEdit(), 0);
        designer->ExecutePreview();
        designer.reset();
    }
    {
        SCOPED_TRACE("a modal editor");
        wintest::App();
        testing_support::FreedMemoryScrub scrub;
        auto* animation = new TseAnimation();
        DesignerPtr designer(new TseAnimationDesignerForm(nullptr));
        // An editor still open after the free is closed the other way, so a
        // failure shows as the wrong result instead of a run that never ends.
        cl::TTimer fallback;
        // Stays off until the item has been freed, so it cannot close the editor before the case
        // under test has happened.
        fallback.SetEnabled(false);
        fallback.SetInterval(50);
        fallback.SetOnTimer([&](cl::TObject*) {
            fallback.SetEnabled(false);
            // The editor may have closed by itself already; only one that is still modal gets the
            // telltale result.
            if (designer->IsModal()) designer->SetModalResult(cl::mrOk);
        });
        cl::TTimer timer;
        timer.SetInterval(50);
        timer.SetOnTimer([&](cl::TObject*) {
            timer.SetEnabled(false);
            // Nulls the local pointer as well, which the last check uses to prove that this
            // handler ran.
            cl::FreeComponent(std::exchange(animation, nullptr));
            scrub.Scrub({sizeof(TseAnimation)});
            fallback.SetEnabled(true);
        });
        timer.SetEnabled(true);
        designer->SetAnimationItem(animation);
        designer->FillEffectList();
        designer->LoadSettings();
        // mrCancel means the free itself closed the editor; mrOk would mean the fallback had to.
        EXPECT_EQ(designer->ShowModal(), cl::mrCancel);
        EXPECT_EQ(animation, nullptr);
    }
}
