// The window tree as a control: it takes its window on a form and leaves the
// messages no area answers to the control base; the platform item carries
// its images; system colours, option switches and size changes reach a live
// tree.
#include "classlib/core/ScopeGuard.h"
#include "classlib/gui/graphics/TImageList.h"
#include "tests/support/gui/WinTestSupport.h"
#include "treeview/columns/TVTHeader.h"
#include "treeview/columns/TVTreeColumns.h"
#include "treeview/shared/VTreeGlobals.h"
#include "treeview/tree/TVTWindowTree.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace tv;

namespace {

// A shown form with one window tree on it; the tree goes first.
struct ShownTree {
    // The form is 100 wider and 50 taller than the tree, so a tree placed at (10, 10) lies wholly
    // inside it: the default 200 by 150 tree sits on a 300 by 200 form.
    explicit ShownTree(int width = 200, int height = 150) : form(wintest::MakeShownForm(width + 100, height + 50)) {
        tree.SetBounds(10, 10, width, height);
        tree.SetParent(form.get());
        form->Show();
        // The window has to stand before a test sends it messages or reads its styles, so it is
        // made here and not left to the first use.
        tree.HandleNeeded();
    }
    // Takes the tree off the form before either member is destroyed, so that the form never goes
    // with this embedded tree still among its controls.
    ~ShownTree() { tree.SetParent(nullptr); }
    ShownTree(const ShownTree&) = delete;
    ShownTree& operator=(const ShownTree&) = delete;

    // Declared before the tree, so it is built first and destroyed last; swapping the two members
    // would destroy the parent while the tree still exists.
    std::unique_ptr<cl::TForm> form;
    TVTWindowTree tree;
};

// Sends one message the tree answers itself and one whose answer includes the control base's part,
// to show that both reach the same window.
TEST(WindowTreeTest, ControlBaseStillAnswersTheMessagesNoAreaTakes) {
    ShownTree shown;
    TVTWindowTree& tree = shown.tree;
    tree.SetRootNodeCount(3);
    ASSERT_TRUE(tree.HandleAllocated());
    // The tree hands out its node pointers as the platform's item handles, so the answer for the
    // root item is the address of the first node.
    EXPECT_EQ(reinterpret_cast<LRESULT>(tree.GetFirst()),
              ::SendMessageW(tree.Handle(), TVM_GETNEXTITEM, 0 /* root */, 0));
    EXPECT_NE(0, ::SendMessageW(tree.Handle(), WM_GETDLGCODE, 0, 0) & DLGC_WANTARROWS);
}

TEST(WindowTreeTest, PlatformItemCarriesTheMainColumnsImages) {
    ShownTree shown;
    TVTWindowTree& tree = shown.tree;
    // With three columns and the main column in the middle, an answer for column 1 cannot be
    // mistaken for a default of 0 or for the last column.
    for (int i = 0; i < 3; ++i) tree.Header().Columns().Add();
    tree.Header().SetMainColumn(1);
    PVNode node = tree.AddChild(nullptr);
    struct Case {
        int normal, selected, state, overlay;
        // The state word has four bits for each index and 0 there means no image, so index 2 is
        // stored as 3 and index -1 as 0.
        int expectedState, expectedOverlay; // the index + 1 as the item's state bits hold it
    };
    // The cases walk the range of those four bits: no image, ordinary indices, state index 14,
    // which is the last that fits (14 + 1 = 15), and index 15, which would need 16 and is
    // therefore reported as 0.
    const Case cases[] = {{-1, -1, -1, -1, 0, 0}, {3, 4, 2, 1, 3, 2}, {0, 0, 14, 0, 15, 1}, {7, 8, 15, 15, 0, 0}};
    for (const Case& c : cases) {
        std::vector<TColumnIndex> askedColumns;
        // The handler refers to this pass's case and column list, both of which end with the pass;
        // the next pass replaces it before any message is sent.
        tree.OnGetImageIndex = [&](TBaseVTree&, PVNode, TVTImageKind kind, TColumnIndex column, bool&, int& index) {
            askedColumns.push_back(column);
            index = kind == ikNormal     ? c.normal
                    : kind == ikSelected ? c.selected
                    : kind == ikState    ? c.state
                                         : c.overlay;
        };
        TVITEMW item{};
        // The two image flags ask for the normal and the selected index, and the state flag brings
        // the state and overlay images, so all four kinds are requested by one message.
        item.mask = TVIF_HANDLE | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE;
        item.hItem = reinterpret_cast<HTREEITEM>(node);
        ASSERT_EQ(::SendMessageW(tree.Handle(), TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item)), 1);
        SCOPED_TRACE(c.normal);
        EXPECT_EQ(item.iImage, c.normal);
        EXPECT_EQ(item.iSelectedImage, c.selected);
        // The state image sits in bits 12 to 15 and the overlay in bits 8 to 11; an expected 3 and
        // 2 therefore stand in the word as 0x3200.
        EXPECT_EQ((item.state >> 12) & 15u, static_cast<UINT>(c.expectedState));
        EXPECT_EQ((item.state >> 8) & 15u, static_cast<UINT>(c.expectedOverlay));
        // Exactly four questions are expected, one for each kind and all for column 1; a question
        // asked twice fails the test as well.
        EXPECT_EQ(askedColumns, std::vector<TColumnIndex>(4, 1)) << "asked for the main column";
    }
    // The last handler still refers to a list that is gone, so it is removed before the tree is
    // taken down and could ask again.
    tree.OnGetImageIndex = nullptr;
}

// Empties the shared image lists, reports a colour change and expects the same lists filled again
// in place and the tree marked for painting.
TEST(WindowTreeTest, SystemColourChangeLoadsTheCheckStripsAgainAndRepaints) {
    ShownTree shown;
    TVTWindowTree& tree = shown.tree;
    tree.SetCheckImageKind(ckLightCheck);
    cl::TCustomImageList& checks = *CheckImageList(ckLightCheck);
    cl::TCustomImageList& utility = *UtilityImages();
    const int checkCount = checks.Count();
    const int utilityCount = utility.Count();
    // With a count of zero, the comparison after the reload would also hold for a list that stayed
    // empty.
    ASSERT_GT(checkCount, 0);
    // The lists are shared by every tree of the process: they come back
    // whatever happens here.
    const auto restore = cl::MakeScopeGuard([&] {
        LoadInternalImageStrip(checks, u"VT_CHECK_LIGHT", true);
        LoadInternalImageStrip(utility, u"VT_UTILITIES", true);
    });
    // The lists are emptied only once the guard stands, so no way out of the test leaves them
    // empty for other trees.
    checks.Clear();
    utility.Clear();
    // Waiting paint work is done first and the window is then validated, so an update region found
    // later can only come from the colour change.
    wintest::App().ProcessMessages();
    ::ValidateRect(tree.Handle(), nullptr);
    // The top-level window hears of the change and passes it to its controls.
    ::SendMessageW(shown.form->Handle(), WM_SYSCOLORCHANGE, 0, 0);
    EXPECT_EQ(checks.Count(), checkCount);
    EXPECT_EQ(utility.Count(), utilityCount);
    // The list is refilled and not replaced, which keeps pointers to it valid.
    EXPECT_EQ(tree.CheckImages(), &checks) << "the tree keeps the same list";
    RECT update{};
    // Messages are not pumped after the change, so the region is still there to be read; FALSE
    // keeps the query from erasing the background.
    EXPECT_TRUE(::GetUpdateRect(tree.Handle(), &update, FALSE)) << "the tree repaints";
}

// Rows of a fixed width, so that the horizontal range is the row's layout.
class WideRowTree : public TVTWindowTree {
protected:
    // 400 is twice the width of the 200 pixel tree below, so there is always something to scroll
    // and each pixel added beside the content shows up in the range.
    int NodeContentWidth(PVNode, TColumnIndex) override { return 400; }
};

// Reads the range from the window's own scroll bar and not from the tree's fields. The structure
// starts zeroed, so a window without scroll data gives 0.
int HorizontalScrollMax(HWND window) {
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE;
    ::GetScrollInfo(window, SB_HORZ, &info);
    return info.nMax;
}

// Each case reads a value from the live window, flips an option and reads it again. The cases
// share one tree and run in order, each starting from the state the one before it left.
TEST(WindowTreeTest, OptionSwitchesOnALiveTreeTakeEffectAtOnce) {
    std::unique_ptr<cl::TForm> form(wintest::MakeShownForm(300, 200));
    WideRowTree tree;
    // Declared after the tree, so it runs before the tree's destructor and the tree is off the
    // form by then.
    const auto leave = cl::MakeScopeGuard([&] { tree.SetParent(nullptr); });
    tree.SetBounds(10, 10, 200, 150);
    tree.SetParent(form.get());
    tree.HandleNeeded();
    tree.SetCheckImageKind(ckLightCheck);
    PVNode node = tree.AddChild(nullptr);
    // The node has its check box type from the start, so the first case changes the layout through
    // the option alone.
    node->CheckType = ctCheckBox;
    tree.UpdateScrollBars(true);
    // Builds a change to run later. The sets are copied into the returned function because the
    // parameters are gone when the case runs; the tree is held by reference.
    const auto misc = [&tree](TVTMiscOptions add, TVTMiscOptions remove) {
        return [&tree, add, remove] {
            tree.TreeOptions().SetMiscOptions(tree.TreeOptions().MiscOptions() + add - remove);
        };
    };
    // Yields the style bit itself or 0, so switching it gives a difference of plus or minus
    // CS_HREDRAW.
    const auto classRedraw = [&tree] {
        return static_cast<int>(::GetClassLongPtrW(tree.Handle(), GCL_STYLE) & CS_HREDRAW);
    };
    // The platform keeps this property on a window registered for drops, so its presence shows the
    // real registration and not just the option.
    const auto dropTarget = [&tree] { return ::GetPropW(tree.Handle(), L"OleDropTargetInterface") != nullptr ? 1 : 0; };
    const auto scrollMax = [&tree] { return HorizontalScrollMax(tree.Handle()); };
    struct Case {
        const char* what;
        std::function<void()> change;
        std::function<int()> probe;
        int difference;
    };
    // A check box takes its image's width and 2 pixels of space: an image 16 wide would move the
    // row's end by 18.
    const int checkStep = tree.CheckImages()->Width() + 2;
    const int indent = static_cast<int>(tree.Indent());
    // Most switches come in pairs that undo each other. The redraw and drop pairs begin by
    // removing an option, so they need it to be on at the start.
    const Case cases[] = {
        {"check boxes widen the row", misc({toCheckSupport}, {}), scrollMax, checkStep},
        {"and narrow it again", misc({}, {toCheckSupport}), scrollMax, -checkStep},
        {"no root level takes an indent off",
         [&tree] {
             tree.TreeOptions().SetPaintOptions(tree.TreeOptions().PaintOptions() - TVTPaintOptions{toShowRoot});
         },
         scrollMax, -indent},
        {"the class style follows the redraw on resize", misc({}, {toFullRepaintOnResize}), classRedraw, -CS_HREDRAW},
        {"and back", misc({toFullRepaintOnResize}, {}), classRedraw, CS_HREDRAW},
        {"drops are refused at once", misc({}, {toAcceptOLEDrop}), dropTarget, -1},
        {"and taken again", misc({toAcceptOLEDrop}, {}), dropTarget, 1},
    };
    for (const Case& c : cases) {
        // No messages are pumped between the two readings, so a change that only took effect later
        // would show a difference of 0.
        const int before = c.probe();
        c.change();
        EXPECT_EQ(c.probe() - before, c.difference) << c.what;
    }
}

// Two of three columns are springs, so each should take half of every width change while the
// middle one keeps its 100.
TEST(WindowTreeTest, ResizingTheTreeSharesTheWidthChangeAmongSpringColumns) {
    ShownTree shown(400, 150);
    TVTWindowTree& tree = shown.tree;
    TVTreeColumns& columns = tree.Header().Columns();
    for (int i = 0; i < 3; ++i) columns.Add().SetWidth(100);
    for (int i : {0, 2}) columns[i].SetOptions(columns[i].Options() + TVTColumnOptions{coAutoSpring});
    // Sharing needs the option on the header as well as on the columns, and the header is made
    // visible too.
    tree.Header().SetOptions(tree.Header().Options() + TVTHeaderOptions{hoAutoSpring, hoVisible});
    struct Step {
        int widthChange;
        int springWidth;
    };
    int width = tree.Width();
    // 40 more gives each spring 20 (120), 30 less takes 15 from each (105). The next 5 give 2 each
    // (107) and leave a pixel over; the last 5 bring the total to 10, so both end at 110 and the
    // odd pixel is not lost.
    for (const Step step : {Step{40, 120}, Step{-30, 105}, Step{5, 107}, Step{5, 110}}) {
        width += step.widthChange;
        tree.SetBounds(tree.Left(), tree.Top(), width, tree.Height());
        EXPECT_EQ(columns[0].Width(), step.springWidth) << step.widthChange;
        EXPECT_EQ(columns[2].Width(), step.springWidth) << step.widthChange;
        EXPECT_EQ(columns[1].Width(), 100) << "not a spring column";
    }
}

TEST(WindowTreeTest, AssignCopiesTheControlsSettingsWithTheTrees) {
    ShownTree from;
    ShownTree to;
    TVTWindowTree& source = from.tree;
    // Lives on the stack and is destroyed before both trees, which is why both let go of it at the
    // end of the test.
    cl::TImageList images(nullptr, 16, 16);
    source.SetColor(cl::clYellow);
    source.SetMargin(9);
    source.SetBorderStyle(bsNone);
    source.SetHintMode(hmTooltip);
    source.SetShowHint(true);
    source.SetNodeAlignment(naFromTop);
    source.SetSelectionCurveRadius(5);
    source.SetSelectionBlendFactor(77);
    source.SetAutoScrollDelay(333);
    source.SetImages(&images);
    source.SetIndent(25);
    source.SetRootNodeCount(3);
    TVTWindowTree& target = to.tree;
    // Everything set on the source above is read back from the target below, control settings and
    // tree settings alike.
    target.Assign(source);
    EXPECT_EQ(target.Color(), cl::clYellow);
    EXPECT_EQ(target.Margin(), 9);
    EXPECT_EQ(target.BorderStyle(), bsNone);
    EXPECT_EQ(target.HintMode(), hmTooltip);
    EXPECT_TRUE(target.ShowHint());
    EXPECT_EQ(target.NodeAlignment(), naFromTop);
    EXPECT_EQ(target.SelectionCurveRadius(), 5u);
    EXPECT_EQ(target.SelectionBlendFactor(), 77);
    EXPECT_EQ(target.AutoScrollDelay(), 333u);
    EXPECT_EQ(target.Images(), &images);
    EXPECT_EQ(target.Indent(), 25u);
    EXPECT_EQ(target.RootNodeCount(), 3u);
    // The count is taken over, but the target's nodes are its own and still have to be
    // initialized; the first one is fetched by the call that does not do so.
    EXPECT_FALSE(target.GetFirstNoInit()->States.Contains(vsInitialized));
    target.SetImages(nullptr);
    source.SetImages(nullptr);
}

// A tree that records the clipboard operations, the timers it stops, the
// cache validation stops and the messages its window takes.
class RecordingTree : public TVTWindowTree {
public:
    std::vector<std::string> operations;
    std::vector<int> timersStopped;
    int cacheStops = 0;
    std::vector<UINT> received;

    // The clipboard overrides only record and do not call the base, so the tests leave the real
    // clipboard alone.
    void CopyToClipBoard() override { operations.push_back("copy"); }
    void CutToClipBoard() override { operations.push_back("cut"); }
    bool PasteFromClipboard() override {
        operations.push_back("paste");
        return true;
    }
    void WndProc(cl::TMessage& message) override {
        // Recorded before it is handled, so a message stands ahead of those its own handling
        // sends.
        received.push_back(message.Msg);
        TVTWindowTree::WndProc(message);
    }

protected:
    // Notes the timer and still lets the base stop it; the same holds for the cache stop below, so
    // the tree works as usual while it is watched.
    void StopTreeTimer(int id) override {
        timersStopped.push_back(id);
        TVTWindowTree::StopTreeTimer(id);
    }
    void StopCacheValidation() override {
        ++cacheStops;
        TVTWindowTree::StopCacheValidation();
    }
};

TEST(WindowTreeTest, TheEditMessagesRunTheClipboardOperations) {
    std::unique_ptr<cl::TForm> form(wintest::MakeShownForm(300, 200));
    RecordingTree tree;
    const auto leave = cl::MakeScopeGuard([&] { tree.SetParent(nullptr); });
    tree.SetParent(form.get());
    tree.HandleNeeded();
    struct Case {
        UINT message;
        const char* operation;
    };
    for (const Case c : {Case{WM_COPY, "copy"}, Case{WM_CUT, "cut"}, Case{WM_PASTE, "paste"}}) {
        tree.operations.clear();
        ::SendMessageW(tree.Handle(), c.message, 0, 0);
        // Comparing the whole list also catches an operation that runs twice or a second one that
        // runs along with it.
        EXPECT_EQ(tree.operations, std::vector<std::string>{c.operation}) << c.operation;
    }
}

TEST(WindowTreeTest, EnablingOrDisablingRedrawsTheClientAndTheFrame) {
    std::unique_ptr<cl::TForm> form(wintest::MakeShownForm(300, 200));
    RecordingTree tree;
    const auto leave = cl::MakeScopeGuard([&] { tree.SetParent(nullptr); });
    tree.SetBounds(10, 10, 200, 150);
    tree.SetParent(form.get());
    form->Show();
    tree.HandleNeeded();
    for (const BOOL enabled : {FALSE, TRUE}) {
        ::UpdateWindow(tree.Handle());
        // The paint work waiting from before has just been done, so what is recorded from here on
        // comes from the enable message and the update after it.
        tree.received.clear();
        ::SendMessageW(tree.Handle(), WM_ENABLE, enabled, 0);
        ::UpdateWindow(tree.Handle());
        const auto took = [&](UINT msg) {
            return std::find(tree.received.begin(), tree.received.end(), msg) != tree.received.end();
        };
        EXPECT_TRUE(took(WM_NCPAINT)) << "the frame, enabled " << enabled;
        EXPECT_TRUE(took(WM_PAINT)) << "the client, enabled " << enabled;
    }
}

TEST(WindowTreeTest, TheWindowGoingStopsTheCacheWorkAndTheTimersAndTheDropTarget) {
    std::unique_ptr<cl::TForm> form(wintest::MakeShownForm(300, 200));
    RecordingTree tree;
    const auto leave = cl::MakeScopeGuard([&] { tree.SetParent(nullptr); });
    tree.SetParent(form.get());
    // Set before the window is made, so the first window is already registered for drops, as the
    // assertion below confirms.
    tree.TreeOptions().SetMiscOptions(tree.TreeOptions().MiscOptions() + TVTMiscOptions{toAcceptOLEDrop});
    tree.HandleNeeded();
    ASSERT_NE(::GetPropW(tree.Handle(), L"OleDropTargetInterface"), nullptr);
    // Creating the first window may have recorded stops too; only those caused by making the
    // window again should count.
    tree.cacheStops = 0;
    tree.timersStopped.clear();
    tree.RecreateWnd();
    tree.HandleNeeded();
    EXPECT_GE(tree.cacheStops, 1);
    // Other timers may be stopped as well; the test looks only for these two.
    for (const int timer : {TBaseVTree::ChangeTimer, TBaseVTree::StructureChangeTimer})
        EXPECT_NE(std::find(tree.timersStopped.begin(), tree.timersStopped.end(), timer), tree.timersStopped.end())
            << timer;
    // The registration of the old window was let go, so the new window has one of its own.
    EXPECT_NE(::GetPropW(tree.Handle(), L"OleDropTargetInterface"), nullptr);
}

} // namespace
