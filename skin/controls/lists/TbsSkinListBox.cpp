#include "skin/controls/lists/TbsSkinListBox.h"

#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/handles/ObjectSelection.h"
#include "classlib/gui/handles/PaintDC.h"
#include "classlib/gui/handles/UniqueHandle.h"
#include "skin/controls/model/lists/ListBoxLayout.h"
#include "skin/controls/model/lists/TabStops.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/compose/PixelCopy.h"
#include "skin/core/compose/SkinImage.h"
#include "skin/core/data/SkinElementLookup.h"
#include "skin/core/data/TbsSkinPicture.h"
#include "skin/core/drawing/win/SkinDrawing.h"
#include "skin/core/listelements/TbsDataSkinListBox.h"

#include <windows.h>

#include <algorithm>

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
    if (MessageFilter && MessageFilter(message)) return;
    if (message.Msg == WM_ERASEBKGND && message.WParam != 0) {
        Canvas().SetHandle(reinterpret_cast<HDC>(message.WParam));
        panel_->PaintListBackground(Canvas(), ClientRect());
        Canvas().SetHandle(nullptr);
        message.Result = 1;
        return;
    }
    if (message.Msg == WM_PAINT && message.WParam == 0) {
        PaintInvalidRows();
        message.Result = 0;
        return;
    }
    if (message.Msg == WM_MOUSEWHEEL) {
        WheelLine(message);
    } else {
        cl::TListBox::WndProc(message);
    }
    if (MovesListContent(message.Msg) && HandleAllocated()) panel_->SyncScrollBar();
}

// The rows are drawn into one off-screen picture and only what was invalid
// is shown, in one copy: under Wine every row drawn straight onto the window
// costs a trip to the display, and a line added at the end of a long list
// leaves only its own rows to paint.
void TbsListBox::PaintInvalidRows() {
    const cl::PaintDC paint(Handle());
    const RECT& dirty = paint.PaintRect();
    const cl::TRect client = ClientRect();
    if (client.IsEmpty() || IsRectEmpty(&dirty)) return;
    cl::UniqueMemoryDC memory(CreateCompatibleDC(paint.Handle()));
    cl::UniqueBitmap bitmap(CreateCompatibleBitmap(paint.Handle(), client.Width(), client.Height()));
    if (!memory || !bitmap) return;
    const cl::ObjectSelection selection(memory.Get(), bitmap.Get());
    IntersectClipRect(memory.Get(), dirty.left, dirty.top, dirty.right, dirty.bottom);
    Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(memory.Get()), 0);
    Perform(WM_PAINT, reinterpret_cast<WPARAM>(memory.Get()), 0);
    BitBlt(paint.Handle(), dirty.left, dirty.top, dirty.right - dirty.left, dirty.bottom - dirty.top, memory.Get(),
           dirty.left, dirty.top, SRCCOPY);
}

void TbsListBox::DrawItem(int index, const cl::TRect& rect, cl::TOwnerDrawState state) {
    panel_->DrawListItem(Canvas(), index, rect, state);
}

// A wheel notch moves the list one line, not the platform's three.
void TbsListBox::WheelLine(cl::TMessage& message) {
    const int delta = GET_WHEEL_DELTA_WPARAM(message.WParam);
    if (delta != 0) SetTopIndex(std::max(TopIndex() + (delta > 0 ? -1 : 1), 0));
    message.Result = 0;
}

TbsSkinListBox::TbsSkinListBox(cl::TComponent* owner) : TbsSkinCustomControl(owner) {
    SetSkinDataName(u"listbox");
    list_ = new TbsListBox(this);
    list_->SetParent(this);
    vBar_ = new TbsSkinScrollBar(this);
    vBar_->SetKind(skinmodel::ScrollBarKind::Vertical);
    vBar_->SetVisible(false);
    vBar_->SetParent(this);
    vBar_->OnChange = [this](cl::TObject*) { BarMoved(); };
    SetBounds(Left(), Top(), 121, 97);
}

TbsSkinListBox::~TbsSkinListBox() = default;

void TbsSkinListBox::SetTopIndex(int index) {
    list_->SetTopIndex(index);
    SyncScrollBar();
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
    vBar_->SetSkinDataName(e == nullptr ? cl::ustring() : e->VScrollBarName);
    vBar_->SetSkinData(SkinData());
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
    face.TabStops = tabStops_;
    if (ItemIndent) face.Indent = ItemIndent(index);
    skincore::TbsBitmap item;
    const ListItemLook look = ItemLook();
    const auto* e = Binding().ElementAs<skincore::TbsDataSkinListBox>();
    const skincore::TbsSkinPicture* picture = Binding().Picture();
    if (look == ListItemLook::Default || picture == nullptr)
        ComposeDefaultListItem(item, face, list_->Font());
    else
        ComposeSkinListItem(item, *e, *picture, look, face, DefaultFont(), UseSkinFont());
    if (OnDrawItemGlyph) OnDrawItemGlyph(index, item.Canvas(), face);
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
    bars.VerticalWidth = VerticalBarWidth();
    const skinmodel::ListBoxPlacement placed = skinmodel::LayoutListBox(Frame(), bars);
    list_->SetBoundsRect(placed.List);
    if (placed.VerticalBar) vBar_->SetBoundsRect(*placed.VerticalBar);
    placing_ = false;
}

void TbsSkinListBox::SyncScrollBar() {
    if (placing_ || !list_->HandleAllocated()) return;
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
    list_->SetTopIndex(vBar_->Position());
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
        if (over && event) {
            event(this);
        } else if (released == cbUp) {
            StepItem(-1);
        } else if (released == cbDown) {
            StepItem(1);
        } else {
            list_->Click();
        }
        StopRepeat();
    }
    TbsSkinCustomControl::MouseUp(button, shift, x, y);
}

void TbsSkinListBox::StepItem(int by) {
    const int index = ItemIndex() + by;
    if (index >= 0 && index < list_->Count()) SetItemIndex(index);
}

void TbsSkinListBox::RepeatTick() {
    if (waitMode_) {
        waitMode_ = false;
        SetTimer(Handle(), 1, kCaptionRepeatMs, nullptr);
        return;
    }
    StepItem(timerMode_ == 1 ? -1 : 1);
}

void TbsSkinListBox::StopRepeat() {
    if (HandleAllocated()) KillTimer(Handle(), 1);
    timerMode_ = 0;
}

void TbsSkinListBox::WndProc(cl::TMessage& message) {
    TbsSkinCustomControl::WndProc(message);
    if (message.Msg == WM_TIMER && message.WParam == 1 && timerMode_ != 0) RepeatTick();
}

void TbsSkinListBox::DrawSkinImage(skincore::TbsBitmap& target) {
    TbsSkinCustomControl::DrawSkinImage(target);
    const auto* e = Binding().ElementAs<skincore::TbsDataSkinListBox>();
    const skincore::TbsSkinPicture* picture = Binding().Picture();
    if (!captionMode_ || e == nullptr || picture == nullptr) return;
    const skinmodel::CaptionButtons rects = SkinCaptionButtons(*e);
    if (!e->CaptionRect.IsEmpty()) {
        cl::TCanvas& canvas = target.Canvas();
        canvas.Font().SetName(e->CaptionFontName);
        canvas.Font().SetStyle(e->CaptionFontStyle);
        canvas.Font().SetHeight(e->CaptionFontHeight);
        canvas.Font().SetColor(e->CaptionFontColor);
        canvas.Brush().SetStyle(cl::bsClear);
        const cl::CanvasState saved = canvas.Save();
        canvas.IntersectClip(rects.Caption);
        const int y = rects.Caption.Top + rects.Caption.Height() / 2 - canvas.TextHeight(u"Wg") / 2;
        canvas.TextOut(rects.Caption.Left + 2, y, Caption());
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

void TbsSkinListBox::DrawDefaultCaption(cl::TCanvas& canvas) {
    const skinmodel::CaptionButtons rects = CaptionButtonRects();
    canvas.SetFont(DefaultFont());
    canvas.Brush().SetStyle(cl::bsClear);
    const int y = (defaultCaptionHeight_ - 2) / 2 - canvas.TextHeight(u"Wg") / 2;
    {
        const cl::CanvasState saved = canvas.Save();
        canvas.IntersectClip(rects.Caption);
        canvas.TextOut(rects.Caption.Left, y, Caption());
    }
    canvas.Pen().SetColor(cl::clBtnShadow);
    canvas.MoveTo(1, defaultCaptionHeight_ - 1);
    canvas.LineTo(Width() - 1, defaultCaptionHeight_ - 1);
    if (!showCaptionButtons_) return;
    for (CaptionButton which : {cbUp, cbDown, cbCheck}) DrawCaptionButton(canvas, which);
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
