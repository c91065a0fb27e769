/*
 * Drives a list view on a shown form through its own methods, through window messages and through
 * simulated clicks and keys, and compares what the object reports with what the native list holds.
 * Tests with stored rows start from the three files that ReportView adds; owner-data tests build
 * their own view, set a row count and let OnData fill a row when it is asked for. RowText reads a
 * cell from the window, so a check through it covers the whole way from the object to the control.
 * Each test makes its own form, which owns the view.
 */
#include "tests/support/gui/StdControlTestSupport.h"

#include "classlib/gui/graphics/TImageList.h"
#include "classlib/gui/views/TListView.h"
#include "classlib/text/win/WideText.h"
#include "tests/support/CallerErrorWatch.h"
#include "tests/support/FreedMemoryScrub.h"
#include "tests/support/gui/ControlRender.h"
#include "tests/support/gui/OnScreen.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace cl;
using stdtest::ClickAt;
using stdtest::PressKey;
using stdtest::ShownForm;

namespace {

// Asks the window and not the object for a cell's text. Column 0 is the caption and column n is
// SubItems entry n - 1. Text beyond 255 characters is cut, as the buffer holds 256 with the ending
// null; an unanswered request gives an empty string because the buffer starts zeroed.
std::u16string RowText(TCustomListView& view, int row, int column) {
    wchar_t buffer[256] = {};
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = buffer;
    item.cchTextMax = 256;
    ::SendMessageW(view.Handle(), LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    return cl::FromWide(buffer);
}

// The rows' order matters to the callers: ankieta.sav is 0, wyniki.var is 1 and zadanie.job is 2.
// The columns take 120 + 80 = 200 of the 300 pixels. The form owns the view, so callers do not
// free it.
TListView* ReportView(TCustomForm* form) {
    auto* view = new TListView(form);
    view->SetParent(form);
    view->SetBounds(0, 0, 300, 200);
    view->SetViewStyle(vsReport);
    view->AddColumn()->SetCaption(u"Nazwa");
    view->Columns(0)->SetWidth(120);
    TListColumn* size = view->AddColumn();
    size->SetCaption(u"Rozmiar");
    size->SetAlignment(taRightJustify);
    size->SetWidth(80);
    for (const char16_t* name : {u"ankieta.sav", u"wyniki.var", u"zadanie.job"}) {
        TListItem* item = view->AddItem();
        item->SetCaption(name);
        item->SubItems().Add(u"12 KB");
    }
    return view;
}

// Right and Bottom lie just outside the rectangle, so for one that is not empty the halved sums
// give a point inside it.
TPoint Middle(const TRect& r) {
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

TEST(ListViewTest, ReportRowsShowTheirCaptionsAndSubItemsThroughTheWindow) {
    auto form = ShownForm(320, 240);
    TListView* view = ReportView(form.get());
    EXPECT_EQ(view->ItemCount(), 3);
    EXPECT_EQ(::SendMessageW(view->Handle(), LVM_GETITEMCOUNT, 0, 0), 3);
    EXPECT_EQ(RowText(*view, 1, 0), u"wyniki.var");
    EXPECT_EQ(RowText(*view, 1, 1), u"12 KB");
    // Entry 0 of the sub-items is the window's column 1; the change has to reach the window
    // without any further call.
    view->Items(1)->SubItems().Put(0, u"3 KB");
    EXPECT_EQ(RowText(*view, 1, 1), u"3 KB");
    EXPECT_EQ(view->Items(2)->Index(), 2);

    // Inserting at 0 moves the others down, so zadanie.job goes from index 2 to 3 and the item has
    // to report its new place.
    view->InsertItem(0)->SetCaption(u"pierwszy");
    EXPECT_EQ(RowText(*view, 0, 0), u"pierwszy");
    EXPECT_EQ(view->Items(3)->Index(), 3);
    view->DeleteItem(0);
    EXPECT_EQ(RowText(*view, 0, 0), u"ankieta.sav");
    // Three rows are left, 0 to 2, which makes 3 the first index out of range.
    EXPECT_THROW(view->Items(3), EListError);

    const HWND header = view->HeaderHandle();
    EXPECT_EQ(stdtest::ClassOf(header), u"SysHeader32");
    EXPECT_EQ(::SendMessageW(header, HDM_GETITEMCOUNT, 0, 0), 2);
    EXPECT_EQ(view->Columns(1)->Width(), 80);
    // The header keeps the platform's class name, while the view's own window is registered under
    // the library's.
    EXPECT_EQ(stdtest::ClassOf(view->Handle()), u"TListView");
}

TEST(ListViewTest, ClickingAndArrowKeysSelectRowsAndReportTheChange) {
    auto form = ShownForm(320, 240);
    TListView* view = ReportView(form.get());
    view->SetRowSelect(true);
    std::vector<int> changed;
    view->OnChange = [&](TObject*, TListItem* item, TItemChange change) {
        // Moving the selection from row 1 to row 2 changes the state of both rows. Only a row that
        // is selected at the time of the report is kept, so the row that lost the selection adds
        // nothing and the expected list is 1, 2.
        if (change == ctState && item->Selected()) changed.push_back(item->Index());
    };
    EXPECT_EQ(view->Selected(), nullptr);
    const TPoint p = Middle(view->Items(1)->DisplayRect(drLabel));
    EXPECT_EQ(view->GetItemAt(p.X, p.Y), view->Items(1));
    ClickAt(view->Handle(), p.X, p.Y);
    EXPECT_EQ(view->Selected(), view->Items(1));
    EXPECT_EQ(view->ItemIndex(), 1);
    PressKey(view->Handle(), VK_DOWN);
    EXPECT_EQ(view->ItemIndex(), 2);
    EXPECT_EQ(view->ItemFocused(), view->Items(2));
    EXPECT_EQ(changed, (std::vector<int>{1, 2}));
    EXPECT_EQ(view->SelCount(), 1);

    // The selection and columns survive a new window.
    view->SetMultiSelect(true);
    EXPECT_EQ(view->ItemIndex(), 2);
    EXPECT_EQ(::SendMessageW(view->HeaderHandle(), HDM_GETITEMCOUNT, 0, 0), 2);
    // With multiple selection on, this adds row 0 to the row 2 still selected, hence a count of 2.
    view->Items(0)->SetSelected(true);
    EXPECT_EQ(view->SelCount(), 2);
    // Null stands for no item and clears both selected rows at once.
    view->SetSelected(nullptr);
    EXPECT_EQ(view->SelCount(), 0);
}

TEST(ListViewTest, ClickingAColumnHeaderReportsTheColumn) {
    auto form = ShownForm(320, 240);
    TListView* view = ReportView(form.get());
    std::vector<TListColumn*> clicked;
    view->OnColumnClick = [&](TObject*, TListColumn* column) { clicked.push_back(column); };
    // The header is a window of its own, so the click is sent to its handle and in its own
    // coordinates, which HDM_GETITEMRECT also uses.
    const HWND header = view->HeaderHandle();
    RECT r{};
    ::SendMessageW(header, HDM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&r));
    ClickAt(header, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    ASSERT_EQ(clicked.size(), 1u);
    // Pointers are compared: the handler must be given the very column object that the view holds.
    EXPECT_EQ(clicked[0], view->Columns(1));
}

TEST(ListViewTest, CheckBoxesFollowTheSpaceKeyAndCode) {
    auto form = ShownForm(320, 240);
    TListView* view = ReportView(form.get());
    view->SetCheckboxes(true);
    view->Items(0)->SetChecked(true);
    EXPECT_TRUE(view->Items(0)->Checked());
    EXPECT_FALSE(view->Items(1)->Checked());
    // The space key toggles the focused row, so row 1 must get the focus along with the selection
    // before the key is pressed.
    view->SetItemIndex(1);
    PressKey(view->Handle(), VK_SPACE);
    EXPECT_TRUE(view->Items(1)->Checked());
    // Grid lines and check boxes are bits of the same extended style, so turning one on must not
    // clear the other.
    view->SetGridLines(true);
    EXPECT_NE(::SendMessageW(view->Handle(), LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0) & LVS_EX_CHECKBOXES, 0);
}

TEST(ListViewTest, OwnerDataRowsComeFromOnDataAndOnDataFind) {
    auto form = ShownForm(320, 240);
    auto* view = new TListView(form.get());
    view->SetParent(form.get());
    view->SetViewStyle(vsReport);
    view->AddColumn()->SetWidth(150);
    // From here on the view stores no rows: it knows a count and asks OnData for the contents.
    // AddItem therefore throws further down.
    view->SetOwnerData(true);
    int asked = 0;
    view->OnData = [&](TObject*, TListItem* item) {
        ++asked;
        // The letter repeats every 26 rows: row 2 gives C, and row 27 gives B because 27 % 26 is
        // 1.
        item->SetCaption(u"Wiersz " + std::u16string(1, static_cast<char16_t>(u'A' + item->Index() % 26)));
    };
    view->SetItemCount(1000);
    EXPECT_EQ(::SendMessageW(view->Handle(), LVM_GETITEMCOUNT, 0, 0), 1000);
    EXPECT_EQ(RowText(*view, 27, 0), u"Wiersz B");
    EXPECT_GT(asked, 0);
    EXPECT_EQ(view->Items(2)->Caption(), u"Wiersz C");
    EXPECT_THROW(view->AddItem(), EListError);

    view->OnDataFind = [](TObject*, const ustring& text, int start, bool, int& index) {
        // D stands in row 3 and again in row 29, so a search starting at 3 or before finds 3 and a
        // later one 29. For any other text the index is left as it came, which has to mean not
        // found.
        if (text == u"Wiersz D") index = start <= 3 ? 3 : 29;
    };
    LVFINDINFOW find{};
    find.flags = LVFI_STRING;
    find.psz = L"Wiersz D";
    // A start of -1 tells the native list to search from the beginning.
    EXPECT_EQ(::SendMessageW(view->Handle(), LVM_FINDITEMW, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&find)),
              3);
    find.psz = L"Brak";
    EXPECT_EQ(::SendMessageW(view->Handle(), LVM_FINDITEMW, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&find)),
              -1);
}

// A list that shows another folder of as many entries sets the same count:
// its rows are the new data's, never the row read last for the old one.
TEST(ListViewTest, OwnerDataRowsAreReadAnewAfterTheCountIsSetAgain) {
    auto form = ShownForm(320, 240);
    auto* view = new TListView(form.get());
    view->SetParent(form.get());
    view->SetViewStyle(vsReport);
    view->AddColumn()->SetWidth(150);
    view->SetOwnerData(true);
    std::u16string name = u"CMakeFiles";
    view->OnData = [&](TObject*, TListItem* item) { item->SetCaption(name); };
    view->SetItemCount(1);
    // This read makes the old name the row read last. Without it the view would have nothing stale
    // to show and the checks below would prove nothing.
    ASSERT_EQ(RowText(*view, 0, 0), u"CMakeFiles");
    name = u"ankieta.sav";
    // The count does not change, so treating an equal count as nothing to do would leave the old
    // name in place.
    view->SetItemCount(1);
    EXPECT_EQ(RowText(*view, 0, 0), u"ankieta.sav");
    EXPECT_EQ(view->Items(0)->Caption(), u"ankieta.sav");
    // A row renamed in place: the list draws that row again.
    name = u"wyniki.sav";
    // Both ends are included: 0, 0 is one row.
    view->UpdateItems(0, 0);
    EXPECT_EQ(RowText(*view, 0, 0), u"wyniki.sav");
}

// OnData may free the view it fills a row for: the code that asked for the
// row then gets none, and nothing of the view is read after it went (freed
// memory is refilled right after the free). (A hit test or a click asks the
// platform's list first, which fills the row from inside its own work.)
TEST(ListViewTest, ARowWhoseOnDataFreesTheViewComesBackAsNone) {
    struct Case {
        const char* name;
        // The request under test; each has to fetch a row and so run OnData.
        std::function<TListItem*(TListView& view)> ask;
    };
    const Case cases[] = {
        {"Items", [](TListView& view) { return view.Items(1); }},
        {"Selected", [](TListView& view) { return view.Selected(); }},
        {"ItemFocused", [](TListView& view) { return view.ItemFocused(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto form = ShownForm(320, 240);
        auto* view = new TListView(form.get());
        view->SetParent(form.get());
        view->SetBounds(0, 0, 300, 200);
        view->SetViewStyle(vsReport);
        view->AddColumn()->SetWidth(150);
        view->SetOwnerData(true);
        view->SetItemCount(5);
        // Done before OnData is hooked, so that Selected and ItemFocused have a row to ask for
        // without the freeing handler running too early.
        view->SetSelected(view->Items(1));
        // The rows are read anew at the next request.
        view->UpdateItems(0, 4);
        testing_support::FreedMemoryScrub scrub;
        // The outright free is the caller's error, which the view names.
        testing_support::ExpectCallerErrors named;
        bool freed = false;
        view->OnData = [&](TObject*, TListItem*) {
            // The exchange returns the old flag: the first call goes on to free the view, and any
            // further call returns at once, so the view is never freed twice.
            if (std::exchange(freed, true)) return;
            FreeComponent(view);
            scrub.Scrub({sizeof(TListView), sizeof(TListItem)});
        };
        // The view is gone once this returns, so the checks that follow use only the locals and
        // the form.
        EXPECT_EQ(c.ask(*view), nullptr);
        EXPECT_TRUE(freed);
        EXPECT_EQ(named.Count(), 1);
        // Lets messages still queued after the view's end be handled; the form's window has to
        // outlast them.
        wintest::App().ProcessMessages();
        EXPECT_TRUE(::IsWindow(form->Handle()));
    }
}

TEST(ListViewTest, LabelEditingEndsInOnEditedOrOnCancelEdit) {
    auto form = ShownForm(320, 240);
    TListView* view = ReportView(form.get());
    std::vector<std::u16string> edited;
    int cancelled = 0;
    // The text is passed by reference and the handler's change counts: nowa is recorded first,
    // then .bak is appended, and the row ends up as nowa.bak.
    view->OnEdited = [&](TObject*, TListItem*, ustring& text) {
        edited.push_back(text);
        text += u".bak";
    };
    view->OnCancelEdit = [&](TObject*, TListItem*) { ++cancelled; };
    // The native list starts label editing only while it has the focus.
    view->SetFocus();
    // The message returns the handle of the edit window that the list opens over the label, or
    // null if editing did not start. Text and keys go to that window.
    HWND edit = reinterpret_cast<HWND>(::SendMessageW(view->Handle(), LVM_EDITLABELW, 0, 0));
    ASSERT_NE(edit, nullptr);
    ::SetWindowTextW(edit, L"nowa");
    PressKey(edit, VK_RETURN);
    EXPECT_EQ(edited, (std::vector<std::u16string>{u"nowa"}));
    EXPECT_EQ(view->Items(0)->Caption(), u"nowa.bak");
    EXPECT_EQ(RowText(*view, 0, 0), u"nowa.bak");

    edit = reinterpret_cast<HWND>(::SendMessageW(view->Handle(), LVM_EDITLABELW, 1, 0));
    ASSERT_NE(edit, nullptr);
    ::SetWindowTextW(edit, L"porzucona");
    // Escape drops the typed text, so OnCancelEdit is called and the caption stays.
    PressKey(edit, VK_ESCAPE);
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(view->Items(1)->Caption(), u"wyniki.var");

    view->SetReadOnly(true);
    EXPECT_EQ(::SendMessageW(view->Handle(), LVM_EDITLABELW, 0, 0), 0);
}

TEST(ListViewTest, CustomDrawColoursRowsAndImagesReachTheWindow) {
    auto form = ShownForm(320, 240);
    TListView* view = ReportView(form.get());
    int drawn = 0;
    view->OnCustomDrawItem = [&](TObject*, TListItem* item, TCustomDrawState, bool& defaultDraw) {
        ++drawn;
        // Only row 1 gets a colour. Leaving defaultDraw true lets the list draw the row itself
        // with that brush, and row 2 must not inherit it.
        if (item->Index() == 1) view->Canvas().Brush().SetColor(clYellow);
        defaultDraw = true;
    };
    const TRect label = view->Items(1)->DisplayRect(drLabel);
    auto shot = stdtest::CaptureClient(*view);
    // At least one call for each of the three rows; a further paint may add more.
    EXPECT_GE(drawn, 3);
    // The pixel sits near the label's top right corner, away from the left-aligned text, so it
    // shows the background.
    EXPECT_EQ(shot.Pixel(label.Right - 3, label.Top + 1), wintest::Rgb(clYellow));
    const TRect other = view->Items(2)->DisplayRect(drLabel);
    EXPECT_EQ(shot.Pixel(other.Right - 3, other.Top + 1), wintest::Rgb(clWhite));

    auto* images = new TImageList(form.get());
    view->SetSmallImages(images);
    EXPECT_EQ(reinterpret_cast<HIMAGELIST>(::SendMessageW(view->Handle(), LVM_GETIMAGELIST, LVSIL_SMALL, 0)),
              images->Handle());
    // The view still refers to the images when they are freed; both its property and the native
    // list must drop them.
    FreeComponent(images);
    EXPECT_EQ(view->SmallImages(), nullptr);
    EXPECT_EQ(::SendMessageW(view->Handle(), LVM_GETIMAGELIST, LVSIL_SMALL, 0), 0);
}

TEST(ListViewTest, AHandlerThatLeavesTheCanvasAloneKeepsTheSelectionsColours) {
    auto form = ShownForm(320, 240);
    TListView* plain = ReportView(form.get());
    // Both views have the same bounds, rows and settings and differ only in the handler, so the
    // same point can be compared in both renderings.
    TListView* handled = ReportView(form.get());
    handled->OnCustomDrawItem = [](TObject*, TListItem*, TCustomDrawState, bool& defaultDraw) { defaultDraw = true; };
    for (TListView* view : {plain, handled}) {
        // At most one of the two views can have the focus, so the selection has to show without
        // it.
        view->SetHideSelection(false);
        view->SetRowSelect(true);
        view->SetItemIndex(1);
    }
    const TRect label = handled->Items(1)->DisplayRect(drLabel);
    const auto expected = testing_support::RenderControl(*plain);
    const auto shot = testing_support::RenderControl(*handled);
    // Proves that the selection is painted at this point; otherwise two white pixels would pass
    // the comparison below.
    EXPECT_NE(expected.Pixel(label.Right - 3, label.Top + 1), wintest::Rgb(clWhite));
    EXPECT_EQ(shot.Pixel(label.Right - 3, label.Top + 1), expected.Pixel(label.Right - 3, label.Top + 1));
}

TEST(ListViewTest, OwnerDataRowsFilledWhilePaintingDoNotAskForMorePaints) {
    struct Case {
        const char* name;
        TViewStyle style;
        int rows;
    };
    const Case cases[] = {
        {"list style", vsList, 30},
        {"report style", vsReport, 1000},
    };
    // Pumped one message at a time against the clock, so a window that never
    // stops asking cannot hold the test: for the whole time, or until the
    // queue is empty.
    const auto pump = [](DWORD ms, bool untilEmpty) {
        const ULONGLONG end = ::GetTickCount64() + ms;
        MSG msg;
        // The time is read anew on each round, and the loop body runs only while now is below end,
        // so end - now cannot wrap around.
        for (ULONGLONG now = ::GetTickCount64(); now < end; now = ::GetTickCount64())
            if (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
                ::TranslateMessage(&msg);
                ::DispatchMessageW(&msg);
            } else if (untilEmpty) {
                return;
            } else {
                ::MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(end - now), QS_ALLINPUT);
            }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto form = ShownForm(320, 240);
        auto* view = new TListView(form.get());
        view->SetParent(form.get());
        view->SetBounds(0, 0, 300, 200);
        view->SetViewStyle(c.style);
        // The report style shows rows only in columns; the list style needs none.
        if (c.style == vsReport) view->AddColumn()->SetWidth(150);
        view->SetOwnerData(true);
        int asked = 0;
        view->OnData = [&](TObject*, TListItem* item) {
            ++asked;
            item->SetCaption(u"Wiersz " + std::u16string(1, static_cast<char16_t>(u'A' + item->Index() % 26)));
            // Setting a property of the item while the list is painting is the very thing that
            // must not invalidate the window.
            item->SetImageIndex(-1);
        };
        view->SetItemCount(c.rows);
        // A paint that fills rows leaves nothing behind to paint again...
        ::InvalidateRect(view->Handle(), nullptr, TRUE);
        ::UpdateWindow(view->Handle());
        // Makes sure the paint did fetch rows, as the next check would otherwise hold for an idle
        // window.
        EXPECT_GT(asked, 0);
        EXPECT_FALSE(::GetUpdateRect(view->Handle(), nullptr, FALSE));
        // ...and once painted and on the screen, the window stays quiet: a
        // pause the check needs, with nothing to wait for.
        EXPECT_TRUE(wintest::WaitUntilOnScreen(form->Handle()));
        pump(3000, true);
        // By now the queue has run empty, or three seconds have passed. Any row fetched in the
        // next 300 ms raises the count above this value and means that the window painted again on
        // its own.
        const int settled = asked;
        pump(300, false);
        EXPECT_EQ(asked, settled);
    }
}

} // namespace
