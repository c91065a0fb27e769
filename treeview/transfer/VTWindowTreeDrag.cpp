// The window tree's side of drag and drop: starting a drag, proposing and
// processing drops, the drop target and its mark, the automatic expansion
// of a drop target, and the class library's own drags.
#include "treeview/tree/TVTWindowTree.h"

#include "classlib/core/ComRef.h"
#include "classlib/core/ScopeGuard.h"
#include "classlib/core/components/CallOut.h"
#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/handles/ClientDC.h"
#include "classlib/gui/ole/DragManager.h"
#include "treeview/columns/TVTHeader.h"
#include "treeview/mouse/TVTDragImage.h"
#include "treeview/transfer/TVTDragManager.h"
#include "treeview/transfer/TVTUpdateGuard.h"
#include "treeview/tree/TVTNodeWatch.h"

#include <ole2.h>

#include <algorithm>
#include <optional>

namespace tv {

namespace {

// Runs both ends of drag and drop for the tree. As source, BeginDrag hands over to the class
// library or leads to RunOleDrag, which stays in DoDragDrop until the drag ends and then tidies
// up. As target, the tree gets an enter, then moves, then a leave or a drop; these steps share the
// drop target node, lastDropMode_ and showingOnDragEnter_, which the enter sets first. The
// library's own drags arrive through HandleLibDrag and reuse HandleDragOver. Event handlers may
// free the tree on the way, so RunOleDrag and HandleDrop check a cl::Survival before they go on.
constexpr DWORD EffectMask = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK;

DWORD EffectsOf(TDragOperations operations) {
    // An empty set means no restriction, so all three effects are allowed. A set of doCopy and
    // doLink gives those two bits without the move.
    if (operations.Empty()) return EffectMask;
    DWORD effects = 0;
    if (operations.Contains(doCopy)) effects |= DROPEFFECT_COPY;
    if (operations.Contains(doMove)) effects |= DROPEFFECT_MOVE;
    if (operations.Contains(doLink)) effects |= DROPEFFECT_LINK;
    return effects;
}

cl::TPoint CursorPos() {
    POINT p{};
    ::GetCursorPos(&p);
    return cl::TPoint{p.x, p.y};
}

// Offers the drag's nodes to the tree's drop code while the drag runs,
// however it ends; a handler that frees the tree ends the offer with it.
class DragSelectionScope {
public:
    DragSelectionScope(TVTNodeWatch*& slot, TVTNodeWatch& nodes) : slot_(slot), nodes_(nodes) { slot_ = &nodes_; }
    DragSelectionScope(const DragSelectionScope&) = delete;
    DragSelectionScope& operator=(const DragSelectionScope&) = delete;
    ~DragSelectionScope() {
        // slot_ refers to a member of the tree, so it may be written only while the tree still
        // exists.
        if (nodes_.TreeAlive()) slot_ = nullptr;
    }

private:
    TVTNodeWatch*& slot_;
    TVTNodeWatch& nodes_;
};

} // namespace

// ---------------------------------------------------------------------------
// drops of tree data

bool TVTWindowTree::ProcessDrop(IDataObject* dataObject, PVNode targetNode, DWORD& effect, TVTNodeAttachMode mode) {
    // With no place to attach to, the effect is cleared so that the source does not take the drop
    // for a finished move.
    if (mode == amNoWhere) {
        effect = DROPEFFECT_NONE;
        return false;
    }
    try {
        TVTWindowTree* source = TreeFromDataObject(dataObject);
        // Both trees are held in an update while nodes travel between them. When the source is
        // this very tree, its update is begun twice and ended twice.
        TVTUpdateGuard update(*this);
        std::optional<TVTUpdateGuard> sourceUpdate;
        if (source != nullptr) sourceUpdate.emplace(*source);
        const bool result = DropTreeData(source, dataObject, targetNode, effect, mode);
        // The updates are ended by hand inside the try block, so an error raised by their events
        // also ends in a false result and no effect. On an earlier error the guards' destructors
        // end them quietly.
        if (sourceUpdate) sourceUpdate->End();
        update.End();
        return result;
    } catch (...) {
        effect = DROPEFFECT_NONE;
        return false;
    }
}

bool TVTWindowTree::DropTreeData(TVTWindowTree* source, IDataObject* dataObject, PVNode targetNode, DWORD& effect,
                                 TVTNodeAttachMode mode) {
    // A move from a tree in this process is done here in one step. The last argument is true for a
    // move alone; with copy and move both set it is false.
    if ((effect & DROPEFFECT_MOVE) != 0 && source != nullptr) {
        const bool result = ProcessOLEData(source, dataObject, targetNode, mode, (effect & DROPEFFECT_COPY) == 0);
        // The move happened here; the source must not delete anything.
        effect = DROPEFFECT_NONE;
        return result;
    }
    // This branch serves copies, and moves whose source is not a tree of this process. The move
    // effect is left standing for such a source, which then removes its own data.
    if ((effect & (DROPEFFECT_COPY | DROPEFFECT_MOVE)) != 0) {
        const bool result = ProcessOLEData(source, dataObject, targetNode, mode, false);
        // A read-only tree takes nothing: a source told of a move would
        // delete what went nowhere.
        if (TreeOptions().MiscOptions().Contains(toReadOnly)) effect = DROPEFFECT_NONE;
        return result;
    }
    // A link alone, or no effect at all, transfers nothing.
    return false;
}

// ---------------------------------------------------------------------------
// starting a drag

void TVTWindowTree::BeginDrag(bool immediate, int threshold) {
    if (dragType_ == dtLib) {
        DoStateChange({tsLibDragPending});
        cl::DragManager::BeginDrag(this, immediate, threshold);
        return;
    }
    // A second call while an OLE drag is pending or running is ignored, since the states and the
    // drag selection serve one drag at a time.
    if (TreeStates().Intersects({tsOLEDragPending, tsOLEDragging})) return;
    // A negative threshold asks for the system's drag distance, while 0 is kept as 0. An immediate
    // drag returns only when the whole drag is over.
    dragThreshold_ = threshold < 0 ? ::GetSystemMetrics(SM_CXDRAG) : threshold;
    if (immediate)
        RunOleDrag(LastClickPos());
    else
        DoStateChange({tsOLEDragPending});
}

bool TVTWindowTree::Dragging() const {
    return TreeStates().Intersects({tsOLEDragPending, tsOLEDragging}) || cl::DragManager::Dragging(this);
}

// The picture is centred on the hot spot: with a size of 200 by 100 and a hot spot at 300, 200 it
// starts at 200, 150. A size of zero or less means no picture, and the drag goes on without one.
void TVTWindowTree::PrepareDragImage(cl::TPoint hotSpot, IDataObject* dataObject) {
    if (!DragImageAllowed() || dragWidth_ <= 0 || dragHeight_ <= 0) return;
    // The area of the tree's plane around the hot spot, in client terms.
    const cl::TPoint topLeft{hotSpot.X - dragWidth_ / 2, hotSpot.Y - dragHeight_ / 2};
    cl::TBitmap image(dragWidth_, dragHeight_, cl::pf32bit);
    image.Canvas().Brush().SetColor(Color());
    image.Canvas().FillRect(cl::TRect{0, 0, dragWidth_, dragHeight_});
    // Only the selected rows are drawn; the rest keeps the tree's colour,
    // which is the drag image's colour key and so never shows.
    TVTInternalPaintOptions options{poDrawSelection, poSelectedOnly};
    if (dragImageKind_ == diMainColumnOnly) options.Include(poMainOnly);
    // Turns client coordinates into those of the whole tree. The two offsets have opposite signs:
    // with EffectiveOffsetX 100 and OffsetY -300, the client point 50, 20 becomes 150, 320.
    const cl::TRect window{topLeft.X + EffectiveOffsetX(), topLeft.Y - OffsetY(),
                           topLeft.X + EffectiveOffsetX() + dragWidth_, topLeft.Y - OffsetY() + dragHeight_};
    PaintTree(image.Canvas(), window, {0, 0}, options, cl::pf32bit);
    DragImage().SetColorKey(Color());
    DragImage().PrepareDrag(image.Handle(), ClientToScreen(topLeft), ClientToScreen(hotSpot), dataObject);
}

void TVTWindowTree::RunOleDrag(cl::TPoint p) {
    CancelEditNode();
    // The drag works on the selection, so a focused node outside it goes through
    // ReselectClickedNode before the selection is read below.
    if (PVNode focused = FocusedNode(); focused != nullptr && !Selected(focused)) {
        ReselectClickedNode(focused);
        InvalidateNode(focused);
    }
    Update();
    // A drop handler may move the dragged nodes itself, copy and delete
    // them, or free them: the move's end deletes only those it left alone.
    TVTNodeWatch dragged(*this, GetSortedSelection(true));
    DragSelectionScope selection(dragSelection_, dragged);
    // This must be declared before the scope guard: locals are destroyed in reverse order, and the
    // guard still reads alive when it runs.
    const cl::Survival alive{this};
    DoStateChange({tsOLEDragging}, {tsClearPending, tsOLEDragPending});
    // A drag that ends by an error (a handler's, on the way) leaves the tree
    // out of the dragging state, quietly.
    auto leaveQuietly = cl::MakeScopeGuard([this, &alive] {
        if (!alive) return;
        QuietScope quiet;
        DoStateChange({}, {tsOLEDragging});
    });
    DWORD effect = DROPEFFECT_NONE;
    {
        // The handlers that make the drag manager and the data object may free the tree.
        IVTDragManager* manager = DragManager();
        if (manager == nullptr) return;
        // Takes over the reference that DataObject() returned. The inner block releases it once
        // the drag loop has ended, before any nodes are deleted.
        const cl::ComRef<IDataObject> dataObject(manager->DataObject());
        if (!alive) return;
        PrepareDragImage(p, dataObject.Get());
        // If the drag enters this tree, HandleDragEnter passes this mode to the first OnDragOver,
        // before a hit test has set another.
        lastDropMode_ = dmOnNode;
        RunDragAndDrop(EffectsOf(dragOperations_), dataObject.Get(), effect);
        // Drop handlers ran inside the drag loop and may have freed the tree, so no member may be
        // touched before this check.
        if (!alive) return;
    }
    DragManager()->ForceDragLeave();
    DragImage().EndDrag();
    // The drag loop took the button's release: the tree hears one now, so
    // that it does not count the button as still down.
    EndDragOperation();
    if (!alive) return;
    // DropTreeData reports no effect after a move within this process, so nodes it has already
    // moved are not deleted here. A plain move that comes back means the receiver has its own
    // copy.
    if (effect == DROPEFFECT_MOVE && TreeOptions().AutoOptions().Contains(toAutoDeleteMovedNodes)) {
        TVTUpdateGuard update(*this);
        // The list is fixed when the loop starts, but deleting one node may take others on it
        // along, such as a dragged child of a dragged parent. Each node is therefore checked again
        // just before it is deleted.
        for (PVNode node : dragged.Stayed())
            if (dragged.Stayed(node)) DeleteNode(node);
        update.End();
    }
    if (!alive) return;
    // The guard is dismissed first so that the state is left once, this time without the quiet
    // scope.
    leaveQuietly.Dismiss();
    DoStateChange({}, {tsOLEDragging});
}

TNodeArray TVTWindowTree::DragSelection() const {
    // Outside a drag the list is empty; during one it leaves out the nodes that a handler has
    // already moved or freed.
    return dragSelection_ != nullptr ? dragSelection_->Stayed() : TNodeArray{};
}

void TVTWindowTree::RunDragAndDrop(DWORD allowedEffects, IDataObject* dataObject, DWORD& effect) {
    cl::ComRef<IDropSource> source;
    // On failure the caller's effect keeps its starting value of none, so the drag ends as if
    // nothing was dropped.
    if (FAILED(DragManager()->QueryInterface(IID_IDropSource, source.PutVoid()))) return;
    ::DoDragDrop(dataObject, source.Get(), allowedEffects, &effect);
}

// ---------------------------------------------------------------------------
// events

bool TVTWindowTree::DoDragAllowed(PVNode node, TColumnIndex column) {
    // The answer starts as no, so a handler has to set it before a drag is allowed.
    bool allowed = false;
    TreeCallOutLast(OnDragAllowed, *this, node, column, allowed);
    return allowed;
}

bool TVTWindowTree::DoDragOver(TVTWindowTree* source, cl::TShiftState shift, cl::TDragState state, cl::TPoint pt,
                               TDropMode mode, DWORD& effect) {
    // A drop is refused unless a handler accepts it. The handler may also change the effect, which
    // goes back to the caller.
    bool accept = false;
    TreeCallOutLast(OnDragOver, *this, source, shift, state, pt, mode, effect, accept);
    return accept;
}

void TVTWindowTree::DoDragDrop(TVTWindowTree* source, IDataObject* dataObject, const TFormatArray& formats,
                               cl::TShiftState shift, cl::TPoint pt, DWORD& effect, TDropMode mode) {
    TreeCallOutLast(OnDragDrop, *this, source, dataObject, formats, shift, pt, effect, mode);
}

// ---------------------------------------------------------------------------
// the drop target

cl::TShiftState TVTWindowTree::DragShiftState(DWORD keyState) const {
    // The keys come from the caller's key state, but the mouse buttons come from the tree's own
    // states. Button bits in keyState are ignored.
    cl::TShiftState shift;
    if ((keyState & MK_SHIFT) != 0) shift.Include(cl::ssShift);
    if ((keyState & MK_CONTROL) != 0) shift.Include(cl::ssCtrl);
    if ((keyState & MK_ALT) != 0) shift.Include(cl::ssAlt);
    if (TreeStates().Contains(tsLeftButtonDown)) shift.Include(cl::ssLeft);
    if (TreeStates().Contains(tsMiddleButtonDown)) shift.Include(cl::ssMiddle);
    if (TreeStates().Contains(tsRightButtonDown)) shift.Include(cl::ssRight);
    return shift;
}

DWORD TVTWindowTree::ProposeDropEffect(TVTWindowTree* source, cl::TShiftState shift, DWORD allowedEffects, cl::TPoint) {
    const auto preferred = [&](DWORD wanted) { return (allowedEffects & wanted) != 0 ? wanted : 0u; };
    // Nodes dragged within one tree are moved by default, and data from elsewhere is copied. If
    // that effect is not allowed, the whole allowed set becomes the default, so move and link from
    // another tree gives both bits.
    DWORD byDefault = source == this ? preferred(DROPEFFECT_MOVE) : preferred(DROPEFFECT_COPY);
    if (byDefault == 0) byDefault = allowedEffects;
    DWORD chosen = 0;
    if (shift.Contains(cl::ssCtrl) && shift.Contains(cl::ssShift))
        chosen = preferred(DROPEFFECT_LINK);
    else if (shift.Contains(cl::ssCtrl))
        chosen = preferred(DROPEFFECT_COPY);
    else if (shift.Contains(cl::ssShift))
        chosen = preferred(DROPEFFECT_MOVE);
    else if (shift.Contains(cl::ssAlt))
        chosen = preferred(DROPEFFECT_LINK);
    // A key whose effect is not allowed counts as not pressed. With copy and move allowed inside
    // the same tree, Ctrl gives a copy, while Ctrl+Shift asks for a link, gets 0 and falls back to
    // the move.
    return chosen != 0 ? chosen : byDefault;
}

void TVTWindowTree::SetDropTarget(PVNode node) {
    // The old row is invalidated before the change and the new one after it, so one loses its drop
    // mark and the other gains it. Null clears the target.
    if (DropTargetNode() != nullptr) InvalidateNode(DropTargetNode());
    SetDropTargetNode(node);
    if (node != nullptr) InvalidateNode(node);
}

TDropMode TVTWindowTree::DropModeAt(PVNode node, const THitInfo& hitInfo, cl::TPoint pt) {
    if (node == nullptr) return dmNowhere;
    const bool onContent = hitInfo.HitPositions.Contains(hiOnItemLabel) ||
                           hitInfo.HitPositions.Contains(hiOnNormalIcon) ||
                           hitInfo.HitPositions.Contains(hiOnStateIcon);
    // With the drop mark option off, a drop anywhere on the row goes onto the node, and above or
    // below cannot be chosen.
    if (onContent || !TreeOptions().PaintOptions().Contains(toShowDropmark)) return dmOnNode;
    const cl::TRect row = GetDisplayRect(node, NoColumn, false);
    // For a row from 100 to 120 the middle is 110: a point at 109 drops above, and one at 110
    // drops below.
    return pt.Y < (row.Top + row.Bottom) / 2 ? dmAbove : dmBelow;
}

TDropMode TVTWindowTree::DropModeOnEnter(const THitInfo& hitInfo, cl::TPoint pt) {
    // Entering, only the label drops on the node; anywhere else on the row
    // the half of the main column's cell the point is in decides, whatever
    // the drop mark option (the moves after it judge images and the mark).
    if (hitInfo.HitNode == nullptr) return dmNowhere;
    if (hitInfo.HitPositions.Contains(hiOnItemLabel)) return dmOnNode;
    const cl::TRect cell = GetDisplayRect(hitInfo.HitNode, MainColumnOrNone(), false);
    return pt.Y < (cell.Top + cell.Bottom) / 2 ? dmAbove : dmBelow;
}

bool TVTWindowTree::DropTargetSilenced() {
    // A tree that was hidden from the start of the drag is not silenced for that. Only one that
    // was showing at the enter and has since been hidden is.
    return Departing() || !Enabled() || (showingOnDragEnter_ && !Showing());
}

// What a drop target that went silent does at the drag's end: its timers,
// scroll states and drop mark go, quietly.
void TVTWindowTree::EndSilencedDrop() {
    StopTreeTimer(ExpandTimer);
    StopTreeTimer(ScrollTimer);
    QuietScope quiet;
    DoStateChange({}, {tsScrolling, tsScrollPending});
    SetDropTarget(nullptr);
}

HRESULT TVTWindowTree::HandleDragEnter(DWORD keyState, cl::TPoint pt, DWORD& effect) {
    try {
        // Must be stored before the test that follows, which compares the present state with it.
        showingOnDragEnter_ = Showing();
        if (DropTargetSilenced()) {
            // Refusing with S_OK keeps the drag alive: a failure would make the drag manager
            // forget the data object and the source.
            effect = DROPEFFECT_NONE;
            return S_OK;
        }
        dragScrollStart_ = 0;
        TVTWindowTree* source = DragManager()->DragSource();
        const cl::TShiftState shift = DragShiftState(keyState);
        const cl::TPoint client = ScreenToClient(pt);
        effect = ProposeDropEffect(source, shift, effect, client);
        // The handler may free this tree or the source, and both are used further down.
        const cl::Survival alive{this, source};
        // The handler hears the mode left from before, because the position is examined only once
        // the drag is accepted.
        const bool accepted = DoDragOver(source, shift, cl::dsDragEnter, client, lastDropMode_, effect);
        if (!alive) return S_OK;
        if (accepted) {
            THitInfo hitInfo;
            GetHitTestInfoAt(client.X, client.Y, true, hitInfo);
            if (hitInfo.HitNode != nullptr) SetDropTarget(hitInfo.HitNode);
            lastDropMode_ = DropModeOnEnter(hitInfo, client);
        } else {
            effect = DROPEFFECT_NONE;
        }
        // The source tree's own picture is shown only where the system's helper is absent;
        // otherwise two images would follow the mouse.
        if (source != nullptr && !DragManager()->DropTargetHelperSupported()) source->DragImage().ShowDragImage();
        return S_OK;
    } catch (...) {
        // No exception may travel into the system's drag loop, so an error becomes a result code.
        // The drag manager answers it by forgetting the drag.
        return E_UNEXPECTED;
    }
}

HRESULT TVTWindowTree::HandleDragOver(TVTWindowTree* source, DWORD keyState, cl::TDragState state, cl::TPoint pt,
                                      DWORD& effect) {
    try {
        if (DropTargetSilenced()) {
            effect = DROPEFFECT_NONE;
            return S_OK;
        }
        // A tree as source repaints under its own drag image; the system's
        // helper and other sources need the usual scroll updates.
        TVTWindowTree* imageSource = DragManager()->DropTargetHelperSupported() ? nullptr : source;
        const std::uint32_t scrollFlags =
            imageSource != nullptr ? static_cast<std::uint32_t>(suoUpdateNDCArea) : DefaultScrollUpdateFlags;
        const cl::TShiftState shift = DragShiftState(keyState);
        const cl::TPoint client = ScreenToClient(pt);
        // Scrolling comes before the hit test, so that the node found is the one under the mouse
        // afterwards.
        const bool scrolled = ScrollUnderDrag(client, scrollFlags);
        THitInfo hitInfo;
        GetHitTestInfoAt(client.X, client.Y, true, hitInfo);
        PVNode node = hitInfo.HitNode;
        if (node != nullptr && TreeOptions().MiscOptions().Contains(toReportMode)) {
            const bool onContent = hitInfo.HitPositions.Contains(hiOnItemLabel) ||
                                   hitInfo.HitPositions.Contains(hiOnNormalIcon) ||
                                   hitInfo.HitPositions.Contains(hiOnStateIcon);
            // In report mode a node is a target only on its label or icons in the main column.
            // Elsewhere on the row the node is dropped and the mode becomes dmNowhere.
            if (!onContent || hitInfo.HitColumn != Header().MainColumn()) node = nullptr;
        }
        const TDropMode mode = DropModeAt(node, hitInfo, client);
        // An image that moves anyway is blended again by the move.
        const bool reshow = imageSource != nullptr && !imageSource->DragImage().WillMove(pt);
        // As long as the node and the mode stay the same, no row needs painting, unless scrolling
        // has moved the picture beneath the source's drag image.
        if (node != DropTargetNode() || mode != lastDropMode_) {
            lastDropMode_ = mode;
            PVNode previous = DropTargetNode();
            if (node != previous) {
                // Each new node starts the waiting time afresh, so a node expands only after
                // staying the target for autoExpandDelay_. Moving between the halves of one row
                // changes the mode but leaves the timer running.
                StopTreeTimer(ExpandTimer);
                if (FocusedColumn() < 0) MainColumnBecomesFocused();
                SetDropTarget(node);
                if (node != nullptr && TreeOptions().AutoOptions().Contains(toAutoDropExpand) &&
                    node->States.Contains(vsHasChildren))
                    SetTreeTimer(ExpandTimer, autoExpandDelay_);
            } else if (node != nullptr) {
                InvalidateNode(node);
            }
            // After scrolling every row may have moved, so the whole client area is repainted.
            // Otherwise the old and the new row are enough, or one row if only the mode changed.
            if (imageSource != nullptr && scrolled) {
                RepaintUnderDragImage(*imageSource, ClientRect(), true, reshow);
            } else {
                RepaintDropRow(imageSource, previous, reshow);
                if (node != previous) RepaintDropRow(imageSource, node, reshow);
            }
        } else if (imageSource != nullptr && scrolled) {
            RepaintUnderDragImage(*imageSource, ClientRect(), true, reshow);
        }
        // Pending rows are painted before the image moves, so that it travels over an up-to-date
        // window.
        Update();
        if (imageSource != nullptr) imageSource->DragImage().DragTo(pt);
        // On entry effect holds what the source allows. It is narrowed to a proposal here, and the
        // handler below has the last word.
        effect = ProposeDropEffect(source, shift, effect, client);
        if (!DoDragOver(source, shift, state, client, lastDropMode_, effect)) effect = DROPEFFECT_NONE;
        // The scroll bit is added even to a refused drop, so effect can hold that bit alone.
        // HandleDrop masks it out before judging.
        if (scrolled) effect |= DROPEFFECT_SCROLL;
        return S_OK;
    } catch (...) {
        return E_UNEXPECTED;
    }
}

bool TVTWindowTree::ScrollUnderDrag(cl::TPoint client, std::uint32_t flags) {
    // The scroll timer runs too, so that a drop stops it; its steps leave
    // the scrolling of an OLE drag to here.
    UpdateAutoScroll(client.X, client.Y);
    const int incrementX = ScrollBarOptions().HorizontalIncrement();
    // A step is at most one window height, so no row is skipped unseen: an increment of 200 in a
    // window 150 high becomes 150.
    const int incrementY = std::min<int>(ScrollBarOptions().VerticalIncrement(), ClientHeight());
    int dx = 0;
    int dy = 0;
    if (scrollDirections_.Contains(sdUp) && OffsetY() != 0) dy = incrementY;
    // OffsetY goes negative as the tree scrolls down. With a client height of 400, an offset of
    // -600 and a range of 1000, the sum is exactly 1000, so the end is reached and nothing
    // scrolls.
    if (scrollDirections_.Contains(sdDown) && ClientHeight() - OffsetY() < static_cast<int>(RangeY())) dy = -incrementY;
    if (scrollDirections_.Contains(sdLeft) && EffectiveOffsetX() != 0) dx = incrementX;
    if (scrollDirections_.Contains(sdRight) && ClientWidth() + EffectiveOffsetX() < static_cast<int>(RangeX()))
        dx = -incrementX;
    if (dx == 0 && dy == 0) return false;
    return ApplyScrollOffset(cl::TPoint{OffsetX() + dx, OffsetY() + dy}, flags);
}

// The source tree's own drag image lies over this window: the part beneath
// it is painted into the image's saved background and the rest straight onto
// the screen, so that the image never leaves the screen and never saves a
// stale picture of what lies beneath.
void TVTWindowTree::RepaintUnderDragImage(TVTWindowTree& source, const cl::TRect& treeRect, bool ncAreaToo,
                                          bool reshowDragImage) {
    const cl::TRect r = cl::IntersectRect(treeRect, ClientRect());
    if (r.IsEmpty() || !HandleAllocated()) return;
    cl::UniqueRegion visible(::CreateRectRgn(0, 0, 0, 0));
    {
        cl::ClientDC dc(Handle());
        // GetRandomRgn returns 1 when it has filled in the region. For any other answer the region
        // is given up, and the call below gets an empty handle.
        if (::GetRandomRgn(dc.Handle(), visible.Get(), SYSRGN) != 1) visible.Reset();
    }
    TVTDragImage& image = source.DragImage();
    image.RecaptureBackground(*this, r, visible.Get(), ncAreaToo, reshowDragImage);
    const cl::TRect screenImage = image.GetDragImageRect();
    // The image's rectangle is in screen coordinates, while the region calls below expect client
    // ones. With the client area at 100, 80 on the screen, an image at 150, 100 lies at 50, 20.
    const cl::TPoint imageTopLeft = ScreenToClient(screenImage.TopLeft());
    cl::UniqueRegion imageArea(::CreateRectRgn(imageTopLeft.X, imageTopLeft.Y, imageTopLeft.X + screenImage.Width(),
                                               imageTopLeft.Y + screenImage.Height()));
    // What lies under the image is already right on the screen; a pending
    // paint must not draw over the image.
    ::ValidateRgn(Handle(), imageArea.Get());
    const UINT flags = RDW_INVALIDATE | RDW_VALIDATE | RDW_NOERASE | RDW_NOCHILDREN | RDW_UPDATENOW;
    if (ncAreaToo) {
        RECT frame{};
        ::GetWindowRect(Handle(), &frame);
        // The window's outer corner can have negative client coordinates, because the frame lies
        // left of and above the client area. The image's area is cut out before the frame is
        // redrawn.
        const cl::TPoint frameTopLeft = ScreenToClient(cl::TPoint{frame.left, frame.top});
        cl::UniqueRegion outside(::CreateRectRgn(frameTopLeft.X, frameTopLeft.Y,
                                                 frameTopLeft.X + frame.right - frame.left,
                                                 frameTopLeft.Y + frame.bottom - frame.top));
        ::CombineRgn(outside.Get(), outside.Get(), imageArea.Get(), RGN_DIFF);
        ::RedrawWindow(Handle(), nullptr, outside.Get(), flags | RDW_FRAME);
    }
    // Last comes the requested part of the client area, again without the piece under the image,
    // which was dealt with above.
    cl::UniqueRegion rest(::CreateRectRgn(r.Left, r.Top, r.Right, r.Bottom));
    ::CombineRgn(rest.Get(), rest.Get(), imageArea.Get(), RGN_DIFF);
    ::RedrawWindow(Handle(), nullptr, rest.Get(), flags);
}

// A row whose drop mark came or went, repainted around a tree's drag image
// (without one the next update paints it).
void TVTWindowTree::RepaintDropRow(TVTWindowTree* imageSource, PVNode node, bool reshowDragImage) {
    if (node == nullptr || imageSource == nullptr) return;
    RepaintUnderDragImage(*imageSource, GetDisplayRect(node, NoColumn, false), false, reshowDragImage);
}

HRESULT TVTWindowTree::HandleDragLeave() {
    try {
        if (DropTargetSilenced()) {
            EndSilencedDrop();
            return S_OK;
        }
        StopTreeTimer(ExpandTimer);
        StopTreeTimer(ScrollTimer);
        DoStateChange({}, {tsScrolling, tsScrollPending});
        TVTWindowTree* source = DragManager()->DragSource();
        // The source's image is hidden before the drop mark goes and the window is updated, so
        // these rows are not painted beneath it.
        if (source != nullptr && !DragManager()->DropTargetHelperSupported()) source->DragImage().HideDragImage();
        SetDropTarget(nullptr);
        Update();
        DWORD effect = DROPEFFECT_NONE;
        // Handlers are told of the leave with no source and the point 0, 0. Their answer and
        // effect are not used.
        DoDragOver(nullptr, {}, cl::dsDragLeave, cl::TPoint{0, 0}, lastDropMode_, effect);
        return S_OK;
    } catch (...) {
        return E_UNEXPECTED;
    }
}

HRESULT TVTWindowTree::HandleDrop(IDataObject* dataObject, DWORD keyState, cl::TPoint pt, DWORD& effect) {
    if (DropTargetSilenced()) {
        effect = DROPEFFECT_NONE;
        EndSilencedDrop();
        // Unlike an enter or a move over a silenced tree, a drop must report failure, since
        // nothing was taken.
        return E_FAIL;
    }
    StopTreeTimer(ExpandTimer);
    StopTreeTimer(ScrollTimer);
    DoStateChange({}, {tsScrolling, tsScrollPending});
    TVTWindowTree* source = DragManager()->DragSource();
    // The drop's handlers may free this tree (or the source).
    const cl::Survival alive{this};
    // The drop point is judged like one more move, which refreshes the target, mode and effect.
    // Handlers therefore get OnDragOver again right before the drop and can still refuse it.
    HRESULT result = HandleDragOver(source, keyState, cl::dsDragMove, pt, effect);
    if (!alive) return E_FAIL;
    // The drop's own look at the target may have taken the tree out of it.
    if (DropTargetSilenced()) {
        effect = DROPEFFECT_NONE;
        EndSilencedDrop();
        return E_FAIL;
    }
    // A refused drop that also scrolled has just the scroll bit set, and must count as no effect.
    if (FAILED(result) || (effect & ~DROPEFFECT_SCROLL) == DROPEFFECT_NONE) {
        result = E_FAIL;
    } else {
        try {
            TFormatArray formats;
            cl::ComRef<IEnumFORMATETC> enumerator;
            if (dataObject != nullptr && SUCCEEDED(dataObject->EnumFormatEtc(DATADIR_GET, enumerator.Put()))) {
                enumerator->Reset();
                FORMATETC format{};
                // Fetching one record at a time allows a null count pointer. Only the format id is
                // kept, so the device that came with the record is freed here.
                while (enumerator->Next(1, &format, nullptr) == S_OK) {
                    formats.push_back(format.cfFormat);
                    if (format.ptd != nullptr) ::CoTaskMemFree(format.ptd);
                }
                enumerator.Reset();
                DoDragDrop(source, dataObject, formats, DragShiftState(keyState), ScreenToClient(pt), effect,
                           lastDropMode_);
                if (!alive) return result;
            }
        } catch (...) {
            // A handler's error goes to the application, since it must not pass into the system's
            // drag loop.
            if (cl::Application != nullptr) cl::Application->HandleException(std::current_exception());
            result = E_UNEXPECTED;
        }
    }
    // The mark is removed after refused drops as well as accepted ones.
    SetDropTarget(nullptr);
    return result;
}

void TVTWindowTree::ExpandDropTarget() {
    // The timer is stopped first, so that one wait leads to one attempt at expanding.
    StopTreeTimer(ExpandTimer);
    PVNode target = DropTargetNode();
    if (target == nullptr || !target->States.Contains(vsHasChildren) || Expanded(target)) return;
    TVTWindowTree* source = DragManager()->DragSource();
    const bool hideImage = source != nullptr && !DragManager()->DropTargetHelperSupported();
    // Expanding shifts the rows beneath the source's own image. It is hidden first and shown again
    // only after Update has painted the new rows.
    if (hideImage) source->DragImage().HideDragImage();
    ToggleNode(target);
    Update();
    if (hideImage) source->DragImage().ShowDragImage();
}

void TVTWindowTree::EndDragOperation() {
    DoStateChange({}, {tsUserDragObject, tsLibDragging, tsLibDragPending});
    UINT message = WM_LBUTTONUP;
    // The release must match the button that the tree believes is down; the right one is tested
    // first, then the middle one, and left is assumed otherwise. Perform handles the message at
    // once, which is why RunOleDrag checks afterwards that the tree is alive.
    if (TreeStates().Contains(tsRightButtonDown))
        message = WM_RBUTTONUP;
    else if (TreeStates().Contains(tsMiddleButtonDown))
        message = WM_MBUTTONUP;
    if (HandleAllocated()) Perform(message, 0, cl::PointToLParam(ScreenToClient(CursorPos())));
}

// ---------------------------------------------------------------------------
// the class library's drags

void TVTWindowTree::HandleLibDrag(cl::TMessage& message) {
    auto* rec = reinterpret_cast<cl::TDragRec*>(message.LParam);
    // Docking drags, and messages without a record, are left to the base class.
    if (rec == nullptr || rec->Docking) {
        TBaseVTree::WndProc(message);
        return;
    }
    switch (static_cast<cl::TDragMessage>(message.WParam)) {
    case cl::dmDragEnter:
        // HandleDragOver tests this flag, so it has to be set before the first pass.
        showingOnDragEnter_ = Showing();
        DoStateChange({tsLibDragging});
        HandleLibDragOver(message, cl::dsDragEnter);
        break;
    case cl::dmDragLeave:
        DoStateChange({}, {tsLibDragging});
        HandleLibDragOver(message, cl::dsDragLeave);
        // The pass above can set a drop target again, so the target is cleared after it.
        SetDropTarget(nullptr);
        break;
    case cl::dmDragMove: {
        const cl::TPoint client = ScreenToClient(reinterpret_cast<const cl::TDragRec*>(message.LParam)->Pos);
        UpdateAutoScroll(client.X, client.Y);
        HandleLibDragOver(message, cl::dsDragMove);
        break;
    }
    case cl::dmDragDrop:
        HandleLibDragDrop(message);
        break;
    case cl::dmFindTarget:
        // The receiver reads the result as a cl::TControl pointer, so the cast to that base must
        // come before the conversion to a number.
        message.Result = reinterpret_cast<LRESULT>(static_cast<cl::TControl*>(this));
        if (TreeStates().Contains(tsLibDragPending))
            DoStateChange({tsLibDragging}, {tsClearPending, tsEditPending, tsLibDragPending});
        break;
    default:
        TBaseVTree::WndProc(message);
        break;
    }
}

DWORD TVTWindowTree::LibDragKeyState() {
    DWORD keyState = 0;
    // GetKeyState gives a negative value while the key is down. The result has the same form as an
    // OLE key state, so DragShiftState can read both.
    if (::GetKeyState(VK_SHIFT) < 0) keyState |= MK_SHIFT;
    if (::GetKeyState(VK_CONTROL) < 0) keyState |= MK_CONTROL;
    if (::GetKeyState(VK_MENU) < 0) keyState |= MK_ALT;
    return keyState;
}

void TVTWindowTree::HandleLibDragOver(cl::TMessage& message, cl::TDragState state) {
    const auto* rec = reinterpret_cast<const cl::TDragRec*>(message.LParam);
    // The cast gives null when the dragged control is not a window tree, and the drag is then
    // treated as coming from elsewhere.
    auto* source = dynamic_cast<TVTWindowTree*>(cl::DragManager::DragControl());
    // Links are not offered here, so Ctrl+Shift within the same tree falls back to a move.
    DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    HandleDragOver(source, LibDragKeyState(), state, rec->Pos, effect);
    // The target and effect are kept for the drop. On a leave they are stored before HandleLibDrag
    // clears the target, so the drop can still find it.
    SetLastLibDragTarget(DropTargetNode());
    libDragEffect_ = effect;
    message.Result = static_cast<LRESULT>(effect);
}

void TVTWindowTree::HandleLibDragDrop(cl::TMessage& message) {
    const auto* rec = reinterpret_cast<const cl::TDragRec*>(message.LParam);
    auto* source = dynamic_cast<TVTWindowTree*>(cl::DragManager::DragControl());
    // Nothing is examined afresh here, unlike in HandleDrop: the target, effect and mode are those
    // of the last pass.
    SetDropTarget(LastLibDragTarget());
    DWORD effect = libDragEffect_;
    const cl::Survival alive{this};
    // A library drag has no OLE data, so handlers get a null data object and an empty format list
    // and must work from the source.
    DoDragDrop(source, nullptr, {}, DragShiftState(LibDragKeyState()), ScreenToClient(rec->Pos), effect, lastDropMode_);
    if (!alive) return;
    SetDropTarget(nullptr);
    message.Result = 0;
}

} // namespace tv
