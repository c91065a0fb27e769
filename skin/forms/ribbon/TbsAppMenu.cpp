/*
 * Draws and drives a column of command and page items with the active page beside it. Navigation
 * by keys, wheel and mouse goes through SetItemIndex, which opens the item's page and scrolls the
 * item into view, while choosing a command hands it to the ribbon's HideAppMenu. Item rectangles
 * are computed from the menu's size and scrollOffset_ and stored in the items, where hit testing
 * reads what the last layout left. The scroll bar comes and goes as the height is compared with
 * the column's full height, and its OnChange writes scrollOffset_. Painting composes everything
 * off screen after a fresh layout.
 */
#include "skin/forms/ribbon/TbsAppMenu.h"

#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/graphics/TCustomImageList.h"
#include "skin/controls/bars/TbsSkinScrollBar.h"
#include "skin/core/barelements/TbsDataSkinAppMenu.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/compose/PixelCopy.h"
#include "skin/core/compose/SkinImage.h"
#include "skin/core/data/SkinElementLookup.h"
#include "skin/core/drawing/win/SkinDrawing.h"
#include "skin/forms/form/component/TbsBusinessSkinForm.h"
#include "skin/forms/ribbon/SkinPartCopy.h"
#include "skin/forms/ribbon/TbsAppMenuPage.h"
#include "skin/forms/ribbon/TbsRibbon.h"
#include "skin/forms/ribbon/model/AppMenuLayout.h"
#include "skin/forms/ribbon/model/RibbonTabs.h"

#include <windowsx.h>

#include <algorithm>
#include <utility>

namespace skinforms {

namespace {

constexpr int kAppMenuPlainPageItemHeight = 35;
constexpr int kAppMenuCommandItemHeight = 28;
constexpr int kAppMenuGripSize = 10;
constexpr int kAppMenuScrollBarWidth = 19;

} // namespace

TbsAppMenu::TbsAppMenu(cl::TComponent* owner) : TbsSkinControl(owner) {
    IncludeControlStyle(cl::csAcceptsControls);
    IncludeControlStyle(cl::csNoDesignVisible);
    SetBounds(0, 0, 250, 200);
    SetSkinDataName(u"appmenu");
    SetTabStop(true);
}

TbsAppMenu::~TbsAppMenu() = default;

// The returned reference stays valid when more items are added, since the vector holds pointers
// and the items themselves do not move.
TbsAppMenuItem& TbsAppMenu::AddItem(cl::ustring caption) {
    items_.push_back(std::make_unique<TbsAppMenuItem>());
    items_.back()->Caption = std::move(caption);
    if (Visible()) UpdateScrollInfo();
    Invalidate();
    return *items_.back();
}

// Gives the element only when its picture is active too, so a null result means the plain look.
// PaintMenu relies on this when it reads the picture's pixels without a test of its own.
const skincore::TbsDataSkinAppMenu* TbsAppMenu::Data() const {
    const auto* e = skincore::SkinControlNamed<skincore::TbsDataSkinAppMenu>(SkinData(), SkinDataName());
    return e && skincore::SkinActivePicture(SkinData(), e->PictureIndex) ? e : nullptr;
}

// The range is tested first, so Items, which throws on a bad index, is not reached with one.
bool TbsAppMenu::Usable(int index) const {
    return index >= 0 && index < ItemCount() && Items(index).Visible && Items(index).Enabled;
}

// --- selection

void TbsAppMenu::SetItemIndex(int value) {
    // The value is stored unchecked: -1 clears the selection, and code that uses itemIndex_ to
    // reach an item tests its range first. Selecting a command item leaves the open page as it is.
    itemIndex_ = value;
    if (value >= 0 && value < ItemCount()) {
        TbsAppMenuPage* page = Items(value).Page;
        if (page && page != activePage_) SetActivePage(page);
    }
    if (scrollBar_) ScrollToItem(value);
    Invalidate();
}

// Passing the page that is already active hides it, fits it again and shows it, but does not raise
// OnChangePage. Null just closes the current page.
void TbsAppMenu::SetActivePage(TbsAppMenuPage* page) {
    if (activePage_) {
        activePage_->Hide();
        activePage_->FStopScroll = true;
    }
    const bool changed = page != activePage_;
    activePage_ = page;
    if (page) {
        // The page stays hidden while it gets its menu, parent and size, so it does not appear at
        // its old place first.
        page->Hide();
        page->AppMenu = this;
        if (page->Parent() != this) page->SetParent(this);
        page->UpDateSize();
        page->Show();
        page->BringToFront();
        // Page scrolling stays stopped while the menu itself is hidden.
        page->FStopScroll = !Visible();
        page->GetScrollInfo();
    }
    // The handler may free this menu, so no member is touched once the guarded call reports that
    // it is gone.
    if (changed && !cl::CallOut(cl::Survival{this}, OnChangePage, this)) return;
    Invalidate();
}

void TbsAppMenu::SetItemWidth(int value) {
    itemWidth_ = ClampAppMenuItemWidth(value);
    if (activePage_) activePage_->UpDateSize();
    Invalidate();
}

// The parent form becomes the page's owner, and the name is the first one no component of that
// form bears. Without a form the page has no owner and takes the fixed name. Making it active
// raises OnChangePage before the caller gets the reference.
TbsAppMenuPage& TbsAppMenu::CreatePage() {
    cl::TCustomForm* form = GetParentForm();
    auto* page = new TbsAppMenuPage(form);
    page->AppMenu = this;
    page->SetParent(this);
    page->UpDateSize();
    page->SetName(
        form ? FirstFreeName(u"bsAppMenuPage",
                             [form](const std::u16string& name) { return form->FindComponent(name) != nullptr; })
             : std::u16string(u"bsAppMenuPage1"));
    SetActivePage(page);
    return *page;
}

cl::TRect TbsAppMenu::GetPageRect() {
    const skincore::TbsDataSkinAppMenu* e = Data();
    return AppMenuPageArea(Width(), Height(), itemWidth_, e ? e->PageOffset : 0);
}

void TbsAppMenu::SelectFound(int index) {
    if (index >= 0) SetItemIndex(index);
}

// Skips hidden and disabled items and does not wrap round: from item 1 of five, with 2 disabled
// and 3 hidden, it selects 4. With nothing selected, or nothing usable further down, the selection
// stays. FindPriorItem mirrors this upwards.
void TbsAppMenu::FindNextItem() {
    if (itemIndex_ == -1 || itemIndex_ == ItemCount() - 1) return;
    for (int i = itemIndex_ + 1; i < ItemCount(); ++i)
        if (Usable(i)) return SelectFound(i);
}

void TbsAppMenu::FindPriorItem() {
    if (itemIndex_ <= 0) return;
    for (int i = itemIndex_ - 1; i >= 0; --i)
        if (Usable(i)) return SelectFound(i);
}

void TbsAppMenu::FindFirstItem() {
    for (int i = 0; i < ItemCount(); ++i)
        if (Usable(i)) return SelectFound(i);
}

void TbsAppMenu::FindLastItem() {
    for (int i = ItemCount() - 1; i >= 0; --i)
        if (Usable(i)) return SelectFound(i);
}

// --- layout and scrolling

AppMenuColumnInput TbsAppMenu::ColumnInput() const {
    // The scroll offset is left out here, because UpdateScrollInfo needs the column's full extent;
    // CalcItemRects adds it for the actual positions.
    const skincore::TbsDataSkinAppMenu* e = Data();
    AppMenuColumnInput in;
    in.ItemWidth = itemWidth_;
    // A skin without item pictures keeps the plain look's heights.
    const int pageHeight = e ? e->PageItemRect.Height() : 0;
    const int commandHeight = e ? e->ItemRect.Height() : 0;
    in.PageItemHeight = pageHeight > 0 ? pageHeight : kAppMenuPlainPageItemHeight;
    in.CommandItemHeight = commandHeight > 0 ? commandHeight : kAppMenuCommandItemHeight;
    // Hidden items are passed along as well, which keeps the layout's rectangles at the same
    // indexes as items_.
    for (const auto& item : items_) in.Items.push_back({item->Page != nullptr, item->Visible});
    return in;
}

// A hidden item keeps its old rectangle, so ItemRect means something only for visible items; hit
// testing and painting check that first.
void TbsAppMenu::CalcItemRects() {
    AppMenuColumnInput in = ColumnInput();
    in.ScrollOffset = scrollOffset_;
    const std::vector<cl::TRect> rects = LayOutAppMenuItems(in);
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i]->Visible) items_[i]->ItemRect = rects[i];
}

// With a column 400 high, a menu height of 300 creates the bar with range 0 to 400 and page 300;
// at 400 or more the bar is dropped. In between, an existing bar just takes the new numbers.
void TbsAppMenu::UpdateScrollInfo() {
    const AppMenuColumnInput in = ColumnInput();
    const int maximum = AppMenuRangeMax(in);
    if (Height() < maximum && !scrollBar_) {
        ShowScrollBar();
    } else if (Height() >= maximum && scrollBar_) {
        HideScrollBar();
        return;
    }
    if (scrollBar_) {
        scrollBar_->SetRange(0, maximum, scrollOffset_, Height());
        scrollBar_->SetLargeChange(Height());
    }
}

// The bar is built hidden and shown once it is placed. Its range is not set here: UpdateScrollInfo
// does that straight afterwards and also replaces the large change with the menu's height.
void TbsAppMenu::ShowScrollBar() {
    scrollBar_ = new skincontrols::TbsSkinScrollBar(this);
    scrollBar_->Hide();
    scrollBar_->SetParent(this);
    scrollBar_->SetSkinDataName(u"vscrollbar");
    scrollBar_->SetKind(skinmodel::ScrollBarKind::Vertical);
    scrollBar_->SetSmallChange(28);
    scrollBar_->SetLargeChange(28);
    scrollBar_->SetSkinData(SkinData());
    // The lambda may hold this because the menu owns the bar. Repainting is enough to move the
    // items, as PaintMenu lays them out from the new offset.
    scrollBar_->OnChange = [this](cl::TObject*) {
        scrollOffset_ = scrollBar_->Position();
        Repaint();
    };
    AdjustScrollBar();
    scrollBar_->Show();
    Repaint();
}

void TbsAppMenu::HideScrollBar() {
    scrollBar_->Hide();
    cl::FreeComponent(scrollBar_);
    // Cleared before the repaint, since a null scrollBar_ is how the other methods know there is
    // no bar.
    scrollBar_ = nullptr;
    Repaint();
}

// With the grip showing, a menu 400 high gets a bar 380 high; otherwise the bar takes the full
// height.
void TbsAppMenu::AdjustScrollBar() {
    if (!scrollBar_) return;
    // The grip keeps the corner.
    const int bottom = ShowGripper() ? Height() - 20 : Height();
    scrollBar_->SetBounds(Width() - kAppMenuScrollBarWidth, 0, kAppMenuScrollBarWidth, bottom);
}

// Painting, hit testing and the length of the scroll bar all ask this method, which keeps the
// drawn grip, the sizing corner and the bar in agreement.
bool TbsAppMenu::ShowGripper() const {
    if (!Ribbon || !Ribbon->BSF) return false;
    const TbsBusinessSkinForm& component = *Ribbon->BSF;
    return component.WindowState() != cl::wsMaximized && component.Form().BorderStyle() != cl::bsSingle &&
           !component.RollUpState();
}

void TbsAppMenu::ScrollToItem(int index) {
    if (index < 0 || index >= ItemCount() || !scrollBar_) return;
    // The stored rectangles may date from an earlier offset or size, so they are renewed before
    // they are compared with the height.
    CalcItemRects();
    const cl::TRect r = Items(index).ItemRect;
    // Rectangles are in client coordinates with the offset already applied, so the overhang is the
    // distance to scroll. In a menu 300 high, an item ending at 335 moves the position by 35, and
    // one starting at -12 moves it by -12. An item that overhangs both edges is aligned by its
    // top.
    if (r.Top < 0 || r.Bottom > Height()) {
        if (index == ItemCount() - 1)
            scrollBar_->SetPosition(scrollBar_->Max());
        else
            scrollBar_->SetPosition(scrollBar_->Position() + (r.Top < 0 ? r.Top : r.Bottom - Height()));
    } else if (index == ItemCount() - 1 && scrollBar_->Position() != scrollBar_->Max()) {
        // The last item goes to the end of the range and the first to its start even when already
        // in view, so whatever margin the column has there shows too.
        scrollBar_->SetPosition(scrollBar_->Max());
    } else if (index == 0 && scrollBar_->Position() != scrollBar_->Min()) {
        scrollBar_->SetPosition(scrollBar_->Min());
    }
}

// Runs after each WM_SIZE. oldHeight_ is -1 until the first one, which therefore records the
// height without adjusting the scroll state.
void TbsAppMenu::HandleSize() {
    if (activePage_) activePage_->UpDateSize();
    if (Height() != oldHeight_ && oldHeight_ != -1) {
        // Keeps the bottom edge of the view at the same place in the column. With offset 100 and
        // height 300, growing to 350 gives 50 and shrinking to 250 gives 150; growing to 420 would
        // give -20, which becomes 0. An unscrolled column stays at its top. This must precede
        // UpdateScrollInfo, which passes the offset to the bar.
        if (scrollOffset_ > 0) scrollOffset_ = std::max(scrollOffset_ + oldHeight_ - Height(), 0);
        UpdateScrollInfo();
    }
    AdjustScrollBar();
    Invalidate();
    oldHeight_ = Height();
}

// --- input

void TbsAppMenu::ChooseItem(bool keyboard, WORD key) {
    // For a command, Tab moves on while Return and Space close the menu with it. For a page item
    // the focus goes into the page if it can, otherwise Tab moves on and the other two keys do
    // nothing.
    if (itemIndex_ < 0 || itemIndex_ >= ItemCount()) return;
    TbsAppMenuItem& item = Items(itemIndex_);
    if (item.Page == nullptr) {
        if (!Ribbon) return;
        if (key == VK_TAB)
            FindNextItem();
        else
            Ribbon->HideAppMenu(&item);
        return;
    }
    cl::TWinControl* first = item.Page->FirstActiveControl;
    // The first control must still be a direct child of this page and able to take the focus; a
    // control moved elsewhere is passed over.
    if (keyboard && first && first->Parent() == item.Page && first->Visible() && first->Enabled()) {
        first->SetFocus();
        return;
    }
    if (key == VK_TAB) FindNextItem();
}

void TbsAppMenu::KeyDown(WORD& key, cl::TShiftState shift) {
    // The key is passed by reference, so the switch acts on whatever the inherited handling leaves
    // in it.
    TbsSkinControl::KeyDown(key, shift);
    switch (key) {
    case VK_RETURN:
    case VK_SPACE:
    case VK_TAB:
        ChooseItem(true, key);
        break;
    case VK_NEXT:
        FindLastItem();
        break;
    case VK_PRIOR:
        FindFirstItem();
        break;
    case VK_LEFT:
    case VK_UP:
        FindPriorItem();
        break;
    case VK_RIGHT:
    case VK_DOWN:
        FindNextItem();
        break;
    default:
        break;
    }
}

// The wheel moves the selection, not the scroll position; the column follows through ScrollToItem.
void TbsAppMenu::HandleMouseWheel(cl::TMessage& m) {
    if (!Focused()) return;
    const POINT p{GET_X_LPARAM(m.LParam), GET_Y_LPARAM(m.LParam)};
    // WindowFromPoint takes the screen coordinates the message carries and finds the child window
    // under the pointer, so turning the wheel over the page or the scroll bar does not change the
    // selection.
    if (::WindowFromPoint(p) != Handle()) return;
    if (GET_WHEEL_DELTA_WPARAM(m.WParam) < 0)
        FindNextItem();
    else
        FindPriorItem();
}

// Moves the hot mark to the usable item under the point, or to none. It relies on the rectangles
// of the last layout.
void TbsAppMenu::TrackMouse(int x, int y) {
    if (items_.empty()) return;
    int hovered = -1;
    for (int i = 0; i < ItemCount(); ++i)
        if (Usable(i) && Items(i).ItemRect.Contains({x, y})) {
            hovered = i;
            break;
        }
    // Without this test each mouse move inside one item would cause a repaint.
    if (hovered == itemActive_) return;
    if (itemActive_ >= 0 && itemActive_ < ItemCount()) Items(itemActive_).Active = false;
    if (hovered >= 0) Items(hovered).Active = true;
    itemActive_ = hovered;
    Invalidate();
}

void TbsAppMenu::MouseMove(cl::TShiftState shift, int x, int y) {
    TbsSkinControl::MouseMove(shift, x, y);
    TrackMouse(x, y);
}

void TbsAppMenu::MouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y) {
    TbsSkinControl::MouseDown(button, shift, x, y);
    if (button != cl::mbLeft) return;
    TrackMouse(x, y);
    // A press beside the items has itemActive_ at -1 and so clears the selection. A page item
    // opens here on the press, whereas a command waits for MouseUp.
    if (itemActive_ != itemIndex_) SetItemIndex(itemActive_);
    SetFocus();
}

void TbsAppMenu::MouseUp(cl::TMouseButton button, cl::TShiftState shift, int x, int y) {
    TbsSkinControl::MouseUp(button, shift, x, y);
    if (button != cl::mbLeft) return;
    TrackMouse(x, y);
    if (itemIndex_ < 0 || itemIndex_ >= ItemCount() || !Ribbon) return;
    TbsAppMenuItem& item = Items(itemIndex_);
    // A command runs only if the release is over the item that is selected: pressed on 2 and
    // released over 3, itemActive_ is 3 and itemIndex_ is 2, so nothing happens. Nothing of the
    // menu is used after the call.
    if (item.Page == nullptr && itemActive_ == itemIndex_) Ribbon->HideAppMenu(&item);
}

void TbsAppMenu::FocusChanged(bool) {
    Invalidate();
}

void TbsAppMenu::MouseLeave() {
    TrackMouse(-1, -1);
}

void TbsAppMenu::WndProc(cl::TMessage& m) {
    switch (m.Msg) {
    case WM_GETDLGCODE:
        // Asking for arrows and Tab makes them arrive in KeyDown instead of moving the focus as in
        // a dialog.
        m.Result = DLGC_WANTARROWS | DLGC_WANTTAB;
        return;
    case WM_NCHITTEST:
        // The inherited answer comes first and is then replaced in the grip's corner; the other
        // way round it would overwrite HTBOTTOMRIGHT.
        TbsSkinControl::WndProc(m);
        if (ShowGripper()) {
            POINT p{GET_X_LPARAM(m.LParam), GET_Y_LPARAM(m.LParam)};
            ::ScreenToClient(Handle(), &p);
            // In a client area of 500 by 400 the sizing corner starts at x 490 and y 390. Its size
            // is fixed and does not follow the skin's grip picture.
            if (p.x >= Width() - kAppMenuGripSize && p.y >= Height() - kAppMenuGripSize) m.Result = HTBOTTOMRIGHT;
        }
        return;
    case WM_ERASEBKGND:
        // Paint covers the whole client area from one bitmap, so erasing beforehand would only add
        // flicker.
        m.Result = 1;
        return;
    case WM_MOUSEWHEEL:
        HandleMouseWheel(m);
        return;
    case WM_SIZE:
        // The base handles the message before HandleSize reads the width and height.
        TbsSkinControl::WndProc(m);
        HandleSize();
        return;
    default:
        break;
    }
    TbsSkinControl::WndProc(m);
}

// --- painting

void TbsAppMenu::Paint() {
    if (Width() <= 0 || Height() <= 0) return;
    skincore::TbsBitmap picture;
    picture.SetSize(Width(), Height());
    PaintMenu(picture);
    picture.Draw(Canvas(), 0, 0);
}

// The order is back to front: background, page frame, items, top line, grip. A later part covers
// an earlier one where they meet.
void TbsAppMenu::PaintMenu(skincore::TbsBitmap& target) {
    const skincore::TbsDataSkinAppMenu* e = Data();
    cl::TCanvas& canvas = target.Canvas();
    if (!e) {
        canvas.Brush().SetColor(cl::clBtnShadow);
        canvas.FillRect(cl::Rect(0, 0, target.Width(), target.Height()));
    } else {
        const skincore::TbsSkinPicture* bg = skincore::SkinActivePicture(SkinData(), e->BGPictureIndex);
        const skincore::TbsSkinPicture* picture = skincore::SkinActivePicture(SkinData(), e->PictureIndex);
        if (bg) {
            skincore::TbsBitmap whole;
            bg->AssignTo(whole);
            whole.Draw(target, cl::Rect(0, 0, target.Width(), target.Height()));
        } else {
            skincore::TbsBitmap client;
            // ClRect is relative to the element, so it is shifted by SkinRect to reach picture
            // coordinates: a left of 4 in an element at 100 is read from 104.
            const cl::TRect source = cl::OffsetRect(e->Cut.ClRect, e->SkinRect.Left, e->SkinRect.Top);
            // At least one pixel each way keeps the bitmap valid for stretching when the client
            // part is empty.
            client.SetSize(std::max(source.Width(), 1), std::max(source.Height(), 1));
            skincore::CopyPixels(skincore::ViewOf(client), cl::Rect(0, 0, client.Width(), client.Height()),
                                 skincore::ViewOf(picture->Pixels()), source);
            client.Draw(target, cl::Rect(0, 0, target.Width(), target.Height()));
        }
        if (activePage_) {
            const cl::TRect p = activePage_->BoundsRect();
            const cl::TRect c = e->Cut.ClRect;
            // The frame is the page's bounds widened by the element's borders, so that its client
            // part falls exactly on the page. With a page left of 120 and ClRect.Left 6 it starts
            // at 114; with SkinRect 50 wide and ClRect.Right 44 it ends 6 past the page.
            const cl::TRect f = cl::Rect(p.Left - c.Left, p.Top - c.Top, p.Right + (e->SkinRect.Width() - c.Right),
                                         p.Bottom + (e->SkinRect.Height() - c.Bottom));
            // The page's frame as the element's four border parts.
            skincore::TbsBitmap left, top, right, bottom;
            skincore::CreateSkinBorderImages(e->Cut,
                                             skincore::ResizedDivision(e->Cut.Division(), e->SkinRect.Width(),
                                                                       e->SkinRect.Height(), f.Width(), f.Height()),
                                             left, top, right, bottom, skincore::ViewOf(picture->Pixels()), e->SkinRect,
                                             f.Width(), f.Height());
            // The side parts begin below the top part; a missing top counts as height 0, so they
            // then start at the frame's own top.
            const int topHeight = top.Empty() ? 0 : top.Height();
            if (!top.Empty()) top.Draw(target, f.Left, f.Top);
            if (!left.Empty()) left.Draw(target, f.Left, f.Top + topHeight);
            if (!right.Empty()) right.Draw(target, f.Right - right.Width(), f.Top + topHeight);
            if (!bottom.Empty()) bottom.Draw(target, f.Left, f.Bottom - bottom.Height());
        }
    }
    // Laying out on each paint lets changes to items, size or offset take effect with a plain
    // Invalidate, and leaves current rectangles for the mouse.
    CalcItemRects();
    for (int i = 0; i < ItemCount(); ++i)
        if (Items(i).Visible) DrawItem(canvas, i, e != nullptr);
    if (e) DrawTopLine(target);
    if (e && ShowGripper()) DrawGripper(target);
}

// A line along the menu's top edge, its ends kept and its middle stretched.
void TbsAppMenu::DrawTopLine(skincore::TbsBitmap& target) {
    // Called only with a skin element present, so Data is not tested here; the same holds for
    // DrawGripper.
    const skincore::TbsDataSkinAppMenu* e = Data();
    const skincore::TbsSkinPicture* picture = skincore::SkinActivePicture(SkinData(), e->PictureIndex);
    if (e->TopLineRect.IsEmpty() || picture == nullptr) return;
    skincore::TbsBitmap line;
    skincore::CreateHSkinImage(e->TopLineOffset1, e->TopLineOffset2, line, skincore::ViewOf(picture->Pixels()),
                               e->TopLineRect, target.Width(), e->TopLineRect.Height(), true);
    line.Draw(target, 0, 0);
}

void TbsAppMenu::DrawGripper(skincore::TbsBitmap& target) {
    const skincore::TbsDataSkinAppMenu* e = Data();
    const skincore::TbsSkinPicture* picture = skincore::SkinActivePicture(SkinData(), e->PictureIndex);
    const cl::TRect grip = e->GripperRect;
    if (grip.IsEmpty() || picture == nullptr) return;
    // Keyed by the element's transparent colour, so the background shows between the marks of the
    // grip.
    CopySkinPart(target, {target.Width() - grip.Width(), target.Height() - grip.Height()}, picture->Pixels(), grip,
                 true, e->GripperTransparentColor);
}

void TbsAppMenu::SetUseSkinFont(bool value) {
    useSkinFont_ = value;
    Invalidate();
}

// The field is changed before the test below, which then sees what both fields name now. With one
// list in both, clearing one field leaves the other naming it and the notification stays.
void TbsAppMenu::WatchImages(cl::TCustomImageList*& field, cl::TCustomImageList* value) {
    cl::TCustomImageList* old = std::exchange(field, value);
    // A list the other field still names stays watched.
    if (old && old != itemImages_ && old != itemPageImages_) old->RemoveFreeNotification(this);
    if (value) value->FreeNotification(this);
    Invalidate();
}

void TbsAppMenu::SetItemImageList(cl::TCustomImageList* value) {
    WatchImages(itemImages_, value);
}

void TbsAppMenu::SetItemPageImageList(cl::TCustomImageList* value) {
    WatchImages(itemPageImages_, value);
}

void TbsAppMenu::Notification(cl::TComponent* component, cl::TOperation operation) {
    skincontrols::TbsSkinControl::Notification(component, operation);
    if (operation != cl::opRemove) return;
    // These are separate tests because one list may serve both fields, and both must then be
    // cleared.
    if (component == itemImages_) itemImages_ = nullptr;
    if (component == itemPageImages_) itemPageImages_ = nullptr;
    if (component == activePage_) activePage_ = nullptr;
}

void TbsAppMenu::DrawItemContent(cl::TCanvas& canvas, const TbsAppMenuItem& item, const cl::TRect& r) {
    cl::TCustomImageList* images = item.Page ? itemPageImages_ : itemImages_;
    // An ImageIndex outside the list draws the caption alone.
    if (images && item.ImageIndex >= 0 && item.ImageIndex < images->Count()) {
        skincore::TbsButtonFace face;
        face.Bounds = r;
        face.Margin = 0;
        face.Spacing = 5;
        face.Caption = item.Caption;
        skincore::DrawImageAndText(canvas, face, images, item.ImageIndex, item.Enabled);
        return;
    }
    skincore::DrawCaptionLeft(canvas, item.Caption, r);
}

void TbsAppMenu::DrawItem(cl::TCanvas& canvas, int index, bool skinned) {
    const TbsAppMenuItem& item = Items(index);
    const cl::TRect r = item.ItemRect;
    const bool isPage = item.Page != nullptr;
    // A disabled item shows no selection.
    bool lit = item.Active || (isPage && item.Page == activePage_) || (index == itemIndex_ && item.Enabled);
    const int textLeft = isPage ? 20 : 10;
    const skincore::TbsDataSkinAppMenu* e = skinned ? Data() : nullptr;
    // The skin's page-item picture shows only below the column's top band and
    // above the lowest rows of the page beside it.
    if (e && isPage && (r.Top < 30 || (activePage_ && r.Bottom > activePage_->BoundsRect().Bottom - 5))) lit = false;
    if (e && useSkinFont_) {
        canvas.Font().SetName(e->FontName.empty() ? Font().Name() : e->FontName);
        canvas.Font().SetStyle(e->FontStyle);
    } else {
        // Sets the whole font, including its height, so the skin's height and colour are applied
        // further down, after this.
        canvas.SetFont(Font());
    }
    if (!lit) {
        // Unlit items are written straight onto the target; the clear brush keeps the background
        // visible behind the text.
        canvas.Brush().SetStyle(cl::bsClear);
        cl::TColor color = item.Enabled ? cl::clBtnHighlight : cl::cl3DDkShadow;
        if (e) {
            color = !item.Enabled ? e->DisabledFontColor : isPage ? e->FontPageColor : e->FontColor;
            canvas.Font().SetHeight(isPage ? e->FontPageHeight : e->FontHeight);
        }
        canvas.Font().SetColor(color);
        DrawItemContent(canvas, item, cl::Rect(r.Left + textLeft, r.Top, r.Right, r.Bottom));
        return;
    }
    skincore::TbsBitmap face;
    if (e) {
        const skincore::TbsSkinPicture* picture = skincore::SkinActivePicture(SkinData(), e->PictureIndex);
        const bool activePageItem = isPage && item.Page == activePage_;
        cl::TRect source = isPage ? (activePageItem ? e->PageItemActiveRect : e->PageItemRect) : e->ItemRect;
        // A skin without the active page item's picture lights it as a hovered one.
        if (source.IsEmpty() && isPage) source = e->PageItemRect;
        // Without a picture for this kind of item, being lit shows in the text colour alone.
        if (source.IsEmpty() || picture == nullptr) {
            canvas.Brush().SetStyle(cl::bsClear);
            canvas.Font().SetColor(isPage ? e->ActiveFontPageColor : e->ActiveFontColor);
            canvas.Font().SetHeight(isPage ? e->FontPageHeight : e->FontHeight);
            DrawItemContent(canvas, item, cl::Rect(r.Left + textLeft, r.Top, r.Right, r.Bottom));
            return;
        }
        const int lo = isPage ? e->PageItemOffset1 : e->ItemOffset1;
        const int ro = isPage ? e->PageItemOffset2 : e->ItemOffset2;
        // Stretched to the item's width but kept at the picture's own height, which need not equal
        // the item's.
        skincore::CreateHSkinImage(lo, ro, face, skincore::ViewOf(picture->Pixels()), source, r.Width(),
                                   source.Height(), false);
        // The face has a canvas of its own, so the font chosen above is carried over before the
        // lit colour and height replace its values.
        face.Canvas().SetFont(canvas.Font());
        face.Canvas().Font().SetColor(isPage ? e->ActiveFontPageColor : e->ActiveFontColor);
        face.Canvas().Font().SetHeight(isPage ? e->FontPageHeight : e->FontHeight);
    } else {
        // The plain face is two rows taller than the item: a 28 high command gets a face of 30,
        // overlapping the rows below it.
        face.SetSize(r.Width(), r.Height() + 2);
        face.Canvas().Brush().SetColor(cl::clBtnFace);
        face.Canvas().FillRect(cl::Rect(0, 0, face.Width(), face.Height()));
        face.Canvas().SetFont(canvas.Font());
        face.Canvas().Font().SetColor(cl::clBtnText);
        if (!isPage)
            skincore::DrawFrame3D(face.Canvas(), cl::Rect(0, 0, face.Width(), face.Height()), cl::cl3DDkShadow,
                                  cl::cl3DDkShadow);
        // The open page's item gets an arrow in its last 5 columns.
        if (isPage && item.Page == activePage_)
            skincore::DrawBigArrow(face.Canvas(), cl::Rect(face.Width() - 5, 0, face.Width(), face.Height()),
                                   cl::clWindow, skincore::ArrowDirection::Left);
    }
    face.Canvas().Brush().SetStyle(cl::bsClear);
    // Text on the face uses the face's own coordinates. A page item's text is fitted to the item's
    // height and a command's to the whole face, so in the plain look a command's text area is 30
    // high for an item of 28.
    DrawItemContent(face.Canvas(), item, cl::Rect(textLeft, 0, face.Width(), isPage ? r.Height() : face.Height()));
    face.Draw(canvas, r.Left, r.Top);
}

} // namespace skinforms
