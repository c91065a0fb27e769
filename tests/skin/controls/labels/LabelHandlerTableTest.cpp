// The labels' table: every event a label raises, by real input under Wine,
// with every action a handler may take (tests/support/gui/HandlerTable.h) on
// the skinned stage. A link label opens its address only when its click left
// it there, shown and enabled.
#include "classlib/gui/forms/LinkLauncher.h"
#include "skin/controls/labels/TbsSkinLinkLabel.h"
#include "skin/controls/labels/TbsSkinStdLabel.h"
#include "tests/skin/controls/SkinHandlerStage.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace label_handler_table {

using handlertable::HandlerAction;
using skincontrols::TbsSkinLinkLabel;
using skincontrols::TbsSkinStdLabel;
using skintest::HandlerGesture;
using skintest::HandlerRow;
using skintest::HandlerStage;

const cl::ustring kAddress = u"https://example.org/help";

template <class Label>
HandlerRow LabelRow(const char* event, skintest::HandlerHook hook, HandlerGesture::Kind kind = HandlerGesture::Click) {
    return {event,
            [kind](HandlerStage& stage, HandlerGesture& gesture) {
                auto* label = new Label(stage.container);
                label->SetParent(stage.container);
                label->SetAutoSize(false);
                label->SetBounds(10, 10, 120, 20);
                label->SetCaption(u"Read more");
                label->SetSkinData(skintest::StageSkin());
                if constexpr (std::is_same_v<Label, TbsSkinLinkLabel>) label->SetURL(kAddress);
                gesture.What = kind;
                gesture.From = {20, 10};
                return label;
            },
            std::move(hook), skintest::WithSkinSize({sizeof(Label)})};
}

const HandlerRow kLabelRows[] = {
    LabelRow<TbsSkinLinkLabel>("link label OnClick", skintest::HookClick<TbsSkinLinkLabel>),
    LabelRow<TbsSkinLinkLabel>("link label OnMouseDown", skintest::HookMouseDown<TbsSkinLinkLabel>),
    LabelRow<TbsSkinLinkLabel>("link label OnMouseUp", skintest::HookMouseUp<TbsSkinLinkLabel>),
    LabelRow<TbsSkinLinkLabel>("link label OnDblClick", skintest::HookDblClick<TbsSkinLinkLabel>,
                               HandlerGesture::DoubleClick),
    LabelRow<TbsSkinStdLabel>("label OnClick", skintest::HookClick<TbsSkinStdLabel>),
    LabelRow<TbsSkinStdLabel>("label OnMouseDown", skintest::HookMouseDown<TbsSkinStdLabel>),
    LabelRow<TbsSkinStdLabel>("label OnMouseUp", skintest::HookMouseUp<TbsSkinStdLabel>),
    LabelRow<TbsSkinStdLabel>("label OnDblClick", skintest::HookDblClick<TbsSkinStdLabel>, HandlerGesture::DoubleClick),
};

class LabelHandlerTable : public skintest::SkinHandlerTable {
protected:
    void SetUp() override {
        previous = cl::LinkLauncher::Replace([this](const cl::ustring& address) { opened.push_back(address); });
    }
    void TearDown() override { cl::LinkLauncher::Replace(std::move(previous)); }

    std::vector<cl::ustring> opened;
    cl::LinkLauncher::Launch previous;
};

TEST_P(LabelHandlerTable, NoLabelActsOrReadsAfterAHandlerFreedHidOrDisabledIt) {
    // A label stopped before its click (by OnClick itself, or by the press)
    // opens nothing, and no label ever opens another address.
    Play([this](HandlerStage&) {
        const auto [row, action] = GetParam();
        const std::string name = row->event;
        const bool beforeTheOpening = name == "link label OnClick" || name == "link label OnMouseDown";
        // A released form goes once the click is over: its label still opens.
        if (beforeTheOpening && handlertable::SilencesRaiser(action) && action != HandlerAction::ReleaseForm) {
            EXPECT_TRUE(opened.empty()) << "a stopped label opened its address";
        }
        for (const cl::ustring& address : opened) EXPECT_EQ(address, kAddress) << "a freed label's address opened";
    });
}

INSTANTIATE_TEST_SUITE_P(EveryEventAndAction, LabelHandlerTable,
                         handlertable::HandlerCases(kLabelRows, skintest::EveryAction()),
                         handlertable::HandlerCaseName);
// The caller's error, named: the label outlives its own outright delete.
INSTANTIATE_TEST_SUITE_P(Named, LabelHandlerTable, handlertable::HandlerCases(kLabelRows, skintest::NamedDelete()),
                         handlertable::HandlerCaseName);

} // namespace label_handler_table
