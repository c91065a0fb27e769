/*
 * Drives a list view window in one of two modes: rows held as objects in items_, or owner-data
 * rows, where only a count is kept and OnData fills one shared scratch row on demand. In both,
 * RowItem turns an index into a row, and the notification handlers use it to answer the window's
 * requests for texts, images and drawing. Rows and columns can be built before there is a window;
 * CreateHandleDone then transfers them. When the window is recreated, DestroyWnd saves row states
 * and column widths for CreateHandleDone to put back.
 */
#include "classlib/gui/views/TCustomListView.h"

#include "classlib/core/ScopeGuard.h"
#include "classlib/core/collections/ObjectList.h"
#include "classlib/core/components/CallOut.h"
#include "classlib/gui/graphics/TCustomImageList.h"
#include "classlib/text/StrUtils.h"
#include "classlib/text/win/WideText.h"

#include <algorithm>

namespace cl {

TCustomDrawState CustomDrawStateFrom(UINT state) {
    // The flags are tested one by one and can combine: CDIS_SELECTED with CDIS_FOCUS gives both
    // cdsSelected and cdsFocused.
    TCustomDrawState result;
    if (state & CDIS_SELECTED) result.Include(cdsSelected);
    if (state & CDIS_GRAYED) result.Include(cdsGrayed);
    if (state & CDIS_DISABLED) result.Include(cdsDisabled);
    if (state & CDIS_CHECKED) result.Include(cdsChecked);
    if (state & CDIS_FOCUS) result.Include(cdsFocused);
    if (state & CDIS_DEFAULT) result.Include(cdsDefault);
    if (state & CDIS_HOT) result.Include(cdsHot);
    return result;
}

TCustomListView::TCustomListView(TComponent* owner)
    : TWinControl(owner), canvas_(std::make_unique<TControlCanvas>(this)), smallImages_(*this), largeImages_(*this) {
    SetBounds(0, 0, 250, 150);
    SetTabStop(true);
    SetColor(clWindow);
    SetParentColor(false);
    ExcludeControlStyle(csSetCaption);
    smallImages_.OnChange = [this] { ApplyImages(); };
    largeImages_.OnChange = [this] { ApplyImages(); };
}

TCustomListView::~TCustomListView() = default;

LRESULT TCustomListView::Send(UINT msg, WPARAM wParam, LPARAM lParam) const {
    return ::SendMessageW(const_cast<TCustomListView*>(this)->Handle(), msg, wParam, lParam);
}

void TCustomListView::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    params.SuperclassName = ustring(WC_LISTVIEWW, WC_LISTVIEWW + std::char_traits<wchar_t>::length(WC_LISTVIEWW));
    params.Caption.clear();
    // The image lists belong to their components, not to the window.
    params.Style |= LVS_SHAREIMAGELISTS;
    // Indexed by the view style, so the order here must match the order of TViewStyle.
    // SetViewStyle has the same table.
    static constexpr DWORD views[] = {LVS_ICON, LVS_SMALLICON, LVS_LIST, LVS_REPORT};
    params.Style |= views[static_cast<int>(viewStyle_)];
    if (ownerData_) params.Style |= LVS_OWNERDATA;
    // Several platform styles switch a feature off, which is why these properties are tested
    // negated.
    if (!wrapText_) params.Style |= LVS_NOLABELWRAP;
    if (!showColumnHeaders_) params.Style |= LVS_NOCOLUMNHEADER;
    if (!multiSelect_) params.Style |= LVS_SINGLESEL;
    if (!hideSelection_) params.Style |= LVS_SHOWSELALWAYS;
    if (!readOnly_) params.Style |= LVS_EDITLABELS;
    if (borderStyle_ == TBorderStyle::bsSingle) params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TCustomListView::CreateHandleDone() {
    TWinControl::CreateHandleDone();
    ApplyColors();
    ApplyExtendedStyle();
    ApplyImages();
    for (size_t i = 0; i < columns_.size(); ++i) {
        LVCOLUMNW column{};
        column.mask = LVCF_WIDTH;
        column.cx = columns_[i]->width_;
        Send(LVM_INSERTCOLUMNW, i, reinterpret_cast<LPARAM>(&column));
        columns_[i]->Apply();
    }
    if (ownerData_) {
        // Owner-data rows are announced by number alone; the window asks for their contents when
        // it needs them.
        Send(LVM_SETITEMCOUNT, static_cast<WPARAM>(ownerDataCount_), 0);
    } else {
        for (size_t i = 0; i < items_.size(); ++i) InsertWindowItem(static_cast<int>(i));
    }
    // Comes last because a state can only be set on a row that exists, and the check marks, which
    // live in the state image bits, need the checkbox style set above.
    for (const auto& [index, state] : savedStates_) {
        LVITEMW item{};
        item.stateMask = LVIS_SELECTED | LVIS_FOCUSED | LVIS_STATEIMAGEMASK;
        item.state = state;
        Send(LVM_SETITEMSTATE, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    }
    savedStates_.clear();
}

void TCustomListView::DestroyWnd() {
    // The states exist only in the window, so they are read before the base class destroys it. A
    // view that is itself being destroyed gets no next window and skips this.
    if (HandleAllocated() && !IsDestroying()) {
        savedStates_.clear();
        const int count = ItemCount();
        for (int i = 0; i < count; ++i) {
            const auto state = static_cast<UINT>(
                Send(LVM_GETITEMSTATE, static_cast<WPARAM>(i), LVIS_SELECTED | LVIS_FOCUSED | LVIS_STATEIMAGEMASK));
            // Rows without any state are left out. If row 1 of three is selected and focused, the
            // list holds the single pair of index 1 and those two bits.
            if (state != 0) savedStates_.emplace_back(i, state);
        }
        for (auto& column : columns_) column->width_ = column->Width();
    }
    TWinControl::DestroyWnd();
}

void TCustomListView::ApplyExtendedStyle() {
    // The zero mask in the message below replaces the whole set of extended styles, so a flag left
    // out here is switched off. That is why the style is built up from all the fields each time.
    DWORD style = LVS_EX_SUBITEMIMAGES;
    if (checkboxes_) style |= LVS_EX_CHECKBOXES;
    if (rowSelect_) style |= LVS_EX_FULLROWSELECT;
    if (gridLines_) style |= LVS_EX_GRIDLINES;
    if (fullDrag_) style |= LVS_EX_HEADERDRAGDROP;
    Send(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, style);
}

// The window paints its background and texts in these, not from WM_CTLCOLOR.
void TCustomListView::ApplyColors() {
    if (!HandleAllocated()) return;
    const auto back = static_cast<LPARAM>(ColorToRGB(Color()));
    Send(LVM_SETBKCOLOR, 0, back);
    Send(LVM_SETTEXTBKCOLOR, 0, back);
    Send(LVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(ColorToRGB(Font().Color())));
}

void TCustomListView::ApplyImages() {
    if (!HandleAllocated()) return;
    TCustomImageList* small = smallImages_.Get();
    TCustomImageList* large = largeImages_.Get();
    // A missing image list is sent as null, which takes the previous one off the window.
    Send(LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(small ? small->Handle() : nullptr));
    Send(LVM_SETIMAGELIST, LVSIL_NORMAL, reinterpret_cast<LPARAM>(large ? large->Handle() : nullptr));
}

void TCustomListView::Notification(TComponent* component, TOperation operation) {
    TWinControl::Notification(component, operation);
    smallImages_.Notification(component, operation);
    largeImages_.Notification(component, operation);
}

void TCustomListView::RestyleWindow() {
    // For properties that CreateParams turns into window styles. Without a window there is nothing
    // to do, as the next creation reads the fields anyway.
    if (HandleAllocated()) RecreateWnd();
}

// --- rows

int TCustomListView::ItemCount() const {
    return ownerData_ ? ownerDataCount_ : static_cast<int>(items_.size());
}

// The count is set when the data behind the rows has changed: the row read
// last is forgotten, even where the count stays the same.
void TCustomListView::SetItemCount(int count) {
    ownerDataCount_ = std::max(count, 0);
    scratchIndex_ = -1;
    if (ownerData_ && HandleAllocated()) Send(LVM_SETITEMCOUNT, static_cast<WPARAM>(ownerDataCount_), 0);
}

void TCustomListView::UpdateItems(int first, int last) {
    // Both ends are included: with row 4 in the scratch row, an update of rows 2 to 5 forgets it,
    // and the next read calls OnData again.
    if (scratchIndex_ >= first && scratchIndex_ <= last) scratchIndex_ = -1;
    if (HandleAllocated()) Send(LVM_REDRAWITEMS, static_cast<WPARAM>(first), last);
}

TListItem* TCustomListView::Items(int index) {
    // A wrong index raises an error here, while RowItem answers it with null for the notification
    // handlers.
    if (index < 0 || index >= ItemCount()) RaiseListIndexError(index);
    return RowItem(index);
}

TListItem* TCustomListView::RowItem(int index) {
    if (!ownerData_) {
        if (index < 0 || index >= static_cast<int>(items_.size())) return nullptr;
        return items_[static_cast<size_t>(index)].get();
    }
    if (index < 0 || index >= ownerDataCount_) return nullptr;
    // One row object serves all owner-data rows, so a returned pointer describes its row only
    // until another index is asked for.
    if (!scratch_) scratch_ = std::make_unique<TListItem>(*this);
    // Asking for rows 3, 3 and 4 in turn calls OnData twice, for the first 3 and for the 4. The
    // second test catches a scratch row whose own index was changed in the meantime.
    if (scratchIndex_ != index || scratch_->index_ != index) {
        // A fresh row for OnData to fill.
        scratch_->caption_.clear();
        scratch_->subItems_.Clear();
        scratch_->subItemImages_.clear();
        scratch_->imageIndex_ = -1;
        scratch_->data_ = nullptr;
        scratch_->index_ = index;
        // Recorded before OnData runs, so a nested request for the same row gets the partly filled
        // row and does not call the handler again without end.
        scratchIndex_ = index;
        // The window asked for this row; what OnData sets needs no redraw.
        fillingRow_ = true;
        const Survival view{this};
        // Resets the flag even when the handler throws, but only if the view still exists.
        const ScopeGuard filled([this, view] {
            if (view) fillingRow_ = false;
        });
        // A handler that freed the view took the row with it: the caller
        // gets none, and touches nothing of the view either.
        if (!cl::CallOut(view, OnData, this, scratch_.get())) return nullptr;
    }
    return scratch_.get();
}

void TCustomListView::InsertWindowItem(int index) {
    LVITEMW item{};
    item.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM;
    item.iItem = index;
    // Text and image are left as callbacks, so the window keeps no copy and asks HandleDispInfo
    // when it draws. The row object stays the one source of both.
    item.pszText = LPSTR_TEXTCALLBACKW;
    item.iImage = I_IMAGECALLBACK;
    item.lParam = reinterpret_cast<LPARAM>(items_[static_cast<size_t>(index)].get());
    Send(LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
}

void TCustomListView::Renumber(int from) {
    for (size_t i = static_cast<size_t>(std::max(from, 0)); i < items_.size(); ++i)
        items_[i]->index_ = static_cast<int>(i);
}

TListItem* TCustomListView::AddItem() {
    return InsertItem(static_cast<int>(items_.size()));
}

TListItem* TCustomListView::InsertItem(int index) {
    // In owner-data mode the rows are only a number, set through SetItemCount.
    if (ownerData_) throw EListError(u"Owner-data list views hold no items of their own");
    if (index < 0 || index > static_cast<int>(items_.size())) RaiseListIndexError(index);
    auto item = std::make_unique<TListItem>(*this);
    TListItem* result = item.get();
    result->subItems_.OnChange = [result] { result->Update(); };
    // The row goes into items_ and gets its index before the window hears of it, because
    // InsertWindowItem reads it from there and notifications look rows up by index. An index equal
    // to the size appends.
    items_.insert(items_.begin() + index, std::move(item));
    Renumber(index);
    if (HandleAllocated()) InsertWindowItem(index);
    return result;
}

void TCustomListView::DeleteItem(int index) {
    if (ownerData_ || index < 0 || index >= static_cast<int>(items_.size())) RaiseListIndexError(index);
    // The window deletes first, while items_ still holds the row, so that a notification sent
    // during the deletion finds the numbering unchanged.
    if (HandleAllocated()) Send(LVM_DELETEITEM, static_cast<WPARAM>(index));
    items_.erase(items_.begin() + index);
    // Only rows from the gap onward move: after deleting row 1 of three, the former row 2 becomes
    // row 1.
    Renumber(index);
}

void TCustomListView::ClearItems() {
    if (HandleAllocated()) Send(LVM_DELETEALLITEMS);
    items_.clear();
    // Clears both modes at once, so an owner-data view also needs its count set again afterwards.
    ownerDataCount_ = 0;
    scratchIndex_ = -1;
}

void TCustomListView::BeginUpdate() {
    // Calls may nest; only the outermost pair turns drawing off and on.
    if (updateCount_++ == 0 && HandleAllocated()) Send(WM_SETREDRAW, FALSE);
}

void TCustomListView::EndUpdate() {
    // An EndUpdate without a matching BeginUpdate is ignored, which keeps the counter from going
    // below zero.
    if (updateCount_ == 0 || --updateCount_ > 0 || !HandleAllocated()) return;
    Send(WM_SETREDRAW, TRUE);
    // Turning drawing on again does not repaint what changed in the meantime.
    Invalidate();
}

// --- columns

TListColumn* TCustomListView::Columns(int index) const {
    if (index < 0 || index >= ColumnCount()) RaiseListIndexError(index);
    return columns_[static_cast<size_t>(index)].get();
}

TListColumn* TCustomListView::AddColumn() {
    columns_.push_back(std::make_unique<TListColumn>(*this));
    TListColumn* column = columns_.back().get();
    if (HandleAllocated()) {
        LVCOLUMNW raw{};
        raw.mask = LVCF_WIDTH;
        raw.cx = column->width_;
        Send(LVM_INSERTCOLUMNW, columns_.size() - 1, reinterpret_cast<LPARAM>(&raw));
        column->Apply();
    }
    return column;
}

void TCustomListView::ClearColumns() {
    if (HandleAllocated())
        for (int i = ColumnCount() - 1; i >= 0; --i) Send(LVM_DELETECOLUMN, static_cast<WPARAM>(i));
    columns_.clear();
}

HWND TCustomListView::HeaderHandle() {
    return reinterpret_cast<HWND>(Send(LVM_GETHEADER));
}

// --- look

void TCustomListView::SetViewStyle(TViewStyle value) {
    if (value == viewStyle_) return;
    viewStyle_ = value;
    if (!HandleAllocated()) return;
    static constexpr DWORD views[] = {LVS_ICON, LVS_SMALLICON, LVS_LIST, LVS_REPORT};
    // The view style can change on the live window, without recreating it. The old type bits must
    // be cleared first, as the values are not separate flags: LVS_REPORT is 1 and LVS_SMALLICON is
    // 2, and both together would read as LVS_LIST, which is 3.
    const LONG_PTR style = ::GetWindowLongPtrW(Handle(), GWL_STYLE);
    ::SetWindowLongPtrW(Handle(), GWL_STYLE, (style & ~LONG_PTR{LVS_TYPEMASK}) | views[static_cast<int>(value)]);
}

void TCustomListView::SetOwnerData(bool value) {
    if (value == ownerData_) return;
    // Rows of one mode mean nothing in the other. With both kinds emptied, ItemCount is zero when
    // the window is recreated and no old row states are carried over.
    ClearItems();
    ownerData_ = value;
    RestyleWindow();
}

void TCustomListView::SetCheckboxes(bool value) {
    checkboxes_ = value;
    // Extended styles can be changed on a live window, so unlike the properties that go through
    // RestyleWindow this needs no recreation.
    if (HandleAllocated()) ApplyExtendedStyle();
}

void TCustomListView::SetRowSelect(bool value) {
    rowSelect_ = value;
    if (HandleAllocated()) ApplyExtendedStyle();
}

void TCustomListView::SetGridLines(bool value) {
    gridLines_ = value;
    if (HandleAllocated()) ApplyExtendedStyle();
}

void TCustomListView::SetFullDrag(bool value) {
    fullDrag_ = value;
    if (HandleAllocated()) ApplyExtendedStyle();
}

void TCustomListView::SetWrapText(bool value) {
    if (value == wrapText_) return;
    wrapText_ = value;
    RestyleWindow();
}

void TCustomListView::SetShowColumnHeaders(bool value) {
    if (value == showColumnHeaders_) return;
    showColumnHeaders_ = value;
    RestyleWindow();
}

void TCustomListView::SetMultiSelect(bool value) {
    if (value == multiSelect_) return;
    multiSelect_ = value;
    RestyleWindow();
}

void TCustomListView::SetHideSelection(bool value) {
    if (value == hideSelection_) return;
    hideSelection_ = value;
    RestyleWindow();
}

void TCustomListView::SetReadOnly(bool value) {
    if (value == readOnly_) return;
    readOnly_ = value;
    RestyleWindow();
}

void TCustomListView::SetBorderStyle(TBorderStyle value) {
    if (value == borderStyle_) return;
    borderStyle_ = value;
    RestyleWindow();
}

// --- selection

TListItem* TCustomListView::Selected() {
    // The search starts before the first row and gives the first selected one, or -1, which
    // RowItem turns into null.
    return RowItem(static_cast<int>(Send(LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED)));
}

void TCustomListView::SetSelected(TListItem* item) {
    LVITEMW clear{};
    clear.stateMask = LVIS_SELECTED;
    // Index -1 addresses all rows, so a multiple selection is cleared as a whole. With a null item
    // that is all that happens.
    Send(LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&clear));
    if (item) {
        item->SetState(LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        item->MakeVisible(false);
    }
}

int TCustomListView::ItemIndex() {
    return static_cast<int>(Send(LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

void TCustomListView::SetItemIndex(int index) {
    // Any negative index clears the selection, while one past the end raises the index error from
    // Items.
    SetSelected(index >= 0 ? Items(index) : nullptr);
}

TListItem* TCustomListView::ItemFocused() {
    return RowItem(static_cast<int>(Send(LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED)));
}

void TCustomListView::SetItemFocused(TListItem* item) {
    if (item) item->SetState(LVIS_FOCUSED, LVIS_FOCUSED);
}

int TCustomListView::SelCount() {
    return static_cast<int>(Send(LVM_GETSELECTEDCOUNT));
}

TListItem* TCustomListView::GetItemAt(int x, int y) {
    LVHITTESTINFO info{};
    info.pt = POINT{x, y};
    const int index = static_cast<int>(Send(LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&info)));
    // A point in the empty area, or on no part of a row, gives null.
    if (index < 0 || !(info.flags & LVHT_ONITEM)) return nullptr;
    return RowItem(index);
}

void TCustomListView::Scroll(int dx, int dy) {
    Send(LVM_SCROLL, static_cast<WPARAM>(dx), dy);
}

// --- events

void TCustomListView::Change(TListItem* item, TItemChange change) {
    cl::CallOutLast(OnChange, this, item, change);
}

void TCustomListView::ColClick(TListColumn* column) {
    cl::CallOutLast(OnColumnClick, this, column);
}

void TCustomListView::Edit(TListItem* item, ustring& text) {
    cl::CallOutLast(OnEdited, this, item, text);
}

bool TCustomListView::CustomDrawItem(TListItem* item, TCustomDrawState state) {
    // Stays true when no handler is set, so the platform draws the row.
    bool defaultDraw = true;
    cl::CallOutLast(OnCustomDrawItem, this, item, state, defaultDraw);
    return defaultDraw;
}

void TCustomListView::WndProc(TMessage& m) {
    if (m.Msg == CN_NOTIFY) {
        HandleNotify(m);
        return;
    }
    TWinControl::WndProc(m);
    // Runs after the base class has dealt with the message, since the window keeps its own copies
    // of these colours and has to be told of new ones.
    if (m.Msg == CM_COLORCHANGED || m.Msg == CM_FONTCHANGED) ApplyColors();
}

void TCustomListView::HandleNotify(TMessage& m) {
    auto* header = reinterpret_cast<NMHDR*>(m.LParam);
    switch (header->code) {
    case LVN_GETDISPINFOW:
        HandleDispInfo(*reinterpret_cast<NMLVDISPINFOW*>(m.LParam));
        break;
    case LVN_ITEMCHANGED: {
        const auto& change = *reinterpret_cast<NMLISTVIEW*>(m.LParam);
        // A negative index stands for a change to all rows at once and names no single row, so no
        // OnChange is called for it.
        if (change.iItem < 0 || !(change.uChanged & LVIF_STATE)) break;
        // OnData, filling the row, may free the view.
        const Survival view{this};
        TListItem* item = RowItem(change.iItem);
        if (view) Change(item, ctState);
        break;
    }
    case LVN_COLUMNCLICK: {
        const auto& click = *reinterpret_cast<NMLISTVIEW*>(m.LParam);
        if (click.iSubItem >= 0 && click.iSubItem < ColumnCount())
            ColClick(columns_[static_cast<size_t>(click.iSubItem)].get());
        break;
    }
    case LVN_BEGINLABELEDITW:
        // TRUE refuses the edit.
        m.Result = readOnly_ ? TRUE : FALSE;
        break;
    case LVN_ENDLABELEDITW: {
        const auto& edit = *reinterpret_cast<NMLVDISPINFOW*>(m.LParam);
        TListItem* item = RowItem(edit.item.iItem);
        if (!item) break;
        // A null text means that the user cancelled the edit.
        if (!edit.item.pszText) {
            cl::CallOutLast(OnCancelEdit, this, item);
            break;
        }
        ustring text = FromWide(edit.item.pszText);
        Edit(item, text);
        // An owner-data row is only the scratch row, so there the new text is not stored here and
        // OnEdited is where it has to be taken up.
        if (!ownerData_) item->SetCaption(text);
        m.Result = FALSE; // the caption comes from the item, through the callback
        break;
    }
    case LVN_ODFINDITEMW:
        m.Result = HandleFindItem(*reinterpret_cast<NMLVFINDITEMW*>(m.LParam));
        break;
    case NM_CUSTOMDRAW:
        m.Result = HandleCustomDraw(*reinterpret_cast<NMLVCUSTOMDRAW*>(m.LParam));
        break;
    default:
        break;
    }
}

void TCustomListView::HandleDispInfo(NMLVDISPINFOW& info) {
    TListItem* item = RowItem(info.item.iItem);
    if (!item) return;
    const int sub = info.item.iSubItem;
    if ((info.item.mask & LVIF_TEXT) && info.item.pszText && info.item.cchTextMax > 0) {
        ustring text;
        // Column 0 is the caption and column n is subitem n - 1; a row with fewer subitems than
        // columns shows empty text in the rest.
        if (sub == 0)
            text = item->caption_;
        else if (sub - 1 < item->subItems_.Count())
            text = item->subItems_.Get(sub - 1);
        // Leaves room for the terminator: with a buffer of 5, a text of 7 characters is cut to 4.
        const size_t n = std::min(text.size(), static_cast<size_t>(info.item.cchTextMax - 1));
        std::copy_n(text.data(), n, reinterpret_cast<char16_t*>(info.item.pszText));
        info.item.pszText[n] = L'\0';
    }
    if (info.item.mask & LVIF_IMAGE) info.item.iImage = sub == 0 ? item->imageIndex_ : item->SubItemImages(sub - 1);
}

LRESULT TCustomListView::HandleFindItem(NMLVFINDITEMW& find) {
    if (!OnDataFind || !(find.lvfi.flags & (LVFI_STRING | LVFI_PARTIAL)) || !find.lvfi.psz) return -1;
    // Means not found, and remains the answer unless the handler sets an index.
    int index = -1;
    CallOutLast(OnDataFind, this, FromWide(find.lvfi.psz), find.iStart, (find.lvfi.flags & LVFI_WRAP) != 0, index);
    return index;
}

LRESULT TCustomListView::HandleCustomDraw(NMLVCUSTOMDRAW& draw) {
    if (!OnCustomDrawItem) return CDRF_DODEFAULT;
    // Drawing is announced in stages: the answer to the first one asks for a notification per row,
    // and only those reach the handler. Without a handler the test above spares the window these
    // calls.
    if (draw.nmcd.dwDrawStage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
    if (draw.nmcd.dwDrawStage != CDDS_ITEMPREPAINT) return CDRF_DODEFAULT;
    TListItem* item = RowItem(static_cast<int>(draw.nmcd.dwItemSpec));
    if (!item) return CDRF_DODEFAULT;
    canvas_->SetHandle(draw.nmcd.hdc);
    canvas_->SetFont(Font());
    canvas_->Brush().SetColor(Color());
    bool canvasChanged = false;
    // The canvas borrows the device context for this one row. On every way out the guard gives it
    // up and removes the callbacks, which refer to the local flag.
    const auto releaseCanvas = MakeScopeGuard([this] {
        canvas_->Font().OnChange = nullptr;
        canvas_->Brush().OnChange = nullptr;
        canvas_->SetHandle(nullptr);
    });
    // Attached only after the view's own font and colour are in place, so that setting those does
    // not count as a change by the handler.
    canvas_->Font().OnChange = [&canvasChanged] { canvasChanged = true; };
    canvas_->Brush().OnChange = [&canvasChanged] { canvasChanged = true; };
    const bool defaultDraw = CustomDrawItem(item, CustomDrawStateFrom(draw.nmcd.uItemState));
    // The handler has drawn the row itself, and the platform must not draw over it.
    if (!defaultDraw) return CDRF_SKIPDEFAULT;
    // The handler's font and colours go into the platform's own drawing; a
    // handler that left the canvas alone keeps the platform's, which for a
    // selected row are the selection's.
    if (!canvasChanged) return CDRF_DODEFAULT;
    // Both colours are passed on even if the handler changed just one; the other is then the
    // view's own and replaces the selection's colour on a selected row.
    draw.clrText = static_cast<COLORREF>(ColorToRGB(canvas_->Font().Color()));
    draw.clrTextBk = static_cast<COLORREF>(ColorToRGB(canvas_->Brush().Color()));
    ::SelectObject(draw.nmcd.hdc, canvas_->Font().Handle());
    // Tells the window that the font selected into its device context has changed.
    return CDRF_NEWFONT;
}

} // namespace cl
