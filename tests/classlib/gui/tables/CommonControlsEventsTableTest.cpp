// The common controls' events under every action a handler may take: the
// track bar, the up-down, the tab control, the tool bar and the date picker.
#include "tests/classlib/gui/tables/ControlRows.h"

#include "classlib/gui/comctrls/TDateTimePicker.h"
#include "classlib/gui/comctrls/TTabControl.h"
#include "classlib/gui/comctrls/TToolBar.h"
#include "classlib/gui/comctrls/TTrackBar.h"
#include "classlib/gui/comctrls/TUpDown.h"

#include <commctrl.h>

namespace {

using namespace controlrows;

// Builds the maker only; the bar itself is created when a row is played, so filling the tables
// below opens no window.
HandlerMaker Track(GestureOf gesture) {
    return Place<cl::TTrackBar>(cl::Bounds(20, 20, 200, 40), std::move(gesture),
                                [](cl::TTrackBar& bar, HandlerStage&, HandlerGesture&) {
                                    // The range comes before the position, so that 5 lies within
                                    // it when it is set. Halfway up to 10, the thumb can still
                                    // move on.
                                    bar.SetMax(10);
                                    bar.SetPosition(5);
                                });
}

HandlerMaker UpDown() {
    // The point (10, 8) lies in the upper half of a control 20 wide and 40 high, clear of the
    // middle at 20 where the two arrows meet.
    return Place<cl::TUpDown>(cl::Bounds(20, 20, 20, 40), ClickAt(10, 8),
                              [](cl::TUpDown& updown, HandlerStage&, HandlerGesture&) {
                                  updown.SetMax(10);
                                  // From 5 the value has room both ways, so the click is not
                                  // stopped by a limit.
                                  updown.SetPosition(5);
                              });
}

HandlerMaker Tabs() {
    // The point (0, 0) is a placeholder. Place fills in the gesture before it calls the prepare
    // step, which can therefore overwrite From with a point known only once the tabs exist.
    return Place<cl::TTabControl>(
        cl::Bounds(20, 20, 240, 120), ClickAt(0, 0), [](cl::TTabControl& tabs, HandlerStage&, HandlerGesture& g) {
            for (const char16_t* tab : {u"First", u"Second", u"Third"}) tabs.Tabs().Add(tab);
            // The rectangle is asked of the window, so the window must exist first, with its tabs
            // already added.
            tabs.HandleNeeded();
            RECT second{};
            ::SendMessageW(tabs.Handle(), TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&second));
            // Index 1 is the second tab: the click must land on a tab that is not selected yet, or
            // the selection would not change. A tab from 60 to 120 across, for example, is clicked
            // at 90.
            g.From = {(second.left + second.right) / 2, (second.top + second.bottom) / 2};
        });
}

HandlerMaker Tools() {
    // Replaced below in the same way, by the centre of the "Open" button.
    return Place<cl::TToolBar>(cl::Bounds(0, 0, 200, 30), ClickAt(0, 0),
                               [](cl::TToolBar& bar, HandlerStage&, HandlerGesture& g) {
                                   // Captions affect how large a button is, so they are turned on
                                   // before its rectangle is read.
                                   bar.SetShowCaptions(true);
                                   bar.AddButton(u"Open", -1);
                                   bar.AddButton(u"Save", -1);
                                   bar.HandleNeeded();
                                   g.From = CentreOf(bar.ButtonRect(0));
                               });
}

HandlerMaker Picker() {
    // No prepare step is given, so Place skips it; the Up key steps the selected part of the date.
    return Place<cl::TDateTimePicker>(cl::Bounds(20, 20, 160, 24), Key(VK_UP));
}

// The click at 190 of 200 falls near the right end, well away from a thumb standing halfway.
const HandlerRow kTrackBarRows[] = {
    {"OnChange", Track(Key(VK_RIGHT)), HookOn<cl::TTrackBar, &cl::TTrackBar::OnChange>, {sizeof(cl::TTrackBar)}},
    {"OnChange clicked",
     Track(ClickAt(190, 20)),
     HookOn<cl::TTrackBar, &cl::TTrackBar::OnChange>,
     {sizeof(cl::TTrackBar)}},
};

const HandlerRow kUpDownRows[] = {
    {"OnClick", UpDown(), HookOn<cl::TUpDown, &cl::TUpDown::OnClick>, {sizeof(cl::TUpDown)}},
    {"OnChanging", UpDown(), HookOn<cl::TUpDown, &cl::TUpDown::OnChanging>, {sizeof(cl::TUpDown)}},
};

// Both rows play the same click: OnChanging comes while the old tab is still selected, OnChange
// after the switch.
const HandlerRow kTabControlRows[] = {
    {"OnChange", Tabs(), HookOn<cl::TTabControl, &cl::TTabControl::OnChange>, {sizeof(cl::TTabControl)}, 1, false},
    {"OnChanging", Tabs(), HookOn<cl::TTabControl, &cl::TTabControl::OnChanging>, {sizeof(cl::TTabControl)}, 1, false},
};

const HandlerRow kToolBarRows[] = {
    {"OnButtonClick", Tools(), HookOn<cl::TToolBar, &cl::TToolBar::OnButtonClick>, {sizeof(cl::TToolBar)}},
};

const HandlerRow kDateTimePickerRows[] = {
    {"OnChange", Picker(), HookOn<cl::TDateTimePicker, &cl::TDateTimePicker::OnChange>, {sizeof(cl::TDateTimePicker)}},
};

// The test body these cases run is HandlerTable's Plays in the buttons' table, which must be
// linked into the same program; defining it again here would play the cases twice.
INSTANTIATE_TEST_SUITE_P(TrackBar, HandlerTable, HandlerCases(kTrackBarRows, kControlActions), HandlerCaseName);
INSTANTIATE_TEST_SUITE_P(UpDown, HandlerTable, HandlerCases(kUpDownRows, kControlActions), HandlerCaseName);
INSTANTIATE_TEST_SUITE_P(TabControl, HandlerTable, HandlerCases(kTabControlRows, kControlActions), HandlerCaseName);
INSTANTIATE_TEST_SUITE_P(ToolBar, HandlerTable, HandlerCases(kToolBarRows, kControlActions), HandlerCaseName);
INSTANTIATE_TEST_SUITE_P(DateTimePicker, HandlerTable, HandlerCases(kDateTimePickerRows, kControlActions),
                         HandlerCaseName);

} // namespace
