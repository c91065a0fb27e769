/*
 * Exercises the toolbar and the date-time picker on a shown form, comparing wrapper state with the
 * answers of the native windows. The toolbar test clicks buttons by their rectangles and follows
 * one growing list of click indexes, so its later counts depend on the earlier clicks. The picker
 * tests cover a value set from code, and a change reported by a notification that the test sends
 * to the form itself.
 */
#include "tests/support/gui/StdControlTestSupport.h"

#include "classlib/gui/comctrls/TDateTimePicker.h"
#include "classlib/gui/comctrls/TToolBar.h"
#include "classlib/gui/graphics/TImageList.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <vector>

using namespace cl;
using stdtest::ClickAt;
using stdtest::PressKey;
using stdtest::ShownForm;

namespace {

TEST(ToolBarTest, ClickingAButtonReportsItsIndexAndCheckButtonsStayDown) {
    auto form = ShownForm(400, 200);
    auto* bar = new TToolBar(form.get());
    bar->SetParent(form.get());
    EXPECT_EQ(bar->AddButton(u"Otwórz", -1), 0);
    bar->AddSeparator();
    // The separator takes an index of its own, so this button is number 2 and the native count is
    // 3.
    const int chart = bar->AddButton(u"Wykres", -1, tbsCheck);
    EXPECT_EQ(::SendMessageW(bar->Handle(), TB_BUTTONCOUNT, 0, 0), 3);
    EXPECT_EQ(bar->Top(), 0);
    EXPECT_EQ(bar->Width(), 400);
    std::vector<int> clicks;
    bar->OnButtonClick = [&](TObject*, int index) { clicks.push_back(index); };
    // The rectangle is asked for on each click, so the lambda still hits the button after a layout
    // change.
    auto click = [&](int index) {
        const TRect r = bar->ButtonRect(index);
        ClickAt(bar->Handle(), (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    };
    click(0);
    click(chart);
    EXPECT_EQ(clicks, (std::vector<int>{0, chart}));
    EXPECT_TRUE(bar->ButtonDown(chart));
    // A second click releases a check button. It is reported like the first, which makes three
    // entries in clicks.
    click(chart);
    EXPECT_FALSE(bar->ButtonDown(chart));

    // A disabled button is not clicked; states survive a new window.
    bar->SetButtonEnabled(0, false);
    click(0);
    // Still the three clicks from before: the disabled button added none.
    EXPECT_EQ(clicks.size(), 3u);
    bar->SetButtonDown(chart, true);
    bar->SetShowCaptions(false);
    EXPECT_EQ(::SendMessageW(bar->Handle(), TB_BUTTONCOUNT, 0, 0), 3);
    EXPECT_TRUE(bar->ButtonDown(chart));
    EXPECT_FALSE(bar->ButtonEnabled(0));
    // Hiding the captions does not discard them; the text can still be read.
    EXPECT_EQ(bar->ButtonCaption(chart), u"Wykres");

    auto* images = new TImageList(form.get());
    bar->SetImages(images);
    EXPECT_EQ(reinterpret_cast<HIMAGELIST>(::SendMessageW(bar->Handle(), TB_GETIMAGELIST, 0, 0)), images->Handle());
    EXPECT_EQ(stdtest::ClassOf(bar->Handle()), u"TToolBar");
}

TEST(DateTimePickerTest, TheValueLivesInTheWindowAndTimeKindUsesTheTimeFormat) {
    auto form = ShownForm();
    auto* picker = new TDateTimePicker(form.get());
    picker->SetParent(form.get());
    SYSTEMTIME date{};
    date.wYear = 2024;
    date.wMonth = 2;
    // 29 February exists in 2024, a leap year, so the picker has to accept and return this date.
    date.wDay = 29;
    date.wHour = 10;
    picker->SetDateTime(date);
    SYSTEMTIME shown{};
    EXPECT_EQ(::SendMessageW(picker->Handle(), DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&shown)), GDT_VALID);
    EXPECT_EQ(shown.wYear, 2024);
    EXPECT_EQ(shown.wMonth, 2);
    EXPECT_EQ(shown.wDay, 29);

    // The switch to time display must keep the whole value: the day is still 29 although only the
    // time is shown, and the hour is still 10.
    picker->SetKind(dtkTime);
    EXPECT_NE(::GetWindowLongPtrW(picker->Handle(), GWL_STYLE) & DTS_TIMEFORMAT, 0);
    EXPECT_EQ(picker->DateTime().wDay, 29);
    EXPECT_EQ(picker->DateTime().wHour, 10);
    EXPECT_EQ(stdtest::ClassOf(picker->Handle()), u"TDateTimePicker");
}

TEST(DateTimePickerTest, AChangeInTheWindowFiresOnChange) {
    auto form = ShownForm();
    auto* picker = new TDateTimePicker(form.get());
    picker->SetParent(form.get());
    SYSTEMTIME date{};
    date.wYear = 2024;
    date.wMonth = 5;
    date.wDay = 10;
    picker->SetDateTime(date);
    int changes = 0;
    // Attached after SetDateTime, so only the notification below can raise the counter.
    picker->OnChange = [&](TObject*) { ++changes; };
    // The window reports a change as the platform does after an edit by the user.
    NMDATETIMECHANGE change{};
    // Notifications go to the parent, so the message is sent to the form; hwndFrom tells which
    // control it concerns.
    change.nmhdr.hwndFrom = picker->Handle();
    change.nmhdr.code = DTN_DATETIMECHANGE;
    change.dwFlags = GDT_VALID;
    change.st = date;
    // One day later than the value set above, so there is a real difference to report.
    change.st.wDay = 11;
    ::SendMessageW(form->Handle(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&change));
    EXPECT_EQ(changes, 1);
}

} // namespace
