#include "skin/controls/lists/TbsSkinListBox.h"

#include "classlib/core/components/CallOut.h"
#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/graphics/TCustomImageList.h"
#include "classlib/gui/graphics/TFont.h"
#include "classlib/gui/handles/PaintDC.h"
#include "skin/controls/base/presses/KeysReach.h"
#include "skin/controls/base/presses/MouseHoldLost.h"
#include "skin/controls/model/lists/ListBoxLayout.h"
#include "skin/controls/model/lists/TabStops.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/capture/CaptureMessages.h"
#include "skin/core/compose/PixelCopy.h"
#include "skin/core/compose/SkinImage.h"
#include "skin/core/data/SkinElementLookup.h"
#include "skin/core/data/TbsSkinPicture.h"
#include "skin/core/drawing/win/SkinDrawing.h"
#include "skin/core/listelements/TbsDataSkinListBox.h"

#include <windows.h>

#include <algorithm>
#include <utility>

namespace skincontrols {

namespace {

// Messages after which the inner list's items or first shown row may differ.
bool MovesListContent(UINT msg) noexcept {
    switch (msg) {
    case LB_ADDSTRING:
    case LB_INSERTSTRING:
    case LB_DELETESTRING:
    case LB_RESETCONTENT:
    case LB_SETTOPINDEX:
    case LB_SETCURSEL:
    case WM_VSCROLL:
    case WM_MOUSEWHEEL:
    case WM_KEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_MOUSEMOVE:
    case WM_SIZE:
        return true;
    default:
        return false;
    }
}

constexpr int kListBoxDefaultItemHeight = 20;

// The inner list's canvas draws on a device context it does not own until
// the end of the scope.
class ListCanvasLoan {
public:
    ListCanvasLoan(cl::TCanvas& canvas, HDC dc) : canvas_(canvas) { canvas_.SetHandle(dc); }
    ListCanvasLoan(const ListCanvasLoan&) = delete;
    ListCanvasLoan& operator=(const ListCanvasLoan&) = delete;
    ~ListCanvasLoan() { canvas_.SetHandle(nullptr); }

private:
    cl::TCanvas& canvas_;
};

// Whether the panel still stands to be seen: it and every control it lies in
// visible, and none of them released. A hide is asked of a control before
// its window goes (the focus handed on first, which makes the list redraw
// its focused row at once), so a child's window does not tell it yet; the
// window it all lies in does (a form may be shown without its property).
bool StillShown(cl::TControl& panel) {
    if (panel.Departing()) return false;
    cl::TControl* c = &panel;
    for (; c->Parent() != nullptr; c = c->Parent())
        if (!c->Visible()) return false;
    return c->Showing();
}

} // namespace

TbsListBox::TbsListBox(TbsSkinListBox* panel) : cl::TListBox(panel), panel_(panel) {
    SetStyle(cl::lbOwnerDrawFixed);
    SetBorderStyle(cl::TBorderStyle::bsNone);
    SetItemHeight(kListBoxDefaultItemHeight);
}

void TbsListBox::CreateParams(cl::TCreateParams& params) {
    cl::TListBox::CreateParams(params);
    // The panel's skinned bar stands in for the platform's own.
    params.Style &= ~static_cast<DWORD>(WS_VSCROLL | WS_HSCROLL);
}

void TbsListBox::WndProc(cl::TMessage& message) {
    if (!KeysReach(*this, message.Msg)) return;
    bool filtered = false;
    if (!cl::CallOutAnswer(cl::Survival{this}, filtered, MessageFilter, message) || filtered) return;
    if (AnswerPrivateQuery(message)) return;
    if (message.Msg == WM_ERASEBKGND && message.WParam != 0) {
        const ListCanvasLoan loan(Canvas(), reinterpret_cast<HDC>(message.WParam));
        panel_->PaintListBackground(Canvas(), ClientRect());
        message.Result = 1;
        return;
    }
    if (message.Msg == WM_PAINT) {
        if (message.WParam == 0) {
            PaintInvalidRows();
        } else {
            RECT area{};
            GetClipBox(reinterpret_cast<HDC>(message.WParam), &area);
            PaintRows(reinterpret_cast<HDC>(message.WParam), cl::Rect(area.left, area.top, area.right, area.bottom));
        }
        message.Result = 0;
        return;
    }
    if (message.Msg == cl::CN_DRAWITEM) {
        DrawAskedItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(message.LParam));
        message.Result = TRUE;
        return;
    }
    const cl::Survival alive{this};
    if (message.Msg == WM_MOUSEWHEEL) {
        WheelLine(message);
    } else {
        cl::TListBox::WndProc(message);
    }
    // A click's or a key's handler may have freed the list with its panel.
    if (!alive) return;
    if ((message.Msg == LB_ADDSTRING || message.Msg == LB_INSERTSTRING) && message.Result >= 0)
        panel_->ItemAdded(static_cast<int>(message.Result));
    if (message.Msg == LB_DELETESTRING || message.Msg == LB_RESETCONTENT) panel_->ItemsRemoved();
    if (MovesListContent(message.Msg) && HandleAllocated()) panel_->SyncScrollBar();
}

void TbsListBox::SetHorizontalExtentValue(int value) {
    value = std::max(value, 0);
    if (value == horizontalExtentValue_) return;
    horizontalExtentValue_ = value;
    if (HandleAllocated()) InvalidateRect(Handle(), nullptr, TRUE);
}

void TbsListBox::SetBounds(int left, int top, int width, int height) {
    const int oldWidth = Width();
    cl::TListBox::SetBounds(left, top, width, height);
    if (Width() != oldWidth && horizontalExtentValue_ > 0)
        SetHorizontalExtentValue(horizontalExtentValue_ + oldWidth - Width());
}

void TbsListBox::Click() {
    const cl::Survival alive{this};
    panel_->ListBoxClick();
    if (alive) cl::TListBox::Click();
}

void TbsListBox::DblClick() {
    const cl::Survival alive{this};
    panel_->ListBoxDblClick();
    if (alive) cl::TListBox::DblClick();
}

void TbsListBox::MouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y) {
    const cl::Survival alive{this};
    panel_->ListBoxMouseDown(button, shift, x, y);
    if (alive) cl::TListBox::MouseDown(button, shift, x, y);
}

void TbsListBox::MouseMove(cl::TShiftState shift, int x, int y) {
    const cl::Survival alive{this};
    panel_->ListBoxMouseMove(shift, x, y);
    if (alive) cl::TListBox::MouseMove(shift, x, y);
}

void TbsListBox::MouseUp(cl::TMouseButton button, cl::TShiftState shift, int x, int y) {
    const cl::Survival alive{this};
    panel_->ListBoxMouseUp(button, shift, x, y);
    if (alive) cl::TListBox::MouseUp(button, shift, x, y);
}

// With the sideways bar shown, Left and Right scroll the rows' text.
void TbsListBox::KeyDown(WORD& key, cl::TShiftState shift) {
    const cl::Survival alive{this};
    panel_->ListBoxKeyDown(key, shift);
    if (!alive) return;
    TbsSkinScrollBar& bar = panel_->HScrollBar();
    if ((key == VK_LEFT || key == VK_RIGHT) && bar.Visible()) {
        bar.SetPosition(bar.Position() + (key == VK_LEFT ? -bar.SmallChange() : bar.SmallChange()));
        key = 0;
    }
    cl::TListBox::KeyDown(key, shift);
}

void TbsListBox::KeyUp(WORD& key, cl::TShiftState shift) {
    const cl::Survival alive{this};
    panel_->ListBoxKeyUp(key, shift);
    if (alive) cl::TListBox::KeyUp(key, shift);
}

void TbsListBox::KeyPress(char16_t& key) {
    const cl::Survival alive{this};
    panel_->ListBoxKeyPress(key);
    if (alive) cl::TListBox::KeyPress(key);
}

void TbsListBox::DoEnter() {
    const cl::Survival alive{this};
    panel_->ListBoxEnter();
    if (alive) cl::TListBox::DoEnter();
}

void TbsListBox::DoExit() {
    const cl::Survival alive{this};
    panel_->ListBoxExit();
    if (alive) cl::TListBox::DoExit();
}

// A capture asks whether the list paints a frame of its own (it has none, so
// nothing is drawn); a caller may ask an empty list for its background.
bool TbsListBox::AnswerPrivateQuery(cl::TMessage& message) {
    if (message.Msg == skincore::WM_PAINTSKINTODC) {
        message.Result = skincore::PaintedSkinToDCReply;
        return true;
    }
    if (message.Msg != kEmptyBackgroundQuery || message.LParam != kEmptyBackgroundTag) return false;
    if (message.WParam != 0 && Count() == 0) {
        const ListCanvasLoan loan(Canvas(), reinterpret_cast<HDC>(message.WParam));
        panel_->PaintListBackground(Canvas(), ClientRect());
    }
    message.Result = kEmptyBackgroundTag;
    return true;
}

// Only what was invalid is composed, off screen, and shown in one copy: under
// Wine every row drawn straight onto the window costs a trip to the display,
// and a line added at the end of a long list leaves only its own row to paint.
void TbsListBox::PaintInvalidRows() {
    const cl::PaintDC paint(Handle());
    const RECT& dirty = paint.PaintRect();
    const cl::TRect client = ClientRect();
    if (client.IsEmpty() || IsRectEmpty(&dirty)) return;
    // Kept from paint to paint: making a picture costs more than a row.
    offscreen_.SetSize(client.Width(), client.Height());
    const HDC memory = offscreen_.DC();
    if (memory == nullptr) return;
    const int saved = SaveDC(memory);
    IntersectClipRect(memory, dirty.left, dirty.top, dirty.right, dirty.bottom);
    PaintRows(memory, cl::Rect(dirty.left, dirty.top, dirty.right, dirty.bottom));
    RestoreDC(memory, saved);
    BitBlt(paint.Handle(), dirty.left, dirty.top, dirty.right - dirty.left, dirty.bottom - dirty.top, memory,
           dirty.left, dirty.top, SRCCOPY);
}

// The background and the rows over area, without the platform list's own
// paint: that one asks for every row in view through the parent, each time.
void TbsListBox::PaintRows(HDC dc, const cl::TRect& area) {
    const ListCanvasLoan loan(Canvas(), dc);
    panel_->PaintListBackground(Canvas(), area);
    const int count = Count();
    if (count == 0 || area.IsEmpty()) return;
    const LONG_PTR style = GetWindowLongPtrW(Handle(), GWL_STYLE);
    const bool multiSelect = (style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
    const bool anySelected = multiSelect && SendMessageW(Handle(), LB_GETSELCOUNT, 0, 0) > 0;
    const int itemIndex = ItemIndex();
    const bool focused = GetFocus() == Handle();
    // A row's OnDrawItem may hide the list or release it (with its panel,
    // owner or form): the pass ends there, and the rows after it are neither
    // drawn nor raised for a list no longer shown. A pass asked of a list
    // already hidden (a print of it) draws every row.
    const bool shown = StillShown(*panel_);
    for (const auto& [index, rect] : RowsOver(area, count)) {
        if (shown && !StillShown(*panel_)) break;
        // The chosen item carries the focus; in a multiple selection the
        // other selected items show as selected.
        cl::TOwnerDrawState state;
        if (index == itemIndex) {
            state.Include(cl::odSelected);
            if (focused) state.Include(cl::odFocused);
        } else if (anySelected && SendMessageW(Handle(), LB_GETSEL, static_cast<WPARAM>(index), 0) > 0) {
            state.Include(cl::odSelected);
        }
        panel_->DrawListItem(Canvas(), index, rect, state);
    }
}

// The rows that reach into area. One column is plain arithmetic: every
// message to the list costs, and a long list asks for many rows; columns ask
// the list where each row lies.
std::vector<std::pair<int, cl::TRect>> TbsListBox::RowsOver(const cl::TRect& area, int count) {
    std::vector<std::pair<int, cl::TRect>> rows;
    const int top = std::max(TopIndex(), 0);
    const int height = std::max(ItemHeight(), 1);
    const cl::TRect client = ClientRect();
    if ((GetWindowLongPtrW(Handle(), GWL_STYLE) & LBS_MULTICOLUMN) == 0) {
        const int first = top + std::max(area.Top, 0) / height;
        const int last = std::min(top + (std::min(area.Bottom, client.Bottom) - 1) / height, count - 1);
        for (int index = first; index <= last; ++index) {
            const int y = (index - top) * height;
            rows.emplace_back(index, cl::Rect(0, y, client.Right, y + height));
        }
        return rows;
    }
    const RECT wanted{area.Left, area.Top, area.Right, area.Bottom};
    for (int index = top; index < count; ++index) {
        RECT r{};
        if (SendMessageW(Handle(), LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r)) == LB_ERR)
            break;
        if (r.left >= client.Right) break;
        RECT shown{};
        if (IntersectRect(&shown, &r, &wanted)) rows.emplace_back(index, cl::Rect(r.left, r.top, r.right, r.bottom));
    }
    return rows;
}

// The platform redraws one item by itself after a change of the selection or
// the focus: the same look, with its state. The composed item carries its own
// focus rectangle, so none is drawn over it.
// Each item comes in a message of its own: once a row's OnDrawItem hid the
// list or released it, the items the platform still asks for are left
// undrawn, as the platform leaves those of a hidden list.
void TbsListBox::DrawAskedItem(const DRAWITEMSTRUCT& item) {
    if (!StillShown(*panel_)) return;
    const ListCanvasLoan loan(Canvas(), item.hDC);
    const cl::TRect rect = cl::Rect(item.rcItem.left, item.rcItem.top, item.rcItem.right, item.rcItem.bottom);
    if (static_cast<int>(item.itemID) >= 0)
        panel_->DrawListItem(Canvas(), static_cast<int>(item.itemID), rect, cl::OwnerDrawStateFrom(item.itemState));
    else
        panel_->PaintListBackground(Canvas(), rect);
}

void TbsListBox::DrawItem(int index, const cl::TRect& rect, cl::TOwnerDrawState state) {
    panel_->DrawListItem(Canvas(), index, rect, state);
}

// A wheel notch moves the list one line, not the platform's three; with only
// the sideways bar shown it scrolls the text instead.
void TbsListBox::WheelLine(cl::TMessage& message) {
    const int delta = GET_WHEEL_DELTA_WPARAM(message.WParam);
    message.Result = 0;
    if (delta == 0) return;
    TbsSkinScrollBar& bar = panel_->HScrollBar();
    if (!panel_->VScrollBar().Visible() && bar.Visible())
        bar.SetPosition(bar.Position() + (delta > 0 ? -bar.SmallChange() : bar.SmallChange()));
    else
        SetTopIndex(std::max(TopIndex() + (delta > 0 ? -1 : 1), 0));
}

TbsSkinListBox::TbsSkinListBox(cl::TComponent* owner) : TbsSkinCustomControl(owner) {
    SetSkinDataName(u"listbox");
    defaultCaptionFont_ = std::make_unique<cl::TFont>();
    defaultCaptionFont_->SetName(u"Arial");
    defaultCaptionFont_->SetHeight(14);
    list_ = new TbsListBox(this);
    list_->SetParent(this);
    vBar_ = new TbsSkinScrollBar(this);
    vBar_->SetKind(skinmodel::ScrollBarKind::Vertical);
    vBar_->SetVisible(false);
    vBar_->SetParent(this);
    vBar_->OnChange = [this](cl::TObject*) { BarMoved(); };
    hBar_ = new TbsSkinScrollBar(this);
    hBar_->SetKind(skinmodel::ScrollBarKind::Horizontal);
    hBar_->SetVisible(false);
    hBar_->SetParent(this);
    hBar_->OnChange = [this](cl::TObject*) { list_->SetHorizontalExtentValue(hBar_->Position()); };
    SetBounds(Left(), Top(), 121, 97);
}

TbsSkinListBox::~TbsSkinListBox() = default;

// The inner list brings the bar in step itself once it has moved.
void TbsSkinListBox::SetTopIndex(int index) {
    list_->SetTopIndex(index);
}

void TbsSkinListBox::SetItemHeight(int value) {
    list_->SetItemHeight(value);
    SetBounds(Left(), Top(), Width(), Height());
}

void TbsSkinListBox::SetRowCount(int value) {
    rowCount_ = std::max(value, 0);
    SetBounds(Left(), Top(), Width(), Height());
}

skinmodel::ListBoxFrame TbsSkinListBox::Frame() const noexcept {
    skinmodel::ListBoxFrame frame;
    frame.Size = {Width(), Height()};
    frame.CaptionMode = captionMode_;
    frame.DefaultCaptionHeight = defaultCaptionHeight_;
    if (const auto* e = Binding().ElementAs<skincore::TbsDataSkinListBox>())
        frame.Element = {{e->SkinRect, e->Cut.ClRect}};
    return frame;
}

// The skinned bar is as wide as its element's picture; 19 in the default look.
int TbsSkinListBox::VerticalBarWidth() const {
    const auto* e = Binding().ElementAs<skincore::TbsDataSkinListBox>();
    if (e == nullptr || e->VScrollBarName.empty()) return 19;
    const auto* bar = skincore::SkinControlNamed<skincore::TbsDataSkinControl>(SkinData(), e->VScrollBarName);
    return bar != nullptr && bar->SkinRect.Width() > 0 ? bar->SkinRect.Width() : 19;
}

int TbsSkinListBox::FittedHeight() const noexcept {
    return skinmodel::ListBoxCalcHeight(Frame(), rowCount_, list_->ItemHeight(), 0);
}

void TbsSkinListBox::SetTabWidths(std::vector<cl::ustring> lines) {
    tabWidths_ = std::move(lines);
    tabStops_ = skinmodel::ParseTabStops(tabWidths_);
    if (!tabStops_.empty() && list_->HandleAllocated()) InvalidateRect(list_->Handle(), nullptr, TRUE);
}

void TbsSkinListBox::SetDefaultItemHeight(int value) {
    defaultItemHeight_ = value;
    if (!Binding().HasElement() || !useSkinItemHeight_) SetItemHeight(value);
}

ListItemLook TbsSkinListBox::ItemLook() const {
    if (Binding().ElementAs<skincore::TbsDataSkinListBox>() == nullptr) return ListItemLook::Default;
    return useSkinItemHeight_ ? ListItemLook::Strip : ListItemLook::Stretched;
}

// The row height follows the element's item picture, the bar the element's
// bar; the panel refits its rows and lays its parts out again.
void TbsSkinListBox::ChangeSkinData() {
    TbsSkinCustomControl::ChangeSkinData();
    const auto* e = Binding().ElementAs<skincore::TbsDataSkinListBox>();
    if (e == nullptr)
        list_->SetItemHeight(defaultItemHeight_);
    else if (useSkinItemHeight_ && e->SItemRect.Height() > 0)
        list_->SetItemHeight(e->SItemRect.Height());
    SkinBars();
    widest_ = -1;
    SetBounds(Left(), Top(), Width(), Height());
    SyncScrollBar();
    if (list_->HandleAllocated()) InvalidateRect(list_->Handle(), nullptr, TRUE);
}

void TbsSkinListBox::DrawListItem(cl::TCanvas& canvas, int index, const cl::TRect& rect, cl::TOwnerDrawState state) {
    if (index < 0 || index >= list_->Count()) return;
    const RECT r{rect.Left, rect.Top, rect.Right, rect.Bottom};
    if (!RectVisible(canvas.Handle(), &r)) return;
    GetSkinData();
    ListItemFace face;
    face.Size = {rect.Width(), rect.Height()};
    face.Text = list_->Items().Get(index);
    face.Selected = state.Contains(cl::odSelected);
    face.Focused = state.Contains(cl::odFocused);
    if (Columns() == 0) face.TabStops = tabStops_;
    face.Images = images_;
    face.ImageNumber = imageIndex_ >= 0 ? imageIndex_ : index;
    face.ScrollOffset = list_->HorizontalExtentValue();
    face.Indent = cl::CallOutAnswer(face.Indent, ItemIndent, index);
    skincore::TbsBitmap& item = rowPicture_;
    const ListItemLook look = ItemLook();
    const auto* e = Binding().ElementAs<skincore::TbsDataSkinListBox>();
    const skincore::TbsSkinPicture* picture = Binding().Picture();
    if (OnDrawItem) {
        const bool stretched = look == ListItemLook::Stretched && picture != nullptr;
        face.DrawContent = [this, &item, index, state, stretched, e](cl::TCanvas& c, const cl::TRect& room) {
            const int height = stretched ? e->SItemRect.Height() : item.Height();
            cl::CallOutLast(OnDrawItem, this, c, index, item.Width(), height, room, state);
        };
    }
    if (look == ListItemLook::Default || picture == nullptr)
        ComposeDefaultListItem(item, face, list_->Font());
    else
        ComposeSkinListItem(item, *e, *picture, look, face, DefaultFont(), UseSkinFont());
    if (!cl::CallOut(cl::Survival{this}, OnDrawItemGlyph, index, item.Canvas(), face)) return;
    item.Draw(canvas, rect.Left, rect.Top);
}

void TbsSkinListBox::PaintListBackground(cl::TCanvas& canvas, const cl::TRect& area) {
    GetSkinData();
    skincontrols::PaintListBackground(canvas, area, Binding().ElementAs<skincore::TbsDataSkinListBox>(),
                                      Binding().Picture());
}

void TbsSkinListBox::SetBounds(int left, int top, int width, int height) {
    TbsSkinCustomControl::SetBounds(left, top, width, height);
    if (rowCount_ > 0 && Height() != FittedHeight()) {
        TbsSkinCustomControl::SetBounds(left, top, width, FittedHeight());
    }
    PlaceParts();
}

void TbsSkinListBox::PlaceParts() {
    if (placing_ || list_ == nullptr || vBar_ == nullptr) return;
    placing_ = true;
    skinmodel::ListBoxBars bars;
    bars.Vertical = vBar_->Visible();
    bars.Horizontal = hBar_->Visible();
    JoinBars(bars.Vertical && bars.Horizontal && Columns() <= 0);
    bars.ColumnMode = Columns() > 0;
    bars.VerticalWidth = VerticalBarWidth();
    bars.BarHeight = HorizontalBarHeight();
    const skinmodel::ListBoxPlacement placed = skinmodel::LayoutListBox(Frame(), bars);
    list_->SetBoundsRect(placed.List);
    if (placed.VerticalBar) vBar_->SetBoundsRect(*placed.VerticalBar);
    if (placed.HorizontalBar) hBar_->SetBoundsRect(*placed.HorizontalBar);
    placing_ = false;
}

void TbsSkinListBox::SyncScrollBar() {
    if (placing_ || !list_->HandleAllocated()) return;
    if (Columns() > 0) {
        SyncColumnBar();
        return;
    }
    SyncHorizontalBar();
    const int count = list_->Count();
    const int top = list_->TopIndex();
    const std::optional<int> page = skinmodel::ListBoxVerticalPage(0, std::max(count - 1, 0), top, list_->Height(),
                                                                   list_->ItemHeight(), count, rowCount_);
    const bool wanted = page.has_value();
    // Only marked for painting: the inner list syncs after every message
    // that may move its content, several times for one added line.
    if (wanted) vBar_->SetRangeDeferred(0, count - 1, top, *page, *page);
    if (wanted != vBar_->Visible()) {
        vBar_->SetVisible(wanted);
        PlaceParts();
    }
}

void TbsSkinListBox::BarMoved() {
    if (Columns() > 0)
        list_->SetTopIndex(vBar_->Position() * std::max(list_->Height() / std::max(list_->ItemHeight(), 1), 1));
    else
        list_->SetTopIndex(vBar_->Position());
}

void TbsSkinListBox::ShowBar(TbsSkinScrollBar& bar, bool shown) {
    if (bar.Visible() == shown) return;
    bar.SetVisible(shown);
    PlaceParts();
}

// In columns the flat bar pages by the columns in view, one step a column.
void TbsSkinListBox::SyncColumnBar() {
    const int count = list_->Count();
    const int rows = std::max(list_->Height() / std::max(list_->ItemHeight(), 1), 1);
    const int columns = Columns();
    const int last = (count + rows - 1) / rows - 1;
    const int position = list_->TopIndex() / rows;
    const bool wanted = last > 0 && position <= last && columns <= last && rows * columns < count;
    if (wanted) vBar_->SetRangeDeferred(0, last, position, columns, columns);
    ShowBar(*vBar_, wanted);
}

// The sideways bar shows while the widest row's content is wider than the
// text room a row has, which the images narrow.
void TbsSkinListBox::SyncHorizontalBar() {
    if (!horizontalExtent_) {
        list_->SetHorizontalExtentValue(0);
        ShowBar(*hBar_, false);
        return;
    }
    const auto* e = Binding().ElementAs<skincore::TbsDataSkinListBox>();
    int room = e != nullptr ? list_->Width() + e->ItemTextRect.Width() - e->SItemRect.Width() : list_->Width() - 4;
    if (images_ != nullptr) room -= images_->Width() + 4;
    const int widest = WidestItem();
    if (room >= widest) {
        list_->SetHorizontalExtentValue(0);
        ShowBar(*hBar_, false);
        return;
    }
    hBar_->SetRangeDeferred(0, widest, hBar_->Position(), room, hBar_->LargeChange());
    const int step = std::max(measure_.Canvas().TextWidth(u"0"), 1);
    hBar_->SetSmallChange(step);
    hBar_->SetLargeChange(step);
    ShowBar(*hBar_, true);
}

// Measured in the rows' font; a whole pass only after rows were removed or
// the look changed, one row when a row is added.
int TbsSkinListBox::WidestItem() {
    measure_.SetSize(1, 1);
    cl::TCanvas& canvas = measure_.Canvas();
    const auto* e = Binding().ElementAs<skincore::TbsDataSkinListBox>();
    canvas.SetFont(list_->Font());
    if (e != nullptr && UseSkinFont()) {
        canvas.Font().SetName(e->FontName);
        canvas.Font().SetStyle(e->FontStyle);
        canvas.Font().SetHeight(e->FontHeight);
    }
    if (widest_ < 0) {
        widest_ = 0;
        for (int i = 0; i < list_->Count(); ++i) widest_ = std::max(widest_, GetItemWidth(i, canvas));
    }
    return widest_;
}

void TbsSkinListBox::ItemAdded(int index) {
    if (!horizontalExtent_ || widest_ < 0) return;
    measure_.SetSize(1, 1);
    widest_ = std::max(widest_, GetItemWidth(index, measure_.Canvas()));
}

int TbsSkinListBox::GetItemWidth(int index, cl::TCanvas& canvas) {
    return canvas.TextWidth(list_->Items().Get(index));
}

void TbsSkinListBox::SetHorizontalExtent(bool value) {
    if (value == horizontalExtent_) return;
    horizontalExtent_ = value;
    widest_ = -1;
    SyncScrollBar();
}

void TbsSkinListBox::SetColumns(int value) {
    list_->SetColumns(value);
    vBar_->SetKind(Columns() > 0 ? skinmodel::ScrollBarKind::Horizontal : skinmodel::ScrollBarKind::Vertical);
    SkinBars();
    vBar_->SetVisible(false);
    PlaceParts();
    SyncScrollBar();
}

void TbsSkinListBox::SetImages(cl::TCustomImageList* value) {
    if (images_ != nullptr) images_->RemoveFreeNotification(this);
    images_ = value;
    if (value != nullptr) value->FreeNotification(this);
    if (list_->HandleAllocated()) InvalidateRect(list_->Handle(), nullptr, TRUE);
    SyncScrollBar();
}

void TbsSkinListBox::SetImageIndex(int value) {
    imageIndex_ = value;
    if (list_->HandleAllocated()) InvalidateRect(list_->Handle(), nullptr, TRUE);
}

void TbsSkinListBox::Notification(cl::TComponent* component, cl::TOperation operation) {
    TbsSkinCustomControl::Notification(component, operation);
    if (operation == cl::opRemove && component == images_) images_ = nullptr;
}

// The vertical bar takes the element's vertical bar, or in columns its
// horizontal one, which the sideways bar takes too.
void TbsSkinListBox::SkinBars() {
    const auto* e = Binding().ElementAs<skincore::TbsDataSkinListBox>();
    vBar_->SetSkinDataName(e == nullptr ? cl::ustring() : (Columns() > 0 ? e->HScrollBarName : e->VScrollBarName));
    vBar_->SetSkinData(SkinData());
    hBar_->SetSkinDataName(e == nullptr ? cl::ustring() : e->HScrollBarName);
    hBar_->SetSkinData(SkinData());
}

// With both bars in view the sideways bar runs to the panel's corner and
// draws the corner piece under the vertical bar, from the element's picture
// for both bars where the skin names one.
void TbsSkinListBox::JoinBars(bool both) {
    const auto* e = Binding().ElementAs<skincore::TbsDataSkinListBox>();
    const cl::ustring joined = e == nullptr ? cl::ustring() : e->BothScrollBarName;
    hBar_->SetBothSkinDataName(joined);
    if (e == nullptr) hBar_->SetBothMarkerWidth(kBothMarkerWidth);
    hBar_->SetBoth(both);
    // A skin change names the single bar again while both show.
    const cl::ustring name = e == nullptr ? cl::ustring() : (both ? joined : e->HScrollBarName);
    if (hBar_->SkinDataName() == name) return;
    hBar_->SetSkinDataName(name);
    hBar_->ChangeSkinData();
}

// As high as its element's picture; 19 in the default look.
int TbsSkinListBox::HorizontalBarHeight() const {
    const auto* e = Binding().ElementAs<skincore::TbsDataSkinListBox>();
    if (e == nullptr || e->HScrollBarName.empty()) return 19;
    const auto* bar = skincore::SkinControlNamed<skincore::TbsDataSkinControl>(SkinData(), e->HScrollBarName);
    return bar != nullptr && bar->SkinRect.Height() > 0 ? bar->SkinRect.Height() : 19;
}

// --- what the inner list tells its panel

void TbsSkinListBox::ListBoxMouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y) {
    cl::CallOutLast(OnListBoxMouseDown, this, button, shift, x, y);
}

void TbsSkinListBox::ListBoxMouseMove(cl::TShiftState shift, int x, int y) {
    cl::CallOutLast(OnListBoxMouseMove, this, shift, x, y);
}

void TbsSkinListBox::ListBoxMouseUp(cl::TMouseButton button, cl::TShiftState shift, int x, int y) {
    cl::CallOutLast(OnListBoxMouseUp, this, button, shift, x, y);
}

void TbsSkinListBox::ListBoxClick() {
    cl::CallOutLast(OnListBoxClick, this);
}

void TbsSkinListBox::ListBoxDblClick() {
    cl::CallOutLast(OnListBoxDblClick, this);
}

void TbsSkinListBox::ListBoxKeyDown(WORD& key, cl::TShiftState shift) {
    cl::CallOutLast(OnListBoxKeyDown, this, key, shift);
}

void TbsSkinListBox::ListBoxKeyUp(WORD& key, cl::TShiftState shift) {
    cl::CallOutLast(OnListBoxKeyUp, this, key, shift);
}

void TbsSkinListBox::ListBoxKeyPress(char16_t& key) {
    cl::CallOutLast(OnListBoxKeyPress, this, key);
}

// Paints only what adding lines left invalid: repainting the whole panel
// after every line would recompose its picture each time.
void TbsSkinListBox::Repaint() {
    SyncScrollBar();
    if (!HandleAllocated()) return;
    UpdateWindow(Handle());
    UpdateWindow(list_->Handle());
    if (vBar_->Visible()) UpdateWindow(vBar_->Handle());
}

void TbsSkinListBox::DrawDefaultImage(skincore::TbsBitmap& target) {
    cl::TCanvas& canvas = target.Canvas();
    canvas.Brush().SetColor(cl::clBtnShadow);
    canvas.FillRect(cl::Rect(0, 0, Width(), Height()));
    canvas.Brush().SetColor(cl::clWindow);
    canvas.FillRect(cl::Rect(1, 1, Width() - 1, Height() - 1));
    if (captionMode_) DrawDefaultCaption(canvas);
}

// --- the caption strip

void TbsSkinListBox::SetCaptionMode(bool value) {
    captionMode_ = value;
    SetBounds(Left(), Top(), Width(), Height());
    Invalidate();
}

void TbsSkinListBox::SetShowCaptionButtons(bool value) {
    if (value == showCaptionButtons_) return;
    showCaptionButtons_ = value;
    Invalidate();
}

void TbsSkinListBox::SetDefaultCaptionHeight(int value) {
    defaultCaptionHeight_ = value;
    if (captionMode_) SetBounds(Left(), Top(), Width(), Height());
    Invalidate();
}

skinmodel::CaptionButtons TbsSkinListBox::CaptionButtonRects() const noexcept {
    if (!captionMode_) return {};
    const auto* e = Binding().ElementAs<skincore::TbsDataSkinListBox>();
    if (e == nullptr) return skinmodel::DefaultCaptionButtons(Width(), defaultCaptionHeight_, showCaptionButtons_);
    return SkinCaptionButtons(*e);
}

// The element's caption and buttons at the panel's size: a button below the
// top band moves down with the height, one right of the left band (or of the
// bottom-left band, once moved down) moves right with the width.
skinmodel::CaptionButtons TbsSkinListBox::SkinCaptionButtons(const skincore::TbsDataSkinListBox& e) const noexcept {
    const int dW = Width() - e.SkinRect.Width();
    const int dH = Height() - e.SkinRect.Height();
    skinmodel::CaptionButtons rects;
    rects.Caption = e.CaptionRect;
    if (!showCaptionButtons_) {
        rects.Caption.Right = Width() - e.CaptionRect.Left;
        return rects;
    }
    if (e.CaptionRect.Right >= e.Cut.RTPoint.X) rects.Caption.Right += dW;
    auto place = [&](cl::TRect r) {
        if (r.IsEmpty()) return cl::TRect{};
        const bool down = r.Top > e.Cut.LTPoint.Y;
        if (down) r = cl::OffsetRect(r, 0, dH);
        if (r.Left > (down ? e.Cut.LBPoint.X : e.Cut.RTPoint.X)) r = cl::OffsetRect(r, dW, 0);
        return r;
    };
    rects.Up = place(e.UpButtonRect);
    rects.Down = place(e.DownButtonRect);
    rects.Check = place(e.CheckButtonRect);
    return rects;
}

cl::TRect TbsSkinListBox::CaptionButtonRect(CaptionButton which) const noexcept {
    const skinmodel::CaptionButtons rects = CaptionButtonRects();
    switch (which) {
    case cbUp:
        return rects.Up;
    case cbDown:
        return rects.Down;
    case cbCheck:
        return rects.Check;
    case cbNone:
        break;
    }
    return {};
}

TbsSkinListBox::CaptionButton TbsSkinListBox::CaptionButtonAt(cl::TPoint p) const noexcept {
    if (!captionMode_ || !showCaptionButtons_) return cbNone;
    const auto* e = Binding().ElementAs<skincore::TbsDataSkinListBox>();
    if (e != nullptr && e->UpButtonRect.IsEmpty() && e->DownButtonRect.IsEmpty()) return cbNone;
    for (CaptionButton which : {cbUp, cbDown, cbCheck})
        if (CaptionButtonRect(which).Contains(p)) return which;
    return cbNone;
}

// A held button pauses its repeat while the pointer is off it and repeats
// faster once it is back.
void TbsSkinListBox::HoverCaptionButton(cl::TPoint p) {
    CaptionButton now = CaptionButtonAt(p);
    if (captureButton_ != cbNone && now != captureButton_) now = cbNone;
    if (now == activeButton_) return;
    if (activeButton_ != cbNone) {
        buttons_[activeButton_].MouseIn = false;
        if (activeButton_ == captureButton_ && timerMode_ != 0) KillTimer(Handle(), 1);
    }
    activeButton_ = now;
    if (now != cbNone) {
        buttons_[now].MouseIn = true;
        if (now == captureButton_ && timerMode_ != 0) SetTimer(Handle(), 1, 50, nullptr);
    }
    Invalidate();
}

void TbsSkinListBox::MouseMove(cl::TShiftState shift, int x, int y) {
    TbsSkinCustomControl::MouseMove(shift, x, y);
    if (captionMode_ && showCaptionButtons_) HoverCaptionButton({x, y});
}

void TbsSkinListBox::MouseLeave() {
    TbsSkinCustomControl::MouseLeave();
    for (CaptionButtonState& b : buttons_) b.MouseIn = false;
    activeButton_ = cbNone;
    Invalidate();
}

void TbsSkinListBox::MouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y) {
    if (button == cl::mbLeft && captionMode_ && showCaptionButtons_) {
        HoverCaptionButton({x, y});
        if (activeButton_ != cbNone) {
            captureButton_ = activeButton_;
            buttons_[captureButton_].MouseIn = true;
            buttons_[captureButton_].Down = true;
            reach_.Pressed();
            Invalidate();
            const bool repeats =
                (captureButton_ == cbUp && !OnUpButtonClick) || (captureButton_ == cbDown && !OnDownButtonClick);
            if (repeats) {
                timerMode_ = captureButton_ == cbUp ? 1 : 2;
                waitMode_ = true;
                SetTimer(Handle(), 1, kCaptionFirstRepeatMs, nullptr);
            }
        }
    }
    TbsSkinCustomControl::MouseDown(button, shift, x, y);
}

void TbsSkinListBox::MouseUp(cl::TMouseButton button, cl::TShiftState shift, int x, int y) {
    if (captureButton_ != cbNone) {
        const CaptionButton released = captureButton_;
        captureButton_ = cbNone;
        buttons_[released].Down = false;
        if (released != activeButton_) buttons_[released].MouseIn = false;
        Invalidate();
        const bool over = CaptionButtonRect(released).Contains({x, y});
        const cl::TNotifyEvent& event =
            released == cbUp ? OnUpButtonClick : (released == cbDown ? OnDownButtonClick : OnCheckButtonClick);
        // The repeat stops before the click, whose handler may free the box.
        StopRepeat();
        if (!ClickCaptionButton(released, over && event ? &event : nullptr)) return;
    }
    TbsSkinCustomControl::MouseUp(button, shift, x, y);
}

// False when the click's handler freed the box. A box hidden, disabled or left
// by the focus while the button was held clicks nothing.
bool TbsSkinListBox::ClickCaptionButton(CaptionButton released, const cl::TNotifyEvent* event) {
    if (!reach_.Reachable(*this)) return true;
    const cl::Survival alive{this};
    if (event != nullptr) return cl::CallOut(alive, *event, this);
    if (released == cbUp) return StepItem(-1);
    if (released == cbDown) return StepItem(1);
    list_->Click();
    return alive.Alive();
}

bool TbsSkinListBox::StepItem(int by) {
    const int index = ItemIndex() + by;
    if (index < 0 || index >= list_->Count()) return true;
    const cl::Survival alive{this};
    SetItemIndex(index);
    return alive.Alive();
}

void TbsSkinListBox::RepeatTick() {
    if (!reach_.Reachable(*this)) {
        LetGoCaptionButton();
        return;
    }
    if (waitMode_) {
        waitMode_ = false;
        SetTimer(Handle(), 1, kCaptionRepeatMs, nullptr);
        return;
    }
    (void)StepItem(timerMode_ == 1 ? -1 : 1);
}

void TbsSkinListBox::StopRepeat() {
    if (HandleAllocated()) KillTimer(Handle(), 1);
    timerMode_ = 0;
}

// Disabled, hidden or robbed of the mouse (a modal form, cancel mode, other
// code taking or releasing it), the list box may never hear of the release:
// a held caption button comes up without its step or event.
void TbsSkinListBox::LetGoCaptionButton() {
    const CaptionButton released = std::exchange(captureButton_, cbNone);
    StopRepeat();
    if (released == cbNone) return;
    buttons_[released].Down = false;
    if (released != activeButton_) buttons_[released].MouseIn = false;
    Invalidate();
}

void TbsSkinListBox::EnabledChanged() {
    TbsSkinCustomControl::EnabledChanged();
    if (!Enabled()) LetGoCaptionButton();
}

void TbsSkinListBox::VisibleChanging() {
    TbsSkinCustomControl::VisibleChanging();
    if (Visible()) LetGoCaptionButton();
}

void TbsSkinListBox::WndProc(cl::TMessage& message) {
    const cl::Survival alive{this};
    TbsSkinCustomControl::WndProc(message);
    if (!alive) return;
    switch (message.Msg) {
    case WM_TIMER:
        if (message.WParam == 1 && timerMode_ != 0) RepeatTick();
        break;
    default:
        // The list box's own release clears the press after it released the
        // mouse; any other loss of the hold lets the caption button go.
        if (MouseHoldLost(*this, message.Msg)) LetGoCaptionButton();
        break;
    }
}

void TbsSkinListBox::DrawSkinImage(skincore::TbsBitmap& target) {
    TbsSkinCustomControl::DrawSkinImage(target);
    const auto* e = Binding().ElementAs<skincore::TbsDataSkinListBox>();
    const skincore::TbsSkinPicture* picture = Binding().Picture();
    if (e == nullptr || picture == nullptr) return;
    if (!showCaptionButtons_ && !e->UpButtonRect.IsEmpty()) CoverCaptionButtons(target, *e, *picture);
    if (!captionMode_) return;
    const skinmodel::CaptionButtons rects = SkinCaptionButtons(*e);
    if (!e->CaptionRect.IsEmpty()) {
        cl::TCanvas& canvas = target.Canvas();
        canvas.Font().SetName(e->CaptionFontName);
        canvas.Font().SetStyle(e->CaptionFontStyle);
        canvas.Font().SetHeight(e->CaptionFontHeight);
        canvas.Font().SetColor(e->CaptionFontColor);
        canvas.Brush().SetStyle(cl::bsClear);
        const cl::TRect& room = rects.Caption;
        const int y = room.Top + room.Height() / 2 - canvas.TextHeight(u"Wg") / 2;
        const int glyphY = room.Top + room.Height() / 2 - glyph_.Size().cy / 2;
        DrawCaptionRun(canvas, room, CaptionRunLeft(canvas, room, 2), y, glyphY);
    }
    if (!showCaptionButtons_) return;
    struct Pictures {
        cl::TRect Plain, Hot, Pressed;
    };
    const Pictures pictures[] = {{e->UpButtonRect, e->ActiveUpButtonRect, e->DownUpButtonRect},
                                 {e->DownButtonRect, e->ActiveDownButtonRect, e->DownDownButtonRect},
                                 {e->CheckButtonRect, e->ActiveCheckButtonRect, e->DownCheckButtonRect}};
    const cl::TRect places[] = {rects.Up, rects.Down, rects.Check};
    for (int which = 0; which < 3; ++which) {
        if (places[which].IsEmpty()) continue;
        const CaptionButtonState& b = buttons_[which];
        const Pictures& p = pictures[which];
        cl::TRect part;
        if (b.Down && b.MouseIn)
            part = p.Pressed.IsEmpty() ? p.Hot : p.Pressed;
        else if (b.MouseIn)
            part = p.Hot;
        if (part.IsEmpty()) part = cl::OffsetRect(p.Plain, e->SkinRect.Left, e->SkinRect.Top);
        skincore::CopyPixels(skincore::ViewOf(target),
                             cl::Bounds(places[which].Left, places[which].Top, part.Width(), part.Height()),
                             skincore::ViewOf(picture->Pixels()), part);
    }
}

// Hidden caption buttons leave no hole in the frame: the element's picture
// for their place, or else the top band stretched over it.
void TbsSkinListBox::CoverCaptionButtons(skincore::TbsBitmap& target, const skincore::TbsDataSkinListBox& e,
                                         const skincore::TbsSkinPicture& picture) {
    const int dW = Width() - e.SkinRect.Width();
    if (!e.DisabledButtonsRect.IsEmpty()) {
        skincore::CopyPixels(skincore::ViewOf(target), cl::OffsetRect(e.ButtonsArea, dW, 0),
                             skincore::ViewOf(picture.Pixels()), e.DisabledButtonsRect);
        return;
    }
    const int bottom = e.Cut.ClRect.Top;
    const cl::TRect band = cl::Rect(e.Cut.LTPoint.X, 0, e.Cut.RTPoint.X + dW, bottom);
    const cl::TRect over = cl::Rect(band.Left, 0, Width() - (e.SkinRect.Width() - e.UpButtonRect.Right), bottom);
    if (band.IsEmpty() || over.IsEmpty()) return;
    skincore::TbsBitmap copy;
    copy.SetSize(band.Width(), band.Height());
    const cl::TRect whole = cl::Rect(0, 0, band.Width(), band.Height());
    skincore::CopyPixels(skincore::ViewOf(copy), whole, skincore::ViewOf(target), band);
    skincore::CopyPixels(skincore::ViewOf(target), over, skincore::ViewOf(copy), whole);
}

void TbsSkinListBox::DrawDefaultCaption(cl::TCanvas& canvas) {
    const skinmodel::CaptionButtons rects = CaptionButtonRects();
    canvas.SetFont(*defaultCaptionFont_);
    canvas.Brush().SetStyle(cl::bsClear);
    const cl::TRect& room = rects.Caption;
    const int y = (defaultCaptionHeight_ - 2) / 2 - canvas.TextHeight(u"Wg") / 2;
    const int glyphY = room.Top + room.Height() / 2 - glyph_.Size().cy / 2 - 1;
    DrawCaptionRun(canvas, room, CaptionRunLeft(canvas, room, 0), y, glyphY);
    canvas.Pen().SetColor(cl::clBtnShadow);
    canvas.MoveTo(1, defaultCaptionHeight_ - 1);
    canvas.LineTo(Width() - 1, defaultCaptionHeight_ - 1);
    if (!showCaptionButtons_) return;
    for (CaptionButton which : {cbUp, cbDown, cbCheck}) DrawCaptionButton(canvas, which);
}

int TbsSkinListBox::CaptionRunLeft(cl::TCanvas& canvas, const cl::TRect& room, int inset) {
    const int run = canvas.TextWidth(Caption()) + glyph_.GlyphRun();
    switch (alignment_) {
    case cl::taRightJustify:
        return room.Right - run - inset;
    case cl::taCenter:
        return room.Left + inset + room.Width() / 2 - run / 2;
    default:
        return room.Left + inset;
    }
}

void TbsSkinListBox::DrawCaptionRun(cl::TCanvas& canvas, const cl::TRect& room, int x, int textY, int glyphY) {
    const cl::CanvasState saved = canvas.Save();
    canvas.IntersectClip(room);
    if (!glyph_.Glyph().Empty()) {
        glyph_.Draw(canvas, x, glyphY, Enabled());
        x += glyph_.GlyphRun();
    }
    canvas.TextOut(x, textY, Caption());
}

void TbsSkinListBox::SetDefaultCaptionFont(const cl::TFont& value) {
    defaultCaptionFont_->Assign(&value);
    if (captionMode_) Invalidate();
}

void TbsSkinListBox::SetAlignment(cl::TAlignment value) {
    if (value == alignment_) return;
    alignment_ = value;
    if (captionMode_) Invalidate();
}

void TbsSkinListBox::SetGlyph(const cl::TBitmap& value) {
    glyph_.SetGlyph(value);
    Invalidate();
}

void TbsSkinListBox::SetNumGlyphs(int value) {
    glyph_.SetNumGlyphs(value);
    Invalidate();
}

void TbsSkinListBox::SetSpacing(int value) {
    glyph_.SetSpacing(value);
    Invalidate();
}

void TbsSkinListBox::DrawCaptionButton(cl::TCanvas& canvas, CaptionButton which) {
    const cl::TRect r = CaptionButtonRect(which);
    const CaptionButtonState& b = buttons_[which];
    if (b.MouseIn) {
        canvas.Brush().SetColor(cl::TColor(0x800000));
        canvas.FillRect(r);
        canvas.Brush().SetColor(b.Down ? cl::TColor(0xB59385) : cl::TColor(0xD2BDB6));
        canvas.FillRect(cl::Rect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1));
    } else {
        canvas.Brush().SetColor(cl::clBtnFace);
        canvas.FillRect(r);
    }
    if (which == cbCheck)
        skincore::DrawCheckMark(canvas, r.Left + 4, r.Top + 4, cl::clBlack);
    else
        skincore::DrawArrow(canvas, r, cl::clBlack,
                            which == cbUp ? skincore::ArrowDirection::Up : skincore::ArrowDirection::Down);
}

} // namespace skincontrols
