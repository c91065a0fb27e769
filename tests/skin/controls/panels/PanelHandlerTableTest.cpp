// The panels' table: every event a panel raises, by real input under Wine,
// with a handler that frees, hides or disables the panel or changes what it
// stands on (tests/skin/controls/HandlerActionTable.h).
#include "skin/controls/panels/TbsSkinExPanel.h"
#include "skin/controls/panels/TbsSkinPanel.h"
#include "tests/skin/controls/HandlerActionTable.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace panel_handler_table {

using skincontrols::TbsSkinExPanel;
using skincontrols::TbsSkinGroupBox;
using skintest::HandlerGesture;
using skintest::HandlerRow;
using skintest::HandlerStage;
using skintest::HookClick;
using skintest::HookMouseUp;

template <class Panel>
Panel* PlacePanel(HandlerStage& stage, bool skinned = true) {
    auto* panel = new Panel(stage.container);
    panel->SetParent(stage.container);
    panel->SetBounds(10, 10, 150, 100);
    panel->SetCaption(u"Options");
    if (skinned) panel->SetSkinData(stage.skin.get());
    panel->HandleNeeded();
    return panel;
}

template <class Panel>
void SetPanelSkin(cl::TControl& raiser, skincore::TbsSkinData* skin) {
    dynamic_cast<Panel&>(raiser).SetSkinData(skin);
}

// Where on the expandable panel the click goes: the middle of a caption
// button, or a point of its body.
using ExPanelPoint = std::function<cl::TPoint(TbsSkinExPanel& panel)>;

ExPanelPoint MiddleOfButton(int index) {
    return [index](TbsSkinExPanel& panel) { return skintest::CentreOf(panel.ButtonRect(index)); };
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
            std::move(hook),
            {sizeof(TbsSkinExPanel)},
            1,
            SetPanelSkin<TbsSkinExPanel>};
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
            std::move(hook),
            {sizeof(TbsSkinGroupBox)},
            1,
            SetPanelSkin<TbsSkinGroupBox>};
}

const HandlerRow kPanelRows[] = {
    ExPanelRow(
        "expandable panel OnClose",
        [](cl::TControl& raiser, std::function<void()> fire) {
            dynamic_cast<TbsSkinExPanel&>(raiser).OnClose = std::move(fire);
        },
        MiddleOfButton(TbsSkinExPanel::kCloseButton)),
    ExPanelRow(
        "expandable panel OnChangeRollState",
        [](cl::TControl& raiser, std::function<void()> fire) {
            dynamic_cast<TbsSkinExPanel&>(raiser).OnChangeRollState = std::move(fire);
        },
        MiddleOfButton(TbsSkinExPanel::kRollButton)),
    ExPanelRow("expandable panel OnMouseUp", HookMouseUp, Body()),
    ExPanelRow("expandable panel OnClick", HookClick, Body()),
    GroupBoxRow(
        "group box OnChecked",
        [](cl::TControl& raiser, std::function<void()> fire) {
            dynamic_cast<TbsSkinGroupBox&>(raiser).OnChecked = std::move(fire);
        },
        true),
    GroupBoxRow(
        "group box OnChangeRollUpState",
        [](cl::TControl& raiser, std::function<void()> fire) {
            dynamic_cast<TbsSkinGroupBox&>(raiser).OnChangeRollUpState = std::move(fire);
        },
        false),
    GroupBoxRow("group box OnMouseUp", HookMouseUp, true),
};

class PanelHandlerTable : public skintest::HandlerTable {};

TEST_P(PanelHandlerTable, NoPanelActsOrReadsAfterAHandlerFreedHidOrDisabledIt) {
    Play();
}

INSTANTIATE_TEST_SUITE_P(EveryEventAndAction, PanelHandlerTable, skintest::HandlerCases(kPanelRows),
                         skintest::HandlerCaseName);

} // namespace panel_handler_table
