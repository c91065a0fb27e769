// The labels' table: every event a label raises, by real input under Wine,
// with a handler that frees, hides or disables the label or changes what it
// stands on (tests/skin/controls/HandlerActionTable.h). A link label opens
// its address only when its click left it there, shown and enabled.
#include "classlib/gui/forms/LinkLauncher.h"
#include "skin/controls/labels/TbsSkinLinkLabel.h"
#include "skin/controls/labels/TbsSkinStdLabel.h"
#include "tests/skin/controls/HandlerActionTable.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace label_handler_table {

using skincontrols::TbsSkinLinkLabel;
using skincontrols::TbsSkinStdLabel;
using skintest::HandlerGesture;
using skintest::HandlerRow;
using skintest::HandlerStage;
using skintest::HookClick;
using skintest::HookDblClick;
using skintest::HookMouseDown;
using skintest::HookMouseUp;

const cl::ustring kAddress = u"https://example.org/help";

template <class Label>
void SetLabelSkin(cl::TControl& raiser, skincore::TbsSkinData* skin) {
    dynamic_cast<Label&>(raiser).SetSkinData(skin);
}

template <class Label>
HandlerRow LabelRow(const char* event, skintest::HandlerHook hook, HandlerGesture::Kind kind = HandlerGesture::Click) {
    return {event,
            [kind](HandlerStage& stage, HandlerGesture& gesture) {
                auto* label = new Label(stage.container);
                label->SetParent(stage.container);
                label->SetAutoSize(false);
                label->SetBounds(10, 10, 120, 20);
                label->SetCaption(u"Read more");
                label->SetSkinData(stage.skin.get());
                if constexpr (std::is_same_v<Label, TbsSkinLinkLabel>) label->SetURL(kAddress);
                gesture.What = kind;
                gesture.From = {20, 10};
                return label;
            },
            std::move(hook),
            {sizeof(Label)},
            1,
            SetLabelSkin<Label>};
}

const HandlerRow kLabelRows[] = {
    LabelRow<TbsSkinLinkLabel>("link label OnClick", HookClick),
    LabelRow<TbsSkinLinkLabel>("link label OnMouseDown", HookMouseDown),
    LabelRow<TbsSkinLinkLabel>("link label OnMouseUp", HookMouseUp),
    LabelRow<TbsSkinLinkLabel>("link label OnDblClick", HookDblClick, HandlerGesture::DoubleClick),
    LabelRow<TbsSkinStdLabel>("label OnClick", HookClick),
    LabelRow<TbsSkinStdLabel>("label OnMouseUp", HookMouseUp),
};

class LabelHandlerTable : public skintest::HandlerTable {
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
    Play([this] {
        const auto [row, action] = GetParam();
        const std::string name = row->event;
        const bool beforeTheOpening = name == "link label OnClick" || name == "link label OnMouseDown";
        // A released form goes once the click is over: its label still opens.
        if (beforeTheOpening && skintest::SilencesRaiser(action) && action != skintest::HandlerAction::ReleaseForm) {
            EXPECT_TRUE(opened.empty()) << "a stopped label opened its address";
        }
        for (const cl::ustring& address : opened) EXPECT_EQ(address, kAddress) << "a freed label's address opened";
    });
}

INSTANTIATE_TEST_SUITE_P(EveryEventAndAction, LabelHandlerTable, skintest::HandlerCases(kLabelRows),
                         skintest::HandlerCaseName);

} // namespace label_handler_table
