#include "skin/adapter/shellcontrols/TbsSkinShellListView.h"

#include "classlib/core/Exception.h"
#include "classlib/core/ScopeGuard.h"
#include "classlib/core/components/CallOut.h"
#include "classlib/gui/handles/UniqueHandle.h"
#include "classlib/io/Paths.h"
#include "classlib/text/LocaleText.h"
#include "classlib/text/StrUtils.h"
#include "classlib/text/win/WideText.h"
#include "skin/adapter/dialogs/DialogOwnTexts.h"
#include "skin/adapter/dialogs/TbsSkinMessage.h"
#include "skin/adapter/model/dialogs/FileMask.h"
#include "skin/adapter/shell/FolderFileFacts.h"
#include "skin/adapter/shell/ShellFolders.h"
#include "skin/adapter/shell/TbsShellChangeNotifier.h"
#include "skin/adapter/shell/TbsShellFolder.h"
#include "skin/adapter/shellcontrols/ShellControlLink.h"
#include "skin/adapter/shellcontrols/TbsSkinShellComboBox.h"
#include "skin/adapter/shellcontrols/TbsSkinShellTreeView.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/strings/TbsResourceStrData.h"

#include <shellapi.h>
#include <windowsx.h>

#include <algorithm>
#include <numeric>
#include <utility>

namespace skinadapter {

namespace {

// What the details view sorts an entry by, before its facts are read: the
// kind, the name and its place in the shell's listing.
ShellEntryKeys ListingKeys(const ShellItem& item, int shellOrder) {
    ShellEntryKeys keys;
    keys.IsFolder = item.IsFolder;
    keys.Name = item.Name;
    keys.ShellOrder = shellOrder;
    return keys;
}

bool ShellRowPassesMask(const ShellItem& item, const FileMask& mask) {
    if (item.IsFolder) return true;
    if (item.Path.empty()) return mask.Takes(item.Name, true);
    return mask.Takes(cl::ExtractFileName(item.Path), false);
}

struct ShellColumn {
    const char16_t* Key;
    const char16_t* Fallback;
    int Chars; // width in "X" widths
    cl::TAlignment Alignment;
};

constexpr ShellColumn kFileColumns[] = {
    {u"FLV_NAME", u"Name", 25, cl::taLeftJustify},
    {u"FLV_SIZE", u"Size", 10, cl::taRightJustify},
    {u"FLV_TYPE", u"Type", 10, cl::taLeftJustify},
    {u"FLV_MODIFIED", u"Modified", 14, cl::taLeftJustify},
};

// Whether a file shows its type's picture, shared by every file of its
// extension: programs, icons, cursors and links carry their own.
bool SharesExtensionIcon(const ShellItem& item) {
    if (item.IsFolder || item.Path.empty()) return false;
    const cl::ustring extension = cl::AnsiLowerCase(cl::ExtractFileExt(item.Path));
    for (const char16_t* own :
         {u".exe", u".ico", u".cur", u".ani", u".lnk", u".url", u".pif", u".scf", u".msc", u".cpl", u".dll"})
        if (extension == own) return false;
    return true;
}

} // namespace

// The platform goes on with a key, click or paint after a handler of the list
// took it from the user: the focus leaving one row and the selection coming
// to the next are two notices of one key, and a paint asks for each row it
// draws. A listing goes on with the entries after the one asked about, and a
// move tells of the folder shown after listing it. None of what follows in
// the same pass reaches a handler of a list that is going, hidden or
// disabled; the listing takes the rest of its entries by the mask alone, so
// that the rows stay those of the folder shown. A list that was not with the
// user as the pass began (a dialog's, before its form shows) raises as ever.
class TbsSkinShellListView::Pass {
public:
    explicit Pass(TbsSkinShellListView& list) : list_(list), alive_{&list} { ++list.passDepth_; }
    ~Pass() {
        if (!alive_) return;
        if (--list_.passDepth_ == 0) list_.takenInPass_ = false;
    }
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;

private:
    TbsSkinShellListView& list_;
    const cl::Survival alive_;
};

template <class Event, class... Args>
bool TbsSkinShellListView::Raise(const Event& event, Args&&... args) {
    if (!event) return true;
    if (takenInPass_ && TakenFromUser()) return true;
    const bool withUser = !TakenFromUser();
    const cl::Survival self{this};
    if (!cl::CallOut(self, event, std::forward<Args>(args)...)) return false;
    if (withUser && passDepth_ > 0 && TakenFromUser()) takenInPass_ = true;
    return true;
}

void TbsSkinShellListView::Fire(const cl::TNotifyEvent& event) {
    static_cast<void>(Raise(event, this));
}

TbsSkinShellListView::TbsSkinShellListView(cl::TComponent* owner) : skincontrols::TbsSkinCustomListView(owner) {
    SetOwnerData(true);
    SetHideSelection(false);
    // Labels are edited to rename items.
    SetReadOnly(false);
    UseSystemImages();
    SetViewStyle(cl::vsList);
    OnData = [this](cl::TObject*, cl::TListItem* item) { RowData(item); };
    OnDataFind = [this](cl::TObject*, const cl::ustring& text, int start, bool wrap, int& found) {
        FindRow(text, start, wrap, found);
    };
    OnChange = [this](cl::TObject*, cl::TListItem*, cl::TItemChange change) {
        if (change == cl::ctState) Fire(OnSelectionChange);
    };
}

TbsSkinShellListView::~TbsSkinShellListView() {
    notifier_.reset();
    SetShellTreeView(nullptr);
    SetShellComboBox(nullptr);
    SetSmallImages(nullptr);
    SetLargeImages(nullptr);
}

// The rows show the shell's own pictures: the system image lists, shared.
void TbsSkinShellListView::UseSystemImages() {
    for (const bool large : {false, true}) {
        const HIMAGELIST list = SystemImageList(large);
        if (!list) continue;
        cl::TImageList& images = large ? largeImages_ : smallImages_;
        images.SetShareImages(true);
        images.SetHandle(list);
        if (large)
            SetLargeImages(&images);
        else
            SetSmallImages(&images);
    }
}

void TbsSkinShellListView::CreateHandleDone() {
    skincontrols::TbsSkinCustomListView::CreateHandleDone();
    // The system lists draw on the row's own background.
    for (cl::TImageList* images : {&smallImages_, &largeImages_})
        if (images->HandleAllocated()) ::ImageList_SetBkColor(images->Handle(), CLR_NONE);
    rowsMeasured_ = false;
    MeasureRowsOnce();
    if (focusFirstRow_) FocusFirstRow();
}

// The platform's list view, in the list style, measures the label of every
// row to size its column: once at its first paint with rows, and again at
// each change into the list style. It asks for each row's text to do so,
// which for a large folder costs more than all the rest of showing it. That
// measuring is done over one row, and the list sizes its column from the
// names itself (FitListColumn). The small-icon style keeps the platform's
// measure, by which it lays its rows out.
void TbsSkinShellListView::WithOneRow(const std::function<void()>& measure) {
    const int count = ItemCount();
    if (!HandleAllocated() || count < 2) {
        measure();
        return;
    }
    // Fewer rows drop the marks of those beyond; they are put back.
    std::vector<int> selected;
    for (int i = -1;
         (i = static_cast<int>(::SendMessageW(Handle(), LVM_GETNEXTITEM, static_cast<WPARAM>(i), LVNI_SELECTED))) >= 0;)
        selected.push_back(i);
    const int focused =
        static_cast<int>(::SendMessageW(Handle(), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
    SetItemCount(1);
    measure();
    SetItemCount(count);
    LVITEMW mark{};
    mark.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    for (const int i : selected) {
        mark.state = LVIS_SELECTED | (i == focused ? LVIS_FOCUSED : 0);
        ::SendMessageW(Handle(), LVM_SETITEMSTATE, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&mark));
    }
    if (focused >= 0 && std::find(selected.begin(), selected.end(), focused) == selected.end()) {
        mark.state = LVIS_FOCUSED;
        ::SendMessageW(Handle(), LVM_SETITEMSTATE, static_cast<WPARAM>(focused), reinterpret_cast<LPARAM>(&mark));
    }
}

// The first paint with rows, done where no one sees it.
void TbsSkinShellListView::MeasureRowsOnce() {
    if (rowsMeasured_ || !HandleAllocated() || ItemCount() == 0 || ViewStyle() != cl::vsList) return;
    rowsMeasured_ = true;
    WithOneRow([this] {
        // A memory device context starts with a bitmap of one pixel.
        const cl::UniqueMemoryDC dc(::CreateCompatibleDC(nullptr));
        ::SendMessageW(Handle(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc.Get()), PRF_CLIENT);
    });
    FitListColumn();
}

void TbsSkinShellListView::SetObjectTypes(TShellObjectTypes value) {
    if (value == objectTypes_) return;
    objectTypes_ = value;
    if (folder_) Fill();
}

void TbsSkinShellListView::GoToFolder(PCIDLIST_ABSOLUTE folder) {
    if (updating_ || (folder_ && SameShellItem(folder_.Get(), folder))) return;
    const Pass pass(*this);
    {
        updating_ = true;
        const cl::ScopeGuard done([this] { updating_ = false; });
        folder_ = CopyItemIdList(folder);
        rootFolder_ = std::make_unique<TbsShellFolder>(nullptr, folder_.Get(), BindShellFolder(folder_.Get()));
        notifier_.reset();
        SyncLinkedControls();
        Fill();
        if (ViewStyle() == cl::vsReport) BuildColumns();
        if (autoRefresh_) MakeNotifier();
    }
    Fire(OnPathChanged);
}

void TbsSkinShellListView::SetRoot(const cl::ustring& value) {
    if (cl::AnsiSameText(value, root_)) return;
    cl::ustring text = value;
    const ShellItemIdList top = ResolveRootPath(text, root_);
    root_ = text;
    if (treeView_) treeView_->SetRoot(root_);
    GoToFolder(top.Get());
}

// The tree selects the folder shown and the look-in box lists its chain.
void TbsSkinShellListView::SyncLinkedControls() {
    if (!folder_) return;
    if (treeView_) treeView_->SelectItemIdList(folder_.Get());
    if (comboBox_) comboBox_->FollowItemIdList(folder_.Get());
}

void TbsSkinShellListView::SetShellTreeView(TbsSkinShellTreeView* value) {
    if (!ExchangeShellLink(this, treeView_, value, &TbsSkinShellTreeView::ShellListView,
                           &TbsSkinShellTreeView::SetShellListView))
        return;
    value->SetRoot(root_);
    // The tree shows this list's folder before it links back, so the list stays.
    if (folder_) value->SelectItemIdList(folder_.Get());
    value->SetShellListView(this);
}
void TbsSkinShellListView::SetShellComboBox(TbsSkinShellComboBox* value) {
    if (!ExchangeShellLink(this, comboBox_, value, &TbsSkinShellComboBox::ShellListView,
                           &TbsSkinShellComboBox::SetShellListView))
        return;
    value->SetRoot(root_);
    value->SetShellListView(this);
    if (folder_) value->FollowItemIdList(folder_.Get());
}
void TbsSkinShellListView::Notification(cl::TComponent* component, cl::TOperation operation) {
    skincontrols::TbsSkinCustomListView::Notification(component, operation);
    if (operation != cl::opRemove) return;
    if (component == treeView_) treeView_ = nullptr;
    if (component == comboBox_) comboBox_ = nullptr;
}

void TbsSkinShellListView::SetAutoRefresh(bool value) {
    autoRefresh_ = value;
    notifier_.reset();
    if (value) MakeNotifier();
}

// Watches the shown folder alone, not its sub-folders; a folder outside the
// file system has nothing to watch.
void TbsSkinShellListView::MakeNotifier() {
    const cl::ustring path = Path();
    if (path.empty()) return;
    notifier_ = std::make_unique<TbsShellChangeNotifier>();
    notifier_->SetWatchSubTree(false);
    notifier_->SetRoot(path);
    notifier_->SetOnChange([this] { Refresh(); });
}

bool TbsSkinShellListView::ShownFolderGone() const {
    const cl::ustring path = Path();
    return !path.empty() && !cl::DirectoryExists(path);
}

cl::ustring TbsSkinShellListView::Path() const {
    return folder_ ? ShellFileSystemPath(folder_.Get()) : cl::ustring();
}

void TbsSkinShellListView::SetMask(const cl::ustring& mask) {
    if (mask == mask_) return;
    mask_ = mask;
    if (folder_) Fill();
}

void TbsSkinShellListView::SetStyle(cl::TViewStyle style) {
    if (style == cl::vsList && ViewStyle() != cl::vsList)
        WithOneRow([this] { SetViewStyle(cl::vsList); });
    else
        SetViewStyle(style);
    if (style == cl::vsReport) BuildColumns();
    if (style == cl::vsList) FitListColumn();
    UpDateScrollBars();
    // The platform's list keeps what it drew in the old style where the new
    // one draws nothing (the rows of the details below the icons).
    if (HandleAllocated()) ::InvalidateRect(Handle(), nullptr, TRUE);
}

void TbsSkinShellListView::Back() {
    if (!folder_ || folder_.Get()->mkid.cb == 0) return;
    const ShellItemIdList parent = ParentItemIdList(folder_.Get());
    GoToFolder(parent.Get());
}

void TbsSkinShellListView::Refresh() {
    if (ShownFolderGone()) {
        cl::ustring up = Path();
        while (!up.empty() && !cl::DirectoryExists(up)) {
            const cl::ustring parent =
                cl::ExcludeTrailingPathDelimiter(cl::ExtractFilePath(cl::ExcludeTrailingPathDelimiter(up)));
            if (parent == up) break;
            up = parent;
        }
        const ShellItemIdList ancestor =
            up.empty() || !cl::DirectoryExists(up) ? DesktopItemIdList() : ItemIdListOfPath(up);
        GoToFolder(ancestor.Get());
        return;
    }
    const int selected = ItemIndex();
    SetItemIndex(-1);
    Fill();
    if (selected >= 0 && selected < ItemCount()) SetItemIndex(selected);
}

void TbsSkinShellListView::Fill() {
    extensionIcons_.clear();
    entries_.clear();
    details_.clear();
    const FileMask mask(mask_);
    const Pass pass(*this);
    for (ShellItem& item : ShellChildren(folder_.Get(), ShellContentFlags(objectTypes_))) {
        bool canAdd = ShellRowPassesMask(item, mask);
        if (!Raise(OnAddFolder, item, canAdd)) return;
        if (canAdd) entries_.push_back(std::move(item));
    }
    // Folders first; within each kind the shell's order stays.
    std::stable_partition(entries_.begin(), entries_.end(), [](const ShellItem& item) { return item.IsFolder; });
    details_.clear();
    details_.resize(entries_.size());
    for (std::size_t i = 0; i < entries_.size(); ++i) details_[i].Keys = ListingKeys(entries_[i], static_cast<int>(i));
    factsRead_ = typesRead_ = false;
    sort_ = {};
    BeginUpdate();
    SetItemIndex(-1);
    SetItemCount(static_cast<int>(entries_.size()));
    MeasureRowsOnce();
    EndUpdate();
    FitListColumn();
    if (HandleAllocated()) Invalidate();
    UpDateScrollBars();
}

// In list style the one column is as wide as the longest name and a margin.
void TbsSkinShellListView::FitListColumn() {
    if (ViewStyle() != cl::vsList || !HandleAllocated() || entries_.empty()) return;
    const auto longest = std::max_element(entries_.begin(), entries_.end(), [](const ShellItem& a, const ShellItem& b) {
        return a.Name.size() < b.Name.size();
    });
    Canvas().Font().Assign(Font());
    const int width = Canvas().TextWidth(longest->Name) + 32;
    ::SendMessageW(Handle(), LVM_SETCOLUMNWIDTH, 0, width);
}

void TbsSkinShellListView::BuildColumns() {
    BeginUpdate();
    ClearColumns();
    Canvas().Font().Assign(Font());
    const int x = std::max(1, Canvas().TextWidth(u"X"));
    // The shell's own detail columns where the folder has them.
    const std::vector<ShellDetailColumn> shell =
        folder_ ? ShellDetailColumns(folder_.Get()) : std::vector<ShellDetailColumn>();
    const bool shellColumns = !shell.empty();
    for (const ShellDetailColumn& c : shell) {
        cl::TListColumn* column = AddColumn();
        column->SetCaption(c.Caption);
        column->SetWidth(c.Chars * x);
        column->SetAlignment(c.Format == LVCFMT_RIGHT    ? cl::taRightJustify
                             : c.Format == LVCFMT_CENTER ? cl::taCenter
                                                         : cl::taLeftJustify);
    }
    const skincore::TbsResourceStrData* strings = SkinData() ? SkinData()->ResourceStrData() : nullptr;
    const bool files = folder_ && !Path().empty();
    for (const ShellColumn& c : kFileColumns) {
        if (shellColumns) break;
        cl::TListColumn* column = AddColumn();
        column->SetCaption(strings ? strings->GetResStr(c.Key) : cl::ustring(c.Fallback));
        column->SetWidth(c.Chars * x);
        column->SetAlignment(c.Alignment);
        if (!files) break; // outside the file system only the names
    }
    for (Details& d : details_) d.Object.reset();
    EndUpdate();
    RowsChanged();
}

// The keys a sort by the column needs beyond the names, read for every row
// at once the first time they are needed after a listing: sizes and times by
// one listing of the folder, types by one look-up per extension. A file gone
// since the listing sorts with an unknown size and time.
void TbsSkinShellListView::ReadSortKeys(int column) {
    if ((column == 1 || column == 3) && !factsRead_) {
        factsRead_ = true;
        std::vector<cl::ustring> paths;
        paths.reserve(entries_.size());
        for (const ShellItem& item : entries_) paths.push_back(item.Path);
        const std::vector<FileFacts> facts = ReadFileFacts(paths);
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            details_[i].Keys.Size = entries_[i].IsFolder ? -1 : facts[i].Size;
            details_[i].Keys.Modified = static_cast<double>(facts[i].Written);
        }
    }
    if (column == 2 && !typesRead_) {
        typesRead_ = true;
        FileTypeNames types;
        for (std::size_t i = 0; i < entries_.size(); ++i)
            details_[i].Keys.TypeText = types.Of(entries_[i].Path, entries_[i].IsFolder);
    }
}

int TbsSkinShellListView::IconOf(int index, bool large) {
    Details& d = details_[static_cast<std::size_t>(index)];
    int& icon = large ? d.LargeIcon : d.SmallIcon;
    if (icon != -2) return icon;
    const ShellItem& item = entries_[static_cast<std::size_t>(index)];
    if (!SharesExtensionIcon(item)) return icon = ShellIconIndex(item.Id.Get(), large);
    const auto key = std::make_pair(cl::AnsiLowerCase(cl::ExtractFileExt(item.Path)), large);
    const auto known = extensionIcons_.find(key);
    if (known != extensionIcons_.end()) return icon = known->second;
    icon = ShellIconIndex(item.Id.Get(), large);
    extensionIcons_.emplace(key, icon);
    return icon;
}

void TbsSkinShellListView::RowData(cl::TListItem* item) {
    const int index = item->Index();
    if (index < 0 || index >= static_cast<int>(entries_.size())) return;
    if (!Raise(OnRowAsked, index)) return;
    item->SetCaption(entries_[static_cast<std::size_t>(index)].Name);
    item->SetImageIndex(IconOf(index, ViewStyle() == cl::vsIcon));
    if (ViewStyle() == cl::vsReport && ColumnCount() > 1) AddDetailTexts(index, item);
}

// The columns after the name, as the entry's shell object reads them from the
// shown folder; a file gone since the listing, or one the shell tells nothing
// of, shows none.
void TbsSkinShellListView::AddDetailTexts(int index, cl::TListItem* item) {
    if (!rootFolder_) return;
    Details& d = details_[static_cast<std::size_t>(index)];
    if (!d.Object)
        d.Object =
            std::make_unique<TbsShellFolder>(rootFolder_.get(), entries_[static_cast<std::size_t>(index)].Id.Get());
    try {
        d.Object->LoadColumnDetails(*rootFolder_, Handle(), ColumnCount());
        for (int column = 1; column < ColumnCount(); ++column) item->SubItems().Add(d.Object->DetailText(column));
    } catch (const cl::Exception&) {
        item->SubItems().Clear();
    }
}

// Typing a name's first letters finds the next entry that starts with them.
void TbsSkinShellListView::FindRow(const cl::ustring& text, int start, bool wrap, int& found) {
    found = -1;
    const int count = static_cast<int>(entries_.size());
    if (start < 0 || count == 0) return;
    const cl::ustring wanted = cl::AnsiUpperCase(text);
    for (int n = 0; n < count; ++n) {
        int i = start + n;
        if (i >= count) {
            if (!wrap) return;
            i -= count;
        }
        if (cl::AnsiUpperCase(entries_[static_cast<std::size_t>(i)].Name).rfind(wanted, 0) == 0) {
            found = i;
            return;
        }
    }
}

void TbsSkinShellListView::ColClick(cl::TListColumn* column) {
    skincontrols::TbsSkinCustomListView::ColClick(column);
    for (int i = 0; i < ColumnCount(); ++i)
        if (Columns(i) == column) SortByColumn(ColumnCount() < 4 ? 0 : i);
}

void TbsSkinShellListView::SortByColumn(int column) {
    sort_.Click(column);
    // The keys are read before sorting, so the comparison itself never
    // touches the disk.
    ReadSortKeys(sort_.Column());
    std::vector<std::size_t> order(entries_.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    const auto compareText = [](cl::ustring_view a, cl::ustring_view b) { return cl::LocaleCompareText(a, b); };
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return CompareShellEntries(details_[a].Keys, details_[b].Keys, sort_.Column(), sort_.Descending(),
                                   compareText) < 0;
    });
    std::vector<ShellItem> entries;
    std::vector<Details> details;
    for (const std::size_t i : order) {
        entries.push_back(std::move(entries_[i]));
        details.push_back(std::move(details_[i]));
    }
    entries_ = std::move(entries);
    details_ = std::move(details);
    RowsChanged();
}

// Every row may show another entry, or more of it. The control answers from
// the row it read last until it reads another, so row 0 is read afresh (the
// row is forgotten first in case it was the one) before the rows on screen
// are drawn again; forgetting every row would measure each of them.
void TbsSkinShellListView::RowsChanged() {
    if (ItemCount() > 0) {
        UpdateItems(0, 0);
        Items(0);
    }
    if (HandleAllocated()) ::InvalidateRect(Handle(), nullptr, TRUE);
}

cl::ustring TbsSkinShellListView::SelectedFile() {
    const ShellItem* item = SelectedEntry();
    return item && !item->IsFolder ? item->Path : cl::ustring();
}

std::vector<cl::ustring> TbsSkinShellListView::SelectedFiles() {
    std::vector<cl::ustring> files;
    if (!HandleAllocated()) return files;
    int index = -1;
    while ((index = static_cast<int>(
                ::SendMessageW(Handle(), LVM_GETNEXTITEM, static_cast<WPARAM>(index), LVNI_SELECTED))) >= 0) {
        if (index >= static_cast<int>(entries_.size())) break;
        const ShellItem& item = entries_[static_cast<std::size_t>(index)];
        if (!item.IsFolder && !item.Path.empty()) files.push_back(item.Path);
    }
    return files;
}

void TbsSkinShellListView::RenameSelected() {
    const int index = HandleAllocated() ? ItemIndex() : -1;
    if (index < 0) return;
    SetFocus();
    ::SendMessageW(Handle(), LVM_EDITLABELW, static_cast<WPARAM>(index), 0);
}

void TbsSkinShellListView::RenameEntryNamed(const cl::ustring& name) {
    for (int i = 0; i < static_cast<int>(entries_.size()); ++i) {
        if (entries_[static_cast<std::size_t>(i)].Name != name) continue;
        SetItemIndex(i);
        ::SendMessageW(Handle(), LVM_ENSUREVISIBLE, static_cast<WPARAM>(i), FALSE);
        RenameSelected();
        return;
    }
}

// The end of renaming in place: the shell renames the item, and the entry
// takes its new list, name and path. A name the shell refuses raises.
void TbsSkinShellListView::Edit(cl::TListItem* item, cl::ustring& text) {
    skincontrols::TbsSkinCustomListView::Edit(item, text);
    const int index = item ? item->Index() : -1;
    if (text.empty() || index < 0 || index >= static_cast<int>(entries_.size())) return;
    ShellItem& entry = entries_[static_cast<std::size_t>(index)];
    if (text == entry.Name) return;
    TbsShellFolder folder(nullptr, entry.Id.Get());
    try {
        if (!folder.Rename(text, Handle())) return;
    } catch (const cl::Exception&) {
        TellRenameRefused(text);
        return;
    }
    entry.Id = CopyItemIdList(folder.AbsoluteID());
    entry.Name = ShellDisplayName(entry.Id.Get());
    entry.Path = ShellFileSystemPath(entry.Id.Get());
    Details& renamed = details_[static_cast<std::size_t>(index)];
    const int shellOrder = renamed.Keys.ShellOrder;
    renamed = {};
    renamed.Keys = ListingKeys(entry, shellOrder);
    factsRead_ = typesRead_ = false;
    UpdateItems(index, index);
    // A renamed folder shows under its new name in a linked tree too.
    if (treeView_ && treeView_->Selected()) treeView_->Refresh(treeView_->Selected());
    // Whoever shows the selected file's name shows the new one.
    if (index == ItemIndex()) Fire(OnSelectionChange);
}

void TbsSkinShellListView::ShowContextMenuAt(cl::TPoint client) {
    const ShellItem* item = SelectedEntry();
    if (!item) return;
    const ShellItemIdList id = CopyItemIdList(item->Id.Get());
    const cl::TPoint screen = ClientToScreen(client);
    ShowItemContextMenuWithRename(Handle(), id.Get(), POINT{screen.X, screen.Y}, this,
                                  DialogText(DialogOwnText::Rename, SkinData()));
    Refresh();
}

// The name is the user's: the item keeps its old one, and the user learns
// why in the dialog's language.
void TbsSkinShellListView::TellRenameRefused(const cl::ustring& name) {
    TbsSkinMessage message(this);
    message.SetSkinData(SkinData());
    message.SetCtrlSkinData(SkinData());
    message.MessageDlg(RenameRefusedText(name, SkinData()), cl::mtWarning, {cl::mbOK}, 0);
}

void TbsSkinShellListView::ExecuteCommand(const cl::ustring& verb, bool& handled) {
    if (cl::AnsiSameText(verb, u"rename")) {
        RenameSelected();
        handled = true;
        return;
    }
    // The item opens in its own folder, as the current folder of the process
    // while the shell runs the verb; the program's comes back after it.
    if (cl::AnsiSameText(verb, u"open")) {
        const ShellItem* item = SelectedEntry();
        const cl::ustring folder = item ? cl::ExtractFilePath(ShellParsingName(item->Id.Get())) : cl::ustring();
        if (folder.empty()) return;
        savedCurrentFolder_ = cl::GetCurrentDir();
        cl::SetCurrentDir(folder);
    }
}

void TbsSkinShellListView::CommandCompleted(const cl::ustring& verb, bool succeeded) {
    if (cl::AnsiSameText(verb, u"open") && savedCurrentFolder_) {
        cl::SetCurrentDir(*savedCurrentFolder_);
        savedCurrentFolder_.reset();
    }
    if (succeeded && (cl::AnsiSameText(verb, u"delete") || cl::AnsiSameText(verb, u"paste"))) Refresh();
}

void TbsSkinShellListView::FocusFirstRow() {
    if (!HandleAllocated()) {
        focusFirstRow_ = true;
        return;
    }
    focusFirstRow_ = false;
    if (ItemCount() == 0) return;
    LVITEMW mark{};
    mark.stateMask = LVIS_FOCUSED;
    mark.state = LVIS_FOCUSED;
    ::SendMessageW(Handle(), LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&mark));
}

const ShellItem* TbsSkinShellListView::SelectedEntry() {
    const int index = HandleAllocated() ? ItemIndex() : -1;
    if (index < 0 || index >= static_cast<int>(entries_.size())) return nullptr;
    return &entries_[static_cast<std::size_t>(index)];
}

void TbsSkinShellListView::EnterSelected() {
    const ShellItem* item = SelectedEntry();
    if (!item) return;
    if (!item->IsFolder) {
        Fire(OnFileChosen);
        return;
    }
    const ShellItemIdList folder = CopyItemIdList(item->Id.Get());
    GoToFolder(folder.Get());
}

void TbsSkinShellListView::KeyDown(WORD& key) {
    switch (key) {
    case VK_RETURN:
        EnterSelected();
        key = 0;
        break;
    case VK_F2:
        RenameSelected();
        key = 0;
        break;
    case VK_BACK:
        Back();
        key = 0;
        break;
    case VK_F5:
        Refresh();
        key = 0;
        break;
    default:
        break;
    }
}

void TbsSkinShellListView::WndProc(cl::TMessage& message) {
    const Pass pass(*this);
    // The shell menu's own sub-menus draw themselves through its handler.
    RelayContextMenuMessage(message.Msg, message.WParam, message.LParam);
    if (message.Msg == WM_CONTEXTMENU && SelectedEntry()) {
        cl::TPoint at{GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam)};
        // From the keyboard (-1, -1) the menu opens at the selected row.
        if (at.X == -1 && at.Y == -1) {
            RECT row{LVIR_LABEL, 0, 0, 0};
            ::SendMessageW(Handle(), LVM_GETITEMRECT, static_cast<WPARAM>(ItemIndex()), reinterpret_cast<LPARAM>(&row));
            at = {row.left, row.bottom};
        } else {
            at = ScreenToClient(at);
        }
        ShowContextMenuAt(at);
        message.Result = 0;
        return;
    }
    if (message.Msg == WM_SYSKEYDOWN && message.WParam == VK_RETURN) {
        if (const ShellItem* item = SelectedEntry()) RunItemVerb(item->Id.Get(), "properties");
        message.Result = 0;
        return;
    }
    if (message.Msg == WM_KEYDOWN) {
        WORD key = static_cast<WORD>(message.WParam);
        KeyDown(key);
        if (key == 0) {
            message.Result = 0;
            return;
        }
    }
    skincontrols::TbsSkinCustomListView::WndProc(message);
    if (message.Msg == WM_LBUTTONDBLCLK) EnterSelected();
}

} // namespace skinadapter
