// The window tree's painting messages: the client paint, print requests, the
// non-client frame with its bevel and border, and the painting properties.
#include "classlib/gui/handles/SavedDC.h"
#include "classlib/gui/handles/UniqueHandle.h"
#include "classlib/gui/handles/WinColor.h"
#include "classlib/gui/handles/WinGeometry.h"
#include "classlib/gui/handles/WindowDC.h"
#include "classlib/gui/ole/DragManager.h"
#include "classlib/gui/window/Messages.h"
#include "classlib/gui/window/TControlCanvas.h"
#include "classlib/gui/window/TThemeServices.h"
#include "treeview/columns/TVTHeader.h"
#include "treeview/header/TVTHeaderPainter.h"
#include "treeview/shared/VTreeGlobals.h"
#include "treeview/tree/TVTWindowTree.h"

#include <windows.h>

#include <algorithm>

namespace tv {

namespace {

// The class library's drag image lies on the screen over the window: it goes
// while the window paints, so that it never hides a stale picture.
class LibDragImageHidden {
public:
    // The pair is tied to scope, so the image comes back on an early return or a throw as well.
    // Copying is deleted because a second destructor would show the image once more than it was
    // hidden.
    LibDragImageHidden() { cl::DragManager::HideDragImage(); }
    LibDragImageHidden(const LibDragImageHidden&) = delete;
    LibDragImageHidden& operator=(const LibDragImageHidden&) = delete;
    ~LibDragImageHidden() { cl::DragManager::ShowDragImage(); }
};

} // namespace

// True tells the caller that the message has been dealt with here; false lets the normal handling
// follow. The paint and print cases rely on that difference.
bool TVTWindowTree::PaintMessage(cl::TMessage& message) {
    switch (message.Msg) {
    case WM_PAINT:
        // The base window procedure is called inside this branch, while the guard is still alive.
        // Leaving the call to the caller by returning false would show the drag image again before
        // the painting had run.
        if (TreeStates().Contains(tsLibDragging)) {
            LibDragImageHidden hidden;
            PaintWindowMessage(message);
            TBaseVTree::WndProc(message);
            return true;
        }
        return PaintWindowMessage(message);
    case WM_PRINTCLIENT:
        HandlePrintClient(message);
        return true;
    case WM_NCPAINT:
        HandleNcPaint(message);
        return true;
    case WM_PRINT:
        // The header first; the platform then prints the frame and asks
        // for the client.
        HandlePrint(message);
        return false;
    case cl::CM_SYSCOLORCHANGE:
        // The check and utility strips are painted in system colours.
        ReloadMappedImageStrips();
        // Without a handle there is nothing on screen to repaint; the reloaded strips are simply
        // used by the first paint.
        if (HandleAllocated()) Invalidate();
        return false;
    default:
        return false;
    }
}

// Only notes the area to paint; the control base then runs Paint.
bool TVTWindowTree::PaintWindowMessage(const cl::TMessage& message) {
    RECT update{};
    // A nonzero WParam carries a device context supplied by the sender, for which the window's own
    // update region says nothing, so the whole client area is taken. In the normal case the update
    // rectangle has to be read now, because BeginPaint clears it.
    if (message.WParam != 0 || ControlState().Contains(cl::csPaintCopy) || !HandleAllocated())
        update = cl::ToRECT(ClientRect());
    else
        ::GetUpdateRect(Handle(), &update, TRUE);
    updateRect_ = cl::FromRECT(update);
    return false;
}

// Turns the noted client rectangle into one or two PaintTree calls. PaintTree wants its window in
// tree coordinates and, separately, the client point where that window's top left corner lands.
void TVTWindowTree::Paint() {
    if (updateRect_.IsEmpty()) return;
    const bool rightToLeft = UseRightToLeftReading() && Header().UseColumns();
    // Stays 0 unless the tree reads right to left and has columns, so the subtractions below
    // change nothing in the other cases.
    const int rtlOffset = rightToLeft ? RightToLeftScrollOffset(true) : 0;
    cl::TCanvas& canvas = Canvas();
    const cl::TRect client = ClientRect();
    cl::TRect r = updateRect_;
    const int fixed = Header().UseColumns() ? Header().Columns().GetVisibleFixedWidth() : 0;
    // With fixed columns the client is painted in two passes. For a client 500 wide and 120 of
    // fixed columns, the first pass covers 0 to 120 without the horizontal scroll offset, and the
    // second covers 120 to 500 with it.
    if (fixed > 0) {
        // The fixed columns never scroll sideways.
        cl::TRect fixedPart = client;
        fixedPart.Right = std::min(fixed, client.Right);
        cl::TRect window = fixedPart;
        window = cl::OffsetRect(window, -rtlOffset, -OffsetY());
        PaintTree(canvas, window, fixedPart.TopLeft(), WindowPaintOptions);
        // The fixed columns already fill the client, so no scrolling part is left to paint.
        if (client.Width() <= fixed) return;
        // The second pass starts from the full client rectangle, not from the update rectangle;
        // the update rectangle limits the painting only when there are no fixed columns.
        r = client;
        r.Left = fixed;
    }
    if (rtlOffset > 0 && r.Left < rtlOffset) {
        // Right to left, the columns fit and stand at the right edge: the
        // strip left of them belongs to no row and takes the tree's colour.
        const RECT strip = cl::ToRECT(cl::TRect{r.Left, r.Top, std::min(rtlOffset, r.Right), r.Bottom});
        const cl::UniqueBrush brush(::CreateSolidBrush(cl::ToCOLORREF(Color())));
        ::FillRect(canvas.Handle(), &strip, brush.Get());
        // The strip is finished, so the row painting starts to its right. If the area lay wholly
        // inside the strip, r is now empty and there are no rows to draw.
        r.Left = rtlOffset;
        if (r.IsEmpty()) return;
    }
    // Client to tree coordinates: with EffectiveOffsetX 40, OffsetY -200 and no right-to-left
    // offset, a client area from (120, 0) becomes a window from (160, 200), while the target point
    // stays (120, 0).
    cl::TRect window = r;
    window = cl::OffsetRect(window, EffectiveOffsetX() - rtlOffset, -OffsetY());
    PaintTree(canvas, window, r.TopLeft(), WindowPaintOptions);
}

// Draws the whole client area into the sender's device context, which arrives in WParam.
// PRF_CHECKVISIBLE asks for no output when the window is hidden, and a tree without a handle
// counts as hidden.
void TVTWindowTree::HandlePrintClient(cl::TMessage& message) {
    if ((message.LParam & PRF_CHECKVISIBLE) != 0 && !(HandleAllocated() && ::IsWindowVisible(Handle()))) return;
    cl::TRect window = ClientRect();
    window = cl::OffsetRect(window, EffectiveOffsetX(), -OffsetY());
    cl::BorrowedCanvas canvas(reinterpret_cast<HDC>(message.WParam));
    PaintTree(canvas, window, {0, 0}, PrintPaintOptions);
}

// Applies the same visibility test as the client print, since both requests can carry the flag,
// and adds just the header.
void TVTWindowTree::HandlePrint(const cl::TMessage& message) {
    if ((message.LParam & PRF_CHECKVISIBLE) != 0 && !(HandleAllocated() && ::IsWindowVisible(Handle()))) return;
    PaintHeaderArea(reinterpret_cast<HDC>(message.WParam));
}

// Shared by the non-client paint and the print request, so it works on whatever device context it
// is given and leaves that context's clip and origin as they were.
void TVTWindowTree::PaintHeaderArea(HDC dc) {
    if (!Header().Options().Contains(hoVisible)) return;
    const cl::TRect r = HeaderRect();
    if (r.IsEmpty()) return;
    // The clip is set before the origin moves, because the header rectangle is given relative to
    // the old origin. Afterwards the painter can draw from (0, 0), and the saved state undoes both
    // changes on return.
    const cl::SavedDC saved(dc);
    ::IntersectClipRect(dc, r.Left, r.Top, r.Right, r.Bottom);
    POINT origin{};
    ::GetViewportOrgEx(dc, &origin);
    ::SetViewportOrgEx(dc, origin.x + r.Left, origin.y + r.Top, nullptr);
    // The negated scroll offset moves the header sections left together with the columns below
    // them.
    TVTHeaderPainter(*this).PaintHeader(dc, {0, 0, r.Width(), r.Height()}, -EffectiveOffsetX());
}

// Adds up the frame widths by window style, the same on opposite sides. With WS_BORDER and a
// client edge, and an SM_CXEDGE of 2, left and right are 1 + 2 = 3 each. A tree without a handle
// yields an empty result.
cl::TRect TVTWindowTree::BorderInsets() {
    if (!HandleAllocated()) return {};
    const auto style = static_cast<DWORD>(::GetWindowLongPtrW(Handle(), GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(::GetWindowLongPtrW(Handle(), GWL_EXSTYLE));
    int x = 0;
    int y = 0;
    if ((style & WS_BORDER) != 0) {
        x = 1;
        y = 1;
    }
    if ((style & WS_THICKFRAME) != 0) {
        x += ::GetSystemMetrics(SM_CXDLGFRAME);
        y += ::GetSystemMetrics(SM_CYDLGFRAME);
    }
    if ((exStyle & WS_EX_CLIENTEDGE) != 0) {
        x += ::GetSystemMetrics(SM_CXEDGE);
        y += ::GetSystemMetrics(SM_CYEDGE);
    }
    return {x, y, x, y};
}

// Painting goes from the platform's frame to the header and bevel and then to the themed edge, so
// that later parts lie over earlier ones.
void TVTWindowTree::HandleNcPaint(cl::TMessage& message) {
    const bool themed = TreeStates().Contains(tsUseThemes);
    const auto exStyle = static_cast<DWORD>(::GetWindowLongPtrW(Handle(), GWL_EXSTYLE));
    const bool clientEdge = (exStyle & WS_EX_CLIENTEDGE) != 0;
    if (themed && clientEdge) {
        // The themed edge is drawn below; the platform must not draw the
        // classic one over it.
        RECT window{};
        ::GetWindowRect(Handle(), &window);
        const int ex = ::GetSystemMetrics(SM_CXEDGE);
        const int ey = ::GetSystemMetrics(SM_CYEDGE);
        // WM_NCPAINT regions are in screen coordinates, so the window rectangle is used unshifted.
        // With edges of 2, a window from 100 to 500 gives a region from 102 to 498.
        cl::UniqueRegion region(
            ::CreateRectRgn(window.left + ex, window.top + ey, window.right - ex, window.bottom - ey));
        // A WParam of 1 means the entire frame and is not a region handle, so it must not reach
        // CombineRgn.
        if (message.WParam != 1)
            ::CombineRgn(region.Get(), region.Get(), reinterpret_cast<HRGN>(message.WParam), RGN_AND);
        // A copy carries the smaller region, leaving the caller's message unchanged. The region
        // object keeps ownership and outlives the call that uses the handle.
        cl::TMessage shrunk = message;
        shrunk.WParam = reinterpret_cast<WPARAM>(region.Get());
        DefaultHandler(shrunk);
    } else {
        DefaultHandler(message);
    }
    // A window device context covers the frame too, with its origin at the window's top left
    // corner. If none can be had, the header and bevel are left out.
    const cl::WindowDC windowDC = cl::WindowDC::TryGet(Handle());
    if (windowDC) {
        PaintHeaderArea(windowDC.Handle());
        PaintBevelBorder(windowDC.Handle());
    }
    if (themed && clientEdge) cl::ThemeServices().PaintBorder(Handle(), false);
}

void TVTWindowTree::PaintBevelBorder(HDC dc) {
    const bool bevel = BevelKind() != cl::bkNone;
    if (!bevel && BorderWidth() == 0) return;
    RECT window{};
    ::GetWindowRect(Handle(), &window);
    const cl::TRect insets = BorderInsets();
    // Window coordinates, inside the platform's own frame: a 400 by 300 window with insets of 3
    // gives 3, 3, 397, 297.
    cl::TRect r{insets.Left, insets.Top, window.right - window.left - insets.Right,
                window.bottom - window.top - insets.Bottom};
    if (bevel) {
        const RECT outer = cl::ToRECT(r);
        UINT edge = 0;
        if (BevelInner() == cl::bvLowered) edge |= BDR_SUNKENINNER;
        if (BevelInner() == cl::bvRaised) edge |= BDR_RAISEDINNER;
        if (BevelOuter() == cl::bvLowered) edge |= BDR_SUNKENOUTER;
        if (BevelOuter() == cl::bvRaised) edge |= BDR_RAISEDOUTER;
        // An inner and an outer bevel each add BevelWidth. With both present and a width of 1, r
        // shrinks by 2, but just on the sides that are drawn, so the border starts right at the
        // edge of a side without a bevel.
        int width = 0;
        if (BevelInner() != cl::bvNone) width += BevelWidth();
        if (BevelOuter() != cl::bvNone) width += BevelWidth();
        const cl::TBevelEdges edges = BevelEdges();
        UINT flags = 0;
        if (edges.Contains(cl::beLeft)) {
            flags |= BF_LEFT;
            r.Left += width;
        }
        if (edges.Contains(cl::beTop)) {
            flags |= BF_TOP;
            r.Top += width;
        }
        if (edges.Contains(cl::beRight)) {
            flags |= BF_RIGHT;
            r.Right -= width;
        }
        if (edges.Contains(cl::beBottom)) {
            flags |= BF_BOTTOM;
            r.Bottom -= width;
        }
        if (BevelKind() == cl::bkSoft) flags |= BF_SOFT;
        if (BevelKind() == cl::bkFlat) flags |= BF_FLAT;
        if (!Ctl3D()) flags |= BF_MONO;
        RECT drawn = outer;
        ::DrawEdge(dc, &drawn, edge, flags);
    }
    const int border = BorderWidth();
    if (border <= 0) return;
    // Excluding the inside leaves a ring as the clip, so one fill paints the border and cannot
    // touch the content. With r from 5 to 395 and a border of 4, the fill reaches 5 to 9 and 391
    // to 395.
    const cl::SavedDC saved(dc);
    ::ExcludeClipRect(dc, r.Left + border, r.Top + border, r.Right - border, r.Bottom - border);
    cl::UniqueBrush brush(::CreateSolidBrush(cl::ColorToRGB(Colors().Color(ciBorderColor))));
    const RECT frame = cl::ToRECT(r);
    ::FillRect(dc, &frame, brush.Get());
}

// ---- painting properties

void TVTWindowTree::SetButtonStyle(TVTButtonStyle value) {
    if (buttonStyle_ == value) return;
    buttonStyle_ = value;
    // While loading, the value is stored and nothing else happens: neither the validity flag nor
    // the window is touched.
    if (!IsLoading()) {
        buttonsValid_ = false;
        if (HandleAllocated()) Invalidate();
    }
}

void TVTWindowTree::SetButtonFillMode(TVTButtonFillMode value) {
    if (buttonFillMode_ == value) return;
    buttonFillMode_ = value;
    if (!IsLoading()) {
        buttonsValid_ = false;
        if (HandleAllocated()) Invalidate();
    }
}

void TVTWindowTree::SetLineStyle(TVTLineStyle value) {
    if (lineStyle_ == value) return;
    lineStyle_ = value;
    if (!IsLoading()) {
        linesValid_ = false;
        if (HandleAllocated()) Invalidate();
    }
}

// The mode is read while the rows are painted, for instance to start band grid lines at the
// indentation, so a repaint is enough and linesValid_ can stay.
void TVTWindowTree::SetLineMode(TVTLineMode value) {
    if (lineMode_ == value) return;
    lineMode_ = value;
    if (HandleAllocated() && !IsLoading()) Invalidate();
}

// EraseRow passes the value to RoundRect as both width and height of the corner ellipse; 0 gives
// square corners.
void TVTWindowTree::SetSelectionCurveRadius(std::uint32_t value) {
    if (selectionCurveRadius_ == value) return;
    selectionCurveRadius_ = value;
    if (HandleAllocated() && !IsLoading()) Invalidate();
}

// Decides how ComputeVerticalAlignments reads a node's Align: as a distance from the top, a
// distance from the bottom, or a percentage.
void TVTWindowTree::SetNodeAlignment(TVTNodeAlignment value) {
    if (nodeAlignment_ == value) return;
    nodeAlignment_ = value;
    if (HandleAllocated() && !IsLoading()) Invalidate();
}

// Takes effect in a tree without columns; with columns, PaintCell uses the alignment of the column
// instead.
void TVTWindowTree::SetAlignment(TAlignment value) {
    if (alignment_ == value) return;
    alignment_ = value;
    if (!IsLoading()) Invalidate();
}

// There is no test for an equal picture, so each call repaints. PaintTree uses the background only
// if its graphic is a bitmap that is not empty.
void TVTWindowTree::SetBackground(const cl::TPicture& value) {
    background_.Assign(&value);
    Invalidate();
}

void TVTWindowTree::SetBackgroundOffsetX(int value) {
    if (backgroundOffsetX_ == value) return;
    backgroundOffsetX_ = value;
    Invalidate();
}

void TVTWindowTree::SetBackgroundOffsetY(int value) {
    if (backgroundOffsetY_ == value) return;
    backgroundOffsetY_ = value;
    Invalidate();
}

void TVTWindowTree::SetCheckImageKind(TCheckImageKind value) {
    if (checkImageKind_ == value) return;
    checkImageKind_ = value;
    // Invalidates without asking for an erase, and not at all while an update batch is open.
    if (HandleAllocated() && UpdateCount() == 0 && !IsLoading()) ::InvalidateRect(Handle(), nullptr, FALSE);
}

// The result can be null as far as the callers are concerned: PaintCell tests it before it places
// a check image.
cl::TCustomImageList* TVTWindowTree::CheckImages() {
    if (checkImageKind_ == ckCustom) return CustomCheckImages();
    return CheckImagesOfKind(checkImageKind_);
}

} // namespace tv
