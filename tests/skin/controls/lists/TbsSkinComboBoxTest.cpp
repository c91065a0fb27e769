// The skinned combo box in windows under Wine, in its default look, with real
// mouse input: the list's bar at the drop-down count, a press dragged into the
// list and released, a release outside, Esc, the wheel, and a list that never
// takes the activation or outlives a press on another control (one that
// takes no focus included) or its form's move.
#include "skin/controls/lists/TbsSkinComboBox.h"

#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/stdctrls/TEdit.h"
#include "classlib/gui/stdctrls/TListBox.h"
#include "classlib/text/StrUtils.h"
#include "skin/controls/buttons/TbsSkinSpeedButton.h"
#include "skin/controls/edits/TbsSkinNumEdit.h"
#include "skin/controls/labels/TbsSkinStdLabel.h"
#include "skin/controls/panels/TbsSkinPanel.h"
#include "tests/support/CallerErrorWatch.h"
#include "tests/support/FreedMemoryScrub.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/ControlRender.h"
#include "tests/support/gui/FlatImages.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/OnScreen.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/StdControlTestSupport.h"
#include "tests/support/gui/WinTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

using skincontrols::TbsSkinComboBox;

namespace {

class SkinComboBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        form->Show();
        combo = new TbsSkinComboBox(form.get());
        combo->SetParent(form.get());
        combo->SetBounds(10, 10, 150, 22);
        combo->HandleNeeded();
        combo->OnClick = [this](cl::TObject*) { events.push_back("click " + std::to_string(combo->ItemIndex())); };
        combo->OnChange = [this](cl::TObject*) { events.push_back("change"); };
        combo->OnCloseUp = [this](cl::TObject*) { events.push_back("closeup"); };
        other = new cl::TEdit(form.get());
        other->SetParent(form.get());
        other->SetBounds(200, 150, 50, 30);
    }
    void Fill(int count) {
        for (int i = 0; i < count; ++i) combo->Items().Add(u"Item " + cl::IntToStr(i));
    }
    // A point over a row of the open list, in the combo box's client coordinates.
    cl::TPoint OverRow(int row) {
        cl::TListBox& inner = combo->List().ListBox();
        const cl::TPoint screen = inner.ClientToScreen({20, row * inner.ItemHeight() + inner.ItemHeight() / 2});
        return combo->ScreenToClient(screen);
    }

    wintest::FormPtr form{wintest::MakeShownForm(300, 300)};
    TbsSkinComboBox* combo = nullptr;
    cl::TEdit* other = nullptr;
    std::vector<std::string> events;
};

TEST_F(SkinComboBoxTest, TheListShowsABarOnlyWithMoreItemsThanTheDropDownCount) {
    struct Case {
        int items;
        bool bar;
    };
    for (const Case c : {Case{11, false}, Case{12, true}}) {
        SCOPED_TRACE(c.items);
        combo->Items().Clear();
        Fill(c.items);
        combo->SetDropDownCount(11);
        combo->DropDown();
        EXPECT_EQ(combo->List().ListBox().Height(), 11 * combo->List().ItemHeight());
        EXPECT_EQ(combo->List().VScrollBar().Visible(), c.bar);
        combo->CloseUp(false);
    }
}

TEST_F(SkinComboBoxTest, APressDraggedIntoTheListAndReleasedTakesTheItem) {
    Fill(6);
    combo->SetItemIndex(1);
    events.clear();
    testing_support::InputDriver input(*combo);
    ASSERT_TRUE(input.PressAndHold());
    ASSERT_TRUE(combo->DroppedDown());
    ASSERT_TRUE(input.DragOff(OverRow(3)));
    // The box keeps showing the old item while the list is open.
    EXPECT_EQ(combo->Text(), u"Item 1");
    EXPECT_EQ(combo->ItemIndex(), 3);
    EXPECT_EQ(combo->ShownIndex(), 1);
    ASSERT_TRUE(input.Release());
    EXPECT_FALSE(combo->DroppedDown());
    EXPECT_EQ(combo->Text(), u"Item 3");
    EXPECT_EQ(events, (std::vector<std::string>{"click 3", "change", "closeup"}));
}

TEST_F(SkinComboBoxTest, AReleaseOutsideAfterVisitingTheListClosesWithoutTaking) {
    Fill(6);
    combo->SetItemIndex(1);
    events.clear();
    testing_support::InputDriver input(*combo);
    ASSERT_TRUE(input.PressAndHold());
    ASSERT_TRUE(input.DragOff(OverRow(4)));
    ASSERT_TRUE(input.DragOff(combo->ScreenToClient(form->ClientToScreen({250, 250}))));
    ASSERT_TRUE(input.Release());
    EXPECT_FALSE(combo->DroppedDown());
    EXPECT_EQ(combo->ItemIndex(), 1);
    EXPECT_EQ(combo->Text(), u"Item 1");
    EXPECT_EQ(events, (std::vector<std::string>{"closeup"}));
}

// Held below a list that has a bar, after visiting it, the press scrolls the
// list's selection a row every 25 ms without taking it.
TEST_F(SkinComboBoxTest, APressHeldBelowTheListScrollsIt) {
    Fill(30);
    combo->SetDropDownCount(5);
    combo->SetItemIndex(0);
    events.clear();
    testing_support::InputDriver input(*combo);
    ASSERT_TRUE(input.PressAndHold());
    ASSERT_TRUE(input.DragOff(OverRow(2)));
    ASSERT_EQ(combo->List().ItemIndex(), 2);
    ASSERT_TRUE(input.DragOff(combo->ScreenToClient(form->ClientToScreen({60, 280}))));
    EXPECT_TRUE(wintest::PumpUntil([&] { return combo->List().ItemIndex() >= 8; }, 1000));
    ASSERT_TRUE(input.Release());
    EXPECT_FALSE(combo->DroppedDown());
    EXPECT_EQ(combo->ItemIndex(), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"closeup"}));
}

TEST_F(SkinComboBoxTest, EscRestoresTheItemTheHoverMoved) {
    Fill(6);
    combo->SetItemIndex(2);
    combo->SetFocus();
    combo->DropDown();
    testing_support::InputDriver hover(combo->List().ListBox());
    ASSERT_TRUE(hover.Hover({20, 4 * combo->List().ItemHeight() + 5}));
    EXPECT_EQ(combo->ItemIndex(), 4);
    EXPECT_EQ(combo->Text(), u"Item 2");
    wintest::RouteKey(combo->Handle(), VK_ESCAPE);
    EXPECT_FALSE(combo->DroppedDown());
    EXPECT_EQ(combo->ItemIndex(), 2);
}

TEST_F(SkinComboBoxTest, TheWheelOnAClosedBoxSelectsAndFiresOnClick) {
    Fill(6);
    combo->SetItemIndex(2);
    events.clear();
    SendMessageW(combo->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)), 0);
    EXPECT_EQ(combo->ItemIndex(), 3);
    EXPECT_EQ(combo->Text(), u"Item 3");
    EXPECT_EQ(events, (std::vector<std::string>{"click 3", "change"}));
}

TEST_F(SkinComboBoxTest, TheListNeverTakesTheActivationAndAPressElsewhereClosesIt) {
    Fill(6);
    {
        testing_support::InputDriver input(*combo);
        ASSERT_TRUE(input.Click());
    }
    ASSERT_TRUE(combo->DroppedDown());
    EXPECT_EQ(GetActiveWindow(), form->Handle());
    {
        testing_support::InputDriver inList(combo->List().ListBox());
        ASSERT_TRUE(inList.Hover({20, 5}));
        EXPECT_EQ(GetActiveWindow(), form->Handle());
    }
    testing_support::InputDriver press(*other);
    ASSERT_TRUE(press.Click());
    EXPECT_FALSE(combo->DroppedDown());
    EXPECT_FALSE(IsWindowVisible(combo->List().Handle()));
}

// The shared press-focus rule: a press on a box whose focus move a handler
// refuses (the focused edit's OnExit takes the focus back while its text is
// wrong) goes no further, in either style: no list opens, and a press dragged
// onto where the list would be and let go there takes nothing.
TEST_F(SkinComboBoxTest, ABoxWhoseFocusMoveIsRefusedOpensNoList) {
    for (const bool editStyle : {false, true}) {
        SCOPED_TRACE(editStyle ? "edit style" : "fixed style");
        combo->Items().Clear();
        Fill(6);
        combo->SetStyle(editStyle ? skincontrols::TbsComboBoxStyle::Edit : skincontrols::TbsComboBoxStyle::Fixed);
        combo->SetItemIndex(1);
        // Where a row of the open list lies.
        combo->SetFocus();
        combo->DropDown();
        const cl::TPoint row = OverRow(3);
        combo->CloseUp(false);
        other->SetFocus();
        other->OnExit = [this](cl::TObject*) { other->SetFocus(); };
        events.clear();
        testing_support::InputDriver input(*combo);
        const cl::TRect button = combo->ButtonRect();
        ASSERT_TRUE(input.PressAndHold({(button.Left + button.Right) / 2, (button.Top + button.Bottom) / 2}));
        EXPECT_FALSE(combo->DroppedDown());
        EXPECT_EQ(GetFocus(), other->Handle());
        ASSERT_TRUE(input.DragOff(row));
        ASSERT_TRUE(input.Release());
        EXPECT_FALSE(combo->DroppedDown());
        EXPECT_EQ(combo->ItemIndex(), 1);
        EXPECT_TRUE(events.empty());
        other->OnExit = nullptr;
    }
}

// With the focus in the box, an open list closes on Esc and on a press on
// the form, taking nothing.
TEST_F(SkinComboBoxTest, EscAndAPressOnTheFormCloseAnOpenList) {
    Fill(6);
    combo->SetItemIndex(1);
    struct Case {
        const char* what;
        std::function<bool()> close;
    };
    const Case cases[] = {
        {"Esc", [] { return testing_support::KeysTaken({VK_ESCAPE}); }},
        {"a press on the form",
         [this] {
             return testing_support::MouseTaken(form->ClientToScreen({250, 250}), MOUSEEVENTF_LEFTDOWN) &&
                    testing_support::MouseTaken(form->ClientToScreen({250, 250}), MOUSEEVENTF_LEFTUP);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            testing_support::InputDriver input(*combo);
            ASSERT_TRUE(input.Click());
        }
        ASSERT_TRUE(combo->DroppedDown());
        events.clear();
        ASSERT_TRUE(c.close());
        EXPECT_FALSE(combo->DroppedDown());
        EXPECT_EQ(combo->ItemIndex(), 1);
        EXPECT_EQ(events, (std::vector<std::string>{"closeup"}));
    }
}

// A press on a control that takes no focus (a panel, a label) closes the
// open list too, in either style, before a speed button's click runs; a press
// on the box does not close it by the cancel mode.
TEST_F(SkinComboBoxTest, APressOnAControlThatTakesNoFocusClosesTheList) {
    auto* panel = new skincontrols::TbsSkinPanel(form.get());
    panel->SetParent(form.get());
    panel->SetBounds(170, 10, 120, 60); // beside the box, clear of its list
    auto* button = new skincontrols::TbsSkinSpeedButton(form.get());
    button->SetParent(panel);
    button->SetBounds(70, 10, 40, 40);
    auto* label = new skincontrols::TbsSkinStdLabel(form.get());
    label->SetParent(form.get());
    label->SetBounds(170, 80, 100, 20); // beside the box too
    label->SetCaption(u"A label");
    bool openAtClick = true;
    button->OnClick = [&](cl::TObject*) { openAtClick = combo->DroppedDown(); };
    Fill(6);
    for (const auto style : {skincontrols::TbsComboBoxStyle::Fixed, skincontrols::TbsComboBoxStyle::Edit}) {
        SCOPED_TRACE(style == skincontrols::TbsComboBoxStyle::Fixed ? "fixed" : "edit");
        combo->SetStyle(style);
        combo->SetFocus();
        combo->DropDown();
        ASSERT_TRUE(combo->DroppedDown());
        {
            testing_support::InputDriver onPanel(*panel);
            ASSERT_TRUE(onPanel.Click({20, 30}));
        }
        EXPECT_FALSE(combo->DroppedDown()) << "a press on the panel";
        combo->DropDown();
        {
            testing_support::InputDriver onLabel(*label);
            ASSERT_TRUE(onLabel.Click());
        }
        EXPECT_FALSE(combo->DroppedDown()) << "a press on the label";
        combo->DropDown();
        {
            testing_support::InputDriver onButton(*button);
            ASSERT_TRUE(onButton.Click());
        }
        EXPECT_FALSE(openAtClick) << "the speed button's click ran with the list closed";
        EXPECT_FALSE(combo->DroppedDown());
        combo->DropDown();
        combo->Perform(cl::CM_CANCELMODE, 0, reinterpret_cast<LPARAM>(combo));
        EXPECT_TRUE(combo->DroppedDown()) << "the combo box itself keeps it open";
        combo->CloseUp(false);
    }
}

// A press on another control's scroll bar, which the platform draws outside
// that control's client, closes the open list as a press on its client does;
// the other list scrolls all the same.
TEST_F(SkinComboBoxTest, APressOnAnotherControlsScrollBarClosesTheList) {
    auto* plain = new cl::TListBox(form.get());
    plain->SetParent(form.get());
    plain->SetBounds(180, 40, 100, 100); // beside the box, clear of its list
    for (int i = 0; i < 30; ++i) plain->Items().Add(u"Line " + cl::IntToStr(i));
    Fill(6);
    combo->SetFocus();
    combo->DropDown();
    ASSERT_TRUE(combo->DroppedDown());
    // The lower arrow of the plain list's vertical bar.
    SCROLLBARINFO bar{};
    bar.cbSize = sizeof(bar);
    ASSERT_TRUE(GetScrollBarInfo(plain->Handle(), OBJID_VSCROLL, &bar));
    const cl::TPoint arrow{(bar.rcScrollBar.left + bar.rcScrollBar.right) / 2,
                           bar.rcScrollBar.bottom - bar.dxyLineButton / 2 - 1};
    ASSERT_EQ(SendMessageW(plain->Handle(), WM_NCHITTEST, 0, MAKELPARAM(arrow.X, arrow.Y)), HTVSCROLL);
    testing_support::InputDriver press(*plain);
    ASSERT_TRUE(press.PlayThroughModalLoop({{"over the arrow", arrow, 0},
                                            {"press the arrow", arrow, MOUSEEVENTF_LEFTDOWN},
                                            {"let it go", arrow, MOUSEEVENTF_LEFTUP}}));
    EXPECT_FALSE(combo->DroppedDown());
    EXPECT_FALSE(IsWindowVisible(combo->List().Popup().Handle()));
    EXPECT_GT(plain->TopIndex(), 0);
    EXPECT_EQ(GetFocus(), combo->Handle()) << "the press on a scroll bar leaves the focus where it was";
}

TEST_F(SkinComboBoxTest, TheOpenListClosesWhenItsFormMoves) {
    Fill(6);
    combo->DropDown();
    ASSERT_TRUE(combo->DroppedDown());
    form->SetBounds(form->Left() + 30, form->Top() + 20, form->Width(), form->Height());
    EXPECT_FALSE(combo->DroppedDown());
    EXPECT_FALSE(IsWindowVisible(combo->List().Popup().Handle()));
}

TEST_F(SkinComboBoxTest, PageKeysMoveByTheDropDownCountUnevenly) {
    struct Case {
        WORD key;
        int from;
        int to;
    };
    Fill(30);
    combo->SetFocus();
    for (const Case c : {Case{VK_PRIOR, 20, 11}, Case{VK_NEXT, 0, 7}, Case{VK_DOWN, 4, 5}, Case{VK_UP, 4, 3}}) {
        SCOPED_TRACE(c.key);
        combo->SetItemIndex(c.from);
        events.clear();
        wintest::RouteKey(combo->Handle(), c.key);
        EXPECT_EQ(combo->ItemIndex(), c.to);
        EXPECT_EQ(events, (std::vector<std::string>{"click " + std::to_string(c.to), "change"}));
    }
}

// The open list lies right under the box, framed, in the default look.
TEST_F(SkinComboBoxTest, TheOpenListInTheDefaultLook) {
    Fill(12);
    combo->SetItemIndex(2);
    combo->DropDown();
    wintest::CaptureClientAsPainted(combo->List());
    RECT box{}, list{};
    GetWindowRect(combo->Handle(), &box);
    GetWindowRect(combo->List().Handle(), &list);
    EXPECT_EQ(list.top, box.bottom);
    EXPECT_EQ(list.left, box.left);
    const RECT both{box.left, box.top, std::max(box.right, list.right), list.bottom};
    const testing_support::ScreenCapture shot = testing_support::ScreenCapture::FromScreen(both);
    EXPECT_EQ(shot.Pixel(0, box.bottom - box.top), stdtest::SysRgb(COLOR_BTNSHADOW));
    EXPECT_TRUE(shot.SavePng(testing_support::ScreenshotPath("skin_controls", "combo_open_default.png")));
}

// ListBoxWidth widens the open list (0 is the box's width); Sorted keeps the
// items in order and HorizontalExtent goes to the list; the edit style's edit takes CharCase and HideSelection,
// and with NumEdit it is a number field made anew.
TEST_F(SkinComboBoxTest, TheListAndEditTakeTheBoxsSettings) {
    for (const char16_t* item : {u"pear", u"apple", u"fig"}) combo->Items().Add(item);
    combo->SetSorted(true);
    EXPECT_EQ(combo->Items().Get(0), u"apple");
    EXPECT_EQ(combo->Items().Get(2), u"pear");
    combo->SetHorizontalExtent(true);
    EXPECT_TRUE(combo->List().HorizontalExtent());
    combo->SetListBoxWidth(260);
    combo->DropDown();
    EXPECT_EQ(combo->List().Width(), 260);
    combo->CloseUp(false);
    combo->SetListBoxWidth(0);
    combo->DropDown();
    EXPECT_EQ(combo->List().Width(), combo->Width());
    combo->CloseUp(false);
    combo->SetCharCase(cl::ecUpperCase);
    combo->SetHideSelection(false);
    combo->SetStyle(skincontrols::TbsComboBoxStyle::Edit);
    ASSERT_NE(combo->Edit(), nullptr);
    EXPECT_EQ(combo->Edit()->CharCase(), cl::ecUpperCase);
    EXPECT_FALSE(combo->Edit()->HideSelection());
    EXPECT_EQ(dynamic_cast<skincontrols::TbsSkinNumEdit*>(combo->Edit()), nullptr);
    combo->SetNumEdit(true);
    EXPECT_NE(dynamic_cast<skincontrols::TbsSkinNumEdit*>(combo->Edit()), nullptr);
    EXPECT_EQ(combo->Edit()->CharCase(), cl::ecUpperCase);
}

// The open list's constant alpha, as the window holds it (Xvfb shows no
// blending): set at once, faded in from 0 with the animation, and gone
// again, with the layered style, once blending is off.
TEST_F(SkinComboBoxTest, TheOpenListTakesTheAlphaBlend) {
    struct Case {
        const char* name;
        bool blend;
        bool animation;
        bool layered;
    };
    Fill(5);
    combo->SetAlphaBlendValue(160);
    for (const Case c : {Case{"blended", true, false, true}, Case{"faded in", true, true, true},
                         Case{"blending off again", false, false, false}}) {
        SCOPED_TRACE(c.name);
        combo->SetAlphaBlend(c.blend);
        combo->SetAlphaBlendAnimation(c.animation);
        combo->DropDown();
        const HWND list = combo->List().Popup().Handle();
        EXPECT_EQ((GetWindowLongPtrW(list, GWL_EXSTYLE) & WS_EX_LAYERED) != 0, c.layered);
        if (c.layered) {
            BYTE alpha = 0;
            DWORD flags = 0;
            ASSERT_TRUE(GetLayeredWindowAttributes(list, nullptr, &alpha, &flags));
            EXPECT_EQ(alpha, 160);
            EXPECT_TRUE(flags & LWA_ALPHA);
        }
        combo->CloseUp(false);
    }
}

// The item area shows the shown item's image before its text, and its text
// at the tab stops; OnComboBoxDrawItem draws the area's content itself and
// hears the shown index and the focus; the rows of the open list take the
// images, tab stops and OnListBoxDrawItem too.
TEST_F(SkinComboBoxTest, TheItemAreaAndTheListShowImagesTabsAndTheOwnersDrawing) {
    const auto images = wintest::FlatImageList({cl::clRed, cl::clLime});
    combo->Items().Add(u"A\tB");
    combo->Items().Add(u"Second");
    combo->SetItemIndex(1);
    const cl::TRect item = combo->ItemRect();
    const cl::TRect room = cl::Rect(item.Left + 2, item.Top, item.Right - 2, item.Bottom);
    const int mid = room.Top + room.Height() / 2;

    combo->SetImages(images.get());
    testing_support::ScreenCapture shot = testing_support::RenderControl(*combo);
    EXPECT_EQ(shot.Pixel(room.Left + 8, mid), 0x00FF00u) << "the shown item's own image";
    combo->SetImageIndex(0);
    shot = testing_support::RenderControl(*combo);
    EXPECT_EQ(shot.Pixel(room.Left + 8, mid), 0xFF0000u) << "ImageIndex for every item";
    shot.SavePng(testing_support::ScreenshotPath("skin_controls", "combo_item_image.png"));
    {
        const testing_support::ScreenCapture list = testing_support::RenderControl(combo->List().ListBox());
        EXPECT_EQ(list.Pixel(2 + 8, combo->List().ItemHeight() / 2), 0xFF0000u) << "the list's rows too";
    }
    combo->SetImages(nullptr);

    combo->SetItemIndex(0);
    combo->SetTabWidths({u"70"});
    shot = testing_support::RenderControl(*combo);
    const uint32_t fill = shot.Pixel(room.Right - 3, room.Top + 2);
    int inkBeforeStop = 0, inkAfterStop = 0;
    for (int x = room.Left + 14; x < room.Right - 2; ++x)
        for (int y = room.Top + 2; y < room.Bottom - 2; ++y)
            if (shot.Pixel(x, y) != fill) (x < 70 ? inkBeforeStop : inkAfterStop)++;
    EXPECT_EQ(inkBeforeStop, 0) << "nothing between the A and the tab stop";
    EXPECT_GT(inkAfterStop, 0) << "the B at the tab stop (from the picture's left edge)";

    int heardIndex = -2;
    bool heardFocus = true;
    combo->OnComboBoxDrawItem = [&](cl::TObject* sender, cl::TCanvas& canvas, int index, int, int, const cl::TRect& r,
                                    cl::TOwnerDrawState state) {
        EXPECT_EQ(sender, combo);
        heardIndex = index;
        heardFocus = state.Contains(cl::odFocused);
        canvas.Brush().SetStyle(cl::bsSolid);
        canvas.Brush().SetColor(cl::clLime);
        canvas.FillRect(r);
    };
    int rowsHeard = 0;
    combo->SetOnListBoxDrawItem(
        [&](cl::TObject*, cl::TCanvas&, int, int, int, const cl::TRect&, cl::TOwnerDrawState) { ++rowsHeard; });
    shot = testing_support::RenderControl(*combo);
    EXPECT_EQ(heardIndex, 0);
    EXPECT_FALSE(heardFocus);
    EXPECT_EQ(shot.Pixel(room.Left + room.Width() / 2, mid), 0x00FF00u) << "the owner's drawing in the item area";
    testing_support::RenderControl(combo->List().ListBox());
    EXPECT_GE(rowsHeard, 2);
}

// --- the edit style

class SkinComboBoxEditTest : public SkinComboBoxTest {
protected:
    void SetUp() override {
        SkinComboBoxTest::SetUp();
        for (const char16_t* item : {u"Apple", u"Avocado", u"Banana"}) combo->Items().Add(item);
        combo->SetStyle(skincontrols::TbsComboBoxStyle::Edit);
        ASSERT_NE(combo->Edit(), nullptr);
        combo->Edit()->SetFocus();
    }
    HWND EditWindow() { return combo->Edit()->Handle(); }
    // A key as the message loop hands it on (the down translated into its
    // character, lower case), then a pause longer than completion's 200 ms.
    void Key(WORD key) {
        wintest::RouteKey(EditWindow(), key);
        wintest::App().ProcessMessages(); // the character it posted
        wintest::RouteKey(EditWindow(), key, false);
        wintest::PumpFor(230);
    }
    cl::ustring EditText() { return stdtest::WindowCaption(EditWindow()); }
};

TEST_F(SkinComboBoxEditTest, TypedLettersAreCompletedWithTheRestSelected) {
    struct Step {
        WORD key;
        const char16_t* text;
        int itemIndex;
        int selStart;
        int selLength;
    };
    const Step steps[] = {
        {'B', u"Banana", 2, 1, 5},
        {'A', u"Banana", 2, 2, 4},
        {'N', u"Banana", 2, 3, 3},
        // Backspace takes the selected rest away and completes nothing.
        {VK_BACK, u"Ban", 2, 3, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.key);
        Key(s.key);
        EXPECT_EQ(EditText(), s.text);
        EXPECT_EQ(combo->Text(), s.text);
        EXPECT_EQ(combo->ItemIndex(), s.itemIndex);
        EXPECT_EQ(combo->SelStart(), s.selStart);
        EXPECT_EQ(combo->SelLength(), s.selLength);
    }
}

// There is no input method under the test desktop: the key-up messages an
// input method leaves are sent as they come. In the Japanese and Chinese
// character sets any key but Backspace and Delete going up clears the
// selection and completes (Space and the composing key too); elsewhere those
// keys complete nothing.
TEST_F(SkinComboBoxEditTest, KeysGoingUpCompleteByTheCharacterSet) {
    struct Case {
        const char* name;
        unsigned charset;
        WPARAM key;
        int selLength;
    };
    const Case cases[] = {{"Space, Western", ANSI_CHARSET, VK_SPACE, 0},
                          {"Space, Japanese", SHIFTJIS_CHARSET, VK_SPACE, 4},
                          {"composing key, Chinese", GB2312_CHARSET, VK_PROCESSKEY, 4},
                          {"Backspace, Chinese", CHINESEBIG5_CHARSET, VK_BACK, 0},
                          {"a letter, Polish", EASTEUROPE_CHARSET, 'N', 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        combo->DefaultFont().SetCharset(static_cast<cl::TFontCharset>(c.charset));
        combo->Edit()->SetText(u"Ba");
        combo->Edit()->SetSelStart(2);
        combo->Edit()->SetSelLength(0);
        // A pause the check needs: longer than completion's 200 ms since the last key.
        wintest::PumpFor(230);
        ::SendMessageW(EditWindow(), WM_KEYUP, c.key, 0);
        EXPECT_EQ(EditText(), c.selLength > 0 ? u"Banana" : u"Ba");
        EXPECT_EQ(combo->SelStart(), 2);
        EXPECT_EQ(combo->SelLength(), c.selLength);
    }
}

TEST_F(SkinComboBoxEditTest, WithoutAutoCompleteTypingOnlyBringsTheItemIntoView) {
    combo->SetAutoComplete(false);
    Key('B');
    EXPECT_EQ(EditText(), u"b");
    EXPECT_EQ(combo->Text(), u"b");
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(events, (std::vector<std::string>{"change"}));
}

// Up and Down in the edit take the item before or after as the text, all of
// it selected; the wheel does the same on a closed box and only moves the
// open list's selection.
TEST_F(SkinComboBoxEditTest, ArrowsAndTheWheelStepThroughTheItems) {
    combo->SetItemIndex(1);
    events.clear();
    Key(VK_DOWN);
    EXPECT_EQ(EditText(), u"Banana");
    EXPECT_EQ(combo->SelStart(), 0);
    EXPECT_EQ(combo->SelLength(), 6);
    EXPECT_EQ(events, (std::vector<std::string>{"change", "click 2"}));
    Key(VK_DOWN);
    EXPECT_EQ(combo->ItemIndex(), 2);
    Key(VK_UP);
    EXPECT_EQ(EditText(), u"Avocado");

    const WPARAM notchUp = MAKEWPARAM(0, WHEEL_DELTA);
    SendMessageW(EditWindow(), WM_MOUSEWHEEL, notchUp, 0);
    EXPECT_EQ(EditText(), u"Apple");
    combo->DropDown();
    ASSERT_TRUE(combo->DroppedDown());
    events.clear();
    SendMessageW(EditWindow(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)), 0);
    EXPECT_EQ(combo->List().ItemIndex(), 1);
    EXPECT_EQ(EditText(), u"Apple");
    EXPECT_TRUE(events.empty());
    // Esc on the edit closes the list and restores the item.
    Key(VK_ESCAPE);
    EXPECT_FALSE(combo->DroppedDown());
    EXPECT_EQ(combo->ItemIndex(), 0);
}

// Taking an item from the open list writes it into the edit, and the fixed
// style frees the edit again with the text kept.
TEST_F(SkinComboBoxEditTest, TheListWritesTheEditAndTheFixedStyleFreesIt) {
    combo->DropDown();
    combo->List().SetItemIndex(2);
    combo->CloseUp(true);
    EXPECT_EQ(EditText(), u"Banana");
    EXPECT_EQ(combo->Text(), u"Banana");
    combo->SetStyle(skincontrols::TbsComboBoxStyle::Fixed);
    EXPECT_EQ(combo->Edit(), nullptr);
    EXPECT_EQ(combo->Text(), u"Banana");
    EXPECT_EQ(combo->ItemIndex(), 2);
}

// A combo box whose list fades in, opened by a real press, while a handler
// run by the fade's message pump frees the box or frees its form outright:
// the caller's error, which the library names; the fade stops where it was
// and the program goes on. (A form released from OnDropDown drops no list:
// ComboDropDepartingTest.)
TEST(SkinComboBoxFadeTest, AFreeWhileTheListFadesInEndsTheFade) {
    constexpr UINT kFree = WM_APP + 31;
    struct Case {
        const char* name;
        // Called from OnDropDown: asks for the free the pump carries out.
        std::function<void(cl::TForm& form)> ask;
        // Carries it out on kFree.
        std::function<void(cl::TForm& form, TbsSkinComboBox* combo)> free;
        bool formGoes;
    };
    const Case cases[] = {
        {"the box freed by a handler", [](cl::TForm& form) { PostMessageW(form.Handle(), kFree, 0, 0); },
         [](cl::TForm&, TbsSkinComboBox* combo) { cl::FreeComponent(combo); }, false},
        {"the form freed outright by a handler", [](cl::TForm& form) { PostMessageW(form.Handle(), kFree, 0, 0); },
         [](cl::TForm& form, TbsSkinComboBox*) { cl::FreeComponent(&form); }, true},
    };
    // Under the released button, so the release reaches a window of this thread.
    wintest::FormPtr keeper{wintest::MakeShownForm(300, 200)};
    keeper->SetBounds(460, 40, 300, 200);
    keeper->Show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cl::TForm* form = wintest::MakeShownForm(300, 200);
        form->Show();
        auto* combo = new TbsSkinComboBox(form);
        combo->SetParent(form);
        combo->SetBounds(10, 10, 150, 22);
        for (const char16_t* item : {u"Never", u"Sometimes", u"Always"}) combo->Items().Add(item);
        combo->SetAlphaBlend(true);
        combo->SetAlphaBlendValue(200);
        combo->SetAlphaBlendAnimation(true);
        combo->HandleNeeded();
        const HWND formWindow = form->Handle();
        const HWND comboWindow = combo->Handle();
        HWND list = nullptr;
        BYTE alphaWhenFreed = 0;
        const auto recordAlpha = [&] {
            list = combo->List().Popup().Handle();
            GetLayeredWindowAttributes(list, nullptr, &alphaWhenFreed, nullptr);
        };
        combo->OnDropDown = [&c, form](cl::TObject*) { c.ask(*form); };
        bool freed = false;
        testing_support::ExpectCallerErrors named;
        testing_support::FreedMemoryScrub scrub;
        form->InstallWindowProcHook([&](cl::TMessage& m, const cl::TWndMethod& next) {
            if (m.Msg != kFree) {
                next(m);
                return;
            }
            recordAlpha();
            freed = true;
            c.free(*form, combo);
            scrub.Scrub({sizeof(TbsSkinComboBox), sizeof(skincontrols::TbsPopupListBox), sizeof(cl::TPopupWindow),
                         sizeof(cl::TForm)});
        });
        const cl::TPoint press = combo->ClientToScreen({20, 11});
        ASSERT_TRUE(testing_support::MouseTaken(press, MOUSEEVENTF_LEFTDOWN));
        ASSERT_TRUE(wintest::PumpUntil([&] { return !IsWindow(comboWindow); }));
        EXPECT_TRUE(freed);
        EXPECT_EQ(named.Count(), 1) << "the outright free under the press is named";
        EXPECT_LT(alphaWhenFreed, 200) << "freed before the list had faded in";
        EXPECT_FALSE(IsWindow(list)) << "the list went with the box";
        EXPECT_EQ(IsWindow(formWindow) == FALSE, c.formGoes);
        EXPECT_TRUE(testing_support::MouseTaken(keeper->ClientToScreen({150, 100}), MOUSEEVENTF_LEFTUP));
        if (!c.formGoes) delete form;
    }
}

} // namespace
