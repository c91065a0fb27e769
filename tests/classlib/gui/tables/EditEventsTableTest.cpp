// The edit's and the memo's events under every action a handler may take,
// OnEnter and OnExit among them, raised by the form's notice of the focus
// moving.
#include "tests/classlib/gui/tables/ControlRows.h"

#include "classlib/gui/stdctrls/TEdit.h"
#include "classlib/gui/stdctrls/TMemo.h"

namespace {

using namespace controlrows;

HandlerMaker Edit(GestureOf gesture) {
    return Place<cl::TEdit>(cl::Bounds(20, 20, 160, 24), std::move(gesture),
                            [](cl::TEdit& edit, HandlerStage&, HandlerGesture&) { edit.SetText(u"Text"); });
}

HandlerMaker Memo(GestureOf gesture) {
    return Place<cl::TMemo>(cl::Bounds(20, 20, 200, 100), std::move(gesture));
}

const HandlerRow kEditRows[] = {
    {"OnChange", Edit(Key('A')), HookOn<cl::TEdit, &cl::TEdit::OnChange>, {sizeof(cl::TEdit)}},
    {"OnKeyDown", Edit(Key('A')), HookOn<cl::TEdit, &cl::TEdit::OnKeyDown>, {sizeof(cl::TEdit)}},
    {"OnKeyPress", Edit(Key('A')), HookOn<cl::TEdit, &cl::TEdit::OnKeyPress>, {sizeof(cl::TEdit)}},
    {"OnKeyUp", Edit(Key('A')), HookOn<cl::TEdit, &cl::TEdit::OnKeyUp>, {sizeof(cl::TEdit)}},
    {"OnEnter", Edit(kClick), HookOn<cl::TEdit, &cl::TEdit::OnEnter>, {sizeof(cl::TEdit)}},
    {"OnExit", Edit(Key(VK_TAB)), HookOn<cl::TEdit, &cl::TEdit::OnExit>, {sizeof(cl::TEdit)}},
    {"OnClick", Edit(kClick), HookOn<cl::TEdit, &cl::TEdit::OnClick>, {sizeof(cl::TEdit)}},
    {"OnDblClick", Edit(kDoubleClick), HookOn<cl::TEdit, &cl::TEdit::OnDblClick>, {sizeof(cl::TEdit)}},
    {"OnMouseDown", Edit(kClick), HookOn<cl::TEdit, &cl::TEdit::OnMouseDown>, {sizeof(cl::TEdit)}},
    {"OnMouseUp", Edit(kClick), HookOn<cl::TEdit, &cl::TEdit::OnMouseUp>, {sizeof(cl::TEdit)}},
    {"OnMouseMove", Edit(kMoveOver), HookOn<cl::TEdit, &cl::TEdit::OnMouseMove>, {sizeof(cl::TEdit)}},
    {"OnMouseEnter", Edit(kMoveIn), HookOn<cl::TEdit, &cl::TEdit::OnMouseEnter>, {sizeof(cl::TEdit)}},
    {"OnMouseLeave", Edit(kMoveOut), HookOn<cl::TEdit, &cl::TEdit::OnMouseLeave>, {sizeof(cl::TEdit)}},
    {"OnMouseWheel", Edit(kWheel), HookOn<cl::TEdit, &cl::TEdit::OnMouseWheel>, {sizeof(cl::TEdit)}},
};

const HandlerRow kMemoRows[] = {
    {"OnChange", Memo(Key('A')), HookOn<cl::TMemo, &cl::TMemo::OnChange>, {sizeof(cl::TMemo)}},
    {"OnKeyDown", Memo(Key(VK_RETURN)), HookOn<cl::TMemo, &cl::TMemo::OnKeyDown>, {sizeof(cl::TMemo)}},
    {"OnKeyPress", Memo(Key(VK_RETURN)), HookOn<cl::TMemo, &cl::TMemo::OnKeyPress>, {sizeof(cl::TMemo)}},
    {"OnEnter", Memo(kClick), HookOn<cl::TMemo, &cl::TMemo::OnEnter>, {sizeof(cl::TMemo)}},
    {"OnExit", Memo(Key(VK_TAB)), HookOn<cl::TMemo, &cl::TMemo::OnExit>, {sizeof(cl::TMemo)}},
    {"OnMouseWheel", Memo(kWheel), HookOn<cl::TMemo, &cl::TMemo::OnMouseWheel>, {sizeof(cl::TMemo)}},
};

INSTANTIATE_TEST_SUITE_P(Edit, HandlerTable, HandlerCases(kEditRows, kControlActions), HandlerCaseName);
INSTANTIATE_TEST_SUITE_P(Memo, HandlerTable, HandlerCases(kMemoRows, kControlActions), HandlerCaseName);
// The caller's error, named: the edit outlives nothing of its typing or its focus.
// OnEnter, OnMouseDown and OnMouseEnter are left out: the focus change, the
// press and the tracking go on with the deleted edit.
INSTANTIATE_TEST_SUITE_P(EditNamed, HandlerTable,
                         NamedCases(kEditRows,
                                    {"OnChange", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnExit", "OnClick",
                                     "OnDblClick", "OnMouseUp", "OnMouseMove", "OnMouseLeave", "OnMouseWheel"}),
                         HandlerCaseName);

} // namespace
