// The labels' table: every event a label raises, by real input under Wine,
// with a handler that frees, hides or disables the label or changes what it
// stands on (tests/skin/controls/RaiserActionTable.h). A link label opens
// its address only when its click left it there, shown and enabled.
#include "classlib/gui/forms/LinkLauncher.h"
#include "skin/controls/labels/TbsSkinLinkLabel.h"
#include "skin/controls/labels/TbsSkinStdLabel.h"
#include "tests/skin/controls/RaiserActionTable.h"

#include <gtest/gtest.h>

#include <type_traits>
#include <utility>
#include <vector>

namespace label_handler_table {

using skincontrols::TbsSkinLinkLabel;
using skincontrols::TbsSkinStdLabel;
using skintest::HookClick;
using skintest::HookDblClick;
using skintest::HookMouseDown;
using skintest::HookMouseUp;
using skintest::RaiserEvent;
using skintest::RaiserStage;

const cl::ustring kAddress = u"https://example.org/help";

template <class Label>
cl::TControl* PlaceLabel(RaiserStage& stage) {
    auto* label = new Label(stage.container);
    label->SetParent(stage.container);
    label->SetAutoSize(false);
    label->SetBounds(10, 10, 120, 20);
    label->SetCaption(u"Read more");
    label->SetSkinData(stage.skin);
    if constexpr (std::is_same_v<Label, TbsSkinLinkLabel>) label->SetURL(kAddress);
    return label;
}

template <class Label>
void SetLabelSkin(cl::TControl& raiser, skincore::TbsSkinData* skin) {
    dynamic_cast<Label&>(raiser).SetSkinData(skin);
}

void DoubleClickAt(RaiserStage& stage, cl::TPoint screen) {
    skintest::ClickAt(stage, screen);
    skintest::ClickAt(stage, screen);
}

template <class Label>
RaiserEvent LabelEvent(const char* name, decltype(RaiserEvent::hook) hook,
                       decltype(RaiserEvent::raise) raise = skintest::ClickAt) {
    return {
        name,         PlaceLabel<Label>, std::move(hook), std::move(raise), skintest::At(20, 10), SetLabelSkin<Label>,
        sizeof(Label)};
}

class LabelHandlerTable : public ::testing::Test {
protected:
    void SetUp() override {
        previous = cl::LinkLauncher::Replace([this](const cl::ustring& address) { opened.push_back(address); });
    }
    void TearDown() override { cl::LinkLauncher::Replace(std::move(previous)); }

    std::vector<cl::ustring> opened;
    cl::LinkLauncher::Launch previous;
};

TEST_F(LabelHandlerTable, NoLabelActsOrReadsAfterAHandlerFreedHidOrDisabledIt) {
    const std::vector<RaiserEvent> events = {
        LabelEvent<TbsSkinLinkLabel>("link label OnClick", HookClick),
        LabelEvent<TbsSkinLinkLabel>("link label OnMouseDown", HookMouseDown),
        LabelEvent<TbsSkinLinkLabel>("link label OnMouseUp", HookMouseUp),
        LabelEvent<TbsSkinLinkLabel>("link label OnDblClick", HookDblClick, DoubleClickAt),
        LabelEvent<TbsSkinStdLabel>("label OnClick", HookClick),
        LabelEvent<TbsSkinStdLabel>("label OnMouseUp", HookMouseUp),
    };
    // A label stopped before its click (by OnClick itself, or by the press)
    // opens nothing, and no label ever opens another address.
    skintest::RunRaiserTable(events, [this](const RaiserEvent& event, skintest::RaiserAction action) {
        const std::string name = event.name;
        const bool beforeTheOpening = name == "link label OnClick" || name == "link label OnMouseDown";
        // A released form goes once the click is over: its label still opens.
        if (beforeTheOpening && skintest::StopsTheRaiser(action) && action != skintest::RaiserAction::ReleaseForm) {
            EXPECT_TRUE(opened.empty()) << "a stopped label opened its address";
        }
        for (const cl::ustring& address : opened) EXPECT_EQ(address, kAddress) << "a freed label's address opened";
        opened.clear();
    });
}

} // namespace label_handler_table
