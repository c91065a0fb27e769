/*
 * Mirrors a tree of owned node objects into a native tree-view window. Each window item carries
 * its node's address in lParam and fetches text, images and child count by callback, so the node
 * holds the one copy of that content, while the node keeps the item handle. Inserts change the
 * node tree first and the window second; CreateHandleDone replays the whole tree into a new
 * window, and DestroyWnd reads selection, indent and expansion back before the old one goes.
 * Window notifications arrive in WndProc as CN_NOTIFY, and HandleNotify routes them to the virtual
 * hooks that raise the events.
 */
#include "classlib/gui/views/TCustomTreeView.h"

#include "classlib/core/ScopeGuard.h"
#include "classlib/core/collections/ObjectList.h"
#include "classlib/core/components/CallOut.h"
#include "classlib/gui/graphics/TCustomImageList.h"
#include "classlib/text/win/WideText.h"

#include <algorithm>

namespace cl {

TCustomTreeView::TCustomTreeView(TComponent* owner)
    : TWinControl(owner), canvas_(std::make_unique<TControlCanvas>(this)), images_(*this), stateImages_(*this) {
    SetBounds(0, 0, 121, 97);
    SetTabStop(true);
    SetColor(clWindow);
    SetParentColor(false);
    ExcludeControlStyle(csSetCaption);
    // A change of either list sends both handles again. ApplyImages returns early without a
    // window, so lists may be assigned before one exists.
    images_.OnChange = [this] { ApplyImages(); };
    stateImages_.OnChange = [this] { ApplyImages(); };
}

TCustomTreeView::~TCustomTreeView() = default;

// The cast lets const queries such as NodeFromItem send messages. Methods that must also work
// without a window test HandleAllocated before they call this.
LRESULT TCustomTreeView::Send(UINT msg, WPARAM wParam, LPARAM lParam) const {
    return ::SendMessageW(const_cast<TCustomTreeView*>(this)->Handle(), msg, wParam, lParam);
}

// readOnly_ and hideSelection_ are stored as the opposite of their style bits. With the default
// fields the result is lines, root lines, buttons and label editing, without TVS_SHOWSELALWAYS.
DWORD TCustomTreeView::StyleBits() const {
    DWORD style = 0;
    if (showLines_) style |= TVS_HASLINES;
    if (showRoot_) style |= TVS_LINESATROOT;
    if (showButtons_) style |= TVS_HASBUTTONS;
    if (!readOnly_) style |= TVS_EDITLABELS;
    if (!hideSelection_) style |= TVS_SHOWSELALWAYS;
    return style;
}

void TCustomTreeView::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    // WC_TREEVIEWW is a wchar_t literal while ustring holds char16_t units, so the name is copied
    // unit by unit from a pointer range.
    params.SuperclassName = ustring(WC_TREEVIEWW, WC_TREEVIEWW + std::char_traits<wchar_t>::length(WC_TREEVIEWW));
    params.Caption.clear();
    params.Style |= StyleBits();
    params.ExStyle |= WS_EX_CLIENTEDGE;
}

// Brings an existing window in line with the fields. Without a window nothing is lost, because
// CreateParams reads the same StyleBits later.
void TCustomTreeView::ApplyStyle() {
    if (!HandleAllocated()) return;
    // A bit that StyleBits can set must also be listed here, or switching it off would leave it in
    // the window.
    constexpr DWORD mask = TVS_HASLINES | TVS_LINESATROOT | TVS_HASBUTTONS | TVS_EDITLABELS | TVS_SHOWSELALWAYS;
    const LONG_PTR style = ::GetWindowLongPtrW(Handle(), GWL_STYLE);
    ::SetWindowLongPtrW(Handle(), GWL_STYLE, (style & ~LONG_PTR{mask}) | StyleBits());
    Invalidate();
}

// Runs for the first window and for each re-created one. The selection comes last because
// SetSelected needs the item handles that the insertion loop assigns.
void TCustomTreeView::CreateHandleDone() {
    TWinControl::CreateHandleDone();
    ApplyColors();
    ApplyImages();
    Send(TVM_SETINDENT, static_cast<WPARAM>(indent_));
    for (auto& root : roots_) InsertWindowTree(root.get(), TVI_LAST);
    // The exchange empties the field before SetSelected runs, so selection handlers already see it
    // cleared.
    if (savedSelection_) SetSelected(std::exchange(savedSelection_, nullptr));
}

// The state must be read while the window still answers messages and the nodes still have their
// item handles. It is skipped when the control itself is being destroyed, since no new window will
// need it.
void TCustomTreeView::DestroyWnd() {
    if (HandleAllocated() && !IsDestroying()) {
        savedSelection_ = Selected();
        // Takes the width the window really uses, which can be larger than the one requested.
        indent_ = Indent();
        for (TTreeNode* n = GetFirstNode(); n; n = n->GetNext()) n->expanded_ = n->Expanded();
    }
    // The handles belong to the window about to go; left in place, they would make InsertNode and
    // Delete address items that no longer exist.
    for (auto& root : roots_) ForgetItems(root.get());
    TWinControl::DestroyWnd();
}

void TCustomTreeView::ForgetItems(TTreeNode* node) {
    node->item_ = nullptr;
    for (auto& child : node->children_) ForgetItems(child.get());
}

// Creates the window item for one node, without its children. The parent's item must exist
// already, as its handle becomes hParent.
void TCustomTreeView::InsertWindowItem(TTreeNode* node, HTREEITEM after) {
    TVINSERTSTRUCTW insert{};
    insert.hParent = node->parent_ ? node->parent_->item_ : TVI_ROOT;
    insert.hInsertAfter = after;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_CHILDREN | TVIF_PARAM;
    // From here on the window asks HandleDispInfo for these values, so a changed node needs a
    // repaint and not a new item text.
    insert.item.pszText = LPSTR_TEXTCALLBACKW;
    insert.item.iImage = I_IMAGECALLBACK;
    insert.item.iSelectedImage = I_IMAGECALLBACK;
    insert.item.cChildren = I_CHILDRENCALLBACK;
    // This address is how notifications and NodeFromItem get back to the node, so the node must
    // outlive its item.
    insert.item.lParam = reinterpret_cast<LPARAM>(node);
    // State image 0 means none and needs no state. The macro shifts the index into bits 12 to 15,
    // so index 2 becomes 0x2000.
    if (node->stateIndex_ > 0) {
        insert.item.mask |= TVIF_STATE;
        insert.item.stateMask = TVIS_STATEIMAGEMASK;
        insert.item.state = INDEXTOSTATEIMAGEMASK(node->stateIndex_);
    }
    node->item_ = reinterpret_cast<HTREEITEM>(Send(TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
    // The parent may just have gained its first child, which changes the child count its callback
    // reports.
    if (node->parent_ && node->parent_->item_) node->parent_->Invalidate();
}

void TCustomTreeView::InsertWindowTree(TTreeNode* node, HTREEITEM after) {
    InsertWindowItem(node, after);
    // Children go in before the expansion below, because the window cannot expand an item that has
    // none. TVI_LAST keeps the order of the vector.
    for (auto& child : node->children_) InsertWindowTree(child.get(), TVI_LAST);
    if (node->expanded_) Send(TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(node->item_));
}

void TCustomTreeView::ApplyImages() {
    if (!HandleAllocated()) return;
    TCustomImageList* images = images_.Get();
    TCustomImageList* state = stateImages_.Get();
    // A null handle takes the list away from the window again.
    Send(TVM_SETIMAGELIST, TVSIL_NORMAL, reinterpret_cast<LPARAM>(images ? images->Handle() : nullptr));
    Send(TVM_SETIMAGELIST, TVSIL_STATE, reinterpret_cast<LPARAM>(state ? state->Handle() : nullptr));
}

void TCustomTreeView::Notification(TComponent* component, TOperation operation) {
    TWinControl::Notification(component, operation);
    images_.Notification(component, operation);
    stateImages_.Notification(component, operation);
}

// --- nodes

std::vector<std::unique_ptr<TTreeNode>>& TCustomTreeView::SiblingsOf(TTreeNode* parent) {
    // Lets insertion and deletion treat top-level and nested nodes alike.
    return parent ? parent->children_ : roots_;
}

// The index must lie between 0 and the number of siblings. The node joins the vector, which owns
// it, before the window hears of it, so callbacks during the insertion find a complete tree.
TTreeNode* TCustomTreeView::InsertNode(TTreeNode* parent, int index, const ustring& text) {
    auto& siblings = SiblingsOf(parent);
    auto node = std::make_unique<TTreeNode>(*this, parent);
    TTreeNode* result = node.get();
    result->text_ = text;
    siblings.insert(siblings.begin() + index, std::move(node));
    // Without a window, or while the parent has no item yet, only the node is stored;
    // InsertWindowTree creates its item when the tree is replayed.
    if (HandleAllocated() && (!parent || parent->item_)) {
        // The window wants the item to insert after, not a position: index 2 uses the handle of
        // sibling 1, and index 0 has no predecessor.
        const HTREEITEM after = index == 0 ? TVI_FIRST : siblings[static_cast<size_t>(index) - 1]->item_;
        InsertWindowItem(result, after);
    }
    return result;
}

TTreeNode* TCustomTreeView::AddChild(TTreeNode* parent, const ustring& text) {
    return InsertNode(parent, static_cast<int>(SiblingsOf(parent).size()), text);
}

TTreeNode* TCustomTreeView::AddChildObject(TTreeNode* parent, const ustring& text, void* data) {
    TTreeNode* node = AddChild(parent, text);
    node->data_ = data;
    return node;
}

TTreeNode* TCustomTreeView::Insert(TTreeNode* sibling, const ustring& text) {
    if (!sibling) return AddChild(nullptr, text);
    // The new node takes the sibling's index and pushes it back: before sibling 3 the new node
    // becomes 3 and the sibling 4.
    return InsertNode(sibling->parent_, sibling->Index(), text);
}

// Children are reported before their parent, and nothing has been freed yet, so a handler can
// still read the node, its parent and its data.
void TCustomTreeView::NotifyDeletion(TTreeNode* node) {
    for (auto& child : node->children_) NotifyDeletion(child.get());
    Deletion(node);
}

void TCustomTreeView::Delete(TTreeNode* node) {
    Assert(node != nullptr, u"Deleting no tree node");
    NotifyDeletion(node);
    if (savedSelection_ == node) savedSelection_ = nullptr;
    // The item goes before the node is freed, because it holds the node's address and removing a
    // selected item makes the window send selection notifications.
    if (node->item_) Send(TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(node->item_));
    TTreeNode* parent = node->parent_;
    auto& siblings = SiblingsOf(parent);
    const int index = node->Index();
    siblings.erase(siblings.begin() + index);
    // The last child may be gone, and then the parent must stop showing an expand button.
    if (parent) parent->Invalidate();
}

// Follows the order of Delete for the whole tree: handlers first, then the window items, then the
// nodes they point to.
void TCustomTreeView::Clear() {
    for (auto& root : roots_) NotifyDeletion(root.get());
    if (HandleAllocated()) Send(TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
    roots_.clear();
    savedSelection_ = nullptr;
}

void TCustomTreeView::BeginUpdate() {
    // Calls nest: only the outermost one turns drawing off, and only the matching EndUpdate turns
    // it on.
    if (updateCount_++ == 0 && HandleAllocated()) Send(WM_SETREDRAW, FALSE);
}

void TCustomTreeView::EndUpdate() {
    // The test for 0 comes before the decrement, so a surplus call changes nothing. With two open
    // levels the first call leaves 1 and returns, the second reaches 0 and redraws.
    if (updateCount_ == 0 || --updateCount_ > 0 || !HandleAllocated()) return;
    Send(WM_SETREDRAW, TRUE);
    Invalidate();
}

int TCustomTreeView::NodeCount() const {
    int count = 0;
    for (const TTreeNode* n = GetFirstNode(); n; n = n->GetNext()) ++count;
    return count;
}

// Counts depth first from the first root: with A holding a1 and a2, followed by B, index 2 is a2
// and index 3 is B. The walk starts over on each call, so visiting a whole tree is cheaper through
// GetNext. A negative or too large index falls out of the loop and raises the error.
TTreeNode* TCustomTreeView::NodeAt(int absoluteIndex) const {
    int i = 0;
    for (TTreeNode* n = GetFirstNode(); n; n = n->GetNext(), ++i)
        if (i == absoluteIndex) return n;
    RaiseListIndexError(absoluteIndex);
}

TTreeNode* TCustomTreeView::NodeFromItem(HTREEITEM item) const {
    if (!item) return nullptr;
    TVITEMW data{};
    data.mask = TVIF_PARAM;
    data.hItem = item;
    if (!Send(TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&data))) return nullptr;
    return reinterpret_cast<TTreeNode*>(data.lParam);
}

TTreeNode* TCustomTreeView::GetNodeAt(int x, int y) {
    TVHITTESTINFO info{};
    info.pt = POINT{x, y};
    const auto item = reinterpret_cast<HTREEITEM>(Send(TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&info)));
    // The hit test also returns an item for the indent and the space right of the label. Only the
    // icon, label, state image and button count here.
    if (!item || !(info.flags & (TVHT_ONITEM | TVHT_ONITEMBUTTON))) return nullptr;
    return NodeFromItem(item);
}

// --- the tree

TTreeNode* TCustomTreeView::Selected() {
    return NodeFromItem(reinterpret_cast<HTREEITEM>(Send(TVM_GETNEXTITEM, TVGN_CARET, 0)));
}

void TCustomTreeView::SetSelected(TTreeNode* node) {
    // A null handle clears the selection. The window asks through TVN_SELCHANGING first, so
    // CanChange can refuse and leave the old selection standing.
    Send(TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(node ? node->item_ : nullptr));
}

TTreeNode* TCustomTreeView::TopItem() {
    return NodeFromItem(reinterpret_cast<HTREEITEM>(Send(TVM_GETNEXTITEM, TVGN_FIRSTVISIBLE, 0)));
}

void TCustomTreeView::SetTopItem(TTreeNode* node) {
    if (node) Send(TVM_SELECTITEM, TVGN_FIRSTVISIBLE, reinterpret_cast<LPARAM>(node->item_));
}

int TCustomTreeView::Indent() {
    return HandleAllocated() ? static_cast<int>(Send(TVM_GETINDENT)) : indent_;
}

void TCustomTreeView::SetIndent(int value) {
    indent_ = value;
    if (HandleAllocated()) Send(TVM_SETINDENT, static_cast<WPARAM>(value));
}

void TCustomTreeView::SetShowLines(bool value) {
    showLines_ = value;
    ApplyStyle();
}

void TCustomTreeView::SetShowRoot(bool value) {
    showRoot_ = value;
    ApplyStyle();
}

void TCustomTreeView::SetShowButtons(bool value) {
    showButtons_ = value;
    ApplyStyle();
}

void TCustomTreeView::SetReadOnly(bool value) {
    readOnly_ = value;
    ApplyStyle();
}

void TCustomTreeView::SetHideSelection(bool value) {
    hideSelection_ = value;
    ApplyStyle();
}

// --- events

bool TCustomTreeView::CanExpand(TTreeNode* node) {
    // Without a handler the answer stays true and the expansion goes ahead.
    bool allow = true;
    cl::CallOutLast(OnExpanding, this, node, allow);
    return allow;
}

bool TCustomTreeView::CanCollapse(TTreeNode* node) {
    bool allow = true;
    cl::CallOutLast(OnCollapsing, this, node, allow);
    return allow;
}

void TCustomTreeView::Expand(TTreeNode* node) {
    cl::CallOutLast(OnExpanded, this, node);
}

void TCustomTreeView::Collapse(TTreeNode* node) {
    cl::CallOutLast(OnCollapsed, this, node);
}

bool TCustomTreeView::CanChange(TTreeNode* node) {
    bool allow = true;
    cl::CallOutLast(OnChanging, this, node, allow);
    return allow;
}

void TCustomTreeView::Change(TTreeNode* node) {
    cl::CallOutLast(OnChange, this, node);
}

void TCustomTreeView::Edit(TTreeNode* node, ustring& text) {
    cl::CallOutLast(OnEdited, this, node, text);
}

void TCustomTreeView::Deletion(TTreeNode* node) {
    cl::CallOutLast(OnDeletion, this, node);
}

bool TCustomTreeView::CustomDrawItem(TTreeNode* node, TCustomDrawState state, TCustomDrawStage stage,
                                     bool& paintImages) {
    bool defaultDraw = true;
    cl::CallOutLast(OnAdvancedCustomDrawItem, this, node, state, stage, paintImages, defaultDraw);
    return defaultDraw;
}

void TCustomTreeView::WndProc(TMessage& m) {
    // The native control does not move the selection on a right click. Doing it before the
    // inherited handling lets whatever that triggers see the new selection.
    if (m.Msg == WM_RBUTTONDOWN && rightClickSelect_) {
        const TWMMouse mouse{m};
        if (TTreeNode* node = GetNodeAt(mouse.XPos(), mouse.YPos())) SetSelected(node);
    }
    if (m.Msg == CN_NOTIFY) {
        HandleNotify(m);
        return;
    }
    TWinControl::WndProc(m);
    // Runs after the inherited handling, so the window receives the colours as they stand then.
    if (m.Msg == CM_COLORCHANGED || m.Msg == CM_FONTCHANGED) ApplyColors();
}

// The window paints its background and texts in these, not from WM_CTLCOLOR.
void TCustomTreeView::ApplyColors() {
    if (!HandleAllocated()) return;
    // The message takes a plain COLORREF, so symbolic colours such as clWindow are resolved first.
    Send(TVM_SETBKCOLOR, 0, static_cast<LPARAM>(ColorToRGB(Color())));
    Send(TVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(ColorToRGB(Font().Color())));
}

void TCustomTreeView::HandleNotify(TMessage& m) {
    switch (reinterpret_cast<NMHDR*>(m.LParam)->code) {
    case TVN_GETDISPINFOW:
        HandleDispInfo(*reinterpret_cast<NMTVDISPINFOW*>(m.LParam));
        break;
    case TVN_ITEMEXPANDINGW: {
        const auto& view = *reinterpret_cast<NMTREEVIEWW*>(m.LParam);
        TTreeNode* node = reinterpret_cast<TTreeNode*>(view.itemNew.lParam);
        if (!node) break;
        const bool expanding = (view.action & TVE_EXPAND) != 0;
        // The window reads TRUE as a refusal, the reverse of what the hooks return.
        m.Result = (expanding ? CanExpand(node) : CanCollapse(node)) ? FALSE : TRUE;
        break;
    }
    case TVN_ITEMEXPANDEDW: {
        const auto& view = *reinterpret_cast<NMTREEVIEWW*>(m.LParam);
        TTreeNode* node = reinterpret_cast<TTreeNode*>(view.itemNew.lParam);
        if (!node) break;
        // Recorded before the event, so that the state can be restored in a re-created window.
        node->expanded_ = (view.action & TVE_EXPAND) != 0;
        if (node->expanded_)
            Expand(node);
        else
            Collapse(node);
        break;
    }
    case TVN_SELCHANGINGW: {
        const auto& view = *reinterpret_cast<NMTREEVIEWW*>(m.LParam);
        // The node is nullptr when the selection is being cleared, so CanChange and Change must
        // accept that.
        m.Result = CanChange(reinterpret_cast<TTreeNode*>(view.itemNew.lParam)) ? FALSE : TRUE;
        break;
    }
    case TVN_SELCHANGEDW:
        Change(reinterpret_cast<TTreeNode*>(reinterpret_cast<NMTREEVIEWW*>(m.LParam)->itemNew.lParam));
        break;
    case TVN_BEGINLABELEDITW:
        m.Result = readOnly_ ? TRUE : FALSE;
        break;
    case TVN_ENDLABELEDITW: {
        const auto& edit = *reinterpret_cast<NMTVDISPINFOW*>(m.LParam);
        TTreeNode* node = reinterpret_cast<TTreeNode*>(edit.item.lParam);
        if (!node) node = NodeFromItem(edit.item.hItem);
        // The window passes no text when the user cancels the edit; then no event is raised and
        // the node keeps its text.
        if (!node || !edit.item.pszText) break;
        ustring text = FromWide(edit.item.pszText);
        Edit(node, text);
        node->SetText(text);
        m.Result = FALSE; // the text comes from the node, through the callback
        break;
    }
    case NM_CUSTOMDRAW:
        m.Result = HandleCustomDraw(*reinterpret_cast<NMTVCUSTOMDRAW*>(m.LParam));
        break;
    default:
        break;
    }
}

void TCustomTreeView::HandleDispInfo(NMTVDISPINFOW& info) {
    TTreeNode* node = reinterpret_cast<TTreeNode*>(info.item.lParam);
    if (!node) return;
    if ((info.item.mask & TVIF_TEXT) && info.item.pszText && info.item.cchTextMax > 0) {
        // One unit is kept for the terminator: a buffer of 260 takes at most 259 units, and longer
        // text is cut.
        const size_t n = std::min(node->text_.size(), static_cast<size_t>(info.item.cchTextMax - 1));
        std::copy_n(node->text_.data(), n, reinterpret_cast<char16_t*>(info.item.pszText));
        info.item.pszText[n] = L'\0';
    }
    if (info.item.mask & TVIF_IMAGE) info.item.iImage = node->imageIndex_;
    if (info.item.mask & TVIF_SELECTEDIMAGE) info.item.iSelectedImage = node->selectedIndex_;
    if (info.item.mask & TVIF_CHILDREN) info.item.cChildren = node->HasChildren() ? 1 : 0;
}

// Called several times per paint: the first stage asks for item notifications, then each item
// comes before and after its painting. Without a handler it declines at once, which spares the
// window the notifications for each item.
LRESULT TCustomTreeView::HandleCustomDraw(NMTVCUSTOMDRAW& draw) {
    if (!OnAdvancedCustomDrawItem) return CDRF_DODEFAULT;
    if (draw.nmcd.dwDrawStage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
    const bool pre = draw.nmcd.dwDrawStage == CDDS_ITEMPREPAINT;
    if (!pre && draw.nmcd.dwDrawStage != CDDS_ITEMPOSTPAINT) return CDRF_DODEFAULT;
    TTreeNode* node = reinterpret_cast<TTreeNode*>(draw.nmcd.lItemlParam);
    if (!node) return CDRF_DODEFAULT;
    canvas_->SetHandle(draw.nmcd.hdc);
    canvas_->SetFont(Font());
    canvas_->Brush().SetColor(Color());
    bool canvasChanged = false;
    // The change callbacks below refer to a local variable and the device context belongs to the
    // window, so both must be detached on every way out, exceptions included.
    const auto releaseCanvas = MakeScopeGuard([this] {
        canvas_->Font().OnChange = nullptr;
        canvas_->Brush().OnChange = nullptr;
        canvas_->SetHandle(nullptr);
    });
    // Attached only after the font and brush were loaded above, or that loading would itself count
    // as a change.
    canvas_->Font().OnChange = [&canvasChanged] { canvasChanged = true; };
    canvas_->Brush().OnChange = [&canvasChanged] { canvasChanged = true; };
    bool paintImages = true;
    const bool defaultDraw =
        CustomDrawItem(node, CustomDrawStateFrom(draw.nmcd.uItemState), pre ? cdPrePaint : cdPostPaint, paintImages);
    if (!pre) return CDRF_DODEFAULT;
    // The handler has drawn the item itself, and no post-paint call is requested for it.
    if (!defaultDraw) return CDRF_SKIPDEFAULT;
    // Only a handler that changed the canvas overrides the platform's colours,
    // which for a selected node are the selection's.
    if (!canvasChanged) return CDRF_NOTIFYPOSTPAINT;
    // Both colours are replaced together: a handler that changed only the font gets the control's
    // own Color as text background, since the brush was loaded with it.
    draw.clrText = static_cast<COLORREF>(ColorToRGB(canvas_->Font().Color()));
    draw.clrTextBk = static_cast<COLORREF>(ColorToRGB(canvas_->Brush().Color()));
    ::SelectObject(draw.nmcd.hdc, canvas_->Font().Handle());
    // CDRF_NEWFONT tells the window that another font was selected into its device context.
    return CDRF_NEWFONT | CDRF_NOTIFYPOSTPAINT;
}

} // namespace cl
