// The lists' events under the handler table: the list box's row click, press
// and release and its caption buttons; the combo box's opening and the events
// of a row taken by a click (OnClick, OnChange, OnCloseUp); the keys of both;
// the rows and the item area each draws for its owner. Each with every action
// a handler may take (tests/support/gui/HandlerTable.h) on the skinned stage.
#include "skin/controls/lists/TbsSkinComboBox.h"
#include "skin/controls/lists/TbsSkinListBox.h"

#include "classlib/text/StrUtils.h"
#include "tests/skin/controls/HeldReachCases.h"
#include "tests/skin/controls/SkinHandlerStage.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

using skincontrols::TbsPopupListBox;
using skincontrols::TbsSkinComboBox;
using skincontrols::TbsSkinListBox;

namespace {

using handlertable::CentreOf;

enum class ListPlace { Row, RowTwice, RowMove, RowKey, RowLetter, CaptionUp, CaptionDown, CaptionCheck };

handlertable::HandlerMaker MakeList(ListPlace place) {
    return [place](handlertable::HandlerStage& stage, handlertable::HandlerGesture& gesture) {
        auto* list = new TbsSkinListBox(stage.container);
        list->SetParent(stage.container);
        list->SetBounds(10, 10, 160, 140);
        list->SetCaptionMode(place != ListPlace::Row);
        // The caption's buttons are the default look's: the program skin's
        // list element draws its caption without them.
        const bool caption =
            place == ListPlace::CaptionUp || place == ListPlace::CaptionDown || place == ListPlace::CaptionCheck;
        if (!caption) list->SetSkinData(skintest::StageSkin());
        for (int i = 0; i < 20; ++i) list->Items().Add(u"Line " + cl::IntToStr(i));
        list->SetItemIndex(5);
        list->HandleNeeded();
        gesture.What = handlertable::HandlerGesture::Click;
        const skinmodel::CaptionButtons buttons = list->CaptionButtonRects();
        switch (place) {
        case ListPlace::RowKey:
        case ListPlace::RowLetter:
            gesture.What = handlertable::HandlerGesture::Keys;
            gesture.Key = place == ListPlace::RowKey ? VK_DOWN : 'L';
            gesture.Target = &list->ListBox();
            break;
        case ListPlace::RowTwice:
            gesture.What = handlertable::HandlerGesture::DoubleClick;
            [[fallthrough]];
        case ListPlace::RowMove:
        case ListPlace::Row: {
            cl::TListBox& inner = list->ListBox();
            gesture.From = list->ScreenToClient(inner.ClientToScreen({20, inner.ItemHeight() / 2}));
            if (place == ListPlace::RowMove) {
                gesture.What = handlertable::HandlerGesture::Move;
                gesture.To = {gesture.From.X + 60, gesture.From.Y + 3 * inner.ItemHeight()};
            }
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
// onto the list's fourth row and let go there; with a key, the focused box
// takes the next row.
// In the edit style the inner edit takes the key.
handlertable::HandlerMaker MakeCombo(bool toRow, WORD key = 0,
                                     skincontrols::TbsComboBoxStyle style = skincontrols::TbsComboBoxStyle::Fixed) {
    return [toRow, key, style](handlertable::HandlerStage& stage, handlertable::HandlerGesture& gesture) {
        auto* combo = new TbsSkinComboBox(stage.container);
        combo->SetParent(stage.container);
        combo->SetBounds(10, 10, 150, 22);
        combo->SetSkinData(skintest::StageSkin());
        combo->SetStyle(style);
        for (int i = 0; i < 6; ++i) combo->Items().Add(u"Item " + cl::IntToStr(i));
        combo->SetItemIndex(1);
        combo->HandleNeeded();
        gesture.From = {20, 11};
        gesture.What = toRow ? handlertable::HandlerGesture::Drag : handlertable::HandlerGesture::Click;
        if (toRow) {
            combo->DropDown();
            cl::TListBox& inner = combo->List().ListBox();
            gesture.To =
                combo->ScreenToClient(inner.ClientToScreen({20, 3 * inner.ItemHeight() + inner.ItemHeight() / 2}));
            combo->CloseUp(false);
        }
        if (key != 0) {
            gesture.What = handlertable::HandlerGesture::Keys;
            gesture.Key = key;
            gesture.Target = combo->Edit();
        }
        return combo;
    };
}

template <class Control, class Event>
skintest::HandlerHook HookList(Event Control::*event) {
    return [event](cl::TComponent& raiser, std::function<void()> fire) {
        static_cast<Control&>(raiser).*event = [fire = std::move(fire)](auto&&...) { fire(); };
    };
}

const std::vector<std::size_t> kListSizes =
    skintest::WithSkinSize({sizeof(TbsSkinListBox), sizeof(skincontrols::TbsListBox)});
const std::vector<std::size_t> kComboSizes =
    skintest::WithSkinSize({sizeof(TbsSkinComboBox), sizeof(TbsPopupListBox), sizeof(cl::TPopupWindow)});

const handlertable::HandlerRow kListRows[] = {
    {"ListBox OnListBoxClick by a row click", MakeList(ListPlace::Row), HookList(&TbsSkinListBox::OnListBoxClick),
     kListSizes},
    {"ListBox OnListBoxMouseDown", MakeList(ListPlace::Row), HookList(&TbsSkinListBox::OnListBoxMouseDown), kListSizes},
    {"ListBox OnListBoxMouseUp", MakeList(ListPlace::Row), HookList(&TbsSkinListBox::OnListBoxMouseUp), kListSizes},
    {"ListBox OnListBoxDblClick", MakeList(ListPlace::RowTwice), HookList(&TbsSkinListBox::OnListBoxDblClick),
     kListSizes},
    {"ListBox OnListBoxKeyDown", MakeList(ListPlace::RowKey), HookList(&TbsSkinListBox::OnListBoxKeyDown), kListSizes},
    {"ListBox OnListBoxKeyPress", MakeList(ListPlace::RowLetter), HookList(&TbsSkinListBox::OnListBoxKeyPress),
     kListSizes},
    {"ListBox OnListBoxKeyUp", MakeList(ListPlace::RowKey), HookList(&TbsSkinListBox::OnListBoxKeyUp), kListSizes},
    {"ListBox OnListBoxClick by the Down key", MakeList(ListPlace::RowKey), HookList(&TbsSkinListBox::OnListBoxClick),
     kListSizes},
    {"ListBox OnUpButtonClick", MakeList(ListPlace::CaptionUp), HookList(&TbsSkinListBox::OnUpButtonClick), kListSizes},
    {"ListBox OnDownButtonClick", MakeList(ListPlace::CaptionDown), HookList(&TbsSkinListBox::OnDownButtonClick),
     kListSizes},
    {"ListBox OnCheckButtonClick", MakeList(ListPlace::CaptionCheck), HookList(&TbsSkinListBox::OnCheckButtonClick),
     kListSizes},
    {"ComboBox OnDropDown by a press", MakeCombo(false), HookList(&TbsSkinComboBox::OnDropDown), kComboSizes},
    {"ComboBox OnClick by a row click", MakeCombo(true), HookList(&TbsSkinComboBox::OnClick), kComboSizes},
    {"ComboBox OnChange by a row click", MakeCombo(true), HookList(&TbsSkinComboBox::OnChange), kComboSizes},
    {"ComboBox OnChange by the Down key", MakeCombo(false, VK_DOWN), HookList(&TbsSkinComboBox::OnChange), kComboSizes},
    {"ComboBox OnClick by the Down key", MakeCombo(false, VK_DOWN), HookList(&TbsSkinComboBox::OnClick), kComboSizes},
    {"ComboBox OnCloseUp by a row click", MakeCombo(true), HookList(&TbsSkinComboBox::OnCloseUp), kComboSizes},
};

// The pointer over the list's rows, and the combo box's focus and keys: a
// list deleted outright from these does not outlive it (the caller's error,
// which the library names), but for the letter the fixed combo box takes,
// named below.
const handlertable::HandlerRow kListControlRows[] = {
    {"ListBox OnListBoxMouseMove", MakeList(ListPlace::RowMove), HookList(&TbsSkinListBox::OnListBoxMouseMove),
     kListSizes},
    {"ComboBox OnEnter by a press", MakeCombo(false), HookList(&TbsSkinComboBox::OnEnter), kComboSizes, 1, false},
    {"ComboBox OnKeyDown by the Down key", MakeCombo(false, VK_DOWN), HookList(&TbsSkinComboBox::OnKeyDown),
     kComboSizes},
    {"ComboBox OnKeyUp by the Down key", MakeCombo(false, VK_DOWN), HookList(&TbsSkinComboBox::OnKeyUp), kComboSizes},
    {"ComboBox OnExit by Tab", MakeCombo(false, VK_TAB), HookList(&TbsSkinComboBox::OnExit), kComboSizes},
    {"ComboBox OnKeyPress by a typed letter", MakeCombo(false, 'I'), HookList(&TbsSkinComboBox::OnKeyPress),
     kComboSizes},
    {"ComboBox OnKeyPress by a letter typed into its edit", MakeCombo(false, 'I', skincontrols::TbsComboBoxStyle::Edit),
     HookList(&TbsSkinComboBox::OnKeyPress),
     skintest::WithSkinSize({sizeof(TbsSkinComboBox), sizeof(TbsPopupListBox), sizeof(cl::TPopupWindow),
                             sizeof(skincontrols::TbsCustomEdit)})},
};

void HookComboListDrawItem(cl::TComponent& raiser, std::function<void()> fire) {
    static_cast<TbsSkinComboBox&>(raiser).SetOnListBoxDrawItem([fire = std::move(fire)](auto&&...) { fire(); });
}

// The rows and the item area drawn by their owner, each draw raised by the
// paint that real input asked for: a row click moving the list box's
// selection, a press opening the combo box's list, the Down key taking the
// combo box's next item.
const handlertable::HandlerRow kListPaintRows[] = {
    {"ListBox OnDrawItem by a row click", skintest::ThenPaints(MakeList(ListPlace::Row)),
     HookList(&TbsSkinListBox::OnDrawItem), kListSizes},
    {"ListBox OnDrawItem by the Down key", skintest::ThenPaints(MakeList(ListPlace::RowKey)),
     HookList(&TbsSkinListBox::OnDrawItem), kListSizes},
    {"ComboBox OnComboBoxDrawItem by the Down key", skintest::ThenPaints(MakeCombo(false, VK_DOWN)),
     HookList(&TbsSkinComboBox::OnComboBoxDrawItem), kComboSizes},
};

// The open list of a combo box draws no more once the box is disabled: the
// list closes with it.
const handlertable::HandlerRow kOpenListPaintRows[] = {
    {"ComboBox list's OnDrawItem by a press opening it", skintest::ThenPaints(MakeCombo(false)), HookComboListDrawItem,
     kComboSizes},
};

class ListHandlerTable : public skintest::SkinHandlerTable {};

TEST_P(ListHandlerTable, TheProgramGoesOnAndTheListStops) {
    Play();
}

INSTANTIATE_TEST_SUITE_P(EveryEventAndAction, ListHandlerTable,
                         handlertable::HandlerCases(kListRows, skintest::EveryAction()), handlertable::HandlerCaseName);
INSTANTIATE_TEST_SUITE_P(ControlEvents, ListHandlerTable,
                         handlertable::HandlerCases(kListControlRows, skintest::EveryAction()),
                         handlertable::HandlerCaseName);
INSTANTIATE_TEST_SUITE_P(Paint, ListHandlerTable,
                         handlertable::HandlerCases(kListPaintRows, skintest::EveryActionButDisable()),
                         handlertable::HandlerCaseName);
INSTANTIATE_TEST_SUITE_P(OpenListPaint, ListHandlerTable,
                         handlertable::HandlerCases(kOpenListPaintRows, skintest::EveryAction()),
                         handlertable::HandlerCaseName);
// The caller's error, named: the list outlives its own outright delete.
INSTANTIATE_TEST_SUITE_P(Named, ListHandlerTable, handlertable::HandlerCases(kListRows, skintest::NamedDelete()),
                         handlertable::HandlerCaseName);
// A list box deleted outright from a row it draws, and a combo box from its
// item area, a row of its open list (an exception left the list's window
// procedure on a busy machine) or the letter its edit takes, do not outlive
// it: not named.
INSTANTIATE_TEST_SUITE_P(NamedKeyPress, ListHandlerTable,
                         skintest::NamedCases(kListControlRows, {"ComboBox OnKeyPress by a typed letter"}),
                         handlertable::HandlerCaseName);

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
