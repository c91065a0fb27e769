// TCustomListView: a list view over SysListView32 (its column header is the
// SysHeader32 child, LVM_GETHEADER). Rows are TListItem objects kept here
// and shown through text and image callbacks; with OwnerData only the count
// is kept and OnData fills a scratch item for each row the window draws.
// Columns, image lists, check boxes and the view style survive re-creation.
#pragma once

#include "classlib/core/components/EventHandler.h"
#include "classlib/gui/graphics/ImageListReference.h"
#include "classlib/gui/views/TListColumn.h"
#include "classlib/gui/views/TListItem.h"
#include "classlib/gui/window/TControlCanvas.h"
#include "classlib/gui/window/TWinControl.h"

#include <commctrl.h>

#include <memory>
#include <vector>

namespace cl {

class TCustomImageList;

enum class TViewStyle { vsIcon, vsSmallIcon, vsList, vsReport };
using enum TViewStyle;
enum class TItemChange { ctText, ctImage, ctState };
using enum TItemChange;
enum class TCustomDrawStateItem { cdsSelected, cdsGrayed, cdsDisabled, cdsChecked, cdsFocused, cdsDefault, cdsHot };
using TCustomDrawState = EnumSet<TCustomDrawStateItem>;
// The custom-draw item state (CDIS_*) of a list or tree view.
TCustomDrawState CustomDrawStateFrom(UINT state);
using enum TCustomDrawStateItem;

using TLVNotifyEvent = cl::EventHandler<void(TObject* sender, TListItem* item)>;
using TLVChangeEvent = cl::EventHandler<void(TObject* sender, TListItem* item, TItemChange change)>;
using TLVColumnClickEvent = cl::EventHandler<void(TObject* sender, TListColumn* column)>;
using TLVEditedEvent = cl::EventHandler<void(TObject* sender, TListItem* item, ustring& text)>;
using TLVCustomDrawItemEvent =
    cl::EventHandler<void(TObject* sender, TListItem* item, TCustomDrawState state, bool& defaultDraw)>;
// Owner data: the row whose caption starts with (or equals) findString,
// searched from startIndex on; index stays -1 when there is none.
using TLVOwnerDataFindEvent =
    cl::EventHandler<void(TObject* sender, const ustring& findString, int startIndex, bool wrap, int& index)>;

class TCustomListView : public TWinControl {
    CL_CLASS(TCustomListView, TWinControl)
public:
    explicit TCustomListView(TComponent* owner = nullptr);
    ~TCustomListView() override;

    // --- rows
    int ItemCount() const;
    // Owner data: the number of rows the window shows.
    void SetItemCount(int count);
    // The rows first..last are drawn again, owner-data rows read anew.
    void UpdateItems(int first, int last);
    // An owner-data row is filled by OnData; nullptr when its handler freed
    // the view (so for Selected, ItemFocused and GetItemAt).
    TListItem* Items(int index);
    TListItem* AddItem();
    TListItem* InsertItem(int index);
    void DeleteItem(int index);
    void ClearItems();
    void BeginUpdate();
    void EndUpdate();

    // --- columns
    int ColumnCount() const noexcept { return static_cast<int>(columns_.size()); }
    TListColumn* Columns(int index) const;
    TListColumn* AddColumn();
    void ClearColumns();
    HWND HeaderHandle();

    // --- look
    TViewStyle ViewStyle() const noexcept { return viewStyle_; }
    void SetViewStyle(TViewStyle value);
    bool OwnerData() const noexcept { return ownerData_; }
    void SetOwnerData(bool value);
    TCustomImageList* SmallImages() const noexcept { return smallImages_.Get(); }
    void SetSmallImages(TCustomImageList* images) { smallImages_.Set(images); }
    TCustomImageList* LargeImages() const noexcept { return largeImages_.Get(); }
    void SetLargeImages(TCustomImageList* images) { largeImages_.Set(images); }
    bool Checkboxes() const noexcept { return checkboxes_; }
    void SetCheckboxes(bool value);
    bool RowSelect() const noexcept { return rowSelect_; }
    void SetRowSelect(bool value);
    bool GridLines() const noexcept { return gridLines_; }
    void SetGridLines(bool value);
    bool FullDrag() const noexcept { return fullDrag_; }
    void SetFullDrag(bool value);
    bool WrapText() const noexcept { return wrapText_; }
    void SetWrapText(bool value);
    bool ShowColumnHeaders() const noexcept { return showColumnHeaders_; }
    void SetShowColumnHeaders(bool value);
    bool MultiSelect() const noexcept { return multiSelect_; }
    void SetMultiSelect(bool value);
    bool HideSelection() const noexcept { return hideSelection_; }
    void SetHideSelection(bool value);
    bool ReadOnly() const noexcept { return readOnly_; }
    void SetReadOnly(bool value);
    TBorderStyle BorderStyle() const noexcept { return borderStyle_; }
    void SetBorderStyle(TBorderStyle value);
    TControlCanvas& Canvas() noexcept { return *canvas_; }

    // --- selection
    // The first selected row, nullptr when none.
    TListItem* Selected();
    void SetSelected(TListItem* item);
    int ItemIndex();
    void SetItemIndex(int index);
    TListItem* ItemFocused();
    void SetItemFocused(TListItem* item);
    int SelCount();
    // The row under a client point, nullptr when none.
    TListItem* GetItemAt(int x, int y);
    void Scroll(int dx, int dy);

    TLVChangeEvent OnChange{u"OnChange"};
    TLVColumnClickEvent OnColumnClick{u"OnColumnClick"};
    TLVEditedEvent OnEdited{u"OnEdited"};
    TLVNotifyEvent OnCancelEdit{u"OnCancelEdit"};
    TLVNotifyEvent OnData{u"OnData"};
    TLVOwnerDataFindEvent OnDataFind{u"OnDataFind"};
    TLVCustomDrawItemEvent OnCustomDrawItem{u"OnCustomDrawItem"};

    void WndProc(TMessage& message) override;

protected:
    void CreateParams(TCreateParams& params) override;
    void DestroyWnd() override;
    void CreateHandleDone() override;
    void Notification(TComponent* component, TOperation operation) override;
    virtual void Change(TListItem* item, TItemChange change);
    virtual void ColClick(TListColumn* column);
    virtual void Edit(TListItem* item, ustring& text);
    virtual bool CustomDrawItem(TListItem* item, TCustomDrawState state);

private:
    friend class TListItem;
    friend class TListColumn;
    LRESULT Send(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) const;
    void InsertWindowItem(int index);
    void Renumber(int from);
    void ApplyImages();
    void ApplyColors();
    void ApplyExtendedStyle();
    // The item for a window row: a stored one, or the scratch item OnData
    // fills (nullptr once OnData freed the view).
    TListItem* RowItem(int index);
    void HandleNotify(TMessage& m);
    void HandleDispInfo(NMLVDISPINFOW& info);
    LRESULT HandleCustomDraw(NMLVCUSTOMDRAW& draw);
    LRESULT HandleFindItem(NMLVFINDITEMW& find);
    void RestyleWindow();

    std::vector<std::unique_ptr<TListItem>> items_;
    std::vector<std::unique_ptr<TListColumn>> columns_;
    std::unique_ptr<TListItem> scratch_; // the owner-data row OnData fills
    int scratchIndex_ = -1;
    bool fillingRow_ = false; // OnData is filling the scratch row
    int ownerDataCount_ = 0;
    std::unique_ptr<TControlCanvas> canvas_;
    ImageListReference smallImages_;
    ImageListReference largeImages_;
    TViewStyle viewStyle_ = vsIcon;
    bool ownerData_ = false;
    bool checkboxes_ = false;
    bool rowSelect_ = false;
    bool gridLines_ = false;
    bool fullDrag_ = false;
    bool wrapText_ = true;
    bool showColumnHeaders_ = true;
    bool multiSelect_ = false;
    bool hideSelection_ = true;
    bool readOnly_ = false;
    TBorderStyle borderStyle_ = TBorderStyle::bsSingle;
    std::vector<std::pair<int, UINT>> savedStates_; // selection, focus and checks while re-creating
    int updateCount_ = 0;
};

} // namespace cl
