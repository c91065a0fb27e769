// The lists' events under the handler table: the list box's row click, press
// and release and its caption buttons; the combo box's opening and the events
// of a row taken by a click (OnClick, OnChange, OnCloseUp). Each with every
// action a handler may take on what raised it.
#include "skin/controls/lists/TbsSkinComboBox.h"
#include "skin/controls/lists/TbsSkinListBox.h"

#include "classlib/text/StrUtils.h"
#include "tests/skin/controls/HandlerActionTable.h"
#include "tests/skin/controls/HeldReachCases.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

using skincontrols::TbsPopupListBox;
using skincontrols::TbsSkinComboBox;
using skincontrols::TbsSkinListBox;

namespace {

using skintest::CentreOf;

enum class ListPlace { Row, CaptionUp, CaptionDown, CaptionCheck };

skintest::HandlerMaker MakeList(ListPlace place) {
    return [place](skintest::HandlerStage& stage, skintest::HandlerGesture& gesture) {
        auto* list = new TbsSkinListBox(stage.form);
        list->SetParent(stage.container);
        list->SetBounds(10, 10, 160, 140);
        list->SetCaptionMode(place != ListPlace::Row);
        // The skin's list element has no check button; the default look has.
        if (place != ListPlace::CaptionCheck) list->SetSkinData(stage.skin.get());
        for (int i = 0; i < 20; ++i) list->Items().Add(u"Line " + cl::IntToStr(i));
        list->SetItemIndex(5);
        list->HandleNeeded();
        gesture.What = skintest::HandlerGesture::Click;
        const skinmodel::CaptionButtons buttons = list->CaptionButtonRects();
        switch (place) {
        case ListPlace::Row: {
            cl::TListBox& inner = list->ListBox();
            gesture.From = list->ScreenToClient(inner.ClientToScreen({20, inner.ItemHeight() / 2}));
            break;
        }
        case ListPlace::CaptionUp:
            gesture.From = CentreOf(buttons.Up);
            break;
        case ListPlace::CaptionDown:
            gesture.From = CentreOf(buttons.Down);
            break;
        case ListPlace::CaptionCheck:
            gesture.From = CentreOf(buttons.Check);
            break;
        }
        return list;
    };
}

// A combo box whose press opens the list; for a row, the press is dragged
// onto the list's fourth row and let go there.
skintest::HandlerMaker MakeCombo(bool toRow) {
    return [toRow](skintest::HandlerStage& stage, skintest::HandlerGesture& gesture) {
        auto* combo = new TbsSkinComboBox(stage.form);
        combo->SetParent(stage.container);
        combo->SetBounds(10, 10, 150, 22);
        combo->SetSkinData(stage.skin.get());
        for (int i = 0; i < 6; ++i) combo->Items().Add(u"Item " + cl::IntToStr(i));
        combo->SetItemIndex(1);
        combo->HandleNeeded();
        gesture.From = {20, 11};
        gesture.What = toRow ? skintest::HandlerGesture::Drag : skintest::HandlerGesture::Click;
        if (toRow) {
            combo->DropDown();
            cl::TListBox& inner = combo->List().ListBox();
            gesture.To =
                combo->ScreenToClient(inner.ClientToScreen({20, 3 * inner.ItemHeight() + inner.ItemHeight() / 2}));
            combo->CloseUp(false);
        }
        return combo;
    };
}

template <class Control, class Event>
skintest::HandlerHook HookList(Event Control::*event) {
    return [event](cl::TControl& raiser, std::function<void()> fire) {
        static_cast<Control&>(raiser).*event = [fire = std::move(fire)](auto&&...) { fire(); };
    };
}

const std::vector<std::size_t> kListSizes = {sizeof(TbsSkinListBox), sizeof(skincontrols::TbsListBox)};
const std::vector<std::size_t> kComboSizes = {sizeof(TbsSkinComboBox), sizeof(TbsPopupListBox),
                                              sizeof(cl::TPopupWindow)};

const skintest::HandlerRow kListRows[] = {
    {"ListBox OnListBoxClick by a row click", MakeList(ListPlace::Row), HookList(&TbsSkinListBox::OnListBoxClick),
     kListSizes},
    {"ListBox OnListBoxMouseDown", MakeList(ListPlace::Row), HookList(&TbsSkinListBox::OnListBoxMouseDown), kListSizes},
    {"ListBox OnListBoxMouseUp", MakeList(ListPlace::Row), HookList(&TbsSkinListBox::OnListBoxMouseUp), kListSizes},
    {"ListBox OnUpButtonClick", MakeList(ListPlace::CaptionUp), HookList(&TbsSkinListBox::OnUpButtonClick), kListSizes},
    {"ListBox OnDownButtonClick", MakeList(ListPlace::CaptionDown), HookList(&TbsSkinListBox::OnDownButtonClick),
     kListSizes},
    {"ListBox OnCheckButtonClick", MakeList(ListPlace::CaptionCheck), HookList(&TbsSkinListBox::OnCheckButtonClick),
     kListSizes},
    {"ComboBox OnDropDown by a press", MakeCombo(false), HookList(&TbsSkinComboBox::OnDropDown), kComboSizes},
    {"ComboBox OnClick by a row click", MakeCombo(true), HookList(&TbsSkinComboBox::OnClick), kComboSizes},
    {"ComboBox OnChange by a row click", MakeCombo(true), HookList(&TbsSkinComboBox::OnChange), kComboSizes},
    {"ComboBox OnCloseUp by a row click", MakeCombo(true), HookList(&TbsSkinComboBox::OnCloseUp), kComboSizes},
};

class ListHandlerTable : public skintest::HandlerTable {};

TEST_P(ListHandlerTable, TheProgramGoesOnAndTheListStops) {
    Play();
}

INSTANTIATE_TEST_SUITE_P(EveryEventAndAction, ListHandlerTable, skintest::HandlerCases(kListRows),
                         skintest::HandlerCaseName);

// A held caption arrow out of reach (its container or form hidden or
// disabled, the focus gone) steps no more, nor on its release.
TEST(ListHeldReach, AHeldCaptionArrowStopsOnceItIsOutOfReach) {
    TbsSkinListBox* list = nullptr;
    skintest::ExpectHeldStopsOutOfReach(
        [&](skintest::HeldStage& stage, cl::TPoint& point) {
            list = new TbsSkinListBox(stage.form);
            list->SetParent(stage.container);
            list->SetBounds(10, 10, 160, 140);
            list->SetCaptionMode(true);
            for (int i = 0; i < 200; ++i) list->Items().Add(u"Line " + cl::IntToStr(i));
            list->SetItemIndex(5);
            list->HandleNeeded();
            point = CentreOf(list->CaptionButtonRects().Down);
            return list;
        },
        [&] { return list->ItemIndex(); });
}

} // namespace
