// The buttons' table: every event a button raises, by real input under Wine,
// with a handler that frees, hides or disables the button or changes what
// it stands on (tests/skin/controls/HandlerActionTable.h).
#include "classlib/gui/buttons/TButton.h"
#include "skin/controls/buttons/TbsSkinButton.h"
#include "skin/controls/buttons/TbsSkinMenuButton.h"
#include "skin/controls/buttons/TbsSkinMenuSpeedButton.h"
#include "skin/controls/buttons/TbsSkinSpeedButton.h"
#include "tests/skin/controls/HandlerActionTable.h"
#include "tests/skin/controls/buttons/RecordingImagesPopup.h"
#include "tests/skin/controls/buttons/RecordingMenuPopup.h"

#include <gtest/gtest.h>

#include <utility>

namespace button_handler_table {

using skincontrols::TbsSkinButton;
using skincontrols::TbsSkinMenuButton;
using skincontrols::TbsSkinMenuSpeedButton;
using skincontrols::TbsSkinSpeedButton;
using skintest::HandlerGesture;
using skintest::HandlerRow;
using skintest::HandlerStage;
using skintest::HookClick;
using skintest::HookMouseDown;
using skintest::HookMouseUp;

// The button, and the input that raises its event at a point of it.
template <class Button>
Button* PlaceButton(HandlerStage& stage, HandlerGesture& gesture, HandlerGesture::Kind kind, WORD key) {
    auto* button = new Button(stage.container);
    button->SetParent(stage.container);
    button->SetBounds(20, 20, 75, 25);
    button->SetCaption(u"Go");
    gesture.What = kind;
    gesture.From = {20, 12};
    gesture.Key = key;
    return button;
}

template <class Button>
void SetButtonSkin(cl::TControl& raiser, skincore::TbsSkinData* skin) {
    dynamic_cast<Button&>(raiser).SetSkinData(skin);
}

// A skinned button; a held one repeats its click.
template <class Button>
HandlerRow SkinButtonRow(const char* event, skintest::HandlerHook hook,
                         HandlerGesture::Kind kind = HandlerGesture::Click, WORD key = 0) {
    return {event,
            [kind, key](HandlerStage& stage, HandlerGesture& gesture) {
                Button* button = PlaceButton<Button>(stage, gesture, kind, key);
                button->SetSkinData(stage.skin.get());
                if (kind == HandlerGesture::Hold) {
                    button->SetRepeatMode(true);
                    button->SetRepeatInterval(30);
                }
                return button;
            },
            std::move(hook),
            {sizeof(Button)},
            1,
            SetButtonSkin<Button>};
}

// The class library's own button, which takes no skin.
HandlerRow PlainButtonRow(const char* event, skintest::HandlerHook hook) {
    return {event,
            [](HandlerStage& stage, HandlerGesture& gesture) {
                return PlaceButton<cl::TButton>(stage, gesture, HandlerGesture::Click, 0);
            },
            std::move(hook),
            {sizeof(cl::TButton)},
            1,
            [](cl::TControl&, skincore::TbsSkinData*) {}};
}

const HandlerRow kButtonRows[] = {
    SkinButtonRow<TbsSkinButton>("push button OnClick by a click", HookClick),
    SkinButtonRow<TbsSkinButton>("push button OnClick by Space", HookClick, HandlerGesture::Keys, VK_SPACE),
    SkinButtonRow<TbsSkinButton>("push button OnClick by Enter", HookClick, HandlerGesture::Keys, VK_RETURN),
    SkinButtonRow<TbsSkinButton>("push button OnClick by its repeat", HookClick, HandlerGesture::Hold),
    SkinButtonRow<TbsSkinButton>("push button OnMouseDown", HookMouseDown),
    SkinButtonRow<TbsSkinButton>("push button OnMouseUp", HookMouseUp),
    SkinButtonRow<TbsSkinMenuButton>("menu button OnClick by a click", HookClick),
    SkinButtonRow<TbsSkinMenuButton>("menu button OnClick by Space", HookClick, HandlerGesture::Keys, VK_SPACE),
    SkinButtonRow<TbsSkinSpeedButton>("tool button OnClick by a click", HookClick),
    SkinButtonRow<TbsSkinSpeedButton>("tool button OnClick by its repeat", HookClick, HandlerGesture::Hold),
    SkinButtonRow<TbsSkinSpeedButton>("tool button OnMouseDown", HookMouseDown),
    SkinButtonRow<TbsSkinSpeedButton>("tool button OnMouseUp", HookMouseUp),
    SkinButtonRow<TbsSkinMenuSpeedButton>("menu tool button OnClick by a click", HookClick),
    PlainButtonRow("class library button OnClick by a click", HookClick),
    PlainButtonRow("class library button OnMouseUp", HookMouseUp),
};

// The menus the menu buttons below open, counting their openings.
skintest::RecordingMenuPopup popupMenu;
skintest::RecordingImagesPopup imagesMenu;

void HookShowTrackMenu(cl::TControl& raiser, std::function<void()> fire) {
    const auto handler = [fire = std::move(fire)](cl::TObject*) { fire(); };
    if (auto* windowed = dynamic_cast<TbsSkinMenuButton*>(&raiser))
        windowed->OnShowTrackMenu = handler;
    else
        dynamic_cast<TbsSkinMenuSpeedButton&>(raiser).OnShowTrackMenu = handler;
}

// A menu button holding a popup menu or an images menu, which a click
// anywhere on it opens, each told through OnShowTrackMenu first.
template <class Button>
HandlerRow MenuDropRow(const char* event, bool images) {
    return {event,
            [images](HandlerStage& stage, HandlerGesture& gesture) {
                Button* button = PlaceButton<Button>(stage, gesture, HandlerGesture::Click, 0);
                button->SetSkinData(stage.skin.get());
                popupMenu.openings = 0;
                imagesMenu.openings = 0;
                if (images)
                    button->SetSkinImagesMenu(&imagesMenu);
                else
                    button->SetSkinPopupMenu(&popupMenu);
                return button;
            },
            HookShowTrackMenu,
            {sizeof(Button)},
            1,
            SetButtonSkin<Button>};
}

const HandlerRow kMenuDropRows[] = {
    MenuDropRow<TbsSkinMenuButton>("menu button OnShowTrackMenu of its popup menu", false),
    MenuDropRow<TbsSkinMenuButton>("menu button OnShowTrackMenu of its images menu", true),
    MenuDropRow<TbsSkinMenuSpeedButton>("menu tool button OnShowTrackMenu of its popup menu", false),
    MenuDropRow<TbsSkinMenuSpeedButton>("menu tool button OnShowTrackMenu of its images menu", true),
};

class ButtonHandlerTable : public skintest::HandlerTable {};
class MenuDropHandlerTable : public skintest::HandlerTable {};

TEST_P(ButtonHandlerTable, NoButtonActsOrReadsAfterAHandlerFreedHidOrDisabledIt) {
    Play();
}

// A button freed, released, hidden or disabled by the handler opens no menu,
// nor does one whose form the handler released (both still stand when the
// handler returns, on their way out); one whose skin went or changed still
// opens it.
TEST_P(MenuDropHandlerTable, AButtonStoppedByOnShowTrackMenuOpensNoMenu) {
    Play([this] {
        const skintest::HandlerAction action = std::get<1>(GetParam());
        const int openings = popupMenu.openings + imagesMenu.openings;
        if (skintest::SilencesRaiser(action))
            EXPECT_EQ(openings, 0) << "a menu opened for a button freed, hidden or disabled";
        else
            EXPECT_EQ(openings, 1);
    });
}

INSTANTIATE_TEST_SUITE_P(EveryEventAndAction, MenuDropHandlerTable,
                         skintest::HandlerCases(kMenuDropRows, skintest::ActionsWithReleaseRaiser()),
                         skintest::HandlerCaseName);

INSTANTIATE_TEST_SUITE_P(EveryEventAndAction, ButtonHandlerTable, skintest::HandlerCases(kButtonRows),
                         skintest::HandlerCaseName);

} // namespace button_handler_table
