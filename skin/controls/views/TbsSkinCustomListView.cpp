/*
 * Gives the platform's list view skinned rows, a skinned header and external scroll bars. The
 * platform keeps the items, layout and scroll state; after messages that may change these,
 * UpDateScrollBars copies the native scroll values into the skinned bars. A thumb movement goes
 * the other way, as the difference from the position last copied, and fromScrollBar_ stops the two
 * directions from feeding each other. Rows are painted through the custom draw event: rectangles
 * first, then the row face and texts, the image, the check mark and the grid lines. Without a
 * usable skin or item element the platform draws the row.
 */
#include "skin/controls/views/TbsSkinCustomListView.h"

#include "classlib/core/ScopeGuard.h"
#include "classlib/core/components/CallOut.h"
#include "classlib/gui/graphics/TCustomImageList.h"
#include "classlib/gui/handles/ClientDC.h"
#include "classlib/gui/window/TControlCanvas.h"
#include "skin/controls/bars/TbsSkinScrollBar.h"
#include "skin/controls/views/SkinListHeader.h"
#include "skin/controls/views/ViewItemSkin.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/capture/CaptureMessages.h"
#include "skin/core/data/SkinElementLookup.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/drawing/win/SkinDrawing.h"
#include "skin/core/elements/TbsDataSkinCheckRadioControl.h"
#include "skin/core/listelements/TbsDataSkinListBox.h"
#include "skin/core/listelements/TbsDataSkinListView.h"

#include <algorithm>
#include <array>

namespace skincontrols {

// One row's areas in list coordinates. Select is where the selection picture goes and Label where
// the caption goes; they differ by view style. DrawItemImage may move Icon for the check mark.
struct TbsSkinCustomListView::RowRects {
    cl::TRect Label;
    cl::TRect Icon;
    cl::TRect Bounds;
    cl::TRect Select;
};

namespace {

cl::TRect ListRowRect(HWND list, int index, int code) {
    // LVM_GETITEMRECT reads the wanted part from the left field before it writes the rectangle
    // there.
    RECT r{code, 0, 0, 0};
    if (!::SendMessageW(list, LVM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r))) return {};
    return cl::Rect(r.left, r.top, r.right, r.bottom);
}

SCROLLINFO NativeScroll(HWND window, int bar) {
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_POS | SIF_PAGE;
    // A window without scroll information reports all zeros, which the range comparisons read as
    // nothing to scroll.
    if (!::GetScrollInfo(window, bar, &info)) info = SCROLLINFO{sizeof(SCROLLINFO), 0, 0, 0, 0, 0, 0};
    return info;
}

} // namespace

TbsSkinCustomListView::TbsSkinCustomListView(cl::TComponent* owner)
    : TCustomListView(owner), header_(std::make_unique<SkinListHeader>(*this)) {
    items_.SetSkinDataName(u"listbox");
    checks_.SetSkinDataName(u"checkbox");
    Font().Assign(links_.DefaultFont());
}

TbsSkinCustomListView::~TbsSkinCustomListView() {
    // Unhooks while the header object still exists; the base class, which is destroyed later, must
    // not send messages into it.
    header_->Detach();
}

// --- settings

void TbsSkinCustomListView::SetSkinData(skincore::TbsSkinData* value) {
    // SetSkin is true only for a skin that is present and not empty; clearing the skin therefore
    // does not restyle the view here.
    if (links_.SetSkin(value) && !Designing()) ChangeSkinData();
}

void TbsSkinCustomListView::SetDrawSkin(bool value) {
    drawSkin_ = value;
    if (!value || Designing()) return;
    OnCustomDrawItem = [this](cl::TObject*, cl::TListItem* item, cl::TCustomDrawState state, bool& defaultDraw) {
        PaintItem(item, state, defaultDraw);
    };
    // Row cells and grid lines are placed by adding up column widths in index order, which only
    // fits while columns cannot be dragged into another order.
    SetFullDrag(false);
}

void TbsSkinCustomListView::SetDrawSkinLines(bool value) {
    drawSkinLines_ = value;
    if (value && Designing()) SetGridLines(false);
}

void TbsSkinCustomListView::SetDefaultFont(const cl::TFont& value) {
    links_.SetDefaultFont(value);
}

void TbsSkinCustomListView::SetDefaultColor(cl::TColor value) {
    links_.SetDefaultColor(value);
}

void TbsSkinCustomListView::SetVScrollBar(TbsSkinScrollBar* value) {
    links_.SetVBar(value, [this] { VBarMoved(); });
    // SetVBar has just hidden the bar; this shows it again if the content needs it and records the
    // position that later movements are measured from.
    UpDateScrollBars();
}

void TbsSkinCustomListView::SetHScrollBar(TbsSkinScrollBar* value) {
    links_.SetHBar(value, [this] { HBarMoved(); });
    UpDateScrollBars();
}

void TbsSkinCustomListView::Notification(cl::TComponent* component, cl::TOperation operation) {
    TCustomListView::Notification(component, operation);
    if (operation != cl::opRemove) return;
    links_.Forget(component);
}

void TbsSkinCustomListView::Loaded() {
    // Items arriving while the base class loads would each update the bars. Holding updates back
    // leaves one, made by ChangeSkinData; the inner block must end before that call, or the update
    // would be refused.
    links_.SetRealigning(true);
    {
        const auto unguard = cl::MakeScopeGuard([this] { links_.SetRealigning(false); });
        TCustomListView::Loaded();
    }
    ChangeSkinData();
}

void TbsSkinCustomListView::CreateParams(cl::TCreateParams& params) {
    TCustomListView::CreateParams(params);
    // The native bars are removed as styles only; their range and position are still read with
    // GetScrollInfo.
    params.Style &= ~static_cast<DWORD>(WS_VSCROLL | WS_HSCROLL);
}

void TbsSkinCustomListView::CreateHandleDone() {
    TCustomListView::CreateHandleDone();
    SubclassHeader();
}

void TbsSkinCustomListView::Change(cl::TListItem* item, cl::TItemChange change) {
    TCustomListView::Change(item, change);
    // Adding, removing or changing items can alter the scroll range.
    if (!links_.Realigning()) UpDateScrollBars();
}

// --- the skin

void TbsSkinCustomListView::BeforeChangeSkinData() {
    // The elements found belong to the skin about to change, so none may be used until the next
    // lookup.
    links_.ForgetElement();
    items_.Forget();
    checks_.Forget();
}

void TbsSkinCustomListView::ChangeSkinData() {
    if (IsLoading()) return;
    // Nothing to take from the skin here: LookUpIndex has already put the default font and colour
    // on the view.
    if (links_.LookUpIndex() == -1) {
    } else if (const auto* e = links_.Element<skincore::TbsDataSkinListView>()) {
        TakeElementFont(Font(), e->FontName, e->FontStyle, e->FontHeight, links_.UseSkinFont(), links_.DefaultFont());
        Font().SetColor(e->FontColor);
        SetColor(e->BGColor);
        // One eighth of the text colour on the background.
        lineColor_ = MixedToward(e->FontColor, e->BGColor, 3);
    }
    // Comes after the font change, because the font can alter the row height and with it how many
    // rows fit.
    UpDateScrollBars();
    links_.RealignBarParents();
    // The header is a window of its own, so invalidating the list does not repaint it.
    if (ViewStyle() == cl::vsReport && header_->Handle() != nullptr) header_->Invalidate(true);
    if (HandleAllocated()) Invalidate();
}

// Runs for each painted item, so rows follow a skin change without further notice. An absent or
// empty skin is handed on as null.
void TbsSkinCustomListView::LookUpItemElements() {
    skincore::TbsSkinData* skin = links_.SkinUsable() ? links_.Skin() : nullptr;
    items_.SetSkinData(skin);
    checks_.SetSkinData(skin);
    items_.Lookup();
    checks_.Lookup();
}

// --- the window

void TbsSkinCustomListView::WndProc(cl::TMessage& m) {
    // Frame and capture messages are answered before the base class sees them. AfterMessage runs
    // after it, so the bars and the header are compared with the state the platform has just
    // reached.
    if (HandleFrameMessage(m)) return;
    if (m.Msg == WM_PARENTNOTIFY) WatchHeaderCreation(m);
    TCustomListView::WndProc(m);
    AfterMessage(m);
}

// The report header is a child window the picture of the list leaves out.
bool TbsSkinCustomListView::HandleFrameMessage(cl::TMessage& m) {
    if (m.Msg != skincore::WM_ENDPAINTSKINTODC) return SkinViewLinks::HandleFrameMessage(m);
    if (header_->Handle() != nullptr) header_->Paint(reinterpret_cast<HDC>(m.WParam));
    m.Result = 0;
    return true;
}

void TbsSkinCustomListView::AfterMessage(cl::TMessage& m) {
    switch (m.Msg) {
    case WM_SIZE:
        if (!links_.Realigning() && ItemCount() > 0) UpDateScrollBars();
        if (ViewStyle() == cl::vsReport) header_->Invalidate(false);
        break;
    case WM_PAINT:
        // The header may have been created or replaced since the last paint; for an unchanged one
        // this does nothing.
        if (ViewStyle() == cl::vsReport) SubclassHeader();
        // Painting follows scrolling by any means, the mouse wheel included, so this keeps the
        // thumbs in step with the list.
        if (!links_.Realigning()) UpDateScrollBars();
        if (ViewStyle() == cl::vsReport && header_->Handle() != nullptr && (GridLines() || drawSkin_))
            FillBelowHeader();
        break;
    case WM_KEYDOWN:
    case WM_LBUTTONUP:
        // Keys and the end of a mouse drag can scroll the list or change its contents.
        UpDateScrollBars();
        break;
    case cl::CM_VISIBLECHANGED:
        if (!Visible()) {
            links_.HideBars();
        } else {
            UpDateScrollBars();
        }
        break;
    default:
        break;
    }
}

void TbsSkinCustomListView::WatchHeaderCreation(const cl::TMessage& m) {
    // In WM_PARENTNOTIFY the low word names the child's event and, for creation, LParam holds the
    // child's window.
    if (LOWORD(m.WParam) != WM_CREATE || !ShowColumnHeaders()) return;
    const HWND child = reinterpret_cast<HWND>(m.LParam);
    std::array<wchar_t, 32> name{};
    ::GetClassNameW(child, name.data(), static_cast<int>(name.size()));
    // A class name too long for the buffer arrives shortened and simply does not match.
    if (std::wstring_view(name.data()) == WC_HEADERW) header_->Attach(child);
}

// The platform may make its header before it tells us, or without telling.
void TbsSkinCustomListView::SubclassHeader() {
    if (!HandleAllocated() || !ShowColumnHeaders()) return;
    const HWND header = HeaderHandle();
    // Attaching again would clear the press state, so the same header is left alone; this matters
    // because every report paint comes through here.
    if (header != nullptr && header != header_->Handle()) header_->Attach(header);
}

// The header's height, used as a y coordinate in the list; 0 while there is no header or it is
// hidden.
int TbsSkinCustomListView::HeaderBottom() const {
    const HWND header = header_->Handle();
    RECT r{};
    if (header == nullptr || !(::GetWindowLongPtrW(header, GWL_STYLE) & WS_VISIBLE) || !::GetWindowRect(header, &r))
        return 0;
    return r.bottom - r.top;
}

// The platform leaves a line of its own under the header; the rows' skin
// owns that line, so it takes the list's colour (unless the skin's own grid
// line is drawn there).
void TbsSkinCustomListView::FillBelowHeader() {
    if (drawSkinLines_) return;
    const int h = HeaderBottom();
    if (h == 0) return;
    // This runs after the platform's paint has ended, so it needs a client device context of its
    // own.
    const cl::ClientDC dc(Handle());
    cl::TCanvas canvas;
    canvas.SetHandle(dc.Handle());
    canvas.Brush().SetColor(Color());
    canvas.FillRect(cl::Rect(0, h, Width(), h + 1));
    // The canvas lets go of the handle before the ClientDC, which is destroyed after it, releases
    // it.
    canvas.SetHandle(nullptr);
}

// --- the skinned bars

int TbsSkinCustomListView::FirstItemHeight() {
    // An empty list has no rectangle to measure; callers must cope with 0.
    if (ItemCount() == 0) return 0;
    return ListRowRect(Handle(), 0, LVIR_BOUNDS).Height();
}

int TbsSkinCustomListView::FirstItemWidth() {
    if (ItemCount() == 0) return 0;
    return ListRowRect(Handle(), 0, LVIR_BOUNDS).Width();
}

void TbsSkinCustomListView::UpDateScrollBars() {
    // Refused while a thumb movement is scrolling the list, since writing the range back would
    // disturb the movement under way, and while a realign caused by an earlier update is running.
    if (!HandleAllocated() || fromScrollBar_ || links_.Realigning() || IsLoading()) return;
    if (Width() <= 5 || Height() <= 5) return;
    if (!links_.HasBars()) return;
    bool changed = false;
    switch (ViewStyle()) {
    case cl::vsIcon:
    case cl::vsSmallIcon:
        UpdateIconBars(changed);
        break;
    case cl::vsList:
        UpdateListBars(changed);
        break;
    case cl::vsReport:
        UpdateReportBars(changed);
        break;
    }
    links_.FinishBarUpdate(changed);
}

void TbsSkinCustomListView::UpdateIconBars(bool& changed) {
    TbsSkinScrollBar* const vBar = links_.VBar();
    TbsSkinScrollBar* const hBar = links_.HBar();
    // Icon styles scroll in pixels, half an item at a time: an item 75 high gives 37. An empty
    // list still gets a step of 1.
    const int step = std::max(FirstItemHeight() / 2, 1);
    if (vBar != nullptr) {
        const SCROLLINFO v = NativeScroll(Handle(), SB_VERT);
        links_.ShowBar(vBar, v.nMax > Height(), changed);
        if (vBar->Visible()) {
            vBar->SetSmallChange(step);
            vBar->SetLargeChange(step);
            vBar->SetRange(v.nMin, v.nMax, v.nPos, Height());
            // Read back from the bar instead of using v.nPos, so the next movement is measured
            // from the value the bar really holds.
            oldVPos_ = vBar->Position();
        }
    }
    if (hBar != nullptr) {
        const SCROLLINFO h = NativeScroll(Handle(), SB_HORZ);
        links_.ShowBar(hBar, h.nMax > Width(), changed);
        if (hBar->Visible()) {
            hBar->SetSmallChange(step);
            hBar->SetLargeChange(step);
            hBar->SetRange(h.nMin, h.nMax, h.nPos, Width());
            oldHPos_ = hBar->Position();
        }
    }
}

// In list style the columns run sideways: no vertical bar, and the
// horizontal one counts columns.
void TbsSkinCustomListView::UpdateListBars(bool& changed) {
    TbsSkinScrollBar* const vBar = links_.VBar();
    TbsSkinScrollBar* const hBar = links_.HBar();
    if (vBar != nullptr) links_.ShowBar(vBar, false, changed);
    if (hBar == nullptr) return;
    const int itemWidth = FirstItemWidth();
    // The page is counted in whole columns: a list 600 wide with items 200 wide shows 3. Without
    // items it is 1, which also avoids dividing by zero.
    const int page = itemWidth > 0 ? Width() / itemWidth : 1;
    const int perPage = static_cast<int>(::SendMessageW(Handle(), LVM_GETCOUNTPERPAGE, 0, 0));
    links_.ShowBar(hBar, perPage < ItemCount(), changed);
    if (!hBar->Visible()) return;
    const SCROLLINFO h = NativeScroll(Handle(), SB_HORZ);
    hBar->SetSmallChange(1);
    hBar->SetLargeChange(1);
    hBar->SetRange(h.nMin, h.nMax, h.nPos, page);
    oldHPos_ = hBar->Position();
}

void TbsSkinCustomListView::UpdateReportBars(bool& changed) {
    TbsSkinScrollBar* const vBar = links_.VBar();
    TbsSkinScrollBar* const hBar = links_.HBar();
    if (vBar != nullptr) {
        const SCROLLINFO v = NativeScroll(Handle(), SB_VERT);
        const int perPage = static_cast<int>(::SendMessageW(Handle(), LVM_GETCOUNTPERPAGE, 0, 0));
        // The native maximum is the index of the last row, hence the added one: 20 rows give nMax
        // 19, so the bar shows when 18 fit and hides when 20 do.
        links_.ShowBar(vBar, perPage < v.nMax + 1, changed);
        if (vBar->Visible()) {
            vBar->SetSmallChange(1);
            // A list too low for a whole row reports 0 per page, and a large step of 0 would not
            // move.
            vBar->SetLargeChange(std::max(perPage, 1));
            vBar->SetRange(v.nMin, v.nMax, v.nPos, perPage);
            oldVPos_ = vBar->Position();
        }
    }
    if (hBar != nullptr) {
        // Sideways the report scrolls in pixels, unlike its rows, so the page is the width of the
        // list.
        const SCROLLINFO h = NativeScroll(Handle(), SB_HORZ);
        links_.ShowBar(hBar, h.nMax > Width(), changed);
        if (hBar->Visible()) {
            hBar->SetRange(h.nMin, h.nMax, h.nPos, Width());
            oldHPos_ = hBar->Position();
        }
    }
}

void TbsSkinCustomListView::VBarMoved() {
    TbsSkinScrollBar* const vBar = links_.VBar();
    if (vBar == nullptr || !HandleAllocated()) return;
    // Scrolling sends messages that would lead back to UpDateScrollBars; the guard clears the flag
    // on every way out.
    fromScrollBar_ = true;
    const auto unguard = cl::MakeScopeGuard([this] { fromScrollBar_ = false; });
    ::SendMessageW(Handle(), LVM_CANCELEDITLABEL, 0, 0);
    const int delta = vBar->Position() - oldVPos_;
    // The bar counts rows here while the scroll call takes pixels: from position 4 to 7 with rows
    // 17 high, the list scrolls by 51. In the icon styles the bar already counts pixels.
    if (ViewStyle() == cl::vsList || ViewStyle() == cl::vsReport)
        Scroll(0, FirstItemHeight() * delta);
    else
        Scroll(0, delta);
    oldVPos_ = vBar->Position();
}

void TbsSkinCustomListView::HBarMoved() {
    TbsSkinScrollBar* const hBar = links_.HBar();
    if (hBar == nullptr || !HandleAllocated()) return;
    fromScrollBar_ = true;
    const auto unguard = cl::MakeScopeGuard([this] { fromScrollBar_ = false; });
    ::SendMessageW(Handle(), LVM_CANCELEDITLABEL, 0, 0);
    const int delta = hBar->Position() - oldHPos_;
    if (ViewStyle() == cl::vsList) {
        const WPARAM step = delta < 0 ? SB_LINELEFT : SB_LINERIGHT;
        // The bar counts columns in this style, so each is sent as one line step: a change of -2
        // sends SB_LINELEFT twice, and 0 sends nothing.
        for (int i = 0; i < std::abs(delta); ++i) ::SendMessageW(Handle(), WM_HSCROLL, step, 0);
    } else {
        Scroll(delta, 0);
    }
    oldHPos_ = hBar->Position();
}

// --- the item painter

void TbsSkinCustomListView::FetchOwnImages() {
    // Asks the native control for the image list it holds itself. The handle is only borrowed and
    // is fetched again for each item, so nothing here frees it.
    const WPARAM which = ViewStyle() == cl::vsIcon ? LVSIL_NORMAL : LVSIL_SMALL;
    ownImages_ = reinterpret_cast<HIMAGELIST>(::SendMessageW(Handle(), LVM_GETIMAGELIST, which, 0));
    // Zeroed first, so a control without an image list leaves no sizes from the item before.
    ownImageWidth_ = ownImageHeight_ = ownImageCount_ = 0;
    if (ownImages_ == nullptr) return;
    ::ImageList_GetIconSize(ownImages_, &ownImageWidth_, &ownImageHeight_);
    ownImageCount_ = ::ImageList_GetImageCount(ownImages_);
}

void TbsSkinCustomListView::PaintItem(cl::TListItem* item, cl::TCustomDrawState state, bool& defaultDraw) {
    if (Designing() || !links_.SkinUsable() || item == nullptr) return;
    ownImages_ = nullptr;
    if (SmallImages() == nullptr && LargeImages() == nullptr) FetchOwnImages();
    LookUpItemElements();
    // An item element that is missing, of another kind or without its
    // picture leaves the row to the platform.
    if (items_.ElementAs<skincore::TbsDataSkinListBox>() == nullptr) return;
    // Set only after every reason to leave the row to the platform has been ruled out; from here
    // on the whole row must be drawn.
    defaultDraw = false;
    RowRects r = RowRectsOf(item, Canvas());
    // A selection without width has no face to compose, so the row is drawn plain.
    if (state.Contains(cl::cdsSelected) && r.Select.Width() > 0)
        DrawSelectedRow(item, state, r);
    else
        DrawPlainRow(item, state, r);
    // Must come before DrawCheck, as it can move r.Icon to where the image really starts, and the
    // mark is placed from there.
    DrawItemImage(item, r);
    DrawCheck(item, r);
    // Drawn last, since the row fills would cover the lines.
    if (ViewStyle() == cl::vsReport && drawSkinLines_) DrawGridLines(item, r.Bounds);
}

TbsSkinCustomListView::RowRects TbsSkinCustomListView::RowRectsOf(cl::TListItem* item, cl::TCanvas& canvas) {
    RowRects r;
    r.Label = item->DisplayRect(cl::drLabel);
    r.Icon = item->DisplayRect(cl::drIcon);
    r.Bounds = item->DisplayRect(cl::drBounds);
    switch (ViewStyle()) {
    case cl::vsReport:
    case cl::vsSmallIcon:
        r.Select = item->DisplayRect(cl::drSelectBounds);
        // Starting at the label keeps the item's image outside the selection.
        r.Select.Left = r.Label.Left;
        break;
    case cl::vsList:
        // Two pixels before the text and two after it, so that a last glyph
        // reaching past its advance is not cut.
        r.Label.Right = r.Label.Left + canvas.TextWidth(item->Caption()) + 4;
        // An empty caption still gets a selection wide enough to see.
        r.Select = r.Label;
        // With the label at 20 and a text 60 wide, the label ends at 84 and the selection at 88;
        // an empty caption gives 24 and 44.
        r.Select.Right += item->Caption().empty() ? 20 : 4;
        break;
    case cl::vsIcon:
        r.Select = r.Label;
        // Moved only after Select took its copy, so the selection keeps the platform's rectangle
        // while the text starts two pixels further in.
        r.Label = cl::OffsetRect(r.Label, 2, 0);
        break;
    }
    // The row's last pixel line stays free of the selection; it is where the grid line goes.
    r.Select.Bottom -= 1;
    return r;
}

void TbsSkinCustomListView::DrawCaption(cl::TCanvas& canvas, const cl::ustring& caption, cl::TRect label) {
    if (ViewStyle() == cl::vsIcon && WrapText()) {
        // The label was shifted right by 2, so taking 4 off its right end leaves 2 pixels on each
        // side within the selection.
        cl::TRect wrapped = cl::Rect(label.Left, label.Top, label.Right - 4, label.Bottom);
        // A word wider than the label ends in "..." rather than spilling both ways.
        skincore::DrawWideText(canvas, caption, wrapped,
                               DT_WORDBREAK | DT_CENTER | DT_NOPREFIX | DT_WORD_ELLIPSIS | DT_END_ELLIPSIS);
        return;
    }
    // In list style the label was measured from this same text plus 4, so its full width is
    // allowed; taking off the margin again could shorten a caption that fits.
    const int room = ViewStyle() == cl::vsList ? label.Width() : label.Width() - (ViewStyle() == cl::vsReport ? 3 : 2);
    cl::ustring text = caption;
    // Cuts a copy, so the item keeps its full caption.
    skincore::CutTextToWidth(canvas, text, room);
    label.Left += ViewStyle() == cl::vsReport ? 3 : 2;
    skincore::DrawSingleLineData(canvas, text, label);
}

void TbsSkinCustomListView::DrawSelectedRow(cl::TListItem* item, cl::TCustomDrawState state, const RowRects& r) {
    const bool focused = Focused();
    skincore::TbsBitmap face;
    // Without a composed selection picture the row is still drawn, as if it were not selected.
    if (!ComposeSelectedRow(face, items_, {r.Select.Width(), r.Select.Height()}, focused)) {
        DrawPlainRow(item, state, r);
        return;
    }
    cl::TCanvas& canvas = face.Canvas();
    canvas.SetFont(Font());
    canvas.Font().SetColor(SelectedRowFontColor(items_, focused));
    canvas.Brush().SetStyle(cl::bsClear);
    // The face is a bitmap of its own, so list coordinates are shifted to make the selection's
    // corner (0, 0).
    const int dx = -r.Select.Left;
    const int dy = -r.Select.Top;
    DrawCaption(canvas, item->Caption(), cl::OffsetRect(r.Label, dx, dy));
    const bool rowSelect = ViewStyle() == cl::vsReport && RowSelect();
    // With row select the selection runs under the other columns, so their texts go onto the face
    // unfilled; a fill would wipe out the picture.
    if (rowSelect) DrawSubItems(item, state, canvas, cl::OffsetRect(r.Bounds, dx, dy), false);
    face.Draw(Canvas(), r.Select.Left, r.Select.Top);
    if (ViewStyle() == cl::vsReport && !rowSelect) {
        Canvas().Font().SetColor(Font().Color());
        // Without row select the other columns lie outside the face and are drawn on the list
        // itself, each with its own background.
        DrawSubItems(item, state, Canvas(), r.Bounds, true);
    }
}

void TbsSkinCustomListView::DrawPlainRow(cl::TListItem* item, cl::TCustomDrawState state, const RowRects& r) {
    cl::TCanvas& canvas = Canvas();
    canvas.Brush().SetStyle(cl::bsSolid);
    canvas.Brush().SetColor(Color());
    // Stops one pixel short of the bottom, like the selection.
    canvas.FillRect(cl::Rect(r.Bounds.Left, r.Bounds.Top, r.Bounds.Right, r.Bounds.Bottom - 1));
    canvas.Font().SetColor(Font().Color());
    canvas.Brush().SetStyle(cl::bsClear);
    DrawCaption(canvas, item->Caption(), r.Label);
    if (ViewStyle() == cl::vsReport) DrawSubItems(item, state, canvas, r.Bounds, true);
}

void TbsSkinCustomListView::DrawSubItems(cl::TListItem* item, cl::TCustomDrawState state, cl::TCanvas& canvas,
                                         const cl::TRect& bounds, bool fill) {
    if (ColumnCount() == 0) return;
    // Column 0 holds the caption, so sub-item i belongs to column i + 1; sub-items beyond the last
    // column are not drawn.
    int x = bounds.Left + Columns(0)->Width();
    for (int i = 0; i < item->SubItems().Count() && i + 1 < ColumnCount(); ++i) {
        const int width = Columns(i + 1)->Width();
        cl::TRect cell = cl::Rect(x, bounds.Top, x + width, bounds.Bottom);
        x += width;
        if (fill) {
            canvas.Brush().SetStyle(cl::bsSolid);
            canvas.Brush().SetColor(Color());
            canvas.FillRect(cell);
            canvas.Brush().SetStyle(cl::bsClear);
        }
        cell = cl::Rect(cell.Left + 3, cell.Top, cell.Right - 3, cell.Bottom);
        if (OnDrawSkinSubItem) {
            // A handler draws the cell in place of the image and text below. When CallOut answers
            // false, the loop ends before anything more is read from the list.
            if (!cl::CallOut(cl::Survival{this}, OnDrawSkinSubItem, this, item, i, state, canvas, cell)) return;
            continue;
        }
        cl::TCustomImageList* images = SmallImages();
        const int image = item->SubItemImages(i);
        if (images != nullptr && image >= 0 && image < images->Count()) {
            images->Draw(canvas, cell.Left, cell.Top, image);
            cell.Left += images->Width() + 3;
        }
        cl::ustring text = item->SubItems().Get(i);
        // The cell has already lost its margins and any image, so the text is cut to what remains.
        skincore::CutTextToWidth(canvas, text, cell.Width());
        skincore::DrawSingleLineDataAligned(canvas, text, cell, Columns(i + 1)->Alignment());
    }
}

void TbsSkinCustomListView::DrawItemImage(cl::TListItem* item, RowRects& r) {
    const bool icon = ViewStyle() == cl::vsIcon;
    cl::TCustomImageList* images = icon ? LargeImages() : SmallImages();
    const int index = item->ImageIndex();
    int w = 0;
    int h = 0;
    // The control's own image list is only fetched when neither component list is set, so it
    // decides the size here.
    if (ownImages_ != nullptr) {
        w = ownImageWidth_;
        h = ownImageHeight_;
    } else if (images != nullptr) {
        w = images->Width();
        h = images->Height();
    }
    const int x = icon ? r.Icon.Left + (r.Icon.Width() - w) / 2 : r.Icon.Left;
    const int y = icon ? r.Icon.Top + 2 : r.Icon.Top;
    if (ownImages_ != nullptr && index >= 0 && index < ownImageCount_) {
        cl::TCanvas& canvas = Canvas();
        canvas.Brush().SetStyle(cl::bsSolid);
        canvas.Brush().SetColor(Color());
        // The image is drawn with a transparent background, so the area behind it is cleared
        // first.
        canvas.FillRect(cl::Bounds(x, y, w, h));
        ::ImageList_DrawEx(ownImages_, index, canvas.Handle(), x, y, w, h, CLR_NONE, CLR_NONE, ILD_NORMAL);
    } else if (images != nullptr && index >= 0 && index < images->Count()) {
        images->Draw(Canvas(), x, y, index);
    }
    // The icon area is usually wider than the image centred in it; the left edge moves to the
    // image so that the check mark sits beside it.
    if (icon && Checkboxes() && w > 0) r.Icon.Left = x;
}

void TbsSkinCustomListView::DrawCheck(cl::TListItem* item, const RowRects& r) {
    if (!Checkboxes()) return;
    const auto* e = checks_.ElementAs<skincore::TbsDataSkinCheckRadioControl>();
    if (e == nullptr) return;
    skincore::TbsBitmap mark;
    // An element without the wanted piece leaves the item without a mark.
    if (!checks_.CopyPiece(mark, item->Checked() ? e->CheckImageRect : e->UnCheckImageRect)) return;
    mark.SetTransparent(true);
    const int x = r.Icon.Left - mark.Width() - 1;
    // Centred on the icon's height, one pixel up: for a row at 10, an icon 16 high and a mark 13
    // high, 10 + 8 - 6 - 1 gives 11.
    int y = r.Bounds.Top + r.Icon.Height() / 2 - mark.Height() / 2 - 1;
    if (ViewStyle() == cl::vsIcon) y = r.Icon.Bottom - mark.Height() - 1;
    // A mark taller than the icon could start above the row and paint into the one before, so it
    // is held at the row's top.
    mark.Draw(Canvas(), x, std::max(y, r.Bounds.Top));
}

// Every column's right edge, the row's last line and, above the first row,
// one more line: with these the rows form a closed grid.
void TbsSkinCustomListView::DrawGridLines(cl::TListItem* item, const cl::TRect& bounds) {
    cl::TCanvas& canvas = Canvas();
    canvas.Pen().SetColor(lineColor_);
    int x = bounds.Left;
    for (int i = 0; i < ColumnCount(); ++i) {
        x += Columns(i)->Width();
        // The line takes the column's last pixel: widths 100 and 50 from 0 put lines at 99 and
        // 149.
        canvas.MoveTo(x - 1, bounds.Top);
        canvas.LineTo(x - 1, bounds.Bottom);
    }
    canvas.MoveTo(bounds.Left, bounds.Bottom - 1);
    // Runs on to the list's right edge, past the last column.
    canvas.LineTo(Width(), bounds.Bottom - 1);
    if (item->Index() == 0) {
        // Where the first row starts right under the header, its line above
        // would lie under the header: it takes the row's first line instead.
        const int y = std::max(bounds.Top - 1, HeaderBottom());
        canvas.MoveTo(bounds.Left, y);
        canvas.LineTo(Width(), y);
    }
}

} // namespace skincontrols
