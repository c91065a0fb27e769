// The control set's edit under every action a handler may take: a typed
// letter's change and keys, the focus coming by a click and going by Tab, and
// the press and the pointer over it.
#include "tests/classlib/gui/tables/ControlRows.h"

#include "controls/edits/TNxEdit.h"

#include <utility>

namespace {

using namespace controlrows;
using nx::TNxEdit;

HandlerMaker NxEditAt(GestureOf gesture) {
    return Place<TNxEdit>(cl::Bounds(20, 20, 160, 24), std::move(gesture),
                          [](TNxEdit& edit, HandlerStage&, HandlerGesture&) { edit.SetText(u"Text"); });
}

const HandlerRow kNxEditRows[] = {
    {"OnChange", NxEditAt(Key('A')), HookOn<TNxEdit, &TNxEdit::OnChange>, {sizeof(TNxEdit)}},
    {"OnKeyDown", NxEditAt(Key('A')), HookOn<TNxEdit, &TNxEdit::OnKeyDown>, {sizeof(TNxEdit)}},
    {"OnKeyPress", NxEditAt(Key('A')), HookOn<TNxEdit, &TNxEdit::OnKeyPress>, {sizeof(TNxEdit)}},
    {"OnKeyUp", NxEditAt(Key('A')), HookOn<TNxEdit, &TNxEdit::OnKeyUp>, {sizeof(TNxEdit)}},
    {"OnEnter", NxEditAt(kClick), HookOn<TNxEdit, &TNxEdit::OnEnter>, {sizeof(TNxEdit)}},
    {"OnExit", NxEditAt(Key(VK_TAB)), HookOn<TNxEdit, &TNxEdit::OnExit>, {sizeof(TNxEdit)}},
    {"OnMouseDown", NxEditAt(kClick), HookOn<TNxEdit, &TNxEdit::OnMouseDown>, {sizeof(TNxEdit)}},
    {"OnMouseMove", NxEditAt(kMoveOver), HookOn<TNxEdit, &TNxEdit::OnMouseMove>, {sizeof(TNxEdit)}},
};

INSTANTIATE_TEST_SUITE_P(NxEdit, HandlerTable, HandlerCases(kNxEditRows, kControlActions), HandlerCaseName);

} // namespace
