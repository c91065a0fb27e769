// The shell tree under Wine in temporary folders: Path expands the chain and
// selects the folder (under the desktop too), an empty folder loses its
// expand mark, a selected file node moves a linked list to its folder and an
// expanded one goes to the launcher, a deleted item's node goes while an
// existing folder's stays, "open" runs in the item's folder and gives the
// current folder back, a folder OnAddFolder refuses gets no node, Refresh
// keeps what was expanded and selected, names beyond the code page are
// shown and found whole, a refused root keeps the old one, the watcher
// brings a new folder in, and pictures in the program's four skins.
#include "skin/adapter/shellcontrols/TbsSkinShellTreeView.h"

#include "classlib/core/Exception.h"
#include "classlib/gui/ole/OleInitializer.h"
#include "classlib/io/Paths.h"
#include "classlib/text/StrUtils.h"
#include "classlib/text/Utf8.h"
#include "skin/adapter/shell/ShellContextMenu.h"
#include "skin/adapter/shell/ShellFolders.h"
#include "skin/adapter/shell/TbsShellChangeNotifier.h"
#include "skin/adapter/shellcontrols/TbsSkinShellComboBox.h"
#include "skin/adapter/shellcontrols/TbsSkinShellListView.h"
#include "tests/skin/adapter/shell/TempFolderTree.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/OnScreen.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/ProgramSkin.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using cl::ustring;
using namespace skinadapter;

namespace {

// Searches the direct children only, ignoring case, and returns the first match. A null node gives
// nullptr, so calls can be nested: ChildNamed(ChildNamed(root, u"a"), u"b") is null when either
// step fails.
cl::TTreeNode* ChildNamed(cl::TTreeNode* node, const ustring& name) {
    for (int i = 0; node && i < node->Count(); ++i)
        if (cl::AnsiSameText(node->Item(i)->Text(), name)) return node->Item(i);
    return nullptr;
}

} // namespace

// The tree with its expansion check in reach: the platform asks it only for
// nodes that show an expand mark, which a file node does not.
class ShellTree : public TbsSkinShellTreeView {
public:
    using TbsSkinShellTreeView::CanExpand;
    using TbsSkinShellTreeView::Edit;
    using TbsSkinShellTreeView::TbsSkinShellTreeView;
};

// Each test gets its own temporary folders, a shown form and a tree view that has no root set yet.
// Tests call RootAtTree themselves, so that options which affect the reading of nodes can be set
// first.
class ShellTreeViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartShellFolders();
        tree.Folder(u"a\\b\\c");
        tree.Folder(u"empty");
        tree.File(u"a\\notes.txt");
        view = new ShellTree(form.get());
        view->SetParent(form.get());
        view->SetBounds(10, 10, 280, 260);
        // Records the path instead of starting a program, so a test can count the launches and
        // compare what was opened.
        view->Launcher = [this](const ustring& path) { launched.push_back(path); };
        form->Show();
    }
    void TearDown() override {
        // The form goes first, and the tree view it owns with it, while the shell folders started
        // in SetUp are still there. Nothing else here deletes the view.
        form.reset();
        StopShellFolders();
    }
    // A failed ASSERT leaves only this helper; the calling test is marked failed but carries on
    // with its next line.
    void RootAtTree() {
        view->SetRoot(tree.Root());
        ASSERT_NE(view->GetFirstNode(), nullptr);
    }

    // Members are destroyed in reverse order, so OLE is declared first to outlast the form and the
    // folder tree.
    cl::OleInitializer ole;
    shelltest::TempFolderTree tree{u"shell tree"};
    wintest::FormPtr form{wintest::MakeShownForm(300, 280)};
    ShellTree* view = nullptr;
    std::vector<ustring> launched;
};

namespace {

TEST_F(ShellTreeViewTest, PathExpandsTheChainAndSelectsTheFolder) {
    RootAtTree();
    view->SetPath(tree.Path(u"a\\b"));
    cl::TTreeNode* b = view->Selected();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(cl::AnsiSameText(b->Text(), u"b"));
    EXPECT_TRUE(cl::AnsiSameText(view->Path(), tree.Path(u"a\\b")));
    EXPECT_TRUE(b->Parent()->Expanded());
    EXPECT_TRUE(view->GetFirstNode()->Expanded());
    // Path names b and not c, so a node for c shows that the selected folder's own children were
    // read too.
    EXPECT_NE(ChildNamed(b, u"c"), nullptr) << "the selected folder is expanded one level";
    EXPECT_THROW(view->SetPath(tree.Path(u"missing\\deeper")), cl::EInvalidPath);
}

TEST_F(ShellTreeViewTest, PathUnderTheDesktopExpandsEveryAncestor) {
    // No root is set here, so the view keeps its default one; creating the window is what brings
    // in the first node.
    view->HandleNeeded();
    ASSERT_NE(view->GetFirstNode(), nullptr);
    view->SetPath(tree.Path(u"a"));
    ASSERT_NE(view->Selected(), nullptr);
    EXPECT_TRUE(cl::AnsiSameText(view->Path(), tree.Path(u"a")));
    // Levels count from 0: desktop 0, computer 1, drive 2, so the first folder on a drive is at
    // level 3. How much deeper a lies depends on where the temporary folder is.
    EXPECT_GE(view->Selected()->Level(), 3) << "desktop, computer, drive, then the folders";
    for (cl::TTreeNode* n = view->Selected()->Parent(); n; n = n->Parent()) EXPECT_TRUE(n->Expanded()) << n->Level();
}

TEST_F(ShellTreeViewTest, EmptyFolderLosesItsExpandMark) {
    RootAtTree();
    cl::TTreeNode* empty = ChildNamed(view->GetFirstNode(), u"empty");
    ASSERT_NE(empty, nullptr);
    // The mark is shown before the folder has been read. Only the attempt to expand finds that
    // there is nothing inside, and then takes the mark away.
    EXPECT_TRUE(empty->HasChildren());
    empty->Expand(false);
    EXPECT_EQ(empty->Count(), 0);
    EXPECT_FALSE(empty->HasChildren());
}

TEST_F(ShellTreeViewTest, SelectedFileNodeMovesTheLinkedListToItsFolder) {
    auto* list = new TbsSkinShellListView(form.get());
    list->SetParent(form.get());
    list->SetBounds(300, 10, 1, 1);
    // Must come before RootAtTree and SetPath, which read the nodes; with folders alone notes.txt
    // would have no node to find.
    view->SetObjectTypes({otFolders, otNonFolders});
    RootAtTree();
    view->SetShellListView(list);
    view->SetPath(tree.Path(u"a"));
    cl::TTreeNode* file = ChildNamed(view->Selected(), u"notes.txt");
    ASSERT_NE(file, nullptr);
    // SetPath has just selected a, the same folder the file lies in. Going to the root first makes
    // the list leave a, so the next check proves that the file node brought it back.
    view->SetSelected(view->GetFirstNode());
    EXPECT_TRUE(cl::AnsiSameText(list->Path(), tree.Root()));
    view->SetSelected(file);
    EXPECT_TRUE(cl::AnsiSameText(list->Path(), tree.Path(u"a")));
    // Expanding a file node opens it through the launcher; it gets no children.
    view->CanExpand(file);
    // Exactly one launch: selecting the file node earlier moved the list but opened nothing.
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_TRUE(cl::AnsiSameText(launched[0], tree.Path(u"a\\notes.txt")));
    EXPECT_EQ(file->Count(), 0);
    EXPECT_FALSE(file->HasChildren());
    // Deleted while still linked. The view has to drop its pointer by itself, or it would later
    // use a destroyed list.
    delete list;
    EXPECT_EQ(view->ShellListView(), nullptr);
}

TEST_F(ShellTreeViewTest, LookInBoxShowsTheSelectedFoldersChain) {
    auto* box = new TbsSkinShellComboBox(form.get());
    box->SetParent(form.get());
    box->SetBounds(10, 275, 200, 22);
    box->HandleNeeded();
    RootAtTree();
    view->SetShellComboBox(box);
    view->SetPath(tree.Path(u"a\\b"));
    ASSERT_NE(box->SelectedFolder(), nullptr);
    // Compares the shell items themselves, not their displayed names, which could be equal for two
    // different folders.
    EXPECT_TRUE(SameShellItem(box->SelectedFolder(), view->SelectedFolder()->Id.Get()));
    delete box;
    EXPECT_EQ(view->ShellComboBox(), nullptr);
}

TEST_F(ShellTreeViewTest, AnyImageListGivenToTheWindowIsAnsweredWithTheSystemIcons) {
    RootAtTree();
    const LRESULT system = ::SendMessageW(view->Handle(), TVM_GETIMAGELIST, TVSIL_NORMAL, 0);
    ASSERT_NE(system, 0);
    ::SendMessageW(view->Handle(), TVM_SETIMAGELIST, TVSIL_NORMAL, 0);
    // The message above tried to clear the image list, yet the handle read before it is still the
    // answer. Once shell images are switched off the answer becomes 0.
    EXPECT_EQ(::SendMessageW(view->Handle(), TVM_GETIMAGELIST, TVSIL_NORMAL, 0), system);
    view->SetUseShellImages(false);
    EXPECT_EQ(::SendMessageW(view->Handle(), TVM_GETIMAGELIST, TVSIL_NORMAL, 0), 0);
}

TEST_F(ShellTreeViewTest, DeletedItemsNodeGoesAndAnExistingFoldersStays) {
    RootAtTree();
    view->SetPath(tree.Path(u"a\\b\\c"));
    cl::TTreeNode* c = view->Selected();
    ASSERT_NE(c, nullptr);
    // The shell's delete was cancelled or failed to remove the folder.
    view->CommandCompleted(u"delete", true);
    // The command was reported as succeeded, but the folder is still on disk, so the same node
    // must remain selected. What decides is whether the folder exists, not the flag.
    EXPECT_EQ(view->Selected(), c);
    ASSERT_TRUE(cl::RemoveDir(tree.Path(u"a\\b\\c")));
    view->CommandCompleted(u"delete", true);
    // Looks the nodes up again from the root, because c may no longer point to a live node after
    // the second call.
    cl::TTreeNode* b = ChildNamed(ChildNamed(view->GetFirstNode(), u"a"), u"b");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(ChildNamed(b, u"c"), nullptr);
}

TEST_F(ShellTreeViewTest, RenamingInPlaceRenamesTheFolderAndReadsTheParentAgain) {
    RootAtTree();
    cl::TTreeNode* empty = ChildNamed(view->GetFirstNode(), u"empty");
    ASSERT_NE(empty, nullptr);
    ustring name = u"renamed";
    // Hands over the new name directly, as if the label had just been edited, without opening an
    // edit box.
    view->Edit(empty, name);
    EXPECT_TRUE(cl::DirectoryExists(tree.Path(u"renamed")));
    EXPECT_FALSE(cl::DirectoryExists(tree.Path(u"empty")));
    cl::TTreeNode* renamed = ChildNamed(view->GetFirstNode(), u"renamed");
    ASSERT_NE(renamed, nullptr);
    // The folder record behind the node must carry the new path as well; a changed label alone
    // would leave later commands working on the old one.
    EXPECT_TRUE(cl::AnsiSameText(view->NodeFolder(renamed)->Path, tree.Path(u"renamed")));
    EXPECT_EQ(ChildNamed(view->GetFirstNode(), u"empty"), nullptr);
    // The root node has no parent to read again; its folder still gets the name.
    const ustring rootName = cl::ExtractFileName(tree.Root());
    ustring moved = rootName + u" moved";
    view->Edit(view->GetFirstNode(), moved);
    EXPECT_TRUE(cl::DirectoryExists(tree.Root() + u" moved"));
    EXPECT_EQ(view->GetFirstNode()->Text(), moved);
    // Gives the root its first name back, so that tree.Root() is again the path of a real folder
    // when the fixture ends.
    ustring back = rootName;
    view->Edit(view->GetFirstNode(), back);
    EXPECT_TRUE(cl::DirectoryExists(tree.Root()));
}

// The shell runs "open" with the item's folder current; the program's folder
// comes back after it, also when the verb failed.
TEST_F(ShellTreeViewTest, OpenRunsInTheItemsFolderAndGivesTheCurrentFolderBack) {
    RootAtTree();
    view->SetPath(tree.Path(u"a\\b"));
    const ustring before = cl::GetCurrentDir();
    for (const bool succeeded : {true, false}) {
        bool handled = false;
        view->ExecuteCommand(u"open", handled);
        EXPECT_FALSE(handled) << "the shell runs the verb";
        // The selected node is a\b, so the folder that holds the item is a, not b itself.
        EXPECT_TRUE(cl::AnsiSameText(cl::ExcludeTrailingPathDelimiter(cl::GetCurrentDir()), tree.Path(u"a")))
            << succeeded;
        // Each ExecuteCommand is paired with a CommandCompleted, which restores the folder. The
        // second pass therefore starts from the same current folder as the first.
        view->CommandCompleted(u"open", succeeded);
        EXPECT_EQ(cl::GetCurrentDir(), before) << succeeded;
    }
}

TEST_F(ShellTreeViewTest, FolderRefusedByOnAddFolderGetsNoNode) {
    // Set before RootAtTree, since the handler is asked while the children are being read.
    view->OnAddFolder = [](cl::TObject*, const ShellNode& folder, bool& canAdd) {
        canAdd = !cl::AnsiSameText(cl::ExtractFileName(folder.Path), u"empty");
    };
    RootAtTree();
    EXPECT_EQ(ChildNamed(view->GetFirstNode(), u"empty"), nullptr);
    EXPECT_NE(ChildNamed(view->GetFirstNode(), u"a"), nullptr);
}

TEST_F(ShellTreeViewTest, RefreshReadsTheChildrenAgainKeepingWhatWasExpandedAndSelected) {
    RootAtTree();
    view->SetPath(tree.Path(u"a\\b\\c"));
    // Both changes are made on disk with automatic refresh not switched on by the test, so the
    // nodes can only catch up through the Refresh call below.
    tree.Folder(u"a\\arrived");
    ASSERT_TRUE(cl::RemoveDir(tree.Path(u"empty")));
    view->Refresh(view->GetFirstNode());
    cl::TTreeNode* root = view->GetFirstNode();
    EXPECT_EQ(ChildNamed(root, u"empty"), nullptr);
    cl::TTreeNode* a = ChildNamed(root, u"a");
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->Expanded());
    EXPECT_NE(ChildNamed(a, u"arrived"), nullptr);
    ASSERT_NE(ChildNamed(a, u"b"), nullptr);
    EXPECT_TRUE(ChildNamed(a, u"b")->Expanded());
    // Compares the selection by path, because reading the children again may replace the node
    // objects.
    EXPECT_TRUE(cl::AnsiSameText(view->Path(), tree.Path(u"a\\b\\c")));
}

TEST_F(ShellTreeViewTest, NamesBeyondTheCodePageAreShownAndFoundWhole) {
    // Code page 1252, for one, lacks letters from each of these names, so a conversion through it
    // would damage all three.
    const ustring names[] = {u"Łódź żółw", u"Αθήνα", u"東京"};
    for (const ustring& name : names) tree.Folder(u"a\\" + name + u"\\inner");
    RootAtTree();
    for (const ustring& name : names) {
        view->SetPath(tree.Path(u"a\\" + name));
        ASSERT_NE(view->Selected(), nullptr) << cl::Utf8Encode(name);
        EXPECT_EQ(view->Selected()->Text(), name);
        EXPECT_TRUE(cl::AnsiSameText(view->Path(), tree.Path(u"a\\" + name))) << cl::Utf8Encode(view->Path());
        EXPECT_NE(ChildNamed(view->Selected(), u"inner"), nullptr) << cl::Utf8Encode(name);
    }
}

TEST_F(ShellTreeViewTest, RefusedRootKeepsTheOldRootAndItsNodes) {
    RootAtTree();
    // Keeps the pointer, so the later check tells the untouched node from one rebuilt with the
    // same text.
    cl::TTreeNode* before = view->GetFirstNode();
    EXPECT_THROW(view->SetRoot(tree.Path(u"missing")), cl::EInvalidPath);
    EXPECT_EQ(view->Root(), tree.Root());
    EXPECT_EQ(view->GetFirstNode(), before);
    // The refusal left the tree ready to take the next root.
    view->SetRoot(tree.Path(u"a"));
    ASSERT_NE(view->GetFirstNode(), nullptr);
    EXPECT_TRUE(cl::AnsiSameText(view->GetFirstNode()->Text(), u"a")) << cl::Utf8Encode(view->GetFirstNode()->Text());
}

TEST_F(ShellTreeViewTest, WatcherBringsANewFolderIntoTheSelectedNode) {
    RootAtTree();
    view->SetPath(tree.Path(u"a"));
    view->SetAutoRefresh(true);
    ASSERT_NE(view->Notifier(), nullptr);
    // Waits until the watcher has really moved to a. A folder made before that could go unnoticed,
    // and the test would fail by chance.
    ASSERT_TRUE(
        wintest::PumpUntil([&] { return cl::AnsiSameText(view->Notifier()->WatchedFolder(), tree.Path(u"a")); }, 2000));
    tree.Folder(u"a\\arrived");
    // Asks for the selected node on every poll, since a refresh may put a new node in place of the
    // old.
    EXPECT_TRUE(wintest::PumpUntil([&] { return ChildNamed(view->Selected(), u"arrived") != nullptr; }, 2000));
    view->SetAutoRefresh(false);
}

TEST_F(ShellTreeViewTest, PicturesInTheProgramSkins) {
    RootAtTree();
    view->SetPath(tree.Path(u"a\\b"));
    for (int skin = 0; skin < testing_support::kProgramSkins; ++skin) {
        view->SetSkinData(&testing_support::ProgramSkin(skin));
        form->Repaint();
        const auto shot = wintest::CaptureWhenStill(form->Handle());
        // Only the saving is checked; the pictures, shell_tree_skin0.png and so on, are there to
        // be looked at.
        EXPECT_TRUE(shot.SavePng(
            testing_support::ScreenshotPath("skin_adapter", "shell_tree_skin" + std::to_string(skin) + ".png")));
    }
}

} // namespace

namespace {

// The timer callback is a plain function that takes no context of its own, so it reports to the
// test through these two globals.
HWND gMenuSeen = nullptr;
bool gRelayHeld = false;

// Runs inside the menu's own loop: notes the open menu and closes it by Esc.
void CALLBACK LookAtMenuAndClose(HWND, UINT, UINT_PTR id, DWORD) {
    const HWND menu = ::FindWindowW(L"#32768", nullptr);
    // Returns with the timer still running, so the search is repeated at the next tick until a
    // menu is visible.
    if (!menu || !::IsWindowVisible(menu)) return;
    ::KillTimer(nullptr, id);
    gMenuSeen = menu;
    // Has to be read while the menu is open; the test checks that it is null again once the menu
    // has closed.
    gRelayHeld = ActiveContextMenu2() != nullptr;
    testing_support::InjectKey(VK_ESCAPE);
}

} // namespace

TEST_F(ShellTreeViewTest, ARightClickShowsTheShellsMenuOfTheNode) {
    RootAtTree();
    view->SetPath(tree.Path(u"a"));
    cl::TTreeNode* a = view->Selected();
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->HasChildren()) << "the folder a holds the folder b";
    RECT row{};
    const HTREEITEM item = a->ItemId();
    std::memcpy(&row, &item, sizeof item); // the item goes in, its rectangle comes out
    ::SendMessageW(view->Handle(), TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&row));
    // Clicks 4 pixels inside the left edge of the label and halfway down: a row from 20 to 36
    // gives y 28. Injected mouse input needs screen coordinates, hence the conversion.
    const cl::TPoint p = view->ClientToScreen({row.left + 4, (row.top + row.bottom) / 2});
    gMenuSeen = nullptr;
    gRelayHeld = false;
    // Started before the click, because the menu runs its own message loop and the test gets no
    // turn until it closes. That loop still delivers timer messages. Without a window the id
    // passed in is ignored, and the returned one is needed to stop the timer.
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 10, LookAtMenuAndClose);
    testing_support::InjectMouse(p, MOUSEEVENTF_RIGHTDOWN);
    testing_support::InjectMouse(p, MOUSEEVENTF_RIGHTUP);
    // Done only when a menu was seen and is no longer visible; a menu that never opens ends the
    // wait after 5 seconds.
    wintest::PumpUntil([] { return gMenuSeen != nullptr && !::IsWindowVisible(gMenuSeen); }, 5000);
    ::KillTimer(nullptr, timer);
    EXPECT_NE(gMenuSeen, nullptr) << "the shell's menu opened";
    EXPECT_TRUE(gRelayHeld);
    EXPECT_EQ(ActiveContextMenu2(), nullptr);
}
