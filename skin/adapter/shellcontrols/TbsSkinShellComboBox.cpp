/*
 * Shows a folder inside the tree of its ancestors and keeps a linked shell list and shell tree on
 * the same folder. FollowFolder rebuilds the entries from the root's folders and the chain down to
 * the wanted folder; each entry that has an ID list gets a folder object, held in itemsEx_. A pick
 * goes through Chosen to MoveTo, which moves the views, then this box, then fires OnFolderChosen.
 * Views report their own moves through FollowItemIdList. The updating_ flag, set during these
 * changes, stops the calls that come back from starting another round.
 */
#include "skin/adapter/shellcontrols/TbsSkinShellComboBox.h"

#include "classlib/core/components/CallOut.h"
#include "skin/adapter/shellcontrols/TbsSkinShellListView.h"
#include "skin/adapter/shellcontrols/TbsSkinShellTreeView.h"

#include "classlib/core/ScopeGuard.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/text/StrUtils.h"
#include "skin/adapter/shell/ShellFolders.h"
#include "skin/adapter/shell/ShellItems.h"
#include "skin/adapter/shellcontrols/ShellControlLink.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/drawing/win/SkinDrawing.h"

#include <commctrl.h>

#include <algorithm>
#include <map>
#include <utility>

namespace skinadapter {

namespace {

LookInEntry LookInEntryOf(PCIDLIST_ABSOLUTE id, int indent) {
    return {ShellParsingName(id), ShellDisplayName(id), indent};
}

} // namespace

TbsSkinShellComboBox::TbsSkinShellComboBox(cl::TComponent* owner) : skincontrols::TbsSkinComboBox(owner) {
    SetSkinDataName(u"combobox");
    SetDropDownCount(10);
    List().ItemIndent = [this](int index) {
        // Each level moves the text one kIndentStep to the right, after the room for the icon;
        // OnDrawItemGlyph below uses the same step, so the two must change together.
        return index >= 0 && index < EntryCount() ? itemsEx_[index].Indent * kIndentStep + kIconRoom : 0;
    };
    List().OnDrawItemGlyph = [this](int index, cl::TCanvas& canvas, const skincontrols::ListItemFace& face) {
        if (index >= 0 && index < EntryCount())
            DrawEntryIcon(index, canvas, 2 + itemsEx_[index].Indent * kIndentStep, face.Size.cy);
    };
    OnComboBoxDrawItem = [this](cl::TObject*, cl::TCanvas& canvas, int index, int, int, const cl::TRect& room,
                                cl::TOwnerDrawState) { DrawShownEntry(index, canvas, room); };
    OnChange = [this](cl::TObject*) { Chosen(); };
    // The box reports a pick from its open list just before the list counts
    // as closed: the choice waits for the close.
    OnCloseUp = [this](cl::TObject*) {
        // A close without a pick leaves the flag unset and changes nothing.
        if (!choicePending_) return;
        choicePending_ = false;
        Chosen();
    };
}

TbsSkinShellComboBox::~TbsSkinShellComboBox() {
    SetShellListView(nullptr);
    SetShellTreeView(nullptr);
}

void TbsSkinShellComboBox::SetShellListView(TbsSkinShellListView* value) {
    // The code after this check uses value, so ExchangeShellLink has to return false for a null
    // one.
    if (!ExchangeShellLink(this, listView_, value, &TbsSkinShellListView::ShellComboBox,
                           &TbsSkinShellListView::SetShellComboBox))
        return;
    // The list takes over this box's root before it is linked back to the box.
    value->SetRoot(root_);
    value->SetShellComboBox(this);
}
void TbsSkinShellComboBox::SetShellTreeView(TbsSkinShellTreeView* value) {
    if (!ExchangeShellLink(this, treeView_, value, &TbsSkinShellTreeView::ShellComboBox,
                           &TbsSkinShellTreeView::SetShellComboBox))
        return;
    value->SetRoot(root_);
    value->SetShellComboBox(this);
}
void TbsSkinShellComboBox::Notification(cl::TComponent* component, cl::TOperation operation) {
    skincontrols::TbsSkinComboBox::Notification(component, operation);
    if (operation != cl::opRemove) return;
    if (component == listView_) listView_ = nullptr;
    if (component == treeView_) treeView_ = nullptr;
}

// The root folder, its folders, and under a desktop root the computer's drives
// under the computer.
std::vector<TbsSkinShellComboBox::Entry> TbsSkinShellComboBox::RootEntries() {
    std::vector<Entry> root;
    cl::ustring text = root_;
    ShellItemIdList top = ResolveRootPath(text, root_);
    // The next line moves top into the first entry, but its children are still to be listed, so a
    // copy is kept.
    const ShellItemIdList parentOfTop = CopyItemIdList(top.Get());
    // Braces are evaluated from left to right, so the texts are read from top before it is moved
    // away. The entries below rely on the same order.
    root.push_back({LookInEntryOf(top.Get(), 0), std::move(top)});
    const bool desktop = cl::AnsiSameText(root_, kDesktopRoot);
    // For any other root this stays empty, so no child counts as the computer and the entries stop
    // at level 1.
    const ShellItemIdList computer = desktop ? SpecialFolderItemIdList(CSIDL_DRIVES) : ShellItemIdList();
    const SHCONTF flags = ShellContentFlags(objectTypes_);
    for (ShellItem& child : ShellChildren(parentOfTop.Get(), flags)) {
        const bool isComputer = computer && SameShellItem(child.Id.Get(), computer.Get());
        // Children of the root are at level 1, the drives under the computer at level 2.
        root.push_back({{ShellParsingName(child.Id.Get()), child.Name, 1}, std::move(child.Id)});
        if (!isComputer) continue;
        for (ShellItem& drive : ShellChildren(computer.Get(), flags))
            root.push_back({{ShellParsingName(drive.Id.Get()), drive.Name, 2}, std::move(drive.Id)});
    }
    return root;
}

void TbsSkinShellComboBox::SetRoot(const cl::ustring& value) {
    if (cl::AnsiSameText(value, root_)) return;
    // A refused root leaves the old one in place, with the entries it lists.
    auto keepOld = cl::MakeScopeGuard([this, old = root_] { root_ = old; });
    root_ = value;
    // No folder is given, so the box goes back to the root's own entries.
    FollowFolder(nullptr);
    keepOld.Dismiss();
}

void TbsSkinShellComboBox::SetObjectTypes(TShellObjectTypes value) {
    if (value == objectTypes_) return;
    objectTypes_ = value;
    // SelectedFolder points into an entry that FollowFolder clears, so the rebuild needs its own
    // copy.
    const ShellItemIdList shown = CopyItemIdList(SelectedFolder());
    FollowFolder(shown.Get());
}

cl::ustring TbsSkinShellComboBox::Path() {
    PCIDLIST_ABSOLUTE folder = SelectedFolder();
    return folder ? ShellParsingName(folder) : cl::ustring();
}

void TbsSkinShellComboBox::SetPath(const cl::ustring& value) {
    const ShellItemIdList folder = ItemIdListOfPath(value);
    MoveTo(folder.Get());
}

void TbsSkinShellComboBox::FollowFolder(PCIDLIST_ABSOLUTE folder) {
    // Selecting an entry below can fire OnChange, which leads to Chosen; the flag makes that call
    // return. The guard sets it to false and not to its former value, so these sections must not
    // be nested.
    updating_ = true;
    const cl::ScopeGuard done([this] { updating_ = false; });
    std::vector<Entry> root = RootEntries();
    std::map<cl::ustring, ShellItemIdList> ids;
    std::vector<LookInEntry> rootLooks;
    for (Entry& entry : root) rootLooks.push_back(entry.Look);
    // The chain: the desktop, every ancestor, the folder itself, each one
    // level deeper than the one before, counted from the root.
    std::vector<LookInEntry> chain;
    const int rootDepth = root.empty() ? 0 : ItemIdDepth(reinterpret_cast<const ItemIdBytes*>(root[0].Id.Get()));
    // The level is worked out before the new entry is added. With a root depth of 1, the chain's
    // first three folders get levels 0, 0 and 1; with a depth of 0 they get 0, 1 and 2.
    const auto level = [&chain, rootDepth] { return std::max(0, static_cast<int>(chain.size()) - rootDepth); };
    const auto* bytes = reinterpret_cast<const ItemIdBytes*>(folder);
    for (ItemIdBytes* ancestor : AncestorItemIdLists(bytes, ShellItemIdAllocator())) {
        // The wrapper takes over the raw list, which then lives in ids.
        ShellItemIdList id(reinterpret_cast<PIDLIST_ABSOLUTE>(ancestor));
        chain.push_back(LookInEntryOf(id.Get(), level()));
        ids.emplace(chain.back().Key, std::move(id));
    }
    // An ID list whose first size is 0 is the desktop itself; neither it nor a null folder adds an
    // entry here.
    if (folder && folder->mkid.cb != 0) {
        chain.push_back(LookInEntryOf(folder, level()));
        ids.emplace(chain.back().Key, CopyItemIdList(folder));
    }
    // emplace keeps what a key already has, so a folder found in both the chain and the root keeps
    // the chain's ID list.
    for (Entry& entry : root) ids.emplace(entry.Look.Key, std::move(entry.Id));
    const LookInList list = ChainLookIn(std::move(rootLooks), chain);
    itemsEx_.Clear();
    for (const LookInEntry& look : list.Entries) {
        auto found = ids.find(look.Key);
        if (found == ids.end()) {
            // Without an ID list the entry is just a caption: no icon, no folder, and picking it
            // does nothing.
            itemsEx_.AddItem(look.Caption, -1, -1, look.Indent, nullptr);
            continue;
        }
        // The folder of the nearest entry above, one level up, is the parent.
        const TbsShellFolder* parent = nullptr;
        // After rows at levels 0, 1, 2, 1, a new entry at level 2 finds the fourth row as its
        // parent, not the second. Level 0 finds none and its parent stays null.
        for (int i = itemsEx_.Count() - 1; i >= 0 && !parent; --i)
            if (itemsEx_[i].Indent == look.Indent - 1) parent = itemsEx_[i].Data.get();
        auto folderObject = std::make_unique<TbsShellFolder>(parent, found->second.Get());
        const int icon = folderObject->ImageIndex(false);
        const int open = folderObject->ImageIndex(false, true);
        itemsEx_.AddItem(look.Caption, icon, open, look.Indent, std::move(folderObject));
    }
    // The captions must be in Items before an index is selected, and in the same order as
    // itemsEx_, since one index serves both.
    CopyCaptionsToItems();
    SetItemIndex(list.Selected >= 0 ? list.Selected : 0);
    Invalidate();
}

void TbsSkinShellComboBox::FollowItemIdList(PCIDLIST_ABSOLUTE folder) {
    // A view moved by this box reports back here; MoveTo rebuilds the box itself afterwards.
    if (updating_) return;
    // A folder that is shown already needs no rebuild. Unlike MoveTo, this way neither moves the
    // views nor fires OnFolderChosen.
    if (PCIDLIST_ABSOLUTE shown = SelectedFolder(); shown && folder && SameShellItem(shown, folder)) return;
    FollowFolder(folder);
}

void TbsSkinShellComboBox::CopyCaptionsToItems() {
    Items().Clear();
    for (int i = 0; i < itemsEx_.Count(); ++i) Items().Add(itemsEx_[i].Caption);
}

void TbsSkinShellComboBox::SetItemsEx(const TbsItemsEx& value) {
    updating_ = true;
    const cl::ScopeGuard done([this] { updating_ = false; });
    itemsEx_.Assign(value);
    CopyCaptionsToItems();
    // The first entry is selected, but with updating_ set this does not count as the user's
    // choice.
    SetItemIndex(itemsEx_.Count() > 0 ? 0 : -1);
    Invalidate();
}

PCIDLIST_ABSOLUTE TbsSkinShellComboBox::SelectedFolder() {
    const int index = ItemIndex();
    if (index < 0 || index >= EntryCount() || !itemsEx_[index].Data) return nullptr;
    // The pointer belongs to the entry and ends with it; callers that rebuild the entries copy it
    // first.
    return itemsEx_[index].Data->AbsoluteID();
}

std::vector<LookInEntry> TbsSkinShellComboBox::Entries() const {
    std::vector<LookInEntry> looks;
    for (int i = 0; i < itemsEx_.Count(); ++i) {
        const TbsItemEx& item = itemsEx_[i];
        looks.push_back({item.Data ? item.Data->PathName() : cl::ustring(), item.Caption, item.Indent});
    }
    return looks;
}

void TbsSkinShellComboBox::DrawEntryIcon(int index, cl::TCanvas& canvas, int x, int rowHeight) const {
    const int icon = itemsEx_[index].ImageIndex;
    const HIMAGELIST images = SystemImageList(false);
    if (icon < 0 || !images) return;
    // These sizes stay in use if the image list cannot give its own. A 16 pixel icon in a row of
    // 20 is drawn 2 pixels down.
    int w = 16, h = 16;
    ::ImageList_GetIconSize(images, &w, &h);
    ::ImageList_Draw(images, icon, canvas.Handle(), x, (rowHeight - h) / 2, ILD_TRANSPARENT);
}

// The shown entry in the closed box: its picture, then its caption, ended
// whole when the box is too narrow for it.
void TbsSkinShellComboBox::DrawShownEntry(int index, cl::TCanvas& canvas, const cl::TRect& room) const {
    if (index < 0 || index >= EntryCount() || room.IsEmpty()) return;
    cl::TRect text = room;
    if (!ToolButtonStyle()) {
        const HDC dc = canvas.Handle();
        // DrawEntryIcon centres from y = 0, so the origin is moved to the room's corner for the
        // icon and put back before the text is drawn.
        POINT old{};
        ::SetViewportOrgEx(dc, room.Left + 2, room.Top, &old);
        DrawEntryIcon(index, canvas, 0, room.Height());
        ::SetViewportOrgEx(dc, old.x, old.y, nullptr);
        // The limit at the right edge keeps the text's width from going negative in a narrow box.
        // In tool button style there is no icon and the caption gets the whole room.
        text.Left = std::min(room.Right, room.Left + 2 + kIconRoom);
    }
    const cl::ustring shown = FitLookInCaption(itemsEx_[index].Caption, text.Width() - 2,
                                               [&canvas](cl::ustring_view t) { return canvas.TextWidth(t); });
    skincore::DrawVCenteredTextOffset(canvas, shown, text, 0);
}

void TbsSkinShellComboBox::Chosen() {
    // Selections made by the box itself while it rebuilds end here.
    if (updating_) return;
    if (DroppedDown()) {
        choicePending_ = true;
        return;
    }
    PCIDLIST_ABSOLUTE folder = SelectedFolder();
    if (!folder) return;
    // Following the pick rebuilds the entries this one lives in: work on a copy.
    const ShellItemIdList chosen = CopyItemIdList(folder);
    // The copy must last until MoveTo returns, because OnFolderChosen still receives it after the
    // entries are rebuilt.
    MoveTo(chosen.Get());
}

void TbsSkinShellComboBox::MoveTo(PCIDLIST_ABSOLUTE chosen) {
    {
        updating_ = true;
        // The flag covers just the two views and is off again before FollowFolder, which sets and
        // clears it itself.
        const cl::ScopeGuard done([this] { updating_ = false; });
        if (treeView_) treeView_->SelectItemIdList(chosen);
        if (listView_) listView_->FollowItemIdList(chosen);
    }
    FollowFolder(chosen);
    // The event comes last, when the views and this box have all been moved.
    cl::CallOutLast(OnFolderChosen, chosen);
}

} // namespace skinadapter
