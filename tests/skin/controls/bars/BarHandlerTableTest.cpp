// The bars' events under the handler table: the scroll bar's change (by an
// arrow click, a page click, a held arrow's repeat and a thumb drag), its
// arrow and page events and the end of a drag, the keys of a bar that takes
// the focus and the pointer's events, each with every action a handler may
// take (tests/support/gui/HandlerTable.h) on the skinned stage.
#include "skin/controls/bars/TbsSkinScrollBar.h"

#include "tests/skin/controls/HeldReachCases.h"
#include "tests/skin/controls/SkinHandlerStage.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

using skincontrols::TbsSkinScrollBar;

namespace {

using handlertable::CentreOf;

// The part of the bar where a gesture begins. MakeBar turns it into a point, and for the track
// before the thumb it also picks another starting position.
enum class BarPlace { ArrowUp, ArrowDown, TrackBeforeThumb, TrackAfterThumb, Thumb };

// A bar in the middle of its range, raising its event from the place given.
skintest::HandlerMaker MakeBar(BarPlace place, skintest::HandlerGesture::Kind kind) {
    // Place and kind are captured by value because the maker is kept in a table row and runs long
    // after MakeBar has returned.
    return [place, kind](skintest::HandlerStage& stage, skintest::HandlerGesture& gesture) {
        auto* bar = new TbsSkinScrollBar(stage.container);
        bar->SetParent(stage.container);
        bar->SetBounds(10, 10, 240, 19);
        bar->SetSkinData(skintest::StageSkin());
        // A click before the thumb needs some track there. At position 0 the thumb lies at the
        // start of its travel, so a point 20 pixels to its left would miss the track; position 50
        // leaves room.
        bar->SetRange(0, 100, 10, place == BarPlace::TrackBeforeThumb ? 50 : 0);
        bar->HandleNeeded();
        // Read after the bounds, skin and range are set, since these decide where the parts lie. A
        // change made later would leave the gesture's point on another part.
        const skinmodel::ScrollBarParts parts = bar->Parts();
        gesture.What = kind;
        switch (place) {
        case BarPlace::ArrowUp:
            gesture.From = CentreOf(parts.Up);
            break;
        case BarPlace::ArrowDown:
            gesture.From = CentreOf(parts.Down);
            break;
        case BarPlace::TrackBeforeThumb:
            gesture.From = {parts.Thumb.Left - 20, parts.Thumb.Top + parts.Thumb.Height() / 2};
            break;
        case BarPlace::TrackAfterThumb:
            gesture.From = {parts.Thumb.Right + 20, parts.Thumb.Top + parts.Thumb.Height() / 2};
            break;
        case BarPlace::Thumb:
            gesture.From = CentreOf(parts.Thumb);
            // The drag runs 40 pixels to the right at the same height. This is the one place that
            // sets an end point; the other gestures need only their start.
            gesture.To = {gesture.From.X + 40, gesture.From.Y};
            break;
        }
        return bar;
    };
}

// A bar that takes the focus, taking a key.
skintest::HandlerMaker MakeFocusedBar(WORD key) {
    // Builds on MakeBar and then adds the key. The place is chosen for its starting position: at
    // 50 in a range of 0 to 100 a key can step either way, so the OnChange row is not stopped by
    // an end of the range.
    return [key](skintest::HandlerStage& stage, skintest::HandlerGesture& gesture) {
        auto* bar = static_cast<TbsSkinScrollBar*>(
            MakeBar(BarPlace::TrackBeforeThumb, skintest::HandlerGesture::Keys)(stage, gesture));
        // Windows sends keys to the window with the focus, and a bar takes the focus only when
        // this is set.
        bar->SetCanFocused(true);
        gesture.Key = key;
        return bar;
    };
}

// A bar the pointer moves over: onto it from above, off it downwards, or
// along its track.
enum class BarCrossing { Onto, OffIt, Along };

// MakeBar supplies the bar and the Move kind, with the points of a thumb drag. Both points are
// then replaced, so the maker has to run before the switch below.
skintest::HandlerMaker MakeCrossedBar(BarCrossing crossing) {
    return [crossing](skintest::HandlerStage& stage, skintest::HandlerGesture& gesture) {
        auto* bar =
            static_cast<TbsSkinScrollBar*>(MakeBar(BarPlace::Thumb, skintest::HandlerGesture::Move)(stage, gesture));
        const skinmodel::ScrollBarParts parts = bar->Parts();
        const int middle = bar->Height() / 2;
        const cl::TPoint inside{parts.Thumb.Right + 20, middle};
        // Points are in the bar's own coordinates. The bar's top is at 10 in the container, so -8
        // is row 2 there: above the bar yet still over the container. The x matches the inside
        // point, which makes the crossing straight down.
        const cl::TPoint outside{parts.Thumb.Right + 20, -8};
        switch (crossing) {
        case BarCrossing::Onto:
            gesture.From = outside;
            gesture.To = inside;
            break;
        case BarCrossing::OffIt:
            gesture.From = inside;
            // With a height of 19 this is row 27 of the bar, 8 pixels below its lower edge.
            gesture.To = {inside.X, bar->Height() + 8};
            break;
        case BarCrossing::Along:
            gesture.From = {parts.Thumb.Right + 10, middle};
            gesture.To = {parts.Down.Left - 10, middle};
            break;
        }
        return bar;
    };
}

using BarEvent = cl::TNotifyEvent TbsSkinScrollBar::*;

// Takes a pointer to the event member, so one function serves every TNotifyEvent of the bar. The
// hook drops the sender and just calls fire. The cast is unchecked: a row using this hook must
// have a maker that returns a TbsSkinScrollBar.
skintest::HandlerHook HookBar(BarEvent event) {
    return [event](cl::TComponent& raiser, std::function<void()> fire) {
        static_cast<TbsSkinScrollBar&>(raiser).*event = [fire = std::move(fire)](cl::TObject*) { fire(); };
    };
}

// Each row pairs a maker, which builds the bar and its gesture, with the hook for the event under
// test. One gesture can serve several rows: the click on the up arrow is played once for OnChange
// and once for OnUpButtonClick, and the thumb drag for OnChange and OnLastChange.
const skintest::HandlerRow kBarRows[] = {
    {"ScrollBar OnChange by an arrow click", MakeBar(BarPlace::ArrowUp, skintest::HandlerGesture::Click),
     HookBar(&TbsSkinScrollBar::OnChange), skintest::WithSkinSize({sizeof(TbsSkinScrollBar)})},
    {"ScrollBar OnChange by a held arrow's repeat", MakeBar(BarPlace::ArrowDown, skintest::HandlerGesture::Hold),
     HookBar(&TbsSkinScrollBar::OnChange), skintest::WithSkinSize({sizeof(TbsSkinScrollBar)}), 2},
    {"ScrollBar OnChange by a page click", MakeBar(BarPlace::TrackAfterThumb, skintest::HandlerGesture::Click),
     HookBar(&TbsSkinScrollBar::OnChange), skintest::WithSkinSize({sizeof(TbsSkinScrollBar)})},
    {"ScrollBar OnChange by a thumb drag", MakeBar(BarPlace::Thumb, skintest::HandlerGesture::Drag),
     HookBar(&TbsSkinScrollBar::OnChange), skintest::WithSkinSize({sizeof(TbsSkinScrollBar)})},
    {"ScrollBar OnUpButtonClick", MakeBar(BarPlace::ArrowUp, skintest::HandlerGesture::Click),
     HookBar(&TbsSkinScrollBar::OnUpButtonClick), skintest::WithSkinSize({sizeof(TbsSkinScrollBar)})},
    {"ScrollBar OnDownButtonClick", MakeBar(BarPlace::ArrowDown, skintest::HandlerGesture::Click),
     HookBar(&TbsSkinScrollBar::OnDownButtonClick), skintest::WithSkinSize({sizeof(TbsSkinScrollBar)})},
    {"ScrollBar OnPageDown", MakeBar(BarPlace::TrackAfterThumb, skintest::HandlerGesture::Click),
     HookBar(&TbsSkinScrollBar::OnPageDown), skintest::WithSkinSize({sizeof(TbsSkinScrollBar)})},
    {"ScrollBar OnPageUp", MakeBar(BarPlace::TrackBeforeThumb, skintest::HandlerGesture::Click),
     HookBar(&TbsSkinScrollBar::OnPageUp), skintest::WithSkinSize({sizeof(TbsSkinScrollBar)})},
    {"ScrollBar OnLastChange", MakeBar(BarPlace::Thumb, skintest::HandlerGesture::Drag),
     HookBar(&TbsSkinScrollBar::OnLastChange), skintest::WithSkinSize({sizeof(TbsSkinScrollBar)})},
};

// The keys of a bar that takes the focus, and the pointer's events.
using skintest::HookEvent;
// Must stay above kBarControlRows, which reads it: objects at namespace scope in one file are
// initialised in the order they are defined.
const std::vector<std::size_t> kBarSizes = skintest::WithSkinSize({sizeof(TbsSkinScrollBar)});
// HookBar accepts only TNotifyEvent members, so the key and mouse events, whose handlers take
// further arguments, go through the shared hooks. The letter is given as 'S' because the virtual
// key code of a letter is its capital's character code.
const skintest::HandlerRow kBarControlRows[] = {
    {"ScrollBar OnKeyDown by the Right key", MakeFocusedBar(VK_RIGHT), HookEvent(&TbsSkinScrollBar::OnKeyDown),
     kBarSizes},
    {"ScrollBar OnKeyUp by the Right key", MakeFocusedBar(VK_RIGHT), HookEvent(&TbsSkinScrollBar::OnKeyUp), kBarSizes},
    {"ScrollBar OnKeyPress by a typed letter", MakeFocusedBar('S'), HookEvent(&TbsSkinScrollBar::OnKeyPress),
     kBarSizes},
    {"ScrollBar OnChange by the Right key", MakeFocusedBar(VK_RIGHT), HookBar(&TbsSkinScrollBar::OnChange), kBarSizes},
    {"ScrollBar OnMouseDown on an arrow", MakeBar(BarPlace::ArrowDown, skintest::HandlerGesture::Click),
     skintest::HookMouseDown<TbsSkinScrollBar>, kBarSizes},
    {"ScrollBar OnMouseUp on an arrow", MakeBar(BarPlace::ArrowDown, skintest::HandlerGesture::Click),
     skintest::HookMouseUp<TbsSkinScrollBar>, kBarSizes},
    {"ScrollBar OnMouseMove", MakeCrossedBar(BarCrossing::Along), HookEvent(&TbsSkinScrollBar::OnMouseMove), kBarSizes},
    {"ScrollBar OnMouseEnter", MakeCrossedBar(BarCrossing::Onto), HookEvent(&TbsSkinScrollBar::OnMouseEnter),
     kBarSizes},
    {"ScrollBar OnMouseLeave", MakeCrossedBar(BarCrossing::OffIt), HookEvent(&TbsSkinScrollBar::OnMouseLeave),
     kBarSizes},
};

// Adds nothing to its base. GoogleTest ties a TEST_P and its instantiations together by the
// fixture's name, so the bars need a fixture of their own.
class BarHandlerTable : public skintest::SkinHandlerTable {};

TEST_P(BarHandlerTable, TheProgramGoesOnAndTheBarStops) {
    // The row and the action come from the test's parameter, so this one body serves all four
    // instantiations below.
    Play();
}

INSTANTIATE_TEST_SUITE_P(EveryEventAndAction, BarHandlerTable,
                         handlertable::HandlerCases(kBarRows, skintest::EveryAction()), handlertable::HandlerCaseName);
INSTANTIATE_TEST_SUITE_P(ControlEvents, BarHandlerTable,
                         handlertable::HandlerCases(kBarControlRows, skintest::EveryAction()),
                         handlertable::HandlerCaseName);
// The caller's error, named: the bar outlives its own outright delete.
INSTANTIATE_TEST_SUITE_P(Named, BarHandlerTable, handlertable::HandlerCases(kBarRows, skintest::NamedDelete()),
                         handlertable::HandlerCaseName);
INSTANTIATE_TEST_SUITE_P(NamedControlEvents, BarHandlerTable,
                         handlertable::HandlerCases(kBarControlRows, skintest::NamedDelete()),
                         handlertable::HandlerCaseName);

// A held arrow out of reach (its container or form hidden or disabled, the
// focus gone) steps no more.
TEST(BarHeldReach, AHeldArrowStopsOnceItIsOutOfReach) {
    // Declared out here because both lambdas share it: the first creates the bar and the second
    // reads its position, so the second may be called only after the first.
    TbsSkinScrollBar* bar = nullptr;
    skintest::ExpectHeldStopsOutOfReach(
        [&](skintest::HeldStage& stage, cl::TPoint& point) {
            bar = new TbsSkinScrollBar(stage.form);
            bar->SetParent(stage.container);
            bar->SetBounds(10, 10, 240, 19);
            // The range is long so that a held arrow cannot run into its end during the test. On a
            // short range, a bar standing at its maximum would look just like one that had stopped
            // for being out of reach.
            bar->SetRange(0, 100000, 0, 0);
            bar->HandleNeeded();
            point = CentreOf(bar->Parts().Up);
            // The position serves as the step counter: it grows with each repeat of the up arrow
            // and stands still once the repeats stop.
            return bar;
        },
        [&] { return bar->Position(); });
}

} // namespace
