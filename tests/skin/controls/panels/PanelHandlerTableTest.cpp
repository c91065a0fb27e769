// The panels' table: every event a panel raises, by real input under Wine,
// with every action a handler may take (tests/support/gui/HandlerTable.h) on
// the skinned stage.
#include "skin/controls/panels/TbsSkinExPanel.h"
#include "skin/controls/panels/TbsSkinPaintPanel.h"
#include "skin/controls/panels/TbsSkinPanel.h"
#include "tests/skin/controls/SkinHandlerStage.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace panel_handler_table {

using skincontrols::TbsSkinExPanel;
using skincontrols::TbsSkinGroupBox;
using skincontrols::TbsSkinPaintPanel;
using skincontrols::TbsSkinPanel;
using skintest::HandlerGesture;
using skintest::HandlerRow;
using skintest::HandlerStage;

template <class Panel>
Panel* PlacePanel(HandlerStage& stage, bool skinned = true) {
    auto* panel = new Panel(stage.container);
    panel->SetParent(stage.container);
    panel->SetBounds(10, 10, 150, 100);
    panel->SetCaption(u"Options");
    if (skinned) panel->SetSkinData(skintest::StageSkin());
    panel->HandleNeeded();
    return panel;
}

// Where on the expandable panel the click goes: the middle of a caption
// button, or a point of its body.
using ExPanelPoint = std::function<cl::TPoint(TbsSkinExPanel& panel)>;

ExPanelPoint MiddleOfButton(int index) {
    return [index](TbsSkinExPanel& panel) { return handlertable::CentreOf(panel.ButtonRect(index)); };
}

ExPanelPoint Body() {
    return [](TbsSkinExPanel&) { return cl::TPoint{60, 60}; };
}

HandlerRow ExPanelRow(const char* event, skintest::HandlerHook hook, ExPanelPoint at) {
    return {event,
            [at = std::move(at)](HandlerStage& stage, HandlerGesture& gesture) {
                TbsSkinExPanel* panel = PlacePanel<TbsSkinExPanel>(stage);
                gesture.From = at(*panel);
                return panel;
            },
            std::move(hook), skintest::WithSkinSize({sizeof(TbsSkinExPanel)})};
}

HandlerRow GroupBoxRow(const char* event, skintest::HandlerHook hook, bool checked) {
    return {event,
            [checked](HandlerStage& stage, HandlerGesture& gesture) {
                // The band a click toggles is the default look's.
                TbsSkinGroupBox* box = PlacePanel<TbsSkinGroupBox>(stage, false);
                if (checked)
                    box->SetCheckedMode(true);
                else
                    box->SetRollUpMode(true);
                gesture.From = {10, 10};
                return box;
            },
            std::move(hook), skintest::WithSkinSize({sizeof(TbsSkinGroupBox)})};
}

const HandlerRow kPanelRows[] = {
    ExPanelRow(
        "expandable panel OnClose",
        [](cl::TComponent& raiser, std::function<void()> fire) {
            dynamic_cast<TbsSkinExPanel&>(raiser).OnClose = std::move(fire);
        },
        MiddleOfButton(TbsSkinExPanel::kCloseButton)),
    ExPanelRow(
        "expandable panel OnChangeRollState",
        [](cl::TComponent& raiser, std::function<void()> fire) {
            dynamic_cast<TbsSkinExPanel&>(raiser).OnChangeRollState = std::move(fire);
        },
        MiddleOfButton(TbsSkinExPanel::kRollButton)),
    ExPanelRow("expandable panel OnMouseUp", skintest::HookMouseUp<TbsSkinExPanel>, Body()),
    ExPanelRow("expandable panel OnClick", skintest::HookClick<TbsSkinExPanel>, Body()),
    GroupBoxRow(
        "group box OnChecked",
        [](cl::TComponent& raiser, std::function<void()> fire) {
            dynamic_cast<TbsSkinGroupBox&>(raiser).OnChecked = std::move(fire);
        },
        true),
    GroupBoxRow(
        "group box OnChangeRollUpState",
        [](cl::TComponent& raiser, std::function<void()> fire) {
            dynamic_cast<TbsSkinGroupBox&>(raiser).OnChangeRollUpState = std::move(fire);
        },
        false),
    GroupBoxRow("group box OnMouseUp", skintest::HookMouseUp<TbsSkinGroupBox>, true),
};

// A plain skinned panel pressed, clicked twice or passed over in its body.
HandlerRow BodyRow(const char* event, skintest::HandlerHook hook, HandlerGesture::Kind kind) {
    return {event,
            [kind](HandlerStage& stage, HandlerGesture& gesture) {
                gesture.What = kind;
                gesture.From = {40, 50};
                gesture.To = {120, 80};
                return PlacePanel<TbsSkinPanel>(stage);
            },
            std::move(hook), skintest::WithSkinSize({sizeof(TbsSkinPanel)})};
}

// The paint panel's own paint, raised by a repaint of the panel.
HandlerRow PaintPanelRow() {
    return {"paint panel OnPanelPaint",
            [](HandlerStage& stage, HandlerGesture& gesture) {
                auto* panel = PlacePanel<TbsSkinPaintPanel>(stage);
                gesture.What = HandlerGesture::Call;
                gesture.Raise = [panel, alive = cl::Survival{panel}] {
                    if (alive) panel->Repaint();
                };
                return panel;
            },
            skintest::HookEvent(&TbsSkinPaintPanel::OnPanelPaint), skintest::WithSkinSize({sizeof(TbsSkinPaintPanel)})};
}

// The events every control has, on the plain and the paint panel: a panel
// deleted outright from these does not outlive it (the caller's error, which
// the library names): no named cases.
const HandlerRow kPanelControlRows[] = {
    BodyRow("panel OnClick", skintest::HookClick<TbsSkinPanel>, HandlerGesture::Click),
    BodyRow("panel OnDblClick", skintest::HookDblClick<TbsSkinPanel>, HandlerGesture::DoubleClick),
    BodyRow("panel OnMouseDown", skintest::HookMouseDown<TbsSkinPanel>, HandlerGesture::Click),
    BodyRow("panel OnMouseMove", skintest::HookEvent(&TbsSkinPanel::OnMouseMove), HandlerGesture::Move),
};

const HandlerRow kPaintRows[] = {PaintPanelRow()};

// A skinned panel aligned beside a splitter the user drags: the drag resizes
// it. A panel deleted outright from that resize does not outlive it (the
// caller's error, which the library names): no named case.
const HandlerRow kPanelResizeRows[] = {
    {"panel OnResize by a splitter drag",
     [](HandlerStage& stage, HandlerGesture& gesture) {
         auto* panel = PlacePanel<TbsSkinPanel>(stage);
         skintest::BesideASplitter(*panel, stage, gesture);
         return panel;
     },
     skintest::HookEvent(&TbsSkinPanel::OnResize),
     skintest::WithSkinSize({sizeof(TbsSkinPanel), sizeof(cl::TSplitter)}), 1, false},
};

// The actions after which the panel paints no more: one disabled or moved to
// another parent is painted again, as it must be.
std::vector<handlertable::HandlerAction> ActionsThatEndThePaints() {
    return skintest::EveryActionBut({handlertable::HandlerAction::Disable, handlertable::HandlerAction::ReparentRaiser,
                                     handlertable::HandlerAction::ReparentContainer});
}

class PanelHandlerTable : public skintest::SkinHandlerTable {};

TEST_P(PanelHandlerTable, NoPanelActsOrReadsAfterAHandlerFreedHidOrDisabledIt) {
    Play();
}

INSTANTIATE_TEST_SUITE_P(EveryEventAndAction, PanelHandlerTable,
                         handlertable::HandlerCases(kPanelRows, skintest::EveryAction()),
                         handlertable::HandlerCaseName);
INSTANTIATE_TEST_SUITE_P(ControlEvents, PanelHandlerTable,
                         handlertable::HandlerCases(kPanelControlRows, skintest::EveryAction()),
                         handlertable::HandlerCaseName);
INSTANTIATE_TEST_SUITE_P(Paint, PanelHandlerTable, handlertable::HandlerCases(kPaintRows, ActionsThatEndThePaints()),
                         handlertable::HandlerCaseName);
INSTANTIATE_TEST_SUITE_P(Resize, PanelHandlerTable,
                         handlertable::HandlerCases(kPanelResizeRows, skintest::EveryAction()),
                         handlertable::HandlerCaseName);
// The caller's error, named: the panel outlives its own outright delete.
INSTANTIATE_TEST_SUITE_P(Named, PanelHandlerTable, handlertable::HandlerCases(kPanelRows, skintest::NamedDelete()),
                         handlertable::HandlerCaseName);

} // namespace panel_handler_table
