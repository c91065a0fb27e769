// The control set's panel under every action a handler may take: its click,
// double click, press and release, and the pointer coming, moving and going.
#include "tests/classlib/gui/tables/ControlRows.h"

#include "controls/panels/TNxPanel.h"

#include <utility>

namespace {

using namespace controlrows;
using nx::TNxPanel;

HandlerMaker NxPanelAt(GestureOf gesture) {
    return Place<TNxPanel>(cl::Bounds(20, 20, 140, 80), std::move(gesture));
}

const HandlerRow kNxPanelRows[] = {
    {"OnClick", NxPanelAt(kClick), HookOn<TNxPanel, &TNxPanel::OnClick>, {sizeof(TNxPanel)}},
    {"OnDblClick", NxPanelAt(kDoubleClick), HookOn<TNxPanel, &TNxPanel::OnDblClick>, {sizeof(TNxPanel)}},
    {"OnMouseDown", NxPanelAt(kClick), HookOn<TNxPanel, &TNxPanel::OnMouseDown>, {sizeof(TNxPanel)}},
    {"OnMouseUp", NxPanelAt(kClick), HookOn<TNxPanel, &TNxPanel::OnMouseUp>, {sizeof(TNxPanel)}},
    {"OnMouseMove", NxPanelAt(kMoveOver), HookOn<TNxPanel, &TNxPanel::OnMouseMove>, {sizeof(TNxPanel)}},
    {"OnMouseEnter", NxPanelAt(kMoveIn), HookOn<TNxPanel, &TNxPanel::OnMouseEnter>, {sizeof(TNxPanel)}},
    {"OnMouseLeave", NxPanelAt(kMoveOut), HookOn<TNxPanel, &TNxPanel::OnMouseLeave>, {sizeof(TNxPanel)}},
};

INSTANTIATE_TEST_SUITE_P(NxPanel, HandlerTable, HandlerCases(kNxPanelRows, kControlActions), HandlerCaseName);

} // namespace
