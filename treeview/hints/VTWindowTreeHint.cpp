// The window tree's hints: whether and where a hint shows (CM_HINTSHOW), how
// long the application waits before it (CM_HINTSHOWPAUSE), and the texts
// and animation the hint window asks of the tree.
#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/forms/TScreen.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/window/Messages.h"
#include "treeview/columns/TVTHeader.h"
#include "treeview/columns/TVTreeColumns.h"
#include "treeview/hints/TVTreeHintWindow.h"
#include "treeview/shared/VTreeGlobals.h"
#include "treeview/tree/TVTWindowTree.h"

#include <algorithm>
#include <memory>

namespace tv {

namespace {

// Right and bottom edges lie outside: with Left 10 and Right 20, x = 10 is in and x = 20 is not.
// An empty rectangle holds no point, so resetting lastHintRect_ makes the next hint request be
// judged anew.
bool PointIn(const cl::TRect& r, cl::TPoint p) {
    return p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom;
}

} // namespace

// True means the message is dealt with here. The cases that just update state return false, so
// other code still gets the message.
bool TVTWindowTree::HintMessage(cl::TMessage& message) {
    switch (message.Msg) {
    case cl::CM_HINTSHOW:
        HandleHintShow(*cl::TCMHintShow{message}.HintInfo(), message);
        return true;
    case cl::CM_HINTSHOWPAUSE:
        HandleHintShowPause(message);
        return true;
    case cl::CM_MOUSELEAVE:
        // The mouse area goes on with the message; the hint only forgets.
        lastHintRect_ = {};
        DoStateChange({}, {tsHint});
        return false;
    case WM_NCDESTROY:
        // A tree destroyed while an animation runs sets the flag that animation steps check, which
        // stops the steps still to come.
        if (TreeStates().Contains(tsInAnimation)) HintWindowDestroyed = true;
        return false;
    default:
        return false;
    }
}

// LParam points to the application's waiting time, which is changed in place. It becomes 0 in
// tooltip mode, and over the header while no hint window exists; otherwise the application's own
// value stands.
void TVTWindowTree::HandleHintShowPause(cl::TMessage& message) {
    auto* pause = reinterpret_cast<int*>(message.LParam);
    if (!pause) return;
    bool inHeaderHint = false;
    if (HintWindowDestroyed && Header().UseColumns() && Header().Options().Contains(hoShowHint)) {
        // The message brings no position, so the mouse is asked. Client coordinates plus
        // TreeClientOffset give the coordinates TreePointInHeader works in.
        const cl::TPoint cursor = ScreenToClient(cl::TMouse::CursorPos());
        const cl::TPoint offset = TreeClientOffset();
        inHeaderHint = TreePointInHeader({cursor.X + offset.X, cursor.Y + offset.Y});
    }
    if (hintMode_ == hmTooltip || inHeaderHint) *pause = 0;
}

// During editing a hint may show anywhere but over the focused node; a place without a node passes
// too. Otherwise the tree must have the focus or the application be active.
bool TVTWindowTree::HintShowAllowed(PVNode hitNode) {
    if (TreeStates().Contains(tsEditing)) return hitNode != FocusedNode();
    return Focused() || (cl::Application && cl::Application->Active());
}

bool TVTWindowTree::HintRefused() {
    lastHintRect_ = {};
    DoStateChange({}, {tsHint});
    return false;
}

// Result 1 refuses the hint and 0 lets it show. The checks run from cheap refusals to the kind of
// hint, and hintData_, lastHintRect_ and tsHint are set together once a hint is granted.
void TVTWindowTree::HandleHintShow(cl::THintInfo& info, cl::TMessage& message) {
    message.Result = 1;
    // A hint for this area was granted already.
    if (PointIn(lastHintRect_, info.CursorPos)) return;
    THitInfo hit;
    GetHitTestInfoAt(info.CursorPos.X, info.CursorPos.Y, true, hit);
    const TVTreeStates busy{tsOLEDragging, tsLibDragging, tsScrolling};
    if (::GetCapture() != nullptr || !ShowHint() || TreeStates().Intersects(busy) || IsMouseSelecting() ||
        !Header().States().Empty() || !HintShowAllowed(hit.HitNode)) {
        HintRefused();
        return;
    }
    message.Result = 0;
    // Just the hmDefault branch puts a real text here. The other hints keep this single blank and
    // hand over what they need through info.HintData.
    info.HintStr.assign(1, u' ');
    cl::TRect cursorRect = info.CursorRect;
    const cl::TPoint offset = TreeClientOffset();
    const bool inHeader = Header().UseColumns() && Header().Options().Contains(hoShowHint) &&
                          TreePointInHeader({info.CursorPos.X + offset.X, info.CursorPos.Y + offset.Y});
    bool granted = false;
    if (inHeader) {
        granted = HeaderHint(info, cursorRect);
        // A header hint belongs to no node: the hit is cleared so that a node under the cursor
        // doesn't reach hintData_, and the column HeaderHint found is put back.
        hit = THitInfo{};
        hit.HitColumn = hintData_.Column;
    } else if (hintMode_ == hmDefault) {
        // The control's own hint leaves early, without HintWindowClass, HintData or lastHintRect_,
        // and so shows as an ordinary application hint. An empty text falls through to the refusal
        // below.
        info.HintStr = cl::GetShortHint(Hint());
        if (!info.HintStr.empty()) {
            DoStateChange({tsHint});
            return;
        }
    } else if (hit.HitNode && hit.HitColumn >= NoColumn) {
        // An earlier header or default hint may have left its text here; a node hint must not
        // carry it along.
        hintData_.DefaultHint.clear();
        granted = NodeHint(info, hit, cursorRect);
    } else if (hintMode_ == hmHintAndDefault) {
        hintData_.DefaultHint = cl::GetShortHint(Hint());
        granted = !hintData_.DefaultHint.empty();
    }
    if (!granted) {
        message.Result = 1;
        HintRefused();
        return;
    }
    info.HintWindowClass = HintWindowClass();
    hintData_.Tree = this;
    hintData_.Node = hit.HitNode;
    hintData_.Column = hit.HitColumn;
    // Further requests inside this area are answered with 1 at the top, until the mouse leaves or
    // a refusal clears it.
    lastHintRect_ = cursorRect;
    info.CursorRect = cursorRect;
    // This points into the tree itself: the data is good while the tree lives, and the next
    // request overwrites it.
    info.HintData = &hintData_;
    DoStateChange({tsHint});
}

bool TVTWindowTree::HeaderHint(cl::THintInfo& info, cl::TRect& cursorRect) {
    const cl::TPoint offset = TreeClientOffset();
    cursorRect = HeaderRect();
    // From tree to client coordinates. With an offset of 20 down, a header from 0 to 20 becomes
    // -20 to 0, and a cursor at Y = -5 lies 15 below its top.
    cursorRect.Left -= offset.X;
    cursorRect.Right -= offset.X;
    cursorRect.Top -= offset.Y;
    cursorRect.Bottom -= offset.Y;
    int left = 0;
    int right = 0;
    const TColumnIndex column =
        Header().Columns().GetColumnAndBounds({info.CursorPos.X, info.CursorPos.Y - cursorRect.Top}, left, right);
    cursorRect.Left = left;
    cursorRect.Right = right;
    info.HintPos.Y = std::max(info.HintPos.Y, ClientToScreen({0, cursorRect.Bottom}).Y);
    if (column <= NoColumn || ControlState().Contains(cl::csLButtonDown)) return false;
    hintData_.Column = column;
    hintData_.DefaultHint = Header().Columns()[column].Hint();
    return !hintData_.DefaultHint.empty();
}

void TVTWindowTree::CellBounds(const THitInfo& hit, int& left, int& right) {
    left = 0;
    right = ClientWidth();
    if (Header().UseColumns() && Header().Columns().IsValidColumn(hit.HitColumn))
        Header().Columns().GetColumnBounds(hit.HitColumn, left, right);
}

bool TVTWindowTree::NodeHint(cl::THintInfo& info, const THitInfo& hit, cl::TRect& cursorRect) {
    // An owner-drawn tree sizes its node hints itself; an empty size means none.
    if (DrawsOwnHints()) {
        hintData_.HintRect = {};
        DoGetHintSize(hit.HitNode, hit.HitColumn, hintData_.HintRect);
        if (hintData_.HintRect.IsEmpty()) return false;
    }
    int cellLeft = 0;
    int cellRight = 0;
    CellBounds(hit, cellLeft, cellRight);
    // Tooltip mode depends on where the text is and whether it is cut; the other modes take the
    // whole cell as the hint's area.
    if (hintMode_ == hmTooltip) return TooltipOverText(info, hit, cellLeft, cellRight, cursorRect);
    cursorRect = GetDisplayRect(hit.HitNode, hit.HitColumn, false);
    cursorRect.Left = cellLeft;
    cursorRect.Right = cellRight;
    const cl::TPoint corner = ClientToScreen({cursorRect.Right, cursorRect.Bottom});
    info.HintPos.Y = std::max(info.HintPos.Y, corner.Y + 2);
    return true;
}

bool TVTWindowTree::TooltipOverText(cl::THintInfo& info, const THitInfo& hit, int cellLeft, int cellRight,
                                    cl::TRect& cursorRect) {
    cl::TRect r;
    if (!hit.HitNode->States.Contains(vsMultiline)) {
        r = GetDisplayRect(hit.HitNode, hit.HitColumn, true, true, true);
        // The margin the application keeps right of and below the content
        // belongs to the text: a text that reaches into it is cut too.
        cl::TPoint margin;
        DoGetCellContentMargin(hit.HitNode, hit.HitColumn, margin, nullptr, ccmtBottomRightOnly);
        const cl::TPoint cursor = info.CursorPos;
        const bool overText = PointIn(r, cursor) && cursor.X >= cellLeft && cursor.X < cellRight;
        // With a cell from 0 to 100 in a client area 300 wide the limit is 99: a text ending at 96
        // with a margin of 4 reaches 100 and counts as cut.
        const bool cut = r.Right + margin.X > std::min(cellRight - 1, ClientWidth()) ||
                         r.Left < std::max(cellLeft, 0) || r.Bottom + margin.Y > ClientHeight() || r.Top < 0;
        if (!overText || !cut) return false;
    } else {
        // A multiline node needs just the cursor on its label; no test for cut text is made.
        if (!hit.HitPositions.Contains(hiOnItemLabel)) return false;
        r = GetDisplayRect(hit.HitNode, hit.HitColumn, false, false, true);
    }
    info.HintPos = ClientToScreen(r.TopLeft());
    cursorRect = r;
    return true;
}

THintAnimationType TVTWindowTree::EffectiveHintAnimation() {
    THintAnimationType result = hintAnimation_;
    if (result == hatSystemDefault) {
        result = hatSlide;
        if (PlatformIsNT) {
            BOOL animation = FALSE;
            BOOL fade = FALSE;
            ::SystemParametersInfoW(SPI_GETTOOLTIPANIMATION, 0, &animation, 0);
            ::SystemParametersInfoW(SPI_GETTOOLTIPFADE, 0, &fade, 0);
            // Both flags start as FALSE, so if the system can't answer, the result is no
            // animation.
            result = !animation ? hatNone : (fade ? hatFade : hatSlide);
        }
    }
    // This holds for a fade chosen by the program as well as for one taken from the system.
    if (result == hatFade && !CpuHasMmx) result = hatSlide;
    return result;
}

cl::ustring TVTWindowTree::NodeHintText(PVNode, TColumnIndex, TVTTooltipLineBreakStyle& lineBreakStyle) {
    lineBreakStyle = hlbDefault;
    return Hint();
}

cl::ustring TVTWindowTree::NodeTooltipText(PVNode node, TColumnIndex column, TVTTooltipLineBreakStyle& lineBreakStyle) {
    lineBreakStyle = hlbDefault;
    // The cell's own text when the tree has one, the control's hint otherwise.
    cl::TRect r;
    cl::ustring text;
    if (node) GetTextInfo(node, column, r, text);
    return text.empty() ? Hint() : text;
}

// The factory captures nothing, so it doesn't depend on this tree; the window it makes has no
// owner component and belongs to whoever holds the returned pointer.
cl::THintWindowClass TVTWindowTree::HintWindowClass() {
    return [] { return std::make_unique<TVTreeHintWindow>(); };
}

void TVTWindowTree::ApplyTooltipFont(cl::TCanvas& canvas, PVNode, TColumnIndex) {
    canvas.Font().Assign(&Font());
}

} // namespace tv
