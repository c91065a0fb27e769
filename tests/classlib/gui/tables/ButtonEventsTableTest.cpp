// The plain button's events under every action a handler may take.
#include "tests/support/gui/HandlerTable.h"

#include "classlib/gui/buttons/TButton.h"

namespace {

using namespace handlertable;

cl::TComponent* MakeButton(HandlerStage& stage, HandlerGesture& gesture) {
    auto* button = new cl::TButton(stage.container);
    button->SetParent(stage.container);
    button->SetBounds(20, 20, 120, 40);
    button->SetCaption(u"Raiser");
    gesture.What = HandlerGesture::Click;
    gesture.From = {60, 20};
    return button;
}

const HandlerRow kButtonRows[] = {
    {"OnClick",
     MakeButton,
     [](cl::TComponent& raiser, std::function<void()> fire) {
         static_cast<cl::TButton&>(raiser).OnClick = [fire](cl::TObject*) { fire(); };
     },
     {sizeof(cl::TButton)}},
};

TEST_P(HandlerTable, PlainButton) {
    PlayHandlerRow(*std::get<0>(GetParam()), std::get<1>(GetParam()), {});
}

INSTANTIATE_TEST_SUITE_P(Button, HandlerTable,
                         HandlerCases(kButtonRows, {std::begin(kEveryAction), std::end(kEveryAction)}),
                         HandlerCaseName);
// The caller's error, named: the button outlives nothing of its click.
INSTANTIATE_TEST_SUITE_P(ButtonNamed, HandlerTable, HandlerCases(kButtonRows, {HandlerAction::DeleteRaiser}),
                         HandlerCaseName);

} // namespace
