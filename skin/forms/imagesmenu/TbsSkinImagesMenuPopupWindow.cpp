/*
 * Runs one showing of the image grid, from layout to close. Show calls CalcSize first, which
 * stores a rectangle in every item; painting, hit tests and arrow moves all read those rectangles,
 * so nothing may use them before the layout. After the fade the window hooks the application's
 * messages and takes the capture, so mouse input comes through its own handlers, while keys and
 * closing messages come through AppMessage. Both routes share mouseInItem_ as the highlighted
 * item. Choosing and cancelling alike end in Hide, which acts once per showing and calls the
 * menu's CloseUp as its last step.
 */
#include "skin/forms/imagesmenu/TbsSkinImagesMenuPopupWindow.h"

#include "classlib/core/components/LibraryPumpScope.h"
#include "classlib/gui/forms/MonitorArea.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/forms/TScreen.h"
#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCustomImageList.h"
#include "skin/controls/hints/TbsSkinHint.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/compose/SkinDivision.h"
#include "skin/core/compose/SkinImage.h"
#include "skin/core/compose/SkinPixels.h"
#include "skin/core/data/SkinElementLookup.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/data/TbsSkinPicture.h"
#include "skin/core/drawing/win/SkinPlatform.h"
#include "skin/core/elements/TbsDataSkinButtonControl.h"
#include "skin/core/elements/TbsDataSkinLabelControl.h"
#include "skin/core/objects/TbsDataSkinMenuItem.h"
#include "skin/core/strings/TbsResourceStrData.h"
#include "skin/forms/imagesmenu/TbsImagesMenuItem.h"
#include "skin/forms/imagesmenu/TbsImagesMenuItems.h"
#include "skin/forms/imagesmenu/TbsSkinImagesMenu.h"
#include "skin/forms/menus/MenuLineSkin.h"
#include "skin/forms/menus/MenuWindowSkin.h"

#include <algorithm>

namespace skinforms {

namespace {

using skinframe::ImagesMenuItemKind;

// Messages that end the popup without a selection while it is open: the
// system keys, other buttons, and whatever moves, sizes or activates.
bool ClosesImagesMenu(UINT msg) {
    switch (msg) {
    case WM_MOVE:
    case WM_SIZE:
    case WM_ACTIVATE:
    case WM_KILLFOCUS:
    case WM_CANCELMODE:
    case WM_MOUSEACTIVATE:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_NCMBUTTONDOWN:
    case WM_SYSKEYDOWN:
    case WM_SYSCHAR:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_PARENTNOTIFY:
        return true;
    default:
        return false;
    }
}

// Picks the window whose monitor bounds the popup: the active form, else a visible main form, else
// the menu's owner when that is a form. Only windows that already have a handle count, so asking
// never creates one. On nullptr, Show goes by the monitor at the popup point instead.
HWND ImagesMenuAnchorWindow(cl::TComponent* owner) {
    if (cl::Screen && cl::Screen->ActiveForm() && cl::Screen->ActiveForm()->HandleAllocated())
        return cl::Screen->ActiveForm()->Handle();
    cl::TCustomForm* main = cl::Application ? cl::Application->MainForm() : nullptr;
    if (main && main->Visible() && main->HandleAllocated()) return main->Handle();
    auto* form = dynamic_cast<cl::TCustomForm*>(owner);
    return form && form->HandleAllocated() ? form->Handle() : nullptr;
}

} // namespace

TbsSkinImagesMenuPopupWindow::TbsSkinImagesMenuPopupWindow(TbsSkinImagesMenu& imagesMenu)
    : cl::TPopupWindow(nullptr), imagesMenu_(imagesMenu) {}

// The hook's lambda holds this window's address, so it must be gone before the window is. Hide
// removes it too; this covers a window destroyed while still open.
TbsSkinImagesMenuPopupWindow::~TbsSkinImagesMenuPopupWindow() {
    UnHookApp();
    BeforeDestruction();
}

std::vector<ImagesMenuItemKind> TbsSkinImagesMenuPopupWindow::ItemKinds() const {
    std::vector<ImagesMenuItemKind> kinds;
    TbsImagesMenuItems& items = imagesMenu_.ImagesItems();
    for (int i = 0; i < items.Count(); ++i) {
        const TbsImagesMenuItem* item = items.Item(i);
        // Header wins when an item has both flags set, the same order in which DrawItems tests
        // them, so layout and painting agree on the kind.
        kinds.push_back(item->Header   ? ImagesMenuItemKind::Header
                        : item->Button ? ImagesMenuItemKind::Button
                                       : ImagesMenuItemKind::Image);
    }
    return kinds;
}

std::vector<cl::TRect> TbsSkinImagesMenuPopupWindow::ItemRects() const {
    std::vector<cl::TRect> rects;
    TbsImagesMenuItems& items = imagesMenu_.ImagesItems();
    for (int i = 0; i < items.Count(); ++i) rects.push_back(items.Item(i)->ItemRect);
    return rects;
}

// Built anew on each call, so a change of the menu's skin shows at the next layout or paint.
// Callers must ask Usable() before they draw or measure with it.
MenuWindowSkin TbsSkinImagesMenuPopupWindow::FrameSkin() const {
    const skincore::TbsSkinData* skin = imagesMenu_.SkinData();
    return skin && !skin->Empty ? MenuWindowSkin(skin) : MenuWindowSkin();
}

// Returns the window size and writes each item's ItemRect in client coordinates. The menu must
// have its image list by now, since the image size goes into the layout.
cl::TSize TbsSkinImagesMenuPopupWindow::CalcSize() {
    skinframe::ImagesMenuLayoutParams params;
    cl::TCustomImageList* images = imagesMenu_.Images();
    params.Image = {images->Width(), images->Height()};
    params.Columns = imagesMenu_.ColumnsCount();
    // Uses the same element that DrawSkinHeader paints, so a header row is laid out to fit the
    // picture that will fill it.
    if (const skincore::TbsDataSkinLabelControl* label = HeaderLabel()) params.LabelHeight = label->SkinRect.Height();
    const std::vector<ImagesMenuItemKind> kinds = ItemKinds();
    // The skin's popup-window picture frames the grid; its items area sets
    // where the grid starts.
    const MenuWindowSkin frame = FrameSkin();
    cl::TSize size;
    if (frame.Usable()) {
        // The layout runs twice with a skin. The first pass, from 0,0, only measures the grid; the
        // frame's size is added to get the window size, and only that size tells where the items
        // area begins. The pass below then places the items from that origin.
        params.Origin = {0, 0};
        const cl::TSize grid = skinframe::ImagesMenuGridSize(skinframe::LayOutImagesMenu(kinds, params), params);
        size = {grid.cx + frame.FrameSize().cx, grid.cy + frame.FrameSize().cy};
        params.Origin = frame.ItemsRect(size).TopLeft();
        SetRegion(frame.Region(size));
    }
    const std::vector<cl::TRect> rects = skinframe::LayOutImagesMenu(kinds, params);
    TbsImagesMenuItems& items = imagesMenu_.ImagesItems();
    // The layout gives one rectangle per item, in item order, which is what lets the same index
    // serve both lists.
    for (int i = 0; i < items.Count(); ++i) items.Item(i)->ItemRect = rects[static_cast<std::size_t>(i)];
    if (frame.Usable()) return size;
    const cl::TSize grid = skinframe::ImagesMenuGridSize(rects, params);
    // Without a skin the window is 10 pixels larger than the grid each way: a grid of 100 by 60
    // gives a window of 110 by 70.
    return {grid.cx + 10, grid.cy + 10};
}

void TbsSkinImagesMenuPopupWindow::Show(const cl::TRect& popupRect) {
    const cl::TSize size = CalcSize();
    int x = popupRect.Left;
    int y = popupRect.Bottom;
    const HWND anchor = ImagesMenuAnchorWindow(imagesMenu_.Owner());
    const cl::TRect work = anchor ? cl::MonitorAreaOf(anchor, true) : cl::MonitorAreaAt(popupRect.TopLeft(), true);
    // Flips above the rectangle when the bottom would pass the work area. With a work area ending
    // at 1040, a rectangle from 980 to 1000 and a height of 200, y goes from 1000 to 780.
    if (y + size.cy > work.Bottom) y = popupRect.Top - size.cy;
    if (x + size.cx > work.Right) x = work.Right - size.cx;
    // The left and top limits are applied last, so a popup larger than the work area keeps its top
    // left corner in view and runs over at the right or bottom.
    x = std::max(x, work.Left);
    y = std::max(y, work.Top);
    SetBounds(x, y, size.cx, size.cy);
    HandleNeeded();
    // Comes after the handle exists and before the window is shown, so a fading popup is never
    // seen at full strength first.
    PrepareAlpha();
    ::SetWindowPos(Handle(), HWND_TOPMOST, x, y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    SetVisible(true);
    // Must be set before the fade, which takes a cleared flag as a sign that the popup was closed
    // meanwhile. When the fade returns false this window may no longer exist, so the test below
    // must ask FadeIn first and read the flag only after true.
    open_ = true;
    // A handler of the fade may have closed the popup: it takes no mouse then.
    if (!FadeIn() || !open_) return;
    // Hook and capture wait for the end of the fade, so until then AppMessage sees no keys or
    // closing messages.
    HookApp();
    ::SetCapture(Handle());
}

void TbsSkinImagesMenuPopupWindow::PrepareAlpha() {
    if (!imagesMenu_.AlphaBlend) return;
    ::SetWindowLongPtrW(Handle(), GWL_EXSTYLE, ::GetWindowLongPtrW(Handle(), GWL_EXSTYLE) | WS_EX_LAYERED);
    // The layered style set above is needed for the alpha to take effect. With animation the popup
    // starts at 0, and FadeIn raises it.
    skincore::SetLayeredAlpha(Handle(), imagesMenu_.AlphaBlendAnimation ? 0 : imagesMenu_.AlphaBlendValue);
}

// Pending messages first (the window paints), then the alpha rises by 10
// every 5 ms up to the menu's value. Frees asked for by the pending messages
// wait for the pump's end; a plain delete there, or by a step's handler, ends
// the fade: false then, and nothing of the window or the menu is read again.
bool TbsSkinImagesMenuPopupWindow::FadeIn() {
    if (!imagesMenu_.AlphaBlend || !imagesMenu_.AlphaBlendAnimation) return true;
    // Watches the window and the menu together, because code run from here may destroy either, and
    // the loop reads both.
    const cl::Survival alive{this, &imagesMenu_};
    if (cl::Application) {
        const cl::LibraryPumpScope pump;
        cl::Application->ProcessMessages();
    }
    if (!alive || !open_) return false;
    const int target = imagesMenu_.AlphaBlendValue;
    int alpha = 0;
    DWORD last = ::GetTickCount();
    while (alpha < target && HandleAllocated()) {
        // A step waits until more than 5 ms have passed. The tick difference is unsigned, so it
        // stays right when the counter wraps: from 0xFFFFFFFE to 4 is 6.
        if (::GetTickCount() - last <= 5) {
            ::Sleep(1);
            continue;
        }
        last = ::GetTickCount();
        // The last step is cut to the target: 25 gives 10, 20, 25, and 200 takes twenty steps. A
        // target of 0 skips the loop and the popup stays fully transparent.
        alpha = std::min(alpha + 10, target);
        skincore::SetLayeredAlpha(Handle(), static_cast<std::uint8_t>(alpha));
        // The handler may close or destroy the popup. The survival check comes first, so open_ is
        // not read from a window that is gone.
        if (!cl::CallOut(alive, imagesMenu_.OnFadeStep, alpha) || !open_) return false;
    }
    return true;
}

void TbsSkinImagesMenuPopupWindow::ShowItemHint() {
    skincontrols::TbsSkinHint* hint = imagesMenu_.SkinHint();
    if (!imagesMenu_.ShowHints || !hint || mouseInItem_ < 0) return;
    // The previous hint goes first, so moving to an item with an empty hint leaves none on screen.
    hint->HideHint();
    const cl::ustring& text = imagesMenu_.ImagesItems().Item(mouseInItem_)->Hint;
    if (!text.empty()) hint->ActivateHint2(text);
}

void TbsSkinImagesMenuPopupWindow::HideHint() {
    if (skincontrols::TbsSkinHint* hint = imagesMenu_.SkinHint(); hint && imagesMenu_.ShowHints) hint->HideHint();
}

// With processEvents true the menu reports the choice; with false it closes without one. Does
// nothing when the popup is not open.
void TbsSkinImagesMenuPopupWindow::Hide(bool processEvents) {
    if (!open_) return;
    // Cleared before anything else, because hiding the window, releasing the capture and CloseUp
    // can all lead back here; a nested call then returns at once, and MouseUp does not take the
    // capture again.
    open_ = false;
    HideHint();
    if (HandleAllocated())
        ::SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
                       SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE);
    SetVisible(false);
    UnHookApp();
    if (HandleAllocated() && ::GetCapture() == Handle()) ::ReleaseCapture();
    // Must stay last: the menu takes the window away for freeing and runs its event handlers in
    // here, so callers also touch no member after Hide.
    imagesMenu_.CloseUp(processEvents);
}

void TbsSkinImagesMenuPopupWindow::HookApp() {
    // A second call keeps the existing hook, so there is just one token to remove later.
    if (hook_ != 0 || !cl::Application) return;
    hook_ = cl::Application->AddMessageHook([this](MSG& msg, bool& handled) { AppMessage(msg, handled); });
}

void TbsSkinImagesMenuPopupWindow::UnHookApp() {
    if (hook_ == 0) return;
    if (cl::Application) cl::Application->RemoveMessageHook(hook_);
    hook_ = 0;
}

void TbsSkinImagesMenuPopupWindow::AppMessage(MSG& msg, bool& handled) {
    if (!open_) return;
    if (msg.message == WM_KEYDOWN) {
        // Every key press is taken while the popup is open, including those ProcessKey ignores, so
        // none reaches the control that has the focus.
        handled = true;
        ProcessKey(static_cast<WORD>(msg.wParam));
    } else if (msg.message == WM_MOUSEWHEEL) {
        // The wheel is swallowed without effect, which keeps whatever lies behind the popup from
        // scrolling.
        handled = true;
    } else if (ClosesImagesMenu(msg.message)) {
        // Unlike the keys above, the closing message is not marked handled here, so this hook does
        // not stop it from going on to its target.
        Hide(false);
    }
}

void TbsSkinImagesMenuPopupWindow::ProcessKey(WORD key) {
    switch (key) {
    case VK_RETURN:
    case VK_SPACE:
        // The index is stored before Hide, since CloseUp runs inside Hide and works with it. With
        // nothing highlighted the old index stays, yet the popup still closes with processEvents
        // true.
        if (mouseInItem_ != -1) imagesMenu_.SetItemIndex(mouseInItem_);
        Hide(true);
        break;
    case VK_ESCAPE:
        Hide(false);
        break;
    case VK_LEFT:
        Move(skinframe::ImagesMenuMove::Left);
        break;
    case VK_UP:
        Move(skinframe::ImagesMenuMove::Up);
        break;
    case VK_RIGHT:
        Move(skinframe::ImagesMenuMove::Right);
        break;
    case VK_DOWN:
        Move(skinframe::ImagesMenuMove::Down);
        break;
    default:
        break;
    }
}

void TbsSkinImagesMenuPopupWindow::Move(skinframe::ImagesMenuMove move) {
    mouseInItem_ = skinframe::MoveInImagesMenu(ItemKinds(), ItemRects(), mouseInItem_, move);
    // Both fields move together, so a later mouse move within the same item counts as no change.
    // Moving by keys therefore repaints the highlight but shows no hint.
    oldMouseInItem_ = mouseInItem_;
    Invalidate();
}

int TbsSkinImagesMenuPopupWindow::ItemAt(int x, int y) const {
    TbsImagesMenuItems& items = imagesMenu_.ImagesItems();
    for (int i = 0; i < items.Count(); ++i) {
        const TbsImagesMenuItem* item = items.Item(i);
        const cl::TRect& r = item->ItemRect;
        // Headers are never hit, so they can be neither highlighted nor chosen by mouse. The right
        // and bottom edges count as inside; where two rectangles share an edge, the lower index
        // wins: with 0 to 30 and 30 to 60, x = 30 hits the first.
        if (!item->Header && x >= r.Left && x <= r.Right && y >= r.Top && y <= r.Bottom) return i;
    }
    return -1;
}

void TbsSkinImagesMenuPopupWindow::TestActive(int x, int y) {
    mouseInItem_ = ItemAt(x, y);
    if (mouseInItem_ == -1) HideHint();
    // Mouse moves arrive far more often than the item changes, so only a change repaints and shows
    // a hint. Going from item 2 to 5 does both; going from 5 to empty space repaints, and
    // ShowItemHint returns early on -1.
    if (mouseInItem_ == oldMouseInItem_) return;
    oldMouseInItem_ = mouseInItem_;
    Invalidate();
    ShowItemHint();
}

void TbsSkinImagesMenuPopupWindow::MouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y) {
    cl::TPopupWindow::MouseDown(button, shift, x, y);
    HideHint();
    // down_ records a press anywhere, while itemDown_ records one on a choosable item and switches
    // the highlight to its pressed look.
    down_ = true;
    itemDown_ = ItemAt(x, y) != -1;
    Invalidate();
}

void TbsSkinImagesMenuPopupWindow::MouseMove(cl::TShiftState shift, int x, int y) {
    cl::TPopupWindow::MouseMove(shift, x, y);
    TestActive(x, y);
}

void TbsSkinImagesMenuPopupWindow::MouseUp(cl::TMouseButton button, cl::TShiftState shift, int x, int y) {
    cl::TPopupWindow::MouseUp(button, shift, x, y);
    const int item = ItemAt(x, y);
    // Needs a press seen by this window, so releasing the button that opened the menu chooses
    // nothing. The item under the release counts, not the one pressed: pressing on 2 and releasing
    // on 5 chooses 5.
    if (down_ && item != -1) {
        imagesMenu_.SetItemIndex(item);
        Hide(true);
        return;
    }
    down_ = false;
    itemDown_ = false;
    // After a release that chose nothing the capture is taken again, so that the next press
    // outside the popup still arrives here and closes it.
    if (open_ && HandleAllocated()) ::SetCapture(Handle());
}

void TbsSkinImagesMenuPopupWindow::MouseLeave() {
    HideHint();
    mouseInItem_ = -1;
    // Resetting the old item as well makes a return to the same item count as a change, so its
    // highlight and hint come back.
    oldMouseInItem_ = -1;
    Invalidate();
}

void TbsSkinImagesMenuPopupWindow::WndProc(cl::TMessage& m) {
    if (m.Msg == WM_ERASEBKGND) {
        // Claims the background as erased, because Paint covers the whole window from its buffer;
        // erasing first would only flicker.
        m.Result = 1;
        return;
    }
    cl::TPopupWindow::WndProc(m);
    // The window holds the capture: a press anywhere else arrives here and
    // ends the popup.
    if ((m.Msg == WM_LBUTTONDOWN || m.Msg == WM_LBUTTONDBLCLK) && open_ && HandleAllocated()) {
        POINT p;
        ::GetCursorPos(&p);
        // Tests the window under the cursor on the screen, since with the capture held a press
        // over another window is delivered here too.
        if (::WindowFromPoint(p) != Handle()) Hide(false);
    }
}

void TbsSkinImagesMenuPopupWindow::Paint() {
    // All is drawn off screen and copied in one go at the end, so frames and images never appear
    // half painted.
    cl::TBitmap buffer;
    buffer.SetSize(Width(), Height());
    cl::TCanvas& canvas = buffer.Canvas();
    const MenuWindowSkin frame = FrameSkin();
    if (frame.Usable()) {
        frame.DrawFrame(canvas, {Width(), Height()});
    } else {
        canvas.Pen().SetColor(cl::clBtnShadow);
        canvas.Brush().SetColor(cl::clWindow);
        canvas.Rectangle(cl::Rect(0, 0, Width(), Height()));
    }
    // Passing -1 matches no item, which turns off the mark on the selected one.
    DrawItems(canvas, imagesMenu_.ShowSelectedItem ? imagesMenu_.ItemIndex() : -1);
    Canvas().Draw(0, 0, buffer);
}

void TbsSkinImagesMenuPopupWindow::DrawItems(cl::TCanvas& canvas, int selected) {
    TbsImagesMenuItems& items = imagesMenu_.ImagesItems();
    cl::TCustomImageList* images = imagesMenu_.Images();
    for (int i = 0; i < items.Count(); ++i) {
        TbsImagesMenuItem* item = items.Item(i);
        // A copy, because the image below shifts its left edge, while the stored rectangle must
        // stay as laid out for hit tests.
        cl::TRect r = item->ItemRect;
        if (item->Header) {
            DrawCaption(canvas, r, item->Caption(), true);
            continue;
        }
        // The selected item looks pressed until the mouse is pressed on an item; then only the
        // item under the mouse does. With 3 selected and 5 highlighted, 3 is drawn pressed and 5
        // hot; while the button is held, 5 is drawn pressed and 3 gets no frame.
        if (i == selected && !itemDown_)
            DrawItemFrame(canvas, r, true);
        else if (i == mouseInItem_)
            DrawItemFrame(canvas, r, itemDown_);
        if (images && item->ImageIndex() >= 0 && item->ImageIndex() < images->Count()) {
            images->Draw(canvas, r.Left + 5, r.Top + 5, item->ImageIndex(), true);
            // The caption gets the room right of the image: with r.Left at 10 and images 16 wide,
            // the image covers 15 to 31 and the text area starts at 31.
            r.Left += images->Width() + 5;
        }
        if (item->Button && !item->Caption().empty()) {
            // Repeats the choice made for the frame above, so the text colour fits the frame
            // behind it.
            const bool down = (i == selected && !itemDown_) || (i == mouseInItem_ && itemDown_);
            DrawButtonText(canvas, r, item->Caption(), down, i == mouseInItem_ && !itemDown_);
        }
    }
}

// The button element the item frames are drawn from: "menuitembutton", else
// "resizebutton"; nullptr without skin support or without one of them.
const skincore::TbsDataSkinButtonControl* TbsSkinImagesMenuPopupWindow::ItemButtonElement() const {
    if (!FrameSkin().Usable()) return nullptr;
    skincore::TbsSkinData* skin = imagesMenu_.SkinData();
    const auto* element = skincore::SkinControlNamed<skincore::TbsDataSkinButtonControl>(skin, u"menuitembutton");
    // The second name is tried only when the first is not found. A "menuitembutton" that exists
    // but has an empty rectangle or no picture gives nullptr, not the other element.
    if (!element) element = skincore::SkinControlNamed<skincore::TbsDataSkinButtonControl>(skin, u"resizebutton");
    if (!element || element->SkinRect.IsEmpty() || !skincore::SkinActivePicture(skin, element->PictureIndex))
        return nullptr;
    return element;
}

// A button row's caption: with the skin's button element and menu line, in
// the button's font (or the menu's own) and the colour of its state; else in
// the menu's font.
void TbsSkinImagesMenuPopupWindow::DrawButtonText(cl::TCanvas& canvas, const cl::TRect& r, const cl::ustring& text,
                                                  bool down, bool active) {
    const skincore::TbsDataSkinButtonControl* button = ItemButtonElement();
    const MenuLineSkin line(imagesMenu_.SkinData());
    // Either part missing means plain text in the menu's font. Past this line SkinData() is not
    // null, since an element was found in it.
    if (!button || !line.Usable()) return DrawCaption(canvas, r, text, false);
    cl::TFont& font = canvas.Font();
    font.Assign(imagesMenu_.DefaultFont());
    if (imagesMenu_.UseSkinFont) {
        font.SetName(button->FontName);
        font.SetHeight(button->FontHeight);
        font.SetStyle(button->FontStyle);
    }
    // Overrides the charset of whichever font was set above with that of the skin's resource
    // strings.
    if (const skincore::TbsResourceStrData* strings = imagesMenu_.SkinData()->ResourceStrData())
        font.SetCharset(strings->CharSet());
    // Down is tested before active, so a selected item under the mouse keeps the pressed colour.
    // The colours come from the skin even with UseSkinFont off.
    font.SetColor(down ? button->DownFontColor : active ? button->ActiveFontColor : line.Element().FontColor);
    DrawCaptionText(canvas, r, text);
}

void TbsSkinImagesMenuPopupWindow::DrawItemFrame(cl::TCanvas& canvas, const cl::TRect& r, bool down) {
    // The plain rectangle below is the fallback for a menu without a usable skin button, with a
    // darker fill for the pressed state.
    if (DrawSkinItemFrame(canvas, r, down)) return;
    canvas.Pen().SetColor(cl::clNavy);
    canvas.Brush().SetColor(static_cast<cl::TColor>(down ? RGB(133, 147, 181) : RGB(182, 189, 210)));
    canvas.Rectangle(r);
}

bool TbsSkinImagesMenuPopupWindow::DrawSkinItemFrame(cl::TCanvas& canvas, const cl::TRect& r, bool down) {
    const skincore::TbsDataSkinButtonControl* element = ItemButtonElement();
    if (!element) return false;
    // Not checked for null, because ItemButtonElement returns only elements whose picture was
    // found.
    const skincore::TbsSkinPicture* picture =
        skincore::SkinActivePicture(imagesMenu_.SkinData(), element->PictureIndex);
    cl::TRect state = down ? element->DownSkinRect : element->ActiveSkinRect;
    // An element without a picture area for this state is drawn from its normal one.
    if (state.IsEmpty()) state = element->SkinRect;
    const skincore::TbsNinePieceCut& cut = element->Cut;
    const skincore::TbsSkinDivision stored{cut.LTPoint, cut.RTPoint, cut.LBPoint, cut.RBPoint, cut.ClRect};
    // The cut points are stored for the element's own size and must be recomputed for r before the
    // image is composed at that size.
    const skincore::TbsSkinDivision fresh =
        skincore::ResizedDivision(stored, element->SkinRect.Width(), element->SkinRect.Height(), r.Width(), r.Height());
    skincore::TbsBitmap image;
    skincore::CreateSkinImage(cut, fresh, image, skincore::ViewOf(picture->Pixels()), state, r.Width(), r.Height());
    ::BitBlt(canvas.Handle(), r.Left, r.Top, r.Width(), r.Height(), static_cast<HDC>(image.DC()), 0, 0, SRCCOPY);
    return true;
}

const skincore::TbsDataSkinLabelControl* TbsSkinImagesMenuPopupWindow::HeaderLabel() const {
    const skincore::TbsSkinData* skin = imagesMenu_.SkinData();
    if (!skin || skin->Empty) return nullptr;
    const auto* label = skincore::SkinControlNamed<skincore::TbsDataSkinLabelControl>(skin, u"label");
    // Checking the picture here lets DrawSkinHeader use it directly, and keeps CalcSize from
    // reserving the height of a label that cannot be drawn.
    if (!label || label->SkinRect.IsEmpty() || !skincore::SkinActivePicture(skin, label->PictureIndex)) return nullptr;
    return label;
}

// The skin's label piece across the header, its ends kept, and the text in
// the label's font centred in its client part.
bool TbsSkinImagesMenuPopupWindow::DrawSkinHeader(cl::TCanvas& canvas, const cl::TRect& r, const cl::ustring& text) {
    const skincore::TbsDataSkinLabelControl* label = HeaderLabel();
    if (!label) return false;
    const skincore::TbsSkinPicture* picture = skincore::SkinActivePicture(imagesMenu_.SkinData(), label->PictureIndex);
    const skincore::TbsNinePieceCut& cut = label->Cut;
    skincore::TbsBitmap image;
    // The first two arguments are the widths of the ends: for a label 100 wide with cut points at
    // 8 and 90 they are 8 and 10. The height stays the label's own, whatever the height of r.
    skincore::CreateHSkinImage(cut.LTPoint.X, label->SkinRect.Width() - cut.RTPoint.X, image,
                               skincore::ViewOf(picture->Pixels()), label->SkinRect, r.Width(),
                               label->SkinRect.Height(), cut.StretchEffect);
    cl::TCanvas& c = image.Canvas();
    c.Font().SetName(label->FontName);
    c.Font().SetHeight(label->FontHeight);
    c.Font().SetStyle(label->FontStyle);
    c.Font().SetColor(label->FontColor);
    // Keeps the label's right margin at the new width: with a label 100 wide, a client part ending
    // at 95 and r 240 wide, the text area ends at 235.
    RECT place{cut.ClRect.Left, cut.ClRect.Top, r.Width() + cut.ClRect.Right - label->SkinRect.Width(), image.Height()};
    // The text handle has the label's font selected and its colour set.
    const HDC textDC = c.TextHandle();
    ::SetBkMode(textDC, TRANSPARENT);
    ::DrawTextW(textDC, reinterpret_cast<LPCWSTR>(text.c_str()), -1, &place, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    ::BitBlt(canvas.Handle(), r.Left, r.Top, r.Width(), image.Height(), static_cast<HDC>(image.DC()), 0, 0, SRCCOPY);
    return true;
}

void TbsSkinImagesMenuPopupWindow::DrawCaption(cl::TCanvas& canvas, const cl::TRect& r, const cl::ustring& text,
                                               bool header) {
    // A header without a usable skin label falls through to plain text in the menu's own font.
    if (header && DrawSkinHeader(canvas, r, text)) return;
    canvas.Font().Assign(imagesMenu_.DefaultFont());
    canvas.Font().SetColor(cl::clWindowText);
    DrawCaptionText(canvas, r, text, header);
}

// Centred both ways, but from the left edge when a button's text is wider than r.
void TbsSkinImagesMenuPopupWindow::DrawCaptionText(cl::TCanvas& canvas, const cl::TRect& r, const cl::ustring& text,
                                                   bool header) {
    // A clear brush keeps the text from painting a background over the frame; solid is set again
    // at the end because the next plain item frame needs its fill.
    canvas.Brush().SetStyle(cl::bsClear);
    const cl::TSize extent = canvas.TextExtent(text);
    // With r from 10 and 100 wide, a text of 60 starts at 30. A text of 130 starts at 10 for a
    // button, so its beginning stays readable, but at -5 for a header, running over evenly on both
    // sides.
    const int x = header || extent.cx <= r.Width() ? r.Left + (r.Width() - extent.cx) / 2 : r.Left;
    canvas.TextRect(r, x, r.Top + (r.Height() - extent.cy) / 2, text);
    canvas.Brush().SetStyle(cl::bsSolid);
}

} // namespace skinforms
