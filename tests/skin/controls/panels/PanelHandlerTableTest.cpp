// The panels' table: every event a panel raises, by real input under Wine,
// with a handler that frees, hides or disables the panel or changes what it
// stands on (tests/skin/controls/RaiserActionTable.h).
#include "skin/controls/panels/TbsSkinExPanel.h"
#include "skin/controls/panels/TbsSkinPanel.h"
#include "tests/skin/controls/RaiserActionTable.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace panel_handler_table {

using skincontrols::TbsSkinExPanel;
using skincontrols::TbsSkinGroupBox;
using skintest::HookClick;
using skintest::HookDblClick;
using skintest::HookMouseDown;
using skintest::HookMouseUp;
using skintest::RaiserEvent;
using skintest::RaiserStage;

template <class Panel>
Panel* PlacePanel(RaiserStage& stage, bool skinned = true) {
    auto* panel = new Panel(stage.container);
    panel->SetParent(stage.container);
    panel->SetBounds(10, 10, 150, 100);
    panel->SetCaption(u"Options");
    if (skinned) panel->SetSkinData(stage.skin);
    panel->HandleNeeded();
    return panel;
}

template <class Panel>
void SetPanelSkin(cl::TControl& raiser, skincore::TbsSkinData* skin) {
    dynamic_cast<Panel&>(raiser).SetSkinData(skin);
}

std::function<cl::TPoint(cl::TControl&)> MiddleOfButton(int index) {
    return [index](cl::TControl& raiser) {
        const cl::TRect r = dynamic_cast<TbsSkinExPanel&>(raiser).ButtonRect(index);
        return cl::TPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    };
}

RaiserEvent ExPanelEvent(const char* name, decltype(RaiserEvent::hook) hook, decltype(RaiserEvent::at) at) {
    return {name,
            [](RaiserStage& stage) { return PlacePanel<TbsSkinExPanel>(stage); },
            std::move(hook),
            skintest::ClickAt,
            std::move(at),
            SetPanelSkin<TbsSkinExPanel>,
            sizeof(TbsSkinExPanel)};
}

RaiserEvent GroupBoxEvent(const char* name, decltype(RaiserEvent::hook) hook, bool checked) {
    return {name,
            [checked](RaiserStage& stage) {
                // The band a click toggles is the default look's.
                TbsSkinGroupBox* box = PlacePanel<TbsSkinGroupBox>(stage, false);
                if (checked)
                    box->SetCheckedMode(true);
                else
                    box->SetRollUpMode(true);
                return box;
            },
            std::move(hook),
            skintest::ClickAt,
            skintest::At(10, 10),
            SetPanelSkin<TbsSkinGroupBox>,
            sizeof(TbsSkinGroupBox)};
}

TEST(PanelHandlerTable, NoPanelActsOrReadsAfterAHandlerFreedHidOrDisabledIt) {
    const std::vector<RaiserEvent> events = {
        ExPanelEvent(
            "expandable panel OnClose",
            [](cl::TControl& raiser, std::function<void()> handler) {
                dynamic_cast<TbsSkinExPanel&>(raiser).OnClose = std::move(handler);
            },
            MiddleOfButton(TbsSkinExPanel::kCloseButton)),
        ExPanelEvent(
            "expandable panel OnChangeRollState",
            [](cl::TControl& raiser, std::function<void()> handler) {
                dynamic_cast<TbsSkinExPanel&>(raiser).OnChangeRollState = std::move(handler);
            },
            MiddleOfButton(TbsSkinExPanel::kRollButton)),
        ExPanelEvent("expandable panel OnMouseUp", HookMouseUp, skintest::At(60, 60)),
        ExPanelEvent("expandable panel OnClick", HookClick, skintest::At(60, 60)),
        GroupBoxEvent(
            "group box OnChecked",
            [](cl::TControl& raiser, std::function<void()> handler) {
                dynamic_cast<TbsSkinGroupBox&>(raiser).OnChecked = std::move(handler);
            },
            true),
        GroupBoxEvent(
            "group box OnChangeRollUpState",
            [](cl::TControl& raiser, std::function<void()> handler) {
                dynamic_cast<TbsSkinGroupBox&>(raiser).OnChangeRollUpState = std::move(handler);
            },
            false),
        GroupBoxEvent("group box OnMouseUp", HookMouseUp, true),
    };
    skintest::RunRaiserTable(events);
}

} // namespace panel_handler_table
