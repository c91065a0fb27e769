/*
 * Lays a skinned border, drop button and item text over a combo box that otherwise keeps its
 * normal behaviour. ComboStyle steers most of it: a drop-down list is painted completely here
 * through a buffer, while the styles with an edit are painted by the default procedure first and
 * get the border and button on top. InitSkin sets the colours and hooks the list window; if no
 * list was there yet, the list's first colour request does it later. Mouse moves keep one flag,
 * mouseOnButton_, which the button painting reads. Owner-draw requests take a separate path
 * through DrawItemMessage to DrawListItem.
 */
#include "skin/adapter/subclasses/edits/TbsaComboBoxSubclass.h"

#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/handles/ClientDC.h"
#include "classlib/gui/handles/ObjectSelection.h"
#include "classlib/gui/handles/PaintDC.h"
#include "classlib/gui/handles/SavedDC.h"
#include "classlib/gui/handles/UniqueHandle.h"
#include "classlib/gui/stdctrls/TCustomComboBox.h"
#include "classlib/gui/window/Messages.h"
#include "classlib/gui/window/TControl.h"
#include "skin/adapter/hooks/LentCanvas.h"
#include "skin/adapter/hooks/SubclassKinds.h"
#include "skin/adapter/hooks/TbsaSkinManager.h"
#include "skin/adapter/subclasses/base/AdapterDrawing.h"
#include "skin/adapter/subclasses/base/SubclassFamily.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/capture/CaptureMessages.h"
#include "skin/core/compose/SkinImage.h"
#include "skin/core/data/SkinElementLookup.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/data/TbsSkinPicture.h"
#include "skin/core/drawing/win/SkinDrawing.h"
#include "skin/core/listelements/TbsDataSkinListBox.h"

#include <windowsx.h>

#include <vector>

namespace skinadapter {

// Gives the manager's data whether or not a skin is in force; ApplyColors asks HasSkin itself
// before using it.
skincore::TbsSkinData* TbsaComboBoxSubclass::Skin() const {
    return Manager() ? Manager()->SkinData() : nullptr;
}

int TbsaComboBoxSubclass::ComboStyle() const {
    const HWND window = WindowHandle();
    // The low two bits hold the kind: 1 is simple, 2 drop-down, 3 drop-down list. A style ending
    // in 0x213 therefore gives 3. Without a window the answer is CBS_DROPDOWN.
    return window ? static_cast<int>(::GetWindowLongPtrW(window, GWL_STYLE) & 3) : CBS_DROPDOWN;
}

cl::TRect TbsaComboBoxSubclass::FrameRect() const {
    const cl::TRect all = cl::Rect(0, 0, ControlWidth(), ControlHeight());
    if (ComboStyle() != CBS_SIMPLE) return all;
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    if (!::GetComboBoxInfo(WindowHandle(), &info)) return all;
    // The edit's bottom edge plus the 3 pixels the border needs below it: an edit that ends at 21
    // gives a frame 24 high. If the combo information can't be had, the whole control is framed.
    return cl::Rect(0, 0, all.Right, info.rcItem.bottom + 3);
}

cl::TRect TbsaComboBoxSubclass::ButtonRect() const {
    if (ComboStyle() == CBS_SIMPLE) return {};
    const int w = ControlWidth();
    // Leaves the two-pixel border free on the right, top and bottom. With a width of 100 and a
    // scroll bar width of 17 the button runs from 81 to 98.
    return cl::Rect(w - 2 - ::GetSystemMetrics(SM_CXVSCROLL), 2, w - 2, ControlHeight() - 2);
}

void TbsaComboBoxSubclass::SetHandle(HWND window) {
    TbsaSubclass::SetHandle(window);
    // A bit beside the two that choose the combo's kind, so the kind is kept.
    if (window) ::SetWindowLongPtrW(window, GWL_STYLE, ::GetWindowLongPtrW(window, GWL_STYLE) | 0x0004);
}

void TbsaComboBoxSubclass::HookList(HWND list) {
    // Hooking is done once per list window, so repeated calls with the same handle do nothing.
    if (!list || list == list_ || !Manager()) return;
    const SubclassKind* kind = FindSubclassKind(kComboListKind);
    if (!kind) return;
    // Recorded only after the kind was found, so a failed lookup leaves list_ as it was and a
    // later call can try again. It is set before CollectWindow, so a call for the same list during
    // collection returns at once.
    list_ = list;
    Manager()->CollectWindow(list, *kind);
}

void TbsaComboBoxSubclass::InitSkin() {
    ApplyColors();
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    if (!::GetComboBoxInfo(WindowHandle(), &info) || !info.hwndList) return;
    // The list must be hooked before the SWP_FRAMECHANGED call below, which makes it work out its
    // non-client area again, this time with the subclass in place.
    HookList(info.hwndList);
    ::SetWindowPos(list_, nullptr, 0, 0, 0, 0,
                   SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void TbsaComboBoxSubclass::SkinChange() {
    TbsaSubclass::SkinChange();
    ApplyColors();
}

void TbsaComboBoxSubclass::ApplyColors() {
    skincore::TbsSkinData* skin = Manager() && Manager()->HasSkin() ? Skin() : nullptr;
    if (cl::TControl* control = Control()) {
        control->SetColor(skin ? skin->SkinColors().FcWindow : cl::clWindow);
        control->Font().SetColor(skin ? skin->SkinColors().FcWindowText : cl::clWindowText);
        control->Invalidate();
    }
}

// Draws from the outside in by clipping: the button first, then its rectangle and the text area
// are taken out of the clip, so the border and the fill that follow can't cover them.
void TbsaComboBoxSubclass::PaintFrameAndButton(HDC dc) {
    skincore::TbsSkinData* skin = Skin();
    cl::TColor outer = 0;
    cl::TColor inner = 0;
    // Serves as the test for a usable skin: when it fails, neither button nor border is drawn.
    if (!MemoFrameColors(skin, outer, inner)) return;
    const cl::TRect button = ButtonRect();
    const bool down = ComboStyle() != CBS_SIMPLE && ::SendMessageW(WindowHandle(), CB_GETDROPPEDSTATE, 0, 0) != 0;
    // Both conditions are needed. mouseOnButton_ changes on mouse moves only, so it can still be
    // true after the pointer has left the control.
    DrawSkinDropButton(dc, skin, button, down, IsMouseInControl() && mouseOnButton_);
    const cl::TRect frame = FrameRect();
    // The clip changes have to end with this method, because PaintSelectedItem draws on the same
    // DC straight afterwards, inside the area excluded here.
    const cl::SavedDC saved(dc);
    if (!button.IsEmpty()) ::ExcludeClipRect(dc, button.Left, button.Top, button.Right, button.Bottom);
    // The text area stays in the clip in one case: a drop-down list with no item chosen.
    // PaintSelectedItem returns early then, so the fill below has to clear that area. Otherwise,
    // with a frame of 100 by 24 and a button starting at 81, the area from (3, 3) to (79, 21) is
    // spared.
    if (ComboStyle() != CBS_DROPDOWNLIST || ::SendMessageW(WindowHandle(), CB_GETCURSEL, 0, 0) >= 0)
        ::ExcludeClipRect(dc, 3, 3, button.IsEmpty() ? frame.Right - 3 : button.Left - 2, frame.Bottom - 3);
    LentCanvas canvas(dc);
    DrawMemoFrame(canvas, skin, frame);
    canvas.Brush().SetColor(skin->SkinColors().FcWindow);
    canvas.FillRect(cl::Rect(2, 2, button.IsEmpty() ? frame.Right - 2 : button.Left, frame.Bottom - 2));
}

void TbsaComboBoxSubclass::PaintSelectedItem(HDC dc) {
    const HWND window = WindowHandle();
    const LRESULT index = ::SendMessageW(window, CB_GETCURSEL, 0, 0);
    // With nothing chosen the index is CB_ERR, which is negative, and PaintFrameAndButton has
    // already filled the area.
    if (index < 0) return;
    const LRESULT length = ::SendMessageW(window, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length < 0) return;
    // CB_GETLBTEXTLEN doesn't count the terminating null that CB_GETLBTEXT writes, hence one more
    // character.
    std::vector<wchar_t> text(static_cast<std::size_t>(length) + 1);
    ::SendMessageW(window, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    const cl::TRect button = ButtonRect();
    const cl::TRect item = cl::Rect(3, 3, button.Left - 1, ControlHeight() - 3);
    skincore::TbsSkinData* skin = Skin();
    // The highlight shows while the control has the focus and its list is closed; with the list
    // open the item goes back to the window colours.
    const bool focused = IsFocused() && ::SendMessageW(window, CB_GETDROPPEDSTATE, 0, 0) == 0;
    const cl::UniqueBrush brush{::CreateSolidBrush(
        static_cast<COLORREF>(cl::ColorToRGB(focused ? cl::clHighlight : skin->SkinColors().FcWindow)))};
    const RECT r{item.Left, item.Top, item.Right, item.Bottom};
    ::FillRect(dc, &r, brush.Get());
    const cl::ObjectSelection font(dc, reinterpret_cast<HFONT>(::SendMessageW(window, WM_GETFONT, 0, 0)));
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(
        dc, static_cast<COLORREF>(cl::ColorToRGB(focused ? cl::clHighlightText : skin->SkinColors().FcWindowText)));
    // The text starts 2 pixels inside the filled area. DT_NOPREFIX keeps an ampersand in an item
    // as a plain character.
    RECT textRect{item.Left + 2, item.Top, item.Right, item.Bottom};
    ::DrawTextW(dc, text.data(), static_cast<int>(length), &textRect,
                DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_END_ELLIPSIS | DT_NOPREFIX);
}

// Composes the item in a bitmap of its own and copies it to the DC in one step, so the face never
// shows without its text. Without the element, its picture or a plain item rectangle nothing is
// drawn.
void TbsaComboBoxSubclass::DrawListItem(HDC dc, int index, UINT state, const cl::TRect& rect) {
    auto* combo = dynamic_cast<cl::TCustomComboBox*>(Control());
    skincore::TbsSkinData* skin = Skin();
    const auto* e = skincore::SkinControlNamed<skincore::TbsDataSkinListBox>(skin, u"listbox");
    const skincore::TbsSkinPicture* picture = e ? skincore::SkinActivePicture(skin, e->PictureIndex) : nullptr;
    if (!combo || !picture || rect.IsEmpty() || e->SItemRect.IsEmpty()) return;
    const int w = rect.Width();
    const int h = rect.Height();
    cl::TRect source = e->SItemRect;
    cl::TColor ink = e->FontColor;
    // Focus wins over selection. An item that has both in a skin without a focus picture falls
    // through to the selected look.
    if ((state & ODS_FOCUS) && !e->FocusItemRect.IsEmpty()) {
        source = e->FocusItemRect;
        ink = e->FocusFontColor;
    } else if ((state & ODS_SELECTED) && !e->ActiveItemRect.IsEmpty()) {
        source = e->ActiveItemRect;
        ink = e->ActiveFontColor;
    }
    // Comes after the state choice, so a disabled control has grey text whatever the item's state.
    if (!ControlEnabled()) ink = cl::clGrayText;
    const cl::TSize item{e->SItemRect.Width(), e->SItemRect.Height()};
    skincore::TbsBitmap face;
    face.SetSize(w, h);
    // The inner rectangle is measured in the plain item's size, also when a focused or selected
    // picture is the source. An item of 100 by 20 with offsets of 5 on both sides gives (5, 3) to
    // (95, 17).
    skincore::CreateStretchImage(face, skincore::ViewOf(picture->Pixels()), source,
                                 cl::Rect(e->ItemLeftOffset, 3, item.cx - e->ItemRightOffset, item.cy - 3), true);
    cl::TCanvas& canvas = face.Canvas();
    if (IsFocused() && e->ShowFocus && (state & ODS_FOCUS)) {
        canvas.Brush().SetColor(skin->SkinColors().FcBtnFace);
        skincore::DrawSkinFocusRect(canvas, cl::Rect(0, 0, w, h));
    }
    canvas.Font().Assign(combo->Font());
    canvas.Font().SetColor(ink);
    canvas.Brush().SetStyle(cl::TBrushStyle::bsClear);
    const cl::TRect& t = e->ItemTextRect;
    // The right and bottom edges move with the growth of the item: a text area ending at 95 in a
    // picture 100 wide ends at 175 when the item is 180 wide.
    cl::TRect text = cl::Rect(t.Left, t.Top, t.Right + w - item.cx, t.Bottom + h - item.cy);
    // An index outside the list still gets its face, just without text.
    if (index >= 0 && index < combo->Items().Count())
        AdapterDrawText(canvas, combo->Items().Get(index), text, BiDiFlags(DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX));
    face.Draw(dc, rect.Left, rect.Top);
}

void TbsaComboBoxSubclass::DrawItemMessage(cl::TMessage& message) {
    const auto* combo = dynamic_cast<const cl::TCustomComboBox*>(Control());
    const auto* draw = reinterpret_cast<const DRAWITEMSTRUCT*>(message.LParam);
    // The styles the platform or the control's own drawing serve are left to them.
    const bool skinned = combo && combo->Style() != cl::csDropDown && combo->Style() != cl::csDropDownList &&
                         combo->Style() != cl::csOwnerDrawFixed;
    if (!skinned || !draw || !Skin()) {
        CallDefaultProc(message);
    } else if (static_cast<int>(draw->itemID) >= 0) {
        DrawListItem(draw->hDC, static_cast<int>(draw->itemID), draw->itemState,
                     cl::Rect(draw->rcItem.left, draw->rcItem.top, draw->rcItem.right, draw->rcItem.bottom));
    }
    message.Result = 1;
    Handled = true;
}

void TbsaComboBoxSubclass::Paint(cl::TCanvas& canvas) {
    PaintFrameAndButton(canvas.Handle());
    if (ComboStyle() == CBS_DROPDOWNLIST) PaintSelectedItem(canvas.Handle());
}

void TbsaComboBoxSubclass::PaintMessage(cl::TMessage& message) {
    const HWND window = WindowHandle();
    Handled = true;
    if (ComboStyle() != CBS_DROPDOWNLIST) {
        // The edit part paints its own text; the border and the button go over the rest.
        CallDefaultProc(message);
        // A DC in WParam belongs to the caller and is painted into directly. Without one, a fresh
        // client DC is taken after the default procedure has done its own painting, so the skinned
        // parts end up on top.
        if (message.WParam) {
            PaintFrameAndButton(reinterpret_cast<HDC>(message.WParam));
            return;
        }
        if (const cl::ClientDC dc = cl::ClientDC::TryGet(window)) PaintFrameAndButton(dc.Handle());
        return;
    }
    // Button, border and item are put together in a bitmap first, so the steps can't be seen as
    // flicker.
    const auto paint = [&](HDC dc) {
        skincore::TbsBitmap buffer;
        buffer.SetSize(ControlWidth(), ControlHeight());
        Paint(buffer.Canvas());
        buffer.Draw(dc, 0, 0);
    };
    if (message.WParam) {
        paint(reinterpret_cast<HDC>(message.WParam));
    } else {
        // Without a DC from the caller the update region has to be validated, or WM_PAINT would
        // keep coming.
        cl::PaintDC dc(window);
        paint(dc.Handle());
    }
    message.Result = 0;
}

void TbsaComboBoxSubclass::MouseMove(cl::TMessage& message) {
    CallDefaultProc(message);
    Handled = true;
    const cl::TRect button = ButtonRect();
    const bool on = button.Contains({GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam)});
    // Repaints when the pointer crosses the button's edge, not on each move. The simple style has
    // an empty button rectangle, so nothing changes there.
    if (on == mouseOnButton_) return;
    mouseOnButton_ = on;
    const RECT r{button.Left, button.Top, button.Right, button.Bottom};
    ::InvalidateRect(WindowHandle(), &r, FALSE);
}

void TbsaComboBoxSubclass::Dispatch(cl::TMessage& message) {
    switch (message.Msg) {
    case WM_PAINT:
        PaintMessage(message);
        break;
    case WM_ERASEBKGND:
        // The buffered painting covers the whole drop-down list, so erasing first would only
        // flicker. For the other styles the message is left unhandled.
        if (ComboStyle() == CBS_DROPDOWNLIST) {
            message.Result = 1;
            Handled = true;
        }
        break;
    case skincore::WM_PAINTSKINTODC:
        // A capture: the control's own printed image with the skinned parts over it.
        if (message.WParam) {
            const HDC dc = reinterpret_cast<HDC>(message.WParam);
            ::SendMessageW(WindowHandle(), WM_PRINT, message.WParam,
                           PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND | PRF_CHILDREN);
            PaintFrameAndButton(dc);
            if (ComboStyle() == CBS_DROPDOWNLIST) PaintSelectedItem(dc);
        }
        message.Result = skincore::PaintedSkinToDCReply;
        Handled = true;
        break;
    case WM_CTLCOLORLISTBOX:
        // LParam of this message is the list window. This catches a list that InitSkin could not
        // find. The colour request itself isn't marked as handled.
        if (!list_) HookList(reinterpret_cast<HWND>(message.LParam));
        break;
    case WM_MOUSEMOVE:
        MouseMove(message);
        break;
    case cl::CN_DRAWITEM:
        DrawItemMessage(message);
        break;
    case cl::CN_COMMAND:
        // The default procedure goes first, so the repaint below sees the new dropped state and
        // the new selection.
        CallDefaultProc(message);
        Handled = true;
        if (HIWORD(message.WParam) == CBN_SELENDCANCEL || HIWORD(message.WParam) == CBN_CLOSEUP ||
            HIWORD(message.WParam) == CBN_DROPDOWN || HIWORD(message.WParam) == CBN_SELCHANGE)
            RefreshControl();
        break;
    default:
        TbsaSubclass::Dispatch(message);
        break;
    }
}

} // namespace skinadapter
