/*
 * Drives the button controls through real window messages and compares the object's state with
 * that of its platform window. A click or key goes to the window, comes back as a notice, updates
 * the object and then fires OnClick, where handlers log what they see. The tests also cover
 * changes made from code, which fire OnClick for check boxes and radio buttons, and changes from a
 * linked action, which do not. Grouping controls are checked for layout, for erasing and for
 * passing on their children's clicks.
 */
#include "tests/support/gui/StdControlTestSupport.h"

#include "classlib/gui/actions/TAction.h"
#include "classlib/gui/actions/TControlActionLink.h"
#include "classlib/gui/buttons/TButton.h"
#include "classlib/gui/buttons/TCheckBox.h"
#include "classlib/gui/buttons/TGroupBox.h"
#include "classlib/gui/buttons/TRadioButton.h"
#include "classlib/gui/buttons/TRadioGroup.h"
#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/stdctrls/TEdit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace cl;
using stdtest::ClickAt;
using stdtest::PressKey;
using stdtest::ShownForm;

namespace {

// Aims at the middle of the control in its own window's coordinates, so the position on the form
// does not matter.
void ClickControl(TWinControl& control) {
    ClickAt(control.Handle(), control.Width() / 2, control.Height() / 2);
}

TEST(ButtonTest, AClickFiresOnClickOnceAndSetsTheFormsModalResult) {
    auto form = ShownForm();
    auto* button = new TButton(form.get());
    button->SetParent(form.get());
    button->SetCaption(u"&Zapisz");
    button->SetModalResult(mrOk);
    int clicks = 0;
    button->OnClick = [&](TObject*) { ++clicks; };
    ClickControl(*button);
    EXPECT_EQ(clicks, 1);
    // The click passes the button's modal result on to the form that holds it.
    EXPECT_EQ(form->ModalResult(), mrOk);
    // A press released outside the button is no click.
    ::SendMessageW(button->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    ::SendMessageW(button->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(200, 200));
    EXPECT_EQ(clicks, 1);
    // The space key presses it too.
    PressKey(button->Handle(), VK_SPACE);
    EXPECT_EQ(clicks, 2);
    // The window is registered under the control's class name, not the platform's own BUTTON.
    EXPECT_EQ(stdtest::ClassOf(button->Handle()), u"TButton");
}

TEST(ButtonTest, DefaultAnswersEnterAndCancelAnswersEscapeFromAnotherControl) {
    auto form = ShownForm();
    auto* edit = new TEdit(form.get());
    edit->SetParent(form.get());
    auto* ok = new TButton(form.get());
    ok->SetParent(form.get());
    ok->SetTop(40);
    ok->SetDefault(true);
    ok->SetModalResult(mrOk);
    auto* cancel = new TButton(form.get());
    cancel->SetParent(form.get());
    cancel->SetTop(80);
    cancel->SetCancel(true);
    cancel->SetModalResult(mrCancel);
    std::vector<std::string> clicks;
    ok->OnClick = [&](TObject*) { clicks.push_back("ok"); };
    cancel->OnClick = [&](TObject*) { clicks.push_back("cancel"); };
    EXPECT_NE(::GetWindowLongPtrW(ok->Handle(), GWL_STYLE) & BS_DEFPUSHBUTTON, 0);

    edit->SetFocus();
    // The keys go in at the edit, which has the focus. Neither button has it, so the answers can
    // only come from their Default and Cancel settings.
    wintest::RouteKey(edit->Handle(), VK_RETURN);
    EXPECT_EQ(form->ModalResult(), mrOk);
    wintest::RouteKey(edit->Handle(), VK_ESCAPE);
    EXPECT_EQ(form->ModalResult(), mrCancel);
    EXPECT_EQ(clicks, (std::vector<std::string>{"ok", "cancel"}));

    // A disabled default button does not answer.
    ok->SetEnabled(false);
    wintest::RouteKey(edit->Handle(), VK_RETURN);
    // Still the two clicks from before: the Enter key found no enabled default button.
    EXPECT_EQ(clicks.size(), 2u);
}

TEST(CheckBoxTest, ClicksToggleTheCheckAndFireOnClick) {
    auto form = ShownForm();
    auto* box = new TCheckBox(form.get());
    box->SetParent(form.get());
    box->SetCaption(u"Pokaż wykres");
    std::vector<bool> seen;
    // The state is read inside the handler, so the logged true and false show that the box toggles
    // before OnClick fires.
    box->OnClick = [&](TObject*) { seen.push_back(box->Checked()); };
    ClickControl(*box);
    EXPECT_TRUE(box->Checked());
    EXPECT_EQ(::SendMessageW(box->Handle(), BM_GETCHECK, 0, 0), BST_CHECKED);
    PressKey(box->Handle(), VK_SPACE);
    EXPECT_FALSE(box->Checked());
    EXPECT_EQ(::SendMessageW(box->Handle(), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));

    // A change from code fires OnClick as well; an action's change does not.
    box->SetChecked(true);
    EXPECT_EQ(seen.size(), 3u);
    // LParam 0 asks for unchecked. The object and its window both follow, but the log stays at
    // three entries.
    box->Perform(CM_ACTIONCHANGE, static_cast<WPARAM>(apChecked), 0);
    EXPECT_FALSE(box->Checked());
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(::SendMessageW(box->Handle(), BM_GETCHECK, 0, 0), BST_UNCHECKED);
}

TEST(CheckBoxTest, ALinkedActionShowsItsValuesAndAClickExecutesIt) {
    auto form = ShownForm();
    auto* box = new TCheckBox(form.get());
    box->SetParent(form.get());
    auto* action = new TAction(form.get());
    action->SetCaption(u"Pokaż &wykres");
    action->SetHint(u"Wykres częstości");
    action->SetChecked(true);
    int runs = 0;
    action->OnExecute = [&](TObject*) {
        ++runs;
        // The box has already toggled when the action runs, so copying its state back keeps the
        // two in step; here both go from checked to unchecked.
        action->SetChecked(box->Checked());
    };
    box->SetAction(action);
    EXPECT_EQ(box->Action(), action);
    EXPECT_EQ(box->Caption(), u"Pokaż &wykres");
    // The window text keeps the ampersand, which the platform needs to draw the access key.
    EXPECT_EQ(stdtest::WindowCaption(box->Handle()), u"Pokaż &wykres");
    EXPECT_EQ(box->Hint(), u"Wykres częstości");
    EXPECT_TRUE(box->Checked());
    EXPECT_EQ(::SendMessageW(box->Handle(), BM_GETCHECK, 0, 0), BST_CHECKED);

    ClickControl(*box);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(box->Checked());
    EXPECT_FALSE(action->Checked());

    // Changes of the action reach the box without running the action.
    action->SetChecked(true);
    action->SetEnabled(false);
    EXPECT_TRUE(box->Checked());
    EXPECT_FALSE(box->Enabled());
    EXPECT_FALSE(::IsWindowEnabled(box->Handle()));
    EXPECT_EQ(runs, 1);
    FreeComponent(action);
    // The box lives on after the action is freed and must not keep a pointer to it.
    EXPECT_EQ(box->Action(), nullptr);
}

TEST(CheckBoxTest, AllowGrayedCyclesThroughThreeStatesAndTheStateSurvivesRecreation) {
    auto form = ShownForm();
    auto* box = new TCheckBox(form.get());
    box->SetParent(form.get());
    box->SetAllowGrayed(true);
    std::vector<TCheckBoxState> states;
    box->OnClick = [&](TObject*) { states.push_back(box->State()); };
    // Starting unchecked, three clicks go to checked, grayed and back to unchecked.
    for (int i = 0; i < 3; ++i) ClickControl(*box);
    EXPECT_EQ(states, (std::vector<TCheckBoxState>{cbChecked, cbGrayed, cbUnchecked}));
    box->SetState(cbGrayed);
    // The changed alignment needs another window style. The window may be a new one afterwards, so
    // the handle is asked for again below and must still show the grayed state.
    box->SetAlignment(taLeftJustify);
    EXPECT_NE(::GetWindowLongPtrW(box->Handle(), GWL_STYLE) & BS_LEFTTEXT, 0);
    EXPECT_EQ(::SendMessageW(box->Handle(), BM_GETCHECK, 0, 0), BST_INDETERMINATE);
}

TEST(RadioButtonTest, CheckingOneUnchecksItsSiblingsOnly) {
    auto form = ShownForm();
    auto* group = new TGroupBox(form.get());
    group->SetParent(form.get());
    group->SetCaption(u"Rodzaj");
    std::vector<TRadioButton*> radios;
    std::vector<std::string> clicks;
    for (int i = 0; i < 3; ++i) {
        auto* radio = new TRadioButton(form.get());
        // The form owns all the radio buttons, but the parent decides which ones exclude each
        // other.
        radio->SetParent(group);
        radio->SetBounds(8, 20 + 22 * i, 120, 20);
        // The index is captured by value because the handler runs after the loop variable is gone;
        // the log is shared by reference.
        radio->OnClick = [&clicks, i](TObject*) { clicks.push_back("radio " + std::to_string(i)); };
        radios.push_back(radio);
    }
    auto* outside = new TRadioButton(form.get());
    outside->SetParent(form.get());
    outside->SetTop(150);
    outside->SetChecked(true);
    clicks.clear();

    radios[0]->SetChecked(true);
    ClickControl(*radios[2]);
    EXPECT_FALSE(radios[0]->Checked());
    EXPECT_FALSE(radios[1]->Checked());
    EXPECT_TRUE(radios[2]->Checked());
    // This button sits directly on the form, so a choice made inside the group leaves it checked.
    EXPECT_TRUE(outside->Checked());
    EXPECT_EQ(::SendMessageW(radios[0]->Handle(), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(::SendMessageW(radios[2]->Handle(), BM_GETCHECK, 0, 0), BST_CHECKED);
    // Only the button that becomes checked reports a click. Radio 0 losing its check adds no
    // entry.
    EXPECT_EQ(clicks, (std::vector<std::string>{"radio 0", "radio 2"}));
    // Clicking the checked one again changes nothing.
    ClickControl(*radios[2]);
    EXPECT_EQ(clicks.size(), 2u);
}

TEST(GroupBoxTest, IsAPlatformGroupBoxWhoseAlignedChildrenSitBelowTheCaption) {
    auto form = ShownForm();
    auto* group = new TGroupBox(form.get());
    group->SetParent(form.get());
    group->SetCaption(u"Opcje");
    auto* check = new TCheckBox(form.get());
    check->SetParent(group);
    check->SetAlign(alClient);
    // Button types are numbers rather than single bits, so the type field is masked out before it
    // is compared.
    EXPECT_EQ(::GetWindowLongPtrW(group->Handle(), GWL_STYLE) & BS_TYPEMASK, BS_GROUPBOX);
    EXPECT_EQ(stdtest::ClassOf(group->Handle()), u"TGroupBox");
    // A client-aligned child would otherwise start at the top edge and run under the caption.
    EXPECT_GT(check->Top(), 5);
    EXPECT_LT(check->Width(), group->ClientWidth());
    // The platform sends a button's click notice to its parent window. That is the group here, so
    // the group has to pass it back to the check box.
    EXPECT_EQ(::GetParent(check->Handle()), group->Handle());
    // The check box inside still reports its clicks to its object.
    int clicks = 0;
    check->OnClick = [&](TObject*) { ++clicks; };
    ClickControl(*check);
    EXPECT_EQ(clicks, 1);
}

TEST(GroupBoxTest, ErasingFillsTheBoxWithItsColour) {
    auto form = ShownForm();
    auto* group = new TGroupBox(form.get());
    group->SetParent(form.get());
    group->SetBounds(0, 0, 60, 40);
    group->SetColor(clYellow);
    TBitmap surface(60, 40);
    // The surface is made black first, so a yellow pixel afterwards can only come from the erase.
    const RECT all{0, 0, 60, 40};
    ::FillRect(surface.Canvas().Handle(), &all, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
    // The result 1 tells the platform that the background has been erased and needs no further
    // filling.
    EXPECT_EQ(group->Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(surface.Canvas().Handle()), 0), 1);
    EXPECT_EQ(::GetPixel(surface.Canvas().Handle(), 30, 20), static_cast<COLORREF>(ColorToRGB(clYellow)));
}

TEST(RadioGroupTest, OneButtonPerItemInColumnsAndItemIndexFollowsTheClicks) {
    auto form = ShownForm();
    auto* group = new TRadioGroup(form.get());
    group->SetParent(form.get());
    group->SetBounds(10, 10, 240, 120);
    group->SetCaption(u"Typ pytania");
    group->SetColumns(2);
    for (const char16_t* kind : {u"Pojedyncze", u"Skala", u"Średnia", u"Wielokrotne"}) group->Items().Add(kind);
    std::vector<int> clicks;
    group->OnClick = [&](TObject*) { clicks.push_back(group->ItemIndex()); };
    ASSERT_NE(group->Buttons(3), nullptr);
    // Valid indexes are 0 to 3; one past the end gives null instead of a button.
    EXPECT_EQ(group->Buttons(4), nullptr);
    EXPECT_EQ(group->Buttons(2)->Caption(), u"Średnia");
    // Two columns, each filled top to bottom.
    EXPECT_EQ(group->Buttons(1)->Left(), group->Buttons(0)->Left());
    EXPECT_GT(group->Buttons(1)->Top(), group->Buttons(0)->Top());
    // Four items over two columns make two rows, so item 2 opens the second column level with item
    // 0.
    EXPECT_GT(group->Buttons(2)->Left(), group->Buttons(0)->Left());
    EXPECT_EQ(group->Buttons(2)->Top(), group->Buttons(0)->Top());

    ClickControl(*group->Buttons(2));
    EXPECT_EQ(group->ItemIndex(), 2);
    EXPECT_TRUE(group->Buttons(2)->Checked());
    // A choice made from code fires OnClick too, which is the 1 in the expected log.
    group->SetItemIndex(1);
    EXPECT_FALSE(group->Buttons(2)->Checked());
    EXPECT_TRUE(group->Buttons(1)->Checked());
    ClickControl(*group->Buttons(1)); // already chosen: nothing new
    EXPECT_EQ(clicks, (std::vector<int>{2, 1}));

    // New items keep the choice; removing the chosen one clears it.
    group->Items().Add(u"Otwarte");
    EXPECT_TRUE(group->Buttons(1)->Checked());
    EXPECT_EQ(group->ItemIndex(), 1);
    group->Items().Clear();
    // With no items left there is nothing to choose, and the index falls back to -1.
    EXPECT_EQ(group->ItemIndex(), -1);
    EXPECT_EQ(group->Buttons(0), nullptr);
}

} // namespace
