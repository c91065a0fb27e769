// The file list's own events under every action a handler may take
// (tests/support/gui/HandlerTable.h), each raised by the input that raises it
// for a user: a folder entered by a double click or Enter, Backspace going up,
// F5 listing the folder again, a row selected by a click, the Down key or a
// typed letter, a file chosen by a double click or Enter, and the rows the
// control asks for to paint. The list shows a folder of a temporary tree, is
// skinned by the stage's skin data and linked to a look-in box and a tree,
// which the delete of another object deletes. Afterwards a list still there
// shows the folder its input went to, and its rows are that folder's entries.
#include "skin/adapter/shellcontrols/TbsSkinShellListView.h"

#include "classlib/core/components/CallOut.h"
#include "classlib/gui/ole/OleInitializer.h"
#include "classlib/text/StrUtils.h"
#include "classlib/text/Utf8.h"
#include "classlib/text/win/WideText.h"
#include "skin/adapter/shell/ShellFolders.h"
#include "skin/adapter/shellcontrols/TbsSkinShellComboBox.h"
#include "skin/adapter/shellcontrols/TbsSkinShellTreeView.h"
#include "tests/skin/adapter/shell/TempFolderTree.h"
#include "tests/skin/controls/SkinHandlerStage.h"
#include "tests/support/gui/HandlerTable.h"
#include "tests/support/gui/WinTestSupport.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

using skinadapter::TbsSkinShellComboBox;
using skinadapter::TbsSkinShellListView;
using skinadapter::TbsSkinShellTreeView;

namespace {

using handlertable::HandlerAction;
using handlertable::HandlerGesture;
using handlertable::HandlerStage;

// The cell under way: its folders, the list it made with the controls linked
// to it, and the folder the row's input takes the list to (one cell runs at a
// time).
struct ShellListCell {
    const shelltest::TempFolderTree* tree = nullptr; // not owned
    TbsSkinShellListView* list = nullptr; // not owned; named only while alive says so
    cl::Survival alive;
    TbsSkinShellComboBox* box = nullptr; // not owned; named only while linked says so
    TbsSkinShellTreeView* view = nullptr; // not owned
    cl::Survival linked;
    cl::ustring shownAfter;
};

ShellListCell& Cell() {
    static ShellListCell cell;
    return cell;
}

// The tree every cell starts from. The list shows "a": a folder with a
// folder of its own (entered twice over by a double click on the first row)
// and two files. The tree's top holds a folder and a file beside "a".
void MakeFolders(const shelltest::TempFolderTree& tree) {
    tree.Folder(u"a\\inner\\deeper");
    tree.File(u"a\\inner\\deeper\\deepest.sav");
    tree.File(u"a\\inner\\deep.sav");
    tree.File(u"a\\one.sav");
    tree.File(u"a\\two.sav");
    tree.Folder(u"b");
    tree.File(u"top.sav");
}

// The names the disk holds in the folder, as the list shows them: sorted
// without regard to case, as names on this file system are.
std::vector<cl::ustring> NamesOnDisk(const cl::ustring& folder) {
    std::vector<cl::ustring> names;
    WIN32_FIND_DATAW data{};
    const HANDLE find = ::FindFirstFileW(cl::WidePath(folder + u"\\*").c_str(), &data);
    if (find == INVALID_HANDLE_VALUE) return names;
    do {
        const cl::ustring name = cl::FromWide(data.cFileName);
        if (name != u"." && name != u"..") names.push_back(cl::AnsiLowerCase(name));
    } while (::FindNextFileW(find, &data));
    ::FindClose(find);
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<cl::ustring> NamesListed(const TbsSkinShellListView& list) {
    std::vector<cl::ustring> names;
    for (const skinadapter::ShellItem& item : list.Entries()) names.push_back(cl::AnsiLowerCase(item.Name));
    std::sort(names.begin(), names.end());
    return names;
}

// The look-in box and the tree the list is linked to, on the other form,
// which no action frees, and owned by no one: the delete of another object
// deletes both, and the cell's end whatever is left.
void LinkBoxAndTree(HandlerStage& stage, TbsSkinShellListView& list) {
    auto* box = new TbsSkinShellComboBox(nullptr);
    box->SetParent(stage.otherForm);
    box->SetBounds(4, 4, 200, 22);
    auto* view = new TbsSkinShellTreeView(nullptr);
    view->SetParent(stage.otherForm);
    view->SetBounds(4, 30, 200, 150);
    box->HandleNeeded();
    view->HandleNeeded();
    list.SetShellComboBox(box);
    list.SetShellTreeView(view);
    Cell().box = box;
    Cell().view = view;
    Cell().linked = cl::Survival{box, view};
    const auto deleted = std::make_shared<bool>(false);
    skintest::StageParts().deleteReferred = [box, view, deleted] {
        *deleted = true;
        delete box;
        delete view;
    };
    stage.cleanUps.push_back([box, view, deleted] {
        if (*deleted) return;
        delete box;
        delete view;
    });
}

// How the row's input reaches the list.
enum class Input {
    DoubleClickFolder, // two clicks on the first row, a folder
    DoubleClickFile, // two clicks on the second row, a file
    EnterOnFolder, // Enter with the first row selected
    EnterOnFile, // Enter with the second row selected
    Backspace, // up to the tree's top
    F5, // the folder listed again
    ClickRow, // a click on the second row, nothing selected before
    DownKey, // the Down arrow from the first row, focused but not selected
    TypedLetter, // T, the first letter of the third row's name
};

// The folder the input shows, relative to the tree's top (empty: the top).
const char16_t* ShownAfter(Input input) {
    switch (input) {
    case Input::DoubleClickFolder:
    case Input::EnterOnFolder:
        return u"a\\inner";
    case Input::Backspace:
        return u"";
    default:
        return u"a";
    }
}

cl::TPoint RowCentre(TbsSkinShellListView& list, int row) {
    RECT label{LVIR_LABEL, 0, 0, 0};
    ::SendMessageW(list.Handle(), LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&label));
    return handlertable::CentreOf(cl::Rect(label.left, label.top, label.right, label.bottom));
}

void SelectRow(TbsSkinShellListView& list, int row) {
    LVITEMW mark{};
    mark.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    mark.state = LVIS_SELECTED | LVIS_FOCUSED;
    ::SendMessageW(list.Handle(), LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&mark));
}

handlertable::HandlerMaker MakeList(Input input) {
    return [input](HandlerStage& stage, HandlerGesture& gesture) -> cl::TComponent* {
        ShellListCell& cell = Cell();
        auto* list = new TbsSkinShellListView(stage.container);
        list->SetParent(stage.container);
        list->SetBounds(10, 10, 260, 160);
        list->SetSkinData(skintest::StageSkin());
        list->HandleNeeded();
        LinkBoxAndTree(stage, *list);
        const skinadapter::ShellItemIdList shown = skinadapter::ItemIdListOfPath(cell.tree->Path(u"a"));
        list->GoToFolder(shown.Get());
        EXPECT_EQ(NamesListed(*list), (std::vector<cl::ustring>{u"inner", u"one.sav", u"two.sav"}));
        const cl::ustring after = ShownAfter(input);
        cell.list = list;
        cell.alive = cl::Survival{list};
        cell.shownAfter = after.empty() ? cell.tree->Root() : cell.tree->Path(after);
        switch (input) {
        case Input::DoubleClickFolder:
        case Input::DoubleClickFile:
            gesture.What = HandlerGesture::DoubleClick;
            gesture.From = RowCentre(*list, input == Input::DoubleClickFolder ? 0 : 1);
            break;
        case Input::ClickRow:
            gesture.What = HandlerGesture::Click;
            gesture.From = RowCentre(*list, 1);
            break;
        case Input::EnterOnFolder:
        case Input::EnterOnFile:
            SelectRow(*list, input == Input::EnterOnFolder ? 0 : 1);
            gesture.What = HandlerGesture::Keys;
            gesture.Key = VK_RETURN;
            break;
        case Input::Backspace:
            gesture.What = HandlerGesture::Keys;
            gesture.Key = VK_BACK;
            break;
        case Input::F5:
            gesture.What = HandlerGesture::Keys;
            gesture.Key = VK_F5;
            break;
        case Input::DownKey:
            list->FocusFirstRow();
            gesture.What = HandlerGesture::Keys;
            gesture.Key = VK_DOWN;
            break;
        case Input::TypedLetter:
            gesture.What = HandlerGesture::Keys;
            gesture.Key = 'T';
            break;
        }
        return list;
    };
}

// The handler the row hangs on the event: the action, and then the list must
// still be there, whatever the action released (its free waits until nothing
// on the stack works on it).
template <class Event>
handlertable::HandlerHook HookShell(Event TbsSkinShellListView::*event) {
    return [event](cl::TComponent& raiser, std::function<void()> fire) {
        static_cast<TbsSkinShellListView&>(raiser).*event = [fire = std::move(fire)](auto&&...) {
            fire();
            EXPECT_TRUE(Cell().alive) << "the list was freed inside its own handler";
        };
    };
}

const std::vector<std::size_t> kShellSizes =
    skintest::WithSkinSize({sizeof(TbsSkinShellListView), sizeof(TbsSkinShellComboBox), sizeof(TbsSkinShellTreeView)});

const handlertable::HandlerRow kShellListRows[] = {
    {"OnPathChanged by a double click on a folder", MakeList(Input::DoubleClickFolder),
     HookShell(&TbsSkinShellListView::OnPathChanged), kShellSizes},
    // Enter comes to a folder just entered with nothing selected.
    {"OnPathChanged by Enter on a folder", MakeList(Input::EnterOnFolder),
     HookShell(&TbsSkinShellListView::OnPathChanged), kShellSizes, 1, false},
    {"OnPathChanged by Backspace", MakeList(Input::Backspace), HookShell(&TbsSkinShellListView::OnPathChanged),
     kShellSizes},
    // The row clicked again is the one selected already.
    {"OnSelectionChange by a click on a row", MakeList(Input::ClickRow),
     HookShell(&TbsSkinShellListView::OnSelectionChange), kShellSizes, 1, false},
    {"OnSelectionChange by the Down key", MakeList(Input::DownKey), HookShell(&TbsSkinShellListView::OnSelectionChange),
     kShellSizes},
    // The letter typed again finds the row it found.
    {"OnSelectionChange by a typed letter", MakeList(Input::TypedLetter),
     HookShell(&TbsSkinShellListView::OnSelectionChange), kShellSizes, 1, false},
    {"OnFileChosen by a double click on a file", MakeList(Input::DoubleClickFile),
     HookShell(&TbsSkinShellListView::OnFileChosen), kShellSizes},
    {"OnFileChosen by Enter on a file", MakeList(Input::EnterOnFile), HookShell(&TbsSkinShellListView::OnFileChosen),
     kShellSizes},
    {"OnAddFolder by a double click on a folder", MakeList(Input::DoubleClickFolder),
     HookShell(&TbsSkinShellListView::OnAddFolder), kShellSizes},
    {"OnAddFolder by Backspace", MakeList(Input::Backspace), HookShell(&TbsSkinShellListView::OnAddFolder),
     kShellSizes},
    {"OnAddFolder by F5", MakeList(Input::F5), HookShell(&TbsSkinShellListView::OnAddFolder), kShellSizes},
    {"OnRowAsked by the paint the Down key causes", skintest::ThenPaints(MakeList(Input::DownKey)),
     HookShell(&TbsSkinShellListView::OnRowAsked), kShellSizes},
    {"OnRowAsked by the listing Backspace shows", skintest::ThenPaints(MakeList(Input::Backspace)),
     HookShell(&TbsSkinShellListView::OnRowAsked), kShellSizes},
};

class ShellListHandlerTable : public skintest::SkinHandlerTable {
protected:
    void SetUp() override {
        skinadapter::StartShellFolders();
        MakeFolders(tree_);
        Cell() = {};
        Cell().tree = &tree_;
    }
    void TearDown() override {
        Cell() = {};
        skinadapter::StopShellFolders();
    }

    cl::OleInitializer ole_;
    shelltest::TempFolderTree tree_{u"shell list handlers"};
};

// A list still there shows the folder its input went to, whole: its rows are
// that folder's entries, its selection one of them, and the controls linked
// to it show the same folder.
void ExpectListSane(HandlerAction action) {
    ShellListCell& cell = Cell();
    EXPECT_EQ(static_cast<bool>(cell.alive), !handlertable::FreesTheRaiser(action))
        << "the list is freed exactly when it or what holds it was released";
    if (!cell.alive) return;
    TbsSkinShellListView& list = *cell.list;
    EXPECT_TRUE(cl::AnsiSameText(list.Path(), cell.shownAfter))
        << cl::Utf8Encode(list.Path()) << " instead of " << cl::Utf8Encode(cell.shownAfter);
    EXPECT_EQ(NamesListed(list), NamesOnDisk(list.Path()));
    EXPECT_EQ(list.ItemCount(), static_cast<int>(list.Entries().size()));
    EXPECT_LT(list.ItemIndex(), list.ItemCount());
    // The linked look-in box and tree followed it.
    if (!cell.linked) return;
    EXPECT_TRUE(cl::AnsiSameText(cell.box->Path(), list.Path())) << cl::Utf8Encode(cell.box->Path());
    EXPECT_TRUE(cl::AnsiSameText(cell.view->Path(), list.Path())) << cl::Utf8Encode(cell.view->Path());
}

TEST_P(ShellListHandlerTable, TheProgramGoesOnAndTheListShowsOneFolderWhole) {
    const HandlerAction action = std::get<1>(GetParam());
    Play([action](HandlerStage&) { ExpectListSane(action); });
}

INSTANTIATE_TEST_SUITE_P(EveryEventAndAction, ShellListHandlerTable,
                         handlertable::HandlerCases(kShellListRows, skintest::EveryAction()),
                         handlertable::HandlerCaseName);

} // namespace
