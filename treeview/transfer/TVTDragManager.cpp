// The tree's drag manager.
#include "treeview/transfer/TVTDragManager.h"

#include "treeview/transfer/TVTDataObject.h"
#include "treeview/tree/TVTWindowTree.h"

#include <shlguid.h>

namespace tv {

namespace {

// Takes the system's drop-target calls for the tree's window, gives the shell's drag-image helper
// its turn when it is in use, and passes each call on to the owner. DragEnter must come first: it
// stores the data object, the source tree and the full-dragging flag that the later calls rely on.
// ForgetDrag lets the data and the source go after a leave, a drop or a failed enter. In its other
// role, as drop source, the class tells the drag loop when to go on, drop or cancel.
cl::TPoint PointOf(POINTL pt) {
    return cl::TPoint{static_cast<int>(pt.x), static_cast<int>(pt.y)};
}

} // namespace

TVTDragManager::TVTDragManager(TVTWindowTree& owner) : owner_(owner) {
    if (FAILED(::CoCreateInstance(CLSID_DragDropHelper, nullptr, CLSCTX_INPROC_SERVER, IID_IDropTargetHelper,
                                  dropTargetHelper_.PutVoid())))
        dropTargetHelper_.Reset();
}

TVTDragManager::~TVTDragManager() = default;

IDataObject* STDMETHODCALLTYPE TVTDragManager::DataObject() {
    // Detach hands the reference taken by Share to the caller, so the member keeps its own and the
    // caller must release what it gets.
    if (dataObject_) return cl::ComRef<IDataObject>::Share(dataObject_.Get()).Detach();
    return owner_.DoCreateDataObject();
}

void STDMETHODCALLTYPE TVTDragManager::ForceDragLeave() {
    if (dropTargetHelper_) dropTargetHelper_->DragLeave();
}

HRESULT STDMETHODCALLTYPE TVTDragManager::DragEnter(IDataObject* dataObject, DWORD keyState, POINTL pt, DWORD* effect) {
    if (effect == nullptr) return E_INVALIDARG;
    dataObject_ = cl::ComRef<IDataObject>::Share(dataObject);
    isDropTarget_ = true;
    // If the query fails, full stays FALSE and the helper is left out of this drag.
    BOOL full = FALSE;
    ::SystemParametersInfoW(SPI_GETDRAGFULLWINDOWS, 0, &full, 0);
    fullDragging_ = full != FALSE;
    // Without full-window dragging the system locks window updates; the
    // tree paints its drop marks itself.
    if (!fullDragging_) ::LockWindowUpdate(nullptr);
    if (dropTargetHelper_ && fullDragging_ && owner_.HandleAllocated()) {
        POINT p{pt.x, pt.y};
        dropTargetHelper_->DragEnter(owner_.Handle(), dataObject, &p, *effect);
    }
    // The source must be known before the owner is called, because HandleDragEnter asks for it
    // through DragSource().
    dragSource_ = TVTWindowTree::TreeFromDataObject(dataObject);
    const HRESULT result = owner_.HandleDragEnter(keyState, PointOf(pt), *effect);
    // The system sends no more calls over a window whose enter failed.
    if (FAILED(result)) {
        if (dropTargetHelper_ && fullDragging_) dropTargetHelper_->DragLeave();
        ForgetDrag();
    }
    return result;
}

HRESULT STDMETHODCALLTYPE TVTDragManager::DragOver(DWORD keyState, POINTL pt, DWORD* effect) {
    if (effect == nullptr) return E_INVALIDARG;
    if (dropTargetHelper_ && fullDragging_) {
        POINT p{pt.x, pt.y};
        dropTargetHelper_->DragOver(&p, *effect);
    }
    return owner_.HandleDragOver(dragSource_, keyState, cl::dsDragMove, PointOf(pt), *effect);
}

HRESULT STDMETHODCALLTYPE TVTDragManager::DragLeave() {
    if (dropTargetHelper_ && fullDragging_) dropTargetHelper_->DragLeave();
    const HRESULT result = owner_.HandleDragLeave();
    // Forgetting comes last, since HandleDragLeave still reads DragSource() to hide that tree's
    // drag image.
    ForgetDrag();
    return result;
}

void TVTDragManager::ForgetDrag() {
    isDropTarget_ = false;
    dragSource_ = nullptr;
    dataObject_.Reset();
}

HRESULT STDMETHODCALLTYPE TVTDragManager::Drop(IDataObject* dataObject, DWORD keyState, POINTL pt, DWORD* effect) {
    if (effect == nullptr) return E_INVALIDARG;
    if (dropTargetHelper_ && fullDragging_) {
        POINT p{pt.x, pt.y};
        dropTargetHelper_->Drop(dataObject, &p, *effect);
    }
    const HRESULT result = owner_.HandleDrop(dataObject, keyState, PointOf(pt), *effect);
    ForgetDrag();
    return result;
}

HRESULT STDMETHODCALLTYPE TVTDragManager::QueryContinueDrag(BOOL escapePressed, DWORD keyState) {
    const bool left = (keyState & MK_LBUTTON) != 0;
    const bool right = (keyState & MK_RBUTTON) != 0;
    // Pressing the second button during a drag cancels it just as Escape does. With one button
    // held the drag goes on, and with none left it drops.
    if (escapePressed || (left && right)) return DRAGDROP_S_CANCEL;
    if (left || right) return S_OK;
    return DRAGDROP_S_DROP;
}

HRESULT STDMETHODCALLTYPE TVTDragManager::GiveFeedback(DWORD) {
    return DRAGDROP_S_USEDEFAULTCURSORS;
}

} // namespace tv
