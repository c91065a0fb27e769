/*
 * Fills a look-in combo box with shell folders and reports the one the user picks. RootEntries
 * lists the fixed part, and FollowFolder merges the shown folder's ancestors into it and rebuilds
 * entries_, whose index is also the item index of the box. A pick runs through Chosen, which waits
 * while the list is still open and stays quiet while updating_ marks a rebuild. The handler
 * normally moves a file list, which calls FollowFolder back.
 */
#include "skin/adapter/dialogs/TbsSkinShellComboBox.h"

#include "classlib/core/ScopeGuard.h"
#include "classlib/text/StrUtils.h"
#include "skin/adapter/shell/FolderGlyphs.h"
#include "skin/adapter/shell/ShellFolders.h"
#include "skin/adapter/shell/ShellItems.h"
#include "skin/core/bitmaps/TbsBitmap.h"

#include <commctrl.h>

#include <algorithm>
#include <map>

namespace skinadapter {

namespace {

LookInEntry LookInEntryOf(PCIDLIST_ABSOLUTE id, int indent) {
    return {ShellParsingName(id), ShellDisplayName(id), indent};
}

} // namespace

TbsSkinShellComboBox::TbsSkinShellComboBox(cl::TComponent* owner) : skincontrols::TbsSkinComboBox(owner) {
    SetSkinDataName(u"combobox");
    SetDropDownCount(10);
    // The text starts after the nesting and the icon's room: a drive at level 2 is moved 2 * 8 =
    // 16 pixels plus kIconRoom. Its icon, drawn below, starts at 2 + 16 = 18.
    List().ItemIndent = [this](int index) {
        return index >= 0 && index < static_cast<int>(entries_.size())
                   ? entries_[index].Look.Indent * kIndentStep + kIconRoom
                   : 0;
    };
    List().OnDrawItemGlyph = [this](int index, cl::TCanvas& canvas, const skincontrols::ListItemFace& face) {
        if (index >= 0 && index < static_cast<int>(entries_.size()))
            DrawEntryIcon(index, canvas, 2 + entries_[index].Look.Indent * kIndentStep, face.Size.cy);
    };
    OnChange = [this](cl::TObject*) { Chosen(); };
    // The box reports a pick from its open list just before the list counts
    // as closed: the choice waits for the close.
    OnCloseUp = [this](cl::TObject*) {
        // Closing the list without a pick leaves nothing pending, so nothing is reported.
        if (!choicePending_) return;
        choicePending_ = false;
        Chosen();
    };
}

// The root folder, its folders, and under a desktop root the computer's drives
// under the computer.
std::vector<TbsSkinShellComboBox::Entry> TbsSkinShellComboBox::RootEntries() {
    std::vector<Entry> root;
    cl::ustring text = root_;
    ShellItemIdList top = ResolveRootPath(text, root_);
    // A copy, because top is moved into the first entry on the next line while its children are
    // still to be listed.
    const ShellItemIdList parentOfTop = CopyItemIdList(top.Get());
    root.push_back({LookInEntryOf(top.Get(), 0), std::move(top)});
    const bool desktop = cl::AnsiSameText(root_, kDesktopRoot);
    const ShellItemIdList computer = desktop ? SpecialFolderItemIdList(CSIDL_DRIVES) : ShellItemIdList();
    const SHCONTF flags = ShellContentFlags(objectTypes_);
    for (ShellItem& child : ShellChildren(parentOfTop.Get(), flags)) {
        // Compared before the push below moves child.Id away. Within that push the braces evaluate
        // left to right, so the parsing name is also read before the move.
        const bool isComputer = computer && SameShellItem(child.Id.Get(), computer.Get());
        root.push_back({{ShellParsingName(child.Id.Get()), child.Name, 1}, std::move(child.Id)});
        if (!isComputer) continue;
        for (ShellItem& drive : ShellChildren(computer.Get(), flags))
            root.push_back({{ShellParsingName(drive.Id.Get()), drive.Name, 2}, std::move(drive.Id)});
    }
    return root;
}

// RootEntries reads root_, so the new value must be in place before the rebuild. When the rebuild
// throws, the old root goes back and the caller gets the exception.
void TbsSkinShellComboBox::SetRoot(const cl::ustring& value) {
    if (cl::AnsiSameText(value, root_)) return;
    const cl::ustring old = root_;
    root_ = value;
    try {
        FollowFolder(nullptr);
    } catch (...) {
        root_ = old;
        throw;
    }
}

void TbsSkinShellComboBox::SetObjectTypes(TShellObjectTypes value) {
    if (value == objectTypes_) return;
    objectTypes_ = value;
    // The rebuild clears the entries that own the selected id, so the folder to select again is
    // held as a copy.
    const ShellItemIdList shown = CopyItemIdList(SelectedFolder());
    FollowFolder(shown.Get());
}

cl::ustring TbsSkinShellComboBox::Path() {
    PCIDLIST_ABSOLUTE folder = SelectedFolder();
    return folder ? ShellParsingName(folder) : cl::ustring();
}

// Unlike FollowFolder, this reports the folder to the owner, just as a pick by the user does.
void TbsSkinShellComboBox::SetPath(const cl::ustring& value) {
    const ShellItemIdList folder = ItemIdListOfPath(value);
    FollowFolder(folder.Get());
    if (OnFolderChosen) OnFolderChosen(folder.Get());
}

// Entries are gathered in three steps: the root list, the chain down to the folder, and the merge
// by ChainLookIn. Ids travel apart from the looks, in a map by key, and are joined to them again
// at the end. With a null folder the chain gets no entry for the folder itself.
void TbsSkinShellComboBox::FollowFolder(PCIDLIST_ABSOLUTE folder) {
    // SetItemIndex below can fire OnChange; the flag makes Chosen ignore it. The guard clears the
    // flag on an exception too, or later picks would be dropped.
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
    // With a root two levels below the desktop, chain sizes 0, 1, 2 and 3 give levels 0, 0, 0 and
    // 1: whatever lies above the root stays at 0.
    const auto level = [&chain, rootDepth] { return std::max(0, static_cast<int>(chain.size()) - rootDepth); };
    const auto* bytes = reinterpret_cast<const ItemIdBytes*>(folder);
    for (ItemIdBytes* ancestor : AncestorItemIdLists(bytes, ShellItemIdAllocator())) {
        // Takes over the raw list at once, so it is freed with the map.
        ShellItemIdList id(reinterpret_cast<PIDLIST_ABSOLUTE>(ancestor));
        chain.push_back(LookInEntryOf(id.Get(), level()));
        ids.emplace(chain.back().Key, std::move(id));
    }
    // An empty id list is the desktop, which adds no entry of its own here.
    if (folder && folder->mkid.cb != 0) {
        chain.push_back(LookInEntryOf(folder, level()));
        ids.emplace(chain.back().Key, CopyItemIdList(folder));
    }
    // emplace keeps what is already there, so a folder in both lists keeps the id from the chain.
    for (Entry& entry : root) ids.emplace(entry.Look.Key, std::move(entry.Id));
    const LookInList list = ChainLookIn(std::move(rootLooks), chain);
    entries_.clear();
    Items().Clear();
    for (const LookInEntry& look : list.Entries) {
        auto found = ids.find(look.Key);
        ShellItemIdList id = found != ids.end() ? CopyItemIdList(found->second.Get()) : ShellItemIdList();
        // An entry without an id gets icon -1, which DrawEntryIcon skips.
        const int icon = found != ids.end() ? ShellIconIndex(id.Get(), false) : -1;
        entries_.push_back({look, std::move(id), icon});
        Items().Add(look.Caption);
    }
    SetItemIndex(list.Selected >= 0 ? list.Selected : 0);
    Invalidate();
}

// The pointer belongs to entries_ and dies with the next FollowFolder; copy it to keep it longer.
PCIDLIST_ABSOLUTE TbsSkinShellComboBox::SelectedFolder() {
    const int index = ItemIndex();
    if (index < 0 || index >= static_cast<int>(entries_.size())) return nullptr;
    return entries_[index].Id.Get();
}

std::vector<LookInEntry> TbsSkinShellComboBox::Entries() const {
    std::vector<LookInEntry> looks;
    for (const Entry& entry : entries_) looks.push_back(entry.Look);
    return looks;
}

void TbsSkinShellComboBox::DrawEntryIcon(int index, cl::TCanvas& canvas, int x, int rowHeight) const {
    const int icon = entries_[static_cast<std::size_t>(index)].Icon;
    const HIMAGELIST images = SystemImageList(false);
    if (icon < 0 || !images) return;
    // The icon is centred in the row: 16 pixels high in a row of 20 starts at 2.
    int w = 16, h = 16;
    ::ImageList_GetIconSize(images, &w, &h);
    ::ImageList_Draw(images, icon, canvas.Handle(), x, (rowHeight - h) / 2, ILD_TRANSPARENT);
}

void TbsSkinShellComboBox::DrawDefaultImage(skincore::TbsBitmap& target) {
    // The base draws first, so the icon lands on top of the finished face.
    skincontrols::TbsSkinComboBox::DrawDefaultImage(target);
    DrawShownIcon(target);
}

void TbsSkinShellComboBox::DrawSkinImage(skincore::TbsBitmap& target) {
    skincontrols::TbsSkinComboBox::DrawSkinImage(target);
    DrawShownIcon(target);
}

// The shown entry's picture before its text.
void TbsSkinShellComboBox::DrawShownIcon(skincore::TbsBitmap& target) {
    const int shown = ShownIndex();
    if (ToolButtonStyle() || shown < 0 || shown >= static_cast<int>(entries_.size())) return;
    const cl::TRect item = ItemRect();
    if (item.Width() <= kIconRoom + 4 || item.Height() <= 2) return;
    const cl::TPoint at = OpenGlyphRoom(target.Canvas(), item, kIconRoom);
    const HDC dc = target.Canvas().Handle();
    // DrawEntryIcon takes no top position, so the origin of the device context is moved to the
    // icon's place and put back afterwards.
    POINT old{};
    ::SetViewportOrgEx(dc, at.X, at.Y, &old);
    DrawEntryIcon(shown, target.Canvas(), 0, item.Height());
    ::SetViewportOrgEx(dc, old.x, old.y, nullptr);
}

void TbsSkinShellComboBox::Chosen() {
    if (updating_) return;
    if (DroppedDown()) {
        choicePending_ = true;
        return;
    }
    PCIDLIST_ABSOLUTE folder = SelectedFolder();
    if (!folder || !OnFolderChosen) return;
    // The owner's list follows and calls FollowFolder back, which rebuilds
    // the entries this one lives in: hand over a copy.
    const ShellItemIdList chosen = CopyItemIdList(folder);
    OnFolderChosen(chosen.Get());
}

} // namespace skinadapter
