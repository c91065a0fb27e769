// The skin adapter and its manager in windows under Wine: registering
// controls by name (once, by substring; not one of the wrong sort for its
// kind), collecting a form (when it is read, and not for the forms it passes
// over), the kinds' registry, messages with and without a skin, hot tracking
// (a window over the control counts as outside it), and the hooks and
// objects of controls on other forms going with them.
#include "skin/adapter/hooks/TbsaSkinAdapter.h"

#include "classlib/core/Exception.h"
#include "classlib/gui/buttons/TButton.h"
#include "classlib/gui/buttons/TCheckBox.h"
#include "classlib/gui/buttons/TRadioButton.h"
#include "classlib/gui/extctrls/TLabel.h"
#include "classlib/gui/extctrls/TPanel.h"
#include "classlib/gui/stdctrls/TEdit.h"
#include "classlib/gui/stdctrls/TListBox.h"
#include "classlib/gui/window/TGraphicControl.h"
#include "classlib/text/Utf8.h"
#include "skin/adapter/hooks/SubclassKinds.h"
#include "skin/adapter/hooks/TbsaScrollSubclass.h"
#include "skin/adapter/hooks/TbsaSkinManager.h"
#include "skin/adapter/hooks/TbsaSubclass.h"
#include "skin/adapter/hooks/TbsaWinScroll.h"
#include "skin/core/data/TbsSkinData.h"
#include "tests/skin/adapter/hooks/AdapterTestSupport.h"
#include "tests/support/gui/MessageLog.h"
#include "tests/support/gui/skin/ProgramSkin.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using skinadapter::TbsaSkinAdapter;
using skinadapter::TbsaSkinManager;

// Each test gets a shown form of its own, an adapter that has a skin, and the adapter's manager.
// The tests then drive the adapter or the manager directly and read the result from the hook,
// object and line counts.
class SkinAdapterTest : public ::testing::Test {
protected:
    void SetUp() override {
        form->Show();
        adapter->SetSkinData(&testing_support::ProgramSkin(0));
    }

    // This counts the names listed for the scroll kind, not the hooks. The two can differ: a
    // control may be hooked without adding a line, or listed without being hooked.
    int ScrollLines() { return adapter->ScrollSubclass().Count(); }

    // Members are initialised in the order they are declared, and each of these three needs the
    // one before it: the adapter takes the form as its owner, and the manager comes from the
    // adapter. Reordering them would read an uninitialised member.
    wintest::FormPtr form{wintest::MakeShownForm(300, 200)};
    // A plain pointer is enough because the form is the adapter's owner. A test that wants the
    // adapter gone sooner frees it through cl::FreeComponent.
    TbsaSkinAdapter* adapter = new TbsaSkinAdapter(form.get());
    // The reference is bound once, so it must not be used after a test has freed the adapter.
    TbsaSkinManager& manager = adapter->Manager();
};

namespace {

// A kind of the tests' own: windowless controls, whose objects count themselves.
struct CountedSubclass : skinadapter::TbsaSubclass {
    // The count is shared by the whole program and the tests compare it with exact numbers, so a
    // test that left an object alive would upset the ones that run after it.
    static inline int alive = 0;
    CountedSubclass() { ++alive; }
    ~CountedSubclass() override { --alive; }
    void Paint(cl::TCanvas&) override {}
};

// The same objects for windows.
void RegisterCountedKind() {
    // The third field says whether the kind is for windowless controls. It is false here, so the
    // kind takes windows; the tests that need a windowless kind register one with true.
    skinadapter::RegisterSubclassKind(
        {u"test-counted-raw", [] { return std::make_unique<CountedSubclass>(); }, false, false});
}

} // namespace

TEST_F(SkinAdapterTest, AddControlAppendsTheKeyOnceAndHooksOnce) {
    cl::TMemo* memo = adaptertest::AddMemo(*form, u"Preview_Memo");
    adapter->AddControl(memo, adapter->ScrollSubclass());
    adapter->AddControl(memo, adapter->ScrollSubclass());

    // The key is the control's name in lower case, and each line of the list ends in CR LF. The
    // second call finds the key already there and the control already hooked, so the line and both
    // counts stay single.
    EXPECT_EQ(adapter->ScrollSubclass().Text(), u"preview_memo\r\n");
    EXPECT_EQ(manager.HookCount(), 1);
    EXPECT_EQ(manager.SubclassCount(), 1);
    EXPECT_NE(dynamic_cast<skinadapter::TbsaScrollSubclass*>(manager.SubclassOf(memo)), nullptr);
}

// The search looks for the key anywhere in the list's text. "memo" is part of "preview_memo", so
// the second control adds no line and the list stays at one, yet the control is hooked and the
// hook count reaches two.
TEST_F(SkinAdapterTest, KeyFoundAsASubstringHooksWithoutASecondLine) {
    cl::TMemo* preview = adaptertest::AddMemo(*form, u"Preview_Memo");
    adapter->AddControl(preview, adapter->ScrollSubclass());
    cl::TMemo* memo = adaptertest::AddMemo(*form, u"Memo");
    adapter->AddControl(memo, adapter->ScrollSubclass());

    EXPECT_EQ(ScrollLines(), 1);
    EXPECT_NE(dynamic_cast<skinadapter::TbsaScrollSubclass*>(manager.SubclassOf(memo)), nullptr);
    EXPECT_EQ(manager.HookCount(), 2);
}

// Every kind but the windowless ones needs a window, and the windowless ones
// take none: a control of the other sort is listed but not hooked.
TEST_F(SkinAdapterTest, ControlOfTheWrongSortForItsKindIsNotHooked) {
    skinadapter::RegisterSubclassKind(
        {u"test-windowless", [] { return std::make_unique<CountedSubclass>(); }, true, false});
    auto* box = new wintest::ColorBox(form.get());
    box->SetName(u"Box");
    box->SetParent(form.get());
    cl::TMemo* memo = adaptertest::AddMemo(*form, u"Memo");
    struct Case {
        const char* name;
        cl::TControl* control;
        cl::ustring_view kind;
    };
    // Each case pairs a control with a kind of the other sort: the box has no window for the
    // scroll kind to hook, and the memo has one where the kind wants none.
    const Case cases[]{
        {"a windowless control of the scroll kind", box, skinadapter::kScrollKind},
        {"a window of a windowless kind", memo, u"test-windowless"},
    };
    for (const Case& c : cases) {
        adapter->AddControl(c.control, adapter->KindList(c.kind));
        EXPECT_EQ(manager.SubclassOf(c.control), nullptr) << c.name;
    }
    EXPECT_EQ(manager.HookCount(), 0);
    // Only the box went to the scroll kind's list. The memo's key went to the list of the
    // windowless kind, so one line is expected here and not two.
    EXPECT_EQ(ScrollLines(), 1) << "the key is listed all the same";
}

// The memo is on the form, but no list holds a name that could match it. Both a bare collection
// and a skin change must therefore leave it alone.
TEST_F(SkinAdapterTest, EmptyListsHookNothing) {
    adaptertest::AddMemo(*form, u"Memo");
    adapter->CollectForms();
    adapter->ChangeSkinData();
    EXPECT_TRUE(adapter->IsHandleListEmpty());
    EXPECT_EQ(manager.HookCount(), 0);
}

TEST_F(SkinAdapterTest, NamedControlsAreCollectedFromTheForm) {
    cl::TMemo* memo = adaptertest::AddMemo(*form, u"VAR_Memo");
    int collected = 0;
    adapter->OnCollectForm = [&](cl::TObject*) { ++collected; };
    // The name is added in lower case because a control's key is lowered before it is looked up:
    // VAR_Memo is searched for as var_memo.
    adapter->ScrollSubclass().Add(u"var_memo");
    adapter->ChangeSkinData();
    adapter->ChangeSkinData();
    // Each skin change collects the form once, so two calls raise the event twice. The second
    // finds the memo already hooked, which keeps the hook count at one.
    EXPECT_EQ(collected, 2);
    EXPECT_EQ(manager.HookCount(), 1);
    EXPECT_NE(manager.SubclassOf(memo), nullptr);
}

TEST_F(SkinAdapterTest, LoadedCollectsTheFormAndAppliesTheSkin) {
    // This puts the adapter in the state it has while its form is still being read. Loaded must
    // end that state and then do the work that waited for it.
    adapter->BeginLoading();
    cl::TMemo* memo = adaptertest::AddMemo(*form, u"VAR_Memo");
    adapter->ScrollSubclass().Add(u"var_memo");
    int collected = 0;
    int changed = 0;
    adapter->OnCollectForm = [&](cl::TObject*) { ++collected; };
    adapter->OnChangeSkinData = [&](cl::TObject*) { ++changed; };
    adapter->Loaded();
    EXPECT_FALSE(adapter->IsLoading());
    EXPECT_NE(dynamic_cast<skinadapter::TbsaScrollSubclass*>(manager.SubclassOf(memo)), nullptr);
    EXPECT_EQ(manager.HookCount(), 1) << "the second collection passes the hooked memo over";
    // One collection is Loaded's own and the other comes with the skin change it makes, so the
    // collection event is raised twice but the change event once.
    EXPECT_EQ(collected, 2);
    EXPECT_EQ(changed, 1);
}

// Forms the adapter is told never to collect, and one whose window is not
// made yet: nothing is hooked, and the collection is told all the same.
TEST(SkinAdapterFormsTest, FormsThatAreNotCollectedStillTellTheirCollection) {
    struct Case {
        const char* What;
        // Mark prepares the form just before the collection and also decides whether its window
        // exists by then.
        std::function<void(cl::TForm&)> Mark;
        bool Hooked;
    };
    // The first case is the control sample. The two marked forms also ask for their window, so
    // that the name or the tag, and not a missing window, is what keeps their memo from being
    // hooked.
    const Case cases[] = {
        {"an ordinary form", [](cl::TForm& f) { f.HandleNeeded(); }, true},
        {"the click handler's form",
         [](cl::TForm& f) {
             f.SetName(u"ClickHandle_567823434");
             f.HandleNeeded();
         },
         false},
        {"a form tagged 99",
         [](cl::TForm& f) {
             f.SetTag(99);
             f.HandleNeeded();
         },
         false},
        {"a form without its window", [](cl::TForm&) {}, false},
    };
    for (const Case& c : cases) {
        // The last case relies on the form having no window yet at this point, so nothing before
        // the collection may ask for a handle unless Mark does.
        wintest::FormPtr owner{wintest::MakeShownForm()};
        auto* adapter = new TbsaSkinAdapter(owner.get());
        auto* memo = new cl::TMemo(owner.get());
        memo->SetName(u"Memo");
        memo->SetParent(owner.get());
        c.Mark(static_cast<cl::TForm&>(*owner));
        adapter->ScrollSubclass().Add(u"memo");
        int collected = 0;
        adapter->OnCollectForm = [&](cl::TObject*) { ++collected; };
        adapter->CollectForms();
        // The event is expected in all the cases, so a handler cannot take it as a sign that the
        // form's controls were hooked.
        EXPECT_EQ(collected, 1) << c.What;
        EXPECT_EQ(adapter->Manager().SubclassOf(memo) != nullptr, c.Hooked) << c.What;
    }
}

TEST_F(SkinAdapterTest, ACollectionThatThrowsIsToldAndTheNextOneRuns) {
    // The maker below captures nothing and is handed to the kinds' registry, so the flag it reads
    // has to be static and not a local of this test.
    static bool refuse = true;
    skinadapter::RegisterSubclassKind({u"test-refusing",
                                       []() -> std::unique_ptr<skinadapter::TbsaSubclass> {
                                           if (refuse) throw cl::Exception(u"refused");
                                           return std::make_unique<CountedSubclass>();
                                       },
                                       false, false});
    cl::TMemo* memo = adaptertest::AddMemo(*form, u"Memo");
    adapter->KindList(u"test-refusing").Add(u"memo");
    int collected = 0;
    adapter->OnCollectForm = [&](cl::TObject*) { ++collected; };
    // The exception reaches the caller, and the event is raised even so. The next collection must
    // not be held back by anything the failed one left behind, such as a mark that a collection is
    // still running.
    EXPECT_THROW(adapter->CollectForms(), cl::Exception);
    EXPECT_EQ(collected, 1);
    refuse = false;
    adapter->CollectForms();
    EXPECT_EQ(collected, 2);
    EXPECT_NE(manager.SubclassOf(memo), nullptr);
}

TEST_F(SkinAdapterTest, KindListsAreKeptInLowerCaseAndANewTypeEmptiesAllButTheLabels) {
    cl::StringList lines;
    lines.Add(u"VAR_Memo");
    lines.Add(u"Łódź_Tree");
    adapter->SetKindList(skinadapter::kScrollKind, lines);
    // Letters beyond A to Z stay as they are, in the list and in a control's key alike.
    EXPECT_EQ(adapter->ScrollSubclass().Text(), u"var_memo\r\nŁódź_tree\r\n");
    cl::TMemo* memo = adaptertest::AddMemo(*form, u"Łódź_Tree");
    adapter->AddControl(memo, adapter->ScrollSubclass());
    // The control's key is lowered by the same rule as the list, A to Z only, so it matches the
    // second line and no third one is added. Lowering one side further than the other would break
    // the match.
    EXPECT_EQ(ScrollLines(), 2);
    EXPECT_NE(manager.SubclassOf(memo), nullptr);
    adapter->KindList(skinadapter::kLabelKind).Add(u"caption");
    // This is a real change of type, so names collected for the old way of matching are dropped
    // from the scroll list, while the labels' list keeps its line.
    adapter->SetAdapterType(skinadapter::bsaUseClasses);
    EXPECT_EQ(adapter->ScrollSubclass().Count(), 0);
    EXPECT_EQ(adapter->KindList(skinadapter::kLabelKind).Text(), u"caption\r\n");
    adapter->ScrollSubclass().Add(u"tmemo");
    adapter->SetAdapterType(skinadapter::bsaUseClasses);
    EXPECT_EQ(adapter->ScrollSubclass().Count(), 1) << "the same type changes nothing";
}

TEST_F(SkinAdapterTest, ManagerKnowsItsAdapterBeforeAnyCollection) {
    // As a window's create handler would: a control added before the form
    // collected anything still draws from the adapter's skin.
    cl::TMemo* memo = adaptertest::AddMemo(*form, u"Memo");
    EXPECT_EQ(manager.Adapter(), adapter);
    adapter->AddControl(memo, adapter->ScrollSubclass());
    auto* scroll = dynamic_cast<skinadapter::TbsaScrollSubclass*>(manager.SubclassOf(memo));
    ASSERT_NE(scroll, nullptr);
    // The rectangle of the bar is worked out from the skin, so one that is not empty shows that
    // the object reached the adapter's skin with no collection before it.
    EXPECT_FALSE(scroll->GetVScrollRect().IsEmpty());
}

TEST_F(SkinAdapterTest, WithoutASkinMessagesPassThroughAndThePlatformBarsShow) {
    // This takes away the skin that SetUp gave, before the memo is added, so the object is made
    // with none.
    adapter->SetSkinData(nullptr);
    cl::TMemo* memo = adaptertest::AddMemo(*form, u"Memo");
    adapter->AddControl(memo, adapter->ScrollSubclass());
    auto* scroll = dynamic_cast<skinadapter::TbsaScrollSubclass*>(manager.SubclassOf(memo));
    ASSERT_NE(scroll, nullptr) << "the first message makes the object even without a skin";

    memo->SetText(u"plain\r\nedit");
    ::SendMessageW(memo->Handle(), WM_SIZE, 0, 0);
    // Five letters, CR LF and four letters make 11. The full length shows that the text passed
    // through the hook to the edit control unchanged.
    EXPECT_EQ(::GetWindowTextLengthW(memo->Handle()), 11);
    ASSERT_NE(scroll->VScrollWnd(), nullptr);
    // The object does make its bar windows without a skin, but they have no size, so they cover
    // nothing of the platform's bars.
    EXPECT_EQ(scroll->VScrollWnd()->Width(), 0);
    EXPECT_EQ(scroll->HScrollWnd()->Height(), 0);
    SCROLLBARINFO info{};
    // Windows requires cbSize to be filled in before the call; without it the call fails and info
    // would stay zeroed, which would look like a visible bar below.
    info.cbSize = sizeof(info);
    ::GetScrollBarInfo(memo->Handle(), OBJID_VSCROLL, &info);
    EXPECT_EQ(info.rgstate[0] & STATE_SYSTEM_INVISIBLE, 0u) << "the platform's own bar is there";
}

TEST_F(SkinAdapterTest, KindThatMakesNoObjectHooksNothing) {
    // Every hook holds its object: a kind without one leaves the control alone.
    skinadapter::SubclassKind empty{u"test-none", {}, false, false};
    cl::TMemo* memo = adaptertest::AddMemo(*form, u"Memo");
    // The kind goes straight to the manager and is not registered, so neither a name list nor the
    // registry has a part in the result.
    manager.CollectControl(memo, empty);
    EXPECT_EQ(manager.HookCount(), 0);
    EXPECT_EQ(manager.SubclassCount(), 0);

    memo->SetText(u"typed");
    EXPECT_EQ(::GetWindowTextLengthW(memo->Handle()), 5);
}

TEST_F(SkinAdapterTest, ObjectIsMadeWhenTheControlIsCollectedWithoutAMessageOfItsOwn) {
    // With a skin and without: the object stands before the window hears anything.
    for (const bool skinned : {true, false}) {
        adapter->SetSkinData(skinned ? &testing_support::ProgramSkin(0) : nullptr);
        cl::TMemo* memo = adaptertest::AddMemo(*form, skinned ? u"SkinnedMemo" : u"PlainMemo");
        // The log is attached before the control is added, so it would catch a message sent to the
        // window just to make the object appear.
        testing_support::MessageLog log(*memo);
        adapter->AddControl(memo, adapter->ScrollSubclass());
        EXPECT_NE(dynamic_cast<skinadapter::TbsaScrollSubclass*>(manager.SubclassOf(memo)), nullptr) << skinned;
        EXPECT_TRUE(log.NoneArrived({WM_NULL})) << skinned;
    }
}

// Disabling gives every hooked control its own procedure back and frees the
// objects; on a manager with none left, or none ever, it does nothing.
TEST_F(SkinAdapterTest, DisableSubclassUnhooksEveryControlAndThenDoesNothing) {
    // Zero memos covers a manager that never hooked anything. The first round leaves the manager
    // empty, so in the second the count equals the number of memos just added.
    for (const int memos : {0, 2}) {
        SCOPED_TRACE(memos);
        std::vector<cl::TMemo*> hooked;
        for (int i = 0; i < memos; ++i) {
            cl::TMemo* memo = adaptertest::AddMemo(*form, i == 0 ? u"FirstMemo" : u"SecondMemo");
            adapter->AddControl(memo, adapter->ScrollSubclass());
            hooked.push_back(memo);
        }
        ASSERT_EQ(manager.SubclassCount(), memos);
        // The first call unhooks what there is and the second meets an empty manager; both must
        // end in the same state.
        for (int call = 0; call < 2; ++call) {
            manager.DisableSubclass();
            EXPECT_TRUE(manager.IsHandleListEmpty());
            EXPECT_EQ(manager.HookCount(), 0);
        }
        for (cl::TMemo* memo : hooked) {
            EXPECT_EQ(manager.SubclassOf(memo), nullptr);
            memo->SetText(u"typed");
            EXPECT_EQ(::GetWindowTextLengthW(memo->Handle()), 5);
        }
    }
}

// The version reads the same whatever is written to it.
TEST_F(SkinAdapterTest, VersionIgnoresWhatIsWritten) {
    EXPECT_EQ(adapter->Version(), u"SkinAdapter Version 4.68");
    adapter->SetVersion(u"SkinAdapter Version 5.00");
    EXPECT_EQ(adapter->Version(), u"SkinAdapter Version 4.68");
}

TEST_F(SkinAdapterTest, RawWindowGetsItsObjectWhenCollectedAndDropsItWhenDestroyed) {
    RegisterCountedKind();
    // This is a bare window with no class library control behind it, so the manager can know it
    // only by its handle.
    const HWND raw = ::CreateWindowExW(0, L"STATIC", L"raw", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20, form->Handle(),
                                       nullptr, nullptr, nullptr);
    // The lookup's result is used without a check, so the kind has to be registered first, as the
    // top of the test does.
    manager.CollectWindow(raw, *skinadapter::FindSubclassKind(u"test-counted-raw"));
    EXPECT_EQ(CountedSubclass::alive, 1);
    EXPECT_NE(manager.SubclassOfWindow(raw), nullptr);
    ::DestroyWindow(raw);
    // DestroyWindow sends its messages before it returns, so the object must be gone at once, with
    // no messages pumped in between.
    EXPECT_EQ(CountedSubclass::alive, 0);
    EXPECT_EQ(manager.SubclassCount(), 0);
}

TEST_F(SkinAdapterTest, RegisteredKindHooksWithoutTouchingTheManagerAndFreesItsObjects) {
    skinadapter::RegisterSubclassKind(
        {u"test-counted", [] { return std::make_unique<CountedSubclass>(); }, true, false});
    auto* box = new wintest::ColorBox(form.get());
    box->SetName(u"Box");
    box->SetParent(form.get());
    adapter->KindList(u"test-counted").Add(u"box");
    adapter->AddControl(box, adapter->KindList(u"test-counted"));
    EXPECT_EQ(CountedSubclass::alive, 1);
    EXPECT_EQ(manager.SubclassCount(), 1);

    // No window is destroyed for a windowless control, so its object cannot go that way and has to
    // be freed by the removal itself.
    adapter->RemoveControl(box);
    EXPECT_EQ(manager.SubclassCount(), 0);
    EXPECT_EQ(CountedSubclass::alive, 0) << "a windowless control's object is freed, not only forgotten";
}

TEST_F(SkinAdapterTest, HotTrackingFlipsWithinTwoTicks) {
    cl::TMemo* memo = adaptertest::AddMemo(*form, u"Memo");
    adapter->AddControl(memo, adapter->ScrollSubclass());
    skinadapter::TbsaSubclass* subclass = manager.SubclassOf(memo);
    wintest::App().ProcessMessages();

    // SetCursorPos takes screen coordinates, so points in the memo are converted first.
    const cl::TPoint inside = memo->ClientToScreen({20, 20});
    ::SetCursorPos(inside.X, inside.Y);
    // The test calls the ticks itself, so it does not depend on the timer. It allows two of them
    // for the state to settle after the cursor moves in or out.
    manager.HotTrackTick();
    manager.HotTrackTick();
    EXPECT_TRUE(subclass->IsMouseInControl());

    // Only down, still inside, then out below.
    ::SetCursorPos(inside.X, inside.Y + 30);
    manager.HotTrackTick();
    EXPECT_TRUE(subclass->IsMouseInControl());
    // Adding 20 to the memo's height puts the point past its bottom edge while x stays the same,
    // so only the vertical test can tell that the cursor has left.
    const cl::TPoint below = memo->ClientToScreen({20, memo->Height() + 20});
    ::SetCursorPos(below.X, below.Y);
    manager.HotTrackTick();
    manager.HotTrackTick();
    EXPECT_FALSE(subclass->IsMouseInControl());
}

TEST_F(SkinAdapterTest, ACursorOverAWindowThatCoversTheControlIsOutsideIt) {
    cl::TMemo* memo = adaptertest::AddMemo(*form, u"Memo");
    adapter->AddControl(memo, adapter->ScrollSubclass());
    skinadapter::TbsaSubclass* subclass = manager.SubclassOf(memo);
    const cl::TPoint open = memo->ClientToScreen({150, 100});
    const cl::TPoint covered = memo->ClientToScreen({20, 20});
    wintest::FormPtr cover{wintest::MakeShownForm(60, 60)};
    // The cover's corner is 20 up and left of the covered point, so it lies over the memo's client
    // area from 0 to 60 both ways. The covered point (20, 20) is under it and the open point (150,
    // 100) is not.
    cover->SetBounds(covered.X - 20, covered.Y - 20, 60, 60);
    cover->Show();
    ::SetWindowPos(cover->Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // The window manager may take a while to raise the cover. The test waits until the window at
    // the point belongs to it, since a tick before that would still find the memo. WindowFromPoint
    // may return a child, so GA_ROOT climbs to the top window.
    ASSERT_TRUE(wintest::PumpUntil(
        [&] {
            return ::GetAncestor(::WindowFromPoint({covered.X, covered.Y}), GA_ROOT) == cover->Handle();
        },
        2000));

    ::SetCursorPos(open.X, open.Y);
    manager.HotTrackTick();
    EXPECT_TRUE(subclass->IsMouseInControl());
    ::SetCursorPos(covered.X, covered.Y);
    manager.HotTrackTick();
    // The point is still within the memo's own rectangle, so comparing coordinates alone would
    // wrongly answer inside.
    EXPECT_FALSE(subclass->IsMouseInControl());
}

TEST_F(SkinAdapterTest, HotTrackingTimerRunsOnItsOwn) {
    cl::TMemo* memo = adaptertest::AddMemo(*form, u"Memo");
    adapter->AddControl(memo, adapter->ScrollSubclass());
    skinadapter::TbsaSubclass* subclass = manager.SubclassOf(memo);
    const cl::TPoint inside = memo->ClientToScreen({30, 30});
    ::SetCursorPos(inside.X, inside.Y);
    // No tick is called by hand here. Pumping messages lets the manager's timer fire, and the wait
    // gives up after two seconds.
    EXPECT_TRUE(wintest::PumpUntil([&] { return subclass->IsMouseInControl(); }, 2000));
}

TEST_F(SkinAdapterTest, DialogRegisteringItsMemoWithThisAdapterLeavesNothingBehind) {
    cl::TMemo* own = adaptertest::AddMemo(*form, u"Own_Memo");
    adapter->AddControl(own, adapter->ScrollSubclass());
    // The counts are taken after the form's own memo is hooked, so each round can check that
    // exactly the dialog's share comes and goes.
    const int subclasses = manager.SubclassCount();
    const int hooks = manager.HookCount();
    for (int i = 0; i < 20; ++i) {
        wintest::FormPtr dialog{wintest::MakeShownForm(300, 200)};
        dialog->Show();
        cl::TMemo* preview = adaptertest::AddMemo(*dialog, u"Preview_Memo", 50);
        adapter->AddControl(preview, adapter->ScrollSubclass());
        ASSERT_EQ(manager.SubclassCount(), subclasses + 1);
        wintest::App().ProcessMessages();
        dialog->Hide();
        // The dialog dies while the adapter, which belongs to the other form, lives on. The
        // adapter therefore has to notice the memo's end, or its hooks and objects would pile up
        // round by round.
        dialog.reset();
        ASSERT_EQ(manager.SubclassCount(), subclasses) << "round " << i;
        ASSERT_EQ(manager.HookCount(), hooks) << "round " << i;
    }
    // The first round adds preview_memo beside own_memo and later rounds find it there. The names
    // outlive the controls, so the list ends with two lines however many dialogs were shown.
    EXPECT_EQ(ScrollLines(), 2);
}

TEST_F(SkinAdapterTest, FreedAdapterGivesEveryControlItsProcedureBack) {
    cl::TMemo* memo = adaptertest::AddMemo(*form, u"Memo");
    adapter->AddControl(memo, adapter->ScrollSubclass());
    // From here on neither adapter nor manager may be touched. The messages that follow must reach
    // the memo's own procedure, because the objects that handled them are gone.
    cl::FreeComponent(adapter);
    memo->SetText(u"after");
    ::SendMessageW(memo->Handle(), WM_SIZE, 0, 0);
    EXPECT_EQ(::GetWindowTextLengthW(memo->Handle()), 5);
}

namespace {

// An adapter placed on a form that is being designed.
class DesignedAdapter : public TbsaSkinAdapter {
public:
    // The state is added once the base constructor is done, so the adapter is built as usual and
    // acts as designed from its first call after that.
    explicit DesignedAdapter(cl::TComponent* owner) : TbsaSkinAdapter(owner) { IncludeState(cl::csDesigning); }
};

// The form is both owner and parent: the first puts the control among the form's components, which
// the adapter reads to fill its lists, and the second places it on the form.
template <class Control>
Control* Placed(cl::TCustomForm& form, cl::ustring_view name) {
    auto* control = new Control(&form);
    control->SetName(cl::ustring(name));
    control->SetParent(&form);
    return control;
}

} // namespace

// While designed, switching to class names fills each kind's list with the
// class names of its kind, replacing what it held; at run time only the flag
// changes.
TEST(SkinAdapterDesignTest, WhileDesignedClassNamesFillEveryKindsList) {
    wintest::FormPtr form{wintest::MakeShownForm(300, 200)};
    auto* designed = new DesignedAdapter(form.get());
    auto* running = new TbsaSkinAdapter(form.get());
    // The cast gives both entries the same pointer type; a braced list of two different types
    // would not compile in this loop.
    for (TbsaSkinAdapter* adapter : {static_cast<TbsaSkinAdapter*>(designed), running}) {
        adapter->SetAdapterType(skinadapter::bsaUseClasses);
        // The flag is turned off first so that turning it on later is a change, and "mine" is put
        // in between to show whether the list is replaced or left alone.
        adapter->SetAutoAddClasses(false);
        adapter->KindList(u"button").Add(u"mine");
        adapter->SetAutoAddClasses(true);
    }
    struct Case {
        cl::ustring_view kind;
        int count;
        cl::ustring_view first;
        cl::ustring_view last;
    };
    const Case cases[] = {
        {u"scroll", 30, u"tmemo", u"tvirtualdrawtree"},
        {u"button", 4, u"tbutton", u"ttntbitbtn"},
        {u"speedbutton", 2, u"tspeedbutton", u"ttntspeedbutton"},
        {u"checkbox", 5, u"tcheckbox", u"twwcheckbox"},
        {u"radiobutton", 2, u"tradiobutton", u"ttntradiobutton"},
        {u"updown", 2, u"tupdown", u"ttntupdown"},
        {u"edit", 6, u"tedit", u"ttntspinedit"},
        {u"datetime", 1, u"tdatetimepicker", u"tdatetimepicker"},
        {u"combobox", 5, u"tcombobox", u"tdblookupcombobox"},
        {u"listview", 2, u"tlistview", u"ttntlistview"},
        {u"tab", 4, u"tpagecontrol", u"ttnttabcontrol"},
        {u"groupbox", 6, u"tgroupbox", u"ttntdbradiogroup"},
        {u"panel", 2, u"tpanel", u"ttntpanel"},
        {u"toolbar", 2, u"ttoolbar", u"ttnttoolbar"},
        {u"coolbar", 1, u"tcoolbar", u"tcoolbar"},
        {u"progressbar", 1, u"tprogressbar", u"tprogressbar"},
        {u"trackbar", 1, u"ttrackbar", u"ttrackbar"},
        {u"statusbar", 2, u"tstatusbar", u"ttntstatusbar"},
        {u"label", 2, u"tlabel", u"ttntlabel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(cl::Utf8Encode(c.kind));
        const cl::StringList& list = designed->KindList(c.kind);
        // This one stops the test on failure, since the lines below index the list by the expected
        // count.
        ASSERT_EQ(list.Count(), c.count);
        EXPECT_EQ(list[0], c.first);
        EXPECT_EQ(list[c.count - 1], c.last);
        // The running adapter still holds only "mine" in its button list and nothing elsewhere,
        // which shows that the flag filled no list at run time.
        EXPECT_EQ(running->KindList(c.kind).Count(), c.kind == u"button" ? 1 : 0);
    }
}

// While designed, names matched by name fill the lists from the form's
// components, each by the first class test it passes; the labels' list keeps
// what it held.
TEST(SkinAdapterDesignTest, WhileDesignedNamesSortTheFormsComponentsIntoTheLists) {
    wintest::FormPtr form{wintest::MakeShownForm(300, 200)};
    auto* adapter = new DesignedAdapter(form.get());
    // This entry must be gone afterwards, while the one in the labels' list must stay ahead of the
    // name that is added to it.
    adapter->KindList(u"button").Add(u"stale");
    adapter->KindList(u"label").Add(u"kept");
    Placed<cl::TMemo>(*form, u"Notes_Memo");
    Placed<cl::TListBox>(*form, u"Items_List");
    Placed<cl::TButton>(*form, u"OK_Button");
    Placed<cl::TEdit>(*form, u"Name_Edit");
    Placed<cl::TCheckBox>(*form, u"All_Check");
    Placed<cl::TRadioButton>(*form, u"One_Radio");
    Placed<cl::TPanel>(*form, u"Back_Panel");
    Placed<cl::TLabel>(*form, u"Title_Label");
    // The components are read during this call, so the controls have to be named and placed before
    // it.
    adapter->SetAutoAddNames(true);
    // Names filled in this way keep their capitals, unlike those that come through AddControl or
    // SetKindList. They stand in the order the controls were created.
    EXPECT_EQ(adapter->ScrollSubclass().Text(), u"Notes_Memo\r\nItems_List\r\n");
    EXPECT_EQ(adapter->KindList(u"button").Text(), u"OK_Button\r\n");
    EXPECT_EQ(adapter->KindList(u"edit").Text(), u"Name_Edit\r\n");
    EXPECT_EQ(adapter->KindList(u"checkbox").Text(), u"All_Check\r\n");
    EXPECT_EQ(adapter->KindList(u"radiobutton").Text(), u"One_Radio\r\n");
    EXPECT_EQ(adapter->KindList(u"panel").Text(), u"Back_Panel\r\n");
    EXPECT_EQ(adapter->KindList(u"label").Text(), u"kept\r\nTitle_Label\r\n");
}

// A designed form's controls keep their own window procedures: the adapter
// neither collects nor applies a skin, and tells no collection.
TEST(SkinAdapterDesignTest, WhileDesignedTheAdapterHooksNothing) {
    wintest::FormPtr form{wintest::MakeShownForm(300, 200)};
    auto* adapter = new DesignedAdapter(form.get());
    adapter->SetSkinData(&testing_support::ProgramSkin(0));
    adaptertest::AddMemo(*form, u"VAR_Memo");
    // With the skin, the memo and its listed name in place, an adapter at run time would hook
    // here, so the design state is the only thing that holds it back.
    adapter->ScrollSubclass().Add(u"var_memo");
    int collected = 0;
    adapter->OnCollectForm = [&](cl::TObject*) { ++collected; };
    adapter->CollectForms();
    adapter->ChangeSkinData();
    adapter->ResetForms();
    // This differs from a form that is passed over at run time, where the event is still raised:
    // here the collection does not start at all.
    EXPECT_EQ(collected, 0);
    EXPECT_EQ(adapter->Manager().HookCount(), 0);
    EXPECT_TRUE(adapter->IsHandleListEmpty());
}
