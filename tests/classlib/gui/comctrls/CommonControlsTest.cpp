/*
 * Drives the common-control wrappers on a real shown form and compares what their getters say with
 * what the native windows answer to raw messages. Input arrives as synthetic clicks and key
 * presses, and handlers record into local vectors or counters, so the order and number of events
 * can be checked as well as the final state. Each test builds its own form and creates its
 * controls with that form as owner, so no state passes between tests. Several tests free a
 * component halfway through to see that the controls linked to it drop their pointer.
 */
#include "tests/support/gui/StdControlTestSupport.h"

#include "classlib/gui/comctrls/TPageControl.h"
#include "classlib/gui/comctrls/TProgressBar.h"
#include "classlib/gui/comctrls/TReBar.h"
#include "classlib/gui/comctrls/TStatusBar.h"
#include "classlib/gui/comctrls/TTabControl.h"
#include "classlib/gui/comctrls/TTabSheet.h"
#include "classlib/gui/comctrls/TTrackBar.h"
#include "classlib/gui/comctrls/TUpDown.h"
#include "classlib/gui/graphics/TImageList.h"
#include "classlib/gui/stdctrls/TEdit.h"
#include "classlib/text/win/WideText.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace cl;
using stdtest::ClickAt;
using stdtest::PressKey;
using stdtest::ShownForm;

namespace {

// Asks the native bar for a part's text, so a test can tell text that reached the window from text
// merely stored in the wrapper. SB_GETTEXTW is given no buffer length, so a text used with this
// helper must stay well below 256 characters; the longest here has 14. The zeroed buffer yields an
// empty string if nothing is written.
std::u16string StatusText(HWND bar, int part) {
    wchar_t buffer[256] = {};
    ::SendMessageW(bar, SB_GETTEXTW, static_cast<WPARAM>(part), reinterpret_cast<LPARAM>(buffer));
    return cl::FromWide(buffer);
}

TEST(ProgressBarTest, PositionRangeAndSteppingLiveInTheWindow) {
    auto form = ShownForm();
    auto* bar = new TProgressBar(form.get());
    bar->SetParent(form.get());
    bar->SetRange(0, 200);
    bar->SetPosition(50);
    EXPECT_EQ(::SendMessageW(bar->Handle(), PBM_GETPOS, 0, 0), 50);
    // With FALSE as wParam, PBM_GETRANGE returns the upper limit; TRUE would return the lower one.
    EXPECT_EQ(::SendMessageW(bar->Handle(), PBM_GETRANGE, FALSE, 0), 200);
    bar->SetStep(30);
    bar->StepIt();
    EXPECT_EQ(bar->Position(), 80);
    // StepBy takes its own distance and ignores the step of 30: 80 - 20 = 60.
    bar->StepBy(-20);
    EXPECT_EQ(bar->Position(), 60);
    // A value past the range is clamped to its upper end, 200, rather than refused.
    bar->SetPosition(999);
    EXPECT_EQ(bar->Position(), 200);
    // The orientation is a window style, so the position is read again afterwards to show that it
    // outlives the change.
    bar->SetOrientation(pbVertical);
    EXPECT_NE(::GetWindowLongPtrW(bar->Handle(), GWL_STYLE) & PBS_VERTICAL, 0);
    EXPECT_EQ(bar->Position(), 200);
    EXPECT_EQ(stdtest::ClassOf(bar->Handle()), u"TProgressBar");
}

TEST(TrackBarTest, ArrowKeysAndPageKeysMoveTheThumbAndFireOnChange) {
    auto form = ShownForm();
    auto* track = new TTrackBar(form.get());
    track->SetParent(form.get());
    track->SetMax(20);
    track->SetPageSize(5);
    std::vector<int> seen;
    // The handler reads Position() itself, so the recorded values prove that the new position is
    // already in place when OnChange runs. From 0 the keys give 0 + 1 = 1, then a page of 5 to 6,
    // then the maximum of 20.
    track->OnChange = [&](TObject*) { seen.push_back(track->Position()); };
    PressKey(track->Handle(), VK_RIGHT);
    PressKey(track->Handle(), VK_NEXT);
    PressKey(track->Handle(), VK_END);
    EXPECT_EQ(track->Position(), 20);
    EXPECT_EQ(seen, (std::vector<int>{1, 6, 20}));
    track->SetPosition(3);
    EXPECT_EQ(::SendMessageW(track->Handle(), TBM_GETPOS, 0, 0), 3);
    // A change made from code fires OnChange too, which adds a fourth entry.
    EXPECT_EQ(seen.back(), 3);
    // Setting the value it already has is no change, so the count stays at four.
    track->SetPosition(3);
    EXPECT_EQ(seen.size(), 4u);
}

TEST(UpDownTest, ClickingTheArrowsStepsThePositionAndShowsItInTheAssociate) {
    auto form = ShownForm();
    auto* edit = new TEdit(form.get());
    edit->SetParent(form.get());
    edit->SetBounds(10, 10, 60, 22);
    auto* updown = new TUpDown(form.get());
    updown->SetParent(form.get());
    updown->SetMax(10);
    updown->SetIncrement(3);
    updown->SetAssociate(edit);
    // The associate's right edge is 10 + 60 = 70: the arrows attach themselves there and take over
    // its height.
    EXPECT_EQ(updown->Left(), 70);
    EXPECT_EQ(updown->Height(), edit->Height());
    // The associate shows the current position as soon as it is linked, before any click.
    EXPECT_EQ(edit->Text(), u"0");
    std::vector<TUDBtnType> clicks;
    updown->OnClick = [&](TObject*, TUDBtnType button) { clicks.push_back(button); };

    // The click lambda keeps this handle. After SetOrientation the test asks for Handle() again,
    // so it does not rely on the window staying the same.
    const HWND w = updown->Handle();
    // The height of the click picks the arrow: a y near 0 hits the upper one, a y near Height()
    // the lower one.
    auto click = [&](int y) {
        ::SendMessageW(w, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(updown->Width() / 2, y));
        ::SendMessageW(w, WM_LBUTTONUP, 0, MAKELPARAM(updown->Width() / 2, y));
    };
    click(2); // the upper arrow
    click(2);
    // Two steps of 3 from 0.
    EXPECT_EQ(updown->Position(), 6);
    EXPECT_EQ(edit->Text(), u"6");
    click(updown->Height() - 3);
    EXPECT_EQ(updown->Position(), 3);
    EXPECT_EQ(clicks, (std::vector<TUDBtnType>{btNext, btNext, btPrev}));

    // OnChanging may refuse the step.
    updown->OnChanging = [](TObject*, bool& allow) { allow = false; };
    // A refused step must leave both the position and the associate's text alone, so both are
    // checked against 3.
    click(2);
    EXPECT_EQ(updown->Position(), 3);
    EXPECT_EQ(edit->Text(), u"3");

    updown->SetOrientation(udHorizontal);
    EXPECT_NE(::GetWindowLongPtrW(updown->Handle(), GWL_STYLE) & UDS_HORZ, 0);
    // The associate goes first here. The up-down must forget it, or Associate() would return a
    // dangling pointer.
    FreeComponent(edit);
    EXPECT_EQ(updown->Associate(), nullptr);
}

TEST(TabControlTest, ClickingATabAsksOnChangingThenFiresOnChange) {
    auto form = ShownForm(400, 300);
    auto* tabs = new TTabControl(form.get());
    tabs->SetParent(form.get());
    tabs->SetBounds(0, 0, 380, 200);
    for (const char16_t* t : {u"Zmienne", u"Pytania", u"Częstości"}) tabs->Tabs().Add(t);
    EXPECT_EQ(tabs->Tabs().Count(), 3);
    EXPECT_EQ(tabs->Tabs()[2], u"Częstości");
    // Nothing has selected a tab yet: the first one added becomes the current one by itself.
    EXPECT_EQ(tabs->TabIndex(), 0);
    std::vector<std::string> events;
    bool allow = true;
    tabs->OnChanging = [&](TObject*, bool& allowChange) {
        // TabIndex() still names the old tab in OnChanging and the new one in OnChange, hence
        // "changing 0" followed by "change 1". The refused click on the third tab leaves only
        // "changing 1".
        events.push_back("changing " + std::to_string(tabs->TabIndex()));
        // The flag is captured by reference, so the test can switch from accepting to refusing
        // between clicks.
        allowChange = allow;
    };
    tabs->OnChange = [&](TObject*) { events.push_back("change " + std::to_string(tabs->TabIndex())); };

    const TRect second = tabs->TabRect(1);
    EXPECT_FALSE(second.IsEmpty());
    const TPoint p{(second.Left + second.Right) / 2, (second.Top + second.Bottom) / 2};
    EXPECT_EQ(tabs->IndexOfTabAt(p.X, p.Y), 1);
    ClickAt(tabs->Handle(), p.X, p.Y);
    EXPECT_EQ(tabs->TabIndex(), 1);
    allow = false;
    const TRect third = tabs->TabRect(2);
    ClickAt(tabs->Handle(), (third.Left + third.Right) / 2, (third.Top + third.Bottom) / 2);
    EXPECT_EQ(tabs->TabIndex(), 1);
    EXPECT_EQ(events, (std::vector<std::string>{"changing 0", "change 1", "changing 1"}));

    // The display area lies below the tabs and holds aligned children.
    const TRect display = tabs->DisplayRect();
    EXPECT_GE(display.Top, second.Bottom);
    // A point in the display area belongs to no tab, which is reported as -1.
    EXPECT_EQ(tabs->IndexOfTabAt(display.Left + 5, display.Top + 5), -1);
    tabs->Tabs().Delete(0);
    // Text() ends every line with CR LF, the last one included.
    EXPECT_EQ(tabs->Tabs().Text(), u"Pytania\r\nCzęstości\r\n");
    tabs->SetTabPosition(tpBottom);
    EXPECT_EQ(tabs->Tabs().Count(), 2);
    // With the tabs at the bottom, the display area must end no lower than the top of a tab; the +
    // 1 turns "less than" into "at most".
    EXPECT_LT(tabs->DisplayRect().Bottom, tabs->TabRect(0).Top + 1);
}

TEST(TabControlTest, ImagesReachTheWindowAndGoWhenTheListGoes) {
    auto form = ShownForm();
    auto* tabs = new TTabControl(form.get());
    tabs->SetParent(form.get());
    auto* images = new TImageList(form.get());
    // The handler is in place before the tab is added, so that the tab's image can be asked for
    // then: tab 0 gives 10 + 0 = 10.
    tabs->OnGetImageIndex = [](TObject*, int tab, int& image) { image = 10 + tab; };
    tabs->SetImages(images);
    EXPECT_EQ(reinterpret_cast<HIMAGELIST>(::SendMessageW(tabs->Handle(), TCM_GETIMAGELIST, 0, 0)), images->Handle());
    tabs->Tabs().Add(u"a");
    TCITEMW item{};
    // The mask limits the query to iImage, the only field read back.
    item.mask = TCIF_IMAGE;
    ::SendMessageW(tabs->Handle(), TCM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
    EXPECT_EQ(item.iImage, 10);
    // Freeing the list must clear both the wrapper's pointer and the native control's list, or the
    // window would go on drawing with a destroyed handle.
    FreeComponent(images);
    EXPECT_EQ(tabs->Images(), nullptr);
    EXPECT_EQ(::SendMessageW(tabs->Handle(), TCM_GETIMAGELIST, 0, 0), 0);
}

TEST(PageControlTest, ChoosingATabShowsItsSheetOnly) {
    auto form = ShownForm(400, 300);
    auto* pages = new TPageControl(form.get());
    pages->SetParent(form.get());
    pages->SetAlign(alClient);
    std::vector<TTabSheet*> sheets;
    for (const char16_t* caption : {u"Ogólne", u"Wykres"}) {
        auto* sheet = new TTabSheet(form.get());
        sheet->SetCaption(caption);
        // Joining the page control is what creates the tab. The first sheet to join becomes the
        // active page, and the second stays hidden.
        sheet->SetPageControl(pages);
        sheets.push_back(sheet);
    }
    EXPECT_EQ(pages->PageCount(), 2);
    EXPECT_EQ(pages->ActivePage(), sheets[0]);
    EXPECT_TRUE(sheets[0]->Visible());
    EXPECT_FALSE(sheets[1]->Visible());
    EXPECT_EQ(sheets[0]->BoundsRect(), pages->DisplayRect());
    EXPECT_EQ(pages->Tabs()[1], u"Wykres");
    int changes = 0;
    // Attached after both sheets have joined, so the counter covers only the click that follows.
    pages->OnChange = [&](TObject*) { ++changes; };

    const TRect tab = pages->TabRect(1);
    ClickAt(pages->Handle(), (tab.Left + tab.Right) / 2, (tab.Top + tab.Bottom) / 2);
    EXPECT_EQ(pages->ActivePageIndex(), 1);
    EXPECT_TRUE(sheets[1]->Visible());
    EXPECT_FALSE(sheets[0]->Visible());
    EXPECT_EQ(changes, 1);

    // The tab's text follows its sheet's caption even after the sheet has joined.
    sheets[1]->SetCaption(u"Wykres słupkowy");
    EXPECT_EQ(pages->Tabs()[1], u"Wykres słupkowy");
    // The active sheet is freed: its page and tab go with it, and the remaining sheet becomes
    // active and visible. From here on sheets[1] dangles and must not be used.
    FreeComponent(sheets[1]);
    EXPECT_EQ(pages->PageCount(), 1);
    EXPECT_EQ(pages->ActivePage(), sheets[0]);
    EXPECT_TRUE(sheets[0]->Visible());
    EXPECT_EQ(pages->Tabs().Count(), 1);
}

TEST(StatusBarTest, PanelsAndSimpleTextReachTheWindow) {
    auto form = ShownForm(300, 200);
    auto* status = new TStatusBar(form.get());
    status->SetParent(form.get());
    // The bar places itself along the bottom edge of the form, which is 200 high.
    EXPECT_EQ(status->Top() + status->Height(), 200);
    status->AddPanel(u"Zmiennych: 12", 120);
    // Added empty and filled in by the next call, so the test also covers a change to an existing
    // panel.
    status->AddPanel(u"", 80);
    status->SetPanelText(1, u"Plik: dane.sav");
    // With a count of 0 and no array, SB_GETPARTS only returns the number of parts.
    EXPECT_EQ(::SendMessageW(status->Handle(), SB_GETPARTS, 0, 0), 2);
    EXPECT_EQ(StatusText(status->Handle(), 0), u"Zmiennych: 12");
    EXPECT_EQ(StatusText(status->Handle(), 1), u"Plik: dane.sav");
    status->SetSimplePanel(true);
    status->SetSimpleText(u"Wczytywanie…");
    EXPECT_NE(::SendMessageW(status->Handle(), SB_ISSIMPLE, 0, 0), 0);
    EXPECT_EQ(status->SimpleText(), u"Wczytywanie…");
    // Leaving simple mode must bring the panels' own texts back.
    status->SetSimplePanel(false);
    EXPECT_EQ(::SendMessageW(status->Handle(), SB_ISSIMPLE, 0, 0), 0);
    EXPECT_EQ(StatusText(status->Handle(), 1), u"Plik: dane.sav");
    // Only panels 0 and 1 exist; an index past the end throws instead of being ignored.
    EXPECT_THROW(status->SetPanelText(5, u"x"), EListError);
}

TEST(ReBarTest, BandsHoldTheirControlsAcrossANewWindow) {
    auto form = ShownForm(300, 200);
    auto* rebar = new TReBar(form.get());
    rebar->SetParent(form.get());
    // The edit is given no parent here: AddBand makes the rebar its parent, as the GetParent check
    // shows.
    auto* edit = new TEdit(form.get());
    edit->SetWidth(120);
    EXPECT_EQ(rebar->AddBand(edit, u"Szukaj", 22), 0);
    EXPECT_EQ(::SendMessageW(rebar->Handle(), RB_GETBANDCOUNT, 0, 0), 1);
    EXPECT_EQ(::GetParent(edit->Handle()), rebar->Handle());
    // A new native rebar starts without bands, so the wrapper has to insert them again and move
    // the edit's window into the new one. The same checks are therefore repeated with a freshly
    // read handle.
    rebar->RecreateWnd();
    EXPECT_EQ(::SendMessageW(rebar->Handle(), RB_GETBANDCOUNT, 0, 0), 1);
    EXPECT_EQ(::GetParent(edit->Handle()), rebar->Handle());
    EXPECT_EQ(rebar->BandControl(0), edit);
    // Freeing a hosted control removes its band from the wrapper's list and from the window.
    FreeComponent(edit);
    EXPECT_EQ(rebar->BandCount(), 0);
    EXPECT_EQ(::SendMessageW(rebar->Handle(), RB_GETBANDCOUNT, 0, 0), 0);
    EXPECT_EQ(stdtest::ClassOf(rebar->Handle()), u"TReBar");
}

} // namespace
