// The buttons' table: every event a button raises, by real input under Wine,
// with a handler that frees, hides or disables the button or changes what
// it stands on (tests/skin/controls/RaiserActionTable.h).
#include "classlib/gui/buttons/TButton.h"
#include "skin/controls/buttons/TbsSkinButton.h"
#include "skin/controls/buttons/TbsSkinMenuButton.h"
#include "skin/controls/buttons/TbsSkinMenuSpeedButton.h"
#include "skin/controls/buttons/TbsSkinSpeedButton.h"
#include "tests/skin/controls/RaiserActionTable.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace button_handler_table {

using skintest::HookClick;
using skintest::HookDblClick;
using skintest::HookMouseDown;
using skintest::HookMouseUp;
using skintest::RaiserEvent;
using skintest::RaiserStage;

template <class Button>
cl::TControl* PlaceButton(RaiserStage& stage, bool repeats) {
    auto* button = new Button(stage.container);
    button->SetParent(stage.container);
    button->SetBounds(20, 20, 75, 25);
    button->SetCaption(u"Go");
    button->SetSkinData(stage.skin);
    if (repeats) {
        button->SetRepeatMode(true);
        button->SetRepeatInterval(30);
    }
    return button;
}

template <class Button>
void SetButtonSkin(cl::TControl& raiser, skincore::TbsSkinData* skin) {
    dynamic_cast<Button&>(raiser).SetSkinData(skin);
}

// Space pressed and let go on the focused button; a button that went (or
// gave up the focus) leaves the key to whatever has it.
void PressSpace(RaiserStage& stage, cl::TPoint) {
    if (stage.raiser != nullptr && stage.raiser->Visible() && stage.raiser->Enabled())
        static_cast<cl::TWinControl*>(stage.raiser)->SetFocus();
    ASSERT_TRUE(testing_support::KeysTaken({VK_SPACE}));
}

void PressEnter(RaiserStage& stage, cl::TPoint) {
    if (stage.raiser != nullptr && stage.raiser->Visible() && stage.raiser->Enabled())
        static_cast<cl::TWinControl*>(stage.raiser)->SetFocus();
    ASSERT_TRUE(testing_support::KeysTaken({VK_RETURN}));
}

void Hold(RaiserStage&, cl::TPoint screen) {
    skintest::PressAt(screen);
}

template <class Button>
RaiserEvent SkinButtonEvent(const char* name, decltype(RaiserEvent::hook) hook, decltype(RaiserEvent::raise) raise,
                            bool repeats = false) {
    return {name,
            [repeats](RaiserStage& stage) { return PlaceButton<Button>(stage, repeats); },
            std::move(hook),
            std::move(raise),
            skintest::At(20, 12),
            SetButtonSkin<Button>,
            sizeof(Button),
            repeats};
}

cl::TControl* PlacePlainButton(RaiserStage& stage) {
    auto* button = new cl::TButton(stage.container);
    button->SetParent(stage.container);
    button->SetBounds(20, 20, 75, 25);
    button->SetCaption(u"Go");
    return button;
}

TEST(ButtonHandlerTable, NoButtonActsOrReadsAfterAHandlerFreedHidOrDisabledIt) {
    using skincontrols::TbsSkinButton;
    using skincontrols::TbsSkinMenuButton;
    using skincontrols::TbsSkinMenuSpeedButton;
    using skincontrols::TbsSkinSpeedButton;
    const std::vector<RaiserEvent> events = {
        SkinButtonEvent<TbsSkinButton>("push button OnClick by a click", HookClick, skintest::ClickAt),
        SkinButtonEvent<TbsSkinButton>("push button OnClick by Space", HookClick, PressSpace),
        SkinButtonEvent<TbsSkinButton>("push button OnClick by Enter", HookClick, PressEnter),
        SkinButtonEvent<TbsSkinButton>("push button OnClick by its repeat", HookClick, Hold, true),
        SkinButtonEvent<TbsSkinButton>("push button OnMouseDown", HookMouseDown, skintest::ClickAt),
        SkinButtonEvent<TbsSkinButton>("push button OnMouseUp", HookMouseUp, skintest::ClickAt),
        SkinButtonEvent<TbsSkinMenuButton>("menu button OnClick by a click", HookClick, skintest::ClickAt),
        SkinButtonEvent<TbsSkinMenuButton>("menu button OnClick by Space", HookClick, PressSpace),
        SkinButtonEvent<TbsSkinSpeedButton>("tool button OnClick by a click", HookClick, skintest::ClickAt),
        SkinButtonEvent<TbsSkinSpeedButton>("tool button OnClick by its repeat", HookClick, Hold, true),
        SkinButtonEvent<TbsSkinSpeedButton>("tool button OnMouseDown", HookMouseDown, skintest::ClickAt),
        SkinButtonEvent<TbsSkinSpeedButton>("tool button OnMouseUp", HookMouseUp, skintest::ClickAt),
        SkinButtonEvent<TbsSkinMenuSpeedButton>("menu tool button OnClick by a click", HookClick, skintest::ClickAt),
        {"class library button OnClick by a click", PlacePlainButton, HookClick, skintest::ClickAt,
         skintest::At(20, 12), [](cl::TControl&, skincore::TbsSkinData*) {}, sizeof(cl::TButton)},
        {"class library button OnMouseUp", PlacePlainButton, HookMouseUp, skintest::ClickAt, skintest::At(20, 12),
         [](cl::TControl&, skincore::TbsSkinData*) {}, sizeof(cl::TButton)},
    };
    skintest::RunRaiserTable(events);
}

} // namespace button_handler_table
