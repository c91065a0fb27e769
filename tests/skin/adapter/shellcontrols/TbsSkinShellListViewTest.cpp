// The file list with its linked look-in box and tree, in temporary folders
// under Wine: the list's Root, links made both ways and cleared when a side
// goes, each control moving the others, the look-in box's entries with their
// folder objects, "open" run in the item's folder with the current folder
// given back, the list read again by its watcher, and a shown folder deleted
// or renamed under the list.
#include "skin/adapter/shellcontrols/TbsSkinShellListView.h"

#include "classlib/core/Exception.h"
#include "classlib/core/components/CallOut.h"
#include "classlib/gui/handles/UniqueHandle.h"
#include "classlib/gui/ole/OleInitializer.h"
#include "classlib/io/Paths.h"
#include "classlib/text/StrUtils.h"
#include "classlib/text/Utf8.h"
#include "skin/adapter/shell/ShellFolders.h"
#include "skin/adapter/shell/TbsShellChangeNotifier.h"
#include "skin/adapter/shellcontrols/TbsSkinShellComboBox.h"
#include "skin/adapter/shellcontrols/TbsSkinShellTreeView.h"
#include "tests/skin/adapter/shell/TempFolderTree.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/OnScreen.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/ProgramSkin.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <functional>
#include <vector>

using cl::ustring;
using namespace skinadapter;

namespace {

constexpr int kWatchMs = 1000;
constexpr int kWatchTries = 6;

// The watcher opens its watch on its own thread a little after it is made: a
// change made before that is not seen, so the change is made again (undone
// and redone) until the list shows it, a few times at most.
bool ChangeUntilSeen(const std::function<void()>& change, const std::function<void()>& undo,
                     const std::function<bool()>& seen) {
    for (int i = 0; i < kWatchTries; ++i) {
        if (i > 0) undo();
        change();
        if (wintest::PumpUntil(seen, kWatchMs)) return true;
    }
    return false;
}

bool Listed(const TbsSkinShellListView& list, const ustring& name) {
    const auto& entries = list.Entries();
    return std::any_of(entries.begin(), entries.end(),
                       [&](const skinadapter::ShellItem& item) { return item.Name == name; });
}

} // namespace

class ShellListLinksTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartShellFolders();
        tree.Folder(u"a\\b\\c");
        tree.File(u"a\\b\\one.sav");
        list = new TbsSkinShellListView(form.get());
        list->SetParent(form.get());
        list->SetBounds(210, 40, 280, 250);
        list->SetSkinData(&testing_support::ProgramSkin(2));
        box = new TbsSkinShellComboBox(form.get());
        box->SetParent(form.get());
        box->SetBounds(10, 10, 480, 22);
        box->SetSkinData(&testing_support::ProgramSkin(2));
        view = new TbsSkinShellTreeView(form.get());
        view->SetParent(form.get());
        view->SetBounds(10, 40, 195, 250);
        view->SetSkinData(&testing_support::ProgramSkin(2));
        form->Show();
        list->HandleNeeded();
        box->HandleNeeded();
        view->HandleNeeded();
    }
    void TearDown() override {
        form.reset();
        StopShellFolders();
    }
    void GoTo(const ustring& path) {
        const ShellItemIdList id = ItemIdListOfPath(path);
        list->GoToFolder(id.Get());
    }
    void Shoot(const char* name) {
        form->Repaint();
        EXPECT_TRUE(
            wintest::CaptureWhenStill(form->Handle()).SavePng(testing_support::ScreenshotPath("dialogs", name)));
    }

    cl::OleInitializer ole;
    shelltest::TempFolderTree tree{u"shell links"};
    wintest::FormPtr form{wintest::MakeShownForm(500, 300)};
    TbsSkinShellListView* list = nullptr;
    TbsSkinShellComboBox* box = nullptr;
    TbsSkinShellTreeView* view = nullptr;
};

namespace {

TEST_F(ShellListLinksTest, RootShowsItsFolderAndATextThatNamesNoneKeepsTheOld) {
    EXPECT_EQ(list->Root(), u"rfDesktop");
    list->SetRoot(tree.Root());
    EXPECT_TRUE(cl::AnsiSameText(list->Path(), tree.Root()));
    EXPECT_TRUE(Listed(*list, u"a"));
    EXPECT_THROW(list->SetRoot(tree.Path(u"missing")), cl::EInvalidPath);
    EXPECT_EQ(list->Root(), tree.Root());
    EXPECT_TRUE(cl::AnsiSameText(list->Path(), tree.Root()));
    // A linked tree takes the list's root.
    list->SetShellTreeView(view);
    EXPECT_EQ(view->Root(), tree.Root());
    list->SetRoot(tree.Path(u"a"));
    EXPECT_EQ(view->Root(), tree.Path(u"a"));
    ASSERT_NE(view->GetFirstNode(), nullptr);
    EXPECT_TRUE(cl::AnsiSameText(view->GetFirstNode()->Text(), u"a"));
}

// The shell runs "open" with the selected item's folder current; the
// program's folder comes back after it, also when the verb failed.
TEST_F(ShellListLinksTest, OpenRunsInTheItemsFolderAndGivesTheCurrentFolderBack) {
    GoTo(tree.Path(u"a\\b"));
    const auto& entries = list->Entries();
    const auto file = std::find_if(entries.begin(), entries.end(),
                                   [](const skinadapter::ShellItem& item) { return item.Name == u"one.sav"; });
    ASSERT_NE(file, entries.end());
    LVITEMW state{};
    state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    state.state = LVIS_SELECTED | LVIS_FOCUSED;
    ::SendMessageW(list->Handle(), LVM_SETITEMSTATE, static_cast<WPARAM>(file - entries.begin()),
                   reinterpret_cast<LPARAM>(&state));
    ASSERT_NE(list->SelectedEntry(), nullptr);
    const ustring before = cl::GetCurrentDir();
    for (const bool succeeded : {true, false}) {
        bool handled = false;
        list->ExecuteCommand(u"open", handled);
        EXPECT_FALSE(handled) << "the shell runs the verb";
        EXPECT_TRUE(cl::AnsiSameText(cl::ExcludeTrailingPathDelimiter(cl::GetCurrentDir()), tree.Path(u"a\\b")))
            << succeeded;
        list->CommandCompleted(u"open", succeeded);
        EXPECT_EQ(cl::GetCurrentDir(), before) << succeeded;
    }
}

TEST_F(ShellListLinksTest, EachLinkedControlMovesTheOthers) {
    GoTo(tree.Path(u"a\\b"));
    list->SetShellTreeView(view);
    list->SetShellComboBox(box);
    EXPECT_EQ(view->ShellListView(), list);
    EXPECT_EQ(box->ShellListView(), list);
    view->SetShellComboBox(box);
    EXPECT_EQ(box->ShellTreeView(), view);
    // Linking leaves the list where it was and brings the others there.
    EXPECT_TRUE(cl::AnsiSameText(list->Path(), tree.Path(u"a\\b")));
    EXPECT_TRUE(cl::AnsiSameText(view->Path(), tree.Path(u"a\\b")));
    EXPECT_TRUE(cl::AnsiSameText(box->Path(), tree.Path(u"a\\b")));
    // The list moves: the tree and the box follow.
    GoTo(tree.Path(u"a\\b\\c"));
    EXPECT_TRUE(cl::AnsiSameText(view->Path(), tree.Path(u"a\\b\\c")));
    EXPECT_TRUE(cl::AnsiSameText(box->Path(), tree.Path(u"a\\b\\c")));
    // The tree moves.
    view->SetPath(tree.Path(u"a"));
    EXPECT_TRUE(cl::AnsiSameText(list->Path(), tree.Path(u"a")));
    EXPECT_TRUE(cl::AnsiSameText(box->Path(), tree.Path(u"a")));
    // The box moves, as a pick does.
    box->SetPath(tree.Path(u"a\\b"));
    EXPECT_TRUE(cl::AnsiSameText(list->Path(), tree.Path(u"a\\b")));
    EXPECT_TRUE(cl::AnsiSameText(view->Path(), tree.Path(u"a\\b")));
    Shoot("shell_list_linked_tree_and_box.png");
    // Backspace in the list goes up and takes both along.
    list->SetFocus();
    testing_support::InjectKey(VK_BACK);
    EXPECT_TRUE(wintest::PumpUntil([&] { return cl::AnsiSameText(list->Path(), tree.Path(u"a")); }, 2000));
    EXPECT_TRUE(cl::AnsiSameText(view->Path(), tree.Path(u"a")));
    EXPECT_TRUE(cl::AnsiSameText(box->Path(), tree.Path(u"a")));
    // Unlinking clears both sides; a freed control is forgotten.
    list->SetShellTreeView(nullptr);
    EXPECT_EQ(view->ShellListView(), nullptr);
    delete box;
    EXPECT_EQ(list->ShellComboBox(), nullptr);
    EXPECT_EQ(view->ShellComboBox(), nullptr);
    GoTo(tree.Path(u"a\\b"));
    EXPECT_TRUE(cl::AnsiSameText(view->Path(), tree.Path(u"a"))) << "an unlinked tree stays";
}

// A root that names no folder is refused: the box keeps its root, its entries
// and the folder it shows, and takes a good root after it.
TEST_F(ShellListLinksTest, LookInBoxRefusesARootThatNamesNoFolderAndKeepsWhatItShows) {
    box->SetRoot(tree.Root());
    box->SetPath(tree.Path(u"a\\b"));
    const auto entries = [this] {
        std::vector<ustring> captions;
        for (int i = 0; i < box->Items().Count(); ++i) captions.push_back(box->Items().Get(i));
        return captions;
    };
    const std::vector<ustring> before = entries();
    ASSERT_FALSE(before.empty());
    EXPECT_THROW(box->SetRoot(tree.Path(u"missing")), cl::EInvalidPath);
    EXPECT_EQ(box->Root(), tree.Root());
    EXPECT_EQ(entries(), before);
    EXPECT_TRUE(cl::AnsiSameText(box->Path(), tree.Path(u"a\\b"))) << cl::Utf8Encode(box->Path());
    box->SetRoot(tree.Path(u"a"));
    EXPECT_EQ(box->Root(), tree.Path(u"a"));
    EXPECT_NE(entries(), before);
}

// Every entry owns a folder object whose level is its indent and whose
// parent is the folder of the entry it is listed under; a copy of the
// entries keeps that shape with folders of its own.
TEST_F(ShellListLinksTest, LookInEntriesHoldTheirFoldersUnderTheirParents) {
    const ShellItemIdList id = ItemIdListOfPath(tree.Path(u"a\\b"));
    box->FollowFolder(id.Get());
    const TbsItemsEx& items = box->ItemsEx();
    ASSERT_GT(items.Count(), 4);
    ASSERT_EQ(items.Count(), box->Items().Count());
    for (int i = 0; i < items.Count(); ++i) {
        const TbsItemEx& item = items[i];
        ASSERT_NE(item.Data, nullptr) << i;
        EXPECT_EQ(item.Caption, box->Items().Get(i));
        EXPECT_EQ(item.Data->Level(), item.Indent) << cl::Utf8Encode(item.Caption);
        if (item.Indent == 0) continue;
        const TbsShellFolder* parent = item.Data->Parent();
        ASSERT_NE(parent, nullptr) << i;
        // The entry it is listed under, an earlier one a level up.
        bool earlier = false;
        for (int j = 0; j < i; ++j) earlier |= items[j].Data.get() == parent;
        EXPECT_TRUE(earlier) << cl::Utf8Encode(item.Caption);
        EXPECT_EQ(parent->Level(), item.Indent - 1) << cl::Utf8Encode(item.Caption);
    }
    const TbsShellFolder& shown = *items[box->ItemIndex()].Data;
    EXPECT_TRUE(cl::AnsiSameText(shown.FullObjectName(), tree.Path(u"a\\b")));
    // Along the chain the parents are the folder's own ancestors.
    ASSERT_NE(shown.Parent(), nullptr);
    EXPECT_TRUE(cl::AnsiSameText(shown.Parent()->FullObjectName(), tree.Path(u"a")));
    ASSERT_NE(shown.Parent()->Parent(), nullptr);
    EXPECT_TRUE(cl::AnsiSameText(shown.Parent()->Parent()->FullObjectName(), tree.Root()));
    auto* other = new TbsSkinShellComboBox(form.get());
    other->SetParent(form.get());
    other->SetBounds(10, 270, 200, 22);
    other->SetItemsEx(items);
    ASSERT_EQ(other->ItemsEx().Count(), items.Count());
    for (int i = 0; i < items.Count(); ++i) {
        const TbsItemEx& copy = other->ItemsEx()[i];
        EXPECT_EQ(copy.Caption, items[i].Caption);
        EXPECT_EQ(copy.Indent, items[i].Indent);
        EXPECT_NE(copy.Data.get(), items[i].Data.get());
        EXPECT_TRUE(SameShellItem(copy.Data->AbsoluteID(), items[i].Data->AbsoluteID()));
        if (copy.Indent > 0) {
            // The parent is one of the copies, not of the box copied from.
            bool amongCopies = false;
            for (int j = 0; j < i; ++j) amongCopies |= other->ItemsEx()[j].Data.get() == copy.Data->Parent();
            EXPECT_TRUE(amongCopies) << i;
        }
    }
    EXPECT_EQ(other->Items().Count(), items.Count());
    EXPECT_EQ(other->ItemIndex(), 0);
}

TEST_F(ShellListLinksTest, AutoRefreshListsFilesThatAppearAndGoAndFollowsTheFolder) {
    GoTo(tree.Path(u"a\\b"));
    EXPECT_EQ(list->Notifier(), nullptr);
    list->SetAutoRefresh(true);
    ASSERT_NE(list->Notifier(), nullptr);
    EXPECT_TRUE(cl::AnsiSameText(list->Notifier()->Root(), tree.Path(u"a\\b")));
    const auto make = [&] { tree.File(u"a\\b\\new.sav"); };
    const auto remove = [&] { cl::DeleteFile(tree.Path(u"a\\b\\new.sav")); };
    EXPECT_TRUE(ChangeUntilSeen(make, remove, [&] { return Listed(*list, u"new.sav"); }));
    Shoot("shell_list_auto_refresh.png");
    EXPECT_TRUE(ChangeUntilSeen(remove, make, [&] { return !Listed(*list, u"new.sav"); }));
    // A new folder shown: the watcher follows it.
    GoTo(tree.Path(u"a"));
    ASSERT_NE(list->Notifier(), nullptr);
    EXPECT_TRUE(cl::AnsiSameText(list->Notifier()->Root(), tree.Path(u"a")));
    EXPECT_TRUE(ChangeUntilSeen([&] { tree.Folder(u"a\\later"); }, [&] { cl::RemoveDir(tree.Path(u"a\\later")); },
                                [&] { return Listed(*list, u"later"); }));
    // Outside the file system there is nothing to watch.
    const ShellItemIdList desktop = DesktopItemIdList();
    const ShellItemIdList computer = SpecialFolderItemIdList(CSIDL_DRIVES);
    list->GoToFolder(computer.Get());
    EXPECT_EQ(list->Notifier(), nullptr);
    list->SetAutoRefresh(false);
    GoTo(tree.Path(u"a"));
    EXPECT_EQ(list->Notifier(), nullptr);
}

struct GoneCase {
    const char* What;
    std::function<void(const shelltest::TempFolderTree&)> Change;
    const char16_t* Shown;
};

// The folder a\b\c shown goes: deleted, renamed, or with its parent.
std::vector<GoneCase> GoneCases() {
    return {
        {"deleted", [](const auto& t) { shelltest::RemoveTree(t.Path(u"a\\b\\c")); }, u"a\\b"},
        {"renamed",
         [](const auto& t) {
             ::MoveFileW(cl::WidePath(t.Path(u"a\\b\\c")).c_str(), cl::WidePath(t.Path(u"a\\b\\d")).c_str());
         },
         u"a\\b"},
        {"parent deleted", [](const auto& t) { shelltest::RemoveTree(t.Path(u"a\\b")); }, u"a"},
    };
}

// The shown folder deleted or renamed behind the list's back: F5 shows the
// nearest folder still there, deeper folders gone too.
TEST_F(ShellListLinksTest, AShownFolderDeletedOrRenamedGivesWayToItsNearestAncestor) {
    list->SetShellComboBox(box);
    for (const GoneCase& c : GoneCases()) {
        tree.Folder(u"a\\b\\c");
        GoTo(tree.Path(u"a\\b\\c"));
        ASSERT_TRUE(cl::AnsiSameText(list->Path(), tree.Path(u"a\\b\\c"))) << c.What;
        c.Change(tree);
        list->SetFocus();
        testing_support::InjectKey(VK_F5);
        EXPECT_TRUE(wintest::PumpUntil([&] { return cl::AnsiSameText(list->Path(), tree.Path(c.Shown)); }, 2000))
            << c.What << ": " << cl::Utf8Encode(list->Path());
        EXPECT_TRUE(cl::AnsiSameText(box->Path(), tree.Path(c.Shown))) << c.What;
        shelltest::RemoveTree(tree.Path(u"a\\b\\d"));
    }
}

// With AutoRefresh the list gives way by itself, without F5, and watches the
// folder it shows then. (A parent is renamed rather than deleted: a folder
// holding a watched one cannot be removed until the watch lets it go.)
TEST_F(ShellListLinksTest, AWatchedShownFolderThatGoesGivesWayByItself) {
    list->SetShellComboBox(box);
    list->SetAutoRefresh(true);
    std::vector<GoneCase> cases = GoneCases();
    cases.back() = {"parent renamed",
                    [](const auto& t) {
                        ::MoveFileW(cl::WidePath(t.Path(u"a\\b")).c_str(), cl::WidePath(t.Path(u"a\\e")).c_str());
                    },
                    u"a"};
    for (const GoneCase& c : cases) {
        tree.Folder(u"a\\b\\c");
        GoTo(tree.Path(u"a\\b\\c"));
        ASSERT_TRUE(cl::AnsiSameText(list->Path(), tree.Path(u"a\\b\\c"))) << c.What;
        ASSERT_NE(list->Notifier(), nullptr) << c.What;
        ASSERT_TRUE(wintest::PumpUntil(
            [&] { return cl::AnsiSameText(list->Notifier()->WatchedFolder(), tree.Path(u"a\\b\\c")); }, 2000))
            << c.What;
        c.Change(tree);
        EXPECT_TRUE(wintest::PumpUntil([&] { return cl::AnsiSameText(list->Path(), tree.Path(c.Shown)); }, 4000))
            << c.What << ": " << cl::Utf8Encode(list->Path());
        EXPECT_TRUE(cl::AnsiSameText(box->Path(), tree.Path(c.Shown))) << c.What;
        ASSERT_NE(list->Notifier(), nullptr) << c.What;
        EXPECT_TRUE(cl::AnsiSameText(list->Notifier()->Root(), tree.Path(c.Shown))) << c.What;
        shelltest::RemoveTree(tree.Path(u"a\\b\\d"));
        shelltest::RemoveTree(tree.Path(u"a\\e"));
    }
    Shoot("shell_list_watched_folder_gone.png");
}

} // namespace

// Files of one extension share the picture asked once for that extension;
// programs keep their own, and each row shows what the shell gives
// its item asked alone.
TEST_F(ShellListLinksTest, EachRowShowsThePictureTheShellGivesItsItem) {
    for (const char16_t* file : {u"a\\b\\two.sav", u"a\\b\\THREE.SAV", u"a\\b\\notes.txt", u"a\\b\\run.exe"})
        tree.File(file);
    GoTo(tree.Path(u"a\\b"));
    ASSERT_EQ(list->Entries().size(), 6u);
    for (const bool large : {false, true}) {
        list->SetStyle(large ? cl::vsIcon : cl::vsList);
        for (int i = 0; i < static_cast<int>(list->Entries().size()); ++i) {
            SCOPED_TRACE(cl::Utf8Encode(list->Entries()[static_cast<std::size_t>(i)].Name));
            EXPECT_EQ(list->Items(i)->ImageIndex(),
                      ShellIconIndex(list->Entries()[static_cast<std::size_t>(i)].Id.Get(), large));
        }
    }
    Shoot("shell-list-pictures");
}

// A folder renamed in place in the list shows its new name in the linked
// tree at once: the tree reads its selected node, the list's folder, again.
TEST_F(ShellListLinksTest, ARenameInTheListReadsTheLinkedTreesSelectedNodeAgain) {
    GoTo(tree.Path(u"a\\b"));
    list->SetShellTreeView(view);
    cl::TTreeNode* shown = view->Selected();
    ASSERT_NE(shown, nullptr);
    shown->Expand(false);
    const auto childNames = [&] {
        std::vector<ustring> names;
        cl::TTreeNode* node = view->Selected();
        for (int i = 0; node && i < node->Count(); ++i) names.push_back(node->Item(i)->Text());
        return names;
    };
    ASSERT_EQ(childNames(), std::vector<ustring>{u"c"});
    const auto& entries = list->Entries();
    const auto c =
        std::find_if(entries.begin(), entries.end(), [](const skinadapter::ShellItem& e) { return e.Name == u"c"; });
    ASSERT_NE(c, entries.end());
    const int row = static_cast<int>(c - entries.begin());
    list->SetFocus();
    const HWND box = reinterpret_cast<HWND>(::SendMessageW(list->Handle(), LVM_EDITLABELW, row, 0));
    ASSERT_NE(box, nullptr);
    ::SetWindowTextW(box, L"c renamed");
    // Leaving the box ends the renaming with its text.
    view->SetFocus();
    ASSERT_TRUE(wintest::PumpUntil([&] { return cl::DirectoryExists(tree.Path(u"a\\b\\c renamed")); }, 2000));
    EXPECT_EQ(childNames(), std::vector<ustring>{u"c renamed"});
}

namespace {

// A change of style repaints the whole list: the rows of the old style, drawn
// where the new one leaves room, would otherwise stay on the screen.
TEST_F(ShellListLinksTest, AChangeOfStyleRepaintsTheWholeList) {
    GoTo(tree.Path(u"a\\b"));
    const std::pair<cl::TViewStyle, cl::TViewStyle> changes[] = {
        {cl::vsReport, cl::vsSmallIcon}, {cl::vsReport, cl::vsIcon}, {cl::vsSmallIcon, cl::vsReport}};
    for (const auto& [from, to] : changes) {
        SCOPED_TRACE(static_cast<int>(to));
        list->SetStyle(from);
        ::UpdateWindow(list->Handle());
        list->SetStyle(to);
        RECT client{};
        ::GetClientRect(list->Handle(), &client);
        const cl::UniqueRegion whole(::CreateRectRgnIndirect(&client));
        const cl::UniqueRegion update(::CreateRectRgn(0, 0, 0, 0));
        ::GetUpdateRgn(list->Handle(), update.Get(), FALSE);
        EXPECT_TRUE(::EqualRgn(update.Get(), whole.Get()));
    }
}

// A letter no row's name begins with finds nothing: the first row keeps the
// focus and the selection, and the search ends with no result.
TEST_F(ShellListLinksTest, ALetterNoNameBeginsWithLeavesTheFirstRowWhereItWas) {
    tree.File(u"a\\b\\two.sav");
    GoTo(tree.Path(u"a\\b"));
    ASSERT_EQ(list->Entries().size(), 3u);
    list->SetFocus();
    LVITEMW mark{};
    mark.stateMask = LVIS_FOCUSED | LVIS_SELECTED;
    mark.state = LVIS_FOCUSED | LVIS_SELECTED;
    ::SendMessageW(list->Handle(), LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&mark));
    std::vector<int> answers;
    const cl::TLVOwnerDataFindEvent own = list->OnDataFind;
    list->OnDataFind = [&answers, own](cl::TObject* sender, const ustring& text, int start, bool wrap, int& found) {
        cl::CallOutLast(own, sender, text, start, wrap, found);
        answers.push_back(found);
    };
    ASSERT_TRUE(testing_support::KeysTaken({'Z'}));
    ASSERT_TRUE(wintest::PumpUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, std::vector<int>{-1});
    EXPECT_EQ(::SendMessageW(list->Handle(), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED), 0);
    EXPECT_EQ(list->ItemIndex(), 0);
}

// Back walks up a folder a call as far as the desktop, and there it stays,
// whether called or asked by Backspace.
TEST_F(ShellListLinksTest, BackStopsAtTheDesktop) {
    const auto names = [this] {
        std::vector<ustring> listed;
        for (const auto& entry : list->Entries()) listed.push_back(entry.Name);
        std::sort(listed.begin(), listed.end());
        return listed;
    };
    list->SetRoot(tree.Root());
    list->SetRoot(u"rfDesktop");
    const std::vector<ustring> desktop = names();
    ASSERT_FALSE(desktop.empty());
    const ustring desktopPath = list->Path();
    GoTo(tree.Path(u"a\\b"));
    int moves = 0;
    list->OnPathChanged = [&moves](cl::TObject*) { ++moves; };
    list->Back();
    ASSERT_EQ(moves, 1);
    EXPECT_TRUE(cl::AnsiSameText(list->Path(), tree.Path(u"a")));
    for (int up = 0, before = -1; up < 64 && moves != before; ++up) {
        before = moves;
        list->Back();
    }
    ASSERT_EQ(names(), desktop);
    ASSERT_EQ(list->Path(), desktopPath);
    struct Case {
        const char* name;
        std::function<void()> back;
    };
    const Case cases[]{
        {"called", [this] { list->Back(); }},
        {"Backspace",
         [this] {
             list->SetFocus();
             EXPECT_TRUE(testing_support::KeysTaken({VK_BACK}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = moves;
        c.back();
        EXPECT_EQ(moves, before);
        EXPECT_EQ(list->Path(), desktopPath);
        EXPECT_EQ(names(), desktop);
    }
}

} // namespace
