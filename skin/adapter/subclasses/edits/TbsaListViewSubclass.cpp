/*
 * Paints a list view's column header from the skin and turns thumb drags into list scrolling. The
 * header is a separate window, so its procedure is replaced on the list's first WM_NOTIFY;
 * HeaderProc then finds this object through a window property and passes messages to
 * HeaderMessage. Painting runs from PaintHeader, which walks the columns in display order, to
 * PaintSection, which composes one piece off-screen. The header handle and its previous procedure
 * are set and cleared together, and the hook must be undone before the object goes.
 */
#include "skin/adapter/subclasses/edits/TbsaListViewSubclass.h"

#include "classlib/core/ExceptionSink.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/handles/ObjectSelection.h"
#include "classlib/gui/handles/PaintDC.h"
#include "classlib/gui/handles/SavedDC.h"
#include "skin/adapter/hooks/TbsaSkinManager.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/capture/CaptureMessages.h"
#include "skin/core/compose/SkinDivision.h"
#include "skin/core/compose/SkinImage.h"
#include "skin/core/data/SkinElementLookup.h"
#include "skin/core/data/TbsSkinPicture.h"
#include "skin/core/drawing/win/SkinDrawing.h"
#include "skin/core/elements/TbsDataSkinButtonControl.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace skinadapter {
namespace {

// The header window's properties that lead its procedure back to this
// object and to the procedure it replaced.
constexpr wchar_t kHeaderOwnerProp[] = L"ZyrSkinHeaderOwner";
// Kept on the window too, because HeaderProc can outlive this object and must still know where to
// forward.
constexpr wchar_t kHeaderPreviousProp[] = L"ZyrSkinHeaderPrevious";

} // namespace

TbsaListViewSubclass::~TbsaListViewSubclass() {
    // Left in place, the owner property would lead HeaderProc to a destroyed object.
    UnhookHeader();
}

void TbsaListViewSubclass::HookHeader() {
    const HWND child = ListView_GetHeader(WindowHandle());
    // This runs on every WM_NOTIFY, and a list may have no header yet. Hooking twice would store
    // HeaderProc as its own predecessor and make forwarding recurse without end.
    if (!child || header_) return;
    header_ = child;
    ::SetPropW(header_, kHeaderOwnerProp, this);
    previousHeaderProc_ = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(header_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TbsaListViewSubclass::HeaderProc)));
    ::SetPropW(header_, kHeaderPreviousProp, reinterpret_cast<HANDLE>(previousHeaderProc_));
}

void TbsaListViewSubclass::UnhookHeader() {
    if (!header_) return;
    if (::IsWindow(header_)) {
        // A procedure put over ours later keeps its place; ours then passes
        // everything on, having lost its owner.
        const auto ours = reinterpret_cast<LONG_PTR>(&TbsaListViewSubclass::HeaderProc);
        // When another procedure sits on top, the previous-procedure property stays, since
        // HeaderProc still forwards through it. The owner property goes in both cases.
        if (::GetWindowLongPtrW(header_, GWLP_WNDPROC) == ours) {
            ::SetWindowLongPtrW(header_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previousHeaderProc_));
            ::RemovePropW(header_, kHeaderPreviousProp);
        }
        ::RemovePropW(header_, kHeaderOwnerProp);
    }
    header_ = nullptr;
    previousHeaderProc_ = nullptr;
}

void TbsaListViewSubclass::SkinChange() {
    TbsaScrollSubclass::SkinChange();
    if (header_) ::RedrawWindow(header_, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE);
}

void TbsaListViewSubclass::Dispatch(cl::TMessage& message) {
    if (message.Msg == WM_NOTIFY) {
        HookHeader();
        CallDefaultProc(message);
        Handled = true;
        return;
    }
    // The header is painted into the capture first; the message still reaches the base class.
    if (message.Msg == skincore::WM_ENDPAINTSKINTODC) PaintHeaderInto(reinterpret_cast<HDC>(message.WParam));
    TbsaScrollSubclass::Dispatch(message);
}

void TbsaListViewSubclass::PaintHeaderInto(HDC dc) {
    // A capture may be of a form not on screen: the header's own flag counts.
    if (!header_ || !dc || !(::GetWindowLongPtrW(header_, GWL_STYLE) & WS_VISIBLE)) return;
    // The capture's DC has its origin at the list view's client corner.
    POINT at{0, 0};
    ::MapWindowPoints(header_, WindowHandle(), &at, 1);
    // Restores the viewport origin when the method ends. A header scrolled 40 pixels to the left
    // gives at.x = -40, so its columns land where the list shows them.
    const cl::SavedDC saved(dc);
    ::OffsetViewportOrgEx(dc, at.x, at.y, nullptr);
    PaintHeader(dc);
}

void TbsaListViewSubclass::ThumbDragStarted(bool, double position) {
    // The baseline from which TellDraggedPosition measures whole rows.
    lvOldCurPos_ = position;
}

void TbsaListViewSubclass::TellDraggedPosition(bool vertical, double previous, double position) {
    const HWND window = WindowHandle();
    if (!window) return;
    // A report's vertical position counts rows while the list scrolls by
    // pixels: it moves a row's height at a time, once the thumb has passed one.
    const bool report = (::GetWindowLongPtrW(window, GWL_STYLE) & LVS_TYPEMASK) == LVS_REPORT;
    if (vertical && report) {
        // With rows 18 pixels high and a baseline of 4.0, a move to 4.6 does nothing. A move to
        // 5.2 scrolls lround(18 * 1.2) = 22 pixels and makes 5.2 the new baseline.
        if (std::abs(position - lvOldCurPos_) < 1.0) return;
        RECT first{};
        // LVM_GETITEMRECT reads the wanted kind of rectangle from left before filling it in. It
        // fails on an empty list, and the baseline then stays as it was.
        first.left = LVIR_BOUNDS;
        if (!::SendMessageW(window, LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&first))) return;
        const int by = static_cast<int>(std::lround((first.bottom - first.top) * (position - lvOldCurPos_)));
        lvOldCurPos_ = position;
        ::SendMessageW(window, LVM_SCROLL, 0, by);
        return;
    }
    // The positions are rounded before subtracting, so small steps add up: 10.0 to 10.4 to 10.8
    // gives 0 and then 1, while rounding each 0.4 would never scroll.
    const int by = static_cast<int>(std::lround(position) - std::lround(previous));
    if (by != 0) ::SendMessageW(window, LVM_SCROLL, vertical ? 0 : by, vertical ? by : 0);
}

LRESULT CALLBACK TbsaListViewSubclass::HeaderProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    auto* self = static_cast<TbsaListViewSubclass*>(::GetPropW(window, kHeaderOwnerProp));
    if (!self) {
        // The owner is gone but the procedure is still installed. The predecessor is read before
        // WM_NCDESTROY removes the property, so that last message is forwarded too.
        const auto previous = reinterpret_cast<WNDPROC>(::GetPropW(window, kHeaderPreviousProp));
        if (msg == WM_NCDESTROY) ::RemovePropW(window, kHeaderPreviousProp);
        return previous ? ::CallWindowProcW(previous, window, msg, wParam, lParam)
                        : ::DefWindowProcW(window, msg, wParam, lParam);
    }
    LRESULT result = 0;
    // A C++ exception must not leave a window procedure; when the guard reports failure the reply
    // is 0.
    if (!cl::GuardBoundary([&] { result = self->HeaderMessage(msg, wParam, lParam); })) return 0;
    return result;
}

LRESULT TbsaListViewSubclass::HeaderMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    // Copies, so that one message works with the same pair even if the members are cleared during
    // a forwarded call.
    const HWND header = header_;
    const WNDPROC previous = previousHeaderProc_;
    // Without a skin the header paints and behaves as the platform's own.
    if (!Manager() || !Manager()->HasSkin()) return ::CallWindowProcW(previous, header, msg, wParam, lParam);
    switch (msg) {
    case WM_PAINT:
        if (wParam) {
            PaintHeader(reinterpret_cast<HDC>(wParam));
        } else {
            const cl::PaintDC paint(header);
            PaintHeader(paint.Handle());
        }
        return 0;
    case WM_PRINTCLIENT:
        PaintHeader(reinterpret_cast<HDC>(wParam));
        return 0;
    case WM_ERASEBKGND:
        // Claims the background as erased, which avoids flicker: the sections and the rest piece
        // span the header's width.
        return 1;
    case WM_NCDESTROY: {
        // The previous procedure cleans up first. Clearing the members afterwards leaves
        // UnhookHeader nothing to do.
        const LRESULT result = ::CallWindowProcW(previous, header, msg, wParam, lParam);
        ::RemovePropW(header, kHeaderOwnerProp);
        ::RemovePropW(header, kHeaderPreviousProp);
        header_ = nullptr;
        previousHeaderProc_ = nullptr;
        return result;
    }
    case WM_LBUTTONDOWN: {
        HDHITTESTINFO hit{};
        hit.pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        const int index = static_cast<int>(::SendMessageW(header, HDM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
        // A press on a divider starts a column resize, so no section is shown down. The message
        // still goes to the previous procedure below, which keeps resizing, dragging and clicks
        // working.
        pressedSection_ = (hit.flags & (HHT_ONDIVIDER | HHT_ONDIVOPEN)) ? -1 : index;
        ::RedrawWindow(header, nullptr, nullptr, RDW_INVALIDATE);
        break;
    }
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
        pressedSection_ = -1;
        ::RedrawWindow(header, nullptr, nullptr, RDW_INVALIDATE);
        break;
    default:
        break;
    }
    return ::CallWindowProcW(previous, header, msg, wParam, lParam);
}

// Builds the piece in a bitmap of the section's size and draws it to dc in one go. A negative
// index means a piece without a caption. Nothing is drawn when the skin has no "resizebutton"
// picture or a rectangle is empty.
void TbsaListViewSubclass::PaintSection(HDC dc, const cl::TRect& r, bool pressed, int index) {
    skincore::TbsSkinData* skin = Manager() ? Manager()->SkinData() : nullptr;
    const auto* e = skincore::SkinControlNamed<skincore::TbsDataSkinButtonControl>(skin, u"resizebutton");
    const skincore::TbsSkinPicture* picture = e ? skincore::SkinActivePicture(skin, e->PictureIndex) : nullptr;
    if (!picture || r.IsEmpty() || e->SkinRect.IsEmpty()) return;
    // Without a down picture a pressed section keeps the normal one, and the normal font colour
    // with it.
    const bool down = pressed && !e->DownSkinRect.IsEmpty();
    const int w = r.Width();
    const int h = r.Height();
    skincore::TbsBitmap face;
    face.SetSize(w, h);
    skincore::CreateSkinImage(
        e->Cut, skincore::ResizedDivision(e->Cut.Division(), e->SkinRect.Width(), e->SkinRect.Height(), w, h), face,
        skincore::ViewOf(picture->Pixels()), down ? e->DownSkinRect : e->SkinRect, w, h);
    if (index >= 0) {
        // Zeroed, as is the item, so a column that gives no text is drawn with an empty,
        // left-aligned caption.
        std::array<wchar_t, 257> text{};
        HDITEMW item{};
        item.mask = HDI_TEXT | HDI_FORMAT;
        item.pszText = text.data();
        item.cchTextMax = static_cast<int>(text.size());
        ::SendMessageW(header_, HDM_GETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
        cl::TCanvas& canvas = face.Canvas();
        // The font is the list view's, not the header's; a null one leaves the canvas's own font
        // in use.
        const HGDIOBJ font = reinterpret_cast<HGDIOBJ>(::SendMessageW(WindowHandle(), WM_GETFONT, 0, 0));
        const cl::ObjectSelection fontSelection =
            font ? cl::ObjectSelection(canvas.Handle(), font) : cl::ObjectSelection();
        cl::ustring caption(reinterpret_cast<const char16_t*>(text.data()));
        // Coordinates are the bitmap's, not the header's: a section of 100 by 20 leaves 3, 3 to
        // 97, 17, and the caption is cut to 94 pixels. The font is selected before this, because
        // the cut works on the same canvas.
        cl::TRect area = cl::Rect(3, 3, w - 3, h - 3);
        skincore::CutWideTextToWidth(canvas, caption, area.Width());
        const UINT align = (item.fmt & HDF_JUSTIFYMASK) == HDF_RIGHT    ? DT_RIGHT
                           : (item.fmt & HDF_JUSTIFYMASK) == HDF_CENTER ? DT_CENTER
                                                                        : DT_LEFT;
        ::SetTextColor(canvas.Handle(), static_cast<COLORREF>(down ? e->DownFontColor : e->FontColor));
        ::SetBkMode(canvas.Handle(), TRANSPARENT);
        RECT textRect{area.Left, area.Top, area.Right, area.Bottom};
        ::DrawTextW(canvas.Handle(), reinterpret_cast<const wchar_t*>(caption.c_str()),
                    static_cast<int>(caption.size()), &textRect,
                    BiDiFlags(align | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX));
    }
    face.Draw(dc, r.Left, r.Top);
}

void TbsaListViewSubclass::PaintHeader(HDC dc) {
    if (!header_ || !dc) return;
    const int count = static_cast<int>(::SendMessageW(header_, HDM_GETITEMCOUNT, 0, 0));
    std::vector<int> order(static_cast<std::size_t>(std::max(count, 0)));
    // Filled with 0, 1, 2 and so on first, so the columns still get painted in index order if the
    // header does not supply its own. A failed count of -1 gives an empty list.
    for (int i = 0; i < count; ++i) order[static_cast<std::size_t>(i)] = i;
    if (count > 0)
        ::SendMessageW(header_, HDM_GETORDERARRAY, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(order.data()));
    int right = 0;
    for (int index : order) {
        RECT r{};
        ::SendMessageW(header_, HDM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r));
        // The index is the column's own, not its place on screen, and so matches what the hit test
        // stored, even after columns were reordered.
        PaintSection(dc, cl::Rect(r.left, r.top, r.right, r.bottom), index == pressedSection_, index);
        right = std::max(right, static_cast<int>(r.right));
    }
    RECT client{};
    ::GetClientRect(header_, &client);
    // Covers what lies right of the last column, two pixels past the client edge: columns ending
    // at 240 in a header 300 wide leave 240 to 302. With no columns it covers the whole header.
    const cl::TRect rest = cl::Rect(right, 0, client.right + 2, client.bottom);
    if (!rest.IsEmpty()) PaintSection(dc, rest, false, -1);
}

} // namespace skinadapter
