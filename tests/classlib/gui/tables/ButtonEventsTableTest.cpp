// The buttons' events under every action a handler may take: the push
// button, the check box and the radio button.
#include "tests/classlib/gui/tables/ControlRows.h"

#include "classlib/gui/buttons/TButton.h"
#include "classlib/gui/buttons/TCheckBox.h"
#include "classlib/gui/buttons/TRadioButton.h"

#include <string>
#include <string_view>

namespace {

using namespace controlrows;

// The gestures count from the button's own corner, and these bounds leave them room: kMoveIn
// starts 8 to the left of the button, which is 12 inside the container, and kMoveOut ends at 120 +
// 12 = 132, beyond its right edge. A left margin under 8 would put the start of kMoveIn outside
// the container.
const cl::TRect kButtonBounds = cl::Bounds(20, 20, 120, 40);

// Makes no control by itself: it returns a maker that Place builds, and a new button is created
// whenever that maker runs. Control can be any class with the members Place uses and a SetCaption.
template <class Control>
HandlerMaker Button(GestureOf gesture) {
    // The caption is set in Place's prepare step, after the gesture has been filled in, and leaves
    // the gesture as it is.
    return Place<Control>(kButtonBounds, std::move(gesture),
                          [](Control& button, HandlerStage&, HandlerGesture&) { button.SetCaption(u"Raiser"); });
}

// Rows with the same gesture differ in the event they hook: one click serves OnMouseDown,
// OnMouseUp and OnEnter. The first string is also a key, as NamedCases picks rows by its exact
// text, so a renamed row drops out of that selection without an error. OnKeyDown, OnKeyPress and
// OnKeyUp use a letter, while OnExit needs Tab to send the focus away.
const HandlerRow kButtonRows[] = {
    {"OnClick",
     Button<cl::TButton>(ClickAt(60, 20)),
     HookOn<cl::TButton, &cl::TButton::OnClick>,
     {sizeof(cl::TButton)}},
    {"OnClick by Space",
     Button<cl::TButton>(Key(VK_SPACE)),
     HookOn<cl::TButton, &cl::TButton::OnClick>,
     {sizeof(cl::TButton)}},
    {"OnMouseDown", Button<cl::TButton>(kClick), HookOn<cl::TButton, &cl::TButton::OnMouseDown>, {sizeof(cl::TButton)}},
    {"OnMouseUp", Button<cl::TButton>(kClick), HookOn<cl::TButton, &cl::TButton::OnMouseUp>, {sizeof(cl::TButton)}},
    {"OnMouseMove",
     Button<cl::TButton>(kMoveOver),
     HookOn<cl::TButton, &cl::TButton::OnMouseMove>,
     {sizeof(cl::TButton)}},
    {"OnMouseEnter",
     Button<cl::TButton>(kMoveIn),
     HookOn<cl::TButton, &cl::TButton::OnMouseEnter>,
     {sizeof(cl::TButton)}},
    {"OnMouseLeave",
     Button<cl::TButton>(kMoveOut),
     HookOn<cl::TButton, &cl::TButton::OnMouseLeave>,
     {sizeof(cl::TButton)}},
    {"OnMouseWheel",
     Button<cl::TButton>(kWheel),
     HookOn<cl::TButton, &cl::TButton::OnMouseWheel>,
     {sizeof(cl::TButton)}},
    {"OnKeyDown", Button<cl::TButton>(Key('A')), HookOn<cl::TButton, &cl::TButton::OnKeyDown>, {sizeof(cl::TButton)}},
    {"OnKeyPress", Button<cl::TButton>(Key('A')), HookOn<cl::TButton, &cl::TButton::OnKeyPress>, {sizeof(cl::TButton)}},
    {"OnKeyUp", Button<cl::TButton>(Key('A')), HookOn<cl::TButton, &cl::TButton::OnKeyUp>, {sizeof(cl::TButton)}},
    {"OnEnter", Button<cl::TButton>(kClick), HookOn<cl::TButton, &cl::TButton::OnEnter>, {sizeof(cl::TButton)}},
    {"OnExit", Button<cl::TButton>(Key(VK_TAB)), HookOn<cl::TButton, &cl::TButton::OnExit>, {sizeof(cl::TButton)}},
};

// The key rows press Space, not a letter as the push button's do, because Space is the key that
// toggles a check box. CheckBoxTable below relies on it: with a letter, its OnKeyDown case would
// stay unchecked whatever the handler did. It also finds its rows by the names "OnMouseDown" and
// "OnKeyDown".
const HandlerRow kCheckBoxRows[] = {
    {"OnClick", Button<cl::TCheckBox>(kClick), HookOn<cl::TCheckBox, &cl::TCheckBox::OnClick>, {sizeof(cl::TCheckBox)}},
    {"OnClick by Space",
     Button<cl::TCheckBox>(Key(VK_SPACE)),
     HookOn<cl::TCheckBox, &cl::TCheckBox::OnClick>,
     {sizeof(cl::TCheckBox)}},
    {"OnMouseDown",
     Button<cl::TCheckBox>(kClick),
     HookOn<cl::TCheckBox, &cl::TCheckBox::OnMouseDown>,
     {sizeof(cl::TCheckBox)}},
    {"OnMouseUp",
     Button<cl::TCheckBox>(kClick),
     HookOn<cl::TCheckBox, &cl::TCheckBox::OnMouseUp>,
     {sizeof(cl::TCheckBox)}},
    {"OnKeyDown",
     Button<cl::TCheckBox>(Key(VK_SPACE)),
     HookOn<cl::TCheckBox, &cl::TCheckBox::OnKeyDown>,
     {sizeof(cl::TCheckBox)}},
    {"OnKeyUp",
     Button<cl::TCheckBox>(Key(VK_SPACE)),
     HookOn<cl::TCheckBox, &cl::TCheckBox::OnKeyUp>,
     {sizeof(cl::TCheckBox)}},
    {"OnEnter", Button<cl::TCheckBox>(kClick), HookOn<cl::TCheckBox, &cl::TCheckBox::OnEnter>, {sizeof(cl::TCheckBox)}},
    {"OnExit",
     Button<cl::TCheckBox>(Key(VK_TAB)),
     HookOn<cl::TCheckBox, &cl::TCheckBox::OnExit>,
     {sizeof(cl::TCheckBox)}},
};

// The OnClick row spells out two last fields that the other rows leave at the defaults of
// HandlerRow.
const HandlerRow kRadioButtonRows[] = {
    {"OnClick",
     Button<cl::TRadioButton>(kClick),
     HookOn<cl::TRadioButton, &cl::TRadioButton::OnClick>,
     {sizeof(cl::TRadioButton)},
     1,
     false},
    {"OnMouseDown",
     Button<cl::TRadioButton>(kClick),
     HookOn<cl::TRadioButton, &cl::TRadioButton::OnMouseDown>,
     {sizeof(cl::TRadioButton)}},
    {"OnEnter",
     Button<cl::TRadioButton>(kClick),
     HookOn<cl::TRadioButton, &cl::TRadioButton::OnEnter>,
     {sizeof(cl::TRadioButton)}},
};

// The program's one test of the table: every family's instantiation plays it.
TEST_P(HandlerTable, Plays) {
    // The parameter is a pair: a pointer to a row, so the tables must outlive the tests, and the
    // action its handler takes. SetUpStage has to run before the row's maker, because Place gives
    // the raiser the popup menu that SetUpStage stores in ReferredPopup().
    PlayHandlerRow(*std::get<0>(GetParam()), std::get<1>(GetParam()), SetUpStage);
}

// The prefix keeps the families apart in the test names, since rows such as "OnClick" and
// "OnEnter" occur in all three.
INSTANTIATE_TEST_SUITE_P(Button, HandlerTable, HandlerCases(kButtonRows, kControlActions), HandlerCaseName);
INSTANTIATE_TEST_SUITE_P(CheckBox, HandlerTable, HandlerCases(kCheckBoxRows, kControlActions), HandlerCaseName);
INSTANTIATE_TEST_SUITE_P(RadioButton, HandlerTable, HandlerCases(kRadioButtonRows, kControlActions), HandlerCaseName);
// A check box taken from the user by its own press, with the mouse or the
// space bar (hidden, its container hidden, disabled), stays as it was: the
// release that ends the press toggles nothing.
TEST(CheckBoxTable, TakenAwayByItsPressDoesNotToggle) {
    for (const HandlerRow& row : kCheckBoxRows) {
        // Only the rows hooked on a press qualify, as the handler must act while the button or key
        // is still down. Comparing through string_view compares the text and not the pointers.
        if (std::string_view(row.event) != "OnMouseDown" && std::string_view(row.event) != "OnKeyDown") continue;
        // Two rows under three actions make six plays inside one test.
        for (const HandlerAction action :
             {HandlerAction::HideContainer, HandlerAction::HideRaiser, HandlerAction::Disable}) {
            // Without the trace a failure would not tell which of the six plays it came from.
            SCOPED_TRACE(std::string(row.event) + " " + NameOf(action));
            PlayHandlerRow(row, action, SetUpStage, [](HandlerStage& stage) {
                // The cast holds because every row of this table makes a TCheckBox. No step sets a
                // state beforehand, so unchecked is how the box began, and a release that still
                // toggled would show up here.
                EXPECT_EQ(static_cast<cl::TCheckBox*>(stage.raiser)->State(), cl::cbUnchecked);
            });
        }
    }
}

// The caller's error, named: the button outlives nothing of its click.
// OnEnter is left out: the focus change goes on with the deleted button.
INSTANTIATE_TEST_SUITE_P(ButtonNamed, HandlerTable,
                         NamedCases(kButtonRows, {"OnClick", "OnClick by Space", "OnMouseDown", "OnMouseUp",
                                                  "OnMouseMove", "OnMouseEnter", "OnMouseLeave", "OnMouseWheel",
                                                  "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnExit"}),
                         HandlerCaseName);

} // namespace
