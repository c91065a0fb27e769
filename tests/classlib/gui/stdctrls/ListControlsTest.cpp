/*
 * Tests list boxes and combo boxes against their real platform windows: the items, selection by
 * mouse, keyboard and code, owner drawing, and what survives a change of style. Handlers append to
 * local vectors or counters, which are then compared with the expected events. Several checks ask
 * the window itself by message, to show that the control and its window agree. Input goes through
 * small helpers that click, press keys or type into a window handle.
 */
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/StdControlTestSupport.h"

#include "classlib/gui/stdctrls/TComboBox.h"
#include "classlib/gui/stdctrls/TListBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace cl;
using stdtest::ClickAt;
using stdtest::PressKey;
using stdtest::ShownForm;
using stdtest::Type;

namespace {

// The tests rely on these positions: Warszawa 0, Kraków 1, Gdańsk 2, Łódź 3, Poznań 4. The box is
// unsorted, so the items keep the order of adding.
TListBox* CitiesBox(TCustomForm* form) {
    auto* box = new TListBox(form);
    box->SetParent(form);
    box->SetBounds(10, 10, 150, 120);
    for (const char16_t* city : {u"Warszawa", u"Kraków", u"Gdańsk", u"Łódź", u"Poznań"}) box->Items().Add(city);
    return box;
}

TPoint Middle(const TRect& r) {
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

TEST(ListBoxTest, ItemsLiveInTheWindowWithTheirObjects) {
    auto form = ShownForm();
    TListBox* box = CitiesBox(form.get());
    TItemStrings& items = box->Items();
    EXPECT_EQ(items.Count(), 5);
    EXPECT_EQ(::SendMessageW(box->Handle(), LB_GETCOUNT, 0, 0), 5);
    EXPECT_EQ(items[3], u"Łódź");
    // The search ignores case, for Polish letters too.
    EXPECT_EQ(items.IndexOf(u"łÓdŹ"), 3);
    EXPECT_EQ(items.IndexOf(u"Lublin"), -1);
    int marker = 7;
    // Only the pointer is stored with the item. Replacing the text of item 2 below must leave it
    // attached.
    items.SetObjects(2, &marker);
    EXPECT_EQ(items.Objects(2), &marker);
    items.Put(2, u"Gdynia");
    EXPECT_EQ(items[2], u"Gdynia");
    EXPECT_EQ(items.Objects(2), &marker);
    // Opole pushes the others down by one, so index 5 is now Poznań, and deleting it leaves five
    // items. In the joined text each item, the last included, ends with a line break.
    items.Insert(0, u"Opole");
    items.Delete(5);
    EXPECT_EQ(items.Text(), u"Opole\r\nWarszawa\r\nKraków\r\nGdynia\r\nŁódź\r\n");
    // With five items the last valid index is 4.
    EXPECT_THROW(items.Get(5), EListError);
    EXPECT_THROW(items.Delete(-1), EListError);

    // Sorting has to reorder the items already present and also set LBS_SORT on the window, so
    // that both are checked.
    box->SetSorted(true);
    EXPECT_EQ(items.Count(), 5);
    EXPECT_EQ(items[0], u"Gdynia");
    EXPECT_NE(::GetWindowLongPtrW(box->Handle(), GWL_STYLE) & LBS_SORT, 0);
    items.Clear();
    EXPECT_EQ(box->Count(), 0);
    EXPECT_EQ(box->ItemIndex(), -1);
}

TEST(ListBoxTest, ClickingAndArrowKeysSelectAndFireOnClick) {
    auto form = ShownForm();
    TListBox* box = CitiesBox(form.get());
    std::vector<int> clicks;
    int doubleClicks = 0;
    box->OnClick = [&](TObject*) { clicks.push_back(box->ItemIndex()); };
    box->OnDblClick = [&](TObject*) { ++doubleClicks; };
    EXPECT_EQ(box->ItemIndex(), -1);

    // The point comes from the item's own rectangle, so the test does not depend on the row height
    // of the font.
    const TPoint third = Middle(box->ItemRect(2));
    ClickAt(box->Handle(), third.X, third.Y);
    EXPECT_EQ(box->ItemIndex(), 2);
    EXPECT_EQ(box->ItemAtPos(third, true), 2);
    // An arrow key that moves the selection fires OnClick just as the mouse does, hence the
    // indexes 2 and 3 in the log.
    PressKey(box->Handle(), VK_DOWN);
    EXPECT_EQ(box->ItemIndex(), 3);
    EXPECT_EQ(clicks, (std::vector<int>{2, 3}));

    ::SendMessageW(box->Handle(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(third.X, third.Y));
    ::SendMessageW(box->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(third.X, third.Y));
    // The double click was sent as a finished message, so the test does not depend on the timing
    // between two clicks.
    EXPECT_EQ(doubleClicks, 1);

    // Selecting from code fires nothing.
    clicks.clear();
    box->SetItemIndex(0);
    EXPECT_EQ(box->ItemIndex(), 0);
    EXPECT_TRUE(box->Selected(0));
    EXPECT_EQ(box->SelCount(), 1);
    EXPECT_TRUE(clicks.empty());
    // The point lies inside the box but below the fifth row. When an existing item is required the
    // answer is -1; otherwise it is the position after the last item, 5.
    EXPECT_EQ(box->ItemAtPos({5, 115}, true), -1);
    EXPECT_EQ(box->ItemAtPos({5, 115}, false), 5);
}

TEST(ListBoxTest, ExtendedMultiSelectWithControlClicks) {
    auto form = ShownForm();
    TListBox* box = CitiesBox(form.get());
    // The items must survive the switch to multiple selection.
    box->SetMultiSelect(true);
    EXPECT_EQ(box->Count(), 5);
    // Sends the Ctrl flag with both mouse messages. Such a click toggles one item and leaves the
    // rest of the selection alone, so after rows 1 and 3 two are selected.
    auto ctrlClick = [&](int index) {
        const TPoint p = Middle(box->ItemRect(index));
        ::SendMessageW(box->Handle(), WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL, MAKELPARAM(p.X, p.Y));
        ::SendMessageW(box->Handle(), WM_LBUTTONUP, MK_CONTROL, MAKELPARAM(p.X, p.Y));
    };
    ctrlClick(1);
    ctrlClick(3);
    EXPECT_EQ(box->SelCount(), 2);
    EXPECT_TRUE(box->Selected(1));
    EXPECT_FALSE(box->Selected(2));
    EXPECT_TRUE(box->Selected(3));
    box->SetSelected(4, true);
    EXPECT_EQ(box->SelCount(), 3);
    box->ClearSelection();
    EXPECT_EQ(box->SelCount(), 0);
    EXPECT_THROW(box->Selected(9), EListError);
}

TEST(ListBoxTest, OwnerDrawFixedPaintsEachVisibleItemThroughDrawItem) {
    auto form = ShownForm();
    TListBox* box = CitiesBox(form.get());
    // Selected before the change of style, to show that both the items and the selection are
    // carried over.
    box->SetItemIndex(1);
    box->SetStyle(lbOwnerDrawFixed);
    box->SetItemHeight(24);
    EXPECT_EQ(box->Count(), 5);
    EXPECT_EQ(box->ItemIndex(), 1);
    EXPECT_EQ(box->ItemRect(1).Height(), 24);
    struct Drawn {
        int index;
        int height;
        bool selected;
    };
    std::vector<Drawn> drawn;
    box->OnDrawItem = [&](TWinControl* control, int index, const TRect& rect, TOwnerDrawState state) {
        drawn.push_back({index, rect.Height(), state.Contains(odSelected)});
        auto* list = static_cast<TListBox*>(control);
        list->Canvas().Brush().SetColor(state.Contains(odSelected) ? clRed : clLime);
        list->Canvas().FillRect(rect);
    };
    box->Repaint();
    // Five rows of 24 pixels take up 120, the full height of the box, so each row is at least
    // partly visible and is drawn once. This is checked before the pumping below, which could
    // bring further paints and lengthen the list.
    ASSERT_EQ(drawn.size(), 5u);
    for (size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_EQ(drawn[i].index, static_cast<int>(i));
        EXPECT_EQ(drawn[i].height, 24);
        EXPECT_EQ(drawn[i].selected, i == 1);
    }
    // The selected row is red on the screen, the others green. Wine hands the
    // window's surface to the X server only while the thread waits for
    // messages, later still on a loaded machine: pump until the rows arrive.
    POINT origin{0, 0};
    ::ClientToScreen(box->Handle(), &origin);
    // The client area in screen coordinates, so that pixel (0, 0) of the capture is the top left
    // corner of the first row.
    const RECT area{origin.x, origin.y, origin.x + box->ClientWidth(), origin.y + box->ClientHeight()};
    auto shot = testing_support::ScreenCapture::FromScreen(area);
    wintest::PumpUntil([&] {
        shot = testing_support::ScreenCapture::FromScreen(area);
        // Samples the middle of row 1, at y 24 + 12, and of row 0, at y 12. Pixels are compared as
        // red, green, blue from the high byte down.
        return shot.Pixel(40, 24 + 12) == 0xFF0000u && shot.Pixel(40, 12) == 0x00FF00u;
    });
    // The result of the pump is not used: if it gives up, these checks fail and show the colours
    // last captured.
    EXPECT_EQ(shot.Pixel(40, 24 + 12), 0xFF0000u);
    EXPECT_EQ(shot.Pixel(40, 12), 0x00FF00u);
}

TEST(ListBoxTest, OwnerDrawVariableRowsTakeTheHeightOnMeasureItemGives) {
    auto form = ShownForm();
    TListBox* box = CitiesBox(form.get());
    std::vector<int> measured;
    // Has to be assigned before the style changes, because the items are measured during that
    // change. The heights come out as 12, 17, 22, 27 and 32.
    box->OnMeasureItem = [&](TWinControl* control, int index, int& height) {
        EXPECT_EQ(control, box);
        measured.push_back(index);
        height = 12 + 5 * index;
    };
    box->SetStyle(lbOwnerDrawVariable); // a new window, the items measured as they come back
    EXPECT_EQ(measured, (std::vector<int>{0, 1, 2, 3, 4}));
    for (int i = 0; i < box->Count(); ++i) EXPECT_EQ(box->ItemRect(i).Height(), 12 + 5 * i) << i;
}

TEST(ListBoxTest, TypedLettersChooseTheFirstItemThatStartsWithThem) {
    auto form = ShownForm();
    TListBox* box = CitiesBox(form.get());
    int clicks = 0;
    box->OnClick = [&](TObject*) { ++clicks; };
    // A lower case letter finds "Łódź", so the match ignores case.
    Type(box->Handle(), u"ł");
    EXPECT_EQ(box->ItemIndex(), 3);
    // The second letter extends the prefix instead of starting a new search, which would have
    // chosen Poznań at index 4. As the selection does not move, no second click is fired.
    Type(box->Handle(), u"P");
    EXPECT_EQ(box->ItemIndex(), 3); // "łP" starts no item: the selection stays
    EXPECT_EQ(clicks, 1);
}

TEST(ListBoxTest, TopIndexAndHorizontalExtent) {
    auto form = ShownForm();
    auto* box = new TListBox(form.get());
    box->SetParent(form.get());
    box->SetBounds(0, 0, 100, 60);
    for (int i = 0; i < 40; ++i)
        box->Items().Add(u"pozycja " + std::u16string(1, static_cast<char16_t>(u'0' + i % 10)));
    // Twenty more rows follow item 20, more than fit into 60 pixels, so it can really stand at the
    // top.
    box->SetTopIndex(20);
    EXPECT_EQ(box->TopIndex(), 20);
    // A point 2 pixels from the top edge falls into the first visible row, so the scroll position
    // has to be taken into account.
    EXPECT_EQ(box->ItemAtPos({5, 2}, true), 20);
    box->SetHorizontalExtent(400);
    EXPECT_EQ(box->HorizontalExtent(), 400);
}

TEST(ComboBoxTest, DropDownListChoosesByKeyboardFiringChangeAndSelect) {
    auto form = ShownForm();
    auto* combo = new TComboBox(form.get());
    combo->SetParent(form.get());
    combo->SetStyle(csDropDownList);
    for (const char16_t* s : {u"jeden", u"dwa", u"trzy"}) combo->Items().Add(s);
    std::vector<std::string> events;
    // Logs the index as seen inside the handler, which shows that the new selection is already in
    // place when OnChange runs.
    combo->OnChange = [&](TObject*) { events.push_back("change " + std::to_string(combo->ItemIndex())); };
    combo->OnSelect = [&](TObject*) { events.push_back("select"); };
    EXPECT_EQ(combo->ItemIndex(), -1);
    // The first Down goes from no selection to item 0, the second to item 1. Each fires OnChange
    // and then OnSelect.
    PressKey(combo->Handle(), VK_DOWN);
    PressKey(combo->Handle(), VK_DOWN);
    EXPECT_EQ(combo->ItemIndex(), 1);
    EXPECT_EQ(combo->Text(), u"dwa");
    EXPECT_EQ(events, (std::vector<std::string>{"change 0", "select", "change 1", "select"}));

    combo->SetItemIndex(2);
    EXPECT_EQ(combo->Text(), u"trzy");
    // Still the four events from the keyboard: selecting from code fires neither handler.
    EXPECT_EQ(events.size(), 4u);
    // A csDropDownList combo has no edit part, only the list.
    EXPECT_EQ(combo->EditHandle(), nullptr);
    EXPECT_NE(combo->ListHandle(), nullptr);
}

TEST(ComboBoxTest, TypingIntoTheEditPartChangesTextAndItemsStayAfterRestyling) {
    auto form = ShownForm();
    auto* combo = new TComboBox(form.get());
    combo->SetParent(form.get());
    combo->Items().Add(u"Ala");
    combo->Items().Add(u"Ola");
    int changes = 0;
    combo->OnChange = [&](TObject*) { ++changes; };
    const HWND edit = combo->EditHandle();
    ASSERT_NE(edit, nullptr);
    Type(edit, u"Żó");
    EXPECT_EQ(combo->Text(), u"Żó");
    // One change for each letter typed. The text matches no item, so the index stays -1, and the
    // caret stands after the second letter.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(combo->SelStart(), 2);

    combo->SetItemIndex(1);
    // The selection made just before, and with it the text "Ola", must survive the change of
    // style.
    combo->SetStyle(csSimple);
    EXPECT_EQ(combo->Items().Count(), 2);
    EXPECT_EQ(combo->ItemIndex(), 1);
    EXPECT_EQ(combo->Text(), u"Ola");
    EXPECT_EQ(ustring(combo->ClassName()), u"TComboBox");
}

TEST(ComboBoxTest, DroppingDownAndClosingFireTheirEvents) {
    auto form = ShownForm();
    auto* combo = new TComboBox(form.get());
    combo->SetParent(form.get());
    combo->SetStyle(csDropDownList);
    combo->SetDropDownCount(3);
    for (const char16_t* s : {u"a", u"b", u"c", u"d", u"e"}) combo->Items().Add(s);
    std::vector<std::string> events;
    combo->OnDropDown = [&](TObject*) { events.push_back("drop"); };
    combo->OnCloseUp = [&](TObject*) { events.push_back("close"); };
    // Opening and closing from code fires both events, unlike SetItemIndex, which fires none.
    combo->SetDroppedDown(true);
    EXPECT_TRUE(combo->DroppedDown());
    combo->SetDroppedDown(false);
    EXPECT_FALSE(combo->DroppedDown());
    EXPECT_EQ(events, (std::vector<std::string>{"drop", "close"}));
}

TEST(ComboBoxTest, OwnerDrawVariableItemsTakeTheHeightOnMeasureItemGives) {
    auto form = ShownForm();
    auto* combo = new TComboBox(form.get());
    combo->SetParent(form.get());
    std::vector<int> measured;
    // Assigned before the style and the items, because each item is measured once as it is added.
    // The heights are 14, 18 and 22.
    combo->OnMeasureItem = [&](TWinControl* control, int index, int& height) {
        EXPECT_EQ(control, combo);
        measured.push_back(index);
        height = 14 + 4 * index;
    };
    combo->SetStyle(csOwnerDrawVariable);
    for (const char16_t* s : {u"czerwony", u"zielony", u"niebieski"}) combo->Items().Add(s);
    EXPECT_EQ(measured, (std::vector<int>{0, 1, 2}));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(::SendMessageW(combo->Handle(), CB_GETITEMHEIGHT, static_cast<WPARAM>(i), 0), 14 + 4 * i) << i;
}

TEST(ComboBoxTest, OwnerDrawnItemsArePaintedThroughOnDrawItem) {
    auto form = ShownForm();
    auto* combo = new TComboBox(form.get());
    combo->SetParent(form.get());
    combo->SetStyle(csOwnerDrawFixed);
    combo->SetItemHeight(20);
    for (const char16_t* s : {u"czerwony", u"zielony"}) combo->Items().Add(s);
    combo->SetItemIndex(1);
    std::vector<std::pair<int, bool>> drawn; // item, drawn in the edit part
    combo->OnDrawItem = [&](TWinControl*, int index, const TRect& rect, TOwnerDrawState state) {
        drawn.emplace_back(index, state.Contains(odComboBoxEdit));
        combo->Canvas().Brush().SetColor(index == 1 ? clLime : clRed);
        combo->Canvas().FillRect(rect);
    };
    // The list is closed, so what gets painted last is the edit part showing the selected item 1.
    // Only the last entry is compared, because the number of paints is not fixed.
    combo->Repaint();
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.back(), (std::pair<int, bool>{1, true}));
    // Asks for the height of a list row, which must be the one set by SetItemHeight.
    EXPECT_EQ(::SendMessageW(combo->Handle(), CB_GETITEMHEIGHT, 0, 0), 20);
    EXPECT_EQ(combo->Text(), u"zielony");
}

} // namespace
