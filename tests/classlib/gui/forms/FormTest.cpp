/*
 * Drives real platform windows through the form library and checks what comes back: keyboard
 * routing, window frames, modal loops, form lifetime, timers, message boxes and hints. A typical
 * test builds a form, posts or routes messages to its window, pumps the queue until a condition
 * holds or a time limit passes, then compares logs that handlers and window-procedure hooks filled
 * by reference. Posted messages run only once something pumps, which is why OnShow handlers post
 * to their own form to get work done inside a modal loop. The application object, the screen's
 * form list and the dialog answer queue are shared, so tests count from a starting value, clear
 * the queue first or detach their handlers at the end.
 */
#include "tests/support/gui/WinTestSupport.h"

#include "classlib/gui/forms/MessageDialog.h"
#include "classlib/gui/window/services/TTimer.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/ScreenCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

using namespace cl;
using wintest::App;
using wintest::KeyTarget;
using wintest::Rgb;

namespace {

using wintest::FormPtr;

// A multi-line platform edit: under Wine it claims every key (DLGC_WANTALLKEYS)
// except Tab, which must still move the focus.
class MultiLineEdit : public TWinControl {
public:
    explicit MultiLineEdit(TComponent* owner) : TWinControl(owner) { SetTabStop(true); }

protected:
    // The base class fills the parameters first, and this then changes the superclass to the
    // platform's EDIT and adds style bits with |=, so what the base chose for the style is kept.
    // Calling the base afterwards could overwrite these choices.
    void CreateParams(TCreateParams& p) override {
        TWinControl::CreateParams(p);
        p.SuperclassName = u"EDIT";
        p.WinClassName = u"ZyrTestMultiLineEdit";
        p.Style |= ES_MULTILINE | ES_WANTRETURN | WS_BORDER;
    }
};

// Three focusable controls stacked from top to bottom and created in the order first, edit, last,
// which is the tab order the tests start from. The raw pointers own nothing: the form is passed as
// owner to each control, so they are valid only as long as `form` is.
struct KeyForm {
    FormPtr form{wintest::MakeShownForm()};
    KeyTarget* first = nullptr;
    MultiLineEdit* edit = nullptr;
    KeyTarget* last = nullptr;

    KeyForm() {
        first = new KeyTarget(form.get());
        first->SetParent(form.get());
        first->SetBounds(10, 10, 50, 20);
        edit = new MultiLineEdit(form.get());
        edit->SetParent(form.get());
        edit->SetBounds(10, 40, 100, 60);
        last = new KeyTarget(form.get());
        last->SetParent(form.get());
        last->SetBounds(10, 110, 50, 20);
        form->Show();
        // Focus is set only after the window has had up to a second to become active, since
        // activation can itself move the focus. The result of the wait is not checked here; a test
        // that depends on it asserts Focused() first.
        wintest::PumpUntil([&] { return ::GetActiveWindow() == form->Handle(); }, 1000);
        first->SetFocus();
    }
};

TEST(KeyboardTest, TabMovesThroughTabOrderPastAMultiLineEdit) {
    KeyForm k;
    ASSERT_TRUE(k.first->Focused());
    EXPECT_EQ(k.form->ActiveControl(), k.first);
    // RouteKey is given the handle of the control that holds the focus at that moment, so each
    // step starts where the one before it ended.
    wintest::RouteKey(k.first->Handle(), VK_TAB);
    EXPECT_TRUE(k.edit->Focused());
    wintest::RouteKey(k.edit->Handle(), VK_TAB);
    EXPECT_TRUE(k.last->Focused());
    wintest::RouteKey(k.last->Handle(), VK_TAB); // wraps around
    EXPECT_TRUE(k.first->Focused());

    // A new tab order is followed: last before the edit.
    k.last->SetTabOrder(1);
    // With last moved to position 1 the order is first 0, last 1, edit 2, so a single Tab from
    // first must skip the edit that used to follow it.
    wintest::RouteKey(k.first->Handle(), VK_TAB);
    EXPECT_TRUE(k.last->Focused());
    EXPECT_EQ(k.form->ActiveControl(), k.last);
}

TEST(KeyboardTest, EnterAndEscReachTheFormAsDialogKeysUnlessTheControlWantsThem) {
    KeyForm k;
    // Unclaimed, Enter goes on to the focused control as a key.
    wintest::RouteKey(k.first->Handle(), VK_RETURN);
    EXPECT_EQ(k.first->keys, (std::vector<WORD>{VK_RETURN}));
    k.first->keys.clear();
    // Both records are emptied before last starts answering, so that the comparisons below see
    // just the two keys routed next and nothing from the unclaimed Enter above.
    k.last->dialogKeys.clear();
    k.last->answersEnterAndEsc = true;
    wintest::RouteKey(k.first->Handle(), VK_RETURN);
    wintest::RouteKey(k.first->Handle(), VK_ESCAPE);
    // The form broadcasts them to its controls (where Default and Cancel
    // buttons answer); the focused control does not see them as keys.
    EXPECT_EQ(k.last->dialogKeys, (std::vector<WPARAM>{VK_RETURN, VK_ESCAPE}));
    // An empty list here proves that an answered dialog key stops at the broadcast; without an
    // answer, as in the first step, Enter would have been recorded again.
    EXPECT_TRUE(k.first->keys.empty());

    // The multi-line edit wants Enter for itself.
    k.edit->SetFocus();
    k.last->dialogKeys.clear();
    wintest::RouteKey(k.edit->Handle(), VK_RETURN);
    // last would still answer Enter, as its flag stays set. The empty list therefore means the
    // broadcast was never made, not that nobody took it.
    EXPECT_TRUE(k.last->dialogKeys.empty());

    // An ordinary key goes to the focused control.
    k.first->SetFocus();
    wintest::RouteKey(k.first->Handle(), 'A');
    EXPECT_EQ(k.first->keys, (std::vector<WORD>{'A'}));
}

TEST(KeyboardTest, AltLetterIsBroadcastAsAnAccelerator) {
    KeyForm k;
    k.last->SetCaption(u"&Open");
    MSG msg{};
    msg.hwnd = k.first->Handle();
    msg.message = WM_SYSCHAR;
    msg.wParam = 'o';
    // Bit 29 of lParam is the context code, which Windows sets when Alt is held while the
    // character is typed. The message is built by hand and given to DispatchOne, so no key state
    // has to be faked.
    msg.lParam = LPARAM{1} << 29;
    App().DispatchOne(msg);
    // first has no matching accelerator and still records the letter: the broadcast reaches
    // controls whether or not they match, and each decides for itself. The letter arrives in lower
    // case although the caption has a capital O.
    EXPECT_EQ(k.first->dialogChars, (std::vector<WPARAM>{'o'}));
    EXPECT_EQ(k.last->dialogChars, (std::vector<WPARAM>{'o'}));
}

TEST(KeyboardTest, KeyPreviewLetsTheFormSeeAndEatKeysFirst) {
    KeyForm k;
    std::vector<WORD> formKeys;
    k.form->OnKeyDown = [&](TObject*, WORD& key, TShiftState) {
        formKeys.push_back(key);
        // The key is passed by reference, and setting it to 0 marks it as used up. X is thus
        // logged by the form but never reaches first, while Y passes through both.
        if (key == 'X') key = 0;
    };
    wintest::RouteKey(k.first->Handle(), 'X');
    EXPECT_TRUE(formKeys.empty()); // no preview yet
    // Until KeyPreview is on, the form's handler is skipped and X goes straight to the focused
    // control, even though that handler would have eaten it.
    EXPECT_EQ(k.first->keys.size(), 1u);

    k.form->SetKeyPreview(true);
    k.first->keys.clear();
    wintest::RouteKey(k.first->Handle(), 'X');
    wintest::RouteKey(k.first->Handle(), 'Y');
    EXPECT_EQ(formKeys, (std::vector<WORD>{'X', 'Y'}));
    EXPECT_EQ(k.first->keys, (std::vector<WORD>{'Y'}));

    // OnShortCut comes before everything else.
    k.form->OnShortCut = [](MSG& msg, bool& handled) { handled = msg.wParam == 'Y'; };
    formKeys.clear();
    wintest::RouteKey(k.first->Handle(), 'Y');
    // OnShortCut reported Y as handled, so the form's OnKeyDown is not called for it even with
    // KeyPreview still on.
    EXPECT_TRUE(formKeys.empty());
}

TEST(KeyboardTest, FocusChangesSendEnterExitAndFocusChanged) {
    KeyForm k;
    std::vector<std::string> log;
    k.first->OnExit = [&](TObject*) { log.push_back("exit first"); };
    k.last->OnEnter = [&](TObject*) { log.push_back("enter last"); };
    int focusChanged = 0;
    // A control inside a container hears of the change as well.
    auto* box = new wintest::ColorBox(k.form.get());
    auto* container = new wintest::ColorPanel(k.form.get());
    container->SetParent(k.form.get());
    container->SetBounds(150, 10, 40, 40);
    // The box is owned by the form but parented to the container, so the broadcast can reach it
    // only by going down the parent chain through the container.
    box->SetParent(container);
    box->InstallWindowProcHook([&](TMessage& m, const TWndMethod& next) {
        if (m.Msg == CM_FOCUSCHANGED) ++focusChanged;
        next(m);
    });
    k.edit->InstallWindowProcHook([&](TMessage& m, const TWndMethod& next) {
        // For this message LParam carries the control that gains the focus. The edit counts the
        // change only if that is last, which checks the argument as well as the delivery.
        if (m.Msg == CM_FOCUSCHANGED && reinterpret_cast<TWinControl*>(m.LParam) == k.last) ++focusChanged;
        next(m);
    });
    k.last->SetFocus();
    EXPECT_EQ(log, (std::vector<std::string>{"exit first", "enter last"}));
    // One count comes from the nested box and one from the edit. A third would mean that a control
    // was told twice about a single change.
    EXPECT_EQ(focusChanged, 2);
    EXPECT_EQ(Screen->ActiveControl(), k.last);
}

// A form shown inside another takes its focused control along when it is
// freed or moved out: the outer form keeps no pointer to it, so the next
// focus change tells only controls that are still there.
TEST(KeyboardTest, AnInnerFormGoingTakesItsFocusedControlFromTheOuterForm) {
    KeyForm k;
    // Both rounds use the same outer form. Each ends with the focus back on first, which gives the
    // next round a known start.
    for (const bool freed : {true, false}) {
        SCOPED_TRACE(freed ? "freed" : "moved out");
        auto* inner = new TForm(k.form.get());
        inner->SetParent(k.form.get());
        inner->SetBounds(150, 10, 120, 80);
        inner->Show();
        auto* target = new KeyTarget(inner);
        target->SetParent(inner);
        target->SetBounds(5, 5, 50, 20);
        target->SetFocus();
        // A control focused in the inner form is also the outer form's active control. That is the
        // pointer which must be cleared when the inner form goes.
        ASSERT_EQ(k.form->ActiveControl(), target);
        if (freed)
            delete inner;
        else
            inner->SetParent(nullptr);
        ASSERT_EQ(k.form->ActiveControl(), nullptr);
        bool entered = false;
        k.first->OnEnter = [&](TObject*) { entered = true; };
        // Moving the focus makes the outer form deal with its previous active control. A pointer
        // left over from the inner form would be used here, so the move has to work in both
        // rounds.
        k.first->SetFocus();
        EXPECT_TRUE(entered);
        EXPECT_EQ(k.form->ActiveControl(), k.first);
        // The handler refers to this round's `entered`, which ends with the loop body, so it is
        // taken off before the next round can trigger it.
        k.first->OnEnter = {};
        // A form that was only moved out has no parent but still exists, so this round frees it
        // here; in the other round it is already gone.
        if (!freed) delete inner;
    }
}

TEST(FrameTest, TheComputedFrameIsTheOneThePlatformGives) {
    App();
    FormPtr form(new TForm(&App()));
    form->SetBorderWidth(3);
    form->SetBounds(40, 40, 300, 200);
    // Frame and client rectangle are read before HandleNeeded makes the window, so they come from
    // calculation alone. They are then compared with what the platform reports for the real
    // window.
    const TFrameGeometry computed = form->FrameGeometry(form->Width(), form->Height());
    const TRect before = form->ClientRect();
    form->HandleNeeded();
    RECT window;
    RECT client;
    ::GetWindowRect(form->Handle(), &window);
    ::GetClientRect(form->Handle(), &client);
    // GetWindowRect gives screen coordinates and needs a subtraction, while a client rectangle
    // starts at 0,0, so its right edge is already the width. The difference is the space the frame
    // takes on both sides together.
    EXPECT_EQ(computed.NonClientWidth(), (window.right - window.left) - client.right);
    EXPECT_EQ(computed.NonClientHeight(), (window.bottom - window.top) - client.bottom);
    EXPECT_EQ(before, form->ClientRect());
    // Inside a parent the form has no caption, only its own frame.
    auto* inner = new TForm(form.get());
    inner->SetBorderWidth(3);
    inner->SetParent(form.get());
    // A border width of 3 is taken from each side: 100 - 3 gives 97 and 80 - 3 gives 77, with no
    // extra height for a caption.
    EXPECT_EQ(inner->FrameGeometry(100, 80).ClientRect(), Rect(3, 3, 97, 77));
}

TEST(ModalTest, ModalResultEndsTheLoopAndOtherWindowsAreDisabledMeanwhile) {
    FormPtr owner(wintest::MakeShownForm());
    owner->Show();
    FormPtr dialog(new TForm(&App()));
    dialog->SetCaption(u"Modal");
    bool ownerWasDisabled = false;
    // The message is posted, not sent, so it is handled only after the show is done and the modal
    // loop is pumping. The hook can then look at the owner's state in the middle of the run.
    dialog->OnShow = [&](TObject*) { ::PostMessageW(dialog->Handle(), WM_APP + 1, 0, 0); };
    dialog->InstallWindowProcHook([&](TMessage& m, const TWndMethod& next) {
        if (m.Msg == WM_APP + 1) {
            ownerWasDisabled = !::IsWindowEnabled(owner->Handle());
            // Setting a modal result is what makes ShowModal return; the message is not passed to
            // `next` because it means nothing outside this test.
            dialog->SetModalResult(mrOk);
            return;
        }
        next(m);
    });
    EXPECT_EQ(dialog->ShowModal(), mrOk);
    EXPECT_TRUE(ownerWasDisabled);
    EXPECT_TRUE(::IsWindowEnabled(owner->Handle()));
    EXPECT_FALSE(dialog->Visible());
    // ShowModal refuses a form that is already visible, so the owner is shown first to create that
    // state.
    EXPECT_THROW(
        {
            owner->Show();
            owner->ShowModal();
        },
        EInvalidFormOperation);
}

// Control passes through two loops: outer's posted message opens inner from within a hook, inner's
// posted WM_CLOSE ends the nested run as mrCancel, and only then does the hook go on and end outer
// with mrYes.
TEST(ModalTest, SystemCloseGivesCancelAndNestedLoopsWork) {
    FormPtr outer(new TForm(&App()));
    FormPtr inner(new TForm(&App()));
    TModalResult innerResult = mrNone;
    outer->OnShow = [&](TObject*) { ::PostMessageW(outer->Handle(), WM_APP + 2, 0, 0); };
    outer->InstallWindowProcHook([&](TMessage& m, const TWndMethod& next) {
        if (m.Msg == WM_APP + 2) {
            innerResult = inner->ShowModal(); // a question asked from inside a modal form
            outer->SetModalResult(mrYes);
            return;
        }
        next(m);
    });
    inner->OnShow = [&](TObject*) { ::PostMessageW(inner->Handle(), WM_CLOSE, 0, 0); };
    EXPECT_EQ(outer->ShowModal(), mrYes);
    EXPECT_EQ(innerResult, mrCancel);
}

// Three messages posted to a form: the application's pre-dispatch hook sees
// the first, eats the second, and the form's window-procedure hook sees what
// was not eaten. A modal loop, and one nested in another, must route them as
// the outer loop does.
TEST(ModalTest, HooksSeeInsideModalLoopsWhatTheOuterLoopShows) {
    // The three values are consecutive on purpose: the form's hook turns the distance from Seen
    // into a letter, giving w for Seen, x for Eaten and y for Last.
    constexpr UINT Seen = WM_APP + 51, Eaten = WM_APP + 52, Last = WM_APP + 53;
    FormPtr outer(new TForm(&App()));
    FormPtr dialog(new TForm(&App()));
    std::string trace;
    const auto preDispatch = App().AddMessageHook([&](MSG& msg, bool& handled) {
        // An application hook sees messages for other windows too, such as the one that starts the
        // outer form's work, so those are left out of the trace.
        if (msg.hwnd != dialog->Handle()) return;
        if (msg.message == Seen) trace += 'p';
        if (msg.message == Eaten) {
            trace += 'e';
            handled = true;
        }
    });
    dialog->InstallWindowProcHook([&](TMessage& m, const TWndMethod& next) {
        if (m.Msg == Seen || m.Msg == Eaten || m.Msg == Last) trace += static_cast<char>('w' + (m.Msg - Seen));
        // In the plain loop the dialog has a window but is not shown, so there is no modal run to
        // end. The visibility check limits the result to the two modal cases.
        if (m.Msg == Last && dialog->Visible()) dialog->SetModalResult(mrOk);
        next(m);
    });
    auto postAll = [&](TObject*) {
        for (UINT msg : {Seen, Eaten, Last}) ::PostMessageW(dialog->Handle(), msg, 0, 0);
    };
    dialog->OnShow = postAll;
    outer->OnShow = [&](TObject*) { ::PostMessageW(outer->Handle(), WM_APP + 54, 0, 0); };
    outer->InstallWindowProcHook([&](TMessage& m, const TWndMethod& next) {
        if (m.Msg == WM_APP + 54) {
            EXPECT_EQ(dialog->ShowModal(), mrOk);
            outer->SetModalResult(mrOk);
            return;
        }
        next(m);
    });
    struct Loop {
        const char* name;
        std::function<void()> run;
    };
    const Loop loops[] = {
        {"outer loop",
         [&] {
             // The form is never shown in this case, so its window must be created by hand before
             // messages can be posted to it.
             dialog->HandleNeeded();
             postAll(nullptr);
             App().ProcessMessages();
         }},
        {"modal loop", [&] { EXPECT_EQ(dialog->ShowModal(), mrOk); }},
        {"modal loop in a modal loop", [&] { EXPECT_EQ(outer->ShowModal(), mrOk); }},
    };
    for (const Loop& loop : loops) {
        SCOPED_TRACE(loop.name);
        trace.clear();
        loop.run();
        // Seen gives p then w, Eaten gives e alone, and Last gives y. An x would show that the
        // eaten message had reached the form after all.
        EXPECT_EQ(trace, "pwey");
    }
    // The hook belongs to the application and refers to locals of this test, so it must be removed
    // before they go out of scope.
    App().RemoveMessageHook(preDispatch);
}

TEST(ModalTest, CloseSequenceAsksCloseQueryThenOnClose) {
    FormPtr form(wintest::MakeShownForm());
    form->Show();
    bool allow = false;
    std::vector<std::string> log;
    form->OnCloseQuery = [&](TObject*, bool& canClose) {
        log.push_back("query");
        canClose = allow;
    };
    form->OnClose = [&](TObject*, TCloseAction& action) {
        log.push_back("close");
        // The handler is offered caHide as the default action and leaves it alone, which is why
        // the second Close hides the form.
        EXPECT_EQ(action, caHide);
    };
    form->Close();
    EXPECT_TRUE(form->Visible());
    allow = true;
    form->Close();
    EXPECT_FALSE(form->Visible());
    // The refused Close logs only "query", because OnClose is not reached after a refusal. The
    // allowed one logs "query" and then "close".
    EXPECT_EQ(log, (std::vector<std::string>{"query", "query", "close"}));
}

TEST(FormListTest, FormsKeepCreationOrderAndLeaveAtTheStartOfDestruction) {
    App();
    // Other forms may already be listed, so positions and counts are taken relative to this
    // number: a is found at `before` and b right after it.
    const int before = Screen->FormCount();
    auto* a = new TForm(&App());
    auto* b = new TForm(&App());
    ASSERT_EQ(Screen->FormCount(), before + 2);
    EXPECT_EQ(Screen->Forms(before), a);
    EXPECT_EQ(Screen->Forms(before + 1), b);
    int countSeenInOnDestroy = -1;
    a->OnDestroy = [&](TObject*) { countSeenInOnDestroy = Screen->FormCount(); };
    FreeComponent(a);
    // a has left the list by the time its OnDestroy runs, so the handler counts only b on top of
    // the forms that were there before. b then moves down into a's place.
    EXPECT_EQ(countSeenInOnDestroy, before + 1);
    EXPECT_EQ(Screen->Forms(before), b);

    // Release frees the form once the message reaches it.
    b->Release();
    App().ProcessMessages();
    EXPECT_EQ(Screen->FormCount(), before);
}

// A Release() the form's window did not live to take is not lost: the window
// made again takes it, however often it is made again first.
TEST(FormTest, AReleaseBeforeTheWindowIsMadeAgainStillFreesTheForm) {
    App();
    for (const int recreations : {1, 2}) {
        SCOPED_TRACE(recreations);
        auto* form = wintest::MakeShownForm(200, 100);
        bool destroyed = false;
        form->OnDestroy = [&destroyed](TObject*) { destroyed = true; };
        form->Release();
        for (int i = 0; i < recreations; ++i) form->RecreateWnd();
        EXPECT_TRUE(wintest::PumpUntil([&] { return destroyed; }));
        // Reached only if the wait ran out, so that a form whose Release was lost does not stay
        // alive into the next round.
        if (!destroyed) FreeComponent(form);
    }
}

// Between a Release and the free it asks for, what was released is on its
// way out, and so is what it holds or owns: code going on after a handler
// asks this and stops. The released form's neighbours are not; a released
// control takes neither its form nor its siblings along.
TEST(FormTest, WhatAReleaseLeavesStandingIsDepartingUntilItGoes) {
    App();
    for (const bool releaseForm : {true, false}) {
        SCOPED_TRACE(releaseForm ? "the form released" : "a panel released");
        FormPtr other(wintest::MakeShownForm(100, 80));
        auto* form = wintest::MakeShownForm(200, 100);
        auto* panel = new wintest::ColorPanel(form, clSilver);
        panel->SetParent(form);
        // Owner and parent differ here: the form owns this panel, but the other panel holds it.
        // When that panel is released, this one must count as departing through its parent,
        // although its owner stays.
        auto* inPanel = new wintest::ColorPanel(form, clGreen);
        inPanel->SetParent(panel);
        auto* sibling = new wintest::ColorPanel(form, clRed);
        sibling->SetParent(form);
        // A component without a parent can depend on the form through ownership alone, which tests
        // the other way in which departing spreads.
        auto* owned = new TComponent(form);
        for (const TComponent* c : std::initializer_list<const TComponent*>{form, panel, inPanel, sibling, owned})
            EXPECT_FALSE(c->Departing());
        // Watches the released component without owning it and turns false once it is gone. It has
        // to be set up before the Release, as the raw pointer cannot be used for that question
        // afterwards.
        const Survival released{releaseForm ? static_cast<TComponent*>(form) : panel};
        if (releaseForm)
            form->Release();
        else
            panel->Release();
        EXPECT_EQ(form->Departing(), releaseForm);
        EXPECT_TRUE(panel->Departing());
        EXPECT_TRUE(inPanel->Departing()) << "held by what is on its way out";
        EXPECT_EQ(sibling->Departing(), releaseForm);
        EXPECT_EQ(owned->Departing(), releaseForm);
        EXPECT_FALSE(other->Departing());
        EXPECT_TRUE(wintest::PumpUntil([&] { return !released; })) << "the free never ran";
        // With only the panel released, the form and the sibling are still valid and must be
        // unmarked, and the form has to be freed here. With the form released there is nothing
        // left to ask or free.
        if (!releaseForm) {
            EXPECT_FALSE(form->Departing());
            EXPECT_FALSE(sibling->Departing());
            FreeComponent(form);
        }
    }
}

TEST(FormTest, OwnerThatIsNotAFormIsRejected) {
    ComponentPtr<TComponent> plain(new TComponent);
    EXPECT_THROW(RequireFormOwner(plain.get()), EInvalidCast);
    FormPtr form(new TForm(&App()));
    // On success the function returns the owner itself as a form reference, so the two addresses
    // have to match.
    EXPECT_EQ(&RequireFormOwner(form.get()), form.get());
}

TEST(FormTest, AReplacedFormWindowProcSurvivesRecreationAndKeepsDefaultHandling) {
    FormPtr form(wintest::MakeShownForm(200, 100));
    auto* panel = new wintest::ColorPanel(form.get());
    panel->SetParent(form.get());
    panel->SetAlign(alClient);
    form->Show();
    int erases = 0;
    // The hook is installed on the first window and never again, so any erase counted after the
    // border change shows that it was carried over to the new one.
    const auto token = form->InstallWindowProcHook([&](TMessage& m, const TWndMethod& next) {
        if (m.Msg == WM_ERASEBKGND) ++erases;
        next(m);
    });
    form->SetBorderStyle(bsSingle); // re-creates the window at run time
    ASSERT_TRUE(form->HandleAllocated());
    ::SetWindowPos(form->Handle(), nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER);
    // WM_SIZE still realigns under the hook.
    EXPECT_EQ(panel->Width(), form->ClientWidth());
    ::RedrawWindow(form->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ERASENOW);
    EXPECT_GT(erases, 0);
    form->Constraints().SetMinWidth(250);
    ::SetWindowPos(form->Handle(), nullptr, 0, 0, 100, 100, SWP_NOMOVE | SWP_NOZORDER);
    // A width of 100 was asked for, but the minimum of 250 still applies, so the library's own
    // size handling keeps working behind the hook.
    EXPECT_GE(form->Width(), 250);
    form->RemoveWindowProcHook(token);
}

TEST(FormTest, BorderIconsGiveTheCaptionBoxesAndARunTimeChangeRecreatesTheWindow) {
    // Used as a mask on the window style, so that the comparisons ignore caption, border and
    // visibility bits.
    constexpr LONG_PTR boxes = WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    struct Case {
        const char* name;
        TBorderIcons icons;
        LONG_PTR style;
    };
    const Case cases[] = {
        {"none", {}, 0},
        {"system menu", {biSystemMenu}, WS_SYSMENU},
        {"minimize", {biSystemMenu, biMinimize}, WS_SYSMENU | WS_MINIMIZEBOX},
        {"all", {biSystemMenu, biMinimize, biMaximize}, boxes},
        {"maximize without a system menu", {biMaximize}, WS_MAXIMIZEBOX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FormPtr before(wintest::MakeShownForm(200, 100));
        before->SetBorderIcons(c.icons); // before the window exists
        before->Show();
        EXPECT_EQ(::GetWindowLongPtrW(before->Handle(), GWL_STYLE) & boxes, c.style);
        FormPtr running(wintest::MakeShownForm(200, 100));
        // The form must start with different icons, or setting them would change nothing and no
        // new window would be due. The "none" case starts with a system menu and the others start
        // with no icons.
        running->SetBorderIcons(c.icons == TBorderIcons{} ? TBorderIcons{biSystemMenu} : TBorderIcons{});
        running->Show();
        const HWND old = running->Handle();
        running->SetBorderIcons(c.icons);
        ASSERT_TRUE(running->HandleAllocated());
        // The old handle must be dead and the new window visible: re-creation gives a new HWND, so
        // a handle kept from before the change is of no use.
        EXPECT_FALSE(::IsWindow(old));
        EXPECT_TRUE(::IsWindowVisible(running->Handle()));
        EXPECT_EQ(::GetWindowLongPtrW(running->Handle(), GWL_STYLE) & boxes, c.style);
    }
}

TEST(FormTest, AFormCanSitInsideAnotherAsABorderlessChild) {
    FormPtr host(wintest::MakeShownForm(300, 200));
    host->Show();
    // The viewer is owned by the host and held by its own pointer as well. Being declared after
    // the host, that pointer is destroyed first, so the viewer goes before its owner does.
    FormPtr viewer(new TForm(host.get()));
    auto* inner = new wintest::ColorPanel(viewer.get(), clLime);
    inner->SetParent(viewer.get());
    inner->SetAlign(alClient);
    viewer->SetBorderStyle(bsNone);
    viewer->SetParent(host.get());
    viewer->SetAlign(alClient);
    viewer->Show();
    ASSERT_TRUE(viewer->HandleAllocated());
    EXPECT_EQ(::GetParent(viewer->Handle()), host->Handle());
    EXPECT_TRUE(::GetWindowLongPtrW(viewer->Handle(), GWL_STYLE) & WS_CHILD);
    // With no border of its own and alClient alignment, the viewer fills the host's whole 300 by
    // 200 client area, and the panel inside it gets the same width.
    EXPECT_EQ(viewer->BoundsRect(), Rect(0, 0, 300, 200));
    EXPECT_EQ(inner->Width(), 300);
    // Closing it hides it; it stays until its owner frees it.
    viewer->Close();
    EXPECT_FALSE(viewer->Visible());
    EXPECT_FALSE(::IsWindowVisible(viewer->Handle()));
}

// A form hidden by its own OnShow: the show ends there, hidden, with OnHide
// told once, and the next Show shows it.
TEST(FormTest, AFormHiddenByItsOwnOnShowStaysHidden) {
    const struct {
        const char* name;
        std::function<void(TCustomForm&)> hide;
    } cases[] = {
        {"Hide", [](TCustomForm& f) { f.Hide(); }},
        {"Visible set false", [](TCustomForm& f) { f.SetVisible(false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FormPtr form(wintest::MakeShownForm());
        // Read by the OnShow handler at each call, so the same form can hide itself on the first
        // Show and stay up on the second.
        bool hideOnShow = true;
        int hides = 0;
        form->OnShow = [&](TObject*) {
            if (hideOnShow) c.hide(*form);
        };
        form->OnHide = [&](TObject*) { ++hides; };
        form->Show();
        EXPECT_FALSE(form->Visible());
        EXPECT_FALSE(::IsWindowVisible(form->Handle())) << "on the screen while Visible() says false";
        // A single OnHide is expected, so neither the handler's hide nor the rest of the
        // interrupted Show may report it a second time.
        EXPECT_EQ(hides, 1);
        hideOnShow = false;
        form->Show();
        EXPECT_TRUE(form->Visible());
        EXPECT_TRUE(::IsWindowVisible(form->Handle()));
    }
}

// A modal form hidden by its own OnShow, or by a handler while it runs: its
// run ends as cancelled instead of waiting with no window for an answer. A
// timer answers in its place should the run go on (the test's bound).
TEST(ModalTest, AModalFormAHandlerHidesEndsItsRunAsCancelled) {
    constexpr UINT kHideNow = WM_APP + 2;
    for (const bool inOnShow : {true, false}) {
        SCOPED_TRACE(inOnShow ? "by its OnShow" : "while it runs");
        FormPtr dialog(new TForm(&App()));
        dialog->OnShow = [&](TObject*) {
            if (inOnShow)
                dialog->Hide();
            else
                ::PostMessageW(dialog->Handle(), kHideNow, 0, 0);
        };
        dialog->InstallWindowProcHook([&](TMessage& m, const TWndMethod& next) {
            if (m.Msg == kHideNow) return dialog->Hide();
            next(m);
        });
        bool answeredByTheBound = false;
        TTimer bound;
        bound.SetInterval(3000);
        bound.SetOnTimer([&](TObject*) {
            bound.SetEnabled(false);
            answeredByTheBound = true;
            // mrAbort differs from the expected mrCancel, so a run ended by this timer fails the
            // comparison instead of hanging the test or passing by accident.
            dialog->SetModalResult(mrAbort);
        });
        bound.SetEnabled(true);
        EXPECT_EQ(dialog->ShowModal(), mrCancel);
        EXPECT_FALSE(answeredByTheBound) << "the run waited with its form hidden";
        EXPECT_FALSE(::IsWindowVisible(dialog->Handle()));
    }
}

TEST(TimerTest, FiresRepeatedlyUntilDisabled) {
    App();
    TTimer timer;
    int ticks = 0;
    timer.SetInterval(10);
    timer.SetOnTimer([&](TObject*) {
        // The timer is switched off from inside its own handler on the third tick; a tick still
        // delivered after that would raise the count above 3.
        if (++ticks == 3) timer.SetEnabled(false);
    });
    EXPECT_TRUE(wintest::PumpUntil([&] { return ticks >= 3; }, 3000));
    // A pause the check needs: five of its intervals pass and the disabled timer fires no more.
    wintest::PumpFor(50);
    EXPECT_EQ(ticks, 3);
}

TEST(ExceptionTest, AClickHandlerExceptionIsShownAndTheLoopGoesOn) {
    FormPtr form(wintest::MakeShownForm(100, 60));
    auto* box = new wintest::ColorBox(form.get());
    box->SetParent(form.get());
    box->SetBounds(0, 0, 50, 50);
    box->OnClick = [](TObject*) { throw EConvertError(u"'abc' is not a valid integer value"); };
    form->Show();
    // The records are kept in one static queue, so boxes logged earlier would spoil the count of
    // exactly one below.
    DialogAnswerQueue::Clear();
    const HWND w = form->Handle();
    ::PostMessageW(w, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    ::PostMessageW(w, WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
    ::PostMessageW(w, WM_APP + 9, 0, 0);
    // The marker message was posted behind the click and nothing has been pumped yet, so hooking
    // now is early enough. Messages posted to one queue keep their order, so seeing the marker
    // means the loop outlived the exception.
    bool after = false;
    const auto token = form->InstallWindowProcHook([&](TMessage& m, const TWndMethod& next) {
        if (m.Msg == WM_APP + 9) after = true;
        next(m);
    });
    EXPECT_TRUE(wintest::PumpUntil([&] { return after; }));
    ASSERT_EQ(DialogAnswerQueue::Records().size(), 1u);
    const auto& shown = DialogAnswerQueue::Records()[0];
    EXPECT_EQ(shown.Kind, u"exception");
    EXPECT_EQ(shown.Caption, u"Zyr tests");
    EXPECT_EQ(shown.Text, u"'abc' is not a valid integer value");
    form->RemoveWindowProcHook(token);

    // A timer handler's exception ends the same way.
    DialogAnswerQueue::Clear();
    TTimer timer;
    timer.SetInterval(5);
    timer.SetOnTimer([&](TObject*) {
        // Switched off before the throw, because nothing after the throw would run and the timer
        // would keep adding records every 5 ms.
        timer.SetEnabled(false);
        throw std::runtime_error("disk full");
    });
    EXPECT_TRUE(wintest::PumpUntil([] { return !DialogAnswerQueue::Records().empty(); }));
    EXPECT_EQ(DialogAnswerQueue::Records()[0].Text, u"disk full");
}

TEST(MessageDialogTest, AnswersComeFromTheQueueWithTheRightDefaults) {
    App();
    DialogAnswerQueue::Clear();
    // Nothing is queued, so the box falls back to a default: mrCancel here, where a Cancel button
    // is offered, and mrOk further down, where OK is the only button.
    EXPECT_EQ(MessageDlg(u"Save changes?", mtConfirmation, {mbYes, mbNo, mbCancel}), mrCancel);
    DialogAnswerQueue::PushAnswer(mrYes);
    EXPECT_EQ(MessageDlg(u"Overwrite?", mtConfirmation, {mbYes, mbNo}), mrYes);
    EXPECT_EQ(MessageDlg(u"Done", mtCustom, {mbOK}), mrOk);
    ASSERT_EQ(DialogAnswerQueue::Records().size(), 3u);
    EXPECT_EQ(DialogAnswerQueue::Records()[0].Caption, u"Confirm");
    // A confirmation box has a title of its own, while a custom one takes the same caption as the
    // exception box in the test above.
    EXPECT_EQ(DialogAnswerQueue::Records()[2].Caption, u"Zyr tests");
    // Only the box that took a queued answer counts as answered.
    EXPECT_FALSE(DialogAnswerQueue::Records()[0].Answered);
    EXPECT_TRUE(DialogAnswerQueue::Records()[1].Answered);
    EXPECT_FALSE(DialogAnswerQueue::Records()[2].Answered);
    ustring name = u"old.var";
    // File names are answers for the file dialogs. The save dialog takes this one, returns true
    // and replaces the "old.var" passed in; the open dialog then finds nothing queued and returns
    // false, as if cancelled.
    DialogAnswerQueue::PushFileName(u"C:\\data\\new.var");
    EXPECT_TRUE(SaveFileDialog({u"Save", u"VAR files (*.var)|*.var", u"var"}, name));
    EXPECT_EQ(name, u"C:\\data\\new.var");
    EXPECT_FALSE(OpenFileDialog({u"Open"}, name));
    // File dialogs are recorded in the same list as message boxes, so these two follow the first
    // three at positions 3 and 4.
    EXPECT_TRUE(DialogAnswerQueue::Records()[3].Answered);
    EXPECT_FALSE(DialogAnswerQueue::Records()[4].Answered);
}

TEST(HintTest, TheHintManagerShowsAControlsHint) {
    FormPtr form(wintest::MakeShownForm(200, 100));
    auto* box = new wintest::ColorBox(form.get());
    box->SetParent(form.get());
    box->SetBounds(20, 20, 60, 30);
    // The bar splits the text: the part before it is the short hint shown in the window, as the
    // checks below expect, and the longer part does not appear there.
    box->SetHint(u"Open a data file|Opens an SPSS data file");
    box->SetShowHint(true);
    form->Show();
    App().SetHintPause(20);
    ustring seenInEvent;
    App().OnShowHint = [&](ustring& hint, bool& canShow, THintInfo& info) {
        seenInEvent = hint;
        // Only the box may show a hint, so a hint for another control under the pointer cannot
        // satisfy the wait below.
        canShow = info.HintControl == box;
    };
    // The point lies inside the box, which covers 20 to 80 across and 20 to 50 down. It is then
    // converted in place to screen coordinates, which is what the later comparison with the hint's
    // top edge needs.
    POINT p{40, 30};
    ::ClientToScreen(form->Handle(), &p);
    ::SetCursorPos(p.x, p.y);
    ::SendMessageW(form->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(40, 30));
    ASSERT_TRUE(wintest::PumpUntil([] { return App().HintWindow() && App().HintWindow()->HandleAllocated(); }));
    THintWindow* hint = App().HintWindow();
    EXPECT_EQ(seenInEvent, u"Open a data file");
    EXPECT_EQ(hint->Caption(), u"Open a data file");
    EXPECT_TRUE(::IsWindowVisible(hint->Handle()));
    RECT r;
    ::GetWindowRect(hint->Handle(), &r);
    auto shot = testing_support::ScreenCapture::FromWindow(hint->Handle());
    shot.SavePng(testing_support::ScreenshotPath("hint_window.png"));
    // The sample is taken close to the bottom right corner, where the plain hint background is
    // expected and not the text.
    EXPECT_EQ(shot.Pixel(shot.Width() - 3, shot.Height() - 2), Rgb(ColorToRGB(clInfoBk)));
    EXPECT_GT(r.top, p.y); // below the cursor

    // A key press hides it; the window is kept, hidden, for the next hint.
    MSG key{};
    key.hwnd = form->Handle();
    key.message = WM_KEYDOWN;
    key.wParam = VK_SHIFT;
    // Going through DispatchOne lets the application see the key before the window does. Shift is
    // enough to end the hint, as no character has to be typed.
    App().DispatchOne(key);
    EXPECT_FALSE(App().HintActive());
    ASSERT_EQ(App().HintWindow(), hint);
    EXPECT_FALSE(::IsWindowVisible(hint->Handle()));
    // The handler refers to locals of this test, and the application outlives them.
    App().OnShowHint = nullptr;
}

} // namespace

namespace {

// Answers the two hint messages itself and returns without calling the base class, which would
// otherwise handle them in its own way. Other messages still go to ColorBox.
class TreeLikeBox : public wintest::ColorBox {
public:
    using ColorBox::ColorBox;
    void WndProc(TMessage& m) override {
        if (m.Msg == CM_HINTSHOWPAUSE) {
            *reinterpret_cast<int*>(m.LParam) = 0; // no pause, as the tree asks
            return;
        }
        if (m.Msg == CM_HINTSHOW) {
            // LParam leads to the hint record that the application goes on to use, so changes made
            // here take effect directly: the text replaces the "tree" hint and the position moves
            // 7 to the right.
            THintInfo* info = TCMHintShow{m}.HintInfo();
            info->HintStr = u"cell text";
            info->HintPos.X += 7;
            m.Result = 0;
            return;
        }
        ColorBox::WndProc(m);
    }
};

// Counts constructions, so a test can tell a reused hint window from a second one that merely
// looks the same.
class MarkedHintWindow : public THintWindow {
public:
    static int made;
    MarkedHintWindow() { ++made; }
};
int MarkedHintWindow::made = 0;

TEST(HintTest, TheControlShapesItsHintAndTheWindowClassIsTheRequested) {
    FormPtr form(wintest::MakeShownForm(200, 100));
    auto* box = new TreeLikeBox(form.get());
    box->SetParent(form.get());
    box->SetBounds(20, 20, 60, 30);
    box->SetHint(u"tree");
    box->SetShowHint(true);
    form->Show();
    // The waits below last at most 2000 ms, so they would run out if this 5000 ms pause were used
    // instead of the control's 0.
    App().SetHintPause(5000); // the control's own pause of 0 wins
    App().SetHintWindowClass([] { return std::make_unique<MarkedHintWindow>(); });
    POINT p{30, 30};
    ::ClientToScreen(form->Handle(), &p);
    ::SetCursorPos(p.x, p.y);
    ::SendMessageW(form->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(30, 30));
    ASSERT_TRUE(wintest::PumpUntil([] { return App().HintWindow() != nullptr; }, 2000));
    EXPECT_EQ(App().HintWindow()->Caption(), u"cell text");
    EXPECT_EQ(MarkedHintWindow::made, 1);
    // Leaving the control's rectangle ends the hint; its window stays, hidden,
    // and shows the next hint of the same class.
    THintWindow* first = App().HintWindow();
    ::SendMessageW(form->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(150, 80));
    // The pointer went to 150,80, outside the box's 20 to 80 by 20 to 50, while still over the
    // form.
    EXPECT_FALSE(App().HintActive());
    ASSERT_EQ(App().HintWindow(), first);
    // A hidden window may or may not have kept its handle, and both are accepted. The handle is
    // checked first so that Handle() is not called when there is none.
    EXPECT_FALSE(first->HandleAllocated() && ::IsWindowVisible(first->Handle()));
    ::SendMessageW(form->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(31, 30));
    ASSERT_TRUE(wintest::PumpUntil([] { return App().HintActive(); }, 2000));
    EXPECT_EQ(App().HintWindow(), first);
    // The pointer equality alone could hold if a new window landed at the same address; the count
    // staying at 1 rules that out.
    EXPECT_EQ(MarkedHintWindow::made, 1) << "the kept window showed the hint again";
    // Another class replaces the kept window.
    App().SetHintWindowClass(nullptr);
    // Changing the class drops the kept window at once, without waiting for the next hint, so
    // `first` must not be used from here on.
    EXPECT_EQ(App().HintWindow(), nullptr);
    // The pause belongs to the shared application, so the 5000 ms set above must not slow down
    // hints in tests that run later.
    App().SetHintPause(500);
}

} // namespace
