// The buttons' table: every event a button raises, by real input under Wine,
// with every action a handler may take (tests/support/gui/HandlerTable.h), on
// the skinned stage (tests/skin/controls/SkinHandlerStage.h).
#include "classlib/gui/buttons/TButton.h"
#include "skin/controls/buttons/TbsSkinButton.h"
#include "skin/controls/buttons/TbsSkinMenuButton.h"
#include "skin/controls/buttons/TbsSkinMenuSpeedButton.h"
#include "skin/controls/buttons/TbsSkinSpeedButton.h"
#include "tests/skin/controls/SkinHandlerStage.h"
#include "tests/skin/controls/buttons/RecordingImagesPopup.h"
#include "tests/skin/controls/buttons/RecordingMenuPopup.h"

#include <gtest/gtest.h>

#include <utility>

namespace button_handler_table {

using handlertable::HandlerAction;
using skincontrols::TbsSkinButton;
using skincontrols::TbsSkinMenuButton;
using skincontrols::TbsSkinMenuSpeedButton;
using skincontrols::TbsSkinSpeedButton;
using skintest::HandlerGesture;
using skintest::HandlerRow;
using skintest::HandlerStage;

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

// A skinned button; a held one repeats its click.
template <class Button>
HandlerRow SkinButtonRow(const char* event, skintest::HandlerHook hook,
                         HandlerGesture::Kind kind = HandlerGesture::Click, WORD key = 0) {
    return {event,
            [kind, key](HandlerStage& stage, HandlerGesture& gesture) {
                Button* button = PlaceButton<Button>(stage, gesture, kind, key);
                button->SetSkinData(skintest::StageSkin());
                if (kind == HandlerGesture::Hold) {
                    button->SetRepeatMode(true);
                    button->SetRepeatInterval(30);
                }
                return button;
            },
            std::move(hook), skintest::WithSkinSize({sizeof(Button)})};
}

// A skinned button the pointer comes onto from its left and moves over.
template <class Button>
Button* PlacePointerOver(HandlerStage& stage, HandlerGesture& gesture) {
    Button* button = PlaceButton<Button>(stage, gesture, HandlerGesture::Move, 0);
    button->SetSkinData(skintest::StageSkin());
    gesture.From = {-8, 12};
    gesture.To = {50, 14};
    return button;
}

template <class Button>
HandlerRow PointerOverRow(const char* event, skintest::HandlerHook hook) {
    return {event,
            [](HandlerStage& stage, HandlerGesture& gesture) { return PlacePointerOver<Button>(stage, gesture); },
            std::move(hook), skintest::WithSkinSize({sizeof(Button)})};
}

// A skinned tool button aligned beside a splitter the user drags: the drag
// resizes it.
HandlerRow ResizedToolButtonRow(const char* event, skintest::HandlerHook hook) {
    return {event,
            [](HandlerStage& stage, HandlerGesture& gesture) {
                auto* button = PlaceButton<TbsSkinSpeedButton>(stage, gesture, HandlerGesture::Drag, 0);
                button->SetSkinData(skintest::StageSkin());
                skintest::BesideASplitter(*button, stage, gesture);
                return button;
            },
            std::move(hook),
            skintest::WithSkinSize({sizeof(TbsSkinSpeedButton), sizeof(cl::TSplitter)}),
            1,
            false};
}

// A skinned button the pointer comes onto from its left: it paints itself
// hot (through its fade, where the skin has one), each paint raising OnPaint.
template <class Button>
HandlerRow HotPaintRow(const char* event) {
    return {event,
            skintest::ThenPaints(
                [](HandlerStage& stage, HandlerGesture& gesture) { return PlacePointerOver<Button>(stage, gesture); },
                [](cl::TComponent& raiser) { return dynamic_cast<Button&>(raiser).Morphing(); }),
            skintest::HookEvent(&Button::OnPaint), skintest::WithSkinSize({sizeof(Button)})};
}

// The class library's own button, which takes no skin.
HandlerRow PlainButtonRow(const char* event, skintest::HandlerHook hook) {
    return {event,
            [](HandlerStage& stage, HandlerGesture& gesture) {
                return PlaceButton<cl::TButton>(stage, gesture, HandlerGesture::Click, 0);
            },
            std::move(hook), skintest::WithSkinSize({sizeof(cl::TButton)})};
}

using skintest::HookClick;
using skintest::HookMouseDown;
using skintest::HookMouseUp;

const HandlerRow kButtonRows[] = {
    SkinButtonRow<TbsSkinButton>("push button OnClick by a click", HookClick<TbsSkinButton>),
    SkinButtonRow<TbsSkinButton>("push button OnClick by Space", HookClick<TbsSkinButton>, HandlerGesture::Keys,
                                 VK_SPACE),
    SkinButtonRow<TbsSkinButton>("push button OnClick by Enter", HookClick<TbsSkinButton>, HandlerGesture::Keys,
                                 VK_RETURN),
    SkinButtonRow<TbsSkinButton>("push button OnClick by its repeat", HookClick<TbsSkinButton>, HandlerGesture::Hold),
    SkinButtonRow<TbsSkinButton>("push button OnMouseDown", HookMouseDown<TbsSkinButton>),
    SkinButtonRow<TbsSkinButton>("push button OnMouseUp", HookMouseUp<TbsSkinButton>),
    SkinButtonRow<TbsSkinMenuButton>("menu button OnClick by a click", HookClick<TbsSkinMenuButton>),
    SkinButtonRow<TbsSkinMenuButton>("menu button OnClick by Space", HookClick<TbsSkinMenuButton>, HandlerGesture::Keys,
                                     VK_SPACE),
    SkinButtonRow<TbsSkinSpeedButton>("tool button OnClick by a click", HookClick<TbsSkinSpeedButton>),
    SkinButtonRow<TbsSkinSpeedButton>("tool button OnClick by its repeat", HookClick<TbsSkinSpeedButton>,
                                      HandlerGesture::Hold),
    SkinButtonRow<TbsSkinSpeedButton>("tool button OnMouseDown", HookMouseDown<TbsSkinSpeedButton>),
    SkinButtonRow<TbsSkinSpeedButton>("tool button OnMouseUp", HookMouseUp<TbsSkinSpeedButton>),
    SkinButtonRow<TbsSkinMenuSpeedButton>("menu tool button OnClick by a click", HookClick<TbsSkinMenuSpeedButton>),
    PointerOverRow<TbsSkinSpeedButton>("tool button OnMouseEnter",
                                       skintest::HookEvent(&TbsSkinSpeedButton::OnMouseEnter)),
    PointerOverRow<TbsSkinSpeedButton>("tool button OnMouseMove",
                                       skintest::HookEvent(&TbsSkinSpeedButton::OnMouseMove)),
    PlainButtonRow("class library button OnClick by a click", HookClick<cl::TButton>),
    PlainButtonRow("class library button OnMouseUp", HookMouseUp<cl::TButton>),
};

// A button deleted outright from its OnPaint, or from the resize a splitter
// gives it, does not outlive it (the caller's error, which the library
// names): no named cases.
const HandlerRow kButtonResizeRows[] = {
    ResizedToolButtonRow("tool button OnResize by a splitter drag", skintest::HookEvent(&TbsSkinSpeedButton::OnResize)),
};

const HandlerRow kButtonPaintRows[] = {
    HotPaintRow<TbsSkinButton>("push button OnPaint by the pointer coming over it"),
    HotPaintRow<TbsSkinSpeedButton>("tool button OnPaint by the pointer coming over it"),
};

// The menus the menu buttons below open count their openings here: a
// handler may delete the menu.
int menuOpenings = 0;

class CountedMenuPopup : public skintest::RecordingMenuPopup {
public:
    bool PopupFromRect2(cl::TControl& control, const cl::TRect& screenRect, bool popupUp) override {
        ++menuOpenings;
        return RecordingMenuPopup::PopupFromRect2(control, screenRect, popupUp);
    }
};

class CountedImagesPopup : public skintest::RecordingImagesPopup {
public:
    bool PopupFromRect2(cl::TControl& control, const cl::TRect& screenRect) override {
        ++menuOpenings;
        return RecordingImagesPopup::PopupFromRect2(control, screenRect);
    }
};

void HookShowTrackMenu(cl::TComponent& raiser, std::function<void()> fire) {
    const auto handler = [fire = std::move(fire)](cl::TObject*) { fire(); };
    if (auto* windowed = dynamic_cast<TbsSkinMenuButton*>(&raiser))
        windowed->OnShowTrackMenu = handler;
    else
        dynamic_cast<TbsSkinMenuSpeedButton&>(raiser).OnShowTrackMenu = handler;
}

// A menu button holding a popup menu or an images menu, which a click
// anywhere on it opens, each told through OnShowTrackMenu first. The menu is
// what the button refers to.
template <class Button>
HandlerRow MenuDropRow(const char* event, bool images) {
    return {event,
            [images](HandlerStage& stage, HandlerGesture& gesture) {
                Button* button = PlaceButton<Button>(stage, gesture, HandlerGesture::Click, 0);
                button->SetSkinData(skintest::StageSkin());
                menuOpenings = 0;
                if (images) {
                    auto* menu = new CountedImagesPopup();
                    skintest::ReferTo(stage, menu);
                    button->SetSkinImagesMenu(menu);
                } else {
                    auto* menu = new CountedMenuPopup();
                    skintest::ReferTo(stage, menu);
                    button->SetSkinPopupMenu(menu);
                }
                return button;
            },
            HookShowTrackMenu,
            skintest::WithSkinSize({sizeof(Button), images ? sizeof(CountedImagesPopup) : sizeof(CountedMenuPopup)})};
}

const HandlerRow kMenuDropRows[] = {
    MenuDropRow<TbsSkinMenuButton>("menu button OnShowTrackMenu of its popup menu", false),
    MenuDropRow<TbsSkinMenuButton>("menu button OnShowTrackMenu of its images menu", true),
    MenuDropRow<TbsSkinMenuSpeedButton>("menu tool button OnShowTrackMenu of its popup menu", false),
    MenuDropRow<TbsSkinMenuSpeedButton>("menu tool button OnShowTrackMenu of its images menu", true),
};

void HookHideTrackMenu(cl::TComponent& raiser, std::function<void()> fire) {
    const auto handler = [fire = std::move(fire)](cl::TObject*) { fire(); };
    if (auto* windowed = dynamic_cast<TbsSkinMenuButton*>(&raiser))
        windowed->OnHideTrackMenu = handler;
    else
        dynamic_cast<TbsSkinMenuSpeedButton&>(raiser).OnHideTrackMenu = handler;
}

// A menu button whose popup menu is open; the menu closing (which the menu
// engine tells the button) raises OnHideTrackMenu.
template <class Button>
HandlerRow MenuCloseRow(const char* event) {
    return {event,
            [](HandlerStage& stage, HandlerGesture& gesture) {
                Button* button = PlaceButton<Button>(stage, gesture, HandlerGesture::Call, 0);
                button->SetSkinData(skintest::StageSkin());
                auto* menu = new CountedMenuPopup();
                skintest::ReferTo(stage, menu);
                button->SetSkinPopupMenu(menu);
                button->TrackMenu();
                gesture.Raise = [menu] { menu->Close(); };
                return button;
            },
            HookHideTrackMenu,
            skintest::WithSkinSize({sizeof(Button), sizeof(CountedMenuPopup)}),
            1,
            false};
}

const HandlerRow kMenuCloseRows[] = {
    MenuCloseRow<TbsSkinMenuButton>("menu button OnHideTrackMenu"),
    MenuCloseRow<TbsSkinMenuSpeedButton>("menu tool button OnHideTrackMenu"),
};

class ButtonHandlerTable : public skintest::SkinHandlerTable {};
class MenuDropHandlerTable : public skintest::SkinHandlerTable {};

TEST_P(ButtonHandlerTable, NoButtonActsOrReadsAfterAHandlerFreedHidOrDisabledIt) {
    Play();
}

// A button freed, released, hidden or disabled by the handler opens no menu,
// nor does one whose form the handler released (both still stand when the
// handler returns, on their way out), nor one whose menu the handler deleted;
// one whose skin went, changed or speaks another language, or which moved,
// still opens it.
TEST_P(MenuDropHandlerTable, AButtonStoppedByOnShowTrackMenuOpensNoMenu) {
    Play([this](HandlerStage&) {
        const HandlerAction action = std::get<1>(GetParam());
        if (handlertable::SilencesRaiser(action) || action == HandlerAction::ReleaseForm ||
            action == HandlerAction::DeleteReferred)
            EXPECT_EQ(menuOpenings, 0) << "a menu opened for a button stopped or without its menu";
        else
            EXPECT_EQ(menuOpenings, 1);
    });
}

INSTANTIATE_TEST_SUITE_P(EveryEventAndAction, ButtonHandlerTable,
                         handlertable::HandlerCases(kButtonRows, skintest::EveryAction()),
                         handlertable::HandlerCaseName);
INSTANTIATE_TEST_SUITE_P(EveryEventAndAction, MenuDropHandlerTable,
                         handlertable::HandlerCases(kMenuDropRows, skintest::EveryAction()),
                         handlertable::HandlerCaseName);
INSTANTIATE_TEST_SUITE_P(MenuClose, ButtonHandlerTable,
                         handlertable::HandlerCases(kMenuCloseRows, skintest::EveryAction()),
                         handlertable::HandlerCaseName);
INSTANTIATE_TEST_SUITE_P(Resize, ButtonHandlerTable,
                         handlertable::HandlerCases(kButtonResizeRows, skintest::EveryAction()),
                         handlertable::HandlerCaseName);
INSTANTIATE_TEST_SUITE_P(Paint, ButtonHandlerTable,
                         handlertable::HandlerCases(kButtonPaintRows, skintest::EveryActionButDisable()),
                         handlertable::HandlerCaseName);
// The caller's error, named: every button outlives its own outright delete.
INSTANTIATE_TEST_SUITE_P(Named, ButtonHandlerTable, handlertable::HandlerCases(kButtonRows, skintest::NamedDelete()),
                         handlertable::HandlerCaseName);
INSTANTIATE_TEST_SUITE_P(Named, MenuDropHandlerTable,
                         handlertable::HandlerCases(kMenuDropRows, skintest::NamedDelete()),
                         handlertable::HandlerCaseName);

} // namespace button_handler_table
