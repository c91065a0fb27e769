/*
 * Links actions to controls and menu items and checks both directions of the traffic. A property
 * set on the action reaches each linked client: caption, hint, enabled and visible directly,
 * checked and image index to a control as CM_ACTIONCHANGE. A click travels back and executes the
 * action, with the clicked component readable as ActionComponent while the handler runs. An action
 * in a list passes the list's handler first, which can keep it from its own. Freed actions and
 * image lists must vanish from whatever refers to them.
 */
#include "tests/support/gui/WinTestSupport.h"

#include "classlib/gui/actions/TAction.h"
#include "classlib/gui/actions/TActionList.h"
#include "classlib/gui/actions/TControlActionLink.h"
#include "classlib/gui/buttons/TCheckBox.h"
#include "classlib/gui/graphics/TImageList.h"
#include "classlib/gui/menus/TMenuItem.h"

#include <gtest/gtest.h>

#include <memory>

using namespace cl;
using wintest::App;

namespace {

// A windowless control that shows an action the way a check box would: it
// owns its link and keeps what CM_ACTIONCHANGE tells it.
class ActionBox : public wintest::ColorBox {
public:
    // The base is constructed before the members, so the link receives a control that is already
    // built.
    explicit ActionBox(TComponent* owner) : ColorBox(owner), link(this) {}
    TControlActionLink link;
    bool checked = false;
    int imageIndex = -1;

    void WndProc(TMessage& m) override {
        if (m.Msg == CM_ACTIONCHANGE) {
            // WParam names the property and LParam carries its value. Whatever is not apChecked is
            // taken as an image index.
            if (static_cast<TActionProperty>(m.WParam) == apChecked)
                checked = m.LParam != 0;
            else
                imageIndex = static_cast<int>(m.LParam);
            // The message ends here; the base class does not see it.
            return;
        }
        ColorBox::WndProc(m);
    }
};

// The smart pointer holds the form, and box is a plain pointer to a control that has the form as
// owner, so it must not be used after the form is gone.
struct ShownBox {
    ComponentPtr<TForm> form{wintest::MakeShownForm()};
    ActionBox* box = nullptr;
    ShownBox() {
        box = new ActionBox(form.get());
        box->SetBounds(20, 20, 80, 40);
        box->SetParent(form.get());
        form->Show();
    }
    // The box has no window of its own, so the mouse messages go to the form in the form's
    // coordinates. Press (30, 30) and release (31, 31) both fall inside the box, which covers 20
    // to 100 across and 20 to 60 down.
    void ClickBox() {
        const HWND w = form->Handle();
        ::SendMessageW(w, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(30, 30));
        ::SendMessageW(w, WM_LBUTTONUP, 0, MAKELPARAM(31, 31));
    }
};

} // namespace

TEST(ActionLink, ValuesReachTheControlAndFollowChanges) {
    ShownBox shown;
    // Declared after shown, the action is destroyed first, while its owner form still exists.
    TAction action(shown.form.get());
    action.SetCaption(u"&Zapisz");
    action.SetHint(u"Zapisuje projekt");
    action.SetChecked(true);
    action.SetImageIndex(4);
    // Linking has to hand over values that were set beforehand, not only later changes.
    shown.box->link.SetAction(&action);

    EXPECT_EQ(shown.box->Caption(), u"&Zapisz");
    EXPECT_EQ(shown.box->Hint(), u"Zapisuje projekt");
    EXPECT_TRUE(shown.box->checked);
    EXPECT_EQ(shown.box->imageIndex, 4);
    EXPECT_TRUE(shown.box->Enabled());

    action.SetCaption(u"Save");
    action.SetHint(u"Saves");
    action.SetEnabled(false);
    action.SetChecked(false);
    action.SetVisible(false);
    action.SetImageIndex(7);
    EXPECT_EQ(shown.box->Caption(), u"Save");
    EXPECT_EQ(shown.box->Hint(), u"Saves");
    EXPECT_FALSE(shown.box->Enabled());
    EXPECT_FALSE(shown.box->checked);
    EXPECT_FALSE(shown.box->Visible());
    EXPECT_EQ(shown.box->imageIndex, 7);
}

TEST(ActionLink, ClickExecutesTheActionForTheClickedControl) {
    ShownBox shown;
    TAction action(shown.form.get());
    TComponent* executedFor = nullptr;
    int runs = 0;
    action.OnExecute = [&](TObject* sender) {
        ++runs;
        EXPECT_EQ(sender, &action);
        // ActionComponent holds the control only during the run, so it is read inside the handler;
        // after the click it is null again.
        executedFor = action.ActionComponent();
    };
    shown.box->link.SetAction(&action);

    shown.ClickBox();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(executedFor, shown.box);
    EXPECT_EQ(action.ActionComponent(), nullptr);

    // A disabled action disables its control: the click goes nowhere, and even
    // a direct Click does not run it.
    action.SetEnabled(false);
    shown.ClickBox();
    shown.box->Click();
    EXPECT_EQ(runs, 1);
}

TEST(ActionLink, TheControlsOwnClickHandlerStays) {
    ShownBox shown;
    int own = 0;
    int actionRuns = 0;
    // The handler is in place before the link is made, so the link leaves it alone and the click
    // does not reach the action.
    shown.box->OnClick = [&](TObject*) { ++own; };
    TAction action(shown.form.get());
    action.OnExecute = [&](TObject*) { ++actionRuns; };
    shown.box->link.SetAction(&action);
    shown.ClickBox();
    EXPECT_EQ(own, 1);
    EXPECT_EQ(actionRuns, 0);
    // Unlinking may take away only a handler that the link itself installed, so this one must
    // survive.
    shown.box->link.SetAction(nullptr);
    ASSERT_TRUE(shown.box->OnClick);
}

TEST(ActionLink, AFreedActionLeavesItsClientsAndList) {
    ShownBox shown;
    TActionList list(shown.form.get());
    auto* action = new TAction(shown.form.get());
    action->SetActionList(&list);
    shown.box->link.SetAction(action);
    TMenuItem item;
    item.SetAction(action);
    // The box's link and the menu item each register as a client of the action.
    ASSERT_EQ(action->LinkCount(), 2);
    ASSERT_EQ(list.ActionCount(), 1);

    FreeComponent(action);
    EXPECT_EQ(shown.box->link.Action(), nullptr);
    EXPECT_EQ(item.Action(), nullptr);
    EXPECT_EQ(list.ActionCount(), 0);
    EXPECT_FALSE(shown.box->OnClick); // the forwarding handler went with the action
    // A click after the action is gone must not run into a handler that still refers to it.
    shown.ClickBox();
}

TEST(ActionList, ListHandlersComeFirstAndGroupsCheckOneAction) {
    TActionList list;
    TAction a, b, c;
    for (TAction* action : {&a, &b, &c}) list.AddAction(action);
    a.SetGroupIndex(1);
    b.SetGroupIndex(1);
    c.SetGroupIndex(2);
    a.SetChecked(true);
    c.SetChecked(true);
    // Checking b unchecks a, as both are in group 1, while c in group 2 keeps its check.
    b.SetChecked(true);
    EXPECT_FALSE(a.Checked());
    EXPECT_TRUE(b.Checked());
    EXPECT_TRUE(c.Checked());
    EXPECT_EQ(b.Index(), 1);

    std::vector<std::string> log;
    a.OnExecute = [&](TObject*) { log.push_back("action"); };
    a.OnUpdate = [&](TObject*) { log.push_back("update"); };
    list.OnExecute = [&](TBasicAction* action, bool& handled) {
        log.push_back("list");
        // Only c is marked as handled, which keeps its execution from going on to the action's own
        // handler.
        handled = action == &c;
    };
    EXPECT_TRUE(a.Execute());
    EXPECT_TRUE(c.Execute());
    // Executing a logs update, list and action, so the update comes first. For c, which has no
    // OnUpdate, only the list's entry follows.
    EXPECT_EQ(log, (std::vector<std::string>{"update", "list", "action", "list"}));

    a.SetAutoCheck(true);
    // Auto check turns a on as part of the execution, and the group rule then unchecks b.
    a.Execute();
    EXPECT_TRUE(a.Checked());
    EXPECT_FALSE(b.Checked());

    list.RemoveAction(&b);
    EXPECT_EQ(list.ActionCount(), 2);
    EXPECT_EQ(b.ActionList(), nullptr);
}

TEST(ActionList, DropsAFreedImageList) {
    TActionList list;
    auto* images = new TImageList();
    list.SetImages(images);
    // The list only refers to the images, so it has to drop its pointer when they are freed.
    FreeComponent(images);
    EXPECT_EQ(list.Images(), nullptr);
}

TEST(ActionLink, MenuItemShowsAndExecutesItsAction) {
    TAction action;
    action.SetCaption(u"Grupuj");
    action.SetHint(u"Grupuje zmienne");
    action.SetChecked(true);
    action.SetImageIndex(2);
    int runs = 0;
    TComponent* clicked = nullptr;
    action.OnExecute = [&](TObject*) {
        ++runs;
        clicked = action.ActionComponent();
    };
    TMenuItem item;
    item.SetAction(&action);
    EXPECT_EQ(item.Caption(), u"Grupuj");
    EXPECT_EQ(item.Hint(), u"Grupuje zmienne");
    EXPECT_TRUE(item.Checked());
    EXPECT_EQ(item.ImageIndex(), 2);

    item.Click();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(clicked, &item);

    // Update before showing may disable it.
    action.OnUpdate = [&](TObject*) { action.SetEnabled(false); };
    // The update runs the handler above, which disables the action, and the item follows through
    // its link.
    item.InitiateAction();
    EXPECT_FALSE(item.Enabled());
    item.Click();
    EXPECT_EQ(runs, 1);
}

TEST(ActionLink, ACheckBoxShowsItsActionAndItsClickExecutesIt) {
    ComponentPtr<TForm> form{wintest::MakeShownForm()};
    auto* box = new TCheckBox(form.get());
    box->SetBounds(10, 10, 200, 24);
    box->SetParent(form.get());
    // Locals are destroyed in reverse order: the action, then this link, then the form with the
    // box. The link therefore does not outlive the control it points to.
    TControlActionLink link(box);
    TAction action(form.get());
    action.SetCaption(u"Wielkość liter");
    action.SetHint(u"Rozróżnia wielkość liter");
    action.SetChecked(true);
    int runs = 0;
    action.OnExecute = [&](TObject*) { ++runs; };
    link.SetAction(&action);
    form->Show();

    EXPECT_EQ(box->Caption(), u"Wielkość liter");
    EXPECT_EQ(box->Hint(), u"Rozróżnia wielkość liter");
    EXPECT_TRUE(box->Checked());
    // Asks the platform's check box itself, as its state is kept apart from the object's and both
    // must agree.
    EXPECT_EQ(::SendMessageW(box->Handle(), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(runs, 0); // following the action is no click

    action.SetChecked(false);
    EXPECT_EQ(::SendMessageW(box->Handle(), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    ::SendMessageW(box->Handle(), BM_CLICK, 0, 0);
    EXPECT_EQ(runs, 1);

    action.SetEnabled(false);
    EXPECT_FALSE(::IsWindowEnabled(box->Handle()));
}
