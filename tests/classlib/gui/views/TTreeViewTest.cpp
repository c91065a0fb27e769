/*
 * Drives a tree view through its node objects, through messages to its native window and through
 * simulated keys and clicks, and checks that nodes and window agree. Each test starts from one or
 * two fresh QuestionTree fixtures, so no state passes between tests. Handlers installed on the
 * tree append to local vectors, and the tests compare these with the exact sequence expected.
 * ItemText and the TVM_ messages read the window's side, while Text, Selected and Expanded read
 * the object's side.
 */
#include "tests/support/gui/StdControlTestSupport.h"

#include "classlib/gui/graphics/TImageList.h"
#include "classlib/gui/views/TTreeView.h"
#include "classlib/text/win/WideText.h"
#include "tests/support/gui/ControlRender.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace cl;
using stdtest::PressKey;
using stdtest::ShownForm;

namespace {

// Asks the native item instead of the node, so a node text that never reached the window shows up
// as a difference. The buffer holds 255 characters and a terminator, which bounds the captions
// usable here.
std::u16string ItemText(TCustomTreeView& tree, TTreeNode* node) {
    wchar_t buffer[256] = {};
    TVITEMW item{};
    item.mask = TVIF_TEXT;
    item.hItem = node->ItemId();
    item.pszText = buffer;
    item.cchTextMax = 256;
    ::SendMessageW(tree.Handle(), TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
    return cl::FromWide(buffer);
}

// Questions with their variables, as the question tree shows them.
struct QuestionTree {
    // Owns the tree, and through it the nodes, so the raw pointers below are good only while the
    // form lives.
    stdtest::FormPtr form = ShownForm(320, 240);
    TTreeView* tree = nullptr;
    TTreeNode* q1 = nullptr;
    TTreeNode* q2 = nullptr;

    // The order of the calls fixes the depth-first numbering the tests rely on: P1 is 0, v1 is 1,
    // P2 is 2, v2 is 3 and v3 is 4.
    QuestionTree() {
        tree = new TTreeView(form.get());
        tree->SetParent(form.get());
        tree->SetBounds(0, 0, 300, 220);
        q1 = tree->AddChild(nullptr, u"P1 Płeć");
        tree->AddChild(q1, u"v1");
        q2 = tree->AddChild(nullptr, u"P2 Wiek");
        tree->AddChild(q2, u"v2");
        tree->AddChild(q2, u"v3");
    }
};

TEST(TreeViewTest, NodesKeepTheirStructureAndTheWindowShowsThem) {
    QuestionTree t;
    TTreeView& tree = *t.tree;
    EXPECT_EQ(tree.NodeCount(), 5);
    EXPECT_EQ(::SendMessageW(tree.Handle(), TVM_GETCOUNT, 0, 0), 5);
    EXPECT_EQ(ItemText(tree, t.q1), u"P1 Płeć");
    // Child positions count from zero, so this is the second child of P2.
    TTreeNode* v3 = t.q2->Item(1);
    EXPECT_EQ(v3->Text(), u"v3");
    EXPECT_EQ(v3->Level(), 1);
    EXPECT_EQ(v3->Parent(), t.q2);
    EXPECT_EQ(v3->AbsoluteIndex(), 4);
    EXPECT_EQ(t.q1->GetNext()->Text(), u"v1");
    // GetNext walks depth first: from v1, the last child of P1, it climbs to P2. getNextSibling
    // stays on one level and so skips v1.
    EXPECT_EQ(t.q1->Item(0)->GetNext(), t.q2);
    EXPECT_EQ(t.q1->getNextSibling(), t.q2);
    EXPECT_EQ(v3->GetNext(), nullptr);
    EXPECT_EQ(tree.NodeAt(3)->Text(), u"v2");
    EXPECT_TRUE(t.q2->HasChildren());

    // Insert places the new node before P2 on the same level. Its sibling index is 1, but its
    // absolute index is 2, because P1 and v1 both come before it.
    TTreeNode* inserted = tree.Insert(t.q2, u"P1a");
    EXPECT_EQ(inserted->Index(), 1);
    EXPECT_EQ(tree.NodeAt(2), inserted);
    inserted->SetText(u"P1b");
    EXPECT_EQ(ItemText(tree, inserted), u"P1b");

    std::vector<std::u16string> deleted;
    // The handler reads the node's text, so a node must still be intact when its deletion is
    // announced.
    tree.OnDeletion = [&](TObject*, TTreeNode* node) { deleted.push_back(node->Text()); };
    tree.Delete(t.q2);
    // Children are announced before their parent. The insertion had brought the count to six, and
    // this branch takes away three.
    EXPECT_EQ(deleted, (std::vector<std::u16string>{u"v2", u"v3", u"P2 Wiek"}));
    EXPECT_EQ(tree.NodeCount(), 3);
    EXPECT_EQ(::SendMessageW(tree.Handle(), TVM_GETCOUNT, 0, 0), 3);
    tree.Clear();
    EXPECT_EQ(tree.GetFirstNode(), nullptr);
    EXPECT_EQ(::SendMessageW(tree.Handle(), TVM_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(stdtest::ClassOf(tree.Handle()), u"TTreeView");
}

TEST(TreeViewTest, ExpandingAsksFirstAndTheUserExpandsWithTheKeyboard) {
    QuestionTree t;
    TTreeView& tree = *t.tree;
    std::vector<std::string> events;
    bool allow = true;
    tree.OnExpanding = [&](TObject*, TTreeNode* node, bool& allowExpansion) {
        // Index is the position among siblings, so P2 logs as 1 and P1 as 0.
        events.push_back("expanding " + std::to_string(node->Index()));
        // The variable is captured by reference, so the later change to false takes effect without
        // a new handler.
        allowExpansion = allow;
    };
    tree.OnExpanded = [&](TObject*, TTreeNode* node) { events.push_back("expanded " + std::to_string(node->Index())); };
    tree.OnCollapsed = [&](TObject*, TTreeNode* node) {
        events.push_back("collapsed " + std::to_string(node->Index()));
    };
    // The arrow keys act on the selected node, so P2 must be selected before the key presses.
    tree.SetSelected(t.q2);
    PressKey(tree.Handle(), VK_RIGHT);
    EXPECT_TRUE(t.q2->Expanded());
    PressKey(tree.Handle(), VK_LEFT);
    EXPECT_FALSE(t.q2->Expanded());
    allow = false;
    t.q1->Expand(false);
    EXPECT_FALSE(t.q1->Expanded());
    // The refused expansion of P1 leaves an "expanding 0" with no "expanded 0" after it.
    EXPECT_EQ(events, (std::vector<std::string>{"expanding 1", "expanded 1", "collapsed 1", "expanding 0"}));

    // A node may show a button before its children exist.
    TTreeNode* lazy = tree.AddChild(nullptr, u"P3");
    EXPECT_FALSE(lazy->HasChildren());
    lazy->SetHasChildren(true);
    TVITEMW item{};
    item.mask = TVIF_CHILDREN;
    item.hItem = lazy->ItemId();
    ::SendMessageW(tree.Handle(), TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
    EXPECT_EQ(item.cChildren, 1);
}

TEST(TreeViewTest, ClickingSelectsThroughCanChangeAndChange) {
    QuestionTree t;
    TTreeView& tree = *t.tree;
    // v1 has no rectangle to click while its parent is collapsed.
    t.q1->Expand(false);
    std::vector<std::u16string> changed;
    TTreeNode* refused = nullptr;
    // While refused is null every real node is accepted; pointing it at a node vetoes just that
    // one.
    tree.OnChanging = [&](TObject*, TTreeNode* node, bool& allowChange) { allowChange = node != refused; };
    tree.OnChange = [&](TObject*, TTreeNode* node) { changed.push_back(node ? node->Text() : u"-"); };
    TTreeNode* v1 = t.q1->Item(0);
    const TRect r = v1->DisplayRect(true);
    EXPECT_EQ(tree.GetNodeAt(r.Left + 2, r.Top + 2), v1);
    stdtest::TrackedClickAt(tree.Handle(), r.Left + 2, r.Top + 2);
    EXPECT_EQ(tree.Selected(), v1);
    EXPECT_TRUE(v1->Selected());
    // P2 is the next visible row below v1, so the Down key aims at it. The veto must leave v1
    // selected and add nothing to the changes.
    refused = t.q2;
    PressKey(tree.Handle(), VK_DOWN);
    EXPECT_EQ(tree.Selected(), v1);
    EXPECT_EQ(changed, (std::vector<std::u16string>{u"v1"}));

    // The right button selects too when asked to.
    refused = nullptr;
    tree.SetRightClickSelect(true);
    const TRect q2 = t.q2->DisplayRect(true);
    stdtest::TrackedClickAt(tree.Handle(), q2.Left + 2, q2.Top + 2, true);
    EXPECT_EQ(tree.Selected(), t.q2);
}

TEST(TreeViewTest, TheWindowIsMadeAgainWithNodesExpansionAndSelection) {
    QuestionTree t;
    TTreeView& tree = *t.tree;
    // One branch is opened and the other left closed, so that both states have to survive the new
    // window.
    t.q2->Expand(false);
    tree.SetSelected(t.q2->Item(1));
    tree.SetIndent(30);
    const HWND before = tree.Handle();
    tree.RecreateWnd();
    EXPECT_NE(tree.Handle(), before);
    EXPECT_EQ(::SendMessageW(tree.Handle(), TVM_GETCOUNT, 0, 0), 5);
    EXPECT_TRUE(t.q2->Expanded());
    EXPECT_FALSE(t.q1->Expanded());
    EXPECT_EQ(tree.Selected(), t.q2->Item(1));
    EXPECT_EQ(tree.Indent(), 30);
    EXPECT_EQ(ItemText(tree, t.q2->Item(0)), u"v2");

    tree.SetShowLines(false);
    tree.SetReadOnly(true);
    const LONG_PTR style = ::GetWindowLongPtrW(tree.Handle(), GWL_STYLE);
    EXPECT_EQ(style & TVS_HASLINES, 0);
    EXPECT_EQ(style & TVS_EDITLABELS, 0);
    // The buttons style belongs to neither setter above and must still be there after both.
    EXPECT_NE(style & TVS_HASBUTTONS, 0);
}

TEST(TreeViewTest, LabelEditingEndsInOnEdited) {
    QuestionTree t;
    TTreeView& tree = *t.tree;
    // The platform starts a label edit only in a tree that has the focus.
    tree.SetFocus();
    std::vector<std::u16string> edited;
    tree.OnEdited = [&](TObject*, TTreeNode*, ustring& text) {
        edited.push_back(text);
        // The text comes by reference, and what the handler leaves in it is stored: the node and
        // the window both end up with the added "!".
        text += u"!";
    };
    const HWND edit = reinterpret_cast<HWND>(
        ::SendMessageW(tree.Handle(), TVM_EDITLABELW, 0, reinterpret_cast<LPARAM>(t.q1->ItemId())));
    ASSERT_NE(edit, nullptr);
    ::SetWindowTextW(edit, L"P1 Płeć respondenta");
    PressKey(edit, VK_RETURN);
    EXPECT_EQ(edited, (std::vector<std::u16string>{u"P1 Płeć respondenta"}));
    EXPECT_EQ(t.q1->Text(), u"P1 Płeć respondenta!");
    EXPECT_EQ(ItemText(tree, t.q1), u"P1 Płeć respondenta!");
}

TEST(TreeViewTest, CustomDrawColoursANodeAndImagesReachTheWindow) {
    QuestionTree t;
    TTreeView& tree = *t.tree;
    std::vector<TCustomDrawStage> stages;
    tree.OnAdvancedCustomDrawItem = [&](TObject*, TTreeNode* node, TCustomDrawState, TCustomDrawStage stage, bool&,
                                        bool& defaultDraw) {
        stages.push_back(stage);
        // The brush has to be set before the item is drawn. Since defaultDraw stays true, the
        // control then draws the text itself over the lime background.
        if (node == t.q2 && stage == cdPrePaint) tree.Canvas().Brush().SetColor(clLime);
        defaultDraw = true;
    };
    const TRect text = t.q2->DisplayRect(true);
    auto shot = stdtest::CaptureClient(tree);
    EXPECT_NE(std::find(stages.begin(), stages.end(), cdPostPaint), stages.end());
    // The probe lies in the upper right corner of the text rectangle, to meet background and not a
    // letter.
    EXPECT_EQ(shot.Pixel(text.Right - 2, text.Top + 1), wintest::Rgb(clLime));

    auto* images = new TImageList(t.form.get());
    tree.SetImages(images);
    EXPECT_EQ(reinterpret_cast<HIMAGELIST>(::SendMessageW(tree.Handle(), TVM_GETIMAGELIST, TVSIL_NORMAL, 0)),
              images->Handle());
    // Freeing the list must also clear the tree's pointer to it.
    FreeComponent(images);
    EXPECT_EQ(tree.Images(), nullptr);
}

TEST(TreeViewTest, AHandlerThatLeavesTheCanvasAloneKeepsTheSelectionsColours) {
    // The tree without a handler supplies the reference picture for the other one.
    QuestionTree plain;
    QuestionTree handled;
    handled.tree->OnAdvancedCustomDrawItem = [](TObject*, TTreeNode*, TCustomDrawState, TCustomDrawStage, bool&,
                                                bool& defaultDraw) { defaultDraw = true; };
    for (QuestionTree* t : {&plain, &handled}) {
        // Without this a tree that lacks the focus would not show its selection.
        t->tree->SetHideSelection(false);
        t->tree->SetSelected(t->q2);
    }
    const TRect text = handled.q2->DisplayRect(true);
    const auto expected = testing_support::RenderControl(*plain.tree);
    const auto shot = testing_support::RenderControl(*handled.tree);
    // Makes sure the selection is visible in the reference; otherwise two plain backgrounds would
    // compare equal and prove nothing.
    EXPECT_NE(expected.Pixel(text.Right - 2, text.Top + 1), wintest::Rgb(ColorToRGB(clWindow)));
    EXPECT_EQ(shot.Pixel(text.Right - 2, text.Top + 1), expected.Pixel(text.Right - 2, text.Top + 1));
}

} // namespace
