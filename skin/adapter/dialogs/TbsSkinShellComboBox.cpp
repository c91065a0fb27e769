#include "skin/adapter/dialogs/TbsSkinShellComboBox.h"

#include "classlib/core/ScopeGuard.h"
#include "skin/adapter/shell/ShellItems.h"

#include <map>

namespace skinadapter {

namespace {

constexpr SHCONTF kFolderItems = SHCONTF_FOLDERS;

LookInEntry LookOf(PCIDLIST_ABSOLUTE id, int indent) {
    return {ShellParsingName(id), ShellDisplayName(id), indent};
}

} // namespace

TbsSkinShellComboBox::TbsSkinShellComboBox(cl::TComponent* owner) : skincontrols::TbsSkinComboBox(owner) {
    SetSkinDataName(u"combobox");
    SetDropDownCount(10);
    List().ItemIndent = [this](int index) {
        return index >= 0 && index < static_cast<int>(entries_.size()) ? entries_[index].Look.Indent * kIndentStep : 0;
    };
    OnChange = [this](cl::TObject*) { Chosen(); };
}

// The desktop, its folders, and the computer's drives under the computer.
std::vector<TbsSkinShellComboBox::Entry> TbsSkinShellComboBox::RootEntries() {
    std::vector<Entry> root;
    ShellItemIdList desktop = DesktopItemIdList();
    root.push_back({LookOf(desktop.Get(), 0), std::move(desktop)});
    const ShellItemIdList computer = SpecialFolderItemIdList(CSIDL_DRIVES);
    for (ShellItem& child : ShellChildren(nullptr, kFolderItems)) {
        const bool isComputer = computer && SameShellItem(child.Id.Get(), computer.Get());
        root.push_back({{ShellParsingName(child.Id.Get()), child.Name, 1}, std::move(child.Id)});
        if (!isComputer) continue;
        for (ShellItem& drive : ShellChildren(computer.Get(), kFolderItems))
            root.push_back({{ShellParsingName(drive.Id.Get()), drive.Name, 2}, std::move(drive.Id)});
    }
    return root;
}

void TbsSkinShellComboBox::FollowFolder(PCIDLIST_ABSOLUTE folder) {
    updating_ = true;
    const cl::ScopeGuard done([this] { updating_ = false; });
    std::vector<Entry> root = RootEntries();
    std::map<cl::ustring, ShellItemIdList> ids;
    std::vector<LookInEntry> rootLooks;
    for (Entry& entry : root) {
        rootLooks.push_back(entry.Look);
        ids.emplace(entry.Look.Key, std::move(entry.Id));
    }
    // The chain: the desktop, every ancestor, the folder itself.
    std::vector<LookInEntry> chain;
    const auto* bytes = reinterpret_cast<const ItemIdBytes*>(folder);
    for (ItemIdBytes* ancestor : AncestorItemIdLists(bytes, ShellItemIdAllocator())) {
        ShellItemIdList id(reinterpret_cast<PIDLIST_ABSOLUTE>(ancestor));
        chain.push_back(LookOf(id.Get(), static_cast<int>(chain.size())));
        ids.emplace(chain.back().Key, std::move(id));
    }
    if (folder && folder->mkid.cb != 0) {
        chain.push_back(LookOf(folder, static_cast<int>(chain.size())));
        ids.emplace(chain.back().Key, CopyItemIdList(folder));
    }
    const LookInList list = ChainLookIn(std::move(rootLooks), chain);
    entries_.clear();
    Items().Clear();
    for (const LookInEntry& look : list.Entries) {
        auto found = ids.find(look.Key);
        ShellItemIdList id = found != ids.end() ? CopyItemIdList(found->second.Get()) : ShellItemIdList();
        entries_.push_back({look, std::move(id)});
        Items().Add(look.Caption);
    }
    SetItemIndex(list.Selected >= 0 ? list.Selected : 0);
    Invalidate();
}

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

void TbsSkinShellComboBox::Chosen() {
    if (updating_ || DroppedDown()) return;
    PCIDLIST_ABSOLUTE folder = SelectedFolder();
    if (!folder || !OnFolderChosen) return;
    // The owner's list follows and calls FollowFolder back, which rebuilds
    // the entries this one lives in: hand over a copy.
    const ShellItemIdList chosen = CopyItemIdList(folder);
    OnFolderChosen(chosen.Get());
}

} // namespace skinadapter
