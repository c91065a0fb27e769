// The skinned scroll bar in windows under Wine, driven by real input: arrow
// and page repeats and their timing, the end of a thumb drag, the wheel, the
// owners' silent setters and the default look; and pictures of the bar in
// every state in the default look and the program's skins.
#include "skin/controls/bars/TbsSkinScrollBar.h"

#include "classlib/image/Color.h"
#include "skin/core/data/TbsSkinData.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/ControlRender.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/ModalInterlude.h"
#include "tests/support/gui/RepeatRecord.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/ProgramSkin.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

using skincontrols::TbsSkinScrollBar;
using skinmodel::ScrollBarKind;

namespace {

class SkinScrollBarTest : public ::testing::Test {
protected:
    void SetUp() override { form->Show(); }

    TbsSkinScrollBar* AddBar(int width = 300) {
        auto* bar = new TbsSkinScrollBar(form.get());
        bar->SetParent(form.get());
        bar->SetBounds(10, 10, width, 19);
        bar->HandleNeeded();
        bar->OnChange = [this, bar](cl::TObject*) {
            changes.push_back(bar->Position());
            changeTimes.push_back(GetTickCount());
        };
        bar->OnLastChange = [this](cl::TObject*) { ++lastChanges; };
        return bar;
    }
    // The centre of a part, in the bar's client coordinates.
    static cl::TPoint CentreOf(const cl::TRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }

    wintest::FormPtr form{wintest::MakeShownForm(400, 200)};
    std::vector<int> changes;
    std::vector<DWORD> changeTimes;
    int lastChanges = 0;
};

TEST_F(SkinScrollBarTest, HeldArrowStepsAtOnceThenAfterTheLongWaitThenQuickly) {
    // A busy machine hands the input over late.
    constexpr int kDeadlineMs = 15000;
    TbsSkinScrollBar* bar = AddBar();
    // The long wait within 900 ms of the press, a repeat within 300 ms of the tick before.
    const testing_support::RepeatRecord record(
        *bar, [bar] { return bar->Position(); }, 900, 300);
    testing_support::InputDriver input(*bar, kDeadlineMs);
    ASSERT_TRUE(input.PressAndHold(CentreOf(bar->Parts().Up)));
    ASSERT_TRUE(wintest::PumpUntil([this] { return changes.size() >= 5; }, kDeadlineMs));
    ASSERT_TRUE(input.Release());
    ASSERT_GE(changes.size(), 5u);
    EXPECT_EQ(changes[0], 1);
    EXPECT_EQ(changes[1], 2);
    // The repeat's own record: the press stepped before any tick, the first
    // tick ends the long wait and steps nothing, every tick after it steps
    // once, and none fell behind its watch.
    ASSERT_EQ(record.Ticks().size(), changes.size());
    for (std::size_t i = 0; i < record.Ticks().size(); ++i) {
        EXPECT_FALSE(record.Ticks()[i].watch) << "the watch ran out before tick " << i;
        EXPECT_EQ(record.Ticks()[i].steps, i == 0 ? 0 : 1) << i;
    }
    // A timer never comes early: the first repeat waits 500 ms (the
    // platform's timers tick in steps of some 16 ms).
    EXPECT_GE(changeTimes[1] - changeTimes[0], 450u);
    const std::size_t afterRelease = changes.size();
    // A pause the check needs: no repeat after the release.
    wintest::PumpFor(200);
    EXPECT_EQ(changes.size(), afterRelease);
    EXPECT_EQ(bar->TimerMode(), 0);
}

TEST_F(SkinScrollBarTest, HeldArrowPausesOffTheButtonAndResumesWithoutTheLongWait) {
    constexpr int kDeadlineMs = 15000;
    TbsSkinScrollBar* bar = AddBar();
    // Back on the button, each tick within 300 ms of the one before.
    testing_support::RepeatRecord record(
        *bar, [bar] { return bar->Position(); }, 0, 300);
    testing_support::InputDriver input(*bar, kDeadlineMs);
    const cl::TPoint up = CentreOf(bar->Parts().Up);
    ASSERT_TRUE(input.PressAndHold(up));
    ASSERT_TRUE(input.DragOff({up.X, 60}));
    // A pause the check needs: longer than the first repeat's wait, with no repeat.
    wintest::PumpFor(700);
    EXPECT_EQ(changes.size(), 1u);
    ASSERT_TRUE(input.MoveBack(up));
    // Without the long wait: the next step within 300 ms of the return.
    record.Watch(300);
    ASSERT_TRUE(wintest::PumpUntil([this] { return changes.size() >= 2; }, kDeadlineMs));
    ASSERT_FALSE(record.Ticks().empty());
    EXPECT_FALSE(record.Ticks()[0].watch) << "the watch ran out before the first step";
    EXPECT_EQ(record.Ticks()[0].steps, 1);
}

TEST_F(SkinScrollBarTest, PageClickRepeatsUntilTheThumbPassesThePointer) {
    TbsSkinScrollBar* bar = AddBar();
    bar->SetLargeChange(10);
    testing_support::InputDriver input(*bar);
    const skinmodel::ScrollBarParts parts = bar->Parts();
    const cl::TPoint target{parts.Track.Right - 60, 9};
    ASSERT_TRUE(input.PressAndHold(target));
    EXPECT_EQ(bar->Position(), 10);
    ASSERT_TRUE(wintest::PumpUntil([bar] { return bar->TimerMode() == 0; }, 4000));
    const skinmodel::ScrollBarParts stopped = bar->Parts();
    // It stopped at the first step whose thumb reached the pointer.
    EXPECT_GE(stopped.Thumb.Right, target.X);
    EXPECT_LT(stopped.Thumb.Left, target.X + 1 + (parts.Offset2 - parts.Offset1) * 10 / 100 + 1);
    const std::size_t steps = changes.size();
    // A pause the check needs: the held track steps no further.
    wintest::PumpFor(200);
    EXPECT_EQ(changes.size(), steps);
    ASSERT_TRUE(input.Release());
    EXPECT_EQ(lastChanges, 0);
}

// A bar that loses the mouse while an arrow or the track is held lets go,
// as a push button does, and the button let go elsewhere later moves nothing:
// a modal form shown from the first step's OnChange (the button let go over
// it), cancel mode, another window taking the mouse, other code releasing it.
TEST_F(SkinScrollBarTest, AHeldPartLetsGoWhenTheBarLosesTheMouse) {
    enum class Loss { ModalFromOnChange, CancelMode, TakenElsewhere, Released };
    struct Case {
        const char* name;
        TbsSkinScrollBar::Part part; // ptNone: the track beyond the thumb
        Loss loss;
    };
    const Case cases[] = {
        {"arrow, a modal form from OnChange", TbsSkinScrollBar::ptUp, Loss::ModalFromOnChange},
        {"track, a modal form from OnChange", TbsSkinScrollBar::ptNone, Loss::ModalFromOnChange},
        {"arrow, cancel mode", TbsSkinScrollBar::ptUp, Loss::CancelMode},
        {"arrow, another window takes the mouse", TbsSkinScrollBar::ptUp, Loss::TakenElsewhere},
        {"arrow, other code releases the mouse", TbsSkinScrollBar::ptUp, Loss::Released},
        {"track, cancel mode", TbsSkinScrollBar::ptNone, Loss::CancelMode},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The modal form of a case before handed the activation back.
        SetForegroundWindow(form->Handle());
        ASSERT_TRUE(wintest::PumpUntil([&] { return GetActiveWindow() == form->Handle(); }));
        changes.clear();
        TbsSkinScrollBar* bar = AddBar();
        bar->SetLargeChange(5);
        const skinmodel::ScrollBarParts parts = bar->Parts();
        const cl::TPoint at =
            c.part == TbsSkinScrollBar::ptUp ? CentreOf(parts.Up) : cl::TPoint{parts.Track.Right - 10, 9};
        // Off the bar, over the form, where the button is let go.
        const cl::TPoint elsewhere{at.X, 120};
        testing_support::InputDriver input(*bar);
        if (c.loss == Loss::ModalFromOnChange) {
            bar->OnChange = [&](cl::TObject*) {
                changes.push_back(bar->Position());
                if (changes.size() != 1) return;
                testing_support::ShowModalWhile(*form, [&](cl::TCustomForm& modal) {
                    const cl::TPoint overModal =
                        bar->ScreenToClient(modal.ClientToScreen({modal.ClientWidth() / 2, modal.ClientHeight() / 2}));
                    EXPECT_TRUE(input.DragOff(overModal));
                    EXPECT_TRUE(input.Release());
                });
            };
        }
        ASSERT_TRUE(input.PressAndHold(at));
        ASSERT_EQ(changes.size(), 1u);
        switch (c.loss) {
        case Loss::ModalFromOnChange:
            break;
        case Loss::CancelMode:
            SendMessageW(bar->Handle(), WM_CANCELMODE, 0, 0);
            break;
        case Loss::TakenElsewhere:
            SetCapture(form->Handle());
            break;
        case Loss::Released:
            ReleaseCapture();
            break;
        }
        if (input.Held()) {
            ASSERT_TRUE(input.DragOff(elsewhere));
            ASSERT_TRUE(input.Release());
        }
        ReleaseCapture();
        EXPECT_EQ(bar->TimerMode(), 0);
        EXPECT_FALSE(bar->PartPressed(TbsSkinScrollBar::ptUp));
        // No repeat is left to run: the bar holds no timer.
        EXPECT_FALSE(KillTimer(bar->Handle(), 1));
        EXPECT_EQ(changes.size(), 1u);
        delete bar;
    }
}

TEST_F(SkinScrollBarTest, OnlyAThumbDragEndsWithOnLastChange) {
    struct Case {
        const char* name;
        std::function<bool(TbsSkinScrollBar&, testing_support::InputDriver&)> play;
        int lastChanges;
    };
    const Case cases[] = {
        {"arrow click", [](TbsSkinScrollBar& b, auto& in) { return in.Click(CentreOf(b.Parts().Up)); }, 0},
        {"page click",
         [](TbsSkinScrollBar& b, auto& in) {
             return in.Click({b.Parts().Track.Right - 20, 9});
         },
         0},
        {"thumb drag",
         [](TbsSkinScrollBar& b, auto& in) {
             const cl::TPoint thumb = CentreOf(b.Parts().Thumb);
             return in.PressAndHold(thumb) && in.MoveBack({thumb.X + 100, thumb.Y}) && in.Release();
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lastChanges = 0;
        changes.clear();
        TbsSkinScrollBar* bar = AddBar();
        {
            testing_support::InputDriver input(*bar);
            ASSERT_TRUE(c.play(*bar, input));
        }
        EXPECT_FALSE(changes.empty());
        EXPECT_EQ(lastChanges, c.lastChanges);
        delete bar;
    }
}

TEST_F(SkinScrollBarTest, TheWheelStepsOnlyAFocusedFocusableBar) {
    struct Case {
        const char* name;
        bool canFocused;
        bool focus;
        int position;
    };
    const Case cases[] = {
        {"not focusable", false, false, 5},
        {"focusable, focus elsewhere", true, false, 5},
        {"focused", true, true, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TbsSkinScrollBar* bar = AddBar();
        bar->SimplySetPosition(5);
        bar->SetCanFocused(c.canFocused);
        if (c.focus) bar->SetFocus();
        SendMessageW(bar->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)), 0);
        EXPECT_EQ(bar->Position(), c.position);
        delete bar;
    }
}

TEST_F(SkinScrollBarTest, OwnersSettersStaySilent) {
    TbsSkinScrollBar* bar = AddBar();
    bar->SetRange(0, 100, 95, 10);
    EXPECT_EQ(bar->Position(), 91);
    bar->SimplySetPosition(40);
    bar->SetMax(30);
    EXPECT_EQ(bar->Position(), 21);
    EXPECT_TRUE(changes.empty());
    bar->SetPosition(1000);
    EXPECT_TRUE(changes.empty());
    bar->SetPosition(-5);
    EXPECT_EQ(changes, std::vector<int>{0});
}

// A bar over every integer: an arrow's step from next to either end stops at
// that end instead of wrapping round to the other one.
TEST_F(SkinScrollBarTest, AnArrowNextToEitherEndOfTheIntegersStopsThere) {
    struct Case {
        const char* name;
        int from;
        bool up;
        int to;
    };
    const Case cases[] = {
        {"up, next to the greatest", INT_MAX - 1, true, INT_MAX},
        {"down, next to the least", INT_MIN + 1, false, INT_MIN},
    };
    TbsSkinScrollBar* bar = AddBar();
    bar->SetSmallChange(1000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bar->SetRange(INT_MIN, INT_MAX, c.from, 0);
        changes.clear();
        testing_support::InputDriver input(*bar);
        ASSERT_TRUE(input.Click(CentreOf(c.up ? bar->Parts().Up : bar->Parts().Down)));
        EXPECT_EQ(bar->Position(), c.to);
        EXPECT_EQ(changes, std::vector<int>{c.to});
    }
}

TEST_F(SkinScrollBarTest, ADisabledDefaultBarShowsItsArrowsAndNoThumb) {
    TbsSkinScrollBar* bar = AddBar();
    bar->SimplySetPosition(50);
    const skinmodel::ScrollBarParts parts = bar->Parts();
    const uint32_t frame = wintest::Rgb(cl::ColorToRGB(cl::clBtnShadow));
    const uint32_t face = wintest::Rgb(cl::ColorToRGB(cl::clBtnFace));
    EXPECT_EQ(testing_support::RenderControl(*bar).Pixel(parts.Thumb.Left, 9), frame);
    bar->SetEnabled(false);
    const testing_support::ScreenCapture shot = testing_support::RenderControl(*bar);
    EXPECT_EQ(shot.Pixel(parts.Thumb.Left, 9), face);
    EXPECT_EQ(shot.Pixel(parts.Up.Left, 9), frame);
    EXPECT_EQ(shot.Pixel(parts.Down.Right - 1, 9), frame);
}

// --- pictures

enum class BarLook { Normal, HotUp, PressedDown, HotThumb, DraggedThumb, Disabled, Paged };

void ApplyLook(TbsSkinScrollBar& bar, BarLook look) {
    const skinmodel::ScrollBarParts parts = bar.Parts();
    auto move = [&bar](const cl::TRect& r, WPARAM keys) {
        SendMessageW(bar.Handle(), WM_MOUSEMOVE, keys, MAKELPARAM((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    };
    auto press = [&bar](const cl::TRect& r) {
        SendMessageW(bar.Handle(), WM_LBUTTONDOWN, MK_LBUTTON,
                     MAKELPARAM((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    };
    switch (look) {
    case BarLook::Normal:
        break;
    case BarLook::HotUp:
        move(parts.Up, 0);
        break;
    case BarLook::PressedDown:
        bar.SimplySetPosition(30);
        move(bar.Parts().Down, 0);
        press(bar.Parts().Down);
        break;
    case BarLook::HotThumb:
        move(parts.Thumb, 0);
        break;
    case BarLook::DraggedThumb:
        move(parts.Thumb, 0);
        press(parts.Thumb);
        break;
    case BarLook::Disabled:
        bar.SetEnabled(false);
        break;
    case BarLook::Paged:
        bar.SetRange(0, 100, 40, 30);
        break;
    }
    KillTimer(bar.Handle(), 1);
}

testing_support::ScreenCapture BarSheet(skincore::TbsSkinData* skin) {
    constexpr BarLook looks[] = {BarLook::Normal,       BarLook::HotUp,    BarLook::PressedDown, BarLook::HotThumb,
                                 BarLook::DraggedThumb, BarLook::Disabled, BarLook::Paged};
    constexpr int cellW = 180;
    constexpr int cellH = 30;
    const int count = static_cast<int>(std::size(looks));
    // Horizontal bars on the left, vertical ones as a row of columns below.
    const int width = std::max(cellW, count * cellH);
    const int height = count * cellH + cellW;
    std::vector<uint32_t> pixels(static_cast<std::size_t>(width) * height, 0xFFFFFF);
    for (int kind = 0; kind < 2; ++kind)
        for (int i = 0; i < count; ++i) {
            const bool vertical = kind == 1;
            wintest::FormPtr form{wintest::MakeShownForm(cellW, cellW)};
            auto* bar = new TbsSkinScrollBar(form.get());
            bar->SetParent(form.get());
            if (vertical) {
                bar->SetKind(ScrollBarKind::Vertical);
                bar->SetSkinDataName(u"vscrollbar");
                bar->SetDefaultHeight(0);
                bar->SetBounds(0, 0, 19, cellW - 10);
            } else {
                bar->SetBounds(0, 0, cellW - 10, 19);
            }
            bar->SetSkinData(skin);
            bar->SetLargeChange(10);
            bar->HandleNeeded();
            ApplyLook(*bar, looks[i]);
            const testing_support::ScreenCapture cell = testing_support::RenderControl(*bar);
            ReleaseCapture();
            const int ox = vertical ? i * cellH : 0;
            const int oy = vertical ? count * cellH : i * cellH;
            for (int y = 0; y < cell.Height() && oy + y < height; ++y)
                for (int x = 0; x < cell.Width() && ox + x < width; ++x)
                    pixels[static_cast<std::size_t>(oy + y) * width + ox + x] = cell.Pixel(x, y);
        }
    return testing_support::ScreenCapture::FromPixels(width, height, pixels);
}

TEST(ScrollBarGallery, EveryStateInTheDefaultLookAndTheProgramsSkins) {
    const testing_support::ScreenCapture plain = BarSheet(nullptr);
    EXPECT_TRUE(plain.SavePng(testing_support::ScreenshotPath("skin_controls", "scrollbars_default_look.png")));
    EXPECT_NE(plain.Pixel(1, 1), 0xFFFFFFu);
    for (int i = 0; i < testing_support::kProgramSkins; ++i) {
        const testing_support::ScreenCapture sheet = BarSheet(&testing_support::ProgramSkin(i));
        EXPECT_TRUE(sheet.SavePng(
            testing_support::ScreenshotPath("skin_controls", "scrollbars_skin" + std::to_string(i) + ".png")));
        EXPECT_NE(sheet.Pixel(5, 5), 0xFFFFFFu) << i;
    }
}

} // namespace
