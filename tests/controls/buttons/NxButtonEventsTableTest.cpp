// The control set's button under every action a handler may take: its click
// by the mouse, Space, Enter, Esc on a cancel button and its accelerator, and
// the press, pointer, key and focus events every control has.
#include "tests/classlib/gui/tables/ControlRows.h"

#include "controls/buttons/TNxButton.h"

#include <utility>

namespace {

using namespace controlrows;
using nx::TNxButton;

// The button on the stage, captioned with an accelerator; a cancel button
// where the row's key is Esc.
HandlerMaker Button(GestureOf gesture) {
    return Place<TNxButton>(cl::Bounds(20, 20, 120, 40), std::move(gesture),
                            [](TNxButton& button, HandlerStage&, HandlerGesture& g) {
                                button.SetCaption(u"&Raiser");
                                button.SetCancel(g.What == HandlerGesture::Keys && g.Key == VK_ESCAPE);
                            });
}

// Alt and the caption's underlined letter, with the focus on the button.
const GestureOf kAccelerator = [](HandlerGesture& g, int, int) {
    g.What = HandlerGesture::Keys;
    g.Modifier = VK_MENU;
    g.Key = 'R';
};

const std::vector<std::size_t> kSizes{sizeof(TNxButton)};

const HandlerRow kNxButtonRows[] = {
    {"OnClick by a click", Button(kClick), HookOn<TNxButton, &TNxButton::OnClick>, kSizes},
    {"OnClick by Space", Button(Key(VK_SPACE)), HookOn<TNxButton, &TNxButton::OnClick>, kSizes},
    {"OnClick by Enter", Button(Key(VK_RETURN)), HookOn<TNxButton, &TNxButton::OnClick>, kSizes},
    {"OnClick by Esc on a cancel button", Button(Key(VK_ESCAPE)), HookOn<TNxButton, &TNxButton::OnClick>, kSizes},
    {"OnClick by its accelerator", Button(kAccelerator), HookOn<TNxButton, &TNxButton::OnClick>, kSizes},
    {"OnMouseDown", Button(kClick), HookOn<TNxButton, &TNxButton::OnMouseDown>, kSizes},
    {"OnMouseUp", Button(kClick), HookOn<TNxButton, &TNxButton::OnMouseUp>, kSizes},
    {"OnMouseEnter", Button(kMoveIn), HookOn<TNxButton, &TNxButton::OnMouseEnter>, kSizes},
    {"OnMouseLeave", Button(kMoveOut), HookOn<TNxButton, &TNxButton::OnMouseLeave>, kSizes},
    {"OnKeyDown", Button(Key('A')), HookOn<TNxButton, &TNxButton::OnKeyDown>, kSizes},
    {"OnEnter", Button(kClick), HookOn<TNxButton, &TNxButton::OnEnter>, kSizes, 1, false},
    {"OnExit", Button(Key(VK_TAB)), HookOn<TNxButton, &TNxButton::OnExit>, kSizes},
};

TEST_P(HandlerTable, Plays) {
    PlayHandlerRow(*std::get<0>(GetParam()), std::get<1>(GetParam()), SetUpStage);
}

INSTANTIATE_TEST_SUITE_P(NxButton, HandlerTable, HandlerCases(kNxButtonRows, kControlActions), HandlerCaseName);

} // namespace
