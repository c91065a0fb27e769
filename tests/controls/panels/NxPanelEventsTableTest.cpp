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

template <auto Member>
void HookNxPanel(cl::TComponent& raiser, std::function<void()> fire) {
    HookOn<TNxPanel, Member>(raiser, std::move(fire));
}

const HandlerRow kNxPanelRows[] = {
    {"OnClick", NxPanelAt(kClick), HookNxPanel<&TNxPanel::OnClick>, {sizeof(TNxPanel)}},
    {"OnDblClick", NxPanelAt(kDoubleClick), HookNxPanel<&TNxPanel::OnDblClick>, {sizeof(TNxPanel)}},
    {"OnMouseDown", NxPanelAt(kClick), HookNxPanel<&TNxPanel::OnMouseDown>, {sizeof(TNxPanel)}},
    {"OnMouseUp", NxPanelAt(kClick), HookNxPanel<&TNxPanel::OnMouseUp>, {sizeof(TNxPanel)}},
    {"OnMouseMove", NxPanelAt(kMoveOver), HookNxPanel<&TNxPanel::OnMouseMove>, {sizeof(TNxPanel)}},
    {"OnMouseEnter", NxPanelAt(kMoveIn), HookNxPanel<&TNxPanel::OnMouseEnter>, {sizeof(TNxPanel)}},
    {"OnMouseLeave", NxPanelAt(kMoveOut), HookNxPanel<&TNxPanel::OnMouseLeave>, {sizeof(TNxPanel)}},
};

INSTANTIATE_TEST_SUITE_P(NxPanel, HandlerTable, HandlerCases(kNxPanelRows, kControlActions), HandlerCaseName);

} // namespace
