// The panel's, the paint box's, the image's and the label's events under every
// action a handler may take.
#include "tests/classlib/gui/tables/ControlRows.h"

#include "classlib/gui/extctrls/TImage.h"
#include "classlib/gui/extctrls/TLabel.h"
#include "classlib/gui/extctrls/TPaintBox.h"
#include "classlib/gui/extctrls/TPanel.h"

#include <type_traits>

namespace {

using namespace controlrows;

// One maker serves four control types. The panel and the image need no preparation, so for them
// both branches below drop out and the lambda does nothing.
template <class Control>
HandlerMaker At(GestureOf gesture) {
    return Place<Control>(cl::Bounds(20, 20, 120, 60), std::move(gesture),
                          [](Control& control, HandlerStage&, HandlerGesture& g) {
                              // The test has to be if constexpr: a discarded branch is not
                              // instantiated, so the other controls need not have the label's
                              // methods.
                              if constexpr (std::is_same_v<Control, cl::TLabel>) {
                                  // Switched off before the caption is set; otherwise the label
                                  // would shrink to its text and the mouse gestures could miss the
                                  // 120 by 60 area.
                                  control.SetAutoSize(false);
                                  control.SetCaption(u"Raiser");
                              }
                              if constexpr (std::is_same_v<Control, cl::TPaintBox>) {
                                  // Fills in the action that kRepaint leaves open, now that there
                                  // is a control to repaint. As What is read here, the gesture
                                  // must have been applied to g already.
                                  if (g.What == HandlerGesture::Call) g.Raise = [&control] { control.Repaint(); };
                              }
                          });
}

const GestureOf kRepaint = [](HandlerGesture& g, int, int) { g.What = HandlerGesture::Call; };

// Builds a row from a control, an event and a gesture, and takes the row's name from the event.
// ROW(cl::TPanel, OnClick, kClick) gives the name "OnClick", At<cl::TPanel>(kClick), the hook for
// &cl::TPanel::OnClick and the size of cl::TPanel. Members after the size keep their defaults.
#define ROW(Control, Event, gesture)                                                                                   \
    {                                                                                                                  \
#Event, At < Control>(gesture), HookOn < Control, &Control::Event>, {                                          \
            sizeof(Control)                                                                                            \
        }                                                                                                              \
    }

// The names made by the macro are the strings that NamedCases looks for below, so renaming an
// event here changes what has to be listed there.
const HandlerRow kPanelRows[] = {
    ROW(cl::TPanel, OnClick, kClick),        ROW(cl::TPanel, OnDblClick, kDoubleClick),
    ROW(cl::TPanel, OnMouseDown, kClick),    ROW(cl::TPanel, OnMouseUp, kClick),
    ROW(cl::TPanel, OnMouseMove, kMoveOver), ROW(cl::TPanel, OnMouseEnter, kMoveIn),
    ROW(cl::TPanel, OnMouseLeave, kMoveOut),
};

// The OnPaint row is written out because it uses HookOnFirst and sets two members after the size,
// neither of which ROW can express. Its event comes from a repaint and not from the mouse.
const HandlerRow kPaintBoxRows[] = {
    {"OnPaint",
     At<cl::TPaintBox>(kRepaint),
     HookOnFirst<cl::TPaintBox, &cl::TPaintBox::OnPaint>,
     {sizeof(cl::TPaintBox)},
     1,
     false},
    ROW(cl::TPaintBox, OnClick, kClick),
    ROW(cl::TPaintBox, OnDblClick, kDoubleClick),
    ROW(cl::TPaintBox, OnMouseDown, kClick),
    ROW(cl::TPaintBox, OnMouseUp, kClick),
    ROW(cl::TPaintBox, OnMouseMove, kMoveOver),
    ROW(cl::TPaintBox, OnMouseEnter, kMoveIn),
    ROW(cl::TPaintBox, OnMouseLeave, kMoveOut),
};

const HandlerRow kImageRows[] = {
    ROW(cl::TImage, OnClick, kClick),
    ROW(cl::TImage, OnDblClick, kDoubleClick),
    ROW(cl::TImage, OnMouseDown, kClick),
};

const HandlerRow kLabelRows[] = {
    ROW(cl::TLabel, OnClick, kClick),
    ROW(cl::TLabel, OnDblClick, kDoubleClick),
    ROW(cl::TLabel, OnMouseEnter, kMoveIn),
    ROW(cl::TLabel, OnMouseLeave, kMoveOut),
};

#undef ROW

INSTANTIATE_TEST_SUITE_P(Panel, HandlerTable, HandlerCases(kPanelRows, kControlActions), HandlerCaseName);
INSTANTIATE_TEST_SUITE_P(PaintBox, HandlerTable, HandlerCases(kPaintBoxRows, kControlActions), HandlerCaseName);
INSTANTIATE_TEST_SUITE_P(Image, HandlerTable, HandlerCases(kImageRows, kControlActions), HandlerCaseName);
INSTANTIATE_TEST_SUITE_P(Label, HandlerTable, HandlerCases(kLabelRows, kControlActions), HandlerCaseName);
// The caller's error, named: the panel outlives nothing of its mouse.
// OnMouseUp and OnMouseMove are left out: the release and the tracking go on
// with the deleted panel.
INSTANTIATE_TEST_SUITE_P(PanelNamed, HandlerTable,
                         NamedCases(kPanelRows,
                                    {"OnClick", "OnDblClick", "OnMouseDown", "OnMouseEnter", "OnMouseLeave"}),
                         HandlerCaseName);

} // namespace
